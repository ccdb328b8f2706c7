#pragma once
// The main map's entry pop-up queue (what waits for the player on arrival, one thing after another): a feature
// registers each step it adds, for the novice's arrivals (while the tutorial leads) or the ordinary ones. Every
// start of the queue makes the registered steps of its kind after the map's own, in the order registered. A step
// gets its continuation and calls it at once (nothing to show), later, or never (a guide takes over).

#include <functional>
#include <string>
#include <vector>

#include "frame/utils/tableUtils.hpp"
#include "platform/display/object.hpp"

namespace ost::scene {

enum class EntryPhase { Novice, Ordinary };

struct EntryStep {
    std::string name;
    /// Makes the step for the map's scene group; `isLogin` when the map was reached from the login road.
    std::function<frame::Queue::Step(platform::Ref<platform::Group> scene, bool isLogin)> make;
};

class EntrySteps {
public:
    void add(EntryPhase phase, EntryStep step) {
        (phase == EntryPhase::Novice ? novice_ : ordinary_).push_back(std::move(step));
    }
    const std::vector<EntryStep>& of(EntryPhase phase) const {
        return phase == EntryPhase::Novice ? novice_ : ordinary_;
    }
    /// Adds the steps of `phase`, made for `scene`, to `queue`.
    void addTo(frame::Queue& queue, EntryPhase phase, const platform::Ref<platform::Group>& scene, bool isLogin) const;

private:
    std::vector<EntryStep> novice_, ordinary_;
};

}  // namespace ost::scene
