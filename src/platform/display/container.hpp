#pragma once
// A clipping container: a group that shows its children only inside its own rectangle.

#include "platform/display/object.hpp"

namespace ost::platform {

/// Children are placed relative to the container's anchor point (its centre unless the anchor is moved) and show only
/// inside its `width` x `height` rectangle, which turns and scales with the container; nested containers show the
/// intersection. Its size is the rectangle's, whatever its children cover, and points outside the rectangle do not
/// reach the children.
class Container : public Group {
public:
    explicit Container(Stage& stage, double width = 0, double height = 0);

    Size size() const override { return size_; }
    void setSize(Size s) override { size_ = s; }
    Rect localBounds() const override { return Object::localBounds(); }
    bool admitsChildHits(Vec2 contentPoint) const override;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;
};

}  // namespace ost::platform
