#pragma once
// The GL driver that screens draw through: loading it, and the settings that must be made before it opens.

#include <string_view>

namespace ost::platform {

/// The environment variable that sets the software rasteriser's thread count, read once when the driver opens.
inline constexpr const char* kRasteriserThreadsVariable = "LP_NUM_THREADS";
/// The thread count that the platform gives the software rasteriser when the environment leaves it unset.
inline constexpr const char* kRasteriserThreads = "2";

/// Before the GL driver opens: gives the software rasteriser the platform's thread count, unless the environment
/// already sets one (the user's own setting, even an empty one, wins). Other drivers do not read it.
void presetRasteriserThreads();
/// Once a context is current and `renderer` is its GL_RENDERER: when the driver is not the software rasteriser, the
/// platform's own setting is taken back out of the environment, so that nothing else started from here inherits it.
void settleRasteriserThreads(std::string_view renderer);
/// Whether the thread count in the environment is the platform's own (set by presetRasteriserThreads).
bool rasteriserThreadsPreset();

/// Loads the GL driver for the screens to come (it stays loaded until the video subsystem quits), the rasteriser's
/// threads preset first. False when there is no video or no driver.
bool loadGlDriver();

}  // namespace ost::platform
