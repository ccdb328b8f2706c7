#pragma once
// The rules by which the cross-server war reads its constants: the cheer bonus, a troop's march, the shield
// windows and the vitality prices. Pure functions, so that the stand-in reckons with the same rules.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/crossWar/crossWarTables.hpp"

namespace ost::modules::crossWar {

/// The bonus, in tenths of a per cent, of `count` cheers: the Addition of the row before the first row whose
/// CheerTimes is greater than the count; the last row's when none is greater.
inline std::int64_t cheerBonus(const std::vector<CrossWarCheerRow>& rows, std::int64_t count) {
    std::int64_t bonus = 0;
    for (const auto& row : rows) {
        if (row.CheerTimes > count) return bonus;
        bonus = row.Addition;
    }
    return bonus;
}

/// A troop's speed: its health in per cent, never below the lowest speed.
inline double troopSpeed(double hpPercent, std::int64_t minSpeed) { return std::max(hpPercent, double(minSpeed)); }

/// Seconds a troop still needs for the road ahead of it, rounded up.
inline std::int64_t troopSeconds(std::int64_t distanceLeft, double hpPercent, std::int64_t minSpeed) {
    const double speed = troopSpeed(hpPercent, minSpeed);
    if (speed <= 0) return 0;
    return static_cast<std::int64_t>(std::ceil(double(distanceLeft) / speed));
}

/// The share of the road behind a troop.
inline double troopLinePer(std::int64_t distanceLeft, std::int64_t fullDistance) {
    return fullDistance > 0 ? 1 - double(distanceLeft) / double(fullDistance) : 0;
}

/// The soldier figures drawn for a troop: 4 at no health, 12 at full.
inline std::int64_t troopFigures(double hpPercent) {
    return static_cast<std::int64_t>(std::ceil(hpPercent / 12.5)) + 4;
}

/// The price of the purchase after `count` purchases: the next entry of the list, the last one past its end.
inline std::int64_t nextPrice(const std::vector<std::int64_t>& prices, std::int64_t count) {
    if (prices.empty()) return 0;
    const auto i = std::clamp<std::int64_t>(count, 0, std::int64_t(prices.size()) - 1);
    return prices[std::size_t(i)];
}

/// Where the shield windows stand at a moment.
struct ShieldWindow {
    std::optional<std::int64_t> shieldTime;  ///< absent past the last window: the caller keeps its value
    std::string time2;
    std::optional<bool> isTime;  ///< true while a shield can be claimed, until `shieldTime`
};

/// The shield window of `now`, for a war that starts at `start`, with the windows' lengths, the claim span at the
/// start of each window, their clock labels and the number of shields claimed so far.
inline ShieldWindow shieldWindow(std::int64_t start, std::int64_t now, const std::vector<std::int64_t>& lengths,
                                 std::int64_t claimSpan, const std::vector<std::string>& labels, std::int64_t claimed) {
    ShieldWindow out;
    std::int64_t begin = start;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        const std::int64_t end = begin + lengths[k];
        if (end > now) {
            out.shieldTime = end;
            out.isTime = false;
            if (now < begin + claimSpan && claimed < std::int64_t(k) + 1) {
                out.shieldTime = begin + claimSpan;
                out.isTime = true;
            }
            out.time2 = k < labels.size() ? labels[k] : "";
            return out;
        }
        begin = end;
    }
    out.time2 = labels.empty() ? "" : labels.front();
    return out;
}

}  // namespace ost::modules::crossWar
