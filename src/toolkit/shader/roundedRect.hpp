#pragma once
// The rounded-corner filter on a picture: its corners cut into quarter circles that fade over a narrow band. The
// sizes are given in points and set as fractions of the picture's height.

#include <memory>

#include "platform/display/object.hpp"

namespace ost::toolkit::shader {

struct RoundedRectOptions {
    platform::Ref<platform::Object> target;
    double radius = 15;    ///< points
    double wipeWidth = 2;  ///< points
};

class ShaderManager;

/// Puts the filter on the target; the sizes become fractions of its height.
platform::Ref<platform::Object> setRoundedRectEffect(const RoundedRectOptions& options);
/// The same, through a given manager.
platform::Ref<platform::Object> setRoundedRectEffect(ShaderManager& manager, const RoundedRectOptions& options);

}  // namespace ost::toolkit::shader

namespace ost::toolkit::common {

/// The same filter, for screens that do not need the target back.
inline void roundedRectEffect(const shader::RoundedRectOptions& options) { shader::setRoundedRectEffect(options); }

}  // namespace ost::toolkit::common
