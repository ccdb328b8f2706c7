#include "scene/chapterScene/battleSamples.hpp"

#include "frame/reLib.hpp"
#include "scene/chapterScene/artilleryDialog.hpp"
#include "scene/chapterScene/battleDialog.hpp"
#include "scene/chapterScene/phaseBattle.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kGuideCheckMs = 200;

// The scripted battle as the chapter map's guide runs it: once the armies stand ready, the fight begins.
void buildScripted(platform::Group& screen) {
    auto dialog = battleDialog::new_({.isGuide = true});
    screen.insert(dialog.lock());
    platform::Ref<BattleDialog> ref = dialog;
    auto timer = std::make_shared<platform::TimerHandle>();
    *timer = frame::reLib().delayedCall(kGuideCheckMs,
                                        [ref, timer] {
                                            auto* battle = ref ? ref->battle() : nullptr;
                                            if (!battle || !battle->guideArrived) return;
                                            frame::reLib().cancel(*timer);
                                            ref->startGuideBattle();
                                        },
                                        {.iterations = 0, .owner = dialog->owner()});
}

void buildCurrent(platform::Group& screen) { screen.insert(battleDialog::new_({}).lock()); }

void buildCannon(platform::Group& screen) { screen.insert(cannonDialog::new_().lock()); }

}  // namespace

const std::vector<BattleSample>& battleSamples() {
    static const std::vector<BattleSample> list{
        {"scene.chapterScene.battleDialog.guide", buildScripted},
        {BattleDialog::kName, buildCurrent},
        {"scene.chapterScene.cannonDialog", buildCannon},
    };
    return list;
}

}  // namespace ost::scene::chapterScene
