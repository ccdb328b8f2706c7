#pragma once
// The rounded-corner filter: cuts the four corners of a picture into quarter circles and fades the edge over a
// narrow band. Both sizes are fractions of the picture's height.

#include <memory>

#include "platform/display/object.hpp"

namespace ost::toolkit::shader {

struct RoundedRectOptions {
    platform::Ref<platform::Object> target;
    double radius = 15;    ///< points
    double wipeWidth = 2;  ///< points
};

/// Puts the filter on the target; the sizes become fractions of its height.
platform::Ref<platform::Object> setRoundedRectEffect(const RoundedRectOptions& options);

}  // namespace ost::toolkit::shader

namespace ost::toolkit::common {

/// The same filter, for screens that do not need the target back.
inline void roundedRectEffect(const shader::RoundedRectOptions& options) { shader::setRoundedRectEffect(options); }

}  // namespace ost::toolkit::common
