/*
 * Assembles frames, shades, plates and a progress bar from stretched pictures, gradients and
 * texts. The name plate, the light box and the castle plate get their stretched frames from
 * createNinePatchImgWithType. Parts inserted later lie above earlier ones, so backgrounds are
 * added first, and toBack moves a part that has to lie lower. NameHaveBg and MaskProgress can
 * change after building: they replace their plate or cover with a new one on each update.
 */
#include "gameUI/parts/frames.hpp"

#include <algorithm>
#include <stdexcept>

#include "frame/reLib.hpp"
#include "platform/display/container.hpp"
#include "toolkit/shader/gradient.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Image;
using platform::Ref;
using toolkit::ui;

namespace {

platform::Parent where(const std::optional<platform::Parent>& parent) {
    return parent ? *parent : platform::Parent(ui().stage());
}

constexpr double kDesignHeight = 1334;

// The name plate.
constexpr std::string_view kNamePlate = "assets/unpack/image9/image31.png";
constexpr double kNamePlateCornerW = 165, kNamePlateCornerH = 23, kNamePlateHeight = 50;
constexpr double kNameMaxWidth = 450, kNameShrink = 2;
constexpr double kNamePlateMinWidth = 420, kNamePlatePadding = 20;

// The light box's three frames: inner glow, frame, outer rim.
constexpr std::string_view kLightGlow = "assets/unpack/image9/image19.png";
constexpr std::string_view kLightFrame = "assets/unpack/image9/image18.png";
constexpr std::string_view kLightRim = "assets/unpack/image9/image154.png";

constexpr std::string_view kCastlePlate = "assets/unpack/image9/image49.png";

// Turns the three forms of a Colour into what the shade bar takes: an id passes through, an Rgb
// becomes opaque, and an Rgba has its 0 to 1 channels scaled to 0 to 255 and rounded, so 0.5 gives
// int(127.5 + 0.5) = 128. Alpha stays a fraction.
toolkit::myUi::ShadeColour shadeColour(const toolkit::Colour& c) {
    if (const auto* id = std::get_if<int>(&c.value)) return *id;
    if (const auto* rgb = std::get_if<toolkit::Rgb>(&c.value)) return {*rgb, 1.0};
    const auto& f = std::get<toolkit::Rgba>(c.value);
    return {toolkit::Rgb{int(f.r * 255 + 0.5), int(f.g * 255 + 0.5), int(f.b * 255 + 0.5)}, f.a};
}

}  // namespace

Ref<toolkit::myUi::NinePatch> createNinePatchImgWithType(const NinePatchSpec& spec,
                                                         std::optional<platform::Parent> parent) {
    if (spec.imgPath.empty()) throw std::invalid_argument("createNinePatchImgWithType: a frame needs its picture");
    const Size picture = toolkit::myUi::pictureSize(spec.imgPath);
    auto patch = toolkit::myUi::createRegularNinePatchImage({.imgPath = spec.imgPath,
                                                             .imgWidth = picture.width,
                                                             .imgHeight = picture.height,
                                                             .cornerWidth = spec.cornerWidth,
                                                             .cornerHeight = spec.cornerHeight,
                                                             .width = spec.width.value_or(picture.width),
                                                             .height = spec.height.value_or(picture.height)},
                                                            where(parent));
    if (spec.isReverse) patch->xScale = -1;
    return patch;
}

Ref<platform::Rectangle> newButtomShade(platform::Parent parent, const ButtomShadeOptions& o) {
    const auto& l = ui().client().layout();
    const double width = o.width.value_or(l.SCREEN_W);
    // Made inside the parent, so that a parent that is gone gives a shade that is never shown.
    auto shade = platform::create<platform::Rectangle>(std::move(parent), width, o.height);
    shade->anchorX = 0.5, shade->anchorY = 1;
    shade->x = o.x.value_or(l.HALF_W);
    shade->y = o.y.value_or(l.SCREEN_H + l.BOTTOM_MOVE_Y);
    // The corner glow is drawn over a white fill, and `colorId` has no effect on it.
    if (o.isLeft) {
        shade->setFillColor(Color{1, 1, 1, 1});
        shade->effect = toolkit::shader::gradientRect();
    } else {
        shade->setFillColor(o.colorId ? toolkit::toColor(*o.colorId) : Color{0, 0, 0, 1});
        shade->effect = toolkit::shader::gradientSin();
    }
    return shade;
}

Ref<Group> createGradientBg(const GradientBgOptions& o, std::optional<platform::Parent> parent) {
    auto group = platform::create<Group>(where(parent));
    toolkit::myUi::createShadeBar({.width = o.width, .height = o.height, .color1 = shadeColour(o.bgColor)},
                                  platform::Parent(group));
    // Half the band plus half the line puts each line just outside the band: height 40 and
    // lineHeight 8 give 20 + 4 = 24, so a line covers 20 to 28 from the centre. With a picture,
    // lineHeight still sets this distance while the picture keeps its own height.
    const double gap = o.height / 2 + o.lineHeight / 2;
    for (const double side : {-1.0, 1.0}) {
        Ref<platform::Object> line;
        if (!o.imgPath.empty()) {
            auto img = frame::newImage(platform::Parent(group), o.imgPath);
            img->setSize({o.width, img->height()});
            if (side < 0) img->rotation = 180;
            line = img;
        } else {
            line = toolkit::myUi::createShadeBar(
                {.width = o.width, .height = o.lineHeight, .color1 = shadeColour(o.lineColor)},
                platform::Parent(group));
        }
        line->y = side * gap;
    }
    return group;
}

// One factor for both sides keeps the proportions. Where the height's factor leaves the picture
// narrower than the screen, the width decides: a 500 x 1000 picture fitted to 1200 on a screen 750
// wide would be 600 wide, so the factor rises from 1.2 to 1.5 and the size becomes 750 x 1500.
double adaptImg(platform::Object& image, double height) {
    const auto& l = ui().client().layout();
    const Size natural = image.size();
    // A picture without a size would divide by zero, so it stays as it is; the returned ratio does
    // not depend on it.
    if (natural.width <= 0 || natural.height <= 0) return l.SCREEN_H / kDesignHeight;
    double factor = height / natural.height;
    if (natural.width * factor < l.SCREEN_W) factor = l.SCREEN_W / natural.width;
    image.setSize({natural.width * factor, natural.height * factor});
    return l.SCREEN_H / kDesignHeight;
}

// The text is set before it is measured, because the new plate follows its size: a text of 300 x
// 30 gets a plate of 420 x 50. The font size is not adjusted here.
void NameHaveBg::updateText(const std::string& text) {
    txtName->setText(text);
    const Size shown = txtName->size();
    nameBg.remove();
    nameBg = createNinePatchImgWithType({.imgPath = std::string(kNamePlate),
                                         .cornerWidth = kNamePlateCornerW,
                                         .cornerHeight = kNamePlateCornerH,
                                         .width = std::max(shown.width, kNamePlateMinWidth),
                                         .height = shown.height + kNamePlatePadding},
                                        platform::Parent(*this));
    // The new plate was inserted last and would otherwise cover the text and the ornaments.
    nameBg->toBack();
}

Ref<NameHaveBg> createNameHaveBg(const NameHaveBgOptions& o, std::optional<platform::Parent> parent) {
    auto group = platform::create<NameHaveBg>(where(parent));
    group->nameBg = createNinePatchImgWithType({.imgPath = std::string(kNamePlate),
                                                .cornerWidth = kNamePlateCornerW,
                                                .cornerHeight = kNamePlateCornerH,
                                                .width = o.bgWidth,
                                                .height = kNamePlateHeight},
                                               platform::Parent(group));
    group->nameBg->alpha = o.bgAlpha;
    group->ornamentTop = frame::newImage(platform::Parent(group), "assets/unpack/other/name_top.png");
    group->ornamentTop->y = -kNamePlateHeight / 2;
    group->ornamentBottom = frame::newImage(platform::Parent(group), "assets/unpack/other/name_bottom.png");
    group->ornamentBottom->y = kNamePlateHeight / 2;
    auto text = toolkit::common::createText(platform::Parent(group), o.text, 0, 0, o.size, o.colorId);
    // A single step down, not a fit: at size 25 a text 460 wide is set in 23, whatever width that
    // gives.
    if (text->width() > kNameMaxWidth) text->setFontSize(o.size - kNameShrink);
    if (o.gradient) toolkit::myUi::gradientText(*text, o.color1, o.color2);
    group->txtName = text;
    return group;
}

// The layers are nested: for the default 522 x 227 the clip is 507 x 212, the glow and the frame
// 512 x 217 and the rim 522 x 227. Position goes to these parts, while the group itself is not
// moved.
Ref<Group> createLightBox(const LightBoxOptions& o, std::optional<platform::Parent> parent) {
    auto group = platform::create<Group>(where(parent));
    const double x = o.x.value_or(ui().HALF_W());
    auto clip = platform::create<platform::Container>(platform::Parent(group), o.width - 15, o.height - 15);
    clip->x = x, clip->y = o.y;
    if (auto content = o.other_bg.lock()) {
        clip->insert(content);
        if (o.otherBgPos) content->x = o.otherBgPos->x, content->y = o.otherBgPos->y;
    }
    const auto layer = [&](std::string_view path, double cw, double ch, double w, double h) {
        auto patch = createNinePatchImgWithType(
            {.imgPath = std::string(path), .cornerWidth = cw, .cornerHeight = ch, .width = w, .height = h},
            platform::Parent(group));
        patch->x = x, patch->y = o.y;
        return patch;
    };
    layer(kLightGlow, 50, 54, o.width - 10, o.height - 10);
    auto frame = layer(kLightFrame, 61, 54, o.width - 10, o.height - 10);
    layer(kLightRim, 61, 61, o.width, o.height);
    if (o.isFront) frame->toBack();
    return group;
}

Ref<Group> createBuildingName(const BuildingNameOptions& o, std::optional<platform::Parent> parent) {
    auto group = platform::create<Group>(where(parent));
    // The two corner rows of 23.5 fill the height of 47, so the plate stretches only in width.
    // That width is set once the text can be measured.
    auto plate = createNinePatchImgWithType(
        {.imgPath = std::string(kCastlePlate), .cornerWidth = 50, .cornerHeight = 23.5, .height = 47},
        platform::Parent(group));
    auto text = toolkit::common::createText(platform::Parent(group), o.name, 0, 0, 25, 1);
    plate->resetWidth(text->width() + 100);
    return group;
}

void MaskProgress::build(const MaskProgressOptions& o) {
    o_ = o;
    Ref<platform::Object> bar;
    if (const auto* path = std::get_if<std::string>(&o.imgBar))
        bar = frame::newImage(platform::Parent(*this), *path);
    else if (auto object = std::get<Ref<platform::Object>>(o.imgBar).lock()) {
        insert(object);
        bar = object;
    }
    if (!bar) throw std::invalid_argument("createMaskProgress: the bar is required");
    bar_ = bar->size();
    cover(1);
    scale = 1;
    // Stretches the clipping bitmap to the bar's size. Without a bitmap the bar stays unclipped,
    // and one without a size is not scaled, since that would divide by zero.
    if (auto clip = frame::reLib().newMask(o.maskPath2)) {
        if (clip->size.width > 0 && clip->size.height > 0) {
            clip->xScale = bar_.width / clip->size.width;
            clip->yScale = bar_.height / clip->size.height;
        }
        // Qualified because this class's own `mask`, the cover, hides the base class's member.
        platform::Object::mask = clip;
    }
}

// Puts a new cover with its anchor at half the bar's width right of the origin; with the default
// anchor of 1 it reaches leftwards from there. The width is at least 1, so even a full bar keeps a
// cover 1 wide at its end.
void MaskProgress::cover(double width) {
    mask.remove();
    mask = frame::newImage(platform::Parent(*this), o_.maskPath);
    mask->setSize({std::max(1.0, width), bar_.height});
    mask->anchorX = o_.maskAnchorX;
    mask->x = bar_.width / 2;
}

// On a bar 200 wide, 0.25 gives a cover of 150 from x = 100 back to -50, which leaves the left 50
// visible. Only the cover is clamped at 1: a fraction of 1.5 is stored in `scale` unchanged.
void MaskProgress::setBarScale(double fraction) {
    cover(bar_.width * (1 - std::clamp(fraction, 0.0, 1.0)));
    scale = fraction > 0 ? fraction : 0;
}

Ref<MaskProgress> createMaskProgress(const MaskProgressOptions& o, std::optional<platform::Parent> parent) {
    auto group = platform::create<MaskProgress>(where(parent));
    group->build(o);
    return group;
}

}  // namespace ost::gameUI::gameUi
