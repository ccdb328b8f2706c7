/*
 * Checks the helpers that turn the interface round for right-to-left languages. A mirrored group
 * has xScale -1, which would also turn its texts back to front, so setTextAnchorX gives each text
 * its own -1 and the two cancel out. The tests therefore look at signs along the whole parent
 * chain as well as at single objects. Direction is either passed as a flag or taken from the
 * dictionary the client has loaded.
 */
#include <gtest/gtest.h>

#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"
#include "wrapperFixture.hpp"

namespace ost::frame::test {
namespace {

using namespace reverseUI;

TEST(ReverseUI, OnlyArabicIsRightToLeft) {
    EXPECT_TRUE(getIsReverse("ar"));
    for (auto code : {"en", "zh-cn", "tr", "ru", ""}) EXPECT_FALSE(getIsReverse(code)) << code;
}

struct Mirroring : WrapperFixture {};

TEST_F(Mirroring, TextAnchorsSwapAndFlipOnlyForTextsInRightToLeft) {
    struct Case {
        double given, expected;
    };
    // Only 0 and 0.5 have a mirrored value of their own; the others end at 0. An anchor of 0.25
    // thus gives 0 and not 0.75, so the rule is not "one minus the anchor".
    for (const auto [given, expected] : {Case{0, 1}, Case{0.5, 0.5}, Case{1, 0}, Case{0.25, 0}}) {
        platform::Text text(stage);
        setTextAnchorX(text, given, true);
        EXPECT_EQ(text.anchorX, expected) << given;
        EXPECT_EQ(text.xScale, -1);
        // The anchor is passed again as written, not as mirrored, and the scale is set to -1
        // rather than multiplied, so repeated layout passes are harmless.
        setTextAnchorX(text, given, true);
        EXPECT_EQ(text.xScale, -1) << "a second call does not toggle";
    }
    platform::Rectangle box(stage, 10, 10);
    setTextAnchorX(box, 0, true);
    EXPECT_EQ(box.anchorX, 0) << "a picture or group only takes the anchor";
    EXPECT_EQ(box.xScale, 1);
    platform::Text ltr(stage);
    setTextAnchorX(ltr, 0, false);
    EXPECT_EQ(ltr.anchorX, 0);
    EXPECT_EQ(ltr.xScale, 1);
}

TEST_F(Mirroring, StandAsWrittenTurnsBackTheTextsBelowAView) {
    auto view = platform::create<platform::Group>(stage);
    auto inner = platform::create<platform::Group>(*view);
    auto left = platform::create<platform::Text>(*inner, platform::TextOptions{.text = "a", .width = 100});
    auto middle = platform::create<platform::Text>(*view, platform::TextOptions{.text = "b"});
    auto box = platform::create<platform::Rectangle>(*view, 10, 10);
    setTextAnchorX(*left, 0, true);
    left->setAlign(platform::TextAlign::Right);  // as the text wrapper aligns a wrapped text in right-to-left
    setTextAnchorX(*middle, 0.5, true);
    box->xScale = -1;
    // For the left text this undoes anchor 1, scale -1 and right alignment, giving 0, 1 and left.
    // The middle text keeps 0.5, which is its own mirror image. Texts in nested groups are reached
    // too.
    standAsWritten(*view);
    EXPECT_EQ(left->xScale, 1);
    EXPECT_EQ(left->anchorX, 0);
    EXPECT_EQ(left->align(), platform::TextAlign::Left);
    EXPECT_EQ(middle->xScale, 1);
    EXPECT_EQ(middle->anchorX, 0.5);
    EXPECT_EQ(box->xScale, -1) << "pictures keep their own turn";
    // A second pass must not swap anchors again, or the left text would go from 0 back to 1.
    standAsWritten(*view);
    EXPECT_EQ(left->anchorX, 0) << "an upright text is left alone";
}

TEST_F(Mirroring, ReverseUIMirrorsAboutTheScreenOrInPlace) {
    auto group = platform::create<platform::Group>(stage);
    group->x = 100;
    reverseUI::reverseUI(*group);
    EXPECT_EQ(group->x, 100) << "nothing changes outside right-to-left";
    EXPECT_EQ(group->xScale, 1);

    client->dictionaries().load(dir / "res", "ar");
    // With the flag the group turns about its own origin and keeps x at 100.
    reverseUI::reverseUI(*group, true);
    EXPECT_EQ(group->x, 100);
    EXPECT_EQ(group->xScale, -1);
    // Without the flag the origin moves to the right screen edge, whatever x was before. The scale
    // is already -1 and stays so, because it is set and not toggled.
    reverseUI::reverseUI(*group);
    EXPECT_EQ(group->x, client->layout().SCREEN_W);
    EXPECT_EQ(group->xScale, -1);
    // A point drawn at local x 30 appears at SCREEN_W - 30.
    EXPECT_DOUBLE_EQ(group->localToContent({30, 0}).x, client->layout().SCREEN_W - 30);
}

// A view nested in a mirrored host (a player card on the chat dialog, the card's report box on the card) mirrors
// only when nothing above it does; a second mirroring would turn its texts back to front on screen.
TEST_F(Mirroring, NestedViewsMirrorOnceSoTheirTextsReadForwards) {
    client->dictionaries().load(dir / "res", "ar");
    // Multiplies the scales from the object up to the root. A product of 1 means an even number of
    // turns, which reads forwards on screen.
    const auto onScreenXScale = [](const platform::Object& o) {
        double scale = o.xScale;
        for (const auto* p = o.parent(); p; p = p->parent()) scale *= p->xScale;
        return scale;
    };
    auto host = platform::create<platform::Group>(stage);
    EXPECT_FALSE(mirroredAbove(*host));
    reverseUI::reverseUI(*host);
    auto card = platform::create<platform::Group>(platform::Parent(host));
    auto box = platform::create<platform::Group>(platform::Parent(card));
    EXPECT_TRUE(mirroredAbove(*card));
    for (auto* view : {card.get(), box.get()})
        if (!mirroredAbove(*view)) reverseUI::reverseUI(*view, true);
    EXPECT_EQ(card->xScale, 1);
    EXPECT_EQ(box->xScale, 1);
    auto label = platform::create<platform::Text>(platform::Parent(box));
    // No direction is passed, so the loaded language decides. The label gets -1, box and card have
    // 1 and the host has -1, which makes a product of 1.
    setTextAnchorX(*label, 0);
    EXPECT_EQ(onScreenXScale(*label), 1) << "the label reads forwards";
    EXPECT_EQ(label->anchorX, 1) << "and runs leftwards from its place";

    // Mirroring the box again, as if the card were not mirrored by its host, turns the label over.
    reverseUI::reverseUI(*box, true);
    EXPECT_EQ(onScreenXScale(*label), -1);
    // The box and the host each give -1, so their product is 1. The helper answers for the net
    // direction, not for whether some ancestor is mirrored.
    EXPECT_FALSE(mirroredAbove(*label)) << "two turns above cancel out";
}

TEST_F(Mirroring, ConnectionTextCountsFromTheLeftTextsEnd) {
    auto row = createConnectionText(stage, {.leftText = "Level", .midText = ":", .rightText = "12"});
    const double leftWidth = row.left()->width();
    ASSERT_GT(leftWidth, 0);
    EXPECT_EQ(row.left()->anchorX, 0);
    // The parts are placed from the measured width of the left text: at a width of 40 the middle
    // would stand at 45 and the right at 50.
    EXPECT_DOUBLE_EQ(row.mid()->x, leftWidth + 5);
    EXPECT_EQ(row.mid()->anchorX, 0.5);
    EXPECT_DOUBLE_EQ(row.right()->x, leftWidth + 10);
    // The right text comes first and the left one second. Neither call measures again, so a longer
    // left text would not push the others along.
    row.upgradeRightTxt("13", "Rank");
    EXPECT_EQ(row.right()->text(), "13");
    EXPECT_EQ(row.left()->text(), "Rank");
    EXPECT_DOUBLE_EQ(row.right()->x, leftWidth + 10) << "positions stay as made";
    EXPECT_EQ(getStageTitle(3, "Border"), "3.Border");
}

}  // namespace
}  // namespace ost::frame::test
