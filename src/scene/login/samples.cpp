#include "scene/login/samples.hpp"

#include "frame/client.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "session/archive/archiveMod.hpp"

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

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {LoginScene::kName, openLoginScene},
        {SdkScene::kName, openSdkScene},
        {selectServerDialog::kName, openSelectServerDialog},
        {"scene.login.serviceAgreement", openServiceAgreement},
    };
    return list;
}

}  // namespace ost::scene::login
