#pragma once
// Codings of byte strings (std::string holds bytes): hex, standard Base64, URL percent-coding and gzip.
// Every function is pure; failures give std::nullopt or an empty result as documented, never an exception.
// The digests, keyed digests, AES, random bytes and the key exchange are in platform/crypto/crypto.hpp.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ost::crypto {

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

/// Standard Base64 with padding.
std::string base64Encode(std::string_view bytes);
/// Accepts standard text with or without padding and ignores white space; nullopt on any other character.
std::optional<std::string> base64Decode(std::string_view text);

/// Percent-coding of everything but unreserved characters (A-Z a-z 0-9 - _ . ~).
std::string urlEncode(std::string_view text);
/// Decodes %XX and '+' as space; a malformed escape is kept as it stands.
std::string urlDecode(std::string_view text);

/// gzip (RFC 1952) packing and unpacking. Unpacking caps the output at `limit` bytes and gives nullopt on bad data.
std::string gzipCompress(std::string_view data);
std::optional<std::string> gzipDecompress(std::string_view data, std::size_t limit = 64u << 20);
/// As `gzipDecompress`, telling an output beyond `limit` (`tooLarge`) from damaged data.
struct GzipUnpacked {
    std::optional<std::string> text;
    bool tooLarge = false;
};
GzipUnpacked gzipUnpack(std::string_view data, std::size_t limit);

}  // namespace ost::crypto
