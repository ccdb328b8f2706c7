/*
 * Tests the masked progress bar and the loading layer on simulated time. The bar shows its
 * fraction by sliding a mask, either at once or as a tagged move that the scheduler can cancel.
 * The loading layer is held by named marks: it blocks input from the first mark, adds its spinner
 * after a delay, and goes when a mark is given back and none remain.
 */
#include <gtest/gtest.h>

#include "toolkit/ui/loading.hpp"
#include "toolkit/widgets/progress.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct ProgressTest : ToolkitFixture {
    ProgressTest() {
        picture("assets/unpack/progress/progress1.png", 100, 24);
        picture("assets/unpack/progress/progress2.png", 60, 30);
        picture("assets/unpack/progress/top.png", 100, 24);
        picture(std::string(myWidget::kBarMask), 4000, 160);
    }
};

TEST_F(ProgressTest, TheMaskRevealsTheClampedFraction) {
    auto bar = myWidget::newProgress({.barPath = "assets/unpack/progress/progress1.png", .barWidth = 400});
    ASSERT_TRUE(bar->bar->mask);
    EXPECT_TRUE(bar->bar->mask->texture);
    EXPECT_EQ(bar->bar->mask->xScale, 0.35);
    // The bar is 400 wide with 17 more at either end, 17 + 400 + 17 = 434.
    EXPECT_EQ(bar->fullWidth(), 434);
    // The mask travels over the full width, so 0.25 puts it at 434 * 0.25 = 108.5; values outside
    // 0 to 1 are clamped first.
    for (auto [asked, shown] : std::vector<std::pair<double, double>>{{1.4, 1}, {-0.2, 0}, {0.25, 0.25}}) {
        bar->setBarScale(asked);
        EXPECT_DOUBLE_EQ(bar->bar->mask->x, 434 * shown) << asked;
    }
}

TEST_F(ProgressTest, AMoveTakesItsTimeAndACancelledMoveEndsAtItsTarget) {
    auto bar = myWidget::newProgress({.barPath = "assets/unpack/progress/progress1.png",
                                      .barWidth = 400,
                                      .barTopPath = "assets/unpack/progress/top.png"});
    bar->setBarScale(0);
    int done = 0;
    bar->playMove(0.5, 200, "exp", [&] { ++done; });
    // The top piece has its final width, half of 400 plus the two ends, before the bar itself has
    // moved.
    EXPECT_DOUBLE_EQ(bar->barTop->width(), 17 + 200 + 17);
    ms(100);
    EXPECT_GT(bar->fraction(), 0.1);
    EXPECT_LT(bar->fraction(), 0.45);
    ms(150);
    EXPECT_DOUBLE_EQ(bar->fraction(), 0.5);
    EXPECT_EQ(done, 1);
    bar->playMove(1, 200, "exp", [&] { ++done; });
    ms(50);
    // Cancelling jumps to the target instead of stopping midway, and the move's callback still
    // runs exactly once.
    ui().scheduler().cancelTagged("exp");
    EXPECT_DOUBLE_EQ(bar->fraction(), 1);
    ms(300);
    EXPECT_EQ(done, 2);
}

TEST_F(ProgressTest, TheLoadingLayerBlocksAtOnceAndShowsItsSpinnerAfter300Ms) {
    auto& loading = client->mod<uiManager::Loading>();
    loading.applyLoading({.markName = "9004"});
    loading.applyLoading({.markName = "sdkLoading"});
    // Marks are a set and not a count: the repeated 9004 is cleared by a single return below.
    loading.applyLoading({.markName = "9004"});
    ASSERT_TRUE(loading.gLoading());
    EXPECT_EQ(loading.gLoading()->numChildren(), 1);  // the blocker only
    loading.giveBackLoading({.markName = "9004"});
    EXPECT_TRUE(loading.gLoading());
    ms(350);
    EXPECT_EQ(loading.gLoading()->numChildren(), 2);
    // Gives back the last mark but keeps the layer. The next return, even of a mark that was never
    // set, finds none left and removes it.
    loading.giveBackLoading({.markName = "sdkLoading", .notRemoveLoading = true});
    EXPECT_TRUE(loading.gLoading());
    loading.giveBackLoading({.markName = "absent"});
    EXPECT_FALSE(loading.gLoading());

    loading.applyLoading({.markName = "hotUpdate"});
    auto layer = loading.gLoading();
    // Cleaned before 300 ms are over, so the waiting spinner must be dropped along with the layer.
    loading.clean();
    ms(400);
    EXPECT_FALSE(layer);
    EXPECT_FALSE(loading.spinnerPending());
}

}  // namespace
}  // namespace ost::toolkit::test
