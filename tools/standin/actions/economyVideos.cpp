// Rewarded videos: five a server day; a video watched to the end leaves its reward waiting until it is claimed.

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "videos";
constexpr std::int64_t kDailyLimit = 5;

struct Videos {
    std::int64_t times = 0;   ///< rewards claimed today
    std::int64_t status = 0;  ///< 1 a reward waits
};

std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

Videos videosOf(const Call& call, const Role& role) {
    const auto state = game::stateOf(call, role, kState);
    const bool today = numberIn(state, "Day") == economy::serverDay(call.now);
    return {today ? numberIn(state, "Times") : 0, numberIn(state, "Status")};
}

/// Keeps the state, and the role record's fields that the login record carries.
void save(const Call& call, const Role& role, const Videos& v) {
    call.store.setFeatureState(role.roleId, kState,
                               {{"Day", economy::serverDay(call.now)}, {"Times", v.times}, {"Status", v.status}});
    economy::setRoleData(call, role, "DayVedioTimes", v.times);
    economy::setRoleData(call, role, "VedioRewardStatus", v.status);
}

// 18101: a video is about to be shown.
json::object start(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto v = videosOf(call, *role);
    if (v.status == 1) return refused(call, "请先领取奖励", "Claim the waiting reward first.");
    if (v.times >= kDailyLimit) return refused(call, "今日次数已用完", "No videos are left today.");
    return done();
}

// 18102: the video was watched to the end.
json::object watched(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto v = videosOf(call, *role);
    if (v.times >= kDailyLimit) return refused(call, "今日次数已用完", "No videos are left today.");
    v.status = 1;
    save(call, *role, v);
    return done({{"VedioRewardStatus", v.status}});
}

// 18103: claims the waiting reward, the row of the day's next video.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto v = videosOf(call, *role);
    if (v.status != 1) return refused(call, "没有可领取的奖励", "No reward is waiting.");
    json::array remain;
    for (const auto& row : call.tables.rows("TcVedio"))
        if (numberIn(row.as_object(), "Id") == v.times + 1)
            economy::grant(call, *role, economy::awardsOf(row.as_object().at("Reward")), remain);
    v.times += 1;
    v.status = 0;
    save(call, *role, v);
    return done({{"DayVedioTimes", v.times}, {"VedioRewardStatus", v.status}, {"RemainList", std::move(remain)}});
}

// The login record's counts start afresh on a new server day.
void loginShare(Call& call, const Role& role, json::object&) {
    const auto v = videosOf(call, role);
    economy::setRoleData(call, role, "DayVedioTimes", v.times);
    economy::setRoleData(call, role, "VedioRewardStatus", v.status);
}

void redPoints(Call& call, const Role& role, json::object& points) {
    const auto v = videosOf(call, role);
    if (v.status == 1 || v.times < kDailyLimit) points["vedio"] = 1;
}

}  // namespace

void economyVideos(Registry& registry) {
    registry.loginShare("economyVideos", loginShare);
    registry.redPoints("economyVideos", redPoints);
    registry.action(game::kService, "18101", start);
    registry.action(game::kService, "18102", watched);
    registry.action(game::kService, "18103", claim);
}

}  // namespace ost::standin::actions
