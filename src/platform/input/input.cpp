/*
 * Queues fed input and, on delivery, passes each entry by its type to a handler that offers it to
 * listeners. A touch keeps a state in touches_ from its press to its release or cancel, and that
 * state decides whether the release also sends a tap. The objects to ask are collected before the
 * first one is asked, so a listener may change the display tree. Listeners run through the guard
 * of the error sink.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/input/wheel.hpp"
#include "platform/text/text_input.hpp"

namespace ost::platform {

namespace {

double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool hasInputListeners(const Object& o) { return o.hasInputListeners(); }

}  // namespace

Input::Input(Stage& stage, const Clock& clock, const ErrorSink& errors)
    : stage_(stage), clock_(clock), errors_(errors) {}

// ---- Listeners

Token Input::addKey(std::function<bool(const KeyEvent&)> fn, Owner owner) { return keys_.add(std::move(fn), owner); }
void Input::removeKey(Token token) { keys_.remove(token); }
Token Input::addBack(std::function<bool()> fn, Owner owner) { return back_.add(std::move(fn), owner); }
void Input::removeBack(Token token) { back_.remove(token); }

// ---- Feeding

void Input::feedTouch(TouchPhase phase, std::int64_t id, Vec2 at) { queue_.emplace_back(TouchFeed{phase, id, at}); }
void Input::feedTap(Vec2 at, int numTaps) { queue_.emplace_back(TapFeed{at, std::max(numTaps, 1)}); }
void Input::feedWheel(Vec2 at, double dx, double dy) { queue_.emplace_back(WheelFeed{at, dx, dy}); }
void Input::feedKey(KeyEvent key) { queue_.emplace_back(std::move(key)); }
void Input::feedText(std::string text) { queue_.emplace_back(TextFeed{std::move(text)}); }
void Input::feedAction(std::function<void()> action) { queue_.emplace_back(ActionFeed{std::move(action)}); }
void Input::cancelTouches() { queue_.emplace_back(CancelFeed{}); }

// The batch is swapped out before the loop because a listener may feed more input: pushing to the
// deque being walked would invalidate its iterators.
void Input::deliver() {
    std::deque<Feed> batch;
    batch.swap(queue_);
    for (const Feed& feed : batch) std::visit([this](const auto& f) { handle(f); }, feed);
}

// ---- Touches and taps

void Input::handle(const TouchFeed& f) {
    const double now = clock_.nowMs();
    auto it = touches_.find(f.id);
    if (f.phase == TouchPhase::Began) {
        if (it != touches_.end()) return;              // a second press of a finger that is down
        if (!multitouch && !touches_.empty()) return;  // one finger at a time
        it = touches_.emplace(f.id, TouchState{f.at, f.at, now}).first;
    } else if (it == touches_.end()) {
        return;  // never began, or ignored when it began
    }
    TouchState& state = it->second;
    state.last = f.at;
    // Once cleared, mayTap stays cleared: a finger that strays 15 units and returns to its start
    // does not tap, while one that strays exactly 10 still does.
    if (distance(f.at, state.start) > kTapSlop) state.mayTap = false;

    TouchEvent e;
    e.phase = f.phase;
    e.id = f.id;
    e.x = f.at.x, e.y = f.at.y;
    e.xStart = state.start.x, e.yStart = state.start.y;
    e.time = now;
    const bool ends = f.phase == TouchPhase::Ended || f.phase == TouchPhase::Cancelled;
    const bool tap = f.phase == TouchPhase::Ended && state.mayTap;
    // The state goes before any listener runs, so activeTouches() no longer counts this finger
    // during its last event. The reference `state` dangles from here on, which is why `e` and
    // `tap` are filled in above.
    if (ends) touches_.erase(it);

    sendTouch(e);
    if (ends) stage_.setFocus(nullptr, f.id);  // a finished touch's own focus must not capture the next one
    // The tap is sent even when a listener consumed the touch, and its targets are looked up
    // afresh, after whatever the touch listeners changed.
    if (tap) sendTap(TapEvent{tapCount(f.at, now), f.at.x, f.at.y, now, nullptr});
}

void Input::sendTouch(const TouchEvent& e) {
    auto deliverTo = [&](const std::shared_ptr<Object>& o) {
        return errors_.guard(
            "touch listener", [&] { return o->dispatchTouch(e); }, true);
    };
    // The focused object gets the touch wherever the finger is, and nobody else is asked even when
    // it returns false.
    if (Object* focused = stage_.focus(e.id)) {
        deliverTo(focused->shared_from_this());
        return;
    }
    // The list holds the objects alive, and each is asked only while it still exists, so a listener may remove
    // itself, its parent or its scene.
    for (const auto& o : objectsAt(stage_.root(), {e.x, e.y}, hasInputListeners))
        if (o->exists() && deliverTo(o)) return;
}

void Input::handle(const TapFeed& f) { sendTap(TapEvent{f.numTaps, f.at.x, f.at.y, clock_.nowMs(), nullptr}); }

void Input::sendTap(const TapEvent& e) {
    for (const auto& o : objectsAt(stage_.root(), {e.x, e.y}, hasInputListeners))
        if (o->exists() && errors_.guard(
                               "tap listener", [&] { return o->dispatchTap(e); }, true))
            return;
}

// Compares a tap with the one just before it, not with the first of the run: releases on one spot
// at 0, 300 and 600 ms count 1, 2 and 3, and one at 1000 ms starts again at 1. Taps from feedTap
// bring their own count and leave lastTap_ alone.
int Input::tapCount(Vec2 at, double time) {
    int n = 1;
    if (lastTap_ && time - lastTap_->time <= kMultiTapMs && distance(at, lastTap_->at) <= kTapSlop)
        n = lastTap_->numTaps + 1;
    lastTap_ = LastTap{at, time, n};
    return n;
}

// The ids are copied first because handling a cancelled touch erases it from touches_, which would
// break a loop over the map itself. Each cancel is sent at the finger's last known position.
void Input::handle(const CancelFeed&) {
    std::vector<std::int64_t> ids;
    for (const auto& [id, state] : touches_) ids.push_back(id);
    for (std::int64_t id : ids) {
        auto it = touches_.find(id);
        if (it == touches_.end()) continue;  // a listener cancelled it meanwhile
        handle(TouchFeed{TouchPhase::Cancelled, id, it->second.last});
    }
}

// ---- Wheel, keys and text

void Input::handle(const WheelFeed& f) {
    WheelListeners& listeners = wheelListeners(stage_);
    listeners.prune();
    const auto under =
        objectsAt(stage_.root(), f.at, [&](const Object& o) { return listeners.listens(o) || hasInputListeners(o); });
    // What takes touches over a wheel's view from outside it (a pop-up's mask, a dialog) covers the view from the
    // wheel too, as it does from a tap; the view's own rows and buttons do not.
    std::vector<const Object*> covering;
    const auto inside = [](const Object& o, const Group* host) {
        for (const Group* g = o.parent(); g; g = g->parent())
            if (g == host) return true;
        return false;
    };
    // The walk goes front to back, so `covering` holds the touch listeners in front of the current
    // object. Its raw pointers stay valid because `under` owns the objects.
    for (const auto& o : under) {
        if (!o->exists()) continue;
        if (listeners.listens(*o)) {
            // The allowed area is the parent of the listening object, so a sibling and its
            // descendants do not block the wheel. A mask under another parent does, and then the
            // objects further back are not asked either.
            const Group* host = o->parent();
            if (std::any_of(covering.begin(), covering.end(), [&](const Object* c) { return !inside(*c, host); }))
                return;
            const WheelEvent e{f.dx, f.dy, f.at.x, f.at.y, o.get()};
            auto guarded = [&](const std::function<bool(const WheelEvent&)>& fn) {
                return errors_.guard(
                    "wheel listener", [&] { return fn(e); }, true);
            };
            if (listeners.offer(*o, guarded)) return;
        }
        // Added only after the object's own wheel listeners were asked, so that an object does not
        // count as covering itself.
        if (hasInputListeners(*o)) covering.push_back(o.get());
    }
}

void Input::dispatchKey(const KeyEvent& key) {
    auto guarded = [this](const std::function<bool(const KeyEvent&)>& fn, const KeyEvent& k) {
        return errors_.guard(
            "key listener", [&] { return fn(k); }, true);
    };
    // Press and release are offered separately: a key listener that consumes only the press of
    // "back" still lets its release reach the back listeners.
    if (keys_.offer(guarded, key)) return;
    if (key.keyName == "back" && key.phase == KeyPhase::Up)
        back_.offer([this](const std::function<bool()>& fn) { return errors_.guard("back key", fn, true); });
}

void Input::handle(const TextFeed& f) {
    errors_.guard("text input", [&] { textInput(stage_).onTextInput(f.text); });
}

void Input::handle(const ActionFeed& f) { errors_.guard("input", f.run); }

}  // namespace ost::platform
