// Frames drawn whole or in part: the screen and each kept layer redraw only the parts that changed since their last
// frame, joined into a few passes over the frame's calls, or the whole when the parts cover most of it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"

namespace ost::platform {

namespace {

// Parts of a frame drawn in part, past which the two that waste the fewest pixels are joined. Each part is a pass over
// the frame's calls, cut to it; on the idle map (a dozen small things moving apart) six joined them into long strips
// that drew some 13 % more pixels than twelve, at no cost of own work that the bench could tell.
constexpr std::size_t kMaxParts = 12;
// Parts that cover more of the screen than this are drawn as one whole frame.
constexpr double kWholeShare = 0.85;

}  // namespace

bool Renderer::drawFrame(const Object& root, std::uint32_t fbo, const Letterbox& lb, double timeMs) {
    const Rect content = lb.visibleContent();
    recording_.begin(std::max(lb.drawableWidth, 1), std::max(lb.drawableHeight, 1), content, timeMs, maxTextureSize_);
    root.render(recording_);
    // What an opaque screen hides wholly (the map beneath a full-screen board) is neither compared nor drawn.
    recording_.leaveOutHidden();
    RenderStats layers;
    if (recording_.balanced()) updateLayers(recording_, lb, timeMs, layers);
    FrameRecorder::Changes& changes = frameChanges_;
    if (lastValid_ && fbo == lastFbo_ && recording_.balanced()) {
        recording_.changesSince(lastRecording_, changes);
    } else {
        changes.any = changes.whole = true;
        changes.areas.clear();
    }
    std::vector<PixelArea>& parts = frameParts_;
    parts.clear();
    if (!changes.whole) partsOf(changes.areas, lb, parts);
    if (!changes.any || (!changes.whole && parts.empty())) {
        // Nothing that shows changed: what the target holds is what this frame would draw.
        std::swap(recording_, lastRecording_);
        ++framesLeftOut_;
        return false;
    }
    std::uint64_t covered = 0;
    for (const PixelArea& p : parts) covered += std::uint64_t(p.width) * std::uint64_t(p.height);
    const std::uint64_t screen =
        std::uint64_t(std::max(lb.drawableWidth, 1)) * std::uint64_t(std::max(lb.drawableHeight, 1));
    if (double(covered) > kWholeShare * double(screen)) parts.clear();
    if (parts.empty()) {
        beginFrame(fbo, lb, timeMs);  // which forgets the last frame until this one is wholly drawn
        recording_.replay(*this);
        endFrame();
        covered = screen;
    } else {
        if (drawParts(recording_, parts, fbo, lb, timeMs, {0, 0, 0, 1})) partsCopied_ += parts.size();
        ++framesDrawnInPart_;
    }
    last_.drawCalls += layers.drawCalls, last_.pictureDraws += layers.pictureDraws;
    last_.triangles += layers.triangles, last_.effects += layers.effects;
    std::swap(recording_, lastRecording_);
    lastValid_ = true;
    lastFbo_ = fbo;
    ++framesDrawn_;
    pixelsDrawn_ += covered;
    return true;
}

void Renderer::updateLayers(const FrameRecorder& recording, const Letterbox& lb, double timeMs, RenderStats& stats) {
    for (const auto& layer : recording.layers()) {
        updateLayers(*layer->latest_, lb, timeMs, stats);  // the layers that it draws from their pictures, first
        if (updateLayer(*layer, lb, timeMs)) {
            stats.drawCalls += last_.drawCalls, stats.pictureDraws += last_.pictureDraws;
            stats.triangles += last_.triangles, stats.effects += last_.effects;
        }
    }
}

bool Renderer::updateLayer(KeptLayer& layer, const Letterbox& lb, double timeMs) {
    const int w = std::max(lb.drawableWidth, 1), h = std::max(lb.drawableHeight, 1);
    const Rect content = lb.visibleContent();
    if (!layer.target_ || layer.target_->width != w || layer.target_->height != h ||
        !(layer.pictureContent_ == content)) {
        const GlClock::Span gl(glClock_);
        layer.picture_.reset();
        layer.target_ = RenderTarget::make(w, h);
        // The picture lands on the target's pixels one to one: no filtering between its texels.
        glBindTexture(GL_TEXTURE_2D, layer.target_->texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        layer.picture_ =
            std::make_shared<Texture>(layer.target_->releaseTexture(), w, h, "#layer" + std::to_string(nextKey_++));
        layer.pictureContent_ = content;
        layer.stale_ = true;
    }
    if (!layer.stale_ && layer.staleAreas_.empty()) return false;
    std::vector<PixelArea>& parts = layerParts_;
    parts.clear();
    if (!layer.stale_) partsOf(layer.staleAreas_, lb, parts);
    std::uint64_t covered = 0;
    for (const PixelArea& p : parts) covered += std::uint64_t(p.width) * std::uint64_t(p.height);
    const std::uint64_t whole = std::uint64_t(w) * std::uint64_t(h);
    const bool drawWhole = layer.stale_ || double(covered) > kWholeShare * double(whole);
    const bool any = drawWhole || !parts.empty();
    layer.stale_ = false;
    layer.staleAreas_.clear();
    if (!any) return false;
    const Color clear{0, 0, 0, 0};
    if (drawWhole) {
        beginFrame(layer.target_->fbo, lb, timeMs, clear);
        layer.latest_->replay(*this);
        endFrame();
        ++layer.picturesDrawn_;
        layer.pixelsDrawn_ += whole;
    } else {
        if (drawParts(*layer.latest_, parts, layer.target_->fbo, lb, timeMs, clear)) layer.partsCopied_ += parts.size();
        ++layer.picturesDrawnInPart_;
        layer.pixelsDrawn_ += covered;
    }
    return true;
}

bool Renderer::drawParts(const FrameRecorder& recording, const std::vector<PixelArea>& parts, std::uint32_t fbo,
                         const Letterbox& lb, double timeMs, Color clear) {
    scissorFbo_ = fbo;
    scissor_ = parts.front();
    // Where the drawing starts with a kept picture that stands for everything before it, each part copies that
    // picture's pixels instead of clearing and drawing them.
    std::size_t from = 0;
    const bool overClearPixels = clear.r == 0 && clear.g == 0 && clear.b == 0 && clear.a == 0;
    const KeptLayer* copied = recording.copiedLayer(overClearPixels, from);
    // The parts are copied together before any is drawn (one wait for the picture), which needs them apart.
    const auto apart = [&parts] {
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const PixelArea &a = parts[i], &b = parts[j];
                if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                    return false;
            }
        return true;
    };
    const bool copies = copied && copied->target_ && copied->picture_ && copied->target_->width == lb.drawableWidth &&
                        copied->target_->height == lb.drawableHeight &&
                        copied->pictureContent_ == lb.visibleContent() && apart();
    if (!copies) from = 0;
    try {
        clearsOnBegin_ = !copies;
        beginFrame(fbo, lb, timeMs, clear);  // clears the first part, unless it is copied
        clearsOnBegin_ = true;
        if (copies) {
            const GlClock::Span gl(glClock_);
            for (const PixelArea& p : parts) copyPart(copied->target_->fbo, p);
        }
        keepSources_ = parts.size() > 1;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const PixelArea& p = parts[i];
            seenSources_.clear();
            if (i > 0 || copies) {
                flush();
                const GlClock::Span gl(glClock_);
                scissor_ = p;
                bindTarget();
                if (!copies) {
                    clearTarget(clear);
                } else if (std::find(stencilled_.begin(), stencilled_.end(), fbo) != stencilled_.end()) {
                    // A stencil buffer given to the target in an earlier part starts clear here, as a clear leaves it.
                    glClearStencil(0);
                    glClear(GL_STENCIL_BUFFER_BIT);
                }
            }
            const Vec2 a = lb.pixelsToContent({double(p.x), double(p.y)});
            const Vec2 b = lb.pixelsToContent({double(p.x + p.width), double(p.y + p.height)});
            const Rect only{a.x, a.y, b.x, b.y};
            recording.replay(*this, &only, from);
        }
        releaseKeptSources();
        endFrame();
        return copies;
    } catch (...) {
        clearsOnBegin_ = true;
        releaseKeptSources();
        scissor_.reset();
        throw;
    }
}

void Renderer::copyPart(std::uint32_t from, const PixelArea& p) {
    // The picture holds the target's pixels one to one: the part is copied as it lies.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.fbo);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(p.x, p.y, p.x + p.width, p.y + p.height, p.x, p.y, p.x + p.width, p.y + p.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bindTarget();
}

void Renderer::partsOf(const std::vector<Rect>& areas, const Letterbox& lb, std::vector<PixelArea>& parts) {
    for (const Rect& r : areas) {
        const PixelArea p = pixelsOf(r, lb);
        if (p.width > 0 && p.height > 0) parts.push_back(p);
    }
    auto united = [](const PixelArea& a, const PixelArea& b) {
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
        return PixelArea{x0, y0, x1 - x0, y1 - y0};
    };
    auto size = [](const PixelArea& a) { return std::int64_t(a.width) * std::int64_t(a.height); };
    // Each part costs a pass over the frame's calls: join two parts while that wastes no pixels (one holds the
    // other, or they overlap by more than their union adds), and past a few, the two that waste the fewest. Parts
    // that overlap may stay apart: each pass draws its own pixels whole.
    while (parts.size() > 1) {
        std::size_t bi = 0, bj = 1;
        std::int64_t best = 0;
        bool found = false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const std::int64_t waste = size(united(parts[i], parts[j])) - size(parts[i]) - size(parts[j]);
                if (!found || waste < best) best = waste, bi = i, bj = j, found = true;
            }
        if (best > 0 && parts.size() <= kMaxParts) break;
        parts[bi] = united(parts[bi], parts[bj]);
        parts.erase(parts.begin() + std::ptrdiff_t(bj));
    }
    // Parts that still overlap would draw the pixels they share twice: the later one gives them up, keeping the
    // bands of it that lie around the earlier one, as long as the passes stay within twice the bound.
    std::vector<PixelArea>& apart = disjointParts_;
    apart.assign(parts.begin(), parts.end());
    for (std::size_t i = 0; i < apart.size() && apart.size() <= 2 * kMaxParts; ++i)
        for (std::size_t j = i + 1; j < apart.size();) {
            const PixelArea a = apart[i], b = apart[j];
            const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
            const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
            if (x1 <= x0 || y1 <= y0) {
                ++j;
                continue;
            }
            apart.erase(apart.begin() + std::ptrdiff_t(j));
            const int bx1 = b.x + b.width, by1 = b.y + b.height;
            const PixelArea bands[] = {{b.x, b.y, b.width, y0 - b.y},
                                       {b.x, y1, b.width, by1 - y1},
                                       {b.x, y0, x0 - b.x, y1 - y0},
                                       {x1, y0, bx1 - x1, y1 - y0}};
            for (const PixelArea& band : bands)
                if (band.width > 0 && band.height > 0) apart.push_back(band);
        }
    if (apart.size() <= 2 * kMaxParts) parts.swap(apart);
}

Renderer::PixelArea Renderer::pixelsOf(const Rect& area, const Letterbox& lb) {
    if (area.empty()) return {};
    const Vec2 a = lb.contentToPixels({area.xMin, area.yMin}), b = lb.contentToPixels({area.xMax, area.yMax});
    const double w = lb.drawableWidth, h = lb.drawableHeight;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return {0, 0, lb.drawableWidth, lb.drawableHeight};
    // A pixel more on each side: a triangle's edge reaches into the pixels that it touches.
    const int x0 = int(std::clamp(std::floor(a.x) - 1, 0.0, w)), y0 = int(std::clamp(std::floor(a.y) - 1, 0.0, h));
    const int x1 = int(std::clamp(std::ceil(b.x) + 1, 0.0, w)), y1 = int(std::clamp(std::ceil(b.y) + 1, 0.0, h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ost::platform
