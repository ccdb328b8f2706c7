/*
 * Opens the buy list through buyItemPop1 with a kind defined by the test and follows a purchase
 * from the tap to its answer. The kind's purchase function records the item id and stores the
 * callback, so the counts and the success listener can be checked before and after answerAll runs
 * it. The tests cover the limit count, the checks that stop a purchase before it is sent, and
 * finding a kind by its registered number.
 */
#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "gameUI/popups/buyItemPop1.hpp"
#include "gameUI/registries/buyListKinds.hpp"
#include "shopFixture.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::gameUI::test {
namespace {

using ost::test::named;

using buyUI::buyItemPop1;

/// A list of one ticket that is sold for gold (or silver) and one that is not for sale, bought through a purchase
/// that answers only when the test says so.
struct BuyListTest : ShopFixture {
    // The login gives 250 gold, enough for two purchases at 100, and 80 silver, which is short of
    // one.
    BuyListTest() { loginWith(250, 80); }
    platform::Ref<platform::Group> parent = platform::create<platform::Group>(platform::Parent(screen));
    std::vector<std::int64_t> sent, heard;
    // Grows in step with sent: each purchase adds its id there and its unanswered callback here.
    std::vector<Callback<const json::value&>> pending;
    bool open = true;
    std::int64_t currency = 1;
    json::value seenData;

    // The functions read open and currency through this at the time they are called, so a test
    // sets those members before the list asks for them. The first offer is item 20122 for typ2 1
    // and item 20123 otherwise; the second has currency -1 and is the one not for sale.
    BuyListKind kind() {
        return {.title = "AllianceWarScene_AllianceWarScene_Btn_Store",
                .offers =
                    [this](std::int64_t typ2, const json::value& data) {
                        seenData = data;
                        return std::vector<BuyOffer>{{.ItemId = typ2 == 1 ? 20122 : 20123,
                                                      .UpperLimit = 10,
                                                      .Price = {currency, 100},
                                                      .LimitCount = 2},
                                                     {.ItemId = 20122, .Price = {-1, 0}, .LimitCount = -1}};
                    },
                .isOpen = [this] { return open; },
                .purchase =
                    [this](std::int64_t id, Callback<const json::value&> done) {
                        sent.push_back(id);
                        pending.push_back(std::move(done));
                    }};
    }
    // Waits 400 ms after opening, so callers get a list that they can tap at once.
    platform::Ref<toolkit::codePromptWgt::PromptFrame> openList(std::int64_t typ2 = 1) {
        auto frame =
            buyItemPop1({.typ2 = typ2,
                         .data = json::value{{"HasBuyItem", json::array{}}},
                         .parent = parent,
                         .buySuccessListener = [this](std::int64_t id, const json::value&) { heard.push_back(id); }},
                        kind());
        ms(400);
        return frame;
    }
    // Finds the button by its price label; the offer that is not for sale has no price of 100 to
    // show.
    toolkit::myWidget::Button* buyButton(const platform::Object& root) { return button(root, "100"); }
    void answerAll() {
        // The callbacks are moved out before they run, because an answer that led to another
        // purchase would push into pending during the loop. The clear makes the moved-from vector
        // certainly empty.
        auto calls = std::move(pending);
        pending.clear();
        for (auto& done : calls) done(json::value{{"Code", 0}});
        // One frame passes so that the rows can show the new counts before the test reads them.
        frames(1);
    }
};

TEST_F(BuyListTest, BuyingLowersTheCountUntilTheLimitThenOnlyToasts) {
    auto frame = openList(2);
    ASSERT_TRUE(frame.exists());
    EXPECT_TRUE(shows(*frame, text("AllianceWarScene_AllianceWarScene_Btn_Store")));
    // The label is LimitCount over UpperLimit, here 2 of 10. Each answered purchase lowers the
    // first number by one.
    EXPECT_TRUE(shows(*frame, " (2/10)"));
    EXPECT_TRUE(seenData.is_object()) << "the kind builds its rows from the record it was given";
    auto* buy = buyButton(*frame);
    ASSERT_NE(buy, nullptr);
    tapOn(*buy);
    frames(1);
    EXPECT_EQ(sent, std::vector<std::int64_t>{20123}) << "typ2 other than 1 sells the second ticket";
    EXPECT_TRUE(heard.empty()) << "the listener waits for the answer";
    answerAll();
    EXPECT_EQ(heard, std::vector<std::int64_t>{20123});
    EXPECT_TRUE(shows(*frame, " (1/10)"));
    // The button is looked up again, so the test does not depend on the old pointer outliving the
    // answer that changed the row.
    tapOn(*buyButton(*frame));
    answerAll();
    EXPECT_TRUE(shows(*frame, " (0/10)"));
    const auto* left = dynamic_cast<const platform::Text*>(named(*frame, "buyLeft"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->fill().color, toolkit::toColor(toolkit::Colour(1008))) << "red once nothing is left";
    ms(3000);
    // A third tap with 0 left: sent keeps its two entries, and the player sees the limit text
    // instead.
    tapOn(*buyButton(*frame));
    frames(1);
    EXPECT_EQ(sent.size(), 2u) << "the limit is reached: nothing more is sent";
    EXPECT_TRUE(stageShows(text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Prompt_Limit")));
}

TEST_F(BuyListTest, ChecksComeBeforeThePurchase) {
    struct Case {
        const char* what;
        bool open;
        std::int64_t currency, gold;
        std::string expect;  // a text that the stage shows afterwards
    };
    // Each row fails one check. The closed list has enough gold, 99 gold is one short of the price
    // of 100, and the silver row has 250 gold but 80 silver against the same price.
    const std::vector<Case> cases{
        {"buying closed", false, 1, 250, text("Public_EventEnd")},
        {"gold short", true, 1, 99, text("Ui_GameUi_CreateTipPrompt2_Btn_Determine")},
        {"silver short", true, 2, 250, text("Public_Item")},
    };
    for (const auto& c : cases) {
        loginWith(c.gold, 80);
        // Each round needs a new parent because the last one was removed with its list. Login,
        // open and currency are set before openList, which builds the offers from them.
        parent = platform::create<platform::Group>(platform::Parent(screen));
        open = c.open, currency = c.currency;
        sent.clear();
        auto frame = openList();
        auto* buy = buyButton(*frame);
        ASSERT_NE(buy, nullptr) << c.what;
        tapOn(*buy);
        ms(400);
        EXPECT_TRUE(sent.empty()) << c.what;
        EXPECT_TRUE(stageShows(c.expect)) << c.what << ": " << c.expect;
        // Removing the parent takes the list down with it, so the next round does not find texts
        // or buttons of this one.
        parent.remove();
        ms(3000);  // the toast fades
    }
}

TEST_F(BuyListTest, AKindIsFoundByItsRegisteredNumber) {
    frame::registered<BuyListKinds>(*client).add(1, kind());
    // No kind is passed here, so the list has to find it under number 1 in the client's registry.
    auto frame = buyItemPop1({.typ = 1, .parent = parent});
    ms(400);
    ASSERT_TRUE(frame.exists());
    EXPECT_TRUE(shows(*frame, " (2/10)"));
    EXPECT_NE(button(*frame, text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Btn_Go")),
              nullptr)
        << "the offer that is not for sale leads to the item's sources";
    expectPictures(*frame, "buy list");
    backKey();
    ms(400);
    EXPECT_FALSE(frame.exists());
    expectNothingLeft("buy list closed by the back key");
}

}  // namespace
}  // namespace ost::gameUI::test
