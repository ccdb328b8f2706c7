/*
 * Builds the game's confirmation dialogs: two plain yes/no boxes, a popup box with one or two
 * buttons that can show a price, and a box with a check row. They share one helper for the centred
 * message and differ in how they close. The first yes/no box holds the back key until its hide
 * animation is over, the second registers its own back entry, and the other two are built on the
 * common popup box. Listeners may be left out, as each is tested before it is called. A text
 * helper for rejected words completes the set.
 */
#include "gameUI/popups/confirm.hpp"

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/parts/checkBox.hpp"
#include "gameUI/router/backKey.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

// Kept as state on the parent object, one slot per parent. The type cannot be named outside this
// file, so other code reaches the slot through `gConfirm`.
struct ConfirmSlot {
    Ref<PopupBox> gConfirm;
};

// The shared maker of the dialogs' message texts, also used by the check box dialog further down.
// It leaves the text at its parent's origin; callers move it up and fit its size themselves.
Ref<platform::Text> message(Group& parent, const std::string& text, double size, double width) {
    auto t = toolkit::common::newText({.parent = platform::Parent(parent),
                                       .text = text,
                                       .size = size,
                                       .width = width,
                                       .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*t, 1001);
    return t;
}

// ---- newYesNoBox

constexpr double kYesNoQuestionAbove = 55, kYesNoButtonsBelow = 85, kYesNoButtonsApart = 150;

// The listener waits for the hide animation to finish. Back handling is released first, then the
// listener runs while the box still exists, and the box is removed last.
void chooseYesNo(const Ref<Group>& box, const Ref<Group>& content, const frame::BackHold& hold,
                 std::function<void()> listener) {
    animations().applyHidePopup({.target = content, .finishListener = [box, hold, listener = std::move(listener)] {
                                     hold.release();
                                     if (listener) listener();
                                     box.remove();
                                 }});
}

}  // namespace

// Returns the slot itself, not a copy, so `showConfirmBox` can assign to it. A second confirm box
// on the same parent replaces the handle of the first.
Ref<PopupBox>& gConfirm(platform::Object& parent) { return parent.state<ConfirmSlot>().gConfirm; }

// The box stays at the origin with its mask, while the content group is placed at the screen's
// centre. The show and hide animations take the content as their target, so the mask is not part
// of them.
Ref<Group> newYesNoBox(YesNoBoxOptions o) {
    auto& u = ui();
    auto box = platform::create<Group>(u.stage());
    toolkit::myUi::createMaskLayer({.alpha = 0.4, .parent = platform::Parent(box)});
    auto content = platform::create<Group>(platform::Parent(box));
    content->x = u.HALF_W(), content->y = u.HALF_H();
    frame::newImage(platform::Parent(content), "updater/assets/box.png");
    // Texts are made mirrored in right-to-left languages, so the question reads right once the caller mirrors the box.
    auto question = message(*content, o.text, 26, 530);
    question->y = -kYesNoQuestionAbove;
    animations().applyShowPopup({.target = content});
    // The lock ends with the box, however it goes (also while it shrinks away after a choice).
    frame::BackHold hold;
    u.back().holdBack(hold, *box);
    // Makes one button's release handler. Both handlers carry the same hold, so whichever button
    // is chosen ends it.
    const auto choose = [box, content, hold](std::function<void()> listener) {
        return [box, content, hold, listener] { chooseYesNo(box, content, hold, listener); };
    };
    // The two buttons differ in these four values alone; everything else is shared in the loop
    // below.
    struct {
        const char* picture;
        const char* key;
        double x;
        std::function<void()> listener;
    } buttons[] = {{"updater/assets/button2.png", "Updater_Scene_Btn_Cancel", -kYesNoButtonsApart, o.cancelListener},
                   {"updater/assets/button.png", "Updater_Scene_Btn_Comfirm", kYesNoButtonsApart, o.listener}};
    for (auto& b : buttons)
        toolkit::myWidget::newButton({.parent = content,
                                      .default_ = b.picture,
                                      .x = b.x,
                                      .y = kYesNoButtonsBelow,
                                      .text = u.langFile(b.key),
                                      .fontSize = 30,
                                      .textColor = 1001,
                                      .onRelease = choose(b.listener)});
    return box;
}

// Here the box itself stands at the screen's centre, so children are placed by their distance from
// it, and the mask is given 0, 0 explicitly.
Ref<Group> newYesNoBox_1(YesNoBox1Options o) {
    auto& u = ui();
    auto box = platform::create<Group>(u.stage());
    box->x = u.HALF_W(), box->y = u.HALF_H();
    toolkit::myUi::createMaskLayer({.x = 0, .y = 0, .parent = platform::Parent(box)});
    createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image1.png",
                                .cornerWidth = 12,
                                .cornerHeight = 12,
                                .width = o.boxWidth,
                                .height = o.boxHeight},
                               platform::Parent(box));
    auto frame = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image6.png",
                                             .cornerWidth = 40,
                                             .cornerHeight = 40,
                                             .width = o.boxWidth + 10,
                                             .height = o.boxHeight},
                                            platform::Parent(box));
    toolkit::common::setFillColor(*frame, toolkit::Colour(203));
    auto text = message(*box, o.str, 26, 600);
    text->setFontSize(toolkit::common::reduceFontSize(
        {.textObj = text.get(), .size = 26, .limitWidth = 600, .limitHeight = o.limitHeight, .reduceNum = 1}));
    text->y = -50;
    // The entry belongs to the box: it goes with it, also when the box is removed with its parent.
    auto entry = std::make_shared<Token>();
    // This handler is copied into the back entry before the token it must remove exists. All
    // copies share `entry`, which is filled in by the assignment below, so each of them removes
    // the right event. The entry is removed before the box, for a cancel by button as well as by
    // the back key.
    const auto cancel = [box, entry] {
        ui().back().removeEvent(*entry);
        box.remove();
    };
    *entry = u.back().addEvent(cancel, box->owner());
    // Each button stands in the middle of its half, 60 above the bottom edge: a box of 600 by 300
    // puts them at x = -150 and 150, y = 90.
    const double buttonY = o.boxHeight / 2 - 60, buttonX = o.boxWidth / 4;
    toolkit::myWidget::newButton({.parent = box,
                                  .default_ = "assets/unpack/button/btn4.png",
                                  .width = 192,
                                  .height = 66,
                                  .x = -buttonX,
                                  .y = buttonY,
                                  .defaultScale = 0.86,
                                  .text = u.langFile("Public_Cancel"),
                                  .onRelease = cancel});
    toolkit::myWidget::newButton({.parent = box,
                                  .default_ = "assets/unpack/button/btn2.png",
                                  .width = 192,
                                  .height = 66,
                                  .x = buttonX,
                                  .y = buttonY,
                                  .defaultScale = 0.86,
                                  .text = u.langFile("SignScene_SignScene_Text_BtnLanguageOK"),
                                  .onRelease = [cancel, ok = o.okListener] {
                                      // Confirming closes the box the same way as cancelling, and
                                      // does so before the listener runs. The listener therefore
                                      // finds the back entry gone and can open something else.
                                      cancel();
                                      if (ok) ok();
                                  }});
    return box;
}

namespace {

constexpr double kConfirmWidth = 728, kConfirmTextAbove = 50, kConfirmButtonsApart = 150;

// Adds the confirm button and, on request, a cancel button beside it. Heights count from the box's
// centre, so the buttons stand 70 above the bottom edge: y = 130 in a box 400 high.
void addConfirmButtons(PopupBox& box, Group& content, const ConfirmBoxOptions& o) {
    auto& u = ui();
    const double y = o.bgHeight / 2 - 70;
    // The label is `num` when given, even without an item. The release handler does nothing but
    // call the listener; it does not close the box itself, unlike the yes/no boxes above.
    toolkit::myWidget::ButtonOptions confirm{
        .parent = Ref<Group>(std::static_pointer_cast<Group>(content.shared_from_this())),
        .default_ = "assets/unpack/button/btn2.png",
        .y = y,
        .text = o.num.value_or(u.langFile("Ui_GameUi_CreateTipPrompt_Btn_Determine")),
        .onRelease = [listener = o.confirmListener] {
            if (listener) listener();
        }};
    // The icon needs both values: item 2 with `num` "100" gives a button reading 100 with picture
    // 2, while an item without `num` leaves the ordinary label and no icon.
    if (o.itemId && o.num) {
        confirm.expand = "assets/unpack/icon/props/icon/" + std::to_string(*o.itemId) + ".png";
        confirm.ItemId = o.itemId;
    }
    if (o.isCancel) {
        confirm.x = kConfirmButtonsApart;
        // The cancel button takes the place of the close button, which is hidden if the box has
        // one. Both buttons then stand 150 from the middle; without cancel, the confirm button
        // keeps its default x.
        if (auto* close = box.otherBox->btnClose.get()) close->isVisible = false;
        const Ref<PopupBox> self(std::static_pointer_cast<PopupBox>(box.shared_from_this()));
        toolkit::myWidget::newButton({.parent = confirm.parent,
                                      .default_ = "assets/unpack/button/btn4.png",
                                      .x = -kConfirmButtonsApart,
                                      .y = y,
                                      .text = u.langFile("Ui_NetPopup_ButtonText_Cancel"),
                                      .onRelease = [self] {
                                          // Cancelling goes through the popup's own `onClose`
                                          // instead of removing the box directly. The handle is
                                          // tested because the box may be gone by the time of the
                                          // release.
                                          if (auto* b = self.get()) b->onClose();
                                      }});
    }
    // Comes last because the options are moved away here, and the cancel button above still reads
    // `confirm.parent` from them.
    toolkit::myWidget::newButton(std::move(confirm));
}

}  // namespace

Ref<PopupBox> showConfirmBox(ConfirmBoxOptions o) {
    auto& u = ui();
    // Handed to the popup while still empty and filled afterwards; the box shows the same group,
    // so later children appear in it.
    auto content = platform::create<Group>(u.stage());
    auto box = createPopupBoxBgAdd(
        {.bottom_bg =
             {.bgType = 20, .cornerWidth = 20, .cornerHeight = 20, .width = kConfirmWidth, .height = o.bgHeight},
         .other_bg = content,
         .noCloseBtn = o.noCloseBtn,
         .closeDelegate = o.closeDelegate,
         .closeListener = o.closeListener,
         .imgType = ImgType::popup});
    if (auto* parent = o.parent.get()) {
        gConfirm(*parent) = box;
        // The box stands at the screen's centre whatever the parent's own place (a popup's origin is its centre).
        const Vec2 centre = parent->contentToLocal({box->x, box->y});
        // The conversion precedes the insertion: up to here x and y are the place the box was
        // created at, and from now on they count from the parent's origin. With an unscaled parent
        // at (100, 50), a box at (360, 640) goes to (260, 590).
        parent->insert(box.lock());
        box->x = centre.x, box->y = centre.y;
    } else if (u.isReverse()) {
        box->xScale = -1;  // mirrored about its own centre, which stays at the screen's centre
    }
    auto text = message(*content, o.text, 28, 630);
    toolkit::common::adaptText({.textObj = text.get(), .size = 28, .width = 630, .row = 2});
    text->y = -kConfirmTextAbove;
    addConfirmButtons(*box, *content, o);
    return box;
}

// Each word is put in quotes and followed by a space, so a and b become "a" "b" with a space at
// the end. Exactly one word selects the singular sentence; an empty list gets the plural one with
// nothing filled in.
std::string sensitiveWordText(const std::vector<std::string>& words) {
    std::string joined;
    for (const auto& word : words) joined += "\"" + word + "\" ";
    const auto& u = ui();
    const std::string key =
        words.size() == 1 ? "AllNaming_Prompt_PleaseRenameSingular" : "AllNaming_Prompt_PleaseRenamePlural";
    return frame::sharpReplace(u.langFile(key), frame::TextArg(joined), u.langCode());
}

void promptSensitiveWord(const std::vector<std::string>& words) { toolkit::common::prompt(sensitiveWordText(words)); }

}  // namespace ost::gameUI::gameUi

namespace ost::gameUI::confirmPopUI {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

// Distances from the box's centre; the text's is negated where it is used. Half the height is 178,
// so the button at 110 stands 68 above the bottom edge.
constexpr double kCheckBoxW = 722, kCheckBoxH = 356;
constexpr double kCheckTextAbove = 80, kCheckRowY = 10, kCheckLineY = 55, kCheckButtonY = 110;

/// The check row: a bar as wide as the label plus 60, the check box at its left end and the label beside it.
void addCheckRow(Group& content, const ConfirmWithCheckBoxOptions& o, const std::shared_ptr<int>& state) {
    auto row = platform::create<Group>(platform::Parent(content));
    row->y = kCheckRowY;
    auto bar = gameUi::createNinePatchImgWithType(
        {.imgPath = "assets/unpack/image9/base4.png", .cornerWidth = 12, .cornerHeight = 12, .height = 44},
        platform::Parent(row));
    toolkit::common::setFillColor(*bar, toolkit::Colour(1013));
    bar->alpha = 0.5;
    auto label = toolkit::common::newText({.parent = platform::Parent(row), .text = o.checkStr, .size = 26});
    toolkit::common::setNewFontColorId(*label, 1001);
    toolkit::common::setTextSize(*label, 286);
    // Measured after the text size is set, because bar, check box and label are all placed from
    // this width. A label 200 wide gives a bar of 260; the check box goes to -130, and if it is 40
    // wide the label runs from -100 to 100.
    const double barW = label->width() + 60;
    bar->resetWidth(barW);
    auto check = gameUi::createCheckBox({.listener = [state, listener = o.checkListener](int checked) {
        *state = checked;
        // The new value is stored before the listener hears of it, so the shared state is already
        // current during that call.
        if (listener) listener(checked);
    }});
    row->insert(check.lock());
    check->x = -barW / 2;
    // Through the mirroring helper, so that the label still starts beside the box once the screen is mirrored.
    frame::reverseUI::setTextAnchorX(*label, 0);
    label->x = check->x + check->width() / 2 + 10;
}

}  // namespace

// Both ways out remove the outer group, and with it the whole dialog: the popup's close listener
// and the button. Closing does not call `confirmListener`.
Ref<Group> confirmWithCheckBox(ConfirmWithCheckBoxOptions o) {
    auto& u = ui();
    auto group = platform::create<Group>(u.stage());
    auto content = platform::create<Group>(u.stage());
    gameUi::createPopupBoxBgAdd({.parent = group,
                                 .bottom_bg = {.bgType = 20, .width = kCheckBoxW, .height = kCheckBoxH},
                                 .other_bg = content,
                                 .closeListener = [group] { group.remove(); },
                                 .imgType = gameUi::ImgType::popup});
    auto text = gameUi::message(*content, o.contentStr, 26, 600);
    toolkit::common::adaptText({.textObj = text.get(), .size = 26, .width = 600, .row = 3});
    text->y = -kCheckTextAbove;
    // Shared by the check box, which writes it, and the button, which reads it on release. It
    // starts at 0, so confirming without touching the box reports 0.
    auto state = std::make_shared<int>(0);
    addCheckRow(*content, o, state);
    auto line = frame::newImage(platform::Parent(content), "assets/unpack/other/line/line6.png");
    line->setSize({720, 2});
    line->y = kCheckLineY;
    toolkit::myWidget::newButton(
        {.parent = content,
         .default_ = "assets/unpack/button/btn2.png",
         .y = kCheckButtonY,
         .text = o.btnStr.value_or(u.langFile("ExploreMysteryScene_ExploreMysteryComponent_Btn_Challenge")),
         .onRelease = [group, state, listener = o.confirmListener] {
             // The dialog goes first and the listener runs afterwards. The check value does not
             // depend on the removed check box, since the handler holds its own share of the
             // state.
             group.remove();
             if (listener) listener(*state);
         }});
    return group;
}

}  // namespace ost::gameUI::confirmPopUI
