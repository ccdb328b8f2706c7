#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/screen.hpp"
#include "support/keep_gl_loaded.hpp"
#include "toolkit/samples/viewSamples.hpp"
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

struct ViewSampleShots : ToolkitFixture {
    ViewSampleShots() : ToolkitFixture(resources(), offscreen(std::filesystem::temp_directory_path())) {}
    void shoot(const std::string& lang, const std::string& suffix) {
        start(lang);
        texts.load(resources(), lang);
        for (const auto& sample : samples::views()) {
            auto screen = platform::create<platform::Group>(platform.stage());
            sample.build(*screen);
            ms(1500);
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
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
