#pragma once
// The picture of one text: its layout measured on demand (through the engine's cache) and its texture rendered only
// when drawn after a change. Text objects and text fields draw through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/render/draw_context.hpp"
#include "platform/render/texture.hpp"
#include "platform/text/text_style.hpp"

namespace ost::platform {

class Stage;

/// How a text is filled: a flat colour, or a gradient (over white glyphs, as per-vertex colour).
struct TextFill {
    Color color;
    std::optional<LinearGradient> gradient;
};

class TextImage {
public:
    /// Sets what to show; `boxHeight` above 0 clips the text below that height. Cheap: nothing is laid out yet.
    void set(const TextStyle& style, double boxHeight);
    const TextStyle& style() const { return style_; }
    double boxHeight() const { return boxHeight_; }

    /// The layout's measurements, laid out now when the style changed.
    const TextMetrics& metrics(Stage& stage) const;
    /// The box the text fills: the wrap width (else the measured width) by the box height (else the measured height).
    Size box(Stage& stage) const;

    /// Draws the box with its top-left corner at `topLeft` in the coordinates that `toContent` maps to content; the
    /// four `corners` offsets distort the box as they distort a picture. Draws nothing without a texture source.
    void draw(DrawContext& ctx, Stage& stage, const Affine& toContent, Vec2 topLeft, const TextFill& fill,
              BlendMode blend, const std::array<Vec2, 4>& corners = {}) const;

    /// The texture of the last draw (null before the first); for tests.
    const TexturePtr& texture() const { return texture_; }

private:
    void updateTexture(Stage& stage) const;

    TextStyle style_;
    double boxHeight_ = 0;
    mutable std::optional<TextMetrics> metrics_;
    mutable TexturePtr texture_;
    mutable std::optional<TextStyle> textureStyle_;
    mutable Size textureBox_;
    mutable double textureScale_ = 0;
    mutable double texturePad_ = 0;
};

/// The triangles of a filled text quad: at most three bands of a gradient, each a convex polygon of at most six
/// corners.
struct TextFillTriangles {
    std::array<Vertex, 18> vertices;
    std::array<std::uint32_t, 36> indices;
    std::size_t vertexCount = 0, indexCount = 0;
};

/// The triangles that fill the quad `quad` (top-left, top-right, bottom-right, bottom-left, content coordinates) of
/// the local rectangle `local` with `fill`; gradient points are in units of the local rectangle `box`. A gradient is
/// split into bands so that the colour clamps exactly beyond its two points. Allocates nothing: texts draw this
/// every frame.
void textFillTriangles(const Vec2 (&quad)[4], const Rect& local, const Rect& box, const TextFill& fill, float alpha,
                       TextFillTriangles& out);

}  // namespace ost::platform
