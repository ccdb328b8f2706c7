// The plain list board: the rows of the current tab, a row's button, a refresh after an action, and its closing by
// the back key or with its parent, which runs the caller's close listener once and counts the board out.

#include <gtest/gtest.h>

#include <algorithm>

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUiFixture.hpp"
#include "modules/court/beautyTables.hpp"
#include "modules/court/ministerTables.hpp"
#include "platform/display/image.hpp"
#include "session/login/dataMod.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

toolkit::myWidget::Button* firstButton(platform::Object& root) {
    if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(&root)) return b;
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = firstButton(*c)) return found;
    return nullptr;
}

using ost::test::textOf;

struct ListBoardTest : GameUiFixture {
    GameUiHooks hooks;
    std::vector<int> asked;
    int presses = 0, closes = 0, backToMain = 0;
    std::int64_t held = 2;

    ListBoardTest() {
        hooks.currentScene = [] { return std::string(kMainScene); };
        hooks.previousScene = [] { return std::string(); };
        hooks.pollRedPoints = [](std::function<void()>) {};
        hooks.isIphoneX = [] { return false; };
        client->provide(hooks);
        client->events().addEventListener(
            "backToMainScene", [this] { ++backToMain; }, Owner::forever());
        frame::globalGroup().boardCount = 0;
    }
    // The boards close while the counters they report to still exist.
    ~ListBoardTest() override { screen.remove(); }

    /// Tab 1 holds `held` rows whose button spends one; tab 2 one row without a button.
    platform::Ref<ListBoard> open(int tabIndex = 1) {
        auto board = newListBoard(
            {.title = "Bag",
             .tabs = {"All", "Silver"},
             .tabIndex = tabIndex,
             .rows =
                 [this](ListBoard& self, int tab) {
                     asked.push_back(tab);
                     std::vector<ListRow> rows;
                     if (tab == 2) return std::vector<ListRow>{{.title = "Pouch", .state = "Used"}};
                     for (std::int64_t i = 0; i < held; ++i)
                         rows.push_back({.title = "Chest", .buttonText = "Use", .onButton = [this, b = self.self()] {
                                             ++presses;
                                             --held;
                                             b->refresh();
                                         }});
                     return rows;
                 },
             .emptyText = "Nothing here",
             .onClose = [this] { ++closes; }});
        screen->insert(board.lock());
        ms(100);
        return board;
    }
};

TEST_F(ListBoardTest, ShowsTheRowsOfTheTabAndRedrawsThemAfterAnAction) {
    auto board = open();
    ASSERT_EQ(board->rows().size(), 2u);
    EXPECT_FALSE(board->emptyMessage->isVisible);
    auto* button = firstButton(*board->list->tItems[0].lock());
    ASSERT_NE(button, nullptr);
    button->release();
    frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(board->rows().size(), 1u);  // asked again after the action
    EXPECT_EQ(board->list->totalMember(), 1);
    firstButton(*board->list->tItems[0].lock())->release();
    frames(2);
    EXPECT_TRUE(board->rows().empty());
    EXPECT_TRUE(board->emptyMessage->isVisible);

    board->tabBar->selectIndex(2);
    frames(1);
    EXPECT_EQ(board->tab(), 2);
    EXPECT_EQ(asked.back(), 2);
    ASSERT_EQ(board->rows().size(), 1u);
    EXPECT_EQ(firstButton(*board->list->tItems[0].lock()), nullptr);  // a state in place of the button
}

TEST_F(ListBoardTest, ATabChosenByTheScreenShowsAsChosenAndTheFirstTabTakesATapAgain) {
    auto board = open();
    board->selectTab(2);
    frames(1);
    EXPECT_EQ(board->tab(), 2);
    ASSERT_EQ(board->rows().size(), 1u);
    EXPECT_TRUE(board->tabBar->itemArr[1].overItem->isVisible) << "the bar shows the screen's choice";
    EXPECT_TRUE(board->tabBar->itemArr[0].item->isVisible);
    tapOn(*board->tabBar->itemArr[0].group);
    frames(2);
    EXPECT_EQ(board->tab(), 1) << "the tab left behind answers a touch";
    EXPECT_EQ(board->rows().size(), 2u);
}

TEST_F(ListBoardTest, OpensOnTheGivenTabAndOnTheFirstForOneItDoesNotHave) {
    for (auto [given, shown] : {std::pair{2, 2}, {1, 1}, {0, 1}, {3, 1}}) {
        auto board = open(given);
        EXPECT_EQ(board->tab(), shown) << given;
        EXPECT_EQ(asked.back(), shown) << given;
        board.remove();
        frames(1);
    }
}

TEST_F(ListBoardTest, TheBackKeyTakesTheWholeBoardAndTellsTheCallerOnce) {
    auto board = open();
    EXPECT_EQ(frame::globalGroup().boardCount, 1);
    backKey();
    frames(2);
    EXPECT_FALSE(board.exists());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(frame::globalGroup().boardCount, 0);
    EXPECT_EQ(backToMain, 1);
    expectNothingLeft("list board");
}

TEST_F(ListBoardTest, GoingWithItsParentCountsAsClosed) {
    auto holder = platform::create<platform::Group>(platform::Parent(screen));
    auto board = open();
    holder->insert(board.lock());
    holder.remove();
    frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(frame::globalGroup().boardCount, 0);
}

TEST_F(ListBoardTest, IsMirroredForArabic) {
    restart("ar");
    client->provide(hooks);
    frame::globalGroup().boardCount = 0;
    auto board = open();
    EXPECT_EQ(board->xScale, -1);
}

/// The product of the horizontal scales from `obj` up to the stage: negative when it shows mirrored.
double shownScale(const platform::Object& obj) {
    double scale = obj.xScale;
    for (const platform::Group* g = obj.parent(); g; g = g->parent()) scale *= g->xScale;
    return scale;
}

/// Where `obj`'s origin stands on the screen, horizontally.
double shownX(const platform::Object& obj) {
    double x = obj.x;
    for (const platform::Group* g = obj.parent(); g; g = g->parent()) x = g->x + g->xScale * x;
    return x;
}

// A board opened inside another one (a team panel over its activity's screen) is mirrored once in Arabic, like the
// board under it, and its texts read as written; a board on an unmirrored group keeps its own mirror.
TEST_F(ListBoardTest, ABoardInsideAMirroredBoardIsMirroredOnceAndReadsAsWritten) {
    restart("ar");
    client->provide(hooks);
    frame::globalGroup().boardCount = 0;
    auto outer = open();
    auto inner = newListBoard({.title = "Team", .rows = [](ListBoard&, int) {
                                   return std::vector<ListRow>{{.title = "Leader", .buttonText = "Leave"}};
                               }});
    insertListBoard(*outer, inner);
    ms(100);
    EXPECT_LT(shownScale(*inner), 0) << "the inner board is mirrored as the outer one is";
    auto* leader = textOf(*inner, "Leader");
    ASSERT_NE(leader, nullptr);
    EXPECT_GT(shownScale(*leader), 0) << "its texts are not shown back to front";
    EXPECT_NEAR(shownX(*textOf(*inner, "Team")), shownX(*textOf(*outer, "Bag")), 0.5) << "both titles stand alike";
    EXPECT_NEAR(shownX(*textOf(*inner, "Leader")), shownX(*textOf(*outer, "Chest")), 0.5) << "so do their rows";

    auto plain = newListBoard({.title = "Plain"});
    insertListBoard(*screen, plain);
    EXPECT_LT(shownScale(*plain), 0);
    EXPECT_GT(shownScale(*textOf(*plain, "Plain")), 0);
}

}  // namespace
}  // namespace ost::gameUI::test

namespace ost::gameUI::test {
namespace {

// A row without an icon does not leave an empty square before its texts; a row with one keeps them beside it.
TEST_F(ListBoardTest, TextsStartBesideTheIconOrAtThePanelsEdge) {
    auto board = newListBoard({.title = "Settings", .rows = [](ListBoard&, int) {
                                   return std::vector<ListRow>{
                                       {.picture = "assets/unpack/icon/res/power.png", .title = "With", .text = "w"},
                                       {.title = "Without", .text = "n", .buttonText = "Use"}};
                               }});
    screen->insert(board.lock());
    ms(100);
    ASSERT_EQ(board->list->tItems.size(), 2u);
    auto* with = textOf(*board->list->tItems[0].lock(), "With");
    auto* without = textOf(*board->list->tItems[1].lock(), "Without");
    ASSERT_NE(with, nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_GT(with->x - without->x, 100);
    auto* note = textOf(*board->list->tItems[1].lock(), "n");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, without->x);
}

// A row's small award icons stand under its text: a text that needs more room (Arabic lines stand taller) shrinks
// until it ends above them, in every language.
TEST_F(ListBoardTest, ARowsTextEndsAboveItsAwardIcons) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Bought 0/3; from alliance level 1"},
        {"zh-cn", "已购0/3，联盟1级开放"},
        {"ar", "المشترى 0/3؛ من مستوى التحالف 1"},
    };
    IconItem coins;
    coins.ItemId = 2, coins.Num = 60;
    for (const auto& [lang, note] : cases) {
        restart(lang);
        client->provide(hooks);
        frame::globalGroup().boardCount = 0;
        auto board = newListBoard({.title = "Store", .rows = [note, coins](ListBoard&, int) {
                                       return std::vector<ListRow>{{.picture = "assets/unpack/icon/res/power.png",
                                                                    .title = "Cash pack, 6",
                                                                    .text = note,
                                                                    .awards = {coins},
                                                                    .buttonText = "By recharge"}};
                                   }});
        screen->insert(board.lock());
        ms(100);
        ASSERT_EQ(board->list->tItems.size(), 1u) << lang;
        auto& row = dynamic_cast<platform::Group&>(*board->list->tItems[0].lock());
        auto* text = textOf(row, note);
        ASSERT_NE(text, nullptr) << lang;
        const platform::Object* icon = nullptr;
        for (const auto& c : row.children())
            if (c->yScale < 0.5 && c->yScale > 0) icon = c.get();
        ASSERT_NE(icon, nullptr) << lang;
        EXPECT_LE(text->contentBounds().yMax, icon->contentBounds().yMin + 0.5) << lang;
        board->removeSelf();
    }
}

// A row's small award icons stand whole inside its panel, above the panel's rim: at the rim's height their frames
// and counts read as cut off (the sign-in's extra rewards).
TEST_F(ListBoardTest, ARowsAwardIconsStandAboveThePanelsRim) {
    IconItem coins;
    coins.ItemId = 2, coins.Num = 5000;
    auto board = newListBoard(
        {.title = "Sign-in", .rows = [coins](ListBoard&, int) {
             return std::vector<ListRow>{
                 {.title = "Day 6", .awards = {coins, coins, coins}},
                 {.title = "Day 1", .text = "Sign in today.", .awards = {coins, coins}, .buttonText = "Sign in"}};
         }});
    screen->insert(board.lock());
    ms(100);
    ASSERT_EQ(board->list->tItems.size(), 2u);
    for (const auto& item : board->list->tItems) {
        auto& row = dynamic_cast<platform::Group&>(*item.lock());
        const auto panel = row.children().front()->contentBounds();
        const double rim = 15 * (panel.yMax - panel.yMin) / 160;
        int icons = 0;
        for (const auto& c : row.children())
            if (c->yScale < 0.5 && c->yScale > 0) {
                ++icons;
                EXPECT_LE(c->contentBounds().yMax, panel.yMax - rim) << "an award reaches into the panel's rim";
            }
        EXPECT_GE(icons, 1);
    }
    board->removeSelf();
}

// An award that brings a minister or a wife is labelled with the hero's name alone, as the row's icon and under its
// text: the count of one glued to the name read as an unfinished name ("Junia1"). Other awards keep their counts.
TEST_F(ListBoardTest, AHeroAwardIsLabelledWithTheHerosNameAlone) {
    auto& data = client->mod<session::DataMod>();
    const auto* minister = data.findTcRow<modules::TcCounsellorRow>("TcCounsellor", {{"CounsellorId", 37}});
    const auto* wife = data.findTcRow<modules::TcBeautyRow>("TcBeauty", {{"BeautyId", 16}});
    ASSERT_NE(minister, nullptr);
    ASSERT_NE(wife, nullptr);
    auto board = newListBoard({.title = "Welfare", .rows = [](ListBoard&, int) {
                                   return std::vector<ListRow>{
                                       {.title = "VIP 9",
                                        .text = "Recharge $499 in total",
                                        .awards = {IconItem::fromAward({.itemId = 1000, .num = 1, .holderId = 37}),
                                                   IconItem::fromAward({.itemId = 1100, .num = 1, .holderId = 16}),
                                                   IconItem::fromAward({.itemId = 303, .num = 50})},
                                        .buttonText = "Recharge"}};
                               }});
    screen->insert(board.lock());
    ms(100);
    ASSERT_EQ(board->list->tItems.size(), 1u);
    const auto texts = textsIn(*board->list->tItems[0].lock());
    const auto shows = [&](const std::string& t) { return std::ranges::find(texts, t) != texts.end(); };
    EXPECT_TRUE(shows(minister->Name)) << "the row's icon names the minister";
    EXPECT_FALSE(shows(minister->Name + "1"));
    EXPECT_FALSE(shows(wife->Name + "1"));
    EXPECT_TRUE(shows(wife->Name) || shows("1")) << "a small award shows the name, or the count where it cannot read";
    EXPECT_TRUE(shows("50")) << "an ordinary award keeps its count";
}

// A hero's name on a row's icon stands under the portrait instead of over it, as the welfare ladder shows its
// ministers: the face is seen whole, the name reads on one or two lines, and it stays inside the row's panel and
// clear of the texts beside it, in every language and on rows with and without awards under their texts.
TEST_F(ListBoardTest, AHerosNameOnARowStandsUnderThePortrait) {
    constexpr double kReadable = 17;
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        client->provide(hooks);
        frame::globalGroup().boardCount = 0;
        for (const bool tall : {false, true})
            for (const std::int64_t id : {34, 37, 33, 5}) {
                const auto* minister = client->mod<session::DataMod>().findTcRow<modules::TcCounsellorRow>(
                    "TcCounsellor", {{"CounsellorId", id}});
                ASSERT_NE(minister, nullptr) << id;
                SCOPED_TRACE(std::string(lang) + ": " + minister->Name + (tall ? ", tall row" : ""));
                auto board =
                    newListBoard({.title = "Welfare",
                                  .rows =
                                      [id](ListBoard&, int) {
                                          return std::vector<ListRow>{
                                              {.item = IconItem::fromAward({.itemId = 1000, .num = 1, .holderId = id}),
                                               .title = "VIP 5",
                                               .text = "Recharge $199 in total",
                                               .awards = {IconItem::fromAward({.itemId = 303, .num = 50})},
                                               .buttonText = "Recharge"}};
                                      },
                                  .tallAwardRows = tall});
                insertListBoard(*screen, board);
                ms(100);
                auto& row = dynamic_cast<platform::Group&>(*board->list->tItems[0].lock());
                auto* name = textOf(row, minister->Name);
                ASSERT_NE(name, nullptr);
                const ItemIcon* icon = nullptr;
                for (const auto& c : row.children())
                    if (auto* i = dynamic_cast<const ItemIcon*>(c.get()); i && !icon) icon = i;
                ASSERT_NE(icon, nullptr);
                ASSERT_TRUE(icon->iconBox.exists());
                EXPECT_GE(name->fontSize(), kReadable);
                const Rect r = name->contentBounds(), frame = icon->iconBox->contentBounds();
                EXPECT_GE(r.yMin, frame.yMax - 0.5) << "the name covers the portrait";
                EXPECT_GE(frame.yMax - frame.yMin, 80) << "the portrait is still seen";
                const Rect panel = row.children().front()->contentBounds();
                EXPECT_LE(r.yMax, panel.yMax);
                EXPECT_GE(frame.yMin, panel.yMin);
                EXPECT_GE(r.xMin, panel.xMin);
                EXPECT_LE(r.xMax, panel.xMax);
                for (const std::string beside : {"VIP 5", "Recharge $199 in total"}) {
                    const auto* t = textOf(row, beside);
                    ASSERT_NE(t, nullptr) << beside;
                    const Rect b = t->contentBounds();
                    EXPECT_TRUE(b.xMin >= r.xMax || b.xMax <= r.xMin || b.yMin >= r.yMax || b.yMax <= r.yMin) << beside;
                }
                board.remove();
                frames(2);
            }
    }
}

// A row's text wraps short of its button, with room between them, whatever the language.
TEST_F(ListBoardTest, ARowsTextStandsClearOfItsButton) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Ask me whenever something goes wrong"},
        {"zh-cn", "有问题随时找我哦，我一直都在这里等着大人"},
        {"ar", "اسألني كلما حدث خطأ ما في البلاط"},
    };
    for (const auto& [lang, note] : cases) {
        restart(lang);
        client->provide(hooks);
        frame::globalGroup().boardCount = 0;
        auto board = newListBoard({.title = "Contacts", .rows = [note](ListBoard&, int) {
                                       return std::vector<ListRow>{{.picture = "assets/unpack/icon/res/power.png",
                                                                    .title = "Noor",
                                                                    .text = note,
                                                                    .buttonText = "View"}};
                                   }});
        screen->insert(board.lock());
        ms(100);
        ASSERT_EQ(board->list->tItems.size(), 1u) << lang;
        auto& row = *board->list->tItems[0].lock();
        auto* text = textOf(row, note);
        auto* button = firstButton(row);
        ASSERT_NE(text, nullptr) << lang;
        ASSERT_NE(button, nullptr) << lang;
        const auto t = text->contentBounds(), b = button->contentBounds();
        // Mirrored in Arabic: the button then stands on the text's left.
        const double gap = std::max(t.xMin - b.xMax, b.xMin - t.xMax);
        EXPECT_GE(gap, 10) << lang << ": text " << t.xMin << " to " << t.xMax << ", button " << b.xMin << " to "
                           << b.xMax;
        board->removeSelf();
    }
}

}  // namespace
}  // namespace ost::gameUI::test

namespace ost::gameUI::test {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

void buttonsIn(platform::Object& root, std::vector<toolkit::myWidget::Button*>& out) {
    if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(&root)) return out.push_back(b);
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children()) buttonsIn(*c, out);
}

// A row's title and text stay clear of its button in every language, with the lantern's rows, whose Chinese text
// runs on without spaces and whose English one wraps.
TEST_F(ListBoardTest, ARowsTextsStayClearOfItsButtonInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        client->provide(hooks);
        frame::globalGroup().boardCount = 0;
        const std::string light = toolkit::ui().langFile("LanternScene_Row_Light"),
                          lightText = toolkit::ui().langFile("LanternScene_Row_LightText"),
                          raiseText = toolkit::ui().langFile("LanternScene_Row_RaiseText");
        auto board = newListBoard({.title = "Lanterns", .rows = [&](ListBoard&, int) {
                                       return std::vector<ListRow>{
                                           {.picture = "assets/unpack/other/rank1.png",
                                            .title = light,
                                            .text = lightText,
                                            .buttonText = toolkit::ui().langFile("LanternScene_Btn_Light")},
                                           {.title = light, .text = raiseText, .buttonText = "Raise"}};
                                   }});
        insertListBoard(*screen, board);
        ms(300);
        std::vector<toolkit::myWidget::Button*> buttons;
        buttonsIn(*board, buttons);
        ASSERT_GE(buttons.size(), 2u) << lang;  // the rows' and the header's
        for (const auto& t : {light, lightText, raiseText}) {
            auto* shown = textOf(*board, t);
            ASSERT_NE(shown, nullptr) << lang << ": " << t;
            for (auto* button : buttons) {
                // The face that the player sees; the button's touch area reaches wider.
                const Rect face = button->_default ? button->_default->contentBounds() : button->contentBounds();
                EXPECT_FALSE(overlap(shown->contentBounds(), face))
                    << lang << ": " << t << " spans " << shown->contentBounds().xMin << " to "
                    << shown->contentBounds().xMax << ", the button " << face.xMin << " to " << face.xMax;
            }
        }
        board.remove();
        frames(2);
    }
}

// A row's state stands where its button would: a long one (the seven-day board's "Log in on this day", longest in
// Arabic) is set smaller to keep within the row, clear of the row's title, in every language.
TEST_F(ListBoardTest, ALongStateStaysInsideItsRowInEveryLanguage) {
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        client->provide(hooks);
        frame::globalGroup().boardCount = 0;
        const std::string title = toolkit::langFill("SevenDaysScene_Txt_Day", {{"day", 2}}),
                          state = toolkit::ui().langFile("SevenDaysScene_Txt_Later");
        auto board = newListBoard({.title = "7", .rows = [&](ListBoard&, int) {
                                       return std::vector<ListRow>{{.title = title, .state = state}};
                                   }});
        insertListBoard(*screen, board);
        ms(300);
        auto* shown = textOf(*board, state);
        auto* heading = textOf(*board, title);
        ASSERT_TRUE(shown && heading) << lang;
        const Rect r = shown->contentBounds();
        const double left = (toolkit::ui().SCREEN_W() - ListBoard::kRowWidth) / 2, right = left + ListBoard::kRowWidth;
        EXPECT_GE(r.xMin, left) << lang << ": " << state << " spans " << r.xMin << " to " << r.xMax;
        EXPECT_LE(r.xMax, right) << lang << ": " << state << " spans " << r.xMin << " to " << r.xMax;
        EXPECT_FALSE(overlap(r, heading->contentBounds())) << lang;
        EXPECT_GE(shown->fontSize(), 16) << lang << ": still readable";
        board.remove();
        frames(2);
    }
}

}  // namespace
}  // namespace ost::gameUI::test

namespace ost::gameUI::test {
namespace {

// A row's texts keep clear of its button however full their lines run, whichever way the board reads.
TEST_F(ListBoardTest, ATextThatFillsItsLinesKeepsClearOfTheButton) {
    const std::string cost = "Gold*100, Feast Wine*5, Feast Dish*5, Feast Tea*5, Feast Fruit*5, Feast Cake*5";
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        client->provide(hooks);
        frame::globalGroup().boardCount = 0;
        auto board = newListBoard({.title = "Feasts", .rows = [&](ListBoard&, int) {
                                       return std::vector<ListRow>{{.picture = "assets/unpack/icon/res/power.png",
                                                                    .title = "Host a Family Feast",
                                                                    .text = cost,
                                                                    .buttonText = "Host"}};
                                   }});
        insertListBoard(*screen, board);
        ms(100);
        auto row = board->list->tItems[0].lock();
        auto* line = textOf(*row, cost);
        auto* button = firstButton(*row);
        ASSERT_NE(line, nullptr);
        ASSERT_NE(button, nullptr);
        // The button's face, as drawn (the button's own bounds take in the room of its press).
        const platform::Image* face = nullptr;
        for (const auto& c : button->children())
            if (auto* i = dynamic_cast<const platform::Image*>(c.get());
                i && (!face || i->contentBounds().width() > face->contentBounds().width()))
                face = i;
        ASSERT_NE(face, nullptr);
        const Rect t = line->contentBounds(), b = face->contentBounds();
        const double gap = std::string(lang) == "ar" ? t.xMin - b.xMax : b.xMin - t.xMax;
        EXPECT_GE(gap, 12) << "text " << t.xMin << ".." << t.xMax << ", button " << b.xMin << ".." << b.xMax;
        board.remove();
        frames(1);
    }
}

}  // namespace
}  // namespace ost::gameUI::test
