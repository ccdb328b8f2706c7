/*
 * Turns corner sizes in points into the height fractions that the "roundedRect" effect reads, and
 * puts that effect on the target.
 */
#include "toolkit/shader/roundedRect.hpp"

#include "toolkit/shader/shaderManager.hpp"

namespace ost::toolkit::shader {

platform::Ref<platform::Object> setRoundedRectEffect(const RoundedRectOptions& o) {
    return setRoundedRectEffect(shaderManager(), o);
}

platform::Ref<platform::Object> setRoundedRectEffect(ShaderManager& manager, const RoundedRectOptions& o) {
    auto* target = o.target.get();
    // The height is a divisor below, so a null or flat target comes back untouched.
    if (!target || target->height() <= 0) return o.target;
    // The module must be loaded first, because setEffect finds only defined effects. On a target
    // 100 high, the default 15 and 2 points become 0.15 and 0.02.
    manager.load("roundedRect");
    if (auto effect = manager.setEffect(*target, platform::EffectCategory::Filter, "roundedRect")) {
        effect->set("radius", o.radius / target->height());
        effect->set("wipeWidth", o.wipeWidth / target->height());
    }
    return o.target;
}

}  // namespace ost::toolkit::shader
