// Bodies of display objects: velocity, following both ways, contacts after the step, start, pause and stop.
#include "platform/physics/physics.hpp"

#include <gtest/gtest.h>

#include "platform/display/stage.hpp"
#include "platform/time/clock.hpp"

namespace ost::platform {
namespace {

// These tests run a real stage and physics world together and compare object positions and body
// velocities after a fixed number of steps. Each test places discs, which get a body at once, then
// starts the simulation and advances it frame by frame. A step carries motion from body to object,
// and a position set by the test from object to body. Contacts reach listeners once the step has
// been solved, so a listener may read the new velocities or remove objects.
class Disc : public Object {
public:
    explicit Disc(Stage& s) : Object(s) { size_ = {30, 30}; }
};

class PhysicsTest : public testing::Test {
protected:
    Ref<Disc> disc(double x, double y) {
        auto d = create<Disc>(stage_);
        d->x = x, d->y = y;
        // The radius is half of the disc's 30 units, so two discs touch when their centres are 30
        // apart.
        physics_.addBody(*d, {.radius = 15, .friction = 0});
        return d;
    }
    // Sixty frames make one second, so a velocity of 60 moves a body one unit per frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) physics_.step(kFrameMs);
    }

    // Members are destroyed in reverse order, so the physics goes while the stage still exists.
    Stage stage_;
    Physics physics_;
};

TEST_F(PhysicsTest, BodiesMoveAtTheirVelocityInContentUnitsWithoutGravity) {
    auto d = disc(100, 100);
    physics_.start();
    EXPECT_EQ(physics_.gravity(), (Vec2{0, 0}));
    physics_.setLinearVelocity(*d, {60, -30});
    EXPECT_NEAR(physics_.linearVelocity(*d).x, 60, 1e-4);
    frames(60);
    EXPECT_NEAR(d->x, 160, 0.1);
    EXPECT_NEAR(d->y, 70, 0.1);
    EXPECT_NEAR(physics_.linearVelocity(*d).x, 60, 1e-3) << "no force slows it";

    physics_.setGravity({0, 300});
    EXPECT_NEAR(physics_.gravity().y, 300, 1e-3);
}

TEST_F(PhysicsTest, ObjectAndBodyFollowEachOther) {
    auto d = disc(0, 0);
    physics_.start();
    physics_.setLinearVelocity(*d, {30, 0});
    frames(30);
    EXPECT_NEAR(d->x, 15, 0.1);
    d->x = 500, d->y = 40;  // the game places the object: the body goes with it
    frames(30);
    // Half a second at 30 units per second adds 15 to the new place: setting the position kept the
    // velocity.
    EXPECT_NEAR(d->x, 515, 0.1);
    EXPECT_NEAR(d->y, 40, 0.1);
}

TEST_F(PhysicsTest, DynamicCirclesPushEachOtherAndReportContactsAfterTheStep) {
    auto a = disc(0, 0);
    // The gap between the rims is 10 units, which the first disc closes in about two frames at 5
    // units each.
    auto b = disc(40, 0);
    physics_.start();
    physics_.setLinearVelocity(*a, {300, 0});
    std::vector<std::pair<Collision::Phase, bool>> seen;
    double struckSpeed = -1;
    physics_.addCollisionListener(
        [&](const Collision& c) {
            // Inside the step the struck circle would still stand; after it, the solver has pushed it.
            if (seen.empty()) struckSpeed = physics_.linearVelocity(*b).x;
            // The test accepts the pair in either order.
            const bool named = (c.object1 == Ref<Object>(a) && c.object2 == Ref<Object>(b)) ||
                               (c.object1 == Ref<Object>(b) && c.object2 == Ref<Object>(a));
            seen.emplace_back(c.phase, named);
        },
        Owner::forever());
    frames(60);
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(struckSpeed, 0) << "delivered after the step";
    EXPECT_EQ(seen.front(), std::make_pair(Collision::Phase::Began, true));
    EXPECT_GT(b->x, 60) << "the struck circle was pushed";
    EXPECT_GT(physics_.linearVelocity(*b).x, 0);
}

TEST_F(PhysicsTest, AListenerMayRemoveTheObjectsItIsTold) {
    auto a = disc(0, 0);
    auto b = disc(29, 0);  // already overlapping: they touch in the first step
    auto c = disc(200, 0);
    auto d = disc(229, 0);
    physics_.start();
    int calls = 0;
    Lifetime owner;
    physics_.addCollisionListener(
        [&](const Collision& hit) {
            ++calls;
            hit.object1.remove();
            hit.object2.remove();
            // Two of these four were just removed through the hit, so this also covers removing an
            // object twice.
            a.remove(), b.remove(), c.remove(), d.remove();  // also the other pair, still to be delivered
        },
        owner.owner());
    physics_.step(kFrameMs);
    EXPECT_EQ(calls, 1) << "the second pair's contact is dropped with its objects";
    EXPECT_EQ(physics_.bodies(), 0u);
    stage_.endFrame();
    physics_.step(kFrameMs);
    EXPECT_EQ(calls, 1);
}

TEST_F(PhysicsTest, PauseHoldsAndStopRemovesEveryBody) {
    auto d = disc(0, 0);
    EXPECT_FALSE(physics_.addBody(*d)) << "one body per object";
    physics_.setLinearVelocity(*d, {60, 0});
    frames(10);
    EXPECT_EQ(d->x, 0) << "nothing moves before start";
    physics_.start();
    frames(30);
    physics_.pause();
    const double held = d->x;
    frames(30);
    EXPECT_EQ(d->x, held);
    // Thirty frames at one unit each: the ten steps before the start are not made up, or this
    // would be 40.
    EXPECT_NEAR(held, 30, 0.1);
    physics_.stop();
    EXPECT_FALSE(physics_.hasBody(*d));
    EXPECT_EQ(physics_.linearVelocity(*d), (Vec2{}));
    EXPECT_TRUE(d.exists()) << "the object itself stays";
}

}  // namespace
}  // namespace ost::platform
