/*
 * Opens the screen first, because the platform is built with its letterbox content size, and makes
 * the platform headless exactly when the screen is offscreen.
 */
#include "platform/app/open_platform.hpp"

#include "platform/app/heap.hpp"

namespace ost::platform {

std::unique_ptr<Platform> openPlatform(const ScreenOptions& screen) {
    keepLargeBlocksOutOfTheHeap();
    auto opened = openScreen(screen);
    const Size content = opened->letterbox().content;
    return std::make_unique<Platform>(PlatformOptions{.content = content, .headless = screen.offscreen},
                                      std::move(opened));
}

}  // namespace ost::platform
