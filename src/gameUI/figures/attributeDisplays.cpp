/*
 * Builds the display groups for a minister's attributes and combat power, each made on the stage
 * and handed back for the caller to place. The four-value panel takes its icons from the
 * single-icon builder, which asks the minister module whether to light the plate. The heading
 * strip is made in two steps: build creates the ornaments, then updateText writes the heading and
 * places them around its measured width. A new heading therefore has to go through updateText, not
 * straight to the text object.
 */
#include "gameUI/figures/attributeDisplays.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "gameUI/icons/itemImageValues.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/ministerMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeadingY = 80, kPatternOverlap = 5, kLineMargin = 50, kPowerPatternGap = 130;
constexpr double kSecondRowBelow = 70, kColumnGap = 300, kWideColumnGap = 370;

// The module answers with one number or a list. One number lights only its own attribute and only
// from 1 to 4, so a 5 or 7 lights no plate; a list such as {1, 3} lights both 1 and 3.
bool isSpeciality(int attribute, std::int64_t ministerId) {
    const auto type = frame::mod<modules::MinisterMod>().getSpecialityType(ministerId, true);
    if (const auto* one = std::get_if<int>(&type)) return *one >= 1 && *one <= 4 && *one == attribute;
    const auto& list = std::get<std::vector<int>>(type);
    return std::find(list.begin(), list.end(), attribute) != list.end();
}

}  // namespace

Ref<Group> getMinisterAttriIcon(int attribute, std::optional<std::int64_t> ministerId, bool speciality) {
    auto g = platform::create<Group>(ui().stage());
    const bool lit = ministerId ? isSpeciality(attribute, *ministerId) : speciality;
    frame::newImage(Parent(g), fmt::format("assets/unpack/other/attr_bg/{}.png", lit ? 2 : 1));
    if (lit) playSprite(*g, "minister_speciality");
    frame::newImage(Parent(g), fmt::format("assets/unpack/icon/attribute/{}.png", attribute));
    return g;
}

Ref<MinisterAttribute> getMinisterAttribute(const std::array<std::int64_t, 4>& values,
                                            std::optional<std::int64_t> ministerId, bool wide) {
    auto panel = platform::create<MinisterAttribute>(ui().stage());
    for (int a = 1; a <= 4; ++a) {
        auto row = show_image_image_value({.iconId = getMinisterAttriIcon(a, ministerId),
                                           .value = std::to_string(values[a - 1]),
                                           .valueColor = 26,
                                           .fontSize = 30,
                                           .anchorX = 0,
                                           .bg = ValueBg(NinePatchSpec{.imgPath = "assets/unpack/image9/base4.png",
                                                                       .cornerWidth = 18,
                                                                       .cornerHeight = 15,
                                                                       .width = 230,
                                                                       .height = 39})});
        panel->insert(row.lock());
        // Even numbers take the right column and numbers above 2 the second row, so 1 to 4 land at
        // (0, 0), (300, 0), (0, 70) and (300, 70); wide moves the right column to 370.
        row->x = (a % 2 == 0) ? (wide ? kWideColumnGap : kColumnGap) : 0;
        row->y = a > 2 ? kSecondRowBelow : 0;
        panel->attributeTable[a - 1] = row;
    }
    return panel;
}

void AttributeCompo::build(AttributeCompoOptions options) {
    o_ = std::move(options);
    leftPattern = frame::newImage(Parent(*this), o_.imgPatternUrl);
    leftPattern->xScale = -1;
    rightPattern = frame::newImage(Parent(*this), o_.imgPatternUrl);
    if (o_.isLine) {
        const double patternW = leftPattern->width();
        // With a half screen of 320, a pattern of 60 and a heading of 100 the line gets 320 - 60 -
        // 50 - 50 = 160. A long heading can push this below zero, hence the floor of 1 below.
        // updateText later moves the lines but keeps this length.
        const double length =
            ui().HALF_W() - patternW - (o_.text ? toolkit::measureText(*o_.text, 30).width / 2 : 0) - kLineMargin;
        leftLine = toolkit::myUi::createShadeBar(
            {.width = std::max(1.0, length), .height = 1, .color1 = 315, .shadeType = 3}, Parent(*this));
        rightLine = toolkit::myUi::createShadeBar(
            {.width = std::max(1.0, length), .height = 1, .color1 = 315, .shadeType = 4}, Parent(*this));
    }
    if (o_.isShowPower) {
        auto plate = getPowerCompo(o_.textPower);
        insert(plate.lock());
        power = plate;
        // This layout around the origin lasts only without a heading; otherwise updateText moves
        // patterns and plate to the heading.
        const double w = leftPattern->width();
        leftPattern->x = -w - kPowerPatternGap, rightPattern->x = w + kPowerPatternGap;
        leftPattern->y = rightPattern->y = 0;
    }
    if (o_.text) {
        // Starts empty and is filled through updateText, so first and later headings share one
        // layout. Lines and plate must exist by now, as updateText places only those it finds.
        txtTotalAtr = colouredText(*this, "", 30, o_.colorId);
        updateText(*o_.text);
    }
}

void AttributeCompo::updateText(const std::string& text) {
    auto* t = txtTotalAtr.get();
    if (!t) return;
    auto& u = ui();
    const double cx = u.HALF_W();
    t->setText(text);
    t->x = cx, t->y = kHeadingY;
    // The background's width follows the text, so it is made anew for each heading and sent behind
    // it again.
    bgAttr.remove();
    if (o_.isHaveBg) {
        bgAttr = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base4.png",
                                             .cornerWidth = 18,
                                             .cornerHeight = 15,
                                             .width = t->width() + 30,
                                             .height = 39},
                                            Parent(*this));
        toolkit::common::setFillColor(*bgAttr, toolkit::Colour(201));
        bgAttr->alpha = 0.15;
        bgAttr->x = cx, bgAttr->y = kHeadingY;
        bgAttr->toBack();
    }
    // With cx 320, tw 100 and pw 60 the left pattern is centred at 320 - 50 - 60 + 5 = 215 and
    // covers 185 to 245; a line of 160 is centred at 215 - 30 - 80 = 105 and so ends at 185, where
    // the pattern begins. The right side mirrors this.
    const double pw = leftPattern->width(), tw = t->width();
    leftPattern->x = cx - tw / 2 - pw + kPatternOverlap;
    rightPattern->x = cx + tw / 2 + pw - kPatternOverlap;
    leftPattern->y = rightPattern->y = kHeadingY;
    if (auto* l = leftLine.get()) l->x = leftPattern->x - pw / 2 - l->width() / 2, l->y = kHeadingY;
    if (auto* r = rightLine.get()) r->x = rightPattern->x + pw / 2 + r->width() / 2, r->y = kHeadingY;
    if (auto* p = power.get()) p->x = cx, p->y = kHeadingY;
}

Ref<AttributeCompo> getAttributeCompo(AttributeCompoOptions options) {
    auto strip = platform::create<AttributeCompo>(ui().stage());
    strip->build(std::move(options));
    return strip;
}

Ref<PowerCompo> getPowerCompo(const std::string& text) {
    auto g = platform::create<PowerCompo>(ui().stage());
    auto icon = frame::newImage(Parent(g), "assets/unpack/icon/res/power.png");
    g->txtPower = toolkit::myUi::strokeText({.str = text,
                                             .size = 33,
                                             .color1 = 3,
                                             .color2 = 8,
                                             .anchorX = 0,
                                             .gradient = true,
                                             .gradientColor1 = 29,
                                             .gradientColor2 = 28},
                                            Parent(g));
    g->txtPower->x = 30;
    // The pair is centred on the group's origin.
    const double left = -icon->width() / 2, right = 30 + g->txtPower->width();
    // An icon 40 wide and a text 100 wide span -20 to 130, so both shift by -55 and span -75 to
    // 75.
    const double shift = -(left + right) / 2;
    icon->x += shift, g->txtPower->x += shift;
    return g;
}

}  // namespace ost::gameUI::gameUi
