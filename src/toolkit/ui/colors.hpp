#pragma once
// The palette of colour ids and the colour forms that the toolkit's colouring operations accept.
//
// A colour id names one RGB colour of 0-255 channels. The palette has 123 ids in the ranges 1-37, 101-118, 201-213,
// 301-335 and 1001-1020; any other id paints RGB 251, 251, 251. Several ids share a colour and each stays distinct.

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "base/geometry.hpp"

namespace ost::toolkit {

/// Three 0-255 channels, as the palette and the callers' RGB triples give them.
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// Four 0-1 fractions, used unchanged (a 30 % black is {0, 0, 0, 0.3}).
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// A colour as screens pass it: a palette id, an RGB triple of 0-255 values, or fractions with alpha.
struct Colour {
    std::variant<int, Rgb, Rgba> value = 1001;
    Colour() = default;
    Colour(int id) : value(id) {}
    Colour(Rgb rgb) : value(rgb) {}
    Colour(Rgba rgba) : value(rgba) {}
    bool isId() const { return std::holds_alternative<int>(value); }
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// RGB 251, 251, 251: what an id outside the palette paints.
inline constexpr Rgb kUnknownColour{251, 251, 251};

/// The palette triple of `id`, or 251, 251, 251.
Rgb getNewColorParams(std::optional<int> id);
/// True for the 123 ids of the palette.
bool isPaletteId(int id);
/// The platform colour of any colour form (ids through the palette, triples divided by 255).
Color toColor(const Colour& colour);
Color toColor(Rgb rgb, double alpha = 1);

}  // namespace ost::toolkit
