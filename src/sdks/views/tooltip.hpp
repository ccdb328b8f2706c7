#pragma once
// The SDK's own messages: the general alert with one or two buttons, the toast that leaves by itself, the
// payment-cancel question and the choice between a social account and the device account. Each is built on top of
// the stage, above everything there at that moment, and mirrored when the SDK's language reads right to left.

#include <functional>
#include <string>

#include "platform/display/object.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/views/viewHost.hpp"

namespace ost::sdks {

struct EnterAlertOptions {
    std::string msg;
    /// One reconnect-style button instead of confirm and cancel.
    bool isEnter = false;
    std::string buttonText;
    std::function<void()> okListener;
    std::function<void()> cancelListener;
};

/// The choice between the two accounts of the QQ platforms, and the box's close mark.
struct LoginChoiceOptions {
    std::function<void()> qq;
    std::function<void()> wechat;
    std::function<void()> closed;
};

struct EnterWayOptions {
    std::string social;  ///< "facebook" or "vkontakte"
    std::function<void()> okListener;
    std::function<void()> cancelListener;
};

inline constexpr double kToastWidth = 180;
inline constexpr double kToastMs = 1000;

class Tooltip {
public:
    explicit Tooltip(ViewHost& host) : host_(host) {}

    /// The general alert. Without okListener, and when the game gave its own message box, the game shows msg.
    void showEnterAlert(EnterAlertOptions options);
    /// A toast of at least `width`, wider than its text by 50 when the text needs it.
    void showStateInfo(const std::string& text, double width = kToastWidth, double durationMs = kToastMs);
    /// The payment-cancel question ("pay"); null when one is open already, which stays the only one.
    platform::Ref<platform::Group> showAlert(std::string_view kind, std::function<void()> onCancel);
    void showEnertWay(EnterWayOptions options);
    /// The box of the two accounts over an almost clear layer that takes every touch; each choice and the close mark
    /// close it. A second call while it shows does nothing; `closeLoginChoice` removes it.
    void showLoginChoice(LoginChoiceOptions options);
    void closeLoginChoice();

private:
    void buildAlertButtons(platform::Group& alert, Vec2 centre, EnterAlertOptions& options,
                           std::vector<platform::Ref<platform::Text>>& texts);

    platform::Ref<platform::Group> loginChoice_;
    ViewHost& host_;
    platform::Ref<platform::Group> payAlert_;
};

/// The SDK logic's view of these messages and of the spinner; the game's own loading mark and message box take
/// their place when the game registered them.
class SdkUiKit final : public SdkUi {
public:
    SdkUiKit(ViewHost& host, Tooltip& tooltip) : host_(host), tooltip_(tooltip) {}
    void showLoading() override;
    void hideLoading() override;
    void toast(std::string_view text) override { tooltip_.showStateInfo(std::string(text)); }
    void netAlert(std::string_view text, std::function<void()> reconnect) override;
    void confirmAlert(std::string_view text, std::function<void()> confirm, std::function<void()> cancel = {}) override;
    void enterAlert(std::string_view text) override;

private:
    ViewHost& host_;
    Tooltip& tooltip_;
};

}  // namespace ost::sdks
