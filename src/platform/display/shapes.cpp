/*
 * Turns outlines into coloured triangles and answers whether a point hits them. A shape supplies
 * its outline in local coordinates; `Shape::tessellation` makes a fill and a stroke mesh from it
 * and keeps them until an input it compares changes. Drawing then only places the vertices and
 * applies alpha, so moving or fading a shape needs no new mesh. `Line` stands apart: it has an
 * open path, and builds its strip anew at each draw.
 */
#include "platform/display/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/outline.hpp"

namespace ost::platform {

namespace {

// Width of the feathered rim, in content units: about a device pixel at the usual scales.
constexpr double kFeather = 0.75;
// How far a sharp corner's join may reach, in stroke half-widths.
constexpr double kMiterLimit = 4;

// Positive when `b` turns clockwise from `a` on screen, as y grows downwards.
double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// A zero vector stays zero instead of dividing by its length.
Vec2 normalized(Vec2 v) {
    const double l = v.length();
    return l > 0 ? v * (1 / l) : Vec2{};
}

// Half the sum of the cross products of neighbouring points. Positive for a clockwise outline on
// screen: (0, 0), (1, 0), (1, 1), (0, 1) gives 1. For no points `j` wraps round, but the loop
// never runs.
double signedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += cross(p[j], p[i]);
    return a / 2;
}

// The outward offset at each vertex of a closed outline, of length 1 along the edges' normals (a miter, limited).
std::vector<Vec2> outwardMiters(const std::vector<Vec2>& p) {
    // The winding's sign turns the normals outward whichever way round the points are given.
    const double sign = signedArea(p) >= 0 ? 1 : -1;
    const std::size_t n = p.size();
    std::vector<Vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = p[(i + n - 1) % n], next = p[(i + 1) % n];
        const Vec2 d1 = normalized(p[i] - prev), d2 = normalized(next - p[i]);
        const Vec2 n1 = Vec2{d1.y, -d1.x} * sign, n2 = Vec2{d2.y, -d2.x} * sign;
        const Vec2 m = normalized(n1 + n2);
        const double c = dot(m, n1);
        // `c` is the cosine between the miter and an edge's normal, so a length of 1 / c reaches
        // the point where both offset edges meet. A square's corner has c = 0.71 and length 1.41;
        // at c = 0.25 or below the length stays at the limit of 4.
        out[i] = c > 1 / kMiterLimit ? m * (1 / c) : m * kMiterLimit;
    }
    return out;
}

// Collects vertices in the shape's own coordinates with their box colours.
struct Batch {
    // References only: the box, the fill and the part must outlive the batch.
    const Rect& box;
    const Fill& paint;
    Shape::MeshPart& part;

    // The fade is stored beside the colour, not multiplied in, and joins the context's alpha when
    // the mesh is drawn. Returns the vertex's index in the part.
    std::uint32_t add(Vec2 local, float fade = 1) {
        part.at.push_back(local);
        part.colors.push_back(paint.at(unitIn(box, local)));
        part.fades.push_back(fade);
        return std::uint32_t(part.at.size() - 1);
    }
    // The corners must run round the quad in order, as it is split along the line from `a` to `c`.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        part.indices.insert(part.indices.end(), {a, b, c, a, c, d});
    }
};

// A band along a closed outline between offsets `inner` and `outer` (outward), fading from `fadeIn` to `fadeOut`.
void ring(Batch& m, const std::vector<Vec2>& p, const std::vector<Vec2>& miters, double inner, double outer,
          float fadeIn, float fadeOut) {
    const std::size_t n = p.size();
    // The part may already hold the fill or another band, so indices count from its present end.
    const auto base = std::uint32_t(m.part.at.size());
    for (std::size_t i = 0; i < n; ++i) {
        m.add(p[i] + miters[i] * inner, fadeIn);
        m.add(p[i] + miters[i] * outer, fadeOut);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Even vertices are on the inner edge, odd ones on the outer. The remainder closes the
        // band: with 4 points, the last quad joins pair 3 (base + 6) to pair 0 (base).
        const auto a = base + std::uint32_t(2 * i), b = base + std::uint32_t(2 * ((i + 1) % n));
        m.quad(a, b, b + 1, a + 1);
    }
}

// Draws a part's triangles placed by `toContent`, at the context's alpha; `vertices` is room for them.
void drawMesh(DrawContext& ctx, const Affine& toContent, const Shape::MeshPart& part, BlendMode blend,
              std::vector<Vertex>& vertices) {
    if (part.indices.empty()) return;
    const float alpha = ctx.alpha();
    // Clearing keeps the capacity, so a buffer used again seldom allocates.
    vertices.clear();
    for (std::size_t i = 0; i < part.at.size(); ++i) {
        const Vec2 c = toContent.apply(part.at[i]);
        vertices.push_back({float(c.x), float(c.y), 0, 0, withAlpha(part.colors[i], alpha * part.fades[i])});
    }
    ctx.drawTriangles(nullptr, vertices, part.indices, blend);
}

// A gradient counts as visible if either end is, so a fade from fully transparent is still drawn.
bool shows(const Fill& f) { return f.color.a > 0 || (f.to && f.to->a > 0); }

// Segments for a quarter turn, one for every two units of radius within 4 to 64: radius 40 gives
// 20, radius 3 gives 4.
std::size_t arcSegments(double radius) { return std::clamp<std::size_t>(std::size_t(radius / 2), 4, 64); }

// Whether corner `i` of the remaining outline can be cut off: it must be convex, and its triangle
// must hold no other remaining vertex.
bool isEar(const std::vector<Vec2>& p, const std::vector<std::uint32_t>& idx, std::size_t i, double sign) {
    const std::size_t n = idx.size();
    const Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
    if (cross(b - a, c - b) * sign <= 0) return false;  // reflex or flat
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const Vec2 q = p[idx[k]];
        // A vertex at the same place as a corner does not block the ear, so an outline that
        // touches itself there can still be cut.
        if (q == a || q == b || q == c) continue;
        // Points exactly on the triangle's edge count as inside.
        if (cross(b - a, q - a) * sign >= 0 && cross(c - b, q - b) * sign >= 0 && cross(a - c, q - c) * sign >= 0)
            return false;
    }
    return true;
}

}  // namespace

// Cuts one ear at a time until a triangle is left, so n points give n - 2 triangles: a pentagon
// gives two from the loop and one after it. Each cut may test every corner against every other, so
// the time can grow with the cube of the point count.
std::vector<std::uint32_t> triangulatePolygon(const std::vector<Vec2>& p) {
    std::vector<std::uint32_t> out;
    if (p.size() < 3) return out;
    const double sign = signedArea(p) >= 0 ? 1 : -1;
    // The corners not yet cut, as positions in `p`; the triangles therefore index the full outline
    // even as this list shrinks.
    std::vector<std::uint32_t> idx(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) idx[i] = std::uint32_t(i);
    while (idx.size() > 3) {
        std::size_t ear = idx.size();
        for (std::size_t i = 0; i < idx.size() && ear == idx.size(); ++i)
            if (isEar(p, idx, i, sign)) ear = i;
        // A degenerate outline (crossing, or all flat) has no ear: cut the flattest corner so that it still ends.
        if (ear == idx.size()) ear = 0;
        const std::size_t n = idx.size();
        out.insert(out.end(), {idx[(ear + n - 1) % n], idx[ear], idx[(ear + 1) % n]});
        idx.erase(idx.begin() + std::ptrdiff_t(ear));
    }
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

// ---- Shape

std::vector<std::uint32_t> Shape::fillIndices(std::size_t count) const {
    // A fan from point 0, which fits convex outlines: 4 points give 0 1 2 and 0 2 3. Fewer than 3
    // give nothing. A shape that can be concave has to override this, as `Polygon` does.
    std::vector<std::uint32_t> out;
    for (std::size_t i = 1; i + 1 < count; ++i) out.insert(out.end(), {0, std::uint32_t(i), std::uint32_t(i + 1)});
    return out;
}

const Shape::Tessellation& Shape::tessellation() const {
    const Rect box = localBounds();
    const double key = outlineKey();
    Tessellation& m = tessellation_;
    // A new input to the mesh must join this comparison or the outline key, or a change to it
    // would leave the old triangles in use. The returned reference is to the kept mesh, which the
    // next rebuild overwrites.
    if (m.made && m.box == box && m.outlineKey == key && m.fill == fill && m.stroke == stroke &&
        m.strokeWidth == strokeWidth)
        return m;
    m = Tessellation{true, box, key, fill, stroke, strokeWidth, {}, {}};
    const std::vector<Vec2> p = outline();
    // Too few points are remembered as an empty mesh, which `drawMesh` skips.
    if (p.size() < 3) return m;
    const auto miters = outwardMiters(p);
    const double half = strokeWidth / 2;
    const bool stroked = half > 0 && shows(stroke);
    if (shows(fill)) {
        Batch b{box, fill, m.filled};
        // The outline's points must enter the part first and in order, because `fillIndices`
        // counts from 0; the rim is added after them.
        for (const Vec2& v : p) b.add(v);
        m.filled.indices = fillIndices(p.size());
        if (feathered() && !stroked) ring(b, p, miters, 0, kFeather, 1, 0);  // a stroke hides the edge otherwise
    }
    if (stroked) {
        Batch b{box, stroke, m.stroked};
        // The stroke is centred on the outline: a width of 4 covers -2 to 2, and the feather fades
        // out at 2.75.
        ring(b, p, miters, -half, half, 1, 1);
        if (feathered()) ring(b, p, miters, half, half + kFeather, 1, 0);
    }
    return m;
}

void Shape::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    const Tessellation& m = tessellation();
    // The fill goes first, so that the stroke's inner half covers its edge.
    drawMesh(ctx, toContent, m.filled, blendMode, vertices_);
    drawMesh(ctx, toContent, m.stroked, blendMode, vertices_);
}

bool Shape::hitsPoint(Vec2 contentPoint) const {
    // The base class's test can only reject here; a point that passes must also lie within the
    // shape itself.
    if (!Object::hitsPoint(contentPoint)) return false;
    return containsLocal(contentToLocal(contentPoint));
}

// ---- Rectangle, RoundedRect, Circle

std::vector<Vec2> Rectangle::outline() const {
    const Rect r = localBounds();
    return {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
}

std::vector<Vec2> RoundedRect::outline() const {
    const Rect r = localBounds();
    // Capped at half the shorter side, or opposite arcs would overlap: a 100 x 40 box with radius
    // 30 gets 20.
    const double rad = std::clamp(cornerRadius, 0.0, std::min(r.width(), r.height()) / 2);
    if (rad <= 0) return {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
    // Corner centres clockwise from the top-left, each arc turning a quarter.
    const Vec2 centres[4] = {{r.xMin + rad, r.yMin + rad},
                             {r.xMax - rad, r.yMin + rad},
                             {r.xMax - rad, r.yMax - rad},
                             {r.xMin + rad, r.yMax - rad}};
    const std::size_t seg = arcSegments(rad);
    std::vector<Vec2> out;
    for (int c = 0; c < 4; ++c) {
        // With y downwards, an angle of pi points left and a quarter turn more points up, so the
        // first arc runs from the left side to the top.
        const double start = std::numbers::pi + c * std::numbers::pi / 2;
        // Both ends of the arc are included, and the straight sides come from joining one arc's
        // end to the next one's start. Radius 20 gives 10 segments and 44 points in all.
        for (std::size_t s = 0; s <= seg; ++s) {
            const double a = start + (std::numbers::pi / 2) * double(s) / double(seg);
            out.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * rad);
        }
    }
    return out;
}

bool RoundedRect::containsLocal(Vec2 p) const {
    const Rect r = localBounds();
    const double rad = std::clamp(cornerRadius, 0.0, std::min(r.width(), r.height()) / 2);
    // The nearest point of the inner rectangle that the corner centres span; the shape is all that
    // lies within the radius of it. In a 100 x 40 box at (0, 0) with radius 20, (2, 2) is 25.5
    // from (20, 20) and misses. Without the capped radius the bounds could cross, which
    // `std::clamp` does not allow.
    const double cx = std::clamp(p.x, r.xMin + rad, r.xMax - rad), cy = std::clamp(p.y, r.yMin + rad, r.yMax - rad);
    return (p - Vec2{cx, cy}).length() <= rad + 1e-9;
}

std::vector<Vec2> Circle::outline() const {
    const Rect r = localBounds();
    const Vec2 c = r.center();
    const double rx = r.width() / 2, ry = r.height() / 2;
    // A multiple of four puts points at the far right, bottom, left and top, so the outline
    // reaches all sides of its box.
    const std::size_t n = 4 * arcSegments(std::max(rx, ry));
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * double(i) / double(n);
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

// The ellipse's equation, as the box need not be square; a flat box contains nothing and would
// divide by zero.
bool Circle::containsLocal(Vec2 p) const {
    const Rect r = localBounds();
    const double rx = r.width() / 2, ry = r.height() / 2;
    if (rx <= 0 || ry <= 0) return false;
    const Vec2 d = p - r.center();
    return (d.x * d.x) / (rx * rx) + (d.y * d.y) / (ry * ry) <= 1;
}

// ---- Polygon

Polygon::Polygon(Stage& stage, std::vector<Vec2> vertices) : Shape(stage) { setVertices(std::move(vertices)); }

void Polygon::setVertices(std::vector<Vec2> vertices) {
    vertices_ = std::move(vertices);
    box_ = {};
    for (const Vec2& v : vertices_) box_.include(v);
    size_ = {box_.width(), box_.height()};
    // Done once for each set of vertices: `outline` only shifts and stretches them, which leaves
    // the triangles valid.
    triangles_ = triangulatePolygon(vertices_);
    // Marks a change that an equal box would not reveal.
    ++version_;
}

std::vector<Vec2> Polygon::outline() const {
    const Rect r = localBounds();
    // Stretches the given vertices to the current box: if they span 10 and the box is 20 wide, a
    // point 3 from the left lands at 6. A flat extent keeps scale 1 instead of dividing by zero.
    const double sx = box_.width() > 0 ? r.width() / box_.width() : 1;
    const double sy = box_.height() > 0 ? r.height() / box_.height() : 1;
    std::vector<Vec2> out;
    out.reserve(vertices_.size());
    for (const Vec2& v : vertices_) out.push_back({r.xMin + (v.x - box_.xMin) * sx, r.yMin + (v.y - box_.yMin) * sy});
    return out;
}

// The count is not needed: `outline` gives one point per vertex in the same order, so the stored
// indices fit.
std::vector<std::uint32_t> Polygon::fillIndices(std::size_t) const { return triangles_; }

bool Polygon::containsLocal(Vec2 p) const { return polygonContains(outline(), p); }

// ---- Line

Line::Line(Stage& stage, Vec2 from, Vec2 to) : Object(stage), origin_(from), points_{{0, 0}, to - from} {
    x = from.x;
    y = from.y;
}

// Points are kept relative to the first one, which `origin_` remembers apart from `x` and `y`: a
// line from (100, 50) stores (130, 50) as (30, 0).
void Line::append(Vec2 p) { points_.push_back(p - origin_); }

Rect Line::localBounds() const {
    Rect r;
    for (const Vec2& p : points_) r.include(p);
    if (r.empty()) return r;
    // Half the stroke lies on either side of the path.
    const double h = strokeWidth / 2;
    return {r.xMin - h, r.yMin - h, r.xMax + h, r.yMax + h};
}

Size Line::size() const {
    const Rect r = localBounds();
    return {r.width(), r.height()};
}

bool Line::hitsPoint(Vec2 contentPoint) const {
    const Vec2 p = contentToLocal(contentPoint);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 a = points_[i], d = points_[i + 1] - a;
        const double len2 = dot(d, d);
        // The nearest place on the segment, held between its ends; a segment of no length counts
        // as a point. From (0, 0) to (10, 0), the point (12, 0) gives t = 1 and distance 2, a hit
        // for a width of 4 or more.
        const double t = len2 > 0 ? std::clamp(dot(p - a, d) / len2, 0.0, 1.0) : 0;
        if ((p - (a + d * t)).length() <= strokeWidth / 2) return true;
    }
    return false;
}

void Line::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    const std::size_t n = points_.size();
    if (n < 2 || strokeWidth <= 0) return;
    const Rect box = localBounds();
    Shape::MeshPart part;
    Batch m{box, stroke, part};
    const double half = strokeWidth / 2;
    // Offsets to the left of the direction of travel: segment normals at the ends, limited miters inside.
    for (std::size_t i = 0; i < n; ++i) {
        // At the first and last point one of the two directions is zero, so the offset there uses
        // only the segment that exists.
        const Vec2 din = normalized(points_[i] - points_[i == 0 ? 0 : i - 1]);
        const Vec2 dout = normalized(points_[i + 1 < n ? i + 1 : i] - points_[i]);
        const Vec2 nin{din.y, -din.x}, nout{dout.y, -dout.x};
        Vec2 off = i == 0 ? nout : i + 1 == n ? nin : normalized(nin + nout);
        const double c = dot(off, i == 0 ? nout : nin);
        off = c > 1 / kMiterLimit ? off * (1 / c) : off * kMiterLimit;
        // Each point adds its left vertex, then its right one, so point `i` owns vertices 2i and
        // 2i + 1.
        m.add(points_[i] + off * half);
        m.add(points_[i] - off * half);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto a = std::uint32_t(2 * i);
        // Left and right of this point with those of the next; the path is open, so n points make
        // n - 1 quads and nothing wraps round.
        m.quad(a, a + 2, a + 3, a + 1);
    }
    std::vector<Vertex> vertices;
    drawMesh(ctx, toContent, part, blendMode, vertices);
}

}  // namespace ost::platform
