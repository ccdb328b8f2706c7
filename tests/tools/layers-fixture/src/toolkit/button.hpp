// Fixture: the toolkit includes SDL and Cairo, which only the platform may.
#include <SDL.h>
#include <cairo.h>

#include <vector>
