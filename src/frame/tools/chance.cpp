/*
 * Draws random numbers; the seeded generator steps its state on every call, with or without a
 * range.
 */
#include "frame/tools/chance.hpp"

#include <cmath>

namespace ost::frame {

std::int64_t LcRandom::lcRandom(std::optional<std::int64_t> n) {
    lcState_ = (lcState_ * 1664525 + 1013904223) % 4294967296;
    if (!n || *n <= 0) return lcState_;
    return lcState_ % *n + 1;
}

bool probability(std::optional<double> percent, std::mt19937_64& random) {
    // Works in hundredths of a percent: 12.5 becomes 1250 of 10000.
    const double p = std::round(percent.value_or(0) * 100);
    if (p >= 10000) return true;
    return double(std::uniform_int_distribution<int>(1, 10000)(random)) <= p;
}

}  // namespace ost::frame
