#pragma once
// Textured meshes: an indexed triangle list filled with a picture, for skeletal attachments and distortions.
// Vertices are in the object's own coordinates as given (the anchor does not move them); the box is their bounds.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/paint.hpp"

namespace ost::platform {

class Mesh : public Object {
public:
    explicit Mesh(Stage& stage) : Object(stage) {}
    /// `uvs` are 0..1 texture coordinates, one per vertex; `indices` name vertices three by three.
    Mesh(Stage& stage, std::string_view path, BaseDir dir, std::vector<Vec2> vertices, std::vector<Vec2> uvs,
         std::vector<std::uint32_t> indices);
    Mesh(Stage& stage, TexturePtr texture, std::vector<Vec2> vertices, std::vector<Vec2> uvs,
         std::vector<std::uint32_t> indices);

    /// Replaces the geometry (a skeleton moves its meshes every frame). A triangle that names a vertex past the end
    /// is not drawn; missing uvs read as 0.
    void setGeometry(std::vector<Vec2> vertices, std::vector<Vec2> uvs, std::vector<std::uint32_t> indices);
    /// Moves the vertices and keeps the uvs and triangles (a triangle left without its vertices is drawn again once
    /// they are back).
    void setVertices(std::vector<Vec2> vertices);
    const std::vector<Vec2>& vertices() const { return vertices_; }
    const TexturePtr& texture() const { return texture_; }

    Fill fill;  ///< tint over the mesh's box
    void setFillColor(Color c) { fill = Fill::solid(c); }

    Size size() const override;
    void setSize(Size) override {}  // a mesh's size is its vertices'
    Rect localBounds() const override;
    /// Inside one of the triangles.
    bool hitsPoint(Vec2 contentPoint) const override;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    void selectTriangles();
    TexturePtr texture_;
    std::vector<Vec2> vertices_, uvs_;
    std::vector<std::uint32_t> indices_;  ///< as given
    std::vector<std::uint32_t> drawn_;    ///< the triangles of `indices_` whose vertices all exist
};

}  // namespace ost::platform
