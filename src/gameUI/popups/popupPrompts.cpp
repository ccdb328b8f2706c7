/*
 * Builds three modal prompts: a popup closed by a tap outside it or by the back key, a tip with
 * one button, and a tip with OK and close buttons. In all of them a touch-catching layer comes
 * first, then the background, then whatever lies on it, since later children are drawn above
 * earlier ones. The first popup closes through onClose and a hide animation, whereas the tips run
 * the pressed button's listener and remove themselves at once. Both tips share one layout rule:
 * their content group sits above the screen's centre and the frames are shifted down by the same
 * amount.
 */
#include <stdexcept>

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr std::string_view kOkButton = "assets/unpack/button/btn2.png";
// With a half height of 320 the group is at 270, and frames at y 50 inside it are centred on 320
// again. Positions measured from the frame therefore start from this value.
constexpr double kContentAbove = 50;  // the content's origin lies this far above the frame's centre

/// A rectangle twice the screen's size that swallows touches.
Ref<platform::Rectangle> swallowLayer(Group& parent) {
    // The layer is centred on the popup, which may stand anywhere through xBox and yBox. At twice
    // the screen's size it still covers the whole screen for any centre on it: for a width of 1000
    // and x = 0 it reaches from -1000 to 1000.
    auto& u = ui();
    auto layer = platform::create<platform::Rectangle>(platform::Parent(parent), u.SCREEN_W() * 2, u.SCREEN_H() * 2);
    layer->alpha = 0.01;
    layer->addTouch([](const platform::TouchEvent&) { return true; });
    layer->addTap([](const platform::TapEvent&) { return true; });
    return layer;
}

// Returning true marks the event as handled, so a tap on the background does not fall through to
// the mask, which would close the popup.
void swallowTouches(platform::Object& object) {
    object.addTouch([](const platform::TouchEvent&) { return true; });
    object.addTap([](const platform::TapEvent&) { return true; });
}

// Creates the background from a nine-patch description or a picture path, or takes over a ready
// object. The first two are made to swallow touches here.
Ref<platform::Object> makeBackground(const PopupBg& bg, Group& parent) {
    if (const auto* spec = std::get_if<NinePatchSpec>(&bg)) {
        auto patch = createNinePatchImgWithType(*spec, platform::Parent(parent));
        // The listeners go on the pieces of the patch, not on the group that holds them.
        for (const auto& piece : patch->children()) swallowTouches(*piece);
        return patch;
    }
    if (const auto* path = std::get_if<std::string>(&bg)) {
        auto image = frame::newImage(platform::Parent(parent), *path);
        swallowTouches(*image);
        return image;
    }
    // A ready object is inserted as it is, without listeners, so how it treats touches is up to
    // its creator. If it no longer exists, nothing is inserted and the returned reference is
    // empty.
    auto object = std::get<Ref<platform::Object>>(bg);
    if (auto shared = object.lock()) parent.insert(shared);
    return object;
}

// Needs an object already owned by a shared pointer, so it cannot be used from a constructor.
template <class T>
Ref<T> selfRef(T& object) {
    return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

}  // namespace

// ---- The popup without close button

void PopupNotCloseBtn::build(PopupBoxNotCloseBtnOptions options) {
    o_ = std::move(options);
    if (!o_.popupBg) throw std::invalid_argument("createPopupBoxNotCloseBtn: the background is required");
    auto& u = ui();
    x = o_.xBox.value_or(u.HALF_W());
    // offsetY is added to a given yBox as well as to the default centre: 320 with an offset of -40
    // gives 280.
    y = o_.yBox.value_or(u.HALF_H()) + o_.offsetY;
    animations().applyShowPopup({.target = selfRef(*this)});
    if (auto* parent = o_.parent.get()) parent->insert(shared_from_this());
    swallowLayer(*this);
    const auto self = selfRef(*this);
    // Shared by the mask and the back key. It looks the popup up again when it runs, because the
    // popup may be gone by then.
    const auto close = [self] {
        if (auto* popup = self.get()) popup->onClose();
    };
    toolkit::myUi::createMaskLayer({.x = 0,
                                    .y = 0,
                                    .width = u.SCREEN_W() * 2,
                                    .height = u.SCREEN_H() * 2,
                                    .alpha = o_.bgAlpha,
                                    .parent = platform::Parent(*this),
                                    .maskListener = close});
    // The entry is kept so that onClose can take it out again; it is also registered with the
    // popup as its owner.
    backEntry_ = u.back().addEvent(close, owner());
    bgBox = makeBackground(*o_.popupBg, *this);
    // Both frames are optional and lie above bgBox, with frameBg above otherBg.
    for (const auto* spec : {&o_.otherBg, &o_.frameBg})
        if (*spec) createNinePatchImgWithType(**spec, platform::Parent(*this));
}

void PopupNotCloseBtn::onClose() {
    // Both the mask and the back key can ask for a close; a repeated request during the hide
    // animation is dropped so that the listener runs once.
    if (closing_ || !exists()) return;
    closing_ = true;
    // Taken out before the animation starts, so a back press meanwhile no longer reaches this
    // popup. PopupBox differs: it disables the back key altogether until it has closed.
    ui().back().removeEvent(backEntry_);
    const auto self = selfRef(*this);
    animations().applyHidePopup({.target = self, .finishListener = [self] {
                                     auto* popup = self.get();
                                     // If the popup was removed during the animation,
                                     // closeListener is not called.
                                     if (!popup) return;
                                     if (popup->o_.closeListener) popup->o_.closeListener();
                                     popup->removeSelf();
                                 }});
}

Ref<PopupNotCloseBtn> createPopupBoxNotCloseBtn(PopupBoxNotCloseBtnOptions options) {
    auto popup = platform::create<PopupNotCloseBtn>(ui().stage());
    popup->build(std::move(options));
    return popup;
}

// ---- The tip prompt

namespace {

// The fill comes first and the border second, 8 units larger both ways: a bgHeight of 300 gives
// 722 by 292 inside 730 by 300, a rim of 4 on each side.
std::vector<NinePatchSpec> standardTipFrames(double bgHeight) {
    return {{.imgPath = "assets/unpack/image9/base1.png",
             .cornerWidth = 12,
             .cornerHeight = 12,
             .width = 722,
             .height = bgHeight - 8},
            {.imgPath = "assets/unpack/image9/image6.png",
             .cornerWidth = 50,
             .cornerHeight = 50,
             .width = 730,
             .height = bgHeight}};
}

Ref<platform::Text> centredText(Group& parent, const std::string& text, double size, double width,
                                const toolkit::Colour& colour) {
    auto t = toolkit::common::newText({.parent = platform::Parent(parent),
                                       .text = text,
                                       .size = size,
                                       .width = width,
                                       .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*t, colour);
    return t;
}

// Fits the message and, if there is one, the smaller line beneath it. Without btmStr the message
// keeps its centred place and just the row limit applies.
void layOutTipMessage(TipPrompt& prompt, const TipPromptOptions& o, double frameTop) {
    auto& message = *prompt.message;
    if (o.limitRow)
        toolkit::common::adaptText({.textObj = &message, .size = o.fontSize, .width = o.textWidth, .row = o.limitRow});
    if (!o.btmStr) return;
    // Worked out afresh from o.fontSize, so with a bottom line this size replaces the one chosen
    // for limitRow.
    message.setFontSize(
        toolkit::common::reduceFontSize({.label = o.str, .size = o.fontSize, .limitWidth = 640, .limitHeight = 60}));
    // Hung from its top edge, so that further lines grow downwards. A bgHeight of 300 gives a
    // frameTop of 50 - 150 = -100 and a message at -60.
    message.anchorY = 0;
    message.y = frameTop + 40;
    const double lineSize = toolkit::common::reduceFontSize({.label = *o.btmStr, .size = 20, .limitWidth = 640});
    auto line = centredText(*prompt.content_group, *o.btmStr, lineSize, 0, 1001);
    // Below a message of one line; a message that wraps pushes it down by its further lines.
    const double oneLine = toolkit::measureText(o.str, message.fontSize()).height;
    // With the message at -60, one line of 30 and a wrapped height of 60, the line goes to -60 +
    // 50 + 30 = 20. The zero floor keeps it from moving up when the message measures less than one
    // line.
    line->y = message.y + 50 + std::max(0.0, message.height() - oneLine);
}

}  // namespace

Ref<TipPrompt> createTipPrompt(TipPromptOptions o) {
    auto& u = ui();
    auto prompt = platform::create<TipPrompt>(u.stage());
    toolkit::myUi::createMaskLayer({.alpha = o.alpha, .parent = platform::Parent(prompt)});
    prompt->content_group = platform::create<Group>(platform::Parent(prompt));
    auto& content = *prompt->content_group;
    content.x = u.HALF_W(), content.y = u.HALF_H() - kContentAbove;
    // type_data replaces both standard frames, but the message and the button are still placed by
    // bgHeight, so the two have to agree.
    const auto frames = o.type_data.value_or(standardTipFrames(o.bgHeight));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto layer = createNinePatchImgWithType(frames[i], platform::Parent(content));
        layer->y = kContentAbove;
        // The innermost layer alone is tinted; the frames above it keep their own colours.
        if (i == 0) toolkit::common::setFillColor(*layer, toolkit::Colour(304));
    }
    prompt->message = centredText(content, o.str, o.fontSize, o.textWidth, o.strColor);
    layOutTipMessage(*prompt, o, kContentAbove - o.bgHeight / 2);
    const Ref<TipPrompt> self = prompt;
    // Its lower edge ends 40 units above the frame's bottom: a bgHeight of 300 gives 50 + 150 - 40
    // = 160, before btnPosY.
    prompt->button =
        toolkit::myWidget::newButton({.parent = prompt->content_group,
                                      .default_ = kOkButton,
                                      .anchorY = 1,
                                      .y = kContentAbove + o.bgHeight / 2 - 40 + o.btnPosY,
                                      .text = o.btnText.value_or(u.langFile("Ui_GameUi_CreateTipPrompt_Btn_Determine")),
                                      .fontSize = 30,
                                      .textColor = 1001,
                                      .onRelease = [self, listener = o.btnListener] {
                                          // The listener runs first, while the prompt still
                                          // exists; the prompt then goes without a hide animation.
                                          if (listener) listener();
                                          self.remove();
                                      }});
    // The content alone is animated; the mask is a sibling and shows at once.
    if (o.isPop) animations().applyShowPopup({.target = prompt->content_group, .easing = o.easing});
    return prompt;
}

// ---- The tip prompt with OK and close buttons

Ref<TipPrompt2> createTipPrompt2(TipPrompt2Options o) {
    auto& u = ui();
    auto prompt = platform::create<TipPrompt2>(o.parent ? platform::Parent(o.parent) : platform::Parent(u.stage()));
    toolkit::myUi::createMaskLayer({.parent = platform::Parent(prompt)});
    prompt->content_group = platform::create<Group>(platform::Parent(prompt));
    auto& content = *prompt->content_group;
    content.x = u.HALF_W(), content.y = u.HALF_H() - kContentAbove;
    const struct {
        int number;
        // Drawn from first to last, so the third lies on top and is the largest: for a bgHeight of
        // 300 the sizes are 660 by 300, 640 by 280 and 670 by 310.
        double cw, ch, w, h;
    } layers[] = {
        {149, 18, 15, 660, o.bgHeight}, {150, 80, 80, 640, o.bgHeight - 20}, {151, 90, 90, 670, o.bgHeight + 10}};
    for (const auto& l : layers) {
        auto layer =
            createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image" + std::to_string(l.number) + ".png",
                                        .cornerWidth = l.cw,
                                        .cornerHeight = l.ch,
                                        .width = l.w,
                                        .height = l.h},
                                       platform::Parent(content));
        layer->y = kContentAbove;
    }
    auto message = centredText(content, o.str.value_or(u.langFile("Public_DiamonTips1")), 28, 560, o.colorId);
    frame::reverseUI::setTextAnchorX(*message, 0);  // inside the frame once a right-to-left screen is mirrored
    message->anchorY = 0;
    // Left edge of the text: with a width of 560 it runs from -285 to 275, inside a frame that
    // reaches 335 to either side.
    message->x = -285, message->y = o.txtPosY;
    // Has to match the third entry of `layers`, because both buttons are placed by the outermost
    // frame.
    const double outerW = 670, outerH = o.bgHeight + 10;
    const Ref<TipPrompt2> self = prompt;
    // With btnPosY 0 the button's lower edge lies on the frame's bottom edge; a negative value
    // lifts it into the frame.
    prompt->btnOk =
        toolkit::myWidget::newButton({.parent = prompt->content_group,
                                      .default_ = kOkButton,
                                      .anchorY = 1,
                                      .y = kContentAbove + outerH / 2 + o.btnPosY,
                                      .text = o.okText.value_or(u.langFile("Ui_GameUi_CreateTipPrompt2_Btn_Determine")),
                                      .fontSize = 28,
                                      .onRelease = [self, o] {
                                          if (o.okListener) o.okListener();
                                          // Opening the recharge page comes after the OK listener
                                          // and needs the hook to be set; without it the prompt
                                          // simply closes.
                                          if (o.isIngots) {
                                              if (const auto& open = gameUiHooks().openRecharge)
                                                  open(o.rechargeBackListener);
                                          }
                                          self.remove();
                                      }});
    // The face is made first because its size decides the place: its right edge stands 3 units and
    // its top edge 7 units outside the frame, the same overhang PopupBox gives its standard frame.
    auto face = getButtonImage({.action = "close", .color = FaceColor::red, .scale = 0.75});
    const Size faceSize = face->size();
    prompt->btnClose = toolkit::myWidget::newButton({.parent = prompt->content_group,
                                                     .default_ = face,
                                                     .x = outerW / 2 + 3 - faceSize.width / 2,
                                                     .y = kContentAbove - outerH / 2 - 7 + faceSize.height / 2,
                                                     .onRelease = [self, cancel = o.cancelListener] {
                                                         if (cancel) cancel();
                                                         self.remove();
                                                     }});
    // Words too long for the room above the OK button take a smaller size.
    const double room = prompt->btnOk->contentBounds().yMin - message->contentBounds().yMin - 4;
    // Measured after the OK button is made, since its top edge is the limit. With the message's
    // top at 10 and the button's at 150, `room` is 136 and the text is shrunk to fit 131. The top
    // edge stays put because of anchorY 0, so shrinking pulls up the bottom.
    if (message->contentBounds().yMax > prompt->btnOk->contentBounds().yMin - 4)
        message->setFontSize(toolkit::common::reduceFontSize(
            {.textObj = message.get(), .size = 28, .limitWidth = 560, .limitHeight = room - 5}));
    animations().applyShowPopup({.target = prompt->content_group});
    return prompt;
}

}  // namespace ost::gameUI::gameUi
