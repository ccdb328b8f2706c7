/*
 * Shows the limited-time activities on a list board and lets the player claim their stages.
 * newLimitTimeBoard takes the running activities once, and the row and header callbacks share that
 * list, so a tab number keeps pointing at the same activity while the board is open. Progress and
 * claims are not kept in it: the callbacks ask the module for them by the activity's id each time
 * they run. A claim goes from a row's button to the module, whose callback renews the hint and
 * then has the board show the result.
 */
#include "scene/limitTimeScene/limitTimeScene.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/activities/limitTimeMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::limitTimeScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

using fields::idOf;
using fields::num;

namespace {

std::string text(std::string_view key) { return toolkit::langText(key); }

modules::LimitTimeMod& limitTime() { return frame::mod<modules::LimitTimeMod>(); }

/// The running activities as the board was opened, one a tab.
struct LimitTimeView {
    std::vector<json::object> activities;
};

// Tabs count from 1: with two activities, tabs 1 and 2 give entries 0 and 1, while 0 or 3 give
// null. On null the callers add no rows and no header lines.
const json::object* activityOf(const LimitTimeView& view, int tab) {
    if (tab < 1 || std::size_t(tab) > view.activities.size()) return nullptr;
    return &view.activities[std::size_t(tab - 1)];
}

void claim(const Ref<ListBoard>& self, const std::string& id, std::int64_t stage) {
    limitTime().netGetAward(json::value(id), stage,
                            {[self] {
                                 // A claim may have taken the last reached stage.
                                 limitTime().setIsHint(false);
                                 limitTime().initHint();
                                 // The board may be gone by the time the answer comes, so it is
                                 // looked up through the Ref again; the hint is renewed either
                                 // way.
                                 if (auto* b = self.get()) b->showClaimed();
                             },
                             self->owner()});
}

std::vector<ListRow> stageRows(ListBoard& board, const LimitTimeView& view) {
    const auto* record = activityOf(view, board.tab());
    if (!record) return {};
    const std::string id = idOf(*record);
    const auto entry = limitTime().getLimitTimeComplete(id);
    const std::int64_t progress = entry.progress.value_or(0);
    const auto* cfg = record->if_contains("AwardCfg");
    if (!cfg || !cfg->is_array()) return {};
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& stage : modules::LimitTimeMod::dataProcess(cfg->get_array(), entry)) {
        // The index comes from the stage and not from the row's place in the list, because
        // dataProcess may reorder the stages. The claim has to send this index.
        const std::int64_t index = num(stage, "index"), need = num(stage, "RequireNum");
        // The shown amount is capped at the need: progress 80 of 50 reads 50 of 50, while 30 of 50
        // stays 30 and greys the button.
        ListRow row{.title = langFill("LimitTimeScene_Txt_Stage", {{"stage", index}}),
                    .text = langFill("Public_Proportion_Type", {{"have", std::min(progress, need)}, {"need", need}})};
        if (const auto* award = stage.if_contains("Award"))
            for (const auto& pair : modules::readAwardPairs(*award)) row.awards.push_back(IconItem::fromAward(pair));
        if (entry.claimed(index) == 1) {
            row.state = text("Public_Completed");
        } else {
            row.buttonText = text("LimitTimeScene_Btn_Claim");
            row.buttonGray = progress < need;
            // The handler is set on a grey button too, where a tap prompts instead of claiming.
            // `reached` is fixed when the row is built, so it changes only with new rows.
            row.onButton = [self, id, index, reached = progress >= need] {
                if (reached) return claim(self, id, index);
                toolkit::common::prompt(text("LimitTimeScene_Txt_NotReached"));
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void header(ListBoard& board, platform::Group& group, const LimitTimeView& view) {
    const auto* record = activityOf(view, board.tab());
    if (!record) return;
    const auto texts = limitTime().getTempForType(num(*record, "ActivityType"));
    // Both header lines, at 18 and 58, have to fit in the headerHeight of 96 that
    // newLimitTimeBoard sets.
    board.addHeaderLine(group, texts.str2, 18, 22, 1001);
    const auto entry = limitTime().getLimitTimeComplete(idOf(*record));
    board.addHeaderLine(group, langFill("LimitTimeScene_Txt_Progress", {{"num", entry.progress.value_or(0)}}), 58, 24,
                        1001);
}

}  // namespace

Ref<ListBoard> newLimitTimeBoard(std::function<void()> onClose) {
    // Shared, because the row and header callbacks outlive this function and both read the same
    // list.
    auto view = std::make_shared<LimitTimeView>();
    view->activities = limitTime().check_activity_state();
    std::vector<std::string> tabs;
    for (const auto& a : view->activities) tabs.push_back(limitTime().getTempForType(num(a, "ActivityType")).str1);
    // A tab opens where a stage waits to be claimed.
    int first = 1;
    // The first hit wins: if the second and third activities have a stage waiting, `first` becomes
    // 2. With none waiting it stays 1.
    for (std::size_t i = 0; i < view->activities.size(); ++i)
        if (limitTime().cheak_sub_red_dot(view->activities[i]).first) {
            first = int(i + 1);
            break;
        }
    // A single activity gets no tab names. `first` can only be 1 then, which is the number
    // activityOf needs for the one entry.
    auto board =
        gameUI::gameUi::newListBoard({.title = text("LimitTimeScene_Title"),
                                      .tabs = tabs.size() > 1 ? tabs : std::vector<std::string>{},
                                      .tabIndex = first,
                                      .rows = [view](ListBoard& b, int) { return stageRows(b, *view); },
                                      .header = [view](ListBoard& b, platform::Group& g, int) { header(b, g, *view); },
                                      .headerHeight = 96,
                                      .emptyText = text("LimitTimeScene_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kLimitTimeName;
    return board;
}

void defineLimitTimeScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kLimitTimeName, frame::ScreenKind::Scene,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(newLimitTimeBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::limitTimeScene
