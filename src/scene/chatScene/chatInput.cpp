/*
 * Builds the input bar and carries what the player types, picks or shares into the open channel.
 * The bar's buttons lead to send, openShare and toggleEmoji, and each of these first tests
 * chatAllowed_, which updateInputStatus derives from the role's level. A send goes out as a
 * private or a channel request, and the messages of its answer come back through
 * refreshSendAnswer. The send button's label and enabled state follow countdownLeft_, which a
 * one-second timer lowers. The panel must exist before buildInput runs, and the list view before a
 * countdown can start.
 */
#include <algorithm>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "modules/social/rankingMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatDialogParts.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "scene/chatScene/privateChatDialog.hpp"
#include "scene/chatScene/roleInformation.hpp"
#include "scene/chatScene/shareDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::chatScene {

using namespace dialogParts;

// The input bar: the field, the emoji panel, the send button and its countdown.

void ChatDialog::buildInput() {
    // The bar hangs on panel_, so shifting that one group, as the emoji panel does, takes the
    // field and the buttons along. The callbacks hold self and test get() before use, because a
    // touch or an answer can arrive when the dialog is gone.
    const auto& l = ui().client().layout();
    auto box = platform::create<Group>(Parent(panel_));
    box->y = l.SCREEN_H - kBarH / 2 + l.BOTTOM_MOVE_Y;
    auto bg = platform::create<platform::Rectangle>(Parent(box), l.SCREEN_W, kBarH);
    bg->anchorX = 0;
    toolkit::common::setNewFontColorId(*bg, toolkit::Rgb{40, 24, 16});
    auto frameImg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kInputFrame, .cornerWidth = 20, .cornerHeight = 20, .width = kInputW, .height = kInputH},
        Parent(box));
    // x is the frame's centre: 72 + 387 / 2 = 265.5 puts its left edge at 72, to the right of the
    // share button centred on 36.
    if (frameImg) frameImg->x = kInputLeft + kInputW / 2;
    const Ref<ChatDialog> self = selfOf(*this);
    // While the player may not chat the field is hidden, and a touch on its frame says from which rank chat opens.
    if (frameImg)
        toolkit::common::touchDelegate({.target = frameImg, .onRelease = [self](const platform::TouchEvent&) {
                                            if (auto* d = self.get(); d && !d->chatAllowed_) promptLock();
                                        }});
    input_ =
        toolkit::myWidget::createCommonInputBox({.parent = Ref<Group>(box),
                                                 .imgChat = frameImg,
                                                 // The whole panel rises over the keyboard: the frame, the field
                                                 // and the buttons stay together under the list.
                                                 .movedWindow = panel_,
                                                 .move_y = -l.HALF_H,
                                                 .defaultPrompt = ui().langFile("ChatScene_ChatDialog_Text_InputTips"),
                                                 .promptColor = 9,
                                                 .txtColor = 1001,
                                                 .inputFontSize = 30,
                                                 .isMask = toolkit::myWidget::InputMask::parent,
                                                 .expandTouch = true});
    toolkit::myWidget::newButton({.parent = box, .default_ = kShareButton, .x = kShareX, .onRelease = [self] {
                                      if (auto* d = self.get()) d->openShare();
                                  }});
    // The centre lies 40 past the frame's right edge: 72 + 387 + 40 = 499.
    toolkit::myWidget::newButton(
        {.parent = box, .default_ = kEmojiButton, .x = kInputLeft + kInputW + 40, .onRelease = [self] {
             if (auto* d = self.get()) d->toggleEmoji();
         }});
    btnSend_ = toolkit::myWidget::newButton({.parent = box,
                                             .default_ = toolkit::myWidget::kBtn2,
                                             .width = kSendW,
                                             .height = kSendH,
                                             .x = l.SCREEN_W - kSendW / 2 - 20,
                                             .text = ui().langFile("ChatScene_ChatDialog_ButtonText_Send"),
                                             .fontSize = 30,
                                             .onRelease = [self] {
                                                 if (auto* d = self.get()) d->send();
                                             }});
    // The blocker is a child of the dialog, not of panel_, so it stays in place when the panel
    // rises. It is nearly transparent and starts out hidden.
    auto blocker = platform::create<platform::Rectangle>(Parent(*this), 160, 120);
    blocker->alpha = 0.01;
    blocker->x = 80, blocker->y = 80 + l.TOP_MOVE_Y;
    blocker->isVisible = false;
    closeBlocker_ = blocker;
}

// Reaching the unlock level is enough: with an unlock level of 5, a role of level 5 may chat. A
// cooldown still running takes over the button, so text, enabled state and grey are set here only
// when none is left. Call it after the level or the private view changes, since the other methods
// rely on the stored chatAllowed_.
void ChatDialog::updateInputStatus() {
    const auto level = frame::mod<session::RoleMod>().number("Lv");
    chatAllowed_ = unlockLevel() <= level;
    const auto left = frame::mod<ChatMod>().getCdTime(privateView_ ? "p" : "c");
    if (left)
        countdown(*left);
    else if (btnSend_) {
        btnSend_->setText(ui().langFile("ChatScene_ChatDialog_ButtonText_Send"));
        // A locked chat greys the button, which still answers with the lock text.
        btnSend_->setEnabled(true);
        btnSend_->setGray(!chatAllowed_);
    }
    if (input_) input_->isVisible = chatAllowed_;
}

// Shows the remaining seconds at once and then lowers them each second. With 10, the label starts
// at 10, the first tick gives 9, and the tenth reaches 0 and brings back the send text. Without a
// button or a list view it returns before changing anything, as the timer takes its owner from the
// list view.
void ChatDialog::countdown(std::int64_t seconds) {
    if (!btnSend_ || !listView_) return;
    // This captures the raw dialog pointer, so the timer may call it only after self.get() has
    // shown that the dialog still exists.
    const auto label = [this] {
        if (!btnSend_) return;
        if (countdownLeft_ <= 0) {
            btnSend_->setText(ui().langFile("ChatScene_ChatDialog_ButtonText_Send"));
            btnSend_->setEnabled(true);
            return;
        }
        btnSend_->setText(std::to_string(countdownLeft_) + ui().langFile("ChatScene_ChatDialog_Text_Second"));
        btnSend_->setEnabled(false);
    };
    // An older timer has to go first: two of them would both lower countdownLeft_, and the count
    // would run at double speed.
    if (countdownTimer_) frame::reLib().cancel(countdownTimer_);
    countdownLeft_ = seconds;
    label();
    const Ref<ChatDialog> self = selfOf(*this);
    countdownTimer_ = frame::reLib().delayedCall(1000,
                                                 [self, label] {
                                                     auto* d = self.get();
                                                     if (!d) return;
                                                     d->countdownLeft_ -= 1;
                                                     label();
                                                 },
                                                 {.iterations = int(seconds), .owner = listView_->owner()});
}

// Refusals come before any request or cooldown, in this order: chat locked, no private partner,
// empty text, text too long. A refused send therefore leaves both the typed text and the button's
// countdown as they were.
void ChatDialog::send() {
    if (!chatAllowed_) {
        if (btnSend_) btnSend_->setGray(true);
        return promptLock();
    }
    auto& diplomacy = frame::mod<DiplomacyMod>();
    if (privateView_ && diplomacy.getPrePlayer().empty())
        return promptKey("DiplomacyScene_DiplomacyScene_Prompt_NoOne");
    const std::string text = inputText(*panel_, input_);
    if (text.empty()) return promptKey("ChatScene_ChatDialog_TipsText_MsgNull");
    // Exactly 100 characters pass and 101 are refused. Emoji codes count by their written length,
    // so [7] uses three of them.
    if (std::int64_t(utf8Length(text)) > kMaxChars) return promptKey("ChatScene_ChatDialog_TipsText_MsgOverLen");
    auto& chat = frame::mod<ChatMod>();
    const Ref<ChatDialog> self = selfOf(*this);
    if (privateView_) {
        // A private send starts the 10 second wait only when isCd() reports true; otherwise the
        // button stays usable for the next message.
        if (chat.isCd()) {
            chat.setCdTime(channel_);
            countdown(10);
        }
        diplomacy.action18126(text, {[self](const modules::social::PrivateSendAnswer& a) {
                                         auto* d = self.get();
                                         if (!d) return;
                                         // The emptiness test must precede front(), which is
                                         // undefined on an empty list. The bar gets just the first
                                         // message, while the dialog merges all of them.
                                         if (d->bar && d->bar->options.refreshRow && !a.messages.empty())
                                             d->bar->options.refreshRow({.MsgType = 5, .MsgData = a.messages.front()});
                                         d->refreshSendAnswer(a.messages);
                                     },
                                     owner()});
        return;
    }
    // The time of the last listed message goes along with the request; with an empty list it stays
    // unset.
    std::optional<std::string> time;
    if (!list_.empty()) time = list_.back().Time;
    if (gPrivate && chat.isCd()) {  // the team's view counts its sends in the flood window too
        chat.setCdTime(channel_);
        countdown(10);
    }
    chat.action12301({.text = text, .time = time, .channel = channel_, .teamId = teamIdOfChannel()},
                     {[self](const modules::social::ChatSendAnswer& a) {
                          auto* d = self.get();
                          if (!d) return;
                          // The answer may hold a single message, a list, both or neither. They
                          // are joined with the single one first, and refreshSendAnswer gets one
                          // call either way.
                          std::vector<ChatMsg> got;
                          if (a.Msg) got.push_back(*a.Msg);
                          if (a.MsgList) got.insert(got.end(), a.MsgList->begin(), a.MsgList->end());
                          d->refreshSendAnswer(got);
                      },
                      owner()});
    // The wait starts without depending on the answer, so the button is blocked while the request
    // is still under way.
    chat.setCdTime(channel_);
    countdown(ChatMod::kPublicCd);
}

void ChatDialog::openShare() {
    if (!chatAllowed_) return promptLock();
    // The private tab can also show a team, whose channel is not "p"; a share there needs no
    // chosen partner and is not marked private.
    const bool conversation = privateView_ && channel_ == "p";
    if (conversation && frame::mod<DiplomacyMod>().getPrePlayer().empty())
        return promptKey("DiplomacyScene_DiplomacyScene_Prompt_NoOne");
    // Input is ended before the field is hidden under the picker. Both callbacks below show the
    // field again, so it returns after a share as well as after a plain close.
    if (input_) input_->afterUserInput();
    setInputVisible(false);
    const Ref<ChatDialog> self = selfOf(*this);
    shareDialog({.parent = self.as<Group>(),
                 .channel = channel_,
                 .data = list_,
                 .isPrivate = conversation,
                 .callBackFunc =
                     [self](const modules::social::ChatSendAnswer& answer) {
                         auto* d = self.get();
                         if (!d) return;
                         std::vector<ChatMsg> got;
                         if (answer.Msg) got.push_back(*answer.Msg);
                         d->refreshSendAnswer(got, false);
                         d->setInputVisible(true);
                     },
                 .closeListener =
                     [self] {
                         if (auto* d = self.get()) d->setInputVisible(true);
                     }});
}

// Opens the emoji panel, or closes it when it is already open. Closing puts the panel back at y 0,
// undoing the lift made at the end of this method.
void ChatDialog::toggleEmoji() {
    if (!chatAllowed_) return promptLock();
    if (input_) input_->afterUserInput();
    // Ending the input lowers the panel; the emoji panel's own place wins.
    if (panel_) ui().scheduler().cancelTransitionsOf(*panel_);
    if (emoji_) {
        emoji_.remove();
        if (panel_) panel_->y = 0;
        return;
    }
    const auto& l = ui().client().layout();
    auto pad = platform::create<Group>(Parent(panel_));
    emoji_ = pad;
    // The pad starts at the bottom edge, below the input bar, and comes into view only because the
    // whole panel is lifted by the pad's height.
    pad->y = l.SCREEN_H + l.BOTTOM_MOVE_Y;
    auto bg = platform::create<platform::Rectangle>(Parent(pad), l.SCREEN_W, kEmojiPanelH);
    bg->anchorX = 0, bg->anchorY = 0;
    toolkit::common::setNewFontColorId(*bg, toolkit::Rgb{60, 36, 22});
    const Ref<ChatDialog> self = selfOf(*this);
    for (int n = 1; n <= kEmojiCount; ++n) {
        auto pic = toolkit::packImg::create(std::nullopt, "emoji", std::to_string(n));
        // A missing picture is skipped but keeps its place, since positions come from n, not from
        // the number of buttons made.
        if (!pic || !pic->picture) continue;
        // Seven columns centred on the screen: n = 10 gives column 2 and row 1, so x is HALF_W -
        // 100 and y is 45 + 75 = 120.
        const int col = (n - 1) % 7, rowIdx = (n - 1) / 7;
        toolkit::myWidget::newButton({.parent = pad,
                                      .default_ = Ref<platform::Object>(pic->picture),
                                      .x = l.HALF_W + (col - 3) * kEmojiPitch,
                                      .y = kEmojiTop + rowIdx * kEmojiRow,
                                      .onRelease = [self, n] {
                                          auto* d = self.get();
                                          if (!d || !d->input_ || !d->input_->inputField) return;
                                          auto& field = *d->input_->inputField;
                                          // The code is added at the end of the text, not at the
                                          // cursor: "hi" becomes "hi[3]" for n = 3. No length
                                          // check happens here; send makes it.
                                          field.setText(field.text() + "[" + std::to_string(n) + "]");
                                          // inputText falls back to this stored copy when there is
                                          // no live field, so both must hold the same text.
                                          toolkit::myWidget::inputParent(*d->panel_).tInputText.text = field.text();
                                          if (d->input_->txtDefaultPrompt)
                                              d->input_->txtDefaultPrompt->isVisible = false;
                                      }});
    }
    // The lift equals the pad's height, 315, which sets the input bar right above the emojis. The
    // list is then scrolled to its end without delay, so the latest messages show above the raised
    // bar.
    panel_->y = -kEmojiPanelH;
    scrollToBottom(0, true);
}

}  // namespace ost::scene::chatScene
