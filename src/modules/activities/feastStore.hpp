#pragma once
// The feast's exchange store: a stock of items bought once each for feast points, renewed automatically after a fixed
// interval or earlier for gold a limited number of times. Both feasts keep one; they differ only in their actions.
//
// What callers may rely on:
// - The values are empty until a store answer has been taken.
// - `data()` is a new record on every call.
// - The store's requests take their answer into the store before their callback runs; a refused one runs nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"

namespace ost::session {
class DataMod;
class MusicMod;
class NetProtocol;
}  // namespace ost::session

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
    using Answer = Callback<const json::value&>;

    // The store's requests, sent under the feast's own action number `id`; the answer is handed on whole.
    /// Fetches the whole store.
    void fetch(session::NetProtocol& net, std::int64_t id, Answer done);
    /// Renews the stock for gold.
    void renew(session::NetProtocol& net, std::int64_t id, Answer done);
    /// Buys the item at place `itemIndex` (from 1; sent from 0); the exchange sound plays once the points are taken.
    void buy(session::NetProtocol& net, session::MusicMod& music, std::int64_t id, std::int64_t itemIndex, Answer done);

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
    /// The same with the renewals allowed and the interval of the design settings.
    FeastStoreData data(session::DataMod& settings, std::int64_t freshTime) const;
    /// Renewals left of those that the design settings allow.
    std::int64_t goldFresh(session::DataMod& settings) const;

private:
    void send(session::NetProtocol& net, std::int64_t id, json::object request,
              std::function<void(const json::object&)> take, Answer done);

    std::int64_t point_ = 0;
    std::int64_t used_ = 0;
    std::string lastAuto_;
    json::array items_;
};

}  // namespace ost::modules
