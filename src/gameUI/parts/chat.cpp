/*
 * Draws a speech bubble and renews its text, font size and box together whenever a text is set.
 * The display tree is bubble, `chatGroup`, `content_`, then box, tail and text; `build` makes the
 * groups before the first `setText`, which needs them. `setText` picks a line, fits the font,
 * rebuilds the box and draws the text in one of three ways. A tap goes through `onRelease`, which
 * raises the touch mask, sets the text again and starts `createEffect`; the end of the effect
 * lowers the mask and calls the listener.
 */
#include "gameUI/parts/chat.hpp"

#include <algorithm>

#include "base/utf8.hpp"
#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/parts/frames.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kDefaultTxtX = 30, kDefaultTxtY = 20;  // what the builder writes into `dialogConfig`
constexpr double kFallbackTxtY = 30;                    // `setText`'s own fallback
constexpr int kDefaultColour = 20;
constexpr double kDefaultFont = 26;
constexpr double kMinFont = 8;
constexpr double kTypeOutMs = 500;
constexpr double kTailRevealMs = 200;
constexpr double kFadeInMs = 1000;

double textHeight(const std::string& text, double size, double width) {
    return toolkit::measureText(text, size, width).height;
}

Size textSize(const std::string& text, double size, double width) { return toolkit::measureText(text, size, width); }

template <class T>
Ref<T> selfRef(T& object) {
    return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

}  // namespace

void ChatBubble::build(ChatOptions options) {
    o_ = std::move(options);
    o_.chat.chatY = o_.chat.chatType == 3 ? 10.6 : 6;
    auto& d = o_.dialogConfig;
    if (!d.txtX) d.txtX = kDefaultTxtX;
    if (!d.txtY) d.txtY = kDefaultTxtY;
    rng_.seed(std::uint32_t(ui().scheduler().now()) + 1);
    chatGroup = platform::create<Group>(platform::Parent(*this));
    content_ = platform::create<Group>(platform::Parent(chatGroup));
    setText(o_.dialogConfig);
    // A bubble removed during its pop must not leave the screen blocked.
    onFinalize([this] {
        if (blocking_) ui().client().globalGroup().hide_mask();
    });
}

// A single string or an empty list leaves `randomIndex` as it was, so it may date from an earlier
// text. The empty list returns early because the distribution's upper bound would be -1, below its
// lower one.
std::string ChatBubble::pickText(const ChatText& txt) {
    if (const auto* one = std::get_if<std::string>(&txt)) return *one;
    const auto& lines = std::get<std::vector<std::string>>(txt);
    if (lines.empty()) return {};
    const int index = std::uniform_int_distribution<int>(0, int(lines.size()) - 1)(rng_);
    randomIndex = index;
    return lines[std::size_t(index)];
}

// With `boxHeight` 100 and `txtY` 20 the font drops by 1 until the text is at most 80 high. Once
// down to 8 it stops even if the text is still too tall; the box then grows past `boxHeight`,
// since `rebuildBox` takes the measured height.
double ChatBubble::fitSize(const std::string& text, double size, double width, double txtY) const {
    while (size > kMinFont && textHeight(text, size, width) + txtY > o_.box.boxHeight) size -= 1;
    return size;
}

void ChatBubble::rebuildBox(double height, double txtY) {
    boxImg_.remove();
    const auto& b = o_.box;
    const std::string path = b.boxType ? "assets/unpack/image9/image" + std::to_string(*b.boxType) + ".png" : b.imgPath;
    boxHeightNow_ = height + txtY;
    auto box = createNinePatchImgWithType({.imgPath = path,
                                           .cornerWidth = b.cornerWidth,
                                           .cornerHeight = b.cornerWidth,
                                           .width = b.boxWidth,
                                           .height = boxHeightNow_},
                                          platform::Parent(content_));
    // The tail stays from the earlier text, so the new box must go beneath it or it would cover
    // the overlap.
    box->toBack();
    boxImg_ = box;
    if (o_.canTouch && !o_.isTxtShow) {
        // Each rebuild makes new pieces, so the handler is attached again here. It holds a
        // reference that is checked on release, as the bubble may be gone by then.
        const auto self = selfRef(*this);
        for (const auto& piece : box->children())
            piece->addTouch([self](const platform::TouchEvent& e) {
                if (e.phase == platform::TouchPhase::Ended)
                    if (auto* bubble = self.get()) bubble->onRelease(e);
                return true;
            });
    }
    // The pop effect pivots where the tail meets the box: the parts stand in `content_`, offset by the pivot.
    const Vec2 pivot{o_.chat.chatX - 0.05 * b.boxWidth, boxHeightNow_ / 2};
    // With a box 300 wide and 70 high and `chatX` 0 the pivot is (-15, 35): the outer group moves
    // there and the inner one back by (15, -35), so at scale 1 nothing shifts. The pivot depends
    // on the height, so it is set anew for each box.
    chatGroup->x = pivot.x, chatGroup->y = pivot.y;
    content_->x = -pivot.x, content_->y = -pivot.y;
    placeTail();
}

void ChatBubble::placeTail() {
    auto* group = content_.get();
    if (!group) return;
    if (!tail_) {
        auto tail = frame::reLib().newImage(platform::Parent(*group),
                                            "assets/unpack/other/chat/" + std::to_string(o_.chat.chatType) + ".png");
        tail->anchorY = 0;
        if (o_.angleFlip) tail->xScale = -1;
        tail_ = tail;
    }
    // For a box 70 high and an overlap of 6, y is 35 - 6 = 29; anchored at its top, the tail
    // starts 6 above the box's lower edge.
    tail_->x = o_.chat.chatX + o_.offsetX;
    tail_->y = boxHeightNow_ / 2 - o_.chat.chatY;
}

void ChatBubble::showPlain(const std::string& text, double size, double width, toolkit::Colour colour) {
    auto t = frame::reLib().newText({.parent = platform::Parent(content_),
                                     .text = text,
                                     .width = width,
                                     .fontSize = size,
                                     .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*t, colour);
    tDialog = t;
}

// Needs `replaceMulText` to be set, which `setText` checks. The size is tried on the text with
// plain values filled in, because the placeholders differ in length from what is shown; from 26 it
// goes to 24, 22 and so on while the text exceeds `width` or `boxHeight` - `txtY`.
void ChatBubble::showRich(double size, double width, double txtY, toolkit::Colour colour) {
    const auto& rich = *o_.replaceMulText;
    frame::TextArgMap plain;
    for (const auto& [key, value] : rich.value) plain.emplace(key, value.str);
    const std::string measured = frame::sharpReplace(rich.text, plain, ui().langCode());
    while (size > kMinFont) {
        const Size s = textSize(measured, size, width);
        if (s.width <= width && s.height <= o_.box.boxHeight - txtY) break;
        size -= 2;
    }
    auto t = toolkit::translate::createReplaceMulText({.text = rich.text,
                                                       .tValue = rich.value,
                                                       .txtWidth = width + rich.addTextWidth,
                                                       .color = colour,
                                                       .fontSize = size},
                                                      platform::Parent(content_));
    tDialog = t;
}

void ChatBubble::showTyped(const std::string& text, double size, double txtX, double txtY, toolkit::Colour colour) {
    const double width = o_.box.boxWidth - 2 * txtX;
    auto t = toolkit::myUi::createTxtShow(
        {.text = text, .size = size, .width = width, .playTime = kTypeOutMs, .colorId = colour},
        platform::Parent(content_));
    // Anchored top left so that x and y name the text's corner: a box 300 wide with `txtX` 30
    // gives x = -120 and a width of 240, leaving 30 on both sides.
    t->anchorX = 0, t->anchorY = 0;
    t->x = -o_.box.boxWidth / 2 + txtX;
    t->y = -1.5 * txtY;
    tDialog = t;
}

void ChatBubble::setText(const ChatDialogConfig& config) {
    tDialog.remove();
    const auto& d = o_.dialogConfig;
    const double txtX = config.txtX.value_or(d.txtX.value_or(kDefaultTxtX));
    const double txtY = config.txtY.value_or(d.txtY.value_or(kFallbackTxtY));
    const auto colour = config.txtColor.value_or(d.txtColor.value_or(toolkit::Colour(kDefaultColour)));
    const double font = config.txtFont.value_or(d.txtFont.value_or(kDefaultFont));
    const std::string text = pickText(config.txt);
    const double width = o_.box.boxWidth - txtX;
    const double size = fitSize(text, font, width, txtY);
    rebuildBox(textHeight(text, size, width), d.txtY.value_or(kDefaultTxtY));
    // Typing wins over rich text and rich over plain, so `replaceMulText` has no effect while
    // `isTxtShow` is set.
    if (o_.isTxtShow)
        showTyped(text, size, txtX, txtY, colour);
    else if (o_.replaceMulText)
        showRich(size, width, txtY, colour);
    else
        showPlain(text, size, width, colour);
    if (o_.musicFunc) o_.musicFunc(randomIndex);
}

void ChatBubble::createEffect(ChatEffectOptions e) {
    auto* group = chatGroup.get();
    if (!group) return;
    group->isVisible = true;
    // Multiplies the present scale: from 1 the defaults give 0.5, which grows to 1.1 in 80 ms and
    // settles at 1 in 80 more.
    group->xScale *= e.xScale, group->yScale *= e.yScale;
    platform::Tween grow;
    grow.xScale = grow.yScale = 1.1, grow.time = e.time, grow.delay = e.delay;
    grow.easing = platform::ease::inQuad;
    const Ref<Group> target = chatGroup;
    grow.onComplete = [target, listener = std::move(e.touchListener)] {
        platform::Tween settle;
        settle.xScale = settle.yScale = 1, settle.time = 80;
        settle.onComplete = [target, listener] {
            // Cancelled before the listener runs, so that a pop started by the listener keeps its
            // own transitions.
            frame::reLib().cancelTransitions(Ref<platform::Object>(target));
            if (listener) listener();
        };
        frame::reLib().to(target, std::move(settle));
    };
    frame::reLib().to(chatGroup, std::move(grow));
    if (o_.isFade) animations().fadeEffect({.target = selfRef(*this), .time = kFadeInMs});
}

void ChatBubble::onRelease(const platform::TouchEvent& event) {
    ui().client().globalGroup().show_mask();
    // Lets the finalizer set in `build` lower the mask if the bubble goes before the pop ends. The
    // callback below clears the flag before it lowers the mask, so the finalizer does not lower it
    // a second time.
    blocking_ = true;
    const auto& d = o_.dialogConfig;
    setText({.txt = d.txt, .txtX = d.txtX, .txtFont = d.txtFont});
    const auto self = selfRef(*this);
    createEffect({.touchListener = [self, event] {
        auto* bubble = self.get();
        if (!bubble) return;
        if (bubble->o_.btnMusic) ui().play("common", "button");
        bubble->blocking_ = false;
        ui().client().globalGroup().hide_mask();
        if (bubble->o_.listener) bubble->o_.listener(event);
    }});
}

// Does nothing for a list of lines or a null owner. `p` runs down from the character count to -1,
// then starts again at the count: for "abc" the ticks give 2, 1, 0, -1, 3 and show "bc", "abc",
// "abc", "c", "c".
void ChatBubble::singleTextEffect(const Ref<platform::Object>& owner) {
    const auto* one = std::get_if<std::string>(&o_.dialogConfig.txt);
    if (!one || !owner) return;
    const std::string text = *one;
    const int count = int(utf8Count(text));
    auto p = std::make_shared<int>(count);
    const auto self = selfRef(*this);
    frame::reLib().delayedCall(kTailRevealMs,
                               [self, text, count, p] {
                                   auto* bubble = self.get();
                                   if (!bubble) return;
                                   *p = *p < 0 ? count : *p - 1;
                                   bubble->singleTextTick(text, count, *p);
                               },
                               {.iterations = 0, .owner = owner->owner()});
}

// Shows the text from character position p (1-based; 0 and 1 the whole text, -1 the last character) to its end.
void ChatBubble::singleTextTick(const std::string& text, int count, int p) {
    int from = p <= 1 ? (p < 0 ? count + p : 0) : p - 1;
    // An empty text gives `from` -1 when `p` is -1; the clamp brings it back to 0.
    from = std::clamp(from, 0, count);
    // A copy, so `dialogConfig` keeps the whole text for a later tap. Each tick is a full
    // `setText`, with a new box and a call of `musicFunc`.
    ChatDialogConfig config = o_.dialogConfig;
    config.txt = text.substr(utf8Offset(text, std::size_t(from)));
    setText(config);
}

Ref<ChatBubble> createChat(ChatOptions options) {
    auto bubble = platform::create<ChatBubble>(ui().stage());
    bubble->build(std::move(options));
    return bubble;
}

}  // namespace ost::gameUI::gameUi
