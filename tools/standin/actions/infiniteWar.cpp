// The infinite war, kept simple: nobody else plays, so the ranking is empty and only track 0 is open. Taking a
// stronghold costs a quarter of its soldiers from the role's; with fewer, they all fall and the stronghold stands.

#include <cmath>

#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// The key the war's state is loaded and saved under; both must use the same one.
constexpr const char* kFeature = "infiniteWar";
// Also sets the damage of a lost attack: at a quarter, each fallen soldier takes four of the
// stronghold's with it.
constexpr double kLossShare = 0.25;
constexpr std::int64_t kSoldierItem = 4;
// Added to the time of the call, so the end shown is three days ahead at each look.
constexpr std::int64_t kWarSeconds = 3 * 86400;

// Holds the current stronghold and the soldiers left in it, which a failed attack lowers and the
// next attack meets again.
struct War {
    std::int64_t Stronghold = 1;
    double Soldiers = -1;  ///< -1: the stronghold's fresh soldiers
};
JSON_FIELDS(War, Stronghold, Soldiers)

double freshSoldiers(const Call& call, std::int64_t n) {
    // The table holds base, factor and growth: with 100, 50 and 2, stronghold 3 has 100 + 50 * 2^3
    // = 500 soldiers.
    auto g = fromJson<std::vector<double>>(call.tables.constant("InfiniteBattleGenerateSoldier"));
    // Pads a short table with zeros, so the three reads below stay within the vector.
    g.resize(4, 0);
    return std::floor(g[0] + g[1] * std::pow(g[2], double(n)));
}

using Context = court::FeatureContext<War>;

// Either returns the context or fills `refusal`, which the caller sends as it is. It also turns
// the -1 marker into a real number, so code after it can count with `Soldiers`; the number is kept
// only if the caller saves.
std::optional<Context> contextOf(Call& call, json::object& refusal) {
    auto c = court::featureOf<War>(call, kFeature, refusal);
    if (c && c->state.Soldiers < 0) c->state.Soldiers = freshSoldiers(call, c->state.Stronghold);
    return c;
}

void save(Call& call, const Context& c) { court::saveFeature(call, kFeature, c); }

json::object overview(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    save(call, *c);
    // The first entry is track 0 as [stronghold, soldiers]; the second is left empty.
    return done({{"StrongholdInfo", json::array{json::array{c->state.Stronghold, c->state.Soldiers}, json::array{}}},
                 {"TopRole", json::array{}},
                 {"AnnouncementList", json::array{}},
                 {"IsUnlockOneKey", 0},
                 {"EndTime", call.now + kWarSeconds}});
}

/// Attacks the current stronghold with what the role has; true when it fell.
bool attackOnce(Call& call, Context& c, json::array& remain) {
    const std::int64_t held = game::itemCount(call, c.role, kSoldierItem);
    // Rounded down, so 1,000 soldiers cost 250 and 1,003 cost 250 as well.
    const double need = std::floor(c.state.Soldiers * kLossShare);
    if (double(held) >= need) {
        remain = {game::setItemCount(call, c.role, kSoldierItem, held - std::int64_t(need))};
        ++c.state.Stronghold;
        // Uses the number just raised, so the state already describes the next stronghold when
        // this returns true.
        c.state.Soldiers = freshSoldiers(call, c.state.Stronghold);
        return true;
    }
    remain = {game::setItemCount(call, c.role, kSoldierItem, 0)};
    // 100 soldiers against 1,000 leave 600, and the next attack then needs only 150. The lower
    // bound of 1 keeps the number from turning negative, which `contextOf` would take for the
    // marker and replace with fresh soldiers.
    c.state.Soldiers = std::max(c.state.Soldiers - double(held) / kLossShare, 1.0);
    return false;
}

json::object attack(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    if (call.number("StrongholdType") != 0) return refused(call, "未上榜", "Only the top three fight there");
    // Asks for at least one soldier, since an attack with none would change nothing.
    if (game::itemCount(call, c->role, kSoldierItem) < 1) return refused(call, "兵力不足", "No soldiers left");
    json::array remain;
    const bool fell = attackOnce(call, *c, remain);
    // Saved after a defeat too, as the stronghold's losses carry over.
    save(call, *c);
    // After a win the state holds the next stronghold's soldiers, so 0 is sent for the one that
    // fell.
    return done({{"RemainEnemy", fell ? 0.0 : c->state.Soldiers}, {"IsUnlockOneKey", 0}, {"RemainList", remain}});
}

// Takes `AttackNum` strongholds in a row or none: the whole cost is added up and compared before
// anything is changed.
json::object attackMany(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const std::int64_t count = call.number("AttackNum");
    if (call.number("StrongholdType") != 0 || count < 1) return refused(call, "参数错误", "Nothing to attack");
    double need = 0, soldiers = c->state.Soldiers;
    // The first stronghold counts with its present soldiers, perhaps already weakened, the later
    // ones with fresh ones. For three from stronghold 5 the turns add 5, 6 and 7. Each cost is
    // rounded down by itself, as in `attackOnce`, so the sum matches single attacks.
    for (std::int64_t i = 0; i < count; ++i, soldiers = freshSoldiers(call, c->state.Stronghold + i))
        need += std::floor(soldiers * kLossShare);
    const std::int64_t held = game::itemCount(call, c->role, kSoldierItem);
    if (double(held) < need) return refused(call, "兵力不足", "Not enough soldiers");
    json::array remain{game::setItemCount(call, c->role, kSoldierItem, held - std::int64_t(need))};
    c->state.Stronghold += count;
    // Must follow the raise of `Stronghold`, from which it is worked out.
    c->state.Soldiers = freshSoldiers(call, c->state.Stronghold);
    save(call, *c);
    return done({{"RemainList", remain}});
}

}  // namespace

// The actions written as lambdas give fixed answers and read neither role nor state, as there are
// no top roles, spoils or claims to keep.
void infiniteWar(Registry& registry) {
    registry.actions(
        game::kService,
        {{"18301", overview},
         {"18302", attack},
         {"18303", attackMany},
         {"18304",
          [](Call&) {
              return done({{"TopRole", json::array{}}});
          }},
         {"18305", [](Call& call) { return refused(call, "未上榜", "Only the top three claim progress awards"); }},
         {"18316",
          [](Call&) {
              return done({{"SpoilsList", json::array{}}, {"GetAwardTimes", 0}});
          }},
         {"18317",
          [](Call&) {
              return done({{"Status", 1}, {"ClaimRecord", json::array{}}, {"GetAwardTimes", 0}});
          }},
         {"18318", [](Call&) {
              return done({{"Status", 1}, {"ClaimRecord", json::array{}}});
          }}});
}

}  // namespace ost::standin::actions
