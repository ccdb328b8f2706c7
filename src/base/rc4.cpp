/*
 * Shuffles a 256-entry permutation by the key, then goes on swapping its entries while drawing one
 * keystream byte per data byte; the permutation is local, so each call restarts the keystream.
 */
#include "base/rc4.hpp"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace ost::frame::rc4 {

std::string crypt(std::optional<std::string_view> key, std::string_view data) {
    if (!key || key->empty()) return std::string(data);
    std::array<std::uint8_t, 256> s{};
    std::iota(s.begin(), s.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The cast wraps the sum at 256, keeping j a valid index; the modulo repeats a short key.
        j = static_cast<std::uint8_t>(j + s[i] + static_cast<std::uint8_t>((*key)[i % key->size()]));
        std::swap(s[i], s[j]);
    }
    std::string out(data.size(), '\0');
    std::uint8_t i = 0;
    j = 0;
    for (std::size_t n = 0; n < data.size(); ++n) {
        i = static_cast<std::uint8_t>(i + 1);
        j = static_cast<std::uint8_t>(j + s[i]);
        std::swap(s[i], s[j]);
        const auto k = s[static_cast<std::uint8_t>(s[i] + s[j])];
        out[n] = static_cast<char>(static_cast<std::uint8_t>(data[n]) ^ k);
    }
    return out;
}

}  // namespace ost::frame::rc4
