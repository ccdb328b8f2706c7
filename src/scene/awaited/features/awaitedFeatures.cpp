// What the map and the router offer of features that later work brings (the palace): their jumps open the shared
// board that stands for each screen. Each feature takes its part over into its own folder when it lands.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

void awaitedFeatures(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(WORSHIP_SCENE, "WORSHIP_SCENE",
              {"scene.worshipScene.worshipScene", OpenType::Scene, "palace", {}, JumpParams{}, {}});
}

}  // namespace ost::features
