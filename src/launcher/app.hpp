#pragma once
// The running client over a platform: the services with their per-frame pumps, the client with its wrappers and
// root group, and the launcher. `main` makes one over a window; tests make one over a headless platform.

#include <functional>
#include <memory>

#include "frame/client.hpp"
#include "launcher/hooks.hpp"
#include "launcher/launcher.hpp"
#include "platform/app/platform.hpp"
#include "platform/audio/audio.hpp"
#include "platform/files/folders.hpp"
#include "platform/native/desktop_bridge.hpp"
#include "platform/net/http.hpp"
#include "platform/net/tcp.hpp"
#include "platform/physics/physics.hpp"

namespace ost::launcher {

/// The frame's clock over the platform's: its frame timer and the machine's wall clock.
class PlatformClock final : public frame::Clock {
public:
    explicit PlatformClock(const platform::Clock& clock) : clock_(clock) {}
    std::int64_t nowMs() const override { return std::int64_t(clock_.nowMs()); }
    std::int64_t wallSeconds() const override;

private:
    const platform::Clock& clock_;
};

class App {
public:
    /// Makes the app's native side over its folders; the desktop's unless a driver lends another.
    using NativeSide = std::function<std::unique_ptr<platform::DesktopBridge>(const platform::Folders&)>;

    /// `platform` must outlive the app. The settings' data folder (or `resources`) holds the content.
    App(platform::Platform& platform, frame::Settings settings, const platform::Folders::Roots& roots,
        LauncherHooks hooks = {}, NativeSide native = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Shows the splash and starts the launcher's timer.
    void boot();
    /// Ends the launcher and the client (and so every module) now; what was lent to the client may go after.
    void end();

    platform::Platform& platform() { return platform_; }
    frame::Client& client() { return *client_; }
    Launcher& launcher() { return *launcher_; }
    platform::HttpClient& http() { return http_; }
    platform::TcpClient& tcp() { return tcp_; }
    platform::NativeBridge& nativeBridge() { return *native_; }
    platform::Audio& audio() { return audio_; }
    platform::Physics& physics() { return physics_; }
    const platform::Folders& folders() const { return folders_; }

private:
    void addPumps();
    void defineScenes();
    /// Covers the bands beside the content with the side fillers, as wide as the window makes them.
    void fillSides();

    platform::Platform& platform_;
    platform::Folders folders_;
    PlatformClock clock_;
    platform::HttpClient http_;
    platform::TcpClient tcp_;
    std::unique_ptr<platform::DesktopBridge> native_;
    platform::Audio audio_;
    platform::Physics physics_;
    std::unique_ptr<frame::Client> client_;
    std::unique_ptr<Launcher> launcher_;
    Lifetime life_;
};

}  // namespace ost::launcher
