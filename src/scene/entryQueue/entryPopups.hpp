#pragma once
// The entry pop-up queue of the main map: whatever waits for the player on arrival (a novice story or guide step, the
// main task board left open, minister and wife unlocks, the anti-addiction notice) is shown one thing after another,
// each only when the one before has finished, and only one such run at a time.
//
// A step receives its continuation; it calls it at once (nothing to show), later (when what it showed is done) or
// never (a guide takes over). A run that a step holds ignores later starts until one carries `isSkip`.
//
// The story, the minister unlock show, the anti-addiction panel and the hub's notices belong to features of their
// own; they arrive through `EntryPopupHooks`, and a step whose hook is empty has nothing to show. Guide steps go to
// the guide runner (`gameUI::guide`); the main task board is the hub's own.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/utils/tableUtils.hpp"
#include "platform/display/object.hpp"
#include "scene/placeMap/hubBars.hpp"
#include "session/account/noticeMod.hpp"

namespace ost::scene::placeMap {

/// The main task board as the queue sees it: the board, and its refresh when it has one.
struct TaskBoard {
    platform::Ref<platform::Group> group;
    std::function<void()> update;
};

/// What the queue shows of other features. The launcher lends it with `client.provide`.
struct EntryPopupHooks {
    /// Plays a story dialogue of `dialogConfig`, number `configNum`; `ended` runs after its last line.
    std::function<void(const std::string& dialogConfig, std::int64_t configNum, std::function<void()> ended)> story;
    /// Whether a status name is a chain of the novice guide.
    std::function<bool(const std::string& name)> isNoviceChain;
    /// Builds the main task board into the scene; `onClose` runs when it closes. Empty: the hub's own board.
    std::function<TaskBoard(platform::Group& scene, std::function<void()> onClose)> createTaskBoard;
    /// Plays the unlock show of the ministers into the scene; `ended` runs when it has played.
    std::function<void(platform::Group& scene, const std::vector<std::int64_t>& ministers, std::function<void()> ended)>
        unLockMinisterAnimation;
    /// Whether the account is a minor's.
    std::function<bool()> isYoung;
    /// Builds the anti-addiction panel into the root group and opens its rules popup.
    std::function<platform::Ref<platform::Object>(platform::Group& root)> antiAddiction;

    // The hub's notices, each given the record of the announcements step; each calls its `listener` when the player
    // has dismissed it (or at once when it has nothing to show).
    /// The announcement dialog, for an answer that carries `Announcements`.
    std::function<void(const session::InAppNoticeParams&)> inAppNotice;
    /// The cash gift notice, the unverified-payment notice and the leftover-item dialog.
    std::function<void(const session::InAppNoticeParams&)> cashGiftDialog, unverifiedDialog, itemDialog;
    /// The unlock announcement of a system, then `listener` (for system 4, the visit introduction).
    std::function<void(platform::Group& scene, std::int64_t sysId, std::function<void()> listener)> announceUnlocks;
};

/// The queue's state on the map's scene group: the running queue and the main task board while it is open.
struct EntryPopupState {
    std::optional<frame::Queue> popQueue;
    TaskBoard gMainTaskDialog;
    /// Counts the holds of the queue by the main task board, so that only the latest acts when its board goes, and
    /// none once a start has skipped it.
    std::uint64_t boardHold = 0;
    /// The map ignores touches while a guide leads the player.
    bool isNotEnable = false;
    /// The map's x, moved so that a guide's target is on screen.
    std::optional<double> mapX;
    /// The map's draggable group, which the steps lock and move; set by the map when it is built.
    platform::Ref<platform::Group> mainGroup;
};

/// Locks the map against drags while a guide leads the player, or frees it.
void lockMap(platform::Group& scene, bool locked = true);
/// Moves the map to `x`, so that a guide's target is on screen.
void moveMap(platform::Group& scene, double x);

/// The level-up starter: when the role has earned the next rank and the novice guide stands at the start of its
/// level-up chain, starts that chain (on the head of the top bar). True when it started.
bool startLevelUpGuide();

/// The steps that the map defines beside its lists, by name: "levelUpGuide", "binding", "relicPoster", "wifeGuide",
/// "wifeCompetitionMark", "firstMainTaskGuide", "announcements", "notices" (cash gift, unverified payment and
/// leftover items, from the record of the announcements step) and "visitUnlock". No list holds them but the
/// level-up guide.
/// The level-up starter as a step: it holds the queue while the chain it started leads the player.
frame::Queue::Step levelUpGuideStep();
std::map<std::string, frame::Queue::Step> furtherSteps(platform::Group& scene, bool isLogin = false);

/// Shows the beauties unlocked since the last show, one after another, then runs `listener`; at once when there are
/// none. Returns the show, or nothing when there was none.
platform::Ref<platform::Group> wivesUnlock(platform::Group& parent, std::function<void()> listener);

/// The anti-addiction panel once built (it lives in the root group for the whole session).
struct AntiAddictState {
    platform::Ref<platform::Object> antiAddictPop;
};

}  // namespace ost::scene::placeMap
