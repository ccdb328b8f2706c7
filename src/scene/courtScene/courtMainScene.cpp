/*
 * Shows the player's court fight on one tab and the score rank on the other, both drawn from
 * CourtMod's record and a Rank shared by the board's handlers. Opening requests the court record
 * and then the rank, whose answer refreshes the board. The fight tab turns the record into the
 * steps now open: a sortie, duels or a settlement. Each press sends a request and its answer
 * redraws the rows, so the state of the fight is kept in the module and not here.
 */
#include "scene/courtScene/courtMainScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/campaign/duelMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::courtScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::CourtMod;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 60, kLineY = 30, kLineSize = 24;
constexpr int kLineColour = 1010;
// Tabs count from 1, so this is the second title given in new_; other numbers show the fight.
constexpr int kRankTab = 2;
// Values of attack_status. A lost fight still waits for its settlement, and fightRows offers no
// sortie until the status has changed.
constexpr std::int64_t kFightRunning = 1, kFightLost = 2;
constexpr std::int64_t kPlainSettlement = 0;  // settled without buying an effect

CourtMod& court() { return frame::mod<CourtMod>(); }

/// The score rank, fetched when the screen opens and after each settlement.
struct Rank {
    // Empty until the first rank answer, so the rank tab has no rows before then. The order of the
    // lines gives the places.
    std::vector<modules::CourtRankLine> lines;
    modules::CourtMyRank mine;
};
using RankPtr = std::shared_ptr<Rank>;

std::string ministerName(std::int64_t id) {
    const auto* row = frame::mod<modules::MinisterMod>().get_minister_setting(id);
    return row ? row->Name : std::to_string(id);
}

// An absent revenge_attack_status counts as 0, that is, no challenge.
bool inChallenge() { return court().getMyCourtData().revenge_attack_status.value_or(0) > 0; }
// A challenge counts as a running fight even when attack_status says otherwise.
bool fighting() { return inChallenge() || court().getMyCourtData().attack_status == kFightRunning; }

void fetchRank(const Ref<ListBoard>& board, const RankPtr& rank) {
    court().netRankData(
        {[board, rank](const std::vector<modules::CourtRankLine>& lines, const modules::CourtMyRank& me) {
             // Stored before the refresh, since rankRows and addHeader read the shared Rank during
             // the redraw.
             rank->lines = lines, rank->mine = me;
             if (auto* b = board.get()) b->refresh();
         },
         board->owner()});
}

void duel(const Ref<ListBoard>& board, std::int64_t ministerId) {
    // Taken before the request, because the result is judged by comparing scores. From 120, a
    // record of 122 at the answer means won, while 120 or 118 means lost. This needs the module's
    // record to be up to date when the handler runs.
    const std::int64_t before = court().getMyCourtData().score;
    court().netBattle(ministerId, {[board, before] {
                                       const bool won = court().getMyCourtData().score > before;
                                       toolkit::common::prompt(
                                           ui().langFile(won ? "CourtMainScene_Txt_Won" : "CourtMainScene_Txt_Lost"));
                                       if (auto* b = board.get()) b->refresh();
                                   },
                                   board->owner()});
}

void settle(const Ref<ListBoard>& board, const RankPtr& rank) {
    court().action10815(kPlainSettlement,
                        {[board, rank](const modules::CourtSettlement& s) {
                             toolkit::common::prompt(toolkit::langFill(
                                 "CourtMainScene_Txt_Settled", {{"skill", s.skillExpAdd}, {"book", s.bookExpAdd}}));
                             // A settlement may change the score, so the rank is fetched again;
                             // the board is refreshed by that second answer and not by this one.
                             fetchRank(board, rank);
                         },
                         board->owner()});
}

// Builds the rows from three states. With no fight there is a sortie, during a fight there are
// duels and perhaps a settlement, and after a loss there is only the settlement. In the last two,
// settling needs a counsellor_id other than 0.
std::vector<ListRow> fightRows(const Ref<ListBoard>& self, const RankPtr& rank) {
    const auto& my = court().getMyCourtData();
    std::vector<ListRow> rows;
    if (!fighting() && my.attack_status != kFightLost) {
        // The button turns grey at 0 sorties left, while the row stays to show the count.
        ListRow sortie{.title = ui().langFile("CourtMainScene_Row_Sortie"),
                       .text = toolkit::langFill("CourtMainScene_Row_SortieText", {{"num", my.remain_attack_times}}),
                       .buttonText = ui().langFile("CourtMainScene_Btn_Sortie"),
                       .buttonGray = my.remain_attack_times < 1,
                       .onButton = [self] { court().netUseSortie(self->refresher()); }};
        rows.push_back(std::move(sortie));
    }
    if (fighting()) {
        // The minister who won his last duel fights on against the next rival.
        if (my.counsellor_id != 0 && court().getIsAllKill() == 0)
            rows.push_back({.title = ministerName(my.counsellor_id),
                            .text = ui().langFile("CourtMainScene_Row_FightOnText"),
                            .buttonText = ui().langFile("CourtMainScene_Btn_Fight"),
                            .onButton = [self, id = my.counsellor_id] { duel(self, id); }});
        const auto [available, eligible, attacked] = court().getBattleCounsellor();
        for (const auto& m : available)
            rows.push_back({.title = ministerName(m.CounsellorId),
                            .text = toolkit::langFill("CourtMainScene_Row_MinisterText", {{"lv", m.Lv}}),
                            .buttonText = ui().langFile("CourtMainScene_Btn_Fight"),
                            .onButton = [self, id = m.CounsellorId] { duel(self, id); }});
        // The note hangs on eligible and not on available: if eligible has entries but available
        // is empty, neither duel rows nor the note are added here.
        if (eligible.empty())
            rows.push_back({.title = ui().langFile("CourtMainScene_Row_NoMinister"),
                            .text = ui().langFile("CourtMainScene_Row_NoMinisterText")});
    }
    // Settling is offered during a running fight as well, so the player can stop before a loss.
    if ((fighting() || my.attack_status == kFightLost) && my.counsellor_id != 0)
        rows.push_back(
            {.title = ui().langFile("CourtMainScene_Row_Settle"),
             .text = toolkit::langFill("CourtMainScene_Row_SettleText", {{"name", ministerName(my.counsellor_id)}}),
             .buttonText = ui().langFile("CourtMainScene_Btn_Settle"),
             .onButton = [self, rank] { settle(self, rank); }});
    return rows;
}

std::vector<ListRow> rankRows(const RankPtr& rank) {
    std::vector<ListRow> rows;
    // Places are counted from the order of the list, not read from the lines: the first line gets
    // 1 because the count is raised before use.
    std::int64_t place = 0;
    for (const auto& line : rank->lines)
        rows.push_back({.title = toolkit::langFill("CourtMainScene_Row_Rank", {{"num", ++place}, {"name", line.Name}}),
                        .text = toolkit::langFill("CourtMainScene_Row_RankText", {{"num", line.Score}})});
    return rows;
}

// The player's own place comes from the fetched rank and the score on the fight tab from the court
// record, so the two can differ until the next rank answer.
void addHeader(ListBoard& board, platform::Group& header, int tab, const RankPtr& rank) {
    const auto& my = court().getMyCourtData();
    const std::string line =
        tab == kRankTab
            ? toolkit::langFill("CourtMainScene_Txt_MyRank", {{"num", rank->mine.Ranking}, {"score", rank->mine.Score}})
            : toolkit::langFill("CourtMainScene_Txt_Score", {{"score", my.score}, {"num", my.remain_attack_times}});
    board.addHeaderLine(header, line, kLineY, kLineSize, kLineColour);
}

}  // namespace

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto rank = std::make_shared<Rank>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("CourtMainScene_Title"),
         .tabs = {ui().langFile("CourtMainScene_Tab_Fight"), ui().langFile("CourtMainScene_Tab_Rank")},
         .rows = [rank](ListBoard& b, int tab) { return tab == kRankTab ? rankRows(rank) : fightRows(b.self(), rank); },
         .header = [rank](ListBoard& b, platform::Group& h, int tab) { addHeader(b, h, tab, rank); },
         .headerHeight = kHeaderHeight,
         .emptyText = ui().langFile("CourtMainScene_Txt_Empty"),
         .onClose = params.callBackFunc});
    board->name = kName;
    // The court's record is read anew for each visit, so that the screen opened by name shows it as the jump's does.
    court().netCourtData({[board, rank] { fetchRank(board, rank); }, board->owner()});
    return board;
}

}  // namespace ost::scene::courtScene
