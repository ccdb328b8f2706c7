/*
 * Starts SDL video and loads GL once per process; an SDL_VIDEODRIVER already set is kept.
 */
#include "support/keep_gl_loaded.hpp"

#include <SDL.h>

#include <cstdlib>

namespace ost::test {

void keepGlLoaded() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static const bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

}  // namespace ost::test
