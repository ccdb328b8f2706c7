/*
 * Shows the player's own team as a list board and carries out what its rows ask for. myTeam either
 * fetches the record first or builds at once; buildMyTeam then works out the flags in MyTeamState,
 * which the header, the rows and their callbacks share. The buttons send numbered calls through
 * teams(), and the answers write into the team record and refresh or remove the board. Callbacks
 * that need the activity entry look it up again by aIndex and stop when there is none, rather than
 * keep a pointer across a wait. The applications list is a second board that edits the same record
 * and refreshes the first.
 */
#include <memory>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/number.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/registries/teamChatBars.hpp"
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

// ---- My team

namespace {

// Held through a shared pointer by the board's builders and callbacks, so it lives as long as one
// of them does. buildMyTeam sets the flags and the member count before it inserts the board,
// because the header and the rows read them.
struct MyTeamState {
    MyTeamOptions options;
    bool leader = false, atSea = false, open = false;
    std::int64_t members = 0;
    Ref<Group> chatBar;  ///< the team channel's bar at the screen's foot
};

// Returns a copy, so a change reaches the activity only through saveTeam. A missing getter, a null
// record or one that is not an object gives an empty object, which lets callers test for fields
// without checking the record first.
json::object teamRecord(const TeamActivityCfg& cfg) {
    const auto* t = cfg.getTeamData ? cfg.getTeamData() : nullptr;
    return t && t->is_object() ? t->get_object() : json::object{};
}

// Hands over a whole record, so callers start from teamRecord and change single fields to keep the
// rest. An activity without a setter is left as it is.
void saveTeam(const TeamActivityCfg& cfg, json::object team) {
    if (cfg.setTeamData) cfg.setTeamData(std::move(team));
}

// A copy in seat order: buildMyTeam compares the first entry with the player to find out who
// leads. A missing list, or one that is not an array, counts as no members.
json::array membersOf(const json::object& team) {
    const auto* m = team.if_contains("MemberList");
    return m && m->is_array() ? m->get_array() : json::array{};
}

// The leader and a member leave by different calls but share the handling of the answer. Nothing
// held locally changes until that answer comes.
void leaveTeam(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m, bool leader) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    teams().teamCallActionFunc(leader ? 12807 : 12808,
                               request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}}),
                               answered(self, [self, m, leader](const json::value& a) {
                                   const auto* entry = teams().entryAt(m->options.aIndex);
                                   if (!entry) return;
                                   // The record is set to null before the close listener runs, so
                                   // the listener comes after the exit has been noted.
                                   if (entry->setTeamData) entry->setTeamData(nullptr);
                                   if (leader && entry->setFirstTime) entry->setFirstTime(1);
                                   if (entry->setMyScore) entry->setMyScore(num(teamField(&a, "MyScore")));
                                   if (entry->setQuitTime) entry->setQuitTime(num(teamField(&a, "QuitTime")));
                                   // The board may have gone while the call was under way, so the
                                   // confirm box is reached only through a live one.
                                   if (auto* b = self.get()) {
                                       if (auto& box = gameUi::gConfirm(*b)) box.remove();
                                   }
                                   // Copied out before the removal, so the call that follows it
                                   // does not depend on anything the removal tears down.
                                   auto close = m->options.closeListener;
                                   self.remove();
                                   if (close) close();
                               }));
}

// Sends a member off after a confirm box. The tip and the cost are settled when the box opens; the
// player's gold and the team record are read when the player confirms.
void kick(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m, const json::object& member) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto& r = rule(*cfg);
    auto team = teamRecord(*cfg);
    // A kick counts towards the limit when the activity ignores voyages or the team is at sea. Any
    // other kick costs nothing, has its own tip and leaves KickCount alone.
    const bool counted = cfg->ignoreVoyageStatus || m->atSea;
    const std::int64_t kicks = num(team.if_contains("KickCount"));
    // With a KickLimit of 3, a KickCount of 2 still gives a free kick and a tip that says 1 of 3
    // is left; a KickCount of 3 makes the kick cost KickDiamond.
    const bool paid = counted && kicks >= r.KickLimit;
    const std::string nickname = str(member.if_contains("Nickname"));
    std::string tip;
    if (!counted)
        tip = fill(text("FightPirateScene_MyTeamDialog_Tip7"), {{"nickname", nickname}});
    else if (!paid)
        tip = fill(tt(*cfg, "tip13"), {{"nickname", nickname}, {"num1", r.KickLimit - kicks}, {"num2", r.KickLimit}});
    else
        tip = fill(tt(*cfg, "tip14"), {{"nickname", nickname}, {"num", r.KickDiamond}});
    const std::int64_t cost = paid ? r.KickDiamond : 0;
    const json::value rid = member.contains("Rid") ? member.at("Rid") : json::value(nullptr);
    gameUi::showConfirmBox(
        {.text = tip,
         .confirmListener =
             [self, m, cost, counted, rid] {
                 // Tested on confirming, since the gold can change while the box stands open. A
                 // player who is short gets the shortage dialog and no call is sent.
                 if (gold() < cost) {
                     gameUi::diamondConsumptionDialog({.parent = Ref<Group>(self)});
                     return;
                 }
                 const auto* entry = teams().entryAt(m->options.aIndex);
                 if (!entry) return;
                 const auto kickTeam = teamRecord(*entry);
                 teams().teamCallActionFunc(
                     12806,
                     request(*entry, {{"TeamId", kickTeam.contains("TeamId") ? kickTeam.at("TeamId") : nullptr},
                                      {"MemberRid", rid}}),
                     answered(self, [self, m, counted](const json::value& a) {
                         const auto* kicked = teams().entryAt(m->options.aIndex);
                         if (!kicked) return;
                         // Read afresh instead of reusing the copy made for the request, so
                         // changes to the record during the wait are kept. Only the member list
                         // and the count are then touched.
                         auto kickedTeam = teamRecord(*kicked);
                         if (const auto* list = teamField(&a, "MemberList")) kickedTeam["MemberList"] = *list;
                         // Raised only after the answer and only for a counted kick. With a
                         // KickLimit of 3, going from 2 to 3 here makes the next kick a paid one.
                         if (counted) kickedTeam["KickCount"] = num(kickedTeam.if_contains("KickCount")) + 1;
                         saveTeam(*kicked, kickedTeam);
                         if (auto* b = self.get()) {
                             if (auto& box = gameUi::gConfirm(*b)) box.remove();
                             b->refresh();
                         }
                     }));
             },
         .parent = Ref<Group>(self)});
}

// Here wanted is the RecruitStatus to store: 0 for a ticked box, 1 for an empty one. The record is
// changed in the answer, not on the press, so the box never runs ahead of it.
void setRecruit(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m, std::int64_t wanted) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    teams().teamCallActionFunc(
        12819,
        request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}, {"RecruitStatus", wanted}}),
        answered(self, [self, m, wanted](const json::value& a) {
            const auto* entry = teams().entryAt(m->options.aIndex);
            if (!entry) return;
            // A refused switch leaves the record as it was; the box and the applications follow the record.
            if (num(teamField(&a, "Status")) == 0) {
                auto held = teamRecord(*entry);
                held["RecruitStatus"] = wanted;
                saveTeam(*entry, held);
            }
            if (auto* b = self.get()) b->refresh();
        }));
}

// Declared ahead because the team board's rows open this list, while the list in turn needs the
// team board's state.
void openApplications(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m);

/// A seat taken by `member`: the leader leaves from the first seat and sends the others off, a member quits from its
/// own.
void fillMemberSeat(ListRow& row, const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m,
                    const TeamActivityCfg& cfg, const json::object& member, std::int64_t slot, std::int64_t rid) {
    const std::int64_t memberRid = num(member.if_contains("Rid"));
    row.title = str(member.if_contains("Nickname")) + "  " + str(member.if_contains("Score"));
    if (cfg.isNeedPower) row.title += "  " + abbreviation(double(num(member.if_contains("TotalPower"))));
    // buildMyTeam makes the player leader only when the first member's Rid is their own, so seat 1
    // is the player's here. For a leader the first two tests cover every seat, which leaves the
    // quit branch to members; the seats of others get no button from a member's view.
    if (slot == 1 && m->leader) {
        row.buttonText = text("TeamPanels_Btn_Leave");
        // Fixed when the row is built, and it picks the wording only: leaveTeam sends the same
        // call either way.
        const bool warn = cfg.ignoreVoyageStatus || m->atSea;
        row.onButton = [self, m, warn] {
            const auto* entry = teams().entryAt(m->options.aIndex);
            if (!entry) return;
            gameUi::showConfirmBox({.text = warn ? tt(*entry, "tip12") : text("FightPirateScene_MyTeamDialog_Tip5"),
                                    .confirmListener = [self, m] { leaveTeam(self, m, true); },
                                    .parent = Ref<Group>(self)});
        };
    } else if (slot > 1 && m->leader) {
        row.buttonText = text("TeamPanels_Btn_Kick");
        // The member is copied into the callback, because the array it comes from is a local of
        // myTeamRows and is gone by the time of a press.
        row.onButton = [self, m, member] { kick(self, m, member); };
    } else if (memberRid == rid) {
        row.buttonText = text("TeamPanels_Btn_Quit");
        const bool warn = cfg.ignoreVoyageStatus || m->atSea;
        row.onButton = [self, m, warn] {
            const auto* entry = teams().entryAt(m->options.aIndex);
            if (!entry) return;
            // JoinCD is divided by 3600 for the tip, so 7200 reads as 2.
            const auto tip = warn ? fill(tt(*entry, "tip15"), {{"num", rule(*entry).JoinCD / 3600}})
                                  : text("FightPirateScene_MyTeamDialog_Tip10");
            gameUi::showConfirmBox(
                {.text = tip, .confirmListener = [self, m] { leaveTeam(self, m, false); }, .parent = Ref<Group>(self)});
        };
    }
}

/// An empty seat, from which the leader invites friends and allies.
void fillEmptySeat(ListRow& row, const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m) {
    row.title = text("TeamPanels_Txt_EmptySlot");
    row.buttonText = text("TeamPanels_Btn_Invite");
    row.onButton = [self, m] {
        const auto* entry = teams().entryAt(m->options.aIndex);
        if (!entry) return;
        // A member sees the same button as the leader but gets a tip, and no call is sent.
        if (!m->leader) return toast(tt(*entry, "tip35"));
        const auto current = teamRecord(*entry);
        const json::value teamId = current.contains("TeamId") ? current.at("TeamId") : nullptr;
        teams().teamCallActionFunc(
            12813, request(*entry, {{"TeamId", teamId}, {"Type", 1}}),
            answered(self, [self, m, teamId](const json::value& a) {
                const auto* invited = teams().entryAt(m->options.aIndex);
                if (!invited) return;
                // The member count and the remaining joins are taken from the record as it stands
                // when the answer arrives. A List that is missing or not an array opens the dialog
                // with an empty one.
                const auto invitedTeam = teamRecord(*invited);
                const auto* list = teamField(&a, "List");
                inviteFriendsAndAlliesDialog({.parent = Ref<Group>(self),
                                              .teamId = teamId,
                                              .aIndex = m->options.aIndex,
                                              .memberCount = std::int64_t(membersOf(invitedTeam).size()),
                                              .remainJoinCount = num(invitedTeam.if_contains("RemainJoinCount")),
                                              .data = list && list->is_array() ? list->get_array() : json::array{}});
            }));
    };
}

// Builds the rows from the top: recruit box, seats, begin, browse, applications. The recruit box
// needs a leader and a JoinNumLimit above 0; the applications row needs a leader and a
// RecruitStatus of 1. With no activity entry there are no rows.
std::vector<ListRow> myTeamRows(ListBoard& board, const std::shared_ptr<MyTeamState>& m) {
    // The callbacks keep this Ref and not the board reference, since they run after this function
    // has returned and the board may be gone by the time an answer comes.
    auto self = board.self();
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return {};
    const auto& r = rule(*cfg);
    const auto team = teamRecord(*cfg);
    const auto members = membersOf(team);
    const std::int64_t rid = myRid();
    std::vector<ListRow> rows;
    if (r.JoinNumLimit > 0 && m->leader) {
        // A RecruitStatus of 0 is the ticked state, so pressing a ticked box asks for 1 and
        // pressing an empty one asks for 0.
        const bool ticked = num(team.if_contains("RecruitStatus")) == 0;
        ListRow recruit{
            .title = text("FightPirateScene_CreateTeamDialog_Txt3"),
            .text = langFill("Public_Team_RemainJoinNum",
                             {{"remain", num(team.if_contains("RemainJoinCount"))}, {"max", r.JoinNumLimit}}),
            .buttonText = ticked ? "\u2611" : "\u2610"};
        recruit.onButton = [self, m, ticked] { setRecruit(self, m, ticked ? 1 : 0); };
        rows.push_back(std::move(recruit));
    }
    // Seats count from 1 and the member array from 0, hence slot - 1. With a MemberLimit of 4 and
    // two members, seats 1 and 2 are filled and seats 3 and 4 offer an invitation. Members beyond
    // the limit get no row.
    for (std::int64_t slot = 1; slot <= r.MemberLimit; ++slot) {
        ListRow row;
        if (slot == 1) row.text = tt(*cfg, "tip34");
        if (slot == 2) row.text = tt(*cfg, m->leader ? "tip32" : "tip31");
        if (std::size_t(slot) <= members.size()) {
            fillMemberSeat(row, self, m, *cfg, members[std::size_t(slot - 1)].as_object(), slot, rid);
        } else {
            fillEmptySeat(row, self, m);
        }
        rows.push_back(std::move(row));
    }
    ListRow begin{.buttonText = cfg->txtBtn};
    begin.onButton = [self, m] {
        const auto* entry = teams().entryAt(m->options.aIndex);
        if (!entry) return;
        // Where voyages matter, a member is held back until the team is at sea, while the leader
        // is let through in either case.
        if (!entry->ignoreVoyageStatus && !m->leader && !m->atSea)
            return toast(text("FightPirateScene_MyTeamDialog_Tip4"));
        // The listener is given a function that removes this board, so it decides when, or
        // whether, the board goes.
        if (m->options.beginListener) m->options.beginListener([self] { self.remove(); });
    };
    rows.push_back(std::move(begin));
    ListRow browse{.buttonText = tt(*cfg, "titleName")};
    browse.onButton = [self, m] { teamList({.parent = Ref<Group>(self), .aIndex = m->options.aIndex, .openType = 2}); };
    rows.push_back(std::move(browse));
    // The dot shows while IsHaveApply is 1; applicationCheck sets that field to 0 once the
    // applicants have run out.
    if (m->leader && num(team.if_contains("RecruitStatus")) == 1) {
        ListRow apply{.text = num(team.if_contains("IsHaveApply")) == 1 ? "\u25cf" : "",
                      .buttonText = text("FightPirateScene_ApplyListDialog_Txt1")};
        apply.onButton = [self, m] { openApplications(self, m); };
        rows.push_back(std::move(apply));
    }
    return rows;
}

// Drawing the header also produces the team score: the members' scores are added up and passed to
// setTeamScore, so each build of the header reports a fresh total. Scores of 120 and 80 give 200,
// and a team without members gives 0.
void headerOfTeam(ListBoard& b, Group& header, const std::shared_ptr<MyTeamState>& m) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    std::int64_t score = 0;
    for (const auto& mem : membersOf(team)) score += num(teamField(&mem, "Score"));
    if (cfg->setTeamScore) cfg->setTeamScore(score);
    b.addHeaderLine(header, str(team.if_contains("TeamName")), 10, 28, 103);
    // The voyage text outranks the others, but only in activities that do not ignore voyages.
    std::string status;
    if (m->atSea && !cfg->ignoreVoyageStatus)
        status = text("FightPirateScene_MyTeamDialog_Tip1");
    else if (m->members == 4)
        status = text("FightPirateScene_MyTeamDialog_Tip2");
    else
        status = text(m->open ? "FightPirateScene_TeamListDialog_Btn3" : "FightPirateScene_TeamListDialog_Btn4");
    b.addHeaderLine(header, tt(*cfg, "tip33") + " " + abbreviation(double(score)) + "   " + status, 52, 22, 1001);
    // The team talks on its own channel, in a bar at the screen's foot, a little lower than the bar's own place.
    const auto& l = toolkit::ui().client().layout();
    // The bar's Ref lives in the shared state and not in this function, so each build of the
    // header hands the same one to sync.
    frame::registered<TeamChatBars>(toolkit::ui().client())
        .sync(b, m->chatBar, cfg->activityType, team.contains("TeamId") ? team.at("TeamId") : json::value(nullptr),
              10 + l.BOTTOM_MOVE_Y);
}

// Derives the shared flags from the stored record, then inserts the board. The record must
// therefore be up to date before this is called, which is why myTeam saves the answer first.
void buildMyTeam(const std::shared_ptr<MyTeamState>& m) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    const auto members = membersOf(team);
    // The test for an empty list has to come first, because members[0] needs an entry. A player
    // without a team is thus never taken for a leader.
    m->leader = !members.empty() && num(teamField(&members[0], "Rid")) == myRid();
    m->atSea = num(team.if_contains("VoyageStatus")) == 1;
    m->members = std::int64_t(members.size());
    m->open = num(team.if_contains("RecruitStatus")) == 0;
    auto close = m->options.closeListener;
    auto board =
        insertBoard(m->options.parent, {.title = tt(*cfg, "txtMyTeam"),
                                        .rows = [m](ListBoard& b, int) { return myTeamRows(b, m); },
                                        .header = [m](ListBoard& b, Group& header, int) { headerOfTeam(b, header, m); },
                                        .headerHeight = 90,
                                        // The team's chat bar stands at the foot, under the last rows.
                                        .footHeight = frame::registered<TeamChatBars>(toolkit::ui().client()).room()});
    board->name = "myTeam";
    // The close listener runs for the back button and the back key only; the leave answers call it themselves.
    auto closed = std::make_shared<bool>(false);
    (void)closed;
    (void)close;
}

// ---- Applications

struct ApplyState {
    // Gives the list the team board's options, and with them the activity index.
    std::shared_ptr<MyTeamState> team;
    // The board beneath this list, refreshed when an answer to an accept or an emptied list
    // changes the record it draws from.
    Ref<ListBoard> myTeamBoard;
    // The list as it came with the answer. Accepting and rejecting drop entries from it, so the
    // rows can be redrawn without another fetch.
    json::array applicants;
};

// Clears the mark for waiting applications, but only once none are left; with one applicant still
// listed it returns at once. It runs when the list closes and after everyone is rejected.
void applicationCheck(const std::shared_ptr<ApplyState>& s) {
    if (!s->applicants.empty()) return;
    const auto* cfg = teams().entryAt(s->team->options.aIndex);
    if (!cfg) return;
    auto team = teamRecord(*cfg);
    team["IsHaveApply"] = 0;
    saveTeam(*cfg, team);
    if (auto* b = s->myTeamBoard.get()) b->refresh();
}

// Removes every entry whose Rid has the same numeric value, so a duplicate goes too and an unknown
// Rid changes nothing. It does not redraw; the callers refresh afterwards.
void dropApplicant(const std::shared_ptr<ApplyState>& s, const json::value& rid) {
    auto& a = s->applicants;
    a.erase(std::remove_if(a.begin(), a.end(),
                           [&](const json::value& e) { return num(teamField(&e, "Rid")) == num(&rid); }),
            a.end());
}

// Gives each applicant two rows, one to accept and one to reject, and ends with a row that rejects
// everyone.
std::vector<ListRow> applyRows(ListBoard& board, const std::shared_ptr<ApplyState>& s) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(s->team->options.aIndex);
    if (!cfg) return {};
    std::vector<ListRow> rows;
    for (const auto& a : s->applicants) {
        const auto& o = a.as_object();
        // Copied, as the callbacks outlive this loop and dropApplicant later changes the array
        // that o refers to.
        const json::value rid = o.contains("Rid") ? o.at("Rid") : json::value(nullptr);
        const std::string nickname = str(o.if_contains("Nickname"));
        std::string info;
        if (cfg->isNeedPower)
            info = text("FightPirateScene_ApplyListDialog_Txt2") +
                   frame::number::dealNumber(frame::Client::current()->dictionaries(),
                                             double(num(o.if_contains("TotalPower")))) +
                   "  ";
        info += text("Ui_GameUi_ShowRoleInformation_Text_AllianceName") + str(o.if_contains("AllianceName"));
        ListRow accept{.title = nickname, .text = info, .buttonText = text("TeamPanels_Btn_Accept")};
        accept.onButton = [self, s, rid, nickname] {
            const auto* entry = teams().entryAt(s->team->options.aIndex);
            if (!entry) return;
            const auto team = teamRecord(*entry);
            // Spares a call when the record already shows a full team: with a MemberLimit of 4 and
            // four members only the tip appears, and the applicant stays listed.
            if (std::int64_t(membersOf(team).size()) >= rule(*entry).MemberLimit)
                return toast(fill(tt(*entry, "tip18"), {{"nickname", nickname}}));
            teams().teamCallActionFunc(
                12803,
                request(*entry,
                        {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}, {"MemberRid", rid}}),
                answered(self, [self, s, rid, nickname](const json::value& answer) {
                    const auto* accepted = teams().entryAt(s->team->options.aIndex);
                    if (!accepted) return;
                    auto acceptedTeam = teamRecord(*accepted);
                    // Replaced only when the answer carries a list, so an answer without one
                    // leaves the seats as they were.
                    if (const auto* list = teamField(&answer, "MemberList")) acceptedTeam["MemberList"] = *list;
                    saveTeam(*accepted, acceptedTeam);
                    const std::int64_t status = num(teamField(&answer, "Status"));
                    if (status == 0) toast(fill(tt(*accepted, "tip16"), {{"nickname", nickname}}));
                    if (status == 1) toast(fill(tt(*accepted, "tip17"), {{"nickname", nickname}}));
                    if (status == 2) toast(fill(tt(*accepted, "tip18"), {{"nickname", nickname}}));
                    if (status == 3) toast(text("FightPirateScene_ApplyListDialog_Tip1"));
                    if (status == 4) toast(tt(*accepted, "tip37"));
                    // Status 2 shows the same tip as the full-team test made before the call, and
                    // it alone keeps the applicant in the list, so accepting can be tried again
                    // later.
                    if (status != 2) dropApplicant(s, rid);
                    // The accepted member fills a seat on the team board and leaves this list, so
                    // both are redrawn, each only if it still exists.
                    if (auto* b = s->myTeamBoard.get()) b->refresh();
                    if (auto* b = self.get()) b->refresh();
                }));
        };
        rows.push_back(std::move(accept));
        ListRow reject{.title = nickname, .buttonText = text("TeamPanels_Btn_Reject")};
        reject.onButton = [self, s, rid] {
            const auto* entry = teams().entryAt(s->team->options.aIndex);
            if (!entry) return;
            const auto team = teamRecord(*entry);
            // IsAll 0 goes with the Rid of one applicant; the last row uses the same call with
            // IsAll 1 and no Rid.
            teams().teamCallActionFunc(
                12809,
                request(*entry, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr},
                                 {"MemberRid", rid},
                                 {"IsAll", 0}}),
                answered(self, [self, s, rid](const json::value&) {
                    dropApplicant(s, rid);
                    if (auto* b = self.get()) b->refresh();
                }));
        };
        rows.push_back(std::move(reject));
    }
    ListRow all{.buttonText = text("MarriageScene_TiQinRequest_ButtonText_OneKeyReject"),
                .buttonGray = s->applicants.empty()};
    all.onButton = [self, s] {
        // The grey look is set when the row is built; this test is what keeps a press on an empty
        // list from sending a call.
        if (s->applicants.empty()) return;
        const auto* entry = teams().entryAt(s->team->options.aIndex);
        if (!entry) return;
        const auto team = teamRecord(*entry);
        teams().teamCallActionFunc(
            12809, request(*entry, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}, {"IsAll", 1}}),
            answered(self, [self, s](const json::value&) {
                // Emptied before applicationCheck, which would otherwise return without touching
                // the mark.
                s->applicants.clear();
                applicationCheck(s);
                self.remove();
            }));
    };
    rows.push_back(std::move(all));
    return rows;
}

// The list opens only once the answer is in. An answer without a usable ApplyList still opens it,
// with no applicants.
void openApplications(const Ref<ListBoard>& self, const std::shared_ptr<MyTeamState>& m) {
    const auto* cfg = teams().entryAt(m->options.aIndex);
    if (!cfg) return;
    const auto team = teamRecord(*cfg);
    teams().teamCallActionFunc(
        12812, request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}}),
        answered(self, [self, m](const json::value& a) {
            auto s = std::make_shared<ApplyState>();
            s->team = m;
            s->myTeamBoard = self;
            if (const auto* list = teamField(&a, "ApplyList"); list && list->is_array())
                s->applicants = list->get_array();
            auto board = insertBoard(Ref<Group>(self), {.title = text("FightPirateScene_ApplyListDialog_Txt1"),
                                                        .rows = [s](ListBoard& b, int) { return applyRows(b, s); },
                                                        .emptyText = text("TeamPanels_Txt_NoApplicants"),
                                                        .onClose = [s] { applicationCheck(s); }});
            board->name = "applyList";
        }));
}

}  // namespace

// Needs a known activity index; with any other it returns without a board.
void myTeam(MyTeamOptions o) {
    const auto* cfg = teams().entryAt(o.aIndex);
    if (!cfg) return;
    auto m = std::make_shared<MyTeamState>();
    m->options = o;
    // Shows the record already held, without asking for a new one.
    if (o.noPullData) return buildMyTeam(m);
    const auto team = teamRecord(*cfg);
    // The request's answer is bound to the parent's owner, or to the owner of teams() when no
    // parent is given.
    auto owner = o.parent ? o.parent->owner() : teams().owner();
    teams().teamCallActionFunc(
        12811, request(*cfg, {{"TeamId", team.contains("TeamId") ? team.at("TeamId") : nullptr}}),
        Answer(
            [m](const json::value& a) {
                const auto* entry = teams().entryAt(m->options.aIndex);
                if (!entry) return;
                // Saved before buildMyTeam, which reads the record back through teamRecord. An
                // answer without MyTeam passes null, and a null record gives a board with no
                // leader and every seat empty.
                if (entry->setTeamData)
                    entry->setTeamData(teamField(&a, "MyTeam") ? *teamField(&a, "MyTeam") : json::value(nullptr));
                buildMyTeam(m);
            },
            owner));
}

}  // namespace ost::gameUI::teamPanels
