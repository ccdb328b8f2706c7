// Fixture: paths that are not written from src/, though each names a header of a layer the modules may include.
#include "./climb.hpp"
#include "base/../base/text.hpp"
#include "text.hpp"
