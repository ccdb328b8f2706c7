#pragma once
// The notices of a login: on the arrival from the login road the map first shows the announcements, the cash gift
// notice, the unverified payment and the leftover items, one after another. A feature registers each notice it adds
// there; every such arrival makes the registered ones after the map's own, in the order registered. A notice gets
// its continuation and calls it when the player has dismissed it, or at once when it has nothing to show.

#include <functional>
#include <string>
#include <vector>

#include "frame/utils/tableUtils.hpp"
#include "platform/display/object.hpp"

namespace ost::scene {

struct NoticeStep {
    std::string name;
    std::function<frame::Queue::Step(platform::Ref<platform::Group> scene)> make;
};

class NoticeSteps {
public:
    void add(NoticeStep step) { steps_.push_back(std::move(step)); }
    const std::vector<NoticeStep>& all() const { return steps_; }
    void addTo(frame::Queue& queue, const platform::Ref<platform::Group>& scene) const {
        for (const auto& step : steps_)
            if (step.make) queue.add(step.make(scene));
    }

private:
    std::vector<NoticeStep> steps_;
};

}  // namespace ost::scene
