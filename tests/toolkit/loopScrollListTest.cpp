/*
 * Scrolls a list that shows many entries through a small pool of reused rows, and checks which
 * entry each row shows and when more data is asked for. The fixture owns the entries; the list
 * reads them through a pointer and gets further pages from dataFunc, which counts its calls in
 * asked. Building a row and updating it both count in shown, so the first test can demand that
 * each entry appears exactly once.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/display/shapes.hpp"
#include "toolkit/widgets/loopScrollList.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using myWidget::LoopRow;
using myWidget::LoopScrollList;

struct Team {
    int id = 0;
    std::string name;
};

struct TeamRow : LoopRow<Team> {
    TeamRow(platform::Stage& s, std::map<int, int>& shown) : LoopRow(s), shown_(shown) {}
    void update(const Team& t) override { ++shown_[t.id]; }
    std::map<int, int>& shown_;
};

struct LoopScrollListTest : ToolkitFixture {
    std::vector<Team> teams;
    std::map<int, int> shown;  // entry id -> times shown
    int asked = 0;

    platform::Ref<LoopScrollList<Team>> make(int start, double height, double rowHeight, int total, int page) {
        // Appends, so a test that makes a second list has to clear teams first.
        for (int i = 1; i <= start; ++i) teams.push_back({i, "team"});
        myWidget::LoopScrollListOptions<Team> o{
            .list = {.width = 750,
                     .height = height,
                     .totalMember = start,
                     .drawViewG =
                         [this, rowHeight](int i, platform::ScrollView& v, auto) {
                             auto row = platform::create<TeamRow>(v.content(), shown);
                             platform::create<platform::Rectangle>(row, 700, rowHeight - 10)->y = rowHeight / 2;
                             // Row numbers start at 1, the vector at 0. Counted here because a new
                             // row shows its first entry without going through update.
                             ++shown[teams[std::size_t(i - 1)].id];
                             return platform::Ref<platform::Object>(row);
                         },
                     .rowHeight = rowHeight},
            .listData = &teams,
            .dataFunc =
                [this, total, page](int next, auto deliver) {
                    ++asked;
                    std::vector<Team> more;
                    // Stops at total: from 16 with pages of 15 it gives 16 to 30, from 991 just
                    // 991 to 1000, and from 1001 an empty page, which ends the list.
                    for (int i = next; i < next + page && i <= total; ++i) more.push_back({i, "team"});
                    deliver(more);
                },
            .checkRepetitionKey = [](const Team& t) { return std::to_string(t.id); }};
        return myWidget::drawLoopScrollList<Team>(std::move(o));
    }
};

TEST_F(LoopScrollListTest, DraggingThroughAThousandEntriesShowsEachOnceWithAConstantPool) {
    auto list = make(15, 1002, 160, 1000, 15);
    // The rows needed to cover the height, plus one: 1002 / 160 rounds up to 7, giving 8. Likewise
    // 300 / 100 gives 4 and 1000 / 100 gives 11 in the tests below.
    EXPECT_EQ(list->poolSize(), 8);
    EXPECT_EQ(list->tItems.size(), 8u);
    int drags = 0;
    for (; drags < 400 && int(shown.size()) < 1000; ++drags) {
        drag({375, 950}, {375, 150}, 40);
        ASSERT_EQ(list->list->content()->numChildren(), 8);
    }
    EXPECT_GT(drags, 100);  // 160,000 points of rows, at most 800 a drag plus its coast
    EXPECT_EQ(int(teams.size()), 1000);
    EXPECT_EQ(int(shown.size()), 1000);
    for (const auto& [id, times] : shown) ASSERT_EQ(times, 1) << id;
    EXPECT_TRUE(list->isEnd());
}

TEST_F(LoopScrollListTest, RowsShowPositionsCongruentToTheirPoolIndex) {
    auto list = make(20, 300, 100, 20, 0);  // N = 4
    ASSERT_EQ(list->poolSize(), 4);
    list->list->setScrollHeight(2000);                     // as the first re-index of a drag sets it
    list->list->scrollToPosition({.y = -550, .time = 0});  // F = 6
    frames(1);
    list->recycle();
    EXPECT_EQ(list->firstRow(), 6);
    std::vector<int> indexes;
    for (auto& r : list->tItems) indexes.push_back(dynamic_cast<TeamRow&>(*r).index);
    // The window is entries 6 to 9. Each row keeps to the entries that match its own place modulo
    // 4, so the first row moves on from 1 to 9 while the second shows 6.
    EXPECT_EQ(indexes, (std::vector<int>{9, 6, 7, 8}));
}

TEST_F(LoopScrollListTest, AnEmptyPageEndsTheListAndAShortListNeverAsks) {
    auto list = make(50, 1000, 100, 50, 15);  // N = 11, nothing beyond 50
    list->list->setScrollHeight(5000);
    list->list->scrollToPosition({.y = -4050, .time = 0});  // F = 41
    frames(1);
    list->recycle();
    // Rows 41 to 51 reach past the 50 entries, which makes the list ask; the empty answer ends it,
    // so the further scroll below asks nothing.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(list->isEnd());
    list->list->scrollToPosition({.y = -4150, .time = 0});
    frames(1);
    list->recycle();
    EXPECT_EQ(asked, 1);

    teams.clear(), asked = 0;
    // Three rows of 100 do not fill the height of 1000, so the drag has nothing to bring into
    // view.
    auto small = make(3, 1000, 100, 50, 15);
    drag({375, 600}, {375, 100});
    ms(500);
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace ost::toolkit::test
