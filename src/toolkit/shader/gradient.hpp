#pragma once
// The gradient kernels of shades and glows: fill effects put on a plain rectangle.
//
// - "gradient_sin": a filter that fades the fill from fully transparent at the top edge to its full colour at the
//   bottom edge along a quarter sine wave.
// - "gradient_sqrt3": a filter that lowers the opacity by the cube root of the distance from the top edge.
// - "gradientRect__": a generator, a grey glow brightest towards the bottom-left corner, which replaces the fill.
//
// Each call gives a fresh effect, so that the parameters of one object never reach another.

#include <memory>

#include "platform/render/effects.hpp"

namespace ost::toolkit::shader {

std::shared_ptr<platform::Effect> gradientSin();
std::shared_ptr<platform::Effect> gradientSqrt3();
std::shared_ptr<platform::Effect> gradientRect();

}  // namespace ost::toolkit::shader
