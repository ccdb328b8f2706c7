// The older feast: a plain list board over its module. The hall tab lists hosting, the player's own feast, the
// feasts to attend and the store; the feast tab shows the feast on screen with its score and points, the host's away
// summary and its numbered seats, where a guest picks a way of attending for a free seat.

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/activities/feastModOld.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "scene/feastScene/feastScene.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using fields::num;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::FeastModOld;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr const char* kIcon = "assets/unpack/activity/icon/feast.png";
// Tab numbers start at 1 and follow the order of `.tabs` in newOldFeastBoard; the rows and header
// callbacks compare against them, so moving a tab there means renumbering here.
enum Tab { kHallTab = 1, kFeastTab };
/// The way of attending that makes trouble: it lowers the host's score.
constexpr std::int64_t kTroubleWay = 4;

std::string text(std::string_view key) { return toolkit::langText(key); }
FeastModOld& feast() { return frame::mod<FeastModOld>(); }

// Each inner list is read as {item id, count}, and one with fewer than two numbers is skipped:
// {{5, 10}, {7}} leaves a single record, item 5 with count 10, for the item module to word.
std::string costText(const std::vector<std::vector<std::int64_t>>& cost) {
    std::vector<modules::ItemRecord> records;
    for (const auto& c : cost)
        if (c.size() >= 2) records.push_back({.ItemId = c[0], .Num = c[1]});
    return frame::mod<modules::ItemMod>().itemListLine(records);
}

// A type missing from the table gives an empty name rather than an exception, so a feast of an
// unknown type still gets its row and header.
std::string typeName(std::int64_t type) {
    const auto& types = feast().getFeastTypeData();
    const auto it = types.find(type);
    return it == types.end() ? std::string() : it->second.Name;
}

std::string wayName(std::int64_t way) {
    const auto& ways = feast().getJoinFeastTypeData();
    const auto it = ways.find(way);
    return it == ways.end() ? std::string() : it->second.Name;
}

// True only when the player's own show id is present and both ids read as integers that are equal.
// A missing or unreadable id therefore counts as someone else's feast, and feastRows then leaves
// out the away summary.
bool isMine(const json::value& showId) {
    std::int64_t a = 0, b = 0;
    const auto mine = frame::mod<session::RoleMod>().getRoleBase<json::value>("ShowId");
    return mine && jsondetail::readInteger(showId, a) && jsondetail::readInteger(*mine, b) && a == b;
}

/// The seat a guest is choosing a way of attending for; 0 while none is.
struct Choice {
    // A seat counts as chosen only above 0. An empty seat's button sets this, and picking a way or
    // drawing the hall clears it; feastRows looks at it to decide between the seats and the ways.
    std::int64_t seat = 0;
};

// The tab changes in the reply, not at the press, so the feast tab is drawn after the module has
// its answer. The board may have closed by then, which is why `self` is looked up again inside the
// callback.
void openFeast(const Ref<ListBoard>& self, const json::value& dinnerId, std::int64_t type) {
    feast().action12407(dinnerId, type,
                        {[self](const json::value&) {
                             if (auto* b = self.get()) b->selectTab(kFeastTab);
                         },
                         self->owner()});
}

void hostFeast(const Ref<ListBoard>& self, std::int64_t type) {
    feast().action12401(type, {[self](const json::value&) {
                                   if (auto* b = self.get()) b->selectTab(kFeastTab);
                               },
                               self->owner()});
}

std::vector<ListRow> hallRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto& own = feast().getMyDinnerData();
    // Hosting is offered only while the player has no feast of their own; this `if` covers the
    // whole loop below.
    if (own.empty())
        for (const auto& [type, row] : feast().getFeastTypeData()) {
            ListRow host{.picture = kIcon,
                         .title = langFill("FeastScene_Txt_HostType", {{"type", row.Name}}),
                         .text = costText(row.ConsumeItem),
                         .buttonText = text("FeastScene_Btn_Host")};
            host.onButton = [self, type = type] { hostFeast(self, type); };
            rows.push_back(std::move(host));
        }
    std::vector<json::object> feasts;
    // The player's own feast goes first and is then left out of the general list, by comparing ids
    // as text. With own id 12 and listed ids 11, 12, 13 the rows come out as 12, 11, 13.
    if (own.contains("DinnerId")) feasts.push_back(own);
    for (const auto& d : feast().getDinnerList())
        if (const auto* f = d.if_object();
            f && !(own.contains("DinnerId") && fields::textOf(*f, "DinnerId") == fields::textOf(own, "DinnerId")))
            feasts.push_back(*f);
    for (const auto& f : feasts) {
        const std::int64_t type = num(f, "DinnerWay");
        ListRow row{.picture = kIcon,
                    .title = langFill("FeastScene_Txt_FeastOf",
                                      {{"name", fields::textOf(f, "Nickname")}, {"type", typeName(type)}}),
                    .buttonText = text("FeastScene_Btn_Open")};
        // The id is copied into the closure because `feasts` ends with this call while the button
        // lives on; an entry without an id sends null.
        row.onButton = [self, type, id = f.contains("DinnerId") ? f.at("DinnerId") : json::value(nullptr)] {
            openFeast(self, id, type);
        };
        rows.push_back(std::move(row));
    }
    ListRow store{.picture = kIcon, .title = text("FeastScene_Txt_Store"), .buttonText = text("FeastScene_Btn_Open")};
    store.onButton = [self] {
        if (auto* b = self.get()) openOldFeastStore(*b);
    };
    rows.push_back(std::move(store));
    return rows;
}

// Sends the chosen seat and way for the feast on screen at the time of the press. A non-zero
// Status in the reply brings up the seat-taken prompt, and the list is redrawn in either case.
void attend(const Ref<ListBoard>& self, std::int64_t seat, std::int64_t way) {
    const auto& now = feast().getNowDinnerData();
    feast().action12405(now.dinner_id, seat, now.dinner_way, way,
                        {[self](const json::value& a) {
                             const auto* o = a.if_object();
                             if (o && num(*o, "Status") != 0) toolkit::common::prompt(text("FeastScene_Txt_SeatTaken"));
                             if (auto* b = self.get()) b->refresh();
                         },
                         self->owner()});
}

/// A change of score or points with its sign: "+100", "-1000", "+0".
std::string signedChange(std::int64_t n) { return (n < 0 ? "" : "+") + std::to_string(n); }

/// The ways of attending, offered for the seat being chosen.
std::vector<ListRow> wayRows(const Ref<ListBoard>& self, const std::shared_ptr<Choice>& choice) {
    std::vector<ListRow> rows;
    for (const auto& [way, row] : feast().getJoinFeastTypeData()) {
        ListRow r{.picture = kIcon,
                  .title = row.Name,
                  .text = langFill("FeastOld_Txt_WayCost", {{"cost", costText(row.ItemCost)},
                                                            {"score", signedChange(row.AddScore)},
                                                            {"point", signedChange(row.AddPoint)}}),
                  .buttonText = text("FeastScene_Btn_Choose")};
        // The exchange reads the seat and resets it to 0 before the request goes out, so the
        // refresh in attend's reply draws the seats again instead of these ways.
        r.onButton = [self, choice, way = way] { attend(self, std::exchange(choice->seat, 0), way); };
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<ListRow> feastRows(ListBoard& board, const std::shared_ptr<Choice>& choice) {
    auto self = board.self();
    const auto& now = feast().getNowDinnerData();
    std::vector<ListRow> rows;
    // A dinner_way of 0 means no feast is on screen; the empty list leaves the board to its
    // emptyText.
    if (now.dinner_way == 0) return rows;
    if (choice->seat > 0) return wayRows(self, choice);
    const bool mine = isMine(now.show_id);
    if (mine && !now.offLineData.empty())
        rows.push_back({.picture = kIcon,
                        .title = text("FeastOld_Txt_Away"),
                        .text = langFill("FeastOld_Txt_AwaySummary", {{"num", std::int64_t(now.offLineData.size())},
                                                                      {"trouble", feast().getOffLineTroubleNum()},
                                                                      {"score", feast().getOffLineAddScore()}})});
    // All three must hold: the viewer is not the host, is not already on a feast, and has
    // attendances left. Otherwise empty seats are listed without a button.
    const bool canSit = !mine && feast().getIsOnFeast() == 0 && feast().getCanDinnerNum() > 0;
    for (const auto& s : feast().getSeatInfo(now.dinner_way, now.dinners)) {
        const std::int64_t seat = num(s, "Seat");
        ListRow row{.picture = kIcon, .title = langFill("FeastOld_Txt_Seat", {{"pos", seat}})};
        // The presence of this key, whatever its value, marks a seat as taken.
        if (s.contains("HavingDinnerWay")) {
            const std::int64_t way = num(s, "HavingDinnerWay");
            row.text = fields::textOf(s, "GuestNickname") + "  " + wayName(way);
            if (way == kTroubleWay) row.state = text("FeastOld_Txt_Trouble");
        } else {
            row.text = text("FeastScene_Txt_EmptySeat");
            if (canSit) {
                row.buttonText = text("FeastScene_Btn_Sit");
                // Sends nothing yet: it remembers the seat and redraws, and feastRows then lists
                // the ways of attending for it.
                row.onButton = [self, choice, seat] {
                    choice->seat = seat;
                    if (auto* b = self.get()) b->refresh();
                };
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void hallHeader(ListBoard& board, platform::Group& group) {
    board.addHeaderLine(
        group, langFill("FeastOld_Txt_CanAttend", {{"num", std::max<std::int64_t>(feast().getCanDinnerNum(), 0)}}), 20,
        22, 1001);
}

void feastHeader(ListBoard& board, platform::Group& group) {
    const auto& now = feast().getNowDinnerData();
    if (now.dinner_way == 0) return;
    board.addHeaderLine(group,
                        langFill("FeastScene_Txt_Host", {{"name", now.nickname}, {"type", typeName(now.dinner_way)}}),
                        8, 24, 1001);
    board.addHeaderLine(group,
                        langFill("FeastOld_Txt_ScorePoint", {{"score", now.dinner_score}, {"point", now.dinner_point}}),
                        44, 22, 1001);
}

}  // namespace

Ref<ListBoard> newOldFeastBoard(std::function<void()> onClose) {
    // One choice per board, shared by its rows callback and the buttons made from it, so it
    // survives the redraws between choosing a seat and choosing a way.
    auto choice = std::make_shared<Choice>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("FeastScene_Title"),
         .tabs = {text("FeastScene_Tab_Hall"), text("FeastScene_Tab_Feast")},
         .rows = [choice](ListBoard& b, int tab) -> std::vector<ListRow> {
             if (tab == kFeastTab) return feastRows(b, choice);
             // Drawing the hall drops a half-made choice; without this, coming back to the feast
             // tab would still offer ways for the earlier seat.
             choice->seat = 0;
             return hallRows(b);
         },
         .header = [](ListBoard& b, platform::Group& g,
                      int tab) { tab == kFeastTab ? feastHeader(b, g) : hallHeader(b, g); },
         .headerHeight = 80,
         .emptyText = text("FeastScene_Txt_NoFeast"),
         .onClose = std::move(onClose)});
    board->name = kOldSceneName;
    return board;
}

}  // namespace ost::scene::feastScene
