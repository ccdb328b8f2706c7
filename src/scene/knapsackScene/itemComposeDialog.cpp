/*
 * Shows a popup for one item: its icon with the number held, its name, its output text and the
 * places where it can be had. The item module splits those places into ways, which become buttons,
 * and others that are merely named in a line. Pressing a way closes the popup, tells the caller
 * and then jumps. On closing, the number held is compared with the number at opening, and the
 * caller's listener runs only if it has grown.
 */
#include "scene/knapsackScene/itemComposeDialog.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/itemMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::itemComposeDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kIconY = -80, kNameY = 20, kOutputY = 62, kNamedY = 125, kWaysY = 190, kWayPitch = 190;
constexpr double kTextWidth = 520;

std::string jumpLabel(std::int64_t jumpId) { return ui().langFile("ItemComposeDialog_Jump_" + std::to_string(jumpId)); }

// Its texts are made to read right inside a mirrored screen; on a screen that is not mirrored the dialog mirrors
// itself, so that they read right there too.
void mirrorOnPlainParent(platform::Object& box) {
    // Nothing is mirrored unless the reversed layout is on. The product of the ancestors' `xScale`
    // then tells how the parent appears: one ancestor at -1 gives a negative product and the box
    // is left alone, while none, or two that cancel out, give a positive one and the box is
    // mirrored. The box must already have its parent when this runs.
    if (!frame::reverseUI::getIsReverse()) return;
    double scale = 1;
    for (const platform::Object* at = box.parent(); at; at = at->parent()) scale *= at->xScale;
    if (scale > 0) frame::reverseUI::reverseUI(box, box.x != 0);
}

}  // namespace

Ref<gameUI::gameUi::PopupBox> showShortItemDialog(ShortItemOptions o) {
    auto& items = frame::mod<modules::ItemMod>();
    // Taken before anything is shown, as the mark against which the closing listener measures.
    const std::int64_t heldBefore = items.getItemCount(o.itemId);
    // Without a parent from the caller the popup goes into the client's global group.
    auto parent = o.parent ? o.parent : Ref<Group>(frame::Client::current()->globalGroup().group());
    auto self = std::make_shared<Ref<gameUI::gameUi::PopupBox>>();
    // The box wants its content when it is created, so the group starts empty on the stage and is
    // filled afterwards.
    auto content = platform::create<Group>(ui().stage());
    auto box = gameUI::gameUi::createPopupBoxBgAdd(
        {.parent = parent,
         .bottom_bg = {.width = 650, .height = 560},
         .other_bg = content,
         .title = ui().langFile("ItemComposeDialog_Title"),
         .closeListener = [listener = o.listener, id = o.itemId, heldBefore] {
             // The count is read afresh at closing. With 3 held at opening, 5 calls the listener,
             // while 3 or 2 does not.
             if (listener && frame::mod<modules::ItemMod>().getItemCount(id) > heldBefore) listener();
         }});
    *self = box;
    mirrorOnPlainParent(*box);
    auto icon = gameUI::gameUi::getItemImage(
        {.item = gameUI::gameUi::IconItem({.ItemId = o.itemId, .Num = heldBefore}), .isShowNum = true});
    content->insert(icon.lock());
    icon->y = kIconY;
    // An item without a configuration row still gets its dialog, with the name and output left
    // blank.
    const auto* cfg = items.getItemCfg(o.itemId);
    toolkit::common::createText(Parent(content), cfg ? cfg->Name : "", 0, kNameY, 30, 1004);
    auto output = toolkit::common::newText({.parent = Parent(content),
                                            .text = cfg ? cfg->Output : "",
                                            .size = 24,
                                            .width = kTextWidth,
                                            .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*output, 22);
    output->y = kOutputY;
    const auto [ways, named] = items.getItemJumpAndNoJumo(o.itemId);
    if (!named.empty()) {
        // Places that may have it but are not offered as a way out: named for the player to look.
        const auto separator = ui().langFile("ItemComposeDialog_Separator");
        std::string places;
        // The separator goes only in front of a second or later place, so two labels A and B give
        // "A", separator, "B" with none at the ends.
        for (const auto& n : named) places += (places.empty() ? "" : separator) + jumpLabel(n.sceneId);
        auto line = toolkit::common::newText(
            {.parent = Parent(content),
             .text = frame::sharpReplace(ui().langFile("ItemComposeDialog_Named"),
                                         frame::TextArgMap{{"places", places}}, ui().langCode()),
             .size = 24,
             .width = kTextWidth,
             .align = platform::TextAlign::Center});
        toolkit::common::setNewFontColorId(*line, 1004);
        line->y = kNamedY;
    }
    // With no way to offer, the dialog ends here, and "no way" is said only if no place was named
    // either. The return also guards the line below, where `ways.size() - 1` is unsigned and would
    // wrap to a huge number for an empty list.
    if (ways.empty()) {
        if (named.empty())
            toolkit::common::createText(Parent(content), ui().langFile("ItemComposeDialog_NoWay"), 0, kWaysY, 26, 1008);
        return box;
    }
    // Centres the row of buttons: one way stands at 0, two at -95 and 95, three at -190, 0 and
    // 190.
    double x = -kWayPitch * double(ways.size() - 1) / 2;
    for (const auto& way : ways) {
        toolkit::myWidget::newButton(
            {.parent = content,
             .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn2),
             .x = x,
             .y = kWaysY,
             .text = jumpLabel(way.sceneId),
             .fontSize = 24,
             .onRelease = [self, way, click = o.clickListener] {
                 // The popup closes before the jump, so that it does not stay over the screen
                 // being opened; the caller's click listener runs between the two. If the box is
                 // already gone, the jump still goes ahead.
                 if (auto* b = self->get()) b->onClose();
                 if (click) click();
                 // A tab index of 0 or less means that no tab was given and is passed on as an
                 // empty option, not as a number.
                 gameUI::skipScene::show(
                     int(way.sceneId),
                     {.tabIndex = way.tabIndex > 0 ? std::optional<int>(int(way.tabIndex)) : std::nullopt});
             }});
        x += kWayPitch;
    }
    return box;
}

}  // namespace ost::scene::itemComposeDialog
