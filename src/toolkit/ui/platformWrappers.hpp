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

/// In right-to-left mode every touch that reaches the view first has its x turned round (content width - x), so
/// that the view's content follows the finger inside a mirrored screen. Nothing changes otherwise.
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
