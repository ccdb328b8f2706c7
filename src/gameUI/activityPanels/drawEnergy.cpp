/*
 * Shows an energy count that refills with time and keeps it current while the strip exists.
 * Building draws the plate and the plus button; the figures appear with the first `updateEnergy`,
 * which rebuilds the text group and sets a deadline for full recovery. Between rebuilds `tick`
 * credits elapsed periods through the owner's accessors and rewrites the same text object. The
 * strip stores no energy of its own, so each pass reads it afresh.
 */
#include "gameUI/activityPanels/drawEnergy.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/reLib.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::activityUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {
constexpr double kPlateWidth = 220, kPlateHeight = 44;
// The plus stands just beyond the plate's end, so that the plate and its figures stay whole beside it.
constexpr double kPlusGap = 6;
}  // namespace

Ref<EnergyStrip> drawEnergy(EnergyOptions options) {
    auto* parent = options.parent.get();
    if (!parent) return {};
    // Creation and `build` are separate steps because `build` calls `shared_from_this`, which
    // needs an object already held by a shared pointer.
    auto strip = platform::create<EnergyStrip>(Parent(*parent));
    strip->build(std::move(options));
    return strip;
}

void EnergyStrip::build(EnergyOptions o) {
    name = "energyStrip";
    // Comes before the rest, as the click callback and the timer key below are read from `o_`.
    o_ = std::move(o);
    gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base3.png",
                                        .cornerWidth = 9,
                                        .cornerHeight = 9,
                                        .width = kPlateWidth,
                                        .height = kPlateHeight},
                                       Parent(*this));
    auto face = gameUi::getButtonImage({.action = std::string("plus_1"), .typ = gameUi::FaceTyp::plain, .scale = 0.6});
    auto self = Ref<EnergyStrip>(std::static_pointer_cast<EnergyStrip>(shared_from_this()));
    auto plus = toolkit::myWidget::newButton(
        {.parent = self, .default_ = Ref<platform::Object>(face), .x = kPlateWidth / 2, .onRelease = [self] {
             if (auto* s = self.get(); s && s->o_.onClickFoodShop) s->o_.onClickFoodShop();
         }});
    plus->name = "energyPlus";
    // Replaces the x given at creation, because the button's width is known only now: a width of
    // 60 puts its centre at 110 + 6 + 30 = 146.
    plus->x = kPlateWidth / 2 + kPlusGap + plus->width() / 2;
    // The countdown goes with the strip: no tick may write to a removed text.
    owner().onEnd([key = o_.timerKey] {
        // The key is a copy, so this needs nothing from the ending strip, and the client is tested
        // because it may be gone by then.
        if (auto* c = frame::Client::current()) c->timerListener().removeListenerByKey(key);
    });
}

void EnergyStrip::updateEnergy(const EnergyUpdate& update) {
    auto& deadlines = frame::Client::current()->timerListener();
    // Removed before anything else, so a strip that is now full keeps no old countdown and a new
    // one does not meet its predecessor under the same key.
    deadlines.removeListenerByKey(o_.timerKey);
    textGroup.remove();
    textGroup = platform::create<Group>(Parent(*this));
    textGroup->name = "energyText";
    const std::int64_t energy = o_.getVitality ? o_.getVitality() : 0;
    txtEnergy =
        toolkit::common::createText(Parent(*textGroup), std::to_string(energy) + "/" + std::to_string(o_.energyLimit),
                                    10, 0, 24, toolkit::Colour(1001));
    // Called once the new text exists, so a listener can already use `textGroup` and `txtEnergy`.
    if (o_.updateListener) o_.updateListener(update);
    if (update.isUseItem)
        if (auto light =
                gameUi::mySprite().createSprite({.sprName = "use_green", .loopCount = 1}).as<toolkit::FrameSprite>()) {
            textGroup->insert(light.lock());
            light->play();
        }
    if (energy < o_.energyLimit && o_.cdTime > 0) {
        const std::int64_t recovery = o_.getLastRecoveryTime ? o_.getLastRecoveryTime() : 0;
        auto self = Ref<EnergyStrip>(std::static_pointer_cast<EnergyStrip>(shared_from_this()));
        // The deadline is the moment the last missing point arrives: with recovery at 1000, a
        // period of 300 and energy 7 of 10, it is 1000 + 300 x 3 = 1900.
        deadlines.addListenerByKey(double(recovery + o_.cdTime * (o_.energyLimit - energy)), o_.timerKey,
                                   {[self] {
                                        if (auto* s = self.get()) s->updateEnergy();
                                    },
                                    owner()},
                                   {[self] {
                                        if (auto* s = self.get()) s->tick();
                                    },
                                    owner()});
        // Credits periods that have already passed at once, instead of showing the old count until
        // the next tick.
        tick();
    }
    auto icon =
        frame::newImage(Parent(*textGroup), "assets/unpack/icon/props/icon/" + std::to_string(o_.itemId) + ".png");
    icon->xScale = icon->yScale = 0.25;
    icon->x = -kPlateWidth / 2 + 30;
}

void EnergyStrip::tick() {
    auto* t = txtEnergy.get();
    // The period is a divisor below, so zero must not get past this line.
    if (!t || o_.cdTime <= 0) return;
    const std::int64_t now = gameUi::panelClock::serverNow();
    std::int64_t recovery = o_.getLastRecoveryTime ? o_.getLastRecoveryTime() : 0;
    std::int64_t energy = o_.getVitality ? o_.getVitality() : 0;
    // Whole periods only: from 1000 to 1750 with a period of 300 there are 2. A server time before
    // the recovery time gives no positive count and so no credit.
    const std::int64_t periods = (now - recovery) / o_.cdTime;
    if (periods > 0 && !o_.noAdd) {
        energy = std::min(o_.energyLimit, energy + periods);
        // Moves on by the credited periods and not to `now`, which keeps the started one: recovery
        // becomes 1600 and 150 still count towards the next point.
        recovery += periods * o_.cdTime;
        // Both values are written back together; without the new time the next tick would credit
        // the same periods again.
        if (o_.setLastRecoveryTime) o_.setLastRecoveryTime(recovery);
        if (o_.setVitality) o_.setVitality(energy);
    }
    if (energy == 0) {
        // With recovery at 1000, a period of 300 and the clock at 1120, the text counts down from
        // 180. Both branches set the colour, since the text object is reused as the energy leaves
        // 0.
        t->setText(gameUi::panelClock::countdownText(recovery + o_.cdTime - now));
        toolkit::common::setNewFontColorId(*t, toolkit::Colour(1007));
    } else {
        t->setText(std::to_string(energy) + "/" + std::to_string(o_.energyLimit));
        toolkit::common::setNewFontColorId(*t, toolkit::Colour(1001));
    }
}

}  // namespace ost::gameUI::activityUi
