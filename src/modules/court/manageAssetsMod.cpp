// The residence's levies: interval and cap, the red-point flags with their deadline, the level-up shift and the
// levy actions.

#include "modules/court/manageAssetsMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "modules/campaign/campaignTables.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kIntelligence = 2;
// A double, so that the division keeps its fraction for the rounding up in get_stage_cd.
constexpr double kIntelligencePerMinute = 10000;
constexpr std::int64_t kMinute = 60;
// In seconds; reached from an intelligence of 290,001, which rounds up to 30 minutes.
constexpr std::int64_t kLongestInterval = 1800;

struct CollectRequest {
    std::int64_t CollectType = 0;
};
JSON_FIELDS(CollectRequest, CollectType)

struct CollectAnswer {
    // One clock per levy kind, in kind order: the moment from which that kind's stock is counted.
    std::vector<std::int64_t> LevyTimeUTC;
    bool MiracleTrigger = false;
};
JSON_FIELDS(CollectAnswer, LevyTimeUTC, MiracleTrigger)

struct RecoverRequest {
    std::int64_t RecoverType = 0;
    std::int64_t RecoverTimes = 0;
};
JSON_FIELDS(RecoverRequest, RecoverType, RecoverTimes)

struct BuffAnswer {
    std::optional<double> BuffAdd;
};
JSON_FIELDS(BuffAnswer, BuffAdd)

}  // namespace

// A role without intelligence would get an interval of 0, by which the counts divide: one minute is the least.
std::int64_t ManageAssetsMod::get_stage_cd() {
    const double intelligence = double(mod<session::RoleMod>().getRolePower(int(kIntelligence)));
    // Every started 10,000 adds a minute: 25,000 gives 2.5, rounded up to 3, so an interval of 180
    // s.
    const auto minutes = std::int64_t(std::ceil(intelligence / kIntelligencePerMinute));
    return std::clamp(minutes * kMinute, kMinute, kLongestInterval);
}

std::int64_t ManageAssetsMod::get_max_GainTimes() {
    const std::int64_t level = mod<session::RoleMod>().number("Lv");
    for (const auto& row : mod<session::DataMod>().getTcData<TcLvUpgradeCfgRow>("TcLvUpgradeCfg"))
        if (row.Level == level) return row.GainTimes;
    // A level without a row gets a cap of 0, which holds levyCount at 0.
    return 0;
}

// Always gives three clocks: those absent from the role record stay 0 and surplus entries are
// ignored, so callers can index by kind - 1.
std::array<std::int64_t, 3> ManageAssetsMod::levyClocks() {
    const auto list = mod<session::RoleMod>().getRoleData<std::vector<std::int64_t>>("LevyTimeUTC");
    std::array<std::int64_t, 3> out{0, 0, 0};
    if (!list) return out;
    for (std::size_t i = 0; i < out.size() && i < list->size(); ++i) out[i] = (*list)[i];
    return out;
}

// The stock is not stored but derived from the time since the kind's clock. With an interval of
// 120 s, 500 s elapsed make 4 levies, cut to 3 by a cap of 3. A clock ahead of now counts as 0,
// and so does an unknown kind.
std::int64_t ManageAssetsMod::levyCount(int kind) {
    if (kind < 1 || kind > 3) return 0;
    const std::int64_t d = get_stage_cd();
    const std::int64_t elapsed = mod<session::DataMod>().getNowTime() - levyClocks()[std::size_t(kind - 1)];
    return std::clamp<std::int64_t>(elapsed / d, 0, get_max_GainTimes());
}

// Sets the two red-point flags, announces them and books its own next run for the moment a stock
// next grows. Each run works everything out afresh from the clocks, so it may be called at any
// time, as update_count_upgrade does after moving them.
void ManageAssetsMod::loginTimeDataHandler(const std::string& timerKey) {
    const std::int64_t d = get_stage_cd(), cap = get_max_GainTimes();
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    const auto clocks = levyClocks();
    const std::int64_t latest = *std::max_element(clocks.begin(), clocks.end());
    const std::int64_t earliest = *std::min_element(clocks.begin(), clocks.end());
    auto& deadlines = client().timerListener();
    // Called only once both flags are set, so that a listener reading them finds the new state.
    const auto announce = [this] {
        session::RedBallEvent e;
        e.key = "home";
        e.subKey = 1;
        client().events().dispatchEvent("updateRedBall", e);
    };
    // The latest clock fills last, so when its stock is full the other two are full as well.
    // Nothing can grow then, so the deadline is dropped and the chain of runs ends until another
    // call.
    if (latest + cap * d <= now) {
        allFull_ = oneReady_ = true;
        announce();
        deadlines.removeListenerByKey(timerKey);
        nextCheck_.reset();
        return;
    }
    allFull_ = false;
    // While no kind has a levy, the earliest clock is the first to gain one.
    std::int64_t next = earliest + d;
    if (earliest + d <= now) {
        oneReady_ = true;
        std::int64_t soonest = kNever;
        for (std::int64_t clock : clocks) {
            const std::int64_t counts = (now - clock) / d;
            // Full kinds are left out, as they gain nothing more. With an interval of 120 s, a cap
            // of 3 and 400, 130 and 50 s elapsed, the first is full and the others need 110 and 70
            // s, so the next run is due in 70 s.
            soonest = std::min(soonest, counts >= cap ? kNever : (counts + 1) * d - (now - clock));
        }
        next = now + soonest;
    } else {
        oneReady_ = false;
    }
    announce();
    nextCheck_ = next;
    deadlines.addListenerByKey(double(next), timerKey, {[this, timerKey] { loginTimeDataHandler(timerKey); }, owner()});
}

// Hands out at once the levies by which the new level raises the cap, by moving every clock back.
// If the cap goes from 5 to 7 at an interval of 120 s, the clocks move back 240 s and a stock of 3
// becomes 5. The role's level must already be the new one, and each call covers one step between
// neighbouring rows.
void ManageAssetsMod::update_count_upgrade() {
    const std::int64_t level = mod<session::RoleMod>().number("Lv");
    const auto& rows = mod<session::DataMod>().getTcData<TcLvUpgradeCfgRow>("TcLvUpgradeCfg");
    const auto at = std::find_if(rows.begin(), rows.end(), [level](const auto& r) { return r.Level == level; });
    // The first row has no predecessor to compare with, and std::prev on it would be invalid.
    if (at == rows.end() || at == rows.begin()) return;
    const std::int64_t gained = at->GainTimes - std::prev(at)->GainTimes;
    const std::int64_t shift = get_stage_cd() * gained;
    auto clocks = levyClocks();
    json::array list;
    for (auto& clock : clocks) list.emplace_back(clock - shift);
    mod<session::RoleMod>().setRoleData("LevyTimeUTC", std::move(list));
    // The moved clocks make the flags and the booked deadline out of date.
    loginTimeDataHandler(kTimerKey);
}

// Replaces the whole list, so `clocks` must cover all kinds and not just the one acted on.
void ManageAssetsMod::storeClocks(const std::vector<std::int64_t>& clocks) {
    json::array list;
    for (std::int64_t c : clocks) list.emplace_back(c);
    mod<session::RoleMod>().setRoleData("LevyTimeUTC", std::move(list));
}

void ManageAssetsMod::collect(int kind, Callback<bool> done) {
    mod<session::NetProtocol>().action<CollectAnswer>(10001, CollectRequest{kind},
                                                      {[this, done = std::move(done)](const CollectAnswer& a) {
                                                           // Stored before `done` runs, so that a callback
                                                           // asking for levyCount gets the stock after the
                                                           // levy.
                                                           storeClocks(a.LevyTimeUTC);
                                                           done(a.MiracleTrigger);
                                                       },
                                                       owner()});
}

// The answer has the shape of a levy's, but only its clocks are used.
void ManageAssetsMod::recover(int kind, std::int64_t times, Callback<> done) {
    mod<session::NetProtocol>().action<CollectAnswer>(10002, RecoverRequest{kind, times},
                                                      {[this, done = std::move(done)](const CollectAnswer& a) {
                                                           storeClocks(a.LevyTimeUTC);
                                                           done();
                                                       },
                                                       owner()});
}

void ManageAssetsMod::requireWarBuff(Callback<> callBackFunc) {
    mod<session::NetProtocol>().action<BuffAnswer>(10003, json::value(json::object{}),
                                                   {[this, done = std::move(callBackFunc)](const BuffAnswer& a) {
                                                        // An answer without `BuffAdd` sets the buff to 0 and
                                                        // so clears an earlier value.
                                                        warBuff_ = a.BuffAdd.value_or(0);
                                                        done();
                                                    },
                                                    owner()});
}

bool ManageAssetsMod::isCrossWarOpen() const { return mod<crossWar::CrossWarMod>().getPosterData().has_value(); }

}  // namespace ost::modules
