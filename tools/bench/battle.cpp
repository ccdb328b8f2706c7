// The phase battle's budgets, measured in the scripted first battle: 56 of the player's figures against 60, with
// bodies, marching in and then fighting it out. The game logs in against its own stand-in on an offscreen 450 x 800
// screen, opens the battle, lets both armies arrive and measures the melee:
// - battle.ratio: the median whole frame of the melee over the median frame of one full-screen picture;
// - battle.cpu: the 99th percentile of a frame's own work, that is the frame less a redraw of the same stage.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include "bench.hpp"
#include "frame/commandLine.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/image.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/stage.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::bench {

namespace {

// The horn and both marches take about five seconds; the melee lasts longer than the measured frames.
constexpr int kArrival = 330, kMeasured = 240, kWarm = 60;

template <class F>
double timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

std::filesystem::path resources() {
    std::error_code ec;
    const auto program = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : program.parent_path().parent_path() / "resources";
}

}  // namespace

std::vector<Line> battle() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    std::string error;
    const auto settings =
        frame::launchSettings({.settingsFile = OST_DEMO_SETTINGS, .size = frame::WindowSize{450, 800}}, error);
    if (!settings) throw std::runtime_error(error);
    const auto roots = platform::Folders::defaultRoots(resources());
    auto platform = platform::openPlatform({.content = {750, 1334},
                                            .pixelWidth = settings->window.width,
                                            .pixelHeight = settings->window.height,
                                            .offscreen = true,
                                            .folders = roots});
    drive::GameCatalogue catalogue;
    std::ostringstream quiet;
    drive::Driver driver(*platform, catalogue, quiet);
    drive::DrivenGame game(*platform, driver, catalogue, *settings, roots, true);
    driver.login();
    driver.until("Campaign");
    driver.open("scene.chapterScene.battleDialog.guide");
    driver.step(kArrival);

    auto& stage = platform->stage();
    std::vector<double> frames, own;
    for (int i = 0; i < kMeasured; ++i) {
        const double whole = timed([&] { driver.step(); });
        const double redraw = timed([&] { platform->screen()->draw(stage); });
        frames.push_back(whole);
        own.push_back(std::max(0.0, whole - redraw));
    }

    std::vector<bool> shown;
    for (const auto& child : stage.root().children()) shown.push_back(std::exchange(child->isVisible, false));
    auto picture = platform::create<platform::Image>(platform::Parent(stage.root()),
                                                     "assets/unpack/bg/place_map/map/bg1.jpg", Size{750, 1334});
    picture->anchorX = 0, picture->anchorY = 0;
    std::vector<double> plain;
    for (int i = 0; i < kWarm + kMeasured; ++i) {
        const double t = timed([&] { platform->screen()->draw(stage); });
        if (i >= kWarm) plain.push_back(t);
    }
    picture.remove();
    for (std::size_t i = 0; i < shown.size() && i < stage.root().children().size(); ++i)
        stage.root().children()[i]->isVisible = shown[i];

    const double median = percentile(frames, 0.5), plainMedian = percentile(plain, 0.5);
    return {{"battle.frame", median, "ms"},
            {"battle.picture", plainMedian, "ms"},
            {"battle.ratio", median / plainMedian, "x"},
            {"battle.cpu", percentile(own, 0.99), "ms"},
            {"battle.cpu.median", percentile(own, 0.5), "ms"}};
}

}  // namespace ost::bench
