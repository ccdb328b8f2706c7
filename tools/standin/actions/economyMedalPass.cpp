// The growth-fund medal pass: a season that starts with the role's first look, with simple, well-formed answers.
// No medal is sold here and no task is offered, so the pass stays at its first level.

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "medalPass";
constexpr std::size_t kLevels = 16;
constexpr std::size_t kStages = 5;

json::array zeros(std::size_t n) {
    json::array out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(0);
    return out;
}

// 19301: the season.
json::object season(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = game::stateOf(call, *role, kState);
    if (!state.contains("StartTime")) {
        state["StartTime"] = call.now;
        call.store.setFeatureState(role->roleId, kState, state);
    }
    return done({{"Medal", 0},
                 {"Lv", 1},
                 {"Exp", 0},
                 {"EliteList", zeros(kLevels)},
                 {"LegendList", zeros(kLevels)},
                 {"StartTime", state["StartTime"]}});
}

json::object raise(Call&) { return done({{"Status", 0}}); }

json::object notReached(Call& call) { return refused(call, "等级未达到", "Reach this level first."); }

json::object stage(Call&) { return done({{"TaskMap", json::object{}}, {"SubmitList", zeros(kStages)}}); }

json::object noTask(Call& call) { return refused(call, "任务不存在", "There is no such task."); }

json::object legend(Call&) { return done({{"HasLegendMedal", 0}}); }

}  // namespace

void economyMedalPass(Registry& registry) {
    registry.actions(game::kService, {{"19301", season},
                                      {"19302", raise},
                                      {"19303", notReached},
                                      {"19304", stage},
                                      {"19305", noTask},
                                      {"19306", noTask},
                                      {"19307", legend}});
}

}  // namespace ost::standin::actions
