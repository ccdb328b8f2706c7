/*
 * Keeps one line of chat up to date inside a hosting screen and hands over to the chat dialog on a
 * tap. Two sources feed the line, the request in setNewMsg and the records of "pushChat", and both
 * end in setDialogue, which decides whether a record is drawn and then replaces the preview. A
 * pushed record first passes the block check in onPush, which may also forward it to the open
 * dialog through ChatHost. build has to run before a preview can be drawn, because it makes the
 * group that holds the line.
 */
#include "scene/chatScene/chatBar.hpp"

#include <algorithm>
#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "modules/social/chatMod.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "scene/chatScene/privateChatDialog.hpp"
#include "session/net/pushMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {

using modules::social::ChatMod;
using modules::social::ChatRecord;
using modules::social::DiplomacyMod;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kBarAlpha = 0.7;
// With isShort the line starts at 155 instead of 75, while the channel icon stays at 40.
constexpr double kIconX = 40, kNameX = 75, kNameSize = 30, kShortStart = 155;
constexpr double kPreviewWidth = 560;
/// The space between the name's " :" and the message in right-to-left lines, where the separator carries none.
constexpr double kRtlGap = 8;
// At 0.006 a tick, the way from full size down to 0.7 takes about 50 ticks.
constexpr double kTeamDiscRadius = 26, kPulseLow = 0.7, kPulseStep = 0.006;
constexpr std::int64_t kRaceActivity = 70000;
constexpr const char* kVoyageIcon = "assets/unpack/button/combination/start_voyage.png";
constexpr const char* kRaceIcon = "assets/unpack/button/combination/start_race.png";

// Tab 4 has no case of its own and would get the world icon. setDialogue does not ask for it,
// since a record on that tab counts as a team line and draws no icon.
const char* iconOfTab(int tab) {
    switch (tab) {
        case 2:
            return "assets/unpack/chat/union.png";
        case 3:
            return "assets/unpack/chat/cross.png";
        case 5:
            return "assets/unpack/chat/cross_war.png";
        default:
            return "assets/unpack/chat/world.png";
    }
}

// The bar must already be held by a shared pointer, so this cannot be used in its constructor.
// Callbacks keep the reference and test get() before each use, because an answer or a tick can
// come after the bar is gone.
Ref<ChatBar> selfOf(ChatBar& bar) { return Ref<ChatBar>(std::static_pointer_cast<ChatBar>(bar.shared_from_this())); }

}  // namespace

// In cross state 2 the tabs 3 and 5 both name channel "w"; in other states tab 3 is "g". An
// unknown tab counts as the world, "c".
std::string channelOfTab(int tab) {
    switch (tab) {
        case 2:
            return "a";
        case 3:
            return frame::mod<ChatMod>().getCrossState() == 2 ? "w" : "g";
        case 4:
            return "t";
        case 5:
            return "w";
        default:
            return "c";
    }
}

std::optional<int> tabOfRecord(const ChatRecord& r) {
    // Channel wins over MsgType even when its letter is unknown: Channel "p" with MsgType 1 gives
    // nullopt, not the world tab.
    if (r.Channel) {
        const auto& c = *r.Channel;
        if (c == "c") return 1;
        if (c == "a") return 2;
        if (c == "g") return 3;
        if (c == "t") return 4;
        // Asking channelOfTab keeps the two mappings in step: in cross state 2 a "w" record
        // belongs to tab 3, otherwise to tab 5.
        if (c == "w") return channelOfTab(3) == "w" ? 3 : 5;
        return std::nullopt;
    }
    if (r.MsgType) {
        switch (*r.MsgType) {
            case 1:
                return 1;
            case 4:
                return 2;
            case 7:
                return 3;
            case 8:
                return 4;
            case 9:
                return 5;
            default:
                return std::nullopt;
        }
    }
    return kWorldTab;
}

void ChatBar::build(ChatBarOptions o) {
    options = std::move(o);
    const auto& l = ui().client().layout();
    auto bg = platform::create<platform::Rectangle>(Parent(*this), l.SCREEN_W, options.bgHeight);
    toolkit::common::setNewFontColorId(*bg, toolkit::Rgb{0, 0, 0});
    bg->alpha = kBarAlpha;
    bg->anchorX = 0, bg->anchorY = 1;
    // The strip hangs from its bottom edge, 120 above the screen's end before the layout's shift.
    // The box is then centred on it: with a height of 70 and no offset it lies 35 above that edge.
    bg->x = 0, bg->y = l.SCREEN_H - kBottomAbove + l.BOTTOM_MOVE_Y;
    auto box = platform::create<Group>(Parent(*this));
    box->y = bg->y - options.bgHeight / 2 + options.msgOffsetY;
    btnChatBox = box;
    const Ref<ChatBar> self = selfOf(*this);
    auto tapArea = platform::create<platform::Rectangle>(Parent(box), l.SCREEN_W, options.bgHeight);
    // Nearly transparent and as large as the strip, so that a tap anywhere on it counts, not only
    // one on the text.
    tapArea->anchorX = 0, tapArea->alpha = 0.01;
    toolkit::myWidget::newButton({.parent = box,
                                  .default_ = Ref<platform::Object>(tapArea),
                                  .anchorX = 0,
                                  .actionDisabled = true,
                                  .onRelease = [self] {
                                      if (auto* b = self.get()) b->open();
                                  }});
    if (isTeam()) addTeamIcon(*box);
    // The first message is fetched at once, since a poll would bring one only after its first
    // interval. startPoll does nothing here unless the push link has already given up; a later
    // failure reaches it through the listener below.
    setNewMsg();
    startPoll();
    auto& bus = ui().client().events();
    bus.addEventListener<session::PushChatEvent>(
        "pushChat",
        [self](session::PushChatEvent& e) {
            if (auto* b = self.get()) b->onPush(modules::social::readChatRecord(toJson(e.info)));
        },
        owner());
    bus.addEventListener(
        "pushConnectErr",
        [self] {
            if (auto* b = self.get()) b->startPoll();
        },
        owner());
}

// The team bar's fixed channel icon: the activity's over a half-transparent disc, pulsing.
void ChatBar::addTeamIcon(Group& box) {
    auto icon = platform::create<Group>(Parent(box));
    icon->x = kIconX;
    auto disc = platform::create<platform::Circle>(Parent(icon), kTeamDiscRadius);
    toolkit::common::setNewFontColorId(*disc, toolkit::Rgb{0, 0, 0});
    disc->alpha = 0.5;
    // Any activity but 70000, and a bar with no activity set, gets the voyage icon.
    frame::newImage(Parent(icon),
                    options.activityType == std::optional<std::int64_t>(kRaceActivity) ? kRaceIcon : kVoyageIcon);
    pulse(*icon);
}

void ChatBar::pulse(Group& icon) {
    // The direction has to survive from tick to tick. It sits behind a shared pointer because the
    // lambda's own captures are constant.
    auto grow = std::make_shared<double>(-kPulseStep);
    const Ref<Group> target(std::static_pointer_cast<Group>(icon.shared_from_this()));
    frame::reLib().delayedCall(1,
                               [target, grow] {
                                   auto* g = target.get();
                                   if (!g) return;
                                   double scale = g->xScale + *grow;
                                   // Turning and clamping belong together: the next step then
                                   // starts on the bound and moves inwards, from 0.7 to 0.706, so
                                   // the direction does not flip again at once.
                                   if (scale <= kPulseLow || scale >= 1) *grow = -*grow;
                                   scale = std::clamp(scale, kPulseLow, 1.0);
                                   g->xScale = g->yScale = scale;
                               },
                               {.iterations = 0, .owner = icon.owner()});
}

void ChatBar::startPoll() {
    // A repeated "pushConnectErr" finds poll_ set and starts no second timer.
    if (poll_ || !frame::mod<session::PushMod>().isPushConnectErr()) return;
    const Ref<ChatBar> self = selfOf(*this);
    poll_ = frame::reLib().delayedCall(kPollMs,
                                       [self] {
                                           if (auto* b = self.get()) b->setNewMsg();
                                       },
                                       {.iterations = 0, .owner = owner()});
}

// A bar without defaultCh sends no channel. While polling, the answer is often the message already
// shown, which setDialogue drops by its id.
void ChatBar::setNewMsg() {
    std::optional<std::string> channel;
    if (options.defaultCh) channel = channelOfTab(*options.defaultCh);
    const Ref<ChatBar> self = selfOf(*this);
    frame::mod<ChatMod>().action12311(channel, options.teamId,
                                      {[self](const std::optional<ChatRecord>& newest) {
                                           if (auto* b = self.get(); b && newest) b->setDialogue(*newest);
                                       },
                                       owner()});
}

void ChatBar::setDialogue(const ChatRecord& record) {
    const auto& msg = record.MsgData;
    // Id 0 counts as no message; it is also the value msgId starts with.
    if (!msg.Text || msg.Id == 0) return;
    if (record.MsgType) {
        const auto t = *record.MsgType;
        if (t != 1 && t != 4 && t != 7 && t != 8 && t != 9) return;
        // A team line shows only on a team bar and, where that bar names an activity, only if the
        // message belongs to the same one. A record without MsgType skips this whole block.
        if (t == 8 && (!isTeam() || (options.activityType && msg.ActivityType != *options.activityType))) return;
    }
    auto tab = tabOfRecord(record);
    if (!tab) return;
    // Only a record placed by its MsgType is held against the bar's tab: on a bar bound to 4,
    // MsgType 4 gives tab 2 and is dropped.
    if (!record.Channel && record.MsgType && options.defaultCh && *tab != *options.defaultCh) return;
    // Tested after the filters, so that a record the bar refuses does not take the place of the
    // last id shown.
    if (msg.Id == msgId) return;
    msgId = msg.Id;
    tabNewest = *tab;
    preview.remove();
    // In cross state 2 tab 3 carries channel "w" and so takes the icon of tab 5. tabNewest was
    // stored before this change, so open still selects tab 3.
    if (frame::mod<ChatMod>().getCrossState() == 2 && *tab == 3) tab = 5;
    auto line = platform::create<Group>(Parent(btnChatBox));
    preview = line;
    const bool team =
        record.Channel == std::optional<std::string>("t") || record.MsgType == std::optional<std::int64_t>(8);
    double x = options.isShort ? kShortStart : kNameX;
    // A team bar already has its fixed icon from addTeamIcon at the same place.
    if (!team) {
        auto icon = frame::newImage(Parent(line), iconOfTab(*tab));
        if (icon) icon->x = kIconX;
    }
    const bool rtl = frame::reverseUI::getIsReverse(ui().client().langCode());
    // The cards that announce a player's deed (8, 9) name the player in their own text, and start after the icon, as
    // a notice does on the alliance channel or wherever it has no sender; a ranking's card (10) names its player
    // without the separator.
    const auto kind = msg.kind();
    const bool notice = kind == 7 && (record.MsgType == std::optional<std::int64_t>(4) || msg.Nickname.empty());
    const bool showName = kind != 8 && kind != 9 && !notice;
    const std::string separator = kind == 10 ? "" : rtl ? " :" : ": ";
    // A right-to-left mark opens the name's paragraph from the right, so that a name in Latin letters is followed
    // by its " :" on its left, towards the message, as an Arabic one is.
    std::string name = rtl ? "\u200F" + msg.Nickname + separator : msg.Nickname + separator;
    // Records of the cross tabs carry their server in front of the name, such as "[S1] Ann: ", as
    // long as the cross state is above 0.
    if ((*tab == 3 || *tab == 5) && frame::mod<ChatMod>().getCrossState() > 0)
        name = "[" + msg.ServerName + "] " + name;
    auto nick = showName ? toolkit::common::newText({.parent = Parent(line), .text = name, .size = kNameSize})
                         : Ref<platform::Text>();
    if (nick) {
        // Texts are made turned for a mirrored host in right-to-left languages: their anchor turns with them.
        nick->anchorX = rtl ? 1 : 0, nick->x = x;
        toolkit::common::setNewFontColorId(*nick, 1);
        // The message starts where the measured name ends: a name 100 wide at 75 puts it at 175,
        // or at 183 in right-to-left lines. Without a name it starts at x itself.
        x += nick->width() + (rtl ? kRtlGap : 0);
    }
    auto text = platform::create<Group>(Parent(line));
    text->x = x;
    // A line of text in the bar's own colour; a card's runs in the colours of their preview.
    std::vector<TextPiece> pieces;
    // Each part of a card's preview is split for emoji on its own, so that every piece can take
    // over the colour of its part.
    if (kind == 1)
        pieces = splitEmoji(msg.Text.value_or(""));
    else
        for (const auto& part : frame::mod<DiplomacyMod>().previewParts(msg))
            for (auto piece : splitEmoji(part.text)) {
                piece.colour = part.colour;
                pieces.push_back(std::move(piece));
            }
    layoutChatText(*text, pieces, kPreviewWidth, kNameSize, kNameSize + 10, true);
    // Text is laid out downwards from its top, so half of the 40 high line, 20, is taken off to
    // centre it on the box.
    text->y = -(kNameSize + 10) / 2;
    // The line reads from the right in right-to-left languages: under a host that is mirrored already (the map) it
    // stands as it is; elsewhere it turns about the screen's middle, never about its own left end, which would put it
    // beyond the screen's left edge.
    if (!frame::reverseUI::mirroredAbove(*line)) frame::reverseUI::reverseUI(*line);
}

// The block check answers through a callback, so the record is copied into it and the bar is
// looked up again there.
void ChatBar::onPush(const ChatRecord& record) {
    const Ref<ChatBar> self = selfOf(*this);
    const auto type = record.MsgType.value_or(0);
    frame::mod<ChatMod>().isBlock(
        record.MsgData.Rid, {[self, record, type](bool blocked) {
                                 auto* b = self.get();
                                 if (!b) return;
                                 // A block hides the sender's lines except for types 5 and 8,
                                 // which go on to the code below.
                                 if (blocked && type != 5 && type != 8) return;
                                 // Type 5 ends in setDialogue's own type filter and so never shows
                                 // in the bar when it comes without another tab.
                                 if (record.MsgData.Text) b->setDialogue(record);
                                 if (type != 5 && type != 8) {
                                     if (auto* d = frame::mod<ChatHost>().dialog.get()) d->refreshChat(record);
                                     return;
                                 }
                                 auto& diplomacy = frame::mod<DiplomacyMod>();
                                 const bool own = record.MsgData.Rid == frame::mod<session::RoleMod>().getRid();
                                 if (type == 5 && !own) {
                                     diplomacy.changeUnreadNum(1);
                                     toolkit::common::RedBallEvent changed;
                                     changed.key = "mail";
                                     changed.isShow = true;
                                     ui().client().events().dispatchEvent("updateRedBall", changed);
                                 }
                                 // Runs for the player's own lines too, hence before the return
                                 // for them, and whether or not a dialog is open.
                                 if (b->options.refreshRow) b->options.refreshRow(record);
                                 if (own) return;
                                 auto* d = frame::mod<ChatHost>().dialog.get();
                                 if (!d || !d->privateOpen()) return;
                                 const auto& partner = diplomacy.getPlayer();
                                 if (partner.empty()) return;
                                 // A line of anyone but the open partner, or a private line while a team
                                 // is open, only marks the contacts.
                                 const bool elsewhere = partner.rid ? !partner.isRole(record.MsgData.Rid) : type == 5;
                                 if (elsewhere) return d->gPrivate->updateUnreadRed();
                                 // The sender test alone would let through a team line written by
                                 // the open partner; the team must match as well.
                                 if (type == 8 && partner.teamId != record.MsgData.TeamId) return;
                                 d->refreshChat(record);
                             },
                             owner()});
}

void ChatBar::open() {
    if (isTeam() && frame::mod<DiplomacyMod>().isFriendClose()) {
        if (const auto& p = session::sessionHooks(ui().client()).promptKey) p("ChapterScene_BattleDialog_Text_Lock");
        return;
    }
    auto& host = frame::mod<ChatHost>();
    // showChatDialog takes the parent group and the options from host.bar, so this bar has to be
    // entered first. Another bar may have been made since this one.
    host.bar = selfOf(*this);
    showChatDialog(options.defaultCh.value_or(tabNewest));
    if (options.inListener) options.inListener();
}

Ref<ChatBar> newChatBar(ChatBarOptions options) {
    auto bar = platform::create<ChatBar>(Parent(ui().stage()));
    bar->name = "chatGroup";
    // The latest bar built becomes the host's bar, until a tap on another one enters that instead.
    frame::mod<ChatHost>().bar = bar;
    bar->build(std::move(options));
    return bar;
}

void syncTeamChatBar(Group& host, Ref<ChatBar>& bar, std::int64_t activityType, const json::value& teamId) {
    std::int64_t id = 0;
    // Null, or anything that is not an integer, reads as 0, which means no team.
    if (!jsondetail::readInteger(teamId, id)) id = 0;
    // The same team keeps its bar and its preview. With a bar for team 12, id 12 changes nothing,
    // 15 replaces the bar, and null only removes it.
    if (auto* b = bar.get(); b && b->options.teamId == std::optional<std::int64_t>(id)) return;
    bar.remove();
    if (id == 0) return;
    bar = newChatBar({.sceneGroup = Ref<Group>(std::static_pointer_cast<Group>(host.shared_from_this())),
                      .defaultCh = 4,
                      .teamId = id,
                      .activityType = activityType});
    host.insert(bar.lock());
    // A host that draws its list after asking for the bar (a board's first fill) would lay the list over it.
    frame::reLib().delayedCall(1,
                               [b = bar] {
                                   if (auto* p = b.get()) p->toFront();
                               },
                               {.owner = bar->owner()});
}

// Without defaultCh the bar is bound to no tab: it previews several channels, and a tap opens the
// tab of the last preview.
Ref<ChatBar> addMapChatBar(Group& sceneGroup) {
    auto bar = newChatBar({.sceneGroup = Ref<Group>(std::static_pointer_cast<Group>(sceneGroup.shared_from_this()))});
    sceneGroup.insert(bar.lock());
    return bar;
}

}  // namespace ost::scene::chatScene
