#pragma once
// The feast's exchange store: a stock of items bought once each for feast points, renewed automatically after a fixed
// interval or earlier for gold a limited number of times. Both feasts keep one; they differ only in their actions.
//
// What callers may rely on:
// - The values are empty until a store answer has been taken.
// - `data()` is a new record on every call.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// What the points shop shows of the store.
struct FeastStoreData {
    struct TimeInfo {
        std::int64_t cdTime = 0, freshTime = 0, endTime = 0;
    };
    std::int64_t score = 0;
    std::int64_t maxFreshTimes = 0;
    std::int64_t leftFreshTimes = 0;
    std::int64_t freshCost = 0;
    TimeInfo timeInfo;
    /// {item id, limit 1, price, left, place from 1, discount in tenths}.
    std::vector<std::array<std::int64_t, 6>> itemList;
};

class FeastStore {
public:
    /// Takes a full store answer: points, renewals used, the last automatic renewal and the stock.
    void takeStore(const json::object& answer);
    /// A gold renewal: the new stock, and one renewal more used.
    void takeRenewal(const json::object& answer);
    /// A purchase: the points left.
    void takePurchase(const json::object& answer);
    void clear() { *this = FeastStore{}; }

    std::int64_t getDinnerPoint() const { return point_; }
    /// Renewals left of `allowed`.
    std::int64_t goldFresh(std::int64_t allowed) const { return allowed - used_; }
    /// The gold cost of the next renewal: 10 per renewal used and one more, and 100 for the last one.
    static std::int64_t freshCost(std::int64_t allowed, std::int64_t used);
    const std::string& lastAuthRefreshTime() const { return lastAuto_; }
    const json::array& getExhangeItemList() const { return items_; }
    /// The store data, given the renewals allowed, the automatic interval and the last renewal in seconds.
    FeastStoreData data(std::int64_t allowed, std::int64_t interval, std::int64_t freshTime) const;

private:
    std::int64_t point_ = 0;
    std::int64_t used_ = 0;
    std::string lastAuto_;
    json::array items_;
};

}  // namespace ost::modules
