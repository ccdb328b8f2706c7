#pragma once
// The colour functions of the effects, for GlProgram. Each reads the object's offscreen picture through
// `source(uv)` and sets its parameters from uniforms of the same names.

#include <string>

#include "platform/render/effects.hpp"

namespace ost::platform {

/// How many passes an effect draws (a Gaussian blur draws two: across, then down).
int effectPasses(const Effect& effect);
/// The program cache key of an effect's pass.
std::string effectKey(const Effect& effect, int pass);
/// The colour function of an effect's pass.
std::string effectShade(const Effect& effect, int pass);
/// The uniform that carries a parameter.
std::string effectUniform(const Effect& effect, std::size_t paramIndex);

}  // namespace ost::platform
