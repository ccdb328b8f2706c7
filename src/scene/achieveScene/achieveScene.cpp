/*
 * Turns the achievement module's list into rows of a generic list board and registers that board
 * as an overlay screen. The board gets rowsOf as its row source, which reads the module's current
 * data and makes one row per achievement. A claim button sends its request to the module, and the
 * answer comes back to the board through a callback. Opening the board can also trigger the
 * progress request, with the board's refresher as its callback.
 */
#include "scene/achieveScene/achieveScene.hpp"

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/economy/achieveMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::achieveScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::AchieveStatus;
using platform::Ref;
using toolkit::ui;

namespace {

modules::AchieveMod& achievements() { return frame::mod<modules::AchieveMod>(); }

// Runs when a claim is answered; by then the Ref may yield no board, and the answer is then
// ignored here.
void showClaimed(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->showClaimed();
}

ListRow rowOf(const Ref<ListBoard>& board, const modules::Achievement& a) {
    const auto stages = achievements().getStageDataById(a.AchievementId);
    ListRow row{.title = a.AchievementName, .text = a.AchievementDescribe};
    // Without a status from the server the achievement counts as in progress, so it shows its
    // count but no claim button.
    const auto status = a.isCompleted.value_or(AchieveStatus::InProgress);
    // This exit also guards stages.front() below, which must not be called on an empty list.
    if (stages.empty() || status == AchieveStatus::Done) {
        row.state = ui().langFile("AchieveScene_Txt_Done");
        return row;
    }
    const auto& next = stages.front();
    // The stage and its count stand on a line of their own, so that a wrap never parts the label from its number
    // (in right-to-left text the count would stand in the middle of the wrapped line).
    row.text = toolkit::langFill("AchieveScene_Txt_Progress", {{"have", std::min(a.CurrentNum, next.RequireNum)},
                                                               {"need", next.RequireNum},
                                                               {"stage", next.Stage}}) +
               "\n" + a.AchievementDescribe;
    for (const auto& pair : modules::readAwardPairs(next.AwardItem))
        row.awards.push_back(gameUI::gameUi::IconItem::fromAward(pair));
    // The first award becomes the row's main item and leaves the list so that it isn't shown
    // twice: awards A, B, C give item A and awards B, C. A stage without awards leaves both unset.
    if (!row.awards.empty()) {
        row.item = row.awards.front();
        row.awards.erase(row.awards.begin());
    }
    if (status == AchieveStatus::Claimable) {
        row.buttonText = ui().langFile("AchieveScene_Btn_Claim");
        // The id and stage are copied, because the achievement and its stage list don't outlast
        // this call as far as the closure can rely on.
        row.onButton = [board, id = a.AchievementId, stage = next.Stage] {
            achievements().action11202(id, stage, {[board] { showClaimed(board); }, board->owner()});
        };
    } else {
        row.state = ui().langFile("AchieveScene_Txt_InProgress");
    }
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    std::vector<ListRow> rows;
    // Rows keep the order of the module's list; no sorting happens here.
    for (const auto& a : achievements().getAchievementServerData()) rows.push_back(rowOf(board.self(), a));
    return rows;
}

}  // namespace

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("AchieveScene_Title"),
                                               .rows = rowsOf,
                                               .emptyText = ui().langFile("AchieveScene_Txt_Empty"),
                                               .tallAwardRows = true,
                                               .onClose = params.callBackFunc});
    board->name = kName;
    // Opened before the progress answered (from the catalogue): ask now and show the answer.
    const auto& list = achievements().getAchievementServerData();
    // The first entry stands for the whole list: if it has no status yet, the progress is
    // requested.
    if (list.empty() || !list.front().isCompleted) {
        achievements().action11201(board->refresher());
    }
    return board;
}

void defineAchieveScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kName, frame::ScreenKind::Overlay,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); });
}

}  // namespace ost::scene::achieveScene
