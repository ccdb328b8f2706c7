// The alliance's members and applications: the members by position with their power and contribution, the positions
// that a manager hands out, expulsion and the leader's handover; the applicants, accepted one by one or refused all.

#include <algorithm>
#include <memory>

#include "frame/client.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceView.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::alliance::AllianceMember;
using modules::alliance::AllianceMod;
using platform::Ref;
using toolkit::langFill;

namespace {

/// The leader hands the leadership to the member, confirmed by the alliance password.
ListRow transferRow(std::int64_t rid, const Ref<ListBoard>& chooser, const Ref<ListBoard>& members) {
    ListRow row{.title = text("AllianceScene_Row_Transfer"),
                .text = text("AllianceScene_Row_TransferText"),
                .buttonText = text("AllianceScene_Btn_Transfer")};
    row.onButton = [rid, chooser, members] {
        // The password board goes into the group that holds the members board, so it does not
        // depend on the chooser staying open.
        openTextBoard({.host = hostOf(members),
                       .title = text("AllianceScene_Row_Transfer"),
                       .prompt = text("AllianceScene_Input_Password"),
                       .button = text("AllianceScene_Btn_Transfer"),
                       .password = true,
                       .onText = [rid, chooser, members](const std::string& typed) {
                           // The request needs the members board's owner, so with that board gone
                           // nothing is sent.
                           auto* b = members.get();
                           if (!b) return;
                           alliance().action11626(rid, typed,
                                                  {[chooser, members] {
                                                       // The chooser stays open until this callback runs,
                                                       // and may have been closed by then, hence the check.
                                                       if (auto* c = chooser.get()) c->removeSelf();
                                                       refresh(members);
                                                   },
                                                   b->owner()});
                       }});
    };
    return row;
}

/// The positions a manager may hand a member, and expulsion; the leader may also hand over the leadership.
void openAppoint(const AllianceMember& member, const Ref<ListBoard>& members) {
    // Copied out, because the callbacks below run after the member reference may have ended.
    const auto rid = member.RoleId;
    // Runs again on each refresh of the chooser, so position() is read anew and the choices follow
    // the player's present rank.
    auto rows = [rid, members](ListBoard& chooser) {
        auto self = chooser.self();
        std::vector<ListRow> out;
        // Offers positions below the player's own, highest first, and 3 at most. Position 4 gives
        // 3, 2, 1; position 3 gives 2, 1; position 1 gives min(0, 3) = 0 and no row. Position 4
        // itself is passed on through transferRow alone.
        for (std::int64_t p = std::min<std::int64_t>(position() - 1, 3); p >= 1; --p) {
            ListRow row{.title = alliance().positionName(p), .buttonText = text("AllianceScene_Btn_Appoint")};
            row.onButton = [rid, p, self, members] {
                alliance().action11611(rid, p,
                                       {[self, members] {
                                            // The members board is drawn again from the module's
                                            // list; this refresh does not by itself ask for 11614
                                            // again.
                                            refresh(members);
                                            if (auto* b = self.get()) b->removeSelf();
                                        },
                                        self->owner()});
            };
            out.push_back(std::move(row));
        }
        ListRow expel{.title = text("AllianceScene_Row_Expel"), .buttonText = text("AllianceScene_Btn_Expel")};
        expel.onButton = [rid, self, members] {
            // Expulsion is the same request as an appointment, with position 0. The loop above
            // stops at 1, so it cannot send this by accident.
            alliance().action11611(rid, 0,
                                   {[self, members] {
                                        refresh(members);
                                        if (auto* b = self.get()) b->removeSelf();
                                    },
                                    self->owner()});
        };
        out.push_back(std::move(expel));
        // Position 4 is the leader's, the one who can give the leadership away.
        if (position() == 4) out.push_back(transferRow(rid, self, members));
        return out;
    };
    openRowsBoard(hostOf(members), member.NickName, rows);
}

}  // namespace

std::vector<ListRow> memberRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    // Asked once until "members" is erased from the set, as accepting an applicant does. Until the
    // answer comes, the rows show what the module already holds.
    if (view->asked.insert("members").second) {
        alliance().action11614({[self] { refresh(self); }, self->owner()});
    }
    // auto makes a copy here, so the sorting leaves the module's own list in its order.
    auto list = alliance().getAllianceMember();
    AllianceMod::sortAllianceMember(list);
    const auto me = frame::mod<session::RoleMod>().getRid();
    std::vector<ListRow> rows;
    for (const auto& m : list) {
        ListRow row{
            .title = langFill("AllianceScene_Row_Member",
                              {{"name", m.NickName}, {"position", alliance().positionName(m.Position)}}),
            .text = langFill("AllianceScene_Row_MemberText", {{"power", m.TotalPower}, {"num", m.ContributionNum}})};
        // A manager may act on lower positions, never on an equal, a superior or himself. At
        // position 3, for example, members at 2 and 1 get the button, those at 3 and 4 do not.
        if (manages() && m.RoleId != me && m.Position < position()) {
            row.buttonText = text("AllianceScene_Btn_Manage");
            // Captures the member by value, since the sorted list ends with this function.
            row.onButton = [m, self] { openAppoint(m, self); };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> applicantRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    // The same guard as for the members, under its own key, so that each tab asks for its list
    // independently.
    if (view->asked.insert("applicants").second) {
        alliance().action11606({[self] { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& a : alliance().getAllianceApplyMember()) {
        ListRow row{.title = a.NickName,
                    .text = langFill("AllianceScene_Row_ApplicantText", {{"lv", a.Lv}, {"power", a.Power}}),
                    .buttonText = text("AllianceScene_Btn_Accept"),
                    .buttonGray = !manages()};
        row.onButton = [rid = a.Rid, self, view] {
            // The right is read at the press, as it may have changed since the row was drawn.
            if (!manages()) return toast(text("AllianceScene_Prompt_NoRight"));
            // The 1 accepts the applicant. The first callback also marks the members list for a
            // new request; the second merely redraws this one.
            alliance().action11609(rid, 1,
                                   {[self, view] {
                                        // The members tab asks for its list again: the new member is on it.
                                        view->asked.erase("members");
                                        refresh(self);
                                    },
                                    self->owner()},
                                   {[self] { refresh(self); }, self->owner()});
        };
        rows.push_back(std::move(row));
    }
    // Comes last, and needs both an applicant to refuse and the right to do so.
    if (!rows.empty() && manages()) {
        ListRow all{.title = text("AllianceScene_Row_RefuseAll"), .buttonText = text("AllianceScene_Btn_Refuse")};
        all.onButton = [self] {
            json::array ids;
            // The ids are gathered at the press from the module's present list, which may differ
            // from the rows on screen.
            for (const auto& a : alliance().getAllianceApplyMember()) ids.push_back(a.Rid);
            alliance().action11610(ids, {[self] { refresh(self); }, self->owner()});
        };
        rows.push_back(std::move(all));
    }
    return rows;
}

}  // namespace ost::scene::allianceScene
