#include "platform/display/cached_group.hpp"

#include "platform/render/frame_recorder.hpp"

namespace ost::platform {

CachedGroup::CachedGroup(Stage& stage) : Group(stage), layer_(std::make_shared<KeptLayer>()) {}

void CachedGroup::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    // Only a frame's recording keeps pictures: drawn anywhere else (a snapshot), the children draw directly.
    auto* recorder = dynamic_cast<FrameRecorder*>(&ctx);
    if (!recorder) return Group::drawSelf(ctx, toContent);
    recorder->drawLayer(*layer_, opaque, [this, &toContent](DrawContext& into) { Group::drawSelf(into, toContent); });
}

}  // namespace ost::platform
