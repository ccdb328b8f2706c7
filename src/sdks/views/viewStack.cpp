/*
 * Moves named views in and out of one account group with sliding transitions. gotoNextView finds
 * or builds a view, records its name and slides it in; goBackPreView slides it out again, and
 * forget drops it when that slide has ended. views_ holds the groups and stack_ their order, and
 * the mask layer has an entry in both, so the two must be kept in step.
 */
#include "sdks/views/viewStack.hpp"

#include <algorithm>

#include "platform/time/easing.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr double kSlideMs = 250;
constexpr double kSlideDelayMs = 50;

}  // namespace

ViewStack::~ViewStack() {
    if (ownsGroup_) accountGroup_.remove();
}

void ViewStack::init(Ref<Group> parent) {
    clean();
    // ownsGroup_ still speaks of the old group here, so a lent one is left alone; the flag is
    // rewritten after that.
    if (ownsGroup_) accountGroup_.remove();
    ownsGroup_ = !parent;
    accountGroup_ = parent ? parent : create<Group>(env_.stage);
    accountGroup_->name = "sdkAccountGroup";
}

void ViewStack::clean() {
    for (auto& [name, group] : views_) group.remove();
    views_.clear();
    stack_.clear();
}

Ref<Group> ViewStack::view(std::string_view name) const {
    const auto it = views_.find(std::string(name));
    return it == views_.end() ? Ref<Group>() : it->second;
}

// The distance is counted from where the target is now: on 960 units a view at 960 with direction
// -1 ends at 0. A null target is skipped, and done does not run.
void ViewStack::slide(Ref<Group> target, int direction, std::function<void()> done) {
    if (!target) return;
    env_.scheduler.to(target, {.x = target->x + direction * env_.width(),
                               .delay = kSlideDelayMs,
                               .time = kSlideMs,
                               .easing = ease::inSine,
                               .onComplete = std::move(done)});
}

void ViewStack::gotoNextView(std::string_view viewName, ViewOptions options) {
    if (viewName.empty()) return;
    if (!accountGroup_) init();
    accountGroup_->toFront();
    const std::string name(viewName);
    const auto at = std::find(stack_.begin(), stack_.end(), name);
    const bool onStack = at != stack_.end();
    // A view already in front stays where it is; sliding it again would take it off the screen.
    if (onStack && at + 1 == stack_.end() && view(name)) return;
    std::string previous;
    if (onStack)
        previous = at == stack_.begin() ? "" : *(at - 1);
    else if (!stack_.empty())
        previous = stack_.back();
    if (previous.empty()) {
        // On an empty stack the mask goes in first, so opening a view named login gives maskLayer,
        // login.
        views_[std::string(kMaskLayer)] = createMask(env_, accountGroup_);
        stack_.emplace_back(kMaskLayer);
        previous = kMaskLayer;
    }
    auto target = view(name);
    if (!target) {
        const auto builder = registry_.find(name);
        if (builder == registry_.end()) return;
        target = builder->second(accountGroup_, options);
        if (!target) return;
        target->y = 0;
        views_[name] = target;
    }
    target->x = env_.width();
    if (!onStack) stack_.push_back(name);
    // The mask stays where it is: it must keep covering the screen under every view.
    if (previous != kMaskLayer)
        slide(view(previous), -1, [this, previous] {
            // This view is not kept under the next one: once out of sight it leaves cache and
            // stack, so going back skips it.
            if (previous == "userProtocol") forget(previous);
        });
    target->isVisible = true;
    slide(target, -1);
}

void ViewStack::goBackPreView(std::string_view viewName) {
    const std::string name(viewName);
    const auto at = std::find(stack_.begin(), stack_.end(), name);
    if (at == stack_.end()) return;
    const std::string below = at == stack_.begin() ? "" : *(at - 1);
    slide(view(name), 1, [this, name] { forget(name); });
    if (below == kMaskLayer) {
        // A wait bound to the mask itself, so that a later stack's mask is never taken by it.
        env_.scheduler.to(view(kMaskLayer), {.delay = kSlideDelayMs, .time = kSlideMs, .onComplete = [this] {
                                                 forget(std::string(kMaskLayer));
                                             }});
        return;
    }
    if (auto under = view(below)) {
        under->isVisible = true;
        slide(under, 1);
    }
}

// Erasing destroys the strings held in views_ and stack_, so name must be a copy of the caller's
// own, as it is in the callers here.
void ViewStack::forget(const std::string& name) {
    if (auto it = views_.find(name); it != views_.end()) {
        it->second.remove();
        views_.erase(it);
    }
    std::erase(stack_, name);
}

}  // namespace ost::sdks
