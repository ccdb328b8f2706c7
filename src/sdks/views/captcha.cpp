/*
 * Keeps one countdown per key by timestamps, not by a running timer: a read deducts the time since
 * `exitTime` and stores the rest, so a second read with the same `exitTime` deducts that span
 * again.
 */
#include "sdks/views/captcha.hpp"

#include <algorithm>
#include <cmath>

namespace ost::sdks {

void Captcha::setSurplusCdTimes(const std::string& key, double value, std::string_view field) {
    auto& record = records_[key];
    if (field == "exitTime")
        record.exitTime = value;
    else if (field == "enterTime")
        record.enterTime = value;
    else
        record.surplusTime = value;
}

int Captcha::getSurplusCdTimes(const std::string& key) {
    auto& record = records_[key];
    record.enterTime = now_();
    // With 60 left at `exitTime` 100, a read at 112.5 stores 47.5 and returns 48.
    const double remaining = std::max(0.0, record.surplusTime - (record.enterTime - record.exitTime));
    record.surplusTime = remaining;
    return static_cast<int>(std::ceil(remaining));
}

}  // namespace ost::sdks
