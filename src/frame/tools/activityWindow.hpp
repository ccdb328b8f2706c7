#pragma once
// Where a moment stands against an activity's window of time.

#include <cstdint>
#include <utility>

namespace ost::frame {

/// The state of an activity window at `now`: 2 running (0 s), 1 not started (seconds to go, or 0), 3 ended (86400
/// minus the seconds since the start).
std::pair<int, std::int64_t> isInActivity(std::int64_t tStart, std::int64_t tEnd, std::int64_t now);

}  // namespace ost::frame
