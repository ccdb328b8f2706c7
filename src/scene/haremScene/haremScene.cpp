/*
 * Turns the unlocked beauties into rows of a list board and lets the player raise a beauty's rank.
 * rowsOf builds the rows from the wives module, so the board keeps no copy of the ranks. A
 * promotion goes to the server first; its answer is written into the module and the board is then
 * refreshed from there.
 */
#include "scene/haremScene/haremScene.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "modules/court/wivesMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::haremScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

// The harem's choice of `Promote`: one rank up.
constexpr std::int64_t kRankUp = 1;

modules::WivesMod& wives() { return frame::mod<modules::WivesMod>(); }

// The level is not sent: the request carries only the beauty and the one-step choice. It is kept
// for the answer, which writes it into the local records before the refresh reads them.
void promote(const Ref<ListBoard>& board, std::int64_t beautyId, std::int64_t level) {
    wives().action10409(beautyId, kRankUp,
                        {[board, beautyId, level](const json::value&) {
                             // The record and the ranks' table follow the server.
                             wives().setWivesInfo(beautyId, "Position", level);
                             wives().setWivesPosition(1, level, beautyId);
                             // The board may have been closed while the answer was on its way.
                             if (auto* b = board.get()) b->refresh();
                         },
                         board->owner()});
}

ListRow rowOf(const Ref<ListBoard>& board, const modules::RoleBeauty& beauty) {
    const auto rank = wives().getWivesPositionName(beauty.BeautyId);
    ListRow row{.picture = fmt::format("assets/unpack/character/wives/head/{}.png", beauty.BeautyId),
                .title = wives().wivesName(beauty.BeautyId),
                .text = rank ? *rank : ui().langFile("HaremScene_Txt_NoRank")};
    const auto* next = wives().get_wives_position(beauty.position() + 1);
    // Three outcomes: a promotion button, the next rank's needs when a next rank exists, or the
    // highest-rank mark when the table has no row for it. At position 2 the row for 3 decides.
    if (wives().canUpPos(beauty.BeautyId)) {
        row.buttonText = ui().langFile("HaremScene_Btn_Promote");
        // Captures plain values, since the beauty's record may change before the tap.
        row.onButton = [board, id = beauty.BeautyId, level = beauty.position() + 1] { promote(board, id, level); };
    } else if (next) {
        row.text += "\n" + toolkit::langFill("HaremScene_Txt_Needs", {{"rank", next->PositionName},
                                                                      {"intimacy", next->NeedIntimacy},
                                                                      {"charm", next->NeedCharm}});
        row.state = ui().langFile("HaremScene_Txt_NotYet");
    } else {
        row.state = ui().langFile("HaremScene_Txt_Highest");
    }
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    std::vector<ListRow> rows;
    for (const auto* beauty : wives().get_wives_unlock()) rows.push_back(rowOf(board.self(), *beauty));
    return rows;
}

}  // namespace

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("HaremScene_Title"),
                                               .rows = rowsOf,
                                               .emptyText = ui().langFile("HaremScene_Txt_Empty"),
                                               .onClose = params.callBackFunc});
    board->name = kName;
    // The ranks are read anew for each visit, so that the screen opened by name shows them as well.
    wives().action10410({[board](const json::value&) {
                             if (auto* b = board.get()) b->refresh();
                         },
                         board->owner()});
    return board;
}

}  // namespace ost::scene::haremScene
