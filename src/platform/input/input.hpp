#pragma once
// The input dispatcher: turns fed touches, wheel turns, keys and text into the events that display objects and
// listeners receive (text goes on to the text field that holds the keyboard focus).
//
// Everything is fed in content coordinates (by the window's event translation, by tests or by the driver) and is
// delivered, in the order fed, when the loop calls `deliver`. Touches go to the object holding the stage focus for
// that touch, else front to back to the objects under the finger until one consumes them; wheel turns go the same
// way to the objects with wheel listeners (wheel.hpp). A press that ends without
// moving far is also a tap, a separate stream offered the same way at the release point. Listeners may remove their
// object, its parent or its whole scene: nothing that has been removed hears anything afterwards.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "platform/display/object.hpp"
#include "platform/input/consumer_list.hpp"
#include "platform/input/events.hpp"
#include "platform/time/clock.hpp"
#include "platform/unhandled.hpp"

namespace ost::platform {

/// A press whose finger stays within this distance (content units) of where it began counts as a tap.
inline constexpr double kTapSlop = 10;
/// A tap this soon (ms) after the previous one, near it, raises `numTaps`.
inline constexpr double kMultiTapMs = 350;

class Input {
public:
    Input(Stage& stage, const Clock& clock, const ErrorSink& errors);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Off (the default): only the first finger down is delivered until it lifts; other fingers are ignored.
    bool multitouch = false;

    // ---- Listeners
    /// Key presses and releases, newest listener first, until one returns true.
    Token addKey(std::function<bool(const KeyEvent&)> fn, Owner owner);
    void removeKey(Token token);
    /// The back key (Escape) on release, after the key listeners left it unconsumed: newest first, until one
    /// returns true.
    Token addBack(std::function<bool()> fn, Owner owner);
    void removeBack(Token token);
    std::size_t backListeners() const { return back_.size(); }

    // ---- Feeding (content coordinates); delivered by the next `deliver`
    void feedTouch(TouchPhase phase, std::int64_t id, Vec2 at);
    /// A tap alone, without a touch stream.
    void feedTap(Vec2 at, int numTaps = 1);
    void feedWheel(Vec2 at, double dx, double dy);
    void feedKey(KeyEvent key);
    /// Typed text, for the text field that holds the keyboard focus (nothing happens while none does).
    void feedText(std::string text);
    /// Anything else that must keep its place among the input (the window's keys and text, which the text fields
    /// see first); runs at delivery.
    void feedAction(std::function<void()> action);
    /// Cancels every touch that is down (the window lost the focus, the application was suspended).
    void cancelTouches();

    /// Delivers everything fed so far, in order. Events fed while delivering wait for the next call.
    void deliver();
    bool pending() const { return !queue_.empty(); }
    /// Delivers a key now: to the key listeners, then, when it is the back key's release, to the back listeners.
    void dispatchKey(const KeyEvent& key);
    Stage& stage() const { return stage_; }
    /// Touches that are down now (as delivered).
    std::size_t activeTouches() const { return touches_.size(); }

private:
    struct TouchFeed {
        TouchPhase phase;
        std::int64_t id;
        Vec2 at;
    };
    struct TapFeed {
        Vec2 at;
        int numTaps;
    };
    struct WheelFeed {
        Vec2 at;
        double dx, dy;
    };
    struct TextFeed {
        std::string text;
    };
    struct ActionFeed {
        std::function<void()> run;
    };
    struct CancelFeed {};
    using Feed = std::variant<TouchFeed, TapFeed, WheelFeed, KeyEvent, TextFeed, ActionFeed, CancelFeed>;
    struct TouchState {
        Vec2 start;
        Vec2 last;
        double time = 0;
        bool mayTap = true;
    };
    struct LastTap {
        Vec2 at;
        double time = 0;
        int numTaps = 0;
    };

    void handle(const TouchFeed& f);
    void handle(const TapFeed& f);
    void handle(const WheelFeed& f);
    void handle(const KeyEvent& key) { dispatchKey(key); }
    void handle(const TextFeed& f);
    void handle(const ActionFeed& f);
    void handle(const CancelFeed&);
    void sendTouch(const TouchEvent& e);
    void sendTap(const TapEvent& e);
    int tapCount(Vec2 at, double time);

    Stage& stage_;
    const Clock& clock_;
    const ErrorSink& errors_;
    std::deque<Feed> queue_;
    std::map<std::int64_t, TouchState> touches_;
    std::optional<LastTap> lastTap_;
    ConsumerList<const KeyEvent&> keys_;
    ConsumerList<> back_;
};

}  // namespace ost::platform
