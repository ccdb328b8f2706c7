/*
 * Easing curves that turn linear progress t from 0 to 1 into eased progress. A family defines one
 * curve, usually the in form, and three templates derive the others from it at compile time. Most
 * curves run from 0 to 1, and back and elastic leave that range on the way; the last two functions
 * return to 0 instead. Input is not clamped in general.
 */
#include "platform/time/easing.hpp"

#include <algorithm>
#include <cmath>

namespace ost::platform::ease {

namespace {
// With this value `inBack` dips to about -0.1 near t = 0.42 before rising to 1.
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// The in-out and out-in forms are made from the in form by the same two rules for every family.
template <double (*In)(double)>
double inOutOf(double t) {
    // The second half is the first turned about (0.5, 0.5). For `inQuad`, t = 0.25 gives 0.125 and
    // t = 0.75 gives 0.875. The halves meet at 0.5 only if In(1) is 1.
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}
template <double (*In)(double)>
double outOf(double t) {
    return 1 - In(1 - t);
}
template <double (*In)(double)>
double outInOf(double t) {
    // The out form fills the lower half and the in form the upper; they join at 0.5 because In(0)
    // is 0. For `inQuad`, t = 0.25 gives 0.75 / 2 = 0.375.
    return t < 0.5 ? outOf<In>(2 * t) / 2 : 0.5 + In(2 * t - 1) / 2;
}
}  // namespace

double linear(double t) { return t; }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return outOf<inQuad>(t); }
double inOutQuad(double t) { return inOutOf<inQuad>(t); }
double outInQuad(double t) { return outInOf<inQuad>(t); }

double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return outOf<inCubic>(t); }
double inOutCubic(double t) { return inOutOf<inCubic>(t); }
double outInCubic(double t) { return outInOf<inCubic>(t); }

double inQuart(double t) { return t * t * t * t; }
double outQuart(double t) { return outOf<inQuart>(t); }
double inOutQuart(double t) { return inOutOf<inQuart>(t); }
double outInQuart(double t) { return outInOf<inQuart>(t); }

double inQuint(double t) { return t * t * t * t * t; }
double outQuint(double t) { return outOf<inQuint>(t); }
double inOutQuint(double t) { return inOutOf<inQuint>(t); }
double outInQuint(double t) { return outInOf<inQuint>(t); }

double inSine(double t) { return 1 - std::cos(t * M_PI / 2); }
double outSine(double t) { return outOf<inSine>(t); }
double inOutSine(double t) { return inOutOf<inSine>(t); }
double outInSine(double t) { return outInOf<inSine>(t); }

// The power alone would start at 2^-10, about 0.001, so the start is pinned to exactly 0.
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double outExpo(double t) { return t >= 1 ? 1 : outOf<inExpo>(t); }
double inOutExpo(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : inOutOf<inExpo>(t); }
double outInExpo(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : outInOf<inExpo>(t); }

// Past t = 1 the root's argument turns negative; the max keeps the result at 1 instead of NaN.
double inCirc(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double outCirc(double t) { return outOf<inCirc>(t); }
double inOutCirc(double t) { return inOutOf<inCirc>(t); }
double outInCirc(double t) { return outInOf<inCirc>(t); }

double inBack(double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
double outBack(double t) { return outOf<inBack>(t); }
double inOutBack(double t) { return inOutOf<inBack>(t); }
double outInBack(double t) { return outInOf<inBack>(t); }

double inElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter period of phase puts the sine at -1 when t = 1, so the curve arrives at exactly 1.
    const double s = kElasticPeriod / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * M_PI / kElasticPeriod);
}
double outElastic(double t) { return outOf<inElastic>(t); }
double inOutElastic(double t) { return inOutOf<inElastic>(t); }
double outInElastic(double t) { return outInOf<inElastic>(t); }

double outBounce(double t) {
    // n is d squared, so the first parabola reaches 1 at t = 1 / d.
    constexpr double n = 7.5625, d = 2.75;
    const auto arc = [&](double centre, double top) {
        const double u = t - centre / d;
        // `top` is the arc's lowest value, at its centre. The second arc starts at 1 / d, 0.5 / d
        // from its centre: 0.25 + 0.75 = 1, so it joins the first without a jump.
        return n * u * u + top;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5, 0.75);
    if (t < 2.5 / d) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}
// Bounce is written in its out form, so the in form is the mirrored one, and the templates then
// work as for the other families.
double inBounce(double t) { return 1 - outBounce(1 - t); }
double inOutBounce(double t) { return inOutOf<inBounce>(t); }
double outInBounce(double t) { return outInOf<inBounce>(t); }

// Rises to 1 at t = 0.5 and falls back at the same speed, so repeats join without a jump.
double continuousLoop(double t) { return t < 0.5 ? 2 * t : 2 - 2 * t; }
// Also peaks at t = 0.5, but its speed is zero at the peak and at both ends, so repeats join
// smoothly.
double thereAndBack(double t) { return (1 - std::cos(2 * M_PI * t)) / 2; }

}  // namespace ost::platform::ease
