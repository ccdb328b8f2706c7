// The catalogue's sample role (`login samples`): a member of the stand-in's sample alliance for whom the marketing
// events run. The boards that ask the server only inside an alliance, or only while their event is listed, open with
// rows for it; after the driver's plain `login`, which the journeys use, the same samples open on their empty line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "offscreenGame.hpp"

namespace ost::drive::sampleRole {
namespace {

struct Case {
    const char* sample;
    const char* emptyKey;  ///< the board's line for no rows
};

constexpr Case kCases[] = {
    {"allianceScene.allianceStore", "AllianceScene_Txt_Empty"},
    {"scene.allianceTradeScene.allianceTradeScene", "AllianceScene_Txt_Empty"},
    {"scene.allianceScene.allianceBossScene", "AllianceScene_Txt_Empty"},
    {"allianceScene.cashPackClaimDialog", "AllianceCashPack_Txt_Empty"},
    {"scene.holidayMarketingActivity.loginActivity", "ActivityScreen_Txt_Empty"},
    {"scene.holidayMarketingActivity.groupBuyActivity", "ActivityScreen_Txt_Empty"},
    {"scene.holidayMarketingActivity.turntableActivity", "ActivityScreen_Txt_Empty"},
};

struct SampleRole : testing::Test, OffscreenGame {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(450, 800, "en")); }
    void TearDown() override { game.reset(); }

    /// Opens `c`'s sample and tells whether its empty line is on show, and how many texts are.
    std::pair<bool, std::size_t> opened(const Case& c) {
        if (!openEntry(c.sample, 1500)) return {false, 0};
        const auto shown = driver.texts();
        const auto empty = tr(c.emptyKey);
        return {std::ranges::any_of(shown, [&](const VisibleText& t) { return t.text == empty; }), shown.size()};
    }
};

TEST_F(SampleRole, OpensTheAllianceAndEventBoardsWithRowsWhereThePlainLoginLeavesThemEmpty) {
    driver.login();
    std::size_t plainTexts[std::size(kCases)];
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const auto [empty, texts] = opened(kCases[i]);
        EXPECT_TRUE(empty) << kCases[i].sample << " has rows after the plain login";
        plainTexts[i] = texts;
    }
    ASSERT_NO_FATAL_FAILURE(play("login samples"));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const auto [empty, texts] = opened(kCases[i]);
        EXPECT_FALSE(empty) << kCases[i].sample << " opens empty for the sample role";
        EXPECT_GT(texts, plainTexts[i]) << kCases[i].sample;
    }
    // Signed in again as the same role, it stays in the alliance: a second `login samples` is harmless.
    ASSERT_NO_FATAL_FAILURE(play("login samples"));
    EXPECT_FALSE(opened(kCases[0]).first);
}

}  // namespace
}  // namespace ost::drive::sampleRole
