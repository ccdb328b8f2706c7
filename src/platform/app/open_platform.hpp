#pragma once
// Opening the platform on a real window (or the offscreen target of the driver).

#include <memory>

#include "platform/app/platform.hpp"
#include "platform/display/screen.hpp"

namespace ost::platform {

/// Opens the screen described by `screen` and the platform over it. A window runs on the real clock; an offscreen
/// target is headless, on the virtual clock. Throws std::runtime_error when no screen can be opened.
std::unique_ptr<Platform> openPlatform(const ScreenOptions& screen);

}  // namespace ost::platform
