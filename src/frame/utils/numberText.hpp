#pragma once
// Numbers as the screens write them: at most 14 significant digits, whole values without a point.

#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace ost::frame {

inline std::string numberText(double value) {
    constexpr double kWholeLimit = 9.2e18;  // whole values that fit in 64 bits print without exponent
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < kWholeLimit)
        return fmt::format("{}", static_cast<std::int64_t>(value));
    return fmt::format("{:.14g}", value);
}
inline std::string numberText(std::int64_t value) { return fmt::format("{}", value); }

}  // namespace ost::frame
