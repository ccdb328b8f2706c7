/*
 * Moves two copies of the chapter's background along a diagonal and puts them back after a fixed
 * distance, which makes the ground look endless. `roll` hooks `step` into the stage's frame event,
 * `step` moves both copies and counts the distance, and `unhookStep` is the one place that ends
 * both the hook and the timer.
 */
#include "scene/chapterScene/battleMap.hpp"

#include <string>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "modules/campaign/stageMod.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/bgWgt.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kMaskScale = 9.92;
constexpr const char* kMask = "assets/unpack/other/mask/mask33.jpg";

platform::Ref<platform::Group> groundCopy(std::int64_t bgImgId) {
    const std::string stem = "assets/unpack/bg/stage/" + std::to_string(bgImgId);
    return toolkit::bgWgt::createBigBg({.tBgPath = {stem + "_1.jpg", stem + "_2.jpg"}});
}

}  // namespace

// The second copy starts 1115 right of and 647 above the first, along the rolling direction. After
// 1132 units to the left it has come to about (361, 677), close to the first copy's start at (378,
// 670), which is why the snap back hardly shows.
void BattleMap::resetMap() {
    first->x = kFirstStart.x, first->y = kFirstStart.y;
    second->x = kSecondStart.x, second->y = kSecondStart.y;
}

// Leaves `status` alone; `roll` and `stopRoll` set it themselves.
void BattleMap::unhookStep() {
    if (stepToken_) stage().everyFrame.remove(stepToken_);
    stepToken_ = {};
    if (timerMap) frame::reLib().cancel(*timerMap);
    timerMap.reset();
}

void BattleMap::roll(std::optional<double> duration) {
    // Without this a second call would leave two steps running, and the timer of an earlier roll
    // would cut the new one short.
    unhookStep();
    status = true;
    distanceX = distanceY = 0;
    stepToken_ = stage().everyFrame.add([this](double) { step(frame::mod<ArmyLayoutMod>().getSpeed()); }, owner());
    if (duration) {
        timerMap = frame::reLib().delayedCall(*duration,
                                              [this] {
                                                  if (stepToken_) stage().everyFrame.remove(stepToken_);
                                                  stepToken_ = {};
                                                  timerMap.reset();
                                              },
                                              {.owner = owner()});
    }
}

void BattleMap::stopRoll() {
    unhookStep();
    status = false;
}

// At speed 2.4 a unit is 2, so each frame moves the copies 3.464 left and 2 down, a slope of 30
// degrees since 1.732 is about the root of 3. The 327th frame passes 1132 and snaps back. Only the
// horizontal distance decides this.
void BattleMap::step(double speed) {
    // The group is scaled, so one group unit is 1.2 on screen: the ground keeps pace with the marching soldiers.
    const double unit = speed / kScale;
    const double dx = 1.732 * unit, dy = unit;
    for (const auto& copy : {first, second}) copy->x -= dx, copy->y += dy;
    distanceX += dx;
    distanceY += dy;
    if (distanceX >= kRollDistance) {
        resetMap();
        distanceX = distanceY = 0;
    }
}

namespace map {

platform::Ref<BattleMap> new_() {
    auto& stage = toolkit::ui().stage();
    auto ground = platform::create<BattleMap>(platform::Parent(stage));
    ground->xScale = ground->yScale = BattleMap::kScale;
    const auto [chapter, section, phase] = frame::mod<modules::StageMod>().getThreeId();
    const auto* row = frame::mod<modules::StageMod>().getChapterData(chapter);
    // A chapter without a data row gets background 1.
    const std::int64_t bgImgId = row ? row->BgImgId : 1;
    ground->first = groundCopy(bgImgId);
    ground->second = groundCopy(bgImgId);
    ground->insert(ground->first.lock());
    ground->insert(ground->second.lock());
    // Only the second copy is masked; if the mask cannot be made, it is shown whole.
    if (auto mask = frame::reLib().newMask(kMask)) {
        mask->xScale = mask->yScale = kMaskScale;
        ground->second->mask = mask;
    }
    ground->resetMap();
    return ground;
}

}  // namespace map

}  // namespace ost::scene::chapterScene
