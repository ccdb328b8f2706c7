#pragma once
// Two-dimensional rigid-body physics for display objects.
//
// A display object gets a body with `addBody`; from then on they follow each other both ways: moving the object
// (its `x`, `y`, `rotation`) moves the body before the next step, and every step moves the object to where its body
// went. Positions are the objects' own `x`, `y`, so bodies belong to objects whose parents share one placement.
// Distances and velocities are in content units (per second); the engine works in metres of `kUnitsPerMetre` units.
// Gravity is zero until set.
//
// The loop calls `step` once a frame. Collisions found during a step are delivered after it, in the order found,
// so a listener may remove bodies and objects freely; an event whose object was removed meanwhile is dropped. A body
// ends with its object.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {

enum class BodyType { Dynamic, Static, Kinematic };

struct BodyOptions {
    /// A circle of this radius in content units; 0 takes half the object's smaller side.
    double radius = 0;
    double density = 1;
    double friction = 0.3;
    double bounce = 0;
    bool isSensor = false;
    BodyType type = BodyType::Dynamic;
};

struct Collision {
    enum class Phase { Began, Ended };
    Phase phase = Phase::Began;
    Ref<Object> object1, object2;
};

class Physics {
public:
    static constexpr double kUnitsPerMetre = 30;

    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    /// Steps run after `start`; `pause` holds every body where it is; `stop` also removes every body.
    void start();
    void pause();
    void stop();
    bool isRunning() const;

    /// In content units per second squared.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    /// Gives the object a circular body; false when it has one already or is removed.
    bool addBody(Object& object, BodyOptions options = {});
    void removeBody(Object& object);
    bool hasBody(const Object& object) const;
    std::size_t bodies() const;

    void setBodyType(Object& object, BodyType type);
    /// In content units per second; nothing for an object without a body.
    void setLinearVelocity(Object& object, Vec2 velocity);
    Vec2 linearVelocity(const Object& object) const;

    /// Runs `fn` for every collision that begins or ends, until the owner ends or the token is removed.
    Token addCollisionListener(std::function<void(const Collision&)> fn, Owner owner);
    void removeCollisionListener(Token token);

    /// Advances the world by `ms` milliseconds when running, then delivers the collisions of the step.
    void step(double ms);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace ost::platform
