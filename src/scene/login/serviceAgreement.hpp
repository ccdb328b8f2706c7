#pragma once
// The service agreement dialog: once per installation the player accepts the terms of service and the privacy
// policy before the game starts. Its two links open the publisher's pages in a full-screen page view with a title bar
// and a back arrow. There is no way to decline: the dialog stays until the player agrees, and the acceptance is kept
// in the local archive ("protocol"), so the dialog never shows again.

#include <functional>
#include <string>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::serviceAgreement {

/// The SDK facade's service web view: the page `serviceName` ("team", "privacy") in a group of `size`, placed by its
/// centre at the parent's origin.
using ServiceWebView =
    std::function<platform::Ref<platform::Group>(platform::Parent parent, const std::string& serviceName, Size size)>;

inline constexpr const char* kTerms = "team";
inline constexpr const char* kPrivacy = "privacy";

/// The dialog as built, for its owner and for tests.
struct Dialog {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Object> agree;
    /// Opens the page view of a service page over the dialog (what the two links do).
    std::function<void(const std::string& serviceName)> openPage;
};

/// With "protocol" true in the archive calls `onAgree` at once and shows nothing. Otherwise builds the dialog: its
/// agree button stores and saves the acceptance, removes the dialog, then calls `onAgree` when given.
Dialog new_(std::function<void()> onAgree, ServiceWebView webView);

}  // namespace ost::scene::serviceAgreement
