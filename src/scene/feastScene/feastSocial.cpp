/*
 * Builds the list boards and rows that hang off the feast board: famous feasts, invitations, the
 * guests row and the guest look-up. The module returned by `feast()` is the shared state: rows are
 * built from its server data, and buttons send its numbered actions. A board is put on screen
 * first with whatever the module already holds, then its list is requested and the answer
 * refreshes it. Requests carry a board's `owner()`, and the callbacks keep a `Ref` to the board
 * they act on.
 */
#include "scene/feastScene/feastSocial.hpp"

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/feastMod.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using fields::num;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::FeastMod;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr const char* kIcon = "assets/unpack/activity/icon/feast.png";
/// The invitation to the player's own feast; the other kinds belong to other screens of the server.
constexpr std::int64_t kInviteOwnFeast = 1;
/// How the invited player stands to the host, as the invitation list offers them.
constexpr std::int64_t kRelationListed = 1;

std::string text(std::string_view key) { return toolkit::langText(key); }
void toast(const std::string& message) { toolkit::common::prompt(message); }
FeastMod& feast() { return frame::mod<FeastMod>(); }

// Gives one shared empty object for a null pointer or for anything that is not an object, so
// callers can test `empty()` and read fields without checking the kind first. Being static, it
// stays valid behind the returned reference.
const json::object& objectOf(const json::value* v) {
    static const json::object kEmpty;
    return v && v->is_object() ? v->get_object() : kEmpty;
}
// Hands the id on as the JSON value it came as, number or string, with JSON null when the key is
// absent. The reference points into `o`, so a callback that runs later has to copy it, as the
// button captures below do.
const json::value& idOf(const json::object& o, std::string_view key) {
    static const json::value kNone;
    const auto* v = o.if_contains(key);
    return v ? *v : kNone;
}

// A type without a row in the table gives an empty name, so the title is still built.
std::string typeName(std::int64_t type) {
    const auto* row = feast().getFeastByType(type);
    return row ? row->Name : std::string();
}

/// Inserts a board over the feast board, as its child so that it goes with it.
Ref<ListBoard> over(const Ref<ListBoard>& feastBoard, gameUI::gameUi::ListBoardOptions options) {
    auto board = gameUI::gameUi::newListBoard(std::move(options));
    if (auto* parent = feastBoard.get()) gameUI::gameUi::insertListBoard(*parent, board);
    return board;
}

// Rows come in a fixed order: the two offers to host, the player's own famous feast, then the
// famous feasts running. With no feast hosted, 1 famous time left, an empty `SelfFeast` and three
// entries in the list, that makes 2 + 0 + 3 = 5 rows.
std::vector<ListRow> famousRows(ListBoard& board, const std::function<void()>& showFeast) {
    auto self = board.self();
    std::vector<ListRow> rows;
    // Shared by hosting and opening: this board goes first, then `showFeast` runs, so the feast is
    // not shown beneath the list. The board is checked because it may already be gone when the
    // answer arrives.
    const auto leave = [self, showFeast] {
        if (auto* b = self.get()) b->removeSelf();
        showFeast();
    };
    const bool hosting = !objectOf(feast().getServerData("SelfDinner")).empty();
    // Both conditions must hold: a player who already has a feast of their own gets no offer to
    // host, nor does one with no famous times left.
    if (!hosting && fields::num(feast().getServerData("FamousTimes")) > 0)
        for (std::int64_t type : {1, 2}) {
            ListRow host{.picture = kIcon,
                         .title = langFill("FeastScene_Txt_HostFamous", {{"type", typeName(type)}}),
                         .buttonText = text("FeastScene_Btn_Host")};
            host.onButton = [self, type, leave] {
                feast().action12451({{"DinnerType", type}, {"IsWiseKing", 1}, {"IsPublic", 1}},
                                    {[leave](const json::value&) { leave(); }, self->owner()});
            };
            rows.push_back(std::move(host));
        }
    const auto& mine = objectOf(feast().getServerData("SelfFeast"));
    if (!mine.empty()) {
        ListRow row{.picture = kIcon,
                    .title = text("FeastScene_Txt_MyFamous"),
                    .text = langFill("FeastScene_Txt_FeastScore", {{"score", num(mine, "Score")}}),
                    .buttonText = text("FeastScene_Btn_Refresh")};
        row.onButton = [self] {
            // Stays on this board: the answer only refreshes it, so that the score is read from
            // the module again.
            feast().action12453({[self](const json::value&) { self->refresh(); }, self->owner()});
        };
        rows.push_back(std::move(row));
    }
    const auto* list = feast().getServerData("FamousFeastList");
    if (list && list->is_array())
        for (const auto& v : list->get_array()) {
            // An entry that is not an object reads as empty here and is skipped along with truly
            // empty ones.
            const auto& f = objectOf(&v);
            if (f.empty()) continue;
            ListRow row{.picture = kIcon,
                        .title = langFill("FeastScene_Txt_FeastOf", {{"name", fields::textOf(f, "Nickname")},
                                                                     {"type", typeName(num(f, "DinnerWay"))}}),
                        .text = langFill("FeastScene_Txt_FeastScore", {{"score", num(f, "Score")}}),
                        .buttonText = text("FeastScene_Btn_Open")};
            // The id is copied into the button, since `f` refers into the module's list, which may
            // be replaced while the row still stands.
            row.onButton = [self, leave, id = idOf(f, "DinnerId")] {
                feast().action12457(id, {[leave](const json::value& a) {
                                             // Only Status 2 keeps the player here, with a
                                             // message. Status 0, or an answer that is no object,
                                             // goes on to `leave()`.
                                             if (a.is_object() && num(a.get_object(), "Status") == 2)
                                                 return toast(text("ChatScene_ChatDialog_Txt_Msg15_Tip9"));
                                             leave();
                                         },
                                         self->owner()});
            };
            rows.push_back(std::move(row));
        }
    return rows;
}

// Two requests in a row: the invitation, then the list again, and only the second answer refreshes
// the board, so that the player's row is built from the new `IsInvite`. The feast's `DinnerId` is
// read at the tap, not when the rows were built.
void invite(const Ref<ListBoard>& self, const json::value& roleId) {
    const auto& own = objectOf(feast().getServerData("SelfDinner"));
    feast().action12821(json::value(kInviteOwnFeast), idOf(own, "DinnerId"), roleId, json::value(kRelationListed),
                        {[self](const json::value&) {
                             toast(text("FeastScene_Txt_Invited"));
                             feast().action12820(kInviteOwnFeast, nullptr, std::nullopt,
                                                 {[self](const json::value&) { self->refresh(); }, self->owner()});
                         },
                         self->owner()});
}

// A list that is missing or is not an array gives no rows, the case the board's `emptyText` is
// there for.
std::vector<ListRow> inviteRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* list = feast().getServerData("FriendList");
    if (!list || !list->is_array()) return rows;
    for (const auto& v : list->get_array()) {
        const auto& p = objectOf(&v);
        if (p.empty()) continue;
        ListRow row{.picture = kIcon,
                    .title = fields::textOf(p, "Nickname"),
                    .text = langFill("FeastScene_Txt_Level", {{"lv", num(p, "Lv")}})};
        // A player already invited gets a state text in place of the button, so this row cannot
        // send a second invitation.
        if (num(p, "IsInvite") != 0) {
            row.state = text("FeastScene_Txt_InviteSent");
        } else {
            row.buttonText = text("FeastScene_Btn_Invite");
            row.onButton = [self, id = idOf(p, "RoleId")] { invite(self, id); };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Announces the feast on screen to the alliance and to the whole server at once.
void announce(const Ref<ListBoard>& self) {
    feast().action12459(json::value(1), json::value(1),
                        {[](const json::value& a) {
                             // An answer that is no object counts as success, as does Status 0; an
                             // object with another status, say 3, gives the refusal text.
                             const bool ok = !a.is_object() || num(a.get_object(), "Status") == 0;
                             toast(text(ok ? "FeastScene_Txt_Announced" : "FeastScene_Txt_AnnounceRefused"));
                         },
                         self->owner()});
}

}  // namespace

// `showFeast` is copied into the rows callback, because rows are built again on later refreshes,
// long after this call has returned.
void openFamousFeasts(const Ref<ListBoard>& feastBoard, std::function<void()> showFeast) {
    auto board = over(feastBoard, {.title = text("FeastScene_Txt_Famous"),
                                   .rows = [showFeast](ListBoard& b, int) { return famousRows(b, showFeast); },
                                   .header =
                                       [](ListBoard& b, platform::Group& g, int) {
                                           // The count is read when the header is built, not
                                           // captured at opening, so it can follow the values that
                                           // the request below brings.
                                           b.addHeaderLine(
                                               g,
                                               langFill("FeastScene_Txt_FamousLeft",
                                                        {{"num", fields::num(feast().getServerData("FamousTimes"))}}),
                                               20, 22, 1001);
                                       },
                                   .headerHeight = 64,
                                   .emptyText = text("FeastScene_Txt_NoFeast")});
    // Sent after the board is up; the player may close the board before the answer, hence the
    // check before refreshing.
    feast().action12452({[self = board](const json::value&) {
                             if (auto* b = self.get()) b->refresh();
                         },
                         board->owner()});
}

// Follows the same order as the famous feasts: board first, then the request. The arguments of the
// request match those in `invite`, so both load the same list.
void openInvitations(const Ref<ListBoard>& feastBoard) {
    auto board = over(feastBoard, {.title = text("FeastScene_Txt_InviteGuests"),
                                   .rows = [](ListBoard& b, int) { return inviteRows(b); },
                                   .emptyText = text("FeastScene_Txt_NoneToInvite")});
    feast().action12820(kInviteOwnFeast, nullptr, std::nullopt,
                        {[self = board](const json::value&) {
                             if (auto* b = self.get()) b->refresh();
                         },
                         board->owner()});
}

// Only builds the row; the caller places it in its own list. Both buttons keep the feast board,
// which becomes the parent of the invitation board and the owner of the announcement's request.
ListRow guestsRow(const Ref<ListBoard>& feastBoard) {
    ListRow row{.picture = kIcon,
                .title = text("FeastScene_Txt_InviteGuests"),
                .text = text("FeastScene_Txt_Announce"),
                .buttonText = text("FeastScene_Btn_Invite"),
                .button2Text = text("FeastScene_Btn_Announce")};
    row.onButton = [feastBoard] { openInvitations(feastBoard); };
    row.onButton2 = [feastBoard] { announce(feastBoard); };
    return row;
}

// The number asked for is `ShowId`, else `Rid`, else `RoleId`. An entry with only `RoleId` 7
// therefore asks with 7, and 7 is also kept as the guest's id should the answer name none.
void lookUpGuest(const Ref<ListBoard>& feastBoard, const json::object& entry) {
    // Seat entries name the guest by Rid, log entries by RoleId; either serves when no public number came.
    const auto& rid = entry.contains("Rid") ? entry.at("Rid") : idOf(entry, "RoleId");
    const auto& showId = entry.contains("ShowId") ? entry.at("ShowId") : rid;
    // `entry` is the caller's and may be gone by the time of the answer, so the id is copied. It
    // is wrapped in an object so that `textOf` can read it just like the answer's fields.
    feast().action12458(showId, {[feastBoard, known = json::object{{"Rid", rid}}](const json::value& a) {
                                     const auto& found = objectOf(&a);
                                     auto who = fields::textOf(found, "RoleId");
                                     if (who.empty()) who = fields::textOf(known, "Rid");
                                     chatScene::showRoleInformation({.rid = who,
                                                                     .showId = fields::textOf(found, "ShowId"),
                                                                     .parent = Ref<platform::Group>(feastBoard),
                                                                     .isFromFeast = true});
                                 },
                                 feastBoard->owner()});
}

}  // namespace ost::scene::feastScene
