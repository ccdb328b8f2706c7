// open: building each screen of the catalogue with its pictures already loaded, and the slowest of them.
//
// The whole game logs in against its own stand-in on an offscreen 450 x 800 screen. Each screen of the catalogue is
// opened twice from an empty resting scene: once so that its pictures are loaded (and kept), then measured. A
// screen's figure is the processor time of opening its sample and of the first frame that draws it (where its texts
// are rendered), less the part spent inside GL. The slowest screens are also named on standard error.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/platform.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "tools/bench/bench.hpp"
#include "tools/bench/game_bench.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::bench {

namespace {

/// The empty scene between two screens, so that what one leaves behind does not weigh on the next.
constexpr const char* kRest = "bench.rest";
/// Frames after the first opening in which the screen's entry effects load their pictures.
constexpr int kLoadFrames = 30;
/// Frames after leaving a screen, for its fades and what it removed to end.
constexpr int kSettleFrames = 30;
constexpr int kMostAnswerWaits = 250;
constexpr int kNamed = 5;

struct Opening {
    std::string name;
    double ms = 0;
};

/// Back on the resting scene, with no answer of the stand-in still to come.
void rest(GameBench& bench) {
    auto& scenes = bench.platform().scenes();
    scenes.hideOverlay();
    if (scenes.currentName() != kRest) scenes.gotoScene(kRest);
    bench.driver().step(kSettleFrames);
    // The stand-in answers in real time on its own thread.
    for (int i = 0; i < kMostAnswerWaits && bench.game().pendingRequests() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        bench.driver().step();
    }
}

/// The processor time, GL aside, of opening `name` and drawing it once.
double openOnce(GameBench& bench, const std::string& name) {
    const double cpu = platform::GlClock::threadMs(), gl = bench.renderer().glMs();
    bench.driver().open(name);
    return (platform::GlClock::threadMs() - cpu) - (bench.renderer().glMs() - gl);
}

}  // namespace

std::vector<Line> open() {
    GameBench bench(Pictures::Kept);
    bench.platform().scenes().define<platform::Scene>(kRest);
    std::vector<Opening> openings;
    for (const auto& name : bench.driver().list()) {
        try {
            rest(bench);
            bench.driver().open(name);
            bench.driver().step(kLoadFrames);
            rest(bench);
            openings.push_back({name, openOnce(bench, name)});
        } catch (const drive::CommandFailed& e) {
            std::fprintf(stderr, "bench open: %s: %s\n", name.c_str(), e.what());
        }
    }
    rest(bench);
    if (openings.empty()) throw std::runtime_error("no screen of the catalogue opened");
    std::ranges::sort(openings, [](const Opening& a, const Opening& b) { return a.ms > b.ms; });
    for (std::size_t i = 0; i < openings.size() && i < std::size_t(kNamed); ++i)
        std::fprintf(stderr, "bench open: %.3f ms %s\n", openings[i].ms, openings[i].name.c_str());
    std::vector<double> all;
    for (const auto& o : openings) all.push_back(o.ms);
    return {{"open.worst", openings.front().ms, "ms"},
            {"open.median", percentile(all, 0.5), "ms"},
            {"open.screens", double(openings.size()), "screens"}};
}

}  // namespace ost::bench
