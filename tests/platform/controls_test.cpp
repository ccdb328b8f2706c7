// Controls: buttons, scroll views, table views, alerts and web views under real touch, wheel and key input, and the
// clipboard and opening addresses.
#include <SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/platform.hpp"
#include "platform/controls/alert.hpp"
#include "platform/controls/button.hpp"
#include "platform/controls/nine_slice.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/controls/table_view.hpp"
#include "platform/controls/web_view.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/native/clipboard.hpp"
#include "platform/native/open_url.hpp"
#include "platform/net/http.hpp"
#include "platform/text/text.hpp"

namespace ost::platform {
namespace {

using namespace std::chrono_literals;

/// A headless platform fed with touches, wheel turns and keys through its input, one frame at a time.
class ControlsTest : public testing::Test {
protected:
    // A line that reaches the error hook fails the running test, even where its own expectations
    // all hold.
    ControlsTest() {
        platform_.errors().hook = [](const std::string& line) { ADD_FAILURE() << "unhandled: " << line; };
    }

    Stage& stage() { return platform_.stage(); }
    Input& input() { return platform_.input(); }
    // Time in these tests is counted in frames, not read from a clock. One step stands for roughly
    // 17 ms: the scripted scroll below lasts 400 ms and is taken to be at half time after 12
    // frames.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) platform_.step();
    }
    // Feeding only hands the event over; the frame that follows lets the views act on it. Each
    // call therefore costs one frame, and the distance between two moves is also the finger's
    // speed per frame.
    void touch(TouchPhase phase, Vec2 at, std::int64_t id = 0) {
        input().feedTouch(phase, id, at);
        frames();
    }
    /// Down at `from`, then one move a frame in `steps` equal steps to `to`; lifted there unless `lift` is false.
    void drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        touch(TouchPhase::Began, from);
        // The last step has the factor steps / steps = 1, so the finger ends exactly on `to`. From
        // y 450 to 250 in 10 steps it moves 20 units a frame: 430, 410, and so on down to 250.
        // With `from` equal to `to` and one step, a move is still sent, which listeners hear as
        // "moved".
        for (int i = 1; i <= steps; ++i) touch(TouchPhase::Moved, from + (to - from) * (double(i) / steps));
        if (lift) touch(TouchPhase::Ended, to);
    }
    /// As `drag`, but the finger rests before it lifts, so that nothing coasts afterwards.
    void place(Vec2 from, Vec2 to, int steps) {
        drag(from, to, steps, false);
        // The wait has to come between the last move and the lift. After a plain `drag` the lift
        // follows a moving finger and the list coasts on, so exact positions could not be
        // expected.
        frames(10);
        touch(TouchPhase::Ended, to);
    }
    /// A vertical list 300 x 400 at (100, 100) holding `height` units of content.
    Ref<ScrollView> list(double height, ScrollViewOptions options = {}) {
        // The frame of the view is overwritten whatever the caller passed; other options, such as
        // friction or paddings, are kept.
        options.left = 100, options.top = 100, options.width = 300, options.height = 400;
        auto view = create<ScrollView>(stage(), std::move(options));
        auto body = create<Rectangle>(view->content(), 300, height);
        // With its anchor at the top left, the body covers 0 to `height` in the content. The top
        // end is then 0 and the bottom end 400 - height, for example -1600 for 2000 units.
        body->anchorX = body->anchorY = 0;
        return view;
    }

    Platform platform_{PlatformOptions{.headless = true, .windowEvents = false}};
};

/// Touches, in content coordinates, that fall on a rectangle beneath everything.
struct Beneath {
    // The listeners keep `this`, so the object must stay where it is, and alive, for as long as
    // the stage is fed touches.
    Beneath(Stage& stage) {
        auto r = create<Rectangle>(stage, 2000, 2000);
        // The comma counts first and then returns true, which marks the touch as taken. A count of
        // 0 therefore means that something above took the touch.
        r->addTouch([this](const TouchEvent&) { return ++touches, true; });
        r->addTap([this](const TapEvent&) { return ++taps, true; });
        r->toBack();
    }
    int touches = 0, taps = 0;
};

// ---- Scroll view

TEST_F(ControlsTest, ADragFollowsTheFingerAndAStillFingerFlingsNothing) {
    auto view = list(2000);
    drag({250, 450}, {250, 250}, 10, false);
    // The content moves one unit for each unit of the finger: ten moves of 20 make 200.
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -200);
    EXPECT_DOUBLE_EQ(view->getContentPosition().x, 0) << "the content is as wide as the view";
    frames(10);  // held still for longer than a fling is measured over
    touch(TouchPhase::Ended, {250, 250});
    frames(20);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -200);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ControlsTest, AFlingCoastsAndSlowsByTheFrictionEachFrame) {
    for (double friction : {0.972, 0.9}) {
        // The content is long enough that no end disturbs the coasting. At about 20 units a frame,
        // a friction of 0.972 adds up to roughly 20 / (1 - 0.972) = 714 units, far short of the
        // end at -19600.
        auto view = list(20000, {.friction = friction});
        drag({250, 450}, {250, 390}, 3);  // 20 units a frame
        ASSERT_TRUE(view->isMoving());
        std::vector<double> ys;
        for (int i = 0; i < 6; ++i) {
            ys.push_back(view->getContentPosition().y);
            frames();
        }
        // The difference of two neighbouring positions is the speed in that frame, so three
        // positions are needed for one ratio and the loop starts at 2. With friction 0.9, a frame
        // that moves 10 units must be followed by one that moves 9.
        for (std::size_t i = 2; i < ys.size(); ++i)
            EXPECT_NEAR((ys[i] - ys[i - 1]) / (ys[i - 1] - ys[i - 2]), friction, 1e-9) << friction;
        // Long enough for the slower case as well: 0.972 to the power of 600 is below a
        // ten-millionth, so hardly any speed is left by then.
        frames(600);
        EXPECT_FALSE(view->isMoving());
        const double rest = view->getContentPosition().y;
        // The drag itself accounts for 60 units; at least another 100 must come from coasting.
        EXPECT_LT(rest, -60 - 100) << "it coasted on after the finger";
        frames(10);
        EXPECT_DOUBLE_EQ(view->getContentPosition().y, rest);
        // Both rounds put their list in the same place, so the first one goes before the second
        // takes its touches.
        view.remove();
    }
}

TEST_F(ControlsTest, PulledPastAnEndTheContentStretchesAtMost120AndSpringsBack) {
    auto view = list(2000);
    drag({250, 150}, {250, 250}, 5, false);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 50) << "half the finger's pace past the top";
    // The finger is now 1050 below where it started. Half of that would be 525, but the stretch
    // stops at its cap. The point is also far below the view, which keeps following a touch that
    // began on it.
    touch(TouchPhase::Moved, {250, 1200});
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, kMaxOverscroll);
    touch(TouchPhase::Ended, {250, 1200});
    frames(5);
    const double springing = view->getContentPosition().y;
    // Guards the next step: if the content were already back at 0, catching it on the way would
    // prove nothing.
    ASSERT_GT(springing, 0);
    touch(TouchPhase::Began, {250, 300});  // caught on the way back: it stays under the finger
    touch(TouchPhase::Moved, {250, 300});
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, springing);
    touch(TouchPhase::Ended, {250, 300});
    frames(30);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 0);

    // The first list still stands in the same place; the newer one lies above it and takes the
    // touches. Without bounce, neither pull may show a position beyond the ends, even while the
    // finger is down.
    auto stiff = list(2000, {.isBounceEnabled = false});
    drag({250, 150}, {250, 450}, 5);
    EXPECT_DOUBLE_EQ(stiff->getContentPosition().y, 0);
    drag({250, 450}, {250, -3000}, 5);
    EXPECT_DOUBLE_EQ(stiff->getContentPosition().y, 400 - 2000) << "stops at the bottom end";
}

TEST_F(ControlsTest, AFlingIntoAnEndOvershootsALittleAndSettlesOnIt) {
    // The bottom end is 400 - 600 = -200. The finger lifts with the content at -150, so only 50
    // units remain for a fling of about 50 a frame.
    auto view = list(600);
    drag({250, 450}, {250, 300}, 3);  // 50 units a frame towards an end 200 away
    double lowest = 0;
    // The position is read before each step, so the frame of the lift counts too. The minimum has
    // to be tracked along the way because the overshoot is gone again once the content has
    // settled.
    for (int i = 0; i < 200; ++i, frames()) lowest = std::min(lowest, view->getContentPosition().y);
    EXPECT_LT(lowest, -200);
    EXPECT_GE(lowest, -200 - kMaxOverscroll);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -200);
}

TEST_F(ControlsTest, ReachingAnEndIsReportedOnceWithTheWayTheContentMoved) {
    std::vector<std::string> limits;
    // Other scroll phases are ignored, so the list holds one entry for each end reached.
    auto view = list(1000, {.isBounceEnabled = false, .listener = [&](const ScrollEvent& e) {
                                if (e.phase == ScrollPhase::LimitReached)
                                    limits.emplace_back(directionName(e.direction));
                            }});
    // Two moves of 100 leave the content at -200; the remaining 400 units are covered by coasting,
    // so the end is reached without a finger on the view.
    drag({250, 450}, {250, 250}, 2);  // a fling towards the bottom, 600 away
    frames(300);
    // The direction is that of the content, not the name of the end: reaching the bottom reads
    // "up". The many frames spent resting there add no second report.
    EXPECT_EQ(limits, std::vector<std::string>{"up"});
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -600);
    // Each move is 1000 units, so the first already brings the content from -600 to the top. The
    // two that follow push on against the same end and must not be reported again.
    drag({250, 400}, {250, 3400}, 3);
    frames(60);
    EXPECT_EQ(limits, (std::vector<std::string>{"up", "down"}));
}

TEST_F(ControlsTest, LockedAxesStayPutAndALockedViewLetsTouchesThrough) {
    Beneath beneath(stage());
    // The content is wider than the view, so there is room to scroll sideways. That x stays 0
    // under a diagonal drag is then due to the disabled axis and not to a lack of content.
    auto view = list(2000, {.scrollWidth = 3000, .horizontalScrollDisabled = true});
    place({300, 450}, {200, 350}, 4);
    EXPECT_DOUBLE_EQ(view->getContentPosition().x, 0);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -100);
    EXPECT_EQ(beneath.touches, 0);

    view->setIsLocked(true, ScrollAxis::Vertical);
    place({300, 450}, {300, 350}, 4);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -100) << "vertical lock";
    // Without an axis the lock covers the whole view. It then no longer takes touches, and they
    // reach the rectangle beneath.
    view->setIsLocked(true);
    place({300, 450}, {300, 350}, 4);
    EXPECT_GT(beneath.touches, 0);
    // Unlocking without an axis also lifts the vertical lock set earlier, as the next drag shows
    // by moving the content from -100 to -200.
    view->setIsLocked(false);
    const int before = beneath.touches;
    place({300, 450}, {300, 350}, 4);
    EXPECT_EQ(beneath.touches, before);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -200);
}

TEST_F(ControlsTest, AScriptedScrollReachesItsPlaceWhenTheContentGrowsOnTheWay) {
    // A list that holds one screen when the move starts, and grows a row at a time while it runs (icons that
    // appear one after another): the move ends where it was asked to, not at the end the list had at its start.
    auto view = list(400);
    int completed = 0;
    // The content just fills the view here, so both ends are 0 and the target lies 600 units
    // outside them. The move must not be cut to the ends known at this moment.
    view->scrollToPosition({.y = -600, .time = 1200, .onComplete = [&] { ++completed; }});
    for (int row = 1; row <= 6; ++row) {
        // Six rows at six frames each take 36 frames, about half of the 1200 ms, so the content
        // has its full height before the move ends.
        frames(6);
        auto more = create<Rectangle>(view->content(), 300, 100);
        more->anchorX = more->anchorY = 0;
        // Row 1 starts at 400, right below the first screen, and row 6 at 900. The content ends at
        // 1000, which puts the bottom end at 400 - 1000 = -600, exactly the target.
        more->y = 300 + row * 100;
    }
    frames(80);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -600);
    frames(30);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -600) << "within the ends once grown: it stays";
}

TEST_F(ControlsTest, AScriptedScrollEasesToItsPositionAndATouchStopsIt) {
    auto view = list(2000);
    int completed = 0;
    view->scrollToPosition({.y = -500, .time = 400, .onComplete = [&] { ++completed; }});
    // 12 of about 24 frames. The 14 further frames below go just past the end of the move.
    frames(12);
    const double midway = view->getContentPosition().y;
    EXPECT_LT(midway, -250) << "an ease-out has gone more than half way at half time";
    EXPECT_GT(midway, -500);
    frames(14);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -500);
    EXPECT_EQ(completed, 1);

    view->scrollToPosition({.y = -5000, .time = 0});  // reached, then springs back within the ends
    frames();
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -5000);
    frames(30);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 400 - 2000);

    // Only the first move has counted so far, as the jump before this one had no callback. The
    // touch comes after 5 of about 24 frames, well before this move could complete.
    view->scrollTo("top", 400, [&] { ++completed; });
    frames(5);
    touch(TouchPhase::Began, {250, 300});
    const double held = view->getContentPosition().y;
    frames(30);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, held);
    EXPECT_EQ(completed, 1) << "a stopped move never completes";
}

TEST_F(ControlsTest, ScrollHeightAndPaddingsSetTheEnds) {
    // The paddings shift the ends: with 20 at the top the content rests at 20 instead of 0, and 30
    // at the bottom lowers the other end by 30.
    auto view = list(100, {.topPadding = 20, .bottomPadding = 30});
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 20);
    // A height set by hand replaces the 100 units that the content really has.
    view->setScrollHeight(1000);
    EXPECT_DOUBLE_EQ(view->limits().yMin, 400 - 1000 - 30);
    view->scrollTo("bottom", 0);
    frames();
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -630);
    // The content stands at -630 while the new end is -130. It is moved at once: no frame is
    // stepped before the position is read.
    view->setScrollHeight(500);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 400 - 500 - 30) << "a shorter extent pulls the content back in";
}

TEST_F(ControlsTest, TheWheelScrollsTheViewUnderThePointerWithinItsEnds) {
    auto view = list(1000);
    // A negative turn moves the content up by the same number of units, within one frame.
    input().feedWheel({250, 300}, 0, -150);
    frames();
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -150);
    // The sum would be -5150. Unlike a finger, the wheel does not stretch the content past the
    // end, not even in the frame that handles it.
    input().feedWheel({250, 300}, 0, -5000);
    frames();
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -600);
    // The list spans 100 to 400 across and 100 to 500 down. Had it heard this turn, the content
    // would have gone to -300.
    input().feedWheel({20, 20}, 0, 300);  // beside the view
    frames();
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -600);
}

// ---- Buttons

struct Recorded {
    std::vector<std::string> events;
    int presses = 0, releases = 0;
    // Size and callbacks are overwritten, while the label, pictures and colours given by the test
    // are kept.
    ButtonOptions options(ButtonOptions o = {}) {
        o.size = Size{200, 80};
        o.onPress = [this](const ButtonEvent&) { ++presses; };
        o.onRelease = [this](const ButtonEvent&) { ++releases; };
        o.onEvent = [this](const ButtonEvent& e) {
            // Repeats in a row are folded into one entry, so the expected list does not depend on
            // the number of steps in a drag: began, moved, moved, ended is kept as began, moved,
            // ended.
            if (events.empty() || events.back() != phaseName(e.phase)) events.emplace_back(phaseName(e.phase));
        };
        return o;
    }
};

TEST_F(ControlsTest, AButtonReportsPressReleaseAndCancel) {
    Beneath beneath(stage());
    Recorded r;
    auto button = create<Button>(stage(), r.options({.label = "Court"}));
    button->x = 300, button->y = 300;

    touch(TouchPhase::Began, {300, 300});
    EXPECT_TRUE(button->isPressed());
    EXPECT_FALSE(button->normalLook()->isVisible) << "a shape button shows its pressed shape";
    EXPECT_TRUE(button->overLook()->isVisible);
    // The button covers 200 to 400 across and 260 to 340 down, so a finger that slips by 5 units
    // is still on it and counts as a release.
    touch(TouchPhase::Ended, {305, 305});
    EXPECT_EQ(r.events, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(r.presses, 1);
    EXPECT_EQ(r.releases, 1);
    EXPECT_TRUE(button->normalLook()->isVisible);

    r.events.clear();
    drag({300, 300}, {600, 300}, 3, false);
    EXPECT_FALSE(button->isPressed()) << "moved off";
    touch(TouchPhase::Moved, {310, 300});
    EXPECT_TRUE(button->isPressed()) << "back on";
    touch(TouchPhase::Moved, {600, 300});
    touch(TouchPhase::Ended, {600, 300});
    // Leaving and coming back shows only in `isPressed`; the phases stay "moved" throughout. It is
    // the place of the lift that decides between "ended" and "cancelled".
    EXPECT_EQ(r.events, (std::vector<std::string>{"began", "moved", "cancelled"}));
    EXPECT_EQ(r.releases, 1);

    r.events.clear();
    touch(TouchPhase::Began, {300, 300});
    // Cancelling from the input must end the press just as lifting beside the button does, or the
    // button would stay pressed without a finger on it.
    input().cancelTouches();
    frames();
    EXPECT_EQ(r.events, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(beneath.touches, 0);
    EXPECT_EQ(beneath.taps, 0) << "a press on the button is no tap on what lies beneath";

    r.events.clear();
    button->setEnabled(false);
    drag({300, 300}, {300, 300}, 1);
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(beneath.touches, 0) << "a disabled button still covers what lies beneath";
}

TEST_F(ControlsTest, APressedLookDarkensTheLabelAndAPictureWithoutAnOverPicture) {
    Recorded r;
    auto button = create<Button>(stage(), r.options({.defaultFile = "missing/button.png",
                                                     .label = "Go",
                                                     .labelColor = {{1, 1, 1, 1}, Color{1, 0.8f, 0, 1}}}));
    button->x = 300, button->y = 300;
    create<Rectangle>(*button, 200, 80);  // something to hit, as the picture is absent
    // The look is an Image even though its file cannot be found, so the tint can be checked
    // without any picture on disk.
    auto* picture = dynamic_cast<Image*>(button->normalLook().get());
    ASSERT_NE(picture, nullptr);
    // Without an over picture there is no second look to switch to. The one picture is tinted
    // instead, and the label takes the second colour of its pair.
    EXPECT_FALSE(button->overLook().exists());
    touch(TouchPhase::Began, {300, 300});
    EXPECT_EQ(picture->fill.color, kPressedTint);
    EXPECT_EQ(button->labelText()->fill().color, (Color{1, 0.8f, 0, 1}));
    touch(TouchPhase::Ended, {300, 300});
    EXPECT_EQ(picture->fill.color, (Color{}));
    EXPECT_EQ(button->labelText()->fill().color, (Color{1, 1, 1, 1}));
}

TEST_F(ControlsTest, AButtonThatRemovesItselfOnReleaseHearsNothingMore) {
    // Declared before the button is made because the release callback captures this variable by
    // reference. By the time a touch arrives, it refers to the finished button.
    Ref<Button> button;
    std::vector<std::string> events;
    button = create<Button>(
        stage(), ButtonOptions{.size = Size{100, 100},
                               .onRelease = [&](const ButtonEvent&) { button.remove(); },
                               .onEvent = [&](const ButtonEvent& e) { events.emplace_back(phaseName(e.phase)); }});
    button->x = 200, button->y = 200;
    drag({200, 200}, {200, 200}, 1);
    EXPECT_FALSE(button.exists());
    // The release callback runs before the "ended" event would be sent. The button has to notice,
    // in the middle of its own handling, that it has been removed.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved"})) << "nothing after the release that removed it";
    drag({200, 200}, {200, 200}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved"}));
}

TEST_F(ControlsTest, AChildButtonHandsItsTouchToTheScrollViewOnceTheFingerMoves) {
    auto view = list(2000);
    Recorded r;
    auto button = create<Button>(view->content(), r.options());
    button->x = 150, button->y = 100;  // at (250, 200) on the stage

    // The finger moves by exactly the hand-over distance, which is not yet enough; the touch
    // changes hands only beyond it.
    drag({250, 200}, {250, 200 - kHandOverDistance}, 2, false);
    EXPECT_TRUE(button->isPressed()) << "not yet moved past the hand-over distance";
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 0);
    touch(TouchPhase::Moved, {250, 170});
    EXPECT_FALSE(button->isPressed());
    // The finger is 30 units from where it came down, and the content takes over all 30, not just
    // the part beyond the hand-over distance. Otherwise it would lag behind the finger for the
    // rest of the drag.
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -30) << "the content catches up with the finger";
    touch(TouchPhase::Moved, {250, 100});
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, -100);
    touch(TouchPhase::Ended, {250, 100});
    EXPECT_EQ(r.events, (std::vector<std::string>{"began", "moved", "cancelled"}));
    EXPECT_EQ(r.releases, 0);

    // Across a vertical list the button keeps the touch.
    frames(200);
    // The fling has run out by now. Going back to the top puts the button under (250, 200) again.
    view->scrollToPosition({.y = 0, .time = 0});
    frames(2);
    r.events.clear();
    // 70 units across and 5 down: far more than the hand-over distance, but not along the axis
    // that the list scrolls. The lift at (320, 205) is still on the button, so it counts as a
    // release.
    drag({250, 200}, {320, 205}, 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(r.releases, 1);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, 0);
}

TEST_F(ControlsTest, AFingerOnAButtonInACoastingListOnlyStopsTheList) {
    auto view = list(20000);
    Recorded r;
    auto button = create<Button>(view->content(), r.options());
    // On the stage the button first spans 460 to 540, so the drag that starts at 450 comes down
    // just above it and belongs to the list alone.
    button->x = 150, button->y = 400;
    drag({250, 450}, {250, 390}, 3);  // a fling
    ASSERT_TRUE(view->isMoving());
    frames(5);
    // The list has carried the button along, so its place is read from its bounds now and not
    // worked out from the fling.
    const Rect under = button->contentBounds();
    const Vec2 at{250, (under.yMin + under.yMax) / 2};
    touch(TouchPhase::Began, at);
    const double stopped = view->getContentPosition().y;
    frames(5);
    EXPECT_DOUBLE_EQ(view->getContentPosition().y, stopped);
    touch(TouchPhase::Ended, at);
    // The touch that stops the list is used up by that. The button hears neither a press nor a
    // cancel, though the finger came down and lifted on it.
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(r.releases, 0);

    drag(at, at, 1);  // at rest, the button takes the touch
    EXPECT_EQ(r.releases, 1);
}

TEST_F(ControlsTest, AHorizontalPagerInsideAListPassesVerticalDragsToTheList) {
    auto outer = list(2000);
    // Without a position of its own the pager starts at the top left of the outer content, so its
    // button lies at (250, 200) on the stage.
    auto pager = create<ScrollView>(
        outer->content(),
        ScrollViewOptions{.width = 300, .height = 200, .scrollWidth = 900, .verticalScrollDisabled = true});
    Recorded r;
    auto button = create<Button>(pager->content(), r.options());
    button->x = 150, button->y = 100;  // at (250, 200)
    // The touch passes through three owners: the button gives it up once the finger moves, the
    // pager has no vertical scrolling, and so the outer list ends up with it.
    place({250, 200}, {250, 120}, 4);
    EXPECT_DOUBLE_EQ(outer->getContentPosition().y, -80);
    EXPECT_DOUBLE_EQ(pager->getContentPosition().x, 0);
    // The outer list has moved up by 80, so the middle of the button is now at y 120, where this
    // drag starts.
    place({250, 120}, {150, 120}, 4);
    EXPECT_DOUBLE_EQ(pager->getContentPosition().x, -100);
    EXPECT_DOUBLE_EQ(outer->getContentPosition().y, -80);
}

/// A sheet of nine frames: corners of 10 x 12, edges and middle of 4 x 4, in a second state too.
std::shared_ptr<ImageSheet> nineFrameSheet() {
    SheetData data;
    for (int state = 0; state < 2; ++state)
        for (int part = 0; part < 9; ++part) {
            // The parts run row by row from 0 to 8. The corners are 0, 2, 6 and 8: the even ones
            // except 4, which is the middle.
            const bool corner = part % 2 == 0 && part != 4;
            data.frames.push_back({.x = double(part * 10),
                                   .y = state * 20.0,
                                   .width = corner ? 10.0 : 4.0,
                                   .height = corner ? 12.0 : 4.0});
        }
    // There is no picture behind the sheet. The frames carry sizes only, which is all that the
    // layout needs.
    return std::make_shared<ImageSheet>(nullptr, data);
}

TEST_F(ControlsTest, NineSlicesKeepTheirCornersAndStretchTheRest) {
    auto slice = create<NineSlice>(stage(), nineFrameSheet(), Size{100, 50});
    ASSERT_EQ(slice->numChildren(), 9);
    // Children count from 1 and follow the order of the frames, row by row: 1 is the top left, 5
    // the middle and 9 the bottom right.
    const Object& topLeft = *slice->child(1);
    const Object& top = *slice->child(2);
    const Object& middle = *slice->child(5);
    const Object& bottomRight = *slice->child(9);
    EXPECT_EQ(topLeft.size(), (Size{10, 12}));
    EXPECT_EQ(top.size(), (Size{80, 12})) << "the top edge stretches across";
    // What the corners leave over: 100 - 2 x 10 = 80 across and 50 - 2 x 12 = 26 down.
    EXPECT_EQ(middle.size(), (Size{80, 26}));
    EXPECT_EQ(bottomRight.size(), (Size{10, 12}));
    EXPECT_DOUBLE_EQ(topLeft.x, -50) << "laid out around the centre";
    EXPECT_DOUBLE_EQ(topLeft.y, -25);
    // The place of a piece is its top left corner. The right edge is at 50, less a corner of 10
    // gives 40; the bottom edge is at 25, less 12 gives 13.
    EXPECT_DOUBLE_EQ(bottomRight.x, 40);
    EXPECT_DOUBLE_EQ(bottomRight.y, 13);
    EXPECT_EQ(slice->size(), (Size{100, 50}));

    // Two corners need 20 x 24. Each is cut to half of the size asked for, 7.5 x 9, and only the
    // four corners remain as children.
    slice->setSize({15, 18});  // smaller than two corners: the corners shrink and nothing lies between them
    ASSERT_EQ(slice->numChildren(), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(slice->child(i)->size(), (Size{7.5, 9}));
    EXPECT_DOUBLE_EQ(slice->child(4)->x, 0);
}

TEST_F(ControlsTest, ANineSliceButtonShowsItsOverFramesWhilePressed) {
    Recorded r;
    auto button = create<Button>(stage(), r.options({.sheet = nineFrameSheet(), .overFrames = kOverNineFrames}));
    button->x = 300, button->y = 300;
    create<Rectangle>(*button, 200, 80);  // the frames have no picture to hit
    ASSERT_NE(dynamic_cast<NineSlice*>(button->normalLook().get()), nullptr);
    EXPECT_EQ(button->normalLook()->size(), (Size{200, 80}));
    touch(TouchPhase::Began, {300, 300});
    // The over look is an object of its own, and the two swap visibility; nothing is tinted here.
    EXPECT_TRUE(button->overLook()->isVisible);
    EXPECT_FALSE(button->normalLook()->isVisible);
    touch(TouchPhase::Ended, {300, 300});
    EXPECT_FALSE(button->overLook()->isVisible);
    EXPECT_EQ(r.releases, 1);
}

TEST_F(ControlsTest, UnderAMirroredParentTheContentStillFollowsTheFinger) {
    auto mirror = create<Group>(stage());
    // A local x shows up at 750 - x on the stage, so the view covers 450 to 750 there and its
    // start is at the right-hand side.
    mirror->xScale = -1, mirror->x = 750;
    auto view = create<ScrollView>(
        mirror, ScrollViewOptions{.width = 300, .height = 400, .scrollWidth = 900, .verticalScrollDisabled = true});
    place({600, 200}, {500, 200}, 4);  // leftwards on the screen
    // The content was already at its start and has only been stretched past it; these frames let
    // it spring back to 0.
    frames(30);
    EXPECT_DOUBLE_EQ(view->getContentPosition().x, 0) << "which is towards the start in mirrored coordinates";
    place({500, 200}, {650, 200}, 5);
    EXPECT_DOUBLE_EQ(view->getContentPosition().x, -150);
    // The content's origin is at -150 inside the view, which the mirror turns into 750 + 150 = 900
    // on the stage.
    EXPECT_DOUBLE_EQ(view->content()->localToContent({0, 0}).x, 750 + 150);

    // A filter that turns the x coordinates round makes the content move against the finger.
    view->setTouchFilter([](TouchEvent& e) { e.x = 750 - e.x, e.xStart = 750 - e.xStart; });
    // Through the filter the finger seems to go from 250 to 200, which is leftwards on the stage
    // and +50 in mirrored coordinates. The content therefore moves from -150 to -100.
    place({500, 200}, {550, 200}, 5);
    EXPECT_DOUBLE_EQ(view->getContentPosition().x, -100);
}

// ---- Table view

TEST_F(ControlsTest, ATableMakesOnlyTheRowsNearTheViewAndMakesThemAgainOnReturn) {
    std::map<int, int> rendered;
    auto table = create<TableView>(
        stage(), TableViewOptions{.scroll = {.width = 300, .height = 400, .horizontalScrollDisabled = true},
                                  .onRowRender = [&](const TableRowEvent& e) {
                                      ++rendered[e.index];
                                      create<Text>(e.row, TextOptions{.text = std::to_string(e.index)});
                                  }});
    for (int i = 0; i < 1000; ++i) table->insertRow({.rowHeight = 80});
    EXPECT_EQ(table->numRows(), 1000);
    EXPECT_DOUBLE_EQ(table->scrollHeight(), 80000);
    // Rows count as near when they reach into the view or into the preload distance below it. The
    // rows are made during insertion; no frame is stepped before they are counted.
    const int nearView = int(std::ceil((400 + kRowPreload) / 80));
    EXPECT_EQ(table->renderedRows(), nearView);
    EXPECT_TRUE(table->rowAt(1).exists());
    EXPECT_FALSE(table->rowAt(nearView + 1).exists());

    table->scrollToIndex(500, 0);
    frames(2);
    EXPECT_FALSE(table->rowAt(1).exists()) << "rows far above are gone";
    EXPECT_TRUE(table->rowAt(500).exists());
    // Rows count from 1, so 499 rows of 80 units lie above row 500.
    EXPECT_DOUBLE_EQ(table->rowAt(500)->y, 499 * 80);
    EXPECT_LE(table->renderedRows(), nearView + 3);
    // The limit covers the whole stage. If rows that scrolled away were kept, or rows were made
    // for the entire table, the count would grow with the 1000 entries.
    EXPECT_LT(stage().liveObjects(), 100u);

    table->scrollTo("top", 0);
    frames(2);
    EXPECT_EQ(rendered[1], 2) << "made again when it came back";
    // Looking up an index that was never rendered adds it to the map with a count of 0.
    EXPECT_EQ(rendered[250], 0) << "passed over by a jump";

    // Deleting shifts the numbers as well as the places: what was row 2 is now row 1, with its top
    // at 0.
    table->deleteRow(1);
    EXPECT_EQ(table->numRows(), 999);
    EXPECT_DOUBLE_EQ(table->rowTop(1), 0);
    EXPECT_DOUBLE_EQ(table->rowAt(1)->y, 0) << "the rows below moved up";
    table->deleteAllRows();
    EXPECT_EQ(table->renderedRows(), 0);
    EXPECT_DOUBLE_EQ(table->getContentPosition().y, 0);
}

TEST_F(ControlsTest, ARowReportsPressAndReleaseAndHandsADragToItsTable) {
    std::vector<std::string> events;
    auto table = create<TableView>(
        stage(), TableViewOptions{.scroll = {.width = 300, .height = 400, .horizontalScrollDisabled = true},
                                  .onRowTouch = [&](const RowTouchEvent& e) {
                                      events.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(e.index));
                                  }});
    // The table starts at the top of the stage with rows of 100 units, so y 50 falls on row 1, the
    // category, y 150 on row 2 and y 350 on row 4.
    for (int i = 0; i < 30; ++i) table->insertRow({.rowHeight = 100, .isCategory = i == 0});
    drag({150, 150}, {150, 150}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"press 2", "release 2"}));
    drag({150, 50}, {150, 50}, 1);
    EXPECT_EQ(events.size(), 2u) << "a category row takes no touches";

    events.clear();
    place({150, 350}, {150, 150}, 5);
    // The row is told at the hand-over that its press is off, and hears nothing at the lift.
    EXPECT_EQ(events, (std::vector<std::string>{"press 4", "cancelled 4"}));
    EXPECT_DOUBLE_EQ(table->getContentPosition().y, -200);
}

// ---- Alert

TEST_F(ControlsTest, AnAlertIsModalAndAnswersWithTheButtonPressed) {
    Beneath beneath(stage());
    std::vector<std::pair<std::string, int>> answers;
    auto alert =
        showAlert(stage(), input(),
                  {.title = "Tip",
                   .message = "Do you want to quit the game?",
                   .buttons = {"Confirm", "Cancel"},
                   .onComplete = [&](const AlertEvent& e) { answers.emplace_back(actionName(e.action), e.index); }});
    create<Rectangle>(stage(), 100, 100);  // made later, yet below the alert from the next frame
    frames();
    // The last child is the topmost one, so the alert has moved above the rectangle made after it.
    EXPECT_EQ(stage().root().child(stage().root().numChildren()), alert.get());

    // A touch beside the box is swallowed: it neither reaches what lies beneath nor closes the
    // alert.
    drag({20, 20}, {20, 20}, 1);
    EXPECT_EQ(beneath.touches + beneath.taps, 0);
    EXPECT_TRUE(answers.empty());

    // The second button lies right of the middle, in the lower part of the box.
    const Rect box = alert->contentBounds();
    Vec2 cancel{};
    // The panel with the buttons is the alert's second child. The button is looked up by its label
    // and pressed in the middle of its bounds, so the test does not depend on the exact layout.
    for (int i = 1; i <= alert->numChildren(); ++i)
        if (auto* panel = dynamic_cast<Group*>(alert->child(i)); panel && i == 2)
            for (const auto& c : panel->children())
                if (auto* b = dynamic_cast<Button*>(c.get()); b && b->label() == "Cancel") {
                    const Rect r = b->contentBounds();
                    cancel = {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
                }
    ASSERT_TRUE(box.contains(cancel));
    drag(cancel, cancel, 1);
    // The index follows the order of the labels and counts from 1, so "Cancel" gives 2. It is
    // still reported as "clicked"; "cancelled" with index 0 is kept for an alert closed without a
    // button.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, int>>{{"clicked", 2}}));
    EXPECT_FALSE(alert.exists());

    auto second = showAlert(stage(), input(), {.message = "Purchase failed", .onComplete = [&](const AlertEvent& e) {
                                                   answers.emplace_back(actionName(e.action), e.index);
                                               }});
    input().feedKey(KeyEvent{.keyName = "back", .phase = KeyPhase::Down});
    input().feedKey(KeyEvent{.keyName = "back", .phase = KeyPhase::Up});
    frames();
    EXPECT_FALSE(second.exists());
    EXPECT_EQ(answers.back(), (std::pair<std::string, int>{"cancelled", 0}));
    // The reference can still be used after the alert has gone from the stage. A second cancel
    // must not call the listener again, so the answers stay at one from each alert.
    second->cancel();
    EXPECT_EQ(answers.size(), 2u) << "answers once";
}

// ---- Web view

TEST(PageText, KeepsTheReadableTextOfAPage) {
    struct Case {
        const char* body;
        const char* type;
        const char* text;
    };
    // Blocks are parted by a blank line, however deeply they are nested, while list items and line
    // breaks start just a new line. Titles, styles and scripts vanish with their contents, even
    // where a script holds something that looks like a tag. Decimal and hexadecimal character
    // references are both decoded, but an unknown name or the number 0 stays as written. Runs of
    // white space, line breaks included, shrink to one space in HTML; plain text only has its line
    // endings unified. A tag that never closes is dropped.
    const Case cases[] = {
        {"<html><head><title>T</title><style>p{}</style></head><body><p>Terms &amp; rules</p><p>Two</p></body>",
         "text/html; charset=utf-8", "Terms & rules\n\nTwo"},
        {"<ul><li>one</li><li>two</li></ul>", "text/html", "• one\n• two"},
        {"a<br>b <script>var x = '<p>';</script>c", "text/html", "a\nb c"},
        {"&#23467;&#x5EF7; &lt;court&gt; &bogus; &#0;", "text/html", "宫廷 <court> &bogus; &#0;"},
        {"line one\r\nline two", "text/plain", "line one\nline two"},
        {"  spaced   out\n\n\n\nhere ", "text/html", "spaced out here"},
        {"<p>one</p>\n\n<p>two</p><div><div>three</div></div>", "text/html", "one\n\ntwo\n\nthree"},
        {"unclosed <b", "text/html", "unclosed"},
    };
    for (const auto& c : cases) EXPECT_EQ(pageTextOf(c.body, c.type), c.text) << c.body;
}

/// Calls `step` until `done` holds, for at most a few seconds of real time.
bool stepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    // The limit is ten seconds on the steady clock, which does not jump when the system time is
    // changed.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        // Giving up returns false instead of waiting on, so a caller that asserts the result fails
        // rather than hangs.
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        // Frames can be stepped much faster than a connection answers; the pause gives the server
        // and the fetch real time to get on.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A loopback port on which nothing listens.
int refusedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, which lets the system choose a free one. `listen` is
    // never called on the socket.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    // Reads back the port that the system chose; it is in network byte order and is converted on
    // return.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

TEST_F(ControlsTest, AWebViewShowsThePageTextAndReportsARefusedConnection) {
    HttpClient http;
    // The pump keeps a reference to the local client and stays registered, so frames may only be
    // stepped while the client is alive.
    platform_.addPump(
        "http", [&] { http.pump(); }, Owner::forever());
    httplib::Server server;
    server.Get("/terms", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<h1>Terms</h1><p>Play fair at court.</p>", "text/html");
    });
    server.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/terms"); });
    server.set_keep_alive_max_count(1);  // closes each connection after its answer, so that stopping is quick
    // Binding comes first so that the port is known before the thread starts. Listening blocks
    // until the server is stopped, which is why it runs on a thread of its own.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);

    std::vector<WebViewEvent> events;
    std::vector<std::string> visits;
    // Announcements of an address go to `visits` and results to `events`, so the size of `events`
    // tells how many loads have finished, well or badly.
    auto web = create<WebView>(stage(), http, WebViewOptions{.listener = [&](const WebViewEvent& e) {
                                   if (e.type == WebViewEventType::Request)
                                       visits.push_back(e.url);
                                   else
                                       events.push_back(e);
                               }});
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    web->request(base + "/terms");
    EXPECT_TRUE(web->isLoading());
    EXPECT_EQ(visits, std::vector<std::string>{base + "/terms"}) << "told before the fetch";
    ASSERT_TRUE(stepUntil([&] { frames(); }, [&] { return !events.empty(); }));
    EXPECT_EQ(events[0].type, WebViewEventType::Loaded);
    EXPECT_EQ(web->pageText(), "Terms\n\nPlay fair at court.");

    web->request(base + "/gone");
    ASSERT_TRUE(stepUntil([&] { frames(); }, [&] { return events.size() == 2; }));
    EXPECT_EQ(events[1].type, WebViewEventType::Error);
    EXPECT_EQ(events[1].errorCode, 404);
    EXPECT_EQ(web->pageText(), "Terms\n\nPlay fair at court.") << "the page stays";

    const std::string refused = "http://127.0.0.1:" + std::to_string(refusedPort()) + "/";
    web->request(refused);
    ASSERT_TRUE(stepUntil([&] { frames(); }, [&] { return events.size() == 3; }));
    EXPECT_EQ(typeName(events[2].type), "error");
    EXPECT_EQ(events[2].url, refused);
    // No answer came, so there is no HTTP status to report; -1 stands in its place, with the
    // reason in the message.
    EXPECT_EQ(events[2].errorCode, -1);
    EXPECT_FALSE(events[2].errorMessage.empty());

    visits.clear();
    web->request(base + "/moved");
    ASSERT_TRUE(stepUntil([&] { frames(); }, [&] { return events.size() == 4; }));
    EXPECT_EQ(visits, (std::vector<std::string>{base + "/moved", base + "/terms"})) << "the redirect is a visit too";
    EXPECT_EQ(events[3].type, WebViewEventType::Loaded);
    // The view's address is the one the redirect led to, not the one asked for.
    EXPECT_EQ(web->url(), base + "/terms");

    // The view is removed while its fetch is still under way. The frames after that would deliver
    // the answer, so they show that the removal also dropped the request.
    web->request(base + "/terms");
    web.remove();
    frames(30);
    EXPECT_EQ(events.size(), 4u) << "a removed view never calls back";
    EXPECT_EQ(http.pending(), 0u);
    // Stopping makes the listening call return; without it the join would wait forever.
    server.stop();
    serving.join();
}

TEST_F(ControlsTest, AWebViewTurnedAwayFromAnAddressFetchesNothingOfIt) {
    HttpClient http;
    platform_.addPump(
        "http", [&] { http.pump(); }, Owner::forever());
    // Nothing needs to answer here: the test looks at what is told and what is pending, before any
    // frame is stepped.
    const std::string base = "http://127.0.0.1:" + std::to_string(refusedPort());
    std::vector<std::string> told;
    // The listener uses this variable to redirect or remove the view, so it is declared first and
    // captured by reference.
    Ref<WebView> web;
    web = create<WebView>(stage(), http, WebViewOptions{.listener = [&](const WebViewEvent& e) {
                              told.push_back(std::string(typeName(e.type)) + " " + e.url);
                              if (e.type != WebViewEventType::Request) return;
                              // This starts a second request from inside the announcement of the
                              // first. When the listener returns, the first has been overtaken and
                              // must not go on to its fetch.
                              if (e.url.ends_with("/elsewhere")) web->request(base + "/instead");
                              if (e.url.ends_with("/leave")) web.remove();
                          }});
    web->request(base + "/elsewhere");
    EXPECT_EQ(told, (std::vector<std::string>{"request " + base + "/elsewhere", "request " + base + "/instead"}));
    EXPECT_EQ(http.pending(), 1u) << "only the address gone to instead is fetched";
    EXPECT_EQ(web->url(), base + "/instead");

    told.clear();
    web->request(base + "/leave");
    EXPECT_EQ(told, std::vector<std::string>{"request " + base + "/leave"});
    EXPECT_FALSE(web.exists());
    // The fetch of the earlier address was still pending, as no frame has run since. Removing the
    // view drops that one too, besides never starting the new one.
    EXPECT_EQ(http.pending(), 0u);
    frames(30);
    EXPECT_EQ(told.size(), 1u);
}

// ---- Clipboard and addresses

TEST(OpenUrl, OnlyWebAndMailAddressesAreHandedToTheOpener) {
    struct Case {
        const char* address;
        bool opens;
    };
    // The scheme is matched without regard to case, and a web address needs a host after its
    // slashes. An address is refused as a whole if it holds a space or a line break or starts with
    // a dash; nothing is trimmed or repaired.
    const Case cases[] = {
        {"https://example.org/page?a=1", true}, {"HTTP://example.org", true},
        {"mailto:court@example.org", true},     {"https://", false},
        {"https:///etc/passwd", false},         {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"--help", false},
        {"-https://example.org", false},        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},   {"", false},
    };
    std::vector<std::string> launched;
    const UrlOpener opener([&](const std::string& a) {
        launched.push_back(a);
        return true;
    });
    for (const auto& c : cases) {
        EXPECT_EQ(canOpenUrl(c.address), c.opens) << c.address;
        EXPECT_EQ(opener.open(c.address), c.opens) << c.address;
    }
    // Refused addresses never reach the launching function, and accepted ones arrive unchanged,
    // capitals included.
    EXPECT_EQ(launched, (std::vector<std::string>{"https://example.org/page?a=1", "HTTP://example.org",
                                                  "mailto:court@example.org"}));
}

TEST(OpenUrl, AnOpenerThatCannotStartIsAFailure) {
    // The address is a good one, so the false can only come from the launching function, whose
    // result is passed on.
    const UrlOpener opener([](const std::string&) { return false; });
    EXPECT_FALSE(opener.open("https://example.org"));
}

TEST(Clipboard, TextGoesOnAndComesBackWhileVideoRuns) {
    // Video may already be running in this process, in which case the first half does not apply
    // and is skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        EXPECT_FALSE(setClipboardText("before video")) << "no clipboard without SDL's video";
        EXPECT_EQ(clipboardText(), "");
    }
    // Must come before the video starts, as SDL picks its driver then. The last argument
    // overwrites a value already set in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(setClipboardText("宫廷 court"));
    EXPECT_EQ(clipboardText(), "宫廷 court");
    // Setting an empty text counts as a success and clears what was there, unlike the failure
    // without video, which also reads back as empty.
    EXPECT_TRUE(setClipboardText(""));
    EXPECT_EQ(clipboardText(), "");
    // SDL counts the starts of a subsystem, so this takes back only the one made above and leaves
    // video running if it ran before.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace ost::platform
