/*
 * Builds the customer service popup: a titled box with a panel, a wrapped tip and up to two
 * contact lines, closed by its one bottom button. The contacts come from the caller or else from
 * the login hooks, and each is set into a translated line. The pieces are stacked downwards from
 * the panel's top edge, and handles to the box, the tip and the lines are returned to the caller.
 */
#include "scene/login/customerServerDialog.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/popups/popups.hpp"
#include "session/login/loginHooks.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::customerServerDialog {

using platform::Group;
using platform::Ref;

namespace {

constexpr double kBoxW = 650, kBoxH = 530;
constexpr double kPanelW = 600, kPanelH = 350, kPanelCorner = 16, kPanelY = -20;
// Positions are measured from the centre of the body, so the contact lines start at -260, which is
// 40 inside the panel's left edge at -300.
constexpr double kTipSize = 30, kLineSize = 25, kLineGap = 40, kLineLeft = -kPanelW / 2 + 40;
constexpr int kTipColour = 3;
constexpr int kBottomButton = 6;
constexpr const char* kPanelPath = "assets/unpack/image9/base1.png";
// One key per contact, matched by position; the number of keys also caps how many contacts are
// shown.
constexpr std::array<const char*, 2> kLineKeys{"Login_CustomerServerDialog_Txt_TxtServer1",
                                               "Login_CustomerServerDialog_Txt_TxtServer2"};

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

// With no hook installed the list is empty, and the popup then shows its tip alone.
std::vector<std::string> routeContacts() {
    const auto& hooks = session::loginHooks(*frame::Client::current());
    return hooks.getContactInfo ? hooks.getContactInfo() : std::vector<std::string>{};
}

}  // namespace

Dialog new_(Options options) {
    auto& client = *frame::Client::current();
    // A list given by the caller wins even when it is empty; the hooks are asked only when none
    // was given.
    const auto contacts = options.contacts ? *options.contacts : routeContacts();
    auto parent = options.parent ? options.parent : client.globalGroup().group();
    auto body = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    // The close listener has to be written before the box exists. It therefore shares this slot,
    // which is filled by the assignment below; capturing the reference by value would have kept an
    // empty one.
    auto box = std::make_shared<Ref<gameUI::gameUi::PopupBox>>();
    *box = gameUI::gameUi::createPopupBoxBgAdd({.parent = parent,
                                                .bottom_bg = {.width = kBoxW, .height = kBoxH},
                                                .other_bg = body,
                                                .title = tr("Login_CustomerServerDialog_Txt_Title"),
                                                .btnText = tr("Login_CustomerServerDialog_Btn_BtnText"),
                                                .btnBottomId = kBottomButton,
                                                .btnListener = [box] {
                                                    if (*box) (*box)->onClose();
                                                }});
    frame::reverseUI::reverseUI(**box, true);
    Dialog d;
    d.group = *box;
    auto panel = toolkit::myUi::createRegularNinePatchImage({.imgPath = kPanelPath,
                                                             .cornerWidth = kPanelCorner,
                                                             .cornerHeight = kPanelCorner,
                                                             .width = kPanelW,
                                                             .height = kPanelH},
                                                            platform::Parent(body));
    panel->y = kPanelY;
    // The panel's top edge is at -20 - 175 = -195, so the tip is centred at -125, 70 below it.
    const double top = kPanelY - kPanelH / 2 + 70;
    d.tip = toolkit::txtWgt::newText({.parent = body,
                                      .text = tr("Login_CustomerServerDialog_Txt_TipsText"),
                                      .y = top,
                                      .width = kPanelW - 60,
                                      .fontSize = kTipSize,
                                      .align = platform::TextAlign::Center,
                                      .color = kTipColour})
                .object();
    // The first line depends on the tip's real height, because translations wrap to different
    // numbers of rows. A tip 60 high puts the lines at -55 and -15.
    double y = top + d.tip->height() / 2 + kLineGap;
    const auto lang = toolkit::ui().langCode();
    // Stops at the shorter of the two lists: one contact gives one line, and a third contact is
    // left out.
    for (std::size_t i = 0; i < kLineKeys.size() && i < contacts.size(); ++i, y += kLineGap) {
        const auto text = frame::sharpReplace(tr(kLineKeys[i]), frame::TextArg(contacts[i]), lang);
        d.lines.push_back(
            toolkit::txtWgt::newText(
                {.parent = body, .text = text, .x = kLineLeft, .y = y, .fontSize = kLineSize, .anchorX = 0})
                .object());
        frame::reverseUI::setTextAnchorX(*d.lines.back(), 0);
    }
    return d;
}

}  // namespace ost::scene::customerServerDialog
