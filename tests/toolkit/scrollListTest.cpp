/*
 * Drives the stacked scroll list, the grid and the table view with builders that return plain
 * rectangles, and compares positions with numbers worked out by hand. Rows and items are numbered
 * from 1, while tItems and itemArr are indexed from 0. The first batch is there as soon as the
 * call returns and later ones arrive as time passes, so tests with many rows step the clock before
 * they count.
 */
#include <gtest/gtest.h>

#include "platform/display/shapes.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tableView.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using myWidget::scrollRow;

struct ScrollListTest : ToolkitFixture {
    std::vector<double> heights;
    int builds = 0;
    // The builder captures the fixture, so a list that still builds rows must not outlive it. Row
    // i takes heights[i - 1], and rows past the end of `heights` are 50 high; with `heights`
    // empty, every row is.
    myWidget::RowBuilder rows() {
        return [this](int i, platform::ScrollView& v, std::optional<int>) {
            ++builds;
            const double h = i <= int(heights.size()) ? heights[std::size_t(i - 1)] : 50;
            auto row = platform::create<platform::Group>(v.content());
            // The rectangle is centred on its position, so h / 2 puts its top at the group's
            // origin and the group's y is the top edge of the row.
            platform::create<platform::Rectangle>(row, 600, h)->y = h / 2;
            // The id names the row by the number it was built with; refreshAndReorder finds rows
            // by it.
            scrollRow(*row).id = "row" + std::to_string(i);
            return platform::Ref<platform::Object>(row);
        };
    }
    std::vector<double> ys(const myWidget::ScrollList& l) const {
        std::vector<double> out;
        // The values follow the order of tItems, which after a reordering need not be the order on
        // the screen.
        for (auto& r : l.tItems) out.push_back(r->y);
        return out;
    }
};

TEST_F(ScrollListTest, RowsArriveInBatchesOfDelayRowPlusOne) {
    auto l = myWidget::drawScrollList(
        {.width = 700, .height = 900, .totalMember = 30, .drawViewG = rows(), .rowHeight = 60, .delayRow = 11});
    // With delayRow 11 a batch is 12 rows: 12 at once, 24 after the first timer, and the last 6
    // make 30.
    EXPECT_EQ(l->tItems.size(), 12u);
    ms(60);  // a timer fires in the first frame at or after its time
    EXPECT_EQ(l->tItems.size(), 24u);
    ms(60);
    ASSERT_EQ(l->tItems.size(), 30u);
    EXPECT_EQ(l->tItems[29]->y, 29 * 60);
    l->reDrawList(5);  // a new run replaces the pending one
    ms(200);
    EXPECT_EQ(l->tItems.size(), 5u);
}

TEST_F(ScrollListTest, StackedRowsInsertAndDeleteKeepTheirOrderAndNumbers) {
    heights = {100, 40, 60, 30, 30};
    auto l = myWidget::drawScrollList({.width = 700, .height = 900, .totalMember = 3, .drawViewG = rows()});
    // Without rowHeight each row is placed by the heights before it plus a gap of 15: 0, then 100
    // + 15 = 115, then 115 + 40 + 15 = 170.
    EXPECT_EQ(ys(*l), (std::vector<double>{0, 115, 170}));
    l->addItem();
    l->addItem();
    // The height must be in place before the row is inserted, because the builder reads it at
    // once: row 3 now finds 20, and the old 60 moves on to row 4.
    heights.insert(heights.begin() + 2, 20);
    l->addItem(3);
    ASSERT_EQ(l->tItems.size(), 6u);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(scrollRow(*l->tItems[std::size_t(i - 1)]).sortId, i);
    EXPECT_EQ(l->tItems[2]->height(), 20);
    // The old third row stood at 170 and is pushed down by the new one and its gap: 170 + 20 + 15
    // = 205.
    EXPECT_EQ(l->tItems[3]->y, 115 + 40 + 15 + 20 + 15);
    l->deleteItem(1);
    // The next row takes over both the place and the number of the deleted first row.
    EXPECT_EQ(l->tItems[0]->y, 0);
    EXPECT_EQ(scrollRow(*l->tItems[0]).sortId, 1);
    EXPECT_EQ(l->totalMember(), 5);
}

TEST_F(ScrollListTest, AnEmptyListShowsItsMessageAndDeletingNothingKeepsIt) {
    auto l = myWidget::drawScrollList(
        {.width = 700, .height = 900, .totalMember = 0, .drawViewG = rows(), .rowHeight = 60, .isMsg = true});
    EXPECT_EQ(l->msgText->text(), "暂无相关内容");
    EXPECT_TRUE(l->msgText->isVisible);
    // On an empty list neither the default row nor row 0 exists, so both calls must leave the list
    // and its message as they are.
    l->deleteItem();
    l->deleteItem(0);
    EXPECT_TRUE(l->msgText->isVisible);
    l->addItem();
    EXPECT_FALSE(l->msgText->isVisible);
    l->reDrawList(0);
    EXPECT_TRUE(l->tItems.empty());
    EXPECT_TRUE(l->msgText->isVisible);
}

TEST_F(ScrollListTest, ReorderingMovesRowsAndHidingPacksTheRest) {
    auto l =
        myWidget::drawScrollList({.width = 700, .height = 900, .totalMember = 3, .drawViewG = rows(), .rowHeight = 60});
    // Reset after the first drawing, so that only rows built again by the reordering are counted.
    builds = 0;
    l->refreshAndReorder({"row3", "row1", "row2"}, "row2");
    EXPECT_EQ(builds, 1);  // the changed row only
    // The rows keep their slots in tItems and only their y changes: row1 goes to second place
    // (60), row2 to third (120) and row3 to the top (0).
    EXPECT_EQ(ys(*l), (std::vector<double>{60, 120, 0}));
    // Only rows 1 and 3 stay visible. Row 2 keeps its slot but is hidden, and row 3 moves up to
    // the second place at 60.
    l->updateByNewData({1, 3});
    EXPECT_FALSE(l->tItems[1]->isVisible);
    EXPECT_EQ(l->tItems[2]->y, 60);
}

// Rows inserted or deleted in place after a redraw: a drag to the foot shows the last row whole and stops there, as
// it does in a list drawn with that many rows.
TEST_F(ScrollListTest, AListRedrawnInPlaceThenGrownOrShrunkScrollsToItsNewLastRow) {
    auto l = myWidget::drawScrollList(
        {.width = 700, .height = 300, .totalMember = 8, .drawViewG = rows(), .rowHeight = 60, .bottomPadding = 20});
    l->reDrawList(std::nullopt, true);
    auto& view = *l->list;
    const auto footOfLastRow = [&] {
        // One drag covers 260, which may not reach the foot, so it is repeated after the view has
        // come to rest. The result is the lower edge of the last 50 high row on the screen.
        drag({375, 280}, {375, 20});
        ms(1500);
        drag({375, 280}, {375, 20});
        ms(1500);
        return l->tItems.back()->y + 50 + view.getContentPosition().y;
    };
    // Each step goes on from the list the last one left: 8 rows grow to 10, the first is deleted
    // for 9, then the last and the third for 7.
    for (const auto& [grow, rows] : {std::pair{true, 10}, {false, 9}, {false, 7}}) {
        if (grow) {
            l->addItem();
            l->addItem(1);
        } else {
            l->deleteItem(rows == 9 ? 1 : std::optional<int>{});
            if (rows == 7) l->deleteItem(3);
        }
        ASSERT_EQ(l->totalMember(), rows);
        EXPECT_EQ(view.limits().yMin, 300 - rows * 60 - 20) << rows << " rows";
        // With 10 rows the last starts at 540 and ends at 590, and the content stops at 300 - 600
        // - 20 = -320, which gives 270. That is the height less the padding of 20 and the 10 a row
        // leaves free in its 60.
        EXPECT_NEAR(footOfLastRow(), 300 - 20 - 10, 0.5)
            << "the last of " << rows << " rows stands whole above the foot";
    }
}

TEST_F(ScrollListTest, AGridPlacesItemsByColumnAndANewSourceStopsTheOldBatches) {
    std::vector<Vec2> at;
    auto grid = myWidget::newList({.spaceX = 10,
                                   .spaceY = 10,
                                   .renderWidth = 240,
                                   .renderHeight = 330,
                                   .dataSourceSize = 7,
                                   .itemRender =
                                       [&](int, Vec2 p) {
                                           at.push_back(p);
                                           return platform::Ref<platform::Object>(
                                               platform::create<platform::Rectangle>(ui().stage(), 240, 330));
                                       },
                                   .delayCol = 1,
                                   .repeatX = 3});
    // A delayCol of 1 means batches of two, of which the first is built during the call.
    EXPECT_EQ(grid->itemArr.size(), 2u);
    frames(10);
    ASSERT_EQ(grid->itemArr.size(), 7u);
    // A cell is 250 by 340 with its spacing. In three columns the seventh item opens the third
    // line, at x 0 and y 2 * 340 = 680.
    EXPECT_EQ(at[6], (Vec2{0, 680}));
    grid->dataSource(20);
    frames(1);
    // The source is replaced one frame into the run for 20 items. Any batch of that run still
    // firing would push the count above 3.
    grid->dataSource(3);
    frames(20);
    EXPECT_EQ(grid->itemArr.size(), 3u);
}

TEST_F(ScrollListTest, ATableViewRendersTransparentRowsAndReportsTouches) {
    std::vector<std::pair<platform::RowTouchPhase, int>> touches;
    auto table = myWidget::newTableView({.width = 750,
                                         .height = 600,
                                         .rowHeight = 100,
                                         .rowNumber = 20,
                                         .rowRender =
                                             [](int) {
                                                 return platform::Ref<platform::Object>(
                                                     platform::create<platform::Rectangle>(ui().stage(), 700, 90));
                                             },
                                         .rowTouch = [&](auto phase, int i) { touches.emplace_back(phase, i); }});
    frames(1);
    EXPECT_EQ(table.view->numRows(), 20);
    // Six rows of 100 fill the height of 600, so only part of the 20 may exist as objects.
    EXPECT_LT(table.view->renderedRows(), 20);
    EXPECT_FALSE(table.tips->isVisible);
    tap({375, 250});
    ASSERT_FALSE(touches.empty());
    // y 250 lies between 200 and 300, in the third row.
    EXPECT_EQ(touches.front().second, 3);
    auto empty = myWidget::newTableView({.width = 750, .height = 600});
    EXPECT_TRUE(empty.tips->isVisible);
    EXPECT_EQ(empty.tips.as<platform::Text>()->text(), "暂无相关内容");
}

}  // namespace
}  // namespace ost::toolkit::test
