#pragma once
// The wall clock as the frame-rate monitor reads it.

#include <chrono>

namespace ost::frame {

/// The wall-clock time in seconds since 1970, with its fraction.
inline double getMsec() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ost::frame
