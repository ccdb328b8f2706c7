// The monkey: random play, to shake out crashes and escaped errors. It uses the generator's raw output (not the
// library's distributions, which differ between implementations), so a seed replays the same run everywhere.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <ostream>
#include <random>
#include <set>
#include <sstream>

#include "platform/app/platform.hpp"
#include "tools/drive/driver.hpp"

namespace ost::drive {

namespace {

/// Out of 100 moves: taps, then drags; the rest are back presses.
constexpr unsigned kTapShare = 70;
constexpr unsigned kDragShare = 20;
constexpr double kLongestDragMs = 600;
/// Frames left to the game after each move, at most.
constexpr unsigned kMostPauseFrames = 12;
/// Back presses in a row that change nothing on show before the screen counts as one that cannot be left.
constexpr int kMostIdleBacks = 10;
/// Frames a back press that changed nothing is given to take effect before it counts as idle.
constexpr int kBackSettleFrames = 30;

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    /// 0 to n - 1.
    unsigned below(unsigned n) { return unsigned(engine_() % n); }
    double between(double a, double b) { return a + (b - a) * (double(engine_() >> 11) / double(1ULL << 53)); }
    Vec2 pointIn(const Rect& r) { return {between(r.xMin, r.xMax), between(r.yMin, r.yMax)}; }

private:
    std::mt19937_64 engine_;
};

std::string describe(Vec2 p) {
    std::ostringstream out;
    out << std::lround(p.x) << ' ' << std::lround(p.y);
    return out.str();
}

/// The shortest text that reads back as exactly `v`, so that a traced move replays to the bit.
std::string exact(double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

std::string exact(Vec2 p) { return exact(p.x) + ' ' + exact(p.y); }

/// The `wait` line that runs `frames` frames, none for 0.
std::string waitFor(int frames) {
    return frames > 0 ? "wait " + exact(double(frames) * platform::kFrameMs) + '\n' : std::string();
}

/// What a player sees: the scene, the overlay and the texts on show with their places.
std::string lookOf(platform::Platform& platform) {
    const auto stats = stageStats(platform);
    return stats.scene + '\n' + stats.overlay + '\n' + formatTexts(visibleTexts(platform));
}

}  // namespace

void Driver::monkey(std::uint64_t seed, int count) {
    Dice dice(seed);
    int idleBacks = 0;
    std::set<std::string, std::less<>> heldNoted;  // the screens held by design that this run has said it met
    // The quit question's confirm would end the game: a move that would press it presses the back key instead.
    const auto wouldQuit = [this](std::initializer_list<Vec2> points) {
        const auto confirm = quitConfirmArea ? quitConfirmArea() : std::nullopt;
        return confirm && std::any_of(points.begin(), points.end(), [&](Vec2 p) { return confirm->contains(p); });
    };
    // A traced move is written before it is played, so that the trace of a failing run ends with the failing move.
    const auto trace = [this](const std::string& lines) {
        if (monkeyTrace) *monkeyTrace << lines << std::flush;
    };
    for (int i = 1; i <= count; ++i) {
        const Rect area = visibleArea(*platform_);
        const unsigned roll = dice.below(100);
        std::string move;
        try {
            bool pressBack = roll >= kTapShare + kDragShare;
            if (roll < kTapShare) {
                const Vec2 at = dice.pointIn(area);
                move = "tap " + describe(at);
                if (!(pressBack = wouldQuit({at}))) {
                    trace("tap " + exact(at) + '\n');
                    tap(at);
                }
            } else if (roll < kTapShare + kDragShare) {
                const Vec2 from = dice.pointIn(area), to = dice.pointIn(area);
                const double ms = dice.between(0, kLongestDragMs);
                move = "drag " + describe(from) + ' ' + describe(to) + ' ' + std::to_string(std::lround(ms));
                if (!(pressBack = wouldQuit({from, to}))) {
                    trace("drag " + exact(from) + ' ' + exact(to) + ' ' + exact(ms) + '\n');
                    drag(from, to, ms);
                }
            }
            if (pressBack) {
                move = move.empty() ? "back" : "back, not " + move + " on the quit question's confirm";
                trace("back\n" + waitFor(kBackSettleFrames));
                const std::string before = lookOf(*platform_);
                back();
                step(kBackSettleFrames);
                idleBacks = lookOf(*platform_) == before ? idleBacks + 1 : 0;
                if (backMustLeave && idleBacks >= kMostIdleBacks) {
                    const std::string held = screenHeldByDesign ? screenHeldByDesign() : std::string();
                    if (held.empty())
                        throw CommandFailed("the back key does not leave this screen (" +
                                            std::to_string(kMostIdleBacks) + " presses changed nothing)");
                    if (heldNoted.insert(held).second)
                        out_ << "monkey, move " << i << " (" << move << "): " << held
                             << " answers no back key by its design; the moves go on\n";
                    idleBacks = 0;
                }
            }
            const int pause = int(dice.below(kMostPauseFrames + 1));
            trace(waitFor(pause));
            step(pause);
        } catch (const CommandFailed& e) {
            // The quit is seen after the step that made it, while the screen that made it still stands.
            const bool quit = platform_->quitting() && e.what() == kClientQuit;
            const std::string quitFrom = quit && screenQuittingByDesign ? screenQuittingByDesign() : std::string();
            if (!quitFrom.empty()) {
                out_ << "monkey, move " << i << " (" << move << "): the client quit from " << quitFrom
                     << ", whose buttons end it by design; the moves end here\n";
                return;
            }
            throw CommandFailed("monkey, move " + std::to_string(i) + " (" + move + "): " + e.what());
        }
    }
}

}  // namespace ost::drive
