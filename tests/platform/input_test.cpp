/*
 * Drives the input system from both ends: events fed directly to Input, and SDL events translated
 * by SdlInput into the same queue. Feeding only queues an event; deliver finds the objects under
 * the point, front to back, and runs their listeners until one consumes it. Touches, taps, wheel
 * turns, keys and text each have listeners or targets of their own, and focus can send a touch to
 * an object it is not over. Most tests log what each listener heard and compare the whole log, so
 * that order and silence are checked too. Time comes from a virtual clock, which moves only when a
 * test advances it.
 */
#include "platform/input/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/input/wheel.hpp"
#include "platform/text/text_input.hpp"

namespace ost::platform {
namespace {

using Log = std::vector<std::string>;

class TouchBox : public Object {
public:
    explicit TouchBox(Stage& s, Size sz = {}) : Object(s) { size_ = sz; }
};

// Boxes are centred on their position: the default size at (0, 0) covers -50..50 both ways. A box
// made later stands in front of earlier ones under the same parent, and many tests rely on that
// order.
Ref<TouchBox> box(Parent where, Vec2 at, Size size = {100, 100}) {
    auto b = create<TouchBox>(where, size);
    b->x = at.x, b->y = at.y;
    return b;
}

// A stage with an input on a virtual clock; errors from listeners are collected, and fail the test unless expected.
struct InputRig {
    Stage stage;
    VirtualClock clock;
    ErrorSink errors;
    std::vector<std::string> reported;
    // Initialised from the three members it names, so it has to be declared after them.
    Input input{stage, clock, errors};
    InputRig() {
        // The hook keeps this, so a rig must stay where it was built and not be copied or moved.
        errors.hook = [this](std::string m) { reported.push_back(std::move(m)); };
    }
    // Delivers at once, so that listeners have run by the time it returns and a test can look at
    // its log straight away.
    void touch(TouchPhase phase, Vec2 at, std::int64_t id = 0) {
        input.feedTouch(phase, id, at);
        input.deliver();
    }
    // Down and up at one point with no time between them, which makes a tap as well as two touch
    // events.
    void press(Vec2 at, std::int64_t id = 0) {
        touch(TouchPhase::Began, at, id);
        touch(TouchPhase::Ended, at, id);
    }
};

// Records which named objects heard a touch phase, and consumes when told to.
void listen(const Ref<TouchBox>& b, std::vector<std::string>& log, bool consume = true) {
    // The name is copied when the listener is added, so a test has to name its box before calling
    // this. Logging only the beginning gives one entry for each press.
    b->addTouch([&log, name = b->name, consume](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) log.push_back(name);
        return consume;
    });
}

TEST(HitTest, RulesForWhatTakesHits) {
    struct Case {
        const char* what;
        void (*setup)(Stage&, Ref<TouchBox>&);
        bool hit;
    };
    // The alpha cases put the limit somewhere between 0.0001 and 0.01: a nearly transparent object
    // can still be touched, a practically invisible one cannot.
    const Case cases[] = {
        {"plain box", [](Stage&, Ref<TouchBox>&) {}, true},
        {"alpha 0.01", [](Stage&, Ref<TouchBox>& b) { b->alpha = 0.01; }, true},
        {"alpha 0.0001", [](Stage&, Ref<TouchBox>& b) { b->alpha = 0.0001; }, false},
        {"hidden", [](Stage&, Ref<TouchBox>& b) { b->isVisible = false; }, false},
        {"hidden but hit-testable", [](Stage&, Ref<TouchBox>& b) { b->isVisible = false, b->isHitTestable = true; },
         true},
        {"inside a hidden group",
         [](Stage& s, Ref<TouchBox>& b) {
             auto g = create<Group>(s);
             g->isVisible = false;
             // Moves the box out of the root into the hidden group; the box itself stays visible,
             // so the miss comes from its parent.
             g->insert(b.lock());
         },
         false},
        {"removed", [](Stage&, Ref<TouchBox>& b) { b.lock()->removeSelf(); }, false},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto b = box(stage, {0, 0});
        b->addTouch([](const TouchEvent&) { return true; });
        auto keep = b.lock();
        c.setup(stage, b);
        // The point lies well inside the box's -50..50, so a miss comes from the state that setup
        // left and not from geometry.
        const auto under = objectsAt(stage.root(), {10, 10}, [](const Object& o) { return o.hasInputListeners(); });
        EXPECT_EQ(!under.empty(), c.hit) << c.what;
    }
}

TEST(HitTest, GroupsAreHitThroughTheirChildrenOnly) {
    Stage stage;
    auto listens = [](const Object& o) { return o.hasInputListeners(); };
    auto empty = create<Group>(stage);
    empty->addTouch([](const TouchEvent&) { return true; });
    // A group has no area of its own: without children there is nothing to hit, even at its
    // origin.
    EXPECT_TRUE(objectsAt(stage.root(), {0, 0}, listens).empty());

    // A child without listeners makes its listening group hit, but is not offered the event itself.
    auto child = box(empty, {200, 0});
    // The child covers 150..250 across, so 210 is on it.
    const auto under = objectsAt(stage.root(), {210, 10}, listens);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].get(), empty.get());
    // The group's own origin, but 150 away from the child's nearest edge.
    EXPECT_TRUE(objectsAt(stage.root(), {0, 0}, listens).empty());
}

// A group that, like a clipping container, lets only points inside its clip reach its children.
class Clip : public Group {
public:
    explicit Clip(Stage& s, Rect clip = {}) : Group(s), clip_(clip) {}
    // A false shuts the children off at that point, even where one of them covers it.
    bool admitsChildHits(Vec2 p) const override { return clip_.contains(p); }

private:
    Rect clip_;
};

TEST(HitTest, AClippingGroupKeepsHitsOutsideItsClipFromItsChildren) {
    Stage stage;
    auto listens = [](const Object& o) { return o.hasInputListeners(); };
    auto clip = create<Clip>(stage, Rect{0, 0, 50, 50});
    auto inside = box(clip, {0, 0});  // covers -50..50, half of it clipped away
    inside->addTouch([](const TouchEvent&) { return true; });
    EXPECT_EQ(objectsAt(stage.root(), {25, 25}, listens).size(), 1u);
    // Inside the box, but outside the clip, which starts at 0.
    EXPECT_TRUE(objectsAt(stage.root(), {-25, -25}, listens).empty());
}

TEST(HitTest, MirroredAndRotatedParents) {
    Stage stage;
    auto listens = [](const Object& o) { return o.hasInputListeners(); };
    auto mirrored = create<Group>(stage);
    mirrored->x = 400, mirrored->xScale = -1;
    auto m = box(mirrored, {100, 0}, {40, 40});  // covers content x 280..320
    m->addTouch([](const TouchEvent&) { return true; });
    EXPECT_EQ(objectsAt(stage.root(), {300, 0}, listens).size(), 1u);
    // Where the box would be without mirroring: 400 + 100.
    EXPECT_TRUE(objectsAt(stage.root(), {500, 0}, listens).empty());

    auto turned = create<Group>(stage);
    turned->x = 1000, turned->rotation = 90;
    auto r = box(turned, {100, 0}, {40, 40});  // clockwise a quarter: lands at content (1000, 100)
    r->addTouch([](const TouchEvent&) { return true; });
    EXPECT_EQ(objectsAt(stage.root(), {1000, 100}, listens).size(), 1u);
    // Where the box would be without the rotation: 1000 + 100.
    EXPECT_TRUE(objectsAt(stage.root(), {1100, 0}, listens).empty());
}

TEST(Input, TouchesFallThroughFrontToBackUntilConsumed) {
    InputRig rig;
    std::vector<std::string> log;
    auto back = box(rig.stage, {0, 0});
    back->name = "back";
    auto middle = box(rig.stage, {0, 0});
    middle->name = "middle";
    auto transparent = box(rig.stage, {0, 0});  // no listeners: invisible to touches
    auto front = box(rig.stage, {0, 0});
    front->name = "front";
    listen(back, log);
    listen(middle, log);
    listen(front, log, false);
    rig.touch(TouchPhase::Began, {10, 10});
    // front hears the touch but lets it through, middle consumes it, and so back hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"front", "middle"}));
    (void)transparent;
}

TEST(Input, PreciseShapesLetTouchesOutsideThemFallThrough) {
    InputRig rig;
    std::vector<std::string> log;
    auto square = box(rig.stage, {0, 0});
    square->name = "square";
    listen(square, log);
    auto round = create<Circle>(rig.stage, 50.0);
    round->addTouch([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) log.push_back("circle");
        return true;
    });
    // The corner is about 63.6 from the centre and the radius is 50, so the touch passes the
    // circle, though it stands in front. The next press, about 14 away, stays with it.
    rig.press({45, 45});  // inside the circle's box, outside the circle
    rig.press({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"square", "circle"}));
}

TEST(Input, TouchCarriesPhaseIdStartAndTime) {
    InputRig rig;
    auto b = box(rig.stage, {0, 0}, {400, 400});
    std::vector<TouchEvent> seen;
    b->addTouch([&](const TouchEvent& e) {
        seen.push_back(e);
        EXPECT_EQ(e.target, b.get());
        return true;
    });
    rig.input.multitouch = true;
    rig.touch(TouchPhase::Began, {10, 20}, 3);
    rig.clock.advance(100);
    rig.touch(TouchPhase::Moved, {50, 60}, 3);
    rig.touch(TouchPhase::Cancelled, {55, 65}, 3);
    rig.touch(TouchPhase::Moved, {56, 66}, 3);  // after its end: ignored
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].id, 3);
    EXPECT_EQ(seen[1].x, 50);
    // The start stays at the point where the touch began, however far it moves.
    EXPECT_EQ(seen[1].xStart, 10);
    EXPECT_EQ(seen[1].yStart, 20);
    // The clock started at 0 and was advanced by 100 before the move.
    EXPECT_EQ(seen[1].time, 100);
    EXPECT_EQ(seen[2].phase, TouchPhase::Cancelled);
    // A cancelled touch is over, just like an ended one.
    EXPECT_EQ(rig.input.activeTouches(), 0u);
}

TEST(Input, FocusHoldsTheTouchAndCanBeHandedOverMidTouch) {
    InputRig rig;
    auto button = box(rig.stage, {0, 0});
    auto scroller = box(rig.stage, {500, 500});
    std::vector<std::string> log;
    button->addTouch([&](const TouchEvent& e) {
        log.push_back("button " + std::to_string(int(e.phase)));
        // Ties this one touch to the button by its id; otherwise the move to (5, 900) would find
        // no button under it.
        if (e.phase == TouchPhase::Began) rig.stage.setFocus(button.lock(), e.id);
        // The move to x = 30 is the first one more than 10 from the start. The button still hears
        // that event, and the scroller takes over from the next.
        if (e.phase == TouchPhase::Moved && e.x - e.xStart > 10) rig.stage.setFocus(scroller.lock(), e.id);
        return true;
    });
    scroller->addTouch([&](const TouchEvent& e) {
        log.push_back("scroller " + std::to_string(int(e.phase)));
        return true;
    });
    rig.touch(TouchPhase::Began, {0, 0});
    rig.touch(TouchPhase::Moved, {5, 900});   // off the button, still its own
    rig.touch(TouchPhase::Moved, {30, 900});  // hands over
    rig.touch(TouchPhase::Moved, {40, 0});    // over the button, but the scroller's now
    rig.touch(TouchPhase::Ended, {40, 0});
    // The numbers are phases: 0 began, 1 moved, 2 ended. The scroller covers 450..550 both ways,
    // so no point of this touch lies on it and only focus can bring it the last two events.
    EXPECT_EQ(log, (std::vector<std::string>{"button 0", "button 1", "button 1", "scroller 1", "scroller 2"}));

    // The touch's own focus ended with it; a global focus lasts until cleared.
    log.clear();
    rig.press({0, 0});
    EXPECT_EQ(log.front(), "button 0");
    // Without a touch id the focus holds for all touches, so the one at (0, 0) goes to the
    // scroller although it lands on the button.
    rig.stage.setFocus(scroller.lock());
    log.clear();
    rig.touch(TouchPhase::Began, {0, 0}, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"scroller 0"}));
}

TEST(Input, TapsAreASeparateStreamOfPressesThatBarelyMoved) {
    InputRig rig;
    auto b = box(rig.stage, {0, 0}, {400, 400});
    std::vector<int> taps;
    int touches = 0;
    b->addTap([&](const TapEvent& e) {
        taps.push_back(e.numTaps);
        return true;
    });
    b->addTouch([&](const TouchEvent&) {
        ++touches;
        return true;  // consuming touches does not stop taps
    });
    rig.press({0, 0});
    rig.clock.advance(200);
    rig.press({3, 3});  // quick and near: a double tap
    rig.clock.advance(1000);
    rig.press({3, 3});  // too late: a single one again
    // The second press came 200 after the first and counts as 2; after another 1000 the count
    // starts again at 1.
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 1}));

    taps.clear();
    rig.touch(TouchPhase::Began, {0, 0});
    // One past the slop is enough to rule out a tap, and coming back to the start does not undo
    // it.
    rig.touch(TouchPhase::Moved, {kTapSlop + 1, 0});
    rig.touch(TouchPhase::Ended, {0, 0});  // came back, but it was a drag
    rig.touch(TouchPhase::Began, {0, 0});
    rig.touch(TouchPhase::Cancelled, {0, 0});
    EXPECT_TRUE(taps.empty());
    // Three presses of two events each, the drag's three and the cancelled touch's two: 6 + 3 + 2
    // = 11.
    EXPECT_EQ(touches, 11);

    rig.input.feedTap({5, 5}, 2);  // injected alone
    rig.input.deliver();
    // No touch events go with an injected tap, and its count is the one given, not one worked out
    // from earlier presses.
    EXPECT_EQ(taps, (std::vector<int>{2}));
}

TEST(Input, MultitouchSwitch) {
    InputRig rig;
    auto b = box(rig.stage, {0, 0}, {400, 400});
    std::vector<std::int64_t> began;
    b->addTouch([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) began.push_back(e.id);
        return true;
    });
    rig.touch(TouchPhase::Began, {0, 0}, 1);
    rig.touch(TouchPhase::Began, {10, 0}, 2);  // ignored: one finger at a time
    // The end of an ignored touch is ignored as well, and leaves finger 1 down.
    rig.touch(TouchPhase::Ended, {10, 0}, 2);
    rig.touch(TouchPhase::Ended, {0, 0}, 1);
    rig.input.multitouch = true;
    rig.touch(TouchPhase::Began, {0, 0}, 1);
    rig.touch(TouchPhase::Began, {10, 0}, 2);
    // The first 1 is from the single-finger part, where 2 was dropped; 1 and 2 together come after
    // the switch.
    EXPECT_EQ(began, (std::vector<std::int64_t>{1, 1, 2}));
    EXPECT_EQ(rig.input.activeTouches(), 2u);
    // Both fingers are still down here; the count is read after deliver.
    rig.input.cancelTouches();
    rig.input.deliver();
    EXPECT_EQ(rig.input.activeTouches(), 0u);
}

// What a listener removes hears nothing afterwards, in this event or later ones, and its removal consumes the event;
// what lies beneath still hears the later ones. The sanitizers watch the memory.
TEST(Input, ListenersMayRemoveThemselvesTheirParentOrTheirScene) {
    enum class Removes { Self, Parent, Scene };
    for (Removes what : {Removes::Self, Removes::Parent, Removes::Scene}) {
        InputRig rig;
        std::vector<std::string> log;
        auto beneath = box(rig.stage, {0, 0});
        beneath->addTouch([&](const TouchEvent& e) {
            log.push_back("beneath " + std::to_string(int(e.phase)));
            return true;
        });
        beneath->addTap([&](const TapEvent&) {
            log.push_back("beneath tap");
            return true;
        });
        auto scene = create<Group>(rig.stage);
        auto parent = create<Group>(scene);
        parent->addTouch([&](const TouchEvent&) {
            log.push_back("parent");
            return true;
        });
        parent->addTap([&](const TapEvent&) {
            log.push_back("parent tap");
            return true;
        });
        auto self = box(parent, {0, 0});
        self->addTouch([&, what](const TouchEvent&) {
            log.push_back("self");
            if (what == Removes::Self) self.remove();
            if (what == Removes::Parent) parent.remove();
            if (what == Removes::Scene) scene.remove();
            // Returns false, so whatever keeps this event from the second listener, the parent and
            // the box beneath is the removal and not the result.
            return false;
        });
        self->addTouch([&](const TouchEvent&) {
            log.push_back("second listener");
            return true;
        });
        rig.touch(TouchPhase::Began, {0, 0});
        // The touch that began on self now ends over the box beneath, which hears both the end and
        // the tap.
        rig.touch(TouchPhase::Ended, {0, 0});
        // Frees what was removed, so that a pointer kept too long would show up under the
        // sanitizers.
        rig.stage.endFrame();
        // The same log in all three cases. With Self the parent survives, but it has lost its only
        // child and with it any area to hit.
        EXPECT_EQ(log, (std::vector<std::string>{"self", "beneath 2", "beneath tap"})) << int(what);
    }
}

TEST(Input, AThrowingListenerIsReportedAndConsumes) {
    InputRig rig;
    std::vector<std::string> log;
    auto beneath = box(rig.stage, {0, 0});
    beneath->name = "beneath";
    listen(beneath, log);
    auto b = box(rig.stage, {0, 0});
    // The return type is written out because a body that only throws would be deduced as void, not
    // bool.
    b->addTouch([](const TouchEvent&) -> bool { throw std::runtime_error("boom"); });
    rig.touch(TouchPhase::Began, {0, 0});
    // The event stops at the box that threw and does not fall through to the one beneath.
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(rig.reported.size(), 1u);
    EXPECT_NE(rig.reported[0].find("boom"), std::string::npos);
}

TEST(Input, WheelReachesTheObjectUnderThePointer) {
    InputRig rig;
    auto list = box(rig.stage, {0, 0}, {200, 200});
    auto other = box(rig.stage, {500, 0}, {200, 200});
    std::vector<double> got;
    // Wheel listeners are kept per stage, apart from the touch and tap listeners of the objects,
    // and are added for a given object.
    wheelListeners(rig.stage).add(*list, [&](const WheelEvent& e) {
        got.push_back(e.dy);
        EXPECT_EQ(e.target, list.get());
        return true;
    });
    auto inner = box(rig.stage, {0, 0}, {50, 50});
    wheelListeners(rig.stage).add(*inner, [&](const WheelEvent&) { return false; });  // above, but lets it through
    rig.input.feedWheel({10, 10}, 0, 60);
    rig.input.feedWheel({500, 0}, 0, 30);  // nothing listens there
    rig.input.deliver();
    // One entry: inner passed the first event on to the list, and the second landed on other,
    // which has no wheel listener.
    EXPECT_EQ(got, (std::vector<double>{60}));
    list.remove();
    // The listener went with its object, so the same point that worked before now adds nothing.
    rig.input.feedWheel({10, 10}, 0, 60);
    rig.input.deliver();
    EXPECT_EQ(got.size(), 1u);
    (void)other;
}

// A pop-up's mask takes the touches over a list from outside it, and so covers the list from the wheel as from a
// tap; a button among the list's own rows does not.
TEST(Input, WheelStopsAtWhatCoversTheViewFromOutsideIt) {
    InputRig rig;
    auto view = create<Group>(Parent(rig.stage));
    auto background = box(Parent(view), {0, 0}, {200, 200});
    std::vector<double> got;
    wheelListeners(rig.stage).add(*background, [&](const WheelEvent& e) {
        got.push_back(e.dy);
        return true;
    });
    background->addTouch([](const TouchEvent&) { return true; });
    auto row = box(Parent(view), {0, 0}, {100, 50});
    // The row stands in front of the background and takes taps, but both are children of view, so
    // it does not count as a cover.
    row->addTap([](const TapEvent&) { return true; });
    rig.input.feedWheel({10, 10}, 0, 60);
    rig.input.deliver();
    EXPECT_EQ(got, (std::vector<double>{60})) << "over a row of the list";
    auto mask = box(rig.stage, {0, 0}, {400, 400});
    mask->addTouch([](const TouchEvent&) { return true; });
    rig.input.feedWheel({10, 10}, 0, 30);
    // This point is on the background but below the row, whose height is -25..25; the mask covers
    // both places alike.
    rig.input.feedWheel({60, 80}, 0, 30);
    rig.input.deliver();
    EXPECT_EQ(got, (std::vector<double>{60})) << "under the mask";
    mask.remove();
    rig.input.feedWheel({60, 80}, 0, 20);
    // With the mask gone, a point that was blocked before reaches the background again.
    rig.input.deliver();
    EXPECT_EQ(got, (std::vector<double>{60, 20}));
}

TEST(Input, BackKeyGoesToTheNewestListenerThatConsumes) {
    InputRig rig;
    std::vector<std::string> log;
    // The popup's listener lives as long as this does, without a token to remove it by.
    Lifetime popup;
    rig.input.addBack(
        [&] {
            log.push_back("board");
            return true;
        },
        Owner::forever());
    rig.input.addBack(
        [&] {
            log.push_back("popup");
            return true;
        },
        popup.owner());
    // The newest of the three, so it is asked first; its false lets the key go on to the one
    // before it.
    const Token passing = rig.input.addBack(
        [&] {
            log.push_back("passes");
            return false;
        },
        Owner::forever());
    auto back = [&](KeyPhase phase) {
        rig.input.feedKey(KeyEvent{.keyName = "back", .phase = phase});
        rig.input.deliver();
    };
    back(KeyPhase::Down);  // the release counts, not the press
    back(KeyPhase::Up);
    // Two ways to end a listener: its owner's life ends, or it is removed by its token. Only the
    // board is left for the next release.
    popup.end();
    rig.input.removeBack(passing);
    back(KeyPhase::Up);
    // The first release gave passes and popup, where it was consumed; the second gave board; the
    // press gave nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"passes", "popup", "board"}));

    // A key listener that consumes the key keeps it from the back list.
    rig.input.addKey([](const KeyEvent& k) { return k.keyName == "back"; }, Owner::forever());
    back(KeyPhase::Up);
    // Still three: the board's listener was not asked.
    EXPECT_EQ(log.size(), 3u);
}

// Real SDL events, pushed into SDL's queue and read back, as the window would deliver them.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The 0 keeps a driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // SDL's queue belongs to the process, so leftovers from earlier would be read as this
        // test's events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // A window of 400 x 300 points at 2 pixels per point, content at half scale shifted by (100, 0) pixels.
        mapping.letterbox.scale = 0.5 * 2;
        mapping.letterbox.pointsToPixels = 2;
        // The scale comes to 1 pixel per content unit, so content is the pixel position less this
        // shift: pixel (400, 300) is content (300, 300).
        mapping.letterbox.offset = {100, 0};
        mapping.windowPoints = {400, 300};
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    // SDL copies the event into its queue, so the parameter may go when this returns.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Translates everything queued, in order, before a single deliver runs the listeners.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.translate(e, mapping);
        rig.input.deliver();
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    // Mouse positions, unlike those of fingers, are in window points, not fractions.
    static SDL_Event button(Uint32 type, int x, int y, SDL_JoystickID which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x, e.button.y = y;
        return e;
    }
    InputRig rig;
    // Built on the rig's input, so it has to follow the rig.
    SdlInput sdl{rig.input};
    PointerMapping mapping;
};

TEST_F(SdlEvents, FingersAndTheMouseBecomeTouchesInContentCoordinates) {
    // The finger and the mouse are down at the same time here; with a single touch allowed the
    // second one would be ignored.
    rig.input.multitouch = true;
    auto b = box(rig.stage, {0, 0}, {2000, 2000});
    std::vector<TouchEvent> seen;
    b->addTouch([&](const TouchEvent& e) {
        seen.push_back(e);
        return true;
    });
    push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));  // (200, 150) points = (400, 300) px = content (300, 300)
    push(finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f));
    push(button(SDL_MOUSEBUTTONDOWN, 50, 10));                     // (100, 20) px = content (0, 20)
    push(button(SDL_MOUSEBUTTONDOWN, 60, 60, SDL_TOUCH_MOUSEID));  // made up from a touch: ignored
    push(finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    push(button(SDL_MOUSEBUTTONUP, 50, 10));
    pump();
    // Six events went in, and the mouse press made up from a touch is left out.
    ASSERT_EQ(seen.size(), 5u);
    // SDL's finger 77 gets a small id of its own, and keeps it until it lifts.
    EXPECT_EQ(seen[0].id, 1);
    EXPECT_DOUBLE_EQ(seen[0].x, 300);
    EXPECT_DOUBLE_EQ(seen[0].y, 300);
    // 0.75 of 400 points is 300 points, or 600 pixels; less the shift of 100 that is 500.
    EXPECT_DOUBLE_EQ(seen[1].x, 500);
    EXPECT_EQ(seen[2].id, 0);  // the mouse is finger 0
    EXPECT_DOUBLE_EQ(seen[2].x, 0);
    EXPECT_DOUBLE_EQ(seen[2].y, 20);
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[3].id, 1);
    EXPECT_EQ(seen[4].id, 0);
    EXPECT_EQ(rig.input.activeTouches(), 0u);
}

// A text target that notes what reaches it, and a system side that does nothing.
class Field : public Object, public TextInputTarget {
public:
    explicit Field(Stage& s) : Object(s) {}
    std::vector<std::string> got;
    void inputBegan() override {}
    void inputEnded() override {}
    void insertText(std::string_view utf8) override { got.emplace_back(utf8); }
    // The prefix tells text still being composed from text that was entered.
    void composeText(std::string_view utf8, int) override { got.push_back("composing " + std::string(utf8)); }
    // Takes whatever key it is offered, so a key that does reach the key listeners was not offered
    // to the field.
    bool inputKey(TextKey key) override {
        got.push_back(key == TextKey::Backspace ? "backspace" : "other key");
        return true;
    }
    Rect inputRect() const override { return {}; }
};

// Stands between the text input and the system, so that focusing a field in a test starts nothing
// outside it.
class QuietHost : public TextInputHost {
public:
    void start(const Rect&) override {}
    void stop() override {}
    std::string clipboardText() override { return {}; }
};

// Sets only the type and the key code; the other fields stay zero.
SDL_Event keyEvent(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event textEvent(Uint32 type, const char* text) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and entered text and text being composed use different members of it.
    // SDL_strlcpy cuts text that is too long and ends it with a zero.
    if (type == SDL_TEXTINPUT)
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    else
        SDL_strlcpy(e.edit.text, text, sizeof e.edit.text);
    return e;
}

TEST_F(SdlEvents, EscapeIsTheBackKeyAndTheFocusedFieldGetsTextAndEditingKeys) {
    int backs = 0;
    Log keys;
    // Counts and consumes in one expression, since the count is above 0 after the first increment.
    rig.input.addBack([&] { return ++backs > 0; }, Owner::forever());
    rig.input.addKey(
        [&](const KeyEvent& k) {
            keys.push_back(k.keyName + (k.phase == KeyPhase::Down ? " down" : " up"));
            // Returns false so that the escape key goes on to the back listener.
            return false;
        },
        Owner::forever());
    push(textEvent(SDL_TEXTINPUT, "lost"));  // no field has the focus: nobody gets it
    push(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    pump();
    // With no field in focus, backspace is an ordinary key and goes to the key listeners.
    EXPECT_EQ(keys, (Log{"backspace down"}));

    auto field = create<Field>(rig.stage);
    textInput(rig.stage).setHost(std::make_shared<QuietHost>());
    // From here on text and editing keys go to the field.
    textInput(rig.stage).setFocus(field.lock());
    keys.clear();
    push(textEvent(SDL_TEXTEDITING, "n"));
    push(textEvent(SDL_TEXTINPUT, "ni"));
    push(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));  // the field's
    push(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));     // never the field's: the back key
    push(keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    pump();
    rig.input.feedText("hao");  // injected text takes the same road
    rig.input.deliver();
    EXPECT_EQ(field->got, (Log{"composing n", "ni", "backspace", "hao"}));
    // The backspace is not here: the field took it. Escape shows up under the name back, both down
    // and up.
    EXPECT_EQ(keys, (Log{"back down", "back up"}));
    // One press and release count once, on the release.
    EXPECT_EQ(backs, 1);
}

TEST_F(SdlEvents, WheelUsesThePointerPosition) {
    auto b = box(rig.stage, {0, 0}, {100, 100});
    std::vector<WheelEvent> got;
    wheelListeners(rig.stage).add(*b, [&](const WheelEvent& e) {
        got.push_back(e);
        return true;
    });
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    // SDL reports whole notches and precise ones side by side, so a made-up event fills in both.
    w.wheel.y = 1;
    w.wheel.preciseY = 1;                      // away from the user: the content moves down
    w.wheel.preciseX = 0.5f;                   // half a notch right: the content moves left
    w.wheel.mouseX = 60, w.wheel.mouseY = 10;  // (120, 20) px = content (20, 20)
    push(w);
    pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_DOUBLE_EQ(got[0].dy, kWheelStep);
    // Half a notch, with the sign turned round; the vertical direction keeps its sign.
    EXPECT_DOUBLE_EQ(got[0].dx, -kWheelStep / 2);
    EXPECT_DOUBLE_EQ(got[0].x, 20);
}

}  // namespace
}  // namespace ost::platform
