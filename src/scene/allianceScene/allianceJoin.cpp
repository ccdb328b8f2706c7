// The alliance scene without an alliance: the server's alliances to join or apply to, with a search and another
// alliance's details, and the founding of one by name, password and approval.

#include <memory>

#include "modules/alliance/allianceMod.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceView.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::alliance::AllianceDetail;
using modules::alliance::AllianceListing;
using platform::Group;
using platform::Ref;
using toolkit::langFill;

namespace {

/// An alliance's row: its name and level, then its leader and how full it is.
ListRow allianceRow(const AllianceListing& a) {
    // Sets no buttons, so that detailRows can show the row as plain information while joinRows
    // adds its own two.
    return {.picture = kFlagPicture,
            .title = langFill("AllianceScene_Row_Alliance", {{"name", a.AllianceName}, {"lv", a.AllianceLv}}),
            .text = langFill("AllianceScene_Row_AllianceText",
                             {{"leader", a.AllianceLeader}, {"num", a.AllianceMemberNum}, {"max", a.MemberLimit}})};
}

/// Another alliance as 11607 tells it: its level, leader, power and public notice, then its members.
std::vector<ListRow> detailRows(const AllianceDetail& detail) {
    std::vector<ListRow> rows;
    // Until the answer arrives AllianceData is unset and the board has no rows; the check must
    // come before the reference to the notice below.
    if (!detail.AllianceData) return rows;
    const auto& notice = detail.AllianceData->OutsideNotice;
    rows.push_back(allianceRow(*detail.AllianceData));
    rows.push_back({.title = text("AllianceScene_Row_PublicNotice"),
                    .text = notice.empty() ? text("AllianceScene_Txt_NoNotice") : notice});
    for (const auto& m : detail.MemberList)
        rows.push_back({.picture = kMemberPicture,
                        .title = langFill("AllianceScene_Row_Member",
                                          {{"name", m.NickName}, {"position", alliance().positionName(m.Position)}}),
                        .text = langFill("AllianceScene_Row_PowerText", {{"power", m.TotalPower}})});
    return rows;
}

/// Opens another alliance's detail over the list, filled once 11607 answers.
void openAllianceDetail(std::int64_t id, const std::string& name, const Ref<ListBoard>& list) {
    // The board's rows callback and the answer's handler share this object: the handler fills it,
    // and the refresh then builds the rows from it.
    auto answer = std::make_shared<AllianceDetail>();
    auto board = openRowsBoard(hostOf(list), name, [answer](ListBoard&) { return detailRows(*answer); });
    auto* b = board.get();
    // If no board came up, nothing is asked.
    if (!b) return;
    alliance().action11607(id, {[answer, board](const AllianceDetail& detail) {
                                    *answer = detail;
                                    refresh(board);
                                },
                                b->owner()});
}

std::vector<ListRow> joinRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    // insert(...).second is true just the first time, so the list is requested once per view. The
    // answer's refresh runs joinRows again, and without this guard each answer would send the next
    // request.
    if (view->asked.insert("alliances").second) {
        alliance().action11617({[view, self](const std::vector<AllianceListing>& list) {
                                    // Stored before the refresh, since the rows are built from
                                    // view->alliances.
                                    view->alliances = list;
                                    refresh(self);
                                },
                                self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& a : view->alliances) {
        auto row = allianceRow(a);
        // The label follows NeedCheck, but both labels send the same 11603; its answer tells
        // whether the player has joined or merely applied.
        row.buttonText = text(a.NeedCheck == 1 ? "AllianceScene_Btn_Apply" : "AllianceScene_Btn_Join");
        row.button2Text = text("AllianceScene_Btn_Details");
        // The details are asked by AllianceId, while joining below takes AllianceGuid; the two
        // must not be swapped. Values are captured by copy because the listing may be replaced
        // while the row is shown.
        row.onButton2 = [id = a.AllianceId, name = a.AllianceName, self] { openAllianceDetail(id, name, self); };
        row.onButton = [view, guid = a.AllianceGuid, self] {
            alliance().action11603(guid, {[view](bool joined) {
                                              // Joined means this board no longer fits, so the
                                              // view is reloaded. Otherwise the application is
                                              // pending and the list stays as it is.
                                              if (joined) return reload(view);
                                              toast(text("AllianceScene_Prompt_Applied"));
                                          },
                                          self->owner()});
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

void searchHeader(ListBoard& board, Group& header, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    addInputRow(header, {.prompt = text("AllianceScene_Input_Search"),
                         .button = text("AllianceScene_Btn_Search"),
                         .onButton = [view, self](const std::string& typed) {
                             // One handler for both requests below. It overwrites the same list
                             // that joinRows draws, so a search result stays through later
                             // refreshes until another answer replaces it.
                             const auto show = [view, self](const std::vector<AllianceListing>& list) {
                                 view->alliances = list;
                                 if (view->alliances.empty()) toast(text("AllianceScene_Prompt_NoneFound"));
                                 refresh(self);
                             };
                             // An empty search asks for the general list again, which is the way
                             // back from a search result.
                             if (typed.empty()) return alliance().action11617({show, self->owner()});
                             alliance().action11618(typed, {show, self->owner()});
                         }});
}

// What the player has entered for a new alliance. The header's fields write name and password, the
// rows switch needCheck and read all three on creation.
struct CreateState {
    std::string name, password;
    bool needCheck = true;
};

std::vector<ListRow> createRows(ListBoard& board, const std::shared_ptr<AllianceView>& view,
                                const std::shared_ptr<CreateState>& form) {
    auto self = board.self();
    std::vector<ListRow> rows;
    ListRow check{.title = text("AllianceScene_Row_NeedCheck"),
                  .text = text(form->needCheck ? "AllianceScene_Txt_NeedCheckOn" : "AllianceScene_Txt_NeedCheckOff"),
                  .buttonText = text("AllianceScene_Btn_Switch")};
    check.onButton = [form, self] {
        // The flag changes before the refresh, because the row's text is chosen from it when the
        // rows are built again.
        form->needCheck = !form->needCheck;
        refresh(self);
    };
    rows.push_back(std::move(check));
    ListRow create{.picture = kFlagPicture,
                   .title = text("AllianceScene_Row_Create"),
                   .text = text("AllianceScene_Row_CreateText"),
                   .buttonText = text("AllianceScene_Btn_Create")};
    create.onButton = [view, form, self] {
        // Both checks stop before anything is sent, the name first, so that one press shows one
        // prompt.
        if (form->name.empty()) return toast(text("AllianceScene_Prompt_NameEmpty"));
        // size() counts bytes: "abcde" with 5 is turned down, "abcdef" with 6 passes.
        if (form->password.size() < 6) return toast(text("AllianceScene_Prompt_PasswordShort"));
        // needCheck goes out as 1 or 0, the same coding that joinRows tests in NeedCheck.
        alliance().action11602({.name = form->name, .needCheck = form->needCheck ? 1 : 0, .password = form->password},
                               {[view](bool alreadyIn) {
                                    // Being in an alliance already also ends in a reload, since
                                    // either way the player now has one to show.
                                    if (alreadyIn) toast(text("AllianceScene_Prompt_AlreadyIn"));
                                    reload(view);
                                },
                                self->owner()});
    };
    rows.push_back(std::move(create));
    return rows;
}

// Two fields without buttons, each in its own half of the 180 high header: y 45 is the middle of
// the first 90, y 135 that of the second. Every change goes straight into the form, so the create
// row needs no access to the fields.
void createHeader(Group& header, const std::shared_ptr<CreateState>& form) {
    addInputRow(header, {.prompt = text("AllianceScene_Input_Name"), .y = 45, .onText = [form](const std::string& t) {
                             form->name = t;
                         }});
    addInputRow(header, {.prompt = text("AllianceScene_Input_Password"),
                         .y = 135,
                         .password = true,
                         .onText = [form](const std::string& t) { form->password = t; }});
}

}  // namespace

Ref<ListBoard> noAllianceBoard(const std::shared_ptr<AllianceView>& view) {
    // Made once per board and captured by both callbacks, so the entries outlast a refresh or a
    // change of tab.
    auto form = std::make_shared<CreateState>();
    return gameUI::gameUi::newListBoard(
        {.title = text("AllianceScene_Title"),
         .tabs = {text("AllianceScene_Tab_Join"), text("AllianceScene_Tab_Create")},
         .rows = [view, form](ListBoard& b, int tab) -> std::vector<ListRow> {
             // Tabs count from 1: 2 is the creation tab, and any other number gives the list to
             // join. The header callback has to make the same choice, or fields and rows would not
             // belong together.
             return tab == 2 ? createRows(b, view, form) : joinRows(b, view);
         },
         .header = [view, form](ListBoard& b, Group& header,
                                int tab) { tab == 2 ? createHeader(header, form) : searchHeader(b, header, view); },
         .headerHeight = 180,
         .emptyText = text("AllianceScene_Txt_NoAlliances")});
}

}  // namespace ost::scene::allianceScene
