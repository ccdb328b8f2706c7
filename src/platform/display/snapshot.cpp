/*
 * Renders a target through the stage's capturer once, during construction, and from then on draws
 * the stored texture as one quad; later changes to the target do not show.
 */
#include "platform/display/snapshot.hpp"

#include "platform/render/capturer.hpp"

namespace ost::platform {

Snapshot::Snapshot(Stage& stage, const Object& target) : Object(stage) { take(target, target.contentBounds()); }

Snapshot::Snapshot(Stage& stage) : Object(stage) {
    if (auto* capturer = stage.capturer()) take(*stage.rootPtr(), capturer->screenContent());
}

void Snapshot::take(const Object& target, const Rect& area) {
    auto* capturer = stage().capturer();
    if (!capturer || area.empty()) return;
    texture_ = capturer->capture(target, area);
    if (!texture_) return;
    // Area and size are set only once a texture exists, so a failed capture leaves the area empty.
    area_ = area;
    size_ = {area.width(), area.height()};
}

void Snapshot::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    if (!texture_) return;
    Vec2 quad[4];
    contentQuad(toContent, quad);
    const Color c{1, 1, 1, ctx.alpha()};
    const Color colors[4] = {c, c, c, c};
    ctx.drawQuad(texture_.get(), quad, Rect{0, 0, 1, 1}, colors, blendMode);
}

}  // namespace ost::platform
