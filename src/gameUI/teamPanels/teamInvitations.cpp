/*
 * Handles team invitations from both sides: inviting friends and alliance members into one's own
 * team, and answering the invitations one has received. Each dialog keeps its entries as JSON in a
 * shared state; a reply edits or erases the matching entry and refreshes the board, which builds
 * its rows again from what is left. The icons made by createInviteIcon lead to the received list:
 * an event shows them for the activities with invitations, and a press fetches that list and opens
 * it.
 */
#include <memory>

#include "frame/client.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/number.hpp"
#include "frame/utils/stringUtils.hpp"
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

// For type 12 the name is teamInvite12. The icons get their object names from here, so code that
// looks one up should build the name the same way.
std::string inviteIconName(std::int64_t activityType) { return "teamInvite" + std::to_string(activityType); }

// ---- Invitations

namespace {

struct InviteState {
    InviteDialogOptions options;
    // Index 0 holds the friends handed in by the caller, index 1 the alliance members fetched
    // later. The board counts its tabs from 1, so tab 2 reads index 1.
    json::array tabs[2];
    // True from the moment the alliance list is asked for, not from its arrival.
    bool fetchedAlliance = false;
};

// Builds the rows of one tab, and also starts the fetch of the alliance members when tab 2 is
// first shown.
std::vector<ListRow> inviteRows(ListBoard& board, const std::shared_ptr<InviteState>& s, int tab) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(s->options.aIndex);
    if (!cfg) return {};
    if (tab == 2 && !s->fetchedAlliance) {
        // Set before the request goes out, so a rebuild of the rows while it is pending does not
        // send a second one.
        s->fetchedAlliance = true;
        const auto alliance = frame::mod<session::RoleMod>().getRoleBase<std::string>("AllianceGuid").value_or("");
        if (alliance.empty()) {
            toast(text("ChatScene_ChatDialog_Prompt_NoUnion"));
            // Taken back before the switch to the first tab, so the next visit to tab 2 looks for
            // an alliance again; the player may have joined one by then.
            s->fetchedAlliance = false;
            board.selectTab(1);
            return {};
        }
        // The code below goes on at once with a list that is still empty; the members appear when
        // the reply fills it and refreshes. A reply without an array leaves the tab empty.
        teams().teamCallActionFunc(12813, request(*cfg, {{"TeamId", s->options.teamId}, {"Type", 2}}),
                                   answered(self, [self, s](const json::value& a) {
                                       const auto* list = teamField(&a, "List");
                                       s->tabs[1] = list && list->is_array() ? list->get_array() : json::array{};
                                       if (auto* b = self.get()) b->refresh();
                                   }));
    }
    std::vector<ListRow> rows;
    auto& data = s->tabs[tab == 2 ? 1 : 0];
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto& o = data[i].as_object();
        std::string info;
        // Either flag is enough to show the power here, whereas the received invitations show it
        // only with isNeedPower.
        if (cfg->isNeedPower || cfg->isShowPower)
            info = cfg->powerText +
                   frame::number::dealNumber(frame::Client::current()->dictionaries(),
                                             double(num(o.if_contains("TotalPower")))) +
                   "  ";
        info += text("Ui_GameUi_ShowRoleInformation_Text_AllianceName") + str(o.if_contains("AllianceName"));
        ListRow row{.title = str(o.if_contains("Nickname")), .text = info};
        // An entry marked as invited shows a tick and no button, so it cannot be invited again
        // from this dialog. The mark comes with the data or is set by the reply below.
        if (num(o.if_contains("IsInvited")) == 1) {
            row.state = "\u2714";
        } else {
            row.buttonText = text("TeamPanels_Btn_Invite");
            // Copied out as the JSON value it came as, null if absent, because the press needs it
            // after `data` may have changed.
            const json::value rid = o.contains("Rid") ? o.at("Rid") : json::value(nullptr);
            row.onButton = [self, s, tab, rid] {
                const auto* entry = teams().entryAt(s->options.aIndex);
                if (!entry) return;
                // Both limits use the numbers given when the dialog opened; invitations sent from
                // here do not change them. A full team is named first, then a lack of joins left.
                if (s->options.memberCount >= rule(*entry).MemberLimit) return toast(tt(*entry, "tip19"));
                if (s->options.remainJoinCount == 0) return toast(tt(*entry, "tip37"));
                teams().teamCallActionFunc(
                    12804, request(*entry, {{"TeamId", s->options.teamId}, {"MemberRid", rid}, {"InviteType", tab}}),
                    answered(self, [self, s, tab, rid](const json::value& a) {
                        const auto* inviting = teams().entryAt(s->options.aIndex);
                        if (!inviting) return;
                        // The list is chosen by the tab the press came from, as the player may
                        // have changed tabs before the reply.
                        auto& list = s->tabs[tab == 2 ? 1 : 0];
                        const std::int64_t status = num(teamField(&a, "Status"));
                        // Erases the invited person from this tab's list only; the same Rid in the
                        // other tab stays.
                        const auto drop = [&] {
                            list.erase(std::remove_if(list.begin(), list.end(),
                                                      [&](const json::value& e) {
                                                          return num(teamField(&e, "Rid")) == num(&rid);
                                                      }),
                                       list.end());
                        };
                        // The answers fall into three kinds: 0 marks the entry as invited, 1 and 2
                        // drop it from the list, and 3 to 5 only toast and leave it open to
                        // another try. An unlisted status changes nothing.
                        if (status == 0) {
                            toast(text("FightPirateScene_InviteTip1"));
                            for (auto& e : list)
                                if (num(teamField(&e, "Rid")) == num(&rid)) e.as_object()["IsInvited"] = 1;
                        } else if (status == 1) {
                            toast(text("FightPirateScene_InviteTip3")), drop();
                        } else if (status == 2) {
                            toast(text("FightPirateScene_InviteTip4")), drop();
                        } else if (status == 3) {
                            toast(tt(*inviting, "tip20"));
                        } else if (status == 4) {
                            toast(tt(*inviting, "tip19"));
                        } else if (status == 5) {
                            toast(tt(*inviting, "tip37"));
                        }
                        if (auto* b = self.get()) b->refresh();
                    }));
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Holds the received invitations until they are answered; an entry leaves when it is rejected or
// when accepting it is refused for good.
struct InvitationsState {
    int aIndex = 0;
    json::array invites;
    // When the player last left a team, as told by the reply that opened the list; the accept
    // button checks the waiting time against it.
    std::int64_t quitTime = 0;
};

// Sends the acceptance after the button has made its checks. The team id is passed as JSON, just
// as the invitation carried it.
void acceptInvite(const Ref<ListBoard>& self, const std::shared_ptr<InvitationsState>& s, const json::value& teamId) {
    const auto* cfg = teams().entryAt(s->aIndex);
    if (!cfg) return;
    teams().teamCallActionFunc(
        12805, request(*cfg, {{"TeamId", teamId}}), answered(self, [self, s, teamId](const json::value& a) {
            const auto* entry = teams().entryAt(s->aIndex);
            if (!entry) return;
            const std::int64_t status = num(teamField(&a, "Status"));
            if (status == 0) {
                toast(tt(*entry, "tip7"));
                // The board is removed before the success listener runs, so the listener can put
                // up its own panel. The other invitations need no update, as the list goes with
                // the board.
                self.remove();
                if (entry->inviteSuccessListener) entry->inviteSuccessListener();
                return;
            }
            // Indexed by status: 1 gives tip8, 2 tip10, 3 tip11 and 6 tip37. Status 5 has a text
            // of its own and is caught first. Status 4 meets a null entry and, like a number out
            // of range, returns without a toast and keeps the invitation.
            const char* keys[] = {nullptr, "tip8", "tip10", "tip11", nullptr, nullptr, "tip37"};
            if (status == 5)
                toast(text("FightPirateScene_ApplyListDialog_Tip1"));
            else if (status >= 1 && status <= 6 && keys[status])
                toast(tt(*entry, keys[status]));
            else
                return;
            // Reached only after a refusal that was shown to the player; the invitation can no
            // longer be used and goes from the list.
            auto& list = s->invites;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [&](const json::value& e) { return num(teamField(&e, "TeamId")) == num(&teamId); }),
                list.end());
            if (auto* b = self.get()) b->refresh();
        }));
}

// Gives one row for each invitation still held. The callbacks take copies of the id and the count,
// since answering one invitation erases entries from the list they came from.
std::vector<ListRow> invitationRows(ListBoard& board, const std::shared_ptr<InvitationsState>& s) {
    auto self = board.self();
    const auto* cfg = teams().entryAt(s->aIndex);
    if (!cfg) return {};
    const std::int64_t limit = rule(*cfg).MemberLimit;
    std::vector<ListRow> rows;
    for (const auto& inv : s->invites) {
        const auto& o = inv.as_object();
        const json::value teamId = o.contains("TeamId") ? o.at("TeamId") : json::value(nullptr);
        const std::int64_t count = num(o.if_contains("MemberCount"));
        std::string info = tt(*cfg, "tip22") + str(o.if_contains("TeamName")) + "(" +
                           langFill("Public_Proportion_Type", {{"have", count}, {"need", limit}}) + ")";
        if (cfg->isNeedPower)
            info += "  " + text("FightPirateScene_ApplyListDialog_Txt2") +
                    frame::number::dealNumber(frame::Client::current()->dictionaries(),
                                              double(num(o.if_contains("TotalPower"))));
        ListRow accept{.title = fill(cfg->inviteTip, {{"nickname", str(o.if_contains("Nickname"))}}),
                       .text = info,
                       .buttonText = text("TeamPanels_Btn_Accept")};
        // The member count is the one from the invitation, so a team that filled up since passes
        // here and is refused by the reply to the acceptance instead.
        accept.onButton = [self, s, teamId, count] {
            const auto* entry = teams().entryAt(s->aIndex);
            if (!entry) return;
            if (count >= rule(*entry).MemberLimit) return toast(tt(*entry, "tip10"));
            if (auto tip = coolDown(*entry, s->quitTime)) return toast(*tip);
            // The voyage status is requested in either case; this flag decides only whether its
            // answer may bring up the confirmation. In the hall, ignoreVoyageStatus skips the
            // request itself.
            const bool ask = !entry->ignoreVoyageStatus;
            teams().teamCallActionFunc(12816, request(*entry, {{"TeamId", teamId}}),
                                       answered(self, [self, s, teamId, ask](const json::value& a) {
                                           // Only a status of 1, with asking allowed, leads to the
                                           // box; otherwise the acceptance goes out straight away.
                                           if (!ask || num(teamField(&a, "VoyageStatus")) != 1)
                                               return acceptInvite(self, s, teamId);
                                           gameUi::showConfirmBox({.text = text("FightPirateScene_TeamListDialog_Tip3"),
                                                                   .confirmListener =
                                                                       [self, s, teamId] {
                                                                           if (auto* b = self.get())
                                                                               if (auto& box = gameUi::gConfirm(*b))
                                                                                   box.remove();
                                                                           acceptInvite(self, s, teamId);
                                                                       },
                                                                   .parent = Ref<Group>(self)});
                                       }));
        };
        // One row for each invitation, with both its answers: accept first, reject under it.
        accept.button2Text = text("TeamPanels_Btn_Reject");
        // Rejecting has no checks and asks for no confirmation. The reply's content is not read:
        // its arrival is enough to erase the invitation and refresh.
        accept.onButton2 = [self, s, teamId] {
            const auto* entry = teams().entryAt(s->aIndex);
            if (!entry) return;
            teams().teamCallActionFunc(
                12817, request(*entry, {{"TeamId", teamId}}), answered(self, [self, s, teamId](const json::value&) {
                    auto& list = s->invites;
                    list.erase(std::remove_if(
                                   list.begin(), list.end(),
                                   [&](const json::value& e) { return num(teamField(&e, "TeamId")) == num(&teamId); }),
                               list.end());
                    if (auto* b = self.get()) b->refresh();
                }));
        };
        rows.push_back(std::move(accept));
    }
    return rows;
}

}  // namespace

// Opens on the friends the caller passed in; the alliance tab stays unfetched until it is shown.
void inviteFriendsAndAlliesDialog(InviteDialogOptions o) {
    auto s = std::make_shared<InviteState>();
    // Must come before the next line, which moves the options, and the data within them, away.
    s->tabs[0] = o.data;
    s->options = std::move(o);
    auto board = insertBoard(s->options.parent, {.title = text("Character_InvitationDialog_Tab_Invite"),
                                                 .tabs = {text("DiplomacyScene_DiplomacyScene_Tab_Friend"),
                                                          text("AllianceScene_AllianceJoin_Text_AllianceMember")},
                                                 .rows = [s](ListBoard& b, int tab) { return inviteRows(b, s, tab); },
                                                 .emptyText = text("DiplomacyScene_DiplomacyScene_Text_NoFriends")});
    board->name = "inviteFriendsAndAlliesDialog";
}

// Works from a reply already received and sends nothing by itself. A reply without an InviteList
// array opens the board with its empty text.
void inviteList(InviteListOptions o) {
    auto s = std::make_shared<InvitationsState>();
    s->aIndex = o.aIndex;
    s->quitTime = num(teamField(&o.respond, "QuitTime"));
    if (const auto* list = teamField(&o.respond, "InviteList"); list && list->is_array())
        for (const auto& inv : list->get_array()) {
            // The entries are copied so that each object can be given the reply's QuitTime without
            // touching the reply.
            json::value copy = inv;
            if (auto* obj = copy.if_object()) (*obj)["QuitTime"] = s->quitTime;
            s->invites.push_back(std::move(copy));
        }
    auto board = insertBoard(o.parent, {.title = text("Character_InvitationDialog_Tab_Invite"),
                                        .rows = [s](ListBoard& b, int) { return invitationRows(b, s); },
                                        .emptyText = text("TeamPanels_Txt_NoInvitations")});
    board->name = "inviteList";
}

// Makes one hidden icon for each known activity up front; from then on the event only shows, hides
// and moves them. An empty group makes none and adds no listener.
void createInviteIcon(const Ref<Group>& gAcitve) {
    auto* root = gAcitve.get();
    if (!root) return;
    auto& ui = toolkit::ui();
    // Counted up from the lower screen edge and corrected by the layout's shifts at both ends; it
    // is the place of the lowest icon.
    const double baseY = ui.SCREEN_H() - 400 + ui.client().layout().BOTTOM_MOVE_Y - ui.client().layout().TOP_MOVE_Y;
    // Shared with the event listener, which keeps the list alive after this function returns. The
    // type text beside each icon is the key looked up in the event.
    auto icons = std::make_shared<std::vector<std::pair<std::string, Ref<toolkit::myWidget::Button>>>>();
    for (const auto& [typeText, index] : teams().getTypeToIndex()) {
        const auto* entry = teams().entryAt(index);
        if (!entry) continue;
        const int aIndex = index;
        const std::string type = typeText;
        auto button = toolkit::myWidget::newButton(
            {.parent = gAcitve,
             .default_ = std::string("assets/unpack/button/btn5.png"),
             .x = 40,
             .y = baseY,
             .imgTxt = "assets/unpack/button/combination/" + entry->iconPath + ".png",
             .onRelease = [gAcitve, aIndex, type](const toolkit::myWidget::ButtonEvent&) {
                 // The group is checked at the press and again in the reply, as it may go while
                 // the request is under way.
                 auto* hub = gAcitve.get();
                 if (!hub) return;
                 teams().actionTeam(
                     12818, {{"ActivityType", type}},
                     Answer(
                         [gAcitve, aIndex](const json::value& a) {
                             auto* column = gAcitve.get();
                             if (!column || !column->parent()) return;
                             // The list is put into the group's parent, so it stands beside the
                             // icon column and not inside it.
                             auto parent = std::static_pointer_cast<Group>(column->parent()->shared_from_this());
                             inviteList({.parent = Ref<Group>(parent), .respond = a, .aIndex = aIndex});
                         },
                         hub->owner()),
                     teams().entryAt(aIndex) ? teams().entryAt(aIndex)->dealHintData : modules::TeamHintHandler{});
             }});
        button->name = inviteIconName(entry->activityType);
        // Stays hidden until an event names its activity.
        button->isVisible = false;
        icons->push_back({type, button});
    }
    frame::Client::current()->events().addEventListener<session::InviteRedBallEvent>(
        "updateInviteRedBall",
        [icons, baseY](session::InviteRedBallEvent& e) {
            // All are hidden first, so an activity whose invitations are gone loses its icon, and
            // an event without an invitation object clears the whole column.
            for (auto& [type, icon] : *icons)
                if (auto* b = icon.get()) b->isVisible = false;
            const auto* invites = e.teamInvite.if_object();
            if (!invites) return;
            // Only the icons shown take up a place, so the column has no gaps. If the first and
            // third of three activities have invitations, they stand at baseY and baseY - 70.
            double y = baseY;
            for (auto& [type, icon] : *icons) {
                if (!invites->contains(type)) continue;
                if (auto* b = icon.get()) b->isVisible = true, b->y = y;
                y -= 70;
            }
        },
        root->owner());
}

}  // namespace ost::gameUI::teamPanels
