/*
 * Tests the dialog frames chosen by code, the popup box, the empty-list prompt and the joined
 * background. Frames are built over a button that counts taps reaching it, so blocking can be told
 * from closing. Closing starts a shrink, and the frame is removed and its closeListener called
 * when that ends, which is why tests let 200 ms pass before they look. The close button, the back
 * key, the dim layer and the bottom button are separate ways into that closing.
 */
#include <gtest/gtest.h>

#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/bgWgt.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"
#include "toolkit/widgets/popupWgt.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using codePromptWgt::newPrompt;
using codePromptWgt::PromptFrame;

struct PromptFrameTest : ToolkitFixture {
    int beneath = 0, closed = 0;
    PromptFrameTest() {
        // Registers the frame, button and title pictures with fixed sizes, so the tests don't
        // depend on real artwork. The button comes afterwards and before any frame, which puts it
        // underneath.
        for (auto [path, w, h] :
             std::vector<std::tuple<std::string, int, int>>{{"assets/unpack/image9/image35.png", 120, 120},
                                                            {"assets/unpack/image9/image149.png", 40, 40},
                                                            {"assets/unpack/image9/image150.png", 180, 180},
                                                            {"assets/unpack/image9/image151.png", 200, 200},
                                                            {"assets/unpack/image9/base1.png", 30, 30},
                                                            {"assets/unpack/image9/image6.png", 90, 90},
                                                            {"assets/unpack/image9/image40.png", 260, 54},
                                                            {"assets/unpack/button/close_red.png", 80, 80},
                                                            {"assets/unpack/button/btn2.png", 192, 66},
                                                            {"assets/unpack/button/btn4.png", 192, 66},
                                                            {"assets/unpack/other/other15.png", 400, 90},
                                                            {"assets/unpack/other/other20.png", 500, 120},
                                                            {"assets/unpack/other/gradient/7.png", 100, 50}})
            picture(path, w, h);
        // Something that a tap would reach if the frame let it through.
        myWidget::newButton(
            {.default_ = "assets/unpack/button/btn2.png", .x = 375, .y = 667, .onRelease = [this] { ++beneath; }});
    }
    // The frame is centred on (375, 667) and its button lies 30 in from the right edge and 20
    // below the top. For a 734 by 998 frame that is (375 + 367 - 30, 667 - 499 + 20) = (712, 188).
    Vec2 closeButtonOf(const PromptFrame& f) const {
        return {375 + f.getWidth() / 2 - 30, 667 - f.getHeight() / 2 + 20};
    }
};

TEST_F(PromptFrameTest, CodesChooseKindSizeTitleAndCloseButton) {
    struct Case {
        codePromptWgt::PromptOptions options;
        double width, height;
        bool title, close;
    };
    // The rows show how options meet the code's own defaults. P101 gets a close button on request,
    // but P301 keeps its own even when isCloseBtn is false. An empty titleCfg leaves P303 without
    // a title, while P302 has one either way.
    std::vector<Case> cases;
    cases.push_back({{.code = "P101"}, 750, 322, true, false});
    cases.push_back({{.code = "P201", .style = "LARGE"}, 734, 998, false, true});
    cases.push_back({{.code = "P101", .isCloseBtn = true}, 750, 322, true, true});
    cases.push_back({{.code = "P301", .isCloseBtn = false}, 726, 258, false, true});
    cases.push_back({{.code = "P302"}, 726, 478, true, true});
    cases.push_back({{.code = "P302", .titleCfg = titleWgt::TitleCfg{}}, 726, 478, true, true});
    cases.push_back({{.code = "P303", .titleCfg = titleWgt::TitleCfg{}}, 726, 638, false, true});
    cases.push_back({{.code = "P303", .titleCfg = titleWgt::TitleCfg{.text = "Hall"}}, 726, 638, true, true});
    for (auto& c : cases) {
        // Copied before the options are moved into newPrompt, because the failure messages still
        // need it.
        const std::string code = *c.options.code;
        auto f = newPrompt(std::move(c.options));
        ASSERT_TRUE(f) << code;
        EXPECT_EQ(f->getWidth(), c.width) << code;
        EXPECT_EQ(f->getHeight(), c.height) << code;
        EXPECT_EQ(bool(f->gTitle), c.title) << code;
        EXPECT_EQ(bool(f->closeBtn), c.close) << code;
        // Closes this frame before the next row opens another on the same stage.
        f->onClose();
    }
    // Without options the frame has the same width of 750 as P101.
    auto fallback = newPrompt();
    EXPECT_EQ(fallback->getWidth(), 750);
    EXPECT_EQ(fallback->gTitle->name, "titleT2");
    fallback->onClose();
    auto untitled = newPrompt({.code = "P303", .titleCfg = titleWgt::TitleCfg{.text = "Hall"}});
    EXPECT_EQ(untitled->gTitle->name, "titleT1");
    auto black = newPrompt({.code = "P302"});
    // Coordinates inside a frame count from its centre, so the top is -478 / 2 = -239 and the
    // title sits 17 below it.
    EXPECT_EQ(black->getTop(), -239);
    EXPECT_EQ(black->gTitle->y, -239 + 17);
    // A style that isn't known gives an empty reference, so callers that pass one through have to
    // test the result.
    EXPECT_FALSE(newPrompt({.style = "SMALL"}));
}

TEST_F(PromptFrameTest, BlocksWhatIsBeneathAndClosesByItsButtonAfterShrinking) {
    auto f = newPrompt({.code = "P202", .closeListener = [this] { ++closed; }});
    ms(200);
    tap({375, 667});   // on the panel
    tap({375, 1300});  // on the dim layer
    EXPECT_EQ(beneath, 0);
    // The tap starts the shrink but nothing else: the frame is still there and the listener has
    // not been called until the wait below is over.
    tap(closeButtonOf(*f));
    EXPECT_TRUE(f);  // still shrinking
    EXPECT_EQ(closed, 0);
    ms(200);
    EXPECT_FALSE(f);
    EXPECT_EQ(closed, 1);
    // The same point as the first tap, which now reaches the button since no frame covers it.
    tap({375, 667});
    EXPECT_EQ(beneath, 1);
}

TEST_F(PromptFrameTest, TheBackKeyClosesAFrameWithACloseButtonOnly) {
    auto gold = newPrompt({.code = "P101"});
    ms(200);
    // A frame without a close button leaves the key unhandled, so onBack returns false.
    EXPECT_FALSE(back.onBack());
    auto white = newPrompt({.code = "P203", .closeListener = [this] { ++closed; }});
    ms(200);
    EXPECT_TRUE(back.onBack());
    ms(200);
    EXPECT_FALSE(white);
    EXPECT_EQ(closed, 1);
    // The key closed the upper frame and must not have touched the one beneath it.
    EXPECT_TRUE(gold);
}

TEST_F(PromptFrameTest, TextBottomClosesOnTheDimLayerAndAMaskListenerKeepsTheFrame) {
    int masks = 0;
    // With bottom style B3 a tap on the dim layer closes the frame, which the P202 frame without
    // that style did not do.
    auto hint = newPrompt({.code = "P202", .btmStyle = "B3", .closeListener = [this] { ++closed; }});
    ms(200);
    tap({375, 1300});
    ms(200);
    EXPECT_FALSE(hint);
    EXPECT_EQ(closed, 1);
    // A maskListener takes the tap over: it is called and the frame stays open.
    auto kept = newPrompt({.code = "P202", .maskListener = [&] { ++masks; }});
    ms(200);
    tap({375, 1300});
    ms(200);
    EXPECT_TRUE(kept);
    EXPECT_EQ(masks, 1);
}

TEST_F(PromptFrameTest, ABottomListenerDecidesWhenToClose) {
    // The listener receives the close function rather than closing at once, so the test keeps it
    // and calls it later.
    std::function<void()> closer;
    auto f = newPrompt({.code = "P202", .btmStyle = "B1", .btmListener = [&](auto close) { closer = close; }});
    ms(200);
    // The P202 frame is 488 high, so its lower edge is at 667 + 244 = 911. The bottom button lies
    // below it, and the tap lands at 911 + 60 + 33 = 1004.
    tap({375, 667 + 488 / 2 + 60 + 33});
    ms(200);
    ASSERT_TRUE(closer);
    EXPECT_TRUE(f);
    closer();
    ms(200);
    EXPECT_FALSE(f);
}

// White frames are drawn in two layers, and content added under the frame goes between them. The
// content sits in a group of its own, so it is the index of that group that is compared with its
// neighbours. The gold P103 frame leaves the added object where it was, on the stage.
TEST_F(PromptFrameTest, UnderFrameContentLiesBetweenTheInnerAndOuterLayers) {
    auto white = newPrompt({.code = "P204"});
    auto mark = platform::create<platform::Rectangle>(ui().stage(), 10, 10);
    white->addUnderFrame(mark);
    const int at = mark->parent()->index();
    EXPECT_EQ(white->gPrompt->child(at - 1)->width(), 734 - 30);  // image150 just below
    EXPECT_EQ(white->gPrompt->child(at + 1)->width(), 734);       // image151 above
    auto gold = newPrompt({.code = "P103"});
    auto other = platform::create<platform::Rectangle>(ui().stage(), 10, 10);
    gold->addUnderFrame(other);
    EXPECT_EQ(other->parent(), &ui().stage().root());
}

TEST_F(PromptFrameTest, PopBoxBoundsAndButtons) {
    auto box = popupWgt::newPopBox();
    EXPECT_EQ(box->getBound().contentTop, -168);
    EXPECT_EQ(box->getBound().contentHeight, 315);
    EXPECT_EQ(box->getBound().contentWidth, 678);
    box->destory();
    // The default box is 500 high. Making it 600 moves the top edge up by 50, and the content top
    // goes with it from -168 to -218.
    EXPECT_EQ(popupWgt::newPopBox({.bgHeight = 600})->getBound().contentTop, -218);

    int oks = 0, cancels = 0;
    bool keep = true;
    // The two handlers' results are read differently: true from the OK handler keeps the box open,
    // while the box closes after cancel although that handler returns true as well.
    auto two = popupWgt::newPopBox({.btnType = 2,
                                    .okBtnCfg = {.onRelease = [&] { return ++oks, keep; }},
                                    .cancelBtnCfg = {.onRelease = [&] { return ++cancels, true; }}});
    // The box is moved to the stage centre so the button points can be counted from there: 153 to
    // either side and 52 above the lower edge, at y = 865.
    two->x = 375, two->y = 667;
    tap({375 + 153, 667 + 250 - 52});
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(two);
    tap({375 - 153, 667 + 250 - 52});
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(two);
    EXPECT_EQ(beneath, 0);
}

TEST_F(PromptFrameTest, EmptyPromptsGrowForLongTextsAndBigBackgroundsJoinAtTheSeam) {
    picture("assets/unpack/other/circle/10.png", 100, 100);
    picture("assets/unpack/other/circle/11.png", 100, 100);
    picture("assets/unpack/other/line/line16.png", 400, 2);
    auto plain = promptWgt::newEmptyPrompt();
    EXPECT_EQ(plain->x, 375);
    // The cast to a reference throws if the child is not a Text, so a wrong type fails the test
    // here.
    const auto& blank = dynamic_cast<const platform::Text&>(*plain->text);
    // The strip has a minimum of 50 and otherwise leaves 22 around the text, so a text 40 high
    // would give 62.
    EXPECT_EQ(plain->strip->height(), std::max(50.0, blank.height() + 22));
    EXPECT_EQ(plain->numChildren(), 5);  // picture, two lines, strip, text
    const std::string longText(400, 'w');
    auto lists = promptWgt::newEmptyPrompt({.style = 2, .textCfg = {.str = longText}});
    const auto& text = dynamic_cast<const platform::Text&>(*lists->text);
    // A text this long is set in a smaller font than 28 and the strip still follows its height,
    // from a minimum of 51 in this style.
    EXPECT_LT(text.fontSize(), 28);
    EXPECT_EQ(lists->strip->height(), std::max(51.0, text.height() + 22));

    picture("assets/big/1.png", 1024, 100);
    picture("assets/big/2.png", 1024, 100);
    auto bg = bgWgt::createBigBg({.tBgPath = {"assets/big/1.png", "assets/big/2.png"}});
    bg->x = 300, bg->y = 500;
    EXPECT_NEAR(bg->contentBounds().width(), 2048, 1e-6);
    // The origin of the background is the seam: two pictures of 1024 make 2048, and with x = 300
    // the second one starts at 300 while the first lies to its left.
    EXPECT_NEAR(bg->children()[1]->contentBounds().xMin, 300, 1e-6);
}

}  // namespace
}  // namespace ost::toolkit::test
