/*
 * Keeps the exchange store in step with the server's answers and works out what the shop shows
 * from them. Each request goes through `send`, which lets one of the take methods update the store
 * before the caller's callback sees the answer. Limits and the interval are read from the design
 * settings at each call, not stored.
 */
#include "modules/activities/feastStore.hpp"

#include "base/jsonFields.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"

namespace ost::modules {

using fields::num;

namespace {

std::int64_t allowedRenewals(session::DataMod& settings) {
    return settings.getEnvCfg<std::int64_t>("DinnerGoldRefreshNum").value_or(0);
}

}  // namespace

// `take` holds a plain pointer to the store, so the store must still exist when the answer
// arrives.
void FeastStore::send(session::NetProtocol& net, std::int64_t id, json::object request,
                      std::function<void(const json::object&)> take, Answer done) {
    const Owner who = done.owner();
    sendForRecord(net, id, std::move(request),
                  {[take = std::move(take), done = std::move(done)](const json::object& a) {
                       take(a);
                       done(json::value(a));
                   },
                   who});
}

void FeastStore::fetch(session::NetProtocol& net, std::int64_t id, Answer done) {
    send(
        net, id, {}, [this](const json::object& a) { takeStore(a); }, std::move(done));
}

void FeastStore::renew(session::NetProtocol& net, std::int64_t id, Answer done) {
    send(
        net, id, {}, [this](const json::object& a) { takeRenewal(a); }, std::move(done));
}

void FeastStore::buy(session::NetProtocol& net, session::MusicMod& music, std::int64_t id, std::int64_t itemIndex,
                     Answer done) {
    // `music` is captured by reference and used only when the answer comes, so it must outlive the
    // request.
    send(
        net, id, {{"ItemIndex", itemIndex - 1}},
        [this, &music](const json::object& a) {
            takePurchase(a);
            music.play("common", "credit_exchange");
        },
        std::move(done));
}

void FeastStore::takeStore(const json::object& a) {
    point_ = num(a, "DinnerPoint");
    used_ = num(a, "GoldRefreshNum");
    lastAuto_ = fields::textOf(a, "LastAuthRefreshTime");
    const auto* list = a.if_contains("ItemList");
    // A missing or malformed list empties the stock rather than keeping the old one.
    items_ = list && list->is_array() ? list->get_array() : json::array{};
}

void FeastStore::takeRenewal(const json::object& a) {
    const auto* list = a.if_contains("ItemList");
    items_ = list && list->is_array() ? list->get_array() : json::array{};
    // The used count is advanced locally; the next full store answer overwrites it with the
    // server's figure.
    ++used_;
}

void FeastStore::takePurchase(const json::object& a) { point_ = num(a, "RemainScore"); }

// With 5 allowed and 2 used, 3 are left and the cost is 10 * (5 - 3 + 1) = 30; with 4 used, 1 is
// left and it is 100. It stays 100 when none are left.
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
        // A row that is not an array, or is too short, reads as 0 in the missing places, so it
        // still takes up its place number.
        auto at = [r](std::size_t i) { return r && i < r->size() ? num(&(*r)[i]) : std::int64_t(0); };
        // Stock rows are ordered id, bought, discount, price: [301, 1, 8, 50] in second place
        // becomes {301, 1, 50, 0, 2, 8}, with 0 left to buy.
        d.itemList.push_back({at(0), 1, at(3), 1 - at(1), place, at(2)});
    }
    return d;
}

// Missing settings count as 0: no renewals allowed, and an end time equal to `freshTime`.
FeastStoreData FeastStore::data(session::DataMod& settings, std::int64_t freshTime) const {
    return data(allowedRenewals(settings), settings.getEnvCfg<std::int64_t>("DinnerAuthRefreshTimeCd").value_or(0),
                freshTime);
}

std::int64_t FeastStore::goldFresh(session::DataMod& settings) const { return goldFresh(allowedRenewals(settings)); }

}  // namespace ost::modules
