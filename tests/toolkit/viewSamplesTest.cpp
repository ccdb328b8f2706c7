/*
 * Builds the view samples one after another on a drawing screen, in English and then in Chinese,
 * and saves a picture of each. The client is restarted and its texts loaded before the first
 * sample of a language is built.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/sample_screen.hpp"
#include "toolkit/samples/viewSamples.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct ViewSampleShots : ToolkitFixture {
    ViewSampleShots() : ToolkitFixture(ost::test::shippedResources(), ost::test::sampleScreen()) {}
    void shoot(const std::string& lang, const std::string& suffix) {
        start(lang);
        texts.load(ost::test::shippedResources(), lang);
        for (const auto& sample : samples::views()) {
            auto screen = platform::create<platform::Group>(platform.stage());
            sample.build(*screen);
            // Ninety frames let the view settle before its picture is taken.
            ms(1500);
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            // Removed so that the next picture does not show this view underneath.
            screen->removeSelf();
            frames(1);
        }
    }
};

// Every view's sample builds and draws; the pictures land in the build folder for a look.
TEST_F(ViewSampleShots, EveryViewSampleDraws) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
}

}  // namespace
}  // namespace ost::toolkit::test
