// The pirate fleet. A role's voyage is the feature state "fleet": food, the area, the event in front of the fleet,
// the events under observation, kills per area, boxes, buffs and logs. Teams are the team actions' (`teams.hpp`).
//
// Rules of this stand-in:
// - Food starts at 20 and grows by one every ten minutes up to 20; each search eats one.
// - Searches alternate: odd ones meet a pirate (quality 1 to 5 in turn, 60 blood a quality), even ones a floating
//   event (`DetailedEventType` 1 brings 5 points on acting, 2 a box).
// - An attack does 60 damage. A kill gives the configuration's score and award (the discoverer's list), counts
//   under `KillBossNum` of its area and, for qualities 4 and 5, a box 50003; the members' scores add up to the
//   team's. Three kills in an area open the next one.
// - A box opens with its key (577 for 50003, 578 for 50004) and gives silver and food.
// - At most three events stay under observation.
// - An entry through a chat aid request (`MsgId`) answers Status 1 when the request is not a kept world message of
//   card kind 12 with `IsInvalid` 0 and blood left; the fleet is entered as usual otherwise.

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/actions/teams.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// Handlers load a role's voyage as one JSON object, change that local copy, store it whole and
// answer with its common fields. The usual path is to enter, set sail, search, and then attack,
// watch, act on or close the event that the search put in `CurrentEvent`. A refusal returns before
// the store, so it leaves the saved voyage as it was. Handlers that only read, and the poll, work
// out the regrown food again without saving it. Scores live with the team functions, while items
// go through the economy functions.
constexpr const char* kName = "PirateActivity";
// `kUnlockKills` feeds both `openArea` and the `UnlockRequireNum` sent to the client, so the two
// agree. `kFoodLimit` caps the regrowth as well as the food that boxes give.
constexpr std::int64_t kFoodLimit = 20, kFoodEvery = 600, kDamage = 60, kObserveLimit = 3, kUnlockKills = 3;

// A missing key reads as 0. Callers lean on this: an empty `CurrentEvent` has `EventType` 0, which
// is neither a floating event (1) nor a pirate (2).
std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns a copy of the stored state with the food brought up to date, and nothing is written
// until `save`. The other functions read its fields with `at`, so a state must come from here,
// where a role's first visit fills in every key.
json::object voyageOf(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, "fleet");
    if (!s.contains("FoodNum")) {
        s = {{"FoodNum", kFoodLimit},
             {"LastRecoveryTime", call.now},
             {"CurrentAreaId", 0},
             {"CurrentEvent", json::object{}},
             {"ObservationList", json::array{}},
             {"KillBossNum", json::array{0, 0, 0, 0, 0}},
             {"KillPirateNum", 0},
             {"Boxes", json::array{}},
             {"BuffList", json::array{}},
             {"Logs", json::array{}},
             {"Searches", 0},
             {"NextEventId", 1}};
    }
    // Whole steps only: with the last recovery at 1000 and the time at 2500, 1500 / 600 gives 2
    // steps.
    const std::int64_t steps = (call.now - num(s, "LastRecoveryTime")) / kFoodEvery;
    if (steps > 0) {
        s["FoodNum"] = std::min(kFoodLimit, num(s, "FoodNum") + steps);
        // The clock moves by the steps counted, not to the present, so the rest carries over: in
        // that example it becomes 2200 and 300 seconds already count towards the next food. It
        // also moves while the food is full, so a full store doesn't save up time.
        s["LastRecoveryTime"] = num(s, "LastRecoveryTime") + steps * kFoodEvery;
    }
    return s;
}

// Replaces the whole "fleet" state, so `s` has to be the complete object from `voyageOf`, not a
// part of it.
void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, "fleet", s);
}

// Rows are areas and columns are qualities, both counted from 1: `grid(2)` holds 2 * 3 * 4 = 24
// for area 3, quality 4. `attack` works out its score by the same product, so a change here must
// be made there too.
json::array grid(std::int64_t base) {
    json::array out;
    for (int a = 1; a <= 5; ++a) {
        json::array row;
        for (int q = 1; q <= 5; ++q) row.push_back(base * a * q);
        out.push_back(std::move(row));
    }
    return out;
}

// Built afresh on each call, and used both as the client's configuration and as the source of the
// award in `attack`. Awards depend on quality alone, so the five area rows are alike.
// `UnlockRequireNum` has four entries, one for each step from an area to the next.
json::object activityCfg() {
    json::array awards;
    for (int a = 1; a <= 5; ++a) {
        json::array row;
        for (int q = 1; q <= 5; ++q)
            row.push_back(json::object{{"Discoverer", json::array{json::array{2, 1000 * q}, json::array{577, 1}}},
                                       {"Member", json::array{json::array{2, 500 * q}}},
                                       {"AwardBox", q >= 4 ? 1 : 0}});
        awards.push_back(std::move(row));
    }
    return {{"NormalItems", json::array{json::array{2, 1000}, json::array{3, 1000}}},
            {"UnusualItems", json::array{json::array{577, 1}, json::array{578, 1}}},
            {"UnlockRequireNum", json::array{kUnlockKills, kUnlockKills, kUnlockKills, kUnlockKills}},
            {"PirateKillScore", grid(2)},
            {"PirateKillAward", std::move(awards)}};
}

// Returns the refusal to send, or nothing when the handler may go on and dereference `role`.
// Handlers that play the voyage pass `running` as true; entering, reading and opening boxes pass
// false.
std::optional<json::object> openRole(Call& call, std::optional<Role>& role, bool running) {
    return activityWindows::openRole(call, role, kName, running);
}

std::optional<json::object> needTeam(Call& call, const Role& role) {
    if (!teams::myTeamOf(call, role, teams::kFleet)) return refused(call, "请先加入舰队", "Join a fleet first.");
    return std::nullopt;
}

// Newest entries go in front, and the oldest falls off the end once there are more than 30.
void log(json::object& s, json::object entry) {
    auto& logs = s["Logs"].as_array();
    logs.insert(logs.begin(), json::value(std::move(entry)));
    if (logs.size() > 30) logs.pop_back();
}

// Copies the shared fields from `s` as it stands now, so it has to be called after the handler's
// last change. These keys overwrite any of the same name in `more`.
json::object withState(const json::object& s, json::object more) {
    for (const char* key : {"FoodNum", "LastRecoveryTime", "CurrentAreaId", "CurrentEvent", "BuffList"})
        more[key] = s.at(key);
    return done(std::move(more));
}

// Counts on from area 1 and stops at the first area with fewer than three kills, so kills further
// on can't skip a closed one: 3, 4, 1, 0, 0 opens area 3. The last entry isn't tested, which keeps
// the result at 5 or below.
std::int64_t openArea(const json::object& s) {
    std::int64_t open = 1;
    const auto& kills = s.at("KillBossNum").as_array();
    for (std::size_t i = 0; i + 1 < kills.size() && kills[i].to_number<std::int64_t>() >= kUnlockKills; ++i) ++open;
    return open;
}

// A message that is gone, or that lacks either nested object, counts as closed just like one whose
// fields don't fit.
bool aidOpen(const Call& call, const Role& role, std::int64_t msgId) {
    const auto msg = social::worldMessage(call, role.serverId, msgId);
    if (!msg) return false;
    const auto* ext = msg->if_contains("ext");
    const auto* aid = msg->if_contains("TeamRecord");
    if (!ext || !ext->is_object() || !aid || !aid->is_object()) return false;
    return social::numberIn(ext->get_object(), "Type") == 12 && social::numberIn(aid->get_object(), "IsInvalid") == 0 &&
           social::numberIn(aid->get_object(), "RemainBlood") > 0;
}

// 13053
json::object enter(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    auto s = voyageOf(call, *role);
    // Saved before the aid check, so a first visit keeps its new state even when the answer is
    // Status 1.
    save(call, *role, s);
    if (call.data.contains("MsgId") && !aidOpen(call, *role, call.number("MsgId"))) return done({{"Status", 1}});
    json::object out{{"Status", 0},
                     {"Overlord", json::object{}},
                     {"UnOpenBoxNum", std::int64_t(s.at("Boxes").as_array().size())},
                     {"UnOpenBoxInfo", s.at("Boxes")},
                     {"IsHaveCreateTeam", teams::hasCreated(call, *role, teams::kFleet) ? 1 : 0},
                     {"MyScore", teams::addScore(call, *role, teams::kFleet, 0)},
                     {"KillPirateNum", s.at("KillPirateNum")},
                     {"KillBossNum", s.at("KillBossNum")},
                     {"QuitTime", teams::quitTimeOf(call, *role, teams::kFleet)}};
    if (auto team = teams::myTeamOf(call, *role, teams::kFleet)) out["MyTeam"] = std::move(*team);
    if (call.number("IsNeedCfg") == 1) out["ActivityCfg"] = activityCfg();
    return withState(s, std::move(out));
}

// 13054
json::object setSail(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    if (auto no = needTeam(call, *role)) return *no;
    auto s = voyageOf(call, *role);
    const std::int64_t area = call.number("AreaId", 1);
    if (area < 1 || area > openArea(s)) return refused(call, "海域未解锁", "That sea is not open yet.");
    s["CurrentAreaId"] = area;
    // Restarts the search cycle, so the first search of a voyage meets a pirate of quality 1.
    // `NextEventId` isn't reset, which keeps event ids from repeating across voyages while older
    // pirates are still under observation.
    s["Searches"] = 0;
    teams::setVoyage(call, *role, teams::kFleet, 1);
    log(s, {{"Type", 12}, {"Nickname", role->name}, {"AreaId", area}, {"Time", call.now}});
    save(call, *role, s);
    return withState(s, {{"MyScore", teams::addScore(call, *role, teams::kFleet, 0)},
                         {"IsObservationFull", s.at("ObservationList").as_array().size() >= kObserveLimit ? 1 : 0},
                         {"ObservationNum", std::int64_t(s.at("ObservationList").as_array().size())}});
}

// 13055
json::object search(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    if (auto no = needTeam(call, *role)) return *no;
    auto s = voyageOf(call, *role);
    if (num(s, "CurrentAreaId") < 1) return refused(call, "请先出海", "Set sail first.");
    if (num(s, "FoodNum") < 1) return refused(call, "粮草不足", "Not enough food.");
    s["FoodNum"] = num(s, "FoodNum") - 1;
    // `Searches` decides what is met and restarts with each voyage, while `NextEventId` only names
    // the event and keeps rising.
    const std::int64_t n = num(s, "Searches") + 1, id = num(s, "NextEventId");
    s["Searches"] = n;
    s["NextEventId"] = id + 1;
    const std::int64_t area = num(s, "CurrentAreaId");
    // The event keeps the area it was met in, so a watched pirate killed later still counts for
    // that area, even after the role has sailed elsewhere.
    json::object event{{"EventId", id}, {"AreaId", area}, {"LastAttackTime", 0}};
    if (n % 2 == 1) {
        // Searches 1, 3, 5, 7 and 9 give qualities 1 to 5, and search 11 starts again at 1, since
        // 11 / 2 = 5 and 5 % 5 + 1 = 1.
        const std::int64_t quality = (n / 2) % 5 + 1;
        event["EventType"] = 2;
        event["Quality"] = quality;
        event["NameId"] = (id - 1) % 100 + 1;
        // With 60 damage an attack, a pirate falls after as many attacks as its quality: quality 3
        // goes from 180 to 120, 60 and 0.
        event["CurrentBlood"] = 60 * quality;
        event["AllBlood"] = 60 * quality;
        event["Discoverer"] = role->name;
    } else {
        event["EventType"] = 1;
        // Search 2 gives type 1, search 4 type 2, search 6 type 1 again.
        event["DetailedEventType"] = (n / 2) % 2 == 1 ? 1 : 2;
        event["NameId"] = (id - 1) % 20 + 1;
    }
    // Replaces whatever event was there, so a pirate neither killed nor moved to the observation
    // list is lost with the next search.
    s["CurrentEvent"] = event;
    save(call, *role, s);
    json::object out;
    if (call.number("IsNeedObNum") == 1)
        out["ObservationNum"] = std::int64_t(s.at("ObservationList").as_array().size());
    return withState(s, std::move(out));
}

// The pointer leads into `s`, so changes through it are saved with the voyage, but it dies when
// that event is erased or replaced. An `eventId` of 0 matches an empty `CurrentEvent`, so callers
// must check `EventType` as well as null.
json::object* eventOf(json::object& s, std::int64_t eventId, bool observed) {
    if (!observed) {
        auto& e = s["CurrentEvent"].as_object();
        return num(e, "EventId") == eventId ? &e : nullptr;
    }
    for (auto& e : s["ObservationList"].as_array())
        if (num(e.as_object(), "EventId") == eventId) return &e.as_object();
    return nullptr;
}

// 13058
json::object attack(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    if (auto no = needTeam(call, *role)) return *no;
    auto s = voyageOf(call, *role);
    const bool observed = call.number("IsObservation") == 1;
    auto* event = eventOf(s, call.number("EventId"), observed);
    if (!event || num(*event, "EventType") != 2) return refused(call, "海盗不存在", "No such pirate.");
    // Stops at 0, because the kill branch tests for exactly 0.
    const std::int64_t blood = std::max<std::int64_t>(0, num(*event, "CurrentBlood") - kDamage);
    (*event)["CurrentBlood"] = blood;
    (*event)["LastAttackTime"] = call.now;
    json::object out{{"Status", 0}, {"CurrentBlood", blood}, {"LastAttackTime", call.now}};
    if (blood == 0) {
        // Clamping keeps both values within the 5 by 5 award table and the five kill counters,
        // which are indexed from 0.
        const std::int64_t area = std::clamp<std::int64_t>(num(*event, "AreaId"), 1, 5);
        const std::int64_t quality = std::clamp<std::int64_t>(num(*event, "Quality"), 1, 5);
        // `award` below is a reference into this object, so it must stay a local that outlives the
        // grant.
        const auto cfg = activityCfg();
        const auto& award =
            cfg.at("PirateKillAward").as_array()[std::size_t(area - 1)].as_array()[std::size_t(quality - 1)];
        json::array remain;
        economy::grant(call, *role, economy::awardsOf(award.as_object().at("Discoverer")), remain);
        out["RemainList"] = std::move(remain);
        // Same product as `PirateKillScore`: area 2, quality 4 gives 2 * 4 * 2 = 16.
        const std::int64_t score = area * quality * 2;
        out["MyScore"] = teams::addScore(call, *role, teams::kFleet, score);
        auto& kills = s["KillBossNum"].as_array()[std::size_t(area - 1)];
        kills = kills.to_number<std::int64_t>() + 1;
        s["KillPirateNum"] = num(s, "KillPirateNum") + 1;
        // The same threshold sets `AwardBox` in `activityCfg`, so the two must change together.
        if (quality >= 4) {
            json::object box{
                {"ItemId", 50003}, {"GetTime", call.now}, {"BoxId", "box" + std::to_string(num(s, "NextEventId"))}};
            s["Boxes"].as_array().push_back(box);
            out["AwardBox"] = json::array{box};
        }
        log(s, {{"Type", 2},
                {"KillerName", role->name},
                {"Quality", quality},
                {"Award", json::array{2}},
                {"Time", call.now}});
        // Removing the pirate comes last because either branch ends the life of `event`; area and
        // quality were copied out before. In the list, only the pirate just killed can have no
        // blood left.
        if (observed) {
            auto& list = s["ObservationList"].as_array();
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const json::value& e) { return num(e.as_object(), "CurrentBlood") == 0; }),
                       list.end());
        } else {
            s["CurrentEvent"] = json::object{};
        }
    }
    // Reached by a plain hit too, so a wounded pirate keeps its lower blood for the next attack.
    save(call, *role, s);
    return withState(s, std::move(out));
}

// 13059
json::object closeEvent(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    auto s = voyageOf(call, *role);
    s["CurrentEvent"] = json::object{};
    save(call, *role, s);
    return withState(s, {});
}

// 13060
json::object actOnEvent(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    if (auto no = needTeam(call, *role)) return *no;
    auto s = voyageOf(call, *role);
    // A copy, so its fields stay readable whatever happens to `CurrentEvent` afterwards.
    const auto event = s.at("CurrentEvent").as_object();
    if (num(event, "EventType") != 1) return refused(call, "没有可处理的事件", "Nothing to act on.");
    json::object out;
    json::array remain;
    // Type 1 pays only in score and leaves `RemainList` empty; otherwise 500 of item 3 is granted
    // at once.
    if (num(event, "DetailedEventType") == 1) {
        out["MyScore"] = teams::addScore(call, *role, teams::kFleet, 5);
        log(s, {{"Type", 11},
                {"Nickname", role->name},
                {"AreaId", event.at("AreaId")},
                {"AddScore", 5},
                {"Time", call.now}});
    } else {
        economy::grant(call, *role, {{.itemId = 3, .num = 500}}, remain);
        log(s, {{"Type", 8},
                {"Nickname", role->name},
                {"AreaId", event.at("AreaId")},
                {"NameId", event.at("NameId")},
                {"Award", json::array{3}},
                {"Time", call.now}});
    }
    out["RemainList"] = std::move(remain);
    // Clearing the event before the save keeps it from being paid twice.
    s["CurrentEvent"] = json::object{};
    save(call, *role, s);
    return withState(s, std::move(out));
}

// 13061
json::object observe(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    auto s = voyageOf(call, *role);
    // Has to be a copy: it goes into the list with its current blood before `CurrentEvent` is
    // emptied. The pirate is moved, not doubled.
    const auto event = s.at("CurrentEvent").as_object();
    if (num(event, "EventType") != 2) return refused(call, "只能观察海盗", "Only pirates can be watched.");
    auto& list = s["ObservationList"].as_array();
    // Event ids start at 1, so 0 can mean that nothing is to be replaced.
    if (const auto replace = call.number("ReplaceEventId"); replace != 0)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const json::value& e) { return num(e.as_object(), "EventId") == replace; }),
                   list.end());
    // Checked after the removal: with three watched, a matching `ReplaceEventId` leaves two and
    // the new pirate fits, while an unknown id leaves three and is refused. The refusal doesn't
    // save, so nothing removed above is lost.
    if (list.size() >= kObserveLimit) return refused(call, "观察位已满", "No watch place is free.");
    list.push_back(event);
    s["CurrentEvent"] = json::object{};
    save(call, *role, s);
    return withState(s, {});
}

// 13057
json::object observations(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    const auto s = voyageOf(call, *role);
    return withState(
        s, {{"ObservationList", s.at("ObservationList")}, {"MyScore", teams::addScore(call, *role, teams::kFleet, 0)}});
}

// With an `id` it opens that one box and ignores `kind`; without one it opens every box of the
// kind until the keys run out. Three boxes 50003 and two keys give two opened boxes and one kept.
json::object openBoxes(Call& call, Role& role, json::object& s, std::int64_t kind, std::optional<std::string> id) {
    auto& boxes = s["Boxes"].as_array();
    json::array remain;
    std::int64_t opened = 0;
    for (auto it = boxes.begin(); it != boxes.end();) {
        const auto& b = it->as_object();
        std::string boxId;
        if (const auto* v = b.if_contains("BoxId")) jsondetail::readString(*v, boxId);
        const bool match = id ? boxId == *id : num(b, "ItemId") == kind;
        if (!match) {
            ++it;
            continue;
        }
        const std::int64_t boxKey = num(b, "ItemId") == 50003 ? 577 : 578;
        // The key is paid before anything is given. Running out ends the loop but keeps what was
        // opened so far.
        if (!economy::spend(call, role, boxKey, 1, remain)) break;
        economy::grant(call, role, {{.itemId = 2, .num = 2000}}, remain);
        s["FoodNum"] = std::min(kFoodLimit, num(s, "FoodNum") + 2);
        // Has to come before the erase, since `b` refers to the box about to be removed.
        log(s, {{"Type", 4},
                {"Nickname", role.name},
                {"BoxType", b.at("ItemId")},
                {"Award", json::array{2}},
                {"Time", call.now}});
        // `erase` returns the next box, so the iterator moves on here without a step of its own.
        it = boxes.erase(it);
        ++opened;
        if (id) break;
    }
    // Also the answer when no box matched. Nothing was spent or changed in that case, so there is
    // nothing to save.
    if (opened == 0) return refused(call, "钥匙不足", "You have no key for that box.");
    save(call, role, s);
    return withState(s, {{"RemainList", std::move(remain)}});
}

// 13052
json::object openBox(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    auto s = voyageOf(call, *role);
    return openBoxes(call, *role, s, 0, call.text("BoxId"));
}

// 13056
json::object openKind(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    auto s = voyageOf(call, *role);
    return openBoxes(call, *role, s, call.number("BoxType"), std::nullopt);
}

// 13063
json::object logs(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    return done({{"LogList", voyageOf(call, *role).at("Logs")}});
}

// 13051 and 13064: what the fleet and its voyage stand at.
json::object query(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    return withState(voyageOf(call, *role), {});
}

// Adds its marks to the poll answer only while the activity is running: one when the food is full,
// one when unopened boxes wait. It is asked often and must stay free of changes, so it doesn't
// save.
void fleetPoll(Call& call, const Role& role, json::object& keys) {
    if (activityWindows::phaseOf(call, role, kName) != "running") return;
    const auto s = voyageOf(call, role);
    if (num(s, "FoodNum") >= kFoodLimit) keys["SeaKingFood"] = 1;
    if (!s.at("Boxes").as_array().empty()) keys["SeaKingItemAward"] = 1;
}

}  // namespace

// Ties the request codes to their handlers and adds `fleetPoll` to the shared poll. Two codes lead
// to `query`, so a change there affects both.
void fightPirate(Registry& registry) {
    registry.pollShare("fightPirate", fleetPoll);
    registry.actions(game::kService, {{"13051", query},
                                      {"13052", openBox},
                                      {"13053", enter},
                                      {"13054", setSail},
                                      {"13055", search},
                                      {"13056", openKind},
                                      {"13057", observations},
                                      {"13058", attack},
                                      {"13059", closeEvent},
                                      {"13060", actOnEvent},
                                      {"13061", observe},
                                      {"13063", logs},
                                      {"13064", query}});
}

}  // namespace ost::standin::actions
