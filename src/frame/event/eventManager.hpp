#pragma once
// The client's one event bus: modules listen for an event by name and anyone dispatches by name with a payload.
//
// Payloads are structs derived from `Event`; the bus writes the event's name into `name` before each listener runs,
// and every listener of one dispatch receives the same object, so a change made by one is seen by the later ones:
//
//     struct LoginEvent : frame::Event { std::int64_t rid = 0; };
//     bus.addEventListener<LoginEvent>("__login", [this](LoginEvent& e) { onLogin(e.rid); }, life_.owner());
//     LoginEvent e;
//     e.rid = 7;
//     bus.dispatchEvent("__login", e);
//
// A listener may also ignore the payload (`bus.addEventListener("__logout", [] { ... }, owner)`). A typed listener is
// called only when the payload is of its type (or derived from it); a dispatch without payload sends a bare `Event`.
//
// What callers may rely on:
// - Delivery is synchronous and in registration order, oldest first; nested dispatches run to the end first.
// - `count` limits the calls; 0 or negative means every time. A counted listener leaves the list before its last
//   call runs, so a dispatch of the same name from inside it does not reach it again.
// - A listener added during a dispatch is not called by that dispatch; one removed during it is not called afterwards.
// - A listener ends with its owner.
// - Names beginning with "__" are system events; their listeners survive `clean()` and go only with `clean(true)`.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/callback.hpp"
#include "base/lifetime.hpp"
#include "base/listeners.hpp"

namespace ost::frame {

/// Base of every payload. `name` is set by the bus to the name being dispatched.
struct Event {
    virtual ~Event() = default;
    std::string name;
};

class EventManager {
public:
    /// Listens for `name` with a typed payload.
    template <class E, class F>
    requires std::is_base_of_v<Event, E> && std::is_invocable_v<F&, E&> Token addEventListener(std::string name, F&& fn,
                                                                                               Owner owner,
                                                                                               int count = -1) {
        return add(
            std::move(name),
            [f = std::forward<F>(fn)](Event& e) mutable {
                if (auto* typed = dynamic_cast<E*>(&e)) f(*typed);
            },
            std::move(owner), count);
    }
    /// Listens for `name` without reading the payload.
    template <class F>
    requires std::is_invocable_v<F&> Token addEventListener(std::string name, F&& fn, Owner owner, int count = -1) {
        return add(
            std::move(name), [f = std::forward<F>(fn)](Event&) mutable { f(); }, std::move(owner), count);
    }

    /// Removes one registration; false when it was not (or no longer) registered under `name`.
    bool removeEventListener(std::string_view name, Token token);

    void dispatchEvent(std::string_view name, Event& payload);
    void dispatchEvent(std::string_view name);
    template <class E>
    requires std::is_base_of_v<Event, E>
    void dispatchEvent(std::string_view name, E&& payload) {
        Event& ref = payload;
        dispatchEvent(name, ref);
    }

    /// Drops the listeners of every name that does not begin with "__"; with `all` every listener.
    void clean(bool all = false);

    /// Live listeners of `name`.
    std::size_t count(std::string_view name) const;
    /// Live listeners of every name.
    std::size_t count() const;

private:
    using List = ListenerList<Event&>;
    Token add(std::string name, std::function<void(Event&)> fn, Owner owner, int count);
    // Lists are shared so that a clean from inside a listener cannot free the list being walked.
    std::map<std::string, std::shared_ptr<List>, std::less<>> events_;
};

/// True for the names of system events ("__login", "__logout", "__scene" ...).
bool isSystemEvent(std::string_view name);

}  // namespace ost::frame
