/*
 * Assembles small rows of icon, text and optional backdrop from display objects, working out
 * positions from the measured widths of the parts. An `ImageValue` keeps its options and the
 * icon's x after building, because the value is placed relative to both. Its setters then swap the
 * text or the icon without laying the row out again.
 */
#include "gameUI/icons/itemImageValues.hpp"

#include <fmt/format.h>

#include "frame/reLib.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Object;
using platform::Ref;
namespace common = toolkit::common;

namespace {

constexpr double kValueAfterIcon = 40;  ///< where a value starts without an explicit gap, from the icon's centre
constexpr double kBuyLabelSize = 36;
constexpr double kBuyIconShift = 0.15;  ///< of the button's width, leftwards

// A number or a path creates a new image on the stage, which the caller then moves into its group;
// a display object is handed back unchanged and may be empty.
Ref<Object> makeIcon(const ValueIcon& icon) {
    if (const auto* n = std::get_if<std::int64_t>(&icon))
        return frame::newImage(toolkit::ui().stage(), resourceIconPath(*n));
    if (const auto* path = std::get_if<std::string>(&icon)) return frame::newImage(toolkit::ui().stage(), *path);
    return std::get<Ref<Object>>(icon);
}

/// The backdrop, centred on the origin of `parent`; gives its width.
double addBackdrop(Group& parent, const ValueBg& bg, const toolkit::Colour& tint, double tintAlpha) {
    // Tint and alpha apply to the stretched frame alone: a picture keeps its own colours, and a
    // rounded rectangle brings its own colour and alpha.
    if (const auto* path = std::get_if<std::string>(&bg)) {
        auto img = frame::newImage(parent, *path);
        return img->width();
    }
    if (const auto* patch = std::get_if<NinePatchSpec>(&bg)) {
        auto np = createNinePatchImgWithType(*patch, platform::Parent(parent));
        common::setFillColor(*np, tint);
        np->alpha = tintAlpha;
        return np->targetSize().width;
    }
    const auto& round = std::get<ValueRoundBg>(bg);
    auto rect = platform::create<platform::RoundedRect>(parent, round.width, round.height, round.radius);
    common::setNewFontColorId(*rect, round.colorId);
    rect->alpha = round.alpha;
    return round.width;
}

}  // namespace

std::string resourceIconPath(std::int64_t number) { return fmt::format("assets/unpack/icon/res/{}.png", number); }

Ref<Group> show_text_image_value(const TextImageValueOptions& o) {
    auto g = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    auto label = common::createText(g, o.strs, 0, 0, o.size, o.color, 1);
    // `x` is the running right edge of the row. A label 50 wide and an icon 40 wide at scale 0.5
    // put the value at 70; without an icon it follows the label directly.
    double x = label->width();
    if (auto icon = o.icon.lock()) {
        g->insert(icon);
        // The caller's icon is re-anchored at its left middle to line up with the label, but keeps
        // its scale. A mirrored icon has a negative scale, hence the absolute value in the width.
        icon->anchorX = 0, icon->anchorY = 0.5;
        icon->x = x, icon->y = 0;
        x += icon->width() * std::abs(icon->xScale);
    }
    common::createText(g, o.value, x, 0, o.size, o.color, 1);
    return g;
}

void ImageValue::build(ImageValueOptions options) {
    o_ = std::move(options);
    x = o_.x, y = o_.y;
    if (o_.bg) {
        // The backdrop goes in first so that it lies beneath the icon and the value. Its width
        // puts the icon's x on its left edge: a 120 wide backdrop gives -60. Without one the icon
        // stays at 0.
        const double w = addBackdrop(*this, *o_.bg, o_.imgColor, o_.imgAlpha);
        iconX_ = -w / 2;
    }
    icon = makeIcon(o_.iconId);
    if (auto p = icon.lock()) {
        insert(p);
        if (o_.iconScale) p->xScale = p->yScale = *o_.iconScale;
        p->x = iconX_, p->y = 0;
    }
    lable = frame::newText({.parent = platform::Parent(*this),
                            .text = o_.value,
                            .width = o_.text_width.value_or(0),
                            .font = o_.fontFamily,
                            .fontSize = o_.fontSize});
    common::setNewFontColorId(*lable, o_.valueColor);
    // Needs the icon already scaled and the text already created, since it reads the one and moves
    // the other.
    placeValue();
}

void ImageValue::placeValue() {
    auto* ic = icon.get();
    const double iconHalf = ic ? ic->width() * std::abs(ic->xScale) / 2 : 0;
    // The value grows rightwards from a fixed start. An icon 60 wide at scale 0.5 has a half of
    // 15, so an `offsetX` of 8 starts the value 23 right of the icon's centre; without `offsetX`
    // it starts at 40 whatever the icon's width.
    if (o_.anchorX == 0) {
        common::setAnchor(*lable, 0, 0.5);
        lable->x = iconX_ + (o_.offsetX ? iconHalf + *o_.offsetX : kValueAfterIcon) + o_.txtPosX;
    } else {
        common::setAnchor(*lable, o_.anchorX, 0.5);
        // With a backdrop the value is anchored at the backdrop's centre, otherwise 40 right of
        // the icon's centre; `txtPosX` shifts either.
        lable->x = (o_.bg ? 0 : iconX_ + kValueAfterIcon) + o_.txtPosX;
    }
    lable->y = 0;
}

void ImageValue::SetValue(const std::optional<std::string>& value) {
    if (!value) return;
    // The text's position is not recalculated; a longer value extends from its anchor.
    lable->setText(*value);
}

// The new icon takes over position, scale and drawing order, so the old one must still be in the
// group when its index is read and is removed only afterwards. With no old icon the new one is
// added on top, unscaled. The value stays where it was, even if the new icon has another width.
void ImageValue::SetIcon(std::int64_t number, const std::optional<std::string>& value) {
    const auto old = icon.lock();
    auto fresh = frame::newImage(toolkit::ui().stage(), resourceIconPath(number));
    if (old) {
        fresh->x = old->x, fresh->y = old->y;
        fresh->xScale = old->xScale, fresh->yScale = old->yScale;
        insert(old->index() - 1, fresh.lock());
        old->removeSelf();
    } else {
        insert(fresh.lock());
    }
    icon = fresh;
    SetValue(value);
}

Ref<ImageValue> show_image_image_value(ImageValueOptions options) {
    auto g = platform::create<ImageValue>(platform::Parent(toolkit::ui().stage()));
    g->build(std::move(options));
    return g;
}

Ref<Group> getBuyBtn(BuyBtnOptions o) {
    auto g = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    auto inside = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    auto icon = frame::newImage(inside, fmt::format("assets/unpack/icon/props/icon/{}.png", o.ItemId));
    icon->xScale = icon->yScale = o.insideScale;
    auto btn = toolkit::myWidget::newButton({.parent = g,
                                             .default_ = std::string(toolkit::myWidget::kBtn2),
                                             .expand = inside,
                                             .text = o.buyNum,
                                             .fontSize = kBuyLabelSize,
                                             .onRelease = o.listener});
    // The shift depends on the button's width, so it can only follow its creation. A button 200
    // wide moves the icon 30 to the left; an `addX` of 10 reduces that to 20.
    if (auto* b = btn.get()) inside->x -= b->width() * kBuyIconShift - o.addX;
    return g;
}

}  // namespace ost::gameUI::gameUi
