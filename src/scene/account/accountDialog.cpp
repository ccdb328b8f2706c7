#include "scene/account/accountDialog.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/slideTab.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"
#include "scene/account/accountLogic.hpp"
#include "scene/account/avatarChoice.hpp"
#include "session/login/loginHooks.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::accountDialog {

using platform::Group;
using platform::Ref;
namespace logic = accountLogic;

namespace {

constexpr double kBoxW = 650, kRowH = 95, kListW = 600;
constexpr double kLabelSize = 28, kLabelFitW = 90, kValueSize = 26, kRowTextSize = 30, kRowTextW = 520;
constexpr double kTipsW = 620, kTipsSize = 26;
/// How far the box's frame reaches in from its edge.
constexpr double kFrameInset = 28;
constexpr double kIdentityGap = 44, kAvatarX = -220, kLabelX = -130, kValueX = -30;
constexpr double kSwitchTipsLimitH = 120;
constexpr const char* kTitle = "PlaceMap_CreateSettingPop_ShowAccount_Title";
constexpr const char* kPanelPath = "assets/unpack/image9/base1.png";
// The identity lines and the notes are white, yellow and grey: on the box's parchment they would not read, so they
// stand on plates of dark wood, as wide as the list's panel.
constexpr Color kPlateFill{0.18f, 0.106f, 0.059f, 1}, kPlateEdge{0.49f, 0.33f, 0.07f, 1};
constexpr double kPlateW = kListW + 20, kPlateRadius = 12, kPlateMargin = 8;
/// Where the login line must end: clear of the close button, which stands over the box's upper corner and reaches in
/// to 72 from the plate's edge, with a gap that keeps the two apart.
constexpr double kLineFitRight = kPlateW / 2 - 72 - 24;
/// The sizes that the login line steps down to before the name does, and that the name steps down to.
constexpr double kLineReadable = 16, kValueSmallest = 21;

struct Layout {
    double boxH, panelH, listH;
};
constexpr Layout kWithVk{725, 390, 380}, kWithoutVk{625, 305, 280};

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

std::string platformText(const std::string& platform) {
    const auto& texts = *logic::getSocailLoginInfo().socialCfg;
    const auto it = texts.find(platform);
    return it == texts.end() ? std::string() : tr(it->second);
}

// The popup mirrors about its centre for right-to-left languages; its texts flip back as they are made.
Ref<gameUI::gameUi::PopupBox> popup(const Ref<Group>& parent, const Ref<Group>& body, double w, double h) {
    auto box = gameUI::gameUi::createPopupBoxBgAdd(
        {.parent = parent, .bottom_bg = {.width = w, .height = h}, .other_bg = body, .title = tr(kTitle)});
    frame::reverseUI::reverseUI(*box, true);
    return box;
}

Ref<platform::Object> panel(const Ref<Group>& parent, double w, double h, double y) {
    auto p = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kPanelPath, .cornerWidth = 15, .cornerHeight = 15, .width = w, .height = h},
        platform::Parent(parent));
    if (p) p->y = y;
    return p;
}

// A dark plate from `top` to `bottom` behind texts that need one; made before them, so that it stands beneath.
void plate(const Ref<Group>& parent, double top, double bottom) {
    auto p = platform::create<platform::RoundedRect>(platform::Parent(parent), kPlateW, bottom - top, kPlateRadius);
    p->setFillColor(kPlateFill);
    p->setStrokeColor(kPlateEdge);
    p->strokeWidth = 2;
    p->y = (top + bottom) / 2;
}

// A label that starts at the usual size and steps down until it fits its column.
void fittedLabel(const Ref<Group>& parent, const std::string& key, double y) {
    auto label = toolkit::txtWgt::newText(
        {.parent = parent, .text = tr(key), .x = kLabelX, .y = y, .fontSize = kLabelSize, .anchorX = 0});
    for (double size = kLabelSize; label->width() > kLabelFitW && size > 12; --size) label.setSize(size - 1);
}

// Three rows of label and value; the name row also says how the account logs in.
void addIdentity(Dialog& d, const Ref<Group>& body, double top, const std::string& loginName) {
    plate(body, top - kIdentityGap / 2 - kPlateMargin / 2, top + 2.5 * kIdentityGap);
    const auto role = logic::getRoleInfo();
    const std::string values[] = {role.roleName, role.roleId, role.serverName};
    const char* labels[] = {"PlaceMap_CreateSettingPop_ShowAccount_InfoName",
                            "PlaceMap_CreateSettingPop_ShowAccount_InfoId",
                            "PlaceMap_CreateSettingPop_ShowAccount_InfoServer"};
    for (int i = 0; i < 3; ++i) {
        const double y = top + i * kIdentityGap;
        fittedLabel(body, labels[i], y);
        auto value = toolkit::txtWgt::newText({.parent = body,
                                               .text = values[i],
                                               .x = kValueX,
                                               .y = y,
                                               .fontSize = kValueSize,
                                               .anchorX = 0,
                                               .color = 1005});
        d.identity.push_back(value.object());
        if (i != 0) continue;
        const auto line = frame::sharpReplace(tr("Character_AccountDialog_Text_LoginStr"), frame::TextArg(loginName),
                                              toolkit::ui().langCode());
        auto how = toolkit::txtWgt::newText({.parent = body,
                                             .text = line,
                                             .x = kValueX + value->width() + 10,
                                             .y = y,
                                             .fontSize = 22,
                                             .anchorX = 0,
                                             .color = 1002});
        // A long name leaves the line less room: the line steps down to a size that still reads, then the name steps
        // down a little, and then the line again, until it ends clear of the close button.
        const auto overruns = [&] { return how->x + how->width() > kLineFitRight; };
        double lineSize = 22;
        for (; overruns() && lineSize > kLineReadable; --lineSize) how.setSize(lineSize - 1);
        for (double size = kValueSize; overruns() && size > kValueSmallest; --size) {
            value.setSize(size - 1);
            how->x = kValueX + value->width() + 10;
        }
        for (; overruns() && lineSize > 12; --lineSize) how.setSize(lineSize - 1);
        d.identity.push_back(how.object());
    }
}

// A row of the list: the icon (with an optional badge), the text, and a tap area over the whole row.
Ref<Group> listRow(const Ref<platform::ScrollView>& list, double y, const std::string& icon, const std::string& badge,
                   const std::string& text, std::function<void()> onTap) {
    auto row = platform::create<Group>(list->content());
    row->y = y;
    auto area = platform::create<platform::Rectangle>(platform::Parent(row), kListW, kRowH - 6);
    area->anchorX = 0, area->alpha = 0.01;
    auto picture = frame::newImage(platform::Parent(row), icon);
    if (picture) picture->x = 60;
    if (!badge.empty())
        if (auto mark = frame::newImage(platform::Parent(row), badge)) mark->x = 85, mark->y = 22;
    toolkit::txtWgt::newText({.parent = row, .text = text, .x = 120, .fontSize = kRowTextSize, .anchorX = 0})
        .setAdapt({.width = kRowTextW - 60});
    toolkit::common::touchDelegate({.target = area, .view = list, .onRelease = [onTap](const platform::TouchEvent&) {
                                        if (onTap) onTap();
                                    }});
    return row;
}

void addPlatformList(Dialog& d, const Ref<Group>& body, const Ref<gameUI::gameUi::PopupBox>& box, double top,
                     const Layout& lay) {
    const auto info = logic::getSocailLoginInfo();
    auto list = platform::create<platform::ScrollView>(
        platform::Parent(body), platform::ScrollViewOptions{.left = -kListW / 2,
                                                            .top = top + (lay.panelH - lay.listH) / 2,
                                                            .width = kListW,
                                                            .height = lay.listH,
                                                            .horizontalScrollDisabled = true,
                                                            .hideBackground = true,
                                                            .hideScrollBar = true});
    double y = kRowH / 2;
    for (const auto& platform : info.platFormList) {
        const bool bound = logic::isBound(platform);
        const std::string text =
            bound ? tr("Character_AccountDialog_Text_Binded")
                  : frame::sharpReplace(tr("Character_AccountDialog_Text_Binding"),
                                        frame::TextArg(platformText(platform)), toolkit::ui().langCode());
        auto weakBox = box;
        std::function<void()> tap;
        if (!bound)
            tap = [platform, weakBox]() mutable {
                const auto& h = session::loginHooks(*frame::Client::current());
                if (h.socialLogin) h.socialLogin(platform, "bind", true);
                if (weakBox) weakBox->onClose();
            };
        auto row = listRow(list, y, logic::iconPath(platform, false),
                           bound ? "assets/unpack/other/binded.png" : "assets/unpack/other/unbind.png", text, tap);
        d.platformRows.emplace_back(platform, row);
        y += kRowH;
    }
    // The switch popup stands beside the dialog, in the group that holds it: inside the dialog's own (centred,
    // mirrored) content it would land off the screen's middle and be mirrored twice.
    auto holderOf = box;
    d.switchRow =
        listRow(list, y, "assets/unpack/icon/login/" + std::string(logic::kDevice) + ".png", "",
                tr("Character_AccountDialog_Text_Switch"), [holderOf] {
                    auto* parent = holderOf ? holderOf->parent() : nullptr;
                    createSwitchPopup(parent ? Ref<Group>(std::static_pointer_cast<Group>(parent->shared_from_this()))
                                             : toolkit::ui().root());
                });
}

Dialog socialPanel() {
    const auto info = logic::getSocailLoginInfo();
    const Layout lay = info.isHaveVK ? kWithVk : kWithoutVk;
    Dialog d;
    auto body = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    auto box = popup({}, body, kBoxW, lay.boxH);
    d.group = box;
    const double top = -lay.boxH / 2 + 70;
    addIdentity(d, body, top, platformText(info.platformName));
    const double panelTop = top + 3 * kIdentityGap;
    panel(body, kListW + 20, lay.panelH, panelTop + lay.panelH / 2);
    addPlatformList(d, body, box, panelTop, lay);
    const double tipsTop = panelTop + lay.panelH + 12;
    plate(body, tipsTop - kPlateMargin, lay.boxH / 2 - kFrameInset - 2);
    // Scripts with taller lines (Arabic) are made smaller where two lines would reach the box's frame.
    toolkit::txtWgt::newText({.parent = body,
                              .text = tr("Character_AccountDialog_Text_Tips1"),
                              .y = tipsTop,
                              .width = kTipsW,
                              .fontSize = kTipsSize,
                              .align = platform::TextAlign::Center,
                              .anchorY = 0})
        .setAdapt({.height = lay.boxH / 2 - kFrameInset - tipsTop});
    addAvatarButton(d, body, {kAvatarX, top + kIdentityGap});
    return d;
}

Dialog channelPanel() {
    constexpr double kW = 740, kH = 342;
    const auto retail = logic::getRetailLoginInfo();
    const std::string channel = retail.platformName.empty() ? std::string() : tr(retail.platformName);
    Dialog d;
    auto body = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    d.group = popup({}, body, kW, kH);
    const double top = -kH / 2 + 80;
    addIdentity(d, body, top, retail.isVisitor ? tr("Character_AccountDialog_visitorAccount") : channel);
    auto line = platform::create<platform::Rectangle>(platform::Parent(body), kTipsW, 2);
    line->y = top + 3 * kIdentityGap - 10;
    line->setFillColor(toolkit::toColor(toolkit::Colour(313)));
    plate(body, top + 3 * kIdentityGap - kPlateMargin, kH / 2 - kFrameInset - 2);
    toolkit::txtWgt::newText({.parent = body,
                              .text = frame::sharpReplace(tr("Character_AccountDialog_Text_Tips2"),
                                                          frame::TextArg(channel), toolkit::ui().langCode()),
                              .y = top + 3 * kIdentityGap,
                              .width = kTipsW,
                              .fontSize = kTipsSize,
                              .align = platform::TextAlign::Center,
                              .anchorY = 0});
    addAvatarButton(d, body, {kAvatarX, top + kIdentityGap});
    return d;
}

}  // namespace

Dialog new_() { return logic::isRetailLogin() ? channelPanel() : socialPanel(); }

SwitchPopup createSwitchPopup(const Ref<Group>& parent) {
    const auto state = logic::currentState();
    const auto list = logic::getChangeList(state);
    const bool ru = logic::isShowVK(state.langCode);
    const double boxH = ru ? 725 : 625;
    const double panelH = state.ios ? (ru ? 311 : 209) : (ru ? 411 : 311);
    const auto& h = session::loginHooks(*frame::Client::current());
    const std::string current = h.getLoginPlatform ? h.getLoginPlatform() : std::string();
    SwitchPopup s;
    auto body = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    s.group = popup(parent, body, kBoxW, boxH);
    double y = -boxH / 2 + 90;
    // The popup's panel is cream: its warning in dark red and its words in dark ink (light green and the light
    // default did not read on it).
    toolkit::txtWgt::newText(
        {.parent = body, .text = tr("Character_AccountDialog_Text_Warning"), .y = y, .fontSize = 34, .color = 1008});
    auto tips = toolkit::txtWgt::newText({.parent = body,
                                          .text = tr("Character_AccountDialog_Text_Tips1"),
                                          .y = y + 35,
                                          .width = 600,
                                          .fontSize = 30,
                                          .align = platform::TextAlign::Center,
                                          .anchorY = 0,
                                          .color = 1004});
    if (tips->height() >= kSwitchTipsLimitH) tips.setSize(26);
    const double panelTop = y + 35 + tips->height() + 20;
    panel(body, kListW + 20, panelH, panelTop + panelH / 2);
    auto scroll = platform::create<platform::ScrollView>(platform::Parent(body),
                                                         platform::ScrollViewOptions{.left = -kListW / 2,
                                                                                     .top = panelTop + 5,
                                                                                     .width = kListW,
                                                                                     .height = panelH - 10,
                                                                                     .horizontalScrollDisabled = true,
                                                                                     .hideBackground = true,
                                                                                     .hideScrollBar = true});
    double rowY = kRowH / 2, firstIconX = 0;
    for (std::size_t i = 0; i < list.size(); ++i, rowY += kRowH) {
        const auto& platform = list[i];
        const bool isCurrent = platform == current;
        auto row = platform::create<Group>(scroll->content());
        row->y = rowY;
        auto area = platform::create<platform::Rectangle>(platform::Parent(row), kListW, kRowH - 6);
        area->x = kListW / 2, area->alpha = 0.01;
        auto label = toolkit::txtWgt::newText({.parent = row,
                                               .text = tr(logic::switchLabelKey(platform, isCurrent)),
                                               .fontSize = kRowTextSize,
                                               .anchorX = 0});
        auto icon = frame::newImage(platform::Parent(row), logic::iconPath(platform, isCurrent));
        const double iconW = icon ? icon->width() : 60;
        const double pairW = iconW + 16 + label->width();
        // The first row is centred; the others line their icons up under its icon unless their label is long.
        double iconX = kListW / 2 - pairW / 2 + iconW / 2;
        if (i == 0)
            firstIconX = iconX;
        else if (label->width() < 300)
            iconX = firstIconX;
        if (icon) icon->x = iconX;
        label->x = iconX + iconW / 2 + 16;
        toolkit::common::touchDelegate(
            {.target = area, .view = scroll, .onRelease = [platform, isCurrent](const platform::TouchEvent&) {
                 const auto& hooks = session::loginHooks(*frame::Client::current());
                 if (platform != logic::kDevice) {
                     if (hooks.socialLogin) hooks.socialLogin(platform, "login", true);
                 } else if (isCurrent) {
                     toolkit::common::prompt(toolkit::ui().langFile("Character_AccountDialog_Text_DeviceLogined"));
                 } else if (hooks.deviceLogin) {
                     hooks.deviceLogin();
                 }
             }});
        s.rows.emplace_back(platform, row);
    }
    if (state.ios) {
        // The tip names what to do first in a colour of its own.
        toolkit::txtWgt::newMulColorText(
            {.parent = body,
             .text = tr("Character_AccountDialog_Text_NewTips1"),
             .y = panelTop + panelH + 40,
             .width = 600.0,
             .tValue = {{"str",
                         {.text = tr("Character_AccountDialog_Text_NewTips2"),
                          .fontFamily = toolkit::txtWgtUtils::RichStyle{.color = toolkit::Colour(1005)}}}},
             .tDefaultFontFamily = {.color = toolkit::Colour(1012)},
             .fontSize = 24});
    }
    return s;
}

}  // namespace ost::scene::accountDialog
