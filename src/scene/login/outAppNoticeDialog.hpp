#pragma once
// The out-of-game notice: before the account logs in, a published notice document opens this dialog over
// everything. It shows the document's title and paragraphs, a countdown to the server's opening time when the
// document names one, a button to the game's social page and a return button that continues the login.
//
// The document's font sizes are taken within sane bounds, so a document cannot blow the dialog's layout apart.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "session/account/noticeMod.hpp"

namespace ost::scene::outAppNoticeDialog {

inline constexpr const char* kName = "scene.login.outAppNoticeDialog";

inline constexpr double kDefaultTitleSize = 30, kDefaultContentSize = 28;
inline constexpr double kMinFontSize = 16, kMaxTitleSize = 48, kMaxContentSize = 40;

/// What the dialog reads of a notice document.
struct Content {
    std::string title;
    double titleSize = kDefaultTitleSize;
    int titleColor = 1001;
    double contentSize = kDefaultContentSize;
    int contentColor = 1001;
    std::vector<std::string> paragraphs;
    std::optional<std::string> openTime;
};

/// Reads the document: a size given as "" (or not at all) takes its default, any other size is kept within
/// [kMinFontSize, kMaxTitleSize] for the title and [kMinFontSize, kMaxContentSize] for the paragraphs.
Content contentOf(const json::object& document);

/// "HH:MM:SS" for the seconds left; the hours run on past a day.
std::string formatCountdown(std::int64_t seconds);

/// The dialog as built, for its owner and for tests.
struct Dialog {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Object> frame;
    platform::Ref<platform::Group> content, strip;
    platform::Ref<platform::Text> title;
    std::vector<platform::Ref<platform::Text>> paragraphs;
    platform::Ref<platform::Object> scroll;
    platform::Ref<platform::Text> countdownLabel, countdownTime;
    platform::Ref<platform::Object> returnButton, socialButton;
};

/// The social page opener: opens the address with the system when it can; false when it could not.
using OpenUrl = std::function<bool(const std::string& address)>;

/// Builds the dialog at the top of the stage (or into `parent`). `onReturn` runs once, when the player presses
/// return; the social button opens the page that `socialUrl` gives through `openUrl`, and the dialog stays.
Dialog new_(const session::NoticeDocument& document, std::function<void()> onReturn, OpenUrl openUrl = {},
            std::function<std::string()> socialUrl = {}, platform::Ref<platform::Group> parent = {});

}  // namespace ost::scene::outAppNoticeDialog
