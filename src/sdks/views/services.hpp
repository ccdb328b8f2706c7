#pragma once
// The small views around the publisher's service pages: the terms-of-service and privacy-policy boxes of the view
// stack, the bare web view that the game places in its own dialogs, the full-screen agreement dialog that records
// acceptance, and the welcome-back banner shown after an automatic login.

#include <functional>
#include <optional>
#include <string>

#include "platform/controls/web_view.hpp"
#include "sdks/views/control.hpp"
#include "sdks/views/viewStack.hpp"

namespace ost::sdks {

/// What accepting the agreement writes, replacing the file.
inline constexpr std::string_view kAgreementRecord = R"({"isAccept":1})";
/// The banner shows a name of at most this many bytes whole.
inline constexpr std::size_t kWelcomeNameBytes = 12;
inline constexpr double kWelcomeHoldMs = 300;

struct WebViewPlacement {
    std::string serviceName;  ///< "team" or "privacy"
    std::optional<double> width, height, x, y;
    platform::Ref<platform::Group> group;
};

class ServiceViews {
public:
    ServiceViews(ViewHost& host, ViewStack& stack) : host_(host), stack_(stack) {}

    /// The boxes of the views "termService" (the terms of service) and "privacyPolicy".
    platform::Ref<platform::Group> getTeamsService(platform::Ref<platform::Group> parent);
    platform::Ref<platform::Group> getPrivacyPolicy(platform::Ref<platform::Group> parent);
    /// A web view of a service page, centred on (x, y); load errors show a native alert.
    platform::Ref<platform::WebView> getWebView(WebViewPlacement placement);
    /// The agreement dialog; `accepted` runs after "protocol.json" was written, `quit` ends the application.
    platform::Ref<platform::Group> showAgreement(std::function<void()> accepted, std::function<void()> quit);
    /// The banner with the greeting around `name`.
    void welcomeBack(const std::string& name, double holdMs = kWelcomeHoldMs);

private:
    struct ServicePage {
        std::string viewName;
        std::string service;
        std::string titleKey;
    };
    platform::Ref<platform::Group> serviceBox(platform::Ref<platform::Group> parent, const ServicePage& page);
    platform::Ref<platform::WebView> webView(platform::Parent parent, const std::string& service, Size size,
                                             Vec2 centre);
    void loadError(const platform::WebViewEvent& e);

    ViewHost& host_;
    ViewStack& stack_;
};

/// A name cut for the banner: whole when at most `kWelcomeNameBytes` long, else its first 11 bytes, less a
/// character that they would split, followed by "...".
std::string welcomeName(std::string_view name);

}  // namespace ost::sdks
