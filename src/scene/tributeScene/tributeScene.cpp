/*
 * Lists the unlocked countries with the state of their tribute, as judged by the tribute module
 * from its country records. Opening the board requests those records and starts a timer that
 * redraws the rows while a tribute is on its way. Taking a tribute changes the same records
 * locally once the server has answered, so the rows and the timer see it without another request.
 * All the rows are rebuilt at each refresh and keep no state of their own.
 */
#include "scene/tributeScene/tributeScene.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "platform/time/scheduler.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::tributeScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::TributeMod;
namespace TributeState = modules::TributeState;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 60, kLineY = 30, kLineSize = 24;
constexpr int kLineColour = 1010;
constexpr double kTickMs = 1000;

TributeMod& tribute() { return frame::mod<TributeMod>(); }
std::int64_t now() { return frame::mod<session::DataMod>().getNowTime(); }

// Hours are neither padded nor turned into days: 3725 seconds give 1:02:05 and 90000 give
// 25:00:00.
std::string clock(std::int64_t seconds) {
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Nothing is changed at the tap: the records are written in the answer's callback, and before
// showClaimed, so whatever the board draws from then on counts this tribute as taken.
void take(const Ref<ListBoard>& board, std::int64_t countryId) {
    tribute().action12002(countryId, {[board, countryId](const modules::TributeAnswer&) {
                                          // The office counts the tribute taken, as the server did.
                                          const auto& records = tribute().getServerDatas();
                                          // The count can only be raised from a known one, such as
                                          // 2 to 3, so a country without a record is passed over
                                          // here.
                                          if (const auto it = records.find(countryId); it != records.end())
                                              tribute().setServerDatas(countryId, "TributeTimes",
                                                                       it->second.TributeTimes + 1);
                                          // The time is read when the answer comes, not when the
                                          // button was tapped.
                                          tribute().setServerDatas(countryId, "LastTributeRefrshTimeUnix", now());
                                          if (auto* b = board.get()) b->showClaimed();
                                      },
                                      board->owner()});
}

// The judged state decides the row: ready gives a button, waiting gives the time left, and any
// other state shows the tributes as spent. The second value, left, is used only while waiting.
ListRow countryRow(const Ref<ListBoard>& self, const modules::TcCountryRow& country) {
    const auto [state, left] = tribute().judgeIsTribute(country.Id);
    ListRow row{.title = country.Country};
    // An award is a pair of item id and number; an entry with fewer than two values is skipped, as
    // reading it would run past its end.
    for (const auto& pair : tribute().getAwardItem(country))
        if (pair.size() >= 2) row.awards.push_back(IconItem::fromAward({.itemId = pair[0], .num = pair[1]}));
    if (state == TributeState::kReady) {
        row.text = ui().langFile("TributeScene_Txt_Ready");
        row.buttonText = ui().langFile("TributeScene_Btn_Take");
        // The id is copied, so the handler does not hold on to the country row.
        row.onButton = [self, id = country.Id] { take(self, id); };
    } else if (state == TributeState::kWaiting) {
        row.text = toolkit::langFill("TributeScene_Txt_Waiting", {{"time", clock(left)}});
        row.state = ui().langFile("TributeScene_Txt_OnTheWay");
    } else {
        row.text = ui().langFile("TributeScene_Txt_Spent");
        row.state = ui().langFile("TributeScene_Txt_Done");
    }
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    const auto self = board.self();
    std::vector<ListRow> rows;
    // A country that is still locked gets no row at all; when none is unlocked the list is empty
    // and the board has its empty text to show.
    for (const auto& country : tribute().getCountryDatas())
        if (tribute().judgeCountryIsUnlock(country.Id)) rows.push_back(countryRow(self, country));
    return rows;
}

// The first number is the count of country records, not of the rows below, and the second is the
// module's limit on tributes.
void addHeader(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(
        header,
        toolkit::langFill("TributeScene_Txt_Countries", {{"num", std::int64_t(tribute().getServerDatas().size())},
                                                         {"times", tribute().getMaxTribute()}}),
        kLineY, kLineSize, kLineColour);
}

/// Redraws the office each second while a tribute is on its way, so that its time counts down and its button comes.
void tick(const Ref<ListBoard>& board) {
    // A count of 0 lets the timer repeat without end, so it is the board as its owner that stops
    // it.
    ui().scheduler().timer(kTickMs,
                           [board] {
                               bool waiting = false;
                               // The states are judged from the records at each tick, so a tribute
                               // taken since the last one is noticed without being told.
                               for (const auto& [id, record] : tribute().getServerDatas())
                                   waiting = waiting || tribute().judgeIsTribute(id).first == TributeState::kWaiting;
                               // With nothing on its way the rows are left as they are, which
                               // spares the board a rebuild every second.
                               if (auto* b = board.get(); b && waiting) b->refresh();
                           },
                           {.count = 0, .owner = board->owner()});
}

}  // namespace

// The board is returned at once and may first show the records the module already holds; the
// answer to 12001 then refreshes it.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("TributeScene_Title"),
                                               .rows = rowsOf,
                                               .header = addHeader,
                                               .headerHeight = kHeaderHeight,
                                               .emptyText = ui().langFile("TributeScene_Txt_Empty"),
                                               .onClose = params.callBackFunc});
    board->name = kName;
    // The country records are read anew for each visit, so that the screen opened by name shows them as well.
    tribute().action12001({[board](const modules::CountryListAnswer&) {
                               if (auto* b = board.get()) b->refresh();
                           },
                           board->owner()});
    // The timer needs the finished board, both to refresh it and as its owner.
    tick(board);
    return board;
}

}  // namespace ost::scene::tributeScene
