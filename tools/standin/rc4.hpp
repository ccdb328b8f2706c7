#pragma once
// RC4 as published, for the game server's side of the enciphered wire: key schedule over the key's bytes, then one
// keystream byte per data byte, combined by exclusive or, nothing dropped. The same call enciphers and deciphers.

#include <string>
#include <string_view>

namespace ost::standin::rc4 {

/// The data enciphered under `key`; only the first 256 key bytes count. An empty key gives the data unchanged.
std::string crypt(std::string_view key, std::string_view data);

}  // namespace ost::standin::rc4
