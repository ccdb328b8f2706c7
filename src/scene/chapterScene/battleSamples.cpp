#include "scene/chapterScene/battleSamples.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "modules/campaign/stageMod.hpp"
#include "scene/chapterScene/artilleryDialog.hpp"
#include "scene/chapterScene/battleDialog.hpp"
#include "scene/chapterScene/phaseBattle.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kGuideCheckMs = 200;

// The battle lives in the chapter map's view, which mirrors itself in a right-to-left language.
void mirrorAsTheMap(platform::Group& screen) {
    if (toolkit::ui().isReverse()) frame::reverseUI::reverseUI(screen);
}

// The scripted battle as the chapter map's guide runs it: once the armies stand ready, the fight begins.
void buildScripted(platform::Group& screen) {
    mirrorAsTheMap(screen);
    auto dialog = battleDialog::new_({.isGuide = true});
    if (!dialog) return;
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

// Both read the campaign's position: it is loaded first, as the chapter map does.
template <class Build>
void afterLoad(platform::Group& screen, Build build) {
    platform::Ref<platform::Group> ref(std::static_pointer_cast<platform::Group>(screen.shared_from_this()));
    frame::mod<modules::StageMod>().requestStageData({[ref, build] {
                                                          auto view = build();
                                                          if (ref && view) ref->insert(view.lock());
                                                      },
                                                      screen.owner()});
}

void buildCurrent(platform::Group& screen) {
    mirrorAsTheMap(screen);
    afterLoad(screen, [] { return battleDialog::new_({}); });
}

// The artillery's board stands in the chapter map's view too, and mirrors itself as well.
void buildCannon(platform::Group& screen) {
    mirrorAsTheMap(screen);
    platform::Ref<platform::Group> ref(std::static_pointer_cast<platform::Group>(screen.shared_from_this()));
    frame::mod<modules::StageMod>().requestStageData({[ref] {
                                                          if (auto* s = ref.get()) cannonDialog::insertInto(*s);
                                                      },
                                                      screen.owner()});
}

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
