#include <gtest/gtest.h>

#include <filesystem>

#include "gameUI/samples/storySamples.hpp"
#include "gameUiFixture.hpp"
#include "support/sample_screen.hpp"

namespace ost::gameUI::test {
namespace {

struct StoryShots : GameUiFixture {
    StoryShots() : GameUiFixture(ost::test::sampleScreen()) {}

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
