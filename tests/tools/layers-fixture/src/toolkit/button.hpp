// Fixture: the toolkit includes SDL and Cairo, which only the platform may, and the SDK, which it does not link.
#include <SDL.h>
#include <cairo.h>

#include <vector>

#include "sdks/view.hpp"
