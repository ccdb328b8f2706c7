#pragma once
// A group whose drawing is kept in a picture of its own between frames.

#include <memory>

#include "platform/display/object.hpp"

namespace ost::platform {

/// A group that draws its children into a picture the size of the screen, kept between frames, and shows that
/// picture in their place. Each frame its children are walked as in any group; where what they draw differs from
/// the last frame (a child moved, changed, appeared or went), that part of the picture is drawn again, and nothing
/// else is. What moves over the group then draws over one picture instead of over everything beneath it.
///
/// The picture shows exactly what the children would draw on the screen (pixel for pixel where the group draws
/// opaque paint beneath, within a step of colour elsewhere). Where it cannot stand for them, they draw directly,
/// as in a plain group: under an alpha below 1 from a group above, under a mask, inside an effect, or with blend
/// modes other than normal unless `opaque` is set.
class KeptLayer;

class CachedGroup : public Group {
public:
    explicit CachedGroup(Stage& stage);

    /// The group draws opaque paint (a backdrop) beneath whatever it draws with another blend mode than normal, so
    /// that such drawing composes in the picture as it would on the screen.
    bool opaque = false;

    /// The picture and what it cost: times drawn again wholly and in part, for tests and the benchmarks.
    const KeptLayer& layer() const { return *layer_; }

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    std::shared_ptr<KeptLayer> layer_;
};

}  // namespace ost::platform
