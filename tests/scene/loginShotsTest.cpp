#include <gtest/gtest.h>

#include <filesystem>

#include "frame/globalGroup.hpp"
#include "frame/screenCatalogue.hpp"
#include "loginFixture.hpp"
#include "platform/display/screen.hpp"
#include "scene/login/createRoleDialog.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/samples.hpp"
#include "session/archive/archiveMod.hpp"
#include "support/sample_screen.hpp"

namespace ost::scene::test {
namespace {

// Every sample of the login screens opens and draws, in English, Chinese and mirrored Arabic; the pictures land in
// the build folder for a look.
struct LoginShots : LoginScreensFixture {
    LoginShots() : LoginScreensFixture(resources(), ost::test::sampleScreen(resources())) {
        history = {{"u-1001", "7", "Lord Bao"}};
        sdks::RouteInfo route;
        const char* names[] = {"Jade Palace", "Lotus Gate", "Willow Bank",  "Crane Hall",
                               "Peony Court", "Amber Road", "Autumn Court", "Pine Ridge",
                               "Silk Market", "River Gate", "Dragon Well",  "Cloud Terrace"};
        for (int id = 1; id <= 12; ++id) {
            route.Root.servers.push_back({.id = std::to_string(id), .name = names[id - 1], .state = 1 + id % 3});
            servers[std::to_string(id)] = route.Root.servers.back();
        }
        hooks.getRoute = [route] { return std::optional<sdks::RouteInfo>(route); };
        defineLoginScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>());
    }
};

TEST_F(LoginShots, EverySampleDraws) {
    const auto& catalogue = client->lasting<frame::ScreenCatalogue>();
    EXPECT_TRUE(catalogue.has(LoginScene::kName) && catalogue.has(SdkScene::kName));
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        platform.scenes().removeScene(LoginScene::kName);
        platform.scenes().removeScene(SdkScene::kName);
        restart(lang);
        client->reLib().textureData().clear();
        const auto shot = [&](std::string_view name) {
            ms(900);
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(name) + "." + lang + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
        };
        // Role creation as the login road opens it, then as the avatar card over the login screen.
        ASSERT_TRUE(platform.scenes().gotoScene(CreateRoleDialog::kName,
                                                {.params = CreateRoleParams{.isFirstCreateRole = true}}));
        shot(CreateRoleDialog::kName);
        for (const char* name : {SdkScene::kName, LoginScene::kName}) {
            ASSERT_TRUE(platform.scenes().gotoScene(name)) << name;
            shot(name);
        }
        ASSERT_TRUE(platform.scenes().showOverlay(CreateRoleDialog::kName,
                                                  {.params = CreateRoleParams{.isCard = true}, .isModal = true}));
        shot(std::string(CreateRoleDialog::kName) + ".card");
        platform.scenes().hideOverlay();
        ms(500);
        // The dialogs over the login screen, each in a screen of its own that goes before the next.
        for (const auto& sample : login::samples()) {
            auto screen = platform::create<platform::Group>(platform.scenes().view(LoginScene::kName));
            sample.build(*screen);
            shot(sample.name);
            screen.remove();
            client->globalGroup().clean();
        }
    }
}

}  // namespace
}  // namespace ost::scene::test
