#pragma once
// The screen that the samples' tests draw on, offscreen, so that their pictures land in the build folder for a look.

#include <filesystem>
#include <memory>

#include "platform/display/screen.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::test {

/// The content that the build assembles.
inline std::filesystem::path shippedResources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

/// An offscreen screen of 375 x 667 pixels over the resources at `resources`, its other folders the system's
/// temporary folder.
inline std::unique_ptr<platform::Screen> sampleScreen(const std::filesystem::path& resources = shippedResources()) {
    platform::ScreenOptions o;
    o.pixelWidth = 375, o.pixelHeight = 667, o.offscreen = true;
    const auto tmp = std::filesystem::temp_directory_path();
    o.folders = {resources, tmp, tmp};
    keepGlLoaded();
    return platform::openScreen(o);
}

}  // namespace ost::test
