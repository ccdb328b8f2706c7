/*
 * Shows a notice document as a popup with a title, scrolling paragraphs, two buttons and, when an
 * opening time is given, a countdown. The JSON is first reduced to a Content with defaults and
 * bounded sizes, and new_ builds the display objects from that. The frame then grows to its height
 * before the texts fade in. The countdown is driven by the notice module, which calls back into
 * countdownStep with the seconds left; the return button removes the popup and stops that timer.
 */
#include "scene/login/outAppNoticeDialog.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/native/open_url.hpp"
#include "session/net/urlTools.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::outAppNoticeDialog {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kFramePath = "assets/unpack/image9/image42.png";
constexpr const char* kOrnamentPath = "assets/unpack/system/notice/bg1.png";
constexpr const char* kButtonPath = "assets/unpack/button/btn2.png";
constexpr const char* kStripPath = "assets/unpack/image9/base1.png";

// The starting height is exactly two corners of 130, so the frame opens with no middle part in its
// height; in width, two corners of 360 leave 1 of the 721.
constexpr double kFrameW = 721, kFrameStartH = 260, kFrameCornerW = 360, kFrameCornerH = 130;
// A threshold and not the final height: steps of 30 from 260 reach 890, which is still below 906,
// so one more step ends at 920.
constexpr double kFrameGrowUntil = 906, kFrameGrowStep = 30;
constexpr double kFadeMs = 400;
constexpr double kTitleTop = -369, kOrnamentGap = 30;
constexpr double kScrollW = 610, kScrollHWithTime = 300, kScrollH = 400, kScrollFriction = 0.88;
constexpr double kScrollBottomPadding = 40, kParagraphLeft = 40, kParagraphTop = 40, kParagraphGap = 15;
constexpr double kParagraphW = 540;
constexpr double kButtonY = 533, kButtonInset = 120;
constexpr double kStripY = 350, kStripW = 367, kStripH = 45, kStripCorner = 15, kStripAlpha = 0.25;
// These two are colour ids, like the ones a document may give for its title and content.
constexpr int kStripTint = 1014, kTimeColor = 1005;
constexpr double kCountdownSize = 24, kCountdownSmallSize = 22, kCountdownMaxW = 355, kCountdownGap = 5;
constexpr double kStartStripAlpha = 0.01;

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

// A size of the document: "" or nothing means the default; anything else is read as a number and bounded.
double sizeOf(const json::object* style, std::string_view key, double fallback, double maxSize) {
    const auto* v = style ? style->if_contains(key) : nullptr;
    if (!v || v->is_null()) return fallback;
    if (const auto* s = v->if_string(); s && s->empty()) return fallback;
    const double size = fromJson<double>(*v);
    // Written as a negation so that NaN falls back too, along with zero and negative sizes.
    if (!(size > 0)) return fallback;
    // A positive size is kept but forced into range: anything above maxSize becomes maxSize.
    return std::clamp(size, kMinFontSize, maxSize);
}

// Reads a colour id; a missing id, zero or a negative one gives the default 1001.
int colourOf(const json::object* style, std::string_view key) {
    const auto* v = style ? style->if_contains(key) : nullptr;
    if (!v) return 1001;
    const auto id = fromJson<std::int64_t>(*v);
    return id > 0 ? int(id) : 1001;
}

// The pair of label and time, centred on the strip; both drop to the smaller size when the pair is too wide.
void layoutCountdown(const Dialog& d) {
    if (!d.countdownLabel) return;
    const bool timeShown = d.countdownTime && d.countdownTime->isVisible;
    // A function and not a value, because the pair is measured again after the font size has
    // changed. A hidden time adds neither its width nor the gap.
    auto width = [&] { return d.countdownLabel->width() + (timeShown ? kCountdownGap + d.countdownTime->width() : 0); };
    // With a label of 300 and a time of 100 the pair is 405 wide, over the limit of 355, so both
    // texts drop to size 22. This happens once; the pair isn't shrunk further if it is still too
    // wide.
    if (width() > kCountdownMaxW) {
        d.countdownLabel->setFontSize(kCountdownSmallSize);
        if (d.countdownTime) d.countdownTime->setFontSize(kCountdownSmallSize);
    }
    // If the texts now measure 270 and 90, the pair is 365 wide: the label starts at -182.5 and
    // the time at 92.5.
    const double left = -width() / 2;
    frame::reverseUI::setTextAnchorX(*d.countdownLabel, 0);
    d.countdownLabel->x = left;
    if (!timeShown) return;
    frame::reverseUI::setTextAnchorX(*d.countdownTime, 0);
    d.countdownTime->x = left + d.countdownLabel->width() + kCountdownGap;
}

// Shows one moment of the countdown. Zero still displays 00:00:00; below zero the label changes to
// the closing message and the time is hidden.
void countdownStep(const Dialog& d, std::int64_t seconds) {
    if (!d.countdownLabel) return;
    if (seconds < 0) {
        d.countdownLabel->setText(tr("Login_OutAppNoticeDialog_CountdownTips"));
        // Restores the normal size, since an earlier layout may have shrunk the label to fit
        // beside the time.
        d.countdownLabel->setFontSize(kCountdownSize);
        toolkit::txtWgt::TextWidget(d.countdownLabel).setAdapt({.width = kCountdownMaxW});
        if (d.countdownTime) d.countdownTime->isVisible = false;
    } else if (d.countdownTime) {
        d.countdownTime->setText(formatCountdown(seconds));
    }
    // Laid out on every step, because a new text can change the width and so the centring.
    layoutCountdown(d);
}

// Stacks title, ornament and scroll view from the top down, each placed by the measured height of
// the one before, so a longer title pushes the rest lower.
void addTexts(Dialog& d, const Content& c) {
    d.title = toolkit::txtWgt::newText({.parent = d.content,
                                        .text = c.title,
                                        .y = kTitleTop,
                                        .fontSize = c.titleSize,
                                        .align = platform::TextAlign::Center,
                                        .anchorY = 0,
                                        .color = c.titleColor})
                  .object();
    const double titleBottom = kTitleTop + d.title->height();
    auto ornament = frame::newImage(platform::Parent(d.content), kOrnamentPath);
    // A title 40 high ends at -329, which puts the ornament at -299. An ornament 20 high then
    // moves scrollTop to -279, and the scroll view starts 15 below that, at -264. Without the
    // picture it starts at -284.
    double scrollTop = titleBottom + kOrnamentGap;
    if (ornament) {
        ornament->anchorY = 0, ornament->y = scrollTop;
        scrollTop += ornament->height();
    }
    // The scroll view is 100 shorter when the countdown strip is shown.
    const double height = c.openTime ? kScrollHWithTime : kScrollH;
    auto scroll = platform::create<platform::ScrollView>(
        platform::Parent(d.content), platform::ScrollViewOptions{.left = -kScrollW / 2,
                                                                 .top = scrollTop + kOrnamentGap / 2,
                                                                 .width = kScrollW,
                                                                 .height = height,
                                                                 .friction = kScrollFriction,
                                                                 .bottomPadding = kScrollBottomPadding,
                                                                 .horizontalScrollDisabled = true,
                                                                 .hideBackground = true});
    d.scroll = scroll;
    double y = kParagraphTop;
    for (const auto& text : c.paragraphs) {
        // Wrapped at 540 and set 40 from the left, a paragraph leaves 30 free on the right of the
        // 610 wide view. Right-to-left languages align it to the right.
        auto line = platform::create<platform::Text>(
            scroll->content(),
            platform::TextOptions{
                .text = text,
                .size = c.contentSize,
                .width = kParagraphW,
                .align = frame::reverseUI::getIsReverse() ? platform::TextAlign::Right : platform::TextAlign::Left});
        line->anchorX = 0, line->anchorY = 0, line->x = kParagraphLeft, line->y = y;
        line->setFillColor(toolkit::toColor(toolkit::Colour(c.contentColor)));
        frame::reverseUI::setTextAnchorX(*line, 0);
        // The next paragraph starts below the measured height of this one: a first paragraph 60
        // high puts the second at y = 115.
        y += line->height() + kParagraphGap;
        d.paragraphs.push_back(line);
    }
}

void addStrip(Dialog& d, const Content& c) {
    auto bar = toolkit::myUi::createRegularNinePatchImage({.imgPath = kStripPath,
                                                           .cornerWidth = kStripCorner,
                                                           .cornerHeight = kStripCorner,
                                                           .width = kStripW,
                                                           .height = kStripH},
                                                          platform::Parent(d.strip));
    if (bar) {
        toolkit::common::setFillColor(*bar, toolkit::Colour(kStripTint));
        // The low alpha is set on the bar and not on the strip group, so the texts over it aren't
        // dimmed with it.
        bar->alpha = kStripAlpha;
    }
    d.countdownLabel = toolkit::txtWgt::newText({.parent = d.strip,
                                                 .text = tr("Login_OutAppNoticeDialog_Countdown"),
                                                 .fontSize = kCountdownSize,
                                                 .color = c.contentColor})
                           .object();
    // Starts at 00:00:00 until new_ runs the first countdown step, which sets the real value or
    // hides it.
    d.countdownTime =
        toolkit::txtWgt::newText(
            {.parent = d.strip, .text = formatCountdown(0), .fontSize = kCountdownSize, .color = kTimeColor})
            .object();
}

void addButtons(Dialog& d, const Ref<Group>& group, std::function<void()> onReturn, OpenUrl openUrl,
                std::function<std::string()> socialUrl) {
    const auto& l = frame::Client::current()->layout();
    // The content group is centred on the screen, so with a half width of 375 the buttons' outer
    // edges stand at -255 and 255, each 120 from the screen's edge.
    const double side = l.HALF_W - kButtonInset;
    // Shared by pointer, so that copies of the handler see the same flag and a second release does
    // nothing.
    auto done = std::make_shared<bool>(false);
    d.returnButton = toolkit::myWidget::newButton(
        {.parent = d.content,
         .default_ = kButtonPath,
         .anchorX = 0,
         .x = -side,
         .y = kButtonY,
         .text = tr("Login_OutAppNoticeDialog_ButtonText_Return"),
         .onRelease = [group, done, onReturn](const toolkit::myWidget::ButtonEvent&) mutable {
             if (*done) return;
             *done = true;
             group.remove();
             // The timer is stopped before onReturn runs; the other way round, a countdown started
             // by onReturn would be stopped here.
             frame::mod<session::NoticeMod>().stopTime();
             if (onReturn) onReturn();
         }});
    // The language decides the caption only; the address is worked out when the button is
    // released.
    const bool ru = toolkit::ui().langCode() == "ru";
    d.socialButton = toolkit::myWidget::newButton(
        {.parent = d.content,
         .default_ = kButtonPath,
         .anchorX = 1,
         .x = side,
         .y = kButtonY,
         .text = tr(ru ? "Character_AccountDialog_Text_VK" : "Character_AccountDialog_Text_FB"),
         .onRelease = [openUrl, socialUrl](const toolkit::myWidget::ButtonEvent&) {
             const std::string address = socialUrl ? socialUrl() : frame::mod<session::UrlTools>().getFBUrl();
             // An address that the platform can't open makes the button do nothing. A given
             // openUrl takes the place of the platform's opener.
             if (!platform::canOpenUrl(address)) return;
             if (openUrl)
                 (void)openUrl(address);
             else
                 (void)platform::UrlOpener().open(address);
         }});
}

// The frame grows a step a frame to its full height, then the content and the strip fade in. The step is the
// frame's own: once the frame is gone, it stops.
void openAnimation(const Dialog& d) {
    auto frame = std::dynamic_pointer_cast<toolkit::myUi::NinePatch>(d.frame.lock());
    if (!frame) return;
    auto& everyFrame = toolkit::ui().stage().everyFrame;
    // Shared because the callback is made before add() returns its token: it copies the pointer
    // now and reads the token through it later.
    auto token = std::make_shared<Token>();
    // The callback holds this Ref and not the shared pointer above, so it doesn't keep the frame
    // alive itself.
    auto weak = Ref<toolkit::myUi::NinePatch>(frame);
    *token = everyFrame.add(
        [&everyFrame, weak, token, content = d.content, strip = d.strip](double) mutable {
            // Grows from the current height, so 260 becomes 290 and so on; at 920, after 22 steps,
            // the height check no longer returns and the fades begin.
            const double h = weak->targetSize().height;
            if (h < kFrameGrowUntil) return weak->resetHeight(h + kFrameGrowStep);
            // Unregisters itself first, as the fades below would otherwise start again on each
            // frame.
            everyFrame.remove(*token);
            // The content was invisible while the frame grew. It is made visible at alpha 0, which
            // gives the fade its starting point.
            content->isVisible = true;
            content->alpha = 0;
            frame::reLib().to(content, {.alpha = 1.0, .time = kFadeMs});
            if (strip) frame::reLib().to(strip, {.alpha = 1.0, .time = kFadeMs});
        },
        frame->owner());
}

}  // namespace

// Reads the raw document leniently: a missing title, style, paragraph list or opening time leaves
// a default in place.
Content contentOf(const json::object& document) {
    Content c;
    if (const auto* t = document.if_contains("title")) c.title = fromJson<std::string>(*t);
    const auto* body = document.if_contains("notice_content");
    // A notice_content that isn't an object is treated like a missing one: default style and no
    // paragraphs.
    const auto* bodyObj = body ? body->if_object() : nullptr;
    const auto* styleValue = bodyObj ? bodyObj->if_contains("style") : nullptr;
    const auto* style = styleValue ? styleValue->if_object() : nullptr;
    c.titleSize = sizeOf(style, "title_size", kDefaultTitleSize, kMaxTitleSize);
    c.contentSize = sizeOf(style, "content_size", kDefaultContentSize, kMaxContentSize);
    c.titleColor = colourOf(style, "title_color");
    c.contentColor = colourOf(style, "content_color");
    if (const auto* p = bodyObj ? bodyObj->if_contains("paragraph_content") : nullptr)
        c.paragraphs = fromJson<std::vector<std::string>>(*p);
    // Anything but a string, such as null or a number, leaves openTime unset, and the dialog then
    // has no strip and no timer.
    if (const auto* o = document.if_contains("open_time"); o && o->is_string())
        c.openTime = std::string(o->get_string());
    return c;
}

// Hours aren't wrapped into days: 90061 seconds give 25:01:01, and from 100 hours on the first
// part has three digits. Negative values show as 00:00:00.
std::string formatCountdown(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Dialog new_(const session::NoticeDocument& document, std::function<void()> onReturn, OpenUrl openUrl,
            std::function<std::string()> socialUrl, Ref<Group> parent) {
    auto& client = *frame::Client::current();
    const auto& l = client.layout();
    const Content c = contentOf(document.raw);
    Dialog d;
    auto group = parent ? platform::create<Group>(platform::Parent(parent))
                        : platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    // The group's origin is the middle of the screen, which is why the positions of the parts are
    // offsets from the centre.
    group->x = l.HALF_W, group->y = l.HALF_H;
    d.group = group;
    // Created before the frame and the content so that it lies beneath them.
    toolkit::myUi::createMaskLayer({.x = 0, .y = 0, .parent = platform::Parent(group)});
    d.frame = toolkit::myUi::createRegularNinePatchImage({.imgPath = kFramePath,
                                                          .cornerWidth = kFrameCornerW,
                                                          .cornerHeight = kFrameCornerH,
                                                          .width = kFrameW,
                                                          .height = kFrameStartH},
                                                         platform::Parent(group));
    d.content = platform::create<Group>(platform::Parent(group));
    d.content->isVisible = false;
    addTexts(d, c);
    addButtons(d, group, std::move(onReturn), std::move(openUrl), std::move(socialUrl));
    if (c.openTime) {
        d.strip = platform::create<Group>(platform::Parent(group));
        d.strip->y = kStripY;
        // The strip is nearly clear from the start and is faded in with the content, unlike the
        // content, which is switched to invisible.
        d.strip->alpha = kStartStripAlpha;
        addStrip(d, c);
        const auto& toSec = session::sessionHooks(client).dateToSec;
        // Without the date hook the opening counts as 0, so the time left is negative and the
        // closing message is shown.
        const std::int64_t opening = toSec ? toSec(*c.openTime) : 0;
        // The hook has to count seconds from the same origin as the wall clock. An opening 100
        // seconds ahead shows 00:01:40.
        const std::int64_t left = opening - client.clock().wallSeconds();
        // The first step runs at once, so the strip has its proper text and layout before the
        // timer's first call.
        countdownStep(d, left);
        // The callback takes its own copy of the Dialog, whose Refs name the same display objects.
        // No timer is started once the opening has passed.
        if (left >= 0) frame::mod<session::NoticeMod>().startTime([d](std::int64_t s) { countdownStep(d, s); }, left);
    }
    frame::reverseUI::reverseUI(*group, true);
    openAnimation(d);
    return d;
}

}  // namespace ost::scene::outAppNoticeDialog
