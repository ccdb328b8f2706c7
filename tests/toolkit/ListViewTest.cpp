/*
 * Opens and closes the sub items of two list widgets and checks where the rows below end up. A
 * test builds its rows and sub items, hands them to a list with insertItems, calls showSubItem,
 * and lets enough time pass for the motion before it reads positions. Row numbers given to the
 * lists count from 1, while the vectors rows and subs count from 0, so row 2 is rows[1].
 */
#include <gtest/gtest.h>

#include <set>

#include "toolkit/widgets/ListView.hpp"
#include "toolkit/widgets/ListView1.hpp"
#include "viewsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::Object;
using platform::Ref;

constexpr double kRowH = 100, kSubH = 150;

/// Rows of 100 stacked from y 0, each with a 150 high sub item just below it, except those in `bare`.
struct ListViewTest : ViewsFixture {
    std::vector<Ref<Object>> rows, subs;
    // The numbers in bare count from 1. A bare row still gets an empty entry in subs, which keeps
    // subs[i] paired with rows[i]: build(3, {3}) gives rows at 0, 100 and 200, sub items at 100
    // and 200, and an empty third.
    void build(int n, std::set<int> bare) {
        rows.clear(), subs.clear();
        for (int i = 1; i <= n; ++i) {
            rows.push_back(block(platform.stage(), 700, kRowH, 0, (i - 1) * kRowH));
            subs.push_back(bare.contains(i) ? Ref<Object>() : block(platform.stage(), 700, kSubH, 0, i * kRowH));
        }
    }
};

TEST_F(ListViewTest, ListViewOpensClosesAndBlocksWhileItMoves) {
    build(4, {});
    auto list = myWidget::newListView({.height = 600});
    list->insertItems(rows, subs);
    int opened = 0, closed = 0;
    myWidget::listViewRow(*rows[0]).openListener = [&] { ++opened; };
    myWidget::listViewRow(*rows[0]).closeListener = [&] { ++closed; };
    EXPECT_FALSE(list->isBlocking());

    list->showSubItem(1);
    // The list blocks from the call itself, before a frame has run, so a second tap cannot slip in
    // ahead of the motion.
    EXPECT_TRUE(list->isBlocking());
    EXPECT_TRUE(subs[0]->isVisible);
    ms(450);
    EXPECT_FALSE(list->isBlocking());
    EXPECT_EQ(opened, 1);
    // Row 2 moves from 100 to 100 + 150 = 250, and its hidden sub item moves along from 200 to
    // 350, ready to open below it.
    EXPECT_DOUBLE_EQ(rows[1]->y, kRowH + kSubH);
    EXPECT_DOUBLE_EQ(subs[1]->y, 2 * kRowH + kSubH);

    list->showSubItem(2);  // closes row 1 first
    // Hiding the old sub item and calling its close listener happen inside the call; the rows then
    // need time to move, and 700 ms covers the close and the open that follows.
    EXPECT_FALSE(subs[0]->isVisible);
    EXPECT_EQ(closed, 1);
    ms(700);
    EXPECT_EQ(list->openRow(), 2);
    EXPECT_DOUBLE_EQ(rows[1]->y, kRowH);
    EXPECT_DOUBLE_EQ(rows[2]->y, 2 * kRowH + kSubH);
    EXPECT_FALSE(list->isBlocking());

    list->showSubItem(2);  // its own row again: closes and returns to the top
    ms(700);
    EXPECT_EQ(list->openRow(), 0);
    EXPECT_FALSE(subs[1]->isVisible);
    EXPECT_DOUBLE_EQ(list->view->getContentPosition().y, 0);
}

TEST_F(ListViewTest, ARowWithoutItsSubItemNeitherOpensNorStallsTheList) {
    build(3, {3});
    auto list = myWidget::newListView({.height = 400});
    list->insertItems(rows, subs);
    list->showSubItem(3);
    EXPECT_FALSE(list->isBlocking());  // nothing to open

    list->showSubItem(1);
    ms(450);
    list->showSubItem(2);  // the close of row 1 ends on the last row, which has no sub item
    ms(700);
    EXPECT_EQ(list->openRow(), 2);
    EXPECT_TRUE(subs[1]->isVisible);
    EXPECT_FALSE(list->isBlocking());
    // The scroll height reaches the bottom of the last row.
    EXPECT_DOUBLE_EQ(list->view->scrollHeight(), 2 * kRowH + kSubH + kRowH);
}

TEST_F(ListViewTest, ListView1CompletesWithABareLastRow) {
    build(3, {3});
    auto list = myWidget::newListView1({.height = 400});
    list->insertItems(rows, subs);
    int done = 0;
    list->showSubItem(1, [&] { ++done; });
    ms(600);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list->openRow(), 1);
    EXPECT_DOUBLE_EQ(rows[2]->y, 2 * kRowH + kSubH);
    EXPECT_DOUBLE_EQ(list->view->scrollHeight(), 3 * kRowH + kSubH);

    list->showSubItem(1, [&] { ++done; });  // toggled without scrolling: closes and returns
    ms(600);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(list->openRow(), 0);
    EXPECT_DOUBLE_EQ(rows[2]->y, 2 * kRowH);
}

TEST_F(ListViewTest, ListView1ReLaysOnItsPitchWhenALowerRowOpens) {
    build(4, {});
    auto list = myWidget::newListView1({.height = 500});
    list->insertItems(rows, subs);
    list->showSubItem(1);
    ms(600);
    int done = 0;
    list->showSubItem(3, [&] { ++done; });
    ms(800);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list->openRow(), 3);
    EXPECT_FALSE(subs[0]->isVisible);
    EXPECT_TRUE(subs[2]->isVisible);
    // The rows were built 100 apart, and opening row 1 alone keeps that spacing; here they are
    // laid out anew at 190 apart, with row 4 at 570 + 150 = 720.
    EXPECT_DOUBLE_EQ(rows[1]->y, 190);
    EXPECT_DOUBLE_EQ(rows[2]->y, 2 * 190);
    EXPECT_DOUBLE_EQ(rows[3]->y, 3 * 190 + kSubH);
}

TEST_F(ListViewTest, CellPositionsFillARowFirst) {
    auto cell = block(platform.stage(), 100, 80);
    struct Case {
        int index;
        double x, y;
    } cases[] = {{1, 10, 20}, {3, 10 + 2 * 105, 20}, {6, 10 + 2 * 105, 20 + 90}, {7, 10, 20 + 2 * 90}};
    for (const auto& c : cases) {
        // Three cells to a row, starting at (10, 20) with gaps of 5 and 10: a 100 by 80 cell steps
        // by 105 and 90. Cell 6 is third in the second row, at (220, 110), and cell 7 starts the
        // third row at (10, 200).
        auto [x, y] = myWidget::setCellPosition(*cell, c.index, 3, 10, 20, 5, 10);
        EXPECT_DOUBLE_EQ(x, c.x) << c.index;
        EXPECT_DOUBLE_EQ(y, c.y) << c.index;
    }
}

}  // namespace
}  // namespace ost::toolkit::test
