#pragma once
// A snapshot: a picture of other objects as they stood when it was taken.

#include "platform/display/object.hpp"

namespace ost::platform {

/// Shows what `target` looked like on screen (its transform, alpha, masks and effects applied) over its screen
/// bounds, or the whole screen. Its natural size is the captured area's size in content units; like any picture it
/// is anchored at its centre and takes size, corner offsets, masks and effects. Without a screen (no capturer on the
/// stage) or when the target covers nothing, it shows nothing.
class Snapshot : public Object {
public:
    /// A picture of `target`, taken now.
    Snapshot(Stage& stage, const Object& target);
    /// A picture of the whole screen, taken now.
    explicit Snapshot(Stage& stage);

    /// The content rectangle that was captured (empty when nothing was).
    const Rect& area() const { return area_; }
    const TexturePtr& texture() const { return texture_; }

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    void take(const Object& target, const Rect& area);

    Rect area_;
    TexturePtr texture_;
};

}  // namespace ost::platform
