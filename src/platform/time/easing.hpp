#pragma once
// Easing curves for transitions. Each maps the progress of one pass, 0..1, to the fraction of the way from the start
// value to the end value: 0 at the start and 1 at the end, except the two round trips, which come back to 0.
// Back and elastic curves overshoot (below 0 or above 1) on purpose.

#include <functional>

namespace ost::platform {

/// A caller's own curve may be any function of this shape; an empty one is linear.
using Easing = std::function<double(double)>;

namespace ease {
double linear(double t);

double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outInQuad(double t);

double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double outInCubic(double t);

double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double outInQuart(double t);

double inQuint(double t);
double outQuint(double t);
double inOutQuint(double t);
double outInQuint(double t);

double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double outInSine(double t);

double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double outInExpo(double t);

double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
double outInCirc(double t);

double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double outInBack(double t);

double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
double outInElastic(double t);

double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);
double outInBounce(double t);

/// A round trip at constant speed: the end value at half time, the start value again at the end. Repeated, it
/// moves back and forth evenly.
double continuousLoop(double t);
/// A smooth round trip: eases out to the end value at half time and back in to the start value.
double thereAndBack(double t);
}  // namespace ease

}  // namespace ost::platform
