/*
 * Places a moment against a half-open window, so `now` equal to `tEnd` already counts as ended.
 */
#include "frame/tools/activityWindow.hpp"

namespace ost::frame {

std::pair<int, std::int64_t> isInActivity(std::int64_t tStart, std::int64_t tEnd, std::int64_t now) {
    if (tStart <= now && now < tEnd) return {2, 0};
    if (now < tStart && now < tEnd) return {1, tStart - now};
    if (tStart <= now && tEnd <= now) return {3, 86400 - (now - tStart)};
    return {1, 0};
}

}  // namespace ost::frame
