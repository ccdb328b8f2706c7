/*
 * Draws a textured triangle list and tests touches against the same triangles. Every change of
 * geometry passes through selectTriangles, which leaves in drawn_ only triangles whose indices are
 * in range; drawing and hit testing rely on that and index the vertices without further checks.
 */
#include "platform/display/mesh.hpp"

#include <algorithm>

namespace ost::platform {

Mesh::Mesh(Stage& stage, std::string_view path, BaseDir dir, std::vector<Vec2> vertices, std::vector<Vec2> uvs,
           std::vector<std::uint32_t> indices)
    : Mesh(stage, stage.textures() ? stage.textures()->load(path, dir) : nullptr, std::move(vertices), std::move(uvs),
           std::move(indices)) {}

Mesh::Mesh(Stage& stage, TexturePtr texture, std::vector<Vec2> vertices, std::vector<Vec2> uvs,
           std::vector<std::uint32_t> indices)
    : Object(stage), texture_(std::move(texture)) {
    setGeometry(std::move(vertices), std::move(uvs), std::move(indices));
}

void Mesh::setGeometry(std::vector<Vec2> vertices, std::vector<Vec2> uvs, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    uvs_ = std::move(uvs);
    indices_ = std::move(indices);
    selectTriangles();
}

void Mesh::setVertices(std::vector<Vec2> vertices) {
    vertices_ = std::move(vertices);
    selectTriangles();
}

void Mesh::selectTriangles() {
    // Only grows the list, so that each vertex has a texture coordinate when drawSelf reads uvs_
    // by vertex index.
    uvs_.resize(std::max(uvs_.size(), vertices_.size()));
    drawn_.clear();
    // indices_ stays whole, so a triangle dropped now can return when setVertices supplies more
    // points: with 4 vertices, 2 3 4 is left out, and a fifth brings it back. One or two leftover
    // indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3)
        if (indices_[t] < vertices_.size() && indices_[t + 1] < vertices_.size() && indices_[t + 2] < vertices_.size())
            drawn_.insert(drawn_.end(), {indices_[t], indices_[t + 1], indices_[t + 2]});
}

Rect Mesh::localBounds() const {
    Rect r;
    for (const Vec2& v : vertices_) r.include(v);
    return r;
}

Size Mesh::size() const {
    const Rect r = localBounds();
    return {r.width(), r.height()};
}

bool Mesh::hitsPoint(Vec2 contentPoint) const {
    const Vec2 p = contentToLocal(contentPoint);
    const auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (std::size_t t = 0; t + 2 < drawn_.size(); t += 3) {
        const Vec2 a = vertices_[drawn_[t]], b = vertices_[drawn_[t + 1]], c = vertices_[drawn_[t + 2]];
        const double d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // The point is outside when it lies on different sides of two edges, which works for
        // either winding; a zero, on an edge line, counts for neither side. In the triangle (0,0)
        // (10,0) (0,10), point (2,2) gives 20, 60, 20 and hits, while (8,8) gives 80, -60, 80 and
        // misses.
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

void Mesh::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    if (!texture_ || drawn_.empty()) return;
    const Rect box = localBounds();
    const float alpha = ctx.alpha();
    std::vector<Vertex> out;
    out.reserve(vertices_.size());
    // Unused vertices are sent too, because drawn_ refers to positions in the full list.
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vec2 c = toContent.apply(vertices_[i]);
        out.push_back({float(c.x), float(c.y), float(uvs_[i].x), float(uvs_[i].y),
                       withAlpha(fill.at(unitIn(box, vertices_[i])), alpha)});
    }
    ctx.drawTriangles(texture_.get(), out, drawn_, blendMode);
}

}  // namespace ost::platform
