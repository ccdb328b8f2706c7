/*
 * Opens the framed popup box, the popup without a close button, the two tip prompts and the rule
 * popup on a simulated screen, and checks what they show, how often their listeners run and what
 * stays behind. The usual path is to build a popup, let its animation run with `ms`, end it by a
 * touch, the back key or the removal of its parent, and then call `expectNothingLeft`. Popups are
 * held as `platform::Ref`, whose `exists()` turns false once the popup is gone, so a test must ask
 * it before using the popup again. The layout tests compare `contentBounds` of neighbouring parts,
 * some of them once per language after `restart`.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameUI/gameUiHooks.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUiFixture.hpp"
#include "platform/controls/scroll_view.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

// googletest builds a new fixture object for each test, so `closed` starts at 0 and `parent` is a
// fresh group on the screen. Tests that remove `parent` use it to take away a popup from above,
// without asking the popup to close.
struct PopupTest : GameUiFixture {
    int closed = 0;
    platform::Ref<platform::Group> parent = platform::create<platform::Group>(platform::Parent(screen));

    // Fills in `other_bg` and `parent` only where the caller left them out, but replaces
    // `closeListener` in any case. A test that needs to know about the closing must therefore read
    // `closed`; a listener it passes here is never heard.
    platform::Ref<PopupBox> framed(PopupBoxOptions o = {}) {
        if (!o.other_bg) o.other_bg = platform::create<platform::Group>(platform.stage());
        if (!o.parent) o.parent = parent;
        o.closeListener = [this] { ++closed; };
        return createPopupBoxBgAdd(std::move(o));
    }
};

// The close is not instant: after the first press the box still pops out, and during that time the
// key is forbidden and one extra child lies in the global group. The second press falls into this
// span and must not start another close, so `closed` ends at 1, not 2.
TEST_F(PopupTest, TheBackKeyClosesThroughTheCloseButtonWithTheKeyOffMeanwhile) {
    auto box = framed({.title = "Notice", .btnText = "Claim"});
    ms(200);
    expectPictures(*box, "framed popup");
    backKey();
    EXPECT_TRUE(back.isForbidden());
    EXPECT_EQ(client->globalGroup().group()->numChildren(), rootChildren + 1);  // the touch blocker
    backKey();                                                                  // ignored while it pops out
    ms(200);
    EXPECT_FALSE(box.exists());
    EXPECT_EQ(closed, 1);
    expectNothingLeft("closed by the back key");
}

TEST_F(PopupTest, ATouchOnTheCloseButtonClosesOnceAndTheBottomButtonCallsItsListener) {
    int claimed = 0;
    auto box = framed({.btnText = "Claim", .btnListener = [&] { ++claimed; }});
    ms(200);
    // The bottom button only reports the tap. The box stays open, which is why its close button
    // can still be tapped afterwards.
    tapOn(*box->btnBottom);
    EXPECT_EQ(claimed, 1);
    tapOn(*box->otherBox->btnClose);
    // No time is run between the two taps, so the button is still there to be hit while the first
    // close is under way. The listener must count 1 all the same.
    tapOn(*box->otherBox->btnClose);
    ms(200);
    EXPECT_EQ(closed, 1);
    expectNothingLeft("closed by touch");
}

TEST_F(PopupTest, WithoutCloseButtonTheBackKeyPassesThrough) {
    // There are two ways to ask for no close button, and both must have the same effect: no button
    // object, and nothing entered for the back key, so `judgeIsEmpty` stays true.
    for (auto o : {PopupBoxOptions{.btnClose = BtnClose::none}, PopupBoxOptions{.noCloseBtn = true}}) {
        auto box = framed(o);
        EXPECT_FALSE(box->otherBox->btnClose.exists());
        EXPECT_TRUE(back.judgeIsEmpty());
        box->removeSelf();
    }
    expectNothingLeft("no close button");
}

// With a delegate, a request to close only hands over a function that does the closing. The box
// must outlast both requests for 300 ms, longer than the 200 ms in which the exit ends elsewhere,
// and goes only after `later` is called.
TEST_F(PopupTest, ACloseDelegateDecidesWhenTheBoxCloses) {
    std::function<void()> later;
    auto box = framed({.closeDelegate = [&](std::function<void()> close) { later = std::move(close); }});
    ms(200);
    backKey();
    tapOn(*box->otherBox->btnClose);
    ms(300);
    EXPECT_TRUE(box.exists());
    // Calling an empty `std::function` throws, so the test stops here if the delegate was never
    // asked.
    ASSERT_TRUE(later);
    later();
    ms(200);
    EXPECT_FALSE(box.exists());
    EXPECT_EQ(closed, 1);
    expectNothingLeft("closed by the delegate");
}

// The exit is cut short by the parent's removal, so its last step never comes. The key and the
// touch blocker must be given back by the removal itself, and the close listener is not called,
// since the box was removed and did not finish closing.
TEST_F(PopupTest, AParentRemovedDuringTheExitGivesBackTheKeyAndTheBlocker) {
    auto box = framed();
    ms(200);
    box->onClose();
    ms(50);
    EXPECT_TRUE(back.isForbidden());
    parent->removeSelf();
    EXPECT_EQ(closed, 0);
    expectNothingLeft("parent removed mid-exit");
    // Runs past the time at which the exit would have ended; a callback still waiting would raise
    // `closed` here.
    ms(300);
    EXPECT_EQ(closed, 0);
}

// This time the entry animation is cut, 50 ms in and before any request to close.
TEST_F(PopupTest, AParentRemovedDuringThePopInLeavesNothing) {
    auto box = framed({.title = "Notice"});
    ms(50);
    parent->removeSelf();
    expectNothingLeft("parent removed mid-pop-in");
}

// The four frame sets differ in their number of layers and in where the close button goes. Two of
// them push its face out over the box's corner, the other two leave it inside.
TEST_F(PopupTest, TheFrameSetPlacesTheCloseButton) {
    struct Case {
        PopupBoxOptions o;
        std::size_t layers;
        double rightOut, topOut;  ///< of the close face beyond the box's right and top edges; nan: not moved
    } cases[] = {{{.imgType = ImgType::popup}, 2, 6, 12},
                 {{}, 3, 3, 7},
                 {{.newBgType = "info"}, 2, -1, -1},
                 {{.customize = true, .customizeType = {1, 6}}, 2, -1, -1}};
    for (auto& c : cases) {
        // The box is centred on its origin, so 600 by 400 puts its right edge at 300 and its top
        // edge at -200. In the first case the close face must then reach to 306 on the right and
        // to -212 at the top.
        c.o.bottom_bg = {.width = 600, .height = 400};
        auto box = framed(c.o);
        EXPECT_EQ(box->tBox.size(), c.layers);
        expectPictures(*box, "frame set");
        auto& close = *box->otherBox->btnClose;
        const Size face = box->otherBox->imgSize;
        // A negative `rightOut` marks the sets that keep the button in its plain place, 40 inside
        // both edges, which is (260, -160) here. Otherwise half the face is added to the button's
        // position to get the face's outer edge.
        if (c.rightOut >= 0) {
            EXPECT_NEAR(close.x + face.width / 2, 300 + c.rightOut, 0.01);
            EXPECT_NEAR(close.y - face.height / 2, -200 - c.topOut, 0.01);
        } else {
            EXPECT_NEAR(close.x, 300 - 40, 0.01);
            EXPECT_NEAR(close.y, -200 + 40, 0.01);
        }
        EXPECT_NEAR(box->mask->width(), box->tBox.front()->width() - 20, 0.01);
        box->removeSelf();
    }
}

TEST_F(PopupTest, ThePictureAreaShowsItsPictureUnlessToldNot) {
    // The caller's group starts on the stage and is taken into the container. The box keeps the
    // same object, not a copy, as the comparison of the two refs shows.
    auto extra = platform::create<platform::Group>(platform.stage());
    auto shown = framed({.isExtraBg = true, .gExtra = extra});
    ASSERT_TRUE(shown->container.exists());
    EXPECT_EQ(shown->container->numChildren(), 2);  // the picture and the caller's group
    EXPECT_EQ(shown->gExtra, platform::Ref<platform::Object>(extra));
    // Right beneath the outermost frame layer.
    EXPECT_EQ(shown->container->index() + 1, shown->tBox.back()->index());
    // An explicit `nullopt` differs from leaving `extraBgPath` out: above, the default path gave a
    // picture, here the container exists but stays empty.
    auto bare = framed({.isExtraBg = true, .extraBgPath = std::nullopt});
    EXPECT_EQ(bare->container->numChildren(), 0);
}

TEST_F(PopupTest, ThePopupWithoutCloseButtonClosesByTheBackKeyOrATapOutside) {
    for (const bool byBack : {true, false}) {
        // Counted anew for each way of closing, so each must call the listener exactly once by
        // itself. This popup is not built by `framed`, so `closed` plays no part.
        int heard = 0;
        auto popup = createPopupBoxNotCloseBtn({.parent = parent,
                                                .popupBg = NinePatchSpec{.imgPath = "assets/unpack/image9/image151.png",
                                                                         .cornerWidth = 90,
                                                                         .cornerHeight = 90,
                                                                         .width = 400,
                                                                         .height = 300},
                                                .closeListener = [&] { ++heard; }});
        ms(200);
        tapOn(*popup->bgBox);  // a tap on the box does not close it
        ms(200);
        ASSERT_TRUE(popup.exists());
        if (byBack)
            backKey();
        else
            tap({30, 30});
        ms(200);
        EXPECT_FALSE(popup.exists());
        EXPECT_EQ(heard, 1);
        expectNothingLeft(byBack ? "closed by back" : "closed by a tap outside");
    }
}

// A lone message is centred on the origin, with anchor 0.5 at y 0. With a second line it hangs
// from its top edge instead, so that it grows downwards from a fixed place. The prompt makes no
// entry for the back key; its button is what closes it here.
TEST_F(PopupTest, TheTipPromptAnchorsItsMessageAtTheTopOnlyWithASecondLine) {
    int pressed = 0;
    auto plain = createTipPrompt({.str = "The feast begins at noon.", .btnListener = [&] { ++pressed; }});
    EXPECT_EQ(plain->message->anchorY, 0.5);
    EXPECT_EQ(plain->message->y, 0);
    EXPECT_TRUE(back.judgeIsEmpty());
    expectPictures(*plain, "tip prompt");
    tapOn(*plain->button);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(plain.exists());

    auto twoLines = createTipPrompt({.str = "The feast begins at noon.", .btmStr = "Bring a gift."});
    EXPECT_EQ(twoLines->message->anchorY, 0);
    // This comes to -33.5: 50 - 123.5 + 40.
    EXPECT_NEAR(twoLines->message->y, 50 - 247.0 / 2 + 40, 0.01);
    EXPECT_EQ(textsIn(*twoLines).size(), 3u);  // message, second line, button label
    twoLines->removeSelf();
    expectNothingLeft("tip prompt");
}

// In every language the tip prompt's second line stands below its message and the second tip prompt's words end
// above its OK button. Arabic lines were once half again as high as Latin ones and lay on each other there.
TEST_F(PopupTest, TipPromptsKeepTheirLinesApartAndAboveTheirButtonsInEveryLanguage) {
    const auto tr = [](std::string_view key) { return toolkit::ui().langFile(key); };
    // Compares whole texts and looks only at the group's direct children. It gives nullptr when
    // nothing matches, so the results are asserted before they are used.
    const auto textNamed = [](platform::Group& group, const std::string& text) -> const platform::Text* {
        for (const auto& child : group.children())
            if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && t->text() == text) return t;
        return nullptr;
    };
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        // The first message is one sample sentence, the second joins three to fill more lines. The
        // joined one contains the second line's words too, but the exact comparison in `textNamed`
        // still tells the two apart.
        for (const std::string& message :
             {tr("GameUi_Sample_Tip_Text"), tr("GameUi_Sample_Tip_Text") + " " + tr("GameUi_Sample_Tip_Second") + " " +
                                                tr("GameUi_Sample_Tip_Text")}) {
            int pressed = 0;
            auto tip = createTipPrompt(
                {.str = message, .btmStr = tr("GameUi_Sample_Tip_Second"), .btnListener = [&] { ++pressed; }});
            // The prompt was created without a parent, so the test puts it on the screen itself.
            screen->insert(tip.lock());
            ms(300);
            const auto* first = textNamed(*tip->content_group, message);
            const auto* second = textNamed(*tip->content_group, tr("GameUi_Sample_Tip_Second"));
            ASSERT_TRUE(first && second);
            // The second line's middle lies below the message's last line (one line stands 50 below the message).
            const auto below = second->contentBounds();
            EXPECT_LE(first->contentBounds().yMax, (below.yMin + below.yMax) / 2) << message;
            // Only the short message is also held to the button's top edge. For the long one the
            // test checks just the order of the two lines.
            if (message == tr("GameUi_Sample_Tip_Text")) {
                EXPECT_LE(second->contentBounds().yMax, tip->button->contentBounds().yMin) << message;
            }
            tapOn(*tip->button);
            EXPECT_EQ(pressed, 1);
            EXPECT_FALSE(tip.exists());
        }
        for (const std::string& message :
             {tr("Public_DiamonTips1"), tr("GameUi_Sample_Tip_Text") + " " + tr("GameUi_Sample_Tip_Second") + " " +
                                            tr("GameUi_Sample_Tip_Text") + " " + tr("GameUi_Sample_Tip_Second")}) {
            int ok = 0;
            auto tip = createTipPrompt2({.parent = parent, .str = message, .okListener = [&] { ++ok; }});
            ms(300);
            const auto* words = textNamed(*tip->content_group, message);
            ASSERT_NE(words, nullptr);
            EXPECT_LE(words->contentBounds().yMax, tip->btnOk->contentBounds().yMin) << message;
            tapOn(*tip->btnOk);
            EXPECT_EQ(ok, 1);
            EXPECT_FALSE(tip.exists());
        }
        expectNothingLeft("tip prompts");
    }
}

// The OK listener runs for both prompts, the recharge hook only for the one with `isIngots`, and
// there after the listener. The hooks are provided before the first prompt opens.
TEST_F(PopupTest, TheSecondTipPromptOpensTheRechargeScreenOnlyWhenAskedAndCancelsOnTheBackKey) {
    std::vector<std::string> heard;
    GameUiHooks hooks;
    hooks.openRecharge = [&](std::function<void()>) { heard.push_back("recharge"); };
    client->provide(hooks);
    for (const bool ingots : {false, true}) {
        auto prompt =
            createTipPrompt2({.parent = parent, .okListener = [&] { heard.push_back("ok"); }, .isIngots = ingots});
        ms(200);
        expectPictures(*prompt, "tip prompt 2");
        tapOn(*prompt->btnOk);
        EXPECT_FALSE(prompt.exists());
    }
    // The round with false adds "ok"; the round with true adds "ok" and then "recharge".
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "ok", "recharge"}));
    auto cancelled = createTipPrompt2({.parent = parent, .cancelListener = [&] { heard.push_back("cancel"); }});
    // Pressed without waiting for the entry, so the prompt must already listen to the key when it
    // has just been created.
    backKey();
    EXPECT_FALSE(cancelled.exists());
    EXPECT_EQ(heard.back(), "cancel");
    expectNothingLeft("tip prompt 2");
}

// `id` takes either a list of pages or a single number, and the blank lines belong to the list
// form only: two pages give two empty texts, a single page gives none.
TEST_F(PopupTest, TheRulePopupListsPagesWithABlankLineAfterEach) {
    int closedRules = 0;
    auto rules = showRuleTypeTip({.id = std::vector<std::int64_t>{1, 2}, .ruleCloseListener = [&] { ++closedRules; }});
    screen->insert(rules.lock());
    const auto shown = textsIn(*rules);
    // The title, then page 1: its heading (first text only), rows of heading and body, a blank; then page 2.
    ASSERT_GE(shown.size(), 6u) << testing::PrintToString(shown);
    EXPECT_EQ(shown[0], "Rules");
    EXPECT_EQ(shown[1], "Minister rules");
    EXPECT_EQ(shown[2], "The four attributes");
    EXPECT_EQ(shown[3],
              "Force, Intelligence, Politics and Charm add up to a minister's total, which decides what your "
              "levies give.");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ""), 2);
    EXPECT_EQ(shown.back(), "");
    // Page 2's rows stand in the table in reverse: they are shown by `Id`.
    const auto at = [&](const std::string& text) {
        return std::find(shown.begin(), shown.end(), text) - shown.begin();
    };
    EXPECT_LT(at("Alliance rules"), at("Joining"));
    auto single = showRuleTypeTip({.id = std::int64_t(1)});
    const auto singleTexts = textsIn(*single);
    EXPECT_EQ(std::count(singleTexts.begin(), singleTexts.end(), ""), 0);
    single->removeSelf();
    ms(200);
    backKey();
    ms(200);
    EXPECT_EQ(closedRules, 1);
    expectNothingLeft("rule popup");
}

// The page has no scroll bar: a sign at its foot shows that more text lies below, and goes once the end is reached.
TEST_F(PopupTest, TheRulePopupShowsThatMoreTextLiesBelowUntilItsEndIsScrolledTo) {
    // Searches breadth first for the object named "moreBelow". The loop goes by index because
    // `walk` grows inside it, and a push that moves the vector's storage would break iterators.
    const auto signOf = [](const platform::Group& rules) -> const platform::Object* {
        std::vector<const platform::Object*> walk{&rules};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (walk[i]->name == "moreBelow") return walk[i];
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return nullptr;
    };
    auto rules = showRuleTypeTip({.id = std::vector<std::int64_t>{1, 2}});
    screen->insert(rules.lock());
    ms(300);
    const auto* sign = signOf(*rules);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible) << "two pages overflow the box";
    // Kept as a copy, since the place is still needed for the drags after the sign has been
    // hidden.
    const Rect at = sign->contentBounds();
    // Each drag moves the finger 260 upwards, which brings lower text into view. The loop ends as
    // soon as the sign goes, and at most after eight drags, so a sign that never hides fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 8 && sign->isVisible; ++i) {
        drag({at.xMin, at.yMin - 40}, {at.xMin, at.yMin - 300});
        ms(1500);
    }
    EXPECT_FALSE(sign->isVisible) << "the end was scrolled to";
    drag({at.xMin, at.yMin - 300}, {at.xMin, at.yMin - 100});
    ms(1500);
    EXPECT_TRUE(sign->isVisible) << "back up, more lies below again";
    // `sign` points into this popup and must not be read after this call; the second popup is
    // searched afresh.
    rules->removeSelf();
    auto single = showRuleTypeTip({.id = std::int64_t(23)});
    screen->insert(single.lock());
    ms(300);
    ASSERT_NE(signOf(*single), nullptr);
    EXPECT_FALSE(signOf(*single)->isVisible) << "a short page fits its box";
    single->removeSelf();
    ms(200);
    expectNothingLeft("rule popup");
}

// The sign covers no word: it stands beside the text column, level with the page's foot, in both reading directions.
TEST_F(PopupTest, TheRulePopupsMoreBelowSignCoversNoLineOfTheText) {
    for (const std::string lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        auto rules = showRuleTypeTip({.id = std::vector<std::int64_t>{1, 2}});
        screen->insert(rules.lock());
        ms(300);
        std::vector<const platform::Object*> walk{rules.get()};
        const platform::Object* sign = nullptr;
        const platform::ScrollView* view = nullptr;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (walk[i]->name == "moreBelow") sign = walk[i];
            if (const auto* v = dynamic_cast<const platform::ScrollView*>(walk[i])) view = v;
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        ASSERT_NE(sign, nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(sign->isVisible);
        const Rect at = sign->contentBounds(), page = view->contentBounds();
        // The sign's foot may lie from 20 above to 1 below the page's foot: with the page ending
        // at 900, from 880 to 901.
        EXPECT_GE(at.yMax, page.yMax - 20) << "level with the page's foot";
        EXPECT_LE(at.yMax, page.yMax + 1);
        int lines = 0;
        for (const auto& c : view->content()->children()) {
            const auto* t = dynamic_cast<const platform::Text*>(c.get());
            // The blank lines after the pages are texts as well, but have no words that could be
            // covered.
            if (!t || t->text().empty()) continue;
            ++lines;
            const Rect r = t->contentBounds();
            // The whole column that the text may fill, not only the words of this line.
            const double left = std::min(r.xMin, r.xMax - 628), right = std::max(r.xMax, r.xMin + 628);
            // The sign must lie wholly to one side of the column, or wholly above or below the
            // line. The column is widened both ways because a line starts at its left or right
            // edge depending on the language: a line from 100 to 300 claims -328 to 728.
            EXPECT_TRUE(at.xMax <= left || at.xMin >= right || at.yMax <= r.yMin || at.yMin >= r.yMax)
                << t->text().substr(0, 40);
        }
        // Makes sure the loop really compared lines; with no texts found, the checks above would
        // pass unseen.
        EXPECT_GT(lines, 4);
        rules->removeSelf();
        ms(200);
    }
}

}  // namespace
}  // namespace ost::gameUI::test
