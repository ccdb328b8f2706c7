#pragma once
// Listeners that may consume what they hear: the newest is asked first, and the first that returns true stops the
// walk. The back key and key presses go through such lists.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/callback.hpp"
#include "base/lifetime.hpp"

namespace ost::platform {

template <class... Args>
class ConsumerList {
public:
    Token add(std::function<bool(Args...)> fn, Owner owner) {
        const Token token{nextId_++};
        entries_.push_back({token, std::move(fn), std::move(owner)});
        return token;
    }
    bool remove(Token token) {
        return std::erase_if(entries_, [token](const Entry& e) { return e.token == token; }) > 0;
    }
    void clear() { entries_.clear(); }

    /// Asks the listeners, newest first, until one consumes; returns whether one did. `call` runs each listener
    /// (the loop passes one that guards it); listeners may add or remove listeners meanwhile: those removed are not
    /// asked afterwards, those added are not asked by this walk.
    template <class Call>
    bool offer(Call&& call, Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.owner.alive(); });
        std::vector<Token> order;
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) order.push_back(it->token);
        for (Token token : order) {
            auto it =
                std::find_if(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.token == token; });
            if (it == entries_.end() || !it->owner.alive()) continue;
            auto fn = it->fn;  // the call may remove this entry
            if (call(fn, args...)) return true;
        }
        return false;
    }

    std::size_t size() const {
        return std::size_t(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner.alive(); }));
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        Token token;
        std::function<bool(Args...)> fn;
        Owner owner = Owner::forever();
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace ost::platform
