// A square window of 1000 x 1000 leaves wide bands beside the letterboxed content. The main map reaches into them, but
// the side fillers cover it: what is drawn in the bands stays the same while the map is dragged under them, and a tap
// there reaches nothing that they hide. The same taps with the fillers hidden do reach the map, so that the test
// shows the map truly lies under the bands.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "frame/utils/backUtils.hpp"
#include "offscreenGame.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/image.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

constexpr int kSide = 1000;
constexpr const char* kDriveWindowMap = "scene.placeMap.mainScene";

struct WideWindow : testing::Test, OffscreenGame {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(kSide, kSide, {}, true)); }
    void TearDown() override { game.reset(); }

    std::size_t backEntries() { return frame::Client::current()->lasting<frame::BackUtils>().size(); }
    bool mapAlone() {
        return platform->scenes().currentName() == kDriveWindowMap && platform->scenes().overlayName().empty() &&
               backEntries() == 0;
    }

    /// Logs in and closes what the entry queue lays over the map, as a player does.
    void enterTheMap() {
        driver.login();
        driver.until("Campaign");
        for (int quiet = 0, i = 0; quiet < 3 && i < 30; ++i) {
            driver.wait(1000);
            quiet = mapAlone() ? quiet + 1 : 0;
            if (!mapAlone()) driver.back();
        }
        ASSERT_TRUE(mapAlone()) << formatTexts(driver.texts());
    }

    /// The two side fillers: the last two objects of the stage, which they stay.
    std::vector<platform::Image*> fillers() {
        std::vector<platform::Image*> found;
        const auto& children = platform->stage().root().children();
        for (std::size_t i = children.size() >= 2 ? children.size() - 2 : 0; i < children.size(); ++i)
            if (auto* image = dynamic_cast<platform::Image*>(children[i].get())) found.push_back(image);
        return found;
    }

    /// The pixels of the bands beside the content, and of the content, as the last frame left the stage.
    std::pair<std::string, std::string> bandsAndContent() {
        EXPECT_TRUE(platform->drawNow());
        const auto& box = platform->screen()->letterbox();
        const std::string pixels = platform->screen()->readPixels();
        const int left = int(std::floor(box.offset.x)), right = box.drawableWidth - left;
        std::string bands, content;
        for (int y = 0; y < box.drawableHeight; ++y)
            for (int x = 0; x < box.drawableWidth; ++x) {
                const auto at = (std::size_t(y) * std::size_t(box.drawableWidth) + std::size_t(x)) * 4;
                (x < left || x >= right ? bands : content).append(pixels, at, 4);
            }
        return {bands, content};
    }

    /// Where two readings of the bands differ: the count of pixels and the first of them; empty when alike.
    static std::string differing(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
        std::size_t count = 0, first = 0;
        for (std::size_t i = 0; i < a.size(); i += 4)
            if (a.compare(i, 4, b, i, 4) != 0 && count++ == 0) first = i / 4;
        return count ? std::to_string(count) + " pixels, the first at band pixel " + std::to_string(first) : "";
    }

    /// Taps a grid of points in both bands, each left a moment; counts the taps after which the map was not alone
    /// (a building's screen, a pop-up, a panel), or `alone` no longer held, closing what they opened.
    int tapsThatOpened(const std::function<bool()>& alone = {}) {
        const auto home = alone ? alone : [this] { return mapAlone(); };
        const Rect area = visibleArea(*platform);
        int opened = 0;
        for (double y = 150; y < 1300; y += 75)
            for (const double x :
                 {area.xMin + 20, area.xMin / 2, -20.0, 770.0, 750 + (area.xMax - 750) / 2, area.xMax - 20}) {
                driver.tap(Vec2{x, y});
                driver.wait(600);
                if (home()) continue;
                ++opened;
                for (int i = 0; i < 6 && !home(); ++i) {
                    driver.back();
                    driver.wait(800);
                }
            }
        return opened;
    }
};

TEST_F(WideWindow, TheFillersCoverWhatTheMapDrawsInTheBands) {
    try {
        enterTheMap();
        ASSERT_EQ(fillers().size(), 2u);
        EXPECT_LT(visibleArea(*platform).xMin, -250) << "the bands of a square window are wide";
        const auto before = bandsAndContent();
        // The map is dragged far to each side in turn, under the bands.
        driver.drag({600, 700}, {150, 700}, 400);
        driver.wait(1000);
        const auto dragged = bandsAndContent();
        EXPECT_TRUE(dragged.second != before.second) << "the map moved in the content";
        EXPECT_EQ(differing(dragged.first, before.first), "") << "nothing of the map shows in the bands";
        driver.drag({150, 700}, {700, 700}, 400);
        driver.drag({150, 700}, {700, 700}, 400);
        driver.wait(1000);
        EXPECT_EQ(differing(bandsAndContent().first, before.first), "");
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(WideWindow, ATapInTheBandsReachesNothingThatTheFillersHide) {
    try {
        enterTheMap();
        EXPECT_EQ(tapsThatOpened(), 0) << "taps on the fillers opened something of the map";
        for (auto* filler : fillers()) filler->removeSelf();
        EXPECT_GT(tapsThatOpened(), 0) << "without the fillers the same taps reach the map's buildings";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// A screen opened from the map comes onto the stage after the fillers; they still lie over it, so its picture stays
// out of the bands and a tap there reaches none of its controls.
TEST_F(WideWindow, TheFillersStayOverAScreenOpenedAfterThem) {
    try {
        enterTheMap();
        const auto onTheMap = bandsAndContent();
        driver.tap("Campaign");
        driver.until("Outpost");
        driver.wait(1500);
        const std::string campaign = platform->scenes().currentName();
        ASSERT_NE(campaign, kDriveWindowMap);
        const auto there = bandsAndContent();
        EXPECT_TRUE(there.second != onTheMap.second) << "the campaign shows in the content";
        EXPECT_EQ(differing(there.first, onTheMap.first), "") << "nothing of the campaign shows in the bands";
        const auto campaignAlone = [&] {
            return platform->scenes().currentName() == campaign && platform->scenes().overlayName().empty();
        };
        EXPECT_EQ(tapsThatOpened(campaignAlone), 0) << "taps on the fillers reached the campaign";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive
