#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/display/image.hpp"
#include "platform/display/screen.hpp"
#include "support/keep_gl_loaded.hpp"
#include "toolkit/samples/effectSamples.hpp"
#include "toolkit/shader/shaderManager.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

std::filesystem::path resources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

std::unique_ptr<platform::Screen> offscreen(const std::filesystem::path& tmp) {
    platform::ScreenOptions o;
    o.pixelWidth = 375, o.pixelHeight = 667, o.offscreen = true;
    o.folders = {resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

std::string bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct EffectSampleShots : ToolkitFixture {
    EffectSampleShots() : ToolkitFixture(resources(), offscreen(std::filesystem::temp_directory_path())) {}
    std::filesystem::path shot(const std::string& name) {
        const auto file = std::filesystem::path(OST_BUILD_DIR) / (name + ".png");
        EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
        return file;
    }
};

// Every effects sample (drawn with the toolkit's samples) ends its motions with its screen.
TEST_F(EffectSampleShots, EveryEffectsSampleLeavesNothingBehind) {
    texts.load(resources(), "en");
    for (const auto& sample : samples::effectSamples()) {
        const int before = platform.stage().root().numChildren();
        auto screen = platform::create<platform::Group>(platform.stage());
        sample.build(*screen);
        ms(700);
        screen->removeSelf();
        frames(2);
        EXPECT_EQ(platform.stage().root().numChildren(), before) << sample.name << " left something behind";
        EXPECT_EQ(platform.stage().everyFrame.size(), 0u) << sample.name;
        EXPECT_EQ(platform.scheduler().liveTransitions(), 0u) << sample.name;
        EXPECT_TRUE(back.judgeIsEmpty()) << sample.name;
    }
}

// The sea picture ripples: with the water effect two moments differ, without it they are the same picture.
TEST_F(EffectSampleShots, TheSeaRipples) {
    auto sea = platform::create<platform::Image>(platform.stage(), "assets/unpack/other/sea.png", Size{750, 450});
    sea->x = 375, sea->y = 667;
    ASSERT_TRUE(sea->hasPicture());
    frames(2);
    const auto still1 = bytes(shot("effects.sea.still1")), still2 = (frames(30), bytes(shot("effects.sea.still2")));
    EXPECT_EQ(still1, still2);
    auto& shaders = shader::shaderManager();
    shaders.load("waterEffect");
    ASSERT_TRUE(shaders.setEffect(*sea, platform::EffectCategory::Filter, "water"));
    frames(2);
    const auto wave1 = bytes(shot("effects.sea.wave1"));
    frames(30);
    const auto wave2 = bytes(shot("effects.sea.wave2"));
    EXPECT_NE(wave1, still1);
    EXPECT_NE(wave1, wave2);
}

}  // namespace
}  // namespace ost::toolkit::test
