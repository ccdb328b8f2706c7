#include "scene/login/samples.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/login/antiAddiction.hpp"
#include "scene/login/createRoleDialog.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "scene/login/updateDialog.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/system/loginProcessMod.hpp"

namespace ost::scene::login {

namespace {

// The login screen takes no parameters: what it shows (version, servers of the archive) is the login module's state.
bool openLoginScene(platform::SceneManager& scenes) { return scenes.gotoScene(LoginScene::kName); }
bool openSdkScene(platform::SceneManager& scenes) { return scenes.gotoScene(SdkScene::kName); }

// The agreement as a new installation sees it: the acceptance is forgotten in memory only, never saved.
bool openServiceAgreement(platform::SceneManager&) {
    frame::mod<session::ArchiveMod>().set("protocol", false);
    return bool(serviceAgreement::new_({}, {}).group);
}

// The server list over the login screen, as its server button opens it.
bool openSelectServerDialog(platform::SceneManager& scenes) {
    if (scenes.currentName() != LoginScene::kName && !scenes.gotoScene(LoginScene::kName)) return false;
    return bool(selectServerDialog::new_(scenes.view(LoginScene::kName)).group);
}

bool openCreateRole(platform::SceneManager& scenes) {
    return scenes.gotoScene(CreateRoleDialog::kName, {.params = CreateRoleParams{.isFirstCreateRole = true}});
}

// The avatar card over the login screen, as the bag opens it.
bool openAvatarCard(platform::SceneManager& scenes) {
    if (scenes.currentName() != LoginScene::kName && !scenes.gotoScene(LoginScene::kName)) return false;
    return scenes.showOverlay(CreateRoleDialog::kName, {.params = CreateRoleParams{.isCard = true}, .isModal = true});
}

// A version answer around the running version: a few small versions above it (suggested), or a new line that it
// is below (forced), with notes and the rewards of crossing the line.
session::VersionInfo versionAnswer(bool forced) {
    double current = 1;
    try {
        current = std::stod(frame::mod<session::LoginMod>().getData().ver);
    } catch (const std::exception&) {
    }
    // Notes are kept for the versions of the newest line only: a line's own number has none.
    const double line = forced ? current + 0.2 : current, a = line + 0.01, b = line + 0.02;
    const auto text = [](double v) { return fmt::format("{:.2f}", v); };
    session::VersionInfo info;
    info.ForceUpdateInfo.Version = "[" + text(line) + "," + text(a) + "," + text(b) + "]";
    info.ForceUpdateInfo.UpdateUrl = "https://example.org/ostravel";
    json::object notes;
    notes[text(a)] = json::array{"New beauties join the court.", "The harem screen opens faster."};
    notes[text(b)] = json::array{"Alliance banquets can be booked a day ahead.", "Mended the seal on old letters.",
                                 "Clearer texts on small screens."};
    info.ForceUpdateInfo.UpContent = notes;
    if (forced) info.VersionAward = {{1, 200}, {2, 50000}};
    return info;
}

bool openUpdate(platform::SceneManager& scenes, bool forced) {
    if (scenes.currentName() != LoginScene::kName && !scenes.gotoScene(LoginScene::kName)) return false;
    frame::globalGroup().isShowedSuggestUpdate = false;
    const updateDialog::UpdateActions stay{.openUrl = [](std::string_view) { return true; }, .exitApp = [] {}};
    return bool(updateDialog::createUpdateView(versionAnswer(forced), stay));
}
bool openSuggestedUpdate(platform::SceneManager& scenes) { return openUpdate(scenes, false); }
bool openForcedUpdate(platform::SceneManager& scenes) { return openUpdate(scenes, true); }

// A minor who has played just over an hour: the status panel over the login screen.
bool openAntiAddictionPanel(platform::SceneManager& scenes) {
    if (scenes.currentName() != LoginScene::kName && !scenes.gotoScene(LoginScene::kName)) return false;
    frame::mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = 3700;
    auto& root = frame::globalGroup();
    root.antiAddictPop.remove();
    root.antiAddictPop = antiAddiction::new_(root.group());
    return bool(root.antiAddictPop);
}

bool openAntiAddictionInfo(platform::SceneManager&) {
    frame::mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = 3700;
    return bool(antiAddiction::createInfoPop());
}

// The kick-out's first seconds; its logout needs a session, which a sample has not.
bool openKickOut(platform::SceneManager&) { return bool(antiAddiction::kickOutPop()); }

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {LoginScene::kName, openLoginScene},
        {SdkScene::kName, openSdkScene},
        {selectServerDialog::kName, openSelectServerDialog},
        {"scene.login.serviceAgreement", openServiceAgreement},
        {CreateRoleDialog::kName, openCreateRole},
        {"scene.login.createRoleDialog.card", openAvatarCard},
        {"scene.login.updateDialog.suggested", openSuggestedUpdate},
        {"scene.login.updateDialog.forced", openForcedUpdate},
        {"scene.placeMap.antiAddiction.panel", openAntiAddictionPanel},
        {"scene.placeMap.antiAddiction.info", openAntiAddictionInfo},
        {"scene.placeMap.antiAddiction.kickOut", openKickOut},
    };
    return list;
}

}  // namespace ost::scene::login
