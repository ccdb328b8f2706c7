// Non-player figures with their touch silhouette and name plate.

#include <fmt/format.h>

#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/time/easing.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Object;
using platform::Ref;
using toolkit::ui;
namespace common = toolkit::common;

namespace {

constexpr double kPulseMs = 1000, kRestAlpha = 0.01, kPulseHigh = 0.7, kPulseLow = 0.1;
constexpr double kBobOffset = 15, kBobMs = 2000;
constexpr std::string_view kPlate = "assets/unpack/image9/image49.png";

// Each finished fade starts the opposite one, so the pulse has no end of its own. It runs until
// the transitions of the target are cancelled, as the touch handler in createTouchImg does on
// release.
void pulse(const Ref<Object>& target, bool up) {
    frame::reLib().to(target, {.alpha = up ? kPulseHigh : kPulseLow, .time = kPulseMs, .onComplete = [target, up] {
                                   pulse(target, !up);
                               }});
}

// The resting y travels unchanged through every round, so the motion cannot drift. With baseY 100
// and offset 15 the target goes to 115, back to 100, then to 115 again, two seconds each way.
void bob(const Ref<Object>& target, double baseY, double offset, bool down) {
    frame::reLib().to(target, {.y = down ? baseY + offset : baseY,
                               .time = kBobMs,
                               .tag = "upAndDown",
                               .onComplete = [target, baseY, offset, down] { bob(target, baseY, offset, !down); }});
}

}  // namespace

// The group starts on the stage and holds only the figure. The silhouette and the name plate come
// from createTouchImg and createTouchBtn, which place them in the group's parent and read the
// options kept here.
Ref<NpcFigure> createNPC(NpcOptions o) {
    auto g = platform::create<NpcFigure>(platform::Parent(ui().stage()));
    g->imgNpc = figureOrDefault(*g, fmt::format("npc_{}", o.nId), {.isSkeleton = o.isSkeleton});
    if (auto* fig = g->imgNpc.get()) {
        double scale = o.imgScale;
        // A wanted height replaces imgScale: a figure 400 high with adaptHeight 200 gets scale
        // 0.5. A figure without height keeps imgScale, which also avoids a division by zero.
        if (o.adaptHeight && fig->height() > 0) scale = *o.adaptHeight / fig->height();
        // A flip negates the horizontal scale only, so the figure is mirrored but keeps its size.
        fig->xScale = (o.isFlip ? -1 : 1) * scale, fig->yScale = scale;
        if (o.isBlinking && o.listener) {
            fig->addTap([listener = o.listener](const platform::TapEvent&) {
                listener();
                return true;
            });
        }
    }
    // The options are moved last because the lines above still read them.
    g->options = std::move(o);
    return g;
}

// The silhouette becomes a sibling of this group, not a child, so without atX and atY the group's
// own position is added to the figure's: a group at 300 with its figure at 20 gives x 320.
void NpcFigure::createTouchImg(std::optional<double> atX, std::optional<double> atY, double scale, double anchorY) {
    auto* holder = parent();
    if (!holder) return;
    auto pic = frame::newImage(*holder, fmt::format("assets/unpack/character/npc/{}.png", options.nId));
    const auto* fig = imgNpc.get();
    pic->x = atX.value_or(x + (fig ? fig->x : 0));
    pic->y = atY.value_or(y + (fig ? fig->y : 0));
    // The option replaces the picture's horizontal scale before the common factor multiplies both
    // axes, so xScale -1 with scale 2 ends at -2.
    if (options.xScale) pic->xScale = *options.xScale;
    pic->xScale *= scale, pic->yScale *= scale;
    pic->anchorY = anchorY;
    pic->setFillColor({0, 0, 0, 1});
    pic->alpha = kRestAlpha;
    imgNpc2 = pic;
    // A given rect takes the touches in place of the picture, but the picture is still the one
    // that lights up.
    Ref<Object> target = options.rect ? options.rect : Ref<Object>(pic);
    Ref<Object> shown = pic;
    auto listener = options.listener;
    common::touchDelegate({
        .target = target,
        .onStateChange =
            [shown](int pressed) {
                if (!shown) return;
                if (pressed) {
                    shown->toFront();
                    shown->alpha = kRestAlpha;
                    pulse(shown, true);
                } else {
                    shown->toBack();
                    // The pulse restarts itself, so it has to be cancelled before the alpha is put
                    // back, or a running fade would go on changing it.
                    frame::reLib().cancelTransitions(shown);
                    shown->alpha = kRestAlpha;
                }
            },
        .onRelease =
            [shown, listener](const platform::TouchEvent&) {
                // The listener runs first and may take the silhouette off the screen, so the
                // handle is tested again after it.
                if (listener) listener();
                if (shown) shown->alpha = kRestAlpha;
            },
    });
}

// Plate and name carry the offsets o.x and o.y while their group keeps its own position, so moving
// the group moves both together. Returns nothing when the figure has no parent.
Ref<platform::Group> NpcFigure::createTouchBtn(const NpcPlateOptions& o) {
    auto* holder = parent();
    if (!holder) return {};
    gBtn = platform::create<platform::Group>(*holder);
    auto plate = createNinePatchImgWithType(
        {.imgPath = std::string(kPlate), .cornerWidth = 50, .cornerHeight = 23.5, .width = o.width, .height = o.height},
        platform::Parent(gBtn));
    plate->x = o.x, plate->y = o.y;
    btnName = common::createText(gBtn, o.npcName, o.x, o.y, o.txtSize, 1001);
    if (options.listener) {
        auto tapListener = options.listener;
        plate->addTap([tapListener](const platform::TapEvent&) {
            tapListener();
            return true;
        });
    }
    changeImageState({.target = gBtn, .yOffSet = kBobOffset});
    return gBtn;
}

// The target's y at the moment of the call becomes one end of the swing, so call it while the
// target stands at its resting place.
void changeImageState(const ImageStateOptions& o) {
    if (auto* target = o.target.get()) bob(o.target, target->y, o.yOffSet, true);
}

}  // namespace ost::gameUI::gameUi
