#pragma once
// The main map's announcement of newly unlocked systems: their pop-ups one after the other, then the unlock guide
// over all of them. A second announcement while one runs only adds its systems, which the running one takes in, and
// parks its listener until the end. The visit introduction rides on it as a step of the entry pop-up queue.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "frame/utils/tableUtils.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::placeMap {

/// What an announcement keeps on the map's scene group.
struct UnlockAnnouncement {
    std::vector<std::int64_t> unlockingList;  ///< the systems being announced
    std::function<void()> unlockListener;     ///< parked by a second announcement
    std::vector<std::int64_t> shown;          ///< the systems whose pop-ups have been dismissed
};

struct AnnounceOptions {
    std::optional<std::int64_t> id;  ///< this system only, when it has just unlocked; absent: every new one
    std::function<void()> listener;  ///< at the end, or at once when there is nothing to announce
};
void announceUnlocks(platform::Group& sceneGroup, AnnounceOptions options);

/// The entry queue's visit-unlock step: the announcement of the visits, then, once the role has just reached them,
/// their story and tutorial, which lead into the visits.
frame::Queue::Step visitUnlockStep(platform::Ref<platform::Group> sceneGroup);

}  // namespace ost::scene::placeMap
