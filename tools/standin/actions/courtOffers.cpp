// The court's minister offers: a minister of halo group 2 or 3 exchanged for ten of its group's halo item (533 for
// group 2, 534 for group 3). The request names the minister (`CounsellorId`); the answer's `RemainList` unlocks it
// (item 1000) and tells the item's new total.

#include <algorithm>

#include "standin/actions/court.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

constexpr std::int64_t kExchangeCount = 10;
constexpr std::int64_t kMinisterUnlock = 1000;

struct TypeRow {
    std::int64_t CounsellorId = 0;
    std::int64_t CounsellorType = 1;
};
JSON_FIELDS(TypeRow, CounsellorId, CounsellorType)

// 11908: the exchange.
json::object exchange(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t id = call.number("CounsellorId");
    const auto rows = call.tables.read<TypeRow>("TcCounsellor");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const TypeRow& r) { return r.CounsellorId == id; });
    if (row == rows.end() || (row->CounsellorType != 2 && row->CounsellorType != 3))
        return game::refused(call, "此门客不可兑换", "This minister cannot be exchanged.");
    court::Court court = court::courtOf(call, *role);
    if (court.Counsellors.count(id)) return game::refused(call, "已拥有此门客", "You already have this minister.");
    const std::int64_t item = row->CounsellorType == 3 ? 534 : 533;
    json::array remain;
    if (!economy::pay(call, *role, {{item, kExchangeCount}}, remain))
        return game::refused(call, "道具不足", "Not enough items.");
    court.Counsellors[id] = *court::recruit(call, id);
    court::saveCourt(call, *role, court);
    remain.insert(remain.begin(), json::object{{"ItemId", kMinisterUnlock}, {"Num", 1}, {"CounsellorId", id}});
    return game::done({{"RemainList", std::move(remain)}});
}

}  // namespace

void courtOffers(Registry& registry) { registry.action(game::kService, "11908", exchange); }

}  // namespace ost::standin::actions
