/*
 * Shows a player's card and carries out what can be done from it: befriending, private chat,
 * blocking, black-listing and reporting. showRoleInformation obtains the record, either a fixed
 * one for customer service or one from a ranking request, while showRoleCard is given it; both
 * pass through readyFor, which completes the record from the options and calls buildCard. One
 * shared Card holds the record, the view and the report popup, and the handlers capture it, so
 * they all see the same state. The actions' server answers are bound to the owner of the card's
 * view, and the record changes only once an answer has come.
 */
#include "scene/chatScene/roleInformation.hpp"

#include <memory>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/checkBox.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "platform/display/shapes.hpp"
#include "platform/native/clipboard.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::scene::chatScene {

using modules::social::ChatMod;
using modules::social::DiplomacyMod;
using modules::social::RoleInformation;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kButtonsY = 1080, kButtonPitch = 190, kInfoX = 60, kLineGap = 50, kInfoTop = 330;
// Counts characters of the written number, so a minus sign counts too.
constexpr std::size_t kAbbreviateAbove = 9;
// The shade under the player's lines: the blurred hall behind them is light enough to swallow the gold and green
// lines, so they stand on a darker band of it. It reaches from the lines' start past the copy button.
constexpr double kShadeWidth = 440, kShadeMargin = 24, kShadeRadius = 16, kInfoLines = 11;
constexpr Color kShade{0, 0, 0, 0.55f};
// The blurred hall behind every card, the player's own card's picture, standing on the screen's foot.
constexpr std::string_view kBackdropPicture = "assets/unpack/bg/bg256.jpg";
constexpr double kBackdropBlurSize = 15, kBackdropBlurSigma = 5;

// The hook may be unset, in which case the message is dropped silently.
void promptKey(const std::string& key) {
    if (const auto& p = session::sessionHooks(ui().client()).promptKey) p(key);
}

std::string fill(std::string_view key, frame::TextArgs args) {
    return frame::sharpReplace(ui().langFile(key), std::move(args), ui().client().langCode(), &ui().client().log());
}

// Up to nine characters the number is written in full: 999999999 stays as it is. A longer one is
// cut to whole hundred millions without rounding, so 1234567890 becomes "12E".
std::string attribute(std::int64_t v) {
    const auto text = std::to_string(v);
    if (text.size() <= kAbbreviateAbove) return text;
    return std::to_string(v / 100000000) + "E";
}

/// A label ending in a colon and its value, a space between them as after "Power:" (a full-width colon keeps none).
std::string labelled(std::string_view key, const std::string& value) {
    std::string label = ui().langFile(key);
    if (label.ends_with(":")) label += ' ';
    return label + value;
}

/// What one card keeps while it stands.
struct Card {
    RoleInformationOptions o;
    // The same object that is handed to closeListener, so the caller learns there what changed
    // while the card stood.
    std::shared_ptr<RoleInformation> record;
    // Its owner bounds the server callbacks started from the card.
    Ref<Group> view;
    Ref<toolkit::myWidget::Button> btnAdd;
    // The status of the last friend request answered, sent along with the next one; empty until
    // the first answer.
    std::optional<std::int64_t> addStatus;
    Ref<gameUI::gameUi::PopupBox> report;
    // The ticked row of the report popup, counted from 1; 0 while none is ticked.
    int selected = 0;
    // The last typed reason that was within the length limit.
    std::string reason;
};

/// The card's player as the chat's actions name players; a rid that is no number names nobody (0).
std::int64_t ridOf(const RoleInformation& r) {
    std::int64_t rid = 0;
    parseInteger(r.Rid, rid);
    return rid;
}

// Without an AddChatUnlock setting the threshold is 0, so the level does not hold anybody back.
// The same default applies to the other player below.
bool ownUnlocked() {
    const auto unlock = frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
    return frame::mod<session::RoleMod>().number("Lv") >= unlock;
}

bool theirUnlocked(const RoleInformation& r) {
    return r.Lv >= frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
}

// The listener is told first, while the view still stands; only then is the view removed.
void close(const std::shared_ptr<Card>& c) {
    if (c->o.closeListener) c->o.closeListener(*c->record);
    c->view.remove();
}

// Only the button's colour tells that the player is a friend already. The button stays tappable,
// and addFriend answers the tap with a prompt. A card without action buttons has no btnAdd and is
// left alone.
void refreshAdd(const std::shared_ptr<Card>& c) {
    if (auto* b = c->btnAdd.get()) {
        if (c->record->IsFriend == 1)
            toolkit::common::setFillColor(*b);
        else
            toolkit::common::cancelFillColor(*b);
    }
}

// Does more than test: it also tells the player why the action is refused. Call it only in answer
// to a tap.
bool locked() {
    if (!ownUnlocked()) {
        promptKey("DiplomacyScene_DiplomacyScene_Prompt_YourFriendLocked");
        return true;
    }
    return false;
}

// The checks run from the cheapest answer on: already a friend, the player's own level, the
// other's level, and last the black list, which needs a confirmation and a request of its own.
void addFriend(const std::shared_ptr<Card>& c) {
    auto& r = *c->record;
    if (r.IsFriend == 1) return promptKey("DiplomacyScene_DiplomacyScene_Prompt_AlreadyFriend");
    if (locked()) return;
    if (!theirUnlocked(r)) return promptKey("DiplomacyScene_DiplomacyScene_Prompt_HisFriendLocked");
    const auto ask = [c] {
        frame::mod<DiplomacyMod>().action18112(c->record->ShowId, c->addStatus,
                                               {[c](std::int64_t status) {
                                                    c->addStatus = status;
                                                    // Statuses 3 and 11 both make the two friends, but
                                                    // only 11 also sets isFriendNow and isDelete for
                                                    // whoever receives the record on closing. Any other
                                                    // status is just remembered for the next request.
                                                    if (status == 3 || status == 11) c->record->IsFriend = 1;
                                                    if (status == 11)
                                                        c->record->isFriendNow = c->record->isDelete = true;
                                                    refreshAdd(c);
                                                },
                                                c->view->owner()});
    };
    // A black-listed player has to come off the list before the friend request goes out, so ask()
    // runs only inside the answer to the removal.
    if (r.IsBlack != 1) return ask();
    gameUI::gameUi::showConfirmBox({.text = ui().langFile("DiplomacyScene_DiplomacyScene_Text_InYourBlackSureAdd"),
                                    .confirmListener =
                                        [c, ask] {
                                            // The first argument chooses the direction: 0 takes
                                            // the player off the black list, 1 puts them on it, as
                                            // confirmReport does.
                                            frame::mod<DiplomacyMod>().action18117(
                                                0, c->record->Rid, false,
                                                {[c, ask](std::int64_t) {
                                                     // The box is looked up when the answer arrives and
                                                     // may be gone by then, hence the check.
                                                     if (auto& box = gameUI::gameUi::gConfirm(*c->view)) box->onClose();
                                                     c->record->IsBlack = 0;
                                                     // Clears the id that confirmReport sets when a
                                                     // player is black-listed from a chat message.
                                                     frame::mod<DiplomacyMod>().setBlackId(std::nullopt);
                                                     c->record->isDelete = true;
                                                     ask();
                                                 },
                                                 c->view->owner()});
                                        },
                                    .isCancel = true,
                                    .parent = c->view});
}

void privateChat(const std::shared_ptr<Card>& c) {
    if (locked()) return;
    if (!theirUnlocked(*c->record)) return promptKey("DiplomacyScene_DiplomacyScene_Prompt_HisFriendLocked");
    const auto go = [c] {
        // Options and rid are copied before close(), so the steps after it do not read them from a
        // card that has just been taken down.
        const auto o = c->o;
        const auto rid = c->record->Rid;
        close(c);
        // With isPrivate set, closing the card is all that happens; no further dialog is opened.
        if (o.isPrivate) return;
        // The private tab's number depends on the cross state: 4 when that is anything but 0, else
        // kPrivateTab.
        const int tab = frame::mod<ChatMod>().getCrossState() != 0 ? 4 : kPrivateTab;
        auto dialog = showChatDialog(tab, rid, o.isFromFeast);
        // The dialog moves into the card's parent only when the card was not opened from a
        // message. With a msgId it stays where showChatDialog put it.
        if (dialog && o.parent && !o.msgId) o.parent->insert(dialog.lock());
    };
    // As with befriending, a black-listed partner is taken off the list first, and the chat opens
    // only after the server has answered.
    if (c->record->IsBlack != 1) return go();
    gameUI::gameUi::showConfirmBox({.text = ui().langFile("DiplomacyScene_DiplomacyScene_Prompt_InYourBlacklist"),
                                    .confirmListener =
                                        [c, go] {
                                            frame::mod<DiplomacyMod>().action18117(
                                                0, c->record->Rid, false,
                                                {[c, go](std::int64_t) {
                                                     if (auto& box = gameUI::gameUi::gConfirm(*c->view)) box->onClose();
                                                     c->record->IsBlack = 0;
                                                     go();
                                                 },
                                                 c->view->owner()});
                                        },
                                    .isCancel = true,
                                    .parent = c->view});
}

void closeReport(const std::shared_ptr<Card>& c) {
    if (auto* r = c->report.get()) r->onClose();
}

/// Asks before blocking or black-listing; the popup hides meanwhile and shows again when the box closes unanswered.
void confirmThen(const std::shared_ptr<Card>& c, const std::string& key, std::function<void()> then) {
    // The popup is only hidden, so its ticked row and typed reason survive a refusal. The close
    // listener checks it again because it may be gone by the time the box closes.
    if (c->report) c->report->isVisible = false;
    gameUI::gameUi::showConfirmBox({.text = ui().langFile(key),
                                    .confirmListener = std::move(then),
                                    .closeListener =
                                        [c] {
                                            if (c->report) c->report->isVisible = true;
                                        },
                                    .isCancel = true,
                                    .parent = c->view});
}

// The ticked row decides between three outcomes: blocking the player, black-listing them, or
// reporting the message. The first two return early, so a report is never sent along with them.
void confirmReport(const std::shared_ptr<Card>& c) {
    auto& r = *c->record;
    const auto fromChat = c->o.msgId.has_value();
    if (c->selected == kBoxBlock) {
        // Whether the player is blocked already has to be asked of the chat module, which answers
        // through a callback; the confirmation therefore opens from inside that answer.
        frame::mod<ChatMod>().isBlock(
            ridOf(r), {[c, fromChat](bool blocked) {
                           if (blocked) return promptKey("DiplomacyScene_DiplomacyScene_Prompt_AlreadyBlock");
                           confirmThen(c, "DiplomacyScene_DiplomacyScene_Text_SureBlock", [c, fromChat] {
                               const auto rid = ridOf(*c->record);
                               frame::mod<ChatMod>().action12307(
                                   rid, {[c, fromChat, rid] {
                                             promptKey("ChatScene_ChatDialog_TipsText_BlockSuccessfully");
                                             // The confirm box closes before the popup: its close
                                             // listener makes the popup visible again, and
                                             // closeReport then takes the popup away for good.
                                             if (auto& box = gameUI::gameUi::gConfirm(*c->view)) box->onClose();
                                             closeReport(c);
                                             // Only a card opened from a message filters the
                                             // blocked player's messages.
                                             if (fromChat) filterBlockMsg(rid);
                                         },
                                         c->view->owner()});
                           });
                       },
                       c->view->owner()});
        return;
    }
    if (c->selected == kBoxBlack) {
        // The black list state is on the record already, so unlike blocking this check needs no
        // request.
        if (r.IsBlack == 1) return promptKey("DiplomacyScene_DiplomacyScene_Prompt_AlreadyInYourBlack");
        confirmThen(c, "DiplomacyScene_DiplomacyScene_Text_SureAddBlack", [c, fromChat] {
            frame::mod<DiplomacyMod>().action18117(1, c->record->Rid, false,
                                                   {[c, fromChat](std::int64_t status) {
                                                        if (auto& box = gameUI::gameUi::gConfirm(*c->view))
                                                            box->onClose();
                                                        closeReport(c);
                                                        // The status from the server is stored as it comes;
                                                        // the lines below go on only when it is 1.
                                                        c->record->IsBlack = status;
                                                        // Only a list that took the player changes the friendship.
                                                        if (status != 1) return;
                                                        // Being black-listed ends the friendship, so the
                                                        // record and the button's colour are brought into
                                                        // line at once.
                                                        c->record->IsFriend = 0;
                                                        c->record->isDelete = true;
                                                        refreshAdd(c);
                                                        if (fromChat)
                                                            frame::mod<DiplomacyMod>().setBlackId(c->record->Rid);
                                                    },
                                                    c->view->owner()});
        });
        return;
    }
    // A report names one message, and its id is read from msgId, so this branch may be entered
    // only when the card came from a message.
    if (fromChat && !c->o.hideBtnReport) {
        // The reasons begin at the third row, so taking 2 off the row gives their number: row 3
        // sends 1 and row 6 sends 4.
        modules::social::ChatReport report{
            .ReportedRid = ridOf(r), .ChatId = *c->o.msgId, .Channel = c->o.channel, .ReasonIndex = c->selected - 2};
        // The typed text is sent only with the row for other reasons; text left over after
        // choosing another row is ignored.
        if (c->selected == kBoxOther && !c->reason.empty()) report.ReasonOther = c->reason;
        frame::mod<ChatMod>().action12303(report, {[c] {
                                                       promptKey("ChatScene_ChatDialog_TipsText_ReportSuccessfully");
                                                       closeReport(c);
                                                   },
                                                   c->view->owner()});
        return;
    }
    promptKey("ChatScene_ChatDialog_TipsText_ReportSuccessfully");
    closeReport(c);
}

// Clears the choice and the reason of an earlier opening, so that they match the unticked boxes
// and the empty field drawn below.
void openReport(const std::shared_ptr<Card>& c) {
    c->selected = 0;
    c->reason.clear();
    // The popup centres its body, whose rows are laid out about the middle.
    auto body = platform::create<Group>(Parent(ui().stage()));
    auto popup = gameUI::gameUi::createPopupBoxBgAdd({.parent = c->view,
                                                      .bottom_bg = {.width = 650, .height = 600},
                                                      .other_bg = body,
                                                      .title = ui().langFile("ChatScene_ChatDialog_Text_Reason4")});
    c->report = popup;
    if (!popup) return;
    auto heading = toolkit::common::newText(
        {.parent = Parent(body), .text = ui().langFile("ChatScene_ChatDialog_ButtonText_Report"), .size = 28});
    if (heading) {
        heading->y = -230;
        toolkit::common::setNewFontColorId(*heading, 1004);
    }
    const char* labels[] = {
        "ChatScene_ChatDialog_ButtonText_Block", "DiplomacyScene_DiplomacyScene_Text_AddToBlackList",
        "ChatScene_ChatDialog_Text_Reason1",     "ChatScene_ChatDialog_Text_Reason2",
        "ChatScene_ChatDialog_Text_Reason3",     "ChatScene_ChatDialog_Text_Reason4"};
    // Shared among the listeners, since each must reach all boxes, including those created after
    // it. They see the full list because they run on a tap, after the loop has ended.
    auto boxes = std::make_shared<std::vector<Ref<gameUI::gameUi::CheckBox>>>();
    auto confirm = toolkit::myWidget::newButton({.parent = body,
                                                 .default_ = toolkit::myWidget::kBtn2,
                                                 .y = 220,
                                                 .text = ui().langFile("ChatScene_ChatDialog_Btn_Confirm"),
                                                 .onRelease = [c] { confirmReport(c); }});
    // Disabled until a row is ticked, so confirmReport is not reached from here with selected at
    // 0.
    if (confirm) confirm->setEnabled(false);
    const Ref<toolkit::myWidget::Button> confirmRef = confirm;
    for (int i = 1; i <= 6; ++i) {
        // Only a player of the own server can be black-listed, so for others this row is left out
        // and its slot in boxes stays empty.
        if (i == kBoxBlack && !c->record->inMyServer) continue;
        // Two columns at -150 and 130. Rows 1 and 2 stand at -160, rows 3 and 4 at -80, rows 5 and
        // 6 at -10; the integer division puts each pair on one height.
        const double x = (i <= 2 ? (i == 1 ? -150 : 130) : ((i - 3) % 2 == 0 ? -150 : 130));
        const double y = i <= 2 ? -160 : -80 + ((i - 3) / 2) * 70;
        auto box = gameUI::gameUi::createCheckBox({.listener = [c, i, boxes, confirmRef](int) {
            // Makes the boxes act as a single choice: the tapped one is ticked and every other one
            // cleared. Confirm is then enabled, except for the row for other reasons while no
            // reason has been typed.
            c->selected = i;
            for (std::size_t k = 0; k < boxes->size(); ++k)
                if (auto* b = (*boxes)[k].get()) b->setTap(int(k) + 1 == i);
            if (auto* b = confirmRef.get()) b->setEnabled(i != kBoxOther || !c->reason.empty());
        }});
        if (!box) continue;
        body->insert(box.lock());
        box->x = x, box->y = y;
        // Repeating this on later passes changes nothing. Slot i - 1 belongs to row i even when a
        // row was skipped, which the ticking loops rely on.
        boxes->resize(6);
        (*boxes)[std::size_t(i - 1)] = box;
        auto label =
            toolkit::common::newText({.parent = Parent(body), .text = ui().langFile(labels[i - 1]), .size = 24});
        if (label) {
            frame::reverseUI::setTextAnchorX(*label, 0);  // runs away from its box in either direction
            label->x = x + 30, label->y = y;
            toolkit::common::setNewFontColorId(*label, 1004);  // dark on the parchment
        }
    }
    auto fieldFrame = platform::create<platform::Rectangle>(Parent(body), 520, 70);
    fieldFrame->y = 120;
    toolkit::common::setNewFontColorId(*fieldFrame, toolkit::Rgb{245, 232, 200});
    auto field = toolkit::myWidget::createCommonInputBox(
        {.parent = body,
         .imgChat = Ref<platform::Object>(fieldFrame),
         .defaultPrompt = ui().langFile("ChatScene_ChatDialog_Text_ClickHereToEnterReasons"),
         .txtColor = 1,
         .inputFontSize = 24,
         .beganListener =
             [c, boxes, confirmRef](const platform::TextInputEvent&) {
                 // Touching the field ticks the row for other reasons by itself, so typing never
                 // needs a tap on that box. The ticks are set directly here, and confirm then
                 // depends on the reason alone.
                 c->selected = kBoxOther;
                 for (std::size_t k = 0; k < boxes->size(); ++k)
                     if (auto* b = (*boxes)[k].get()) b->setTap(int(k) + 1 == kBoxOther);
                 if (auto* b = confirmRef.get()) b->setEnabled(!c->reason.empty());
             },
         .editListener =
             [c, confirmRef](const platform::TextInputEvent& e) {
                 // A text over the limit is not cut but ignored: the reason keeps the last version
                 // that fitted, and confirm stays enabled if that one was not empty.
                 if (frame::stringUtils::wlen(e.text) <= kReportMaxWide) c->reason = e.text;
                 if (auto* b = confirmRef.get()) b->setEnabled(!c->reason.empty());
             }});
    (void)field;
    // The card above is mirrored already in a right-to-left language.
    if (!frame::reverseUI::mirroredAbove(*body)) frame::reverseUI::reverseUI(*body, true);
}

void addInfoShade(Group& body) {
    const auto& l = ui().client().layout();
    // Eleven lines at 50 and a margin of 24 make 574. kInfoLines has to match the number of line()
    // calls in addInfoLines, or the band ends too early or too late.
    const double height = kInfoLines * kLineGap + kShadeMargin;
    auto shade = platform::create<platform::RoundedRect>(Parent(body), kShadeWidth, height, kShadeRadius);
    shade->setFillColor(kShade);
    // The shape is placed by its centre: 60 - 24 + 220 = 256, so the band runs from 36 to 476.
    shade->x = kInfoX - kShadeMargin + kShadeWidth / 2;
    // Half a line is taken off because the lines are placed by their centre, and the margin is
    // split between top and bottom. Without the layout's shift the band runs from 293 to 867,
    // around line centres from 330 to 830.
    shade->y = kInfoTop + l.TOP_MOVE_Y - kLineGap / 2 + height / 2 - kShadeMargin / 2;
}

/// The player's lines beside the figure: name, id with its copy button, title, alliance, campaign section, power and
/// attributes.
void addInfoLines(const Ref<Group>& body, const std::shared_ptr<Card>& c) {
    const auto& r = *c->record;
    const auto& l = ui().client().layout();
    double y = kInfoTop + l.TOP_MOVE_Y;
    // Writes one line and moves y down by a gap. The step is taken even when no text was made, so
    // the lines that follow keep their places.
    const auto line = [&](const std::string& text, toolkit::Colour colour, double size = 28) {
        auto t = toolkit::common::newText({.parent = Parent(body), .text = text, .size = size});
        if (t) {
            frame::reverseUI::setTextAnchorX(*t, 0);
            t->x = kInfoX, t->y = y;
            toolkit::common::setNewFontColorId(*t, colour);
        }
        y += kLineGap;
        return t;
    };
    line(r.Nickname, 1006, 36);
    line(fill("Character_upOfficerScene_Text_ID", frame::TextArg(r.ShowId)), 1001);
    auto copyFace = gameUI::gameUi::getButtonImage(
        {.action = std::string("copy"), .typ = gameUI::gameUi::FaceTyp::small, .scale = 0.7});
    // y has already moved on to the next line, so one gap is taken off again to set the button
    // beside the id. A line added between the two would separate them.
    toolkit::myWidget::newButton({.parent = body,
                                  .default_ = toolkit::myWidget::Face(copyFace),
                                  .x = kInfoX + 380,
                                  .y = y - kLineGap,
                                  .areaScale = 1.3,
                                  .onRelease = [c] {
                                      (void)platform::setClipboardText(c->record->ShowId);
                                      promptKey("ChatScene_ChatDialog_Prompt_Copied");
                                  }});
    // The rank title in gold: the card's dark backdrop swallows the darker text colour.
    line(!r.CustomerServiceTitle.empty() ? r.CustomerServiceTitle : frame::mod<session::RoleMod>().getOffice(r.Lv),
         1006);
    // A section that the ranking module cannot name is shown as "1.(1)".
    const auto section = frame::mod<modules::social::RankingMod>().get_section(r.Section).value_or("1.(1)");
    // A player in no alliance reads "None" on both alliance lines, as the rank boards name a missing alliance.
    const std::string none = ui().langFile("Ui_ActivityUi_Text_None");
    line(ui().langFile("Ui_GameUi_ShowRoleInformation_Text_AllianceName") +
             (r.AllianceName.empty() ? none : r.AllianceName),
         1001);
    // An alliance id of 0 stands for no alliance and is not printed as a number.
    line(ui().langFile("Ui_GameUi_ShowRoleInformation_Text_AllianceId") +
             (r.AllianceId != 0 ? std::to_string(r.AllianceId) : none),
         1001);
    line(ui().langFile("Ui_GameUi_ShowRoleInformation_Text_CheckPoint") + section, 1001);
    line(fill("Ui_GameUi_ShowRoleInformation_Text_Power", frame::TextArg(std::to_string(r.totalPower))), 1006, 32);
    line(labelled("Public_Force_With_Comma", attribute(r.Force)), 1001);
    line(labelled("Public_Intelligence_With_Comma", attribute(r.Intelligence)), 1001);
    line(labelled("Public_Politic_WithComma", attribute(r.Politics)), 1001);
    line(labelled("Public_Charm_With_Comma", attribute(r.Charm)), 1001);
}

/// Adding as a friend, the private chat and the report, for another player of the own server.
void addActionButtons(const Ref<Group>& body, const std::shared_ptr<Card>& c) {
    // The three buttons are centred on the screen, at HALF_W - 190, HALF_W and HALF_W + 190.
    const auto& r = *c->record;
    const auto& l = ui().client().layout();
    const double bx = l.HALF_W - kButtonPitch;
    // The report is held back by the player's own level like the other two actions, but the other
    // player's level does not matter to it.
    const std::function<void()> actions[] = {[c] { addFriend(c); }, [c] { privateChat(c); },
                                             [c] {
                                                 if (!locked()) openReport(c);
                                             }};
    const char* labels[] = {"DiplomacyScene_DiplomacyScene_Btn_AddFriend",
                            "DiplomacyScene_DiplomacyScene_Btn_PrivateChat", "ChatScene_ChatDialog_Text_Reason4"};
    for (int i = 0; i < 3; ++i) {
        auto b = toolkit::myWidget::newButton({.parent = body,
                                               .default_ = toolkit::myWidget::kBtn2,
                                               .x = bx + i * kButtonPitch,
                                               .y = kButtonsY + l.BOTTOM_MOVE_Y,
                                               .text = ui().langFile(labels[i]),
                                               .fontSize = 24,
                                               .textWidth = 160,
                                               .onRelease = actions[i]});
        // For a player of another server the buttons are shown but cannot be tapped.
        if (b && !r.inMyServer) b->setEnabled(false);
        if (i == 0) c->btnAdd = b;
    }
    // Runs after the loop because it needs btnAdd; it colours the button from the start if the two
    // are friends already.
    refreshAdd(c);
}

void addBackdrop(Group& view) {
    const auto& l = ui().client().layout();
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = Parent(view)});
    auto picture = frame::newImage(Parent(view), kBackdropPicture);
    // Anchored at the middle of its lower edge, so the picture meets the foot of the screen
    // whatever the screen's height, and any surplus runs off the top.
    toolkit::common::setAnchor(*picture, 0.5, 1);
    picture->x = l.HALF_W, picture->y = l.SCREEN_H;
    toolkit::common::createBlurGaussianBg(
        {.object = picture, .blurSize = kBackdropBlurSize, .sigma = kBackdropBlurSigma});
}

void buildCard(const std::shared_ptr<Card>& c) {
    auto& r = *c->record;
    // The caller is told before anything is drawn, so it can end a waiting state while the card is
    // not yet there.
    if (c->o.respondListener) c->o.respondListener();
    const auto& l = ui().client().layout();
    auto view = platform::create<Group>(Parent(c->o.parent ? c->o.parent : Ref<Group>()));
    c->view = view;
    addBackdrop(*view);
    // The backdrop brings its own mask layer, so the board adds none. The board's close button
    // goes through close(), which informs the listener and removes the whole view, board included.
    auto board = gameUI::gameUi::createBoardBg(
        {.title =
             gameUI::gameUi::BoardTitle{.strs = ui().langFile("Ui_GameUi_ShowRoleInformation_TitleText_PlayerInfo")},
         .isMask = false,
         .closeListener = [c](const platform::TouchEvent*) { close(c); },
         .notAutoDelete = true});
    view->insert(board.lock());
    auto body = platform::create<Group>(Parent(view));
    // Added to the body before the figure and the lines, so that it lies beneath them.
    addInfoShade(*body);
    // Another player's figure: what the card leaves out is the default face, figure and dress, not the player's own.
    // A fashion stands at the card's fashion scale; a minister or a beauty in the player's place stands at the
    // screen's scale alone, as tall as the player's own figure is drawn.
    auto figure = gameUI::gameUi::createRoleAndCloth(
        {.lv = r.Lv,
         .avatar = r.Avatar.is_null() ? json::value(1) : r.Avatar,
         .figure = r.Figure.is_null() ? json::value("") : r.Figure,
         .fashionId = r.DressList.is_array() ? fromJson<std::vector<modules::DressEntry>>(r.DressList)
                                             : std::vector<modules::DressEntry>{},
         .fashionScale = 0.55,
         .figureScale = l.SCREEN_H / 1334});
    if (figure) {
        body->insert(figure.lock());
        figure->x = l.SCREEN_W - 180, figure->y = kInfoTop + 420;
    }
    addInfoLines(body, c);
    // If the role data has no ShowId, the player's rid written as text stands in for the
    // comparison below.
    const auto ownShowId = frame::mod<session::RoleMod>().getRoleBase<std::string>("ShowId").value_or(
        std::to_string(frame::mod<session::RoleMod>().getRid()));
    // Inside the chat dialog the host mirrors the card already.
    const auto mirror = [&view] {
        if (!frame::reverseUI::mirroredAbove(*view)) frame::reverseUI::reverseUI(*view);
    };
    // The player's own card and the customer service card get no action buttons. Both ways out
    // call mirror() last, since a child added after the mirroring would not be turned with the
    // rest.
    if (r.ShowId == ownShowId || c->o.isCustomerService) return mirror();
    addActionButtons(body, c);
    mirror();
}

}  // namespace

namespace {

// Gives the step that follows once a record is there, whether it comes at once or from a server
// answer. It copies the options onto the record, so that later steps and closeListener find them
// there.
std::function<void(const std::shared_ptr<RoleInformation>&)> readyFor(const std::shared_ptr<Card>& c, bool mine) {
    return [c, mine](const std::shared_ptr<RoleInformation>& record) {
        c->record = record;
        // An empty Rid is filled from the requested rid, or from RoleId if the request had none
        // either. The black list requests, the private chat and the reports all name the player by
        // it.
        if (record->Rid.empty()) record->Rid = c->o.rid.empty() ? record->RoleId : c->o.rid;
        record->msgId = c->o.msgId;
        record->channel = c->o.channel;
        record->roleServerId = c->o.roleServerId;
        record->hideBtnReport = c->o.hideBtnReport;
        record->inMyServer = mine;
        buildCard(c);
    };
}

// A missing server id counts as the own server. The login keeps its server id as text, so the
// number is turned into text for the comparison: 12 matches "12".
bool onMyServer(const RoleInformationOptions& o) {
    const auto sid = frame::mod<session::LoginMod>().getData().sid;
    return !o.roleServerId || std::to_string(*o.roleServerId) == sid;
}

}  // namespace

// Builds the card before returning. The record must not be null, since it is written to straight
// away.
void showRoleCard(RoleInformationOptions options, std::shared_ptr<RoleInformation> record) {
    auto c = std::make_shared<Card>();
    c->o = std::move(options);
    readyFor(c, onMyServer(c->o))(record);
}

void showRoleInformation(RoleInformationOptions options) {
    auto c = std::make_shared<Card>();
    c->o = std::move(options);
    const bool mine = onMyServer(c->o);
    const auto ready = readyFor(c, mine);
    // The answers are tied to the parent, so they lapse with it; without a parent, nothing ends
    // them early.
    const Owner owner = c->o.parent ? c->o.parent->owner() : Owner::forever();
    Callback<> failed{[c] {
                          if (c->o.errorListener) c->o.errorListener();
                      },
                      owner};
    // Customer service has no record to fetch: it is put together here from the diplomacy module's
    // rid and name and from fixed values. The power must be kept in step with the attributes by
    // hand: 113 + 123 + 123 + 133 = 492.
    if (mine && c->o.isCustomerService) {
        const auto cs = frame::mod<DiplomacyMod>().getCustomerServiceData();
        auto record = std::make_shared<RoleInformation>();
        record->RoleId = record->Rid = cs.rid;
        record->Nickname = cs.name;
        record->ShowId = "001";
        record->Lv = 1;
        record->IsFriend = 1;
        record->Force = 113, record->Intelligence = 123, record->Politics = 123, record->Charm = 133;
        record->totalPower = 492;
        record->CustomerServiceTitle = ui().langFile("DiplomacyMod_GetCustomerServiceData_Text");
        return ready(record);
    }
    auto& ranking = frame::mod<modules::social::RankingMod>();
    // roleServerId can be read without a check in the second case, because onMyServer answers true
    // whenever it is missing. The own server is asked by rid and show id, another one by rid and
    // server id.
    if (mine)
        ranking.action11003(c->o.rid, c->o.showId, {ready, owner}, failed);
    else
        ranking.action11006(c->o.rid, *c->o.roleServerId, {ready, owner}, failed);
}

}  // namespace ost::scene::chatScene
