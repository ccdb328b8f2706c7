// The chat: its screens with their samples, and the team bar that the team screens carry.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/teamChatBars.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatWiring.hpp"

namespace ost::features {

void chat(frame::FeatureRegistry& registry) {
    scene::chatScene::defineChatScenes(registry.scenes(), registry.catalogue());
    registry.get<gameUI::TeamChatBars>().set(
        [](platform::Group& host, platform::Ref<platform::Group>& bar, std::int64_t activityType,
           const json::value& teamId, double lower) {
            auto own = bar.as<scene::chatScene::ChatBar>();
            scene::chatScene::syncTeamChatBar(host, own, activityType, teamId);
            if (auto* b = own.get()) b->y = lower;
            bar = own;
        },
        scene::chatScene::ChatBar::kBottomAbove + scene::chatScene::kChatBarHeight);
}

}  // namespace ost::features
