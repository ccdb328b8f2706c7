// Fixture: the top layers may include all the others.
#include "frame/settings.hpp"
#include "platform/render/window.hpp"
