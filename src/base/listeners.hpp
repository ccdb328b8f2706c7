#pragma once
// An ordered list of listeners that may change while it is being walked.
//
// A listener added during a dispatch is not called by that dispatch; one removed during it is not called afterwards.
// Listeners whose owner has ended are skipped and dropped. A listener may be limited to a number of calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/callback.hpp"
#include "base/lifetime.hpp"

namespace ost {

template <class... Args>
class ListenerList {
public:
    /// `times` 0 means without limit.
    Token add(std::function<void(Args...)> fn, Owner owner, int times = 0) {
        const Token token{nextId_++};
        auto shared = fn ? std::make_shared<std::function<void(Args...)>>(std::move(fn)) : nullptr;
        entries_.push_back({token, std::move(shared), std::move(owner), times});
        return token;
    }
    bool remove(Token token) {
        for (auto& e : entries_)
            if (e.token == token && e.fn) {
                e.fn = nullptr;
                dirty_ = true;
                compact();
                return true;
            }
        return false;
    }
    void clear() {
        for (auto& e : entries_) e.fn = nullptr;
        dirty_ = true;
        compact();
    }
    /// Calls every live listener that was present when the dispatch began, in the order added.
    void dispatch(Args... args) {
        const DepthGuard guard(*this);  // a listener that throws must not leave the list marked as walking forever
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            auto& e = entries_[i];
            if (!e.fn) continue;
            if (!e.owner.alive()) {
                e.fn = nullptr;
                dirty_ = true;
                continue;
            }
            auto fn = e.fn;
            if (e.times > 0 && --e.times == 0) {
                e.fn = nullptr;
                dirty_ = true;
            }
            (*fn)(args...);
        }
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e.fn && e.owner.alive() ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        Token token;
        // Shared, so that a call reaches the listener itself, state and all, and survives its own removal.
        std::shared_ptr<std::function<void(Args...)>> fn;
        Owner owner = Owner::forever();
        int times = 0;
    };
    struct DepthGuard {
        explicit DepthGuard(ListenerList& l) : list(l) { ++list.depth_; }
        ~DepthGuard() {
            --list.depth_;
            list.compact();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        ListenerList& list;
    };
    void compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
        dirty_ = false;
    }
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace ost
