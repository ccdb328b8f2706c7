// The main map's budgets. The whole game logs in against its own stand-in on an offscreen 450 x 800 screen and stands
// on the main map, where its life (patrols, clouds, ships, markers) keeps moving. Measured there:
// - map.ratio: the median whole frame on the map over the median frame of one full-screen picture on the same
//   screen, the two kinds of frame alternating;
// - map.cpu: the 99th percentile of a frame's own work, that is the processor time of its step less the part spent
//   inside GL;
// - map.memory: resident memory on the map above the empty window that the platform opened.

#include "platform/render/renderer.hpp"
#include "tools/bench/bench.hpp"
#include "tools/bench/game_bench.hpp"
#include "tools/drive/driver.hpp"

namespace ost::bench {

namespace {

constexpr int kSettle = 60, kMeasured = 300;

}  // namespace

std::vector<Line> map() {
    GameBench bench;
    bench.driver().step(kSettle);
    const Frames frames = bench.measure(kMeasured);
    const double memory = residentMb() - bench.emptyMb();
    const double textures = double(bench.renderer().liveTextureBytes()) / (1024.0 * 1024.0);
    const double median = percentile(frames.whole, 0.5), plain = percentile(frames.picture, 0.5);
    return {{"map.frame", median, "ms"},
            {"map.picture", plain, "ms"},
            {"map.ratio", median / plain, "x"},
            {"map.cpu", percentile(frames.own, 0.99), "ms"},
            {"map.cpu.median", percentile(frames.own, 0.5), "ms"},
            {"map.drawCalls", percentile(frames.drawCalls, 0.5), "draws"},
            {"map.memory", memory, "MB"},
            {"map.textures", textures, "MB"}};
}

}  // namespace ost::bench
