/*
 * Turns a point of a box into 0..1 units and a fill into the colour at such a point, by projecting
 * it on the gradient's axis.
 */
#include "platform/display/paint.hpp"

namespace ost::platform {

Color Fill::at(Vec2 unit) const {
    if (!to) return color;
    const Vec2 axis = toPoint - fromPoint;
    const double len2 = axis.x * axis.x + axis.y * axis.y;
    // Coinciding points leave no axis, and `t` would divide by zero.
    if (len2 <= 0) return color;
    const Vec2 d = unit - fromPoint;
    const float t = float(std::clamp((d.x * axis.x + d.y * axis.y) / len2, 0.0, 1.0));
    const Color& b = *to;
    return {color.r + (b.r - color.r) * t, color.g + (b.g - color.g) * t, color.b + (b.b - color.b) * t,
            color.a + (b.a - color.a) * t};
}

Vec2 unitIn(const Rect& r, Vec2 p) {
    const double w = r.width(), h = r.height();
    return {w > 0 ? (p.x - r.xMin) / w : 0.5, h > 0 ? (p.y - r.yMin) / h : 0.5};
}

}  // namespace ost::platform
