/*
 * Builds the widget samples on a drawing screen in two languages, saves a picture of each and
 * checks that the stage is left as it was found. The suffix keeps the second language from
 * overwriting the first one's pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/sample_screen.hpp"
#include "toolkit/samples/widgetSamples.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/widgetHooks.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct WidgetSampleShots : ToolkitFixture {
    WidgetSampleShots() : ToolkitFixture(ost::test::shippedResources(), ost::test::sampleScreen()) {}
    void shoot(const std::string& lang, const std::string& suffix) {
        start(lang);
        texts.load(ost::test::shippedResources(), lang);
        for (const auto& sample : samples::widgetSamples()) {
            // Counted before the sample's group exists, so objects a widget puts directly on the
            // root are noticed too.
            const int before = platform.stage().root().numChildren();
            auto screen = platform::create<platform::Group>(platform.stage());
            sample.build(*screen);
            ms(500);
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            screen->removeSelf();
            frames(1);
            // Compared one frame after the removal; a leftover would also appear in later
            // pictures.
            EXPECT_EQ(platform.stage().root().numChildren(), before) << sample.name << " left something behind";
        }
    }
};

// Every widget sample builds, draws and cleans up after itself; the pictures land in the build folder for a look.
TEST_F(WidgetSampleShots, EveryWidgetSampleDraws) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
}

}  // namespace
}  // namespace ost::toolkit::test
