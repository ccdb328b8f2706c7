// The horse race. A role's run is the feature state "horseRace": its place on the track, its strength (race
// vitality), the energy and boosts, the items waiting on the track and the pick-up reports. Teams are the team
// actions' (`teams.hpp`); the configuration's stages are the activity windows' (`activities.cpp`).
//
// Rules of this stand-in:
// - Strength starts at `HorseRaceStrengthLimit` and recovers one point a minute. A run (19205) spends 10 and moves
//   the horse 100 metres from the place it started; with no strength left it is refused.
// - Ahead of the horse lie three items in lanes 1 to 3: silver, a ball and a score item, 30, 60 and 90 metres on.
//   Picking one up (19203) adds its score (`HorseRaceScore` of a score item, 1 otherwise) to the rider's score in
//   the team and 10 energy; every `HorseRaceEnergyPerBuff` energy makes a boost.
// - Passing a stage's distance grants that stage's `TrackAwards` once and writes a ranch report.
// - The NPC horse runs in lane 2 past 1,000 metres; catching it (19203 with `IsGetNpc`) grants its award once.

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/teams.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// The window name that `openRole` and `stagesOf` look the activity up by; the feature state has
// its own key, "horseRace".
constexpr const char* kName = "HorseRaceActivity";
// With the fallback limit of 100 strength, a full horse has ten runs of 10, so from place 0 it
// reaches exactly `kNpcFrom`, 1,000 metres, without resting.
constexpr std::int64_t kRunCost = 10, kRunMeters = 100, kEnergyPerPickUp = 10, kNpcFrom = 1000;

// A missing key reads as 0, so a caller cannot tell an absent field from a stored zero. Where that
// matters, as for "Place" in `runOf`, the key itself is tested.
std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Reads a number from the constants table; `fallback` stands in when the constant is null.
std::int64_t env(const Call& call, const std::string& key, std::int64_t fallback) {
    const auto v = call.tables.constant(key);
    std::int64_t out = fallback;
    if (!v.is_null()) jsondetail::readInteger(v, out);
    return out;
}

// Score types count from 1 while the list counts from 0: type 2 reads entry 1. A type outside the
// list, or a constant that is no list, scores 1.
std::int64_t scoreOfType(const Call& call, std::int64_t type) {
    const auto list = call.tables.constant("HorseRaceScore");
    if (!list.is_array() || type < 1 || std::size_t(type) > list.get_array().size()) return 1;
    return list.get_array()[std::size_t(type - 1)].to_number<std::int64_t>();
}

// Loads the run, creates it on first use and adds the strength recovered since the last stored
// minute. It only changes its own copy: a caller that wants the result kept must call `save`.
json::object runOf(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, "horseRace");
    const std::int64_t limit = env(call, "HorseRaceStrengthLimit", 100);
    // "Place" marks a run as begun. Without it the whole object is replaced, so the readers below
    // can use `at` on the other fields without checking.
    if (!s.contains("Place"))
        s = {{"Place", 0}, {"Vitality", limit},       {"LastRecoveryTime", call.now}, {"Energy", 0},
             {"Buff", 0},  {"Stages", json::array{}}, {"Reports", json::array{}},     {"GotNpc", 0}};
    // Recovery is worked out when the run is read, in whole minutes: 150 seconds after the last
    // recovery give 2 points.
    const std::int64_t steps = (call.now - num(s, "LastRecoveryTime")) / 60;
    if (steps > 0) {
        s["Vitality"] = std::min(limit, num(s, "Vitality") + steps);
        // The clock moves by the minutes paid out, not to `call.now`, so the 30 seconds left over
        // from 150 still count next time. It also moves at full strength, so minutes spent at the
        // limit are not saved up for later.
        s["LastRecoveryTime"] = num(s, "LastRecoveryTime") + steps * 60;
    }
    return s;
}

void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, "horseRace", s);
}

// Returns the refusal to send, or nothing when the action may go on; only then may the caller
// dereference `role`. With `running` set the role must also be in a horse race team, so entering,
// pausing and reading the reports work without one.
std::optional<json::object> openRole(Call& call, std::optional<Role>& role, bool running) {
    if (auto no = activityWindows::openRole(call, role, kName, running)) return no;
    if (running && !teams::myTeamOf(call, *role, teams::kHorseRace))
        return refused(call, "请先加入队伍", "Join a team first.");
    return std::nullopt;
}

// Gives an empty list when the configuration or its "StageConf" is missing, so entering shows a
// distance of 0 and a run passes no stage instead of failing.
json::array stagesOf(const Call& call, const Role& role) {
    const auto cfg = activityWindows::configOf(call, role, kName);
    const auto* stages = cfg ? cfg->if_contains("StageConf") : nullptr;
    return stages && stages->is_array() ? stages->get_array() : json::array{};
}

// The items follow from `place` alone: at 200 they lie at 230, 260 and 290, all within the next
// run of 100 metres. The same place gives the same items again.
json::array itemsAhead(std::int64_t place) {
    json::array group;
    group.push_back(json::object{
        {"ItemId", 2}, {"ItemNum", 500}, {"BallType", 0}, {"ScoreType", 0}, {"Lane", 1}, {"Place", place + 30}});
    group.push_back(json::object{
        {"ItemId", 0}, {"ItemNum", 1}, {"BallType", 1}, {"ScoreType", 0}, {"Lane", 2}, {"Place", place + 60}});
    group.push_back(json::object{
        {"ItemId", 0}, {"ItemNum", 1}, {"BallType", 0}, {"ScoreType", 2}, {"Lane", 3}, {"Place", place + 90}});
    // The answer is a list of groups, hence the second array around the single group.
    return json::array{json::value(std::move(group))};
}

// The race figures that 19202, 19203 and 19205 share. Scores come from the team and energy, boosts
// and strength from `s`, so the team must be updated before this is called. `s` must come from
// `runOf`, as `at` throws on a missing field.
json::object latest(const Call& call, const Role& role, const json::object& s) {
    const auto team = teams::myTeamOf(call, role, teams::kHorseRace);
    json::array members;
    // Stays 0 without a team, or when no member has the role's id.
    std::int64_t self = 0;
    if (team)
        for (const auto& m : team->at("MemberList").as_array()) {
            const auto& o = m.as_object();
            if (num(o, "Rid") == role.roleId) self = num(o, "Score");
            members.push_back(json::object{{"NickName", o.at("Nickname")},
                                           {"RoleId", o.at("Rid")},
                                           {"Point", o.at("Score")},
                                           {"Lv", o.at("Lv")},
                                           {"VipLv", o.at("VipLv")},
                                           {"ChatAvatar", o.at("ChatAvatar")},
                                           {"Figure", o.at("Figure")},
                                           {"DressList", o.at("DressList")}});
        }
    return {{"SelfScore", self},
            {"TeamScoreInfoList", std::move(members)},
            {"EnergySLot", s.at("Energy")},
            {"Buff", s.at("Buff")},
            {"RemainVitality", s.at("Vitality")}};
}

// 19201
json::object enter(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    auto s = runOf(call, *role);
    // Stores a newly made run and the recovered strength, so that later calls go on from here.
    save(call, *role, s);
    const auto stages = stagesOf(call, *role);
    std::int64_t total = 0, passed = 0;
    for (const auto& st : stages) {
        // Overwritten on each turn, not summed: distances count from the start of the track, and
        // the last stage's is the whole length. With stages at 500 and 1,200 and the horse at 600,
        // `total` ends at 1,200 and `passed` at 1.
        total = num(st.as_object(), "Distance");
        if (num(s, "Place") >= total) ++passed;
    }
    const auto team = teams::myTeamOf(call, *role, teams::kHorseRace);
    std::int64_t teamScore = 0, self = 0;
    if (team)
        for (const auto& m : team->at("MemberList").as_array()) {
            teamScore += num(m.as_object(), "Score");
            if (num(m.as_object(), "Rid") == role->roleId) self = num(m.as_object(), "Score");
        }
    json::object out{{"IsCreateTeam", teams::hasCreated(call, *role, teams::kHorseRace) ? 1 : 0},
                     {"SingleScore", self},
                     {"TeamScore", teamScore},
                     {"CurrentPlace", s.at("Place")},
                     {"StageTotalDistance", total},
                     {"Stage", passed},
                     {"ItemStream", s.at("Reports")}};
    // "MyTeam" is left out altogether when the role has no team; both scores are then 0.
    if (team) out["MyTeam"] = *team;
    return done(std::move(out));
}

// 19202
json::object track(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    auto s = runOf(call, *role);
    save(call, *role, s);
    const std::int64_t place = num(s, "Place");
    // Lane 0 with no other field is the answer when there is no NPC horse to catch.
    json::object npc{{"NpcLane", 0}};
    // The NPC's place is not stored. It keeps 150 metres ahead of the horse, 1,150 for a horse at
    // 1,000, until `GotNpc` is set.
    if (place >= kNpcFrom && num(s, "GotNpc") == 0)
        npc = {{"NpcLane", 2},
               {"NpcPlace", place + 150},
               {"IsNpcBeginRun", 1},
               {"IsNew", 1},
               {"NpcItemConf", json::array{json::array{json::array{1, 50}}}}};
    return done({{"LastRecoveryTime", s.at("LastRecoveryTime")},
                 {"CurrentPlace", place},
                 {"ItemConf", itemsAhead(place)},
                 {"LatestData", latest(call, *role, s)},
                 {"NpcConf", std::move(npc)}});
}

// 19203
json::object pickUp(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    auto s = runOf(call, *role);
    json::array remain;
    // One point is the default, which an item with an "ItemAward" keeps. The NPC is worth 5, and a
    // score item takes its value from the table.
    std::int64_t points = 1;
    // The NPC is tested first, so a request that sets `IsGetNpc` does not reach the item branches.
    if (call.number("IsGetNpc") == 1) {
        // Refused before anything is changed, so a second catch brings neither award, energy nor
        // score.
        if (num(s, "GotNpc")) return refused(call, "已追上野马", "The wild horse was caught already.");
        s["GotNpc"] = 1;
        // The same item and number that `track` announces as "NpcItemConf"; change both together.
        economy::grant(call, *role, {{.itemId = 1, .num = 50}}, remain);
        points = 5;
    } else if (const auto* award = call.data.if_contains("ItemAward"); award && award->is_array()) {
        economy::grant(call, *role, economy::awardsOf(json::array{*award}), remain);
    } else if (call.number("ScoreType") != 0) {
        points = scoreOfType(call, call.number("ScoreType"));
    }
    s["Energy"] = num(s, "Energy") + kEnergyPerPickUp;
    // At least 1: with a constant of 0 the test below would hold on every pick-up and give a boost
    // each time.
    const std::int64_t perBuff = std::max<std::int64_t>(1, env(call, "HorseRaceEnergyPerBuff", 100));
    if (num(s, "Energy") >= perBuff) {
        // Only the price of the boost is taken and the rest carries over: 95 energy and 10 more
        // make 105, which at 100 a boost leaves 5.
        s["Energy"] = num(s, "Energy") - perBuff;
        s["Buff"] = num(s, "Buff") + 1;
    }
    // Must come before `latest`, which reads the scores back from the team. The points are not
    // part of `s`.
    teams::addScore(call, *role, teams::kHorseRace, points);
    save(call, *role, s);
    return done({{"LatestData", latest(call, *role, s)}, {"RemainList", std::move(remain)}});
}

// 19204
json::object pause(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    return done();
}

// 19205
json::object run(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    auto s = runOf(call, *role);
    // The strength tested here includes the minutes just recovered. The refusal does not save
    // them, yet none are lost: the stored clock has not moved, so the next call works them out
    // again.
    if (num(s, "Vitality") < kRunCost) return refused(call, "体力不足", "Your horse is too tired.");
    s["Vitality"] = num(s, "Vitality") - kRunCost;
    // A `BeginPlace` behind the stored place cannot pull the horse back: stored at 300 and sent
    // 200, the run still ends at 400.
    const std::int64_t from = std::max(num(s, "Place"), call.number("BeginPlace"));
    const std::int64_t to = from + kRunMeters;
    s["Place"] = to;
    json::array gained, remain;
    // A reference into `s`, so numbers pushed here are part of what `save` writes.
    auto& passed = s["Stages"].as_array();
    std::int64_t k = 0;
    for (const auto& st : stagesOf(call, *role)) {
        // A stage's number is its position in the configuration, from 1. It is raised before the
        // skip below so that skipped stages count too. These numbers are stored, so reordering the
        // stages would change which ones a role has been paid for.
        ++k;
        const auto& o = st.as_object();
        // Skips a stage not yet reached or already paid. The loop goes on after a skip, so one run
        // can pay several stages: from 300 to 400 it passes both 350 and 400.
        if (num(o, "Distance") > to || std::find(passed.begin(), passed.end(), json::value(k)) != passed.end())
            continue;
        passed.push_back(k);
        const auto awards = economy::awardsOf(o.at("TrackAwards"));
        // `remain` is handed to each grant in turn, so one list serves all stages passed in this
        // run.
        economy::grant(call, *role, awards, remain);
        for (const auto& a : o.at("TrackAwards").as_array()) gained.push_back(a);
        auto& reports = s["Reports"].as_array();
        // The newest report goes first, so the trim to ten drops the oldest.
        reports.insert(reports.begin(),
                       json::value(json::object{{"NickName", role->name}, {"TeamName", ""}, {"Level", k}}));
        if (reports.size() > 10) reports.pop_back();
    }
    save(call, *role, s);
    return done({{"ItemConf", itemsAhead(to)},
                 {"LatestData", latest(call, *role, s)},
                 {"GainItems", std::move(gained)},
                 {"GetNpc", json::object{}},
                 {"RemainList", std::move(remain)}});
}

// 19206
json::object report(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    // The recovered strength is not saved here, as reading the reports changes nothing.
    return done({{"ItemStream", runOf(call, *role).at("Reports")}});
}

}  // namespace

void horseRace(Registry& registry) {
    registry.actions(
        game::kService,
        {{"19201", enter}, {"19202", track}, {"19203", pickUp}, {"19204", pause}, {"19205", run}, {"19206", report}});
}

}  // namespace ost::standin::actions
