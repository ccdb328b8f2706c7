#pragma once
// The app-update popup. Each visit of the login screen passes the version answer here; a suggested update (once a
// run) or a forced one (every visit) lays a popup over the front-most screen with the version notes and, when the
// update crosses a version line, the rewards that wait after updating. Its update button opens the store address
// and ends the app.
//
// What callers may rely on:
// - An answer without `Version`, `UpdateUrl` or `UpContent` shows nothing.
// - The back key cancels a suggested update; a forced one cannot be left.
// - The store address is opened only when it is an http or https address, and never through a shell; the app ends
//   after the button either way, since a forced update must not be played past.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"
#include "session/login/loginRecords.hpp"
#include "toolkit/widgets/popupWgt.hpp"

namespace ost::scene::updateDialog {

inline constexpr const char* kName = "scene.login.updateDialog";
/// The name of a forced update's popup group.
inline constexpr const char* kForcedGroup = "forcedUpdate";

/// The view of the overlay on show, else of the current scene, else the root group.
platform::Ref<platform::Group> getFrontGroup();
/// 0 no update, 1 suggested, 2 forced, for the JSON list text `version`; `current` absent: the login state's `ver`.
int getUpdateState(std::string_view version, std::optional<double> current = std::nullopt);
/// True when the answer can show an update: `Version`, `UpdateUrl` and `UpContent` are all there.
bool isServerDataLegal(const session::ForceUpdate& info);
/// False for no state or 0, and for 1 once a suggested update has been shown in this run.
bool isNeedShowUpdate(std::optional<int> state);
/// The lowest version whose notes are no longer shown: the larger of the current version and the highest key of
/// `upContent`, cut to one decimal place.
double getMinShowVer(const json::value& upContent, std::optional<double> current = std::nullopt);
/// The note versions to list: keys above `getMinShowVer`, ascending, as their texts.
std::vector<std::string> shownVersions(const json::value& upContent, std::optional<double> current = std::nullopt);

/// Whether the store address may be opened: an http or https address with a host, without blanks or control
/// characters.
bool isStoreAddress(std::string_view url);

/// What the update button does: open the store address, then end the app.
struct UpdateActions {
    /// Opens an address that `isStoreAddress` accepted; the default hands it to the system's browser.
    std::function<bool(std::string_view url)> openUrl;
    /// Ends the app; the default asks the publishing SDK to exit.
    std::function<void()> exitApp;
};

/// The popup for the version answer, in the front group; an empty handle when no popup is due.
platform::Ref<toolkit::popupWgt::PopBox> createUpdateView(const session::VersionInfo& info, UpdateActions actions = {});

}  // namespace ost::scene::updateDialog
