#pragma once
// What the benchmarks of the whole game share: the game logged in on an offscreen screen, and its frames measured
// against frames of one full-screen picture.

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "frame/settings.hpp"
#include "platform/files/folders.hpp"

namespace ost::platform {
class Image;
class Platform;
class Renderer;
}  // namespace ost::platform

namespace ost::standin {
class StandIn;
}
namespace ost::drive {
class Driver;
class DrivenGame;
class GameCatalogue;
}  // namespace ost::drive

namespace ost::bench {

/// The value below which a share `p` (0..1) of `v` lies.
double percentile(std::vector<double> v, double p);
/// The built resources beside the program.
std::filesystem::path resources();
/// Resident memory of this process.
double residentMb();

/// The frames of one measurement, in milliseconds, one entry per game frame.
struct Frames {
    std::vector<double> whole;        ///< the game's step, drawing and GL's work included (ended by glFinish)
    std::vector<double> own;          ///< the step's processor time on this thread, less the part spent inside GL
    std::vector<double> picture;      ///< one full-screen picture alone on the same screen (ended by glFinish)
    std::vector<double> drawCalls;    ///< the renderer's draws of colour in the game's frame
    std::vector<double> glStretches;  ///< the stretches of GL calls timed in the game's step
    std::vector<double> allocations;  ///< allocations through `new` on the client's thread in the game's step
};

class KeptPictures;

/// Whether the pictures that the game loads stay loaded after their last user is gone (as they do not in the game).
enum class Pictures { Shared, Kept };

/// The whole game with the demo settings on an offscreen 450 x 800 screen, against a stand-in of its own, logged in
/// past the tutorial and standing on the main map. The stand-in runs in this process but is made before the empty
/// window's memory is read, so that what it holds is not counted as the game's.
class GameBench {
public:
    explicit GameBench(Pictures pictures = Pictures::Shared);
    ~GameBench();
    GameBench(const GameBench&) = delete;
    GameBench& operator=(const GameBench&) = delete;

    platform::Platform& platform() { return *platform_; }
    drive::Driver& driver() { return *driver_; }
    drive::DrivenGame& game() { return *game_; }
    platform::Renderer& renderer();
    /// Resident memory of the empty window, after it had drawn a few frames, with the stand-in serving and before the
    /// game was made.
    double emptyMb() const { return emptyMb_; }

    /// Steps the game `count` frames, each followed by a frame of one full-screen picture with everything else
    /// hidden: the two kinds alternate, so that a change in the machine's load weighs on both alike.
    Frames measure(int count);
    /// Steps the game one frame: its processor time less GL's, in milliseconds.
    double ownStep();
    /// Opens the window of every timed activity on the stand-in and logs in again: the map then stands with every
    /// button of its activity column, once the notices that the login shows are closed.
    void runEveryActivity();
    /// Closes the notices that the login's queue shows over the map, by the back key, until the map stands bare.
    void closeLoginNotices();

private:
    double pictureFrame(platform::Image& picture);

    frame::Settings settings_;
    platform::Folders::Roots roots_;
    std::unique_ptr<standin::StandIn> server_;
    std::unique_ptr<platform::Platform> platform_;
    double emptyMb_ = 0;
    std::unique_ptr<KeptPictures> kept_;
    std::unique_ptr<drive::GameCatalogue> catalogue_;
    std::ostringstream quiet_;
    std::unique_ptr<drive::Driver> driver_;
    std::unique_ptr<drive::DrivenGame> game_;
};

}  // namespace ost::bench
