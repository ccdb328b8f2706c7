// The chat: its screens with their samples.

#include "frame/featureRegistry.hpp"
#include "scene/chatScene/chatWiring.hpp"

namespace ost::features {

void chat(frame::FeatureRegistry& registry) {
    scene::chatScene::defineChatScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
