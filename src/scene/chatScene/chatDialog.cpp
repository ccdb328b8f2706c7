/*
 * Runs the chat dialog, in which one panel serves every tab and is filled anew when the tab
 * changes. showChatDialog is the way in: it reuses the dialog held in ChatHost or builds one under
 * the host's bar, which must exist by then. selectTab is the gate for each change of tab, whether
 * tapped or asked for by code; it refuses locked tabs, sends shared channels to loadTab and leads
 * the private tab to a team, a partner or the contacts. tab_, channel_, privateView_ and list_
 * tell the other methods what is open, and close ends the visit and tells the bar.
 */
#include "scene/chatScene/chatDialog.hpp"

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
#include "scene/chatScene/chatDialogParts.hpp"
#include "scene/chatScene/chatPopDialog.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "scene/chatScene/privateChatDialog.hpp"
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
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::chatScene {

using namespace dialogParts;

// The first tab is loaded near the end by selectTab, so the tabs, the clip and the input field
// have to stand before that call.
void ChatDialog::build(Ref<ChatBar> chatBar, int tab, std::optional<std::string> partner) {
    bar = std::move(chatBar);
    rid = std::move(partner);
    frame::mod<modules::social::RankingMod>().resetRidInfo();
    const auto& l = ui().client().layout();
    auto back = platform::create<platform::Rectangle>(Parent(*this), l.SCREEN_W, l.SCREEN_H);
    back->anchorX = back->anchorY = 0;
    toolkit::common::setNewFontColorId(*back, toolkit::Rgb{20, 12, 8});
    const Ref<ChatDialog> self = selfOf(*this);
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = ui().langFile("WivesScene_WivesScene_TitleText_Chat")},
         .closeListener =
             [self](const platform::TouchEvent*) {
                 if (auto* d = self.get()) d->close();
             },
         .notAutoDelete = true});
    // The board becomes a child of the dialog, so that close, which removes the dialog, takes it
    // along.
    insert(board.lock());
    // The panel rises over the keyboard inside a clip that starts under the tab bar: what rises above it is hidden,
    // and the top bar, the title and the tabs stay clear.
    auto clip = platform::create<platform::Container>(Parent(*this), l.SCREEN_W, 2 * l.SCREEN_H);
    clip->anchorX = clip->anchorY = 0;
    panelClip_ = clip;
    // clipUnderTabs finds this group as the clip's first child and shifts it, which leaves panel_
    // a position of its own. Nothing may be put into the clip ahead of it.
    auto lifted = platform::create<Group>(Parent(clip));
    panel_ = platform::create<Group>(Parent(lifted));
    auto strip = platform::create<Group>(Parent(panel_));
    noticeStrip_ = strip;
    auto stripBg = platform::create<platform::Rectangle>(Parent(strip), l.SCREEN_W, kNoticeH);
    stripBg->anchorX = 0;
    toolkit::common::setNewFontColorId(*stripBg, toolkit::Rgb{0, 0, 0});
    strip->y = kNoticeY + l.TOP_MOVE_Y;
    // Starts empty on purpose: refreshNotice fetches a notice only while the text is empty.
    noticeText_ = toolkit::common::newText({.parent = Parent(strip), .text = "", .size = kNoticeSize});
    if (noticeText_) {
        noticeText_->anchorX = 0;
        toolkit::common::setNewFontColorId(*noticeText_, 1010);
    }
    // Ticks without end, but belongs to the strip and stops with it.
    frame::reLib().delayedCall(1,
                               [self] {
                                   if (auto* d = self.get()) d->tickNotice();
                               },
                               {.iterations = 0, .owner = strip->owner()});
    const bool teamBar = bar && bar->isTeam();
    if (teamBar) pendingActivity_ = bar->options.activityType;
    // A team bar opens its team on the private tab, even before the player may chat privately.
    const char* privateLabel = teamBar && frame::mod<session::RoleMod>().number("Lv") < unlockLevel()
                                   ? "ChatScene_ChatDialog_Tab_TeamChat"
                                   : "ChatScene_ChatDialog_TabText_Private";
    // The order of the labels fixes the button numbers that highlightTab counts on: world 1,
    // alliance 2, private 3 and, if present, the cross war 4.
    std::vector<std::string> labels{ui().langFile("ChatScene_ChatDialog_TabText_World"),
                                    ui().langFile("ChatScene_ChatDialog_TabText_Alliance"),
                                    ui().langFile(privateLabel)};
    const int cross = frame::mod<ChatMod>().getCrossState();
    if (cross == 2 || cross == 3) labels.push_back(ui().langFile("ChatScene_ChatDialog_TabText_CrossWar"));
    tabs_ = toolkit::myWidget::newTab({.parent = selfOf(*this).as<Group>(),
                                       .y = kTabsY + l.TOP_MOVE_Y,
                                       .labels = labels,
                                       .tabWidth = kTabWidth,
                                       .selectFunc = [self](int index) {
                                           // The fourth button's number is not the cross tab's own
                                           // index, so it is translated here; highlightTab does
                                           // the reverse.
                                           if (auto* d = self.get())
                                               d->selectTab(index == kCrossTabButton ? kCrossTab : index);
                                       }});
    toolkit::myWidget::newButton({.parent = self.as<Group>(),
                                  .default_ = kShieldButton,
                                  .x = l.SCREEN_W - kShieldFromRight,
                                  .y = kShieldY + l.TOP_MOVE_Y,
                                  .onRelease = [self] {
                                      if (auto* d = self.get()) d->openShield();
                                  }});
    packButton_ =
        allianceScene::cashPackClaimDialog::newCliamButton({.parent = self.as<Group>(),
                                                            .x = l.SCREEN_W - kShieldFromRight - kPackButtonBeside,
                                                            .y = kShieldY + l.TOP_MOVE_Y,
                                                            .setInputVisible = [self](bool visible) {
                                                                if (auto* d = self.get()) d->setInputVisible(visible);
                                                            }});
    // Has to follow newTab, because the clip's top is measured from the finished tab bar.
    clipUnderTabs();
    buildInput();
    // The cross tab is taken as asked only from cross state 2 on. Other values are held between
    // the world and the private tab, so a 4, the team channel, opens the private tab.
    selectTab(tab == kCrossTab && cross >= 2 ? kCrossTab : std::clamp(tab, kWorldTab, kPrivateTab), rid);
    // Inside a host that is mirrored already (the main map in a right-to-left language) a second mirroring would
    // undo the host's and turn the dialog's texts back to front.
    if (!frame::reverseUI::mirroredAbove(*this)) frame::reverseUI::reverseUI(*this);
}

void ChatDialog::clipUnderTabs() {
    auto* clip = panelClip_.get();
    if (!clip || clip->children().empty()) return;
    // Without a tab bar the clip starts at the height where the tabs would have stood.
    const double top = tabs_ ? tabs_->contentBounds().yMax : kTabsY + ui().client().layout().TOP_MOVE_Y;
    // The two shifts cancel out: with a top of 200 the clip moves down by 200 and its content up
    // by 200, so the panel stays put and only what is visible of it changes.
    clip->y = top;
    clip->children().front()->y = -top;  // the panel keeps the dialog's own coordinates
}

void ChatDialog::highlightTab(int tab) {
    if (!tabs_) return;
    // While restoring_ is set selectTab returns before it checks or loads anything, so moving the
    // mark cannot load a tab or start a second refusal.
    restoring_ = true;
    // The team's list stands on the third button, the cross tab on the fourth.
    tabs_->selectIndex(tab == kCrossTab ? kCrossTabButton : tab > kPrivateTab ? kPrivateTab : tab);
    restoring_ = false;
}

// Reads the mark from the widget itself, by the button whose selected picture is visible, and
// counts from 1; 0 means that none is selected.
int ChatDialog::selectedButton() const {
    if (!tabs_) return 0;
    for (std::size_t i = 0; i < tabs_->itemArr.size(); ++i)
        if (const auto* over = tabs_->itemArr[i].overItem.get(); over && over->isVisible) return int(i) + 1;
    return 0;
}

void ChatDialog::selectTab(int tab, std::optional<std::string> partner) {
    // Without a partner the earlier rid stays and is used again when the private tab is selected.
    // The emoji panel and the keyboard close even if the tab is refused afterwards.
    if (partner) rid = partner;
    if (emoji_) emoji_.remove();
    if (input_) input_->afterUserInput();
    const int previous = tab_;
    // A tapped button is marked before its tab is checked, so a refusal has to move the mark back.
    // tab_ still holds the old tab then, since it is set only after the checks. If it changed
    // while the prompt ran, the mark is left to that change.
    const auto refuse = [this, previous](const std::string& text) {
        if (const auto& p = session::sessionHooks(ui().client()).prompt) p(text);
        if (tabs_ && previous != tab_) return;
        highlightTab(previous);
    };
    if (restoring_) return;
    if (tab == kAllianceTab) {
        const auto guid = frame::mod<session::DataMod>().getTbData<std::string>("AllianceGuid").value_or("");
        if (guid.empty()) return refuse(ui().langFile("ChatScene_ChatDialog_Prompt_NoUnion"));
    }
    const bool teamBar = bar && bar->isTeam();
    // A team bar is let through below the unlock level, because its team is shown on this tab.
    if (tab == kPrivateTab && !teamBar && frame::mod<session::RoleMod>().number("Lv") < unlockLevel())
        return refuse(
            fill("DiplomacyScene_DiplomacyScene_Prompt_FriendUnlockLv", frame::TextArg(levelName(unlockLevel()))));
    // The tab opened by a caller (the map's chat bar, a card, a door) stands selected as a tapped one does.
    highlightTab(tab);
    refreshNotice();
    if (tab != kPrivateTab) return loadTab(tab);
    tab_ = kPrivateTab;
    const auto target = rid;
    // "team" is a marker and not a role's id. It is cleared on use, so that the next visit to the
    // tab goes by the contacts instead.
    if (target == std::optional<std::string>("team")) {
        rid.reset();
        return openTeam();
    }
    if (target) return openPrivate(target);
    const Ref<ChatDialog> self = selfOf(*this);
    // The activity picks its own team among the contacts, at the dialog's first look only.
    const auto activity = std::exchange(pendingActivity_, std::nullopt);
    // The contacts are asked for only when no target is given. The answer decides the view, and
    // the dialog may have been closed by then.
    frame::mod<DiplomacyMod>().action18125(true, activity,
                                           {[self] {
                                                auto* d = self.get();
                                                if (!d) return;
                                                auto& diplomacy = frame::mod<DiplomacyMod>();
                                                if (d->bar && d->bar->isTeam()) diplomacy.setTeam(std::nullopt);
                                                // The order decides what opens: a team comes first,
                                                // then a partner with a non-empty id, and the
                                                // contact list if there is neither.
                                                if (diplomacy.isTeam()) return d->openTeam();
                                                const auto& p = diplomacy.getPlayer();
                                                if (p.rid && !p.rid->empty()) return d->openPrivate(p.rid);
                                                d->showContacts();
                                            },
                                            owner()},
                                           {[self, previous] {
                                                // Goes back to the tab that was open before. It
                                                // comes from the captured value, since tab_ already
                                                // says private.
                                                if (auto* d = self.get()) d->selectTab(previous);
                                            },
                                            owner()});
}

// Serves the channels whose lines stand directly in the panel. The state is set first, because the
// new list and the request go by it.
void ChatDialog::loadTab(int tab) {
    tab_ = tab;
    channel_ = channelOfTab(tab);
    privateView_ = false;
    // The team's view heads the team channel's list.
    if (channel_ != "t") gPrivate.remove();
    newList();
    const Ref<ChatDialog> self = selfOf(*this);
    // The answer belongs to the list view made just above, not to the dialog: once that view is
    // gone, a late answer cannot fill the list of another channel.
    frame::mod<ChatMod>().action12302({.channel = channel_, .isNew = 1, .teamId = teamIdOfChannel()},
                                      {[self](const modules::social::ChatHistory& h) {
                                           auto* d = self.get();
                                           if (!d) return;
                                           d->packButton_.update();
                                           // Only messages not yet in the list are added, and only
                                           // those are drawn. With 2 pushed rows already there and
                                           // a history of 30 that contains them, 28 are appended
                                           // and addRows starts at index 2.
                                           const auto from = d->list_.size();
                                           for (const auto& m : h.MsgList)
                                               if (!d->inList(m.Id)) d->list_.push_back(m);
                                           d->addRows(from);
                                           d->scrollToBottom(0, true);
                                           // Rows that came while the history was asked for (a push, a share)
                                           // are messages: the channel is not empty.
                                           if (h.MsgList.empty() && d->list_.empty())
                                               promptKey("ChatScene_ChatDialog_TipsText_NoHistory");
                                           d->refreshNotice();
                                       },
                                       listView_->owner()});
    // Does not wait for the history, so the field is right for the new tab even while the list is
    // still empty.
    updateInputStatus();
}

// Callers may ask for the field whenever their popup closes; it stays hidden as long as
// chatAllowed_ is false.
void ChatDialog::setInputVisible(bool visible) {
    if (input_) input_->isVisible = visible && chatAllowed_;
}

void ChatDialog::openCard(const ChatMsg& msg) {
    // The field is hidden while the card is open. Both listeners below bring it back, as a card
    // that fails to load would otherwise leave the dialog without it.
    setInputVisible(false);
    const Ref<ChatDialog> self = selfOf(*this);
    // The private view alone is not enough, because it can also hold a channel other than "p".
    const bool conversation = privateView_ && channel_ == "p";
    RoleInformationOptions o{.rid = std::to_string(msg.Rid),
                             .channel = channel_,
                             .parent = selfOf(*this).as<Group>(),
                             .hideBtnReport = msg.kind() != 1,
                             .isPrivate = conversation,
                             .closeListener =
                                 [self](const modules::social::RoleInformation&) {
                                     if (auto* d = self.get()) d->setInputVisible(true);
                                 },
                             .errorListener =
                                 [self] {
                                     if (auto* d = self.get()) d->setInputVisible(true);
                                 }};
    // Outside a private conversation the card also learns which message was tapped.
    if (!conversation) o.msgId = msg.Id;
    const auto sid = frame::mod<session::LoginMod>().getData().sid;
    // The server is passed on only if the message names one and it is not the player's own; 0
    // stands for none named. The login data holds its id as text, so the two are compared as text.
    if (msg.ServerId != 0 && std::to_string(msg.ServerId) != sid) o.roleServerId = msg.ServerId;
    showRoleInformation(std::move(o));
}

// Goes by the view itself and not by privateView_, which loadTab clears even where the team's view
// stays. ChatBar's onPush relies on this before it uses gPrivate.
bool ChatDialog::privateOpen() const { return bool(gPrivate); }

void ChatDialog::openShield() {
    if (input_) input_->afterUserInput();  // a hidden field keeps no keyboard
    setInputVisible(false);
    const Ref<ChatDialog> self = selfOf(*this);
    chatPopDialog::shieldPopDialog({.parent = self.as<Group>(),
                                    .listener =
                                        [self](const std::string& changed) {
                                            auto* d = self.get();
                                            if (!d) return;
                                            // The open channel shows its history again under the new shield.
                                            if (changed == d->channel_ && !d->privateView_) d->loadTab(d->tab_);
                                            // The bar asks again whichever channel was changed,
                                            // since its line may come from a channel other than
                                            // the open one.
                                            if (d->bar) d->bar->setNewMsg();
                                        },
                                    .closeListener =
                                        [self] {
                                            if (auto* d = self.get()) d->setInputVisible(true);
                                        }});
}

void ChatDialog::close() {
    frame::mod<DiplomacyMod>().setCurrentRid(std::nullopt);
    if (input_) input_->afterUserInput();
    list_.clear();
    frame::mod<DiplomacyMod>().resetPalyer();
    // The bar and the listener are moved into locals because removeSelf may end this object; no
    // member may be touched after it. Both listeners therefore run when the dialog is already
    // gone, the bar's first.
    auto barRef = bar;
    auto after = std::move(closeListener);
    removeSelf();
    if (auto* b = barRef.get(); b && b->options.outListener) b->options.outListener();
    if (after) after();
}

// ---- The notice strip

void ChatDialog::refreshNotice() {
    // A notice that is still running is left alone, so that changing tabs does not send it back to
    // the start.
    if (!noticeText_ || !noticeText_->text().empty()) return;
    noticeText_->setText(frame::mod<ChatMod>().getSystemInfo());
    noticeText_->x = ui().client().layout().SCREEN_W;
    if (noticeStrip_) noticeStrip_->isVisible = !noticeText_->text().empty() && !privateView_;
}

void ChatDialog::tickNotice() {
    if (!noticeText_) return;
    if (noticeStrip_) noticeStrip_->isVisible = !noticeText_->text().empty() && !privateView_;
    // A team's header stands on the strip: the moving text gives way to it, and the strip stays as its band.
    noticeText_->isVisible = !privateOpen();
    if (noticeText_->text().empty()) return;
    noticeText_->x -= 1;
    // The text is anchored at its left end, so it is out of sight once its right end passes 0. On
    // a screen 750 wide a notice of 300 takes 1051 ticks. The next one is fetched then, and if it
    // is empty the strip hides on the following tick.
    if (noticeText_->x + noticeText_->width() < 0) {
        noticeText_->setText(frame::mod<ChatMod>().getSystemInfo());
        noticeText_->x = ui().client().layout().SCREEN_W;
    }
}

// ---- Opening

Ref<ChatDialog> showChatDialog(int tab, std::optional<std::string> rid, bool rebuild) {
    // Gives the dialog only when it builds one. An empty result means either that the open dialog
    // was switched to the tab or that there was no bar to build under.
    auto& host = frame::mod<ChatHost>();
    // In cross state 0 the team channel is reached through the private tab. In other states an
    // open dialog loads tab 4 as it is, while build turns it into the private tab.
    if (tab == 4 && frame::mod<ChatMod>().getCrossState() == 0) tab = kPrivateTab;
    if (auto* d = host.dialog.get(); d && !rebuild) {
        if (rid) d->rid = rid;
        d->selectTab(tab, rid);
        return {};
    }
    // A rebuild removes the old dialog without going through close, so that method's listeners are
    // not called for it.
    host.dialog.remove();
    auto* bar = host.bar.get();
    // The bar supplies the parent group, so without a bar, or with one that has no sceneGroup,
    // nothing opens.
    if (!bar || !bar->options.sceneGroup) return {};
    auto dialog = platform::create<ChatDialog>(Parent(bar->options.sceneGroup));
    // Entered before build, because build already selects a tab, and code that runs meanwhile
    // looks for the dialog in the host.
    host.dialog = dialog;
    dialog->build(host.bar, tab, rid);
    return dialog;
}

void filterBlockMsg(std::int64_t rid) {
    // Without an open dialog there are no rows to filter, and the call does nothing.
    if (auto* d = frame::mod<ChatHost>().dialog.get()) d->filterBlockMsg(rid);
}

}  // namespace ost::scene::chatScene
