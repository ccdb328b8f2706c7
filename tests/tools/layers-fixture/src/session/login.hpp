// Fixture: a relative path that climbs to a higher layer, and one into tools/; the session links the toolkit by its
// layer line and the SDK by its deps.cmake.
#include "../gameUI/board.hpp"
#include "sdks/view.hpp"
#include "toolkit/button.hpp"
#include "tools/paint/looks.hpp"
