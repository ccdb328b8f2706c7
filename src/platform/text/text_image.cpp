/*
 * Draws one styled text as a textured quad tinted through its vertex colours. `set` only records
 * what to show and drops the old measurements; `metrics` and `box` measure when asked, and `draw`
 * has the engine supply a new texture only when style, box or pixel scale differ from those of the
 * last one. The texture covers the box plus a margin, so `draw` grows the rectangle by the same
 * margin, maps its corners to content and lets `textFillTriangles` cut it into coloured triangles.
 * Colour, gradient and alpha live in the vertices, so changing them needs no new texture.
 */
#include "platform/text/text_image.hpp"

#include <cmath>
#include <span>

#include "platform/display/stage.hpp"
#include "platform/text/text_engine.hpp"

namespace ost::platform {

namespace {

// Room around the layout box for ink beyond the logical extents (Thai marks above, Arabic marks below, italics).
double inkPad(double fontSize) { return std::ceil(fontSize * 0.3) + 1; }

Color lerp(const Color& a, const Color& b, double t) {
    // The outer gradient bands have corners with t below 0 or above 1; clamping gives them the
    // plain end colour.
    const float u = float(std::clamp(t, 0.0, 1.0));
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

/// A convex polygon: a quad, or a part of one cut by at most two lines (each cut adds at most one corner).
struct Polygon {
    std::array<Vec2, 6> corners;
    std::size_t size = 0;
    void add(Vec2 p) {
        if (size < corners.size()) corners[size++] = p;
    }
};

// Keeps the part of a convex polygon where `side(p)` >= 0, with the crossing points on the boundary line.
template <class F>
Polygon clipPolygon(const Polygon& poly, F side) {
    Polygon out;
    for (std::size_t i = 0; i < poly.size; ++i) {
        const Vec2 a = poly.corners[i], b = poly.corners[(i + 1) % poly.size];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) out.add(a);
        // The signs differ here, so the divisor cannot be zero. With sa = 1 and sb = -3 the
        // crossing lies 1 / 4 of the way from a to b. A corner exactly on the line can be added
        // twice, which only yields a triangle without area.
        if ((sa >= 0) != (sb >= 0)) out.add(a + (b - a) * (sa / (sa - sb)));
    }
    return out;
}

// Where a local point lands when the local rectangle maps onto the (possibly distorted) content quad.
Vec2 bilinear(const Vec2 (&q)[4], double s, double t) {
    const Vec2 top = q[0] + (q[1] - q[0]) * s, bottom = q[3] + (q[2] - q[3]) * s;
    return top + (bottom - top) * t;
}

}  // namespace

void textFillTriangles(const Vec2 (&quad)[4], const Rect& local, const Rect& box, const TextFill& fill, float alpha,
                       TextFillTriangles& out) {
    out.vertexCount = out.indexCount = 0;
    Polygon whole;
    for (const Vec2 p :
         {Vec2{local.xMin, local.yMin}, {local.xMax, local.yMin}, {local.xMax, local.yMax}, {local.xMin, local.yMax}})
        whole.add(p);
    std::array<Polygon, 3> bands{whole};
    std::size_t bandCount = 1;
    Vec2 p0, d;
    double len2 = 0;
    if (fill.gradient) {
        // Gradient points are scaled by `box`, not by the padded `local`, so the ink margin does
        // not shift the gradient.
        p0 = {box.xMin + fill.gradient->start.x * box.width(), box.yMin + fill.gradient->start.y * box.height()};
        const Vec2 p1{box.xMin + fill.gradient->end.x * box.width(), box.yMin + fill.gradient->end.y * box.height()};
        d = p1 - p0;
        // Stays 0 when both points coincide; t is then 0 everywhere and the quad remains one band
        // in the `from` colour.
        len2 = d.x * d.x + d.y * d.y;
    }
    // Where a point lies along the gradient: 0 at its start, 1 at its end.
    const auto t = [&](Vec2 p) { return len2 > 0 ? ((p.x - p0.x) * d.x + (p.y - p0.y) * d.y) / len2 : 0.0; };
    // Vertex colours blend linearly across a triangle, so the clamped ends need edges of their
    // own. For a box 100 high with a margin of 10 and the default top-to-bottom gradient, t runs
    // from -0.1 to 1.1 and the cuts fall at the box's top and bottom edges: three quads, 12
    // vertices and 18 indices.
    if (len2 > 0) {
        // Three bands: before the start, between the points, beyond the end; the colour is linear in each.
        bands = {clipPolygon(whole, [&](Vec2 p) { return -t(p); }),
                 clipPolygon(clipPolygon(whole, t), [&](Vec2 p) { return 1 - t(p); }),
                 clipPolygon(whole, [&](Vec2 p) { return t(p) - 1; })};
        bandCount = 3;
    }
    const double w = local.width(), h = local.height();
    for (std::size_t b = 0; b < bandCount; ++b) {
        const Polygon& band = bands[b];
        // A band is empty when the gradient's point on that side lies outside `local`.
        if (band.size < 3) continue;
        const auto base = std::uint32_t(out.vertexCount);
        for (std::size_t i = 0; i < band.size; ++i) {
            const Vec2 p = band.corners[i];
            // These fractions serve twice: as texture coordinates and as the position within the
            // distorted quad. A rectangle without width or height gives 0 instead of dividing by
            // zero.
            const double s = w > 0 ? (p.x - local.xMin) / w : 0, v = h > 0 ? (p.y - local.yMin) / h : 0;
            const Vec2 at = bilinear(quad, s, v);
            Color c = fill.gradient ? lerp(fill.gradient->from, fill.gradient->to, t(p)) : fill.color;
            c.a *= alpha;
            out.vertices[out.vertexCount++] = {float(at.x), float(at.y), float(s), float(v), c};
        }
        // A fan around the band's first corner, valid because the band is convex. Four corners
        // give (0, 1, 2) and (0, 2, 3); six give 12 indices, so three bands fit the 36 slots.
        for (std::uint32_t i = 1; i + 1 < band.size; ++i)
            for (const std::uint32_t corner : {base, base + i, base + i + 1}) out.indices[out.indexCount++] = corner;
    }
}

void TextImage::set(const TextStyle& style, double boxHeight) {
    if (style == style_ && boxHeight == boxHeight_) return;
    style_ = style;
    boxHeight_ = boxHeight;
    // The texture stays: `updateTexture` compares styles itself, so a text set back before the
    // next draw keeps its picture. References obtained from `metrics` end here.
    metrics_.reset();
}

const TextMetrics& TextImage::metrics(Stage& stage) const {
    if (!metrics_) metrics_ = textEngine(stage).measure(style_);
    return *metrics_;
}

Size TextImage::box(Stage& stage) const {
    const Size measured = metrics(stage).size;
    return {style_.wrapWidth > 0 ? style_.wrapWidth : measured.width, boxHeight_ > 0 ? boxHeight_ : measured.height};
}

void TextImage::updateTexture(Stage& stage) const {
    TextEngine& engine = textEngine(stage);
    const Size b = box(stage);
    const double scale = engine.pixelScale();
    // A null texture fails this test, so a failed attempt is repeated at the next draw.
    if (texture_ && textureStyle_ == style_ && textureBox_ == b && textureScale_ == scale) return;
    // For a font size of 28 this is ceil(8.4) + 1 = 10 units on each side.
    const double pad = inkPad(style_.size);
    texture_ = engine.texture(*stage.textures(), style_, b, pad, scale, boxHeight_ > 0);
    textureStyle_ = style_;
    textureBox_ = b;
    textureScale_ = scale;
    texturePad_ = pad;
}

void TextImage::draw(DrawContext& ctx, Stage& stage, const Affine& toContent, Vec2 topLeft, const TextFill& fill,
                     BlendMode blend, const std::array<Vec2, 4>& corners) const {
    if (style_.text.empty() || !stage.textures()) return;
    updateTexture(stage);
    if (!texture_) return;
    const Size b = textureBox_;
    const double pad = texturePad_;
    const Rect boxRect = Rect::fromSize(topLeft, b);
    const Rect local{boxRect.xMin - pad, boxRect.yMin - pad, boxRect.xMax + pad, boxRect.yMax + pad};
    const Vec2 localCorners[4] = {
        {local.xMin, local.yMin}, {local.xMax, local.yMin}, {local.xMax, local.yMax}, {local.xMin, local.yMax}};
    Vec2 quad[4];
    // The offsets are added before the transform, so they are in local units and scale and rotate
    // with the object.
    for (int i = 0; i < 4; ++i) quad[i] = toContent.apply(localCorners[i] + corners[std::size_t(i)]);
    TextFillTriangles triangles;
    textFillTriangles(quad, local, boxRect, fill, ctx.alpha(), triangles);
    ctx.drawTriangles(texture_.get(), std::span(triangles.vertices).first(triangles.vertexCount),
                      std::span(triangles.indices).first(triangles.indexCount), blend);
}

}  // namespace ost::platform
