// The catalogue's sample role (`login samples`): a member of the stand-in's sample alliance for whom the marketing
// events, the festivals and the competitions run, and who has been through the festivals' and the feast's guides.
// The boards that ask the server only inside an alliance, or only while their event is listed, open with rows for
// it; after the driver's plain `login`, which the journeys use, the same samples open on their empty line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/client.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/story/story.hpp"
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
    {"scene.ramadanScene.ramadanScene", "ActivityScreen_Txt_Empty"},
    {"scene.valentineScene.valentineScene", "ActivityScreen_Txt_Empty"},
    {"scene.limitTimeScene.limitTimeScene", "LimitTimeScene_Txt_Empty"},
    {"scene.rankUpScene.rankUpScene", "RankUpScene_Txt_Empty"},
    // The sample role holds what these screens list: a sack of grain, and two grown children to marry.
    {"knapsackScene.knapsackScene.food", "KnapsackScene_Empty"},
    {"scene.marriageScene.marriageScene", "MarriageScene_Txt_Empty"},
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

// Screens that their callers open after asking the server, opened from the catalogue with nothing asked yet: each
// asks for what it shows, as its caller would, rather than standing on its empty line. The feast's detail shows the
// hall's first feast (the court's running feast), the mail the role's first page.
TEST_F(SampleRole, ScreensOpenedWithNothingAskedYetAskAndShowWhatTheirCallersWould) {
    driver.login();
    const struct {
        const char* sample;
        const char* emptyKey;
        std::string shown;
    } cases[] = {
        {"feastScene.feastSceneDetail", "FeastScene_Txt_NoFeast", tr("FeastScene_Txt_Awards")},
        {"scene.diplomacyScene.diplomacyScene", "PlaceMap_MailDialog_Empty_Tip", "Welcome to court"},
    };
    for (const auto& c : cases) {
        if (!openEntry(c.sample, 1500)) continue;
        const auto shown = driver.texts();
        const auto has = [&](const std::string& text) {
            return std::ranges::any_of(shown, [&](const VisibleText& t) { return t.text == text; });
        };
        EXPECT_FALSE(has(tr(c.emptyKey))) << c.sample;
        EXPECT_TRUE(has(c.shown)) << c.sample;
    }
}

// The sample role's whole catalogue, in each language. A sample shows its screen as a player sees it once the
// screen's guide is done: no guide record or story dialog stands over it (the festivals' samples opened on the first
// line of their guides, which covered the boards), save the samples of the guide and the stories themselves. Nor is
// a sample a black screen.
struct SampleRoleCatalogue : testing::TestWithParam<const char*>, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(450, 800, GetParam()));
        driver.login();
        ASSERT_NO_FATAL_FAILURE(play("login samples"));
    }
    void TearDown() override { game.reset(); }

    /// The guide's and the stories' samples, and the battle, which opens on its section's interlude the first time a
    /// section is fought, as a player sees it.
    static bool showsAGuideByDesign(const std::string& name) {
        return name.starts_with("guide.") || name.starts_with("story.") || name.ends_with(".guide") ||
               name == "scene.chapterScene.battleDialog";
    }

    /// The share of the frame's pixels that are not near black.
    double litShare() {
        platform->drawNow();
        const std::string pixels = platform->screen()->readPixels();
        std::size_t lit = 0, all = pixels.size() / 4;
        for (std::size_t p = 0; p < all; ++p) {
            const auto at = [&](std::size_t c) { return static_cast<unsigned char>(pixels[p * 4 + c]); };
            lit += std::max({at(0), at(1), at(2)}) > 40;
        }
        return all ? double(lit) / double(all) : 0;
    }
};

TEST_P(SampleRoleCatalogue, EverySampleShowsItsScreenWithNoGuideOverItAndNoneIsBlack) {
    const auto names = catalogue.names();
    ASSERT_GT(names.size(), 40u);
    for (const auto& name : names) {
        // What the sample before left on show goes first, as a player's guide would have ended.
        gameUI::guide::removeLayer();
        if (auto layer = gameUI::story::story().layer()) layer.remove();
        // Seen while it opens, for the cards and toasts that go by themselves.
        if (!openEntry(name, 500)) continue;
        EXPECT_GT(litShare(), 0.0005) << name << " is a black screen";
        driver.wait(1500);
        if (!showsAGuideByDesign(name)) {
            EXPECT_FALSE(gameUI::guide::hasLayer()) << name << ": a guide record stands over the sample";
            EXPECT_FALSE(gameUI::story::story().layer()) << name << ": a story dialog stands over the sample";
        }
    }
}

// A bar is seen on what carries it: the chat bar on the painted map (given time to load its picture), the team's bar
// at the foot of the fleet's board, not alone on black.
TEST_P(SampleRoleCatalogue, TheChatBarsStandOnWhatCarriesThem) {
    for (const char* name : {"chatScene.chatBar", "chatScene.teamChatBar"}) {
        if (!openEntry(name, 1500)) continue;
        // Alone, the bar lights under a hundredth of the frame; the map lights it all, the board's rows a third.
        EXPECT_GT(litShare(), 0.2) << name << " is a bar on black";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleRoleCatalogue, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             std::string lang = p.param;
                             std::erase(lang, '-');
                             return lang;
                         });

}  // namespace
}  // namespace ost::drive::sampleRole
