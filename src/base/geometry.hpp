#pragma once
// Plain value types for positions, sizes, rectangles, colours and 2D transforms, in content units.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ost {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

/// An axis-aligned rectangle; `empty()` ones are the identity of `unite`.
struct Rect {
    double xMin = 0;
    double yMin = 0;
    double xMax = -1;
    double yMax = -1;

    static constexpr Rect fromSize(Vec2 topLeft, Size s) {
        return {topLeft.x, topLeft.y, topLeft.x + s.width, topLeft.y + s.height};
    }
    constexpr bool empty() const { return xMax < xMin || yMax < yMin; }
    constexpr double width() const { return empty() ? 0 : xMax - xMin; }
    constexpr double height() const { return empty() ? 0 : yMax - yMin; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
    constexpr Rect unite(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
    }
    constexpr Rect& include(Vec2 p) {
        if (empty()) return *this = {p.x, p.y, p.x, p.y};
        xMin = std::min(xMin, p.x), yMin = std::min(yMin, p.y), xMax = std::max(xMax, p.x), yMax = std::max(yMax, p.y);
        return *this;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Linear colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb255(int r, int g, int b, int a = 255) {
        return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise rotation in degrees, as the screen's y axis points down.
    static Affine rotate(double degrees) {
        if (degrees == 0) return {};  // most objects never turn; spare them the trigonometry
        const double r = degrees * std::numbers::pi / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /// This transform applied after `inner`.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    /// The inverse; a degenerate transform (a zero scale) inverts to one that maps everything far away.
    Affine inverse() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 1e30, 1e30};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// The bounds of `r` after this transform.
    Rect apply(const Rect& r) const {
        if (r.empty()) return r;
        Rect out;
        out.include(apply(Vec2{r.xMin, r.yMin})).include(apply(Vec2{r.xMax, r.yMin}));
        out.include(apply(Vec2{r.xMin, r.yMax})).include(apply(Vec2{r.xMax, r.yMax}));
        return out;
    }
};

}  // namespace ost
