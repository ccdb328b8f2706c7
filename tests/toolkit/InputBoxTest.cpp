/*
 * Drives an input box with taps, fed text and the back key, then compares what its owner can see:
 * the text mirrored on the dialog, the recorded end events, the focus, and the positions of
 * picture, field and window. The fixture builds the dialog and the picture, and make() joins a box
 * to them. A test that depends on a covering keyboard installs its KeyboardHost before the tap
 * that gives the field the focus. Motions are judged after 300 ms have run, not straight after the
 * tap.
 */
#include <gtest/gtest.h>

#include "platform/text/text_input.hpp"
#include "toolkit/widgets/InputBox.hpp"
#include "viewsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::Ref;

/// The system's text input as a phone's is, or a desktop's: typing there opens a keyboard over the screen, or not.
class KeyboardHost : public platform::TextInputHost {
public:
    explicit KeyboardHost(bool covers) : covers_(covers) {}
    // Starting and stopping do nothing: no real keyboard takes part, and the tests feed their text
    // through platform.input() instead.
    void start(const Rect&) override {}
    void stop() override {}
    std::string clipboardText() override { return {}; }
    bool coversScreen() const override { return covers_; }

private:
    bool covers_;
};

struct InputBoxTest : ViewsFixture {
    Ref<platform::Group> dialog = platform::create<platform::Group>(platform.stage());
    Ref<platform::Rectangle> picture = block(platform::Parent(dialog), 480, 55);
    Ref<myWidget::InputBox> box;
    std::vector<std::string> ends;
    // Centred on (375, 600), the 480 by 55 picture spans x 135 to 615 and y 572.5 to 627.5, so a
    // tap on (375, 600) hits it and one on (100, 100) misses it.
    InputBoxTest() { picture->anchorX = picture->anchorY = 0.5, picture->x = 375, picture->y = 600; }
    void make(myWidget::InputBoxOptions o) {
        o.parent = dialog, o.imgChat = picture;
        // An end event adds one entry, so the size of ends also shows whether a single input was
        // ended twice.
        o.endListener = [this](const platform::TextInputEvent& e) { ends.push_back(e.text); };
        box = myWidget::createCommonInputBox(std::move(o));
        frames(1);
    }
    std::string mirror() { return myWidget::inputParent(*dialog).tInputText.text; }
};

TEST_F(InputBoxTest, TheBoxTakesTypedTextAndMirrorsIt) {
    make({.defaultPrompt = "Type a name", .isMask = myWidget::InputMask::global});
    EXPECT_EQ(myWidget::inputParent(*dialog).gInput, box);
    ASSERT_TRUE(box->txtDefaultPrompt);
    EXPECT_TRUE(box->txtDefaultPrompt->isVisible);

    tap({375, 600});
    EXPECT_TRUE(box->inputField->hasFocus());
    EXPECT_FALSE(box->txtDefaultPrompt->isVisible);
    platform.input().feedText("Aurelia");
    frames(1);
    EXPECT_EQ(box->inputField->text(), "Aurelia");
    EXPECT_EQ(mirror(), "Aurelia");

    // Counted while the mask is still up, so the count after its removal has to be one lower.
    const int shown = platform.stage().root().numChildren();
    tap({100, 100});  // on the mask, outside the field
    EXPECT_FALSE(box->inputField->hasFocus());
    EXPECT_EQ(ends, std::vector<std::string>{"Aurelia"});  // once, though both the mask and the field end it
    EXPECT_FALSE(box->txtDefaultPrompt->isVisible);
    ms(50);
    EXPECT_EQ(platform.stage().root().numChildren(), shown - 1);  // the mask went

    box->isVisibleInput(false);
    EXPECT_FALSE(box->inputField->isVisible);
    EXPECT_EQ(box->copyText->text(), "Aurelia");
}

TEST_F(InputBoxTest, ACleanBoxEmptiesOnlyWhileItHoldsItsDefaultText) {
    make({.defaultText = "Name", .isClean = true, .defaultPrompt = "never made"});
    EXPECT_FALSE(box->txtDefaultPrompt);
    box->inputField->takeFocus();
    frames(1);
    EXPECT_EQ(box->inputField->text(), "");
    platform.input().feedText("Name2");
    frames(1);
    // "Name2" begins with the default text but is not equal to it, so taking the focus again must
    // keep it; comparing just the beginning would empty the field.
    box->inputField->dropFocus();
    box->inputField->takeFocus();
    frames(1);
    EXPECT_EQ(box->inputField->text(), "Name2");
}

TEST_F(InputBoxTest, TheWindowRisesWithTheKeyboardAndTheBackKeyEndsTheInput) {
    platform::textInput(platform.stage()).setHost(std::make_shared<KeyboardHost>(true));
    auto window = block(platform.stage(), 750, 300, 0, 1000);
    make({.movedWindow = window, .isMoved = true});
    tap({375, 600});
    ms(300);
    EXPECT_DOUBLE_EQ(window->y, 1000 - 180);
    EXPECT_DOUBLE_EQ(picture->y, 600);  // only the window moves
    EXPECT_TRUE(back.onBack());
    ms(300);
    EXPECT_FALSE(box->inputField->hasFocus());
    EXPECT_DOUBLE_EQ(window->y, 1000);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(back.onBack());  // the box gave the key back

    // With the move switched off, the same tap leaves the window at 1000 and the box does not
    // claim the back key.
    box->setLimitMoveWindow(false);
    tap({375, 600});
    ms(300);
    EXPECT_DOUBLE_EQ(window->y, 1000);
    EXPECT_FALSE(back.onBack());
}

// Where typing opens no keyboard over the screen, nothing makes way for one: neither the window nor the picture and
// its field move, and the back key still ends the input.
TEST_F(InputBoxTest, WithoutAKeyboardOverTheScreenNothingMoves) {
    platform::textInput(platform.stage()).setHost(std::make_shared<KeyboardHost>(false));
    for (const bool window : {true, false}) {
        // Made in both passes but handed to the box in the first alone; without a window, the
        // picture and its field are what could move.
        auto moved = block(platform.stage(), 750, 300, 0, 1000);
        make({.movedWindow = window ? moved : Ref<platform::Rectangle>{}, .isMoved = true});
        tap({375, 600});
        ms(300);
        ASSERT_TRUE(box->inputField->hasFocus());
        EXPECT_DOUBLE_EQ(moved->y, 1000) << window;
        EXPECT_DOUBLE_EQ(picture->y, 600) << window;
        EXPECT_DOUBLE_EQ(box->inputField->y, 600) << window;
        if (window) {
            EXPECT_TRUE(back.onBack());
        }
        box->inputField->dropFocus();
        ms(300);
        EXPECT_DOUBLE_EQ(picture->y, 600) << window;
        // The next pass builds another box on the same dialog and picture, so this one has to go
        // first.
        box.remove();
    }
}

TEST_F(InputBoxTest, AMultiLineBoxEndsOnTheLineBreak) {
    make({.isBigBox = true});
    tap({375, 600});
    platform.input().feedText("one");
    frames(1);
    // The line break ends the input, yet it stays in the text that the dialog receives.
    platform.input().feedText("\n");
    frames(1);
    EXPECT_FALSE(box->inputField->hasFocus());
    EXPECT_EQ(mirror(), "one\n");
}

}  // namespace
}  // namespace ost::toolkit::test
