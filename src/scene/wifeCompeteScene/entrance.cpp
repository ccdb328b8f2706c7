/*
 * Shows the courtyard as a list board with three tabs, whose rows are built from the module's
 * window of rooms and a shared copy of the log. newEntrance fills that log from the answer handed
 * over, or enters the courtyard to get it. Each tab's rows come from rowsOf, and their buttons
 * check beauties and items locally before they send a request. After joining, opening, shielding
 * or seeing a guest out, reenter fetches the courtyard again, replaces the log and refreshes the
 * board, so the tabs don't patch their own state.
 */
#include "scene/wifeCompeteScene/entrance.hpp"

#include <memory>

#include "frame/client.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::wifeCompeteScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::CompeteLog;
using modules::CompeteRoom;
using modules::CourtyardAnswer;
using modules::WifeCompeteMod;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 60, kLineY = 30, kLineSize = 24;
constexpr int kLineColour = 1010;
constexpr int kRoomsTab = 1, kMineTab = 2, kLogTab = 3;
// A room has six seats, and the window is loaded in batches of 18 rooms.
constexpr std::int64_t kSeats = 6, kBatch = 18, kRoomTypes = 3;
// An invitation's item is the base plus the room's type: types 1 to 3 give 569, 570 and 571, just
// below the shield's 572.
constexpr std::int64_t kRoomItemBase = 568, kShieldItem = 572;
constexpr std::int64_t kHostSeat = 1, kOneShield = 1, kPlainSeating = 1;

/// A seat of a room, as the courtyard's answers carry it.
struct Seat {
    std::int64_t Pos = 0;
    std::int64_t RoleId = 0;
    std::string NickName;
    std::int64_t BeautyId = 0;
};
JSON_FIELDS(Seat, Pos, RoleId, NickName, BeautyId)

/// What the list shows of a room beyond what the module reads.
struct RoomDetail {
    std::string NickName;
    // Measured on the same clock as now(); a time that isn't later than now means no shield.
    std::int64_t ProtectEndTime = 0;
    // Holds the taken seats only and is searched by Pos: a position that isn't found is an empty
    // seat.
    std::vector<Seat> Seats;
};
JSON_FIELDS(RoomDetail, NickName, ProtectEndTime, Seats)

/// The log of the player's gathering, newest first.
struct Shown {
    // Shared by the board's row builder and the pending answers, so a log that arrives later is
    // seen by the next refresh.
    std::vector<CompeteLog> logs;
};
using ShownPtr = std::shared_ptr<Shown>;

WifeCompeteMod& compete() { return frame::mod<WifeCompeteMod>(); }
std::int64_t me() { return frame::mod<session::RoleMod>().getRid(); }
std::int64_t now() { return frame::mod<session::DataMod>().getNowTime(); }

std::string text(const std::string& key) { return std::string(ui().langFile(key)); }
std::string roomName(std::int64_t type) { return text("WifeCompeteScene_OpenRoomDialog_Txt" + std::to_string(type)); }
std::string artName(std::int64_t type) { return text("WifeCompeteScene_RoomDialog_Art" + std::to_string(type)); }

// A beauty without a setting gives an empty name instead of a null access.
std::string beautyName(std::int64_t id) {
    const auto* row = frame::mod<modules::WivesMod>().get_wives_setting(id);
    return row ? row->Name : std::string();
}

// Copies the rooms out of the window, so the rows don't depend on its list staying unchanged.
std::vector<CompeteRoom> windowRooms() {
    std::vector<CompeteRoom> rooms;
    for (const auto& [index, room] : compete().window().roomList) rooms.push_back(room);
    return rooms;
}

// The room is returned by value, as the list searched here is a temporary that ends with the loop.
std::optional<CompeteRoom> myRoom() {
    for (const auto& room : windowRooms())
        if (room.RoleId == me()) return room;
    return std::nullopt;
}

/// Enters the courtyard again, so that every tab shows the server's state after an action.
void reenter(const Ref<ListBoard>& board, const ShownPtr& shown) {
    compete().action18104({[board, shown](const CourtyardAnswer& a) {
                               // The log must be replaced before the refresh, which rebuilds the
                               // log tab from it.
                               shown->logs = a.LogList;
                               if (auto* b = board.get()) b->refresh();
                           },
                           board->owner()});
}

/// The seat a newcomer takes: the first empty one after the host's, else the last.
std::int64_t seatFor(const RoomDetail& d) {
    // With seats 1, 2 and 4 taken, 2 is passed over and 3 is returned. With all six taken the loop
    // finds nothing and the answer is 6.
    for (std::int64_t pos = kHostSeat + 1; pos <= kSeats; ++pos)
        if (std::ranges::find(d.Seats, pos, &Seat::Pos) == d.Seats.end()) return pos;
    return kSeats;
}

// None while the player has no beauty; callers must test this, since front() on an empty list is
// undefined.
std::optional<std::int64_t> firstBeauty() {
    const auto& wives = compete().window().wivesData;
    if (wives.empty()) return std::nullopt;
    return wives.front().BeautyId;
}

// The seat is chosen from the copy of the room that the row was built with, not from a fresh read.
void join(const Ref<ListBoard>& board, const ShownPtr& shown, const CompeteRoom& room) {
    const auto beauty = firstBeauty();
    if (!beauty) return void(toolkit::common::prompt(text("WifeCompeteScene_Txt_NoBeauty")));
    const auto detail = fromJson<RoomDetail>(room.raw);
    compete().action18108(
        room.Id, *beauty, seatFor(detail), kPlainSeating,
        {[board, shown, beauty = *beauty](const json::value& a) {
             // Only an integer Win of 1 counts as won. An answer that isn't an object, or lacks
             // the field, is told as lost instead of throwing.
             const auto* o = a.if_object();
             const auto* win = o ? o->if_contains("Win") : nullptr;
             const bool won = win && win->is_int64() && win->as_int64() == 1;
             toolkit::common::prompt(toolkit::langFill(
                 won ? "WifeCompeteScene_Txt_Seated" : "WifeCompeteScene_Txt_Lost", {{"name", beautyName(beauty)}}));
             // Done whether won or lost, as the log and the seats may have changed either way.
             reenter(board, shown);
         },
         board->owner()});
}

ListRow roomRow(const Ref<ListBoard>& board, const ShownPtr& shown, const CompeteRoom& room) {
    const auto detail = fromJson<RoomDetail>(room.raw);
    // The time left is the creation time plus the type's lifetime, less now: created at 1000 with
    // a lifetime of 3600, a room has 3000 left at 1600.
    const std::int64_t left = room.CreateTime + compete().roomLifetime(room.Type) - now();
    ListRow row{.item = gameUI::gameUi::IconItem({.ItemId = kRoomItemBase + room.Type, .Num = 1}),
                .title = toolkit::langFill("WifeCompeteScene_Row_Room",
                                           {{"host", detail.NickName}, {"room", roomName(room.Type)}}),
                .text = toolkit::langFill("WifeCompeteScene_Row_RoomText",
                                          {{"seats", std::int64_t(detail.Seats.size())},
                                           {"num", kSeats},
                                           {"time", modules::levy::homeSceneLogic::formatTime(left)}})};
    // The host is tested first, because she holds seat 1 and would otherwise be shown as a mere
    // guest. Only a player who is neither host nor seated gets the join button.
    if (room.RoleId == me())
        row.state = text("WifeCompeteScene_Txt_Yours");
    else if (std::ranges::find(detail.Seats, me(), &Seat::RoleId) != detail.Seats.end())
        row.state = text("WifeCompeteScene_Txt_InSeat");
    else {
        row.buttonText = text("WifeCompeteScene_Btn_Join");
        row.onButton = [board, shown, room] { join(board, shown, room); };
    }
    return row;
}

std::vector<ListRow> roomRows(const Ref<ListBoard>& board, const ShownPtr& shown) {
    // Expired rooms go before the rows are built, so none is listed with its time run out.
    compete().cleanAllExpiredRoom();
    std::vector<ListRow> rows;
    for (const auto& room : windowRooms()) rows.push_back(roomRow(board, shown, room));
    // A full batch may have more behind it.
    const std::int64_t end = compete().window().roomListEndIndex;
    // After 18 rooms the row asks from 19, after 36 from 37. An end of 20 means the last batch
    // came short, so there is no row, and 0 means nothing is loaded.
    if (end > 0 && end % kBatch == 0)
        rows.push_back({.title = text("WifeCompeteScene_Row_More"),
                        .buttonText = text("WifeCompeteScene_Btn_More"),
                        .onButton = [board, end] { compete().action18106(end + 1, board->refresher()); }});
    return rows;
}

// Both checks run before the request, so a player without a beauty or an invitation gets a prompt
// and nothing is sent. Type 2, for example, needs one of item 570.
void open(const Ref<ListBoard>& board, const ShownPtr& shown, std::int64_t type) {
    const auto beauty = firstBeauty();
    if (!beauty) return void(toolkit::common::prompt(text("WifeCompeteScene_Txt_NoBeauty")));
    if (frame::mod<modules::ItemMod>().getItemCount(kRoomItemBase + type) < 1)
        return void(toolkit::common::prompt(text("WifeCompeteScene_Txt_NoInvitation")));
    compete().action18105(type, *beauty,
                          {[board, shown](const json::value&) {
                               toolkit::common::prompt(text("WifeCompeteScene_Txt_Opened"));
                               // Once the courtyard is read again, the player's tab can show the
                               // new room in place of the offers.
                               reenter(board, shown);
                           },
                           board->owner()});
}

// All three types are offered even when the player holds no invitation; the icon shows the count,
// and open() refuses at the press.
std::vector<ListRow> openRows(const Ref<ListBoard>& board, const ShownPtr& shown) {
    std::vector<ListRow> rows;
    for (std::int64_t t = 1; t <= kRoomTypes; ++t) {
        const std::int64_t item = kRoomItemBase + t;
        rows.push_back({.item = gameUI::gameUi::IconItem(
                            {.ItemId = item, .Num = frame::mod<modules::ItemMod>().getItemCount(item)}),
                        .title = roomName(t),
                        .text = toolkit::langFill("WifeCompeteScene_Row_OpenText", {{"art", artName(t)}}),
                        .buttonText = text("WifeCompeteScene_Btn_Open"),
                        .onButton = [board, shown, t] { open(board, shown, t); }});
    }
    return rows;
}

// An empty seat has only its number and a note, the host's seat a state word, and a guest's seat
// the button that sees the guest out.
ListRow seatRow(const Ref<ListBoard>& board, const ShownPtr& shown, const CompeteRoom& room, std::int64_t pos,
                const RoomDetail& d) {
    const auto seat = std::ranges::find(d.Seats, pos, &Seat::Pos);
    if (seat == d.Seats.end())
        return {.title = toolkit::langFill("WifeCompeteScene_Row_Seat", {{"num", pos}}),
                .text = text("WifeCompeteScene_Txt_EmptySeat")};
    ListRow row{.title = toolkit::langFill("WifeCompeteScene_Row_SeatHeld",
                                           {{"num", pos}, {"name", beautyName(seat->BeautyId)}}),
                .text = seat->NickName};
    if (pos == kHostSeat) {
        row.state = text("WifeCompeteScene_Txt_Host");
    } else {
        row.buttonText = text("WifeCompeteScene_Btn_SeeOut");
        // Only the room's id and the position are kept, by value, since `room` and `d` are
        // references to the caller's locals.
        row.onButton = [board, shown, id = room.Id, pos] {
            compete().action18110(id, pos,
                                  {[board, shown](const json::value&) { reenter(board, shown); }, board->owner()});
        };
    }
    return row;
}

std::vector<ListRow> mineRows(const Ref<ListBoard>& board, const ShownPtr& shown) {
    const auto room = myRoom();
    // Without a room of her own the tab offers the rooms to open instead.
    if (!room) return openRows(board, shown);
    const auto detail = fromJson<RoomDetail>(room->raw);
    const std::int64_t shieldLeft = detail.ProtectEndTime - now();
    ListRow shield{.item = gameUI::gameUi::IconItem(
                       {.ItemId = kShieldItem, .Num = frame::mod<modules::ItemMod>().getItemCount(kShieldItem)}),
                   .title = text("WifeCompeteScene_Row_Shield"),
                   .text = shieldLeft > 0
                               ? toolkit::langFill("WifeCompeteScene_Txt_ShieldedFor",
                                                   {{"time", modules::levy::homeSceneLogic::formatTime(shieldLeft)}})
                               : text("WifeCompeteScene_Txt_Unshielded"),
                   .buttonText = text("WifeCompeteScene_Btn_Shield")};
    shield.onButton = [board, shown, id = room->Id] {
        // The count is read again at the press, because it may have changed since the row was
        // built.
        if (frame::mod<modules::ItemMod>().getItemCount(kShieldItem) < kOneShield)
            return void(toolkit::common::prompt(text("WifeCompeteScene_Txt_NoShield")));
        compete().action18109(id, kOneShield,
                              {[board, shown](const json::value&) { reenter(board, shown); }, board->owner()});
    };
    std::vector<ListRow> rows{std::move(shield)};
    // Runs over the positions rather than the seat list, so empty seats get their rows too: the
    // tab has seven rows, the shield and six seats.
    for (std::int64_t pos = 1; pos <= kSeats; ++pos) rows.push_back(seatRow(board, shown, *room, pos, detail));
    return rows;
}

std::vector<ListRow> logRows(const ShownPtr& shown) {
    const auto room = myRoom();
    std::vector<ListRow> rows;
    // An entry the module has no text for is left out. The player's room goes along with each
    // entry and may be none.
    for (const auto& entry : shown->logs)
        if (const auto line = compete().getLogTextCfg(entry, room)) rows.push_back({.title = line->text});
    return rows;
}

// Any tab number other than the second and third gives the room list.
std::vector<ListRow> rowsOf(ListBoard& board, int tab, const ShownPtr& shown) {
    const auto self = board.self();
    if (tab == kMineTab) return mineRows(self, shown);
    if (tab == kLogTab) return logRows(shown);
    return roomRows(self, shown);
}

void addHeader(ListBoard& board, platform::Group& header) {
    std::int64_t count = 0;
    // A counter that is missing or isn't an integer shows as 0.
    if (const auto v = compete().getServerData("DayBtyVsTimes"); v && v->is_int64()) count = v->as_int64();
    board.addHeaderLine(header, toolkit::langFill("WifeCompeteScene_Txt_Today", {{"num", count}}), kLineY, kLineSize,
                        kLineColour);
}

}  // namespace

Ref<ListBoard> newEntrance(const gameUI::skipScene::JumpParams& params) {
    auto shown = std::make_shared<Shown>();
    // The pointer form of any_cast gives null when the jump handed over nothing, or something of
    // another type, where the reference form would throw.
    const auto* handed = std::any_cast<CourtyardAnswer>(&params.respond);
    if (handed) shown->logs = handed->LogList;
    auto board =
        gameUI::gameUi::newListBoard({.title = text("WifeCompeteScene_Title"),
                                      .tabs = {text("WifeCompeteScene_Tab_Rooms"), text("WifeCompeteScene_Tab_Mine"),
                                               text("WifeCompeteScene_Tab_Log")},
                                      .rows = [shown](ListBoard& b, int tab) { return rowsOf(b, tab, shown); },
                                      .header = [](ListBoard& b, platform::Group& h, int) { addHeader(b, h); },
                                      .headerHeight = kHeaderHeight,
                                      .emptyText = text("WifeCompeteScene_Txt_Empty"),
                                      .onClose = params.callBackFunc});
    board->name = kName;
    // Opened by name, the courtyard is entered from here.
    if (!handed) reenter(board, shown);
    return board;
}

}  // namespace ost::scene::wifeCompeteScene
