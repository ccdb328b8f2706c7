/*
 * Turns a ring of objects through four fixed positions, by finger and by script, and checks which
 * object settles at the front. The fixture records each settle in ends, as the object found on
 * position 1 and the direction, and counts starts. The tests let the settling animation run before
 * they read coordinates or the last entry of ends.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/RotateView.hpp"
#include "viewsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::Object;
using platform::Ref;
using platform::TouchPhase;

struct RotateViewTest : ViewsFixture {
    std::vector<Ref<Object>> objects;
    Ref<myWidget::RotateView> view;
    std::vector<std::pair<Object*, std::string>> ends;
    int starts = 0;
    RotateViewTest() {
        // One object more than there are positions, so the ring size of 4 shows that the positions
        // set it.
        for (int i = 0; i < 5; ++i) objects.push_back(block(platform.stage(), 60, 60));
        view = myWidget::createRotateView(
            {.tPositionCfg = {{0, -100, 1, 1}, {150, 0, 0.7, 0.6}, {0, 100, 0.5, 0.2}, {-150, 0, 0.7, 0.6}},
             .objects = objects,
             .startListener = [this] { ++starts; },
             .endListener = [this](Object* o, const std::string& d) { ends.emplace_back(o, d); }});
        view->x = 375, view->y = 600;
        frames(1);
    }
    /// The object that the last settle found on position 1.
    Object* onFirst() const { return ends.empty() ? nullptr : ends.back().first; }
    // The number names an object's item, not a place in the ring: item(1) stays the same item
    // while its coordinates show which position it has reached.
    myWidget::RotateItem& item(int i) const { return *view->items()[std::size_t(i - 1)]; }
};

TEST_F(RotateViewTest, TheRingHasAsManyItemsAsPositionsAndStacksByHeight) {
    EXPECT_EQ(view->ringSize(), 4);
    EXPECT_DOUBLE_EQ(item(3).xScale, 0.5);
    EXPECT_DOUBLE_EQ(item(3).alpha, 0.2);
    EXPECT_EQ(item(1).index(), view->carousel->numChildren());  // the highest item is in front
}

TEST_F(RotateViewTest, DragsTakeOverPastTenPixelsAndSettleOnTheNearerPosition) {
    // The 45 pixels left after the take-over are too few to turn the ring, while the 60 of the
    // second drag are enough.
    drag({375, 600}, {315, 600}, 12);  // 5 pixels a step: taken over at 360, then 45 more
    ms(400);
    EXPECT_DOUBLE_EQ(item(1).x, 0);  // back on position 1
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.back().first, objects[0].get());
    EXPECT_EQ(ends.back().second, "end");  // the finger's way, though the ring went back
    EXPECT_EQ(starts, 1);

    drag({375, 600}, {300, 600}, 15);  // 60 beyond the take-over
    ms(400);
    EXPECT_DOUBLE_EQ(item(1).x, 150);  // on to position 2
    EXPECT_DOUBLE_EQ(item(1).xScale, 0.7);
    EXPECT_EQ(onFirst(), objects[3].get());
}

TEST_F(RotateViewTest, ScriptedMovesGoStepByStepAndALockLetsTouchesThrough) {
    // Two steps carry item 1 from position 1 to position 3, which brings the third object to
    // position 1.
    view->movePoint("end", 2);
    ms(800);
    EXPECT_DOUBLE_EQ(item(1).x, 0);
    EXPECT_DOUBLE_EQ(item(1).y, 100);  // position 3
    EXPECT_EQ(onFirst(), objects[2].get());
    view->movePoint("start");
    ms(400);
    EXPECT_DOUBLE_EQ(item(1).x, 150);
    EXPECT_EQ(onFirst(), objects[3].get());
    EXPECT_EQ(ends.back().second, "start");

    view->setLock(true);
    // At 125 pixels this drag is far longer than the one that turned the ring before, so it is the
    // lock that holds item 1 at 150.
    drag({375, 600}, {250, 600}, 10);
    ms(400);
    EXPECT_DOUBLE_EQ(item(1).x, 150);

    // A new limit also lays the ring out from its beginning, which is why item 1 returns from x
    // 150 to 0.
    view->setLimitNum(3);
    EXPECT_FALSE(item(4).isVisible);
    EXPECT_DOUBLE_EQ(item(1).x, 0);
    // A limit above the number of positions is held at 4, and the hidden item comes back.
    view->setLimitNum(9);
    EXPECT_EQ(view->ringSize(), 4);
    EXPECT_TRUE(item(4).isVisible);
}

}  // namespace
}  // namespace ost::toolkit::test
