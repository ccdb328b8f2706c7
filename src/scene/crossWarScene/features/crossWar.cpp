// The cross-server war: its jumps (the war and its feast), what the alliance asks of it (the winner poster and the
// entrance badge), and its screens.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/alliance/allianceHooks.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "session/registries/hookConnections.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using modules::crossWar::CrossWarMod;

namespace {

constexpr std::int64_t kWarSys = 6;

/// Every war entry refreshes the alliance record first, then the war's state.
DataRequest refreshWar() {
    return [](std::function<void(std::any)> done) {
        auto& alliance = frame::mod<modules::alliance::AllianceMod>();
        alliance.action11601({[done] {
                                  auto& war = frame::mod<CrossWarMod>();
                                  war.action18412({[done] { done({}); }, war.owner()});
                              },
                              alliance.owner()});
    };
}

void connectAlliance(frame::Client& client) {
    auto* hooks = client.provided<modules::alliance::AllianceHooks>();
    if (!hooks) return;
    hooks->getNeedReqPoster = [&client] { return client.mod<CrossWarMod>().getNeedReqPoster(); };
    hooks->setNeedReqPoster = [&client](std::int64_t) { client.mod<CrossWarMod>().setNeedReqPoster(); };
    hooks->setWinnerPoster = [&client](const json::value& poster) {
        client.mod<CrossWarMod>().setWinnerPoster(poster);
    };
    hooks->setIsShowPoster = [&client](bool flag) { client.mod<CrossWarMod>().setIsShowPoster(flag); };
    hooks->isShowCorssWarEnter = [&client] { return client.mod<CrossWarMod>().isShowCorssWarEnter(); };
}

}  // namespace

void crossWar(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(CROSSALLIANCEWAR_SCENE, "CROSSALLIANCEWAR_SCENE",
              {std::string(scene::crossWarScene::kCrossWarSceneName), OpenType::Scene, "cross-server alliance war",
               refreshWar(), JumpParams{}, kWarSys});
    // The feast is the fourth button of the war screen's main bar.
    jumps.add(CROSSFEAST_SCENE, "CROSSFEAST_SCENE",
              {std::string(scene::crossWarScene::kCrossWarSceneName), OpenType::Scene, "cross-server war feast",
               refreshWar(), JumpParams{.tabIndex = scene::crossWarScene::kFeastButton}, kWarSys});
    registry.get<session::HookConnections>().add(
        [](frame::Client& client, session::NetHooks&, session::SessionHooks&) { connectAlliance(client); });
    scene::crossWarScene::defineCrossWarScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
