// 10001: the action of the new-feature template, answered so that its screen shows the whole road: Stat 0 and the
// request's fields back.

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

json::object test(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return game::done({{"Stat", 0}, {"test", true}});
}

}  // namespace

void devTemplate(Registry& registry) { registry.action(game::kService, "10001", test); }

}  // namespace ost::standin::actions
