/*
 * Turns the alliance's hint and tip events into prompts and boards over the view. showHint answers
 * a hint with a prompt; showTip picks a dialog by event type and then acknowledges the event with
 * 11627. Both act on the view through the hooks given to listenForTips, which its two listeners
 * share, and several paths read the record again with 11601. listenForExpulsion hears the same tip
 * event for a screen outside the alliance view, and stands back when that view is up, so that one
 * expulsion is not prompted twice.
 */
#include "scene/allianceScene/allianceDialogs.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::alliance::AllianceMod;
using modules::alliance::AllianceTipEvent;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

constexpr const char* kMainMap = "scene.placeMap.mainScene";

using fields::num;
using fields::textOf;

void openMainMap() { gameUI::openScreen({.name = kMainMap}); }

// Both numbers come from the environment table; a missing entry counts as 0, so the sentence is
// still filled.
std::string leaveCost() {
    auto& data = frame::mod<session::DataMod>();
    return langFill("AllianceScene_AllianceJoin_Text_GuildQuit",
                    {{"num1", data.getEnvCfg<std::int64_t>("AllianceExitCost").value_or(0)},
                     {"num2", data.getEnvCfg<std::int64_t>("AllianceExitHour").value_or(0)}});
}

/// The hints of the notice action: appointed, removed, dissolved, joined, a new level.
void showHint(const AllianceTipEvent& e, const AllianceViewHooks& view) {
    // Types 1 to 3 lead to the main map on OK, 4 and 5 reuse the joined dialog with kinds 2 and 3,
    // and other types are ignored. These numbers are not those of showTip: type 2 is a removal
    // here, but opens the event panel there.
    switch (e.Type) {
        case 1: {
            const auto name = alliance().positionName(num(e.data, "Position"));
            std::string tips = langFill("AllianceMod_Hint_Appointed", {{"name", name}});
            tips += text("AllianceMod_Hint_EnterAgain");
            toolkit::common::promptConfirm({.tips = tips, .onConfirm = [] { openMainMap(); }});
            break;
        }
        case 2:
        case 3:
            toolkit::common::promptConfirm(
                {.tips = langFill(e.Type == 2 ? "AllianceScene_AllianceJoin_Text_OutAlliance2"
                                              : "AllianceScene_AllianceJoin_Text_Dissolution2",
                                  {{"name", textOf(e.data, "Name")}}),
                 .onConfirm = [] { openMainMap(); }});
            break;
        case 4:
            allianceJoinedSuccessDialog(2);
            break;
        case 5:
            allianceJoinedSuccessDialog(3);
            // The view is rebuilt at once, without waiting for the OK. A hook may be empty, and
            // calling an empty std::function throws, hence the test.
            if (view.updateData) view.updateData();
            break;
        default:
            break;
    }
}

/// The pushed events; each one that shows is acknowledged.
void showTip(const AllianceTipEvent& e, const Ref<platform::Group>& host, const AllianceViewHooks& view) {
    const auto type = e.Type;
    const auto& d = e.data;
    // Matters to types 6 and 7 alone: while the guide group exists they return early, so a
    // transfer is neither shown nor acknowledged.
    const bool guide = frame::globalGroup().guideGroup.exists();
    switch (type) {
        case 2:
            // The board is rebuilt from the refreshed record before the panel goes over it.
            alliance().action11601({[update = view.updateData, host] {
                                        if (update) update();
                                        allianceEvent(2, host);
                                    },
                                    alliance().owner()});
            break;
        case 3:
            // A higher number is a higher position: from 2 to 3 gives result 1 (up), from 3 to 2
            // gives 2 (down). Equal numbers also give 2. The view reloads on OK.
            alliancePromptDialog(num(d, "Position"), num(d, "OldPosition") < num(d, "Position") ? 1 : 2, view.reload);
            break;
        case 4:
        case 5: {
            const bool out = type == 4;
            // The first line says what happened, by type; the second gives the cost and hours of
            // leaving and is the same for both.
            std::vector<std::string> strs{
                out ? langFill("AllianceScene_AllianceJoin_Txt_Out",
                               {{"name", textOf(d, "Name")}, {"position", alliance().positionName(num(d, "Position"))}})
                    : langFill("AllianceScene_AllianceJoin_Txt_Dissolution", {{"name", textOf(d, "Name")}}),
                leaveCost()};
            // Copied out of the event, because the listener runs on OK, after this handler's
            // reference to the event has ended.
            const auto quitTime = textOf(d, "QuitTime");
            allianceMessageDialog::drawTipDialog({.title = text(out ? "AllianceScene_AllianceJoin_Text_OutAlliance"
                                                                    : "AllianceScene_AllianceJoin_Text_Dissolution"),
                                                  .strs = strs,
                                                  .listener = [quitTime, noJoin = view.noJoin] {
                                                      // OK clears the membership in the local record
                                                      // first, so that readers find no alliance before
                                                      // 11601 has answered. noJoin then puts up its panel
                                                      // without consulting the record, which leaves the
                                                      // callback of 11601 nothing to do.
                                                      auto& r = alliance().record();
                                                      r.AllianceId.reset();
                                                      r.AllianceGuid.reset();
                                                      r.QuitTime = quitTime;
                                                      if (noJoin) noJoin();
                                                      alliance().action11601({[] {}, alliance().owner()});
                                                  }});
            break;
        }
        case 6:
        case 7: {
            if (guide) return;
            auto& role = frame::mod<session::RoleMod>();
            // Three cases: the new leader, matched by role id, is told of position 4 and then
            // asked for a password; the old leader, matched by nickname, sees no dialog; everyone
            // else gets a line naming both. The acknowledgement follows in all three.
            if (num(d, "RoleId") == role.getRid()) {
                alliancePromptDialog(4, 1, [host, reload = view.reload, exit = view.exit] {
                    // Setting the password reloads the view, while closing the board without
                    // submitting one leaves the alliance screen.
                    allianceMessageDialog::resetPasswordDialog(host, reload, exit);
                });
            } else if (textOf(d, "OldLeader") != role.getNickName()) {
                const auto line =
                    type == 6 ? langFill("AllianceScene_AllianceJoin_Text_Replace",
                                         {{"name1", textOf(d, "OldLeader")}, {"name2", textOf(d, "NewLeader")}})
                              : langFill("AllianceScene_AllianceMod_TipDialog_Txt_AutomaticTransfer",
                                         {{"oldName", textOf(d, "OldLeader")}, {"curName", textOf(d, "NewLeader")}});
                allianceMessageDialog::drawTipDialog(
                    {.title = text("AllianceScene_AllianceJoin_Text_AllianceTransfer"), .strs = {line}});
            }
            break;
        }
        default:
            return;
    }
    // Sent once the case has run and not from a dialog's OK, so it does not depend on the player
    // confirming. Unknown types have returned above and stay unacknowledged.
    alliance().action11627(type);
}

}  // namespace

// Any kind other than 2 gets the level-up text. The name or level is read from the record at the
// time of the call, with an empty name or level 0 when the field is unset. Without a board, or
// when it is gone by the time of the OK, nothing is refreshed.
void allianceJoinedSuccessDialog(int kind, const Ref<ListBoard>& board) {
    const auto& r = alliance().getAllianceData();
    const std::string tips = kind == 2 ? langFill("AllianceScene_Joined_Text", {{"name", r.AllianceName.value_or("")}})
                                       : langFill("AllianceScene_LevelUp_Text", {{"lv", r.AllianceLv.value_or(0)}});
    toolkit::common::promptConfirm({.tips = tips, .onConfirm = [board] {
                                        if (auto* b = board.get()) b->refresh();
                                    }});
}

// The record is read inside the row builder, so the row shows the values at the time it is built.
// Only type 2 marks the row as new.
Ref<ListBoard> allianceEvent(std::int64_t type, const Ref<platform::Group>& host) {
    return openRowsBoard(host, text("AllianceScene_Event_Title"), [type](ListBoard&) {
        const auto& r = alliance().getAllianceData();
        std::vector<ListRow> rows;
        rows.push_back({.picture = kFlagPicture,
                        .title = langFill("AllianceScene_Event_Row", {{"name", r.AllianceName.value_or("")}}),
                        .text = langFill("AllianceScene_Event_Text",
                                         {{"lv", r.AllianceLv.value_or(0)}, {"num", r.AllianceMenNum.value_or(0)}}),
                        .state = type == 2 ? text("AllianceScene_Event_New") : std::string()});
        return rows;
    });
}

namespace allianceMessageDialog {

// The prompt takes a single string, so the title and lines are joined by line breaks: title "A"
// with lines "B" and "C" becomes "A\nB\nC". An empty listener is allowed.
void drawTipDialog(TipDialog o) {
    std::string tips = o.title;
    for (const auto& s : o.strs) tips += "\n" + s;
    toolkit::common::promptConfirm({.tips = tips, .onConfirm = [listener = std::move(o.listener)] {
                                        if (listener) listener();
                                    }});
}

void resetPasswordDialog(const Ref<platform::Group>& host, std::function<void()> listener,
                         std::function<void()> cancelListener) {
    // Shared by the submit and finalize callbacks, which both run after this function has
    // returned; a plain local would be gone by then.
    auto done = std::make_shared<bool>(false);
    auto board = openTextBoard({.host = host,
                                .title = text("AllianceScene_Password_Title"),
                                .prompt = text("AllianceScene_Input_Password"),
                                .button = text("AllianceScene_Btn_Save"),
                                .password = true,
                                .onText = [listener, done](const std::string& typed) {
                                    *done = true;
                                    // The flag is true and the old password empty because a new
                                    // leader is not asked for one; the hall's password change
                                    // passes false with the old password. The listener runs from
                                    // the action's callback, not on submit.
                                    alliance().action11628(true, "", typed,
                                                           {[listener] {
                                                                if (listener) listener();
                                                            },
                                                            alliance().owner()});
                                }});
    // done is set on submit, before the action is sent, so a board that closes afterwards does not
    // count as cancelled.
    if (auto* b = board.get())
        b->onFinalize([done, cancelListener] {
            if (!*done && cancelListener) cancelListener();
        });
}

}  // namespace allianceMessageDialog

// Result 1 picks the promotion text and any other value the demotion text. The position name is
// looked up now, the listener kept for the OK.
void alliancePromptDialog(std::int64_t position, int result, std::function<void()> listener) {
    const auto name = alliance().positionName(position);
    toolkit::common::promptConfirm(
        {.tips = langFill(result == 1 ? "AllianceScene_Prompt_PositionUp" : "AllianceScene_Prompt_PositionDown",
                          {{"position", name}}),
         .onConfirm = [listener = std::move(listener)] {
             if (listener) listener();
         }});
}

// Both listeners are registered under the root's owner. The root must already be held by a
// shared_ptr, since shared_from_this throws otherwise.
void listenForTips(platform::Group& root, AllianceViewHooks hooks) {
    auto& bus = ui().client().events();
    // One constant copy of the hooks serves both listeners and lives as long as either of them
    // holds it.
    auto view = std::make_shared<const AllianceViewHooks>(std::move(hooks));
    bus.addEventListener<AllianceTipEvent>(
        AllianceMod::kHintEvent, [view](AllianceTipEvent& e) { showHint(e, *view); }, root.owner());
    bus.addEventListener<AllianceTipEvent>(
        AllianceMod::kTipEvent,
        [host = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(root.shared_from_this())),
         view](AllianceTipEvent& e) { showTip(e, host, *view); },
        root.owner());
}

void listenForExpulsion(platform::Group& root) {
    ui().client().events().addEventListener<AllianceTipEvent>(
        AllianceMod::kTipEvent,
        [](AllianceTipEvent& e) {
            // The alliance view, when it stands too, shows the event itself.
            const auto* scenes = frame::reLib().scenes();
            // Other types are left alone here, without an acknowledgement. If no scene manager is
            // available, the alliance view counts as absent and the prompt is shown.
            if (e.Type != 4 || (scenes && scenes->overlayName() == kAllianceSceneName)) return;
            const auto& d = e.data;
            allianceMessageDialog::drawTipDialog(
                {.title = text("AllianceScene_AllianceJoin_Text_OutAlliance"),
                 .strs = {langFill(
                              "AllianceScene_AllianceJoin_Txt_Out",
                              {{"name", textOf(d, "Name")}, {"position", alliance().positionName(num(d, "Position"))}}),
                          leaveCost()},
                 .listener = [] {
                     // The scene opens from the callback of 11601, so that it starts from the
                     // record read after the expulsion.
                     alliance().action11601({[] {
                                                 gameUI::openScreen({.name = kAllianceSceneName,
                                                                     .mode = gameUI::ScreenMode::ModalOverlay});
                                             },
                                             alliance().owner()});
                 }});
            alliance().action11627(4);
        },
        root.owner());
}

}  // namespace ost::scene::allianceScene
