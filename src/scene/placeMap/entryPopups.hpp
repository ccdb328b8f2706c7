#pragma once
// The entry pop-up queue of the main map: whatever waits for the player on arrival (a novice story or guide step, the
// main task board left open, minister and wife unlocks, the anti-addiction notice) is shown one thing after another,
// each only when the one before has finished, and only one such run at a time.
//
// A step receives its continuation; it calls it at once (nothing to show), later (when what it showed is done) or
// never (a guide takes over). A run that a step holds ignores later starts until one carries `isSkip`.
//
// The story, the guides, the main task board, the minister unlock show and the anti-addiction panel belong to
// features of their own; they arrive through `EntryPopupHooks`, and a step whose hook is empty has nothing to show.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/utils/tableUtils.hpp"
#include "platform/display/object.hpp"
#include "scene/placeMap/hubBars.hpp"

namespace ost::scene::placeMap {

/// A guide step to draw, as the guide runner takes it.
struct GuideRequest {
    std::string guideType;  ///< "noviceGuide" or "otherGuide"
    std::string stepName;   ///< the chain
    std::int64_t step = 0;
};

/// The main task board as the queue sees it: the board, and its refresh when it has one.
struct TaskBoard {
    platform::Ref<platform::Group> group;
    std::function<void()> update;
};

/// What the queue shows of other features. The launcher lends it with `client.provide`.
struct EntryPopupHooks {
    /// Plays a story dialogue of `dialogConfig`, number `configNum`; `ended` runs after its last line.
    std::function<void(const std::string& dialogConfig, std::int64_t configNum, std::function<void()> ended)> story;
    /// Draws a guide step in the root group's guide layer.
    std::function<void(const GuideRequest&)> createGuide;
    /// Whether a status name is a chain of the novice guide.
    std::function<bool(const std::string& name)> isNoviceChain;
    /// Builds the main task board into the scene; `onClose` runs when it closes.
    std::function<TaskBoard(platform::Group& scene, std::function<void()> onClose)> createTaskBoard;
    /// Plays the unlock show of the ministers into the scene; `ended` runs when it has played.
    std::function<void(platform::Group& scene, const std::vector<std::int64_t>& ministers, std::function<void()> ended)>
        unLockMinisterAnimation;
    /// Whether the account is a minor's.
    std::function<bool()> isYoung;
    /// Builds the anti-addiction panel into the root group and opens its rules popup.
    std::function<platform::Ref<platform::Object>(platform::Group& root)> antiAddiction;
};

/// The queue's state on the map's scene group: the running queue and the main task board while it is open.
struct EntryPopupState {
    std::optional<frame::Queue> popQueue;
    TaskBoard gMainTaskDialog;
    /// The map ignores touches while a guide leads the player.
    bool isNotEnable = false;
    /// The map's x, moved so that a guide's target is on screen.
    std::optional<double> mapX;
};

/// Shows the beauties unlocked since the last show, one after another, then runs `listener`; at once when there are
/// none. Returns the show, or nothing when there was none.
platform::Ref<platform::Group> wivesUnlock(platform::Group& parent, std::function<void()> listener);

/// The anti-addiction panel once built (it lives in the root group for the whole session).
struct AntiAddictState {
    platform::Ref<platform::Object> antiAddictPop;
};

}  // namespace ost::scene::placeMap
