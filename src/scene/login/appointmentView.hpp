#pragma once
// The pre-registration screen that ends the closed test: the player leaves a mobile number, proves it with a code
// sent by SMS, may add an e-mail address, and is promised the launch reward. The screen has no way out: once the
// server accepts the registration, the success popup's only button ends the application.
//
// The view is one object per session (`frame::mod<AppointmentView>()`): `create` resets its state and builds the
// screen without removing one built before; `onClose` removes the screen.

#include <cstdint>
#include <string>

#include "frame/module.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"
#include "scene/login/appointmentComponents.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::appointment {

inline constexpr const char* kName = "scene.login.appointmentView";
inline constexpr const char* kCodeLabel = "获取验证码";
inline constexpr const char* kWrongPhone = "请输入正确的手机号码！";
inline constexpr const char* kWrongCode = "请输入正确的验证码！";
inline constexpr const char* kSuccessText =
    "您已成功完成游戏预约！\n预约奖励将于游戏正式上线后发放至预约手机\n的短信中，请注意查收！";
inline constexpr int kCountTime = 60;
inline constexpr std::size_t kPhoneLength = 11;

struct Params {
    platform::Ref<platform::Group> sceneGroup;  ///< empty: the stage
};

class AppointmentView : public frame::Module {
public:
    /// Resets the view state and builds the screen into `params.sceneGroup`.
    void create(Params params);
    /// Removes the screen, cancels the countdown and resets the state.
    void onClose();
    /// The hint popup; the input fields hide while it is open.
    void tipPop1(const std::string& message);
    /// The success popup with the screen's own text; the input fields stay hidden.
    void tipPop2();
    /// False for status 1; for -1 and -2 shows the matching hint; true for every status but 1.
    bool showTipsText(std::int64_t status);
    /// Starts the resend countdown: the code button is disabled and counts 60s down to 0s.
    void createCountDown();
    void setInputVisible(bool visible);

    /// What the buttons do (also for tests).
    void onCodeButton();
    void onReserveButton();

    platform::Ref<platform::Group> viewGroup() const { return viewGroup_; }
    platform::Ref<toolkit::myWidget::InputBox> phoneInput() const { return phone_; }
    platform::Ref<toolkit::myWidget::InputBox> codeInput() const { return code_; }
    platform::Ref<toolkit::myWidget::InputBox> mailInput() const { return mail_; }
    platform::Ref<toolkit::myWidget::Button> codeButton() const { return codeButton_; }
    platform::Ref<toolkit::myWidget::Button> reserveButton() const { return reserveButton_; }
    const std::string& codeLabel() const { return codeLabel_; }
    platform::Ref<platform::Group> hintPopup() const { return hint_; }
    platform::Ref<platform::Group> successPopup() const { return success_; }

private:
    void initMember();
    void addForm(const platform::Ref<platform::Group>& group, double top);
    void addRewards(const platform::Ref<platform::Group>& group, double top);
    void addBottomBar(const platform::Ref<platform::Group>& group);
    std::string textOf(const platform::Ref<toolkit::myWidget::InputBox>& box) const;

    Params params_;
    platform::Ref<platform::Group> viewGroup_;
    int countTime_ = kCountTime;
    platform::Ref<toolkit::myWidget::InputBox> phone_, code_, mail_;
    platform::Ref<toolkit::myWidget::Button> codeButton_, reserveButton_;
    platform::Ref<platform::Group> hint_, success_;
    platform::TimerHandle countdown_;
    std::string codeLabel_ = kCodeLabel;
    void setCodeLabel(std::string text);
};

/// Whether the hub offers pre-registration in this build (the setting "openAppointment").
bool isOpen();

/// What the main hub knows when it may open the screen.
struct HubOpening {
    platform::Ref<platform::Group> sceneGroup;
    std::int64_t taskId = 0;     ///< the main task in hand
    std::string registeredText;  ///< the hub's text for an account that is already registered
};
/// The hub's entry: nothing unless the setting allows it; the success popup alone (fully dimmed) when the login
/// record's `IsAppointment` is 1; the screen while the main task is the first. True when something opened.
bool openFromHub(const HubOpening& opening);

}  // namespace ost::scene::appointment
