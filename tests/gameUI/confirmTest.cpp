/*
 * Checks the confirmation popups: the two yes/no boxes, the confirm box with an optional cost, the
 * confirm with a check box, and the forbidden word toast. The tests open a box, answer it by tap,
 * back key or removal, and compare which listeners ran and whether the box is gone. They also
 * follow the shared back-key state, since one box locks the key while others put an entry on its
 * stack. The Arabic and offset-parent tests look at where and which way round the box is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameUI/parts/checkBox.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUiFixture.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

/// The first Button below `root` that shows `label`.
toolkit::myWidget::Button* buttonWith(platform::Object& root, const std::string& label) {
    // Walks the tree breadth first, so a button nearer the root wins. The loop uses an index
    // because the push_back calls below can move the vector's storage.
    std::vector<platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(walk[i])) {
            // The label may sit on any object inside the button, so the texts below it are
            // collected and searched. A button that does not match is still walked into.
            const auto texts = GameUiFixture::textsIn(*b);
            if (std::find(texts.begin(), texts.end(), label) != texts.end()) return b;
        }
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    // Null means that no button below root shows the label.
    return nullptr;
}

struct ConfirmTest : GameUiFixture {
    std::vector<std::string> heard;
    platform::Ref<platform::Group> parent = platform::create<platform::Group>(platform::Parent(screen));
};

TEST_F(ConfirmTest, TheYesNoBoxLocksTheBackKeyAndAnswersAfterItShrinksAway) {
    for (const bool confirm : {false, true}) {
        // The yes listener reports whether the back key is still locked when it runs. The plain
        // "yes" expected at the end shows that the lock is lifted before the answer is delivered.
        auto box = newYesNoBox({.text = "Restart in your previous region?",
                                .listener = [&] { heard.push_back(back.isForbidden() ? "yes locked" : "yes"); },
                                .cancelListener = [&] { heard.push_back("no"); }});
        parent->insert(box.lock());
        ms(200);
        expectPictures(*box, "yes/no box");
        EXPECT_TRUE(back.isForbidden());
        // The key is locked while the box is open, so this press must neither answer nor close it.
        backKey();
        // heard is still empty in the first round and holds the "no" of that round in the second.
        EXPECT_TRUE(heard.empty() || heard.size() == 1);
        const auto texts = textsIn(*box);
        // Three texts: the question and the labels of the two buttons.
        ASSERT_EQ(texts.size(), 3u);
        // The buttons come in order: cancel, then confirm.
        std::vector<toolkit::myWidget::Button*> buttons;
        std::vector<platform::Object*> walk{box.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(walk[i])) buttons.push_back(b);
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        ASSERT_EQ(buttons.size(), 2u);
        tapOn(*buttons[confirm ? 1 : 0]);
        // The tap only starts the shrinking. The box still exists right after it and is gone 200
        // ms later.
        EXPECT_TRUE(box.exists());
        ms(200);
        EXPECT_FALSE(box.exists());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"no", "yes"}));
    expectNothingLeft("yes/no box");
    auto dropped = newYesNoBox({.listener = [&] { heard.push_back("late"); }});
    ms(50);
    // Removed 50 ms after creation, before the 200 ms that the other cases allow for opening. The
    // listener must stay silent, so heard keeps its two entries.
    dropped->removeSelf();
    expectNothingLeft("yes/no box removed");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ConfirmTest, TheYesNoQuestionReadsRightOnceTheCallerMirrorsTheBox) {
    restart("ar");
    auto box = newYesNoBox({.text = "?", .listener = [] {}});
    // The caller's mirroring maps a local x to 750 - x, so a point at 100 lands at 650 and the box
    // stays within a width of 750.
    box->xScale = -1, box->x = 750;
    ms(200);
    std::vector<const platform::Object*> walk{box.get()};
    int texts = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (dynamic_cast<const platform::Text*>(walk[i]) && textsIn(*walk[i]).front() == "?") {
            ++texts;
            // The a value is the horizontal scale through all parents. It is positive when the
            // text's own flip cancels the box's: -1 times -1 gives 1, and the question reads the
            // right way round.
            EXPECT_GT(walk[i]->contentTransform().a, 0);
        }
    }
    // Makes sure that the check inside the loop ran, and on one text only.
    EXPECT_EQ(texts, 1);
}

TEST_F(ConfirmTest, TheCancelOkBoxHoldsOneBackEntryForItsWholeLife) {
    // The listener records whether a back entry still exists. The expected "ok" means that the box
    // has dropped its entry before it calls out.
    auto ok = newYesNoBox_1({.str = "Leave the team?", .boxWidth = 600, .boxHeight = 300, .okListener = [&] {
                                 heard.push_back(back.judgeIsEmpty() ? "ok" : "ok with entry");
                             }});
    parent->insert(ok.lock());
    expectPictures(*ok, "cancel/ok box");
    EXPECT_FALSE(back.judgeIsEmpty());
    // The OK button is the right one of the two.
    auto* right = ok->child(ok->numChildren());
    tapOn(*right);
    // This box closes within the tap itself, with no wait in between, unlike the one made by
    // newYesNoBox.
    EXPECT_FALSE(ok.exists());
    auto cancelled = newYesNoBox_1(
        {.str = "Leave?", .boxWidth = 600, .boxHeight = 300, .okListener = [&] { heard.push_back("wrong"); }});
    // The back key counts as cancel: the box goes away and "wrong" must not be recorded.
    backKey();
    EXPECT_FALSE(cancelled.exists());
    auto dropped = newYesNoBox_1(
        {.str = "Leave?", .boxWidth = 600, .boxHeight = 300, .okListener = [&] { heard.push_back("wrong"); }});
    parent->insert(dropped.lock());
    // The box goes down with its parent without being answered, and its back entry has to go as
    // well.
    parent->removeSelf();
    EXPECT_EQ(heard, (std::vector<std::string>{"ok"}));
    expectNothingLeft("cancel/ok box");
}

TEST_F(ConfirmTest, TheConfirmBoxShowsTheCostAgainstWhatIsHeldAndStaysOpen) {
    // The player holds 300 of item 1 and none of the others, so a cost of 500 makes the button
    // read "300/500".
    toolkit->hooks().itemCount = [](std::int64_t id) { return id == 1 ? 300 : 0; };
    int confirmed = 0;
    auto box = showConfirmBox({.text = "Spend 500 gold?",
                               .confirmListener = [&] { ++confirmed; },
                               .itemId = 1,
                               .num = "500",
                               .parent = parent});
    // gConfirm gives access to the box through the parent it was opened in.
    EXPECT_EQ(gConfirm(*parent), box);
    EXPECT_EQ(box->parent(), parent.get());
    ms(200);
    const auto texts = textsIn(*box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "300/500"), texts.end());
    tapOn(*buttonWith(*box, "300/500"));
    // The confirm listener runs although 300 is less than 500, so judging the amount is left to
    // the caller. The box stays open until the back key closes it.
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(box.exists());
    backKey();
    ms(200);
    EXPECT_FALSE(box.exists());
    expectNothingLeft("confirm box");
}

TEST_F(ConfirmTest, TheBackKeyFollowsTheCloseButtonTheDelegateAndCancel) {
    int closes = 0;
    std::function<void()> later;
    auto delegated = showConfirmBox({.text = "Block this player?",
                                     .closeListener = [&] { ++closes; },
                                     .closeDelegate = [&](std::function<void()> close) { later = close; },
                                     .parent = parent});
    ms(200);
    backKey();
    ms(200);
    // The back key has reached the delegate, but the box must stand until the stored function is
    // called. The close listener has run once by the end.
    EXPECT_TRUE(delegated.exists());
    later();
    ms(200);
    EXPECT_FALSE(delegated.exists());
    EXPECT_EQ(closes, 1);

    auto cancel = showConfirmBox(
        {.text = "Dissolve the team?", .closeListener = [&] { ++closes; }, .isCancel = true, .parent = parent});
    EXPECT_FALSE(cancel->otherBox->btnClose->isVisible);
    ms(200);
    // The cross is hidden in this form, yet the back key still closes the box and runs the close
    // listener, taking closes from 1 to 2.
    backKey();
    ms(200);
    EXPECT_FALSE(cancel.exists());
    EXPECT_EQ(closes, 2);

    auto noClose = showConfirmBox({.text = "Kick?", .noCloseBtn = true, .isCancel = true, .parent = parent});
    // With noCloseBtn the box puts nothing on the back-key stack, even with a cancel button, so
    // the test has to remove it directly.
    EXPECT_TRUE(back.judgeIsEmpty());
    noClose->removeSelf();
    expectNothingLeft("confirm boxes");
}

TEST_F(ConfirmTest, AConfirmBoxWithoutParentIsMirroredAndStaysCentredInArabic) {
    restart("ar");
    auto box = showConfirmBox({.text = "؟"});
    ms(200);
    EXPECT_EQ(box->xScale, -1);
    const Rect r = box->otherBox->bg->contentBounds();
    // 375 is the middle of a width of 750. Mirroring leaves that point where it is, since 750 -
    // 375 = 375, so the background must still be centred there.
    EXPECT_NEAR((r.xMin + r.xMax) / 2, 375, 0.5);
    box->removeSelf();
}

TEST_F(ConfirmTest, AConfirmBoxInAParentAwayFromTheCornerStaysAtTheScreensCentre) {
    // A popup keeps its origin at the screen's centre; a box asked for inside it must not be pushed off the screen.
    auto popup = platform::create<platform::Group>(platform::Parent(parent));
    const double cx = toolkit::ui().HALF_W(), cy = toolkit::ui().HALF_H();
    // The popup's origin is now at (cx, cy). A box that took its usual stage position inside it
    // would land off centre by that same amount.
    popup->x = cx, popup->y = cy;
    auto box = showConfirmBox({.text = "Spend one order?", .parent = popup});
    ms(200);
    const Rect r = box->otherBox->bg->contentBounds();
    EXPECT_NEAR((r.xMin + r.xMax) / 2, cx, 0.5);
    EXPECT_NEAR((r.yMin + r.yMax) / 2, cy, 0.5);
    box->removeSelf();
}

TEST_F(ConfirmTest, TheCheckBoxStateReachesTheCallerOnlyThroughItsListeners) {
    // checks lists the state after each tap and confirmed is the state handed over at the end: two
    // taps give 1, then 0, and confirm with 0.
    struct Case {
        int taps;
        std::vector<int> checks;
        int confirmed;
    } cases[] = {{0, {}, 0}, {1, {1}, 1}, {2, {1, 0}, 0}};
    for (const auto& c : cases) {
        std::vector<int> checks;
        // Starts at -1, which is not a state of the check box, so a confirm listener that never
        // ran cannot pass for an unchecked box.
        int confirmed = -1;
        auto group = confirmPopUI::confirmWithCheckBox({.contentStr = "Challenge the boss?",
                                                        .checkStr = "Do not ask again today",
                                                        .checkListener = [&](int s) { checks.push_back(s); },
                                                        .confirmListener = [&](int s) { confirmed = s; }});
        screen->insert(group.lock());
        ms(200);
        std::vector<platform::Object*> walk{group.get()};
        CheckBox* check = nullptr;
        toolkit::myWidget::Button* button = nullptr;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (auto* b = dynamic_cast<CheckBox*>(walk[i])) check = b;
            // The whole list of texts is compared, so a button counts only when "Challenge" is the
            // single text in it.
            if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(walk[i]);
                b && textsIn(*b) == std::vector<std::string>{"Challenge"})
                button = b;
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (const auto& ch : g->children()) walk.push_back(ch.get());
        }
        ASSERT_TRUE(check && button);
        for (int i = 0; i < c.taps; ++i) tapOn(*check);
        tapOn(*button);
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(confirmed, c.confirmed);
        // Confirming closes the popup at once, with no wait after the tap.
        EXPECT_FALSE(group.exists());
    }
    expectNothingLeft("check box confirm");
}

TEST_F(ConfirmTest, TheSensitiveWordToastQuotesEveryWord) {
    // One word gives "word", any other number "words". Each word is quoted and set apart by a
    // space, so an empty list keeps the plural and shows no quotes.
    struct Case {
        std::vector<std::string> words;
        std::string shown;
    } cases[] = {
        {{"bad"}, "The name contains the forbidden word \"bad\" ; please choose another name"},
        {{"bad", "worse"}, "The name contains the forbidden words \"bad\" \"worse\" ; please choose another name"},
        {{}, "The name contains the forbidden words ; please choose another name"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sensitiveWordText(c.words), c.shown);
        promptSensitiveWord(c.words);
        // Each call must leave a toast in gelement; the assert stops the test at the first case
        // that shows none.
        ASSERT_TRUE(toolkit->gelement.exists());
    }
}

}  // namespace
}  // namespace ost::gameUI::test
