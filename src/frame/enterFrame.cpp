/*
 * Drives the per-frame callbacks from a single scheduler listener. The first eachFrame registers
 * it, step passes each frame on to the list, and the listener is given up once the list is found
 * empty.
 */
#include "frame/enterFrame.hpp"

#include <memory>

namespace ost::frame {

platform::TimerHandle EnterFrameManager::nextFrame(std::function<void()> fn, Owner owner) {
    // A timer of 1 ms that fires once, independent of the per-frame list; eachFrameRemoveAll does
    // not cancel it.
    return scheduler_.timer(1, std::move(fn), {.count = 1, .owner = std::move(owner)});
}

Token EnterFrameManager::eachFrame(std::function<void(std::int64_t)> fn, Owner owner) {
    if (!frameToken_) frameToken_ = scheduler_.everyFrame([this](double) { step(); }, life_.owner());
    // The list calls a copy of each entry, so the count lives outside the function object.
    auto frames = std::make_shared<std::int64_t>(0);
    // Counts before the call, so the first call gets 1.
    return enterFrameFunctions_.add([fn = std::move(fn), frames] { fn(++*frames); }, std::move(owner));
}

void EnterFrameManager::eachFrameRemove(Token token) {
    enterFrameFunctions_.remove(token);
    if (enterFrameFunctions_.empty()) eachFrameRemoveAll();
}

void EnterFrameManager::eachFrameRemoveAll() {
    enterFrameFunctions_.clear();
    if (frameToken_) scheduler_.removeEveryFrame(frameToken_);
    frameToken_ = {};
}

void EnterFrameManager::step() {
    enterFrameFunctions_.dispatch();
    // Entries can also go when their owner ends, without passing through eachFrameRemove; this
    // check drops the scheduler's listener in that case.
    if (enterFrameFunctions_.empty()) eachFrameRemoveAll();
}

}  // namespace ost::frame
