/*
 * Drives the phone reservation screen from typed number to success popup, with a faked server that
 * answers by status. The view is a module of the client: create builds its screen, the button
 * handlers check the input and either raise a hint or send a request, and onClose takes the screen
 * down. A code must be requested and accepted before a reservation can be sent, and the number
 * must still be the same by then. The last test covers the hub, which decides whether the screen,
 * the success popup or nothing is opened.
 */
#include <gtest/gtest.h>

#include "netScreensFixture.hpp"
#include "scene/login/appointmentView.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::scene::test {
namespace {

using appointment::AppointmentView;

struct AppointmentViewTest : NetScreensFixture {
    AppointmentView& view() { return client->mod<AppointmentView>(); }
    void type(const platform::Ref<toolkit::myWidget::InputBox>& box, const std::string& text) {
        box->inputField->setText(text);
    }
    // Hides the fixture's method of the same name, so the call to that one has to be qualified.
    void answer(std::int64_t status) { NetScreensFixture::answer({{"Status", status}}); }
    bool hint() const { return bool(client->mod<AppointmentView>().hintPopup()); }
    // Called between steps, because a hint left standing would make the next check for one pass by
    // itself.
    void closeHint() { view().hintPopup().remove(); }
};

TEST_F(AppointmentViewTest, APhoneNumberOfOtherThanElevenDigitsIsRefusedWithoutARequest) {
    view().create({});
    // Ten digits, twelve digits and none: the lengths just beside eleven, and the empty field.
    for (const std::string phone : {"1380013800", "138001380001", ""}) {
        type(view().phoneInput(), phone);
        view().onCodeButton();
        EXPECT_TRUE(hint()) << phone;
        closeHint();
    }
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(AppointmentViewTest, AnAcceptedCodeRequestDisablesTheButtonForSixtyOneSeconds) {
    view().create({});
    type(view().phoneInput(), "13800138000");
    view().onCodeButton();
    ASSERT_EQ(http.sent.size(), 1u);
    // The number travels as a JSON number and is too large for 32 bits, hence the 64-bit read.
    EXPECT_EQ(request(0).at("PhoneNumber").to_number<std::int64_t>(), 13800138000);
    answer(1);
    // The label starts at 60s as soon as the answer arrives and reaches 0s after 60 seconds. That
    // 0s stays for one more second with the button still disabled, so the button returns after 61.
    EXPECT_EQ(view().codeLabel(), "60s");
    EXPECT_FALSE(view().codeButton()->enabled());
    ms(1000);
    EXPECT_EQ(view().codeLabel(), "59s");
    ms(59000);
    EXPECT_EQ(view().codeLabel(), "0s");
    EXPECT_FALSE(view().codeButton()->enabled());
    ms(1000);
    EXPECT_EQ(view().codeLabel(), appointment::kCodeLabel);
    EXPECT_TRUE(view().codeButton()->enabled());
}

TEST_F(AppointmentViewTest, TheCodeAnswersStatusesShowTheirHintsOrNothing) {
    struct Case {
        std::int64_t status;
        bool hint;
    };
    // Only the two negative statuses raise a hint. None of the four starts the countdown, which
    // status 1 does.
    for (const auto& c : {Case{-1, true}, Case{-2, true}, Case{0, false}, Case{2, false}}) {
        view().create({});
        type(view().phoneInput(), "13800138000");
        view().onCodeButton();
        answer(c.status);
        EXPECT_EQ(hint(), c.hint) << c.status;
        EXPECT_EQ(view().codeLabel(), appointment::kCodeLabel) << "no countdown after " << c.status;
        EXPECT_TRUE(view().codeButton()->enabled());
        // The next round starts from a closed screen. The case after -2 expects no hint, so none
        // may be left over from this one.
        view().onClose();
    }
}

TEST_F(AppointmentViewTest, TheReservationChecksTheNumberAndCodeBeforeItSends) {
    view().create({});
    type(view().phoneInput(), "13800138000");
    view().onReserveButton();
    EXPECT_TRUE(hint()) << "no code was asked for yet";
    closeHint();
    view().onCodeButton();
    answer(1);
    // The code was sent for 13800138000, so a different number is refused although a code has been
    // accepted. Typing the first number again lifts that refusal, and the missing code becomes the
    // next reason.
    type(view().phoneInput(), "13900139000");
    view().onReserveButton();
    EXPECT_TRUE(hint()) << "the number changed after the code was sent";
    closeHint();
    type(view().phoneInput(), "13800138000");
    view().onReserveButton();
    EXPECT_TRUE(hint()) << "no code typed";
    closeHint();
    // Still just the code request: none of the three refusals reached the server.
    EXPECT_EQ(http.sent.size(), 1u);

    type(view().codeInput(), "042917");
    view().onReserveButton();
    ASSERT_EQ(http.sent.size(), 2u);
    const auto sent = request(1);
    EXPECT_EQ(sent.at("PhoneNumber").to_number<std::int64_t>(), 13800138000);
    // The code is sent as a number, so the typed "042917" arrives as 42917 without its leading
    // zero.
    EXPECT_EQ(sent.at("VerificationNumber").to_number<std::int64_t>(), 42917);
    EXPECT_EQ(sent.at("Mailbox").as_string(), "") << "an empty e-mail is sent empty";
    answer(1);
    EXPECT_TRUE(view().successPopup());
}

TEST_F(AppointmentViewTest, AfterSuccessOnlyTheQuitButtonResponds) {
    int quits = 0;
    toolkit::WidgetHooks widgets;
    // The hook is provided before the view is created, and the popup is then opened directly,
    // without going through a reservation.
    widgets.quit = [&] { ++quits; };
    client->provide(widgets);
    view().create({});
    view().tipPop2();
    frames(1);
    const auto& l = client->layout();
    tap({l.HALF_W, 200});  // where the title stands, under the popup's mask
    EXPECT_FALSE(hint());
    EXPECT_EQ(quits, 0);
    // The offset comes to 385 - 70, so the tap lands at HALF_H + 315, on the quit button.
    tap({l.HALF_W, l.HALF_H + 770.0 / 2 - 70});
    EXPECT_EQ(quits, 1);
}

// The hub opens the screen only under the setting, and only the success popup for an account already registered.
TEST_F(AppointmentViewTest, TheHubOpensTheScreenUnderTheSettingOrTheSuccessPopupWhenRegistered) {
    auto screen = platform::create<platform::Group>(platform.stage());
    // Task 1 opens the screen and task 2 is refused, with the same group and setting.
    EXPECT_FALSE(appointment::openFromHub({.sceneGroup = screen, .taskId = 2}));
    EXPECT_TRUE(appointment::openFromHub({.sceneGroup = screen, .taskId = 1}));
    EXPECT_TRUE(view().viewGroup());
    view().onClose();

    client->mod<session::DataMod>().init(json::object{{"IsAppointment", 1}});
    EXPECT_TRUE(appointment::openFromHub({.sceneGroup = screen, .taskId = 1, .registeredText = "Registered already"}));
    EXPECT_FALSE(view().viewGroup()) << "only the popup";
    // The group was used for the full screen before, so a count of one also requires that onClose
    // left nothing in it.
    EXPECT_EQ(screen->children().size(), 1u);

    auto settings = session::test::NetFixture::devSettings();
    settings.openAppointment = false;  // as the demo settings have it
    // The session starts again with the changed settings, and a fresh group shows that a refusal
    // adds nothing to it.
    startNet("en", settings);
    auto other = platform::create<platform::Group>(platform.stage());
    EXPECT_FALSE(appointment::openFromHub({.sceneGroup = other, .taskId = 1}));
    EXPECT_TRUE(other->children().empty());
}

}  // namespace
}  // namespace ost::scene::test
