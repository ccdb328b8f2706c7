// Fixture: a frame header that reaches up to the scene.
#include "base/text.hpp"
#include "scene/map.hpp"
