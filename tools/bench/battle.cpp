// The phase battle's budgets, measured in the scripted first battle: 56 of the player's figures against 60, with
// bodies, marching in and then fighting it out. The game logs in against its own stand-in on an offscreen 450 x 800
// screen, opens the battle, lets both armies meet and measures the melee, which ends in the victory box about 6.6 s
// after the opening:
// - battle.ratio: the median whole frame of the melee over the median frame of one full-screen picture on the same
//   screen, the two kinds of frame alternating;
// - battle.cpu: the 99th percentile of a frame's own work, that is the processor time of its step less the part
//   spent inside GL;
// - battle.frame.p99 and battle.frame.worst: the 99th percentile and the longest whole frame of the melee.

#include "platform/render/renderer.hpp"
#include "tools/bench/bench.hpp"
#include "tools/bench/game_bench.hpp"
#include "tools/drive/driver.hpp"

namespace ost::bench {

namespace {

// The horn and both marches take about 3 s, and the bench warms up for half a second more: the armies have met. The
// measured frames then end at 6 s, before the last figure falls.
constexpr int kArrival = 180, kMeasured = 150;

}  // namespace

std::vector<Line> battle() {
    GameBench bench;
    bench.driver().open("scene.chapterScene.battleDialog.guide");
    bench.driver().step(kArrival);
    const Frames frames = bench.measure(kMeasured);
    const double median = percentile(frames.whole, 0.5), plain = percentile(frames.picture, 0.5);
    return {{"battle.frame", median, "ms"},
            {"battle.picture", plain, "ms"},
            {"battle.frame.p99", percentile(frames.whole, 0.99), "ms"},
            {"battle.frame.worst", percentile(frames.whole, 1), "ms"},
            {"battle.ratio", median / plain, "x"},
            {"battle.cpu", percentile(frames.own, 0.99), "ms"},
            {"battle.cpu.median", percentile(frames.own, 0.5), "ms"},
            {"battle.drawCalls", percentile(frames.drawCalls, 0.5), "draws"}};
}

}  // namespace ost::bench
