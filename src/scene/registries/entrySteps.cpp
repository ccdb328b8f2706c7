/*
 * Makes the registered steps of one phase and queues them in order; a step without a maker is
 * skipped.
 */
#include "scene/registries/entrySteps.hpp"

namespace ost::scene {

void EntrySteps::addTo(frame::Queue& queue, EntryPhase phase, const platform::Ref<platform::Group>& scene,
                       bool isLogin) const {
    for (const auto& step : of(phase))
        if (step.make) queue.add(step.make(scene, isLogin));
}

}  // namespace ost::scene
