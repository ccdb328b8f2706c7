#pragma once
// The account dialog: who the player is in this game (role name with the way the account logs in, display id,
// server), the choice of the chat avatar, binding further social platforms and switching the login to another
// platform or to the device account. Binding and switching are the SDK's: a tap only asks it, and the login that
// follows replaces the session. A retail channel that logs its players in with its own accounts gets the channel
// panel instead, without binding or switching.

#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::accountDialog {

inline constexpr const char* kName = "scene.account.accountDialog";

/// The switch popup as built, for tests.
struct SwitchPopup {
    platform::Ref<platform::Group> group;
    /// The rows top to bottom, each with its platform.
    std::vector<std::pair<std::string, platform::Ref<platform::Object>>> rows;
};

/// The dialog as built, for tests.
struct Dialog {
    platform::Ref<platform::Group> group;
    std::vector<platform::Ref<platform::Text>> identity;  ///< the three value texts and the login line
    std::vector<std::pair<std::string, platform::Ref<platform::Object>>> platformRows;
    platform::Ref<platform::Object> switchRow;
    platform::Ref<toolkit::myWidget::Button> avatarButton;
    platform::Ref<platform::Object> touchCatcher;
};

/// The channel panel when the retail id logs in with its own accounts, else the social panel; the group is for the
/// caller to insert (it stands on the stage until then).
Dialog new_();
/// Builds the switch popup into `parent` (the social panel's group).
SwitchPopup createSwitchPopup(const platform::Ref<platform::Group>& parent);

/// The avatar panel of an open dialog, for tests: the entries of each row (minister row first: the own portrait,
/// then the ministers; the wife row) and which of them are shaded.
struct AvatarPanelView {
    platform::Ref<platform::Group> panel;
    std::vector<platform::Ref<platform::Object>> ministerEntries, wifeEntries;
    std::vector<bool> ministerShaded, wifeShaded;
    bool ministerRing = false, wifeRing = false;
};
AvatarPanelView avatarPanelOf(const Dialog& dialog);

}  // namespace ost::scene::accountDialog
