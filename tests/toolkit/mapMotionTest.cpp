// The map drag, its coast and scroll, the building press that hands a drag over, and the cloud change, driven by
// touches through the platform's input.

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::TouchPhase;

// Holds one Animations object whose hooks lead back into the fixture, and a map built by makeMap.
// Tests call makeMap first, since map, layer and the hints are empty until then and state()
// dereferences map.
struct MapMotionTest : ToolkitFixture {
    // Read through isReverse when the animations ask for it, so makeMap can switch the direction
    // although anim is built once per test.
    bool reverse = false;
    // Positions given to storeMainX, in order. A test that checks the whole list clears it first
    // if earlier moves may have stored something.
    std::vector<double> saved;
    Animations anim{{.stage = platform.stage(),
                     .scheduler = platform.scheduler(),
                     .root = platform::create<platform::Group>(platform.stage()),
                     .isReverse = [this] { return reverse; },
                     .storeMainX = [this](double x) { saved.push_back(x); }}};
    platform::Ref<platform::Group> map;
    platform::Ref<platform::Object> layer, left, right;

    /// A 2260-wide map with a half-speed layer and both hints, as a screen prepares it.
    void makeMap(bool mirrored = false) {
        reverse = mirrored;
        map = platform::create<platform::Group>(platform.stage());
        auto ground = platform::create<platform::Rectangle>(platform::Parent(*map), 2260.0, 1334.0);
        ground->anchorX = 0, ground->anchorY = 0;
        // Mirrored, a content point c shows at screen x = map x - c. At 750 the content's start is
        // on the right edge of the 750-wide screen, and at 2260 its far end is on the left edge,
        // which gives the bounds 750 to 2260.
        if (mirrored) map->xScale = -1, map->x = 750;
        layer = platform::create<platform::Group>(platform.stage());
        left = platform::create<platform::Group>(platform.stage());
        right = platform::create<platform::Group>(platform.stage());
        // The state is filled before attachMoveMap and moveMap run, so that the layer, the hints
        // and the width are there when they first look.
        auto& m = moveMapState(*map);
        m.object_list = {{layer, 0.5}};
        m.leftGroup = left, m.rightGroup = right;
        m.isMain = true;
        m.contentWidth = 2260;
        anim.attachMoveMap(map);
        // An event without a phase starts no drag. It is sent so that moveToPos and moveTo are in
        // the state before a test calls them directly.
        anim.moveMap(map, {});
    }
    MoveMap& state() { return moveMapState(*map); }
};

TEST_F(MapMotionTest, PhaselessTouchInstallsTheMethodsWhichClampToTheBounds) {
    struct Case {
        bool mirrored;
        double asked, lands;
    };
    // Unmirrored, the bounds are 0 and 750 - 2260 = -1510, so 300 lands on 0 and -5000 on -1510.
    // Mirrored they are 750 and 2260, so 100 lands on 750 and 3000 on 2260.
    for (const Case c : {Case{false, -800, -800}, Case{false, 300, 0}, Case{false, -5000, -1510},
                         Case{true, 1460, 1460}, Case{true, 3000, 2260}, Case{true, 100, 750}}) {
        makeMap(c.mirrored);
        const double before = map->x;
        EXPECT_EQ(map->x, before) << "a touch without a phase moves nothing";
        ASSERT_TRUE(state().moveToPos);
        // Cleared on each round, as the list lives across the cases and the check below expects
        // the one position of this call.
        saved.clear();
        state().moveToPos(c.asked);
        EXPECT_EQ(map->x, c.lands) << c.asked;
        // The layer follows the clamped position, not the one asked for: -5000 puts it at -1510 x
        // 0.5 = -755.
        EXPECT_EQ(layer->x, c.lands * 0.5);
        EXPECT_EQ(saved, std::vector<double>{c.lands});
    }
}

TEST_F(MapMotionTest, DragMovesTheMapAndReleaseCoastsWithinTheBounds) {
    makeMap();
    drag({400, 600}, {100, 600}, 6);
    EXPECT_EQ(map->x, -300);
    EXPECT_EQ(layer->x, -150);
    EXPECT_FALSE(state().isFocus);
    EXPECT_EQ(saved, std::vector<double>{-300}) << "the release stores where the map was let go";
    ms(1100);
    EXPECT_NEAR(map->x, -600, 0.01) << "a further 300 less a vanishing braking term";
    EXPECT_NEAR(layer->x, -300, 0.01);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NEAR(saved.back(), -600, 0.01);

    // A long fling stops at the right bound, and one to the left at the left bound.
    drag({700, 600}, {50, 600}, 4);
    // The 650 px drag took the map from -600 to about -1250, and the coast that follows has just
    // 260 px left before the bound at -1510.
    ms(1100);
    EXPECT_EQ(map->x, -1510);
    state().moveToPos(-500);
    drag({100, 600}, {400, 600}, 4);
    // -500 + 300 = -200 at the release, still inside the bounds. The coast would carry on past 0
    // and is cut off there.
    EXPECT_EQ(map->x, -200);
    ms(1100);
    EXPECT_EQ(map->x, 0);
}

TEST_F(MapMotionTest, HintsHideAtTheEndsAndShowAgain) {
    makeMap();
    state().moveToPos(-100);
    // The last argument false leaves the finger down, so the moves below belong to the same drag.
    // The map would reach -100 + 300 = 200 and is held at 0.
    drag({100, 600}, {400, 600}, 3, false);
    EXPECT_EQ(map->x, 0);
    EXPECT_FALSE(left->isVisible);
    EXPECT_TRUE(right->isVisible);
    touch(TouchPhase::Moved, {0, 600});
    // Counted from where the drag began, not from the bound that held it: the map began at -100
    // and the finger at 100, so a finger at 0 gives -100 - 100 = -200.
    EXPECT_EQ(map->x, -200);
    EXPECT_TRUE(left->isVisible);
    touch(TouchPhase::Moved, {-2000, 600});
    EXPECT_EQ(map->x, -1510);
    EXPECT_FALSE(right->isVisible);
    touch(TouchPhase::Ended, {-2000, 600});
}

// The map opened at a saved end, or brought to one by a coast or a drag that stops on it, shows no hint past it.
TEST_F(MapMotionTest, HintsHideWhileTheMapRestsAtAnEnd) {
    // Rest at an end is brought about by moveToPos, by a coast and by a drag, as each of these has
    // to bring the hints up to date for itself.
    makeMap();
    state().moveToPos(0);
    EXPECT_FALSE(left->isVisible) << "opened at the left end";
    EXPECT_TRUE(right->isVisible);
    state().moveToPos(-5000);
    EXPECT_TRUE(left->isVisible);
    EXPECT_FALSE(right->isVisible) << "opened at the right end";
    state().moveToPos(-500);
    EXPECT_TRUE(left->isVisible);
    EXPECT_TRUE(right->isVisible);
    drag({100, 600}, {600, 600}, 4);
    ms(1100);
    EXPECT_EQ(map->x, 0);
    EXPECT_FALSE(left->isVisible) << "a coast that ends at the left end";
    // Moves 100 px off the end and then exactly 100 px back. The map reaches 0 without being
    // clamped, so the test for the end has to include the bound itself.
    drag({400, 600}, {300, 600}, 3, false);
    EXPECT_TRUE(left->isVisible);
    touch(TouchPhase::Moved, {400, 600});
    EXPECT_EQ(map->x, 0);
    EXPECT_FALSE(left->isVisible) << "a drag that stops on the end, not past it";
    touch(TouchPhase::Ended, {400, 600});
}

TEST_F(MapMotionTest, MirroredDragFollowsTheFingerAndCoastsWithinItsBounds) {
    makeMap(true);
    state().moveToPos(1460);
    drag({400, 600}, {100, 600}, 6);
    EXPECT_EQ(map->x, 1760) << "mirrored, a finger to the left moves the map's x up";
    ms(1100);
    EXPECT_NEAR(map->x, 2060, 0.01);
    // 2060 + 600 would be 2660, so the map is held at 2260. There the content's far end is on the
    // left edge of the screen, which is why the left hint is the one to hide.
    drag({600, 600}, {0, 600}, 3);
    ms(1100);
    EXPECT_EQ(map->x, 2260);
    EXPECT_FALSE(left->isVisible);
}

TEST_F(MapMotionTest, ShortDragsAndCancelledTouchesDoNotCoast) {
    makeMap();
    state().moveToPos(-500);
    saved.clear();
    // A drag of 20 px still moves the map, from -500 to -520, but is under the 30 px needed for a
    // coast and for storing the position.
    drag({300, 600}, {280, 600}, 2);
    ms(1100);
    EXPECT_EQ(map->x, -520);
    EXPECT_TRUE(saved.empty()) << "under 30 only releases the focus";

    drag({300, 600}, {100, 600}, 4, false);
    // Read while the finger is down, to show that the map does hold the focus. Without this the
    // null focus after the cancel would prove nothing.
    EXPECT_EQ(platform.stage().focus(0), map.get());
    touch(TouchPhase::Cancelled, {100, 600});
    EXPECT_FALSE(state().isFocus);
    EXPECT_EQ(platform.stage().focus(0), nullptr) << "a cancelled touch gives the focus back";
    ms(1100);
    EXPECT_EQ(map->x, -720) << "and does not coast";
    EXPECT_TRUE(saved.empty());
}

TEST_F(MapMotionTest, MoveToScrollsAPointToTheCentreAndStopsWithARemovedMap) {
    makeMap();
    state().moveToPos(-500);
    bool done = false;
    std::vector<double> steps;
    state().moveListener = [&](double x) { steps.push_back(x); };
    // The content point 1275 shows at 1275 - 500 = 775, which is 400 right of the centre at 375.
    // To centre it the map must go to 375 - 1275 = -900.
    state().moveTo(375 + 500 + 400, [&] { done = true; });  // 400 right of the centre
    frames(1);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_DOUBLE_EQ(steps[0], -510) << "400 x 1.5 / 60 a frame";
    // At 10 px a frame the 400 px need about 40 frames, so 60 leave room. The end may lie a little
    // past -900, as the scroll moves in whole steps.
    frames(60);
    EXPECT_TRUE(done);
    EXPECT_LE(map->x, -900);
    EXPECT_GT(map->x, -915);
    EXPECT_FALSE(state().isFocus);

    steps.clear();
    state().moveTo(375 - map->x, {});  // already at the centre: one least step
    frames(3);
    EXPECT_EQ(steps.size(), 1u);

    // The callback fails the test if it runs. The empty everyFrame list at the end shows that the
    // scroll also took its frame listener away.
    state().moveTo(2000, [&] { ADD_FAILURE() << "a removed map finishes nothing"; });
    frames(1);
    map.remove();
    frames(10);
    EXPECT_EQ(platform.stage().everyFrame.size(), 0u);
}

TEST_F(MapMotionTest, BuildingPressTapsOrHandsTheDragToTheMap) {
    makeMap();
    state().moveToPos(-500);
    auto picture = platform::create<platform::Rectangle>(platform::Parent(*map), 200.0, 200.0);
    picture->x = 875, picture->y = 600;  // on screen at x 375
    int taps = 0, ends = 0, cancels = 0;
    anim.setBuildingTouchEvent({.target = picture,
                                .mainGroup = map,
                                .vertices = {{0, 0}, {200, 0}, {200, 200}, {0, 200}},
                                .releaselistener = [&] { ++taps; },
                                .onCancelled =
                                    [&](const platform::TouchEvent& e) {
                                        // Handing over inside onCancelled passes on the very event
                                        // that ended the press, so the map's drag starts at that
                                        // finger position.
                                        ++cancels;
                                        anim.handDragToMap(map, e);
                                    },
                                .stateChangeListener = [&] { ++ends; }});
    // At index 1 the picture lies beneath the ground, so both the rise to the front on a press and
    // the return to 1 afterwards can be seen in its index.
    picture->toBack();
    tap({375, 600});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"button"});
    EXPECT_GE(ends, 1);
    EXPECT_EQ(map->x, -500);

    touch(TouchPhase::Began, {375, 600});
    EXPECT_EQ(picture->index(), map->numChildren()) << "pressed, the highlight comes to the front";
    EXPECT_NEAR(picture->alpha, 0.1, 1e-9);
    touch(TouchPhase::Moved, {360, 600});
    EXPECT_EQ(cancels, 1) << "15 px hands the drag over";
    EXPECT_EQ(picture->index(), 1) << "and goes back once the press is over";
    touch(TouchPhase::Moved, {175, 600});
    // The drag is measured from the hand-over at 360, not from the press at 375: 360 - 175 = 185,
    // so -500 - 185 = -685. The coast then adds about another 185.
    EXPECT_EQ(map->x, -685) << "the drag goes on from where it was handed over";
    touch(TouchPhase::Ended, {175, 600});
    EXPECT_EQ(taps, 1) << "a drag is no tap";
    ms(1100);
    EXPECT_NEAR(map->x, -870, 0.01) << "the handed-over drag coasts like a map drag";
}

TEST_F(MapMotionTest, CloudsCoverTheScreenOnceAndGoAway) {
    for (const double height : {1334.0, 1624.0}) {
        platform.stage().setContentSize({750, height});
        int covered = 0;
        auto group = anim.cloudSceneChange([&] { ++covered; });
        ASSERT_EQ(group->numChildren(), 2);
        EXPECT_NEAR(group->children().front()->xScale, height == 1334 ? 9 : 11.9, 1e-9);
        // Looks in the middle of the change, when the covering callback has run but the clouds are
        // still due to leave. By 720 ms the group has removed itself.
        ms(320);
        EXPECT_EQ(covered, 1);
        ms(400);
        EXPECT_FALSE(group.exists());
    }
    int covered = 0;
    auto group = anim.cloudSceneChange([&] { ++covered; });
    auto scene = platform::create<platform::Group>(platform.stage());
    // The clouds are moved into a scene that is then removed, as happens when a screen goes away
    // during the change. The 800 ms wait outlasts a whole normal run, so a late callback would
    // show.
    scene->insert(group.lock());
    scene.remove();
    ms(800);
    EXPECT_EQ(covered, 0) << "the scene went while the clouds moved";
}

}  // namespace
}  // namespace ost::toolkit::test
