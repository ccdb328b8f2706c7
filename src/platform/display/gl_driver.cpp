#include "platform/display/gl_driver.hpp"

#include <SDL.h>

#include <atomic>
#include <cstdlib>

namespace ost::platform {

namespace {

std::atomic<bool> presetByUs{false};

}  // namespace

void presetRasteriserThreads() {
    // Fifteen threads each waking for a small part of an idle frame cost more processor time than they save; the
    // figures behind the count are in docs/performance.md.
    if (std::getenv(kRasteriserThreadsVariable)) return;
    if (::setenv(kRasteriserThreadsVariable, kRasteriserThreads, 0) == 0) presetByUs = true;
}

void settleRasteriserThreads(std::string_view renderer) {
    if (!presetByUs || renderer.find("llvmpipe") != std::string_view::npos) return;
    const char* value = std::getenv(kRasteriserThreadsVariable);
    if (value && std::string_view(value) == kRasteriserThreads) ::unsetenv(kRasteriserThreadsVariable);
    presetByUs = false;
}

bool rasteriserThreadsPreset() { return presetByUs; }

bool loadGlDriver() {
    presetRasteriserThreads();
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace ost::platform
