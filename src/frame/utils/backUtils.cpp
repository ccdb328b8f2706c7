/*
 * Keeps the back-key listeners in a list, with an index from token id to list position, so that
 * moving or removing an entry needs no search; the two must change together. Entries of ended
 * owners stay until judgeIsEmpty drops them, so code that reads the top calls it first.
 */
#include "frame/utils/backUtils.hpp"

#include <algorithm>

#include "platform/display/object.hpp"

namespace ost::frame {

void BackUtils::dropEnded() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->owner.alive()) {
            ++it;
            continue;
        }
        // The index entry goes first, while the list entry can still give its id.
        index_.erase(it->token.id);
        it = entries_.erase(it);
    }
}

bool BackUtils::judgeIsEmpty() {
    dropEnded();
    return entries_.empty();
}

Token BackUtils::addEvent(std::function<void()> listener, Owner owner) {
    const Token token{nextId_++};
    entries_.push_back({token, std::move(listener), std::move(owner)});
    index_[token.id] = std::prev(entries_.end());
    return token;
}

bool BackUtils::addEvent(Token entry) {
    const auto it = index_.find(entry.id);
    if (it == index_.end()) return false;
    entries_.splice(entries_.end(), entries_, it->second);  // list iterators stay valid across splice
    return true;
}

void BackUtils::removeEvent(Token entry) {
    const auto it = index_.find(entry.id);
    if (it == index_.end()) return;
    entries_.erase(it->second);
    index_.erase(it);
}

void BackUtils::doEvent() {
    if (isForbidden_ || judgeIsEmpty()) return;
    auto listener = entries_.back().listener;  // the call may remove the entry
    if (listener) listener();
}

Token BackUtils::getTailListener() { return judgeIsEmpty() ? Token{} : entries_.back().token; }

void BackUtils::removeTail() {
    if (!judgeIsEmpty()) removeEvent(entries_.back().token);
}

void BackUtils::clean() {
    entries_.clear();
    index_.clear();
}

bool BackUtils::onBack() {
    if (judgeIsEmpty()) return false;
    doEvent();
    return true;
}

void BackUtils::holdBack(BackHold& hold, platform::Object& view) {
    // Must come before disableBack: releasing an older hold turns the key on, which would undo the
    // disabling.
    hold.release();
    disableBack();
    hold.state_ = std::make_shared<BackHold::State>(BackHold::State{.back = this, .stack = life_.owner()});
    // The copy shares its state with `hold`, so once either is released the other does nothing.
    view.onFinalize([held = hold] { held.release(); });
}

void BackHold::release() const {
    if (!held()) return;
    state_->held = false;
    if (state_->stack.alive()) state_->back->enableBack();
}

std::size_t BackUtils::size() const {
    // Counts without dropping, as this method is const.
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner.alive(); }));
}

}  // namespace ost::frame
