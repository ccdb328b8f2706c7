/*
 * Fills a list board with one row per unlocked beauty and sends a favour when a row's button is
 * pressed. The board receives rowsOf as its row source, and each call reads the wives module
 * afresh, so no beauty data is stored here. The answer to a favour shows a prompt and then
 * refreshes the board, so that changed figures can reach the rows.
 */
#include "scene/wivesScene/wivesScene.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/court/wivesMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::wivesScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

// A favour without a gift item.
constexpr std::int64_t kNoItem = 0;

modules::WivesMod& wives() { return frame::mod<modules::WivesMod>(); }

void favour(const Ref<ListBoard>& board, std::int64_t beautyId) {
    // Runs once the favour is answered. The name is looked up at that moment, and the board handle
    // is tested for null before the refresh.
    auto shown = [board, beautyId](std::int64_t exp, std::int64_t intimacy, const json::value&, bool) {
        toolkit::common::prompt(toolkit::langFill(
            "WivesScene_Txt_Favoured", {{"name", wives().wivesName(beautyId)}, {"intimacy", intimacy}, {"exp", exp}}));
        if (auto* b = board.get()) b->refresh();
    };
    wives().action10402(beautyId, kNoItem, {std::move(shown), board->owner()});
}

ListRow rowOf(const Ref<ListBoard>& board, const modules::RoleBeauty& beauty) {
    ListRow row{.picture = fmt::format("assets/unpack/character/wives/head/{}.png", beauty.BeautyId),
                .title = wives().wivesName(beauty.BeautyId),
                .text = toolkit::langFill("WivesScene_Txt_Stats",
                                          {{"intimacy", beauty.intimacy()}, {"charm", beauty.charm()}})};
    // A beauty without a position keeps the bare stats; otherwise the position follows them after
    // two spaces.
    if (const auto position = wives().getWivesPositionName(beauty.BeautyId)) row.text += "  " + *position;
    row.buttonText = ui().langFile("WivesScene_Btn_Favour");
    // The handler copies the id, so a later press does not depend on the record that beauty refers
    // to.
    row.onButton = [board, id = beauty.BeautyId] { favour(board, id); };
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    std::vector<ListRow> rows;
    for (const auto* beauty : wives().get_wives_unlock()) rows.push_back(rowOf(board.self(), *beauty));
    return rows;
}

}  // namespace

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("WivesScene_WivesScene_Text_Title"),
                                               .rows = rowsOf,
                                               .emptyText = ui().langFile("WivesScene_Txt_Empty"),
                                               .onClose = params.callBackFunc});
    // defineWivesScenes registers the scene under the same constant, so both names must change
    // together.
    board->name = kName;
    return board;
}

void defineWivesScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kName, frame::ScreenKind::Overlay,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); });
}

}  // namespace ost::scene::wivesScene
