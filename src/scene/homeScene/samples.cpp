#include "scene/homeScene/samples.hpp"

#include "scene/homeScene/manageAssetsDialog.hpp"
#include "scene/homeScene/newHomeScene.hpp"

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

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {LevyView::kName, buildLevyViewPlain},
        {"scene.homeScene.newHomeScene.levyInfo", buildLevyView},
        {ManageAssetsDialog::kName, buildManageAssets},
    };
    return list;
}

}  // namespace ost::scene::homeScene
