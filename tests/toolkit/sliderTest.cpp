/*
 * Drives the quantity slider with simulated touches and checks the value it ends on. The
 * constructor writes the pictures first, because make builds the slider at (375, 600) from them
 * and runs one frame. The tests then press plus(), minus() or the handle, while the button
 * listener records its steps.
 */
#include <gtest/gtest.h>

#include "toolkit/ui/slider.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::TouchPhase;

struct SliderTest : ToolkitFixture {
    platform::Ref<common::QuantitySlider> slider;
    std::vector<int> steps;
    SliderTest() {
        picture("assets/unpack/progress/progress2.png", 60, 20);
        picture("assets/unpack/progress/progress2_over.png", 60, 20);
        picture("assets/unpack/button/btn5.png", 80, 80);
        picture("assets/unpack/other/sliderRect.png", 30, 40);
    }
    void make(common::SliderOptions o) {
        o.x = 375, o.y = 600;
        o.btnPlusAndReduceListener = [this](int s) { steps.push_back(s); };
        slider = common::createMySlider(std::move(o), platform.stage());
        frames(1);
    }
    // Offsets are taken from the slider's centre: 375 + 144.5 + 55 = 574.5 here, and 375 - 144.5 -
    // 50 = 180.5 for minus.
    Vec2 plus() const { return {375 + 289.0 / 2 + 55, 600}; }
    Vec2 minus() const { return {375 - 289.0 / 2 - 50, 600}; }
};

TEST_F(SliderTest, HoldingPlusRepeatsFasterAndTheReleaseAddsOne) {
    make({});
    EXPECT_EQ(slider->getValue(), 1);
    touch(TouchPhase::Began, plus());
    ms(1000);  // ticks at 200, 380, 542, 688, 820 and 940 ms
    EXPECT_EQ(slider->getValue(), 7);
    touch(TouchPhase::Ended, plus());
    EXPECT_EQ(slider->getValue(), 8);
    // Six repeats and the release raised the value by seven, yet the listener was told of a single
    // step of 1.
    EXPECT_EQ(steps, std::vector<int>{1});
    ms(500);
    EXPECT_EQ(slider->getValue(), 8);  // the repeat stopped with the finger
}

TEST_F(SliderTest, DraggingTheHandleStopsAtTheNeedValue) {
    make({.maxValue = 100, .needValue = 40});
    // The handle's x is relative to the slider, so 375 is added to get the stage position a touch
    // needs.
    const double handleX = 375 + slider->handlerGroup->x;
    drag({handleX, 600}, {handleX + 400, 600});
    EXPECT_EQ(slider->getValue(), 40);
}

TEST_F(SliderTest, ALowerLimitHoldsTheDragButNotTheMinusTap) {
    make({.lowerLimit = 3});
    const double handleX = 375 + slider->handlerGroup->x;
    drag({handleX, 600}, {handleX - 300, 600});
    EXPECT_EQ(slider->getValue(), 3);
    tap(minus());
    EXPECT_EQ(slider->getValue(), 2);
}

TEST_F(SliderTest, AZeroMaximumKeepsTheValueAtZero) {
    make({.maxValue = 0});
    EXPECT_EQ(slider->getValue(), 0);
    tap(plus());
    EXPECT_EQ(slider->getValue(), 0);
}

}  // namespace
}  // namespace ost::toolkit::test
