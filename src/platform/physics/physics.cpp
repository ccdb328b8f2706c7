/*
 * Simulates circular Box2D bodies for display objects and keeps each object and its body in the
 * same place. A running step copies objects that the game has moved into the engine, advances the
 * world, copies the results back and then hands the logged contacts to the listeners. Bodies go by
 * numeric ids, which the engine carries as user data and two maps tie to body and object. The
 * state is shared, so it can outlive its Physics while listeners run.
 */
#include "platform/physics/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <vector>

#include "base/listeners.hpp"

namespace ost::platform {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

b2BodyType engineType(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// With 30 units to a metre, x = 60 becomes 2 metres. The engine works in floats, so a value that
// goes in and comes back may differ slightly from the original double.
b2Vec2 toMetres(Vec2 v) { return {float(v.x / Physics::kUnitsPerMetre), float(v.y / Physics::kUnitsPerMetre)}; }
Vec2 toUnits(b2Vec2 v) { return {v.x * Physics::kUnitsPerMetre, v.y * Physics::kUnitsPerMetre}; }

/// One object's body, and where the last step left the object, to see whether the game moved it since.
struct Body {
    b2Body* body = nullptr;
    Ref<Object> object;
    double x = 0, y = 0, rotation = 0;
};

struct Found {
    Collision::Phase phase;
    std::uint64_t a, b;
};

/// Collects what the engine reports during a step; nothing of the game runs inside it.
class ContactLog : public b2ContactListener {
public:
    std::vector<Found> found;

private:
    void BeginContact(b2Contact* c) override { note(c, Collision::Phase::Began); }
    void EndContact(b2Contact* c) override { note(c, Collision::Phase::Ended); }
    void note(b2Contact* c, Collision::Phase phase) {
        found.push_back({phase, c->GetFixtureA()->GetBody()->GetUserData().pointer,
                         c->GetFixtureB()->GetBody()->GetUserData().pointer});
    }
};

}  // namespace

struct Physics::Impl {
    b2World world{b2Vec2(0, 0)};
    ContactLog log;
    bool running = false;
    // Ids only count up and are not reused, so a logged contact of a removed body cannot match a
    // later body.
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Body> bodies;
    // Must name only ids that `bodies` holds: `find` looks them up there with `at`, which throws
    // when one is missing.
    std::map<const Object*, std::uint64_t> ids;
    ListenerList<const Collision&> listeners;

    Impl() { world.SetContactListener(&log); }

    Body* find(const Object& object) {
        const auto it = ids.find(&object);
        return it == ids.end() ? nullptr : &bodies.at(it->second);
    }
    // Takes the body out of the engine and both maps together. An unknown id does nothing, so a
    // second call for the same body has no effect.
    void remove(std::uint64_t id) {
        const auto it = bodies.find(id);
        if (it == bodies.end()) return;
        world.DestroyBody(it->second.body);  // ends its contacts without reporting them
        std::erase_if(ids, [id](const auto& entry) { return entry.second == id; });
        bodies.erase(it);
    }
    void followObjects();
    void followBodies();
    void deliver();
};

void Physics::Impl::followObjects() {
    for (auto& [id, b] : bodies) {
        const Object* o = b.object.get();
        // The exact comparison works because `followBodies` wrote the same doubles to the object
        // and to the record; a difference means the object was moved since.
        if (!o || (o->x == b.x && o->y == b.y && o->rotation == b.rotation)) continue;
        b.body->SetTransform(toMetres({o->x, o->y}), float(o->rotation / kDegreesPerRadian));
        // The engine does not simulate sleeping bodies, so one moved off its support would hang
        // there without this.
        b.body->SetAwake(true);
    }
}

void Physics::Impl::followBodies() {
    for (auto& [id, b] : bodies) {
        Object* o = b.object.get();
        if (!o) continue;
        const Vec2 p = toUnits(b.body->GetPosition());
        o->x = b.x = p.x;
        o->y = b.y = p.y;
        o->rotation = b.rotation = b.body->GetAngle() * kDegreesPerRadian;
    }
}

void Physics::Impl::deliver() {
    auto found = std::move(log.found);
    log.found.clear();
    for (std::size_t i = 0; i < found.size(); ++i) {
        // A listener may have removed either body or object since the step.
        const auto a = bodies.find(found[i].a), b = bodies.find(found[i].b);
        if (a == bodies.end() || b == bodies.end() || !a->second.object || !b->second.object) continue;
        // The failing collision itself is not repeated: if the second of five throws, the third to
        // fifth go to the front of the log, ahead of newer ones.
        try {
            listeners.dispatch(Collision{found[i].phase, a->second.object, b->second.object});
        } catch (...) {
            // The collisions after a failing listener are still delivered, after the next step.
            log.found.insert(log.found.begin(), found.begin() + std::ptrdiff_t(i) + 1, found.end());
            throw;
        }
    }
}

Physics::Physics() : impl_(std::make_shared<Impl>()) {}
Physics::~Physics() = default;

void Physics::start() { impl_->running = true; }
void Physics::pause() { impl_->running = false; }
void Physics::stop() {
    impl_->running = false;
    while (!impl_->bodies.empty()) impl_->remove(impl_->bodies.begin()->first);
    // Cleared after the removals, so that no contact from this run is left for the first step of
    // the next one.
    impl_->log.found.clear();
}
bool Physics::isRunning() const { return impl_->running; }

void Physics::setGravity(Vec2 gravity) { impl_->world.SetGravity(toMetres(gravity)); }
Vec2 Physics::gravity() const { return toUnits(impl_->world.GetGravity()); }

bool Physics::addBody(Object& object, BodyOptions options) {
    if (!object.exists() || impl_->find(object)) return false;
    const std::uint64_t id = impl_->nextId++;
    b2BodyDef def;
    def.type = engineType(options.type);
    def.position = toMetres({object.x, object.y});
    def.angle = float(object.rotation / kDegreesPerRadian);
    def.userData.pointer = id;
    b2CircleShape circle;
    // A 60 by 90 object without a given radius gets a circle of 30 units, which is 1 metre. The
    // floor of 0.5 units keeps an object without size from getting an empty circle.
    const double radius = options.radius > 0 ? options.radius : std::min(object.width(), object.height()) / 2;
    circle.m_radius = float(std::max(radius, 0.5) / kUnitsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = float(options.density);
    fixture.friction = float(options.friction);
    fixture.restitution = float(options.bounce);
    fixture.isSensor = options.isSensor;
    b2Body* body = impl_->world.CreateBody(&def);
    body->CreateFixture(&fixture);
    impl_->bodies.emplace(id, Body{body, Ref<Object>(object.shared_from_this()), object.x, object.y, object.rotation});
    impl_->ids.emplace(&object, id);
    // The callback holds the world weakly, so an object does not keep it alive. If this body was
    // removed earlier, its id is no longer found and nothing happens, even when the object has a
    // newer body by then.
    object.onFinalize([weak = std::weak_ptr<Impl>(impl_), id] {
        if (auto impl = weak.lock()) impl->remove(id);
    });
    return true;
}

void Physics::removeBody(Object& object) {
    if (const auto it = impl_->ids.find(&object); it != impl_->ids.end()) impl_->remove(it->second);
}

bool Physics::hasBody(const Object& object) const { return impl_->ids.contains(&object); }
std::size_t Physics::bodies() const { return impl_->bodies.size(); }

void Physics::setBodyType(Object& object, BodyType type) {
    if (Body* b = impl_->find(object)) b->body->SetType(engineType(type));
}

void Physics::setLinearVelocity(Object& object, Vec2 velocity) {
    if (Body* b = impl_->find(object)) b->body->SetLinearVelocity(toMetres(velocity));
}

Vec2 Physics::linearVelocity(const Object& object) const {
    Body* b = impl_->find(object);
    return b ? toUnits(b->body->GetLinearVelocity()) : Vec2{};
}

Token Physics::addCollisionListener(std::function<void(const Collision&)> fn, Owner owner) {
    return impl_->listeners.add(std::move(fn), std::move(owner));
}
void Physics::removeCollisionListener(Token token) { impl_->listeners.remove(token); }

// While paused, or for a time that is not positive, this returns before delivery too, so
// collisions left over from a failing listener wait for the next running step.
void Physics::step(double ms) {
    if (!impl_->running || ms <= 0) return;
    impl_->followObjects();
    impl_->world.Step(float(ms / 1000), kVelocityIterations, kPositionIterations);
    impl_->followBodies();
    // Keep the world alive while listeners run: one of them may destroy this Physics.
    const auto keep = impl_;
    keep->deliver();
}

}  // namespace ost::platform
