/*
 * Draws the effect samples and shader effects on an offscreen screen and checks them in two ways.
 * The first test builds each sample in a group of its own, lets it run, removes the group and
 * compares the stage, scheduler and back-key state with what is expected of an idle toolkit. The
 * other two save the screen as PNG files in the build folder, then compare whole files byte for
 * byte or read single pixels. The content is 750 x 1334 points and the screen 375 x 667 pixels, so
 * pixel positions are content positions halved.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/display/image.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/shapes.hpp"
#include "support/keep_gl_loaded.hpp"
#include "toolkit/samples/ambientSamples.hpp"
#include "toolkit/samples/effectSamples.hpp"
#include "toolkit/shader/roundedRect.hpp"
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

// Reads the whole file in binary, so that equal strings mean equal files. A file that cannot be
// opened gives an empty string; the check in shot is what reports a failed save.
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
    // A copy, so that the ambient samples can be appended without changing the list that
    // effectSamples gives.
    auto all = samples::effectSamples();
    all.insert(all.end(), samples::ambientSamples().begin(), samples::ambientSamples().end());
    for (const auto& sample : all) {
        // Counted before the sample's group exists, so after removal the root must be back to
        // exactly this number; a picture that the sample put straight on the root would show as
        // one more.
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
    // The initialisers run from left to right, and the comma makes 30 frames pass before the
    // second shot. This pair is the control: without the effect, time alone changes nothing in the
    // picture.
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
    // The first check shows that the effect alters the picture, this one that it also moves with
    // time.
    EXPECT_NE(wave1, wave2);
}

/// The brightness (0 to 255, the mean of red, green and blue) of a pixel of a saved shot.
double brightness(const std::filesystem::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    EXPECT_NE(loaded, nullptr) << png;
    // EXPECT does not leave the function, so this return keeps a missing picture from being
    // dereferenced. The test has already failed by then, although -1 would pass a "darker than"
    // check.
    if (!loaded) return -1;
    // Gives four bytes a pixel in the order red, green, blue, alpha whatever format the PNG was
    // loaded in; the x * 4 and p[0] to p[2] below depend on it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    const double b = (p[0] + p[1] + p[2]) / 3.0;
    SDL_FreeSurface(s);
    return b;
}

// White boxes on a black ground, seen through the rounded corners and the top fade: the formulas' visible contract.
TEST_F(EffectSampleShots, RoundedCornersAndTheTopFadeShowAsSpecified) {
    auto ground = platform::create<platform::Rectangle>(platform.stage(), 750.0, 1334.0);
    ground->x = 375, ground->y = 667;
    ground->setFillColor({0, 0, 0, 1});
    auto& shaders = shader::shaderManager();
    auto rounded = platform::create<platform::Rectangle>(platform.stage(), 400.0, 200.0);
    rounded->x = 375, rounded->y = 300;  // covers 175..575 x 200..400
    shader::setRoundedRectEffect({.target = rounded, .radius = 60, .wipeWidth = 4});
    shaders.kernel_filter_custom_gradient().load();
    auto fade = platform::create<platform::Rectangle>(platform.stage(), 400.0, 200.0);
    fade->x = 375, fade->y = 900;  // covers 175..575 x 800..1000
    ASSERT_TRUE(shaders.setEffect(*fade, platform::EffectCategory::Filter, "gradient_sin"));
    frames(2);
    const auto file = shot("effects.formulas");
    // The shot is at half the content's scale.
    EXPECT_LT(brightness(file, 175 / 2 + 2, 200 / 2 + 2), 40) << "a corner outside its arc is clear";
    // The corner probe above is pixel (89, 102), about (178, 204) in content. The arc's centre is
    // (235, 260), some 80 points away and beyond the radius of 60, so the black ground shows. This
    // probe is near the same top edge but far from both arcs.
    EXPECT_GT(brightness(file, 375 / 2, 200 / 2 + 1), 200) << "the middle of an edge stays opaque";
    EXPECT_GT(brightness(file, 175 / 2 + 1, 300 / 2), 200);
    EXPECT_GT(brightness(file, 375 / 2, 300 / 2), 200);
    // Pixel row 401 is content row 802, just under the fade's top at 800; row 499 below is content
    // row 998, just above its bottom at 1000.
    EXPECT_LT(brightness(file, 375 / 2, 800 / 2 + 1), 40) << "the top of the fade is clear";
    EXPECT_GT(brightness(file, 375 / 2, 1000 / 2 - 1), 200) << "its bottom keeps the picture";
}

}  // namespace
}  // namespace ost::toolkit::test
