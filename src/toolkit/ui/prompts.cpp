#include "toolkit/ui/prompts.hpp"

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/image.hpp"
#include "platform/time/easing.hpp"
#include "toolkit/effects/popup.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::common {

using platform::Group;
using platform::Ref;

namespace {

// The plank's rims above and below the text, at its height of 150; and the smallest size a toast's text is set in.
constexpr double kToastRim = 25, kToastLeastSize = 18;

// Takes the slot: removes the open message and puts a new group, above everything, in its place.
Ref<Group> takeSlot(bool mirrored) {
    Ui& u = ui();
    cleanGroups(u.gelement);
    auto group = platform::create<Group>(u.root());
    if (mirrored) frame::reverseUI::reverseUI(*group, false, u.isReverse(), u.SCREEN_W());
    u.gelement = group;
    return group;
}

// Closes a message from its own timer: a newer message that holds the slot stays where it is.
void closeOwn(const Ref<Group>& group) {
    Ui& u = ui();
    if (u.gelement == group && group) u.gelement = {};
    group.remove();
}

Ref<Group> centred(const Ref<Group>& parent, double y) {
    auto inner = platform::create<Group>(parent);
    inner->x = ui().HALF_W(), inner->y = y;
    return inner;
}

}  // namespace

Ref<Group> prompt(const std::string& text, PromptOptions o) {
    Ui& u = ui();
    auto group = takeSlot(true);
    auto inner = centred(group, u.HALF_H());
    auto bg = platform::create<platform::Image>(inner, kToastBg, Size{u.SCREEN_W(), o.bgHeight});
    double size = reduceFontSize({.label = text, .size = o.txtSize, .limitWidth = o.limitWidth});
    Ref<myUi::RowDistanceText> lines;
    // A text whose line breaks or words need more rows than the plank holds is set smaller until it fits inside the
    // plank's rims.
    for (;;) {
        lines = myUi::rowDistanceText({.parent = platform::Parent(inner),
                                       .text = text,
                                       .rowDistance = 20,
                                       .color = o.fontColorID,
                                       .width = 650,
                                       .fontSize = size,
                                       .align = platform::TextAlign::Center});
        if (!lines || lines->height() <= o.bgHeight - 2 * kToastRim || size <= kToastLeastSize) break;
        lines.remove();
        size -= 1;
    }
    lines->x = bg->x, lines->y = bg->y - lines->disY;
    effects::applyShowPopup(inner);
    if (!o.notAutoDelete) frame::delayedCall(kToastMs, [group] { closeOwn(group); }, {.owner = group->owner()});
    return group;
}

void promptConfirm(PromptConfirmOptions o) {
    Ui& u = ui();
    auto box = takeSlot(false);
    // However the box goes (its button, a newer message, a logout), the back key works again.
    box->onFinalize([&back = u.back()] { back.enableBack(); });
    myUi::createMaskLayer({.alpha = 0.6, .parent = platform::Parent(box)});
    auto inner = centred(box, u.HALF_H());
    // The box is symmetric and stays where it is; turning it about its own centre in right-to-left mode lets its
    // texts, which are made to read inside mirrored screens, read the right way here too.
    frame::reverseUI::reverseUI(*inner, true, u.isReverse(), u.SCREEN_W());
    auto bg = myUi::createRegularNinePatchImage(
        {.imgPath = kConfirmBg, .cornerWidth = 10.0, .cornerHeight = 10.0, .width = 722.0, .height = 200.0},
        platform::Parent(inner));
    setFillColor(*bg, 304);
    auto frame = myUi::createRegularNinePatchImage(
        {.imgPath = kConfirmFrame, .cornerWidth = 46.0, .cornerHeight = 46.0, .width = 728.0, .height = 206.0},
        platform::Parent(inner));
    auto text =
        newText({.parent = inner, .text = o.tips, .size = 30, .width = 650, .align = platform::TextAlign::Center});
    setNewFontColorId(*text, 1001);
    const double th = text->height();
    if (th > 56) {
        frame->resetHeight(152 + th);
        bg->resetHeight(146 + th);
    }
    const double frameH = frame->targetSize().height;
    text->y = -frameH / 2 + 36 + th / 2;
    u.back().disableBack();
    // The flag alone does not hold the key: the network gives it back when an answer lands, and the screen under the
    // box would then take the press. So the box also stands on top of the back-key stack with an entry that does
    // nothing, until it goes.
    u.back().addEvent([] {}, box->owner());
    myWidget::newButton({.parent = inner,
                         .default_ = myWidget::kBtn2,
                         .width = 192.0,
                         .height = 66.0,
                         .y = frameH / 2 - 33 - 30,
                         .text = u.langFile(kConfirmLabel),
                         .onRelease = [box, onConfirm = std::move(o.onConfirm)] {
                             ui().back().enableBack();
                             onConfirm();
                             closeOwn(box);
                         }});
    effects::applyShowPopup(inner);
}

void lacePrompt(LacePromptOptions o) {
    Ui& u = ui();
    auto group = takeSlot(true);
    auto inner = centred(group, u.HALF_H() - 50);
    const Rgb shade{26, 35, 35}, gold{236, 219, 156};
    myUi::createShadeBar({.width = u.SCREEN_W(), .height = 100, .color1 = myUi::ShadeColour(shade)},
                         platform::Parent(inner))
        ->y = 0;
    const auto lace = [&](int n, double edge, double side) {
        auto img = platform::create<platform::Image>(inner, "assets/unpack/other/other" + std::to_string(n) + ".png");
        img->y = edge + side * img->height() / 2;
    };
    lace(o.laceId.first, -50, -1);
    lace(o.laceId.second, 50, 1);
    myUi::createShadeBar({.width = u.SCREEN_W(), .height = 2, .color1 = myUi::ShadeColour(gold)},
                         platform::Parent(inner))
        ->y = -50;
    myUi::createShadeBar({.width = u.SCREEN_W(), .height = 2, .color1 = myUi::ShadeColour(gold)},
                         platform::Parent(inner))
        ->y = 50;
    const bool both = o.title && o.tips;
    const auto line = [&](const std::string& s, double y) {
        const double size = reduceFontSize({.label = s, .size = o.txtSize, .limitWidth = u.SCREEN_W(), .limitRow = 1});
        auto t = myUi::strokeText({.str = s,
                                   .size = size,
                                   .color1 = 1001,
                                   .color2 = 1011,
                                   .width = u.SCREEN_W(),
                                   .gradient = true,
                                   .gradientColor1 = 103,
                                   .gradientColor2 = 104},
                                  platform::Parent(inner));
        t->y = y;
    };
    if (o.title) line(*o.title, both ? -18 : 0);
    if (o.tips) line(*o.tips, both ? 18 : 0);
    effects::applyShowPopup(inner);
    u.scheduler().to(inner, {.y = 300, .time = 400, .easing = platform::ease::outBack});
    frame::delayedCall(o.closeTime, [group] { closeOwn(group); }, {.owner = group->owner()});
}

}  // namespace ost::toolkit::common
