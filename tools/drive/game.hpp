#pragma once
// The real client under the driver: the launcher and its wiring over the driver's platform, against a stand-in of
// the driver's own (in-process, on a free loopback port; its store in memory, or in a file of a temporary folder for
// a game that can restart) unless the settings name a server. It lists the game's screen catalogue and sets the
// driver's `login`, and, when it opens its platforms itself, `restart`.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "frame/settings.hpp"
#include "platform/files/folders.hpp"
#include "tools/drive/catalogue.hpp"
#include "tools/drive/script.hpp"

namespace ost::platform {
class Platform;
}
namespace ost::standin {
class StandIn;
}
namespace ost::launcher {
class App;
class Wiring;
}  // namespace ost::launcher

namespace ost::drive {

class Driver;

/// The game's screen catalogue, once the game is made.
class GameCatalogue final : public Catalogue {
public:
    std::vector<std::string> names() const override;
    bool open(std::string_view name, std::string& error) override;
    void attach(launcher::App* app) { app_ = app; }

private:
    launcher::App* app_ = nullptr;
};

class DrivenGame {
public:
    /// Opens a fresh headless platform, as a client's process does when it starts.
    using PlatformFactory = std::function<std::unique_ptr<platform::Platform>()>;

    /// Every loopback address of `settings` (127.0.0.1:PORT, localhost:PORT) is moved to the port of a stand-in that
    /// the game starts here, when `ownServer`; otherwise the settings are used as they stand. The game runs on the
    /// driver's platform, which it borrows; such a game cannot restart.
    DrivenGame(platform::Platform& platform, Driver& driver, GameCatalogue& catalogue, frame::Settings settings,
               const platform::Folders::Roots& roots, bool ownServer);
    /// The same on a platform of `open`'s, which the game attaches the driver to; each `restart` ends the client
    /// and its platform and opens both anew, so nothing of the client's memory goes on but its stored files. The
    /// platform's virtual clock stands still while a request to this machine is under way.
    DrivenGame(PlatformFactory open, Driver& driver, GameCatalogue& catalogue, frame::Settings settings,
               const platform::Folders::Roots& roots, bool ownServer);
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame();

    /// From a cold start to the main map with a role: the login scene's tap, then a role founded by name when the
    /// account has none. Signed in already, the role logs out first (the launcher's restart, as the game's account
    /// switch does). Throws CommandFailed when a step does not come.
    void login(bool tutorial);
    /// The catalogue's sample role: the signed-in role joins the stand-in's sample alliance and the marketing events
    /// run for it; then it signs in again, so that the boards that ask only inside an alliance or while their event
    /// is listed open filled. The driver's plain `login` and the journeys never take this step.
    void sampleRole();
    /// Sets a field of the signed-in role's state on the game's own stand-in.
    void seed(const Seed& seed);

    /// The client quits and starts again on the same stored files; with `server` the game's own stand-in stops too
    /// and starts again on the same port and store. Throws CommandFailed when this game cannot.
    void restart(bool server);

    /// Requests that the game has sent and not yet been answered.
    std::size_t pendingRequests() const;
    /// The game's own stand-in; null when the settings name a server.
    standin::StandIn* server() { return server_.get(); }

    /// Rewrites the loopback addresses of every host to `port`.
    static void moveLoopbackHosts(frame::Hosts& hosts, int port);

private:
    /// The logged-in role's soldiers on the stand-in. Throws CommandFailed before a login.
    void setSoldiers(std::int64_t count);
    void startServer(int port);
    void setServerHooks();
    /// Makes the client over `platform_` and boots it.
    void startClient();
    void endClient();
    /// Waits for the login screen's start prompt, then taps it as a player would.
    void tapToEnter();
    /// Founds the role on the role-creation screen as a player would: a typed name, then the confirm button.
    void foundRole();
    /// Steps until the screen on show is `name`; false after `limitSeconds` of real time.
    bool reach(std::string_view name, double limitSeconds = 20);
    /// Steps until the screen on show is one of `names`.
    std::string reachEither(std::string_view a, std::string_view b, double limitSeconds = 20);
    /// Where the confirm button of the SDK's quit question stands, while the question is on show.
    std::optional<Rect> quitConfirmArea() const;
    /// The catalogue name of a screen on show that by its design holds the player (or, with `quits`, whose buttons
    /// end the client); empty when none is.
    std::string designedScreenOnShow(bool quits) const;
    /// The game time that this game's platforms have stepped, in all.
    double steppedMs() const;

    platform::Platform* platform_ = nullptr;
    PlatformFactory open_;
    std::unique_ptr<platform::Platform> ownPlatform_;
    Driver& driver_;
    GameCatalogue& catalogue_;
    frame::Settings settings_;
    platform::Folders::Roots roots_;
    std::filesystem::path serverDir_;  ///< the temporary folder of the own stand-in's store
    std::unique_ptr<standin::StandIn> server_;
    std::unique_ptr<launcher::App> app_;
    std::unique_ptr<launcher::Wiring> wiring_;
    bool signedIn_ = false;                 ///< a login reached the main map, and the role has not left since
    std::unique_ptr<Lifetime> clientLife_;  ///< what the game adds to the platform for one client
    // The own stand-in's clock on a platform of the game's own: the wall time of the game's start, then the game
    // time that its platforms have stepped. The server's time thus passes as the client's does, standing still
    // while a request is under way, and a script's levy clocks and countdowns read the same on any machine.
    std::int64_t serverStart_ = 0;
    std::atomic<std::int64_t> serverSteppedMs_{0};  ///< read by the stand-in's threads
    double earlierPlatformsMs_ = 0;                 ///< what the platforms before this one stepped
    double platformStartMs_ = 0;                    ///< this platform's clock when its client started
};

}  // namespace ost::drive
