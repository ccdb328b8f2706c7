#pragma once
// Lifetimes: what lets timers, transitions, listeners and requests end together with whatever owns them.
//
// An owner (a display object, a module, a view's state) holds a `Lifetime`. It hands out `Owner` tokens, cheap weak
// references that anything registered on its behalf keeps. When the lifetime ends (explicitly or by destruction),
// every token reads as dead at once and every `onEnd` callback runs, in the order registered.
//
// There is no default owner: whatever registers a callback names the owner it ends with. What truly lives for the
// whole run says so with `Owner::forever()`.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ost {

namespace detail {
struct LifeState {
    bool alive = true;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> onEnd;
};
}  // namespace detail

class Owner;

class Lifetime {
public:
    Lifetime() : state_(std::make_shared<detail::LifeState>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    /// Ends the lifetime: tokens go dead, then the end callbacks run. A second call does nothing.
    void end() {
        if (!state_->alive) return;
        state_->alive = false;
        auto callbacks = std::move(state_->onEnd);
        state_->onEnd.clear();
        for (auto& [id, fn] : callbacks) fn();
    }
    bool alive() const { return state_->alive; }
    Owner owner() const;

private:
    friend class Owner;
    std::shared_ptr<detail::LifeState> state_;
};

/// A weak reference to a lifetime. It cannot be made empty by accident: it comes from a `Lifetime`, or it is
/// `Owner::forever()`, which never ends.
class Owner {
public:
    /// The owner of what lives for the whole run (the client's own services, a test's fixture).
    static Owner forever() { return Owner{}; }

    bool alive() const {
        if (!bound_) return true;
        auto s = state_.lock();
        return s && s->alive;
    }
    bool isForever() const { return !bound_; }

    /// Runs `fn` when the lifetime ends (at once when it has ended already). Returns an id for `cancelOnEnd`.
    std::uint64_t onEnd(std::function<void()> fn) const {
        auto s = state_.lock();
        if (!bound_) return 0;
        if (!s || !s->alive) {
            fn();
            return 0;
        }
        const auto id = s->nextId++;
        s->onEnd.emplace_back(id, std::move(fn));
        return id;
    }
    void cancelOnEnd(std::uint64_t id) const {
        if (auto s = state_.lock()) std::erase_if(s->onEnd, [id](const auto& e) { return e.first == id; });
    }
    friend bool operator==(const Owner& a, const Owner& b) {
        return a.bound_ == b.bound_ && !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class Lifetime;
    Owner() = default;
    explicit Owner(const std::shared_ptr<detail::LifeState>& s) : state_(s), bound_(true) {}
    std::weak_ptr<detail::LifeState> state_;
    bool bound_ = false;
};

inline Owner Lifetime::owner() const { return Owner{state_}; }

}  // namespace ost
