// The rankings: the own server's ranking screen (the map's ranking building opens it), the cross-server entrance
// (its jump opens it) and the worship's red point on the building.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/social/rankingMod.hpp"
#include "scene/rankingScene/rankEntranceDialog.hpp"
#include "scene/rankingScene/rankingScene.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::features {

void ranking(frame::FeatureRegistry& registry) {
    registry.get<session::RedPointChecks>().add(
        "ranking", [&client = registry.client()] { return client.mod<modules::social::RankingMod>().isRedPoint(); });
    scene::rankingScene::defineRankingScenes(registry.scenes(), registry.catalogue());
    scene::rankingScene::defineRankEntranceDialog(registry.scenes(), registry.catalogue());
    using namespace gameUI::skipScene;
    registry.get<gameUI::JumpTable>().add(
        RANKENTRANCE_DIALOG, "RANKENTRANCE_DIALOG",
        {scene::rankingScene::kRankEntranceName, OpenType::View, "rankings", {}, {}, {}});
}

}  // namespace ost::features
