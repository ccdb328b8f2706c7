#pragma once
// The alert: a modal box with a title, a message and one or more buttons, drawn by us in the manner of the system's
// own. While it is open it stays in front of everything, and nothing beneath it takes touches or taps.
//
// Pressing a button closes the alert and calls `onComplete` with "clicked" and the button's 1-based index; the back
// key and `cancel` close it with "cancelled" and index 0. `onComplete` runs once at most, after the alert has gone, so
// it may open another. Removing the alert from code closes it silently.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {

class Input;

enum class AlertAction { Clicked, Cancelled };
/// "clicked", "cancelled".
std::string_view actionName(AlertAction action);

struct AlertEvent {
    AlertAction action = AlertAction::Clicked;
    int index = 0;  ///< the button, from 1; 0 when cancelled
};

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    std::function<void(const AlertEvent&)> onComplete;
};

class Alert : public Group {
public:
    Alert(Stage& stage, Input& input, AlertOptions options) : Alert(stage, &input, std::move(options)) {}
    /// An alert without buttons that the back key does not reach (what a handle to a removed alert stands for).
    explicit Alert(Stage& stage) : Alert(stage, nullptr, {.buttons = {}}) {}

    /// Closes the alert as the back key does. Nothing once it is closed.
    void cancel();
    /// Closes it as a press on button `index` does (out of range: nothing).
    void click(int index);

    const std::string& title() const { return options_.title; }
    const std::string& message() const { return options_.message; }
    int numButtons() const { return int(options_.buttons.size()); }

private:
    Alert(Stage& stage, Input* input, AlertOptions options);
    void build();
    double addButtons(double top, double panelWidth);
    void close(AlertEvent event);

    AlertOptions options_;
    Ref<Group> panel_;
};

/// Opens an alert on top of the stage.
Ref<Alert> showAlert(Stage& stage, Input& input, AlertOptions options);

}  // namespace ost::platform
