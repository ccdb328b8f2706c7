/*
 * Draws a title by its style name: newTitle makes an empty group, and one branch fills it with
 * pictures, sprites and, in most styles, a text. Coordinates count from the group's origin, and
 * creation order decides what covers what. Some styles also put ornaments into the group under the
 * frame, which are then not children of the returned title.
 */
#include "toolkit/widgets/titleWgt.hpp"

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::toolkit::titleWgt {

using platform::Group;
using platform::Image;
using platform::Ref;

// Fields already set win, so with several merges the first source has priority: an own fontSize of
// 40 stays 40 when the defaults say 30, while a missing colour is taken over.
void TitleCfg::mergeFrom(const TitleCfg& d) {
    if (!text) text = d.text;
    if (!fontSize) fontSize = d.fontSize;
    if (!scale) scale = d.scale;
    if (!color) color = d.color;
    if (!color1) color1 = d.color1;
    if (!color2) color2 = d.color2;
    if (!gradientColor1) gradientColor1 = d.gradientColor1;
    if (!gradientColor2) gradientColor2 = d.gradientColor2;
}

namespace {

// The smaller plate scale is for T1 and T2, which draw the T4 plate over a larger picture.
constexpr double kT4Scale = 0.87, kT4InT1Scale = 0.77;
constexpr double kT3PlateExtra = 250, kT3PlateHeight = 54;
constexpr double kT8FitWidth = 248;

Ref<Image> picture(const Ref<Group>& parent, std::string_view path, double x, double y) {
    auto img = platform::create<Image>(parent, path);
    img->x = x, img->y = y;
    return img;
}

// Copies only the fields that are set, so each missing one keeps the default of StrokeTextOptions.
// A missing text becomes an empty string.
txtWgt::StrokeTextWidget strokeTitle(const Ref<Group>& g, const TitleCfg& c, double y) {
    txtWgt::StrokeTextOptions o{.parent = g, .text = c.text.value_or(""), .y = y};
    if (c.fontSize) o.fontSize = *c.fontSize;
    if (c.color1) o.color1 = *c.color1;
    if (c.color2) o.color2 = *c.color2;
    if (c.gradientColor1) o.gradientColor1 = *c.gradientColor1;
    if (c.gradientColor2) o.gradientColor2 = *c.gradientColor2;
    return txtWgt::newStrokeText(std::move(o));
}

void drawT4(const Ref<Group>& g, const TitleCfg& c, double scale) {
    auto plate = picture(g, OTHER15, 0, 0);
    // Only the plate is scaled; the text is its sibling and keeps its font size.
    plate->xScale = plate->yScale = scale;
    strokeTitle(g, c, -13);
}

void drawT3(const Ref<Group>& g, const TitleCfg& c) {
    // The text comes first because the plate is sized from it: a text 120 wide gets a plate of 120
    // + 250 = 370.
    auto text = txtWgt::newText({.parent = g,
                                 .text = c.text.value_or(""),
                                 .fontSize = c.fontSize.value_or(28),
                                 .color = c.color.value_or(1001)});
    auto plate = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image40.png",
                                                    .cornerWidth = 120,
                                                    .cornerHeight = 27,
                                                    .width = text->width() + kT3PlateExtra,
                                                    .height = kT3PlateHeight},
                                                   platform::Parent(g));
    // The plate was created after the text and would cover it without this.
    plate->toBack();
}

/// A ribbon whose bottom edge lies on the title point and its mirror one frame height lower.
void drawRibbon(const Ref<Group>& under, std::string_view path, double frameHeight) {
    auto top = picture(under, path, 0, 0);
    top->anchorY = 1;
    // The negative scale flips the picture about its anchored edge, so it hangs down from the
    // frame's lower edge. With a picture 80 high and a frame of 600, the upper ribbon covers -80
    // to 0 and the lower one 600 to 680.
    auto bottom = picture(under, path, 0, frameHeight);
    bottom->anchorY = 1;
    bottom->yScale = -1;
}

void drawT5(const Ref<Group>& g, const Ref<Group>& under, const TitleCfg& c) {
    // The light goes into the group under the frame, while the other parts go into the title
    // group.
    auto light = under ? createSprite(*under, "light9") : Ref<platform::Object>{};
    light->xScale = light->yScale = 3;
    auto victory = createSprite(*g, "victory_bg");
    victory->xScale = victory->yScale = 1.25;
    victory->y = -42;
    light->y = -42;
    strokeTitle(g, c, 53);
}

void drawT6(const Ref<Group>& g, const Ref<Group>& under, const TitleCfg& c) {
    auto light = under ? createSprite(*under, "light1") : Ref<platform::Object>{};
    light->xScale = light->yScale = 2.5;
    light->y = -230;
    picture(g, "assets/unpack/other/award_box/reward_effect.png", 0, -75);
    picture(g, "assets/unpack/other/other13.png", 0, 0);
    strokeTitle(g, c, -20);
}

void drawT8(const Ref<Group>& g, const TitleCfg& c) {
    auto effect = picture(g, "assets/unpack/other/award_box/reward_effect.png", 0, -75);
    common::setFillColor(*effect);
    picture(g, "assets/unpack/other/other77.png", 0, 0);
    // The text is made at its normal size first and then fitted to a width of 248.
    strokeTitle(g, c, -20).setAdapt({.width = kT8FitWidth});
}

void drawT9(const Ref<Group>& g, const TitleCfg& c) {
    auto& s = ui().scheduler();
    auto left = picture(g, "assets/unpack/other/other99.png", -50, -20);
    auto flag = picture(g, "assets/unpack/other/other67.png", 0, 0);
    // With its anchor in the left top corner, the flag turns about that corner in the animation
    // below.
    common::setAnchor(*flag, 0, 0);
    flag->x = left->x + left->width() / 2 - 50, flag->y = -14;
    auto tassel = picture(g, "assets/unpack/other/other68.png", flag->x + 69, flag->y + 43);
    // Anchored at the middle of its top edge, the tassel swings from the point where it hangs on
    // the flag.
    common::setAnchor(*tassel, 0.5, 0);
    s.to(flag, {.rotation = 15, .time = 300});
    // The tassel is a sibling of the flag, so the turn does not carry it along and it must be
    // moved as well. Turning (69, 43) by 15 degrees gives about (56, 59), close to the tassel's
    // new offset of (54, 63).
    s.to(tassel, {.x = tassel->x - 15, .y = tassel->y + 20, .time = 300});
    // Starts at 100 and lasts 200, so it ends together with the two movements of 300.
    s.to(tassel, {.rotation = -8, .delay = 100, .time = 200});
    strokeTitle(g, c, 50);
}

}  // namespace

Ref<TitleWidget> newTitle(const TitleOptions& o) {
    auto title = platform::create<TitleWidget>(o.parent ? platform::Parent(o.parent) : platform::Parent(ui().stage()));
    title->name = "title" + o.style;
    title->style = o.style;
    Ref<Group> g = title;
    const auto& c = o.titleCfg;
    const std::string& s = o.style;
    // A style without a branch, such as "T0", yields an empty group that still has its name and
    // style. T7, T10 and T11 draw no text, so titleCfg has no effect there.
    if (s == "T1") {
        picture(g, "assets/unpack/other/other12.png", 0, -80);
        drawT4(g, c, kT4InT1Scale);
    } else if (s == "T2") {
        picture(g, "assets/unpack/other/other20.png", 0, -100);
        drawT4(g, c, kT4InT1Scale);
    } else if (s == "T3") {
        drawT3(g, c);
    } else if (s == "T4") {
        // Only this style reads the scale from the configuration; T1 and T2 pass their fixed one.
        drawT4(g, c, c.scale.value_or(kT4Scale));
    } else if (s == "T5") {
        drawT5(g, o.gUnderBg, c);
    } else if (s == "T6") {
        drawT6(g, o.gUnderBg, c);
    } else if (s == "T7") {
        // The ribbons need the frame's height to place the lower one, and live in the group under
        // the frame.
        drawRibbon(o.gUnderBg, "assets/unpack/other/other3.png", o.height);
    } else if (s == "T8") {
        drawT8(g, c);
    } else if (s == "T9") {
        drawT9(g, c);
    } else if (s == "T10") {
        drawRibbon(o.gUnderBg, "assets/unpack/other/other11.png", o.height);
    } else if (s == "T11") {
        picture(g, "assets/unpack/other/other12.png", 0, -38);
    }
    return title;
}

}  // namespace ost::toolkit::titleWgt
