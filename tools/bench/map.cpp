// The main map's budgets. The whole game logs in against its own stand-in on an offscreen 450 x 800 screen and stands
// on the main map, where its life (patrols, clouds, ships, markers) keeps moving, with every timed activity running,
// so that the activity column holds all its buttons, and the notices of the login closed. Measured there:
// - map.ratio: the median whole frame on the map over the median frame of one full-screen picture on the same
//   screen, the two kinds of frame alternating;
// - map.cpu: the 99th percentile of a frame's own work, that is the processor time of its step less the part spent
//   inside GL;
// - map.glStretches: the median count of stretches of GL calls that a frame's own work is measured around (each
//   reads the thread's clock twice, and half of each reading's cost falls outside its stretch);
// - map.allocations: the median count of allocations through `new` that a frame makes on the client's thread;
// - map.memory: resident memory on the map above the empty window that the platform opened;
// - map.idleCpu: the processor time of the whole process (every thread, the renderer's included) per second of wall
//   time while the map stands idle, its frames stepped at the window loop's pace: one frame a 60 Hz step, then a
//   wait for the next step;
// - map.idleFrame.p99 and map.idleFrame.worst: in that time, the 99th percentile and the longest wall time of a frame,
//   from its step to the end of its drawing (glFinish, as a window's present waits for the frame), against the
//   step of 16.7 ms;
// - map.idleDrawn and map.idleRedrawn: in that time, the share of frames that drew anything, and the share of the
//   screen's pixels that a frame drew again on average (a frame where only some things moved draws only over them).

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/app/platform.hpp"
#include "platform/render/renderer.hpp"
#include "platform/time/clock.hpp"
#include "tools/bench/bench.hpp"
#include "tools/bench/game_bench.hpp"
#include "tools/drive/driver.hpp"

namespace ost::bench {

namespace {

constexpr int kSettle = 60, kMeasured = 300;
constexpr double kIdleSeconds = 5;

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

struct Idle {
    double cores = 0;
    std::vector<double> frames;  ///< each frame's wall time, in milliseconds
};

/// Cores in use while the map stands idle, paced as the window's loop paces its frames.
Idle standIdle(GameBench& bench) {
    using Clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(platform::kFrameMs));
    const auto start = Clock::now();
    const double cpuStart = processCpuSeconds();
    auto next = start;
    Idle result;
    while (Clock::now() - start < std::chrono::duration<double>(kIdleSeconds)) {
        const auto frameStart = Clock::now();
        bench.driver().step();
        glFinish();
        const auto now = Clock::now();
        result.frames.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
        next += step;
        if (now < next)
            std::this_thread::sleep_until(next);
        else
            next = now;  // behind: no burst of frames to catch up
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    result.cores = (processCpuSeconds() - cpuStart) / wall;
    return result;
}

}  // namespace

std::vector<Line> map() {
    GameBench bench;
    bench.runEveryActivity();
    bench.driver().step(kSettle);
    const Frames frames = bench.measure(kMeasured);
    const double memory = residentMb() - bench.emptyMb();
    const double textures = double(bench.renderer().liveTextureBytes()) / (1024.0 * 1024.0);
    const double median = percentile(frames.whole, 0.5), plain = percentile(frames.picture, 0.5);
    const platform::Renderer& renderer = bench.renderer();
    const std::uint64_t drawnBefore = renderer.framesDrawn(), leftBefore = renderer.framesLeftOut();
    const std::uint64_t pixelsBefore = renderer.pixelsDrawn();
    const Idle idled = standIdle(bench);
    const double drawn = double(renderer.framesDrawn() - drawnBefore);
    const double idleFrames = drawn + double(renderer.framesLeftOut() - leftBefore);
    const platform::Letterbox& lb = bench.platform().screen()->letterbox();
    const double screenPixels = double(lb.drawableWidth) * double(lb.drawableHeight);
    const double redrawn =
        idleFrames > 0 ? double(renderer.pixelsDrawn() - pixelsBefore) / screenPixels / idleFrames : 0;
    return {{"map.frame", median, "ms"},
            {"map.picture", plain, "ms"},
            {"map.ratio", median / plain, "x"},
            {"map.cpu", percentile(frames.own, 0.99), "ms"},
            {"map.cpu.median", percentile(frames.own, 0.5), "ms"},
            {"map.drawCalls", percentile(frames.drawCalls, 0.5), "draws"},
            {"map.glStretches", percentile(frames.glStretches, 0.5), "timed stretches of GL a frame"},
            {"map.allocations", percentile(frames.allocations, 0.5), "allocations a frame"},
            {"map.memory", memory, "MB"},
            {"map.textures", textures, "MB"},
            {"map.idleCpu", idled.cores, "cores"},
            {"map.idleFrame.p99", percentile(idled.frames, 0.99), "ms"},
            {"map.idleFrame.worst", percentile(idled.frames, 1), "ms"},
            {"map.idleDrawn", idleFrames > 0 ? drawn / idleFrames : 0, "of frames"},
            {"map.idleRedrawn", redrawn, "of the screen a frame"}};
}

}  // namespace ost::bench
