#include <gtest/gtest.h>

#include <filesystem>

#include "frame/globalGroup.hpp"
#include "frame/screenCatalogue.hpp"
#include "loginFixture.hpp"
#include "platform/display/screen.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/samples.hpp"
#include "session/archive/archiveMod.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::scene::test {
namespace {

std::filesystem::path resources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

std::unique_ptr<platform::Screen> offscreen() {
    const auto tmp = std::filesystem::temp_directory_path();
    platform::ScreenOptions o;
    o.pixelWidth = 375, o.pixelHeight = 667, o.offscreen = true;
    o.folders = {resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

// Every sample of the login screens opens and draws, in English, Chinese and mirrored Arabic; the pictures land in
// the build folder for a look.
struct LoginShots : LoginScreensFixture {
    LoginShots() : LoginScreensFixture(resources(), offscreen()) {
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
    static constexpr const char* kBlank = "test.blank";
    // Dialogs stand on the stage above the scenes, popups in the root group: neither may show in the next picture.
    void clearAbove() {
        if (!platform.scenes().overlayName().empty()) {
            platform.scenes().hideOverlay();
            ms(500);
        }
        client->globalGroup().clean();
        // Popups of the front screen go with it.
        if (!platform.scenes().has(kBlank)) platform.scenes().define<platform::Scene>(kBlank);
        platform.scenes().gotoScene(kBlank);
        ms(500);
        const auto root = client->globalGroup().group();
        std::vector<platform::Ref<platform::Object>> extra;
        for (const auto& child : platform.stage().root().children())
            if (child.get() != platform.scenes().sceneStage().get() && child.get() != root.get())
                extra.emplace_back(child);
        for (auto& e : extra) e.remove();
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
        for (const auto& sample : login::samples()) {
            ASSERT_TRUE(sample.open(platform.scenes())) << sample.name << " over " << platform.scenes().currentName();
            ms(900);
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(sample.name) + "." + lang + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            clearAbove();
        }
    }
}

}  // namespace
}  // namespace ost::scene::test
