#pragma once
// The crusade: how many soldiers the player needs against a round's enemy, from the enemy table `TcCrusadeEnemyCfg`.
// Nothing in the game opens a crusade yet; the module is ready for the feature that will.

#include <cstdint>
#include <map>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

struct TcCrusadeEnemyRow {
    std::int64_t id = 0;  ///< the round
    double base_soldiers = 0;
    double base_force = 0;
};
JSON_FIELDS(TcCrusadeEnemyRow, id, base_soldiers, base_force)

/// The crusade record: nothing fills it yet.
struct CrusadeData {};

class CrusadeMod : public frame::Module {
public:
    const CrusadeData& getCrusadeData() const { return data_; }
    const std::map<std::int64_t, TcCrusadeEnemyRow>& getCrusadeEnemyData() const { return enemies_; }
    /// ⌊max(soldiers × enemy force / player's force, soldiers / 4)⌋; 0 for a round without an enemy.
    std::int64_t needSoldiersByRound(std::int64_t round);
    /// Fills the enemy map from the table; rows already there are overwritten, none are removed.
    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    CrusadeData data_;
    std::map<std::int64_t, TcCrusadeEnemyRow> enemies_;
};

}  // namespace ost::modules
