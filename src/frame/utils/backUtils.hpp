#pragma once
// The back-key stack: every popup that the back key may close puts its close function on top when it opens and takes
// it off when it closes. The platform's back key reaches it through `onBack()`.
//
// What callers may rely on:
// - An entry is identified by the token `addEvent` returns; `addEvent(token)` moves a live entry back to the top.
// - `doEvent` calls the top entry and leaves it on the stack: the popup removes its entry when it closes.
// - An entry whose owner has ended counts as removed.
// - While disabled, the key does nothing to the stack; `clean` keeps the disabled flag.
// Entries may be added and removed from inside a back call.

#include <functional>
#include <list>
#include <unordered_map>

#include "base/callback.hpp"
#include "base/lifetime.hpp"

namespace ost::frame {

class BackUtils {
public:
    /// True when no live entry is on the stack.
    bool judgeIsEmpty();
    /// Puts a listener on top.
    Token addEvent(std::function<void()> listener, Owner owner = {});
    /// Moves an entry that is on the stack to the top; false when it is not there.
    bool addEvent(Token entry);
    /// Removes an entry wherever it is; nothing when it is not on the stack.
    void removeEvent(Token entry);
    /// Unless disabled or empty, calls the top listener; it stays on the stack.
    void doEvent();
    void disableBack() { isForbidden_ = true; }
    void enableBack() { isForbidden_ = false; }
    bool isForbidden() const { return isForbidden_; }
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
        Owner owner;
    };
    using Entries = std::list<Entry>;  // oldest first: the back is the top
    void dropEnded();
    Entries entries_;
    std::unordered_map<std::uint64_t, Entries::iterator> index_;
    std::uint64_t nextId_ = 1;
    bool isForbidden_ = false;
};

}  // namespace ost::frame
