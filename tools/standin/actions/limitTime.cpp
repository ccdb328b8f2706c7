// The limited-time activities: two run while the window "LimitTimeActivity" runs, each counting one kind of deed.
// The role's progress and claimed stages are kept in the feature state "limitTime" {Progress: {id: n}, Claims: {id:
// [flag by stage]}}; tests set the progress (`seed limitTime Progress.6301 1500`). The progress rides on every answer
// as the red point's `TimeLimit` part, and a stage is paid once when the progress has reached it.

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

constexpr const char* kWindow = "LimitTimeActivity";
constexpr std::int64_t kDay = 86400;

// `need` is the progress that opens the stage, `shown` becomes "IsShow" in the configuration, and
// the last two are the item paid and how many.
struct Stage {
    std::int64_t need;
    bool shown;
    std::int64_t itemId, num;
};
// The id, written as text, is the key of the activity in the stored state and in the answers.
struct Activity {
    std::int64_t id;
    std::int64_t type;  ///< a kind of TcLimitedActivity
    std::vector<Stage> stages;
};

// Built once and never changed, so pointers into it stay valid. Claims are stored by a stage's
// position: add new stages at the end, because inserting or reordering would move the flags of
// existing roles onto other stages.
const std::vector<Activity>& activitiesList() {
    static const std::vector<Activity> list{
        {6301,
         3,
         {{1000, true, 201, 1},
          {5000, true, 2, 5000},
          {20000, true, 3, 5000},
          {50000, false, 1, 100},
          {100000, false, 1, 300}}},
        {6302, 1, {{10, true, 2, 1000}, {50, true, 3, 1000}, {100, true, 1, 50}}},
    };
    return list;
}

// Null for an unknown id; `ranks` and `claim` refuse on that.
const Activity* activityOf(std::int64_t id) {
    for (const auto& a : activitiesList())
        if (a.id == id) return &a;
    return nullptr;
}

// Reads 0 for a missing key, so a request without "ActivityId" or "Stage" ends in the usual
// refusal.
std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

bool running(const Call& call, const Role& role) { return activityWindows::phaseOf(call, role, kWindow) == "running"; }

json::object state(const Call& call, const Role& role) { return game::stateOf(call, role, "limitTime"); }

// 0 when the role has no progress yet or "Progress" is not an object.
std::int64_t progressOf(const json::object& st, std::int64_t id) {
    const auto* p = st.if_contains("Progress");
    return p && p->is_object() ? numberIn(p->get_object(), std::to_string(id)) : 0;
}

// Gives exactly one flag for each stage, whatever is stored: [1] for activity 6301 becomes [1, 0,
// 0, 0, 0], and a longer list is cut. `claim` relies on this when it indexes the result by stage.
json::array claimsOf(const json::object& st, const Activity& a) {
    json::array out;
    const auto* c = st.if_contains("Claims");
    const auto* mine = c && c->is_object() ? c->get_object().if_contains(std::to_string(a.id)) : nullptr;
    for (std::size_t i = 0; i < a.stages.size(); ++i) {
        std::int64_t f = 0;
        if (mine && mine->is_array() && i < mine->get_array().size()) jsondetail::readInteger(mine->get_array()[i], f);
        out.push_back(f);
    }
    return out;
}

/// The progress and claim maps, as the login record and 11902 name them.
json::object progressMaps(const Call& call, const Role& role) {
    // Read once, so both maps describe the same moment.
    const auto st = state(call, role);
    json::object complete, claims;
    for (const auto& a : activitiesList()) {
        complete[std::to_string(a.id)] = progressOf(st, a.id);
        claims[std::to_string(a.id)] = claimsOf(st, a);
    }
    return {{"TimeLimitComplete", std::move(complete)}, {"TimeLimitAwardGet", std::move(claims)}};
}

// The dates hang on the time of the call, begun a day ago and ending in two, so the activity
// always looks under way. Start and end are sent as text, the display and disappear times as
// seconds. "Award" is a list of [item, number] pairs, here [[201, 1]] for the first stage of 6301.
json::object configOf(const Call& call, const Activity& a) {
    json::array stages;
    for (const auto& s : a.stages)
        stages.push_back(json::object{
            {"RequireNum", s.need}, {"IsShow", s.shown ? 1 : 0}, {"Award", json::array{json::array{s.itemId, s.num}}}});
    return {{"ActivityId", a.id},
            {"ActivityType", a.type},
            {"DisplayTime", call.now - 2 * kDay},
            {"StartTime", economy::serverDateText(call.now - kDay)},
            {"EndTime", economy::serverDateText(call.now + 2 * kDay)},
            {"DisappearTime", call.now + 4 * kDay},
            {"AwardCfg", std::move(stages)}};
}

// Adds both maps to the login record whether or not the window runs, replacing fields of the same
// name.
void loginShare(Call& call, const Role& role, json::object& record) {
    for (auto& kv : progressMaps(call, role)) record[kv.key()] = kv.value();
}

// Outside the window no "TimeLimit" part is added at all. Only the progress is sent, without the
// claims.
void redPoints(Call& call, const Role& role, json::object& points) {
    if (!running(call, role)) return;
    const auto st = state(call, role);
    json::object progress;
    for (const auto& a : activitiesList()) progress[std::to_string(a.id)] = progressOf(st, a.id);
    points["TimeLimit"] = std::move(progress);
}

// 11902: the progress and the claims.
json::object schedule(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done(progressMaps(call, *role));
}

// 11903: the activity's ranking: the role among two scripted players.
json::object ranks(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* a = activityOf(numberIn(call.data, "ActivityId"));
    if (!a) return refused(call, "活动不存在", "There is no such event.", "لا توجد فعالية كهذه.");
    // The role's own score is its stored progress, 0 if it has none; the two players listed below
    // are fixed.
    const std::int64_t mine = progressOf(state(call, *role), a->id);
    json::array list;
    list.push_back(json::object{{"Rank", 1}, {"Name", call.say("温婉儿", "Lady Wen", "السيدة ون")}, {"Score", 150000}});
    list.push_back(json::object{{"Rank", 2}, {"Name", call.say("秦侯", "Lord Qin", "اللورد تشين")}, {"Score", 90000}});
    return done({{"RankList", std::move(list)}, {"SelfScore", mine}, {"SelfRank", mine > 90000 ? 2 : 0}});
}

// 11904: pays a reached stage once.
json::object claim(Call& call) {
    // The checks go from the window to the stage, then to the claim and the progress, and nothing
    // is written until all have passed. Stages may be claimed in any order: with progress 5200 in
    // activity 6301, stage 2 can be paid while stage 1 is still open, which stores [0, 1, 0, 0,
    // 0].
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    if (!running(call, *role)) return refused(call, "活动已结束", "The event has ended.", "انتهت الفعالية.");
    const auto* a = activityOf(numberIn(call.data, "ActivityId"));
    const std::int64_t stage = numberIn(call.data, "Stage");
    // Stages count from 1. The test for less than 1 must come before the cast, which would turn a
    // negative number into a huge one.
    if (!a || stage < 1 || std::size_t(stage) > a->stages.size())
        return refused(call, "没有这个阶段", "There is no such stage.", "لا توجد مرحلة كهذه.");
    auto st = state(call, *role);
    const auto& s = a->stages[std::size_t(stage - 1)];
    auto claims = claimsOf(st, *a);
    if (claims[std::size_t(stage - 1)].to_number<std::int64_t>() == 1)
        return refused(call, "已经领取过了", "Already claimed.", "استُلمت بالفعل.");
    if (progressOf(st, a->id) < s.need) return refused(call, "尚未达成", "Not reached yet.", "لم يتحقق بعد.");
    claims[std::size_t(stage - 1)] = 1;
    // A reference into `st`. On the first claim the key is new and holds null, hence the change to
    // an object before it is used as one.
    auto& all = st["Claims"];
    if (!all.is_object()) all = json::object{};
    all.as_object()[std::to_string(a->id)] = std::move(claims);
    // The flag is stored before the award is granted, and it is what the check above finds on a
    // second claim.
    call.store.setFeatureState(role->roleId, "limitTime", st);
    json::array remain;
    economy::grant(call, *role, {{.itemId = s.itemId, .num = s.num}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

}  // namespace

namespace activityWindows {

// Adds the configuration of each activity, keyed by id, and the maps of `progressMaps` under
// longer names. Both namings come from one source, so they agree with what 11902 sends.
void limitTimeAnswer(const Call& call, const Role& role, json::object& answer) {
    json::object cfgs;
    for (const auto& a : activitiesList()) cfgs[std::to_string(a.id)] = configOf(call, a);
    answer["LimitTimeActivityCfg"] = std::move(cfgs);
    auto maps = progressMaps(call, role);
    answer["LimitTimeActivityComplete"] = maps["TimeLimitComplete"];
    answer["LimitTimeActivityAwardGet"] = maps["TimeLimitAwardGet"];
}

}  // namespace activityWindows

// Ties the activities into the login record and the red points, beside the three actions of their
// own.
void limitTime(Registry& registry) {
    registry.loginShare("limitTime", loginShare);
    registry.redPoints("limitTime", redPoints);
    registry.action(game::kService, "11902", schedule);
    registry.action(game::kService, "11903", ranks);
    registry.action(game::kService, "11904", claim);
}

}  // namespace ost::standin::actions
