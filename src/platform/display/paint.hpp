#pragma once
// How leaves colour themselves: one colour, or a linear gradient between two colours at two points of the object's
// box. Pictures multiply their texture by it (a tint); shapes fill with it. Both reach the renderer as vertex
// colours, so a gradient costs nothing extra.

#include <optional>

#include "base/geometry.hpp"

namespace ost::platform {

struct Fill {
    Color color;              ///< the single colour, or the gradient's colour at `from`
    std::optional<Color> to;  ///< the gradient's colour at `toPoint`; none: a single colour
    /// The gradient's two points in units of the object's box: (0, 0) its top-left, (1, 1) its bottom-right.
    Vec2 fromPoint{0.5, 0}, toPoint{0.5, 1};

    static Fill solid(Color c) { return Fill{c}; }
    /// A gradient from `a` at `fromPoint` to `b` at `toPoint`; top to bottom unless the points say otherwise.
    static Fill gradient(Color a, Color b, Vec2 fromPoint = {0.5, 0}, Vec2 toPoint = {0.5, 1}) {
        return Fill{a, b, fromPoint, toPoint};
    }
    bool isGradient() const { return to.has_value(); }
    bool operator==(const Fill&) const = default;

    /// The colour at a point of the box in the same 0..1 units. Along the gradient's axis it is linear between the
    /// two points and constant beyond them.
    Color at(Vec2 unit) const;
};

/// `c` with its alpha multiplied by `alpha` (what the object's and its parents' alpha do to a vertex colour).
inline Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

/// The point `p` of rectangle `r` in the rectangle's 0..1 units (an empty rectangle gives its centre).
Vec2 unitIn(const Rect& r, Vec2 p);

}  // namespace ost::platform
