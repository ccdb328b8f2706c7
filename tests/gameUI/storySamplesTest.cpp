#include <gtest/gtest.h>

#include <filesystem>

#include "gameUI/samples/storySamples.hpp"
#include "gameUiFixture.hpp"
#include "platform/display/screen.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::gameUI::test {
namespace {

std::unique_ptr<platform::Screen> offscreen() {
    platform::ScreenOptions o;
    o.pixelWidth = 375, o.pixelHeight = 667, o.offscreen = true;
    const auto tmp = std::filesystem::temp_directory_path();
    o.folders = {GameUiFixture::resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

struct StoryShots : GameUiFixture {
    StoryShots() : GameUiFixture(offscreen()) {}

    /// Plays every sample, draws it into build/gameUI-samples/ once its first line is typed, then removes its group:
    /// nothing may stay behind, and the back key is free again.
    void shoot(const std::string& lang, const std::string& suffix) {
        restart(lang);
        client->globalGroup().loadStoryDictionary();
        const auto dir = std::filesystem::path(OST_BUILD_DIR) / "gameUI-samples";
        std::filesystem::create_directories(dir);
        for (const auto& sample : samples::storySamples()) {
            auto view = platform::create<platform::Group>(platform::Parent(screen));
            sample.build(*view);
            ms(3000);
            expectPictures(*view, std::string(sample.name));
            const auto file = dir / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            view->removeSelf();
            EXPECT_FALSE(client->globalGroup().isGuiding) << sample.name;
            expectNothingLeft(std::string(sample.name));
        }
    }
};

TEST_F(StoryShots, EverySampleDrawsAndLeavesNothingWhenRemoved) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
    shoot("ar", ".ar");
}

}  // namespace
}  // namespace ost::gameUI::test
