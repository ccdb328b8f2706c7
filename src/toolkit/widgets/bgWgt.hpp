#pragma once
// The big background: one large picture made of several images laid side by side, anchored as a whole.

#include <string>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::toolkit::bgWgt {

struct BigBgOptions {
    std::vector<std::string> tBgPath;  ///< left to right
    double anchorX = 0.5, anchorY = 0.5;
};

/// The group of the images; the caller inserts and places it.
platform::Ref<platform::Group> createBigBg(const BigBgOptions& options);

}  // namespace ost::toolkit::bgWgt
