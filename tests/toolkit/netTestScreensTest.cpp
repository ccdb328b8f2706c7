/*
 * Drives the retry box and the waiting screen of the net test through simulated taps on a 750 by
 * 1334 stage. The box reports through two callbacks that bump the fixture's counters, so a test
 * builds it, taps, and then compares the counters and whether the Ref still holds an object.
 * Switching to Arabic has to come before the box is built, since the mirroring is checked on a box
 * made afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/netTestScreens.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::Group;
using platform::Ref;

struct NetTestScreensTest : ToolkitFixture {
    int confirmed = 0, cancelled = 0;
    NetTestScreensTest() {
        picture("sdks/image/app/box_popup_1.png", 640, 360);
        picture("updater/assets/button.png", 220, 76);
        picture("assets/login/other/bg2.jpg", 750, 1334);
        texts.setLangText("NetTest_Reconnect", "No server answered");
    }
    Ref<Group> retryBox() {
        return uiManager::netTestRetryBox(platform::Parent(platform.stage()),
                                          {.confirm = [this] { ++confirmed; }, .cancel = [this] { ++cancelled; }});
    }
    // Walks the tree depth first in child order, so nested labels are found as well; children that
    // are neither Text nor Group are skipped.
    static std::vector<std::string> textsOf(const Group& g) {
        std::vector<std::string> out;
        for (const auto& c : g.children())
            if (auto* t = dynamic_cast<platform::Text*>(c.get()))
                out.push_back(t->text());
            else if (auto* sub = dynamic_cast<Group*>(c.get())) {
                auto more = textsOf(*sub);
                out.insert(out.end(), more.begin(), more.end());
            }
        return out;
    }
};

// Frame 50 above the centre (667), buttons 90 below the frame's centre, 140 to either side of the middle.
constexpr Vec2 kLeftButton{375 - 140, 667 - 50 + 90}, kRightButton{375 + 140, 667 - 50 + 90};

TEST_F(NetTestScreensTest, TheRetryBoxSaysWhyAndItsButtonsCloseItThenRetryOrQuit) {
    for (const auto& [at, wantConfirm, wantCancel] : {std::tuple{kRightButton, 1, 0}, std::tuple{kLeftButton, 0, 1}}) {
        // Both passes share the fixture's counters, so they restart at zero before the next box is
        // built.
        confirmed = cancelled = 0;
        auto box = retryBox();
        const auto shown = textsOf(*box.get());
        EXPECT_NE(std::find(shown.begin(), shown.end(), "No server answered"), shown.end());
        tap({375, 200});  // the veil swallows taps elsewhere
        EXPECT_TRUE(box);
        EXPECT_EQ(confirmed + cancelled, 0);
        tap(at);
        EXPECT_FALSE(box);
        EXPECT_EQ(confirmed, wantConfirm);
        EXPECT_EQ(cancelled, wantCancel);
    }
}

TEST_F(NetTestScreensTest, InArabicTheRetryBoxIsMirroredSoConfirmIsOnTheLeft) {
    start("ar");
    auto box = retryBox();
    // Mirroring about the centre carries confirm from 375 + 140 = 515 to 375 - 140 = 235, which is
    // the left button's place.
    EXPECT_EQ(box->xScale, -1);
    tap(kLeftButton);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(NetTestScreensTest, TheWaitingScreenHoldsTheSpinnerAtTheCentreAndTakesItAlong) {
    auto spinner = platform::create<Group>(platform.stage());
    auto screen = uiManager::netTestWaiting(platform::Parent(platform.stage()), spinner);
    // The spinner starts on the stage and is moved into the screen, so removing the screen later
    // removes it too.
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->parent(), screen.get());
    EXPECT_EQ(spinner->x, 375);
    EXPECT_EQ(spinner->y, 667);
    screen.remove();
    EXPECT_FALSE(spinner);
}

}  // namespace
}  // namespace ost::toolkit::test
