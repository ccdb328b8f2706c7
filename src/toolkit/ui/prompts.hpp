#pragma once
// The three short-lived messages above everything else: the toast `prompt`, the one-button box `promptConfirm` and
// the lace banner `lacePrompt`. They share one slot (`Ui::gelement`): a new message replaces the open one at once.
// A toast and a banner close themselves after a while; the confirm box stays until its button is pressed, and the
// back key does nothing while it is open.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/display/object.hpp"
#include "toolkit/ui/handler.hpp"

namespace ost::toolkit::common {

inline constexpr const char* kToastBg = "assets/unpack/image9/image41.png";
inline constexpr const char* kConfirmBg = "assets/unpack/image9/base1.png";
inline constexpr const char* kConfirmFrame = "assets/unpack/image9/image6.png";
inline constexpr const char* kConfirmLabel = "SignScene_SignScene_Text_BtnLanguageOK";
/// How long a toast stays.
inline constexpr double kToastMs = 1000;

struct PromptOptions {
    double bgHeight = 150;
    double txtSize = 30;
    int fontColorID = 1001;
    bool notAutoDelete = false;
    double limitWidth = 1300;
};
/// Shows a toast; it does not block touches.
platform::Ref<platform::Group> prompt(const std::string& text, PromptOptions opts = {});

struct PromptConfirmOptions {
    std::string tips;
    Handler<> onConfirm;
};
void promptConfirm(PromptConfirmOptions opts);

struct LacePromptOptions {
    std::pair<int, int> laceId{75, 76};
    double closeTime = 1200;
    double txtSize = 28;
    std::optional<std::string> title, tips;
};
void lacePrompt(LacePromptOptions opts);

}  // namespace ost::toolkit::common
