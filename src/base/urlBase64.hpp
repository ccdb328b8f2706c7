#pragma once
// Base64 with the URL- and file-name-safe alphabet ("-" and "_" for values 62 and 63), padding kept, no line breaks.
// The patch table decodes its image descriptors with it; the game server's envelope uses standard Base64 instead.

#include <optional>
#include <string>
#include <string_view>

namespace ost::frame::urlBase64 {

std::string encode(std::string_view bytes);
/// The bytes of well-formed text: alphabet characters, a length that is a multiple of four and "=" only as the last
/// one or two characters. Anything else gives nullopt.
std::optional<std::string> decode(std::string_view text);

}  // namespace ost::frame::urlBase64
