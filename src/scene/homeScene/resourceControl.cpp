/*
 * Draws one levy card as a still picture: the attribute total is read once, written into the
 * texts, and nothing updates it later. The parts go into an inner group, which a light box then
 * takes as its content, and the outer AssetsCard is returned for the caller to place.
 */
#include "scene/homeScene/resourceControl.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene::resourceControl {

using platform::Parent;
using platform::Ref;
using toolkit::ui;

Ref<AssetsCard> createAssetsGroup(int kind) {
    // Stays ahead of the reading of the total below, which happens once and is not repeated.
    frame::mod<session::RoleMod>().setRolePower(true);
    const auto& k = levyKind(kind);
    auto& u = ui();
    auto& c = *frame::Client::current();
    // This one figure serves both as the attribute total in the upper right corner and as the
    // number in the yield line.
    const std::int64_t total = homeSceneLogic::power(k.attribute);
    auto group = platform::create<AssetsCard>(Parent(u.stage()));
    auto card = platform::create<platform::Group>(Parent(group));
    frame::reLib().newImageRect(Parent(card), fmt::format("assets/unpack/card/manage_assets/{}.jpg", kind), {700, 330});
    toolkit::common::createText(Parent(card), u.langFile(k.titleKey), -320, -130, 40, 1001, 1);
    toolkit::common::createText(Parent(card), std::to_string(total), 300, -130, 28, 11, 2);
    // The card of kind 3 prints the total a second time, 40 below the first.
    if (kind == 3) toolkit::common::createText(Parent(card), std::to_string(total), 300, -90, 28, 11, 2);
    // Shared y of the icon, yield, count and button, which form one row.
    const double bottom = 120;
    frame::reLib().newImageRect(Parent(card), fmt::format("assets/unpack/icon/res/{}.png", k.resIcon), {44, 44})->x =
        -310;
    auto yield =
        toolkit::common::createText(Parent(card),
                                    frame::sharpReplace(u.langFile("HomeScene_ManageAssetsDialog_Text_AddResource"),
                                                        frame::TextArgMap{{"num", total}}, c.langCode(), &c.log()),
                                    -280, bottom, 30, 1, 1);
    (void)yield;
    // Kept on the group, so that a holder of the card can reach this text; the other parts are not
    // exposed.
    group->txtManageCount = toolkit::common::createText(Parent(card), "3/3", 40, bottom, 28, 1001);
    toolkit::myWidget::newButton({.parent = card,
                                  .default_ = "assets/unpack/button/btn2.png",
                                  .x = 240,
                                  .y = bottom,
                                  .defaultScale = 0.86,
                                  .text = u.langFile("HomeScene_ManageAssetsDialog_Button_Manage"),
                                  .fontSize = 26});
    // The box is 14 wider and 22 higher than the 700 by 330 picture, so its frame shows 7 at the
    // sides and 11 above and below.
    gameUI::gameUi::createLightBox(
        {.width = 714, .height = 352, .other_bg = card, .otherBgPos = Vec2{0, 0}, .isFront = true}, Parent(group));
    return group;
}

}  // namespace ost::scene::homeScene::resourceControl
