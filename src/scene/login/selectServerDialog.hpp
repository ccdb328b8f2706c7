#pragma once
// The server list dialog: a popup over the login screen that lists the route's servers in groups of ten ids, the
// highest group first. Releasing a row selects that server (the login road then starts from it) and closes the
// dialog; the close button closes it without a choice.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "session/login/loginRecords.hpp"

namespace ost::scene::selectServerDialog {

inline constexpr const char* kName = "scene.login.selectServerDialog";

/// How many tabs of ten ids the servers need: enough to reach the highest id, so that no server is left out.
int tabCount(const std::vector<session::ServerEntry>& servers);
/// The label of the tab covering range `r` (ids (r - 1) x 10 + 1 to 10 x r), such as "21-30 Name".
std::string tabLabel(int r);
/// The servers of range `r`, highest id first.
std::vector<session::ServerEntry> rangeRows(std::vector<session::ServerEntry> servers, int r);

/// The dialog as built, for tests: its group, the tabs top to bottom and the rows on show.
struct Dialog {
    platform::Ref<platform::Group> group;
    std::vector<platform::Ref<platform::Object>> tabs;
    /// The rows of the tab on show, top to bottom.
    std::function<std::vector<platform::Ref<platform::Object>>()> rows;
    platform::Ref<platform::Object> close;
};

/// Builds the dialog into `parent` and returns it.
Dialog new_(const platform::Ref<platform::Group>& parent);

}  // namespace ost::scene::selectServerDialog
