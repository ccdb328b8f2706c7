// The loading spinner shown while something is pending.

#include <memory>

#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/texture.hpp"
#include "toolkit/effects/animations.hpp"

namespace ost::toolkit {

namespace {

constexpr double kSpinnerScale = 0.7;
constexpr const char* kBlackDisc = "assets/unpack/other/loading_black.png";
constexpr const char* kWhiteDisc = "assets/unpack/other/loading_white.png";
constexpr const char* kWipeMask = "assets/unpack/other/mask/mask13.jpg";
constexpr const char* kRing = "assets/unpack/other/loading_circle.png";
constexpr double kRingTurn = 3;    // degrees a frame, the mirrored ring the other way
constexpr double kWipeTop = 70;    // the mask's offset at the start of a wipe
constexpr double kWipeStep = 3;    // how far the mask moves a frame
constexpr double kWipeAngle = 90;  // the wipe turns between -90 and 90 degrees every cycle

// Without a texture store there is no mask at all, and createLoding then skips its mask writes. A
// failed load still gives a mask, with no texture and its default size.
std::optional<platform::Mask> loadMask(platform::Stage& stage, const char* path) {
    auto* textures = stage.textures();
    if (!textures) return std::nullopt;
    platform::Mask mask;
    mask.texture = textures->load(path);
    if (mask.texture) mask.size = {double(mask.texture->pixelWidth()), double(mask.texture->pixelHeight())};
    return mask;
}

}  // namespace

platform::Ref<platform::Group> Animations::createLoding() {
    auto group = platform::create<platform::Group>(stage());
    group->xScale = group->yScale = kSpinnerScale;
    group->name = "loading";
    platform::create<platform::Image>(group, kBlackDisc);
    auto white = platform::create<platform::Image>(group, kWhiteDisc);
    white->mask = loadMask(stage(), kWipeMask);
    auto ring = platform::create<platform::Image>(group, kRing);
    auto mirrored = platform::create<platform::Image>(group, kRing);
    mirrored->xScale = -1;

    struct Wipe {
        double y = kWipeTop;
        double sign = -1;
    };
    // Held by a shared pointer because the frame step goes on changing it long after this method
    // has returned.
    auto wipe = std::make_shared<Wipe>();
    if (white->mask) {
        white->mask->y = wipe->y;
        white->mask->rotation = kWipeAngle * wipe->sign;
    }
    // With the group as its owner, the step is tied to this spinner rather than to the library
    // that made it.
    scheduler().everyFrame(
        [ring, mirrored, white, wipe](double) {
            ring->rotation += kRingTurn;
            mirrored->rotation -= kRingTurn;
            // Tested before the move: from 70 in steps of 3 the mask reaches -71 after 47 frames.
            // The 48th flips the angle, jumps back to 70 and steps on to 67, so the turn of the
            // mask falls together with the jump.
            if (wipe->y < -kWipeTop) {
                wipe->sign = -wipe->sign;
                wipe->y = kWipeTop;
                if (white->mask) white->mask->rotation = kWipeAngle * wipe->sign;
            }
            wipe->y -= kWipeStep;
            if (white->mask) white->mask->y = wipe->y;
        },
        group->owner());
    return group;
}

}  // namespace ost::toolkit
