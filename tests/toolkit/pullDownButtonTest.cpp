/*
 * Taps and drags a pull-down list and a slide switch, then checks an image pool and a circular
 * progress bar. The fixtures supply pictures of known size, from which the tap points and expected
 * offsets follow. Listeners append to vectors held by the fixture, so comparing the whole vector
 * also catches a report that came twice or should not have come. Waits after taps on the list let
 * it finish opening or closing before its state is read.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/imagePool.hpp"
#include "toolkit/widgets/progress.hpp"
#include "toolkit/widgets/pullDownButton.hpp"
#include "toolkit/widgets/slideSwitch.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct PullDownButtonTest : ToolkitFixture {
    std::vector<int> chosen;
    PullDownButtonTest() {
        picture("assets/unpack/other/ribbon/3.png", 60, 32);
        picture("assets/unpack/other/ribbon/2.png", 60, 32);
        picture("assets/unpack/other/arrow/11.png", 20, 20);
        picture("assets/unpack/image9/image2.png", 40, 40);
        picture("assets/unpack/other/line/line3.png", 200, 2);
        picture("assets/unpack/other/other7.png", 20, 20);
    }
};

TEST_F(PullDownButtonTest, OpensChoosesAndClosesWithTheArrowTurning) {
    auto p = myWidget::pullDownButton({.btnX = 375, .btnY = 300, .listener = [&](int i) { chosen.push_back(i); }});
    ms(300);
    EXPECT_TRUE(p->hidden());
    EXPECT_EQ(p->arrows_img->rotation, 0);
    tap({375, 300});
    ms(250);
    EXPECT_FALSE(p->hidden());
    EXPECT_EQ(p->arrows_img->rotation, 180);
    // The list starts 16 below the button's centre and its rows are 32 high, so two and a half
    // rows down is the middle of the third item, y = 396. The listener gets 3, so items count from
    // 1.
    tap({375, 300 + 16 + 32 * 2.5});  // the third item
    ms(250);
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_EQ(p->mainButton->text.as<platform::Text>()->text(), "测试3");
    EXPECT_TRUE(p->hidden());
    tap({375, 300});
    ms(250);
    tap({375, 1200});  // outside the open list
    ms(250);
    EXPECT_TRUE(p->hidden());
    // Closing the list by a tap outside it reports nothing, so the earlier choice is still the
    // single entry.
    EXPECT_EQ(chosen, std::vector<int>{3});
}

struct SlideSwitchTest : ToolkitFixture {
    std::vector<bool> reports;
    SlideSwitchTest() {
        picture("assets/switch/off.png", 120, 50);
        picture("assets/switch/on.png", 120, 50);
        picture("assets/switch/mask.png", 240, 50);
        picture("assets/switch/knob.png", 50, 50);
    }
    // Builds a switch centred at (375, 600). With listen false it has no listener at all, which is
    // a case of its own and not just a silent one.
    platform::Ref<myWidget::SlideSwitch> make(bool open, bool listen = true) {
        auto s = myWidget::newSlideSwitch({.bgPath = "assets/switch/off.png",
                                           .barPath = "assets/switch/on.png",
                                           .maskPath = "assets/switch/mask.png",
                                           .isMoveImg = "assets/switch/knob.png",
                                           .open = open});
        if (listen) {
            // The first switch goes before its listening twin is made, so one switch is left to
            // take the touches.
            s.remove();
            s = myWidget::newSlideSwitch({.bgPath = "assets/switch/off.png",
                                          .barPath = "assets/switch/on.png",
                                          .maskPath = "assets/switch/mask.png",
                                          .isMoveImg = "assets/switch/knob.png",
                                          .open = open,
                                          .listener = [this](bool on) { reports.push_back(on); }});
        }
        s->x = 375, s->y = 600;
        return s;
    }
};

TEST_F(SlideSwitchTest, TapsFlipAndDragsSettleOnTheNearerSide) {
    auto s = make(true);
    // The knob can move (120 - 50) / 2 = 35 to either side of the centre: half the track's width
    // less the knob's.
    ASSERT_EQ(s->travel(), 35);
    tap({375, 600});
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(s->knob->x, -35);
    // The switch's centre is at x = 375: a drag ending at 370 is still on the off side, and one
    // ending at 400 is on the other. A drag that settles back where it was reports nothing.
    drag({360, 600}, {370, 600});  // not past the middle: stays off
    EXPECT_EQ(reports, std::vector<bool>{false});
    drag({360, 600}, {400, 600});
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    EXPECT_EQ(s->knob->x, 35);
    EXPECT_EQ(s->offImage->mask->x, 35);
    // The old switch must go first, as the next one stands on the same spot. Without a listener, a
    // tap does not flip the switch.
    s->removeSelf();
    auto deaf = make(false, false);
    tap({375, 600});
    EXPECT_FALSE(deaf->state());
}

TEST_F(SlideSwitchTest, PooledImagesComeBackOnceDisposed) {
    auto a = myWidget::newImage("assets/switch/knob.png");
    auto b = myWidget::newImage("assets/switch/knob.png");
    EXPECT_FALSE(a == b);
    a->dispose();
    EXPECT_FALSE(a->isVisible);
    auto c = myWidget::newImage("assets/switch/knob.png");
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(c->isVisible);
    b->removeSelf();
    c->dispose();
    // An image both disposed and removed from the stage no longer exists, so the pool has to make
    // a new one instead of handing it out again.
    c->removeSelf();
    auto d = myWidget::newImage("assets/switch/knob.png");
    EXPECT_TRUE(d);
    EXPECT_FALSE(d == c);
}

TEST_F(SlideSwitchTest, TheCircularBarMovesItsMaskUnclamped) {
    picture(std::string(myWidget::kCircleMask), 200, 200);
    auto bar =
        myWidget::createCircleProgressBar({.barPath = "assets/switch/mask.png", .barBgPath = "assets/switch/off.png"});
    ASSERT_TRUE(bar->bar->mask);
    EXPECT_EQ(bar->bar->mask->rotation, 90);
    bar->setBarScale(1.5);
    // At 1.5 the mask lies at 50 * -1 = -50; a scale clamped to 1 would have left it at -25.
    EXPECT_EQ(bar->bar->mask->y, 50 * (0.5 - 1.5));
}

}  // namespace
}  // namespace ost::toolkit::test
