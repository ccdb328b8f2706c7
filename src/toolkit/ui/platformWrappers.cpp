/*
 * Wraps platform features for the toolkit: particle emitters defined by JSON files and a Gaussian
 * blur put on an object.
 */
#include "toolkit/ui/platformWrappers.hpp"

#include "base/json.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/render/effects.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::common {

void reDefineTouchOfScrollView(platform::ScrollView&) {}

platform::Ref<platform::ParticleEmitter> newEmitter(const EmitterOptions& o) {
    Ui& u = ui();
    const auto text = u.client().files().readFile("sprite/json/" + o.filename + ".json", o.baseDir);
    const auto def = text ? parseJson(*text) : std::nullopt;
    // A missing file and malformed JSON both end here with an empty reference, so callers must
    // check the result.
    if (!def) return {};
    return platform::create<platform::ParticleEmitter>(o.parent ? *o.parent : platform::Parent(u.stage()), *def,
                                                       o.baseDir);
}

platform::Ref<platform::Object> createBlurGaussianBg(const BlurOptions& o) {
    platform::Ref<platform::Object> target = o.object;
    // Without an object to blur, a new snapshot made on the stage takes the effect; a given object
    // is changed in place and returned.
    if (!target) target = platform::create<platform::Snapshot>(ui().stage());
    target->effect = platform::Effect::gaussianBlur(o.blurSize, o.sigma);
    return target;
}

}  // namespace ost::toolkit::common
