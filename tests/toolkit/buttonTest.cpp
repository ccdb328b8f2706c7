/*
 * Puts buttons on a test stage, drives them with simulated touches and checks what they report,
 * play and show. The base fixture wires the three callbacks of a button to counters, so a test
 * compares the counts before and after a gesture. Time moves when a test asks for it, which is why
 * the checks on scale come after a wait. The list fixture at the end builds on the same helper and
 * places its buttons in a scroll view, where a press can turn into a scroll.
 */
#include <gtest/gtest.h>

#include "platform/controls/scroll_view.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using myWidget::Button;
using myWidget::newButton;
using platform::TouchPhase;

struct ButtonTest : ToolkitFixture {
    static constexpr const char* kFace = "assets/unpack/button/btn9.png";
    int releases = 0, presses = 0;
    std::vector<int> selects;

    // The picture sizes are the base of later sums: the bounds and the label width of the kBtn2
    // button are worked out from 192 by 66.
    ButtonTest() {
        picture(kFace, 120, 60);
        picture(std::string(myWidget::kBtn2), 192, 66);
    }
    // Fills in the face and the position that a test leaves out, but replaces all three callbacks
    // whatever the test passed. The lambdas hold the fixture's `this` and write to its counters.
    platform::Ref<Button> button(myWidget::ButtonOptions o = {}) {
        if (o.default_.empty()) o.default_ = kFace;
        // The position is filled in as a pair: options that give y without x lose their y and land
        // at 600.
        if (!o.x) o.x = 375, o.y = 600;
        o.onRelease = [this] { ++releases; };
        o.onPress = [this] { ++presses; };
        o.onSelect = [this](int s) { selects.push_back(s); };
        return newButton(std::move(o));
    }
};

TEST_F(ButtonTest, ATapFiresOnceWithTheClickSoundAndShrinksWhilePressed) {
    auto b = button();
    touch(TouchPhase::Began, {375, 600});
    EXPECT_EQ(presses, 1);
    ms(100);
    EXPECT_NEAR(b->_default->xScale, 0.94, 1e-9);
    touch(TouchPhase::Ended, {375, 600});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"button"});
    // 1 comes from the press and 0 from the release. Nothing stands before them, so a button
    // without a check mark reports no selection while it is built.
    EXPECT_EQ(selects, (std::vector<int>{1, 0}));
    ms(100);
    EXPECT_NEAR(b->_default->xScale, 1, 1e-9);
}

TEST_F(ButtonTest, LeavingTheButtonCancelsTheReleaseEvenWhenTheFingerComesBack) {
    button();
    touch(TouchPhase::Began, {375, 600});
    // The face is 60 high around y 600, so 700 is well outside it. Coming back to 600 afterwards
    // must not arm the release again.
    touch(TouchPhase::Moved, {375, 700});
    touch(TouchPhase::Moved, {375, 600});
    touch(TouchPhase::Ended, {375, 600});
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonTest, DisabledAndGrayDifferInBehaviourAndLook) {
    auto b = button();
    b->setEnabled(false);
    tap({375, 600});
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(presses, 0);
    // A disabled button still answers a tap with a sound of its own, though neither callback runs.
    EXPECT_EQ(sounds, std::vector<std::string>{"button_grey"});
    b->setEnabled(true);
    b->setGray(true);
    tap({375, 600});
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(b->_default->xScale, 1, 1e-9);  // a gray Button shows no pressed look
}

TEST_F(ButtonTest, Btn2HasALargerTouchAreaAndAFittedLabel) {
    auto b = newButton({.default_ = myWidget::kBtn2, .areaScale = 1, .text = "A very long label that must shrink"});
    // The area is larger although areaScale is 1: 192 * 1.2 = 230.4 wide and 66 * 1.2 = 79.2 high.
    // The label has to fit the picture and not this area: 192 - 30 = 162, with half a unit to
    // spare.
    EXPECT_NEAR(b->_bounds.width, 192 * 1.2, 1e-9);
    EXPECT_NEAR(b->_bounds.height, 66 * 1.2, 1e-9);
    EXPECT_LE(b->text->width(), 192 - 30 + 0.5);
}

TEST_F(ButtonTest, ABackButtonAnswersTheBackKeyUntilItIsRemoved) {
    auto b = button({.isBack = true});
    // The back key counts as a release and reports true, meaning it was used. Once the button is
    // removed, the key finds no taker and the count stays at 1.
    EXPECT_TRUE(back.onBack());
    EXPECT_EQ(releases, 1);
    b->removeSelf();
    EXPECT_FALSE(back.onBack());
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, ABackButtonMayOutliveTheStackThatHeldItsEntry) {
    // A screen still on show when the whole game is taken down goes after the client and its back-key stack. The
    // address sanitizer catches a button that reaches the stack as it goes.
    auto stack = std::make_unique<frame::BackUtils>();
    // The Ui is rebuilt over a local stack so that the stack can go before the button does.
    // Assigning to `toolkit` destroys the previous Ui, so the client has to be given the new one
    // before a button is made.
    toolkit = std::make_unique<Ui>(*client, UiServices{.stage = platform.stage(), .back = *stack, .texts = &texts});
    client->provide<Ui>(*toolkit);
    auto b = button({.isBack = true});
    EXPECT_TRUE(stack->onBack());
    EXPECT_EQ(releases, 1);
    stack.reset();
    b->removeSelf();
    EXPECT_FALSE(b.exists());
}

TEST_F(ButtonTest, ItemNeedsShowHaveAgainstNeedInRedWhenShort) {
    texts.setLangText("Public_Proportion_Type", "#have#/#need#");
    std::int64_t held = 3;
    toolkit->hooks().itemCount = [&](std::int64_t) { return held; };
    // The button's text is the amount needed and itemCount supplies the amount held, so 3 held of
    // 5 reads "3/5".
    auto b = button({.text = "5", .ItemId = 1});
    auto* label = dynamic_cast<platform::Text*>(b->text.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "3/5");
    EXPECT_EQ(label->fill().color, toColor(Colour(1008)));
    held = 5;
    // Setting the same text again makes the button look at the held count anew. 5 of 5 counts as
    // enough. The label is fetched again, so the check holds even if setText builds a new text
    // object.
    b->setText("5");
    label = dynamic_cast<platform::Text*>(b->text.get());
    EXPECT_EQ(label->fill().color, toColor(Colour(1001)));
}

TEST_F(ButtonTest, AnOverLookSwapsInsteadOfShrinkingAndACheckMarkReportsSelection) {
    picture("assets/unpack/button/over.png", 120, 60);
    picture("assets/unpack/button/check.png", 30, 30);
    auto b = button({.over = "assets/unpack/button/over.png", .check = "assets/unpack/button/check.png"});
    EXPECT_EQ(selects, std::vector<int>{0});  // construction reports the cleared mark once
    touch(TouchPhase::Began, {375, 600});
    ms(100);
    EXPECT_TRUE(b->_over->isVisible);
    EXPECT_FALSE(b->_default->isVisible);
    EXPECT_EQ(b->_default->xScale, 1);
    touch(TouchPhase::Ended, {375, 600});
    EXPECT_FALSE(b->_over->isVisible);
    b->setSelect(true);
    EXPECT_TRUE(b->_check->isVisible);
    EXPECT_TRUE(b->isSelected());
    auto plain = button();
    // Counted after `plain` is built, so that the comparison covers setSelect alone. Without a
    // check picture the call changes nothing and reports nothing.
    const auto before = selects.size();
    plain->setSelect(true);
    EXPECT_FALSE(plain->isSelected());
    EXPECT_EQ(selects.size(), before);
}

// Twenty rows, 100 apart with centres from y 50 to 1950, fill a view 600 high, so there is plenty
// to scroll. The row with index 2 is centred on 50 + 2 * 100 = 250, the point at which the tests
// put the finger down.
struct ListTest : ButtonTest {
    platform::Ref<platform::ScrollView> list;
    platform::Ref<Button> row;
    ListTest() {
        list = platform::create<platform::ScrollView>(
            platform.stage(), platform::ScrollViewOptions{
                                  .left = 0, .top = 0, .width = 750, .height = 600, .horizontalScrollDisabled = true});
        for (int i = 0; i < 20; ++i) {
            auto b = button({.parent = list->content(), .x = 375, .y = 50.0 + i * 100});
            if (i == 2) row = b;
        }
    }
};

TEST_F(ListTest, DraggingFromAButtonScrollsTheListWithoutFiring) {
    drag({375, 250}, {375, 100});
    EXPECT_EQ(releases, 0);
    // The finger travels 150 up. The bound of 100 leaves room for the part of the travel that
    // passes before the list starts to follow.
    EXPECT_LT(list->getContentPosition().y, -100);
    EXPECT_EQ(selects.back(), 0);
}

TEST_F(ListTest, TenPointsOfWobbleStillCountAsATap) {
    drag({375, 250}, {375, 240}, 2);
    EXPECT_EQ(releases, 1);
    // One point more than the drag above, 11 instead of 10, makes it a scroll: the count stays at
    // 1.
    drag({375, 250}, {375, 239}, 2);
    EXPECT_EQ(releases, 1);
}

TEST_F(ListTest, ATapInTheListFiresOnce) {
    tap({375, 250});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(list->getContentPosition().y, 0);
}

}  // namespace
}  // namespace ost::toolkit::test
