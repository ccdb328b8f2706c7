/*
 * Builds the display pieces that the pre-registration screen and its popups are put together from.
 * Each function hangs a fresh group under the caller's parent and hands back a reference, keeping
 * no state of its own between calls. The success popup is composed from the others: it opens the
 * popup frame, then fills the frame's content group with a title, text, a QR panel and a button.
 * Pictures that may fail to load are tested before they are positioned, so a missing one leaves a
 * gap and the rest is still laid out.
 */
#include "scene/login/appointmentComponents.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::scene::appointment::myComponent {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kOrnament = "assets/unpack/other/other95.png";
constexpr double kOrnamentW = 144, kOrnamentH = 33;
constexpr double kInputH = 72, kMarkGap = 6, kPromptSize = 26, kInputTextSize = 30;
constexpr int kPromptColour = 1012, kMarkColour = 1006;
constexpr double kIconScale = 0.9, kRewardLabelSize = 20, kRewardLabelGap = 16, kRewardCell = 116, kRewardLabelW = 190;
// Each pair is a picture and the amount taken off both the width and the height of the popup for
// it. A popup 650 wide gets layers 640, 620 and 650 wide, created in this order.
constexpr std::array<std::pair<const char*, double>, 3> kPopFrames{{
    {"assets/unpack/image9/image149.png", 10},
    {"assets/unpack/image9/image150.png", 30},
    {"assets/unpack/image9/image151.png", 0},
}};
// Runs parallel to kPopFrames by index, so a layer added there needs its corner size here.
constexpr std::array<double, 3> kPopCorners{18, 80, 90};
constexpr const char* kCloseButton = "assets/unpack/button/close_red.png";
constexpr double kCloseArea = 110;
constexpr double kSuccessH = 770, kSuccessTextW = 450, kSuccessTextSize = 22;
constexpr double kPanelW = 438, kPanelH = 394, kQrSize = 230, kQuitW = 280, kQuitH = 74;
constexpr int kPanelColour = 207, kHighlight = 117;

}  // namespace

// Both texts are anchored at their left edge, and their positions are set only after creation
// because the centring needs the measured widths. With a label 180 wide and a name 100 wide, left
// is -140, the name starts at 40 and the pair ends at 140.
void drawAccountLine(const Ref<Group>& parent, double y, double size) {
    auto label =
        toolkit::txtWgt::newText({.parent = parent, .text = kAccountLabel, .y = y, .fontSize = size, .anchorX = 0});
    auto name = toolkit::txtWgt::newText(
        {.parent = parent, .text = kAccountName, .y = y, .fontSize = size, .anchorX = 0, .color = kHighlight});
    const double left = -(label->width() + name->width()) / 2;
    label->x = left, name->x = left + label->width();
}

// The group is moved vertically only, so the x values inside it are screen coordinates as long as
// the parent sits at x 0. `scale` affects the ornaments but not the text, which follows
// `fontSize`.
Ref<Group> drawTitle(const TitleOptions& o) {
    const auto& l = frame::Client::current()->layout();
    auto group = platform::create<Group>(platform::Parent(o.parent));
    group->y = o.diffPosY;
    toolkit::txtWgt::newStrokeText({.parent = group,
                                    .text = o.text,
                                    .x = l.HALF_W,
                                    .fontSize = o.fontSize,
                                    .gradientColor1 = 101,
                                    .gradientColor2 = 102});
    for (int side : {0, 1}) {
        auto ornament = frame::reLib().newImageRect(platform::Parent(group), kOrnament,
                                                    {kOrnamentW * o.scale, kOrnamentH * o.scale});
        if (!ornament) continue;
        ornament->anchorX = side == 0 ? 0 : 1;
        ornament->x = side == 0 ? o.left : l.SCREEN_W - o.left;
        // The right ornament is the same picture mirrored. With the anchor at 0 and a negative
        // scale it extends leftwards from x, so its outer edge lies `left` from the screen edge,
        // matching the other side.
        if (side == 1) ornament->xScale = -1, ornament->anchorX = 0;
    }
    return group;
}

// The frame, the placeholder and the editable field share one group whose origin is the frame's
// top-left corner. The placeholder is a separate group of texts, not a part of the field, so the
// two listeners have to show and hide it.
Ref<toolkit::myWidget::InputBox> drawInput(const InputOptions& o) {
    auto group = platform::create<Group>(platform::Parent(o.parent));
    group->x = o.posX, group->y = o.posY;
    auto frame = toolkit::myUi::createRegularNinePatchImage({.imgPath = std::string(kFolder) + "input.png",
                                                             .cornerWidth = 20,
                                                             .cornerHeight = 20,
                                                             .width = o.width,
                                                             .height = kInputH},
                                                            platform::Parent(group));
    // The frame is placed by its centre, hence half the width and half the height to bring its
    // corner to the group's origin.
    frame->x = o.width / 2, frame->y = kInputH / 2;
    auto prompt = platform::create<Group>(platform::Parent(group));
    prompt->y = kInputH / 2;
    // Running left edge of the placeholder. Without an asterisk the text starts at 20; with a mark
    // 14 wide it starts at 20 + 14 + 6 = 40.
    double x = 20;
    if (o.isAsterisk) {
        auto mark = toolkit::txtWgt::newText(
            {.parent = prompt, .text = "*", .x = x, .fontSize = kPromptSize, .anchorX = 0, .color = kMarkColour});
        x += mark->width() + kMarkGap;
    }
    toolkit::txtWgt::newText(
        {.parent = prompt, .text = o.text, .x = x, .fontSize = kPromptSize, .anchorX = 0, .color = kPromptColour});
    // An empty inputType is passed on as nullopt, so plain text is requested by giving no type at
    // all. The field is slightly smaller than the frame: 586 by 70 inside the default 590 by 72.
    auto box = std::make_shared<Ref<toolkit::myWidget::InputBox>>();
    *box = toolkit::myWidget::createCommonInputBox(
        {.parent = group,
         .imgChat = frame,
         .inputFontSize = kInputTextSize,
         .inputType = o.inputType.empty() ? std::nullopt : std::optional<std::string>(o.inputType),
         .isMask = toolkit::myWidget::InputMask::global,
         .input_width = o.width - 4,
         .input_height = kInputH - 2,
         .copyAlign = "left",
         .beganListener =
             [prompt, began = o.beganListener](const platform::TextInputEvent&) mutable {
                 // The placeholder goes as soon as editing starts, even before a character is
                 // typed; the caller's listener runs after that.
                 prompt->isVisible = false;
                 if (began) began();
             },
         .endListener =
             [prompt, box, ended = o.endListener](const platform::TextInputEvent& e) mutable {
                 // The text at the end of editing decides: the placeholder returns for an empty
                 // field and stays hidden over one that holds text.
                 prompt->isVisible = e.text.empty();
                 if (ended) ended();
             }});
    return *box;
}

// The group's origin is the centre of the cell, so callers place a reward by its centre.
Ref<Group> drawRewardItem(const RewardOptions& o) {
    auto group = platform::create<Group>(platform::Parent(o.parent));
    auto cell = frame::reLib().newImageRect(platform::Parent(group), std::string(kFolder) + "itembg.png",
                                            {kRewardCell, kRewardCell});
    // The icon is requested without a background because the cell picture already supplies one.
    auto icon = gameUI::gameUi::getItemImage({.item = gameUI::gameUi::IconItem(o.item), .needBg = false});
    if (icon) {
        group->insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
    }
    // Stays empty when the item has no configuration; the label then reads just "*200" for a count
    // of 200.
    std::string name;
    if (const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(o.item.ItemId)) name = cfg->Name;
    // The label hangs below the cell's lower edge: 116 / 2 + 16 = 74 from the centre. If the cell
    // picture is absent, 80 replaces the half height, giving 96.
    const double below = (cell ? cell->height() / 2 : 80) + kRewardLabelGap;
    toolkit::txtWgt::newText({.parent = group,
                              .text = name + "*" + std::to_string(o.item.Num),
                              .y = below,
                              .fontSize = kRewardLabelSize,
                              .align = platform::TextAlign::Center})
        .setAdapt({.width = kRewardLabelW});
    return group;
}

// A reference whose object is already gone is ignored.
void PopBg::insertContent(const Ref<platform::Object>& object) {
    if (auto shared = object.lock()) content->insert(shared);
}

// Creation order sets the stacking: mask, then frame layers, then content. The frame layers are
// centred on the screen while the content group stays at the popup's origin, so content is
// positioned in screen coordinates and the close button relative to the popup's centre.
Ref<PopBg> drawPopBg(const PopBgOptions& o) {
    const auto& l = frame::Client::current()->layout();
    auto pop = platform::create<PopBg>(o.parent ? platform::Parent(o.parent) : platform::Parent(toolkit::ui().stage()));
    toolkit::myUi::createMaskLayer({.alpha = o.alpha, .parent = platform::Parent(pop)});
    auto frames = platform::create<Group>(platform::Parent(pop));
    frames->x = l.HALF_W, frames->y = l.HALF_H;
    for (std::size_t i = 0; i < kPopFrames.size(); ++i) {
        const auto& [path, less] = kPopFrames[i];
        toolkit::myUi::createRegularNinePatchImage({.imgPath = path,
                                                    .cornerWidth = kPopCorners[i],
                                                    .cornerHeight = kPopCorners[i],
                                                    .width = o.width - less,
                                                    .height = o.height - less},
                                                   platform::Parent(frames));
    }
    pop->content = platform::create<Group>(platform::Parent(pop));
    // Without isClose the popup offers no way to dismiss itself, and closeButton stays empty.
    if (o.isClose) {
        auto weak = Ref<PopBg>(pop);
        auto close = toolkit::myWidget::newButton(
            {.parent = frames,
             .default_ = kCloseButton,
             .x = o.width / 2 - 20,
             .y = -o.height / 2 + 20,
             .bounds = toolkit::myWidget::Bounds{.width = kCloseArea, .height = kCloseArea},
             .onRelease = [weak, cb = o.closeCB](const toolkit::myWidget::ButtonEvent&) mutable {
                 // The popup is removed before the callback runs, so the callback acts on a screen
                 // that no longer shows it.
                 weak.remove();
                 if (cb) cb();
             }});
        pop->closeButton = close;
    }
    return pop;
}

// Heights are measured from `top`, the upper edge of the frame. No close button is requested,
// which leaves the quit button as the popup's only control.
Ref<PopBg> tipPop2(const SuccessOptions& o) {
    const auto& l = frame::Client::current()->layout();
    auto pop = drawPopBg({.height = kSuccessH, .parent = o.parent, .alpha = o.alpha});
    const double top = l.HALF_H - kSuccessH / 2;
    drawTitle({.parent = pop->content,
               .diffPosY = top + 60,
               .text = kPopupTitle,
               .fontSize = 34,
               .scale = 0.76,
               .left = 160});
    auto text = toolkit::txtWgt::newText({.parent = pop->content,
                                          .text = o.text,
                                          .x = l.HALF_W,
                                          .y = top + 110,
                                          .width = kSuccessTextW,
                                          .fontSize = kSuccessTextSize,
                                          .align = platform::TextAlign::Center,
                                          .anchorY = 0});
    auto panel = platform::create<Group>(platform::Parent(pop->content));
    // The panel's centre follows the measured text, leaving 20 between the text and the panel.
    // Text 60 high spans 110 to 170 below `top` and the panel 190 to 584. The quit button starts
    // at 663, so text higher than 139 would push the panel into it.
    panel->x = l.HALF_W, panel->y = top + 130 + text->height() + kPanelH / 2;
    auto light = platform::create<platform::Rectangle>(platform::Parent(panel), kPanelW, kPanelH);
    light->setFillColor(toolkit::toColor(toolkit::Colour(kPanelColour)));
    for (int corner = 0; corner < 4; ++corner) {
        auto shade = frame::newImage(platform::Parent(panel), std::string(kFolder) + "shading.png");
        if (!shade) continue;
        // Bit-like numbering of the corners: odd ones are right, 2 and 3 are bottom. Corner 3
        // lands at (219, 197) with both scales -1, so the one picture, anchored at its top-left,
        // points inwards from every corner.
        const bool right = corner % 2 == 1, bottom = corner >= 2;
        shade->anchorX = 0, shade->anchorY = 0;
        shade->x = right ? kPanelW / 2 : -kPanelW / 2, shade->y = bottom ? kPanelH / 2 : -kPanelH / 2;
        shade->xScale = right ? -1 : 1, shade->yScale = bottom ? -1 : 1;
    }
    toolkit::txtWgt::newText({.parent = panel, .text = kFollowText, .y = -kPanelH / 2 + 40, .fontSize = 30});
    auto qr =
        frame::reLib().newImageRect(platform::Parent(panel), std::string(kFolder) + "qrcode.jpg", {kQrSize, kQrSize});
    if (qr) qr->y = 0;
    drawAccountLine(panel, kPanelH / 2 - 40, 24);
    toolkit::myWidget::newButton({.parent = pop->content,
                                  .default_ = std::string(kFolder) + "btn_1.png",
                                  .width = kQuitW,
                                  .height = kQuitH,
                                  .x = l.HALF_W,
                                  .y = l.HALF_H + kSuccessH / 2 - 70,
                                  .text = std::string(kQuitLabel),
                                  .onRelease = [](const toolkit::myWidget::ButtonEvent&) {
                                      // The hook is looked up at the moment of release, so one
                                      // installed after the popup opened still counts; with none
                                      // set the press does nothing.
                                      if (const auto& quit = toolkit::widgetHooks().quit) quit();
                                  }});
    return pop;
}

}  // namespace ost::scene::appointment::myComponent
