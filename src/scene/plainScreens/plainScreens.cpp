/*
 * Puts the definitions of the plain screens behind one call and offers ready-made openings of some
 * of their views. `definePlainScenes` passes the same scene manager and catalogue to each screen,
 * while `samples` lists small functions that build one view in a chosen state on the screen group
 * given to them.
 */
#include "scene/plainScreens/plainScreens.hpp"

#include "scene/achieveScene/achieveScene.hpp"
#include "scene/dailyTaskScene/dailyTaskScene.hpp"
#include "scene/knapsackScene/itemComposeDialog.hpp"
#include "scene/knapsackScene/knapsackScene.hpp"
#include "scene/settingScene/settingScene.hpp"
#include "scene/signScene/signScene.hpp"
#include "scene/storeScene/storeScene.hpp"
#include "scene/welfareScene/welfareScene.hpp"

namespace ost::scene::plainScreens {

using platform::Group;
using platform::Ref;

namespace {

// Turns the plain reference into a shared `Ref`, for calls that take their parent in that form;
// the group must already be owned by a shared pointer.
Ref<Group> self(Group& screen) { return Ref<Group>(std::static_pointer_cast<Group>(screen.shared_from_this())); }

// The bag as the short-resource strip opens it for food.
void bagFood(Group& screen) { screen.insert(knapsackScene::new_({.itemTyp = 3}).lock()); }

// The store on its gift packs, as an item's source opens it.
void storePacks(Group& screen) { screen.insert(storeScene::new_({.tabIndex = storeScene::kPacks}).lock()); }

// The short-item dialog of the levy restore item, which the store and the cash gift sell.
void shortItem(Group& screen) { itemComposeDialog::showShortItemDialog({.parent = self(screen), .itemId = 508}); }

void dailyBoxes(Group& screen) { screen.insert(dailyTaskScene::new_({.tabIndex = dailyTaskScene::kBoxes}).lock()); }

void signCumulative(Group& screen) { screen.insert(signScene::signView({.tabIndex = signScene::kCumulative}).lock()); }

void welfareCards(Group& screen) { screen.insert(welfareScene::new_({.tabIndex = welfareScene::kCards}).lock()); }

}  // namespace

void definePlainScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                       gameUI::skipScene::JumpViews& views) {
    // The bag, store, sign-in and settings also receive `views`, the collection that jumps insert
    // from; the other three get only the scenes and the catalogue.
    knapsackScene::defineKnapsackScenes(scenes, catalogue, views);
    storeScene::defineStoreScenes(scenes, catalogue, views);
    dailyTaskScene::defineDailyTaskScenes(scenes, catalogue);
    achieveScene::defineAchieveScenes(scenes, catalogue);
    signScene::defineSignScenes(scenes, catalogue, views);
    welfareScene::defineWelfareScenes(scenes, catalogue);
    settingScene::defineSettingScenes(scenes, catalogue, views);
}

const std::vector<Sample>& samples() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<Sample> list{
        {"knapsackScene.knapsackScene.food", bagFood},      {itemComposeDialog::kName, shortItem},
        {"storeScene.storeScene.packs", storePacks},        {"scene.dailyTaskScene.dailyTaskScene.boxes", dailyBoxes},
        {"signScene.signScene.cumulative", signCumulative}, {"scene.welfareScene.welfareScene.cards", welfareCards},
    };
    return list;
}

}  // namespace ost::scene::plainScreens
