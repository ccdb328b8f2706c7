#pragma once
// The one palette of the sample art: deep red, gold, parchment and dark wood, with a few supporting colours.
// A colour variant is a ramp from light to dark plus the ink that reads well on it.

#include <string_view>

namespace ost::paint {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0}; }

struct Variant {
    std::string_view name;
    Rgb light, base, dark, ink;
};

inline constexpr Variant kVariants[] = {
    {"red", hex(0xd2423a), hex(0x9e1f1f), hex(0x5c0d0d), hex(0xfbf0d2)},
    {"blood", hex(0x8e1a1a), hex(0x6e1010), hex(0x3e0606), hex(0xfbf0d2)},  // a deep red that light figures read on
    {"gold", hex(0xf8dd86), hex(0xd4a23a), hex(0x8a5f14), hex(0x4a2a0c)},
    {"parchment", hex(0xfbf3dc), hex(0xeedcb3), hex(0xcdb282), hex(0x4a2e1b)},
    {"wood", hex(0x8a5a34), hex(0x5a3720), hex(0x2e1b0f), hex(0xf5e6c4)},
    {"jade", hex(0x5fb487), hex(0x2e7d52), hex(0x14432a), hex(0xfbf0d2)},
    {"blue", hex(0x5a86bf), hex(0x2b4f80), hex(0x142a4a), hex(0xfbf0d2)},
    {"plum", hex(0xa4629a), hex(0x6e2f66), hex(0x3a1436), hex(0xfbf0d2)},
    {"stone", hex(0xb9b2a6), hex(0x857d72), hex(0x4d473f), hex(0xfbf6ea)},
    {"night", hex(0x1c1915), hex(0x110f0c), hex(0x060504), hex(0xfbf6ea)},  // under light and red texts
    {"paleGold", hex(0xfffbea), hex(0xf9efc8), hex(0xc9a24e), hex(0x4a2a0c)},
    {"paleJade", hex(0xf4fbf4), hex(0xe3f3e6), hex(0x7fb592), hex(0x14432a)},
};

inline constexpr Rgb kGoldLight = hex(0xfbe7a1);
inline constexpr Rgb kGold = hex(0xd9a93f);
inline constexpr Rgb kGoldDark = hex(0x7d5412);
inline constexpr Rgb kWoodDark = hex(0x2e1b0f);
inline constexpr Rgb kParchmentLight = hex(0xfbf3dc);

/// The named variant, or nullptr when there is none of that name.
inline const Variant* findVariant(std::string_view name) {
    for (const auto& v : kVariants)
        if (v.name == name) return &v;
    return nullptr;
}

}  // namespace ost::paint
