/*
 * Builds the network error, re-login and frozen-account boxes as groups on the UI root, and runs
 * the stored callbacks when they close. An error call builds its box if none is open, stores the
 * listener, then refreshes the texts; a tap on the mask tears the box down before any listener
 * runs. The box state lives on the root and the listeners in the module, so the mask, button and
 * timer lambdas look the module up afresh instead of capturing `this`. The frozen dialog is driven
 * by a keyed timer listener that quit() takes away.
 */
#include "toolkit/ui/netPopup.hpp"

#include <fmt/format.h>

#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "platform/display/image.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::toolkit::uiManager {

using platform::Group;
using platform::Ref;

namespace {

constexpr double kMessageWidth = 640, kMessageSize = 24, kMessageAboveBottom = 670;
// The speed is distance per unit of scheduler time: the first run, from 100 to 1200 at 0.1, takes
// 11000.
constexpr double kSoldierAbove = 105, kSoldierSpeed = 0.1, kSoldierEndX = 1200, kSoldierStartX = 100;
constexpr double kCodeGap = 7;
constexpr double kLinesX = 310, kLinesApart = 35, kBoxAboveCentre = 50, kReLoginButtonBelow = 80;
constexpr double kFrozenWidth = 602, kFrozenHeight = 302, kFrozenTextWidth = 485, kFrozenSize = 28;
constexpr std::int64_t kOneDay = 86400;
constexpr std::string_view kFrozenKey = "frozen";

/// Remaining seconds as the countdowns show them: hours, minutes and seconds up to 48 hours, then days and hours.
std::string formatTime(std::int64_t seconds) {
    // An end time already past shows as zero, which also keeps negative parts out of the format
    // below.
    if (seconds <= 0) return "00:00:00";
    const std::int64_t hours = seconds / 3600;
    // `hours` is truncated, so the switch comes at 49 full hours: 176399 seconds still give
    // "48:59:59", while 176400 give 2 days and 1 hour.
    if (hours > 48)
        return frame::sharpReplace(ui().langFile("Tools_Common_Text_Time"),
                                   frame::TextArgMap{{"num1", hours / 24}, {"num2", hours % 24}}, ui().langCode());
    // For 3725 seconds: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

}  // namespace

NetPopupBoxes& NetPopup::boxes() { return ui().root()->state<NetPopupBoxes>(); }

// Once a logout has run this, a tap on an error box still open just closes it, since no listener
// is left to run.
void NetPopup::init() {
    retry_.clear();
    session_ = nullptr;
}

// ---- Network error box

void NetPopup::netErrorPopBox(NetErrorOptions o) {
    auto& b = boxes();
    if (!b.errorBox) buildErrorBox();
    // Retries pile up, because each failed request brings its own resend; the session slot keeps
    // just the latest listener.
    if (o.typeId == 1)
        retry_.push_back(std::move(o.listener));
    else
        session_ = std::move(o.listener);
    b.errorBox->toFront();
    // The listener has been moved out of `o` by now, so updateErrorBox may read only typeId and
    // errorCode.
    updateErrorBox(o);
}

void NetPopup::buildErrorBox() {
    Ui& u = ui();
    auto& b = boxes();
    b.errorBox = platform::create<Group>(u.root());
    b.errorBox->name = "netErrorBox";
    u.back().holdBack(b.errorHold, *b.errorBox);
    myUi::createMaskLayer({.parent = platform::Parent(b.errorBox),
                           .maskListener = [] { ui().client().mod<NetPopup>().closeErrorBox(); }});
    const double top = u.SCREEN_H() - kMessageAboveBottom;
    for (double fromX : {kSoldierStartX, kSoldierStartX - u.SCREEN_W()}) {
        auto soldier = createSprite(*b.errorBox, "soldier_run");
        soldier->y = top - kSoldierAbove;
        runSoldier(soldier, fromX);
    }
    b.message = common::newText({.parent = platform::Parent(b.errorBox),
                                 .size = kMessageSize,
                                 .width = kMessageWidth,
                                 .align = platform::TextAlign::Center});
    common::setAnchor(*b.message, 0.5, 0);
    b.message->x = u.HALF_W(), b.message->y = top;
    common::setNewFontColorId(*b.message, 1);
    // Its y is left to updateErrorBox, because it depends on the height of the message above it.
    b.codeLine = common::newText({.parent = platform::Parent(b.errorBox),
                                  .size = kMessageSize,
                                  .width = kMessageWidth,
                                  .align = platform::TextAlign::Center});
    common::setAnchor(*b.codeLine, 0.5, 0);
    b.codeLine->x = u.HALF_W();
    common::setNewFontColorId(*b.codeLine, 1);
}

// Runs one sprite to the right edge point and, on arrival, starts it again two screen widths
// further left. The two sprites start one width apart and stay so: on a screen 750 wide they begin
// at 100 and -650; when the first reaches 1200 the second is at 450, and the first resumes at
// -300, again 750 behind.
void NetPopup::runSoldier(const Ref<platform::Object>& soldier, double fromX) {
    // The sprite may not have been created, or may be gone when a finished run calls back.
    if (!soldier) return;
    soldier->x = fromX;
    const double restart = kSoldierEndX - 2 * ui().SCREEN_W();
    ui().scheduler().to(
        soldier, {.x = kSoldierEndX,
                  .time = (kSoldierEndX - fromX) / kSoldierSpeed,
                  .tag = std::string(kSoldierRunTag),
                  .onComplete = [soldier, restart] { ui().client().mod<NetPopup>().runSoldier(soldier, restart); }});
}

void NetPopup::updateErrorBox(const NetErrorOptions& o) {
    Ui& u = ui();
    auto& b = boxes();
    // closeErrorBox chooses the listeners by this value, so the latest call decides: a lost
    // session reported over queued retries means that the retries are dropped on closing.
    b.typeId = o.typeId;
    std::string text = u.langFile(o.typeId == 1 ? "Ui_NetPopup_ReSignInText_Tips1" : "Ui_NetPopup_ReSignInText_Tips2");
    // A lost session carries its code inside the sentence, at the "id" placeholder; a failed
    // request shows it on the separate line below, as in "code:-1000".
    if (o.typeId != 1 && o.errorCode)
        text = frame::sharpReplace(text, frame::TextArgMap{{"id", *o.errorCode}}, u.langCode());
    // The size is chosen for at most two rows of the message, and the code line takes the same
    // size so that both match.
    const double size =
        common::reduceFontSize({.label = text, .size = kMessageSize, .limitWidth = kMessageWidth, .limitRow = 2});
    b.message->setText(text);
    b.message->setFontSize(size);
    const bool showCode = o.typeId == 1 && o.errorCode;
    b.codeLine->setText(showCode ? "code:" + *o.errorCode : "");
    b.codeLine->setFontSize(size);
    // Read the height only after the text and font size are set, or the code line is placed by the
    // previous message.
    b.codeLine->y = b.message->y + b.message->height() + kCodeGap;
    frame::reverseUI::reverseUI(*b.errorBox);
}

void NetPopup::closeErrorBox() {
    Ui& u = ui();
    auto& b = boxes();
    if (!b.errorBox) return;
    // Stops both runs first, so that no onComplete starts another one for a sprite of the removed
    // box.
    u.scheduler().cancelTagged(kSoldierRunTag);
    b.errorHold.release();
    b.errorBox.remove();
    b.errorBox = {};
    // The listeners are moved out and the stores reset before any of them runs, because a resend
    // may fail at once and open a new box: its listener then lands in an empty queue, not in the
    // one being walked. init() is needed even after the moves, since a moved-from std::function
    // has no specified content.
    auto retry = std::move(retry_);
    auto session = std::move(session_);
    init();
    if (b.typeId == 1)
        for (auto& listener : retry)
            if (listener) listener();
    if (b.typeId == 2 && session) session();
}

// ---- Re-login box

void NetPopup::reLoginPopBox(std::function<void()> callback) {
    auto& b = boxes();
    if (!b.reLoginBox) {
        // The callback is stored only when the box is built, so while it is open the first
        // caller's callback stays in place.
        b.reLoginCallback = std::move(callback);
        buildReLoginBox();
    }
    b.reLoginBox->toFront();
    ui().back().holdBack(b.reLoginHold, *b.reLoginBox);
    frame::reverseUI::reverseUI(*b.reLoginBox);
}

void NetPopup::buildReLoginBox() {
    Ui& u = ui();
    auto& b = boxes();
    b.reLoginBox = platform::create<Group>(u.root());
    b.reLoginBox->name = "reLoginBox";
    myUi::createMaskLayer({.parent = platform::Parent(b.reLoginBox)});
    auto frame = platform::create<platform::Image>(b.reLoginBox, "sdks/image/app/box_popup_1.png");
    frame->x = u.HALF_W(), frame->y = u.HALF_H() - kBoxAboveCentre;
    const char* keys[] = {"Ui_NetPopup_NameText_Lord", "Ui_NetPopup_ReSignInText_Tips3"};
    for (int i = 0; i < 2; ++i) {
        auto line = common::newText({.parent = platform::Parent(b.reLoginBox),
                                     .text = u.langFile(keys[i]),
                                     .size = 24,
                                     .width = u.SCREEN_W() - kLinesX});
        common::setAnchor(*line, 0, 0.5);
        line->x = kLinesX;
        // Centres the pair of lines on the frame: with 35 between them they lie 17.5 above and
        // 17.5 below its y.
        line->y = frame->y - kLinesApart / 2 + i * kLinesApart;
        common::setNewFontColorId(*line, 1);
    }
    myWidget::newButton({.parent = b.reLoginBox,
                         .default_ = "sdks/image/app/cancel.png",
                         .x = u.HALF_W(),
                         .y = frame->y + kReLoginButtonBelow,
                         .text = u.langFile("Ui_NetPopup_ButtonText_Determine"),
                         .fontSize = 20,
                         .textColor = 1001,
                         .onRelease = [] {
                             Ui& ui_ = ui();
                             auto& boxes_ = NetPopup::boxes();
                             boxes_.reLoginHold.release();
                             boxes_.reLoginBox.remove();
                             // With the reference emptied, the next reLoginPopBox builds a new box
                             // instead of raising the removed one.
                             boxes_.reLoginBox = {};
                             if (const auto& clean = widgetHooks().cleanTimers) clean();
                             // Taken out of the shared state before the call, so that the callback
                             // can open the box again with a callback of its own.
                             auto callback = std::move(boxes_.reLoginCallback);
                             boxes_.reLoginCallback = nullptr;
                             if (callback) callback();
                             // Comes last, so error listeners queued before the re-login are
                             // dropped, and so are those queued while the callback ran.
                             ui_.client().mod<NetPopup>().init();
                         }});
}

// ---- Frozen dialog

void NetPopup::frozenDialog(FrozenOptions o) {
    Ui& u = ui();
    auto& b = boxes();
    // Unlike the other two boxes, an open dialog is replaced by a new one, not updated.
    b.frozen.remove();
    b.frozen = platform::create<Group>(u.root());
    b.frozen->name = "frozenDialog";
    myUi::createMaskLayer({.parent = platform::Parent(b.frozen)});
    auto box = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image6.png",
                                                  .cornerWidth = 40,
                                                  .cornerHeight = 40,
                                                  .width = kFrozenWidth,
                                                  .height = kFrozenHeight},
                                                 platform::Parent(b.frozen));
    box->x = u.HALF_W(), box->y = u.HALF_H();
    // Any value other than 1 gets the permanent text and no countdown.
    const bool temporary = o.Frozen == 1;
    auto message = common::newText(
        {.parent = platform::Parent(b.frozen),
         .text = u.langFile(temporary ? "Ui_NetPopup_Txt_FrozenTip" : "Ui_NetPopup_Txt_PermanentFreeze"),
         .size = kFrozenSize,
         .width = kFrozenTextWidth,
         .align = temporary ? platform::TextAlign::Left : platform::TextAlign::Center});
    message->x = u.HALF_W(), message->y = u.HALF_H() - 50;
    myWidget::newButton({.parent = b.frozen,
                         .default_ = myWidget::kBtn2,
                         .x = u.HALF_W(),
                         .y = u.HALF_H() + kFrozenHeight / 2 + 50,
                         .text = u.langFile("Ui_NetPopup_ButtonText_Determine"),
                         .onRelease = [] { ui().client().mod<NetPopup>().quit(); }});
    if (!temporary) return;
    b.countdown = common::createText(platform::Parent(b.frozen), "00:00:00", u.HALF_W(),
                                     message->y + message->height() / 2 + 30, kFrozenSize);
    // Draws the real remaining time at once, so that the placeholder zeros don't stay until the
    // timer's first tick.
    tickFrozen(o.FrozenEndTime);
    const std::int64_t end = o.FrozenEndTime;
    // The first callback ends the freeze: it writes zeros and quits. The second redraws the time
    // left, always from the fixed end time and the server clock, so a late tick adds no drift.
    u.client().timerListener().addListenerByKey(
        double(end), std::string(kFrozenKey),
        Callback<>(
            [] {
                NetPopup::boxes().countdown->setText("00:00:00");
                ui().client().mod<NetPopup>().quit();
            },
            owner()),
        Callback<>([end] { ui().client().mod<NetPopup>().tickFrozen(end); }, owner()));
    frame::reverseUI::reverseUI(*b.frozen);
}

void NetPopup::tickFrozen(std::int64_t endTime) {
    const std::int64_t remaining = endTime - ui().client().serverClock().getNowTime();
    auto& countdown = boxes().countdown;
    countdown->setText(formatTime(remaining));
    // The colour changes at exactly one day: 86400 seconds left already use 1006, 86401 still use
    // 1001.
    common::setNewFontColorId(*countdown, remaining <= kOneDay ? 1006 : 1001);
}

// Reached from the button and from the end of the countdown. The listener goes before the dialog,
// because tickFrozen writes to the countdown text without checking that it is still there.
void NetPopup::quit() {
    ui().client().timerListener().removeListenerByKey(kFrozenKey);
    boxes().frozen.remove();
    if (const auto& quitHook = widgetHooks().quit) quitHook();
}

}  // namespace ost::toolkit::uiManager
