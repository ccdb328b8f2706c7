#pragma once
// RC4 exactly as published: key schedule over the key's bytes, then one keystream byte per data byte, combined by
// exclusive or, nothing dropped. The same call enciphers and deciphers; no state is kept between calls.
// It guards the game server's ordinary requests and the local patch list.

#include <optional>
#include <string>
#include <string_view>

namespace ost::frame::rc4 {

/// The data enciphered under `key`; only the first 256 key bytes count. An absent or empty key returns the data
/// unchanged (the client always has key bytes; an empty key has nothing to schedule with).
std::string crypt(std::optional<std::string_view> key, std::string_view data);

}  // namespace ost::frame::rc4
