// The guide's wiring: the runner that screens reach through the guide seam, the residence's levy card that its
// records show, and the map's entry steps that play the opening story and start the novice chains.

#include "frame/globalGroup.hpp"
#include "gameUI/guide/guideRunner.hpp"
#include "gameUI/story/story.hpp"
#include "launcher/wiring.hpp"
#include "scene/homeScene/resourceControl.hpp"

namespace ost::launcher {

void Wiring::lendGuide() {
    guide_.createGuide = [this](gameUI::guide::GuideRequest request) {
        client_.mod<gameUI::guide::Guide>().createGuide(std::move(request));
    };
    guide_.shown = [this] { return client_.mod<gameUI::guide::Guide>().shown(); };
    client_.provide(guide_);

    // The minister panels come with the minister screens; until then those records show their bubble alone.
    guidePictures_.createAssetsGroup = [](int kind) -> platform::Ref<platform::Object> {
        return scene::homeScene::resourceControl::createAssetsGroup(kind);
    };
    client_.provide(guidePictures_);

    entryPopups_.story = [](const std::string& dialogConfig, std::int64_t configNum, std::function<void()> ended) {
        gameUI::story::story().new_(
            {.dialogConfig = dialogConfig, .configNum = configNum, .listener = Callback<>(std::move(ended))});
    };
    entryPopups_.createGuide = [](const scene::placeMap::GuideRequest& request) {
        gameUI::guide::createGuide(
            {.guideType = request.guideType, .stepName = request.stepName, .step = request.step});
    };
    entryPopups_.isNoviceChain = [this](const std::string& name) {
        return client_.mod<gameUI::guide::GuideTable>().isNoviceChain(name);
    };
    client_.provide(entryPopups_);
}

bool Wiring::guideHoldsBackKey() {
    const auto& root = client_.globalGroup();
    return root.isGuiding || root.guideGroup.exists();
}

}  // namespace ost::launcher
