#pragma once
// The back-key stack: every popup that the back key may close puts its close function on top when it opens and takes
// it off when it closes. The platform's back key reaches it through `onBack()`.
//
// What callers may rely on:
// - An entry is identified by the token `addEvent` returns; `addEvent(token)` moves a live entry back to the top.
// - `doEvent` calls the top entry and leaves it on the stack: the popup removes its entry when it closes.
// - An entry whose owner has ended counts as removed.
// - While disabled, the key does nothing to the stack; `clean` keeps the disabled flag.
// - A view that turns the key off for a step of its own takes a `BackHold`: the key comes back when the step ends or
//   when the view is removed first, so a view that goes early never leaves the key off for the screens after it.
// Entries may be added and removed from inside a back call.

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "base/callback.hpp"
#include "base/lifetime.hpp"

namespace ost::platform {
class Object;
}

namespace ost::frame {

class BackUtils;

/// The back key held off on behalf of one view. Copies share one hold; a default-made hold holds nothing.
class BackHold {
public:
    BackHold() = default;
    /// Turns the key on again, unless this hold has ended already (released, or its view removed).
    void release() const;
    /// True until the hold is released or its view removed.
    bool held() const { return state_ && state_->held; }

private:
    friend class BackUtils;
    struct State {
        BackUtils* back = nullptr;
        Owner stack = Owner::forever();  ///< ends with the stack, so a view that outlives it releases nothing
        bool held = true;
    };
    std::shared_ptr<State> state_;
};

class BackUtils {
public:
    /// True when no live entry is on the stack.
    bool judgeIsEmpty();
    /// Puts a listener on top.
    Token addEvent(std::function<void()> listener, Owner owner);
    /// Moves an entry that is on the stack to the top; false when it is not there.
    bool addEvent(Token entry);
    /// Removes an entry wherever it is; nothing when it is not on the stack.
    void removeEvent(Token entry);
    /// Unless disabled or empty, calls the top listener; it stays on the stack.
    void doEvent();
    void disableBack() { isForbidden_ = true; }
    void enableBack() { isForbidden_ = false; }
    bool isForbidden() const { return isForbidden_; }
    /// Disables the key until `hold` is released or `view` is removed, whichever comes first. What `hold` held before
    /// is released first, so a view that holds again leaves no older hold behind to turn the key on later.
    void holdBack(BackHold& hold, platform::Object& view);
    /// The top entry, or a null token on an empty stack.
    Token getTailListener();
    void removeTail();
    /// Empties the stack; the disabled flag keeps its value.
    void clean();
    /// Live entries on the stack (those whose owner has ended do not count).
    std::size_t size() const;

    /// The device back key. True when the stack took the key (even while disabled, when it holds an entry, so that
    /// nothing else reacts); false on an empty stack, when the caller opens its exit flow instead.
    bool onBack();

private:
    struct Entry {
        Token token;
        std::function<void()> listener;
        Owner owner = Owner::forever();
    };
    using Entries = std::list<Entry>;  // oldest first: the back is the top
    void dropEnded();
    Entries entries_;
    std::unordered_map<std::uint64_t, Entries::iterator> index_;
    std::uint64_t nextId_ = 1;
    bool isForbidden_ = false;
    Lifetime life_;
};

}  // namespace ost::frame
