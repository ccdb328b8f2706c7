/*
 * Runs the pre-registration screen, from the hub's request to open it through to the success
 * popup. The view builds a form, a reward grid and a bottom bar, then works in two steps: a code
 * is requested for a phone number, and the reservation is sent with that code. Server replies come
 * back as a status that either moves the flow on or raises a hint popup. The view group, the input
 * boxes and the countdown are members shared by these steps, so they are reset together before a
 * new screen is built and after one is closed.
 */
#include "scene/login/appointmentView.hpp"

#include <array>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::appointment {

using platform::Group;
using platform::Ref;
namespace mc = myComponent;

namespace {

// Pairs of item id and count, in display order; with three columns they fill two rows.
constexpr std::array<std::pair<std::int64_t, std::int64_t>, 6> kRewards{
    {{1, 200}, {107, 1}, {108, 1}, {801, 1}, {220, 1}, {303, 1}}};
constexpr double kTitleY = 100, kLineY = 165, kFormTop = 210, kFieldGap = 92;
// The code field and its button share one row of the form: 390 + a gap of 10 + 190 = 590, the full
// field width. Changing one of the three means adjusting the others.
constexpr double kFieldW = 590, kCodeFieldW = 390, kCodeButtonW = 190, kFieldH = 72;
constexpr double kReserveW = 324, kReserveH = 87;
constexpr double kRewardTitleGap = 140, kRewardCellW = 200, kRewardCellH = 160;
constexpr double kBottomBarH = 260, kQrSize = 200;
constexpr double kHintH = 335;
constexpr int kRewardColumns = 3;

// The number that a digits-only text stands for; nullopt for an empty text or anything else.
std::optional<std::int64_t> numberOf(const std::string& text) {
    // Eighteen digits always fit into a signed 64-bit integer, so the multiplication below cannot
    // overflow. Leading zeros are lost in the result: "007" gives 7.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A full-width
// digit takes three bytes but counts as one character, so a length check alone does not prove that
// the text is made of ASCII digits.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::int64_t statusOf(const json::value& status) { return fromJson<std::int64_t>(status); }

}  // namespace

bool isOpen() { return frame::Client::current()->settings().openAppointment; }

// Returns whether something was opened, so false leaves the caller to go on by itself.
bool openFromHub(const HubOpening& o) {
    if (!isOpen()) return false;
    // Tested before taskId, so a registered player gets the success popup whichever task was
    // chosen. An absent value counts as 0, not registered.
    if (frame::mod<session::DataMod>().getTbData<std::int64_t>("IsAppointment").value_or(0) == 1) {
        mc::tipPop2({.parent = o.sceneGroup, .text = o.registeredText, .alpha = 1});
        return true;
    }
    if (o.taskId != 1) return false;
    frame::mod<AppointmentView>().create({.sceneGroup = o.sceneGroup});
    return true;
}

// Puts the members back to their starting values but removes nothing from the display. The
// countdown has to be cancelled first: once its handle is cleared, nothing here could stop it any
// more.
void AppointmentView::initMember() {
    if (countdown_) frame::reLib().cancel(countdown_);
    params_ = {};
    viewGroup_ = {};
    countTime_ = kCountTime;
    phone_ = code_ = mail_ = {};
    codeButton_ = reserveButton_ = {};
    hint_ = success_ = {};
    countdown_ = {};
    codeLabel_ = kCodeLabel;
}

// Uses the given scene group as parent, or the stage when there is none. The form and the rewards
// go into a body shifted by TOP_MOVE_Y, while the background and the bottom bar are attached to
// the view group itself and stay tied to the screen.
void AppointmentView::create(Params params) {
    initMember();
    params_ = std::move(params);
    const auto& l = client().layout();
    auto parent = params_.sceneGroup ? platform::Parent(params_.sceneGroup) : platform::Parent(toolkit::ui().stage());
    viewGroup_ = platform::create<Group>(parent);
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = platform::Parent(viewGroup_)});
    auto bg = frame::reLib().newImageRect(platform::Parent(viewGroup_), std::string(mc::kFolder) + "bg.jpg",
                                          {l.SCREEN_W, l.SCREEN_H});
    if (bg) {
        bg->x = l.HALF_W, bg->y = l.HALF_H;
        toolkit::common::createBlurGaussianBg({.object = bg, .blurSize = 15, .sigma = 140});
    }
    auto body = platform::create<Group>(platform::Parent(viewGroup_));
    body->y = l.TOP_MOVE_Y;
    mc::drawTitle({.parent = body, .diffPosY = kTitleY, .text = "游戏预约"});
    toolkit::txtWgt::newText({.parent = body,
                              .text = "完成预约，游戏公测后即可获得独家预约奖励",
                              .x = l.HALF_W,
                              .y = kLineY,
                              .fontSize = 26});
    addForm(body, kFormTop);
    // The rewards start 40 below the reserve button: 210 + 3 * 92 + 87 + 40 = 613.
    addRewards(body, kFormTop + 3 * kFieldGap + kReserveH + 40);
    addBottomBar(viewGroup_);
    // Comes last because it is handed the whole view group, with the parts added above already in
    // it.
    frame::reverseUI::reverseUI(*viewGroup_);
}

// Input boxes are placed by their top-left corner but buttons by their centre, which is why half
// sizes appear only in the button positions. With top at 210 the fields start at 210, 302 and 394,
// and the reserve button is centred at 529.5.
void AppointmentView::addForm(const Ref<Group>& group, double top) {
    const auto& l = client().layout();
    const double left = l.HALF_W - kFieldW / 2;
    phone_ = mc::drawInput({.parent = group,
                            .posX = left,
                            .posY = top,
                            .inputType = "number",
                            .text = "请输入11位手机号码",
                            .isAsterisk = true});
    code_ = mc::drawInput({.parent = group,
                           .posX = left,
                           .posY = top + kFieldGap,
                           .inputType = "number",
                           .text = "请输入手机验证码",
                           .width = kCodeFieldW,
                           .isAsterisk = true});
    codeButton_ = toolkit::myWidget::newButton({.parent = group,
                                                .default_ = std::string(mc::kFolder) + "btn_2.png",
                                                .width = kCodeButtonW,
                                                .height = kFieldH,
                                                .x = left + kFieldW - kCodeButtonW / 2,
                                                .y = top + kFieldGap + kFieldH / 2,
                                                .text = codeLabel_,
                                                .fontSize = 26,
                                                .onRelease = [this] { onCodeButton(); }});
    mail_ = mc::drawInput(
        {.parent = group, .posX = left, .posY = top + 2 * kFieldGap, .inputType = "email", .text = "请输入常用邮箱"});
    reserveButton_ = toolkit::myWidget::newButton({.parent = group,
                                                   .default_ = std::string(mc::kFolder) + "btn_1.png",
                                                   .width = kReserveW,
                                                   .height = kReserveH,
                                                   .x = l.HALF_W,
                                                   .y = top + 3 * kFieldGap + kReserveH / 2,
                                                   .text = std::string("立即预约"),
                                                   .fontSize = 34,
                                                   .isStroke = true,
                                                   .color1 = 103,
                                                   .color2 = 104,
                                                   .gradient = true,
                                                   .onRelease = [this] { onReserveButton(); }});
}

// `top` is the height of the title; the text under it and the cells are offset from there.
void AppointmentView::addRewards(const Ref<Group>& group, double top) {
    const auto& l = client().layout();
    mc::drawTitle({.parent = group, .diffPosY = top, .text = "预约奖励", .fontSize = 36, .scale = 0.8, .left = 160});
    toolkit::txtWgt::newText({.parent = group,
                              .text = "游戏公测后将以短信形式进行通知并附上福利兑换码",
                              .x = l.HALF_W,
                              .y = top + 50,
                              .width = l.SCREEN_W - 80,
                              .fontSize = 22,
                              .align = platform::TextAlign::Center});
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        auto cell =
            mc::drawRewardItem({.item = {.ItemId = kRewards[i].first, .Num = kRewards[i].second}, .parent = group});
        // The row is divided as an integer before it becomes a double. Index 4 gives column 1 and
        // row 1, so its cell sits at HALF_W and top + 140 + 160.
        const auto column = double(i % kRewardColumns), row = double(i / kRewardColumns);
        cell->x = l.HALF_W + (column - 1) * kRewardCellW;
        cell->y = top + kRewardTitleGap + row * kRewardCellH;
    }
}

void AppointmentView::addBottomBar(const Ref<Group>& group) {
    const auto& l = client().layout();
    // The bar's lower edge stays on the screen's bottom whatever the offset, since y is derived
    // from the same height. A BOTTOM_MOVE_Y of -40 makes the bar 300 high and starts it 40 higher.
    const double height = kBottomBarH - l.BOTTOM_MOVE_Y;
    auto bar = platform::create<Group>(platform::Parent(group));
    bar->y = l.SCREEN_H - height;
    auto back = frame::reLib().newImageRect(platform::Parent(bar), std::string(mc::kFolder) + "bottomBg.png",
                                            {l.SCREEN_W, height});
    if (back) back->anchorX = 0, back->anchorY = 0;
    auto qr =
        frame::reLib().newImageRect(platform::Parent(bar), std::string(mc::kFolder) + "qrcode.jpg", {kQrSize, kQrSize});
    if (qr) qr->anchorX = 0, qr->x = 30, qr->y = height / 2;
    auto side = platform::create<Group>(platform::Parent(bar));
    // Centre of the space right of the QR code, with a margin of 30 at the screen edge. On a
    // screen 750 wide that space runs from 250 to 720, so the centre is 485.
    side->x = 30 + kQrSize + 20 + (l.SCREEN_W - kQrSize - 80) / 2;
    toolkit::txtWgt::newStrokeText({.parent = side, .text = mc::kFollowText, .y = 45, .fontSize = 30});
    mc::drawAccountLine(side, 95, 22);
    auto tips = toolkit::txtWgt::newText(
        {.parent = side,
         .text = "请使用截图并保存二维码图后打开微信扫码关注，更多游戏资讯及动态请关注公众号！",
         .y = 125,
         .width = 340,
         .fontSize = 22,
         .align = platform::TextAlign::Center,
         .anchorY = 0});
    tips.setAdapt({.width = 340.0, .row = 3});
}

// A box that does not exist yet, or has no field, reads as empty text, which the callers' checks
// then refuse as a number.
std::string AppointmentView::textOf(const Ref<toolkit::myWidget::InputBox>& box) const {
    return box && box->inputField ? box->inputField->text() : std::string();
}

// The label is remembered even while there is no button; addForm takes its text from codeLabel_
// when it creates one.
void AppointmentView::setCodeLabel(std::string text) {
    codeLabel_ = std::move(text);
    if (codeButton_) codeButton_->setText(codeLabel_);
}

void AppointmentView::onCodeButton() {
    const std::string phone = textOf(phone_);
    const auto number = numberOf(phone);
    // The length is checked on the text and not on the number, because leading zeros vanish in the
    // conversion. Both tests are needed: one rejects a short number, the other letters or signs.
    if (characters(phone) != kPhoneLength || !number) return tipPop1(kWrongPhone);
    mod<session::AppointmentMod>().action10022(*number, Callback<const json::value&>(
                                                            [this](const json::value& status) {
                                                                // The countdown starts only once the reply reports
                                                                // success, so after a refusal the button stays
                                                                // enabled and the player can correct the number.
                                                                if (!showTipsText(statusOf(status))) createCountDown();
                                                            },
                                                            viewGroup_->owner()));
}

void AppointmentView::onReserveButton() {
    const auto phone = numberOf(textOf(phone_));
    const auto& sent = mod<session::AppointmentMod>().getData().PhoneNumber;
    // The number in the field must still equal the one held by the appointment module. Editing the
    // phone field after requesting a code, or reserving with no number stored there, ends in the
    // wrong-phone hint.
    if (!sent || !phone || *sent != *phone) return tipPop1(kWrongPhone);
    const auto code = numberOf(textOf(code_));
    if (!code) return tipPop1(kWrongCode);
    // The stored number and the parsed code are sent. The mail text goes along as typed and may be
    // empty, as that field carries no asterisk.
    mod<session::AppointmentMod>().action10023(*sent, *code, textOf(mail_),
                                               Callback<const json::value&>(
                                                   [this](const json::value& status) {
                                                       if (!showTipsText(statusOf(status))) tipPop2();
                                                   },
                                                   viewGroup_->owner()));
}

// Returns true when the caller must stop. Only status 1 lets it go on; -1 and -2 also raise a
// hint, while another value such as 0 stops the flow without one.
bool AppointmentView::showTipsText(std::int64_t status) {
    if (status == 1) return false;
    if (status == -1) tipPop1(kWrongPhone);
    if (status == -2) tipPop1(kWrongCode);
    return true;
}

// Locks the code button while the seconds run down on its label. A countdown still running is
// cancelled first, since two timers would both decrement countTime_.
void AppointmentView::createCountDown() {
    if (countdown_) frame::reLib().cancel(countdown_);
    countTime_ = kCountTime;
    setCodeLabel(std::to_string(countTime_) + "s");
    if (codeButton_) codeButton_->setEnabled(false);
    countdown_ = frame::reLib().delayedCall(1000,
                                            [this] {
                                                // The label still shows "0s" for one full second,
                                                // and the tick that brings the counter to -1 ends
                                                // the countdown. Starting from 3, the label reads
                                                // 3s, 2s, 1s, 0s, and the fourth tick restores the
                                                // text and enables the button.
                                                if (--countTime_ >= 0)
                                                    return setCodeLabel(std::to_string(countTime_) + "s");
                                                frame::reLib().cancel(countdown_);
                                                // An empty handle tells initMember and the next
                                                // createCountDown that there is nothing left to
                                                // cancel.
                                                countdown_ = {};
                                                setCodeLabel(kCodeLabel);
                                                if (codeButton_) codeButton_->setEnabled(true);
                                            },
                                            {.iterations = 0, .owner = viewGroup_ ? viewGroup_->owner() : owner()});
}

// Boxes not created yet are skipped, so this may be called before the form exists.
void AppointmentView::setInputVisible(bool visible) {
    for (const auto& box : {phone_, code_, mail_})
        if (box) box->isVisibleInput(visible);
}

void AppointmentView::tipPop1(const std::string& message) {
    const auto& l = client().layout();
    // The inputs are hidden while the hint is up and brought back by its close callback.
    setInputVisible(false);
    auto pop = mc::drawPopBg({.height = kHintH, .parent = viewGroup_, .isClose = true, .closeCB = [this] {
                                  // When the success popup has opened in the meantime, closing the
                                  // hint must not bring the inputs back under it.
                                  if (!success_) setInputVisible(true);
                              }});
    const double top = l.HALF_H - kHintH / 2;
    mc::drawTitle({.parent = pop->content,
                   .diffPosY = top + 60,
                   .text = mc::kPopupTitle,
                   .fontSize = 34,
                   .scale = 0.76,
                   .left = 160});
    toolkit::txtWgt::newText({.parent = pop->content,
                              .text = message,
                              .x = l.HALF_W,
                              .y = l.HALF_H + 25,
                              .width = 540,
                              .fontSize = 28,
                              .align = platform::TextAlign::Center});
    hint_ = pop;
}

// The inputs stay hidden from here on, because this popup has no close callback to show them
// again. Storing it in success_ is also what the hint's callback tests.
void AppointmentView::tipPop2() {
    setInputVisible(false);
    success_ = mc::tipPop2({.parent = viewGroup_, .text = kSuccessText});
}

void AppointmentView::onClose() {
    // The group has to be removed before the reset, which clears the reference to it.
    viewGroup_.remove();
    initMember();
}

}  // namespace ost::scene::appointment
