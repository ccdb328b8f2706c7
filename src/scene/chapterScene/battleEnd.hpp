#pragma once
// The result boxes of the campaign: the win view after a won phase battle, a won boss duel or a successful one-key
// push; the failure view after a lost phase battle; and the failure view of a one-key push. Each is the shared
// battle result box filled with the player's head, office title and experience bar, the rewards of the last answer
// and, on failure, the two ways to strengthen the army.
//
// What callers may rely on:
// - The caller inserts the returned box; its listener runs once, whichever way the box closes (tap, back key, its
//   own countdown or one of its buttons), and the box has left the screen by then.
// - A strengthening button closes the box first and then opens the residence levies or the bag at the soldiers.
// - Before a win or one-push view is built, the soldiers entries (item 4) leave the reward list of the bag module.

#include <functional>
#include <vector>

#include "gameUI/rewards/battleResult.hpp"
#include "modules/economy/itemRecords.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::chapterScene::battleEndDialog {

struct ViewOptions {
    std::function<void()> listener;
    std::vector<platform::Ref<platform::Object>> add_item;  ///< appended after the reward icons
    bool isManyItems = false;                               ///< a scrolling grid of six per row
};

/// What the head and experience block shows: the experience before and after the gain, the next rank's need.
struct ExpInfo {
    std::int64_t gain = 0;
    std::int64_t exp = 0;
    std::int64_t need = 0;
};

/// Takes the soldiers out of `rewards` in place and gives the experience gained (the Num of item 5, 0 without one).
std::int64_t takeRewards(std::vector<modules::RewardEntry>& rewards);
/// The experience block's figures for the role as stored now and `gain`; at the top rank `need` is `exp`.
ExpInfo expInfo(std::int64_t gain);

platform::Ref<gameUI::gameUi::BattleEndBox> showWinView(ViewOptions options = {});
platform::Ref<gameUI::gameUi::BattleEndBox> showFailureView(ViewOptions options = {});
platform::Ref<gameUI::gameUi::BattleEndBox> showOnePushFailureView(ViewOptions options = {});

}  // namespace ost::scene::chapterScene::battleEndDialog
