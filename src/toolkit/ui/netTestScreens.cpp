/*
 * Builds two standalone screens under a parent given by the caller: a waiting picture that adopts
 * a spinner, and a retry dialog with two buttons. Neither keeps state here: the returned group is
 * the only handle, and the dialog's functions travel inside its button handlers. Positions derive
 * from the screen centre through the frame, so moving the frame moves the message and buttons with
 * it.
 */
#include "toolkit/ui/netTestScreens.hpp"

#include "frame/tools/reverseUI.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::uiManager {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kBackground = "assets/login/other/bg2.jpg";
constexpr double kBackgroundWidth = 750;
constexpr const char* kFrame = "sdks/image/app/box_popup_1.png";
constexpr const char* kButton = "updater/assets/button.png";
constexpr Rgb kVeil{17, 21, 31};
constexpr double kVeilAlpha = 0.8;
constexpr double kFrameAboveCentre = 50;
constexpr double kMessageWidth = 400, kMessageHeight = 80, kMessageSize = 22, kMessageAbove = 40;
constexpr double kButtonsApart = 140, kButtonsBelow = 90, kLabelSize = 30;
constexpr Rgb kWhite{255, 255, 255};
// The frame is the shared cream popup frame; the white message reads on a brown plaque laid on it.
constexpr Rgb kPlaque{92, 58, 30};
// The margin is added on both sides of the message area, so the plaque measures 440 by 120 around
// a text of 400 by 80.
constexpr double kPlaqueMargin = 20, kPlaqueRadius = 12;

}  // namespace

Ref<Group> netTestWaiting(platform::Parent parent, Ref<Group> spinner) {
    Ui& u = ui();
    auto screen = platform::create<Group>(parent);
    screen->name = "netTestWaiting";
    auto bg = platform::create<platform::Image>(screen, kBackground, Size{kBackgroundWidth, u.SCREEN_H()});
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    // An empty spinner is allowed and leaves just the background. Otherwise the spinner is moved
    // into this group after the picture, so that it lies over it, and is placed in the group's
    // coordinates.
    if (auto* shown = spinner.get()) {
        screen->insert(shown->shared_from_this());
        shown->x = u.HALF_W(), shown->y = u.HALF_H();
    }
    return screen;
}

Ref<Group> netTestRetryBox(platform::Parent parent, NetTestRetryOptions o) {
    Ui& u = ui();
    auto box = platform::create<Group>(parent);
    box->name = "netTestRetryBox";
    myUi::createMaskLayer({.alpha = kVeilAlpha, .color = kVeil, .parent = platform::Parent(box)});
    auto frame = platform::create<platform::Image>(box, kFrame);
    frame->x = u.HALF_W(), frame->y = u.HALF_H() - kFrameAboveCentre;
    auto plaque = platform::create<platform::RoundedRect>(platform::Parent(box), kMessageWidth + 2 * kPlaqueMargin,
                                                          kMessageHeight + 2 * kPlaqueMargin, kPlaqueRadius);
    // Plaque and message must share this centre, 40 above the frame's and so 90 above the middle
    // of the screen; change both together.
    plaque->x = u.HALF_W(), plaque->y = frame->y - kMessageAbove;
    common::setNewFontColorId(*plaque, kPlaque);
    auto message = common::newText({.parent = platform::Parent(box),
                                    .text = u.langFile("NetTest_Reconnect"),
                                    .size = kMessageSize,
                                    .width = kMessageWidth,
                                    .height = kMessageHeight,
                                    .align = platform::TextAlign::Center});
    message->x = u.HALF_W(), message->y = frame->y - kMessageAbove;
    common::setNewFontColorId(*message, kWhite);
    // Pairs each label with its side and function: cancel 140 to the left of the centre, confirm
    // 140 to the right. The functions are moved out of `o` here, so it must not be used for them
    // afterwards.
    const struct {
        const char* key;
        double dx;
        std::function<void()> pressed;
    } buttons[] = {{"Updater_Scene_Btn_Cancel", -kButtonsApart, std::move(o.cancel)},
                   {"Updater_Scene_Btn_Comfirm", kButtonsApart, std::move(o.confirm)}};
    for (const auto& b : buttons)
        myWidget::newButton({.parent = box,
                             .default_ = kButton,
                             .x = u.HALF_W() + b.dx,
                             .y = frame->y + kButtonsBelow,
                             .text = u.langFile(b.key),
                             .fontSize = kLabelSize,
                             .textColor = kWhite,
                             .onRelease = [weak = Ref<Group>(box), pressed = b.pressed] {
                                 // The dialog goes first, so that a function which probes again or
                                 // shows another screen doesn't find the old one in its way. An
                                 // empty function just closes the dialog.
                                 weak.remove();
                                 if (pressed) pressed();
                             }});
    // Runs once the children are all placed, since it works on the finished group.
    frame::reverseUI::reverseUI(*box);
    return box;
}

}  // namespace ost::toolkit::uiManager
