// The activities' staged achievements (17101 to 17104). An activity's configuration lists them under
// "AchievementConfigs" {AchievementId, IsServerAchievement, Require, Awards}. The role's progress and claims are kept
// in the feature state "activityAchievements" {activity id: {"Personal"|"Server": {achievement id: {Count,
// AwardsRecord}}}}; the server-wide counts, which every role adds to, under the same name for the server (role 0).
// The activities' own actions add to the counts through `achievementCounts::addCount`.
//
// The award history of 17301: every award an activity pays (achievement stages here, rank awards and boxes in the
// activities' own files) is written through `awardLog::record` into the role's feature state "activityAwardLog"
// {activity id: [{ItemId, Count, TimeSec}]}, the newest last.

#include <algorithm>
#include <variant>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace achievementCounts {

namespace {

// Turns configured achievements and stored counts into progress answers, pays a stage once its
// threshold is met, and keeps the list of what was paid. Requests for progress and claims pass
// through open, which settles role, activity and configuration, and then progressOf, which joins
// the configuration with two stored states. A claim is judged on that joined view, written to the
// role's own state, paid, logged, and answered with a freshly built view. Counts and claims share
// one state layout, so each writer changes its own field and leaves the other as it was.
constexpr const char* kFeature = "activityAchievements";
// Server-wide counts sit in the same feature under this owner. progressOf reads them back with a
// literal 0 and the literal feature name, so these values must change together.
constexpr std::int64_t kServerRole = 0;

std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns a reference inside the given object, so edits through it reach the state that is stored
// later. A missing key, or a value of another type, becomes an empty object first, which lets
// calls be nested without checks.
json::object& objectIn(json::object& o, std::string_view key) {
    auto& v = o[key];
    if (!v.is_object()) v = json::object{};
    return v.get_object();
}

}  // namespace

// Reads the whole state, raises one Count and writes the whole state back, so a personal entry
// keeps the AwardsRecord beside its Count: 9 with a step of 2 becomes 11 and the claims stay. A
// first count starts from 0. Neither the phase nor the configuration is checked here; a count for
// an id the configuration does not list is stored, but progressOf leaves it out.
void addCount(Call& call, const Role& role, std::int64_t activityId, std::int64_t achievementId, bool server,
              std::int64_t by) {
    const std::int64_t owner = server ? kServerRole : role.roleId;
    auto state = call.store.featureState(owner, kFeature).value_or(json::object{});
    auto& activity = objectIn(state, std::to_string(activityId));
    auto& entry = objectIn(objectIn(activity, server ? "Server" : "Personal"), std::to_string(achievementId));
    entry["Count"] = numberIn(entry, "Count") + by;
    call.store.setFeatureState(owner, kFeature, state);
}

}  // namespace achievementCounts

namespace {

using game::done;
using game::refused;

struct Opened {
    Role role;
    std::string name;
    json::object cfg;
};

// Yields either the checked request or the refusal to send back, and callers must test for the
// refusal before using Opened.
std::variant<Opened, json::object> open(Call& call) {
    auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const auto name = activityWindows::nameOfId(call.number("ActivityId"));
    if (!name) return refused(call, "活动不存在", "No such event.");
    const auto phase = activityWindows::phaseOf(call, *role, *name);
    // configOf also gives a configuration during preview, so the phase has to be tested separately
    // to keep preview out.
    if (phase != "running" && phase != "award") return refused(call, "活动未开启", "The event is not open.");
    auto cfg = activityWindows::configOf(call, *role, *name);
    if (!cfg) return refused(call, "活动未开启", "The event is not open.");
    return Opened{*role, *name, std::move(*cfg)};
}

std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

const json::object* configured(const json::object& cfg, std::int64_t id) {
    const auto* list = cfg.if_contains("AchievementConfigs");
    if (!list || !list->is_array()) return nullptr;
    for (const auto& e : list->get_array())
        if (const auto* o = e.if_object(); o && numberIn(*o, "AchievementId") == id) return o;
    return nullptr;
}

bool isServer(const json::object& achievement) { return numberIn(achievement, "IsServerAchievement") != 0; }

// The progress record {PersonalAchievement, ServerAchievement} of the role: every configured achievement, with the
// server-wide counts read from the server's state and the claims from the role's.
json::object progressOf(Call& call, const Opened& a) {
    const std::string key = std::to_string(numberIn(a.cfg, "ActivityId"));
    const auto mine = call.store.featureState(a.role.roleId, "activityAchievements").value_or(json::object{});
    const auto all = call.store.featureState(0, "activityAchievements").value_or(json::object{});
    // Gives null when the activity or the part was never stored. The pointers reach into the two
    // local states, so they hold only until this function returns.
    const auto section = [&key](const json::object& state, std::string_view part) -> const json::object* {
        const auto* activity = state.if_contains(key);
        if (!activity || !activity->is_object()) return nullptr;
        const auto* p = activity->get_object().if_contains(part);
        return p && p->is_object() ? &p->get_object() : nullptr;
    };
    json::object personal, server;
    if (const auto* list = a.cfg.if_contains("AchievementConfigs"); list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto* c = e.if_object();
            if (!c) continue;
            const std::string id = std::to_string(numberIn(*c, "AchievementId"));
            const bool srv = isServer(*c);
            // A server-wide achievement draws on two owners: if the server's count is 620, every
            // role sees 620, yet each has its own list of claimed stages.
            const auto* counts = section(srv ? all : mine, srv ? "Server" : "Personal");
            const auto* claims = section(mine, srv ? "Server" : "Personal");
            const auto* count = counts ? counts->if_contains(id) : nullptr;
            const auto* claim = claims ? claims->if_contains(id) : nullptr;
            json::object entry{{"Count", count && count->is_object() ? numberIn(count->get_object(), "Count") : 0},
                               {"AwardsRecord", json::array{}}};
            if (claim && claim->is_object())
                if (const auto* r = claim->get_object().if_contains("AwardsRecord"); r && r->is_array())
                    entry["AwardsRecord"] = *r;
            (srv ? server : personal)[id] = std::move(entry);
        }
    return {{"PersonalAchievement", std::move(personal)}, {"ServerAchievement", std::move(server)}};
}

// 17101, 17103
json::object achievements(Call& call) {
    auto opened = open(call);
    if (auto* no = std::get_if<json::object>(&opened)) return *no;
    return done(progressOf(call, std::get<Opened>(opened)));
}

// 17102 {AchievementId, IsServer, StageId} and 17104 {AchievementId, StageId}: the stage, counted from 0, is the
// first one not yet claimed, and its count must be reached.
json::object claim(Call& call, std::optional<bool> server) {
    auto opened = open(call);
    if (auto* no = std::get_if<json::object>(&opened)) return *no;
    auto& a = std::get<Opened>(opened);
    const std::int64_t id = call.number("AchievementId");
    const auto* c = configured(a.cfg, id);
    // When the request states which sort of achievement it means, a mismatch counts as unknown;
    // without a value either sort is accepted.
    if (!c || (server && *server != isServer(*c))) return refused(call, "成就不存在", "No such achievement.");
    const bool srv = isServer(*c);
    std::vector<std::int64_t> require;
    if (const auto* r = c->if_contains("Require")) readJson(*r, require);
    // The default of -1 sends a request without a StageId into the refusal below. That range check
    // must come before require is indexed.
    const std::int64_t stage = call.number("StageId", -1);
    if (stage < 0 || std::size_t(stage) >= require.size()) return refused(call, "阶段不存在", "No such stage.");
    const auto progress = progressOf(call, a);
    const auto& entry =
        progress.at(srv ? "ServerAchievement" : "PersonalAchievement").as_object().at(std::to_string(id)).as_object();
    const auto& record = entry.at("AwardsRecord").as_array();
    if (std::int64_t(record.size()) != stage) return refused(call, "已领取", "Already claimed.");
    if (numberIn(entry, "Count") < require[std::size_t(stage)])
        return refused(call, "条件未达成", "The achievement is not reached yet.");
    // The claim goes to the role's state even for a server-wide achievement, since role 0 holds
    // only the shared counts. Missing levels are created on the way down, as a role may claim a
    // server stage without ever having stored progress.
    auto state = call.store.featureState(a.role.roleId, "activityAchievements").value_or(json::object{});
    auto& activity = state[std::to_string(numberIn(a.cfg, "ActivityId"))];
    if (!activity.is_object()) activity = json::object{};
    auto& part = activity.get_object()[srv ? "Server" : "Personal"];
    if (!part.is_object()) part = json::object{};
    auto& mine = part.get_object()[std::to_string(id)];
    if (!mine.is_object()) mine = json::object{};
    auto& claims = mine.get_object()["AwardsRecord"];
    if (!claims.is_array()) claims = json::array{};
    // The stored number counts from 1, but the checks use only the length of the list, so exactly
    // one element must be added per claim.
    claims.get_array().push_back(stage + 1);
    call.store.setFeatureState(a.role.roleId, "activityAchievements", state);
    json::array awards;
    // Awards runs parallel to Require, one row per stage. A stage without a usable row pays
    // nothing, though its claim stands.
    if (const auto* all = c->if_contains("Awards");
        all && all->is_array() && std::size_t(stage) < all->get_array().size())
        awards = all->get_array()[std::size_t(stage)].is_array() ? all->get_array()[std::size_t(stage)].get_array()
                                                                 : json::array{};
    json::array remain;
    const auto paid = economy::awardsOf(awards);
    economy::grant(call, a.role, paid, remain);
    awardLog::record(call, a.role, numberIn(a.cfg, "ActivityId"), paid);
    // Built again from the store, because the earlier progress was read before the claim was
    // written.
    auto answer = progressOf(call, a);
    answer["RemainList"] = std::move(remain);
    return done(std::move(answer));
}

}  // namespace

namespace achievementCounts {

// Builds an Opened directly from the given name, so progressOf can be used without an ActivityId
// in the request.
bool claimable(Call& call, const Role& role, std::string_view name, bool server) {
    auto cfg = activityWindows::configOf(call, role, name);
    if (!cfg) return false;
    const Opened a{role, std::string(name), std::move(*cfg)};
    const auto progress = progressOf(call, a);
    const auto& part = progress.at(server ? "ServerAchievement" : "PersonalAchievement").as_object();
    for (const auto& kv : part) {
        const auto* c = configured(a.cfg, std::stoll(std::string(kv.key())));
        if (!c) continue;
        std::vector<std::int64_t> require;
        if (const auto* r = c->if_contains("Require")) readJson(*r, require);
        const auto& entry = kv.value().as_object();
        const std::size_t claimed = entry.at("AwardsRecord").as_array().size();
        // Stages are claimed in order, so only the next one needs testing. With Require {1, 10,
        // 50} and one claim, a count of 9 gives nothing and 10 gives true. After three claims the
        // size test fails first and keeps the index in range.
        if (claimed < require.size() && numberIn(entry, "Count") >= require[claimed]) return true;
    }
    return false;
}

}  // namespace achievementCounts

namespace awardLog {

// An empty payment returns before the store is touched, so it leaves no empty list behind. All
// items of one payment carry the same time.
void record(Call& call, const Role& role, std::int64_t activityId, const std::vector<economy::Award>& awards) {
    if (awards.empty()) return;
    auto state = call.store.featureState(role.roleId, "activityAwardLog").value_or(json::object{});
    auto& list = state[std::to_string(activityId)];
    if (!list.is_array()) list = json::array{};
    for (const auto& a : awards)
        list.get_array().push_back(json::object{{"ItemId", a.itemId}, {"Count", a.num}, {"TimeSec", call.now}});
    call.store.setFeatureState(role.roleId, "activityAwardLog", state);
}

}  // namespace awardLog

namespace {

// 17301 {ActivityId, ActivityType}: what the activity paid the role.
json::object awardHistory(Call& call) {
    auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const auto state = call.store.featureState(role->roleId, "activityAwardLog").value_or(json::object{});
    const auto* list = state.if_contains(std::to_string(call.number("ActivityId")));
    return done({{"ItemList", list && list->is_array() ? *list : json::array{}}});
}

}  // namespace

void activityAchievements(Registry& registry) {
    registry.action(game::kService, "17301", awardHistory);
    registry.action(game::kService, "17101", achievements);
    registry.action(game::kService, "17103", achievements);
    registry.action(game::kService, "17102", [](Call& call) { return claim(call, call.number("IsServer") != 0); });
    // This request carries no IsServer, so the configuration alone decides whose count is
    // compared.
    registry.action(game::kService, "17104", [](Call& call) { return claim(call, std::nullopt); });
}

}  // namespace ost::standin::actions
