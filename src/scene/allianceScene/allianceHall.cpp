// The alliance hall, the first tab of the alliance's board: the notice, the doors to the chat, the war, the voyages,
// the store, the boss and the ranking, and for those who manage the alliance the approval switch, the leaders' daily
// mail and the flag; the leader renames the alliance, changes its password and dissolves it, the others leave it.

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "scene/allianceScene/allianceView.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;

namespace {

/// A board that a door of the hall opens goes over the hall inside the alliance view, so that its back key leads
/// back to the hall; the hall is refreshed once it closes.
void openOverHall(const Ref<ListBoard>& hall,
                  const std::function<Ref<ListBoard>(std::function<void()> onClose)>& make) {
    auto host = hostOf(hall);
    auto* h = host.get();
    if (!h) return;
    gameUI::gameUi::insertListBoard(*h, make([hall] { refresh(hall); }));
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
                           alliance().action11604(typed, {[hall] {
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

/// The alliance's own notice, which those who manage it edit.
ListRow noticeRow(const Ref<ListBoard>& self) {
    const auto& r = alliance().getAllianceData();
    ListRow notice{
        .title = text("AllianceScene_Row_Notice"),
        .text = r.InsideNotice && !r.InsideNotice->empty() ? *r.InsideNotice : text("AllianceScene_Txt_NoNotice")};
    if (!manages()) return notice;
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
                                                  {[self](bool) { refresh(self); }, self->owner()});
                       }});
    };
    return notice;
}

/// The war opened from the hall: the alliance and the war are read first, and the war's back leads to the hall.
void openWarFromHall() {
    alliance().action11601({[] {
                                auto& war = frame::mod<modules::alliance::AllianceWarMod>();
                                war.action11651({[] {
                                                     gameUI::skipScene::JumpParams params;
                                                     params.lastSceneName = std::string(kAllianceSceneName);
                                                     gameUI::openScreen({.name = kAllianceWarSceneName,
                                                                         .mode = gameUI::ScreenMode::Scene,
                                                                         .params = params});
                                                 },
                                                 war.owner()});
                            },
                            alliance().owner()});
}

/// Opens the hall again once the map is back, as the alliance's entries open it.
void reopenHall() {
    auto& a = alliance();
    frame::delayedCall(0, [] { gameUI::skipScene::show(gameUI::skipScene::ALLIANCE_SCENE); }, {.owner = a.owner()});
}

/// The doors of the hall: the chat and the war leave the alliance view, the other boards go over the hall.
void addDoorRows(std::vector<ListRow>& rows, const Ref<ListBoard>& self, const std::shared_ptr<AllianceView>& view) {
    struct Door {
        const char* title;
        const char* button;
        const char* picture;
        std::function<void()> open;
    };
    const Door doors[] = {
        // The chat opens over the map, on its alliance tab; closing it opens the hall again.
        {"AllianceScene_Row_Chat", "AllianceScene_Btn_Chat", kMemberPicture,
         [view] {
             if (auto* root = view->root.get()) root->removeSelf();
             if (auto dialog = chatScene::showChatDialog(chatScene::kAllianceTab)) dialog->closeListener = reopenHall;
         }},
        // The war is a scene of its own, read as its jump reads it; it leads back to the hall.
        {"AllianceScene_Row_War", "AllianceScene_Btn_War", kFlagPicture,
         [view] {
             if (auto* root = view->root.get()) root->removeSelf();
             openWarFromHall();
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
}

/// Whether applications wait for approval, switched by those who manage the alliance.
ListRow approvalRow(const Ref<ListBoard>& self) {
    ListRow check{
        .title = text("AllianceScene_Row_NeedCheck"),
        .text = text(alliance().getAllianceData().NeedCheck.value_or(1) == 1 ? "AllianceScene_Txt_NeedCheckOn"
                                                                             : "AllianceScene_Txt_NeedCheckOff"),
        .buttonText = text("AllianceScene_Btn_Switch")};
    check.onButton = [self] {
        const bool open = alliance().getAllianceData().NeedCheck.value_or(1) == 1;
        alliance().action11608(open, {[self] { refresh(self); }, self->owner()});
    };
    return check;
}

/// The leader dissolves the alliance, confirmed by its password.
ListRow dissolveRow(const std::shared_ptr<AllianceView>& view) {
    ListRow dissolve{.title = text("AllianceScene_Row_Dissolve"),
                     .text = text("AllianceScene_Row_DissolveText"),
                     .buttonText = text("AllianceScene_Btn_Dissolve")};
    dissolve.onButton = [view] {
        openTextBoard({.host = view->root,
                       .title = text("AllianceScene_Row_Dissolve"),
                       .prompt = text("AllianceScene_Input_Password"),
                       .button = text("AllianceScene_Btn_Dissolve"),
                       .password = true,
                       .onText = [view](const std::string& typed) {
                           auto* root = view->root.get();
                           if (!root) return;
                           alliance().action11613(typed, {[view] { reload(view); }, root->owner()});
                       }});
    };
    return dissolve;
}

/// Any other member leaves, at the cost and for the hours that the environment table gives.
ListRow quitRow(const Ref<ListBoard>& self, const std::shared_ptr<AllianceView>& view) {
    auto& data = frame::mod<session::DataMod>();
    ListRow quit{.title = text("AllianceScene_Row_Quit"),
                 .text = langFill("AllianceScene_AllianceJoin_Text_GuildQuit",
                                  {{"num1", data.getEnvCfg<std::int64_t>("AllianceExitCost").value_or(0)},
                                   {"num2", data.getEnvCfg<std::int64_t>("AllianceExitHour").value_or(0)}}),
                 .buttonText = text("AllianceScene_Btn_Quit")};
    quit.onButton = [view, self] {
        alliance().action11612(alliance().getAllianceData().AllianceGuid.value_or(""),
                               {[view] { reload(view); }, self->owner()});
    };
    return quit;
}

}  // namespace

std::vector<ListRow> hallRows(ListBoard& board, const std::shared_ptr<AllianceView>& view) {
    auto self = board.self();
    std::vector<ListRow> rows;
    rows.push_back(noticeRow(self));
    addDoorRows(rows, self, view);
    if (manages()) {
        rows.push_back(approvalRow(self));
        // The member list's answer says whether today's mail is sent.
        if (view->asked.insert("members").second) alliance().action11614({[self] { refresh(self); }, self->owner()});
        rows.push_back(mailRow(self));
        rows.push_back(flagRow(self));
    }
    if (position() == 4) {
        rows.push_back(renameRow(self));
        rows.push_back(passwordRow(self));
        rows.push_back(dissolveRow(view));
    } else {
        rows.push_back(quitRow(self, view));
    }
    return rows;
}

}  // namespace ost::scene::allianceScene
