// Fixture: a relative path that climbs to a higher layer, and one into tools/.
#include "../gameUI/board.hpp"
#include "toolkit/button.hpp"
#include "tools/paint/looks.hpp"
