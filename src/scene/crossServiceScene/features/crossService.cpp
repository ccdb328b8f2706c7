// The cross-server competitions: their button in the hub's activity column while one is shown, and their board.

#include "frame/featureRegistry.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/crossWar/crossServiceActivityMod.hpp"
#include "scene/crossServiceScene/crossServiceScene.hpp"
#include "scene/registries/hubButtons.hpp"

namespace ost::features {

// Hands the hub a builder that fills in a fresh entry on each call, then defines the scene that
// the entry's listener opens by name.
void crossService(frame::FeatureRegistry& registry) {
    using modules::crossWar::CrossServiceActivityMod;
    // The callbacks below capture this reference and can run after the function has returned, so
    // the client itself must outlive them.
    auto& client = registry.client();
    registry.get<scene::HubButtons>().add(scene::HubColumn::Right, [&client](scene::placeMap::TopActivityDialog&) {
        scene::placeMap::ActivityEntry e;
        e.btn_name = "CrossServiceActivity";
        e.img_url = "assets/unpack/activity/icon/crossService.png";
        e.isImg = true;
        e.nameTag = "CrossServiceScene_Board_Column";
        e.red_name = "CrossCompetitionRank";
        // The module is looked up when this callback runs, not at registration, and its answer is
        // passed on as it stands.
        e.create = [&client] { return client.mod<CrossServiceActivityMod>().onActivity(); };
        e.listener = [] {
            gameUI::openScreen(
                {.name = scene::crossServiceScene::kCrossServiceSceneName, .mode = gameUI::ScreenMode::Scene});
        };
        return e;
    });
    scene::crossServiceScene::defineCrossServiceScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
