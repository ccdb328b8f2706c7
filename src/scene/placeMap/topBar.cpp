/*
 * Builds the role block and the resource bar, then keeps the block in step with the role record.
 * `newTopBar` draws the block, wraps it in a button, builds the head and subscribes to the
 * record's events; each event passes its one field to `updateInfo`, which reads the current values
 * from `RoleMod` itself. The head group is thrown away and rebuilt when the rank or the avatar
 * changes, so the promotion light has to be judged again after each `buildHead`.
 */
#include "scene/placeMap/topBar.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/number.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/router/screenJump.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kBlockFrame = "assets/unpack/other/head_bg/head_bg_8.png";
constexpr const char* kGradient = "assets/unpack/other/gradient/6.png";
constexpr const char* kPowerIcon = "assets/unpack/icon/res/power.png";
constexpr const char* kHeadFrame = "assets/unpack/other/head_bg/head_bg_7.png";
constexpr const char* kVipPlate = "assets/unpack/other/head_bg/head_bg_vip.png";
// The plate reads the same at every VIP level: "个人信息" in Chinese.
constexpr const char* kVipLabel = "MainUi_RoleInfoDialog_Text_Info";

// The role block's layout, from its top-left corner.
constexpr Vec2 kHeadCentre{66, 62};
constexpr double kGradientHeight = 75, kGradientShare = 0.7, kPowerIconScale = 0.7;
constexpr double kTextX = 132, kRankY = 42, kPowerY = 84, kPowerTextGap = 8, kStripInset = 10;
constexpr double kVipPlateBelow = 46;
constexpr double kLightScale = 1.45;  ///< the promotion light's 96-wide sheet about the 120-wide head ring
constexpr double kAvatarScale = 0.88, kAvatarMaskX = -5, kAvatarMaskY = -10;
constexpr std::int64_t kAvatarMask = 2;
constexpr double kButtonX = -5, kButtonAboveBar = 10, kPressScale = 0.98;

session::RoleMod& role() { return frame::mod<session::RoleMod>(); }

// A level without a rank row gives an empty name.
std::string rankName(std::int64_t lv) {
    const auto* row = role().getOffcierCfg(lv);
    return row ? row->Name : std::string();
}

std::string powerText() {
    return frame::number::dealNumber(ui().client().dictionaries(), double(role().getRolePower(-1)));
}

Ref<toolkit::myUi::OutlineText> goldStroke(Group& parent, const std::string& text, double size, Vec2 at = {},
                                           double anchorX = 0.5) {
    return toolkit::txtWgt::newStrokeText(
               {.parent = Ref<Group>(std::static_pointer_cast<Group>(parent.shared_from_this())),
                .text = text,
                .x = at.x,
                .y = at.y,
                .fontSize = size,
                .anchorX = anchorX,
                .color1 = 3,
                .color2 = 8,
                .gradientColor1 = 103,
                .gradientColor2 = 104})
        .group();
}

// Sets `txtPower` and `txtLv`, which `updateInfo` writes to directly, so this has to run before
// the bar starts to listen.
void drawBlock(TopBar& bar, Group& block) {
    auto frameImg = frame::newImage(Parent(block), kBlockFrame);
    toolkit::common::setAnchor(*frameImg, 0, 0);
    auto strip =
        frame::reLib().newImageRect(Parent(block), kGradient, {frameImg->width() * kGradientShare, kGradientHeight});
    toolkit::common::setAnchor(*strip, 0, 0.5);
    // The strip covers the right part of the frame and ends `kStripInset` short of its edge: a
    // frame 300 wide gives a strip 210 wide from x = 80, centred at y = 63 between the two text
    // rows.
    strip->x = frameImg->width() * (1 - kGradientShare) - kStripInset, strip->y = (kRankY + kPowerY) / 2;
    strip->toBack();
    auto icon = frame::newImage(Parent(block), kPowerIcon);
    icon->xScale = icon->yScale = kPowerIconScale;
    // The x is the icon's centre, which puts its left edge in line with the rank name: a picture
    // 40 wide takes 28 after scaling and is centred at 146, and the power text then starts at 168.
    icon->x = kTextX + icon->width() * kPowerIconScale / 2, icon->y = kPowerY;

    // The power is reckoned again, so the bar never shows a stale figure; bars built earlier hear it too.
    role().setRolePower();
    const auto power = role().getRolePower();
    const double powerX = kTextX + icon->width() * kPowerIconScale + kPowerTextGap;
    bar.txtPower = goldStroke(block, frame::number::dealNumber(ui().client().dictionaries(), double(power)), 22,
                              {powerX, kPowerY}, 0);

    bar.txtLv = toolkit::common::newText({.parent = Parent(block), .text = rankName(role().number("Lv")), .size = 22});
    toolkit::common::setNewFontColorId(*bar.txtLv, 5);
    toolkit::common::setAnchor(*bar.txtLv, 0, 0.5);
    bar.txtLv->x = kTextX, bar.txtLv->y = kRankY;
}

}  // namespace

// Fills the new group from back to front: avatar, light, VIP plate, label. Whether the new light
// shows is not decided here; `newTopBar` and `updateInfo` call `applyPromotionRule` afterwards.
void TopBar::buildHead() {
    headGroup.remove();
    auto block = roleInfoGroup;
    if (!block) return;
    headGroup = platform::create<Group>(Parent(block));
    headGroup->x = kHeadCentre.x, headGroup->y = kHeadCentre.y;
    if (auto avatar = gameUI::gameUi::createAvatar({.ctype = "user",
                                                    .scale = kAvatarScale,
                                                    .maskId = kAvatarMask,
                                                    .maskX = kAvatarMaskX,
                                                    .maskY = kAvatarMaskY}))
        headGroup->insert(avatar.lock());
    imgLightBottom = gameUI::gameUi::mySprite().createSprite({.sprName = "up_lv"});
    if (auto* light = imgLightBottom.get()) {
        headGroup->insert(light->shared_from_this());
        // The light's ring glows just outside the head's ring, which stands in front of it.
        light->xScale = light->yScale = kLightScale;
        if (auto* s = dynamic_cast<platform::Sprite*>(light)) s->play();
    }
    auto plate = frame::newImage(Parent(headGroup), kVipPlate);
    plate->y = kVipPlateBelow;
    updateVip(role().getRoleVIPLv());
}

void TopBar::updateVip(std::int64_t /*vipLv*/) {
    txtVip.remove();
    if (!headGroup) return;
    txtVip = goldStroke(*headGroup, ui().langFile(kVipLabel), 16, {0, kVipPlateBelow});
}

void TopBar::applyPromotionRule() {
    auto* light = imgLightBottom.get();
    if (!light) return;
    // With rank 4 and 500 experience the light shows if the row for rank 5 asks for 500 or less.
    // At the top rank there is no next row, and the light is off.
    const auto* next = role().getOffcierCfg(role().number("Lv") + 1);
    light->isVisible = next && next->Exp <= role().number("Exp");
}

void TopBar::updateInfo(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        // Tested before each key, so the remaining keys are dropped once the flag is cleared or
        // the bar is gone.
        if (!isNeedEvent || !exists()) return;
        if (key == "Lv") {
            txtLv->setText(rankName(role().number("Lv")));
            buildHead();
        } else if (key == "Power") {
            txtPower->setText(powerText());
        } else if (key == "VipLv") {
            updateVip(role().getRoleVIPLv());
        } else if (key == "Avatar") {
            buildHead();
        }
    }
    // A key without a branch above, such as "Exp", still gets here, and a batch with both "Lv" and
    // "Exp" is judged once, after all its keys.
    if (isNeedEvent && exists()) applyPromotionRule();
}

Ref<TopBar> newTopBar(Group* /*scene*/) {
    auto bar = platform::create<TopBar>(Parent(ui().stage()));
    bar->name = "roleGroup";
    auto block = platform::create<Group>(Parent(bar));
    bar->roleInfoGroup = block;
    drawBlock(*bar, *block);
    auto headFrame = frame::newImage(Parent(block), kHeadFrame);
    headFrame->x = kHeadCentre.x, headFrame->y = kHeadCentre.y;

    bar->btnRole = toolkit::myWidget::newButton(
        {.parent = bar, .default_ = block, .anchorX = 0, .anchorY = 0, .actionScale = kPressScale, .onRelease = [] {
             gameUI::openScreen(
                 {.name = std::string(TopBar::kUpOfficerScene), .mode = gameUI::ScreenMode::ModalOverlay});
         }});
    bar->buildHead();
    // The ring was added to the block before the head group, so it has to be raised to stand in
    // front of the avatar and the light.
    headFrame->toFront();
    bar->applyPromotionRule();

    bar->resBar = gameUI::gameUi::getResourceBar();
    bar->insert(bar->resBar.lock());
    const auto& layout = ui().client().layout();
    bar->resBar->x = 0, bar->resBar->y = layout.TOP_MOVE_Y + bar->resBar->showHeight;
    // The button is measured from the resource bar, which must be placed first: with TOP_MOVE_Y 20
    // and a showHeight of 60 the resource bar sits at 80 and the button at 70.
    bar->btnRole->x = kButtonX, bar->btnRole->y = bar->resBar->y - kButtonAboveBar;

    auto& events = ui().client().events();
    Ref<TopBar> self = bar;
    events.addEventListener<session::RoleFieldEvent>(
        "upDateInfo",
        [self](session::RoleFieldEvent& e) {
            // The bar is looked up again at each event, and nothing happens once it is gone.
            if (auto* b = self.get()) b->updateInfo({e.field});
        },
        bar->owner());
    // From here on, updates made through `RoleInfoDialog` reach this bar instead of the one built
    // before it.
    frame::mod<RoleInfoDialog>().setLatest(bar);
    return bar;
}

}  // namespace ost::scene::placeMap
