/*
 * Puts the hunt's poster on the given parent when all the checks pass. Both outcomes end in the
 * same `done`, so a caller that waits for `closeListener` can go on whether or not a poster was
 * shown.
 */
#include "scene/exploreMysteryScene/exploreMysteryComponent.hpp"

#include "frame/client.hpp"
#include "gameUI/activityPanels/drawActPoster.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::exploreMysteryScene {

namespace {

constexpr const char* kShownKey = "mainScenePosterShown";
constexpr std::int64_t kBoxSilver = 2;  // what the hunt's boxes hold besides their scores

}  // namespace

void mainScenePoster(PosterOptions options) {
    auto& relic = frame::mod<modules::ExploreMysteryMod>();
    auto* parent = options.parent.get();
    const auto done = [close = options.closeListener] {
        if (close) close();
    };
    if (!parent || !relic.hasRecord() || !relic.isShowActivity() || relic.getOtherData(kShownKey)) return done();
    // The mark is set before the poster is drawn, so a second call finds it even while the first
    // poster is still open, and goes straight to `done`.
    relic.setOtherData(kShownKey, true);
    const auto [from, to] = relic.getDisplayTimeStr();
    parent->insert(gameUI::activityUi::drawActPoster(
                       {.awardItemCfg = {{kBoxSilver}},
                        .introductionStr = toolkit::ui().langFile("ExploreMysteryScene_Txt_PosterIntro"),
                        .startDate = from,
                        .endDate = to,
                        .closeListener = done})
                       .lock());
}

}  // namespace ost::scene::exploreMysteryScene
