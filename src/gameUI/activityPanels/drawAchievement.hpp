#pragma once
// An activity's achievements on a full-screen board: a personal and a server-wide tab (or one list alone), one row
// per achievement with its current stage's awards, progress and a claim, in-progress or done mark, and a detail
// dialog listing every stage. The caller sends the claim; on its success it calls the request's `updateListener`,
// and the board advances the row, flies the items and sorts the list again.
//
//     auto lists = std::make_shared<modules::AchievementLists>(rows);
//     screen->insert(drawAchievement({.data = lists, .tKey = {"KeyA", "KeyB"}, .btnListener = claim}).lock());

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "gameUI/boards/board.hpp"
#include "modules/activities/activityAwards.hpp"
#include "modules/activities/activityMod.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::activityUi {

/// What a claim button hands the caller.
struct AchievementClaim {
    std::int64_t achievementId = 0;
    std::int64_t getAward = 0;  ///< the stage claimed, from 1
    std::int64_t isSrv = 0;
    /// The caller calls it, without arguments, once the claim has succeeded.
    std::function<void()> updateListener;
};

struct AchievementOptions {
    /// [1] personal rows, [2] server-wide rows; the board changes them in place on a claim.
    std::shared_ptr<modules::AchievementLists> data;
    /// The red-point keys of the two tabs.
    std::vector<std::string> tKey;
    std::function<void(const AchievementClaim&)> btnListener;
    std::function<void(const platform::TouchEvent*)> updateRedBall;
    std::function<void(const platform::TouchEvent*)> closeListener;
    bool isNoTab = false;
    std::optional<std::vector<std::string>> tTabName;
    /// The detail dialog reads the row at the tapped position of `data` at the moment of the tap.
    bool isNeedLoadOriData = false;
};

/// What the board carries for its caller.
struct AchievementBoard {
    std::function<void(const AchievementClaim&)> btnListener;
    platform::Ref<toolkit::myWidget::ScrollList> scrollview;  ///< the list shown
    platform::Ref<toolkit::myWidget::TabBar> tabs;            ///< absent without tabs
    std::function<void()> updateTabRedBall;                   ///< absent without tabs
    int tab = 1;
};
AchievementBoard& achievementBoard(platform::Object& board);

/// The board, for the caller to insert.
platform::Ref<gameUi::BoardBg> drawAchievement(AchievementOptions options);

/// The claim of an activity whose achievements the hub keeps: sends it for `act` and, once the server accepts it,
/// lets the board advance the row. The answer is dropped once `owner` has ended.
std::function<void(const AchievementClaim&)> hubAchievementClaim(modules::ActivityMod::ActRef act, Owner owner);

}  // namespace ost::gameUI::activityUi
