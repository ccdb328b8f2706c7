// Recharge activities: none runs here, so the configurations are empty and no stage can be claimed.

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

json::object configs(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return game::done({{"RechargeCfg", json::array{}}});
}

json::object claim(Call& call) { return game::refused(call, "活动已结束", "This event has ended."); }

}  // namespace

void economyRechargeActs(Registry& registry) {
    registry.action(game::kService, "19001", configs);
    registry.action(game::kService, "19002", claim);
}

}  // namespace ost::standin::actions
