#pragma once
// The small boxes with which a feature asks the player to confirm or to choose, and the toast that names the words a
// server refused in a name.
//
// What callers may rely on:
// - No box talks to the server; its listeners do.
// - `newYesNoBox` locks the back key while it stands, `newYesNoBox_1` holds one back-key entry; both give them back
//   whenever the box goes, also with its parent, and then call no listener.
// - `showConfirmBox` answers the back key through its close button (also when hidden by `isCancel`), unless
//   `noCloseBtn`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/popups/popups.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

struct YesNoBoxOptions {
    std::string text;
    std::function<void()> listener;  ///< required: the confirm button, after the box has shrunk away
    std::function<void()> cancelListener;
};
/// A yes/no box drawn from the updater's own pictures; not inserted anywhere. Its question is pre-mirrored for
/// right-to-left languages, so that it reads correctly once the caller mirrors the group.
platform::Ref<platform::Group> newYesNoBox(YesNoBoxOptions options);

struct YesNoBox1Options {
    std::string str;
    double boxWidth = 0, boxHeight = 0;  ///< required
    double limitHeight = 250;
    std::function<void()> okListener;  ///< required: after OK has removed the box
};
/// A cancel/OK box at the screen's centre, not inserted anywhere.
platform::Ref<platform::Group> newYesNoBox_1(YesNoBox1Options options);

struct ConfirmBoxOptions {
    std::string text;
    std::function<void()> confirmListener;  ///< the box stays open
    std::function<void()> closeListener;
    std::function<void(std::function<void()> close)> closeDelegate;
    bool noCloseBtn = false;
    bool isCancel = false;
    std::optional<std::int64_t> itemId;
    std::optional<std::string> num;  ///< the cost; with `itemId` the needed count
    double bgHeight = 250;
    /// The box goes in here and is kept as its `gConfirm`; absent: on top of the stage.
    platform::Ref<platform::Group> parent;
};
platform::Ref<PopupBox> showConfirmBox(ConfirmBoxOptions options);

/// The confirm box that `showConfirmBox` opened with `parent`, while it stands.
platform::Ref<PopupBox>& gConfirm(platform::Object& parent);

/// Shows the toast for the words of `SensitiveWord`: `sensitiveWordText`.
void promptSensitiveWord(const std::vector<std::string>& words);
/// The toast's text: the words in order, each quoted and followed by a space, in the singular or plural sentence.
std::string sensitiveWordText(const std::vector<std::string>& words);

}  // namespace ost::gameUI::gameUi

namespace ost::gameUI::confirmPopUI {

struct ConfirmWithCheckBoxOptions {
    std::string contentStr;
    std::string checkStr;
    std::optional<std::string> btnStr;  ///< absent: the challenge label
    /// On every tap of the check box, with the new state (1 checked, 0 not).
    std::function<void(int)> checkListener;
    /// After the button has removed the box, with the check box's state (0 when never touched).
    std::function<void(int)> confirmListener;
};

/// A confirm box with one check box; the caller decides what to remember of its state. Its close button (and the
/// back key) removes it and calls nothing.
platform::Ref<platform::Group> confirmWithCheckBox(ConfirmWithCheckBoxOptions options);

}  // namespace ost::gameUI::confirmPopUI
