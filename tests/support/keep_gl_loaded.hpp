#pragma once
// Offscreen GL for tests that draw. The GL driver stays loaded for the whole run, so that LeakSanitizer sees the
// driver's own allocations in a loaded module it can follow, instead of reporting them from an unloaded one.

#include <SDL.h>

#include <cstdlib>

namespace ost::test {

inline void keepGlLoaded() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static const bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

}  // namespace ost::test
