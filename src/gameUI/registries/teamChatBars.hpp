#pragma once
// The team chat bar of the team screens: the chat registers how the bar of a team's channel is kept at the foot of
// a screen, and the team screens of the game UI ask for it there, knowing nothing of the chat. While nothing is
// registered the screens show no bar.

#include <cstdint>
#include <functional>
#include <utility>

#include "base/json.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI {

class TeamChatBars {
public:
    /// Keeps `bar`, the host's own handle to its team bar, in step with the team: a bar of the channel of team
    /// `teamId` of the activity at the foot of `host`, `lower` units below the bar's own place; none while `teamId`
    /// is null or 0 (no team). A bar of the same team is kept as it is.
    using Sync = std::function<void(platform::Group& host, platform::Ref<platform::Group>& bar,
                                    std::int64_t activityType, const json::value& teamId, double lower)>;

    /// `room`: how far above the screen's foot the bar reaches, which a screen keeps free of its list.
    void set(Sync sync, double room) {
        sync_ = std::move(sync);
        room_ = room;
    }
    bool registered() const { return bool(sync_); }
    /// The room to keep at a screen's foot for the bar; 0 while nothing is registered.
    double room() const { return sync_ ? room_ : 0; }
    void sync(platform::Group& host, platform::Ref<platform::Group>& bar, std::int64_t activityType,
              const json::value& teamId, double lower) const {
        if (sync_) sync_(host, bar, activityType, teamId, lower);
    }

private:
    Sync sync_;
    double room_ = 0;
};

}  // namespace ost::gameUI
