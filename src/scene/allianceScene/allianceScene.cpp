#include "scene/allianceScene/allianceScene.hpp"

#include <memory>
#include <set>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/allianceScene/allianceDialogs.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/cashPackClaimDialog.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::alliance::AllianceMember;
using modules::alliance::AllianceMod;
using platform::Group;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

std::string itemName(std::int64_t id) {
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(id);
    return cfg ? cfg->Name : std::to_string(id);
}

IconItem icon(std::int64_t id, std::int64_t num) { return IconItem::fromAward({.itemId = id, .num = num}); }

using fields::num;
using fields::textOf;

std::int64_t position() { return alliance().getAllianceData().Position.value_or(0); }
bool manages() { return position() >= 3; }

/// The view's state: the board on show, the lists of the alliances to join, and what was asked already.
struct AllianceView {
    Ref<Group> root;
    Ref<ListBoard> board;
    std::function<void()> onClose;
    json::array alliances;
    std::set<std::string> asked;  ///< the lists asked for since the board was built
    bool swapping = false;
};

void showBoard(const std::shared_ptr<AllianceView>& view);
void showBoard(const std::shared_ptr<AllianceView>& view, bool joined);

/// The no-alliance panel in place of the board, after an expulsion or a dissolution that the player confirmed.
void allianceNoJoinDialog(const std::shared_ptr<AllianceView>& view) { showBoard(view, false); }

/// Rebuilds the view after the player joined or left: the record first, then the board of the new state.
void reload(const std::shared_ptr<AllianceView>& view) {
    auto* root = view->root.get();
    if (!root) return;
    alliance().action11601({[view] { showBoard(view); }, root->owner()});
}

// Without an alliance.

/// Another alliance as 11607 tells it: its level, leader, power and public notice, then its members.
std::vector<ListRow> detailRows(const json::object& answer) {
    std::vector<ListRow> rows;
    const auto* data = answer.if_contains("AllianceData");
    const auto* d = data ? data->if_object() : nullptr;
    if (!d) return rows;
    const auto notice = textOf(*d, "OutsideNotice");
    rows.push_back({.picture = kFlagPicture,
                    .title = langFill("AllianceScene_Row_Alliance",
                                      {{"name", textOf(*d, "AllianceName")}, {"lv", num(*d, "AllianceLv")}}),
                    .text = langFill("AllianceScene_Row_AllianceText", {{"leader", textOf(*d, "AllianceLeader")},
                                                                        {"num", num(*d, "AllianceMemberNum")},
                                                                        {"max", num(*d, "MemberLimit")}})});
    rows.push_back({.title = text("AllianceScene_Row_PublicNotice"),
                    .text = notice.empty() ? text("AllianceScene_Txt_NoNotice") : notice});
    const auto* members = answer.if_contains("MemberList");
    if (!members || !members->is_array()) return rows;
    for (const auto& m : members->get_array()) {
        const auto* o = m.if_object();
        if (!o) continue;
        rows.push_back({.picture = kMemberPicture,
                        .title = langFill("AllianceScene_Row_Member",
                                          {{"name", textOf(*o, "NickName")},
                                           {"position", alliance().positionName(num(*o, "Position"))}}),
                        .text = langFill("AllianceScene_Row_PowerText", {{"power", num(*o, "TotalPower")}})});
    }
    return rows;
}

/// Opens another alliance's detail over the list, filled once 11607 answers.
void openAllianceDetail(std::int64_t id, const std::string& name, const Ref<ListBoard>& list) {
    auto answer = std::make_shared<json::object>();
    auto board = openRowsBoard(hostOf(list), name, [answer](ListBoard&) { return detailRows(*answer); });
    auto* b = board.get();
    if (!b) return;
    alliance().action11607(id, {[answer, board](const json::value& a) {
                                    if (const auto* o = a.if_object()) *answer = *o;
                                    refresh(board);
                                },
                                b->owner()});
}

std::vector<ListRow> joinRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    if (view->asked.insert("alliances").second) {
        alliance().action11617({[view, self](const json::value& a) {
                                    const auto* list =
                                        a.is_object() ? a.get_object().if_contains("AllianceList") : nullptr;
                                    view->alliances = list && list->is_array() ? list->get_array() : json::array();
                                    refresh(self);
                                },
                                self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& e : view->alliances) {
        const auto* o = e.if_object();
        if (!o) continue;
        const auto guid = textOf(*o, "AllianceGuid");
        ListRow row{
            .picture = kFlagPicture,
            .title = langFill("AllianceScene_Row_Alliance",
                              {{"name", textOf(*o, "AllianceName")}, {"lv", num(*o, "AllianceLv")}}),
            .text = langFill("AllianceScene_Row_AllianceText", {{"leader", textOf(*o, "AllianceLeader")},
                                                                {"num", num(*o, "AllianceMemberNum")},
                                                                {"max", num(*o, "MemberLimit")}}),
            .buttonText = text(num(*o, "NeedCheck") == 1 ? "AllianceScene_Btn_Apply" : "AllianceScene_Btn_Join")};
        row.button2Text = text("AllianceScene_Btn_Details");
        row.onButton2 = [id = num(*o, "AllianceId"), name = textOf(*o, "AllianceName"), self] {
            openAllianceDetail(id, name, self);
        };
        row.onButton = [view, guid, self] {
            alliance().action11603(guid, {[view](const json::value& a) {
                                              const auto* answer = a.if_object();
                                              if (answer && answer->if_contains("AllianceData")) return reload(view);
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
                             const auto show = [view, self](const json::value& a) {
                                 const auto* l = a.is_object() ? a.get_object().if_contains("AllianceList") : nullptr;
                                 view->alliances = l && l->is_array() ? l->get_array() : json::array();
                                 if (view->alliances.empty()) toast(text("AllianceScene_Prompt_NoneFound"));
                                 refresh(self);
                             };
                             if (typed.empty()) return alliance().action11617({show, self->owner()});
                             alliance().action11618(typed, {show, self->owner()});
                         }});
}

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
        form->needCheck = !form->needCheck;
        refresh(self);
    };
    rows.push_back(std::move(check));
    ListRow create{.picture = kFlagPicture,
                   .title = text("AllianceScene_Row_Create"),
                   .text = text("AllianceScene_Row_CreateText"),
                   .buttonText = text("AllianceScene_Btn_Create")};
    create.onButton = [view, form, self] {
        if (form->name.empty()) return toast(text("AllianceScene_Prompt_NameEmpty"));
        if (form->password.size() < 6) return toast(text("AllianceScene_Prompt_PasswordShort"));
        alliance().action11602({.name = form->name, .needCheck = form->needCheck ? 1 : 0, .password = form->password},
                               {[view](const json::value& a) {
                                    const auto* o = a.if_object();
                                    if (o && num(*o, "AlreadyJoin") != 0) toast(text("AllianceScene_Prompt_AlreadyIn"));
                                    reload(view);
                                },
                                self->owner()});
    };
    rows.push_back(std::move(create));
    return rows;
}

void createHeader(Group& header, const std::shared_ptr<CreateState>& form) {
    addInputRow(header, {.prompt = text("AllianceScene_Input_Name"), .y = 45, .onText = [form](const std::string& t) {
                             form->name = t;
                         }});
    addInputRow(header, {.prompt = text("AllianceScene_Input_Password"),
                         .y = 135,
                         .password = true,
                         .onText = [form](const std::string& t) { form->password = t; }});
}

Ref<ListBoard> noAllianceBoard(const std::shared_ptr<AllianceView>& view) {
    auto form = std::make_shared<CreateState>();
    return gameUI::gameUi::newListBoard(
        {.title = text("AllianceScene_Title"),
         .tabs = {text("AllianceScene_Tab_Join"), text("AllianceScene_Tab_Create")},
         .rows = [view, form](ListBoard& b, int tab) -> std::vector<ListRow> {
             return tab == 2 ? createRows(b, view, form) : joinRows(b, view);
         },
         .header = [view, form](ListBoard& b, Group& header,
                                int tab) { tab == 2 ? createHeader(header, form) : searchHeader(b, header, view); },
         .headerHeight = 180,
         .emptyText = text("AllianceScene_Txt_NoAlliances")});
}

// With an alliance.

void allianceHeader(ListBoard& board, Group& header, int) {
    const auto& r = alliance().getAllianceData();
    board.addHeaderLine(header,
                        langFill("AllianceScene_Header_Name", {{"name", r.AllianceName.value_or("")},
                                                               {"lv", r.AllianceLv.value_or(0)},
                                                               {"fortune", r.AllianceFortune.value_or(0)}}),
                        30, 28, 1001);
    board.addHeaderLine(header,
                        langFill("AllianceScene_Header_Me", {{"position", alliance().positionName(position())},
                                                             {"num", r.ContributionNum.value_or(0)}}),
                        75, 24, 1001);
}

/// A board that a door of the hall opens goes over the hall inside the alliance view, so that its back key leads
/// back to the hall; the hall is refreshed once it closes.
void openOverHall(const Ref<ListBoard>& hall,
                  const std::function<Ref<ListBoard>(std::function<void()> onClose)>& make) {
    auto host = hostOf(hall);
    auto* h = host.get();
    if (!h) return;
    gameUI::gameUi::insertListBoard(*h, make([hall] { refresh(hall); }));
}

// The alliances' ranking (11629): every alliance of the server, and those under the player's own flag.

std::vector<ListRow> rankRows(const json::array& ranked) {
    std::vector<ListRow> rows;
    std::int64_t place = 0;
    for (const auto& e : ranked) {
        const auto* o = e.if_object();
        if (!o) continue;
        rows.push_back({.picture = kFlagPicture,
                        .title = langFill(
                            "AllianceScene_Row_Ranked",
                            {{"rank", ++place}, {"name", textOf(*o, "AllianceName")}, {"lv", num(*o, "AllianceLv")}}),
                        .text = langFill("AllianceScene_Row_RankedText", {{"power", num(*o, "AlliancePower")},
                                                                          {"num", num(*o, "AllianceMemberNum")},
                                                                          {"flag", num(*o, "FlagId")}})});
    }
    return rows;
}

Ref<ListBoard> newRankBoard(std::function<void()> onClose) {
    auto list = std::make_shared<json::array>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("AllianceScene_Row_Ranking"),
         .tabs = {text("AllianceScene_Tab_AllAlliances"), text("AllianceScene_Tab_OurFlag")},
         .rows =
             [list](ListBoard&, int tab) {
                 if (tab != 2) return rankRows(*list);
                 return rankRows(AllianceMod::getAllianceRankByFlag(
                     *list, alliance().getAllianceData().FlagId.value_or(AllianceMod::kDefaultFlag)));
             },
         .emptyText = text("AllianceScene_Txt_NoAlliances"),
         .onClose = std::move(onClose)});
    alliance().action11629({[list, self = board](const json::value& a) {
                                const auto* l = a.is_object() ? a.get_object().if_contains("AllianceList") : nullptr;
                                *list = l && l->is_array() ? l->get_array() : json::array();
                                refresh(self);
                            },
                            board->owner()});
    return board;
}

/// The leaders' mail to every member (11635), once a day.
ListRow mailRow(const Ref<ListBoard>& hall) {
    const bool sent = fields::num(&alliance().getBatchSendingStatus()) == 1;
    ListRow row{.picture = kMemberPicture,
                .title = text("AllianceScene_Row_Mail"),
                .text = text(sent ? "AllianceScene_Txt_MailSent" : "AllianceScene_Row_MailText")};
    if (sent) {
        row.state = text("AllianceScene_Txt_Sent");
        return row;
    }
    row.buttonText = text("AllianceScene_Btn_Write");
    row.onButton = [hall] {
        openTextBoard({.host = hostOf(hall),
                       .title = text("AllianceScene_Row_Mail"),
                       .prompt = text("AllianceScene_Input_Mail"),
                       .button = text("AllianceScene_Btn_Send"),
                       .onText = [hall](const std::string& typed) {
                           auto* b = hall.get();
                           if (!b) return;
                           if (typed.empty()) return toast(text("AllianceScene_Prompt_MailEmpty"));
                           alliance().action11635(typed, {[hall] {
                                                              toast(text("AllianceScene_Prompt_MailSent"));
                                                              refresh(hall);
                                                          },
                                                          b->owner()});
                       }});
    };
    return row;
}

// The flag, the name and the password, plain boards over their actions.

constexpr std::int64_t kFirstFlag = 1001, kLastFlag = 1006;

ListRow flagRow(const Ref<ListBoard>& hall) {
    ListRow row{.picture = kFlagPicture,
                .title = text("AllianceScene_Row_Flag"),
                .text = langFill("AllianceScene_Txt_Flag", {{"id", alliance().getAllianceData().FlagId.value_or(0)}}),
                .buttonText = text("AllianceScene_Btn_Change")};
    row.onButton = [hall] {
        openRowsBoard(hostOf(hall), text("AllianceScene_Row_Flag"), [hall](ListBoard& chooser) {
            auto self = chooser.self();
            std::vector<ListRow> rows;
            for (std::int64_t id = kFirstFlag; id <= kLastFlag; ++id) {
                ListRow r{.picture = kFlagPicture, .title = langFill("AllianceScene_Txt_Flag", {{"id", id}})};
                if (alliance().getAllianceData().FlagId == id) {
                    r.state = text("AllianceScene_Txt_Hoisted");
                } else {
                    r.buttonText = text("AllianceScene_Btn_Hoist");
                    r.onButton = [id, self, hall] {
                        // The first change after founding is the free one.
                        const bool free = alliance().getAllianceData().freeChanceToChangeFlag;
                        Callback<> done{[self, hall] {
                                            toast(text("AllianceScene_Prompt_Saved"));
                                            refresh(hall);
                                            if (auto* b = self.get()) b->removeSelf();
                                        },
                                        self->owner()};
                        free ? alliance().action11631(id, done) : alliance().action11632(id, done);
                    };
                }
                rows.push_back(std::move(r));
            }
            return rows;
        });
    };
    return row;
}

ListRow renameRow(const Ref<ListBoard>& hall) {
    ListRow row{.title = text("AllianceScene_Row_Rename"), .buttonText = text("AllianceScene_Btn_Rename")};
    row.onButton = [hall] {
        openTextBoard({.host = hostOf(hall),
                       .title = text("AllianceScene_Row_Rename"),
                       .prompt = text("AllianceScene_Input_NewName"),
                       .button = text("AllianceScene_Btn_Save"),
                       .onText = [hall](const std::string& typed) {
                           auto* b = hall.get();
                           if (!b) return;
                           if (typed.empty()) return toast(text("AllianceScene_Prompt_NameEmpty"));
                           alliance().action11604(typed, {[hall](const json::value&) {
                                                              toast(text("AllianceScene_Prompt_Saved"));
                                                              refresh(hall);
                                                          },
                                                          b->owner()});
                       }});
    };
    return row;
}

ListRow passwordRow(const Ref<ListBoard>& hall) {
    ListRow row{.title = text("AllianceScene_Row_Password"), .buttonText = text("AllianceScene_Btn_Change")};
    row.onButton = [hall] {
        // The old password first, then the new one.
        openTextBoard({.host = hostOf(hall),
                       .title = text("AllianceScene_Row_Password"),
                       .prompt = text("AllianceScene_Input_OldPassword"),
                       .button = text("AllianceScene_Btn_Next"),
                       .password = true,
                       .onText = [hall](const std::string& old) {
                           openTextBoard({.host = hostOf(hall),
                                          .title = text("AllianceScene_Row_Password"),
                                          .prompt = text("AllianceScene_Input_NewPassword"),
                                          .button = text("AllianceScene_Btn_Save"),
                                          .password = true,
                                          .onText = [hall, old](const std::string& typed) {
                                              auto* b = hall.get();
                                              if (!b) return;
                                              if (typed.size() < 6)
                                                  return toast(text("AllianceScene_Prompt_PasswordShort"));
                                              alliance().action11628(
                                                  false, old, typed,
                                                  {[] { toast(text("AllianceScene_Prompt_Saved")); }, b->owner()});
                                          }});
                       }});
    };
    return row;
}

std::vector<ListRow> hallRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    const auto& r = alliance().getAllianceData();
    std::vector<ListRow> rows;
    ListRow notice{
        .title = text("AllianceScene_Row_Notice"),
        .text = r.InsideNotice && !r.InsideNotice->empty() ? *r.InsideNotice : text("AllianceScene_Txt_NoNotice")};
    if (manages()) {
        notice.buttonText = text("AllianceScene_Btn_Edit");
        notice.onButton = [self] {
            openTextBoard({.host = hostOf(self),
                           .title = text("AllianceScene_Row_Notice"),
                           .prompt = text("AllianceScene_Input_Notice"),
                           .button = text("AllianceScene_Btn_Save"),
                           .onText = [self](const std::string& typed) {
                               const auto& rec = alliance().getAllianceData();
                               alliance().action11605({.faceBook = rec.FaceBook.value_or(""),
                                                       .outsideNotice = rec.OutsideNotice.value_or(""),
                                                       .insideNotice = typed,
                                                       .isFree = alliance().getCanChangeFree() ? 1 : 0},
                                                      {[self](const json::value&) { refresh(self); }, self->owner()});
                           }});
        };
    }
    rows.push_back(std::move(notice));
    struct Door {
        const char* title;
        const char* button;
        const char* picture;
        std::function<void()> open;
    };
    const Door doors[] = {
        // The chat opens over the map, on its alliance tab.
        {"AllianceScene_Row_Chat", "AllianceScene_Btn_Chat", kMemberPicture,
         [view] {
             if (auto* root = view->root.get()) root->removeSelf();
             chatScene::showChatDialog(chatScene::kAllianceTab);
         }},
        // The war is a scene of its own: the jump reads the alliance and the war first.
        {"AllianceScene_Row_War", "AllianceScene_Btn_War", kFlagPicture,
         [view] {
             if (auto* root = view->root.get()) root->removeSelf();
             gameUI::skipScene::show(gameUI::skipScene::ALLIANCEWAR_SCENE);
         }},
        {"AllianceScene_Row_Trade", "AllianceScene_Btn_Trade", kBoatPicture,
         [self] { openOverHall(self, newTradeBoard); }},
        {"AllianceScene_Row_Store", "AllianceScene_Btn_Store", kPackPicture,
         [self] { openOverHall(self, newStoreBoard); }},
        {"AllianceScene_Row_Boss", "AllianceScene_Btn_Boss", kBossPicture,
         [self] { openOverHall(self, newBossBoard); }},
        {"AllianceScene_Row_Ranking", "AllianceScene_Btn_Ranking", kFlagPicture,
         [self] { openOverHall(self, newRankBoard); }},
    };
    for (const auto& door : doors)
        rows.push_back({.picture = door.picture,
                        .title = text(door.title),
                        .buttonText = text(door.button),
                        .onButton = door.open});
    if (manages()) {
        ListRow check{.title = text("AllianceScene_Row_NeedCheck"),
                      .text = text(r.NeedCheck.value_or(1) == 1 ? "AllianceScene_Txt_NeedCheckOn"
                                                                : "AllianceScene_Txt_NeedCheckOff"),
                      .buttonText = text("AllianceScene_Btn_Switch")};
        check.onButton = [self] {
            const bool open = alliance().getAllianceData().NeedCheck.value_or(1) == 1;
            alliance().action11608(open, {[self](const json::value&) { refresh(self); }, self->owner()});
        };
        rows.push_back(std::move(check));
    }
    if (manages()) {
        // The member list's answer says whether today's mail is sent.
        if (view->asked.insert("members").second)
            alliance().action11614({[self](const json::value&) { refresh(self); }, self->owner()});
        rows.push_back(mailRow(self));
        rows.push_back(flagRow(self));
    }
    if (position() == 4) {
        rows.push_back(renameRow(self));
        rows.push_back(passwordRow(self));
        ListRow dissolve{.title = text("AllianceScene_Row_Dissolve"),
                         .text = text("AllianceScene_Row_DissolveText"),
                         .buttonText = text("AllianceScene_Btn_Dissolve")};
        dissolve.onButton = [view] {
            openTextBoard(
                {.host = view->root,
                 .title = text("AllianceScene_Row_Dissolve"),
                 .prompt = text("AllianceScene_Input_Password"),
                 .button = text("AllianceScene_Btn_Dissolve"),
                 .password = true,
                 .onText = [view](const std::string& typed) {
                     auto* root = view->root.get();
                     if (!root) return;
                     alliance().action11613(typed, {[view](const json::value&) { reload(view); }, root->owner()});
                 }});
        };
        rows.push_back(std::move(dissolve));
    } else {
        ListRow quit{
            .title = text("AllianceScene_Row_Quit"),
            .text = langFill(
                "AllianceScene_AllianceJoin_Text_GuildQuit",
                {{"num1", frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AllianceExitCost").value_or(0)},
                 {"num2", frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AllianceExitHour").value_or(0)}}),
            .buttonText = text("AllianceScene_Btn_Quit")};
        quit.onButton = [view, self] {
            alliance().action11612(alliance().getAllianceData().AllianceGuid.value_or(""),
                                   {[view](const json::value&) { reload(view); }, self->owner()});
        };
        rows.push_back(std::move(quit));
    }
    return rows;
}

/// The leader hands the leadership to the member, confirmed by the alliance password.
ListRow transferRow(std::int64_t rid, const Ref<ListBoard>& chooser, const Ref<ListBoard>& members) {
    ListRow row{.title = text("AllianceScene_Row_Transfer"),
                .text = text("AllianceScene_Row_TransferText"),
                .buttonText = text("AllianceScene_Btn_Transfer")};
    row.onButton = [rid, chooser, members] {
        openTextBoard({.host = hostOf(members),
                       .title = text("AllianceScene_Row_Transfer"),
                       .prompt = text("AllianceScene_Input_Password"),
                       .button = text("AllianceScene_Btn_Transfer"),
                       .password = true,
                       .onText = [rid, chooser, members](const std::string& typed) {
                           auto* b = members.get();
                           if (!b) return;
                           alliance().action11626(rid, typed,
                                                  {[chooser, members] {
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
    const auto rid = member.RoleId;
    auto rows = [rid, members](ListBoard& chooser) {
        auto self = chooser.self();
        std::vector<ListRow> out;
        for (std::int64_t p = std::min<std::int64_t>(position() - 1, 3); p >= 1; --p) {
            ListRow row{.title = alliance().positionName(p), .buttonText = text("AllianceScene_Btn_Appoint")};
            row.onButton = [rid, p, self, members] {
                alliance().action11611(rid, p,
                                       {[self, members](const json::value&) {
                                            refresh(members);
                                            if (auto* b = self.get()) b->removeSelf();
                                        },
                                        self->owner()});
            };
            out.push_back(std::move(row));
        }
        ListRow expel{.title = text("AllianceScene_Row_Expel"), .buttonText = text("AllianceScene_Btn_Expel")};
        expel.onButton = [rid, self, members] {
            alliance().action11611(rid, 0,
                                   {[self, members](const json::value&) {
                                        refresh(members);
                                        if (auto* b = self.get()) b->removeSelf();
                                    },
                                    self->owner()});
        };
        out.push_back(std::move(expel));
        if (position() == 4) out.push_back(transferRow(rid, self, members));
        return out;
    };
    openRowsBoard(hostOf(members), member.NickName, rows);
}

std::vector<ListRow> memberRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    if (view->asked.insert("members").second) {
        alliance().action11614({[self](const json::value&) { refresh(self); }, self->owner()});
    }
    auto list = alliance().getAllianceMember();
    AllianceMod::sortAllianceMember(list);
    const auto me = frame::mod<session::RoleMod>().getRid();
    std::vector<ListRow> rows;
    for (const auto& m : list) {
        ListRow row{.title = langFill("AllianceScene_Row_Member",
                                      {{"name", m.NickName}, {"position", alliance().positionName(m.Position)}}),
                    .text = langFill("AllianceScene_Row_MemberText",
                                     {{"power", m.TotalPower}, {"num", num(m.raw, "ContributionNum")}})};
        if (manages() && m.RoleId != me && m.Position < position()) {
            row.buttonText = text("AllianceScene_Btn_Manage");
            row.onButton = [m, self] { openAppoint(m, self); };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> applicantRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    if (view->asked.insert("applicants").second) {
        alliance().action11606({[self](const json::value&) { refresh(self); }, self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& a : alliance().getAllianceApplyMember()) {
        ListRow row{.title = a.NickName,
                    .text = langFill("AllianceScene_Row_ApplicantText", {{"lv", a.Lv}, {"power", a.Power}}),
                    .buttonText = text("AllianceScene_Btn_Accept"),
                    .buttonGray = !manages()};
        row.onButton = [rid = a.Rid, self, view] {
            if (!manages()) return toast(text("AllianceScene_Prompt_NoRight"));
            alliance().action11609(rid, 1,
                                   {[self, view](const json::value&) {
                                        // The members tab asks for its list again: the new member is on it.
                                        view->asked.erase("members");
                                        refresh(self);
                                    },
                                    self->owner()},
                                   {[self] { refresh(self); }, self->owner()});
        };
        rows.push_back(std::move(row));
    }
    if (!rows.empty() && manages()) {
        ListRow all{.title = text("AllianceScene_Row_RefuseAll"), .buttonText = text("AllianceScene_Btn_Refuse")};
        all.onButton = [self] {
            json::array ids;
            for (const auto& a : alliance().getAllianceApplyMember()) ids.push_back(a.Rid);
            alliance().action11610(ids, {[self](const json::value&) { refresh(self); }, self->owner()});
        };
        rows.push_back(std::move(all));
    }
    return rows;
}

std::vector<ListRow> donateRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& [type, row] : alliance().getAllianceContributionData()) {
        const auto price = modules::readAwardPair(row.ConsumeItem);
        ListRow r{.item = price ? std::optional(IconItem::fromAward(*price)) : std::nullopt,
                  .title = row.Name,
                  .text = langFill("AllianceScene_Row_DonateText", {{"num", price ? price->num : 0},
                                                                    {"fortune", row.GainFortune},
                                                                    {"donate", row.GainPersonalDonate}}),
                  .buttonText = text("AllianceScene_Btn_Donate")};
        r.onButton = [type, self] {
            alliance().action11615(type, {[self](const json::value&) {
                                              if (alliance().getIsUpgradeLv() == 1) {
                                                  alliance().setIsUpgradeLv();
                                                  allianceJoinedSuccessDialog(3, self);
                                              }
                                              refresh(self);
                                          },
                                          self->owner()});
        };
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<ListRow> exchangeRows(ListBoard& board) {
    auto self = board.self();
    const auto offers = alliance().getAllianceExchangeData();
    std::vector<ListRow> rows;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto& o = offers[i];
        ListRow r{.item = icon(o.ItemId, 1), .title = itemName(o.ItemId)};
        if (!o.RemainingNum) {
            r.text = langFill("AllianceScene_Row_ExchangeNext", {{"num", o.Consume}, {"lv", o.AllianceLv}});
            r.state = text("AllianceScene_Txt_Locked");
        } else {
            r.text = langFill("AllianceScene_Row_ExchangeText", {{"num", o.Consume}, {"left", *o.RemainingNum}});
            r.buttonText = text("AllianceScene_Btn_Exchange");
            r.buttonGray = *o.RemainingNum <= 0;
            r.onButton = [item = o.ItemId, left = *o.RemainingNum, place = i + 1, self] {
                if (left <= 0) return toast(text("AllianceScene_Prompt_NoneLeft"));
                alliance().action11616(item, {[place, self](const json::value&) {
                                                  alliance().setAllianceExchangeData(place);
                                                  if (auto* b = self.get()) b->showClaimed();
                                              },
                                              self->owner()});
            };
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

Ref<ListBoard> allianceBoard(const std::shared_ptr<AllianceView>& view) {
    return gameUI::gameUi::newListBoard(
        {.title = text("AllianceScene_Title"),
         .tabs = {text("AllianceScene_Tab_Hall"), text("AllianceScene_Tab_Members"), text("AllianceScene_Tab_Apply"),
                  text("AllianceScene_Tab_Donate"), text("AllianceScene_Tab_Exchange")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             switch (tab) {
                 case 2:
                     return memberRows(b, view);
                 case 3:
                     return applicantRows(b, view);
                 case 4:
                     return donateRows(b);
                 case 5:
                     return exchangeRows(b);
                 default:
                     return hallRows(b, view);
             }
         },
         .header = allianceHeader,
         .headerHeight = 100,
         .emptyText = text("AllianceScene_Txt_Empty")});
}

void showBoard(const std::shared_ptr<AllianceView>& view, bool joined) {
    auto* root = view->root.get();
    if (!root) return;
    view->swapping = true;
    if (auto* old = view->board.get()) old->removeSelf();
    view->swapping = false;
    view->asked.clear();
    view->board = joined ? allianceBoard(view) : noAllianceBoard(view);
    auto* board = view->board.get();
    if (!board) return;
    root->insert(view->board.lock());
    // The board's own close ends the whole view, unless the view is swapping it for the board of a new state.
    board->onFinalize([view] {
        if (view->swapping) return;
        if (auto* r = view->root.get()) r->removeSelf();
    });
}

void showBoard(const std::shared_ptr<AllianceView>& view) {
    showBoard(view, alliance().getAllianceData().inAlliance());
}

}  // namespace

Ref<Group> newAllianceView(std::function<void()> onClose) {
    auto view = std::make_shared<AllianceView>();
    view->root = platform::create<Group>(ui().stage());
    view->root->name = kAllianceSceneName;
    view->onClose = std::move(onClose);
    if (view->onClose) view->root->onFinalize([close = view->onClose] { close(); });
    listenForTips(*view->root, {.updateData = [view] { showBoard(view); },
                                .reload = [view] { reload(view); },
                                .noJoin = [view] { allianceNoJoinDialog(view); },
                                .exit =
                                    [view] {
                                        if (auto* r = view->root.get()) r->removeSelf();
                                    }});
    showBoard(view);
    return view->root;
}

void defineAllianceScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(scenes, catalogue, kAllianceSceneName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return newAllianceView(p.callBackFunc); });
    gameUI::gameUi::defineViewScene(scenes, catalogue, kTradeSceneName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return Ref<Group>(newTradeBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(scenes, catalogue, kStoreName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return Ref<Group>(newStoreBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(scenes, catalogue, kBossName, frame::ScreenKind::Overlay,
                                    [](const JumpParams& p) { return Ref<Group>(newBossBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, cashPackClaimDialog::kClaimDialogName, frame::ScreenKind::Overlay, [](const JumpParams& p) {
            return Ref<Group>(cashPackClaimDialog::openClaimDialog({.closeListener = p.callBackFunc}));
        });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kAllianceWarSceneName, frame::ScreenKind::Scene, [](const JumpParams& p) {
            return Ref<Group>(newAllianceWarBoard(p.isBattlefield.value_or(false), p.callBackFunc));
        });
}

}  // namespace ost::scene::allianceScene
