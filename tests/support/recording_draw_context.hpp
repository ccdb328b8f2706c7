/*
 * Each drawTriangles call becomes one RecordedDraw in `draws`, in drawing order, so the number of
 * entries shows how well objects were batched. Alpha is tracked as a stack that objects can read
 * back, while clips, masks and effects are ignored: the recorded geometry is what was submitted,
 * not what would remain visible.
 */
#pragma once
// A draw context that records what objects draw instead of drawing it, so that geometry, colours and batching can be
// tested without GL.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_context.hpp"

namespace ost::test {

struct RecordedDraw {
    // Not owned: valid only as long as the texture that was drawn.
    const platform::Texture* texture = nullptr;
    std::vector<platform::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    platform::BlendMode blend = platform::BlendMode::Normal;

    std::size_t triangles() const { return indices.size() / 3; }
    /// The bounds of the vertices in content coordinates.
    Rect bounds() const {
        // Without vertices this stays a default Rect.
        Rect r;
        for (const auto& v : vertices) r.include({v.x, v.y});
        return r;
    }
    /// Whether the point lies inside one of the recorded triangles.
    bool covers(Vec2 p) const {
        // Twice the signed area of the triangle a, b, q; its sign tells on which side of the line
        // a-b the point lies.
        const auto side = [](const platform::Vertex& a, const platform::Vertex& b, Vec2 q) {
            return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        };
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const auto &a = vertices[indices[t]], &b = vertices[indices[t + 1]], &c = vertices[indices[t + 2]];
            const double d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            // Outside only when the signs are mixed, so either winding works and a point on an
            // edge counts as covered. For (0,0), (10,0), (0,10), the point (2,2) gives 20, 60, 20:
            // inside; (20,0) gives 0, -100, 200: outside.
            if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0))) return true;
        }
        return false;
    }
};

class RecordingDrawContext : public platform::DrawContext {
public:
    std::vector<RecordedDraw> draws;
    Rect visible{-1e6, -1e6, 1e6, 1e6};
    double now = 0;

    void drawTriangles(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const std::uint32_t> indices, platform::BlendMode blend) override {
        // The spans are copied, so the caller may reuse its buffers after the call.
        draws.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
    }
    // Stores the product with the alpha around it: 0.5 within 0.5 reads 0.25, and a pop restores
    // 0.5.
    void pushAlpha(float a) override { alphas_.push_back(alpha() * a); }
    void popAlpha() override { alphas_.pop_back(); }
    float alpha() const override { return alphas_.empty() ? 1.f : alphas_.back(); }
    void pushClip(const Affine&, const Rect&) override {}
    void popClip() override {}
    void pushMask(const platform::Texture&, const Affine&, Size) override {}
    void popMask() override {}
    void pushEffect(const platform::Effect&, const Rect&, const Affine&) override {}
    void popEffect() override {}
    Rect visibleContentRect() const override { return visible; }
    double timeMs() const override { return now; }

private:
    std::vector<float> alphas_;
};

}  // namespace ost::test
