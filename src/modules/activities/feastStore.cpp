#include "modules/activities/feastStore.hpp"

#include "base/jsonFields.hpp"

namespace ost::modules {

using fields::num;

void FeastStore::takeStore(const json::object& a) {
    point_ = num(a, "DinnerPoint");
    used_ = num(a, "GoldRefreshNum");
    lastAuto_ = fields::textOf(a, "LastAuthRefreshTime");
    const auto* list = a.if_contains("ItemList");
    items_ = list && list->is_array() ? list->get_array() : json::array{};
}

void FeastStore::takeRenewal(const json::object& a) {
    const auto* list = a.if_contains("ItemList");
    items_ = list && list->is_array() ? list->get_array() : json::array{};
    ++used_;
}

void FeastStore::takePurchase(const json::object& a) { point_ = num(a, "RemainScore"); }

std::int64_t FeastStore::freshCost(std::int64_t allowed, std::int64_t used) {
    const std::int64_t left = allowed - used;
    return left > 1 ? 10 * (allowed - left + 1) : 100;
}

FeastStoreData FeastStore::data(std::int64_t allowed, std::int64_t interval, std::int64_t freshTime) const {
    FeastStoreData d;
    d.score = point_;
    d.maxFreshTimes = allowed;
    d.leftFreshTimes = allowed - used_;
    d.freshCost = freshCost(allowed, used_);
    d.timeInfo = {.cdTime = interval, .freshTime = freshTime, .endTime = freshTime + interval};
    std::int64_t place = 0;
    for (const auto& row : items_) {
        ++place;
        const auto* r = row.if_array();
        auto at = [r](std::size_t i) { return r && i < r->size() ? num(&(*r)[i]) : std::int64_t(0); };
        d.itemList.push_back({at(0), 1, at(3), 1 - at(1), place, at(2)});
    }
    return d;
}

}  // namespace ost::modules
