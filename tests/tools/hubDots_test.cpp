// The hub's buildings and dots over whole sessions, by touches against the game's own stand-in: the feast hall, which
// opens nothing and still shows the feast's red points, the rankings building's worship dot, which only the worship
// of both ranks puts out, and the limited-time events' dot, which a reached stage lights and its claim puts out.

#include <algorithm>
#include <optional>
#include <string>

#include "modules/economy/itemMod.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

using scene::placeMap::BuiltBuilding;
using scene::placeMap::MainScene;

struct HubDots : SessionTest {
    /// Whether the map's marker of red-point key `key` is on show.
    bool marker(const std::string& key) {
        auto* map = dynamic_cast<MainScene*>(platform.scenes().scene(MainScene::kName));
        if (!map || platform.scenes().currentName() != MainScene::kName) return false;
        const auto it = map->tRedList().find(key);
        return it != map->tRedList().end() && it->second && it->second->isVisible;
    }

    /// Closes the award pop-up that a claim shows.
    void takeRewards() {
        driver.until("Rewards");
        driver.wait(1500);
        driver.tap({375, 1100});
        driver.wait(1000);
        settle();
    }

    /// Worships the rank on show.
    void worship() {
        driver.tap("Worship");
        takeRewards();
        driver.until("Worshipped today");
    }

    /// The top of the first text on show that reads `text`.
    std::optional<double> topOf(const std::string& text) {
        for (const auto& t : driver.texts())
            if (t.text == text) return t.bounds.yMin;
        return std::nullopt;
    }
};

// A role that has the feast presses the feast hall's name plate and its painted building: nothing is asked of the
// server, no screen, view or prompt opens. Its marker lights for the player's ended feast and for a guest.
TEST_F(HubDots, TheFeastHallOpensNothingAndItsMarkerFollowsTheFeastsRedPoints) {
    try {
        enter();
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "5"});
        logOut();
        enter();
        driver.drag({60, 400}, {600, 400}, 300);
        driver.wait(1500);
        settle();
        auto* map = dynamic_cast<MainScene*>(platform.scenes().scene(MainScene::kName));
        ASSERT_TRUE(map);
        const auto feast = std::ranges::find(map->buildings(), std::string("feast"), &BuiltBuilding::red_name);
        ASSERT_NE(feast, map->buildings().end());
        ASSERT_TRUE(feast->picture);
        const auto upper = map->sceneGroup2()->children().size();
        const auto backEntries = backKeys().size();
        for (const bool plate : {true, false}) {
            SCOPED_TRACE(plate ? "the name plate" : "the painted building");
            if (plate)
                driver.tap("Feast Hall");
            else
                driver.tap(feast->picture->contentBounds().center());
            driver.wait(300);
            EXPECT_EQ(game->pendingRequests(), 0u);
            driver.wait(1500);
            settle();
            EXPECT_EQ(platform.scenes().currentName(), MainScene::kName);
            EXPECT_TRUE(platform.scenes().overlayName().empty());
            EXPECT_EQ(map->sceneGroup2()->children().size(), upper);
            EXPECT_EQ(backKeys().size(), backEntries) << formatTexts(driver.texts());
            for (const char* text : {"Feasts", "Let's go", "Locked"})
                EXPECT_THROW(driver.until(text, 100), CommandFailed) << text;
        }
        auto& red = client().mod<session::RedPointMod>();
        EXPECT_FALSE(marker("feast"));
        red.setRedPoint("DinnerSelf", 1);
        EXPECT_TRUE(marker("feast")) << "the player's own feast has ended";
        red.setRedPoint("DinnerSelf", 0);
        EXPECT_FALSE(marker("feast"));
        red.setRedPoint("DinnerAttend", 1);
        EXPECT_TRUE(marker("feast")) << "a guest has come";
        red.setRedPoint("DinnerSelf", 0);
        EXPECT_TRUE(marker("feast")) << "either key lights it";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// Both ranks were last worshipped yesterday: the dot stands on the building, stays while one rank is left to worship,
// and is gone once both are worshipped and the screen is closed.
TEST_F(HubDots, TheRankingsDotGoesOutOnlyOnceBothRanksAreWorshipped) {
    try {
        enter();
        EXPECT_TRUE(marker("ranking"));
        driver.drag({60, 400}, {600, 400}, 300);
        driver.wait(1500);
        driver.tap("Rankings");
        driver.until("Daily worship");
        worship();
        driver.back();
        driver.wait(800);
        settle();
        EXPECT_TRUE(marker("ranking")) << "the stage rank is still to worship";
        driver.tap("Rankings");
        driver.until("Daily worship");
        driver.tap("Stage Rank");
        driver.until("Worship the leaders for silver");
        worship();
        driver.back();
        driver.wait(800);
        settle();
        EXPECT_FALSE(marker("ranking")) << "both ranks are worshipped today";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// Progress past the first stage rides on the answers' red points and lights "timeLimit"; the claim pays the stage's
// item into the bag, moves the stage below the open ones and puts the dot out.
TEST_F(HubDots, AReachedLimitedTimeStageLightsTheDotAndItsClaimPutsItOut) {
    constexpr std::int64_t kStageItem = 201;
    try {
        enter();
        driver.seed({.feature = "activityWindows", .path = "LimitTimeActivity", .value = "running"});
        driver.seed({.feature = "limitTime", .path = "Progress.6301", .value = "1500"});
        logOut();
        enter();
        auto& red = client().mod<session::RedPointMod>();
        EXPECT_TRUE(red.getRedPoint("timeLimit"));
        const auto before = client().mod<modules::ItemMod>().getItemCount(kStageItem);
        driver.tap("Limited");
        driver.until("Limited Silver");
        driver.until("1000/1000");
        ASSERT_LT(topOf("1000/1000"), topOf("1500/5000")) << "the reached stage stands first";
        driver.tap({600, 394});
        takeRewards();
        driver.until("Claimed");
        EXPECT_EQ(client().mod<modules::ItemMod>().getItemCount(kStageItem), before + 1);
        EXPECT_GT(topOf("1000/1000"), topOf("1500/5000")) << "the claimed stage goes below the open ones";
        EXPECT_FALSE(red.getRedPoint("timeLimit"));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
