#pragma once
// The client's reversible digit scrambler, and the three run-time keys of the hot update built from scrambled digit
// constants, so that no key stands in the program as plain text.
//
// A scrambled text is a run of fields, each one digit L (1-9) followed by exactly L digits: the offsets a and b, then
// one field per byte (byte x multiplier + offset, by the byte's position class).

#include <random>
#include <string>
#include <string_view>

namespace ost::frame::security {

/// Scrambles bytes under two offsets drawn from `random`; the empty text gives the empty text.
std::string Encrypt(std::string_view text, std::mt19937_64& random);
/// Unscrambles; text with fewer than three fields, or that is not a run of fields of digits yielding bytes, gives "".
std::string Decrypt(std::string_view digits);
/// `Encrypt` with its digits swapped in pairs and then reversed.
std::string Encrypt1(std::string_view text, std::mt19937_64& random);
std::string Decrypt1(std::string_view digits);

struct RuntimeKeys {
    std::string patchListKey;  ///< RC4 key of the local patch list
    std::string contentKey;    ///< AES-128-CBC key of patched contents and image descriptors (16 bytes)
    std::string contentIv;     ///< its initialisation vector (16 bytes)
};
/// The three keys, unscrambled afresh on every call. They are the defaults of the patch key settings.
RuntimeKeys initYS();

}  // namespace ost::frame::security
