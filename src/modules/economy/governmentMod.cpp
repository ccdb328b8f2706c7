/*
 * Derives the number of affairs due from a base time, a cooldown and the cap of the role's level,
 * instead of keeping a counter. Both server actions store the answer's new base time in the role
 * data and a promotion shifts it locally, so the count follows from that value. The deadline
 * handler turns the same numbers into the two due flags, announces the red point and sets a timer
 * that calls it again. The event table is loaded by the init step, which runs on creation and at
 * login.
 */
#include "modules/economy/governmentMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kSettle = 10701;
constexpr session::ActionId kRestore = 10702;
constexpr std::int64_t kHomeSubKey = 2;

}  // namespace

void GovernmentMod::init() {
    if (auto id = mod<session::RoleMod>().getRoleData<std::int64_t>("GovEvenId")) record_.EventId = *id;
    setGovernmentCfg();
}

void GovernmentMod::setGovernmentCfg() {
    // Loading runs again at login, so rows of the earlier load have to go first. Rows that share
    // an Id overwrite one another and the last stays.
    events_.clear();
    for (const auto& row : mod<session::DataMod>().getTcData<GovEventRow>("TcGovEvent")) events_[row.Id] = row;
}

// The pointer leads into events_ and dangles once setGovernmentCfg clears the map, so it must not
// be kept across a login.
const GovEventRow* GovernmentMod::getGovernmentCfg(std::int64_t id) const {
    const auto it = events_.find(id);
    return it == events_.end() ? nullptr : &it->second;
}

std::int64_t GovernmentMod::baseTime() const { return mod<session::RoleMod>().number("GovTimeUTC"); }

std::int64_t GovernmentMod::cooldown() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("GovEventCd").value_or(0);
}

std::int64_t GovernmentMod::get_max_event() {
    const std::int64_t level = mod<session::RoleMod>().number("Lv");
    const auto* row = mod<session::DataMod>().findTcRow<GovLevelRow>("TcLvUpgradeCfg", {{"Level", level}});
    return row ? row->GovEventTimes : 0;
}

std::int64_t GovernmentMod::getGovNum() {
    const std::int64_t cd = cooldown();
    // A cooldown of 0 would divide by zero below, so without a positive one the whole cap counts
    // as due.
    if (cd <= 0) return get_max_event();
    // With base 1000, cooldown 600 and clock 2500, 1500 / 600 gives 2 affairs; a cap of 1 would
    // cut that to 1.
    const std::int64_t elapsed = mod<session::DataMod>().getNowTime() - baseTime();
    // A base time ahead of the clock means nothing is due yet, never a negative count.
    return std::clamp<std::int64_t>(elapsed / cd, 0, get_max_event());
}

void GovernmentMod::action10701(const SettleRequest& request, Callback<const GovAnswer&> done) {
    mod<session::NetProtocol>().action<GovAnswer>(kSettle, request,
                                                  {[this, done](const GovAnswer& answer) {
                                                       if (answer.EventId) record_.EventId = answer.EventId;
                                                       // Stored before done runs, so a callback that asks
                                                       // for getGovNum counts from the new base time.
                                                       mod<session::RoleMod>().setRoleData("GovTimeUTC",
                                                                                           answer.GovTimeUTC);
                                                       done(answer);
                                                   },
                                                   owner()});
}

void GovernmentMod::action10702(const RestoreRequest& request, Callback<const GovAnswer&> done) {
    mod<session::NetProtocol>().action<GovAnswer>(kRestore, request,
                                                  {[this, done](const GovAnswer& answer) {
                                                       if (answer.OverTime) record_.OverTime = answer.OverTime;
                                                       mod<session::RoleMod>().setRoleData("GovTimeUTC",
                                                                                           answer.GovTimeUTC);
                                                       done(answer);
                                                   },
                                                   owner()});
}

void GovernmentMod::announce() {
    session::RedBallEvent e;
    e.key = "home";
    e.subKey = kHomeSubKey;
    e.isShow = oneDue_;
    client().events().dispatchEvent("updateRedBall", e);
}

void GovernmentMod::loginTimeDataHandler(const std::string& key) {
    const std::int64_t base = baseTime(), cd = cooldown(), cap = get_max_event();
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    // The flags can change at two moments: the first affair and the last. With base 1000, cooldown
    // 600 and cap 3 these are 1600 and 2800. At 1200 the timer is set for 1600, at 1700 for 2800;
    // the affair at 2200 changes no flag and needs no timer.
    const std::int64_t full = base + cd * cap;
    auto& deadlines = client().timerListener();
    if (full <= now) {
        allDue_ = oneDue_ = true;
        announce();
        deadlines.removeListenerByKey(key);
        return;
    }
    allDue_ = false;
    oneDue_ = base + cd <= now;
    const std::int64_t next = oneDue_ ? full : base + cd;
    announce();
    deadlines.addListenerByKey(double(next), key, {[this, key] { loginTimeDataHandler(key); }, owner()});
}

void GovernmentMod::update_goverment_upgrade() {
    const std::int64_t level = mod<session::RoleMod>().number("Lv");
    const auto& rows = mod<session::DataMod>().getTcData<GovLevelRow>("TcLvUpgradeCfg");
    // Starts at 1 because the gain is measured against the row before, which must therefore be the
    // previous level.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].Level != level) continue;
        // A cap rising from 3 to 5 gives 2 extra affairs, so a cooldown of 600 moves the base time
        // back by 1200.
        const std::int64_t extra = rows[i].GovEventTimes - rows[i - 1].GovEventTimes;
        mod<session::RoleMod>().setRoleData("GovTimeUTC", baseTime() - cooldown() * extra);
        break;
    }
    loginTimeDataHandler(kLoginKey);
}

}  // namespace ost::modules
