// Every sample of the hub bars and the system preview draws in English, Chinese and Arabic without a missing picture
// or text; the pictures land in the build folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/globalGroup.hpp"
#include "gameUI/iconFixture.hpp"
#include "platform/display/image.hpp"
#include "platform/display/screen.hpp"
#include "scene/placeMap/hubBarsSamples.hpp"

namespace ost::scene::placeMap {
namespace {

// Gives the fixture a screen to draw on without a window. It runs before the fixture's own body,
// since its result is an argument of the base constructor.
std::unique_ptr<platform::Screen> offscreen() {
    platform::ScreenOptions o;
    o.pixelWidth = 375, o.pixelHeight = 667, o.offscreen = true;
    const auto tmp = std::filesystem::temp_directory_path();
    o.folders = {gameUI::test::resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

struct HubBarsShots : gameUI::test::IconFixture {
    HubBarsShots() : IconFixture(offscreen()) {}
    // Draws every sample in one language. The suffix goes into the file name, so that the three
    // languages do not overwrite each other's pictures.
    void shoot(const std::string& lang, const std::string& suffix) {
        start(lang);
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
        const auto folder = std::filesystem::path(OST_BUILD_DIR) / "scene-samples";
        std::filesystem::create_directories(folder);
        for (const auto& sample : barSamples()) {
            auto holder = platform::create<platform::Group>(platform.stage());
            holder->toBack();
            sample.build(*holder);
            // The sample gets 700 ms to build and settle before its pictures are checked and the
            // screen is saved.
            ms(700);
            std::vector<const platform::Object*> walk{holder.get()};
            for (std::size_t i = 0; i < walk.size(); ++i) {
                // Children join the end of the list being walked, so the loop reaches every depth.
                if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                    for (const auto& c : g->children()) walk.push_back(c.get());
                if (const auto* img = dynamic_cast<const platform::Image*>(walk[i])) {
                    EXPECT_TRUE(img->hasPicture()) << sample.name << ": a picture is missing";
                }
            }
            const auto file = folder / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            // The sample must go before the next one is built, or it would still stand in the next
            // picture.
            holder->removeSelf();
            frames(2);
        }
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(missingTexts.empty()) << missingTexts.front();
    }
};

TEST_F(HubBarsShots, EverySampleDraws) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
    shoot("ar", ".ar");
}

}  // namespace
}  // namespace ost::scene::placeMap
