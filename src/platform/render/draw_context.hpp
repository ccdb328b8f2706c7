#pragma once
// What a display object sees while it draws itself.
//
// Every leaf draws through `drawTriangles`: positions in content coordinates (already transformed by the object's
// `contentTransform()`), texture coordinates 0..1, and a per-vertex colour that multiplies the texture (a linear
// gradient is exact as per-vertex colour). The context batches consecutive calls that share texture, blend mode and
// state into one GL draw. Masks, clipping and effects are stacks that groups and leaves push around their drawing.

#include <cstdint>
#include <span>

#include "base/geometry.hpp"
#include "platform/render/texture.hpp"

namespace ost::platform {

enum class BlendMode { Normal, Add, Multiply, Screen };

struct Vertex {
    float x = 0, y = 0;  ///< content coordinates
    float u = 0, v = 0;  ///< texture coordinates
    Color color;         ///< straight alpha; multiplied with the texture
};

/// Where a triangle list may change the pixels beneath, in content coordinates: the bounds of its vertices, and for
/// a quad of a picture whose edges are wholly transparent (an axis-aligned rectangle whose texture coordinates run
/// along its sides, as a picture drawn unturned has) only the part over which the filtered picture is not wholly
/// transparent, a texel wider on each side. Elsewhere the quad's pixels are clear and leave what lies beneath as it
/// was, in every blend mode. Empty when nothing of the picture shows.
Rect drawnArea(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

class Effect;     // a fragment effect with its parameters (render/effects.hpp)
struct MaskSpec;  // a brightness mask with its transform (render/mask.hpp)

class DrawContext {
public:
    virtual ~DrawContext() = default;

    /// Draws a triangle list. `texture` null draws flat colour.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices, BlendMode blend) = 0;

    /// Convenience: a textured quad given its four content-space corners (top-left, top-right, bottom-right,
    /// bottom-left) and the texture rectangle in 0..1 units; one colour per corner in the same order.
    void drawQuad(const Texture* texture, const Vec2 (&corners)[4], const Rect& uv, const Color (&colors)[4],
                  BlendMode blend);

    /// The alpha that the objects above multiply into this one (groups push their own).
    virtual void pushAlpha(float alpha) = 0;
    virtual void popAlpha() = 0;
    virtual float alpha() const = 0;

    /// Clips everything drawn until the matching pop to a transformed rectangle (a rotated parent rotates the
    /// clip); nested clips intersect.
    virtual void pushClip(const Affine& toContent, const Rect& localRect) = 0;
    virtual void popClip() = 0;

    /// Masks everything drawn until the matching pop by a picture's brightness, placed by `toContent`; outside the
    /// picture the mask is black (clamped at its edge). Nested masks multiply.
    virtual void pushMask(const Texture& mask, const Affine& toContent, Size maskSize) = 0;
    virtual void popMask() = 0;

    /// Draws what is drawn until the matching pop into an offscreen target, then through `effect` onto the target
    /// beneath, within `contentBounds`. `unitFrame` places the object's own unit square (u and v from 0 to 1 across
    /// its picture, from its left and top edges) in content coordinates: the effect reads those coordinates, so a
    /// turned or mirrored object is filtered as its picture turns.
    virtual void pushEffect(const Effect& effect, const Rect& contentBounds, const Affine& unitFrame) = 0;
    virtual void popEffect() = 0;

    /// The area of the window that is visible, in content coordinates (objects fully outside it are skipped).
    virtual Rect visibleContentRect() const = 0;
    /// Milliseconds since start, for animated effects.
    virtual double timeMs() const = 0;
};

inline void DrawContext::drawQuad(const Texture* texture, const Vec2 (&c)[4], const Rect& uv, const Color (&colors)[4],
                                  BlendMode blend) {
    const Vertex v[4] = {
        {float(c[0].x), float(c[0].y), float(uv.xMin), float(uv.yMin), colors[0]},
        {float(c[1].x), float(c[1].y), float(uv.xMax), float(uv.yMin), colors[1]},
        {float(c[2].x), float(c[2].y), float(uv.xMax), float(uv.yMax), colors[2]},
        {float(c[3].x), float(c[3].y), float(uv.xMin), float(uv.yMax), colors[3]},
    };
    static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, v, kIndices, blend);
}

}  // namespace ost::platform
