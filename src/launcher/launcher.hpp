#pragma once
// The launcher: brings the client from the splash to the login road, and back there without ending the process.
//
// A cold start shows the splash, builds the root group and 1500 ms later runs `start`: the SDK environment, the
// language, the region test, the launch picture (500 ms fade in, held 1000 ms), a clean reload of the modules, then
// `init`: the SDK's activation, the crash-log upload, the login background, consent, the hot update when it is on,
// and `enterGame`, which installs the system, resize, volume, skeleton and notch settings and hands over to the
// session's `accountInit`.
//
// `relaunch` (same region) and `restart` (a new region test and the whole start again) may be called from inside any
// callback of the session they end: `releaseListeners` cancels every timer, transition and request through the
// platform wrappers, so nothing of the old session fires afterwards.

#include <optional>
#include <string>

#include "frame/client.hpp"
#include "launcher/hooks.hpp"
#include "platform/audio/audio.hpp"
#include "platform/display/image.hpp"

namespace ost::launcher {

class Launcher {
public:
    static constexpr double kSplashMs = 1500;
    static constexpr double kLaunchFadeMs = 500;
    static constexpr double kLaunchHoldMs = 1000;
    static constexpr int kMostCrashLogs = 21;
    static constexpr std::string_view kSplashPicture = "assets/login/other/bg2.jpg";
    static constexpr std::string_view kLaunchPicture = "assets/login/other/bg3.jpg";
    static constexpr std::string_view kCrashLogDir = "log";
    static constexpr std::string_view kJumpScene = "launcher.launchJumpScene";
    static constexpr std::string_view kUpdaterScene = "updater.scene";
    static constexpr std::string_view kDebugScene = "debug.scenes.debugScene";
    /// No consent is asked in this build.
    static constexpr bool isConsentRequired = false;

    /// `audio` may be null (no sound device, tests). The client's wrappers and root group must be installed.
    Launcher(frame::Client& client, LauncherHooks hooks, platform::Audio* audio = nullptr);
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    /// The entry: the splash now, `start` after `kSplashMs`. Runs once per process.
    void boot();
    void start();
    void init();
    void relaunch();
    void restart();
    void releaseListeners();
    bool judgeIsIphoneX() const;

    LauncherHooks& hooks() { return hooks_; }
    /// The splash while it shows, then the launch picture while that shows.
    platform::Ref<platform::Image> splash() const { return splash_; }
    platform::Ref<platform::Image> launchPicture() const { return launchPicture_; }

private:
    void unloadModules();
    void loadCustomLibrary();
    void setUpSdk(bool activate);
    void chooseLanguage();
    void enterGame();
    void uploadCrashLogs();
    void showLaunchPicture(std::function<void()> then);
    void leaveToJumpScene();
    void setNotchInsets();
    void setSkeletonSwitch();

    frame::Client& client_;
    LauncherHooks hooks_;
    platform::Audio* audio_;
    platform::Ref<platform::Image> splash_;
    platform::Ref<platform::Image> launchPicture_;
    Lifetime life_;
};

}  // namespace ost::launcher
