#include "platform/time/scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace ost::platform {

namespace {
// Frame stamps are sums of 1000 / 60; a timer due at a whole second must not slip a frame on rounding.
constexpr double kSlackMs = 1e-6;

/// Counts the walks in progress, so that ended entries are only dropped once nobody holds an index into the list.
struct WalkGuard {
    explicit WalkGuard(int& depth) : depth(depth) { ++depth; }
    ~WalkGuard() { --depth; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    int& depth;
};

}  // namespace

struct Scheduler::TimerEntry {
    std::uint64_t id = 0;
    double delay = 0;
    std::function<void()> fn;
    int left = 1;  ///< firings still to come; 0 or less: endless
    Owner owner = Owner::forever();
    double due = 0;         ///< the time stamp of the next firing
    double pausedLeft = 0;  ///< ms to the next firing, frozen while paused
    std::uint64_t lastFrame = 0;
    bool paused = false;
    bool ended = false;

    bool live() const { return !ended && owner.alive(); }
};

namespace {
/// How a transition reads and writes one value of its target (or, for effect parameters, of whatever the caller
/// binds). A read gives nothing when the value is not there, such as a mask that was taken away.
struct Access {
    std::function<std::optional<double>(Object*)> get;
    std::function<void(Object*, double)> set;
};

Access field(double Object::*member) {
    return {[member](Object* o) -> std::optional<double> { return o->*member; },
            [member](Object* o, double v) { o->*member = v; }};
}

Access maskField(double Mask::*member) {
    return {[member](Object* o) { return o->mask ? std::optional((*o->mask).*member) : std::nullopt; },
            [member](Object* o, double v) {
                if (o->mask) (*o->mask).*member = v;
            }};
}

Access corner(std::size_t i, double Vec2::*axis) {
    return {[i, axis](Object* o) -> std::optional<double> { return o->corners[i].*axis; },
            [i, axis](Object* o, double v) { o->corners[i].*axis = v; }};
}

Access width() {
    return {[](Object* o) -> std::optional<double> { return o->width(); }, [](Object* o, double v) { o->setWidth(v); }};
}

Access height() {
    return {[](Object* o) -> std::optional<double> { return o->height(); },
            [](Object* o, double v) { o->setHeight(v); }};
}

/// `param` must outlive the access: it lives in the transition's own tween.
Access parameter(const ErrorSink& errors, const TweenParam& param) {
    return {[&errors, &param](Object*) -> std::optional<double> {
                return errors.guard("transition parameter", [&] { return param.get ? param.get() : 0.0; });
            },
            [&errors, &param](Object*, double v) {
                if (param.set) errors.guard("transition parameter", [&] { param.set(v); });
            }};
}
}  // namespace

/// One animated value: how to reach it, and its start and end for the current run.
struct Scheduler::Channel {
    Access access;
    double given = 0;  ///< the value named in the tween
    double from = 0, to = 0;
};

struct Scheduler::TransitionEntry {
    std::uint64_t id = 0;
    bool bound = false;  ///< made for an object, so it ends quietly with it
    std::weak_ptr<Object> target;
    std::optional<Owner> owner;   ///< a wait's owner; it ends quietly with it
    const Object* key = nullptr;  ///< for matching by target; only compared while `target` is alive
    Tween tween;
    bool reversed = false;  ///< a `from` transition
    std::vector<Channel> channels;
    double clock = 0;    ///< ms run so far, pauses excluded
    double lastNow = 0;  ///< the time stamp that `clock` was last brought up to
    double passes = 0;   ///< whole passes run; a double, as tiny passes may add up past any int
    bool begun = false, paused = false, ended = false;

    Object* object() const {
        if (!bound) return nullptr;
        auto p = target.lock();
        return p && p->exists() ? p.get() : nullptr;
    }
    bool live() const { return !ended && (bound ? object() != nullptr : owner && owner->alive()); }
};

namespace {
double eased(const ErrorSink& errors, const Easing& easing, double p) {
    if (!easing) return p;
    return errors.guard(
        "transition easing", [&] { return easing(p); }, p);
}

struct ObjectField {
    std::optional<double> Tween::*tween;
    double Object::*object;
};
constexpr ObjectField kObjectFields[] = {
    {&Tween::x, &Object::x},
    {&Tween::y, &Object::y},
    {&Tween::xScale, &Object::xScale},
    {&Tween::yScale, &Object::yScale},
    {&Tween::rotation, &Object::rotation},
    {&Tween::alpha, &Object::alpha},
};

struct MaskField {
    std::optional<double> Tween::*tween;
    double Mask::*mask;
};
constexpr MaskField kMaskFields[] = {
    {&Tween::maskX, &Mask::x},
    {&Tween::maskY, &Mask::y},
    {&Tween::maskXScale, &Mask::xScale},
    {&Tween::maskYScale, &Mask::yScale},
    {&Tween::maskRotation, &Mask::rotation},
};
}  // namespace

Scheduler::Scheduler(Stage& stage, const ErrorSink& errors) : stage_(stage), errors_(errors) {}

Scheduler::~Scheduler() {
    for (auto& [token, owner] : frameListeners_) stage_.everyFrame.remove(token);
}

// ---- Timers

TimerHandle Scheduler::timer(double delayMs, std::function<void()> fn, TimerOptions options) {
    auto t = std::make_shared<TimerEntry>();
    t->id = nextId_++;
    t->delay = std::max(0.0, delayMs);
    t->fn = std::move(fn);
    t->left = options.count;
    t->owner = std::move(options.owner);
    t->due = now_ + t->delay;
    t->lastFrame = frame_;
    timers_.push_back(t);
    return TimerHandle{t->id};
}

Scheduler::TimerEntry* Scheduler::findTimer(TimerHandle h) const {
    if (!h) return nullptr;
    for (auto& t : timers_)
        if (t->id == h.id) return t->live() ? t.get() : nullptr;
    return nullptr;
}

bool Scheduler::pause(TimerHandle h) {
    auto* t = findTimer(h);
    if (!t || t->paused) return false;
    t->paused = true;
    t->pausedLeft = std::max(0.0, t->due - now_);
    return true;
}

bool Scheduler::resume(TimerHandle h) {
    auto* t = findTimer(h);
    if (!t || !t->paused) return false;
    t->paused = false;
    t->due = now_ + t->pausedLeft;
    return true;
}

bool Scheduler::cancel(TimerHandle h) {
    auto* t = findTimer(h);
    if (!t) return false;
    t->ended = true;
    compact();
    return true;
}

void Scheduler::cancelAllTimers() {
    for (auto& t : timers_) t->ended = true;
    compact();
}

bool Scheduler::isActive(TimerHandle h) const { return findTimer(h) != nullptr; }

double Scheduler::remaining(TimerHandle h) const {
    const auto* t = findTimer(h);
    if (!t) return 0;
    return t->paused ? t->pausedLeft : std::max(0.0, t->due - now_);
}

std::size_t Scheduler::liveTimers() const {
    return std::size_t(std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return t->live(); }));
}

void Scheduler::fireTimers() {
    walkTimers();
    compact();
}

void Scheduler::walkTimers() {
    const WalkGuard walk(walking_);
    // Timers made by these callbacks go to the end of the list and wait for the next frame.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto t = timers_[i];  // a copy: callbacks may grow the list
        if (!t->live()) {
            t->ended = true;
            continue;
        }
        if (t->paused || t->lastFrame == frame_ || now_ + kSlackMs < t->due) continue;
        t->lastFrame = frame_;
        // A period shorter than a frame fires once a frame and does not build up a debt.
        t->due = std::max(t->due + t->delay, now_);
        if (t->left > 0 && --t->left == 0) t->ended = true;
        errors_.guard("timer", t->fn);
    }
}

// ---- Transitions

TransitionHandle Scheduler::to(const Ref<Object>& target, Tween tween) {
    return start(target, std::move(tween), false);
}

TransitionHandle Scheduler::from(const Ref<Object>& target, Tween tween) {
    return start(target, std::move(tween), true);
}

TransitionHandle Scheduler::wait(Tween tween, Owner owner) {
    if (!owner.alive()) return {};
    auto t = std::make_shared<TransitionEntry>();
    t->owner = std::move(owner);
    return push(std::move(t), std::move(tween), false);
}

TransitionHandle Scheduler::start(const Ref<Object>& target, Tween tween, bool reversed) {
    auto object = target.lock();
    if (!object) return {};
    auto t = std::make_shared<TransitionEntry>();
    t->bound = true;
    t->target = object;
    t->key = object.get();
    return push(std::move(t), std::move(tween), reversed);
}

TransitionHandle Scheduler::push(std::shared_ptr<TransitionEntry> t, Tween tween, bool reversed) {
    t->id = nextId_++;
    t->tween = std::move(tween);
    t->reversed = reversed;
    t->lastNow = now_;
    transitions_.push_back(std::move(t));
    return TransitionHandle{transitions_.back()->id};
}

void Scheduler::begin(TransitionEntry& t, Object* target) {
    t.begun = true;
    const Tween& w = t.tween;
    const auto add = [&t](const std::optional<double>& given, Access access) {
        if (given) t.channels.push_back({std::move(access), *given});
    };
    if (target) {
        for (const auto& f : kObjectFields) add(w.*f.tween, field(f.object));
        add(w.width, width());
        add(w.height, height());
        if (target->mask)
            for (const auto& f : kMaskFields) add(w.*f.tween, maskField(f.mask));
        for (std::size_t i = 0; i < w.corners.size(); ++i) {
            if (!w.corners[i]) continue;
            add(w.corners[i]->x, corner(i, &Vec2::x));
            add(w.corners[i]->y, corner(i, &Vec2::y));
        }
    }
    for (const TweenParam& param : w.params) add(param.value, parameter(errors_, param));
    // The start values are those of this moment, not of the call that made the transition.
    for (auto& c : t.channels) {
        const double current = c.access.get(target).value_or(c.given);
        c.from = t.reversed ? c.given : current;
        c.to = t.reversed ? current : c.given;
        if (t.reversed) c.access.set(target, c.from);
    }
}

void Scheduler::apply(TransitionEntry& t, Object* target, double fraction) const {
    for (auto& c : t.channels) {
        // The ends are set exactly, so that a finished transition leaves the very values it was given.
        const double v = fraction == 1 ? c.to : fraction == 0 ? c.from : c.from + (c.to - c.from) * fraction;
        c.access.set(target, v);
    }
}

bool Scheduler::stepOne(TransitionEntry& t) {
    if (!t.live()) return false;
    if (t.paused) {
        t.lastNow = now_;
        return true;
    }
    t.clock += now_ - t.lastNow;
    t.lastNow = now_;
    const Tween& w = t.tween;
    if (!t.begun) {
        if (t.clock + kSlackMs < w.delay) return true;
        begin(t, t.object());
        if (w.onStart) errors_.guard("transition start", w.onStart);
        if (!t.live()) return false;
        if (t.paused) return true;
    }
    Object* target = t.object();
    if (w.time <= 0) {
        apply(t, target, 1);
        return complete(t);
    }
    const double p = (t.clock - w.delay) / w.time - t.passes;
    if (p + kSlackMs < 1) {
        apply(t, target, eased(errors_, w.easing, std::max(0.0, p)));
        return true;
    }
    const double crossed = std::max(1.0, std::floor(p + kSlackMs));
    t.passes += crossed;
    if (w.iterations > 0 && t.passes >= w.iterations) {
        apply(t, target, eased(errors_, w.easing, 1));
        return complete(t);
    }
    // Each pass starts again from the start values; passes shorter than a frame repeat once a frame.
    const double rest = std::isfinite(p) ? std::clamp(p - crossed, 0.0, 1.0) : 0.0;
    apply(t, target, eased(errors_, w.easing, rest));
    if (w.onRepeat) errors_.guard("transition repeat", w.onRepeat);
    return t.live();
}

bool Scheduler::complete(TransitionEntry& t) {
    t.ended = true;
    // Removing the target (or ending a wait's owner) in the last step's setters ends it quietly.
    if (t.bound ? !t.object() : !(t.owner && t.owner->alive())) return false;
    if (t.tween.onComplete) errors_.guard("transition complete", t.tween.onComplete);
    return false;
}

void Scheduler::stepTransitions() {
    {
        const WalkGuard walk(walking_);
        // Transitions made by these callbacks wait for the next frame.
        const std::size_t count = transitions_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto t = transitions_[i];
            if (!stepOne(*t)) t->ended = true;
        }
    }
    compact();
}

template <class Pred>
int Scheduler::cancelWhere(Pred pred) {
    std::vector<std::shared_ptr<TransitionEntry>> hit;
    for (auto& t : transitions_)
        if (t->live() && pred(*t)) hit.push_back(t);
    // All end before any callback runs, so that an onCancel sees the whole cancel done.
    for (auto& t : hit) t->ended = true;
    {
        const WalkGuard walk(walking_);
        for (auto& t : hit)
            if (t->tween.onCancel) errors_.guard("transition cancel", t->tween.onCancel);
    }
    compact();
    return int(hit.size());
}

template <class Pred>
int Scheduler::pauseWhere(Pred pred, bool paused) {
    int n = 0;
    for (auto& t : transitions_)
        if (t->live() && t->paused != paused && pred(*t)) {
            t->paused = paused;
            ++n;
        }
    return n;
}

namespace {
auto byId(TransitionHandle h) {
    return [h](const auto& t) { return h && t.id == h.id; };
}
auto byTarget(const Object& target) {
    return [&target](const auto& t) { return t.bound && t.key == &target; };
}
// An empty tag names no transition: untagged ones are not tagged "".
auto byTag(std::string_view tag) {
    return [tag](const auto& t) { return !tag.empty() && t.tween.tag == tag; };
}
auto any() {
    return [](const auto&) { return true; };
}
}  // namespace

int Scheduler::cancel(TransitionHandle h) { return cancelWhere(byId(h)); }
int Scheduler::cancelTransitionsOf(const Object& target) { return cancelWhere(byTarget(target)); }
int Scheduler::cancelTagged(std::string_view tag) { return cancelWhere(byTag(tag)); }
int Scheduler::cancelAllTransitions() { return cancelWhere(any()); }

int Scheduler::pause(TransitionHandle h) { return pauseWhere(byId(h), true); }
int Scheduler::pauseTransitionsOf(const Object& target) { return pauseWhere(byTarget(target), true); }
int Scheduler::pauseTagged(std::string_view tag) { return pauseWhere(byTag(tag), true); }
int Scheduler::pauseAllTransitions() { return pauseWhere(any(), true); }
int Scheduler::resume(TransitionHandle h) { return pauseWhere(byId(h), false); }
int Scheduler::resumeTransitionsOf(const Object& target) { return pauseWhere(byTarget(target), false); }
int Scheduler::resumeTagged(std::string_view tag) { return pauseWhere(byTag(tag), false); }
int Scheduler::resumeAllTransitions() { return pauseWhere(any(), false); }

bool Scheduler::isActive(TransitionHandle h) const {
    return h &&
           std::any_of(transitions_.begin(), transitions_.end(), [h](auto& t) { return t->id == h.id && t->live(); });
}

std::size_t Scheduler::liveTransitions() const {
    return std::size_t(std::count_if(transitions_.begin(), transitions_.end(), [](auto& t) { return t->live(); }));
}

// ---- Per-frame listeners

Token Scheduler::everyFrame(std::function<void(double)> fn, Owner owner) {
    std::erase_if(frameListeners_, [](const auto& e) { return !e.second.alive(); });
    const Token token = stage_.everyFrame.add(
        [this, fn = std::move(fn)](double t) { errors_.guard("per-frame listener", [&] { fn(t); }); }, owner);
    frameListeners_.emplace_back(token, std::move(owner));
    return token;
}

void Scheduler::removeEveryFrame(Token token) {
    stage_.everyFrame.remove(token);
    std::erase_if(frameListeners_, [token](const auto& e) { return e.first == token; });
}

// ---- The loop

void Scheduler::beginFrame(double frameTimeMs) {
    now_ = std::max(now_, frameTimeMs);
    ++frame_;
}

void Scheduler::compact() {
    if (walking_ > 0) return;
    std::erase_if(timers_, [](const auto& t) { return !t->live(); });
    std::erase_if(transitions_, [](const auto& t) { return !t->live(); });
}

}  // namespace ost::platform
