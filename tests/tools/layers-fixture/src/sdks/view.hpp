// Fixture: the SDK and the toolkit both stand on the frame, and neither links the other.
#include "frame/settings.hpp"
#include "toolkit/button.hpp"
