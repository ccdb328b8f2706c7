// The recharge screen: its scene and catalogue entry, and the jump views that the notices insert.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "scene/rechargeScene/rechargeScene.hpp"

namespace ost::features {

void recharge(frame::FeatureRegistry& registry) {
    scene::rechargeScene::defineRechargeScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
