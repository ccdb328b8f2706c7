// The VIP welfare ladder: the first-recharge award and one award per VIP level whose row carries one, each claimed
// once the recharge total reaches its threshold.

#include <algorithm>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "vipWelfare";
// The threshold of stage 0, compared with the recharge total in the same way as VipRechargeRequire
// is for the levels.
constexpr double kFirstRecharge = 0.99;

// The members carry the column names of TcVIP, since JSON_FIELDS lists them by name. The two
// economy functions at the end read the table through this type as well.
struct VipRow {
    std::int64_t Level = 0;
    double VipRechargeRequire = 0;
    json::value AwardItem;
};
JSON_FIELDS(VipRow, Level, VipRechargeRequire, AwardItem)

struct Stage {
    // Identifies the stage: it is matched against the request's VipLv and is what "Claimed"
    // stores. 0 stands for the first recharge.
    std::int64_t vip = 0;
    double require = 0;
    std::vector<economy::Award> award;
};

std::vector<Stage> ladder(const Call& call) {
    // Stage 0 is put in first, whatever its award holds. A VIP level with an empty award gets no
    // stage, so claim refuses it and vipAwardWaits does not report it.
    std::vector<Stage> out{{0, kFirstRecharge, economy::awardsOf(call.tables.constant("RechargeFirstAward"))}};
    for (const auto& row : call.tables.read<VipRow>("TcVIP")) {
        auto award = economy::awardsOf(row.AwardItem);
        if (!award.empty()) out.push_back({row.Level, row.VipRechargeRequire, std::move(award)});
    }
    return out;
}

std::vector<std::int64_t> claimed(const Call& call, const Role& role) {
    const auto state = game::stateOf(call, role, kState);
    // A role that has claimed nothing has no "Claimed" key and gets an empty list.
    const auto* list = state.if_contains("Claimed");
    return list ? fromJson<std::vector<std::int64_t>>(*list) : std::vector<std::int64_t>{};
}

// 11512: the stages claimed.
json::object fetch(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"WelfareVip", toJson(claimed(call, *role))}});
}

// 11503: claims the award of the stage of VipLv.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto stages = ladder(call);
    // The default is -1 because 0 is a real stage: a request without VipLv must not claim the
    // first-recharge award.
    const auto vip = call.number("VipLv", -1);
    const auto it = std::find_if(stages.begin(), stages.end(), [vip](const Stage& s) { return s.vip == vip; });
    if (it == stages.end()) return refused(call, "没有该奖励", "There is no such award.");
    // The trailing underscore keeps the name `done` free for the answer helper that the last line
    // calls.
    auto done_ = claimed(call, *role);
    if (std::find(done_.begin(), done_.end(), vip) != done_.end())
        return refused(call, "奖励已领取", "This award has been claimed.");
    // Each stage is checked on its own, so a role past several thresholds may claim them in any
    // order.
    if (economy::rechargeTotal(call, *role) < it->require)
        return refused(call, "充值金额不足", "Recharge more to claim this award.");
    done_.push_back(vip);
    // Stored before the grant, so that a failing grant cannot leave the stage claimable again.
    call.store.setFeatureState(role->roleId, kState, {{"Claimed", toJson(done_)}});
    json::array remain;
    economy::grant(call, *role, it->award, remain);
    return done({{"RemainList", std::move(remain)}});
}

void redPoints(Call& call, const Role& role, json::object& points) {
    if (economy::vipAwardWaits(call, role)) points["vip"] = 1;
}

}  // namespace

void economyVip(Registry& registry) {
    registry.redPoints("economyVip", redPoints);
    registry.action(game::kService, "11512", fetch);
    registry.action(game::kService, "11503", claim);
}

}  // namespace ost::standin::actions

namespace ost::standin::economy {

// The highest level whose threshold `total` reaches, whatever the order of the rows, or 0 when it
// reaches none. If level 1 needs 0.99 and level 2 needs 4.99, a total of 3 gives level 1.
std::int64_t vipLevelOf(const Call& call, double total) {
    std::int64_t level = 0;
    for (const auto& row : call.tables.read<actions::VipRow>("TcVIP"))
        if (row.VipRechargeRequire <= total) level = std::max(level, row.Level);
    return level;
}

// Uses the same ladder, claimed list and threshold as claim, where a total equal to the threshold
// is enough, so true means that at least one claim would be accepted now.
bool vipAwardWaits(const Call& call, const Role& role) {
    const double total = rechargeTotal(call, role);
    const auto done = actions::claimed(call, role);
    for (const auto& stage : actions::ladder(call))
        if (stage.require <= total && std::find(done.begin(), done.end(), stage.vip) == done.end()) return true;
    return false;
}

}  // namespace ost::standin::economy
