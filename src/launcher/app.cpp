/*
 * Builds the services, then the client over them, and makes the launcher last, since it works on
 * the finished client. After `boot` the platform drives the app through the pumps: network, native
 * bridge, audio and physics first, the client's end of frame after them. The pumps and the resize
 * listener are tied to `life_`, so it has to end before the client goes. With no screen, the
 * layout comes from the stage and no side fillers are built.
 */
#include "launcher/app.hpp"

#include <chrono>

#include "frame/globalGroup.hpp"
#include "frame/layout.hpp"
#include "frame/reLib.hpp"
#include "platform/text/text_engine.hpp"
#include "platform/text/text_input.hpp"
#include "platform/time/clock.hpp"

namespace ost::launcher {

namespace {

/// The empty scene that a relaunch goes through, so that the scene on show is left and destroyed.
class LaunchJumpScene final : public platform::Scene {};

// A platform without a screen has no letterbox, so the stage's content size stands in for the
// drawable size.
frame::Layout layoutOf(const platform::Platform& platform, const platform::Stage& stage) {
    if (auto* screen = platform.screen()) {
        const auto& box = screen->letterbox();
        return frame::contentLayout(box.drawableWidth, box.drawableHeight);
    }
    return frame::contentLayout(stage.contentSize().width, stage.contentSize().height);
}

// Passes on just the event's type. The listener is registered with `Owner::forever()` and not with
// the app's `life_`, so it is taken off by handing the token from `add` to `remove`.
frame::RuntimeEvents runtimeEventsOf(platform::Platform& platform) {
    return {.add =
                [&platform](std::function<void(const std::string&)> fn) {
                    return platform.addSystemListener([fn = std::move(fn)](const auto& e) { fn(e.type); },
                                                      Owner::forever());
                },
            .remove = [&platform](Token token) { platform.removeSystemListener(token); }};
}

}  // namespace

std::int64_t PlatformClock::wallSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// `http_`, `native_` and `audio_` are built from `folders_`, so `folders_` has to stay declared
// before them: members are built in the header's order, not in the order of this list.
App::App(platform::Platform& platform, frame::Settings settings, const platform::Folders::Roots& roots,
         LauncherHooks hooks, NativeSide native)
    : platform_(platform),
      folders_(roots),
      clock_(platform.clock()),
      http_({.folders = &folders_}),
      native_(native ? native(folders_) : std::make_unique<platform::DesktopBridge>(folders_)),
      audio_(folders_) {
    auto& stage = platform.stage();
    client_ = std::make_unique<frame::Client>(
        std::move(settings), frame::ClientServices{folders_, platform.scheduler(), clock_, platform.errors()},
        layoutOf(platform, stage));
    auto& client = *client_;
    client.install(std::make_unique<frame::ReLib>(
        client,
        frame::ReLibServices{
            .stage = stage, .scenes = &platform.scenes(), .http = &http_, .runtime = runtimeEventsOf(platform)}));
    client.install(std::make_unique<frame::GlobalGroup>(client, stage));
    client.reLib().setOnLeaveUpdater([&client] { client.globalGroup().createBgGroup(client.globalGroup().group()); });

    // Text input starts only when a field takes the keyboard focus.
    platform::textInput(stage).host().stop();
    auto& texts = platform::textEngine(stage);
    texts.setLanguage(client.settings().language);
    if (auto* screen = platform.screen()) texts.setPixelScale(screen->letterbox().scale);

    defineScenes();
    addPumps();
    launcher_ = std::make_unique<Launcher>(client, std::move(hooks), &audio_);
}

App::~App() { end(); }

void App::end() {
    // The order matters: the pumps and the resize listener reach into `client_`, so their owner
    // ends first, and the launcher was built over the client, so it goes before it. The destructor
    // calls this again after an explicit `end`; both pointers are then already empty.
    life_.end();
    launcher_.reset();
    client_.reset();
}

void App::defineScenes() { platform_.scenes().define<LaunchJumpScene>(std::string(Launcher::kJumpScene)); }

void App::addPumps() {
    const auto owner = life_.owner();
    platform_.addPump(
        "http", [this] { http_.pump(); }, owner);
    platform_.addPump(
        "tcp", [this] { tcp_.pump(); }, owner);
    platform_.addPump(
        "native bridge", [this] { native_->pump(); }, owner);
    // Audio and physics advance by the fixed `kFrameMs` at each pump, not by measured time.
    platform_.addPump(
        "audio", [this] { audio_.pump(platform::kFrameMs); }, owner);
    platform_.addPump(
        "physics", [this] { physics_.step(platform::kFrameMs); }, owner);
    // Last: what the frame's releases left is freed once nothing of it can still be on the stack.
    platform_.addPump(
        "client", [this] { client_->endFrame(); }, owner);
}

void App::boot() {
    launcher_->boot();
    fillSides();
    // A window made wider or narrower gets fillers of the new bands' width.
    platform_.addSystemListener(
        [this](const platform::SystemEvent& e) {
            if (e.type == "resize") fillSides();
        },
        life_.owner());
}

void App::fillSides() {
    if (auto* screen = platform_.screen(); screen && client_) {
        const auto& box = screen->letterbox();
        client_->globalGroup().buildSideFillers(box.drawableWidth, box.drawableHeight);
    }
}

}  // namespace ost::launcher
