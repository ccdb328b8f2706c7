#pragma once
// The wiring: the one place that sees every layer and connects them. It makes the publishing SDK's facade over the
// platform, lends the session its network services, its records' hooks and the login's hooks, routes every screen
// that the lower layers ask for by name, and fills the launcher's own hooks from all of these.
//
// What callers may rely on: after construction, `missingHooks()` of the launcher, the network, the records and the
// login is empty. Screens without a scene of their own open the shared missing-screen board. The SDK's facade is made
// anew by every start of the launcher ("setUp" with activation off after a restart), as its header asks.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "frame/tools/timeUtils.hpp"
#include "launcher/app.hpp"
#include "launcher/hooks.hpp"
#include "launcher/missingScreen.hpp"
#include "launcher/sdkScreens.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/economy/economyHooks.hpp"
#include "sdks/file/archiveFile.hpp"
#include "sdks/net/platformServices.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/sdkSettings.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "session/login/loginHooks.hpp"
#include "session/net/netServices.hpp"
#include "session/net/netTestMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::launcher {

class Wiring {
public:
    /// `app` must outlive the wiring; the wiring installs its hooks into the app's launcher and client.
    explicit Wiring(App& app);
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring();

    /// The SDK's deployment values from the client's settings: every gateway of the user centre and the log points
    /// at the configured hosts.
    static sdks::SdkSettings sdkSettingsOf(const frame::Settings& settings);

    sdks::TobrinAPI& sdk();
    ScreenRouter& screens() { return screens_; }
    const session::NetServices& net() const { return net_; }
    const session::SessionHooks& records() const { return records_; }
    const session::LoginHooks& login() const { return login_; }
    const modules::EconomyHooks& economy() const { return economy_; }
    const modules::CourtHooks& court() const { return court_; }
    const LauncherHooks& launcherHooks() const { return app_.launcher().hooks(); }
    /// The last scene change that the login road asked for, with its parameters (the role-creation screen founds
    /// the role with it); null before the first.
    const session::SceneRequest* lastSceneRequest() const { return lastScene_ ? &*lastScene_ : nullptr; }

private:
    LauncherHooks makeLauncherHooks();
    session::NetHooks makeNetHooks();
    session::SessionHooks makeSessionHooks();
    session::LoginHooks makeLoginHooks();
    void addLoginScreenHooks(session::LoginHooks& hooks);
    static void addAbsentFeatureHooks(session::SessionHooks& hooks);
    static void addAbsentFeatureHooks(session::NetHooks& hooks);
    static void addAbsentFeatureHooks(session::LoginHooks& hooks);
    /// A fresh facade over the same services (each start of the launcher makes one).
    void makeSdk();
    /// The economy's and the court's hooks, and the session's and network's hooks that they answer.
    void connectFeatures();
    /// Makes the court's ministers take part in the session's logins (its login order runs from them).
    void joinCourt();
    /// The developer panel's scene, and the screens of this layer in the catalogue.
    void addScreens();
    /// Shows a screen by name; a name without a scene opens the board, whose closing runs `onClose`.
    void gotoScreen(const std::string& name, std::function<void()> onClose = {});
    void toast(const std::string& text);
    /// Whether the update dialog is due for a version answer: a complete answer whose versions call for a forced
    /// update, or for a suggested one not yet shown in this run.

    App& app_;
    frame::Client& client_;
    Lifetime life_;  // first: the members below hand out its owner
    ScreenRouter screens_;
    frame::TimeUtils time_;
    std::mt19937 random_;
    session::HttpRequester netHttp_;
    session::TcpSockets sockets_;
    sdks::PlatformRequester sdkHttp_;
    sdks::SchedulerTimers sdkTimers_;
    sdks::ArchiveFile sdkArchive_;
    SdkScreens sdkScreens_;
    sdks::SdkServices sdkServices_;
    sdks::SdkSettings sdkSettings_;
    std::unique_ptr<sdks::TobrinAPI> sdk_;
    session::NetServices net_;
    session::SessionHooks records_;
    session::LoginHooks login_;
    session::NetRegions regions_;
    modules::EconomyHooks economy_;
    modules::CourtHooks court_;
    std::optional<session::SceneRequest> lastScene_;
};

}  // namespace ost::launcher
