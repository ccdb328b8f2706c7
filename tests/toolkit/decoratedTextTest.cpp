/*
 * Checks the text helpers that add something to a plain text: outlines, a typewriter, hint dots
 * and sizes that shrink to fit. Most tests build one helper, change it and read back its text,
 * colour, size or visibility. The hint dots are reached through events sent by the client, and the
 * typewriter by running frames.
 */
#include <gtest/gtest.h>

#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/widgets/txtWgt.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct DecoratedTextTest : ToolkitFixture {};

TEST_F(DecoratedTextTest, AnOutlinedTextHasFourOffsetCopiesBehindItsFace) {
    auto t = myUi::strokeText({.str = "Title"}, platform::Parent(platform.stage()));
    t->setFontColor(1015, 1001);
    // The first four copies are shifted 1.2 to each side to form the outline. The unshifted face
    // comes last, as a later child is drawn over the earlier ones; its index of 5 is counted from
    // 1.
    const Vec2 at[5] = {{1.2, 0}, {-1.2, 0}, {0, 1.2}, {0, -1.2}, {0, 0}};
    ASSERT_EQ(t->copies().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t->copies()[std::size_t(i)]->x, at[i].x);
        EXPECT_EQ(t->copies()[std::size_t(i)]->y, at[i].y);
    }
    EXPECT_EQ(t->face()->fill().color, toColor(Colour(1015)));
    EXPECT_EQ(t->copies()[0]->fill().color, toColor(Colour(1001)));
    EXPECT_EQ(t->face()->index(), 5);
}

TEST_F(DecoratedTextTest, ATypewriterRevealsOneCharacterPerStepThenCallsItsListener) {
    int done = 0;
    auto t = myUi::createTxtShow({.text = "abcd", .playTime = 2000, .listener = [&] { ++done; }},
                                 platform::Parent(platform.stage()));
    std::vector<std::string> seen;
    // 130 frames is a little over the play time of 2000 ms, so a listener that never runs ends the
    // loop and fails the checks below. A text is noted when it changes, however many frames it
    // stays.
    for (int i = 0; i < 130 && done == 0; ++i) {
        frames(1);
        if (seen.empty() || seen.back() != t->text()) seen.push_back(t->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "ab", "abc", "abcd"}));
    EXPECT_EQ(done, 1);
    t->setText("new text");
    EXPECT_EQ(t->text(), "new text");
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(DecoratedTextTest, AHintDotFollowsOnlyItsKeyButHearsEveryEvent) {
    int heard = 0;
    auto dot = common::createHint(
        {.hintEventName = "updateRedBall", .hintkey = "RightRed", .listener = [&](auto&) { ++heard; }});
    auto other = common::createHint({.hintEventName = "updateRedBall", .hintkey = "mail"});
    common::RedBallEvent e;
    e.key = "mail", e.isShow = true;
    client->events().dispatchEvent("updateRedBall", e);
    EXPECT_FALSE(dot->isVisible);
    EXPECT_EQ(heard, 1);
    e.key = "RightRed";
    client->events().dispatchEvent("updateRedBall", e);
    EXPECT_TRUE(dot->isVisible);
    // After this the dot's listener is silent: `heard` stays at 2 although the third event is
    // sent. The other dot still follows its key.
    dot->onRemove();
    e.key = "mail", e.isShow = false;
    client->events().dispatchEvent("updateRedBall", e);
    EXPECT_FALSE(other->isVisible);
    EXPECT_EQ(heard, 2);
}

TEST_F(DecoratedTextTest, ReduceFontSizeStepsByTwoToFitOneRowAndNeverBelowTheMinimum) {
    const std::string label = "A label that needs two rows at this size in a narrow box";
    const double size = common::reduceFontSize({.label = label, .size = 30, .limitWidth = 300, .limitRow = 1});
    EXPECT_EQ(int(30 - size) % 2, 0);
    EXPECT_LE(measureText(label, size).width, 305);
    // The next size up must not fit, which shows that the search stopped at the first size that
    // does.
    EXPECT_GT(measureText(label, size + 2).width, 300);
    // The minimum wins over the width: 30 goes down to 26 and stops there, even if the label is
    // still wider than 100.
    EXPECT_EQ(common::reduceFontSize({.label = label, .size = 30, .minSize = 26, .limitWidth = 100}), 26);
}

TEST_F(DecoratedTextTest, SetAdaptShrinksByOneAndNeverGrows) {
    auto w = txtWgt::newText({.text = "A long text to shrink into a small box"});
    EXPECT_EQ(w.getSize(), 28);
    w.setAdapt({.width = 150});
    EXPECT_LE(w->width(), 150);
    EXPECT_LT(w.getSize(), 28);
    // "ok" already fits into 150, so the size stays at 28 and is not raised to fill the box.
    auto shortText = txtWgt::newText({.text = "ok"}).setAdapt({.width = 150});
    EXPECT_EQ(shortText.getSize(), 28);
    auto stroke = txtWgt::newStrokeText({.text = "Outlined text that is long"});
    EXPECT_EQ(stroke.getSize(), 28);
    stroke.setAdapt({.width = 120});
    EXPECT_LT(stroke.getSize(), 28);
}

}  // namespace
}  // namespace ost::toolkit::test
