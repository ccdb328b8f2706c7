#include <algorithm>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/chatNotices.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "modules/social/rankingMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatCardRow.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatDialogParts.hpp"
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

// The open channel's list: its rows, scrolling, paging into older history and merging what arrives.

void ChatDialog::newList() {
    list_.clear();
    rows_.clear();
    rowHeights_.clear();
    autoScroll_ = true;
    listView_.remove();
    const auto& l = ui().client().layout();
    const double top = kListUnderStrip + l.TOP_MOVE_Y;
    const double bottom = l.SCREEN_H - kBarH + l.BOTTOM_MOVE_Y;
    const Ref<ChatDialog> self = selfOf(*this);
    listView_ = platform::create<platform::ScrollView>(
        Parent(panel_),
        platform::ScrollViewOptions{.left = 0,
                                    .top = top,
                                    .width = l.SCREEN_W,
                                    .height = bottom - top,
                                    .topPadding = kTopPadding,
                                    .bottomPadding = channel_ == "t" ? kTeamBottomPadding : kBottomPadding,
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

namespace {

constexpr double kTitleScale = 0.23, kTitleGap = 6, kAloneTop = 10;
constexpr double kNoticeTextW = 602, kNoticeTextSize = 28, kNoticeBandW = 652, kNoticeBandPad = 30;
constexpr int kNoticeTextColour = 109, kNoticeBandColour = 309;
constexpr const char* kTitleIcons = "assets/unpack/icon/props/icon/";

/// The cross tabs write each sender's server before the name.
bool crossChannel(const std::string& channel) { return channel == "g" || channel == "w"; }

/// The name line beside the head, from the head outwards on the message's side: the server label on the cross tabs
/// (beyond the name for the player's own message), the nickname and the title icon.
void addNameLine(Group& row, const ChatMsg& msg, const RowLook& look, bool own, bool cross, Vec2 at) {
    const double sign = own ? -1 : 1;
    // Texts are flipped back as they are made under the mirrored dialog, and their anchors with them.
    const bool rtl = frame::reverseUI::getIsReverse();
    double x = at.x;
    const auto label = [&](const std::string& text, int colour) {
        auto t = toolkit::common::newText({.parent = Parent(row), .text = text, .size = kNameSize});
        if (!t) return;
        t->anchorX = own != rtl ? 1 : 0;
        t->x = x, t->y = at.y;
        toolkit::common::setNewFontColorId(*t, colour);
        x += sign * t->width();
    };
    const bool server = look.head && cross && (!own || look.ownServer);
    const std::string serverLabel = "[" + msg.ServerName + "] ";
    if (server && !own) label(serverLabel, 1006);
    if (look.head) label(msg.Nickname, 1);
    if (server && own) label(serverLabel, 1006);
    if (!look.title) return;
    const auto dress = fromJson<std::vector<modules::DressEntry>>(msg.DressList);
    const auto title = frame::mod<modules::ItemMod>().showTitleId(&dress);
    if (title.ItemId == 0) return;
    auto icon = frame::newImage(Parent(row), kTitleIcons + std::to_string(title.ItemId) + ".png");
    if (!icon) return;
    icon->xScale = icon->yScale = kTitleScale;
    icon->anchorX = own ? 1 : 0;
    // A picture keeps its face in the mirrored dialog, as the emoji do.
    if (rtl) icon->xScale = -kTitleScale, icon->anchorX = 1 - icon->anchorX;
    icon->x = x + sign * kTitleGap, icon->y = at.y;
}

/// A notice's row: its text centred on a band across the row's middle; no sender, no stamp.
void addNoticeLine(Group& row, const std::string& text, double middle) {
    auto t = toolkit::common::newText({.parent = Parent(row),
                                       .text = text,
                                       .size = kNoticeTextSize,
                                       .width = kNoticeTextW,
                                       .align = platform::TextAlign::Center});
    const double h = (t ? t->height() : 0) + kNoticeBandPad;
    auto band = platform::create<platform::Rectangle>(Parent(row), kNoticeBandW, h);
    band->x = middle, band->y = h / 2;
    toolkit::common::setNewFontColorId(*band, kNoticeBandColour);
    if (!t) return;
    t->x = middle, t->y = h / 2;
    toolkit::common::setNewFontColorId(*t, kNoticeTextColour);
    t->toFront();
}

}  // namespace

Ref<Group> ChatDialog::rowOf(std::int64_t id) const {
    // The rows are those of the list's last entries: older history joins the list before its rows are drawn.
    if (rows_.size() > list_.size()) return {};
    const std::size_t first = list_.size() - rows_.size();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (list_[first + i].Id == id) return rows_[i];
    return {};
}

Ref<Group> ChatDialog::makeRow(std::size_t index, bool stamp) {
    const auto& msg = list_[index];
    const auto& l = ui().client().layout();
    auto row = platform::create<Group>(Parent(listView_->content()));
    if (modules::social::isNoticeRow(msg, channel_)) {
        addNoticeLine(*row, modules::social::noticeText(msg, channel_), l.HALF_W);
        return row;
    }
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
    auto content = platform::create<Group>(Parent(row));
    const Size used = addMessageBody(*content, msg, kBubbleWidth, kTextSize, kBubbleLine);
    const auto* card =
        msg.kind() > 1 ? frame::registered<gameUI::ChatCards>(ui().client()).find(std::to_string(msg.kind())) : nullptr;
    const RowLook look = rowLook(msg, channel_, card && card->build);
    if (look.head) {
        const Ref<ChatDialog> self = selfOf(*this);
        const ChatMsg copy = msg;
        auto head = createAvatar(*row, msg, [self, copy] {
            if (auto* d = self.get()) d->openCard(copy);
        });
        head->x = headX, head->y = headY;
    }
    addNameLine(*row, msg, look, own, crossChannel(channel_), {headX + sign * kNameBeside, headY - kNameAbove});
    content->toFront();
    if (!look.head) {
        // A card that stands alone spans the row's middle, under the stamp.
        content->x = l.HALF_W - used.width / 2, content->y = y + kAloneTop;
        if (!look.bubble) return row;
    }
    const double bubbleW = used.width + 40, bubbleH = std::max(used.height, kBubbleLine) + 20;
    const double bubbleLeft = !look.head ? content->x - 20
                              : own      ? headX - kNameBeside - bubbleW + 20
                                         : headX + kNameBeside - 20;
    const double bubbleTop = look.head ? headY - kNameAbove + 20 : content->y - 10;
    if (look.head) content->x = bubbleLeft + 20, content->y = bubbleTop + 10;
    if (!look.bubble) return row;
    auto bubble = toolkit::myUi::createRegularNinePatchImage({.imgPath = own ? kBubbleOwn : kBubbleOther,
                                                              .cornerWidth = 20,
                                                              .cornerHeight = 20,
                                                              .width = bubbleW,
                                                              .height = bubbleH},
                                                             Parent(row));
    if (bubble) {
        bubble->x = bubbleLeft + bubbleW / 2, bubble->y = bubbleTop + bubbleH / 2;
        bubble->toBack();
    }
    return row;
}

void ChatDialog::addRows(std::size_t from) {
    for (std::size_t i = from; i < list_.size(); ++i) {
        // A notice has no stamp and does not count toward the next one.
        if (modules::social::isNoticeRow(list_[i], channel_)) {
            rows_.push_back(makeRow(i, false));
            continue;
        }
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
    if (!listView_) return;
    // A list shorter than its view stands at the view's foot, its newest row just above the input bar: the list
    // cannot be scrolled past its top, and while the panel is raised over the keyboard only its lower part is on
    // the screen.
    const double bottomPadding = channel_ == "t" ? kTeamBottomPadding : kBottomPadding;
    const double room = listView_->viewSize().height - kTopPadding - bottomPadding;
    const double shift = std::max(0.0, room - y);
    if (shift > 0)
        for (auto& row : rows_)
            if (row) row->y += shift;
    listView_->setScrollHeight(y + shift);
}

void ChatDialog::showHiddenRow() {
    if (auto* r = hiddenRow_.get()) r->isVisible = true;
    hiddenRow_ = {};
}

void ChatDialog::scrollToBottom(double time, bool force, double extra) {
    // A row kept out of sight by a move that was cut short (by a touch, or by this move) shows at once.
    showHiddenRow();
    if (!listView_ || (!autoScroll_ && !force)) return;
    const double viewH = listView_->viewSize().height;
    const double contentH = listView_->scrollHeight();
    const double bottomPadding = channel_ == "t" ? kTeamBottomPadding : kBottomPadding;
    double target = kTopPadding;
    if (rows_.empty() || !(force || contentH > viewH - bottomPadding))
        return listView_->scrollToPosition({.y = target, .time = time});
    target = std::min(kTopPadding, viewH - bottomPadding - contentH);
    if (rows_.size() != 1 || !rows_.front()) return listView_->scrollToPosition({.y = target, .time = time});
    // A single row waits out of sight while the list moves, lowered by 50 and by `extra`, and shows at the end.
    hiddenRow_ = rows_.front();
    hiddenRow_->isVisible = false;
    const Ref<ChatDialog> self = selfOf(*this);
    listView_->scrollToPosition({.y = target + kSingleRowDrop + extra, .time = time, .onComplete = [self] {
                                     if (auto* d = self.get()) d->showHiddenRow();
                                 }});
}

void ChatDialog::onListEvent(const platform::ScrollEvent& e) {
    if (e.phase == platform::ScrollPhase::Began) {
        showHiddenRow();
        if (input_) input_->afterUserInput();
        if (emoji_) emoji_.remove();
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
                                           d->packButton_.update();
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
    // The server sends again the lines of the boundary's second that the list holds already: they stand once. A page
    // of nothing new means the history has come to its start.
    std::erase_if(older, [this](const ChatMsg& m) { return inList(m.Id); });
    if (older.empty()) {
        spinner_.remove();
        promptKey("ChatScene_ChatDialog_TipsText_GetHistoryNull");
        return;
    }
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
    const bool fresh =
        privateView_ && gPrivate ? gPrivate->checkRepetition(record.MsgData.Id) : !inList(record.MsgData.Id);
    if (!fresh) return;
    list_.push_back(record.MsgData);
    addRows(list_.size() - 1);
    scrollToBottom(200, false);
}

void ChatDialog::refreshSendAnswer(const std::vector<ChatMsg>& messages, bool clearInput) {
    if (clearInput && input_ && input_->inputField) {
        input_->inputField->setText("");
        // The emptied field shows its prompt again unless the player is already typing the next line.
        if (input_->txtDefaultPrompt && !input_->inputField->hasFocus()) input_->txtDefaultPrompt->isVisible = true;
    }
    if (clearInput && panel_) toolkit::myWidget::inputParent(*panel_).tInputText.text.clear();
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

}  // namespace ost::scene::chatScene
