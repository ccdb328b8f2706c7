// Fixture: the platform may include SDL and GL, and lower layers with or without a relative path.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include "../../base/text.hpp"
#include "base/text.hpp"
#include "render/detail.hpp"
