// The chat: its screens with their samples, the team bar that the team screens carry, and the cards of shared
// ministers, wives and children.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/registries/teamChatBars.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatWiring.hpp"
#include "scene/chatScene/shareCard.hpp"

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
    for (const char* kind : {"2", "3", "4"}) registry.get<gameUI::ChatCards>().add(kind, scene::chatScene::shareCard());
}

}  // namespace ost::features
