/*
 * Cuts textured triangles down to a convex polygon. `start` stores the polygon in
 * counter-clockwise order, and `clip` passes each triangle through every polygon edge in turn,
 * then splits what is left into triangles again. `clip` does not look at the active flag, so the
 * caller asks `active` first and calls `slotDone` after each slot.
 */
#include "platform/skeleton/clipper.hpp"

#include <cstddef>

namespace ost::platform {

namespace {

struct Point {
    double x, y, u, v;
};

// Position and texture coordinates share one `t`, so the picture does not shift where a triangle
// is cut.
Point lerp(const Point& a, const Point& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// One pass of Sutherland-Hodgman: keeps the part of `in` on the left of the edge a -> b.
std::vector<Point> clipToEdge(const std::vector<Point>& in, double ax, double ay, double bx, double by) {
    // A cross product: above 0 is left of the edge, 0 is on its line. For the edge (0,0) to (4,0),
    // the point (1,2) gives 8.
    const auto side = [&](const Point& p) { return (bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax); };
    std::vector<Point> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Point& p = in[i];
        const Point& q = in[(i + 1) % in.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        // One side is at least 0 and the other below 0, so the divisor is never zero. Sides 1 and
        // -3 cut at t = 0.25.
        if ((sp >= 0) != (sq >= 0)) out.push_back(lerp(p, q, sp / (sp - sq)));
    }
    return out;
}

}  // namespace

void SkeletonClipper::start(int endSlot, std::vector<float> polygon) {
    double area = 0;
    const std::size_t n = polygon.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // Sums to twice the signed area, negative for a clockwise polygon. With no points it stays
        // 0, which also skips the reversal, where `n - 1` would wrap around.
        area += double(polygon[2 * i]) * polygon[2 * j + 1] - double(polygon[2 * j]) * polygon[2 * i + 1];
    }
    if (area < 0)  // make it counter-clockwise, so that inside is on the left of every edge
        for (std::size_t i = 0, j = n - 1; i < j; ++i, --j) {
            std::swap(polygon[2 * i], polygon[2 * j]);
            std::swap(polygon[2 * i + 1], polygon[2 * j + 1]);
        }
    polygon_ = std::move(polygon);
    endSlot_ = endSlot;
    active_ = true;
}

void SkeletonClipper::slotDone(int slot) {
    // Slot indices start at 0, so an end slot of -1 never matches and clipping runs until `end`.
    if (active_ && slot == endSlot_) active_ = false;
}

void SkeletonClipper::clip(const std::vector<float>& vertices, const std::vector<float>& uvs,
                           const std::vector<std::uint32_t>& triangles, std::vector<float>& outVertices,
                           std::vector<float>& outUVs, std::vector<std::uint32_t>& outTriangles) const {
    // The out lists are emptied before the input is read, so they must not be the same vectors as
    // the inputs.
    outVertices.clear(), outUVs.clear(), outTriangles.clear();
    const std::size_t edges = polygon_.size() / 2;
    const auto point = [&](std::uint32_t i) {
        return Point{vertices[2 * i], vertices[2 * i + 1], uvs[2 * i], uvs[2 * i + 1]};
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::vector<Point> poly{point(triangles[t]), point(triangles[t + 1]), point(triangles[t + 2])};
        for (std::size_t e = 0; e < edges && poly.size() >= 3; ++e) {
            const std::size_t f = (e + 1) % edges;
            poly = clipToEdge(poly, polygon_[2 * e], polygon_[2 * e + 1], polygon_[2 * f], polygon_[2 * f + 1]);
        }
        if (poly.size() < 3) continue;
        // Index of this piece's first point. Pieces share no points, even where their source
        // triangles did.
        const auto base = std::uint32_t(outVertices.size() / 2);
        for (const auto& p : poly) {
            outVertices.push_back(float(p.x)), outVertices.push_back(float(p.y));
            outUVs.push_back(float(p.u)), outUVs.push_back(float(p.v));
        }
        // Four points with base 8 give the triangles 8, 9, 10 and 8, 10, 11.
        for (std::uint32_t k = 1; k + 1 < poly.size(); ++k)  // a convex piece: a fan from its first point
            outTriangles.insert(outTriangles.end(), {base, base + k, base + k + 1});
    }
}

}  // namespace ost::platform
