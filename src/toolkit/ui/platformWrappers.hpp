#pragma once
// Small wrappers of platform services that screens use through the toolkit: mirrored touches for scroll views,
// particle emitters from a definition file and the Gaussian blur.

#include <optional>
#include <string>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "platform/display/particles.hpp"
#include "platform/files/base_dir.hpp"

namespace ost::toolkit::common {

/// Makes a scroll view's content follow the finger inside a mirrored screen. The platform's scroll view reads every
/// touch in its own coordinates, its parents' mirroring included, so it already does: turning x round once more
/// (content width - x) would make the content run against the finger. Screens call this where they build a scroll
/// view in a mirrored screen; it leaves the view as it is.
void reDefineTouchOfScrollView(platform::ScrollView& target);

struct EmitterOptions {
    std::string filename;  ///< "sprite/json/<filename>.json" in `baseDir`
    platform::BaseDir baseDir = platform::BaseDir::Resource;
    std::optional<platform::Parent> parent;
};
/// The emitter of the definition file; an empty handle when the file is missing or not JSON.
platform::Ref<platform::ParticleEmitter> newEmitter(const EmitterOptions& options);

struct BlurOptions {
    /// Absent: a fresh picture of the whole screen, put on top of the stage.
    platform::Ref<platform::Object> object;
    double blurSize = 10, sigma = 1;
};
/// Puts the two-pass Gaussian blur on the object (or on a new picture of the screen) and gives it.
platform::Ref<platform::Object> createBlurGaussianBg(const BlurOptions& options = {});

}  // namespace ost::toolkit::common
