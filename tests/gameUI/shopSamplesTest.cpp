#include <gtest/gtest.h>

#include <filesystem>

#include "gameUI/samples/shopSamples.hpp"
#include "shopFixture.hpp"
#include "support/sample_screen.hpp"

namespace ost::gameUI::test {
namespace {

struct ShopShots : ShopFixture {
    ShopShots() : ShopFixture(ost::test::sampleScreen()) {}

    /// Builds every sample, draws it into build/gameUI-samples/, then removes its group: nothing may stay behind.
    void shoot(const std::string& lang, const std::string& suffix) {
        restart(lang);
        const auto dir = std::filesystem::path(OST_BUILD_DIR) / "gameUI-samples";
        std::filesystem::create_directories(dir);
        for (const auto& sample : samples::shopSamples()) {
            auto view = platform::create<platform::Group>(platform::Parent(screen));
            sample.build(*view);
            ms(500);
            expectPictures(*view, std::string(sample.name));
            const auto file = dir / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            view->removeSelf();
            expectNothingLeft(std::string(sample.name));
        }
    }
};

TEST_F(ShopShots, EverySampleDrawsAndLeavesNothingWhenRemoved) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
    shoot("ar", ".ar");
}

// Each builder's parent goes while its pop-in still runs: no listener, timer, back-key entry or blocker survives.
TEST_F(ShopShots, EverySampleRemovedMidAnimationLeavesNothing) {
    for (const auto& sample : samples::shopSamples()) {
        auto view = platform::create<platform::Group>(platform::Parent(screen));
        sample.build(*view);
        ms(50);
        view->removeSelf();
        expectNothingLeft(std::string(sample.name));
    }
}

}  // namespace
}  // namespace ost::gameUI::test
