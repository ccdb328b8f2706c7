// The rankings: their screen (the map's ranking building and the rank entrance open it) and the worship's red point
// on the building.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/social/rankingMod.hpp"
#include "scene/rankingScene/rankingScene.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::features {

void ranking(frame::FeatureRegistry& registry) {
    registry.get<session::RedPointChecks>().add(
        "ranking", [&client = registry.client()] { return client.mod<modules::social::RankingMod>().isRedPoint(); });
    scene::rankingScene::defineRankingScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
