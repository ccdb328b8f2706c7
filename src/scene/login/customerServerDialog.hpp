#pragma once
// The customer-service popup: a tip and the first two customer-service contacts of the route record. It closes by
// its bottom button or its close button.

#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::scene::customerServerDialog {

inline constexpr const char* kName = "scene.login.customerServerDialog";

struct Options {
    platform::Ref<platform::Group> parent;  ///< empty: the root group
    /// The contacts to show; absent: the route's, through the login's SDK hooks.
    std::optional<std::vector<std::string>> contacts;
};

/// The dialog as built, for tests.
struct Dialog {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Text> tip;
    /// The contact lines on show: one for each of the first two contacts that the route names.
    std::vector<platform::Ref<platform::Text>> lines;
};

Dialog new_(Options options = {});

}  // namespace ost::scene::customerServerDialog
