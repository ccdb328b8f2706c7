/*
 * Lists the teams of an activity, with filters and paging, and lets the player apply, join or go
 * on to create one. The first page is fetched before the board exists, so the board opens already
 * filled; later pages and filter changes go through loadPage, which updates the shared HallState
 * and refreshes the board. Rows are built afresh from that state by hallRows. Once the player has
 * a team, whether by joining or creating, handOver replaces the hall with the team's own panel.
 */
#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/number.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/teamPanels/teamPanelParts.hpp"
#include "gameUI/teamPanels/teamPanels.hpp"
#include "modules/activities/teamActivity.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::gameUI::teamPanels {

using gameUi::ListBoard;
using gameUi::ListRow;
using modules::TeamActivityCfg;
using modules::teamField;
using platform::Group;
using platform::Ref;
using toolkit::langFill;
using namespace parts;

// ---- Team hall

namespace {

/// The height of the bar at the hall's foot that holds the create button.
constexpr double kCreateBarHeight = 100;

/// The labels of the list's filters 1 to 4 (power, open, by application, places free); 2 and 3 exclude each other.
constexpr const char* kFilterText[] = {"", "FightPirateScene_TeamListDialog_Btn2",
                                       "FightPirateScene_TeamListDialog_Btn3", "FightPirateScene_TeamListDialog_Btn4",
                                       "FightPirateScene_TeamListDialog_Btn5"};

// One instance is shared by the board's row and header builders and by the reply callbacks; what
// they change in it shows after the next refresh.
struct HallState {
    int aIndex = 0;
    // With 1 the rows offer joining and the foot has the create button; with another value the
    // hall is for looking only.
    int openType = 1;
    // Also the paging position: the next page starts right after the number of teams held here.
    std::vector<modules::TeamListEntry> teams;
    // Kept in the order chosen, sent as SortList and named in the header in that same order.
    std::vector<std::int64_t> filters;
    // Set once a page brings fewer new teams than a full page; it takes away the row that asks for
    // more.
    bool ended = false;
    // Kept whole because the creation panel and the team's own panel are opened later with the
    // same parent, index and listeners.
    TeamListOptions options;
};

// Declared ahead because the filter and paging buttons in hallRows call it.
void loadPage(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, bool fresh);

// Both ways here, a join and a finished creation, store the reply's MyTeam first where the
// activity has a setTeamData, and the new panel is opened with noPullData. The hall's
// refreshListener becomes that panel's closeListener.
void handOver(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h) {
    // Copied before the removal, so the values for the next panel do not hang on the hall that is
    // going.
    auto o = h->options;
    self.remove();
    myTeam({.parent = o.parent,
            .aIndex = o.aIndex,
            .closeListener = o.refreshListener,
            .beginListener = o.beginListener,
            .noPullData = true});
}

// Sends the join itself, without checks; pressJoin has made them by then. The reply decides
// between a hand-over, a row marked as applied and a mere toast.
void join(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, std::int64_t teamId) {
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return;
    teams().teamCallActionFunc(
        12802, request(*cfg, {{"TeamId", teamId}}), answered(self, [self, h, teamId](const json::value& a) {
            const auto* entry = teams().entryAt(h->aIndex);
            if (!entry) return;
            const std::int64_t status = num(teamField(&a, "Status"));
            // A reply without MyTeam stores null, so an older team is not left standing. It is
            // called only on the paths that end in the hand-over.
            const auto store = [&] {
                if (entry->setTeamData)
                    entry->setTeamData(teamField(&a, "MyTeam") ? *teamField(&a, "MyTeam") : json::value(nullptr));
            };
            // Status 3 also leads to the team's own panel, with its own toast, and leaves the list
            // as it is.
            if (status == 3) {
                toast(tt(*entry, "tip8"));
                store();
                return handOver(self, h);
            }
            if (status == 0) {
                // Within status 0 this tells the two outcomes apart: 0 means the player is in the
                // team, another value that an application was filed.
                const std::int64_t recruit = num(teamField(&a, "RecruitStatus"));
                for (auto& t : h->teams)
                    if (t.TeamId == teamId) {
                        t.RecruitStatus = recruit;
                        // Marks the held entry, so the refresh below shows a tick in place of the
                        // button without fetching the list again.
                        if (recruit != 0) t.IsApply = 1;
                    }
                toast(recruit == 0 ? tt(*entry, "tip7") : text("FightPirateScene_TeamListDialog_Tip4"));
                if (recruit == 0) {
                    store();
                    return handOver(self, h);
                }
                if (auto* b = self.get()) b->refresh();
                return;
            }
            // These answers leave the hall and its entries unchanged, so the player can go on to
            // another team.
            if (status == 1) toast(tt(*entry, "tip10"));
            if (status == 2) toast(tt(*entry, "tip11"));
            if (status == 4) toast(tt(*entry, "tip37"));
        }));
}

// The checks run from local to remote: first power, then the waiting time after quitting, then the
// voyage status, which may need a request and a confirmation. The first one that fails ends the
// press with a toast.
void pressJoin(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, const modules::TeamListEntry& team) {
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return;
    const bool open = team.RecruitStatus == 0;
    if (myPower() < team.PowerRequire) return toast(tt(*cfg, open ? "tip5" : "tip6"));
    // An activity without getQuitTime passes 0 as the quit time. The value it does return is the
    // one teamList stored from the first page's reply.
    if (auto tip = coolDown(*cfg, cfg->getQuitTime ? cfg->getQuitTime() : 0)) return toast(*tip);
    const std::int64_t teamId = team.TeamId;
    if (cfg->ignoreVoyageStatus) return join(self, h, teamId);
    // Only a voyage status of 1 asks the player to confirm; the other values join at once. It
    // captures by value because it may run from a later reply.
    const auto decide = [self, h, teamId](std::int64_t voyage) {
        if (voyage != 1) return join(self, h, teamId);
        gameUi::showConfirmBox({.text = text("FightPirateScene_TeamListDialog_Tip3"),
                                .confirmListener =
                                    [self, h, teamId] {
                                        // The box is closed before the join is sent, and only if
                                        // the hall still stands.
                                        if (auto* b = self.get())
                                            if (auto& box = gameUi::gConfirm(*b)) box.remove();
                                        join(self, h, teamId);
                                    },
                                .parent = Ref<Group>(self)});
    };
    const std::int64_t voyage = team.VoyageStatus;
    // A 0 in the list entry is not taken as the answer: action 12816 asks for the status. If that
    // reply says 0 too, the join goes ahead.
    if (voyage != 0) return decide(voyage);
    teams().teamCallActionFunc(
        12816, request(*cfg, {{"TeamId", teamId}}),
        answered(self, [decide](const json::value& a) { decide(num(teamField(&a, "VoyageStatus"))); }));
}

// The filters 1 and 4 give their two labels with a comma between, full-width for the two Chinese
// languages; with none chosen, the text is tip9. Numbers outside 1 to 4 are skipped, which also
// keeps the index within kFilterText.
std::string filterLabel(const TeamActivityCfg& cfg, const std::vector<std::int64_t>& filters) {
    if (filters.empty()) return tt(cfg, "tip9");
    const std::string lang = frame::Client::current()->langCode();
    const std::string comma = lang == "zh-cn" || lang == "zh-tw" ? "\uff0c" : ",";
    std::string out;
    for (auto f : filters) {
        if (f < 1 || f > 4) continue;
        if (!out.empty()) out += comma;
        out += text(kFilterText[f]);
    }
    return out;
}

/// A label and its value: a space follows the label's colon, but for the full-width colon that holds its own room.
std::string labelled(const char* label, const std::string& value) {
    std::string out = text(label);
    if (!out.empty() && !out.ends_with("\uff1a")) out += ' ';
    return out + value;
}

// A chosen filter is taken out; a new one goes to the end and pushes out its opposite. With 1 and
// 2 chosen, pressing 3 gives 1, 2, 3 and then, as 2 goes, 1 and 3.
void toggleFilter(std::vector<std::int64_t>& filters, std::int64_t f) {
    const auto it = std::find(filters.begin(), filters.end(), f);
    if (it != filters.end()) return void(filters.erase(it));
    filters.push_back(f);
    const std::int64_t other = f == 2 ? 3 : f == 3 ? 2 : 0;
    if (other) std::erase(filters, other);
}

/// Opens the creation panel; the hall steps aside while it stands, and comes back when it goes.
void openCreate(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h) {
    auto o = h->options;
    // Hidden and not removed, so the list, the filters and the pages loaded so far are still there
    // if the player closes the form without creating.
    if (auto* hall = self.get()) hall->isVisible = false;
    auto panel =
        teamCreate({.parent = o.parent, .aIndex = o.aIndex, .closeListener = [self, h] { handOver(self, h); }});
    // Runs however the form ends. After a creation the hall is to go as well, hence the test that
    // it still exists.
    if (auto* p = panel.get())
        p->onFinalize([self] {
            if (auto* hall = self.get()) hall->isVisible = true;
        });
}

/// The bar at the hall's foot: the create button over a shade that fades in from the list above it.
void createBar(ListBoard& board, const TeamActivityCfg& cfg, const std::shared_ptr<HallState>& h) {
    const auto& u = toolkit::ui();
    // The bottom edge after the layout's shift; the button sits half the bar's height above it, in
    // the middle of the bar.
    const double foot = u.SCREEN_H() + u.client().layout().BOTTOM_MOVE_Y;
    gameUi::newButtomShade(platform::Parent(board), {.height = kCreateBarHeight, .colorId = toolkit::Colour(1011)});
    auto self = board.self();
    auto button = toolkit::myWidget::newButton({.parent = self,
                                                .default_ = "assets/unpack/button/btn2.png",
                                                .width = 240.0,
                                                .height = 72.0,
                                                .x = u.HALF_W(),
                                                .y = foot - kCreateBarHeight / 2,
                                                .text = tt(cfg, "createTeam"),
                                                .fontSize = 30,
                                                .onRelease = [self, h] { openCreate(self, h); }});
    button->name = "createTeam";
}

// Gives the rows in three groups: the filter buttons, the teams, and the button for more. It is
// run again at each refresh, so it must not change the state itself.
std::vector<ListRow> hallRows(ListBoard& board, const std::shared_ptr<HallState>& h) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return {};
    const std::int64_t limit = rule(*cfg).MemberLimit;
    std::vector<ListRow> rows;
    // Filter 1 concerns power, so an activity without a power requirement starts at 2.
    for (std::int64_t f = cfg->isNeedPower ? 1 : 2; f <= 4; ++f) {
        // Each option is a button with its own text, bright while chosen and dim while not.
        const bool on = std::find(h->filters.begin(), h->filters.end(), f) != h->filters.end();
        ListRow filter{.buttonText = text(kFilterText[f]), .buttonGray = !on};
        filter.onButton = [self, h, f] {
            // The filters change at once, but the rows and the header show it only when the reply
            // to the fresh load refreshes the board.
            toggleFilter(h->filters, f);
            loadPage(self, h, true);
        };
        rows.push_back(std::move(filter));
    }
    for (const auto& team : h->teams) {
        const std::int64_t count = team.MemberCount;
        ListRow row{
            .title = team.Name + " " + langFill("Public_Proportion_WithBrace", {{"have", count}, {"need", limit}}),
            .text = labelled("FightPirateScene_TeamListDialog_Txt1", team.LeaderName) + "  " + team.Declaration};
        if (cfg->isNeedPower)
            row.text +=
                "  " + labelled("FightPirateScene_TeamListDialog_Txt2", abbreviation(double(team.PowerRequire)));
        // A full team, or a hall opened for looking only, gets neither a button nor the applied
        // tick.
        if (h->openType == 1 && count < limit) {
            if (team.IsApply == 1) {
                row.state = "\u2714";
            } else {
                const bool open = team.RecruitStatus == 0;
                row.buttonText = text(open ? "TeamPanels_Btn_Join" : "TeamPanels_Btn_Apply");
                // The entry is captured as a copy, since a later page or a filter change may
                // replace the list while the row still stands.
                row.onButton = [self, h, team] { pressJoin(self, h, team); };
            }
        }
        rows.push_back(std::move(row));
    }
    // Left out for an empty list too, where there is nothing to continue from.
    if (!h->ended && !h->teams.empty()) {
        ListRow more{.buttonText = text("TeamPanels_Btn_More")};
        more.onButton = [self, h] { loadPage(self, h, false); };
        rows.push_back(std::move(more));
    }
    return rows;
}

// Fetches from the start when `fresh`, otherwise the page after the teams held. Both kinds end in
// the same merge, so a team that comes twice gets one row.
void loadPage(const Ref<ListBoard>& self, const std::shared_ptr<HallState>& h, bool fresh) {
    const auto* cfg = teams().entryAt(h->aIndex);
    if (!cfg) return;
    json::array sort;
    for (auto f : h->filters) sort.push_back(f);
    // The index counts from 1: with 20 teams held, the next page starts at 21.
    const std::int64_t start = fresh ? 1 : std::int64_t(h->teams.size()) + 1;
    teams().teamCallActionFunc(
        12810,
        request(
            *cfg,
            {{"SortList", std::move(sort)}, {"StartIndex", start}, {"TeamCount", modules::TeamActivityMod::kPageSize}}),
        answered(self, [self, h, fresh](const json::value& a) {
            // Cleared on the reply and not on the press, so the old list stays visible while the
            // request is under way.
            if (fresh) h->teams.clear(), h->ended = false;
            std::size_t added = 0;
            for (auto& t : fields::objectsOf<modules::TeamListEntry>(teamField(&a, "TeamList"))) {
                // Teams may shift between pages while others are formed or dissolved. A team
                // already held is overwritten with the newer data in its old place and does not
                // count as added.
                auto it = std::find_if(h->teams.begin(), h->teams.end(),
                                       [id = t.TeamId](const modules::TeamListEntry& o) { return o.TeamId == id; });
                if (it != h->teams.end())
                    *it = std::move(t);
                else
                    h->teams.push_back(std::move(t)), ++added;
            }
            if (added < std::size_t(modules::TeamActivityMod::kPageSize)) h->ended = true;
            if (auto* b = self.get()) b->refresh();
        }));
}

}  // namespace

// Opens nothing if the activity is unknown or its award time has begun; the latter shows the award
// tip.
void teamList(TeamListOptions o) {
    const auto* cfg = teams().entryAt(o.aIndex);
    if (!cfg) return;
    if (cfg->checkAwardTime && cfg->checkAwardTime()) return toast(cfg->awardTip);
    auto h = std::make_shared<HallState>();
    h->aIndex = o.aIndex;
    h->openType = o.openType;
    h->options = o;
    const std::int64_t type = cfg->activityType;
    auto parent = o.parent;
    // The reply is tied to the owner of the parent group, or to that of the team module when no
    // parent is given.
    auto owner = parent ? parent->owner() : teams().owner();
    teams().teamCallActionFunc(
        12810,
        request(*cfg,
                {{"SortList", json::array{}}, {"StartIndex", 1}, {"TeamCount", modules::TeamActivityMod::kPageSize}}),
        Answer(
            [h, type, parent](const json::value& a) {
                const auto* entry = teams().entryOf(type);
                if (!entry) return;
                // Must be stored before a row can be pressed, as pressJoin reads it back through
                // getQuitTime for its waiting time.
                if (entry->setQuitTime) entry->setQuitTime(num(teamField(&a, "QuitTime")));
                h->teams = fields::objectsOf<modules::TeamListEntry>(teamField(&a, "TeamList"));
                h->ended = h->teams.size() < std::size_t(modules::TeamActivityMod::kPageSize);
                auto board = insertBoard(parent, {.title = tt(*entry, "titleName"),
                                                  .rows = [h](ListBoard& b, int) { return hallRows(b, h); },
                                                  .header =
                                                      [h](ListBoard& b, Group& header, int) {
                                                          const auto* shown = teams().entryAt(h->aIndex);
                                                          if (shown)
                                                              b.addHeaderLine(header, filterLabel(*shown, h->filters),
                                                                              12, 22, 110);
                                                      },
                                                  .headerHeight = 50,
                                                  .emptyText = tt(*entry, "tip9"),
                                                  .footHeight = h->openType == 1 ? kCreateBarHeight : 0.0});
                board->name = h->openType == 1 ? "teamList" : "teamListBrowse";
                // Goes with footHeight above, which leaves room for the bar under the same
                // condition; change both together.
                if (h->openType == 1) createBar(*board, *entry, h);
            },
            owner));
}

}  // namespace ost::gameUI::teamPanels
