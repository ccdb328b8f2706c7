// Every SDK view's sample opens against the stand-in and renders offscreen to a PNG under the build folder
// ("sdk-samples/<name>.png"), to be looked at.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/screen.hpp"
#include "sdks/views/samples.hpp"
#include "viewsFixture.hpp"

namespace ost::sdks::test {
namespace {

std::unique_ptr<platform::Screen> offscreen(const ViewDevice& device) {
    platform::ScreenOptions o;
    o.pixelWidth = 750, o.pixelHeight = 1334, o.offscreen = true;
    o.folders = {builtResources(), device.dir / "doc", device.dir / "tmp"};
    return platform::openScreen(o);
}

TEST(SdkViewSamples, EachOpensWithoutErrorsAndRendersToAPicture) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const auto out = std::filesystem::path(OST_BUILD_DIR) / "sdk-samples";
    std::filesystem::create_directories(out);
    auto server = makeServer();
    ASSERT_FALSE(sdkViewSamples().empty());
    for (const auto& sample : sdkViewSamples()) {
        ViewDevice device(*server);
        std::unique_ptr<platform::Screen> screen;
        try {
            screen = offscreen(device);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no GL context: " << e.what();
        }
        ViewStart sdk(device, 1024, std::move(screen));
        sdk.start();
        ASSERT_TRUE(sdk.settle()) << sample.name;
        // Each view alone, over the backdrop that stands behind the SDK's views while it starts.
        sdk.kit->clearStack();
        sdk.kit->cutscene([] {});
        sample.open(*sdk.kit);
        ASSERT_TRUE(sdk.settle()) << sample.name;
        EXPECT_TRUE(sdk.errors.empty()) << sample.name << ": " << (sdk.errors.empty() ? "" : sdk.errors[0]);
        const auto file = out / (sample.name + ".png");
        EXPECT_TRUE(sdk.platform.screen()->savePng(file.string())) << sample.name;
    }
}

}  // namespace
}  // namespace ost::sdks::test
