/*
 * Drives toasts, banners and confirm boxes through simulated time and taps, and checks that they
 * share one slot, toolkit->gelement, where a new message removes the one before it. Timers of
 * removed messages still run out, so the tests wait past them and see that the newer message keeps
 * the slot. A confirm box also holds the back key until it is answered or replaced. The remaining
 * tests cover palette lookup, greying of nested groups and emptying a group.
 */
#include <gtest/gtest.h>

#include "platform/display/shapes.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using common::lacePrompt;
using common::prompt;
using common::promptConfirm;

// GoogleTest builds a new fixture for each test, so the art and the button label are set before
// any prompt is made.
struct PromptTest : ToolkitFixture {
    PromptTest() {
        picture(common::kToastBg, 40, 40);
        picture(common::kConfirmBg, 40, 40);
        picture(common::kConfirmFrame, 100, 100);
        picture("assets/unpack/button/btn2.png", 192, 66);
        texts.setLangText(common::kConfirmLabel, "OK");
    }
};

TEST_F(PromptTest, ANewToastReplacesTheOldAndTheOldTimerLeavesItAlone) {
    auto first = prompt("first");
    ms(500);
    auto second = prompt("second");
    EXPECT_FALSE(first.exists());
    EXPECT_EQ(toolkit->gelement, second);
    // At this point the first toast is 1100 ms old and the second 600 ms. The next wait brings the
    // second to 1100 ms too, so a toast's life must lie between 600 and 1100 ms for these checks
    // to hold.
    ms(600);  // the first toast's timer fires: the second stays, and stays replaceable
    EXPECT_TRUE(second.exists());
    EXPECT_EQ(toolkit->gelement, second);
    ms(500);
    EXPECT_FALSE(second.exists());
    EXPECT_FALSE(toolkit->gelement.exists());
}

TEST_F(PromptTest, ABannerTimerDoesNotEmptyTheSlotOfANewerToast) {
    lacePrompt({.closeTime = 300, .tips = "Victory"});
    auto banner = toolkit->gelement;
    auto toast = prompt("news", {.notAutoDelete = true});
    EXPECT_FALSE(banner.exists());
    ms(2000);
    EXPECT_EQ(toolkit->gelement, toast);
    // A toast made with notAutoDelete outlives the wait but can still be replaced. Had the
    // banner's timer emptied the slot, this call would not have found the old toast to remove.
    auto next = prompt("next");
    EXPECT_FALSE(toast.exists());
    EXPECT_EQ(toolkit->gelement, next);
}

TEST_F(PromptTest, TheConfirmBoxBlocksTheScreenAndClosesByItsButton) {
    int confirmed = 0, beneath = 0;
    auto under = platform::create<platform::Rectangle>(platform.stage(), 750.0, 1334.0);
    under->x = 375, under->y = 667;
    under->addTouch([&](const platform::TouchEvent&) { return ++beneath, true; });
    under->toBack();
    promptConfirm({.tips = "Are you sure?", .onConfirm = [&] { ++confirmed; }});
    EXPECT_TRUE(back.isForbidden());
    ms(200);  // the box pops in
    tap({100, 100});
    EXPECT_EQ(beneath, 0);
    // The frame's bottom edge is at 667 + 103 = 770, so the tap lands at y = 707.
    tap({375, 667 + 103 - 63});  // the button sits 63 above the frame's bottom edge
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(toolkit->gelement.exists());
    EXPECT_FALSE(back.isForbidden());
}

TEST_F(PromptTest, AConfirmBoxReplacedByAnotherMessageGivesTheBackKeyBack) {
    promptConfirm({.tips = "Are you sure?"});
    EXPECT_TRUE(back.isForbidden());
    prompt("replaced");
    // The key is checked a frame after the replacement, so its release need not happen inside
    // prompt().
    frames(1);
    EXPECT_FALSE(back.isForbidden());
}

TEST_F(PromptTest, TheScreenUnderTheConfirmBoxKeepsTheBackKeyWhenAnAnswerTurnsTheKeyOn) {
    int hallClosed = 0, confirmed = 0;
    back.addEvent([&] { ++hallClosed; }, Owner::forever());
    promptConfirm({.tips = "Are you sure?", .onConfirm = [&] { ++confirmed; }});
    ms(200);
    back.enableBack();  // what the network does when an answer lands while the box is open
    // The press counts as handled, yet it neither reaches the hall's handler nor closes the box.
    EXPECT_TRUE(back.onBack());
    EXPECT_EQ(hallClosed, 0);
    EXPECT_TRUE(toolkit->gelement.exists());
    tap({375, 667 + 103 - 63});
    EXPECT_EQ(confirmed, 1);
    frames(1);
    back.onBack();  // the box is gone: the key reaches the screen again
    EXPECT_EQ(hallClosed, 1);
}

TEST_F(PromptTest, ALongConfirmMessageGrowsTheFrame) {
    promptConfirm({.tips = "A message long enough to need three lines of text in the box, so that the frame has to "
                           "grow with it to hold every word."});
    const auto* box = toolkit->gelement.get();
    ASSERT_NE(box, nullptr);
    // child() counts from 1, so these indexes depend on the order in which the box adds its parts.
    const auto* inner = dynamic_cast<const platform::Group*>(box->child(2));
    ASSERT_NE(inner, nullptr);
    const auto* frame = dynamic_cast<const myUi::NinePatch*>(inner->child(2));
    const auto* text = dynamic_cast<const platform::Text*>(inner->child(3));
    ASSERT_TRUE(frame && text);
    EXPECT_GT(text->height(), 56);
    // The frame is the text's height plus a fixed 152: a text 84 high gives a frame of 236.
    EXPECT_NEAR(frame->targetSize().height, 152 + text->height(), 1e-9);
}

TEST(Palette, IdsOutsideThePaletteAndMissingIdsPaint251) {
    EXPECT_EQ(getNewColorParams(1011), (Rgb{0, 0, 0}));
    EXPECT_EQ(getNewColorParams(329), (Rgb{255, 254, 253}));
    for (std::optional<int> id :
         {std::optional<int>(0), std::optional<int>(38), std::optional<int>(1021), std::optional<int>()})
        EXPECT_EQ(getNewColorParams(id), kUnknownColour);
}

struct ColouringTest : ToolkitFixture {};

TEST_F(ColouringTest, GreyingReachesEveryLeafOnEveryCall) {
    auto root = platform::create<platform::Group>(platform.stage());
    auto inner = platform::create<platform::Group>(root);
    auto a = platform::create<platform::Rectangle>(root, 10.0, 10.0);
    auto b = platform::create<platform::Rectangle>(inner, 10.0, 10.0);
    // Greying and restoring the inner group first shows that an earlier pass does not make the
    // later one from the root skip it.
    common::setFillColor(*inner);  // the inner group greyed on its own first
    common::cancelFillColor(*inner);
    common::setFillColor(*root);
    EXPECT_TRUE(common::isGreyed(*a));
    EXPECT_TRUE(common::isGreyed(*b));
    common::cancelFillColor(*root);
    EXPECT_FALSE(common::isGreyed(*b));
    common::setFillColor(*root, 207);
    common::cancelFillColor(*root);
    // cancelFillColor undoes greying, but a colour given by id is left in place.
    EXPECT_EQ(b->fill.color, toColor(Colour(207)));  // a tint stays
}

TEST_F(ColouringTest, CleanGroupsWithDepthZeroEmptiesAndKeeps) {
    auto g = platform::create<platform::Group>(platform.stage());
    platform::create<platform::Rectangle>(g, 10.0, 10.0);
    auto kept = common::cleanGroups(g, 0);
    EXPECT_TRUE(common::isExist(kept));
    EXPECT_EQ(g->numChildren(), 0);
    // Without the depth argument the group itself is removed and the returned reference is empty.
    EXPECT_FALSE(common::cleanGroups(g).exists());
    EXPECT_FALSE(common::isExist(g));
}

}  // namespace
}  // namespace ost::toolkit::test
