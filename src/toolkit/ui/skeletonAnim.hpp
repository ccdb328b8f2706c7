#pragma once
// Skeletal figures as screens use them: a named skeleton found in the patch store, a download folder or the app's
// resources, drawn through the shared skeleton-data cache and stepped on a cycle of three frames.
//
// What callers rely on:
// - `newFigure` throws platform::SkeletonError for a skeleton file that is absent or does not decode ("Invalid JSON: "
//   + path + "inpack"/"notinpack" + "exist"/"not exist"), an atlas that is absent or refused, and a region missing
//   from the atlas.
// - After `play` or `show` the figure holds a drawn pose, so its size is that pose's bounds.
// - While playing, each three-frame cycle takes the time since the last cycle, advances by it (times the speed) and
//   redraws once: the display is rebuilt at a third of the frame rate.
// - Removing the figure stops it and gives back its share of the cache; with the last figure of a file the parsed
//   data leaves the cache.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/updater/loader.hpp"
#include "platform/display/object.hpp"
#include "platform/files/folders.hpp"
#include "platform/skeleton/skeleton_view.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit {

struct SkeletonViewOptions {
    std::string atlasFile;                   ///< atlas "sprite/atlas/<name>.atlas"
    std::optional<std::string> jsonName;     ///< skeleton "configs/skeleton/<name>.json"; absent: `atlasFile`
    std::optional<std::string> skeletonUrl;  ///< a folder of the documents folder holding a downloaded skeleton
    double scale = 1;                        ///< reader scale, effective only for the first figure that parses the file
    double speed = 1;
    bool lockColor = false;  ///< stepped redraws leave the meshes untinted
};

/// A skeletal figure: a display group that draws its skeleton's latest pose.
class SkeletonFigure : public platform::SkeletonView {
public:
    explicit SkeletonFigure(platform::Stage& stage) : SkeletonView(stage) {}
    SkeletonFigure(platform::Stage& stage, std::shared_ptr<platform::SkeletonCache> cache,
                   const platform::SkeletonSource& source, platform::Scheduler& scheduler);

    /// Stops stepping, then sets the animation; the drawing stays as it is until `play` or `show`.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Stops stepping, poses at once, then steps on the three-frame cycle.
    void play();
    /// Stops stepping; the next cycle after `play` measures a step of 0.
    void removeAnimation();
    /// Stops stepping only.
    void pauseAnumation();
    bool isStepping() const { return static_cast<bool>(stepping_); }

private:
    void cycle(double frameMs);

    platform::Scheduler* scheduler_ = nullptr;
    Token stepping_;
    int phase_ = 0;  ///< kept when stepping stops: a restarted figure goes on where it stopped
    bool started_ = false;
    double lastCycle_ = 0;  ///< seconds
    double step_ = 0;       ///< seconds
};

/// How a builder starts a figure.
struct FigureStart {
    std::string animation = "Idle";
    std::optional<std::string> skin;
    bool isSkeleton = true;  ///< moving when the player's switch allows it
};

struct SkeletonAnimServices {
    const platform::Folders& folders;
    platform::TextureSource& textures;
    platform::Scheduler& scheduler;
    const frame::PatchLoader* patches = nullptr;  ///< absent: nothing is patched
};

class SkeletonAnim {
public:
    /// The atlas pages that live in the login folder.
    static bool isLoginPage(std::string_view page);
    static std::string pagePath(std::string_view page);

    explicit SkeletonAnim(SkeletonAnimServices services);

    /// Builds a figure in `parent`: set to its setup pose, nothing drawn, not stepping.
    platform::Ref<SkeletonFigure> newFigure(platform::Parent parent, const SkeletonViewOptions& options);
    /// Sets the animation on track 0, looping, and the skin; then plays when `start.isSkeleton` and the switch are on,
    /// else poses the first frame and stands.
    void startFigure(SkeletonFigure& figure, const FigureStart& start) const;

    /// The player's switch of skeletal motion.
    bool ISOPENSKELETON = true;
    platform::SkeletonCache& cache() { return *cache_; }

private:
    std::shared_ptr<platform::TextureAtlas> loadAtlas(const SkeletonViewOptions& options) const;
    platform::SkeletonSource jsonSource(const SkeletonViewOptions& options) const;
    platform::TexturePtr appPage(const std::string& page) const;

    SkeletonAnimServices services_;
    std::shared_ptr<platform::SkeletonCache> cache_;
};

}  // namespace ost::toolkit
