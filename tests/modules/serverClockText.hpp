#pragma once
// The server's wall clock in UTC+3 as text, the way the session's date hooks write and read it, for tests that lend
// those hooks to the activities.

#include <cstdint>
#include <ctime>
#include <string>

namespace ost::modules::test {

inline std::string dateText(std::int64_t t) {
    const std::time_t local = std::time_t(t + 3 * 3600);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &tm);
    return out;
}

inline std::int64_t secondsOfText(const std::string& text) {
    std::tm tm{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &tm)) return 0;
    return std::int64_t(timegm(&tm)) - 3 * 3600;
}

}  // namespace ost::modules::test
