/*
 * Builds a popup box in one pass: `build` works out the edges of the box first, then places the
 * title band, the content area and the buttons from them. A button runs the caller's callback and
 * then normally closes the box through `destory`. Boxes come from `newPopBox`, since
 * `buildButtons` calls `shared_from_this`, which needs an object already under shared ownership.
 */
#include "toolkit/widgets/popupWgt.hpp"

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::popupWgt {

using platform::Ref;

namespace {
// The top and bottom insets add up to 185, so a change to the top one alone shifts the content
// area without changing its height.
constexpr double kContentTopInset = 82, kContentBottomInset = 185 - 82, kContentSideInset = 5;
constexpr double kBandWidth = 626, kBandHeight = 50, kBandY = 42;
constexpr double kTitleWidth = 430, kTitleSize = 33;
constexpr double kButtonsUp = 52, kButtonsApart = 153;
constexpr double kBackingRadius = 12;

Color faded(int id, double alpha) {
    Color c = toColor(Colour(id));
    c.a = float(alpha);
    return c;
}

// For the default 688 x 500 box, `top` is -250, `contentTop` -168, `contentHeight` 315,
// `contentBottom` 147 and `contentWidth` 678. `centerX` and `centerY` stay 0, as the origin is the
// centre.
Bound boundOf(double w, double h) {
    Bound b{};
    b.top = -h / 2, b.bottom = h / 2, b.left = -w / 2, b.right = w / 2, b.width = w, b.height = h;
    b.contentTop = -h / 2 + kContentTopInset;
    b.contentHeight = h - kContentTopInset - kContentBottomInset;
    b.contentBottom = b.contentTop + b.contentHeight;
    b.contentLeft = -w / 2 + kContentSideInset, b.contentRight = w / 2 - kContentSideInset;
    b.contentWidth = w - 2 * kContentSideInset;
    return b;
}
}  // namespace

Ref<PopBox> newPopBox(PopBoxOptions o) {
    auto box = platform::create<PopBox>(o.parent ? platform::Parent(o.parent) : platform::Parent(ui().stage()));
    box->build(std::move(o));
    return box;
}

void PopBox::build(PopBoxOptions o) {
    // Only style 1 is accepted; another value throws before any part is added to the box.
    if (o.style != 1) throw std::invalid_argument("popup box style " + std::to_string(o.style));
    name = "popBox";
    const double w = o.bgWidth, h = o.bgHeight;
    bound_ = boundOf(w, h);
    myUi::createMaskLayer({.x = 0, .y = 0, .alpha = 0.01, .parent = platform::Parent(*this)});
    // Four units narrower on each side and five lower at top and bottom, so that its edges stay
    // inside the frame picture of the full size.
    auto backing = platform::create<platform::RoundedRect>(*this, w - 8, h - 10, kBackingRadius);
    backing->setFillColor(faded(321, 0.9));
    myUi::createRegularNinePatchImage(
        {.imgPath = "assets/unpack/image9/image6.png", .cornerWidth = 40, .cornerHeight = 40, .width = w, .height = h},
        platform::Parent(*this));
    auto band =
        platform::create<platform::Image>(*this, "assets/unpack/other/gradient/7.png", Size{kBandWidth, kBandHeight});
    band->y = bound_.top + kBandY;
    // The size is settled before the text is made, so that a long title is fitted to
    // `kTitleWidth`.
    const double size = common::reduceFontSize({.label = o.titleStr, .size = kTitleSize, .limitWidth = kTitleWidth});
    auto title = myUi::strokeText({.str = o.titleStr,
                                   .size = size,
                                   .color1 = 103,
                                   .color2 = 1011,
                                   .difxy = 2,
                                   .gradient = true,
                                   .gradientColor1 = 103,
                                   .gradientColor2 = 104},
                                  platform::Parent(*this));
    title->y = band->y;
    auto content = platform::create<platform::Rectangle>(*this, bound_.contentWidth, bound_.contentHeight);
    content->setFillColor(faded(207, 0.75));
    content->y = bound_.contentTop + bound_.contentHeight / 2;
    buildButtons(o);
}

void PopBox::buildButtons(const PopBoxOptions& o) {
    auto self = Ref<PopBox>(std::static_pointer_cast<PopBox>(shared_from_this()));
    auto make = [&](const PopButtonCfg& cfg, std::string_view face, std::string_view key, double x, bool isOk) {
        myWidget::newButton({.parent = self,
                             .default_ = cfg.default_.value_or(std::string(face)),
                             .x = x,
                             .y = bound_.bottom - kButtonsUp,
                             .defaultScale = cfg.defaultScale.value_or(0.9),
                             .text = cfg.text.value_or(ui().langFile(key)),
                             .onRelease = [self, l = cfg.onRelease, isOk] {
                                 // The callback runs while the box still exists. Without one,
                                 // `keep` is false and the button simply closes the box. The
                                 // callback is captured by copy because the options are gone by
                                 // the time of a press.
                                 const bool keep = l ? l() : false;
                                 if (!(isOk && keep)) self->destory();
                             }});
    };
    // Another `btnType` gives no buttons, and the caller then has to close the box itself.
    if (o.btnType == 1) {
        make(o.okBtnCfg, myWidget::kBtn2, "Public_Go", 0, true);
    } else if (o.btnType == 2) {
        make(o.cancelBtnCfg, myWidget::kBtn4, "Ui_NetPopup_ButtonText_Cancel", -kButtonsApart, false);
        make(o.okBtnCfg, myWidget::kBtn2, "Public_Go", kButtonsApart, true);
    }
}

void PopBox::destory() { common::cleanGroups(Ref<platform::Object>(shared_from_this())); }

}  // namespace ost::toolkit::popupWgt
