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
#include "toolkit/widgets/tabs.hpp"

namespace ost::scene::chatScene {

using modules::social::ChatMod;
using modules::social::ChatMsg;
using modules::social::ChatRecord;
using modules::social::DiplomacyMod;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kTabsY = 160, kTabWidth = 200;
constexpr double kNoticeY = 245, kNoticeH = 37, kNoticeSize = 25;
constexpr double kBarH = 120, kInputW = 387, kInputH = 74, kSendW = 192, kSendH = 66;
constexpr double kHeadSide = 70, kNameAbove = 40, kNameBeside = 80, kHeadBelowTop = 85, kRowGap = 30;
constexpr double kBubbleWidth = 450, kBubbleLine = 40, kTextSize = 28, kNameSize = 24, kStampSize = 24;
constexpr double kEmojiPanelH = 315, kEmojiPitch = 100, kEmojiRow = 75, kEmojiTop = 45;
constexpr std::int64_t kMaxChars = 100;
constexpr const char* kInputFrame = "assets/unpack/image9/image30.png";
constexpr const char* kBubbleOwn = "assets/unpack/chat/bubble_own.png";
constexpr const char* kBubbleOther = "assets/unpack/chat/bubble_other.png";
constexpr const char* kEmojiButton = "assets/unpack/chat/emoji_btn.png";

void promptKey(const std::string& key) {
    if (const auto& p = session::sessionHooks(ui().client()).promptKey) p(key);
}

std::string fill(std::string_view key, frame::TextArgs args) {
    return frame::sharpReplace(ui().langFile(key), std::move(args), ui().client().langCode(), &ui().client().log());
}

std::int64_t secondsOf(const std::string& time) {
    const auto& hook = session::sessionHooks(ui().client()).dateToSec;
    return hook && !time.empty() ? hook(time) : 0;
}

std::size_t utf8Length(const std::string& s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::int64_t unlockLevel() {
    return frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
}

std::string levelName(std::int64_t level) { return frame::mod<session::RoleMod>().getOffice(level); }

Ref<ChatDialog> selfOf(ChatDialog& d) {
    return Ref<ChatDialog>(std::static_pointer_cast<ChatDialog>(d.shared_from_this()));
}

/// The stamp above a row: the time of day for today's messages, else the date and time.
std::string stampOf(const std::string& time) {
    if (time.size() < 16) return time;
    auto& data = frame::mod<session::DataMod>();
    const auto today = modules::serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0)).substr(0, 10);
    return time.substr(0, 10) == today ? time.substr(11, 5) : time.substr(5, 11);
}

std::string inputText(Group& panel, const Ref<toolkit::myWidget::InputBox>& input) {
    if (input && input->inputField) return input->inputField->text();
    return toolkit::myWidget::inputParent(panel).tInputText.text;
}

/// The screen a card of a feature not built yet stands for.
std::string cardScreenOf(std::int64_t kind) {
    switch (kind) {
        case 2:
        case 3:
        case 4:
            return "checkShareDialog";
        case 5:
            return "tiQinRequest.chatMarriageDialog";
        case 6:
            return "huntBoxDialog.newBox";
        case 9:
            return "allianceWarScene";
        case 12:
            return "fightPirateScene";
        case 14:
            return "infiniteWarComponent.createSpoilsDetail";
        case 15:
            return "feastSceneDetail";
        case 17:
            return "crossFeastScene";
        case 19:
            return "ramadanComponent.createChatMsg";
        case 20:
        case 21:
            return "kingBossComponent.createChatMsg";
        default:
            return "chatScene.card" + std::to_string(kind);
    }
}

std::vector<ChatMsg> privateMessages() {
    std::vector<ChatMsg> out;
    for (const auto& m : frame::mod<DiplomacyMod>().getMsgList()) out.push_back(m.msg);
    return out;
}

}  // namespace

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
    insert(board.lock());
    panel_ = platform::create<Group>(Parent(*this));
    auto strip = platform::create<Group>(Parent(panel_));
    noticeStrip_ = strip;
    auto stripBg = platform::create<platform::Rectangle>(Parent(strip), l.SCREEN_W, kNoticeH);
    stripBg->anchorX = 0;
    toolkit::common::setNewFontColorId(*stripBg, toolkit::Rgb{0, 0, 0});
    strip->y = kNoticeY + l.TOP_MOVE_Y;
    noticeText_ = toolkit::common::newText({.parent = Parent(strip), .text = "", .size = kNoticeSize});
    if (noticeText_) {
        noticeText_->anchorX = 0;
        toolkit::common::setNewFontColorId(*noticeText_, 1010);
    }
    frame::reLib().delayedCall(1,
                               [self] {
                                   if (auto* d = self.get()) d->tickNotice();
                               },
                               {.iterations = 0, .owner = strip->owner()});
    tabs_ = toolkit::myWidget::newTab({.parent = selfOf(*this).as<Group>(),
                                       .y = kTabsY + l.TOP_MOVE_Y,
                                       .labels = {ui().langFile("ChatScene_ChatDialog_TabText_World"),
                                                  ui().langFile("ChatScene_ChatDialog_TabText_Alliance"),
                                                  ui().langFile("ChatScene_ChatDialog_TabText_Private")},
                                       .tabWidth = kTabWidth,
                                       .selectFunc = [self](int index) {
                                           if (auto* d = self.get()) d->selectTab(index);
                                       }});
    buildInput();
    selectTab(std::clamp(tab, kWorldTab, kPrivateTab), rid);
    // Inside a host that is mirrored already (the main map in a right-to-left language) a second mirroring would
    // undo the host's and turn the dialog's texts back to front.
    if (!frame::reverseUI::mirroredAbove(*this)) frame::reverseUI::reverseUI(*this);
}

void ChatDialog::selectTab(int tab, std::optional<std::string> partner) {
    if (partner) rid = partner;
    if (emoji_) emoji_.remove();
    if (input_) input_->afterUserInput();
    const int previous = tab_;
    const auto refuse = [this, previous](const std::string& text) {
        if (const auto& p = session::sessionHooks(ui().client()).prompt) p(text);
        if (tabs_ && previous != tab_) return;
        if (tabs_) {
            restoring_ = true;
            tabs_->selectIndex(previous);
            restoring_ = false;
        }
    };
    if (restoring_) return;
    if (tab == kAllianceTab) {
        const auto guid = frame::mod<session::DataMod>().getTbData<std::string>("AllianceGuid").value_or("");
        if (guid.empty()) return refuse(ui().langFile("ChatScene_ChatDialog_Prompt_NoUnion"));
    }
    if (tab == kPrivateTab && frame::mod<session::RoleMod>().number("Lv") < unlockLevel())
        return refuse(
            fill("DiplomacyScene_DiplomacyScene_Prompt_FriendUnlockLv", frame::TextArg(levelName(unlockLevel()))));
    refreshNotice();
    if (tab != kPrivateTab) return loadTab(tab);
    tab_ = kPrivateTab;
    const auto target = rid;
    if (target) return openPrivate(target);
    const Ref<ChatDialog> self = selfOf(*this);
    frame::mod<DiplomacyMod>().action18125(true, std::nullopt,
                                           {[self] {
                                                auto* d = self.get();
                                                if (!d) return;
                                                const auto& p = frame::mod<DiplomacyMod>().getPlayer();
                                                if (p.rid && !p.rid->empty()) return d->openPrivate(p.rid);
                                                d->showContacts();
                                            },
                                            owner()},
                                           {[self, previous] {
                                                if (auto* d = self.get()) d->selectTab(previous);
                                            },
                                            owner()});
}

void ChatDialog::loadTab(int tab) {
    tab_ = tab;
    channel_ = channelOfTab(tab);
    privateView_ = false;
    if (partnerTitle_) partnerTitle_.remove();
    newList();
    const Ref<ChatDialog> self = selfOf(*this);
    frame::mod<ChatMod>().action12302({.channel = channel_, .isNew = 1},
                                      {[self](const modules::social::ChatHistory& h) {
                                           auto* d = self.get();
                                           if (!d) return;
                                           const auto from = d->list_.size();
                                           for (const auto& m : h.MsgList)
                                               if (!d->inList(m.Id)) d->list_.push_back(m);
                                           d->addRows(from);
                                           d->scrollToBottom(0, true);
                                           if (h.MsgList.empty()) promptKey("ChatScene_ChatDialog_TipsText_NoHistory");
                                           d->refreshNotice();
                                       },
                                       listView_->owner()});
    updateInputStatus();
}

void ChatDialog::openPrivate(std::optional<std::string> partner) {
    const Ref<ChatDialog> self = selfOf(*this);
    const std::string who = partner.value_or("");
    frame::mod<DiplomacyMod>().action18122(
        who, 0,
        {[self](std::size_t) {
             auto* d = self.get();
             if (!d) return;
             d->rid.reset();
             d->channel_ = "p";
             d->privateView_ = true;
             d->newList();
             d->list_ = privateMessages();
             d->addRows(0);
             d->scrollToBottom(0, true);
             const auto& p = frame::mod<DiplomacyMod>().getPlayer();
             const auto& l = ui().client().layout();
             // Reading the conversation takes its messages off the unread count.
             if (p.unreadNum > 0) {
                 frame::mod<DiplomacyMod>().changeUnreadNum(-p.unreadNum);
                 toolkit::common::RedBallEvent read;
                 read.key = "mail";
                 read.isShow = true;
                 ui().client().events().dispatchEvent("updateRedBall", read);
             }
             d->partnerTitle_ = toolkit::common::newText({.parent = Parent(d->panel_), .text = p.name, .size = 28});
             if (d->partnerTitle_) {
                 d->partnerTitle_->x = l.HALF_W;
                 d->partnerTitle_->y = kNoticeY + l.TOP_MOVE_Y;
                 toolkit::common::setNewFontColorId(*d->partnerTitle_, 1006);
             }
             d->updateInputStatus();
         },
         owner()});
}

// The recent contacts, each a row that opens its conversation.
void ChatDialog::showContacts() {
    channel_ = "p";
    privateView_ = false;
    newList();
    const auto& recent = frame::mod<DiplomacyMod>().getPlayerList();
    double y = 0;
    const Ref<ChatDialog> self = selfOf(*this);
    for (const auto& e : recent) {
        if (e.isTeam) continue;
        auto row = platform::create<Group>(Parent(listView_->content()));
        row->y = y + 50;
        const std::string partner = e.rid;
        toolkit::myWidget::newButton({.parent = row,
                                      .default_ = toolkit::myWidget::kBtn2,
                                      .width = 600,
                                      .height = 80,
                                      .x = ui().client().layout().HALF_W,
                                      .text = e.name,
                                      .onRelease = [self, partner] {
                                          if (auto* d = self.get()) d->openPrivate(partner);
                                      }});
        y += 100;
    }
    if (recent.empty()) promptKey("DiplomacyScene_DiplomacyScene_Prompt_NoRecent");
    updateInputStatus();
}

void ChatDialog::newList() {
    list_.clear();
    rows_.clear();
    rowHeights_.clear();
    autoScroll_ = true;
    listView_.remove();
    const auto& l = ui().client().layout();
    const double top = kListTop + l.TOP_MOVE_Y + kNoticeH + 8;
    const double bottom = l.SCREEN_H - kBarH + l.BOTTOM_MOVE_Y;
    const Ref<ChatDialog> self = selfOf(*this);
    listView_ = platform::create<platform::ScrollView>(
        Parent(panel_), platform::ScrollViewOptions{.left = 0,
                                                    .top = top,
                                                    .width = l.SCREEN_W,
                                                    .height = bottom - top,
                                                    .topPadding = kTopPadding,
                                                    .bottomPadding = kBottomPadding,
                                                    .horizontalScrollDisabled = true,
                                                    .hideBackground = true,
                                                    .listener = [self](const platform::ScrollEvent& e) {
                                                        if (auto* d = self.get()) d->onListEvent(e);
                                                    }});
    // The countdown of the send button is bound to the list and restarts from the clock on the next load.
    countdownTimer_ = {};
}

bool ChatDialog::inList(std::int64_t id) const {
    return std::any_of(list_.rbegin(), list_.rend(), [id](const ChatMsg& m) { return m.Id == id; });
}

Ref<Group> ChatDialog::makeRow(std::size_t index, bool stamp) {
    const auto& msg = list_[index];
    const auto& l = ui().client().layout();
    auto row = platform::create<Group>(Parent(listView_->content()));
    const bool own = msg.Rid == frame::mod<session::RoleMod>().getRid();
    const double sign = own ? -1 : 1;
    double y = 0;
    if (stamp) {
        const auto text = stampOf(msg.Time);
        auto t = toolkit::common::newText({.parent = Parent(row), .text = text, .size = kStampSize});
        if (t) {
            t->x = l.HALF_W, t->y = 15;
            toolkit::common::setNewFontColorId(*t, 1012);
        }
        y = 30;
    }
    const double headX = own ? l.SCREEN_W - kHeadSide : kHeadSide;
    const double headY = y + kHeadBelowTop - (stamp ? 15 : 0);
    const Ref<ChatDialog> self = selfOf(*this);
    const ChatMsg copy = msg;
    auto head = createAvatar(*row, msg, [self, copy] {
        if (auto* d = self.get()) d->openCard(copy);
    });
    head->x = headX, head->y = headY;
    auto name = toolkit::common::newText({.parent = Parent(row), .text = msg.Nickname, .size = kNameSize});
    if (name) {
        name->anchorX = own ? 1 : 0;
        name->x = headX + sign * kNameBeside;
        name->y = headY - kNameAbove;
        toolkit::common::setNewFontColorId(*name, 1);
    }
    auto content = platform::create<Group>(Parent(row));
    Size used{0, 0};
    const auto kind = msg.kind();
    const auto* card =
        kind > 1 ? frame::registered<gameUI::ChatCards>(ui().client()).find(std::to_string(kind)) : nullptr;
    if (card && card->build) {
        if (auto built = card->build(*content, msg.ext)) used = {built->width(), built->height()};
    } else if (kind == 1 || kind == 0) {
        used = layoutChatText(*content, splitEmoji(msg.Text.value_or("")), kBubbleWidth, kTextSize, kBubbleLine, false);
    } else {
        used = layoutChatText(*content, splitEmoji(previewOf(msg)), kBubbleWidth, kTextSize, kBubbleLine, false);
    }
    // A card whose feature is not built yet shows its text; a tap opens the board that names its screen.
    if (kind > 1) {
        const auto ext = msg.ext;
        std::function<void()> tap;
        if (card && card->open)
            tap = [open = card->open, ext, own] { open(ext, own); };
        else
            tap = [kind] {
                gameUI::openScreen({.name = cardScreenOf(kind), .mode = gameUI::ScreenMode::ModalOverlay});
            };
        auto area = platform::create<platform::Rectangle>(Parent(content), std::max(used.width, 60.0),
                                                          std::max(used.height, kBubbleLine));
        area->anchorX = area->anchorY = 0, area->alpha = 0.01;
        toolkit::myWidget::newButton({.parent = content.as<Group>(),
                                      .default_ = Ref<platform::Object>(area),
                                      .anchorX = 0,
                                      .anchorY = 0,
                                      .actionDisabled = true,
                                      .onRelease = tap});
    }
    const double bubbleW = used.width + 40, bubbleH = std::max(used.height, kBubbleLine) + 20;
    const double bubbleLeft = own ? headX - kNameBeside - bubbleW + 20 : headX + kNameBeside - 20;
    const double bubbleTop = headY - kNameAbove + 20;
    auto bubble = toolkit::myUi::createRegularNinePatchImage({.imgPath = own ? kBubbleOwn : kBubbleOther,
                                                              .cornerWidth = 20,
                                                              .cornerHeight = 20,
                                                              .width = bubbleW,
                                                              .height = bubbleH},
                                                             Parent(row));
    if (bubble) bubble->x = bubbleLeft + bubbleW / 2, bubble->y = bubbleTop + bubbleH / 2;
    content->toFront();
    content->x = bubbleLeft + 20, content->y = bubbleTop + 10;
    return row;
}

void ChatDialog::addRows(std::size_t from) {
    for (std::size_t i = from; i < list_.size(); ++i) {
        bool stamp = i == 0;
        if (i > 0 && secondsOf(list_[i].Time) - secondsOf(list_[i - 1].Time) > kStampGap) stamp = true;
        if (++msgCount_ > kStampEvery) stamp = true;
        if (stamp) msgCount_ = 1;
        auto row = makeRow(i, stamp);
        rows_.push_back(row);
    }
    placeRows();
}

void ChatDialog::placeRows() {
    double y = 0;
    rowHeights_.clear();
    for (auto& row : rows_) {
        if (!row) continue;
        row->y = y;
        const auto bounds = row->contentBounds();
        const double h = std::max(bounds.height(), 100.0) + kRowGap;
        rowHeights_.push_back(h);
        y += h;
    }
    if (listView_) listView_->setScrollHeight(y);
}

void ChatDialog::scrollToBottom(double time, bool force) {
    if (!listView_ || (!autoScroll_ && !force)) return;
    const double viewH = listView_->viewSize().height;
    const double contentH = listView_->scrollHeight();
    double target = kTopPadding;
    if (!rows_.empty() && (force || contentH > viewH - kBottomPadding))
        target = std::min(kTopPadding, viewH - kBottomPadding - contentH);
    listView_->scrollToPosition({.y = target, .time = time});
}

void ChatDialog::onListEvent(const platform::ScrollEvent& e) {
    if (e.phase == platform::ScrollPhase::Began) {
        if (input_) input_->afterUserInput();
        autoScroll_ = false;
        if (listView_) {
            const double viewH = listView_->viewSize().height;
            const double contentY = listView_->getContentPosition().y;
            autoScroll_ = contentY + listView_->scrollHeight() <= viewH + 10;
        }
    }
    if (!listView_) return;
    const double pulled = listView_->getContentPosition().y;
    if (e.phase == platform::ScrollPhase::Moved) {
        if (pulled > kPullToLoad && !spinner_) {
            auto ring = toolkit::common::newText({.parent = Parent(*this), .text = "…", .size = 60});
            if (ring) ring->x = ui().HALF_W(), ring->y = ui().client().layout().HALF_H;
            spinner_ = ring;
        } else if (pulled <= kPullToLoad && spinner_ && !loadingOlder_) {
            spinner_.remove();
        }
    }
    if ((e.phase == platform::ScrollPhase::LimitReached || e.phase == platform::ScrollPhase::Ended) &&
        pulled > kPullToLoad && !loadingOlder_)
        loadOlder();
}

void ChatDialog::loadOlder() {
    if (privateView_ || channel_ == "p") return;
    loadingOlder_ = true;
    std::optional<std::string> time;
    if (!list_.empty()) time = list_.front().Time;
    const Ref<ChatDialog> self = selfOf(*this);
    frame::mod<ChatMod>().action12302({.channel = channel_, .time = time},
                                      {[self](const modules::social::ChatHistory& h) {
                                           auto* d = self.get();
                                           if (!d) return;
                                           d->loadingOlder_ = false;
                                           if (h.MsgList.empty()) {
                                               d->spinner_.remove();
                                               promptKey("ChatScene_ChatDialog_TipsText_GetHistoryNull");
                                               return;
                                           }
                                           d->prependOlder(h.MsgList);
                                       },
                                       listView_->owner()});
}

void ChatDialog::prependOlder(std::vector<ChatMsg> older) {
    std::erase_if(older, [this](const ChatMsg& m) { return inList(m.Id); });
    if (older.empty()) return spinner_.remove();
    if (closeBlocker_) closeBlocker_->isVisible = true;
    const std::size_t n = older.size();
    list_.insert(list_.begin(), older.begin(), older.end());
    const Ref<ChatDialog> self = selfOf(*this);
    frame::reLib().delayedCall(kHistoryInsertMs,
                               [self, n] {
                                   auto* d = self.get();
                                   if (!d) return;
                                   // The blocker goes whatever became of the list meanwhile, so that the close button
                                   // never stays blocked.
                                   if (d->closeBlocker_) d->closeBlocker_->isVisible = false;
                                   if (!d->listView_) return;
                                   std::vector<Ref<Group>> fresh;
                                   for (std::size_t i = 0; i < n; ++i) fresh.push_back(d->makeRow(i, i == 0));
                                   d->rows_.insert(d->rows_.begin(), fresh.begin(), fresh.end());
                                   d->placeRows();
                                   // The row that was first stays in place: its top lies 70 below the list's top.
                                   const double firstOldTop = n < d->rows_.size() && d->rows_[n] ? d->rows_[n]->y : 0;
                                   d->listView_->scrollToPosition({.y = 70 - firstOldTop, .time = 0});
                                   d->spinner_.remove();
                                   promptKey("ChatScene_ChatDialog_TipsText_GetHistorySuccessfully");
                               },
                               {.owner = owner()});
}

bool ChatDialog::accepts(const ChatRecord& record) const {
    if (!record.MsgType) return true;
    const auto t = *record.MsgType;
    if (t != 1 && t != 4 && t != 5 && t != 7 && t != 8 && t != 9) return false;
    if (t == 5) return privateView_;
    if (privateView_) return false;
    return (tab_ == 1 && t == 1) || (tab_ == 2 && t == 4) || (channel_ == "g" && t == 7) ||
           (channel_ == "w" && t == 9) || (channel_ == "t" && t == 8);
}

void ChatDialog::refreshChat(const ChatRecord& record, bool fromSend) {
    if (!accepts(record)) return;
    if (record.MsgType == std::optional<std::int64_t>(5) && privateView_)
        frame::mod<DiplomacyMod>().setMsg({record.MsgData});
    (void)fromSend;
    if (inList(record.MsgData.Id)) return;
    list_.push_back(record.MsgData);
    addRows(list_.size() - 1);
    scrollToBottom(200, false);
}

void ChatDialog::refreshSendAnswer(const std::vector<ChatMsg>& messages) {
    if (input_ && input_->inputField) input_->inputField->setText("");
    if (panel_) toolkit::myWidget::inputParent(*panel_).tInputText.text.clear();
    const auto from = list_.size();
    for (const auto& m : messages)
        if (!inList(m.Id)) list_.push_back(m);
    if (list_.size() == from) return;
    addRows(from);
    scrollToBottom(200, true);
}

void ChatDialog::filterBlockMsg(std::int64_t blocked) {
    std::erase_if(list_, [blocked](const ChatMsg& m) { return m.Rid == blocked; });
    for (auto& row : rows_) row.remove();
    rows_.clear();
    msgCount_ = 0;
    addRows(0);
    if (bar && !list_.empty()) bar->setDialogue({.MsgData = list_.back()});
    scrollToBottom(0, true);
}

void ChatDialog::setInputVisible(bool visible) {
    if (input_) input_->isVisible = visible && chatAllowed_;
}

void ChatDialog::openCard(const ChatMsg& msg) {
    setInputVisible(false);
    const Ref<ChatDialog> self = selfOf(*this);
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
    if (!conversation) o.msgId = msg.Id;
    const auto sid = frame::mod<session::LoginMod>().getData().sid;
    if (msg.ServerId != 0 && std::to_string(msg.ServerId) != sid) o.roleServerId = msg.ServerId;
    showRoleInformation(std::move(o));
}

void ChatDialog::close() {
    frame::mod<DiplomacyMod>().setCurrentRid(std::nullopt);
    if (input_) input_->afterUserInput();
    list_.clear();
    frame::mod<DiplomacyMod>().resetPalyer();
    auto barRef = bar;
    removeSelf();
    if (auto* b = barRef.get(); b && b->options.outListener) b->options.outListener();
}

// ---- The notice strip

void ChatDialog::refreshNotice() {
    if (!noticeText_ || !noticeText_->text().empty()) return;
    noticeText_->setText(frame::mod<ChatMod>().getSystemInfo());
    noticeText_->x = ui().client().layout().SCREEN_W;
    if (noticeStrip_) noticeStrip_->isVisible = !noticeText_->text().empty() && !privateView_;
}

void ChatDialog::tickNotice() {
    if (!noticeText_) return;
    if (noticeStrip_) noticeStrip_->isVisible = !noticeText_->text().empty() && !privateView_;
    if (noticeText_->text().empty()) return;
    noticeText_->x -= 1;
    if (noticeText_->x + noticeText_->width() < 0) {
        noticeText_->setText(frame::mod<ChatMod>().getSystemInfo());
        noticeText_->x = ui().client().layout().SCREEN_W;
    }
}

// ---- The input bar

void ChatDialog::buildInput() {
    const auto& l = ui().client().layout();
    auto box = platform::create<Group>(Parent(panel_));
    box->y = l.SCREEN_H - kBarH / 2 + l.BOTTOM_MOVE_Y;
    auto bg = platform::create<platform::Rectangle>(Parent(box), l.SCREEN_W, kBarH);
    bg->anchorX = 0;
    toolkit::common::setNewFontColorId(*bg, toolkit::Rgb{40, 24, 16});
    auto frameImg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kInputFrame, .cornerWidth = 20, .cornerHeight = 20, .width = kInputW, .height = kInputH},
        Parent(box));
    if (frameImg) frameImg->x = 40 + kInputW / 2;
    input_ =
        toolkit::myWidget::createCommonInputBox({.parent = Ref<Group>(box),
                                                 .imgChat = frameImg,
                                                 .isMoved = true,
                                                 .move_y = -l.HALF_H,
                                                 .defaultPrompt = ui().langFile("ChatScene_ChatDialog_Text_InputTips"),
                                                 .promptColor = 9,
                                                 .txtColor = 1001,
                                                 .inputFontSize = 30,
                                                 .isMask = toolkit::myWidget::InputMask::parent,
                                                 .expandTouch = true});
    const Ref<ChatDialog> self = selfOf(*this);
    toolkit::myWidget::newButton({.parent = box, .default_ = kEmojiButton, .x = 40 + kInputW + 50, .onRelease = [self] {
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
    auto blocker = platform::create<platform::Rectangle>(Parent(*this), 160, 120);
    blocker->alpha = 0.01;
    blocker->x = 80, blocker->y = 80 + l.TOP_MOVE_Y;
    blocker->isVisible = false;
    closeBlocker_ = blocker;
}

void ChatDialog::updateInputStatus() {
    const auto level = frame::mod<session::RoleMod>().number("Lv");
    chatAllowed_ = unlockLevel() <= level;
    const auto left = frame::mod<ChatMod>().getCdTime(privateView_ ? "p" : "c");
    if (left)
        countdown(*left);
    else if (btnSend_) {
        btnSend_->setText(ui().langFile("ChatScene_ChatDialog_ButtonText_Send"));
        btnSend_->setEnabled(chatAllowed_);
    }
    if (input_) input_->isVisible = chatAllowed_;
}

void ChatDialog::countdown(std::int64_t seconds) {
    if (!btnSend_ || !listView_) return;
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

void ChatDialog::send() {
    if (!chatAllowed_) {
        if (btnSend_) btnSend_->setEnabled(false);
        return promptKey("ChatScene_ChatDialog_TipsText_ChatLv");
    }
    auto& diplomacy = frame::mod<DiplomacyMod>();
    if (privateView_ && diplomacy.getPrePlayer().empty())
        return promptKey("DiplomacyScene_DiplomacyScene_Prompt_NoOne");
    const std::string text = inputText(*panel_, input_);
    if (text.empty()) return promptKey("ChatScene_ChatDialog_TipsText_MsgNull");
    if (std::int64_t(utf8Length(text)) > kMaxChars) return promptKey("ChatScene_ChatDialog_TipsText_MsgOverLen");
    auto& chat = frame::mod<ChatMod>();
    const Ref<ChatDialog> self = selfOf(*this);
    if (privateView_) {
        if (chat.isCd()) {
            chat.setCdTime(channel_);
            countdown(10);
        }
        diplomacy.action18126(text, {[self](const modules::social::PrivateSendAnswer& a) {
                                         auto* d = self.get();
                                         if (!d) return;
                                         if (d->bar && d->bar->options.refreshRow && !a.messages.empty())
                                             d->bar->options.refreshRow({.MsgType = 5, .MsgData = a.messages.front()});
                                         d->refreshSendAnswer(a.messages);
                                     },
                                     owner()});
        return;
    }
    std::optional<std::string> time;
    if (!list_.empty()) time = list_.back().Time;
    chat.action12301({.text = text, .time = time, .channel = channel_},
                     {[self](const modules::social::ChatSendAnswer& a) {
                          auto* d = self.get();
                          if (!d) return;
                          std::vector<ChatMsg> got;
                          if (a.Msg) got.push_back(*a.Msg);
                          if (a.MsgList) got.insert(got.end(), a.MsgList->begin(), a.MsgList->end());
                          d->refreshSendAnswer(got);
                      },
                      owner()});
    chat.setCdTime(channel_);
    countdown(ChatMod::kPublicCd);
}

void ChatDialog::toggleEmoji() {
    if (!chatAllowed_) return promptKey("ChatScene_ChatDialog_TipsText_ChatLv");
    if (input_) input_->afterUserInput();
    if (emoji_) {
        emoji_.remove();
        if (panel_) panel_->y = 0;
        return;
    }
    const auto& l = ui().client().layout();
    auto pad = platform::create<Group>(Parent(panel_));
    emoji_ = pad;
    pad->y = l.SCREEN_H + l.BOTTOM_MOVE_Y;
    auto bg = platform::create<platform::Rectangle>(Parent(pad), l.SCREEN_W, kEmojiPanelH);
    bg->anchorX = 0, bg->anchorY = 0;
    toolkit::common::setNewFontColorId(*bg, toolkit::Rgb{60, 36, 22});
    const Ref<ChatDialog> self = selfOf(*this);
    for (int n = 1; n <= kEmojiCount; ++n) {
        auto pic = toolkit::packImg::create(std::nullopt, "emoji", std::to_string(n));
        if (!pic || !pic->picture) continue;
        const int col = (n - 1) % 7, rowIdx = (n - 1) / 7;
        toolkit::myWidget::newButton({.parent = pad,
                                      .default_ = Ref<platform::Object>(pic->picture),
                                      .x = l.HALF_W + (col - 3) * kEmojiPitch,
                                      .y = kEmojiTop + rowIdx * kEmojiRow,
                                      .onRelease = [self, n] {
                                          auto* d = self.get();
                                          if (!d || !d->input_ || !d->input_->inputField) return;
                                          auto& field = *d->input_->inputField;
                                          field.setText(field.text() + "[" + std::to_string(n) + "]");
                                          toolkit::myWidget::inputParent(*d->panel_).tInputText.text = field.text();
                                          if (d->input_->txtDefaultPrompt)
                                              d->input_->txtDefaultPrompt->isVisible = false;
                                      }});
    }
    panel_->y = -kEmojiPanelH;
    scrollToBottom(0, true);
}

// ---- Opening

Ref<ChatDialog> showChatDialog(int tab, std::optional<std::string> rid, bool rebuild) {
    auto& host = frame::mod<ChatHost>();
    if (tab == 4 && frame::mod<ChatMod>().getCrossState() == 0) tab = kPrivateTab;
    if (auto* d = host.dialog.get(); d && !rebuild) {
        if (rid) d->rid = rid;
        d->selectTab(tab, rid);
        return {};
    }
    host.dialog.remove();
    auto* bar = host.bar.get();
    if (!bar || !bar->options.sceneGroup) return {};
    auto dialog = platform::create<ChatDialog>(Parent(bar->options.sceneGroup));
    host.dialog = dialog;
    dialog->build(host.bar, tab, rid);
    return dialog;
}

void filterBlockMsg(std::int64_t rid) {
    if (auto* d = frame::mod<ChatHost>().dialog.get()) d->filterBlockMsg(rid);
}

}  // namespace ost::scene::chatScene
