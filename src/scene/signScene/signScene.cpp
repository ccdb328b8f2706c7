/*
 * Builds the sign-in board out of the sign-in module's state and the static award tables. The
 * board calls rowsOf for the chosen tab and addHeader for the lines above it, and both read the
 * module afresh, so a refresh is enough to show a new state. Button handlers send the claim and
 * show its result through showClaimed. Sign-ins are counted over all cycles, and countOfDay turns
 * a day on screen into such a running count, on which both the award and the row's state depend.
 */
#include "scene/signScene/signScene.hpp"

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/economy/signMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::signScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::SignMod;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kCountY = 26, kDialogY = 66, kCountSize = 28, kDialogSize = 22;

struct CheckInAwardRow {
    std::int64_t AwardId = 0;
    json::value AwardList;
};
JSON_FIELDS(CheckInAwardRow, AwardId, AwardList)

struct SignTypeRow {
    std::int64_t Id = 0;
    std::string Dialog;
};
JSON_FIELDS(SignTypeRow, Id, Dialog)

SignMod& sign() { return frame::mod<SignMod>(); }
session::DataMod& data() { return frame::mod<session::DataMod>(); }
std::int64_t signedCount() { return sign().getSignInfo().CheckInDay.value_or(0); }

std::vector<gameUI::gameUi::IconItem> awardsOf(const json::value& pairs) {
    std::vector<gameUI::gameUi::IconItem> out;
    for (const auto& pair : modules::readAwardPairs(pairs)) out.push_back(gameUI::gameUi::IconItem::fromAward(pair));
    return out;
}

// Does nothing when the board no longer exists by the time the answer arrives.
void showClaimed(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->showClaimed();
}

// Needs a non-empty award table, which rowsOf checks. The row's running count is compared with the
// number of sign-ins made: up to it the day is signed, one past it is today's if the last sign-in
// was before today, and later days get neither state nor button. As the counts of the rows differ,
// at most one row can be signed.
ListRow dayRow(const Ref<ListBoard>& board, std::int64_t day, const std::vector<CheckInAwardRow>& awards) {
    const std::int64_t count = countOfDay(signedCount(), day, !sign().signedBeforeToday());
    // The awards run on through the table over the cycles and start again at its end: in a table
    // of 30 rows, count 30 takes index 29 and count 31 takes index 0.
    const auto& award = awards[std::size_t((count - 1) % std::int64_t(awards.size()))];
    ListRow row{.title = toolkit::langFill("SignScene_Txt_Day", {{"day", day}}), .awards = awardsOf(award.AwardList)};
    if (!row.awards.empty()) {
        // The first award becomes the row's icon and leaves the list, so that it is not shown
        // twice.
        row.item = row.awards.front();
        row.awards.erase(row.awards.begin());
    }
    if (count <= signedCount()) {
        row.state = ui().langFile("SignScene_Txt_Signed");
    } else if (count == signedCount() + 1 && sign().signedBeforeToday()) {
        row.text = ui().langFile("SignScene_Txt_Today");
        row.buttonText = ui().langFile("SignScene_Btn_Sign");
        row.onButton = [board] {
            sign().action11502({[board](const modules::SignInAnswer&) { showClaimed(board); }, board->owner()});
        };
    }
    return row;
}

// The claimed flags are matched to the table by position, so index must be the row's place in the
// unfiltered table. A missing or shorter flag list counts as not claimed.
ListRow cumulativeRow(const Ref<ListBoard>& board, const modules::SignCumulativeRow& cfg, std::size_t index) {
    const auto& flags = sign().getSignInfo().CumulativeList;
    const bool claimed = flags && index < flags->size() && (*flags)[index] != 0;
    const std::int64_t reached = SignMod::cycleDay(signedCount());
    // The rewards are one list of award pairs inside a list.
    const auto* outer = cfg.CumulativeRewards.if_array();
    ListRow row{
        .title = toolkit::langFill("SignScene_Txt_Cumulative", {{"day", cfg.CumulativeDays}}),
        .text = toolkit::langFill("SignScene_Txt_CumulativeHave", {{"have", reached}, {"need", cfg.CumulativeDays}}),
        .awards = awardsOf(outer && !outer->empty() ? outer->front() : json::value())};
    if (claimed) {
        row.state = ui().langFile("SignScene_Txt_Claimed");
        return row;
    }
    row.buttonText = ui().langFile("SignScene_Btn_Claim");
    // With 5 days reached and 7 needed the button is grey, yet it still has a handler, which then
    // prompts and sends nothing. The handler keeps the answer from when the row was built.
    row.buttonGray = reached < cfg.CumulativeDays;
    row.onButton = [board, days = cfg.CumulativeDays, ok = !row.buttonGray] {
        // The cast drops the prompt's result, so that the lambda returns nothing on both of its
        // paths.
        if (!ok) return (void)toolkit::common::prompt(ui().langFile("SignScene_Prompt_NotYet"));
        sign().action11507(days, {[board](const modules::CumulativeAnswer&) { showClaimed(board); }, board->owner()});
    };
    return row;
}

// Any tab other than kCumulative gives the days.
std::vector<ListRow> rowsOf(ListBoard& board, int tab) {
    std::vector<ListRow> rows;
    if (tab == kCumulative) {
        const auto& cfgs = data().getTcData<modules::SignCumulativeRow>("TcSignInCumulativeRewards");
        for (std::size_t i = 0; i < cfgs.size(); ++i) rows.push_back(cumulativeRow(board.self(), cfgs[i], i));
        return rows;
    }
    const auto& awards = data().getTcData<CheckInAwardRow>("TcCheckInAward");
    // dayRow takes a remainder by the table's size, which must not be zero.
    if (awards.empty()) return rows;
    for (std::int64_t day = 1; day <= SignMod::kCycleDays; ++day) rows.push_back(dayRow(board.self(), day, awards));
    return rows;
}

void addHeader(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(header,
                        toolkit::langFill("SignScene_Txt_Count",
                                          {{"num", SignMod::cycleDay(signedCount())}, {"max", SignMod::kCycleDays}}),
                        kCountY, kCountSize, 1010);
    const auto type = sign().getSignInfo().CheckTypeId;
    const auto* row = type ? data().findTcRow<SignTypeRow>("TcSignInType", {{"Id", *type}}) : nullptr;
    // The second line appears only when the state names a sign-in type and the table has a row for
    // it.
    if (row) board.addHeaderLine(header, row->Dialog, kDialogY, kDialogSize, 1002);
}

}  // namespace

// The result is the sign-ins made before the shown cycle plus the day. After 23 sign-ins, 2 of
// them in this cycle, the base is 21 and day 3 is count 24. After 21 sign-ins the base is 0 while
// the last one was today, and 21 from the next day on, so day 1 is then count 22.
std::int64_t countOfDay(std::int64_t count, std::int64_t day, bool signedToday) {
    const std::int64_t reached = SignMod::cycleDay(count);
    // A finished cycle stays on screen for the day of its last sign-in; the next day opens a new one.
    const bool next = reached == SignMod::kCycleDays && !signedToday;
    return (next ? count : count - reached) + day;
}

Ref<ListBoard> signView(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("SignScene_Title"),
         .tabs = {ui().langFile("SignScene_Tab_Days"), ui().langFile("SignScene_Tab_Cumulative")},
         .tabIndex = params.tabIndex.value_or(kDays),
         .rows = rowsOf,
         .header = addHeader,
         .headerHeight = 90,
         .onClose = params.callBackFunc});
    board->name = kName;
    // The board is made before the query is sent because the query's callback is the board's own
    // refresher.
    sign().action11501(board->refresher());
    return board;
}

void defineSignScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                      gameUI::skipScene::JumpViews& views) {
    // One builder serves the jump view and the overlay, so the two cannot drift apart.
    auto build = [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(signView(p)); };
    views.define(kName, build);
    gameUI::gameUi::defineViewScene(scenes, catalogue, kName, frame::ScreenKind::Overlay, build);
}

}  // namespace ost::scene::signScene
