/*
 * Draws the academy as a list board and sends what its buttons ask for. Each draw first reports
 * the finished studies, then builds a row for each open seat, followed by the rows that collect
 * all, fill the seats and open the next one. The seats, ministers and capacity are read from the
 * school module at each draw, so an action only has to send its request and redraw once the answer
 * is in. Handlers may outlast the view: they belong to the board's owner and check the board
 * before touching it. A timer redraws as well while a study runs.
 */
#include "scene/schoolScene/schoolScene.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/schoolMod.hpp"
#include "platform/time/scheduler.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::schoolScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::SchoolMod;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 70, kSeatsY = 34, kLineSize = 26;
constexpr int kLineColour = 1010;
constexpr std::int64_t kDefaultStudyCd = 600;
constexpr double kTickMs = 1000;

// A row of the table TcSchool: the seat that brings the capacity to Capacity costs NeedGold.
struct PriceRow {
    std::int64_t Capacity = 0;
    std::int64_t NeedGold = 0;
};
JSON_FIELDS(PriceRow, Capacity, NeedGold)

SchoolMod& school() { return frame::mod<SchoolMod>(); }
session::DataMod& data() { return frame::mod<session::DataMod>(); }

// The length of a study in seconds: the configured StudyCd, or 600 (ten minutes) when the
// configuration has none.
std::int64_t studyCd() { return data().getEnvCfg<std::int64_t>("StudyCd").value_or(kDefaultStudyCd); }

// Minutes are not folded into hours and seconds are padded to two digits: 65 gives 1:05 and 3600
// gives 60:00.
std::string clock(std::int64_t seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

// Falls back to the id as text, so that a minister without a settings row still gets a readable
// title.
std::string ministerName(std::int64_t id) {
    const auto* row = frame::mod<modules::MinisterMod>().get_minister_setting(id);
    return row ? row->Name : std::to_string(id);
}

/// Reports every study whose time is over as finished, as the module expects of its screen.
void markFinished() {
    // One reading of the time serves all seats. A finished study is reported again at each draw
    // for as long as it holds its seat.
    const std::int64_t now = data().getNowTime(), cd = studyCd();
    for (const auto& seat : school().getschoolInfo())
        if (seat.CounsellorId != 0 && timeLeft(seat.StudyTime, now, cd) == 0)
            school().setCompleteData(seat.CounsellorId);
}

// Null when nobody studies there: a seat entry whose CounsellorId is 0 counts as empty. The
// pointer leads into the module's own list, so use it at once and do not keep it in a handler.
const modules::StudySeat* seatAt(std::int64_t position) {
    for (const auto& seat : school().getschoolInfo())
        if (seat.StudyPosition == position && seat.CounsellorId != 0) return &seat;
    return nullptr;
}

/// The first unlocked minister who is not studying; 0 when every one is.
std::int64_t freeMinister() {
    // Takes the module's order as it is. An empty list also ends in 0, which seat() turns into a
    // prompt instead of a request.
    for (const auto& m : school().getDispathInfo())
        if (!school().selectschoolInfo(m.CounsellorId)) return m.CounsellorId;
    return 0;
}

void showGain(std::int64_t skill, std::int64_t book) {
    toolkit::common::prompt(toolkit::langFill("SchoolScene_Txt_Gain", {{"skill", skill}, {"book", book}}));
}

// The minister is chosen at the tap, not when the row is drawn, so one seated in the meantime is
// not picked again.
void seat(const Ref<ListBoard>& board, std::int64_t position) {
    const std::int64_t id = freeMinister();
    if (id == 0) return void(toolkit::common::prompt(ui().langFile("SchoolScene_Txt_NoMinister")));
    school().action10901({{.MinisterId = id, .Position = position}}, {[board](const std::vector<modules::SeatChoice>&) {
                                                                          if (auto* b = board.get()) b->refresh();
                                                                      },
                                                                      board->owner()});
}

// Goes by the minister's id, not by the seat's position.
void collect(const Ref<ListBoard>& board, std::int64_t id) {
    school().action10902(id, {[board](std::int64_t skill, std::int64_t book, bool, bool) {
                                  showGain(skill, book);
                                  if (auto* b = board.get()) b->refresh();
                              },
                              board->owner()});
}

void collectAll(const Ref<ListBoard>& board) {
    // The answer handler runs once for each study, long after this function has returned, so the
    // totals live in shared storage that its calls have in common.
    auto skill = std::make_shared<std::int64_t>(0), book = std::make_shared<std::int64_t>(0);
    school().action10903(
        {[board, skill, book](const modules::StudyGain& gain, const std::vector<modules::CompletedStudy>& all) {
             *skill += gain.increaseSkillExp, *book += gain.increaseAptlExp;
             // Only the last study shows the sum. With three studies gaining 10, 20 and 30 skill,
             // the calls with index 1 and 2 just add, and the one with index 3 shows 60.
             if (gain.index < all.size()) return;
             showGain(*skill, *book);
             // The last study leaves its seat after this call: the board redraws once the module is done.
             if (auto* b = board.get())
                 ui().scheduler().timer(0,
                                        [board] {
                                            if (auto* s = board.get()) s->refresh();
                                        },
                                        {.count = 1, .owner = b->owner()});
         },
         board->owner()});
}

void fillSeats(const Ref<ListBoard>& board) {
    school().action10907({[board](const std::vector<modules::ServerSeat>&) {
                              // The seats the academy chose are read back with their start times.
                              school().requireAcademy(board->refresher());
                          },
                          board->owner()});
}

// The refresher is the answer's handler: the redraw reads the capacity again and with it the next
// price.
void openSeat(const Ref<ListBoard>& board) { school().action10904(board->refresher()); }

// Looks for the row one above the present capacity: with 3 seats open, the one whose Capacity is
// 4. Empty when the table has no such row, which the board shows as all seats open.
std::optional<std::int64_t> nextSeatPrice() {
    const std::int64_t next = school().getCapacityLimit() + 1;
    for (const auto& row : data().getTcData<PriceRow>("TcSchool"))
        if (row.Capacity == next) return row.NeedGold;
    return std::nullopt;
}

// The caller passes `now` and `cd` so that all rows of one draw are judged at the same moment.
ListRow seatRow(const Ref<ListBoard>& self, std::int64_t position, std::int64_t now, std::int64_t cd) {
    const auto* s = seatAt(position);
    if (!s)
        return {.title = toolkit::langFill("SchoolScene_Row_Seat", {{"num", position}}),
                .text = ui().langFile("SchoolScene_Row_Empty"),
                .buttonText = ui().langFile("SchoolScene_Btn_Seat"),
                .onButton = [self, position] { seat(self, position); }};
    // A study begun at 1000 with a length of 600 has 65 seconds left at 1535: the row shows 1:05
    // and a gray button. From 1600 on it reads as finished and the button lights. The id is copied
    // because the handler must not rely on the seat entry still being there.
    const std::int64_t left = timeLeft(s->StudyTime, now, cd), id = s->CounsellorId;
    return {.title = toolkit::langFill("SchoolScene_Row_Studying", {{"num", position}, {"name", ministerName(id)}}),
            .text = left > 0 ? toolkit::langFill("SchoolScene_Row_TimeLeft", {{"time", clock(left)}})
                             : ui().langFile("SchoolScene_Row_Finished"),
            .buttonText = ui().langFile("SchoolScene_Btn_Collect"),
            .buttonGray = left > 0,
            .onButton = [self, id] { collect(self, id); }};
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    // Comes before the rows, so that what they read from the module, such as the studies ready for
    // collecting, already follows the reports.
    markFinished();
    const auto self = board.self();
    const std::int64_t now = data().getNowTime(), cd = studyCd();
    std::vector<ListRow> rows;
    // Seat positions count from 1 up to and including the capacity.
    for (std::int64_t p = 1; p <= school().getCapacityLimit(); ++p) rows.push_back(seatRow(self, p, now, cd));
    rows.push_back({.title = ui().langFile("SchoolScene_Row_CollectAll"),
                    .text = ui().langFile("SchoolScene_Row_CollectAllText"),
                    .buttonText = ui().langFile("SchoolScene_Btn_Collect"),
                    .buttonGray = school().getStudyData().empty(),
                    .onButton = [self] { collectAll(self); }});
    rows.push_back({.title = ui().langFile("SchoolScene_Row_Fill"),
                    .text = ui().langFile("SchoolScene_Row_FillText"),
                    .buttonText = ui().langFile("SchoolScene_Btn_Seat"),
                    .onButton = [self] { fillSeats(self); }});
    // Without a price the last row only says that all seats are open and gets neither button nor
    // handler.
    const auto price = nextSeatPrice();
    ListRow open{.title = ui().langFile("SchoolScene_Row_Open")};
    if (price) {
        open.text =
            toolkit::langFill("SchoolScene_Row_OpenText", {{"seat", school().getCapacityLimit() + 1}, {"num", *price}});
        open.buttonText = ui().langFile("SchoolScene_Btn_Open");
        open.onButton = [self] { openSeat(self); };
    } else {
        open.text = ui().langFile("SchoolScene_Row_AllOpen");
    }
    rows.push_back(std::move(open));
    return rows;
}

// Counts the taken seats among the open positions only, by the same test that decides whether a
// row is drawn as empty.
void addHeader(ListBoard& board, platform::Group& header, int) {
    std::int64_t used = 0;
    for (std::int64_t p = 1; p <= school().getCapacityLimit(); ++p) used += seatAt(p) ? 1 : 0;
    board.addHeaderLine(
        header, toolkit::langFill("SchoolScene_Txt_Seats", {{"used", used}, {"num", school().getCapacityLimit()}}),
        kSeatsY, kLineSize, kLineColour);
}

/// Redraws the board each second while a study still runs, so that its time left counts down and its Collect lights.
void tick(const Ref<ListBoard>& board) {
    // The timer goes on while no study runs and merely skips the redraw, so a study seated later
    // counts down without a new timer.
    ui().scheduler().timer(kTickMs,
                           [board] {
                               const std::int64_t now = data().getNowTime(), cd = studyCd();
                               const bool running =
                                   std::any_of(school().getschoolInfo().begin(), school().getschoolInfo().end(),
                                               [&](const modules::StudySeat& s) {
                                                   // The extra second brings one more redraw at the
                                                   // moment a study ends. Begun at 1000 with a length
                                                   // of 600, it has 0 left at 1600, but 1 by this
                                                   // measure, so the row still turns to finished; at
                                                   // 1601 the redraws stop.
                                                   return s.CounsellorId != 0 && timeLeft(s.StudyTime, now, cd + 1) > 0;
                                               });
                               if (auto* b = board.get(); b && running) b->refresh();
                           },
                           {.count = 0, .owner = board->owner()});
}

}  // namespace

// The end of the study less the present time, held at 0 so that a study long over never gives a
// negative time: 1000 + 600 - 1700 would be -100.
std::int64_t timeLeft(std::int64_t studyTime, std::int64_t now, std::int64_t cd) {
    return std::max<std::int64_t>(0, studyTime + cd - now);
}

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("SchoolScene_Title"),
                                               .rows = rowsOf,
                                               .header = addHeader,
                                               .headerHeight = kHeaderHeight,
                                               .onClose = params.callBackFunc});
    board->name = kName;
    // The seats are read anew for each visit, so that the screen opened by name shows them as the jump's does.
    school().requireAcademy(board->refresher());
    // Ends with the board, whose owner the timer is given.
    tick(board);
    return board;
}

}  // namespace ost::scene::schoolScene
