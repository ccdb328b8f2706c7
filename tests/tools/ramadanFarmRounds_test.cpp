// Ramadan's farm by touches against the game's own stand-in: common rounds of eight waves, one ordinary piece caught
// in each of the first six and two fine ones in each of the last two, each add 6 ordinary and 4 fine pieces to the
// held counts and 164 to the raise score, on the client and on the stand-in alike. After three such rounds the
// farm's next round data mark the fourth as critical, and it runs the critical round's twelve waves.

#include <algorithm>
#include <string>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

struct RamadanFarmRounds : SessionTest {
    modules::RamadanMod& ram() { return client().mod<modules::RamadanMod>(); }
    std::int64_t served(std::string_view key) { return fields::num(ram().getActServerData(key)); }

    bool onShow(const std::string& text) {
        return std::ranges::any_of(driver.texts(), [&](const VisibleText& t) { return t.text == text; });
    }
    bool showsPart(const std::string& part) {
        return std::ranges::any_of(driver.texts(),
                                   [&](const VisibleText& t) { return t.text.find(part) != std::string::npos; });
    }

    /// The festival's board from the activity column, its story and the farm's guide closed as a player closes them.
    void openFarm() {
        driver.until("Ramadan");
        driver.tap("Ramadan");
        driver.until("Common round");
        driver.until("Let's go");
        driver.tap("Let's go");
        for (const char* part :
             {"The holy month has come; the city is at peace.", "Good deeds each day bring rewards.",
              "The night market is full of life.", "Gather lanterns to trade for gifts.",
              "Celebrate together with everyone!", "This is the farm, where crops grow.", "Sow, then wait patiently.",
              "Ripe crops can be harvested.", "Harvests become fine dishes.", "Remember to visit every day."}) {
            driver.until(part);
            driver.tap({375, 667});
        }
        driver.absent("Remember to visit every day.");
    }

    /// Plays a round of `waves` waves: one piece a wave, two in each wave after the sixth.
    void playRound(int waves) {
        driver.tap("Start");
        for (int wave = 1; wave <= waves; ++wave) {
            driver.until("Wave " + std::to_string(wave) + "/" + std::to_string(waves));
            const int pieces = wave > 6 ? 2 : 1;
            for (int i = 0; i < pieces; ++i) driver.tap("Catch");
            driver.until("Caught this wave: " + std::to_string(pieces));
            driver.tap(wave == waves ? "Finish" : "Next wave");
        }
    }
};

TEST_F(RamadanFarmRounds, ThreeCommonRoundsAddTheirPiecesAndScoreAndMakeTheFourthCritical) {
    try {
        enter();
        driver.seed({.feature = "activityWindows", .path = "RamadanActivity", .value = "running"});
        logOut();
        enter();
        openFarm();
        EXPECT_EQ(served("IsFarmCrit"), 0);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            ASSERT_TRUE(onShow("Common round")) << formatTexts(driver.texts());
            playRound(8);
            driver.until("Round over: 164 points, Good");
            // The round's end asks the farm's round data afresh: the stand-in's score and the client's agree, and
            // the fourth round offered is the critical one.
            driver.until(round < 3 ? "Common round" : "Critical round");
            settle();
            EXPECT_EQ(served("RaiseScore"), 164 * round);
            EXPECT_TRUE(showsPart("Raise score " + std::to_string(164 * round) + " ")) << formatTexts(driver.texts());
            EXPECT_EQ(fields::num(ram().getOtherData("farmRoundNum")), round);
            EXPECT_EQ(ram().getIngredientNum(20101), 6 * round) << "ordinary pieces held";
            EXPECT_EQ(ram().getIngredientNum(20102), 4 * round) << "fine pieces held";
            if (round < 3) {
                EXPECT_EQ(served("IsFarmCrit"), 0);
            }
        }
        EXPECT_EQ(served("IsFarmCrit"), 1) << "the next 18705 after three counted rounds";
        EXPECT_FALSE(onShow("Common round"));

        // The held counts read the same on the board's own tab.
        driver.tap("Pantry");
        driver.until("Count 18");
        driver.until("Count 12");
        driver.tap("Farm");
        driver.until("Critical round");

        // The critical round: twelve waves, six of one ordinary piece and six of two fine ones (6 x 10 + 12 x 26), the
        // top grade of the level 1 bands, counted as the fourth.
        playRound(12);
        driver.until("Round over: 372 points, Perfect");
        driver.until("Common round");
        settle();
        EXPECT_EQ(served("RaiseScore"), 164 * 3 + 372);
        EXPECT_EQ(fields::num(ram().getOtherData("farmRoundNum")), 4);
        EXPECT_EQ(served("IsFarmCrit"), 0);
    } catch (const CommandFailed& e) {
        FAIL() << e.what() << "\n" << formatTexts(driver.texts());
    }
}

}  // namespace
}  // namespace ost::drive::test
