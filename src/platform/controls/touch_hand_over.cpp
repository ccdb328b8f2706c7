/*
 * Walks up from a control through its parents, nearest first, offering a touch to those that are
 * TouchTakers, until one accepts it or a parent no longer exists.
 */
#include "platform/controls/touch_hand_over.hpp"

#include <cmath>

namespace ost::platform {

bool handOverTouch(const Object& object, const TouchEvent& e) {
    for (Group* g = object.parent(); g != nullptr; g = g->parent()) {
        if (!g->exists()) return false;
        if (auto* taker = dynamic_cast<TouchTaker*>(g); taker != nullptr && taker->takeFocus(e)) return true;
    }
    return false;
}

bool claimedByTaker(const Object& object, const TouchEvent& e) {
    for (Group* g = object.parent(); g != nullptr; g = g->parent()) {
        if (!g->exists()) return false;
        if (auto* taker = dynamic_cast<TouchTaker*>(g); taker != nullptr && taker->claimTouch(e)) return true;
    }
    return false;
}

// The limit itself does not count: 10 across and 10 down is false, 10.5 on one axis is true.
bool movedPastHandOver(const TouchEvent& e) {
    return std::abs(e.x - e.xStart) > kHandOverDistance || std::abs(e.y - e.yStart) > kHandOverDistance;
}

}  // namespace ost::platform
