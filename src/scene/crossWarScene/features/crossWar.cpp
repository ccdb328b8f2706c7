// The cross-server war: its jumps (the war and its feast), what the alliance asks of it (the winner poster and the
// entrance badge), its screens and its chat cards.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/alliance/allianceHooks.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "scene/crossWarScene/crossWarCards.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "scene/registries/hubButtons.hpp"
#include "session/login/dataMod.hpp"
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
    // The war's entrance stands in the hub's activity column while its poster is held.
    auto& client = registry.client();
    registry.get<scene::HubButtons>().add(scene::HubColumn::Right, [&client](scene::placeMap::TopActivityDialog&) {
        scene::placeMap::ActivityEntry e;
        e.btn_name = "CrossWar";
        e.img_url = "assets/unpack/activity/icon/crossWar.png";
        e.isImg = true;
        e.nameTag = "CrossWarScene_Board_Column";
        e.red_name = "CrossWar";
        e.getHint = [&client] { return client.mod<CrossWarMod>().isShowCorssWarEnter(); };
        e.create = [&client] { return client.mod<CrossWarMod>().getIsShowEntrance(); };
        // While the winners' feast goes on and no war is fought, the entrance leads to the feast.
        e.listener = [&client] {
            const auto& war = client.mod<CrossWarMod>();
            const auto& poster = war.getPosterData();
            const auto now = client.mod<session::DataMod>().getNowTime();
            const bool feast = poster && poster->DinnerEndTime.value_or(0) > now && !war.getIsShowFire() &&
                               poster->TimePerid && poster->TimePerid->Period == "WARM_UP";
            gameUI::skipScene::show(feast ? CROSSFEAST_SCENE : CROSSALLIANCEWAR_SCENE);
        };
        return e;
    });
    registry.get<session::HookConnections>().add(
        [](frame::Client& lent, session::NetHooks&, session::SessionHooks&) { connectAlliance(lent); });
    scene::crossWarScene::defineCrossWarScenes(registry.scenes(), registry.catalogue());
    scene::crossWarScene::defineCrossWarCards(registry);
}

}  // namespace ost::features
