// The shared activity panels driven by touches: the rank boards (tabs, medals, the own row, the player card, row
// batches, closing), the points shop (its purchase rule, sold-out cells, the refresh strip and its countdown), the
// award preview's captions and panels, the milestone bars (boxes, claims, an empty scale), the credit store (locks,
// the quantity limit, a purchase), the countdown strip, the reward history's days and the achievement list's claims.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/activityPanels/createTaskProgessBar.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawActPoster.hpp"
#include "gameUI/activityPanels/drawAward.hpp"
#include "gameUI/activityPanels/drawAwardPersonal.hpp"
#include "gameUI/activityPanels/drawAwardPreviewPop.hpp"
#include "gameUI/activityPanels/drawEnergy.hpp"
#include "gameUI/activityPanels/drawHistoryAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/drawRankWithSubTab.hpp"
#include "gameUI/activityPanels/foodShop.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/activityPanels/showCreditStore.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/image.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "shopFixture.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::test {
namespace {

using ost::test::named;

using namespace gameUi;

// Collects the objects of that exact name in a breadth-first walk, the root included. Siblings
// come out in child order and shallower objects before deeper ones, which is what lets the tests
// address rows and buttons by index.
std::vector<platform::Object*> allNamed(platform::Object& root, std::string_view name) {
    std::vector<platform::Object*> out;
    std::vector<platform::Object*> walk{&root};
    // The loop counts by index because `walk` grows while it runs; a push_back may move the
    // storage and would invalidate iterators.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (walk[i]->name == name) out.push_back(walk[i]);
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    return out;
}

// Asks only the leaves of the tree: an object that is a group contributes its children and is not
// tested itself. A single greyed leaf is enough for true, so a false means that no leaf under the
// root is grey.
bool anyGreyed(const platform::Object& root) {
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        else if (toolkit::common::isGreyed(*walk[i]))
            return true;
    }
    return false;
}

// Rows for ranks 1 to n with falling scores and predictable ids: row 2 is "P2" with score 998,
// role id "502" and server 7. The tap test recognises the opened card by these values.
std::vector<RankRow> rows(int n) {
    std::vector<RankRow> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(
            {.Name = "P" + std::to_string(i), .Score = 1000 - i, .RId = std::to_string(500 + i), .ServerId = 7});
    return out;
}

// Common ground of the panel tests: a logged-in client whose player-card hook only records its
// calls, plus helpers that put a view on the screen and find things in it by name. The fixtures
// for the shops, bars, strips and boards further down derive from it and add their own recorded
// callbacks.
struct PanelsTest : ShopFixture {
    GameUiHooks hooks;
    // Role id and server of the player cards asked for, in the order of the calls.
    std::vector<std::pair<std::string, std::optional<std::int64_t>>> cards;

    // The hook has to be filled in before it is provided to the client, and both happen before the
    // login.
    PanelsTest() {
        hooks.showRoleInformation = [this](platform::Ref<platform::Group>, std::string rid,
                                           std::optional<std::int64_t> server) { cards.emplace_back(rid, server); };
        client->provide(hooks);
        // As the launcher lends the date formats: durations as "HH:MM:SS".
        sessionHooks.formatTime = [](std::int64_t t, std::int64_t) {
            return fmt::format("{:02}:{:02}:{:02}", t / 3600, t / 60 % 60, t % 60);
        };
        loginWith(100);
    }
    // Takes the screen down while the hooks and `cards` still exist, since members are destroyed
    // only after this body has run.
    ~PanelsTest() override { screen.remove(); }

    // Puts the view on the screen and lets 300 ms pass before handing the same reference back, so
    // a test starts with a settled view. A test that has to see the first frames, such as the one
    // for row batches, inserts its view itself.
    template <class T>
    platform::Ref<T> show(platform::Ref<T> view) {
        screen->insert(view.lock());
        ms(300);
        return view;
    }
    platform::Object& rankList(platform::Object& board) { return *named(board, "rankList"); }
    // Finds only rows that can be tapped, as a row without a role id does not carry this name. The
    // board must have a list: `rankList` dereferences the lookup, so a board that shows just the
    // notice cannot be passed here.
    std::vector<platform::Object*> rankRows(platform::Object& board) { return allNamed(rankList(board), "rankRow"); }
};

// ---- The rank board

TEST_F(PanelsTest, TheRankBoardShowsMedalsTheOwnRowAndOpensThePlayerCardFromARankedRow) {
    auto list = rows(4);
    list.push_back({.Name = "Nobody", .Score = 3});  // no role id: not a button
    std::vector<int> selected;
    // Two lists give two tabs. The own records differ on purpose: the first leaves the name out,
    // the second sets it to an empty text, and the board treats these two cases differently.
    auto board = show(drawRank(
        {.tRankData = std::vector<std::vector<RankRow>>{list, rows(2)},
         .tMyRankData = std::vector<OwnRankRecord>{{.Ranking = 0, .Score = 12}, {.Ranking = 7, .Score = 1, .Name = ""}},
         .onTabSelectListener = [&](int i) { selected.push_back(i); }}));
    // The listener hears of tab 1 when the board opens, without a tap, and tabs are numbered from
    // 1.
    EXPECT_EQ(selected, std::vector<int>{1});
    auto& info = *rankBoard(*board).gRankInfo;
    for (int medal = 1; medal <= 3; ++medal)
        EXPECT_EQ(allNamed(info, "medal" + std::to_string(medal)).size(), 1u) << medal;
    EXPECT_TRUE(allNamed(info, "medal4").empty()) << "row 4 shows its digits";
    EXPECT_EQ(rankRows(*board).size(), 4u) << "the row without a role id is no button";
    const auto shown = textsIn(info);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Lord Wen"), shown.end()) << "own name absent: the nickname";
    ASSERT_NE(named(info, "ownRank"), nullptr);
    EXPECT_EQ(named(info, "ownRank")->name, "ownRank");

    // Index 1 is the second row, "P2", so the card must ask for role 502 on server 7.
    tapOn(*rankRows(*board)[1]);
    ms(50);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].first, "502");
    EXPECT_EQ(cards[0].second, 7);

    auto* tabs = dynamic_cast<toolkit::myWidget::TabBar*>(named(*board, "rankTabs"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->itemArr.size(), 2u);
    tapOn(*tabs->itemArr[1].group);
    ms(50);
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    // The group is read from the board again instead of through `info`, which was taken before the
    // tab changed.
    const auto second = textsIn(*rankBoard(*board).gRankInfo);
    // A name that is present but empty shows the placeholder text; only an absent name falls back
    // to the nickname, as on the first tab.
    EXPECT_NE(std::find(second.begin(), second.end(), text("Ui_ActivityUi_Text_None")), second.end());
}

TEST_F(PanelsTest, TheOwnRankReadsNineNineNinePlusWhenUnranked) {
    // Zero and below mean unranked. The "999+" is no cap on large ranks: 1000 is written out in
    // full.
    for (const auto& [ranking, shown] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "999+"}, {-1, "999+"}, {7, "7"}, {1000, "1000"}})
        EXPECT_EQ(rankParts::ownRankText({.Ranking = ranking}), shown) << ranking;
}

TEST_F(PanelsTest, OneListHasNoTabsAndNoListShowsOnlyTheNotice) {
    int selected = 0;
    // With a single list there is nothing to choose, so no tab bar is built and the selection
    // listener stays silent even at opening, unlike on the board with two lists.
    auto single = show(drawRank(
        {.tRankData = std::vector<std::vector<RankRow>>{rows(3)}, .onTabSelectListener = [&](int) { ++selected; }}));
    EXPECT_EQ(named(*single, "rankTabs"), nullptr);
    EXPECT_EQ(rankRows(*single).size(), 3u);
    EXPECT_EQ(selected, 0);
    single.remove();
    // No lists at all is a different case from a list without rows: the notice takes the place of
    // both the ranking and the own row.
    auto empty = show(drawRank({.tRankData = std::vector<std::vector<RankRow>>{}}));
    EXPECT_TRUE(shows(*empty, text("InstanceScene_InstanceScene_Empty_Tip1")));
    EXPECT_EQ(named(*empty, "rankList"), nullptr);
    EXPECT_EQ(named(*empty, "ownRank"), nullptr);
}

TEST_F(PanelsTest, ALongListIsDrawnTwelveRowsAtATime) {
    // Inserted by hand, since the 300 ms that `show` waits would be enough to draw all 30 rows.
    // The first frame brings 12, and each further 50 ms the next batch: 24, then the remaining 6.
    auto board = platform::Ref<platform::Group>(drawRank({.tRankData = std::vector<std::vector<RankRow>>{rows(30)}}));
    screen->insert(board.lock());
    frames(1);
    EXPECT_EQ(rankRows(*board).size(), 12u);
    ms(50);
    EXPECT_EQ(rankRows(*board).size(), 24u);
    ms(50);
    EXPECT_EQ(rankRows(*board).size(), 30u);
}

TEST_F(PanelsTest, TheCloseButtonCallsBackAfterTheAnimationAndRemovesTheBoard) {
    int closed = 0;
    // Opened without rank data, as closing does not depend on any.
    auto board = show(drawRank({.closeListener = [&] { ++closed; }}));
    auto* close = named(*board, "close");
    ASSERT_NE(close, nullptr);
    // Two taps in a row, both before the hide animation has ended, must still lead to one call of
    // the listener.
    tapOn(*close);
    tapOn(*close);
    EXPECT_EQ(closed, 0) << "not before the hide animation";
    ms(300);
    EXPECT_EQ(closed, 1);
    // The reference turns empty once the board has left the screen, so this checks the removal as
    // well as the callback.
    EXPECT_FALSE(board.exists());
    expectNothingLeft("rank board");
}

// The award board's Rank button stands in the title row; the rank board that it opens hangs its close button over
// the frame's top right corner, below that row, and the two buttons keep apart.
TEST_F(PanelsTest, TheAwardBoardsRankButtonStandsClearOfTheRankBoardsCloseButton) {
    // The rank board opens inside the award board, which is why both buttons can be found under
    // the same root and compared in the same coordinates.
    auto board = show(activityUi::drawAward({.tRedKey = {"rankA", "rankB"}}));
    auto* rank = named(*board, "rankButton");
    ASSERT_NE(rank, nullptr);
    tapOn(*rank);
    ms(300);
    auto* rankBoard = named(*board, "rankBoard");
    ASSERT_NE(rankBoard, nullptr);
    auto* close = named(*rankBoard, "close");
    ASSERT_NE(close, nullptr);
    // The y axis points down: the Rank button's lower edge plus a gap of 8 has to lie above the
    // close button's upper edge.
    const Rect r = rank->contentBounds(), shut = close->contentBounds();
    EXPECT_LE(r.yMax + 8, shut.yMin) << "rank button " << r.yMin << ".." << r.yMax << ", close " << shut.yMin << ".."
                                     << shut.yMax;
    auto* title = named(*board, "title");
    if (title) {
        const Rect t = title->contentBounds();
        EXPECT_LT(r.yMin, t.yMax) << "the Rank button shares the title's row";
    }
}

TEST_F(PanelsTest, SubTabsPickTheListFromTheMainAndTheSubTab) {
    std::vector<int> drawn;
    // Two main tabs with two sub-tabs each address four lists, numbered (main - 1) * 2 + sub. Only
    // lists 1 and 2 are given here, so the second main tab leads to lists that do not exist.
    auto board = show(drawRankWithSubTab({.rank = {.tRankData = std::vector<std::vector<RankRow>>{rows(1), rows(2)},
                                                   .onTabSelectListener = [&](int k) { drawn.push_back(k); }}}));
    auto* main = dynamic_cast<toolkit::myWidget::TabBar*>(named(*board, "mainTabs"));
    ASSERT_NE(main, nullptr);
    // Looked up anew at each call, so that no pointer to the sub-tab bar is held across a tap on a
    // main tab.
    const auto sub = [&] {
        auto* bar = dynamic_cast<toolkit::myWidget::TabBar*>(named(*named(*board, "subTabs"), "tabBar"));
        return bar;
    };
    tapOn(*sub()->itemArr[1].group);
    ms(50);
    EXPECT_EQ(rankRows(*rankBoard(*board).gRankInfo).size(), 2u);
    tapOn(*main->itemArr[1].group);
    ms(50);
    tapOn(*sub()->itemArr[1].group);
    ms(50);
    EXPECT_TRUE(rankRows(*rankBoard(*board).gRankInfo).empty()) << "list 4 was not given: an empty list";
    tapOn(*main->itemArr[0].group);
    ms(50);
    // In order: opening draws 1, sub-tab 2 draws 2, main tab 2 draws 3, its sub-tab 2 draws 4, and
    // main tab 1 goes back to 1 although sub-tab 2 was the last one chosen there.
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 1})) << "a main tab returns to its first sub-tab";
}

// ---- The points shop

struct ShopTest : PanelsTest {
    // What the shop asked its caller to buy: the entry's item and the count.
    struct Bought {
        std::int64_t itemId, count;
    };
    std::vector<Bought> bought;
    // Opens a shop whose purchases are only recorded, unless the test brings its own listener. The
    // default one never calls the update function it receives, so points and stock in the shop
    // stay as they were given.
    platform::Ref<IntegralShop> open(IntegralShopOptions o) {
        if (!o.btnListener)
            o.btnListener = [this](const ShopEntry& e, ShopCell&, std::int64_t n, std::function<void()>) {
                bought.push_back({e.itemId, n});
            };
        return show(createIntegralShop(std::move(o)));
    }
    // The button of cell `i`, counted from 0. Entries without an item configuration get no cell,
    // so this index can differ from the one in the data list. An index out of range throws.
    toolkit::myWidget::Button& buyOf(IntegralShop& shop, std::size_t i) { return *shop.cells.at(i)->btnBuy.get(); }
    // Null while no quantity popup is open inside this shop, which is how the tests tell an
    // immediate purchase from one that asks for a count.
    ItemUsePopup* quantity(IntegralShop& shop) { return dynamic_cast<ItemUsePopup*>(named(shop, "quantityPopup")); }
};

TEST_F(ShopTest, MoreThanFiveTimesThePriceOpensTheQuantityPopupLimitedByPointsAndStock) {
    // The popup opens only when the points exceed five times the price: with a price of 100, 600
    // points open it and exactly 500 do not. Its limit is the smaller of points / price and the
    // stock left: min(6, 8) = 6 and min(6, 4) = 4. The flag for single purchases suppresses it
    // whatever the points are.
    struct Case {
        std::int64_t points, left;
        bool single;
        // Empty where the tap has to buy one piece at once. This includes the case of 50 points,
        // less than the price: the shop still calls the listener and leaves the decision to it.
        std::optional<std::int64_t> popupMax;
    } cases[] = {{600, 8, false, 6}, {600, 4, false, 4}, {500, 8, false, {}}, {50, 8, false, {}}, {600, 8, true, {}}};
    for (const auto& c : cases) {
        bought.clear();
        auto shop = open({.dataList = {{.itemId = 1, .limit = 10, .price = 100, .left = c.left}},
                          .integral = c.points,
                          .isBuySingle = c.single});
        tapOn(buyOf(*shop, 0));
        ms(300);
        auto* popup = quantity(*shop);
        EXPECT_EQ(popup != nullptr, c.popupMax.has_value()) << c.points << " " << c.left;
        if (popup) {
            // While the popup is open nothing may have been bought; the listener is called only on
            // confirmation.
            EXPECT_EQ(popup->maxCount(), *c.popupMax);
            EXPECT_TRUE(bought.empty());
        } else {
            ASSERT_EQ(bought.size(), 1u) << c.points;
            EXPECT_EQ(bought[0].count, 1);
        }
        shop.remove();
        frames(2);
    }
}

TEST_F(ShopTest, ConfirmingTheQuantityBuysTheChosenCountAndTheCallerUpdatesTheCell) {
    // Stands for the caller's own balance. The shop gets its value at opening and reads it again
    // through `getIntegral`, so a change made in the listener can reach it.
    std::int64_t points = 600;
    auto shop = open({.dataList = {{.itemId = 1, .limit = 10, .price = 100, .left = 8}},
                      .integral = points,
                      .btnListener =
                          [&](const ShopEntry&, ShopCell& cell, std::int64_t n, std::function<void()> update) {
                              // The shop does not book the purchase itself; its caller does. For a
                              // count of 3 the balance falls from 600 to 300, the cell is told the
                              // new points and a stock of 8 - 3 = 5 out of 10, and `update` is
                              // called last, when the balance is already right.
                              points -= n * 100;
                              cell.upDateScore(points);
                              cell.upDataLimitInfo(8 - n, 10);
                              update();
                              bought.push_back({1, n});
                          },
                      .getIntegral = [&] { return points; }});
    tapOn(buyOf(*shop, 0));
    ms(300);
    auto* popup = quantity(*shop);
    ASSERT_NE(popup, nullptr);
    // Two steps up the slider, by its plus button, from one to three.
    for (int i = 0; i < 2; ++i) {
        tapOn(*popup->slideBar->btnPlus);
        ms(100);
    }
    // Guards the rest of the test: the popup starts at 1, and two steps must have made it 3 before
    // the purchase is confirmed.
    ASSERT_EQ(popup->count(), 3);
    tapOn(*popup->btnBuy);
    ms(300);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].count, 3);
    // Both the shop's own figure and the text on the screen must follow, as must the cell's stock.
    EXPECT_EQ(shop->points(), 300);
    EXPECT_TRUE(shows(
        *shop, toolkit::langFill("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Integral",
                                 {{"num", 300}})));
    EXPECT_TRUE(shows(*shop, toolkit::langFill("Public_Proportion_WithBrace", {{"have", 5}, {"need", 10}})));
}

TEST_F(ShopTest, SoldOutCellsDiscountBadgesAndTheTipFollowTheirEntries) {
    // One entry for each case: sold out, discounted, a discount value that means full price, and
    // an item id that has no configuration. The last one must vanish without leaving an empty
    // cell, so four entries give three cells.
    auto shop = open({.dataList = {{.itemId = 1, .limit = 5, .price = 10, .left = 0},
                                   {.itemId = 2, .limit = 5, .price = 10, .left = 2, .discount = 8},
                                   {.itemId = 3, .limit = 5, .price = 10, .left = 2, .discount = 10},
                                   {.itemId = 999999, .limit = 5, .price = 10, .left = 2}},
                      .isShowButtomTxt = false});
    ASSERT_EQ(shop->cells.size(), 3u) << "an item without configuration is left out";
    // The sold-out mark and the buy button take turns: a stock of 0 hides the one and shows the
    // other.
    EXPECT_FALSE(shop->cells[0]->btnBuy->isVisible);
    EXPECT_TRUE(shop->cells[0]->soldOut->isVisible);
    EXPECT_TRUE(shop->cells[1]->btnBuy->isVisible);
    EXPECT_NE(named(*shop->cells[1], "discount"), nullptr);
    // The discount is stored in tenths of the price still to pay: 8 means 80 percent, shown as 20
    // off. A value of 10 takes nothing off and so gets no badge.
    EXPECT_TRUE(shows(*shop->cells[1], toolkit::langFill("FeastScene_Feast_Text_Discount", {{"num", 20}})));
    EXPECT_EQ(named(*shop->cells[2], "discount"), nullptr);
    EXPECT_FALSE(shop->txtBtmTip.exists()) << "present, even false, hides the tip";
    // An entry may also come as a plain array; its sixth number is the discount.
    EXPECT_EQ(readShopEntry(*parseJson("[7, 1, 300, 1, 4, 9]")).discount, 9);
    EXPECT_EQ(readShopEntry(*parseJson("[7, 1, 300, 1]")).left, 1);
}

TEST_F(ShopTest, TheRefreshStripCountsDownAndReportsItsEndOnce) {
    int refreshes = 0, timeouts = 0;
    // The end time is set against the server's clock, because that is the clock the strip counts
    // by.
    const std::int64_t now = panelClock::serverNow();
    auto shop =
        open({.dataList = {{.itemId = 1, .limit = 5, .price = 10, .left = 2}},
              .onRefreshListener = [&](IntegralShop&) { ++refreshes; },
              .onTimeOutRefreshItems = [&](IntegralShop&) { ++timeouts; },
              .isShowFlashInfo = false,
              .flashInfo = FlashInfo{.costGoldNum = 20, .leftFreshTims = 1, .maxFreshTimes = 5, .endTime = now + 3}});
    ASSERT_TRUE(shop->txtTime.exists()) << "present, even false, shows the strip";
    EXPECT_EQ(shop->txtTime->text(), "00:00:03");
    // One refresh is left, so this tap is reported.
    tapOn(*shop->btnFresh);
    ms(50);
    EXPECT_EQ(refreshes, 1);
    // Running out of refreshes switches the button off, and a later count of 3 does not bring it
    // back. Neither of the two taps that follow may reach the listener.
    shop->updateFreshCount(0, 5);
    tapOn(*shop->btnFresh);
    shop->updateFreshCount(3, 5);
    tapOn(*shop->btnFresh);
    ms(50);
    EXPECT_EQ(refreshes, 1) << "disabled for good";
    // Five seconds take the three-second countdown well past its end: the text has to stop at zero
    // rather than go negative, and the end must be reported once and not again on later ticks.
    ms(5000);
    EXPECT_EQ(shop->txtTime->text(), "00:00:00");
    EXPECT_EQ(timeouts, 1);
    // Starts a countdown that is still running when the shop goes, so that the check for a
    // leftover timer has something to find.
    shop->refreshTimeInfo({.endTime = now + 100});
    shop.remove();
    frames(2);
    EXPECT_FALSE(client->timerListener().havaListenerByKey(IntegralShop::kTimerKey)) << "gone with the shop";
}

// ---- The award preview

TEST_F(PanelsTest, AwardPreviewCaptionsFollowTheStagesAndPanelsGrowByRowsOfSeven) {
    // The four stage values bound the distance bands: band 1 runs from 0 to 500, band 2 from 500
    // to 1200, and so on.
    AwardPreviewPopOptions o{.typ = 1, .sources = {.stageMeters = [] {
                                           return std::vector<std::int64_t>{0, 500, 1200, 2000};
                                       }}};
    // The first band names both its bounds. The fourth begins at the last stage, 2000, and has no
    // upper bound, so it uses another wording with a single number. A fifth band has no stage to
    // begin at and gets an empty caption.
    EXPECT_EQ(awardPreviewCaption(o, 1, 1),
              toolkit::langFill(
                  "HorseRaceScene_HorseRaceScene_Text1",
                  {{"typ", text("HorseRaceScene_HorseRaceTrackDialog_Text_Ranch1")}, {"num1", 0}, {"num2", 500}}));
    EXPECT_EQ(awardPreviewCaption(o, 4, 2),
              toolkit::langFill("HorseRaceScene_HorseRaceScene_Text2",
                                {{"typ", text("HorseRaceScene_HorseRaceTrackDialog_Text_Ranch4")}, {"num1", 2000}}));
    EXPECT_EQ(awardPreviewCaption(o, 5, 1), "") << "more bands than stages";
    // A panel is 16 high plus 90 for each begun row of seven awards: 7 awards need one row, 106; 8
    // need two, 196; 15 need three, 286. Without awards only the 16 remain.
    for (const auto& [n, h] :
         std::vector<std::pair<std::size_t, double>>{{0, 16}, {1, 106}, {7, 106}, {8, 196}, {15, 286}})
        EXPECT_EQ(awardPanelHeight(n), h) << n;

    const AwardPairList one{{1, 5}};
    // The outer list holds the tabs, the inner one the bands of a tab. The second tab's last band
    // has no awards and must still be drawn.
    o.listData = {{one, one}, {one, {}}};
    auto popup = show(drawAwardPreviewPop(o));
    ASSERT_NE(named(*popup, "previewTabs"), nullptr);
    EXPECT_TRUE(shows(*popup, text("HorseRaceScene_HorseRaceScene_Text4")));
    auto* tabs = dynamic_cast<toolkit::myWidget::TabBar*>(named(*popup, "previewTabs"));
    tapOn(*tabs->itemArr[1].group);
    ms(50);
    EXPECT_TRUE(shows(*popup, text("HorseRaceScene_HorseRaceScene_Text5")));
    EXPECT_EQ(allNamed(*popup, "band").size(), 2u);

    // With one list there is nothing to switch between, so the tabs are left out, and the other
    // type brings its own tip text.
    auto feast = show(drawAwardPreviewPop({.typ = 2, .listData = {{one}}}));
    EXPECT_EQ(named(*feast, "previewTabs"), nullptr);
    EXPECT_TRUE(
        shows(*feast, text("UniversalActivitiesScene_UniversalActivitiesDetail_StageRewardDialog_Txt_FeastTip")));
}

// ---- The milestone bars

struct BarTest : PanelsTest {
    // Box numbers counted from 1: `asked` from taps that request a claim, `previews` from taps on
    // boxes that cannot be claimed.
    std::vector<int> asked, previews;
    // The completion callbacks of the requested claims, kept so that a test decides when, and how
    // often, a claim succeeds.
    std::vector<ClaimDone> pending;
    int received = 0;
    // Options whose callbacks write into this fixture. `data` has one entry for each milestone, 0
    // while its box is unclaimed; it is shared with the bar, which sets the entry to 1 when the
    // claim succeeds, so the test can read the result there.
    TaskProgressOptions options(std::vector<double> milestones, double init, std::shared_ptr<std::vector<int>> data) {
        return {.tCoordinate = std::move(milestones),
                .initValue = init,
                .activityData = std::move(data),
                .ActionListener =
                    [this](int i, ClaimDone done) {
                        asked.push_back(i);
                        pending.push_back(std::move(done));
                    },
                .receiveListener = [this](const json::value&) { ++received; },
                .showAwardListener = [this](int i) { previews.push_back(i); }};
    }
};

TEST_F(BarTest, ReachedBoxesBecomeClaimableAndAClaimGreysTheBoxOnce) {
    auto data = std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0});
    auto bar = show(createTaskProgessBar(options({100, 200, 300}, 150, data)));
    // A value of 150 has passed the milestone at 100 but not the one at 200, so one box is
    // claimable, and one box glows.
    EXPECT_TRUE(bar->isClaimable(1));
    EXPECT_FALSE(bar->isClaimable(2));
    EXPECT_EQ(allNamed(*bar, "boxLight").size(), 1u);
    // Raising the value to 250 adds the second box at once, before any time passes.
    bar->updateAwardBox(250, true);
    EXPECT_TRUE(bar->isClaimable(2));
    EXPECT_FALSE(bar->isClaimable(3));
    ms(300);
    tapOn(*bar->imgAwardBox[0]);
    ms(50);
    // The first request has not been answered yet, so the box still asks for a claim. The bar does
    // not block a repeated request; it relies on taking only the first completion.
    tapOn(*bar->imgAwardBox[0]);
    ms(50);
    EXPECT_EQ(asked, (std::vector<int>{1, 1})) << "claimable until the claim succeeds";
    // Both requests are answered with success. The first greys the box and tells the listener; the
    // second finds the box already claimed and must not report it again.
    pending[0](json::object{{"ok", true}});
    pending[1](json::object{{"ok", true}});
    EXPECT_EQ(received, 1) << "a second completion changes nothing";
    EXPECT_EQ((*data)[0], 1);
    ms(200);
    EXPECT_TRUE(anyGreyed(*bar->imgAwardBox[0])) << "the claimed box turns grey";
    EXPECT_FALSE(anyGreyed(*bar->imgAwardBox[1]));
    EXPECT_DOUBLE_EQ(bar->imgAwardBox[0]->rotation, 0);
    // Box 1 is claimed and box 3 is not reached; in either state a tap leads to the preview of the
    // awards and not to a claim.
    tapOn(*bar->imgAwardBox[0]);
    tapOn(*bar->imgAwardBox[2]);
    ms(50);
    EXPECT_EQ(previews, (std::vector<int>{1, 3}));
    EXPECT_EQ(allNamed(*bar, "boxLight").size(), 1u) << "only box 2 still glows";
}

TEST_F(BarTest, AFallingValueReachesMilestonesFromAbove) {
    auto data = std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0});
    // The milestones run downwards from a maximum of 1. With the direction set to -1 a milestone
    // counts as reached once the value has fallen to it or below: 0.4 has passed 0.75 and 0.5 but
    // not 0.25.
    auto o = options({0.75, 0.5, 0.25}, 1, data);
    o.maxValue = 1;
    o.getAwardDirection = -1;
    auto bar = show(createTaskProgessBar(o));
    bar->updateAwardBox(0.4, true);
    EXPECT_TRUE(bar->isClaimable(1));
    EXPECT_TRUE(bar->isClaimable(2));
    EXPECT_FALSE(bar->isClaimable(3));
}

TEST_F(BarTest, ABarWithoutMilestonesOrMaximumIsDrawnEmpty) {
    // The fill is value / (1.04 * maximum), held between 0 and 1. At the maximum itself a little
    // room stays free, 100 / 104, and the bar is full only from 104 on. A maximum of 0 or below
    // gives 0, which keeps the division from being made.
    for (const auto& [v, max, fill] : std::vector<std::tuple<double, double, double>>{
             {5, 0, 0}, {5, -1, 0}, {100, 100, 1 / 1.04}, {104, 100, 1}, {200, 100, 1}, {0, 100, 0}})
        EXPECT_DOUBLE_EQ(milestoneFill(v, max), fill) << v << " of " << max;
    // No milestones and no maximum leave the maximum at 0. The bar must draw empty for the initial
    // 30 and stay empty after the update to 50, instead of ending up with an undefined width.
    auto bar = show(createTaskProgessBar({.initValue = 30}));
    EXPECT_EQ(bar->maxValue, 0);
    EXPECT_DOUBLE_EQ(bar->progressExp->fraction(), 0);
    bar->updateAwardBox(50);
    ms(300);
    EXPECT_DOUBLE_EQ(bar->progressExp->fraction(), 0);
}

TEST_F(BarTest, TheBarbarianKingBarLabelsPercentages) {
    // The milestone 0.5 of a maximum of 1 is labelled as a percentage. The two kinds of bar take
    // the same options and differ in the label: the plain one writes "50%", the other fills a
    // language text with 50.
    auto o = options({0.5}, 0, std::make_shared<std::vector<int>>(std::vector<int>{0}));
    o.maxValue = 1;
    o.isPercentage = true;
    auto plain = show(createTaskProgessBar(o));
    EXPECT_TRUE(shows(*plain, "50%"));
    auto king = show(createBarbarianKingProgessBar(o));
    EXPECT_TRUE(shows(*king, toolkit::langFill("Public_Percent_Type", {{"num", 50}})));
}

// Finds item icons by their type, since they are compared before and after a purchase and not
// looked up by name. The walk is the same breadth-first one as in `allNamed`.
std::vector<platform::Object*> itemIcons(platform::Object& root) {
    std::vector<platform::Object*> out, walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (dynamic_cast<ItemIcon*>(walk[i])) out.push_back(walk[i]);
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    return out;
}

// ---- The credit store

struct CreditTest : PanelsTest {
    // Requests and the callbacks that answer them share their index, so `answers[0]` settles
    // `requests[0]`. A test plays the server by calling the answer.
    std::vector<activityUi::CreditBuyRequest> requests;
    std::vector<activityUi::CreditBuyDone> answers;
    // Opens a store in which one stage is unlocked and one is not: an intimacy of 200 reaches the
    // stage at 100 but not the one at 300. The outer list of `goods` therefore needs an entry for
    // each of the two stages. Through `keep` a test gets the same goods that the store holds and
    // can see what the store writes into them.
    platform::Ref<activityUi::CreditStore> open(
        std::int64_t credit, std::vector<std::vector<activityUi::CreditGood>> goods,
        std::shared_ptr<std::vector<std::vector<activityUi::CreditGood>>>* keep = nullptr) {
        auto shared = std::make_shared<std::vector<std::vector<activityUi::CreditGood>>>(std::move(goods));
        if (keep) *keep = shared;
        return show(activityUi::showCreditStore(
            {.credit = credit,
             .intimacy = 200,
             .tStage = {100, 300},
             .tItems = shared,
             .actionListener = [this](const activityUi::CreditBuyRequest& r, activityUi::CreditBuyDone done) {
                 requests.push_back(r);
                 answers.push_back(std::move(done));
             }}));
    }
    // Buy buttons of one stage, in the order of its goods. The stage has to be on display, since
    // the lookup is dereferenced.
    std::vector<platform::Object*> buys(platform::Object& store, std::string_view stage) {
        return allNamed(*named(store, stage), "creditBuy");
    }
};

TEST_F(CreditTest, ALockedStageOnlyToastsAndTheQuantityLimitFollowsCreditAndStock) {
    // The limit is the smaller of the stock and what the credit pays for, rounded down: 75 / 10
    // gives 7, below the stock of 20. A price of 0 leaves the credit out of it, which also avoids
    // a division by zero.
    EXPECT_EQ(activityUi::creditBuyLimit(6, 60, 10), 6);
    EXPECT_EQ(activityUi::creditBuyLimit(20, 75, 10), 7);
    EXPECT_EQ(activityUi::creditBuyLimit(20, 75, 0), 20) << "a free good is limited by its stock alone";
    auto store = open(
        75, {{{.itemId = 1, .num1 = 20, .num2 = 20, .price = 10}, {.itemId = 2, .num1 = 6, .num2 = 6, .price = 10}},
             {{.itemId = 3, .num1 = 2, .num2 = 2, .price = 10}}});
    EXPECT_NE(named(*store, "stageLocked"), nullptr);
    EXPECT_FALSE(allNamed(*named(*store, "stageLocked"), "lock").empty());
    EXPECT_TRUE(allNamed(*named(*store, "stageUnlocked"), "lock").empty());
    // A locked stage still shows its buttons, and a tap on one has to explain itself with a toast
    // without sending a request.
    tapOn(*buys(*store, "stageLocked")[0]);
    ms(50);
    EXPECT_TRUE(stageShows(text("Public_Locked")));
    EXPECT_TRUE(requests.empty());
    tapOn(*buys(*store, "stageUnlocked")[0]);
    ms(300);
    auto* popup = dynamic_cast<ItemUsePopup*>(named(*store, "quantityPopup"));
    ASSERT_NE(popup, nullptr);
    // The popup opened from the first good uses the same limit: 20 in stock, but 75 credit at 10
    // apiece allow 7.
    EXPECT_EQ(popup->maxCount(), 7);
}

TEST_F(CreditTest, BuyingTheLastGoodMarksItSoldOutAndFliesItToTheFooter) {
    std::shared_ptr<std::vector<std::vector<activityUi::CreditGood>>> goods;
    // A single piece in stock makes the store ask for it directly, without a popup. The second
    // stage is there but holds no goods.
    auto store = open(50, {{{.itemId = 1, .num1 = 1, .num2 = 1, .price = 10}}, {}}, &goods);
    tapOn(*buys(*store, "stageUnlocked")[0]);
    ms(50);
    ASSERT_EQ(requests.size(), 1u);
    // The request names the stage by its threshold, 100, and not by its position. The count is
    // left out when no quantity was chosen.
    EXPECT_EQ(requests[0].stage, 100);
    EXPECT_EQ(requests[0].itemId, 1);
    EXPECT_FALSE(requests[0].itemCount.has_value());
    // Taken before the answer, so that the one icon added by the flight can be told apart from the
    // icons of the cells.
    const auto iconsBefore = itemIcons(*store);
    // The answer carries the new credit, 50 - 10 = 40, and the stock that is left, 0.
    answers[0](40, 0);
    frames(2);
    // The flight: one more item icon, which ends its curve at the footer's middle, 505 below the content's centre.
    const auto iconsAfter = itemIcons(*store);
    ASSERT_EQ(iconsAfter.size(), iconsBefore.size() + 1);
    platform::Object* flying = nullptr;
    // The new icon is the one that was not in the earlier list; its place in the walk is not
    // relied on.
    for (auto* o : iconsAfter)
        if (std::find(iconsBefore.begin(), iconsBefore.end(), o) == iconsBefore.end()) flying = o;
    ASSERT_NE(flying, nullptr);
    const platform::Ref<platform::Object> flight(
        std::static_pointer_cast<platform::Object>(flying->shared_from_this()));
    // Read close to the end of the curve, hence the tolerance of 10 around the target.
    ms(390);
    EXPECT_NEAR(flight->x, 0, 10);
    EXPECT_NEAR(flight->y, 505, 10);
    // The store writes the remaining stock back into the shared goods, so the caller's data agrees
    // with what is shown.
    EXPECT_EQ((*goods)[0][0].num1, 0);
    EXPECT_EQ(store->credit(), 40);
    EXPECT_TRUE(named(*store, "soldOut")->isVisible);
    EXPECT_FALSE(buys(*store, "stageUnlocked")[0]->isVisible);
    EXPECT_TRUE(shows(*store, toolkit::langFill("LanternScene_LanternScene_Text_Integral", {{"num", 40}})));
}

// ---- The cells of both shops in every language

bool overlaps(const Rect& a, const Rect& b) {
    // All four comparisons are strict: rectangles that merely share an edge do not overlap. A span
    // of 0 to 10 beside one of 10 to 20 is still clear.
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

/// A text's line as tall as its font, about its middle: the glyphs, without the line's spacing above and below.
Rect lineOf(platform::Object& o) {
    Rect r = o.contentBounds();
    if (auto* t = dynamic_cast<platform::Text*>(&o)) {
        // For a font size of 20 in a box from 0 to 40 the middle is 20 and the half 10, so the
        // line counts as 10 to 30. The width stays that of the box, and an object that is not a
        // text keeps its bounds unchanged.
        const double middle = (r.yMin + r.yMax) / 2, half = t->fontSize() / 2;
        r.yMin = middle - half, r.yMax = middle + half;
    }
    return r;
}

/// The face of a button or of a sold-out mark that the player sees: its first picture.
Rect faceOf(platform::Object& o) {
    // A button's whole bounds would take in its label and other children, so its default picture
    // is measured.
    if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(&o); b && b->_default) return b->_default->contentBounds();
    // For another group, the first direct child that is not a text stands for it; if there is
    // none, the object's full bounds are used.
    if (auto* g = dynamic_cast<platform::Group*>(&o))
        for (const auto& c : g->children())
            if (!dynamic_cast<platform::Text*>(c.get())) return c->contentBounds();
    return o.contentBounds();
}

// A cell's count stays clear of its buy button and of the sold-out mark that takes the button's place, in the points
// shop and the credit store, in English, Chinese and Arabic.
TEST_F(CreditTest, EachCellsCountStaysClearOfItsButtonAndOfItsSoldOutMarkInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        // After a restart in another language the hooks and the login made in the constructor have
        // to be repeated for the client before a panel is opened.
        restart(lang);
        client->provide(hooks);
        loginWith(100);
        // One cell in stock and one sold out, because their counts are texts of different lengths.
        auto shop = show(createIntegralShop({.dataList = {{.itemId = 1, .limit = 10, .price = 100, .left = 8},
                                                          {.itemId = 2, .limit = 5, .price = 10, .left = 0}},
                                             .integral = 600}));
        ASSERT_EQ(shop->cells.size(), 2u);
        // In both cells the count is checked against the button and the mark, also against the one
        // that is hidden at the moment: the two change places when the stock runs out, while the
        // count stays where it is.
        for (auto& cell : shop->cells) {
            const Rect count = lineOf(*cell->txtLimitNum);
            EXPECT_FALSE(overlaps(count, faceOf(*cell->btnBuy))) << lang << " points shop, button";
            EXPECT_FALSE(overlaps(count, faceOf(*cell->soldOut))) << lang << " points shop, sold out";
        }
        shop.remove();
        // The same pair of cases for the credit store: 6 of 10 left, and 0 of 2 left.
        auto store = open(
            75, {{{.itemId = 1, .num1 = 6, .num2 = 10, .price = 10}, {.itemId = 2, .num1 = 0, .num2 = 2, .price = 10}},
                 {}});
        // The three lists are matched by index. This works because the walk meets the cells in the
        // same order for each of the names.
        const auto counts = allNamed(*store, "exchanges"), buttons = allNamed(*store, "creditBuy"),
                   marks = allNamed(*store, "soldOut");
        ASSERT_EQ(counts.size(), 2u);
        ASSERT_EQ(marks.size(), 2u);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_FALSE(overlaps(lineOf(*counts[i]), faceOf(*buttons[i]))) << lang << " credit store, button";
            EXPECT_FALSE(overlaps(lineOf(*counts[i]), faceOf(*marks[i]))) << lang << " credit store, sold out";
        }
        store.remove();
        frames(2);
    }
}

// A points-shop cell's long name takes two lines at a readable size inside its cell, and a discount tag hangs in the
// cell's corner clear of the item's icon, in English, Chinese and Arabic.
TEST_F(CreditTest, APointsShopCellsLongNameStaysReadableAndItsDiscountTagClearsTheIconInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        client->provide(hooks);
        loginWith(100);
        // Both entries carry a discount, so the tag has to be found in both cells; 217 is the item
        // with the long name and 1 serves for comparison.
        auto shop =
            show(createIntegralShop({.dataList = {{.itemId = 217, .limit = 1, .price = 450, .left = 1, .discount = 9},
                                                  {.itemId = 1, .limit = 10, .price = 100, .left = 8, .discount = 6}},
                                     .integral = 600}));
        ASSERT_EQ(shop->cells.size(), 2u) << lang;
        for (auto& cell : shop->cells) {
            auto* name = dynamic_cast<platform::Text*>(named(*cell, "itemName"));
            platform::Object* icon = nullptr;
            // The icon is searched by type among the cell's direct children.
            for (const auto& c : cell->children())
                if (dynamic_cast<ItemIcon*>(c.get())) icon = c.get();
            auto* tag = named(*cell, "discount");
            ASSERT_TRUE(name && icon && tag) << lang;
            // A long name may be shrunk to fit, but not below 20.
            EXPECT_GE(name->fontSize(), 20) << lang << ": " << name->text();
            // The name is measured with its whole box, both lines included, and has to stay inside
            // the cell's left and right edges.
            const Rect n = name->contentBounds(), box = cell->contentBounds();
            EXPECT_GE(n.xMin, box.xMin) << lang << ": " << name->text();
            EXPECT_LE(n.xMax, box.xMax) << lang << ": " << name->text();
            EXPECT_FALSE(overlaps(n, faceOf(*cell->btnBuy))) << lang << ": " << name->text();
            EXPECT_FALSE(overlaps(lineOf(*cell->txtLimitNum), faceOf(*cell->btnBuy))) << lang << ": its count";
            // The count is reduced to the height of its glyphs while the name keeps its full box,
            // so the spacing around the count's line does not report a false collision.
            EXPECT_FALSE(overlaps(lineOf(*cell->txtLimitNum), n)) << lang << ": its count";
            EXPECT_FALSE(overlaps(faceOf(*tag), icon->contentBounds()))
                << lang << ": the tag " << faceOf(*tag).xMax << ", " << faceOf(*tag).yMax << ", the icon "
                << icon->contentBounds().xMin << ", " << icon->contentBounds().yMin;
        }
        shop.remove();
        frames(2);
    }
}

// The Ramadan board's main tabs keep a margin inside their faces' rims, in Chinese and Arabic. (English keeps "Raise
// score", the name its Ramadan screens give that score everywhere, a little closer to the rim.)
TEST_F(PanelsTest, TheMainTabsLabelsStandInsideTheirFacesInChineseAndArabic) {
    for (const char* lang : {"zh-cn", "ar"}) {
        restart(lang);
        client->provide(hooks);
        // The labels are read from the client's texts after the restart, so they come in the
        // language under test.
        auto board =
            show(drawRankWithSubTab({.rank = {.tRankData = std::vector<std::vector<RankRow>>{rows(1), rows(2)},
                                              .tLabel = std::vector<std::string>{text("RamadanScene_Title16"),
                                                                                 text("RamadanScene_Title17")}}}));
        auto* main = dynamic_cast<toolkit::myWidget::TabBar*>(named(*board, "mainTabs"));
        ASSERT_NE(main, nullptr) << lang;
        for (const auto& tab : main->itemArr) {
            auto* label = dynamic_cast<platform::Text*>(tab.txt_label.get());
            ASSERT_TRUE(label && tab.item && tab.item->_default) << lang;
            // At least 10 px must remain on either side between the label and the picture of the
            // tab's face.
            const Rect l = lineOf(*label), face = tab.item->_default->contentBounds();
            EXPECT_GE(l.xMin, face.xMin + 10) << lang << ": " << label->text();
            EXPECT_LE(l.xMax, face.xMax - 10) << lang << ": " << label->text();
        }
        board.remove();
        frames(2);
    }
}

// ---- The countdown strip

TEST_F(PanelsTest, TheCountdownStripTicksToItsEndAndCallsBackOnce) {
    const std::int64_t now = panelClock::serverNow();
    std::vector<std::int64_t> seen;
    int runOut = 0;
    // The first type puts the time in brackets after a space, as it follows a text on the same
    // line. 3725 seconds left read 01:02:05.
    auto strip = activityUi::createTopCountdown(
        {.parent = screen, .startTime = now - 100, .endTime = now + 3725, .timerKey = "testStrip", .typ = 1});
    EXPECT_EQ(strip->txtTime->text(), " (01:02:05)");
    // Removed before the next strip is made, since both use the same timer key.
    strip.remove();
    // The second type shows the bare time under a label of its own. No start time is needed for
    // it.
    auto award = activityUi::createTopCountdown({.parent = screen,
                                                 .endTime = now + 2,
                                                 .timerKey = "testStrip",
                                                 .typ = 2,
                                                 .runOutListener = [&] { ++runOut; },
                                                 .monitorListener = [&](std::int64_t r) { seen.push_back(r); }});
    EXPECT_EQ(award->txtTime->text(), "00:00:02");
    EXPECT_EQ(award->txtLabel->text(), text("RankUpActivityScene_SubDialog_CreatLlistGroup_Txt_AwordTime"));
    // Runs three seconds beyond the end. The listener may be called only once, however many ticks
    // would have fitted in.
    ms(5000);
    EXPECT_EQ(runOut, 1);
    EXPECT_EQ(award->txtTime->text(), "00:00:00");
    ASSERT_FALSE(seen.empty());
    // A tick need not fall exactly on the end, so the last value seen may be zero or below, while
    // the text shows zero in either case.
    EXPECT_LE(seen.back(), 0);
    // The number of ticks is frozen here and compared after three more seconds, to prove that the
    // timer has stopped and is not just showing zeros.
    const auto ticks = seen.size();
    ms(3000);
    EXPECT_EQ(seen.size(), ticks) << "no tick after the end";
}

TEST_F(PanelsTest, ARemovedStripNeverTicksNorRunsOut) {
    int runOut = 0, ticks = 0;
    auto strip = activityUi::createTopCountdown({.parent = screen,
                                                 .endTime = panelClock::serverNow() + 2,
                                                 .timerKey = "goneStrip",
                                                 .runOutListener = [&] { ++runOut; },
                                                 .monitorListener = [&](std::int64_t) { ++ticks; }});
    // The monitor is called once while the strip is being made, before any time has passed. This
    // count of 1 is the base for the checks after the removal.
    EXPECT_EQ(ticks, 1);
    strip.remove();
    // Long enough for the end time to pass, so a timer left behind would have both ticked and run
    // out.
    ms(4000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(runOut, 0);
    EXPECT_FALSE(client->timerListener().havaListenerByKey("goneStrip"));
    EXPECT_EQ(panelClock::countdownText(-5), "00:00:00") << "past the end";
}

// ---- The energy strip

struct EnergyTest : PanelsTest {
    // The activity's own values, in the place of its saved data. The strip holds no copy for the
    // test to inspect: it reads and writes them through the callbacks given in `strip`.
    std::int64_t vitality = 0, recovery = 0;
    int shops = 0;
    // Makes a strip with the given energy, whose last recovery lies `since` seconds back. A point
    // takes 60 seconds and the limit is 5, so at an energy of 0 a `since` of 50 leaves 10 seconds
    // to the next point.
    platform::Ref<activityUi::EnergyStrip> strip(std::int64_t energy, std::int64_t since) {
        vitality = energy;
        recovery = panelClock::serverNow() - since;
        auto s = activityUi::drawEnergy({.parent = screen,
                                         .timerKey = "energyTest",
                                         .getLastRecoveryTime = [this] { return recovery; },
                                         .setLastRecoveryTime = [this](std::int64_t t) { recovery = t; },
                                         .getVitality = [this] { return vitality; },
                                         .setVitality = [this](std::int64_t v) { vitality = v; },
                                         .cdTime = 60,
                                         .energyLimit = 5,
                                         .itemId = 4,
                                         .onClickFoodShop = [this] { ++shops; }});
        s->x = 300, s->y = 300;
        // Called by hand after the values are in place, so that the text is right before the first
        // tick.
        s->updateEnergy();
        return s;
    }
};

TEST_F(EnergyTest, AtZeroTheStripCountsDownToTheNextPointAndCreditsIt) {
    auto s = strip(0, 50);
    EXPECT_EQ(s->txtEnergy->text(), "00:00:10");
    // Four seconds off a countdown of ten leave 6, or 7 if the last tick came just before the full
    // second.
    ms(4000);
    const auto later = s->txtEnergy->text();
    EXPECT_TRUE(later == "00:00:06" || later == "00:00:07") << later << ": the ticks follow the server clock";
    // Eleven seconds in all, one more than was left. The strip credits the point through the
    // callback, and as the energy is no longer 0 it changes from the countdown to the form "1/5".
    ms(7000);
    EXPECT_EQ(vitality, 1) << "a period passed: one point credited and written back";
    EXPECT_EQ(s->txtEnergy->text(), "1/5");
    tapOn(*named(*s, "energyPlus"));
    ms(50);
    EXPECT_EQ(shops, 1);
}

// The plus stands beside the plate, not over its end: the plate and its figures read whole (the plus covered the
// plate's end and stood on the figures' heels).
TEST_F(EnergyTest, ThePlusStandsBesideThePlateAndItsFigures) {
    auto s = strip(5, 0);
    // The plate is the strip's first child, so it lies beneath the others.
    const auto* plate = s->children().front().get();
    const auto plus = named(*s, "energyPlus")->contentBounds();
    EXPECT_GE(plus.xMin, plate->contentBounds().xMax) << "the plus lies over the plate";
    EXPECT_GE(plus.xMin, s->txtEnergy->contentBounds().xMax) << "the plus lies over the figures";
}

TEST_F(EnergyTest, ARemovedStripLeavesNoCountdownBehind) {
    // The recovery has just begun, so the countdown is certainly running when the strip is
    // removed.
    auto s = strip(0, 0);
    ASSERT_TRUE(client->timerListener().havaListenerByKey("energyTest"));
    s.remove();
    frames(1);
    EXPECT_FALSE(client->timerListener().havaListenerByKey("energyTest"));
    ms(3000);
    EXPECT_EQ(vitality, 0);
    // At the limit no timer is registered in the first place, which is a different case from one
    // that is taken away on removal.
    auto full = strip(5, 0);
    EXPECT_FALSE(client->timerListener().havaListenerByKey("energyTest")) << "full: nothing to count";
    EXPECT_EQ(full->txtEnergy->text(), "5/5");
}

// ---- The reward history

struct HistoryTest : PanelsTest {
    // A day with the given number of items; the item ids run from 1 to 5 and start over, so the
    // sixth item is id 1 again.
    static modules::AwardDay day(std::string time, std::size_t items) {
        modules::AwardDay d{.Time = std::move(time)};
        for (std::size_t i = 0; i < items; ++i) d.Award.push_back({.itemId = std::int64_t(1 + i % 5), .num = 10});
        return d;
    }
    static std::vector<platform::Object*> days(platform::Object& panel) { return allNamed(panel, "dayRow"); }
    // The arrow in a day's header tells its state: 180 degrees when open, 0 when closed.
    static double triangle(platform::Object& row) { return named(row, "triangle")->rotation; }
};

TEST_F(HistoryTest, TheNewestDayOpensAndADayOfFiveItemsPushesTheLaterDaysDownByTwoGridRows) {
    bool closed = false;
    // Two, five and one items are chosen for the grid of four in a row: the first day needs one
    // row and the second needs two.
    auto panel = show(
        activityUi::drawHistoryAward({.tHistory = {day("2026/12/30", 2), day("2026/12/29", 5), day("2026/12/28", 1)},
                                      .closeListener = [&] { closed = true; }}));
    auto rows = days(*panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(shows(*panel, "2026/12/30")) << "the day's text as it stands";
    EXPECT_EQ(allNamed(*rows[0], "dayGrid").size(), 1u) << "the newest day is open";
    EXPECT_EQ(triangle(*rows[0]), 180);
    EXPECT_TRUE(allNamed(*rows[1], "dayGrid").empty());
    EXPECT_EQ(triangle(*rows[1]), 0);
    // One grid row (two items) below the first header; the rows stand 15 px apart.
    EXPECT_DOUBLE_EQ(rows[1]->y, 70 + 150 + 15);
    // Kept as the position with the second day closed; the later checks compare against it.
    const double third = rows[2]->y;

    tapOn(*named(*rows[1], "dayHeader"));
    ms(50);
    EXPECT_EQ(allNamed(*rows[1], "dayItem").size(), 5u);
    // The two grid rows of 150 each push the following day down by 300. The day already open above
    // stays open, or the shift would be smaller.
    EXPECT_DOUBLE_EQ(rows[2]->y, third + 300) << "five items: two rows of four";
    EXPECT_EQ(triangle(*rows[1]), 180);
    tapOn(*named(*rows[1], "dayHeader"));
    ms(50);
    EXPECT_TRUE(allNamed(*rows[1], "dayGrid").empty());
    // Closing has to undo the shift exactly, so that repeated opening and closing does not let the
    // days drift.
    EXPECT_DOUBLE_EQ(rows[2]->y, third) << "closing moves the later days back";
    EXPECT_EQ(triangle(*rows[1]), 0);

    // The flag is set by the listener, and the panel's reference must be empty as well.
    tapOn(*named(*panel, "close"));
    ms(50);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(panel) << "removed before the listener ran";
}

TEST_F(HistoryTest, OpeningTheLastDayLowInTheListScrollsItsGridIntoSight) {
    std::vector<modules::AwardDay> history;
    // Days 30 down to 17. The last one holds 6 items, which makes two grid rows; the others need
    // one at most.
    for (int i = 0; i < 14; ++i) history.push_back(day("2026/12/" + std::to_string(30 - i), i == 13 ? 6 : 1));
    auto panel = show(activityUi::drawHistoryAward({.tHistory = history}));
    auto rows = days(*panel);
    ASSERT_EQ(rows.size(), 14u) << "every day row is in place at once";
    auto* list = dynamic_cast<platform::ScrollView*>(named(*panel, "historyList"));
    ASSERT_NE(list, nullptr);
    // The last header's place inside the list's content, which does not change when the list
    // scrolls.
    const double top = rows.back()->y;
    // Guards the set-up: with fewer days the last header would stand above the low line, and
    // opening it would give no reason to scroll.
    ASSERT_GT(top, activityUi::kHistoryLowLine);
    // Scrolled to its end, the last header stands just below the low line.
    list->scrollTo("bottom", 0);
    ms(800);
    // The content's position is negative once the list is scrolled, so adding it to `top` gives
    // where the header stands in the visible window.
    ASSERT_GT(top + list->getContentPosition().y, activityUi::kHistoryLowLine - 70);
    tapOn(*named(*rows.back(), "dayHeader"));
    ms(1000);
    // Two grid rows (fewer than six): the row's top is aimed at the grid's height above the low line, within the
    // list's end.
    EXPECT_DOUBLE_EQ(list->scrollHeight(), top + 70 + 300);
    // The list cannot scroll past its end, so a target further up is held at the visible height
    // minus the content's height. The height is read at the moment of the call, which matters
    // because closing the day makes the content shorter again.
    const auto within = [&](double y) {
        return std::max(y, -(list->scrollHeight() - activityUi::kHistoryVisibleHeight));
    };
    EXPECT_NEAR(list->getContentPosition().y, within(activityUi::kHistoryLowLine - 300 - top), 1);
    // Header 70 plus grid 300 must end inside the window: the scroll is right only if the whole
    // grid can be seen.
    EXPECT_LE(top + list->getContentPosition().y + 70 + 300, activityUi::kHistoryVisibleHeight) << "the grid shows";
    tapOn(*named(*rows.back(), "dayHeader"));
    ms(1000);
    EXPECT_TRUE(allNamed(*rows.back(), "dayGrid").empty());
    // After closing, the aim is the low line itself, without the grid's height, again within the
    // now shorter list.
    EXPECT_NEAR(list->getContentPosition().y, within(activityUi::kHistoryLowLine - top), 1);
}

TEST_F(HistoryTest, AnEmptyHistoryIsTheSheetWithItsTitleAndTheBackKeyCloses) {
    int closed = 0;
    // Without days there is no list object at all, not an empty one.
    auto panel = show(activityUi::drawHistoryAward({.closeListener = [&] { ++closed; }}));
    EXPECT_EQ(named(*panel, "historyList"), nullptr);
    EXPECT_TRUE(shows(*panel, text("Public_Rewards")));
    // The back key takes the same way out as the close button: the panel goes and the listener is
    // called once.
    backKey();
    ms(50);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel);
    expectNothingLeft("history");
}

// ---- The achievement list

struct AchievementTest : PanelsTest {
    /// A row from its configuration and progress, as the activities build them.
    static modules::ActivityAchievement row(std::int64_t id, std::vector<std::int64_t> needs, std::int64_t count,
                                            std::int64_t claimed, std::int64_t server = 0) {
        // Builds the configuration and the progress as JSON and lets the real reader turn them
        // into a row, so the tests depend on the same rules for stage and state as the activities.
        // For id 7 the awards of the stages are 71, 72 and 73 pieces of item 1.
        json::array require, awards, record;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            require.push_back(needs[i]);
            awards.push_back(json::array{json::array{1, std::int64_t(id * 10 + i + 1)}});
        }
        // The record lists the stages already claimed, counted from 1. With `claimed` = 1 the row
        // stands at its second stage and is measured against the second need.
        for (std::int64_t i = 1; i <= claimed; ++i) record.push_back(i);
        const json::object cfg{
            {"AchievementId", id}, {"IsServerAchievement", server}, {"Require", require}, {"Awards", awards}};
        // A server achievement is read from another map and comes back in the second list, so the
        // flag decides both where the progress is put and where the row is fetched.
        const char* map = server ? "ServerAchievement" : "PersonalAchievement";
        const json::object progress{
            {map, json::object{{std::to_string(id), json::object{{"Count", count}, {"AwardsRecord", record}}}}}};
        // The #N# in the description is filled with the need of the current stage, which gives the
        // names such as "Reach 50" that the tests look for.
        auto lists = modules::resetAchievementData(progress, json::array{cfg},
                                                   {{.AchievementId = id, .Desc = "Reach #N#"}}, "en");
        return server ? lists.second.front() : lists.first.front();
    }
    // Shared with the board, which advances and sorts the rows in place after a claim. The first
    // list is the personal one, the second the server's.
    std::shared_ptr<modules::AchievementLists> lists = std::make_shared<modules::AchievementLists>();
    std::vector<activityUi::AchievementClaim> claims;
    // Notes the two callbacks of closing in the order in which they come.
    std::vector<std::string> closing;

    platform::Ref<gameUi::BoardBg> open(bool noTab = false) {
        return show(activityUi::drawAchievement(
            {.data = lists,
             .tKey = {"KeyPersonal", "KeyServer"},
             .btnListener = [this](const activityUi::AchievementClaim& c) { claims.push_back(c); },
             .updateRedBall = [this](const platform::TouchEvent*) { closing.push_back("redBall"); },
             .closeListener = [this](const platform::TouchEvent*) { closing.push_back("close"); },
             .isNoTab = noTab}));
    }
    // The names in display order. The search begins at the list, so a name shown elsewhere on the
    // board is not picked up.
    std::vector<std::string> shownNames(platform::Object& board) {
        std::vector<std::string> out;
        for (auto* n : allNamed(*named(board, "achievementList"), "achievementName"))
            out.push_back(static_cast<platform::Text*>(n)->text());
        return out;
    }
};

TEST_F(AchievementTest, EachRowShowsTheClaimTheInProgressOrTheDoneMarkByItsProgress) {
    struct Case {
        std::vector<std::int64_t> needs;
        std::int64_t count, claimed;
        const char* mark;
        std::string progress;
    };
    // All three have the same needs; with one stage claimed the current need is 50. An empty
    // progress text stands for the phrase that a finished row shows instead of numbers.
    const std::vector<Case> cases = {
        {{10, 50, 100}, 50, 1, "achievementClaim", "50/50"},        // equal to its need: claimable
        {{10, 50, 100}, 49, 1, "achievementProgressing", "49/50"},  // one short
        {{10, 50, 100}, 100, 3, "achievementDone", ""},             // every stage claimed
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        lists->first = {row(std::int64_t(i + 1), cases[i].needs, cases[i].count, cases[i].claimed)};
        auto board = open(true);
        auto& list = *named(*board, "achievementList");
        EXPECT_EQ(allNamed(list, cases[i].mark).size(), 1u) << i;
        auto* progress = static_cast<platform::Text*>(named(list, "achievementProgress"));
        const std::string want =
            cases[i].progress.empty() ? text("AchieveScene_AchieveScene_Text_ProgressCompleted") : cases[i].progress;
        EXPECT_EQ(progress->text(), want) << i;
        board.remove();
        frames(1);
    }
}

TEST_F(AchievementTest, AClaimHandsTheStageAndOnSuccessAdvancesFliesAndSortsTheRow) {
    // One row in each state: 7 has 60 of 50 and can be claimed, 3 has 2 of 5, and 9 has claimed
    // its only stage. Sorted, the claimable row comes first, then the one in progress, then the
    // finished one.
    lists->first = {row(7, {10, 50, 100}, 60, 1), row(3, {5}, 2, 0), row(9, {1}, 1, 1)};
    modules::sortAchievements(lists->first);
    auto board = open();
    EXPECT_EQ(shownNames(*board), (std::vector<std::string>{"Reach 50", "Reach 5", "Reach 1"}));
    auto& red = client->mod<session::RedPointMod>();
    // Set after the board has opened, so the dot can only appear through a refresh. The test uses
    // this to see when the refresh happens.
    red.setRedPoint("KeyServer", 1);
    auto& b = activityUi::achievementBoard(*board);
    ASSERT_TRUE(b.tabs);
    EXPECT_FALSE(b.tabs->itemArr[1].redPiont->isVisible) << "dots are read at opening, not before a claim";

    tapOn(*named(*named(*board, "achievementList"), "achievementClaim"));
    ms(50);
    // The tap only hands the claim to the caller. The row does not move until the caller reports
    // success.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].achievementId, 7);
    EXPECT_EQ(claims[0].getAward, 2) << "the second stage, counted from 1";
    EXPECT_EQ(claims[0].isSrv, 0);
    // The claim failed: nothing moves.
    ms(200);
    EXPECT_EQ(lists->first.front().awardNum1, 2);
    EXPECT_EQ(shownNames(*board).front(), "Reach 50");

    // The caller's report of success, which sets off the changes checked below.
    claims[0].updateListener();
    ms(100);
    // Looked up by id, as the sorting after the claim has moved the row.
    const auto& moved =
        *std::find_if(lists->first.begin(), lists->first.end(), [](const auto& r) { return r.achievementId == 7; });
    // The row moves on to its third stage: 60 of 100 is not enough, so it is in progress, state 2,
    // where a claimable row has state 1.
    EXPECT_EQ(moved.awardNum1, 3);
    EXPECT_EQ(moved.num2, 100);
    EXPECT_EQ(moved.statusIndex, 2);
    EXPECT_EQ(shownNames(*board), (std::vector<std::string>{"Reach 5", "Reach 100", "Reach 1"}))
        << "in progress rows by id, the finished one last";
    EXPECT_TRUE(b.tabs->itemArr[1].redPiont->isVisible) << "the claim refreshed the tabs' dots";
    ms(2000);

    // The row now in progress opens its stages.
    tapOn(*allNamed(*named(*board, "achievementList"), "achievementProgressing")[1]);
    ms(400);
    // Index 1 among the rows in progress is achievement 7, which now stands behind 3.
    auto* detail = named(*board, "achievementDetail");
    ASSERT_NE(detail, nullptr);
    const auto statuses = allNamed(*detail, "detailStatus");
    ASSERT_EQ(statuses.size(), 3u);
    // Stages still ahead first: 100 not reached, then 10 and 50 reached.
    EXPECT_EQ(static_cast<platform::Text*>(statuses[0])->text(), text("Public_InProgressing"));
    EXPECT_EQ(static_cast<platform::Text*>(statuses[1])->text(), text("Public_Completed"));
    // The first entry is the stage still ahead, so it shows the running count against 100.
    EXPECT_EQ(static_cast<platform::Text*>(allNamed(*detail, "detailProgress")[0])->text(), "60/100");
    backKey();
    ms(600);
    EXPECT_EQ(named(*board, "achievementDetail"), nullptr) << "the back key closes the dialog first";
    EXPECT_TRUE(board);

    backKey();
    ms(600);
    // The dots are brought up to date before the caller learns of the closing.
    EXPECT_EQ(closing, (std::vector<std::string>{"redBall", "close"}));
    EXPECT_FALSE(board);
}

TEST_F(AchievementTest, TabsShowTheirOwnListsAndAClaimWithoutTabsLeavesTheDotsAlone) {
    lists->first = {row(1, {5}, 1, 0)};
    // A server row with 70 against a need of 50, claimable at once. Its name tells the two lists
    // apart, as the personal row would read "Reach 5".
    lists->second = {row(101, {50, 500}, 70, 0, 1)};
    auto board = open();
    auto& b = activityUi::achievementBoard(*board);
    // Tabs are counted from 1, so this is the server's list.
    b.tabs->selectIndex(2);
    ms(100);
    EXPECT_EQ(shownNames(*board), std::vector<std::string>{"Reach 50"});
    tapOn(*named(*named(*board, "achievementList"), "achievementClaim"));
    ms(50);
    ASSERT_EQ(claims.size(), 1u);
    // The claim must say that it concerns the server's list, because the caller gets no other sign
    // of which tab it came from.
    EXPECT_EQ(claims[0].isSrv, 1);
    EXPECT_EQ(claims[0].achievementId, 101);
    board.remove();
    frames(1);

    claims.clear();
    // Both needs, 1 and 2, are met by the count of 2 and nothing is claimed, so one claim leads
    // straight to the next claimable stage.
    lists->first = {row(2, {1, 2}, 2, 0)};
    auto plain = open(true);
    EXPECT_FALSE(activityUi::achievementBoard(*plain).tabs);
    // Without tabs there is no function to refresh their dots. The success report below has to
    // work although this one is empty.
    EXPECT_FALSE(activityUi::achievementBoard(*plain).updateTabRedBall);
    tapOn(*named(*named(*plain, "achievementList"), "achievementClaim"));
    ms(50);
    ASSERT_EQ(claims.size(), 1u);
    claims[0].updateListener();
    ms(100);
    EXPECT_EQ(lists->first.front().awardNum1, 2);
    EXPECT_EQ(lists->first.front().statusIndex, 1) << "2 of 2 reached: the second stage is claimable at once";
    EXPECT_EQ(allNamed(*named(*plain, "achievementList"), "achievementClaim").size(), 1u);
}

// ---- The rank award boards

struct AwardTest : PanelsTest {
    // Awards with ids from 1 to 5, starting over after the fifth.
    static std::vector<modules::AwardPair> awards(int n) {
        std::vector<modules::AwardPair> out;
        for (int i = 0; i < n; ++i) out.push_back({.itemId = 1 + i % 5, .num = 10});
        return out;
    }
    // Null when the board shows no claim button, which several tests check for. The button is
    // looked up at each use because changing tabs draws the page again.
    static toolkit::myWidget::Button* claim(platform::Object& board) {
        return dynamic_cast<toolkit::myWidget::Button*>(named(board, "claimButton"));
    }
    static toolkit::myWidget::TabBar& tabs(platform::Object& board) {
        return *dynamic_cast<toolkit::myWidget::TabBar*>(named(board, "awardTabs"));
    }
    // Taps tab `i`, counted from 1, and gives the page 100 ms to draw.
    void selectTab(platform::Object& board, int i) {
        tapOn(*tabs(board).itemArr[std::size_t(i - 1)].group);
        ms(100);
    }
};

TEST_F(AwardTest, TierLabelsAndTheLastRowOfIconsIsCentred) {
    using activityUi::rankAward::rankLabel;
    // A tier is given by its first and last rank. One rank, or two equal ones, show a single
    // number; two different ones show a range. Any other number of entries has no meaning here and
    // gives an empty label.
    const std::pair<std::vector<std::int64_t>, std::string> labels[] = {
        {{1}, "1"}, {{3, 3}, "3"}, {{4, 10}, "4 - 10"}, {{}, ""}, {{1, 2, 3}, ""}};
    for (const auto& [ranks, shown] : labels) EXPECT_EQ(rankLabel(ranks), shown) << ranks.size();
    auto board = show(
        activityUi::drawAward({.singleAward = std::vector<activityUi::RankTier>{{.Ranks = {1}, .Awards = awards(7)}},
                               .tRedKey = {"a", "b"}}));
    ms(200);
    auto icons = allNamed(*named(*board, "tierList"), "tierAward");
    ASSERT_EQ(icons.size(), 7u);
    // Six icons make a full row. The seventh begins the second row and is centred there: its x
    // lies midway between the third and the fourth icon above, not under the first.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(icons[std::size_t(i)]->y, icons[0]->y) << "six icons on the first row";
    EXPECT_GT(icons[6]->y, icons[0]->y);
    EXPECT_DOUBLE_EQ(icons[6]->x, (icons[2]->x + icons[3]->x) / 2) << "the seventh stands alone on the centre line";
}

TEST_F(AwardTest, TheStripClaimsOnceAndStaysGreyAcrossTabs) {
    int claims = 0;
    auto board = show(activityUi::drawAward(
        {.singleAward = std::vector<activityUi::RankTier>{{.Ranks = {1, 3}, .Awards = awards(1)}},
         .mySingleRank = std::make_shared<OwnRankRecord>(OwnRankRecord{.Ranking = 2, .Score = 40}),
         .isInReceiveTime = true,
         .ActionListener =
             [&](const json::object& v, std::function<void()> onClaimed) {
                 // The first call returns without reporting success, which is how a failed claim
                 // looks to the board. Only the second call reports it.
                 ++claims;
                 EXPECT_EQ(v.at("AwardType"), 0);
                 if (claims == 1) return;  // the first claim fails: nothing changes
                 onClaimed();
             },
         .isAchieveSingleRank = true,
         .tRedKey = {"a", "b"}}));
    ASSERT_NE(claim(*board), nullptr);
    tapOn(*claim(*board));
    ms(50);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(claim(*board)->isGray()) << "a failed claim leaves the button for another try";
    tapOn(*claim(*board));
    ms(300);
    EXPECT_EQ(claims, 2);
    EXPECT_TRUE(claim(*board)->isGray());
    tapOn(*claim(*board));
    ms(50);
    EXPECT_EQ(claims, 2) << "a grey button takes no taps";
    // No own record is given for the alliance, so the other tab has to show it as unranked,
    // without a name and without a button.
    selectTab(*board, 2);
    EXPECT_TRUE(shows(*board, text("Ui_ActivityUi_Text_NoReach"))) << "the alliance is ranked in no tier";
    EXPECT_EQ(claim(*board), nullptr);
    EXPECT_TRUE(shows(*board, "999+"));
    EXPECT_TRUE(shows(*board, text("Ui_ActivityUi_Text_None"))) << "no alliance name";
    // The page was drawn again in between. The claimed state must therefore be held outside the
    // button, or the award could be asked for a second time.
    selectTab(*board, 1);
    ASSERT_NE(claim(*board), nullptr);
    EXPECT_TRUE(claim(*board)->isGray()) << "drawn again after the claim: still taken";
}

TEST_F(AwardTest, TheDefaultAllianceTierWithoutAwardListsDrawsEmpty) {
    // No tiers are given, so the board falls back on its own default tier for the alliance.
    auto board = show(activityUi::drawAward({.tRedKey = {"a", "b"}}));
    selectTab(*board, 2);
    ms(200);
    auto* list = named(*board, "tierList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(allNamed(*list, "tierCaption").size(), 2u) << "leader and members captioned";
    EXPECT_TRUE(allNamed(*list, "tierAward").empty());
    EXPECT_EQ(claim(*board), nullptr) << "outside the award period: no button";
    EXPECT_FALSE(shows(*board, text("Ui_ActivityUi_Text_NoReach")));
}

TEST_F(AwardTest, TheAllianceValuesAreFetchedOnceForTheTabAndTheRankings) {
    // The answer is held back to show the page in the time between the request and the values.
    int fetches = 0;
    std::function<void(activityUi::AllianceData)> pending;
    auto board =
        show(activityUi::drawAward({.tRedKey = {"a", "b"},
                                    .isNeedPullAllianceData = true,
                                    .allianceDataAction = [&](std::function<void(activityUi::AllianceData)> done) {
                                        ++fetches;
                                        pending = std::move(done);
                                    }}));
    // Only the alliance tab needs these values, so choosing it sends the request.
    selectTab(*board, 2);
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(shows(*board, "Jade Court")) << "the page waits for the values";
    pending({.allianceName = "Jade Court", .allianceRank = {.Ranking = 4, .Score = 9}});
    ms(100);
    EXPECT_TRUE(shows(*board, "Jade Court"));
    // Leaving the tab, coming back and opening the rankings all need the values again, and all
    // have to use those already received.
    selectTab(*board, 1);
    selectTab(*board, 2);
    tapOn(*named(*board, "rankButton"));
    ms(300);
    EXPECT_EQ(fetches, 1) << "fetched once a board";
    EXPECT_NE(named(*board, "rankList"), nullptr) << "the rankings opened inside the board";
}

TEST_F(AwardTest, ThePersonalPanelClaimsUpToTheEndOfTheLastTier) {
    // The second list leaves ranks 11 to 49 out. The bound is still the last rank of its last
    // tier, 50, as gaps between the tiers are not looked at.
    const std::vector<modules::RankAwardCfg> to100{{.first = 1, .last = 3, .awards = awards(1)},
                                                   {.first = 4, .last = 100, .awards = awards(1)}};
    const std::vector<modules::RankAwardCfg> to50{{.first = 1, .last = 10}, {.first = 50, .last = 50}};
    EXPECT_EQ(activityUi::claimBound(to100), 100);
    EXPECT_EQ(activityUi::claimBound(to50), 50);
    struct Case {
        std::int64_t rank;
        bool button;
    };
    // With tiers up to 100, rank 100 still claims and 101 does not. Rank 0 means unranked and must
    // not pass for a rank below the bound.
    for (const auto& [rank, button] : {Case{100, true}, Case{101, false}, Case{0, false}}) {
        auto tabs = std::make_shared<std::vector<activityUi::AwardRankTab>>();
        tabs->push_back({.awardList = to100, .myRank = rank, .isAwardTime = true});
        tabs->push_back({.awardList = to50});
        auto panel = show(activityUi::drawAwardPersonal({.tAwardRankList = tabs, .tRedKey = {"a", "b"}}));
        EXPECT_EQ(claim(*panel) != nullptr, button) << rank;
        // The button and the notice exclude each other, so one of the two is shown in all three
        // cases.
        EXPECT_EQ(shows(*panel, text("Ui_ActivityUi_Text_NoReach")), !button) << rank;
        EXPECT_EQ(shows(*panel, "999+"), rank == 0) << rank;
        panel.remove();
        frames(1);
    }
}

TEST_F(AwardTest, ARankBoardAloneClosesThePanelWithIt) {
    int closed = 0;
    auto tabs = std::make_shared<std::vector<activityUi::AwardRankTab>>();
    // The ranking's rows come here as arrays of name, score and role id; the test with sub-tabs
    // passes objects with named fields. Both forms are accepted.
    tabs->push_back({.awardList = {{.first = 1, .last = 1}},
                     .rankList = json::array{json::array{"Aurelia", 90, "2001"}},
                     .myRank = 1,
                     .myName = "Aurelia"});
    tabs->push_back({.awardList = {{.first = 1, .last = 1}}});
    auto panel =
        show(activityUi::drawAwardPersonal({.tAwardRankList = tabs,
                                            .updateRankRedBall = [&](const platform::TouchEvent*) { ++closed; },
                                            .isHideAward = true}));
    EXPECT_EQ(named(*panel, "awardTabs"), nullptr) << "no award board";
    ASSERT_NE(named(*panel, "rankList"), nullptr);
    // No award tabs means no dots to refresh, so this function stays empty.
    EXPECT_FALSE(activityUi::awardBoard(*panel).updateTabRedBall);
    tapOn(*named(*panel, "close"));
    ms(800);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel) << "closing the rankings removed the panel";
}

TEST_F(AwardTest, TheSubTabPanelFetchesTheSecondPeriodOnceAndClaimsEachListApart) {
    int fetches = 0;
    std::vector<std::int64_t> claimed;
    std::function<void(std::vector<activityUi::AwardRankTab>)> pending;
    // A list whose claim can be recognised: the type goes into the list's own variables, which
    // come back in the claim's request as "RankTypeId". All lists are inside the award period, so
    // the rank alone decides whether there is a button.
    auto list = [](std::int64_t type, std::int64_t rank, std::string name) {
        return activityUi::AwardRankTab{
            .awardList = {{.first = 1, .last = 10, .awards = awards(2)}},
            .rankList = json::array{json::object{{"Name", "Aurelia"}, {"Score", 90}, {"RId", "2001"}}},
            .myRank = rank,
            .myName = std::move(name),
            .isAwardTime = true,
            .tVariable = {{"RankTypeId", type}}};
    };
    // Only the two lists of the first period are given. The main tabs choose the period and the
    // sub-tabs the list in it, so the lists are numbered (main - 1) * 2 + sub, and 3 and 4 are
    // still to come.
    auto lists = std::make_shared<std::vector<activityUi::AwardRankTab>>(
        std::vector<activityUi::AwardRankTab>{list(0, 2, "Aurelia"), list(1, 0, "Jade Court")});
    auto panel = show(activityUi::drawAwardPersonalWithSubTab(
        {.tAwardRankList = lists,
         .getTab2Data =
             [&](std::function<void(std::vector<activityUi::AwardRankTab>)> done) {
                 ++fetches;
                 pending = std::move(done);
             },
         .ActionListener =
             [&](const json::object& v, std::function<void(const json::value&)> onClaimed) {
                 claimed.push_back(v.at("RankTypeId").as_int64());
                 // Calling this back marks the claim as successful, even with a null value as the
                 // server's answer.
                 onClaimed(json::value());
             },
         .tRedKey = {"a", "b", "c", "d"}}));
    auto subTabs = [&] { return dynamic_cast<toolkit::myWidget::TabBar*>(named(*panel, "awardSubTabs")); };
    auto select = [&](toolkit::myWidget::TabBar& bar, int i) {
        tapOn(*bar.itemArr[std::size_t(i - 1)].group);
        ms(100);
    };
    EXPECT_EQ(fetches, 0) << "the first period's lists are held";
    EXPECT_TRUE(shows(*panel, text("RamadanScene_Title14")));
    EXPECT_TRUE(shows(*panel, text("Ui_ActivityUi_Text_Union")));
    ASSERT_NE(claim(*panel), nullptr);
    tapOn(*claim(*panel));
    ms(300);
    EXPECT_EQ(claimed, std::vector<std::int64_t>{0});
    backKey();  // the reward prompt
    ms(500);
    ASSERT_NE(subTabs(), nullptr);
    select(*subTabs(), 2);
    EXPECT_EQ(claim(*panel), nullptr) << "list 2 is not ranked";
    EXPECT_TRUE(shows(*panel, "999+"));

    // Opening the second period asks for its lists. Until they arrive the page must not go on
    // showing the first period's names.
    select(tabs(*panel), 2);
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(shows(*panel, "Aurelia")) << "the page waits for the fetch";
    select(tabs(*panel), 1);
    select(tabs(*panel), 2);
    EXPECT_EQ(fetches, 2) << "a fetch that never answered is asked again";
    // `pending` now holds the callback of the second request. Its answer is appended to the shared
    // vector, which then has all four lists.
    pending({list(2, 5, "Aurelia"), list(3, 7, "Jade Court")});
    ms(100);
    EXPECT_EQ(lists->size(), 4u);
    EXPECT_TRUE(shows(*panel, "Aurelia")) << "main tab 2, sub tab 1 shows list 3";
    select(*subTabs(), 2);
    ASSERT_NE(claim(*panel), nullptr);
    tapOn(*claim(*panel));
    ms(300);
    // The list at main tab 2, sub-tab 2 was made with type 3, so the request has to carry that
    // number and not the one of the list claimed first.
    EXPECT_EQ(claimed, (std::vector<std::int64_t>{0, 3})) << "list 4 claims with its own variables";
    // The claim is noted in the shared list itself, so it survives any redrawing of the page.
    EXPECT_TRUE((*lists)[3].hasGetAward);
    backKey();
    ms(500);
    select(tabs(*panel), 1);
    ASSERT_NE(claim(*panel), nullptr);
    EXPECT_TRUE(claim(*panel)->isGray()) << "list 1 was claimed before";
    tapOn(*named(*panel, "rankButton"));
    ms(300);
    // The rank board needs all four lists as well; since they are there, it opens without a
    // further request.
    EXPECT_EQ(fetches, 2) << "the rank button finds all four lists";
    EXPECT_NE(named(*panel, "mainTabs"), nullptr) << "the four-list rank board opened inside the panel";
}

// ---- The poster

TEST_F(PanelsTest, ThePosterPlatesGrowByRowsOfSixAndHidingTheTimeKeepsTheRest) {
    // The first row makes a plate 114 high and each further row of six adds 103: 7 items give 217,
    // 13 give 320. No items still count as one row, so an empty group keeps a plate of normal
    // size.
    const std::pair<std::size_t, double> plates[] = {{0, 114}, {6, 114}, {7, 217}, {13, 320}};
    for (const auto& [items, height] : plates)
        EXPECT_DOUBLE_EQ(activityUi::posterPlateHeight(activityUi::posterRows(items)), height) << items;
    for (const bool hide : {false, true}) {
        auto poster = show(activityUi::drawActPoster(
            {.awardItemCfg = {{1, 2, 3, 4, 5, 1, 2}, {}}, .introductionStr = "Intro", .hideTime = hide}));
        ms(200);
        EXPECT_EQ(named(*poster, "posterTime")->isVisible, !hide);
        EXPECT_EQ(allNamed(*poster, "posterCaption").size(), 2u) << "the empty group keeps its caption";
        EXPECT_EQ(allNamed(*poster, "posterPlate").size(), 2u);
        auto items = allNamed(*poster, "posterItem");
        ASSERT_EQ(items.size(), 7u);
        // Unlike on the award board, an incomplete row here begins at the left and is not centred.
        EXPECT_DOUBLE_EQ(items[6]->x, items[0]->x) << "the seventh starts the second row at the left";
        EXPECT_GT(items[6]->y, items[0]->y);
        poster.remove();
        frames(1);
    }
}

// ---- The food shop

struct FoodTest : PanelsTest {
    // Plays the activity's stored data. The shop reads and writes it through callbacks, so a test
    // can preset it and a second popup sees what the first one left behind.
    json::object store;
    // What `checkIsOver` answers: true while the activity runs, false once it has ended, the
    // reverse of what the callback's name suggests.
    bool open = true;
    // Two rows with a limit on purchases, which get a buy button, and one with a limit of -1,
    // which is the one with a Go button in the mall.
    const json::array rows{
        json::object{{"ItemId", 1}, {"Score", 10}, {"LimitCount", 5}, {"Price", json::array{1, 20}}},
        json::object{{"ItemId", 2}, {"Score", 5}, {"LimitCount", 2}, {"Price", json::array{2, 100}}},
        json::object{{"ItemId", 3}, {"Score", 20}, {"LimitCount", -1}, {"Price", json::array{1, 50}}}};
    // Writes the server's answer into `store` first and opens the shop afterwards, as the shop
    // chooses its first page by what it finds there.
    platform::Ref<platform::Group> popup(const json::object& answer) {
        modules::setFoodShopData(
            answer, [this](std::string_view k, json::value v) { store[k] = std::move(v); }, rows);
        activityUi::foodShopPopup(
            {.parent = screen,
             .activetyParams = {.ActivityType = 40000},
             .foodConfigs = rows,
             .getOtherData = [this](std::string_view k) { return store.if_contains(k); },
             .setOtherData = [this](std::string_view k, json::value v) { store[k] = std::move(v); },
             .checkIsOver = [this] { return open; },
             .itemId = 7});
        ms(400);
        // The opening call hands nothing back here, so the shop is looked up on the screen by
        // name. The returned reference is empty if no shop opened.
        auto* shop = named(*screen, "foodShop");
        return shop
                   ? platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(shop->shared_from_this()))
                   : platform::Ref<platform::Group>();
    }
};

TEST_F(FoodTest, HeightsStartingTabsAndWhatATapDoesBeforeAnythingIsSent) {
    // 160 for the frame and 170 for each row: 3 rows give 670 and 4 give 840. From 5 rows on the
    // height stays at 848, as 1010 would be too tall.
    const std::pair<std::size_t, double> heights[] = {{3, 670}, {4, 840}, {5, 848}, {9, 848}};
    for (const auto& [n, h] : heights) EXPECT_DOUBLE_EQ(activityUi::foodShopHeight(n), h) << n;
    {
        // Both pieces allowed of item 2 are bought, and no held items are given.
        auto shop = popup({{"HasBuyItem", json::array{json::object{{"ItemId", 2}, {"Count", 2}}}}});
        ASSERT_TRUE(shop);
        EXPECT_NE(named(*shop, "mallPage"), nullptr) << "an empty warehouse opens on the mall";
        EXPECT_TRUE(shows(*shop, " (0/2)")) << "two of two bought";
        auto buys = allNamed(*shop, "buyButton");
        ASSERT_EQ(buys.size(), 2u);
        EXPECT_EQ(allNamed(*shop, "goButton").size(), 1u) << "the row sold elsewhere";
        // The second buy button belongs to the exhausted row; the tap is answered with a toast and
        // no purchase.
        tapOn(*buys[1]);
        ms(50);
        EXPECT_TRUE(
            stageShows(text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Prompt_Limit")));
        ms(3000);
        // An item that no screen sells only says so.
        activityUi::jumpToItemSource(json::object{{"1", 0}, {"2", 0}, {"3", 0}}, {.parent = screen, .itemId = 3});
        ms(50);
        EXPECT_TRUE(stageShows(text("Public_Item_Cannot_Buy")));
        ms(3000);
        // The activity ends while the shop is open. A tap on a row that could still be bought has
        // to be refused at that moment, so the state is asked for at the tap and not only at
        // opening.
        open = false;
        tapOn(*buys[0]);
        ms(50);
        EXPECT_TRUE(stageShows(text("Public_EventEnd")));
        shop.remove();
        frames(1);
    }
    open = true;
    auto shop = popup({{"ItemList", json::array{json::object{{"ItemId", 1}, {"Count", 3}},
                                                json::object{{"ItemId", 2}, {"Count", 0}}}}});
    ASSERT_TRUE(shop);
    EXPECT_NE(named(*shop, "warehousePage"), nullptr) << "held items open the warehouse";
    EXPECT_EQ(allNamed(*shop, "useButton").size(), 1u) << "an item of count 0 is not listed";
}

// A row's name and description stand clear of the item's icon and of the row's button (the warehouse's Use, the
// mall's price or Go), in English, Chinese and Arabic.
TEST_F(FoodTest, ARowsNameAndDescriptionStayClearOfTheIconAndTheButtonInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        client->provide(hooks);
        loginWith(100);
        // The store belongs to the fixture and survives the restart, so the data of the previous
        // language has to be cleared by hand.
        store.clear();
        auto shop = popup({{"ItemList", json::array{json::object{{"ItemId", 526}, {"Count", 2}}}}});
        ASSERT_TRUE(shop) << lang;
        // The name and the description are taken from the configuration, and the texts on the
        // screen are then found by their wording.
        const auto* cfg = client->mod<modules::ItemMod>().getItemCfg(526);
        ASSERT_NE(cfg, nullptr);
        auto* icon = named(*shop, "foodIcon");
        auto* use = dynamic_cast<toolkit::myWidget::Button*>(named(*shop, "useButton"));
        ASSERT_TRUE(icon && use) << lang;
        for (const auto& t : {cfg->Name, cfg->Describe}) {
            platform::Object* shown = nullptr;
            for (auto* o : allNamed(*shop, ""))
                if (auto* x = dynamic_cast<platform::Text*>(o); x && x->text() == t) shown = x;
            ASSERT_NE(shown, nullptr) << lang << ": " << t;
            const Rect r = shown->contentBounds();
            // A gap between the icon's frame and the text, so that no letter touches the frame.
            const Rect spaced{r.xMin - 8, r.yMin, r.xMax + 8, r.yMax};
            EXPECT_FALSE(overlaps(spaced, icon->contentBounds()))
                << lang << ": " << t << " spans " << r.xMin << " to " << r.xMax << ", the icon "
                << icon->contentBounds().xMin << " to " << icon->contentBounds().xMax;
            // The description's box, as wide as its fitting allows, stays clear of the button as the name does.
            EXPECT_FALSE(overlaps(r, use->_default->contentBounds())) << lang << ": " << t << " and Use";
        }
        shop.remove();
        frames(2);
        // The mall's rows: the texts left of the button stay clear of its face, its price coin and its label.
        store.clear();
        // With nothing held the shop opens on the mall, so its rows can be measured without
        // switching tabs.
        shop = popup({});
        ASSERT_TRUE(shop) << lang;
        const auto mallRows = allNamed(*shop, "mallRow");
        // One row for each configured item, so none of the three kinds of button escapes the
        // check.
        ASSERT_EQ(mallRows.size(), rows.size()) << lang;
        for (auto* row : mallRows) {
            auto* button = dynamic_cast<toolkit::myWidget::Button*>(named(*row, "buyButton"));
            if (!button) button = dynamic_cast<toolkit::myWidget::Button*>(named(*row, "goButton"));
            ASSERT_TRUE(button) << lang;
            const Rect face = button->_default->contentBounds();
            // What the player sees of the button: its face, and the pictures and texts shown over it (the coin, the
            // label), found through shown groups only.
            std::vector<Rect> parts{face}, labels, pictures;
            std::vector<platform::Object*> walk{button};
            for (std::size_t i = 0; i < walk.size(); ++i) {
                auto* o = walk[i];
                // A hidden or almost transparent group is left out before its children are queued,
                // so nothing inside it is measured either.
                if (!o->isVisible || o->alpha < 0.05) continue;
                if (auto* g = dynamic_cast<platform::Group*>(o))
                    for (const auto& c : g->children()) walk.push_back(c.get());
                else if (o != button->_default.get() && dynamic_cast<platform::Text*>(o))
                    parts.push_back(lineOf(*o)), labels.push_back(lineOf(*o));
                else if (o != button->_default.get() && dynamic_cast<platform::Image*>(o))
                    parts.push_back(o->contentBounds()), pictures.push_back(o->contentBounds());
            }
            // The price stands beside its coin, not on it.
            for (const auto& l : labels)
                for (const auto& p : pictures)
                    EXPECT_FALSE(overlaps(l, p)) << lang << ": the price " << l.xMin << " to " << l.xMax
                                                 << ", its coin " << p.xMin << " to " << p.xMax;
            auto* plate = dynamic_cast<platform::Group*>(row);
            ASSERT_TRUE(plate) << lang;
            // Only the row's direct children are compared, which leaves out the texts that belong
            // to the button itself.
            for (const auto& c : plate->children()) {
                auto* t = dynamic_cast<platform::Text*>(c.get());
                // Skipped are the limit text, empty texts, and lines that end above the button's
                // upper edge and so cannot meet it.
                if (!t || t->name == "limit" || t->text().empty() || lineOf(*t).yMax < face.yMin) continue;
                for (const auto& part : parts)
                    EXPECT_FALSE(overlaps(t->contentBounds(), part))
                        << lang << ": " << t->text() << " spans " << t->contentBounds().xMin << " to "
                        << t->contentBounds().xMax << ", the button's part " << part.xMin << " to " << part.xMax;
            }
        }
        shop.remove();
        frames(2);
    }
}

}  // namespace
}  // namespace ost::gameUI::test
