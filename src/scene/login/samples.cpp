#include "scene/login/samples.hpp"

#include "platform/scenes/scene_manager.hpp"
#include "scene/login/loginScene.hpp"

namespace ost::scene::login {

namespace {

// The login screen takes no parameters: what it shows (version, servers of the archive) is the login module's state.
bool openLoginScene(platform::SceneManager& scenes) { return scenes.gotoScene(LoginScene::kName); }
bool openSdkScene(platform::SceneManager& scenes) { return scenes.gotoScene(SdkScene::kName); }

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {LoginScene::kName, openLoginScene},
        {SdkScene::kName, openSdkScene},
    };
    return list;
}

}  // namespace ost::scene::login
