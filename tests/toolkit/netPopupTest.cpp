/*
 * Opens the network error, re-login and freeze boxes and works them with taps and passing time.
 * The fixture's hooks write into one list, which lets a test check what the popup asked for and in
 * what order. The open boxes are read through NetPopup::boxes(), while the waiting retries are
 * counted on the module itself. Opening a box forbids the back key, and the tests check that it is
 * given back however the box goes.
 */
#include <gtest/gtest.h>

#include "platform/display/shapes.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/netPopup.hpp"
#include "toolkit/widgets/widgetHooks.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using uiManager::NetPopup;

struct NetPopupTest : ToolkitFixture {
    WidgetHooks hooks;
    std::vector<std::string> calls;
    NetPopupTest() {
        picture("sdks/image/app/cancel.png", 180, 64);
        picture("sdks/image/app/box_popup_1.png", 600, 300);
        picture("assets/unpack/button/btn2.png", 192, 66);
        // Records the name and gives a plain 40 x 60 rectangle, so the names in calls tell how
        // often a box was built.
        hooks.createSprite = [this](platform::Group& parent, std::string_view name) {
            calls.emplace_back(name);
            return platform::Ref<platform::Object>(platform::create<platform::Rectangle>(parent, 40, 60));
        };
        hooks.cleanTimers = [this] { calls.emplace_back("cleanTimers"); };
        hooks.quit = [this] { calls.emplace_back("quit"); };
        client->provide<WidgetHooks>(hooks);
    }
    NetPopup& popups() { return client->mod<NetPopup>(); }
};

TEST_F(NetPopupTest, RetriesQueueInOneBoxAndOneTapRunsThemInOrder) {
    std::vector<int> ran;
    // i is captured by value because the listeners run after the loop has ended. One "soldier_run"
    // pair after three calls shows that the box was built once and then reused.
    for (int i = 1; i <= 3; ++i)
        popups().netErrorPopBox({.errorCode = "-1000", .listener = [&, i] { ran.push_back(i); }});
    auto& boxes = NetPopup::boxes();
    EXPECT_EQ(calls, (std::vector<std::string>{"soldier_run", "soldier_run"}));
    EXPECT_EQ(popups().retryListeners(), 3u);
    EXPECT_EQ(boxes.codeLine->text(), "code:-1000");
    back.onBack();  // the back key is off while the box is open
    EXPECT_TRUE(back.isForbidden());
    EXPECT_TRUE(ran.empty());
    // A copy of the reference is kept, so the check after the tap asks about this very box even if
    // the field in boxes is emptied or given a new one.
    auto box = boxes.errorBox;
    ms(2000);  // the soldiers run on while the box is open
    tap({375, 200});
    EXPECT_FALSE(box);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(popups().retryListeners(), 0u);
    EXPECT_FALSE(back.isForbidden());
}

TEST_F(NetPopupTest, TheCodeLineShowsOnlyForARetryWithACode) {
    popups().netErrorPopBox({});
    EXPECT_EQ(NetPopup::boxes().codeLine->text(), "");
    int lost = 0;
    // The text is set before the call, as the message is put together there. For type 2 the code
    // takes the place of #id# in the message, and so the code line stays empty.
    texts.setLangText("Ui_NetPopup_ReSignInText_Tips2", "Session lost (#id#)");
    popups().netErrorPopBox({.typeId = 2, .errorCode = "-1003", .listener = [&] { ++lost; }});
    EXPECT_EQ(NetPopup::boxes().message->text(), "Session lost (-1003)");
    EXPECT_EQ(NetPopup::boxes().codeLine->text(), "");
    tap({375, 200});
    EXPECT_EQ(lost, 1);
}

// The waiting retry and the second re-login callback both add to second, so its 0 shows that the
// retry was dropped and that a later callback does not replace the first.
TEST_F(NetPopupTest, TheReLoginBoxCleansTimersThenRunsTheFirstCallback) {
    int first = 0, second = 0;
    popups().netErrorPopBox({.listener = [&] { ++second; }});
    popups().reLoginPopBox([&] { ++first; });
    popups().reLoginPopBox([&] { ++second; });
    EXPECT_TRUE(back.isForbidden());
    tap({375, 667 - 50 + 80});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(calls.back(), "cleanTimers");
    EXPECT_EQ(popups().retryListeners(), 0u);
    EXPECT_FALSE(NetPopup::boxes().reLoginBox);
}

// A logout's release removes every child of the root group, these boxes among them: the key comes back with them.
TEST_F(NetPopupTest, BoxesRemovedWithTheRootsChildrenGiveTheBackKeyBack) {
    // The second round has both boxes open at once, so the key must come free when both are gone
    // and not stay forbidden by a claim left over from one of them.
    for (const bool reLogin : {false, true}) {
        popups().netErrorPopBox({.errorCode = "-1000"});
        if (reLogin) popups().reLoginPopBox([] {});
        ASSERT_TRUE(back.isForbidden());
        auto& boxes = NetPopup::boxes();
        for (const auto& box : {boxes.errorBox, boxes.reLoginBox}) box.remove();
        EXPECT_FALSE(back.isForbidden()) << (reLogin ? "with the re-login box" : "the error box alone");
        // Sets the popup up again after boxes were removed from outside, so the next round starts
        // afresh.
        popups().init();
    }
}

TEST_F(NetPopupTest, InArabicTheBoxesAreMirroredExceptAPermanentFreeze) {
    start("ar");
    // The hooks are provided again after start, before this test first asks the client for the
    // popup.
    client->provide<WidgetHooks>(hooks);
    popups().netErrorPopBox({.errorCode = "502"});
    popups().netErrorPopBox({.errorCode = "502"});  // an update mirrors once, not twice
    // The flip about the 750-wide screen is xScale -1 with x 750. A second flip would turn the box
    // back to 1.
    EXPECT_EQ(NetPopup::boxes().errorBox->xScale, -1);
    EXPECT_EQ(NetPopup::boxes().errorBox->x, 750);
    popups().frozenDialog({.Frozen = 2});
    EXPECT_EQ(NetPopup::boxes().frozen->xScale, 1);
}

TEST_F(NetPopupTest, ATemporaryFreezeCountsDownInGreenAndQuitsAtItsEnd) {
    client->events().dispatchEvent("__login");
    client->serverClock().sync(1'000'000);
    // The end is given on the server clock, in seconds, so the sync above must come first for the
    // countdown to start at 3.
    popups().frozenDialog({.Frozen = 1, .FrozenEndTime = 1'000'000 + 3});
    auto& countdown = NetPopup::boxes().countdown;
    EXPECT_EQ(countdown->text(), "00:00:03");
    EXPECT_EQ(countdown->fill().color.g, toColor(Colour(1006)).g);
    // Makes sure that the two colours differ in green, since otherwise the check above would also
    // pass with colour 1001.
    EXPECT_NE(toColor(Colour(1006)).g, toColor(Colour(1001)).g);
    EXPECT_TRUE(client->timerListener().havaListenerByKey("frozen"));
    ms(2100);  // ticks once a second
    EXPECT_EQ(countdown->text(), "00:00:02");
    ms(3000);
    // The whole list is compared, so this also shows that quit ran once and that no other hook was
    // called.
    EXPECT_EQ(calls, std::vector<std::string>{"quit"});
    EXPECT_FALSE(NetPopup::boxes().frozen);
}

}  // namespace
}  // namespace ost::toolkit::test
