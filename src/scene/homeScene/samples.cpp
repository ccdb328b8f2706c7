#include "scene/homeScene/samples.hpp"

#include "frame/tools/reverseUI.hpp"
#include "scene/homeScene/manageAssetsDialog.hpp"
#include "scene/homeScene/newHomeScene.hpp"
#include "scene/homeScene/resourceControl.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

namespace {

// The levy view as the residence building opens it.
void buildLevyView(platform::Group& screen) {
    auto view = newHomeScene::new_();
    screen.insert(view.lock());
    view->showLevyInfo();
}

void buildLevyViewPlain(platform::Group& screen) { screen.insert(newHomeScene::new_().lock()); }

void buildManageAssets(platform::Group& screen) { screen.insert(manageAssetsDialog::new_().lock()); }

// The guide's card of the farm levy, as its step shows it: mirrored with the step in right-to-left mode.
void buildAssetsCard(platform::Group& screen) {
    frame::reverseUI::reverseUI(screen);
    auto card = resourceControl::createAssetsGroup(2);
    screen.insert(card.lock());
    card->y = toolkit::ui().HALF_H();
}

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {LevyView::kName, buildLevyViewPlain},
        {"scene.homeScene.newHomeScene.levyInfo", buildLevyView},
        {ManageAssetsDialog::kName, buildManageAssets},
        {"scene.homeScene.resourceControl", buildAssetsCard},
    };
    return list;
}

}  // namespace ost::scene::homeScene
