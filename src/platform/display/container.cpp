/*
 * Clips a group's drawing and gates its children's hits by the same rectangle, so children cannot
 * be touched where they are clipped away.
 */
#include "platform/display/container.hpp"

namespace ost::platform {

Container::Container(Stage& stage, double width, double height) : Group(stage) {
    anchorX = anchorY = 0.5;
    size_ = {width, height};
}

bool Container::admitsChildHits(Vec2 contentPoint) const {
    return localBounds().contains(contentToLocal(contentPoint));
}

void Container::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    const Rect clip = localBounds();
    // Returning before the push keeps pushClip and popClip paired.
    if (clip.empty()) return;
    ctx.pushClip(toContent, clip);
    Group::drawSelf(ctx, toContent);
    ctx.popClip();
}

}  // namespace ost::platform
