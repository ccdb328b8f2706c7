// The crusade's soldiers needed by round.

#include "modules/campaign/crusadeMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

void CrusadeMod::init() {
    for (const auto& row : mod<session::DataMod>().getTcData<TcCrusadeEnemyRow>("TcCrusadeEnemyCfg"))
        enemies_[row.id] = row;
}

std::int64_t CrusadeMod::needSoldiersByRound(std::int64_t round) {
    const auto it = enemies_.find(round);
    if (it == enemies_.end()) return 0;
    // A player without force yet still gets a finite answer.
    const double force = double(std::max<std::int64_t>(mod<session::RoleMod>().getRolePower(1), 1));
    const auto& enemy = it->second;
    return std::int64_t(std::floor(std::max(enemy.base_soldiers * enemy.base_force / force, enemy.base_soldiers / 4)));
}

}  // namespace ost::modules
