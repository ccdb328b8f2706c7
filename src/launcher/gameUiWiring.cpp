// The shared game UI's calls into the rest of the game: the red-point poll of the login road, the notch test of the
// launcher, the names of the scenes on show, the rank-up competitions' warning on an item's use, the recharge screen,
// the web view and the system's alert; and the sprites and figures it draws with, so that its figures follow the
// player's motion switch.

#include <limits>

#include "frame/globalGroup.hpp"
#include "launcher/wiring.hpp"
#include "modules/activities/rankUpActivityMod.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "scene/ministerScene/ministerScene.hpp"
#include "scene/ministerScene/ministerUnlockAnimation.hpp"
#include "session/login/loginMod.hpp"

namespace ost::launcher {

namespace {
/// The recharge screen, opened over the current one.
constexpr const char* kRechargeScene = "rechargeScene.rechargeScene";
constexpr const char* kMinisterScene = scene::ministerScene::MinisterScreen::kName;
}  // namespace

void Wiring::lendGameUi() {
    gameUi_.pollRedPoints = [this](std::function<void()> done) {
        client_.mod<session::LoginMod>().action15000(std::move(done));
    };
    gameUi_.isIphoneX = [this] { return app_.launcher().judgeIsIphoneX(); };
    gameUi_.currentScene = [this] { return screens_.currentName(); };
    gameUi_.rankUpActivityJustEnded = [this](std::int64_t itemId) {
        return client_.mod<modules::RankUpActivityMod>().isRankUpItem(itemId);
    };
    gameUi_.previousScene = [this] { return app_.platform().scenes().previousName(); };
    // The recharge screen takes the place of the overlay it was opened from (the welfare board, a prompt's board);
    // leaving it brings that overlay back, then runs the opener's back listener.
    gameUi_.openRecharge = [this](std::function<void()> back) {
        const auto& scenes = app_.platform().scenes();
        std::string from = scenes.overlayName() == kRechargeScene ? std::string() : scenes.overlayName();
        const bool modal = scenes.overlayIsModal();
        auto leave = [this, from = std::move(from), modal, back = std::move(back)] {
            if (!from.empty()) screens_.showOverlay(from, {.isModal = modal});
            if (back) back();
        };
        screens_.showOverlay(kRechargeScene, {.params = gameUI::skipScene::JumpParams{.callBackFunc = leave}}, leave);
    };
    gameUi_.ministerUnlockAnimation = [this](const std::vector<std::int64_t>& ministerIds) {
        return platform::Ref<platform::Object>(
            client_.mod<scene::ministerScene::MinisterUnlockShow>().unLockMinisterAnimation(ministerIds));
    };
    // The cross-server reward's minister opens on the halo tab, which the panel has for ministers of a halo group.
    gameUi_.openCrossServerMinister = [this](std::int64_t ministerId) {
        screens_.showOverlay(kMinisterScene, {.params = gameUI::skipScene::JumpParams{
                                                  .defaultTab = 4, .ministerId = ministerId, .crossService = true}});
    };
    gameUi_.webView = [this](platform::Parent parent, platform::WebViewOptions options) {
        return platform::create<platform::WebView>(std::move(parent), app_.http(), std::move(options));
    };
    gameUi_.showRoleInformation = [](platform::Ref<platform::Group> parent, std::string rid,
                                     std::optional<std::int64_t> roleServerId) {
        scene::chatScene::showRoleInformation(
            {.rid = std::move(rid), .parent = std::move(parent), .roleServerId = roleServerId});
    };
    gameUi_.nativeAlert = [this](platform::AlertOptions options) {
        platform::showAlert(app_.platform().stage(), app_.platform().input(), std::move(options));
    };
    client_.provide(gameUi_);
    // The count of open boards is unbounded from each account start until the main map opens.
    login_.setBoardCountInfinite = [this] {
        client_.globalGroup().boardCount = std::numeric_limits<double>::infinity();
    };
    client_.provide<toolkit::MySprite>(*sprites_);
    // The figures stand still while the player has switched motion off (`setSkeletonOn`).
    if (auto* figures = skeletons()) client_.provide<toolkit::SkeletonAnim>(*figures);
}

}  // namespace ost::launcher
