/*
 * Turns a picture's alpha channel into a simplified polygon and tests points against polygons.
 * Pixels become a grid of opaque cells, which is cut down to one region before its border is
 * walked, because the walk starts at the first opaque cell it meets and would otherwise follow a
 * stray speck. The corners found are then thinned and shifted so that the picture's centre is the
 * origin. The stage overload only fetches pixels and hands them to the overload that works on raw
 * bytes.
 */
#include "platform/display/outline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/stage.hpp"

namespace ost::platform {

namespace {

// Opaque pixels, padded by a transparent border so that tracing never leaves the grid.
class AlphaGrid {
public:
    AlphaGrid(const std::string& rgba, int w, int h) : w_(w), h_(h), cells_(std::size_t(w) * std::size_t(h), 0) {
        // The cast matters where char is signed: an alpha of 200 would read as -56 and count as
        // transparent. The buffer must hold 4 bytes per pixel, which traceOutline checks first.
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i] = std::uint8_t(rgba[i * 4 + 3]) >= 128 ? 1 : 0;
    }
    // Coordinates outside the grid read as transparent, so callers may probe neighbours at -1 or
    // w_ unchecked.
    bool opaque(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && cells_[index(x, y)] != 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(w_) + std::size_t(x); }

    // Keeps only the largest 8-connected region of opaque pixels; false when there is none.
    bool keepLargestRegion() {
        std::vector<int> label(cells_.size(), 0);
        int best = 0, bestSize = 0, next = 0;
        std::vector<std::pair<int, int>> stack;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (!opaque(x, y) || label[index(x, y)] != 0) continue;
                const int id = ++next;
                int count = 0;
                stack.assign(1, {x, y});
                // Labelled when pushed, not when popped, so that no pixel enters the stack twice
                // and count stays exact.
                label[index(x, y)] = id;
                while (!stack.empty()) {
                    const auto [cx, cy] = stack.back();
                    stack.pop_back();
                    ++count;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (opaque(cx + dx, cy + dy) && label[index(cx + dx, cy + dy)] == 0) {
                                label[index(cx + dx, cy + dy)] = id;
                                stack.push_back({cx + dx, cy + dy});
                            }
                }
                // On a tie the region met first in reading order wins.
                if (count > bestSize) best = id, bestSize = count;
            }
        // Transparent pixels keep label 0, which equals best when no region was found, hence the
        // second test.
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i] = label[i] == best && best != 0 ? 1 : 0;
        return best != 0;
    }

private:
    int w_, h_;
    std::vector<std::uint8_t> cells_;
};

// Follows the region's outer edge along pixel borders with the region on the right hand, from the top-left corner
// of its first pixel in reading order; keeps the corners where the direction turns.
std::vector<Vec2> followEdge(const AlphaGrid& g) {
    int sx = -1, sy = -1;
    for (int y = 0; y < g.height() && sx < 0; ++y)
        for (int x = 0; x < g.width() && sx < 0; ++x)
            if (g.opaque(x, y)) sx = x, sy = y;
    if (sx < 0) return {};
    // Directions east, south, west, north; turning right is +1.
    static constexpr int kDx[4] = {1, 0, -1, 0}, kDy[4] = {0, 1, 0, -1};
    std::vector<Vec2> out;
    int cx = sx, cy = sy, dir = 0;
    const std::size_t limit = 4 * std::size_t(g.width() + 2) * std::size_t(g.height() + 2);
    for (std::size_t guard = 0; guard < limit; ++guard) {
        // The pixels ahead of this corner, to the left and to the right of the direction of travel.
        const int ldir = (dir + 3) % 4, rdir = (dir + 1) % 4;
        const auto pixel = [&](int side) {
            // Half a step ahead and half a step sideways lands on a pixel's centre. From corner
            // (0, 0) heading east, the left probe is (0.5, -0.5), pixel (0, -1); truncating
            // instead of flooring would wrongly give pixel (0, 0).
            const double px = cx + kDx[dir] * 0.5 + kDx[side] * 0.5, py = cy + kDy[dir] * 0.5 + kDy[side] * 0.5;
            return g.opaque(int(std::floor(px)), int(std::floor(py)));
        };
        int turn = dir;
        // Left is tried first so that the walk crosses to pixels touching only diagonally,
        // matching the 8-connected region.
        if (pixel(ldir))
            turn = ldir;
        else if (!pixel(rdir))
            turn = rdir;
        if (turn != dir || out.empty()) out.push_back({double(cx), double(cy)});
        dir = turn;
        cx += kDx[dir];
        cy += kDy[dir];
        // Position alone is enough to stop: nothing opaque lies above or to the left of the first
        // pixel, so the border passes this corner once.
        if (cx == sx && cy == sy) break;
    }
    return out;
}

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const double len2 = d.x * d.x + d.y * d.y;
    // Clamping measures to the segment's ends, not its endless line; a zero-length segment becomes
    // the point a.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0, 1.0) : 0;
    return (p - (a + d * t)).length();
}

// Douglas-Peucker over the open run points[first..last].
void simplifyRun(const std::vector<Vec2>& p, std::size_t first, std::size_t last, double tol, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    double worst = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = distanceToSegment(p[i], p[first], p[last]);
        if (d > worst) worst = d, at = i;
    }
    if (worst <= tol) return;
    keep[at] = true;
    simplifyRun(p, first, at, tol, keep);
    simplifyRun(p, at, last, tol, keep);
}

}  // namespace

std::vector<Vec2> simplifyPolygon(const std::vector<Vec2>& p, double tolerance) {
    if (p.size() <= 3) return p;
    // Split the ring at the point farthest from the first, then simplify both halves.
    std::size_t far = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if ((p[i] - p[0]).length() > (p[far] - p[0]).length()) far = i;
    std::vector<Vec2> ring = p;
    // The first point is repeated at the end so that the second run includes the closing edge; the
    // output loop skips it.
    ring.push_back(p[0]);
    std::vector<bool> keep(ring.size(), false);
    keep[0] = keep[far] = true;
    simplifyRun(ring, 0, far, tolerance, keep);
    simplifyRun(ring, far, ring.size() - 1, tolerance, keep);
    std::vector<Vec2> out;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        if (keep[i]) out.push_back(ring[i]);
    // A unit square with tolerance 1 keeps just two opposite corners, as the others lie 0.71 from
    // the diagonal, so the input is returned unchanged.
    return out.size() >= 3 ? out : p;
}

std::vector<Vec2> traceOutline(const std::string& rgba, int width, int height, double coarseness) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) return {};
    AlphaGrid grid(rgba, width, height);
    if (!grid.keepLargestRegion()) return {};
    std::vector<Vec2> edge = simplifyPolygon(followEdge(grid), std::max(coarseness, 0.0));
    // Dividing by 2.0 keeps the half pixel of odd sizes: a 1 x 1 opaque picture gives corners at
    // ±0.5.
    for (Vec2& v : edge) v = v - Vec2{width / 2.0, height / 2.0};
    return edge;
}

std::vector<Vec2> traceOutline(Stage& stage, double coarseness, std::string_view path, BaseDir dir) {
    auto* source = stage.textures();
    std::string rgba;
    int w = 0, h = 0;
    if (!source || !source->readPixels(path, dir, rgba, w, h)) return {};
    return traceOutline(rgba, w, h, coarseness);
}

bool polygonContains(const std::vector<Vec2>& v, Vec2 p) {
    bool inside = false;
    // The first test skips horizontal edges, so the division never meets a zero height. With no
    // vertices j wraps around, but the loop body never runs.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    return inside;
}

}  // namespace ost::platform
