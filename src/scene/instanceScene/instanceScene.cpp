/*
 * Builds the boss screen as a list board with two tabs, drawn from the instance module's windows,
 * current boss and ministers. Control runs in a loop of request, answer and refresh. `new_` asks
 * for the windows; their answer refreshes the board, whose rows function then asks for the open
 * tab's boss, and that answer refreshes it again. The shared `loaded` marker ends the loop: once
 * it equals the tab, drawing sends no further request.
 */
#include "scene/instanceScene/instanceScene.hpp"

#include <fmt/format.h>

#include <memory>
#include <tuple>

#include "frame/client.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::instanceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::InstanceMod;
using platform::Ref;
using toolkit::ui;

namespace {

// The tabs count from 1, which leaves 0 free in `loaded` to mean that the windows have answered
// but no boss has been asked for.
constexpr int kSingleTab = 1, kGlobalTab = 2;
constexpr int kRunning = 2;
constexpr double kHeaderHeight = 100, kFirstLineY = 28, kSecondLineY = 70, kLineSize = 24;
constexpr int kLineColour = 1010;
constexpr bool kNoHeadShot = false;

InstanceMod& instance() { return frame::mod<InstanceMod>(); }

bool isGlobal(int tab) { return tab == kGlobalTab; }

/// Whether the tab's window runs now: the single boss while its window is open, the global one in its own.
bool running(int tab) {
    // The two windows overlap at index 3, where both tabs run. Index 2 opens only the single boss,
    // index 4 only the global one, and any other index neither.
    const int index = std::get<0>(instance().check_time());
    return isGlobal(tab) ? index == 3 || index == 4 : index == 2 || index == 3;
}

std::string ministerName(std::int64_t id) {
    // A minister without a settings row is shown by its id, so the row still has a title.
    const auto* row = frame::mod<modules::MinisterMod>().get_minister_setting(id);
    return row ? row->Name : std::to_string(id);
}

std::string bossName(int tab) {
    if (isGlobal(tab)) return ui().langFile("InstanceScene_Txt_GlobalBoss");
    // The single boss's name depends on the enemy the module holds now; if its id has no row in
    // the table, the general text stands in.
    const auto* row = instance().get_normal_boss(instance().get_cur_enemy().id);
    return row ? row->Name : ui().langFile("InstanceScene_Txt_SingleBoss");
}

/// The boss and its window are read anew: on opening, on a tab change and after each attack.
void load(const Ref<ListBoard>& board, int tab) {
    // Outside the window no boss is asked for; the header shows the window's times instead.
    if (!running(tab)) return;
    instance().netBossInfomation(isGlobal(tab), {[board] {
                                                     if (auto* b = board.get()) b->refresh();
                                                 },
                                                 board->owner()});
}

void attack(const Ref<ListBoard>& board, int tab, std::int64_t ministerId) {
    instance().netAttack(isGlobal(tab), kNoHeadShot, ministerId,
                         {[board, ministerId](const modules::BossAnswer* answer) {
                              // The callback also runs with a null answer, which is reported as
                              // the boss being away. The board is refreshed in both cases, so the
                              // minister's row and the hit points follow the module.
                              toolkit::common::prompt(answer ? toolkit::langFill("InstanceScene_Txt_Attacked",
                                                                                 {{"name", ministerName(ministerId)}})
                                                             : ui().langFile("InstanceScene_Txt_BossAway"));
                              if (auto* b = board.get()) b->refresh();
                          },
                          board->owner()});
}

void restore(const Ref<ListBoard>& board, int tab, std::int64_t ministerId) {
    // The board's own refresh is the whole reaction to the answer. It is moved into one of the two
    // requests, as only one branch runs.
    auto done = board->refresher();
    if (isGlobal(tab))
        instance().netGlobalUseItem(ministerId, std::move(done));
    else
        instance().netSingleUseItem(ministerId, std::move(done));
}

ListRow ministerRow(const Ref<ListBoard>& board, int tab, const modules::InstanceMinister& m) {
    const std::int64_t id = m.minister.CounsellorId;
    ListRow row{.picture = fmt::format("assets/unpack/character/servant/head/{}.png", id),
                .title = ministerName(id),
                .text = toolkit::langFill("InstanceScene_Txt_Power", {{"num", m.BattleNum}})};
    // State 0 offers the attack and state 1 the restoring item; any other state leaves only a
    // text, with nothing to press. The buttons capture the id by value, because `m` refers to the
    // module's list, which may change before the press.
    if (m.BattleState == 0) {
        row.buttonText = ui().langFile("InstanceScene_Btn_Attack");
        row.onButton = [board, tab, id] { attack(board, tab, id); };
    } else if (m.BattleState == 1) {
        row.buttonText = ui().langFile("InstanceScene_Btn_Restore");
        row.onButton = [board, tab, id] { restore(board, tab, id); };
    } else {
        row.state = ui().langFile("InstanceScene_Txt_HasAttacked");
    }
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int tab) {
    const auto self = board.self();
    std::vector<ListRow> rows;
    // Ministers are listed only while there is a boss to fight. A `max_hp` of 0 is what the header
    // reports as cleared, so the two tests must stay alike. The credits row is added in every
    // case, which keeps the store reachable outside the windows.
    const auto& boss = instance().get_cur_enemy();
    if (running(tab) && boss.max_hp > 0)
        for (const auto& m : instance().getInstanceData().counsellors) rows.push_back(ministerRow(self, tab, m));
    rows.push_back({.title = ui().langFile("InstanceCreditsDialog_Title"),
                    .text = ui().langFile("InstanceScene_Txt_Credits"),
                    .buttonText = ui().langFile("InstanceScene_Btn_Open"),
                    .onButton = [] { gameUI::skipScene::show(gameUI::skipScene::INSTANCECREDITS_DIALOG); }});
    return rows;
}

void addHeader(ListBoard& board, platform::Group& header, int tab) {
    const auto [single, global] = instance().getInstanceTime();
    const auto& window = isGlobal(tab) ? global : single;
    const auto& boss = instance().get_cur_enemy();
    // The first line names the boss. The second shows one of three things: the window's times
    // while it is closed, the hit points while a boss stands (300 of 1000, say), or the cleared
    // text.
    std::string first = bossName(tab), second;
    if (!running(tab))
        second = toolkit::langFill("InstanceScene_Txt_Window", {{"time", window}});
    else if (boss.max_hp > 0)
        second = toolkit::langFill("InstanceScene_Txt_HitPoints", {{"hp", boss.cur_hp}, {"max", boss.max_hp}});
    else
        second = ui().langFile("InstanceScene_Txt_Cleared");
    board.addHeaderLine(header, first, kFirstLineY, kLineSize, kLineColour);
    board.addHeaderLine(header, second, kSecondLineY, kLineSize, kLineColour);
}

}  // namespace

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    // The tab whose boss was asked for last; -1 until the windows have answered.
    auto loaded = std::make_shared<int>(-1);
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("InstanceScene_Title"),
         .tabs = {ui().langFile("InstanceScene_Tab_Single"), ui().langFile("InstanceScene_Tab_Global")},
         .rows =
             [loaded](ListBoard& b, int tab) {
                 // Each tab asks for its own boss when it is shown: the module keeps one boss at a time.
                 if (*loaded >= 0 && *loaded != tab) *loaded = tab, load(b.self(), tab);
                 // Draws what the module holds at this moment; the boss just asked for appears
                 // with the refresh its answer brings. The marker is set before the request, so
                 // that refresh finds the tab already recorded.
                 return rowsOf(b, tab);
             },
         .header = addHeader,
         .headerHeight = kHeaderHeight,
         .onClose = params.callBackFunc});
    board->name = kName;
    // The windows are read anew for each visit, so that the screen opened by name shows them as well; then the boss
    // of the open tab.
    instance().netGetInstanceInfo({[board, loaded] {
                                       *loaded = 0;
                                       // The marker must be 0 before this refresh: at -1 the rows
                                       // function would skip the boss request and the open tab
                                       // would stay without its boss.
                                       if (auto* b = board.get()) b->refresh();
                                   },
                                   board->owner()});
    return board;
}

}  // namespace ost::scene::instanceScene
