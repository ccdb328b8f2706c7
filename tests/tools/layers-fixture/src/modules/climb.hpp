// Fixture: paths that are not written from src/, though each names a header of a layer the modules may include.
#include "base/../base/text.hpp"
#include "./climb.hpp"
#include "text.hpp"
