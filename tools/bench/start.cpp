// bench start: the processor time of a cold start of the client, from opening the platform to the login scene.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "frame/commandLine.hpp"
#include "launcher/app.hpp"
#include "launcher/wiring.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/render/gl_clock.hpp"
#include "session/login/loginMod.hpp"
#include "standin/standin.hpp"
#include "tools/bench/bench.hpp"
#include "tools/bench/game_bench.hpp"
#include "tools/drive/game.hpp"

namespace ost::bench {

namespace {

constexpr int kRuns = 5;
constexpr double kLimitSeconds = 30;

// One start on a fresh installation: empty documents and temporary folders.
double oneStart(const frame::Settings& settings, const std::filesystem::path& home) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "documents");
    std::filesystem::create_directories(home / "temporary");
    const platform::Folders::Roots roots{resources(), home / "documents", home / "temporary"};
    const double begin = platform::GlClock::threadMs();
    auto platform = platform::openPlatform({.content = {750, 1334},
                                            .pixelWidth = settings.window.width,
                                            .pixelHeight = settings.window.height,
                                            .offscreen = true,
                                            .folders = roots});
    launcher::App app(*platform, settings, roots);
    launcher::Wiring wiring(app);
    app.boot();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLimitSeconds);
    // The stand-in answers on its own thread and the virtual clock waits for it, so real time passes meanwhile.
    while (wiring.screens().currentName() != session::LoginMod::kLoginScene) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the login scene did not come");
        platform->step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return platform::GlClock::threadMs() - begin;
}

}  // namespace

std::vector<Line> start() {
    std::string error;
    auto settings = frame::launchSettings({.settingsFile = OST_DEMO_SETTINGS}, error);
    if (!settings) throw std::runtime_error(error);
    standin::StandIn server(standin::StandInOptions{});
    drive::DrivenGame::moveLoopbackHosts(settings->hosts, server.port());
    const auto home = std::filesystem::temp_directory_path() / "ostravel-bench-start";
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) runs.push_back(oneStart(*settings, home));
    std::filesystem::remove_all(home);
    std::sort(runs.begin(), runs.end());
    return {{"start.cpu", runs[runs.size() / 2], "ms"}, {"start.cpu.worst", runs.back(), "ms"}};
}

}  // namespace ost::bench
