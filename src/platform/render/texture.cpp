#include "platform/render/texture.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "platform/render/draw_context.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/opaque_textures.hpp"

namespace ost::platform {

namespace {

// Drawing happens on the GL thread alone.
std::unordered_set<const Texture*>& opaqueTextures() {
    static std::unordered_set<const Texture*> textures;
    return textures;
}

}  // namespace

void noteOpaque(const Texture& texture, bool opaque) {
    if (opaque)
        opaqueTextures().insert(&texture);
    else
        opaqueTextures().erase(&texture);
}

bool isOpaque(const Texture* texture) { return texture && opaqueTextures().contains(texture); }

std::uint32_t Texture::glName() const {
    if (upload_) {
        const Upload upload = std::move(upload_);
        upload_ = nullptr;
        glName_ = upload();
    }
    return glName_;
}

Texture::~Texture() {
    opaqueTextures().erase(this);
    if (glName_) {
        const GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
}

Rect drawnArea(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    Rect r;
    for (const Vertex& v : vertices) r.include({v.x, v.y});
    if (!texture || vertices.size() != 4 || indices.size() != 6 || !(r.xMax > r.xMin) || !(r.yMax > r.yMin)) return r;
    const int w = texture->pixelWidth(), h = texture->pixelHeight();
    const Texture::Texels shown = texture->shown();
    if (w <= 0 || h <= 0 || (shown.x0 <= 0 && shown.y0 <= 0 && shown.x1 >= w && shown.y1 >= h)) return r;
    // The four corners of the rectangle, each once, with u set by x alone and v by y alone: every triangle of them
    // then interpolates u and v as the same linear functions of x and y.
    double uAt[2] = {}, vAt[2] = {};
    bool seen[2][2] = {}, uSet[2] = {}, vSet[2] = {};
    for (const Vertex& p : vertices) {
        const bool right = p.x == r.xMax, bottom = p.y == r.yMax;
        if ((!right && p.x != r.xMin) || (!bottom && p.y != r.yMin) || std::exchange(seen[right][bottom], true))
            return r;
        if (uSet[right] && uAt[right] != p.u) return r;
        if (vSet[bottom] && vAt[bottom] != p.v) return r;
        uAt[right] = p.u, vAt[bottom] = p.v, uSet[right] = vSet[bottom] = true;
    }
    // A pixel's sample blends the two texels around it (clamped at the picture's edge): it is clear wherever both
    // lie outside the shown texels, that is outside half a texel around them; one texel more is kept as a margin.
    const auto span = [](double lo, double hi, double at0, double at1, int first, int end, int size) {
        if (at0 == at1) return std::pair{lo, hi};
        const double from = first > 0 ? (first - 1.5) / size : -HUGE_VAL,
                     to = end < size ? (end + 1.5) / size : HUGE_VAL;
        const auto place = [&](double t) {
            return std::isinf(t) ? ((t > 0) == (at1 > at0) ? hi : lo) : lo + (t - at0) / (at1 - at0) * (hi - lo);
        };
        const double a = place(from), b = place(to);
        return std::pair{std::max(lo, std::min(a, b)), std::min(hi, std::max(a, b))};
    };
    const auto [x0, x1] = span(r.xMin, r.xMax, uAt[0], uAt[1], shown.x0, shown.x1, w);
    const auto [y0, y1] = span(r.yMin, r.yMax, vAt[0], vAt[1], shown.y0, shown.y1, h);
    if (x1 < x0 || y1 < y0) return {};
    return {x0, y0, x1, y1};
}

}  // namespace ost::platform
