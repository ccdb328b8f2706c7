// Fixture: project headers in angle brackets, of a lower layer and of the frame's own.
#include <base/text.hpp>
#include <frame/settings.hpp>
