#pragma once
// The real client under the driver: the launcher and its wiring over the driver's platform, against a stand-in of
// the driver's own (in-process, on a free loopback port, its store in memory) unless the settings name a server.
// It lists the game's screen catalogue and sets the driver's `login`.

#include <memory>
#include <optional>
#include <string>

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
    /// Every loopback address of `settings` (127.0.0.1:PORT, localhost:PORT) is moved to the port of a stand-in that
    /// the game starts here, when `ownServer`; otherwise the settings are used as they stand.
    DrivenGame(platform::Platform& platform, Driver& driver, GameCatalogue& catalogue, frame::Settings settings,
               const platform::Folders::Roots& roots, bool ownServer);
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame();

    /// From a cold start to the main map with a role: the login scene's tap, then a role founded by name when the
    /// account has none. Signed in already, the role logs out first (the launcher's restart, as the game's account
    /// switch does). Throws CommandFailed when a step does not come.
    void login(bool tutorial);
    /// Sets a field of the signed-in role's state on the game's own stand-in.
    void seed(const Seed& seed);

    /// Requests that the game has sent and not yet been answered.
    std::size_t pendingRequests() const;

    /// Rewrites the loopback addresses of every host to `port`.
    static void moveLoopbackHosts(frame::Hosts& hosts, int port);

private:
    /// The logged-in role's soldiers on the stand-in. Throws CommandFailed before a login.
    void setSoldiers(std::int64_t count);
    /// Waits for the login screen's start prompt, then taps it as a player would.
    void tapToEnter();
    /// Founds the role on the role-creation screen as a player would: a typed name, then the confirm button.
    void foundRole();
    /// Steps until the screen on show is `name`; false after `limitSeconds` of real time.
    bool reach(std::string_view name, double limitSeconds = 20);
    /// Steps until the screen on show is one of `names`.
    std::string reachEither(std::string_view a, std::string_view b, double limitSeconds = 20);

    platform::Platform& platform_;
    Driver& driver_;
    GameCatalogue& catalogue_;
    std::unique_ptr<standin::StandIn> server_;
    std::unique_ptr<launcher::App> app_;
    std::unique_ptr<launcher::Wiring> wiring_;
    bool signedIn_ = false;  ///< a login reached the main map, and the role has not left since
};

}  // namespace ost::drive
