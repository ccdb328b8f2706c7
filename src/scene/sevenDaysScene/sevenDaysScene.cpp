/*
 * Shows the login awards of the seven days screen, one row for each day, and claims them in turn.
 * The module's count of claimed days and its login day decide whether a row is claimed, can be
 * claimed now or has to wait. A claim sends its request, raises the count when the answer comes
 * and then has the board show it.
 */
#include "scene/sevenDaysScene/sevenDaysScene.hpp"

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/economy/welfareMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::sevenDaysScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::SevenDaysMod;
using platform::Ref;
using toolkit::ui;

namespace {

SevenDaysMod& sevenDays() { return frame::mod<SevenDaysMod>(); }

void claim(const Ref<ListBoard>& board) {
    // The request names no day; the count grows by the answer alone, before the board shows the
    // claim.
    sevenDays().action12601(json::object{}, {[board](const json::value&) {
                                                 sevenDays().addLoginWealf();
                                                 if (auto* b = board.get()) b->showClaimed();
                                             },
                                             board->owner()});
}

ListRow dayRow(const Ref<ListBoard>& board, std::int64_t day) {
    ListRow row{.title = toolkit::langFill("SevenDaysScene_Txt_Day", {{"day", day}})};
    for (const auto& pair : sevenDays().getAward(day)) row.awards.push_back(IconItem::fromAward(pair));
    // The first award becomes the row's main item and leaves the list, so it is not shown twice. A
    // day without awards skips this, as front() needs an element.
    if (!row.awards.empty()) {
        row.item = row.awards.front();
        row.awards.erase(row.awards.begin());
    }
    // Days are claimed strictly in order. With 2 claimed and login day 4, days 1 and 2 read as
    // claimed, day 3 has the button, and day 4 waits although it has been reached.
    const std::int64_t claimed = sevenDays().getLoginWealf();
    if (day <= claimed) {
        row.state = ui().langFile("SevenDaysScene_Txt_Claimed");
    } else if (day == claimed + 1 && day <= sevenDays().getLoginDay()) {
        row.buttonText = ui().langFile("SevenDaysScene_Btn_Claim");
        row.onButton = [board] { claim(board); };
    } else {
        row.state = ui().langFile("SevenDaysScene_Txt_Later");
    }
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    std::vector<ListRow> rows;
    // Days count from 1, and the last one, kDays, is included.
    for (std::int64_t day = 1; day <= SevenDaysMod::kDays; ++day) rows.push_back(dayRow(board.self(), day));
    return rows;
}

}  // namespace

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("SevenDaysScene_Title"),
                                               .rows = rowsOf,
                                               .tallAwardRows = true,
                                               .onClose = params.callBackFunc});
    board->name = kName;
    return board;
}

void defineSevenDaysScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kName, frame::ScreenKind::Overlay,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); });
}

}  // namespace ost::scene::sevenDaysScene
