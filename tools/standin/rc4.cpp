/*
 * Shuffles a 256-byte table with the key and draws the keystream from it; the table is local, so
 * each call starts the stream afresh.
 */
#include "standin/rc4.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace ost::standin::rc4 {

std::string crypt(std::string_view key, std::string_view data) {
    if (key.empty()) return std::string(data);
    std::array<std::uint8_t, 256> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A short key repeats: with 5 bytes, i = 7 uses key[2]. Sums wrap at 256, so 200 + 100
        // gives 44.
        j = static_cast<std::uint8_t>(j + s[i] + static_cast<std::uint8_t>(key[i % key.size()]));
        std::swap(s[i], s[j]);
    }
    std::string out(data);
    std::uint8_t a = 0, b = 0;
    for (auto& c : out) {
        a = static_cast<std::uint8_t>(a + 1);
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ s[static_cast<std::uint8_t>(s[a] + s[b])]);
    }
    return out;
}

}  // namespace ost::standin::rc4
