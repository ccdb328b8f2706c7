/*
 * Draws the anti-addiction views: a status panel with the time left, a pop-up with the rules, and
 * the countdown that ends in a logout. AntiAddictionLogic supplies the level, the allowance and
 * the end stamp, and the views turn stamps into clocks by the server's time. The clocks run on the
 * client's deadline list under separate keys for the panel, the curfew line and the pop-up, and
 * reaching the allowance's end stamp starts kickOutPop. dealwithAntiAddiction decides whether the
 * panel is created or redrawn, and the panel's link opens the rules.
 */
#include "scene/login/antiAddiction.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/timeUtils.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "session/login/antiAddictionLogic.hpp"
#include "session/sessionHooks.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/textLink.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::antiAddiction {

using platform::Group;
using platform::Parent;
using platform::Ref;
using session::AntiAddictionLogic;
using toolkit::txtWgtUtils::RichStyle;

namespace {

constexpr const char* kKickBand = "assets/unpack/image9/image41.png";
constexpr const char* kPanelFrame = "assets/unpack/image9/image159.png";
constexpr const char* kPanelFigure = "assets/unpack/character/npc/5.png";
constexpr double kBandH = 150, kKickTextSize = 26;
// Places inside the panel count from its middle, so the frame's top edge is at -166 / 2 = -83 and
// its bottom edge at 83. kPanelLeft and kPanelUp place that middle on the screen.
constexpr double kPanelLeft = 75, kPanelUp = 340, kPanelW = 558, kPanelH = 166;
// kTextTop works out at -83 + 22 = -61. A curfew line takes that place and moves the message down
// by kCurfewDrop, to -25.
constexpr double kTextLeft = -150, kTextTop = -kPanelH / 2 + 22, kTextW = 380, kCurfewDrop = 36, kRowGap = 26;
constexpr int kMessageRows = 3;
// kLinkUp is measured upwards from the frame's bottom edge, so the link normally stands at 83 - 72
// = 11.
constexpr double kLinkUp = 72, kLinkGap = 4;  ///< the link's group holds its touch area below the text
constexpr double kTextSize = 20, kInfoSize = 22, kInfoLeft = 40, kInfoWidth = 639;
constexpr int kTextColour = 1001, kValueColour = 1015, kLinkColour = 1006;

// The sentence must hold `#time#`: kickOutPop cuts it there and sets the number between the two
// halves.
constexpr const char* kKickText = "游戏在#time#秒后即将自动登出";
constexpr const char* kCurfewText = "即将进入非健康时段：";
constexpr const char* kAllowanceText = "今日可游戏时间为";
constexpr const char* kHours = "小时";
constexpr const char* kRemainingText = "当前剩余体验游戏时间为";
constexpr const char* kLinkText = "详见防沉迷系统说明";
constexpr const char* kInfoTitle = "防沉迷说明";

// The rules' paragraphs and their colours; the third counts down.
struct Paragraph {
    const char* text;
    int colour;
};
constexpr Paragraph kParagraphs[] = {
    {"亲爱的国王：", kTextColour},
    {"  您的账号为未成年人账号。", kTextColour},
    {"  当日可游戏时间为#time1#小时，当前剩余体验游戏时间为：#time2#。", kValueColour},
    {"  根据国家手游法规要求，22:00至次日8:00不得向未成年人提供游戏服务，法定节假日每日累计游戏时长≤3小时，其他时间每"
     "日游戏时长累计≤1.5小时。您的游戏时长达到上述条件后将会被强制下线，请合理安排时间，健康游戏。",
     kTextColour},
    {"  根据国家手游法规要求，不得向8周岁以下用户提供游戏付费服务：", kTextColour},
    {"  8周岁≤用户<16周岁，单次充值金额≤50元人民币，每月充值金额累计≤200元人民币；", kTextColour},
    {"  16周岁≤用户<18周岁，单次充值金额≤100元人民币，每月充值金额累计≤400元人民币。", kTextColour},
};
// Both numbers count paragraphs from 1, so adding or removing one further up means changing them
// too. kLiveParagraph must point at the paragraph that holds `#time1#` and `#time2#`.
constexpr int kLiveParagraph = 3;
constexpr int kSpacedFrom = 4;

// layout, deadlines and now go through this, so the views need a current client.
frame::Client& client() { return *frame::Client::current(); }
const frame::Layout& layout() { return client().layout(); }
AntiAddictionLogic& rules() { return frame::mod<AntiAddictionLogic>(); }
frame::DeadlineList& deadlines() { return client().timerListener(); }
std::int64_t now() { return client().serverClock().getNowTime(); }

std::string clock(std::int64_t seconds) {
    // A stamp that has passed gives a negative difference, which is shown as 0.
    return frame::TimeUtils::getTimeFormatBySeconds(double(std::max<std::int64_t>(seconds, 0)));
}

/// "1.5" or "3": the allowance as the panel writes it.
std::string hoursText(double hours) {
    // A whole number survives the cut to an integer, so 3.0 is written "3"; 1.5 would become 1,
    // differs, and is written with one decimal.
    return hours == double(std::int64_t(hours)) ? std::to_string(std::int64_t(hours)) : fmt::format("{:.1f}", hours);
}

// The three views are written in Chinese alone, so they stand as written, left to right, in every language: they
// are not mirrored, and their texts turn back from the text wrappers' right-to-left turn.
using frame::reverseUI::standAsWritten;

// The text is anchored at its top left corner, so a caller can set a value right behind its
// caption by adding the caption's width to `x`.
Ref<platform::Text> plain(const Ref<Group>& parent, const std::string& text, double x, double y, int colour,
                          double size = kTextSize) {
    auto t = toolkit::txtWgt::newText({.parent = parent,
                                       .text = text,
                                       .x = x,
                                       .y = y,
                                       .fontSize = size,
                                       .anchorX = 0,
                                       .anchorY = 0,
                                       .color = colour});
    standAsWritten(*t.object());
    return t.object();
}

}  // namespace

// ---- The kick-out

Ref<Group> kickOutPop(std::function<void()> logout) {
    // The kick is flagged in the rules first; then the screen is dimmed and the seconds count down
    // to the logout. A given `logout` takes the place of the session's own logout hook.
    rules().setIsKick();
    const auto& l = layout();
    auto root = frame::globalGroup().group();
    auto group = platform::create<Group>(Parent(root));
    auto dim = platform::create<platform::Rectangle>(Parent(group), l.SCREEN_W, l.SCREEN_H);
    dim->x = l.HALF_W, dim->y = l.HALF_H, dim->alpha = 0.7;
    dim->setFillColor({0, 0, 0, 1});
    auto band = frame::reLib().newImageRect(Parent(group), kKickBand, {l.SCREEN_W, kBandH});
    // Without the band's picture the countdown still runs.
    if (band) band->x = l.HALF_W, band->y = l.HALF_H;
    // The count and the line are held by shared pointers because the lambdas are copied, and each
    // copy must see the same number and replace the same line.
    auto left = std::make_shared<int>(kKickSeconds);
    auto line = std::make_shared<Ref<Group>>();
    // The sentence is written in Chinese alone, so it reads left to right in every language.
    auto draw = [group, line, left, &l] {
        // The number's width can change from one second to the next (10 to 9), so the whole line
        // is dropped and laid out again.
        line->remove();
        *line = platform::create<Group>(Parent(group));
        (*line)->x = l.HALF_W, (*line)->y = l.HALF_H;
        const std::string sentence = kKickText;
        const auto at = sentence.find("#time#");
        // The 6 further down is the length of `#time#`; it skips the marker, so that the number
        // alone takes its place.
        const std::pair<std::string, int> pieces[] = {{sentence.substr(0, at), kTextColour},
                                                      {std::to_string(*left), kValueColour},
                                                      {sentence.substr(at + 6), kTextColour}};
        double x = 0;
        std::vector<Ref<platform::Text>> placed;
        for (const auto& [text, colour] : pieces) {
            auto t = toolkit::txtWgt::newText(
                {.parent = *line, .text = text, .x = x, .fontSize = kKickTextSize, .anchorX = 0, .color = colour});
            standAsWritten(*t.object());
            x += t->width();
            placed.push_back(t.object());
        }
        // `x` now holds the full width, and moving each piece back by half of it centres the
        // sentence. Widths of 100, 30 and 170 add up to 300, so the starts 0, 100 and 130 become
        // -150, -50 and -20.
        for (auto& t : placed) t->x -= x / 2;
    };
    draw();
    client().events().dispatchEvent("updateAntiAddict");
    const auto& hooks = session::sessionHooks(client());
    // One tick a second, kKickSeconds times: the last tick brings the count to 0 and is the one
    // that logs out.
    client().scheduler().timer(1000,
                               [left, draw, &hooks, logout] {
                                   --*left;
                                   draw();
                                   // True on the first tick alone, so action15000 is sent once in
                                   // a countdown.
                                   if (*left == kKickSeconds - 1 && hooks.action15000) hooks.action15000();
                                   if (*left > 0) return;
                                   if (logout) {
                                       logout();
                                   } else if (hooks.handleLogout) {
                                       hooks.handleLogout();
                                   }
                               },
                               {.count = kKickSeconds, .owner = group->owner()});
    return group;
}

// ---- The status panel

Ref<StatusPanel> new_(const Ref<Group>& parent) {
    // build is kept apart from the creation because it calls shared_from_this, which needs an
    // object that a shared pointer already holds.
    auto panel = platform::create<StatusPanel>(Parent(parent));
    panel->build();
    return panel;
}

void StatusPanel::build() {
    rules().setPopHour();
    const auto& l = layout();
    x = l.HALF_W - kPanelLeft, y = l.SCREEN_H - kPanelUp + l.BOTTOM_MOVE_Y;
    auto self = Ref<StatusPanel>(std::static_pointer_cast<StatusPanel>(shared_from_this()));
    frame = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kPanelFrame, .cornerWidth = 15, .cornerHeight = 15, .width = kPanelW, .height = kPanelH},
        Parent(self));
    if (auto figure = frame::newImage(Parent(self), kPanelFigure)) {
        figure->anchorY = 1;
        // With anchorY at 1, `y` is the figure's bottom edge, 8 above the frame's. Half the
        // figure's width is added to `x` so that its left edge lies 8 inside the frame, whatever
        // the picture's width.
        figure->x = -kPanelW / 2 + figure->width() / 2 + 8, figure->y = kPanelH / 2 - 8;
    }
    // The changing texts have a group of their own, so updateText can clear them without touching
    // the frame, the figure, the button or the link.
    textPart = platform::create<Group>(Parent(self));
    closeButton = toolkit::myWidget::newButton(
        {.parent = self,
         .default_ = gameUI::gameUi::getButtonImage(
             {.action = std::string("close"), .color = gameUI::gameUi::FaceColor::red, .scale = 0.6}),
         .x = kPanelW / 2 - 10,
         .y = -kPanelH / 2 + 10,
         .onRelease = [self]() mutable {
             deadlines().removeListenerByKey(kPanelKey);
             self.remove();
         }});
    link = toolkit::myUi::createTextLine({.str = kLinkText,
                                          .fontSize = kTextSize,
                                          .colorId = kLinkColour,
                                          .lineStroke = 1.5,
                                          .listener = [] { createInfoPop(); }},
                                         Parent(self));
    // Comes after the parts above, since it fills textPart and then fits the link and the frame to
    // the text.
    updateText();
    standAsWritten(*this);
}

// The frame's lower left holds the link under two rows of message. A longer message (the curfew's notice, or the
// curfew line above it) would run its last row into the link: then the link stands under that row and the frame
// reaches down to hold it.
void StatusPanel::placeLink() {
    if (!link) return;
    // Starting from the fixed place on each call lets the link and the frame go back when the next
    // message is shorter.
    double linkY = kPanelH / 2 - kLinkUp;
    link->x = kTextLeft + link->width() / 2, link->y = linkY;
    if (remaining) {
        // The link's bounds start at its words' top (its touch area lies below them).
        const double overlap = remaining->contentBounds().yMax + kLinkGap - link->contentBounds().yMin;
        // If the last row ends at 25 and the link's words start at 11, the overlap is 25 + 4 - 11
        // = 18 and the link moves down by 18. A wide enough gap gives 0 or less and leaves the
        // link in place.
        if (overlap > 0) link->y = linkY += overlap;
    }
    if (frame) {
        // The frame grows by as much as the link moved. With 18 it becomes 184 high and its middle
        // moves down by 9, so the top edge stays at 9 - 92 = -83 and only the bottom edge goes
        // down.
        const double grow = linkY - (kPanelH / 2 - kLinkUp);
        frame->resetHeight(kPanelH + grow);
        frame->y = grow / 2;
    }
}

// Returns how far the text below must move down. `curfew` is a stamp in server time: when it is
// reached, updateText reads the level again and rebuilds the texts; until then the second callback
// rewrites the clock.
double StatusPanel::addCurfewLine(std::int64_t curfew) {
    auto row = platform::create<Group>(Parent(textPart));
    auto caption = plain(row, kCurfewText, kTextLeft, kTextTop, kTextColour);
    curfewLeft = plain(row, clock(curfew - now()), kTextLeft + caption->width(), kTextTop, kValueColour);
    auto self = Ref<StatusPanel>(std::static_pointer_cast<StatusPanel>(shared_from_this()));
    deadlines().addListenerByKey(double(curfew), kCurfewKey,
                                 Callback<>([self]() mutable { self->updateText(); }, owner()),
                                 Callback<>(
                                     [self, curfew] {
                                         if (self->curfewLeft) self->curfewLeft->setText(clock(curfew - now()));
                                     },
                                     owner()));
    // The key goes with the line that shows it.
    row->owner().onEnd([] { frame::Client::current()->timerListener().removeListenerByKey(kCurfewKey); });
    return kCurfewDrop;
}

// Writes two rows, kRowGap apart, from `top` down. It also sets `remaining`, the lowest text,
// which placeLink measures afterwards.
void StatusPanel::addAllowance(double top) {
    const auto detail = rules().getDetailTimeData();
    auto a = plain(textPart, kAllowanceText, kTextLeft, top, kTextColour);
    plain(textPart, hoursText(detail.time1) + kHours, kTextLeft + a->width(), top, kValueColour);
    auto r = plain(textPart, kRemainingText, kTextLeft, top + kRowGap, kTextColour);
    remaining = plain(textPart, clock(detail.timestamp - now()), kTextLeft + r->width(), top + kRowGap, kValueColour);
    // The clock and the kick-out use the same stamp, so the countdown to the logout starts as the
    // clock runs out.
    deadlines().addListenerByKey(double(detail.timestamp), kPanelKey, Callback<>([] { kickOutPop(); }, owner()),
                                 Callback<>(
                                     [this, stamp = detail.timestamp] {
                                         if (remaining) remaining->setText(clock(stamp - now()));
                                     },
                                     owner()));
}

void StatusPanel::updateText() {
    // Clearing must come before any new line is added: the end of the old curfew row removes
    // kCurfewKey, which addCurfewLine then registers anew.
    if (textPart)
        while (textPart->numChildren() > 0) textPart->child(textPart->numChildren() - 1)->removeSelf();
    // Both pointed at texts that are now removed. curfewLeft stays empty unless the new level
    // brings a curfew line, and the clock callbacks check for that.
    curfewLeft = {}, remaining = {};
    // addAllowance registers this key again below, with the stamp that holds by then.
    deadlines().removeListenerByKey(kPanelKey);
    const auto level = rules().getLevel();
    frame::mod<session::PlaceMapMod>().antiAddtionData().tStageVlaue[std::to_string(level.level)] = true;
    double top = kTextTop;
    // Just level 4 with a known end gets the curfew line; in other cases the message starts at
    // kTextTop.
    if (level.level == 4 && level.end) top += addCurfewLine(*level.end);
    // The messages hold no placeholders: a wrapping text breaks Chinese lines where a multi-colour text cannot.
    auto message = toolkit::txtWgt::newText({.parent = textPart,
                                             .text = AntiAddictionLogic::getTextCfgByTime(level.level).text,
                                             .x = kTextLeft,
                                             .y = top,
                                             .width = kTextW,
                                             .fontSize = kTextSize,
                                             .anchorX = 0,
                                             .anchorY = 0,
                                             .color = kTextColour});
    message.setAdapt({.width = kTextW, .row = kMessageRows});
    // The height is read after the message has been adapted, so the allowance follows directly
    // below however many rows it takes.
    addAllowance(top + message->height() + 6);
    // Has to follow addAllowance, because it measures the row set there.
    placeLink();
    standAsWritten(*textPart);
}

// A status other than "draw" and "refresh" changes nothing.
void dealwithAntiAddiction() {
    const auto status = rules().isGetAntiAddictionStatus();
    auto& root = frame::globalGroup();
    if (status == "draw") {
        root.antiAddictPop = new_(root.group());
    } else if (status == "refresh") {
        // The cast gives null when the root holds no panel, and the refresh is then skipped.
        if (auto* panel = dynamic_cast<StatusPanel*>(root.antiAddictPop.get())) panel->updateText();
    }
}

// ---- The info pop-up

Ref<Group> createInfoPop() {
    auto frame = toolkit::codePromptWgt::newOfKind(toolkit::codePromptWgt::PromptType::blackPromptWgt,
                                                   {.code = "P303",
                                                    .parent = frame::globalGroup().group(),
                                                    .titleStyle = "T3",
                                                    .titleCfg = toolkit::titleWgt::TitleCfg{.text = kInfoTitle},
                                                    .titleOffsetY = -17});
    // Nothing has been registered on the deadline list yet, so returning here leaves no key
    // behind.
    if (!frame) return {};
    const double w = frame->getWidth(), h = frame->getHeight();
    // The scroll view leaves 10 free on each side, 50 above and 20 below, hence w - 20 and h - 50
    // - 20.
    auto view = platform::create<platform::ScrollView>(Parent(frame->gPrompt),
                                                       platform::ScrollViewOptions{.left = frame->getLeft() + 10,
                                                                                   .top = frame->getTop() + 50,
                                                                                   .width = w - 20,
                                                                                   .height = h - 50 - 20,
                                                                                   .bottomPadding = 20,
                                                                                   .horizontalScrollDisabled = true,
                                                                                   .hideBackground = true});
    const auto detail = rules().getDetailTimeData();
    double y = 10;
    Ref<toolkit::txtWgt::RichText> live;
    // `y` is the top edge of the next paragraph: each one adds its height and 10, and from the
    // fourth on another 20 goes above it. The index starts at 1 to match kLiveParagraph and
    // kSpacedFrom.
    for (int i = 1; i <= int(std::size(kParagraphs)); ++i) {
        if (i >= kSpacedFrom) y += 20;
        const auto& p = kParagraphs[i - 1];
        if (i != kLiveParagraph) {
            auto text = toolkit::txtWgt::newText({.parent = view->content(),
                                                  .text = p.text,
                                                  .x = kInfoLeft,
                                                  .y = y,
                                                  .width = kInfoWidth,
                                                  .fontSize = kInfoSize,
                                                  .anchorX = 0,
                                                  .anchorY = 0,
                                                  .color = p.colour});
            y += text->height() + 10;
            continue;
        }
        // This paragraph alone holds placeholders, so it is built as a multi-colour text, where
        // the callback below can replace `time2` by its key and leave the other words alone.
        live = toolkit::txtWgt::newMulColorText({.parent = view->content(),
                                                 .text = p.text,
                                                 .x = kInfoLeft,
                                                 .y = y,
                                                 .width = kInfoWidth,
                                                 .tValue = {{"time1", {.text = hoursText(detail.time1)}},
                                                            {"time2", {.text = clock(detail.timestamp - now())}}},
                                                 .tDefaultFontFamily = RichStyle{.color = p.colour},
                                                 .fontSize = kInfoSize,
                                                 .anchorX = 0,
                                                 .anchorY = 0});
        y += (live ? live->height() : 0) + 10;
    }
    // The pop-up's clock has a key of its own: its key is removed when the view ends, and under a
    // shared key that would stop the panel's clock as well.
    deadlines().addListenerByKey(double(detail.timestamp), kInfoKey, Callback<>([] { kickOutPop(); }, view->owner()),
                                 Callback<>(
                                     [live, detail]() mutable {
                                         if (!live) return;
                                         live->updateTextByKey("time2", clock(detail.timestamp - now()));
                                         // The call on the whole frame below runs once, so the
                                         // text is treated again after each rewrite.
                                         standAsWritten(*live);
                                     },
                                     view->owner()));
    view->owner().onEnd([] { frame::Client::current()->timerListener().removeListenerByKey(kInfoKey); });
    standAsWritten(*frame);
    return frame;
}

}  // namespace ost::scene::antiAddiction
