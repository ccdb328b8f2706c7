// The game's catalogue under the driver: a run may start from any entry, the screen it stands on included, and the
// coverage counts what the game itself opened along the way.

#include <gmock/gmock.h>

#include <algorithm>

#include "drivenGameFixture.hpp"
#include "modules/campaign/stageMod.hpp"

namespace ost::drive::test {
namespace {

using DrivenCatalogue = DrivenGameTest;

TEST_F(DrivenCatalogue, ARunStartsFromAnyEntryTheMapItStandsOnIncluded) {
    try {
        driver.login();
        driver.open("scene.placeMap.mainScene");  // on show already
        EXPECT_EQ(platform.scenes().currentName(), "scene.placeMap.mainScene");
        driver.open("launcher.missingScreen");
        driver.back();
        driver.wait(500);
        EXPECT_EQ(platform.scenes().currentName(), "scene.placeMap.mainScene") << "the board leads back to the map";
        const auto coverage = driver.coverage();
        EXPECT_EQ(coverage.entries, catalogue.names().size());
        EXPECT_THAT(coverage.opened, ::testing::IsSupersetOf({"scene.login.loginScene", "scene.placeMap.mainScene",
                                                              "launcher.missingScreen"}));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// Random play from the catalogue's screens that keep the player: the mail opened by its name closes on the back key
// as it does from the map; a forced update answers no back key by its design, and the moves go on; the updater's
// storage box, whose only button quits, ends the moves when that button is pressed, as expected.
TEST_F(DrivenCatalogue, ScreensThatHoldThePlayerByDesignAreNoFailureAndTheMailLeavesByTheBackKey) {
    try {
        driver.login();
        const auto& scenes = platform.scenes();
        driver.open("scene.placeMap.mailDialog");
        ASSERT_EQ(scenes.overlayName(), "scene.placeMap.mailDialog");
        driver.back();
        driver.wait(500);
        EXPECT_EQ(scenes.overlayName(), "") << "the back key closes the mail";
        EXPECT_EQ(scenes.currentName(), "scene.placeMap.mainScene");

        driver.open("scene.login.updateDialog.forced");
        driver.monkey(7, 300);
        EXPECT_THAT(out.str(), ::testing::HasSubstr("scene.login.updateDialog.forced answers no back key by its "
                                                    "design; the moves go on\n"));

        out.str("");
        driver.open("updater.storagePopup");
        driver.monkey(7, 2000);
        EXPECT_TRUE(platform.quitting()) << "the storage box's button was pressed";
        EXPECT_THAT(out.str(), ::testing::HasSubstr("the client quit from updater.storagePopup, whose buttons end it "
                                                    "by design; the moves end here\n"));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The boss intro's sample shows the boss of the player's chapter. Opened before a login, it waits for the stage data
// instead of asking for the picture of no boss; after the login it shows the chapter's boss by name.
TEST_F(DrivenCatalogue, TheBossIntrosSampleShowsTheBossOfTheChapterAndNoPictureOfNone) {
    constexpr const char* kIntro = "scene.chapterScene.chapterScene.bossIntro";
    try {
        driver.open(kIntro);
        driver.wait(2000);
        driver.login();
        driver.open(kIntro);
        driver.wait(3000);
        auto& stages = client().mod<modules::StageMod>();
        const auto* chapter = stages.getChapterData(stages.getSectionRecord().first);
        ASSERT_TRUE(chapter) << "the player stands in a chapter";
        const auto texts = driver.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == chapter->BossName; }))
            << chapter->BossName << " is not on show\n"
            << formatTexts(texts);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
