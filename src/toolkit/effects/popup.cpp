/*
 * Pops an object in by tweening it from a hundredth of its current scale up to that scale.
 */
#include "toolkit/effects/popup.hpp"

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::effects {

void applyShowPopup(const platform::Ref<platform::Object>& target) {
    if (!target) return;
    const double sx = target->xScale, sy = target->yScale;
    ui().scheduler().from(target, {.xScale = 0.01 * sx, .yScale = 0.01 * sy, .time = kShowPopupMs});
}

}  // namespace ost::toolkit::effects
