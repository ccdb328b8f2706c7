#include "scene/dailyTaskScene/dailyTaskScene.hpp"

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "scene/unlock/lockedDialogParts.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::dailyTaskScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kPointsY = 30, kPointsSize = 28;

modules::DailyTaskMod& tasks() { return frame::mod<modules::DailyTaskMod>(); }

/// The tasks that are done on a tab of their jump's screen, not on its first one.
struct TaskTab {
    std::int64_t taskId;
    int tab;
};
constexpr TaskTab kTaskTabs[] = {
    {14, allianceScene::kDonateTab},  // the alliance's contribution is made on its donations tab
};

gameUI::skipScene::JumpParams goParams(std::int64_t taskId) {
    gameUI::skipScene::JumpParams params;
    for (const auto& t : kTaskTabs)
        if (t.taskId == taskId) params.defaultTab = t.tab;
    return params;
}

void showClaimed(const Ref<ListBoard>& board) {
    tasks().updateRedPoint();
    if (auto* b = board.get()) b->showClaimed();
}

std::vector<gameUI::gameUi::IconItem> awardsOf(const json::value& pairs) {
    std::vector<gameUI::gameUi::IconItem> out;
    for (const auto& pair : modules::readAwardPairs(pairs)) out.push_back(gameUI::gameUi::IconItem::fromAward(pair));
    return out;
}

/// The words that say how the system behind a jump opens, while its unlock rule does not hold; none when the jump
/// opens (or has no rule of its own).
std::optional<std::string> lockedRule(int jump) {
    const auto* entry = gameUI::skipScene::entryOf(jump);
    if (!entry || !entry->sys_id || frame::mod<session::RoleMod>().unlockRule(*entry->sys_id).first)
        return std::nullopt;
    const auto* sys = placeMap::lockedDialog::previewRow(*entry->sys_id);
    return sys && !sys->UnlockRule.empty() ? sys->UnlockRule : ui().langFile("Public_Locked");
}

ListRow taskRow(const Ref<ListBoard>& board, const modules::DailyTask& task) {
    ListRow row{
        .title = task.Instruction,
        .text = toolkit::langFill("DailyTaskScene_Txt_Progress", {{"have", std::min(task.CurrentNum, task.RequireNum)},
                                                                  {"need", task.RequireNum},
                                                                  {"points", task.AwardActivity}}),
        .awards = awardsOf(task.AwardItem)};
    if (!row.awards.empty()) row.item = row.awards.front();
    row.awards.erase(row.awards.begin(), row.awards.begin() + std::min<std::ptrdiff_t>(1, row.awards.size()));
    switch (stateOf(task)) {
        case TaskState::Claimable:
            row.buttonText = ui().langFile("DailyTaskScene_Btn_Claim");
            row.onButton = [board, id = task.TaskId] {
                tasks().action11302(id, {[board](const auto&, const auto&) { showClaimed(board); }, board->owner()});
            };
            break;
        case TaskState::InProgress:
            if (task.Redirect == 0) break;
            row.buttonText = ui().langFile("DailyTaskScene_Btn_Go");
            row.onButton = [jump = task.Redirect, id = task.TaskId] {
                gameUI::skipScene::show(int(jump), goParams(id));
            };
            if (const auto rule = lockedRule(int(task.Redirect))) {
                // The router would only flash its short "Locked": the row says what opens the system instead.
                row.buttonGray = true;
                row.onButton = [rule = *rule] { toolkit::common::prompt(rule); };
            }
            break;
        case TaskState::Claimed:
            row.state = ui().langFile("DailyTaskScene_Txt_Claimed");
            break;
    }
    return row;
}

/// A box's name: each of the day's boxes has its own, richer as more activity opens it; a box that the names do not
/// reach is named by its number.
std::string boxName(std::int64_t boxId) {
    const auto names = ui().client().dictionaries().langSeries("DailyTaskScene_Txt_BoxName");
    if (boxId >= 1 && boxId <= std::int64_t(names.size())) return names[std::size_t(boxId - 1)];
    return toolkit::langFill("DailyTaskScene_Txt_Box", {{"num", boxId}});
}

ListRow boxRow(const Ref<ListBoard>& board, const modules::ActivityBox& box) {
    std::map<std::int64_t, std::vector<std::vector<modules::BoxAward>>> groups{
        {box.ActivityAwardId, tasks().boxGroups(box.ActivityAwardId)}};
    ListRow row{.title = boxName(box.ActivityAwardId),
                .text = toolkit::langFill("DailyTaskScene_Txt_BoxNeed", {{"need", box.RequireActivity}})};
    for (const auto& award : tasks().updateBoxAwardData(groups, box.ActivityAwardId))
        row.awards.push_back(modules::ItemRecord{.ItemId = award.itemId, .Num = award.amount});
    if (!row.awards.empty()) {
        row.item = row.awards.front();
        row.awards.erase(row.awards.begin());
    }
    if (box.IsGetAward != 0) {
        row.state = ui().langFile("DailyTaskScene_Txt_Claimed");
        return row;
    }
    const bool reached = tasks().getRoleActivity() >= box.RequireActivity;
    row.buttonText = ui().langFile("DailyTaskScene_Btn_Claim");
    row.buttonGray = !reached;
    row.onButton = [board, id = box.ActivityAwardId, reached] {
        if (!reached) return (void)toolkit::common::prompt(ui().langFile("DailyTaskScene_Prompt_NotEnoughPoints"));
        tasks().action11303(id, {[board](const json::value&) { showClaimed(board); }, board->owner()});
    };
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int tab) {
    std::vector<ListRow> rows;
    if (tab == kBoxes) {
        for (const auto& [id, box] : tasks().getActivityAwardServerData()) rows.push_back(boxRow(board.self(), box));
        return rows;
    }
    for (const auto& task : tasks().sortTable()) rows.push_back(taskRow(board.self(), task));
    return rows;
}

void addPoints(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(header, toolkit::langFill("DailyTaskScene_Txt_Points", {{"num", tasks().getRoleActivity()}}),
                        kPointsY, kPointsSize, 1010);
}

}  // namespace

TaskState stateOf(const modules::DailyTask& task) {
    if (task.IsGetAward > 0) return TaskState::Claimed;
    return task.CurrentNum >= task.RequireNum ? TaskState::Claimable : TaskState::InProgress;
}

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("DailyTaskScene_Title"),
         .tabs = {ui().langFile("DailyTaskScene_Tab_Tasks"), ui().langFile("DailyTaskScene_Tab_Boxes")},
         .tabIndex = params.tabIndex.value_or(kTasks),
         .rows = rowsOf,
         .header = addPoints,
         .headerHeight = 60,
         .emptyText = ui().langFile("DailyTaskScene_Txt_Empty"),
         .onClose = params.callBackFunc});
    board->name = kName;
    // Opened without the query having answered (from the catalogue): ask now and show the answer.
    if (tasks().getDailyTaskServerData().empty()) tasks().action11301(board->refresher());
    // A board closed over this screen (the one a Go led to) says that the day's counts may have moved: ask again, so
    // that the open board shows what the server counts now.
    ui().client().events().addEventListener(
        "updateDailyTask",
        [self = board] {
            if (auto* b = self.get()) tasks().action11301(b->refresher());
        },
        board->owner());
    return board;
}

void defineDailyTaskScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    auto build = [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); };
    gameUI::gameUi::defineViewScene(scenes, catalogue, kName, frame::ScreenKind::Scene, build);
}

}  // namespace ost::scene::dailyTaskScene
