/*
 * Draws the heading of the private tab and switches the chat dialog between a conversation, a team
 * channel and the recent contacts. Each switch sets privateView_, takes away the earlier gPrivate
 * view and refills the list, so the three states replace one another. The view itself holds no
 * rows: it asks the dialog which ones are shown and tells it to scroll. The current partner lives
 * in DiplomacyMod and must be chosen there before a view is built, since build reads the name
 * once.
 */
#include "scene/chatScene/privateChatDialog.hpp"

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
#include "scene/chatScene/roleInformation.hpp"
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
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::chatScene {

using namespace dialogParts;

namespace {

constexpr double kContactsW = 190, kContactsH = 56, kTitleSize = 28;

}  // namespace

// Runs after construction, through newPrivateChatDialog, because it needs shared_from_this, which
// does not work inside a constructor.
void PrivateChatDialog::build(PrivateChatOptions o) {
    options_ = std::move(o);
    const auto& l = ui().client().layout();
    auto& diplomacy = frame::mod<DiplomacyMod>();
    const auto& partner = diplomacy.getPlayer();
    title_ = toolkit::common::newText({.parent = Parent(*this), .text = partner.name, .size = kTitleSize});
    if (title_) {
        title_->x = l.HALF_W;
        title_->y = kNoticeY + l.TOP_MOVE_Y;
        toolkit::common::setNewFontColorId(*title_, 1006);
    }
    const Ref<ChatDialog> chat = options_.gChat;
    // The handler captures the dialog's reference and not this view, since showContacts removes
    // the view while the tap is being handled. The centre lies 105 from the screen's right edge
    // (190 / 2 + 10), which leaves a margin of 10.
    contacts_ = toolkit::myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(shared_from_this())),
                                              .default_ = toolkit::myWidget::kBtn2,
                                              .width = kContactsW,
                                              .height = kContactsH,
                                              .x = l.SCREEN_W - kContactsW / 2 - 10,
                                              .y = kNoticeY + l.TOP_MOVE_Y,
                                              .text = "",
                                              .fontSize = 24,
                                              .onRelease = [chat] {
                                                  if (auto* d = chat.get()) d->showContacts();
                                              }});
    label();
}

// Composes the whole text anew from unread_, so repeated calls never add the "new" suffix twice.
void PrivateChatDialog::label() {
    if (!contacts_) return;
    std::string text = ui().langFile("DiplomacyScene_Tab_Contacts");
    if (unread_) text += ui().langFile("DiplomacyScene_Contacts_Text_New");
    contacts_->setText(text);
}

bool PrivateChatDialog::checkRepetition(std::int64_t id) const {
    const auto* d = options_.gChat.get();
    // Without a dialog no row can be on show, so the answer is true.
    return !d || !d->shows(id);
}

void PrivateChatDialog::scrollToBottom(double time, bool force, double extra) {
    if (auto* d = options_.gChat.get()) d->scrollListToBottom(time, force, extra);
}

// The mark is not taken back within this view; it goes when a new view takes its place.
void PrivateChatDialog::updateUnreadRed() {
    unread_ = true;
    label();
}

Ref<PrivateChatDialog> newPrivateChatDialog(PrivateChatOptions options) {
    // Created on the stage first, then moved when the dialog inserts it into its panel.
    auto view = platform::create<PrivateChatDialog>(Parent(ui().stage()));
    view->name = "gPrivate";
    view->build(std::move(options));
    return view;
}

// Nothing changes on screen until the answer to action18122 arrives; the old list stands
// meanwhile. A missing partner is sent as an empty string.
void ChatDialog::openPrivate(std::optional<std::string> partner) {
    const Ref<ChatDialog> self = selfOf(*this);
    const std::string who = partner.value_or("");
    frame::mod<DiplomacyMod>().action18122(
        who, 0,
        {[self](std::size_t) {
             // The dialog may have closed while the request was under way, so it is looked up
             // again through the reference.
             auto* d = self.get();
             if (!d) return;
             d->rid.reset();
             d->channel_ = "p";
             d->privateView_ = true;
             // The new list must exist before addRows fills it, and list_ must hold the
             // conversation by then; scrolling comes last because it needs the rows in place.
             d->newList();
             d->gPrivate.remove();
             auto view = newPrivateChatDialog({.gChat = self, .sceneGroup = self.as<Group>()});
             d->panel_->insert(view.lock());
             d->gPrivate = view;
             d->list_ = privateMessages();
             d->addRows(0);
             d->scrollToBottom(0, true);
             const auto& p = frame::mod<DiplomacyMod>().getPlayer();
             // Reading the conversation takes its messages off the unread count.
             if (p.unreadNum > 0) {
                 // With 4 unread messages the count changes by -4. The event follows the change,
                 // so a listener that reads the count sees the lowered one.
                 frame::mod<DiplomacyMod>().changeUnreadNum(-p.unreadNum);
                 toolkit::common::RedBallEvent read;
                 read.key = "mail";
                 read.isShow = true;
                 ui().client().events().dispatchEvent("updateRedBall", read);
             }
             d->updateInputStatus();
         },
         owner()});
}

// Expects DiplomacyMod.setTeam to have picked the team already, as the contact rows do before
// calling this.
void ChatDialog::openTeam() {
    privateView_ = false;
    gPrivate.remove();
    // The tab is loaded before the heading is made, because the heading lasts only until the next
    // tab load.
    loadTab(kTeamTab);
    const Ref<ChatDialog> self = selfOf(*this);
    auto view = newPrivateChatDialog({.gChat = self, .sceneGroup = self.as<Group>(), .noScrollview = true});
    panel_->insert(view.lock());
    gPrivate = view;
}

// Outside the team channel there is no team id, even if the current partner in DiplomacyMod is a
// team.
std::optional<std::int64_t> ChatDialog::teamIdOfChannel() const {
    if (channel_ != "t") return std::nullopt;
    return frame::mod<DiplomacyMod>().getPlayer().teamId;
}

// The recent contacts, each a row that opens its conversation; the teams first, each opening its channel.
void ChatDialog::showContacts() {
    // The contacts share channel "p" with an open conversation; privateView_ being false is what
    // tells the two apart.
    channel_ = "p";
    privateView_ = false;
    newList();
    gPrivate.remove();
    const auto& recent = frame::mod<DiplomacyMod>().getPlayerList();
    double y = 0;
    const Ref<ChatDialog> self = selfOf(*this);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const auto& e = recent[i];
        auto row = platform::create<Group>(Parent(listView_->content()));
        // Rows are 100 apart and placed by their centre: the first at 50, the second at 150.
        // Buttons 80 high leave a gap of 20.
        row->y = y + 50;
        y += 100;
        std::function<void()> open;
        if (e.isTeam)
            open = [self, position = i + 1] {
                // setTeam is given a position that counts from 1, so the first entry passes 1.
                frame::mod<DiplomacyMod>().setTeam(position);
                if (auto* d = self.get()) d->openTeam();
            };
        else
            open = [self, partner = e.rid] {
                // The partner's rid is copied into the handler, which therefore does not depend on
                // the contact list staying unchanged.
                if (auto* d = self.get()) d->openPrivate(partner);
            };
        toolkit::myWidget::newButton({.parent = row,
                                      .default_ = toolkit::myWidget::kBtn2,
                                      .width = 600,
                                      .height = 80,
                                      .x = ui().client().layout().HALF_W,
                                      .text = e.name,
                                      .onRelease = std::move(open)});
    }
    // Without a contact the list says so for as long as it stands, not in a passing toast.
    if (recent.empty()) {
        const auto& l = ui().client().layout();
        toolkit::promptWgt::EmptyPromptOptions empty;
        empty.style = 2;
        empty.textCfg.str = ui().langFile("DiplomacyScene_DiplomacyScene_Prompt_NoRecent");
        empty.x = l.HALF_W;
        // Half of the free height between the top strip and the chat bar, which centres the prompt
        // in the visible list and not on the whole screen.
        empty.y = (l.SCREEN_H - kBarH + l.BOTTOM_MOVE_Y - kListUnderStrip - l.TOP_MOVE_Y) / 2;
        empty.parent = listView_->content();
        toolkit::promptWgt::newEmptyPrompt(std::move(empty));
    }
    updateInputStatus();
}

}  // namespace ost::scene::chatScene
