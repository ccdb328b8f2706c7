/*
 * Keeps the state of a horse race activity in one JSON record and runs the race through server
 * actions. setActivityData stores the configuration and derives times, stage awards and stage
 * distances; action19201 then enters the race, dropping the rest of the record and filling in
 * settings, scores and position. Race actions pass through sendRace, where a hint can end the
 * handling before anything is stored, and several refresh the shared scores through latestData.
 * Track items form a queue of groups that action19202 extends, removeItem1 shortens at the front
 * and action19205 starts anew. The configuration must come first and entry second, since later
 * steps read what those stored.
 */
#include "modules/activities/horseRaceMod.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/teamActivity.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

std::int64_t num(const json::value* v) { return teamNumber(v, 0); }

// A double is returned directly because num yields an integer and would lose the fraction; other
// values go through num.
double real(const json::value* v) {
    if (!v) return 0;
    if (const auto* d = v->if_double()) return *d;
    return double(num(v));
}

// Positions count from 1: in a list of three, 1 gives the first element, while 0 and 4 give null.
// A negative number cast to size_t becomes huge and fails the upper bound too.
const json::value* at(const json::value* list, std::size_t position) {
    const auto* a = list ? list->if_array() : nullptr;
    return a && position >= 1 && position <= a->size() ? &(*a)[position - 1] : nullptr;
}

// Gives a copy, so a loop over it isn't disturbed by changes to record_. A missing value or one of
// another type gives an empty array, and the loop simply doesn't run.
json::array arrayOf(const json::value* v) { return v && v->is_array() ? v->get_array() : json::array{}; }

// These keys survive entry in action19201. They come from the configuration, which the entry
// answer doesn't resend, so a new key derived in setActivityData must be added here or it is lost
// on entry.
constexpr const char* kKeptOnEntry[] = {"tTime", "tActivity", "activityId", "activityType", "tStageAward", "tMeter"};
constexpr const char* kAwardKeys[] = {"HorseRaceAchievementSingle", "HorseRaceAchievementServer", "HorseRaceRoleRank",
                                      "HorseRaceTeamRank"};

}  // namespace

void HorseRaceMod::init() { record_.clear(); }

std::int64_t HorseRaceMod::now() const { return mod<session::DataMod>().getNowTime(); }

std::int64_t HorseRaceMod::cfgTime(std::string_view key) const { return num(teamField(getData("tActivity"), key)); }

json::value HorseRaceMod::activityId() const {
    const auto* id = getData("activityId");
    return id ? *id : json::value(nullptr);
}

// Null until action19201 has stored a team; requests then still carry the TeamId field, as null.
json::value HorseRaceMod::teamId() const {
    const auto* id = teamField(getData("tTeam"), "TeamId");
    return id ? *id : json::value(nullptr);
}

double HorseRaceMod::env(std::string_view key, double fallback) const {
    const auto v = mod<session::DataMod>().getEnvCfg<double>(key);
    return v.value_or(fallback);
}

json::value HorseRaceMod::envValue(std::string_view key) const {
    return mod<session::DataMod>().getEnvCfg<json::value>(key).value_or(json::value(nullptr));
}

// The record has room for one activity, so if the map holds several objects, the last one in its
// order stays. Entries that are no objects are ignored.
void HorseRaceMod::setActivityData(const json::object& cfgMap) {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    for (const auto& kv : cfgMap) {
        if (!kv.value().is_object()) continue;
        json::object cfg = kv.value().get_object();
        std::int64_t id = 0;
        // The id comes from the map key. A key that reads as an integer is stored as a number, so
        // "12" becomes 12; another key stays text.
        cfg["ActivityId"] = jsondetail::keyToInteger(kv.key(), id) ? json::value(id) : json::value(kv.key());
        cfg["foodShopData"] = cfg.contains("VitalityItemConfs") ? cfg.at("VitalityItemConfs") : json::array{};
        record_["activityId"] = cfg["ActivityId"];
        record_["activityType"] = cfg.contains("ActivityType") ? cfg.at("ActivityType") : json::value(kKind);
        record_["tActivity"] = std::move(cfg);
    }
    if (!hasActivity()) return;
    // Cuts five characters from position 5, so a text in the form YYYY-MM-DD becomes MM/DD. A text
    // shorter than ten characters is kept whole, and without the secToDate hook the result is
    // empty.
    const auto monthDay = [&](std::string_view key) {
        std::string date = secToDate ? secToDate(cfgTime(key)) : std::string();
        std::string out = date.size() >= 10 ? date.substr(5, 5) : date;
        std::replace(out.begin(), out.end(), '-', '/');
        return out;
    };
    // The names shift here: offTime and offDate come from EndDate, when play stops, while endTime
    // and endDate come from DisappearDate, when the activity itself is over.
    record_["tTime"] = json::object{{"offTime", cfgTime("EndDate")},
                                    {"endTime", cfgTime("DisappearDate")},
                                    {"startDate", monthDay("StartDate")},
                                    {"offDate", monthDay("EndDate")},
                                    {"endDate", monthDay("DisappearDate")}};
    json::array awards, meters;
    // Both lists get one element per stage, even where a field is missing, so the same position
    // means the same stage in tStageAward and tMeter. getAward depends on that.
    for (const auto& stage : arrayOf(teamField(getData("tActivity"), "StageConf"))) {
        awards.push_back(json::array{json::value(arrayOf(teamField(&stage, "TrackAwards"))),
                                     json::value(arrayOf(teamField(&stage, "NpcHorseAward")))});
        const auto* d = teamField(&stage, "Distance");
        meters.push_back(d ? *d : json::value(0));
    }
    record_["tStageAward"] = std::move(awards);
    record_["tMeter"] = std::move(meters);
}

// Both bounds are exclusive: at exactly StartDate or DisappearDate the result is false.
bool HorseRaceMod::isActivity() const {
    if (!hasActivity()) return false;
    const auto t = now();
    return cfgTime("StartDate") < t && t < cfgTime("DisappearDate");
}

// Ends earlier than isActivity. With start 100, end 200 and disappearance 300, time 150 is play
// time, while 250 is still within the activity but no longer play time.
bool HorseRaceMod::isPlayTime() const {
    if (!hasActivity()) return false;
    const auto t = now();
    return cfgTime("StartDate") < t && t < cfgTime("EndDate");
}

// Checks no upper bound, so it stays true after DisappearDate for as long as the activity is held.
bool HorseRaceMod::isAwardTime() const { return hasActivity() && now() > cfgTime("EndDate"); }

bool HorseRaceMod::isRedPoint() const {
    // Asked by the red-point module itself, also while it is being made: then nothing is lit yet.
    const auto* points = client().registry().find<session::RedPointMod>();
    if (!points || !points->getRedPoint("Hor")) return false;
    // Before award time the "Hor" point alone is enough. Afterwards one of the four award points
    // must be lit as well.
    if (!isAwardTime()) return true;
    return std::any_of(std::begin(kAwardKeys), std::end(kAwardKeys),
                       [&](const char* k) { return points->getRedPoint(k); });
}

// Drops the front group, a whole array of items and not a single one. Does nothing when the queue
// is missing or empty.
void HorseRaceMod::removeItem1() {
    if (auto* items = record_.if_contains("tItem"); items && items->is_array() && !items->get_array().empty())
        items->get_array().erase(items->get_array().begin());
}

// Looks for the tier with RankType 0 that begins at rank 1 and returns the third element of its
// first award that has one: [5, 1, 77] gives 77. Awards with fewer elements are passed over, and
// nullopt means no match.
std::optional<std::int64_t> HorseRaceMod::getMinisterId() const {
    for (const auto& tier : arrayOf(teamField(getData("tActivity"), "RankConfs"))) {
        if (num(teamField(&tier, "RankType")) != 0 || num(teamField(&tier, "BeginRank")) != 1) continue;
        for (const auto& award : arrayOf(teamField(&tier, "Award")))
            if (const auto* third = at(&award, 3)) return num(third);
    }
    return std::nullopt;
}

// Returns the award of a stage newly reached at this meter, or nullopt when there is none. An
// empty array is different: the stage was reached, but no award is held for it.
std::optional<json::array> HorseRaceMod::getAward(double meter, bool catchUp) {
    const auto meters = arrayOf(getData("tMeter"));
    const std::size_t n = meters.size();
    if (n == 0) return std::nullopt;
    auto& archive = mod<session::ArchiveMod>();
    // The number of the last stage awarded, counted from 1, with 0 for none. It lives in the
    // archive and not in record_, so clearing the record doesn't reset it.
    const std::int64_t s = archive.get<std::int64_t>(kStageKey).value_or(0);
    const auto d = [&](std::size_t k) { return real(&meters[k - 1]); };
    std::size_t reached = 0;
    // Needs an exact hit on a stage distance. The comparison with s stops the same stage from
    // being awarded again while the meter stays there.
    for (std::size_t k = 1; k <= n && !reached; ++k)
        if (meter == d(k) && s != std::int64_t(k)) reached = k;
    if (!reached && catchUp) {
        // Catches a stage that was stepped over, but only the next one due. With distances 100,
        // 200, 300 and s = 0, meter 150 stops at j = 2 and gives stage 1; meter 250 stops at j =
        // 3, where s would have to be 1, and gives nothing. The break at the first larger distance
        // relies on ascending distances.
        for (std::size_t j = 1; j <= n; ++j)
            if (meter < d(j)) {
                if (j >= 2 && s == std::int64_t(j) - 2) reached = j - 1;
                break;
            }
        // Beyond the last distance the last stage is given whatever stage was saved, unless it was
        // the last one already: with distances up to 300, meter 350 and s = 1 give stage 3.
        if (!reached && s != std::int64_t(n) && meter > d(n)) reached = n;
    }
    if (!reached) return std::nullopt;
    // Saving the stage makes the call count once: at meter 200 with s = 1 stage 2 is returned, and
    // a repeat finds s = 2 and gives nullopt.
    archive.set(kStageKey, std::int64_t(reached));
    const auto* award = at(getData("tStageAward"), reached);
    json::array shown = award && award->is_array() ? award->get_array() : json::array{};
    record_["tAward"] = shown;
    auto& stage = record_["tStage"];
    if (!stage.is_object()) stage = json::object{};
    const auto* score = at(getData("tScoreStage"), reached);
    stage.get_object()["point"] = score ? *score : json::value(0);
    auto& present = record_["tPresent"];
    if (!present.is_array()) present = json::array{0, false, 0};
    auto& p = present.get_array();
    while (p.size() < 3) p.push_back(0);
    // tPresent holds the current place, the distance of the next stage and the number of stages
    // passed. reached counts from 1 but meters is indexed from 0, so meters[reached] is the
    // following stage; after the last stage the slot becomes false.
    p[1] = reached < n ? meters[reached] : json::value(false);
    p[2] = std::int64_t(reached);
    return shown;
}

// The result tells sendRace whether to stop. Types 1 and 2 return true and end the handling of the
// answer; type 3 raises the same event and a prompt but returns nullopt, so the answer is still
// stored. A missing or other type does nothing.
std::optional<bool> HorseRaceMod::dealHintData(const json::value* hint) {
    const auto* type = teamField(hint, "HintType");
    if (!type) return std::nullopt;
    const std::int64_t t = num(type);
    HorseRaceHintEvent e;
    e.hint = *hint;
    if (t == 1 || t == 2) {
        client().events().dispatchEvent("horseraceHintTip", e);
        return true;
    }
    if (t == 3) {
        client().events().dispatchEvent("horseraceHintTip", e);
        if (const auto& show = session::sessionHooks(client()).promptKey) show("Public_Team_Tip7");
    }
    return std::nullopt;
}

// Rebuilds tReport from scratch, so an empty or missing stream clears it. An entry with an Award
// becomes an item line with index 1, and one without becomes a ranch line with index 2 that ends
// in the level.
void HorseRaceMod::reports(const json::value* stream) {
    json::array out;
    for (const auto& e : arrayOf(stream)) {
        json::object r{{"player", teamField(&e, "NickName") ? *teamField(&e, "NickName") : json::value("")},
                       {"team", teamField(&e, "TeamName") ? *teamField(&e, "TeamName") : json::value("")}};
        if (const auto* award = teamField(&e, "Award")) {
            // The award is read as item id, then count: [7, 3] is three of item 7. An id without
            // item configuration gives an empty name.
            const auto* cfg = mod<ItemMod>().getItemCfg(num(at(award, 1)));
            r["item"] = cfg ? cfg->Name : std::string();
            r["num"] = num(at(award, 2));
            r["index"] = 1;
        } else {
            r["ranch"] =
                std::string(client().dictionaries().langFile("HorseRaceScene_HorseRaceTrackDialog_Text_Ranch")) +
                std::to_string(num(teamField(&e, "Level")));
            r["index"] = 2;
        }
        out.push_back(std::move(r));
    }
    record_["tReport"] = std::move(out);
}

void HorseRaceMod::action19201(Done done) {
    // The entry answer is read against the stage distances of a configuration: without one the race has ended.
    if (!hasActivity()) {
        if (const auto& show = session::sessionHooks(client()).promptKey) show("Public_EventEnd");
        return;
    }
    // Taken before done is moved into the handler. Arguments are evaluated in no fixed order, so
    // calling done.owner() inside the call could read a moved-from callback.
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(
        19201, {{"ActivityId", activityId()}},
        session::AnswerCallback(
            [this, done = std::move(done)](const json::value& answer) {
                const auto* a = answer.if_object();
                if (!a) return;
                // Copies the kept keys into a new object and swaps it in, so items, whips and
                // passes of an earlier race disappear without being listed one by one.
                json::object fresh;
                for (const char* key : kKeptOnEntry)
                    if (const auto* v = record_.if_contains(key)) fresh[key] = *v;
                record_ = std::move(fresh);
                const auto* team = a->if_contains("MyTeam");
                // The presence of the key decides, so a MyTeam that is null still counts as being
                // in a team.
                record_["isInTeam"] = team != nullptr;
                record_["isFirstTime"] = num(a->if_contains("IsCreateTeam"));
                record_["tPoint"] = json::array{num(a->if_contains("SingleScore")), num(a->if_contains("TeamScore"))};
                record_["tTeam"] = team ? *team : json::value(nullptr);
                record_["tScoreStage"] = envValue("HorseRaceStageScore");
                record_["tScore"] = envValue("HorseRaceScore");
                record_["horseDistance"] = env("HorseRaceAIHorseDistance");
                record_["energyPerBuff"] = env("HorseRaceEnergyPerBuff");
                record_["disappearMeter"] = env("HorseRaceDisappearMeter");
                const double speed = env("HorseRaceSpeed"), npcSpeed = env("HorseRaceNpcSpeed");
                // Testing for zero avoids a division by zero; the ratio is then 0. A speed of 5
                // gives 20 / 5 = 4.
                record_["speedRatio"] = speed != 0 ? 20 / speed : 0.0;
                record_["speedRatioAI"] = npcSpeed != 0 ? 10 / npcSpeed : 0.0;
                record_["boostRatio"] = env("HorseRaceBoostMeter") / 1000;
                record_["boostStrength"] = env("HorseRaceBoostStrength");
                record_["tStr"] = json::array{0, env("HorseRaceStrengthLimit")};
                const double place = real(a->if_contains("CurrentPlace"));
                const auto meters = arrayOf(getData("tMeter"));
                // These starting values hold when no stage lies ahead: the total distance as the
                // next goal and all stages counted as passed.
                json::array present{a->contains("CurrentPlace") ? a->at("CurrentPlace") : json::value(0),
                                    a->contains("StageTotalDistance") ? a->at("StageTotalDistance") : json::value(0),
                                    std::int64_t(meters.size())};
                // Finds the first stage beyond the current place. With distances 100, 200, 300 and
                // place 150 it stops at k = 1, giving 200 as the next goal and 1 stage passed;
                // place 200 gives 300 and 2, as a stage just reached counts as passed.
                for (std::size_t k = 0; k < meters.size(); ++k)
                    if (real(&meters[k]) > place) {
                        present[1] = meters[k];
                        present[2] = std::int64_t(k);
                        break;
                    }
                record_["tPresent"] = std::move(present);
                record_["tStage"] = json::object{{"point", 0}, {"meter", env("HorseRacePerMeter")}};
                auto& archive = mod<session::ArchiveMod>();
                // Writes 0 only when nothing is saved yet. Resetting it on each entry would let
                // getAward hand out stages again.
                if (!archive.getLocalDataBykey(kStageKey)) archive.set(kStageKey, 0);
                reports(a->if_contains("ItemStream"));
                done();
                // Raised after done, so listeners find the record filled. The result is ignored
                // here, unlike in sendRace: a hint doesn't hold back the entry data.
                dealHintData(a->if_contains("HintData"));
            },
            owner));
}

// store runs only if the answer is an object and its hint is not of type 1 or 2. The callers
// invoke done inside store, so in those cases done isn't called and a caller must not count on it.
void HorseRaceMod::sendRace(std::int64_t id, json::object request, std::function<void(const json::object&)> store,
                            Owner owner) {
    mod<session::NetProtocol>().action(id, std::move(request),
                                       session::AnswerCallback(
                                           [this, store = std::move(store)](const json::value& answer) {
                                               if (dealHintData(teamField(&answer, "HintData")).value_or(false)) return;
                                               if (const auto* a = answer.if_object()) store(*a);
                                           },
                                           owner));
}

json::object HorseRaceMod::trackItem(const json::object& conf) const {
    const std::int64_t ball = num(conf.if_contains("BallType"));
    const std::int64_t score = num(conf.if_contains("ScoreType"));
    const std::int64_t place = num(conf.if_contains("Place"));
    json::object item;
    // A ball goes before a score, and a score before an ordinary item. BallType 0 with ScoreType 2
    // gives index 3 and id 2, and num is then the second entry of tScore. action19203 reads the
    // same index to build its request.
    item["index"] = ball != 0 ? 2 : score != 0 ? 3 : 1;
    item["id"] = ball != 0 ? ball : score != 0 ? score : num(conf.if_contains("ItemId"));
    // The clamp turns a negative score type into position 0, for which at returns null, so no
    // entry is read.
    item["num"] = score != 0 && ball == 0 ? num(at(getData("tScore"), std::size_t(std::max<std::int64_t>(score, 0))))
                                          : num(conf.if_contains("ItemNum"));
    item["lane"] = num(conf.if_contains("Lane"));
    // Gives the position within a 100-meter section, moved up by 100: place 250 becomes 150 and
    // 300 becomes 100. The range is 100 to 199, and oMeter keeps the full place.
    item["meter"] = floorMod(place, 100) + 100;
    item["oMeter"] = place;
    return item;
}

// Adds to the end of the queue and keeps the groups already there; a caller that wants a fresh
// track must empty tItem first.
void HorseRaceMod::appendTrackItems(const json::value* itemConf) {
    auto& items = record_["tItem"];
    if (!items.is_array()) items = json::array{};
    for (const auto& group : arrayOf(itemConf)) {
        json::array made;
        for (const auto& conf : arrayOf(&group))
            if (const auto* o = conf.if_object()) made.push_back(trackItem(*o));
        // Orders a group by its position in the section. The stable sort keeps items at the same
        // meter in the order in which the server sent them.
        std::stable_sort(made.begin(), made.end(), [](const json::value& x, const json::value& y) {
            return num(teamField(&x, "meter")) < num(teamField(&y, "meter"));
        });
        // An empty group is pushed as well, so the queue has one entry per group sent and
        // removeItem1 stays in step with them.
        items.get_array().push_back(std::move(made));
    }
}

// Without a LatestData object the scores, members and energy stay as they were.
void HorseRaceMod::latestData(const json::object& answer) {
    const auto* latest = answer.if_contains("LatestData");
    if (!latest || !latest->is_object()) return;
    const auto& l = latest->get_object();
    record_["tHint"] = l.contains("HintData") ? l.at("HintData") : json::value(nullptr);
    const double perBuff = real(getData("energyPerBuff"));
    // Converts the slot value into buffs: 30 with 10 per buff gives 3. energyPerBuff is stored on
    // entry, and if it is missing or zero the energy is 0.
    record_["energy"] = perBuff != 0 ? real(l.if_contains("EnergySLot")) / perBuff : 0.0;
    record_["buffNum"] = num(l.if_contains("Buff"));
    json::array members;
    // The team score is added up from the members' points and replaces the one from entry, so
    // points of 10, 20 and 5 give 35.
    std::int64_t sum = 0;
    for (const auto& m : arrayOf(l.if_contains("TeamScoreInfoList"))) {
        const auto field = [&](const char* k) { return teamField(&m, k) ? *teamField(&m, k) : json::value(nullptr); };
        sum += num(teamField(&m, "Point"));
        members.push_back(json::object{{"name", field("NickName")},
                                       {"rid", field("RoleId")},
                                       {"point", num(teamField(&m, "Point"))},
                                       {"lv", field("Lv")},
                                       {"vipLv", field("VipLv")},
                                       {"avatar", field("ChatAvatar")},
                                       {"figure", field("Figure")},
                                       {"fashionId", field("DressList")}});
    }
    // Highest points first; members with equal points keep the server's order.
    std::stable_sort(members.begin(), members.end(), [](const json::value& x, const json::value& y) {
        return num(teamField(&x, "point")) > num(teamField(&y, "point"));
    });
    record_["tMember"] = std::move(members);
    record_["tPoint"] = json::array{num(l.if_contains("SelfScore")), sum};
    auto& strength = record_["tStr"];
    // Only a missing tStr is rebuilt with its limit. Otherwise the limit stored on entry stays in
    // the second slot and just the remaining strength in the first changes.
    if (!strength.is_array()) strength = json::array{0, env("HorseRaceStrengthLimit")};
    auto& s = strength.get_array();
    if (s.empty()) s.push_back(0);
    s[0] = num(l.if_contains("RemainVitality"));
}

std::int64_t HorseRaceMod::whips() const { return mod<ItemMod>().getItemCount(kWhip); }

void HorseRaceMod::action19202(TrackOptions options, Done done) {
    const Owner owner = done.owner();
    sendRace(
        19202,
        {{"ActivityId", activityId()},
         {"TeamId", teamId()},
         {"IsPause", options.isPause},
         {"IsRecover", options.isRecover ? 1 : 0},
         {"notLoading", options.notLoading}},
        [this, done = std::move(done)](const json::object& a) {
            if (const auto* t = a.if_contains("LastRecoveryTime")) record_["lastRecoveryTime"] = *t;
            // Must be stored before the NPC is read, because its meter is relative to this place:
            // NpcPlace 350 with CurrentPlace 300 gives 50. A missing place counts as 0.
            record_["meter"] = a.contains("CurrentPlace") ? a.at("CurrentPlace") : json::value(0);
            appendTrackItems(a.if_contains("ItemConf"));
            latestData(a);
            const auto* npc = a.if_contains("NpcConf");
            // Lane 0 or a missing lane means there is no NPC; tAI then becomes false, which also
            // removes one from an earlier answer.
            if (npc && num(teamField(npc, "NpcLane")) != 0) {
                json::array npcItems;
                // Only the first element of an entry is used, and entries that are empty or no
                // arrays are left out.
                for (const auto& e : arrayOf(teamField(npc, "NpcItemConf")))
                    if (const auto* first = at(&e, 1)) npcItems.push_back(*first);
                record_["tAI"] = json::object{
                    {"isAI", true},
                    {"lane", num(teamField(npc, "NpcLane"))},
                    {"tItem", std::move(npcItems)},
                    {"meter", real(teamField(npc, "NpcPlace")) - real(getData("meter"))},
                    {"name",
                     std::string(client().dictionaries().langFile("HorseRaceScene_HorseRaceTrackDialog_Text_AIHorse"))},
                    {"isRun", teamField(npc, "IsNpcBeginRun") ? *teamField(npc, "IsNpcBeginRun") : json::value(0)},
                    {"isNew", num(teamField(npc, "IsNew")) == 1}};
            } else {
                record_["tAI"] = false;
            }
            auto& present = record_["tPresent"];
            if (!present.is_array()) present = json::array{0, false, 0};
            if (present.get_array().empty()) present.get_array().push_back(0);
            // Updates the place only; the next stage and the count of stages passed change in
            // getAward. record_["meter"] was set above, so this lookup inserts nothing and the
            // reference present stays valid.
            present.get_array()[0] = record_["meter"];
            record_["tWhip"] = json::array{whips(), 1};
            done();
        },
        owner);
}

void HorseRaceMod::action19203(const json::object& item, Done done) {
    json::object request{{"ActivityId", activityId()}, {"TeamId", teamId()}};
    // An NPC is requested by a flag alone; its lane and items are not sent. Only a boolean true
    // counts, so track items, which have no isAI, take the other branch.
    if (const auto* ai = item.if_contains("isAI"); ai && ai->is_bool() && ai->get_bool()) {
        request["IsGetNpc"] = 1;
    } else {
        const std::int64_t index = num(item.if_contains("index"));
        const json::value id = item.contains("id") ? item.at("id") : json::value(0);
        // Reverses trackItem: index 2 sends the id as a ball, 3 as a score, and another value
        // sends id and count, so index 1 with id 7 and num 3 becomes ItemAward [7, 3].
        if (index == 2)
            request["BallType"] = id;
        else if (index == 3)
            request["ScoreType"] = id;
        else
            request["ItemAward"] = json::array{id, item.contains("num") ? item.at("num") : json::value(0)};
    }
    const Owner owner = done.owner();
    sendRace(
        19203, std::move(request),
        [this, done = std::move(done)](const json::object& a) {
            latestData(a);
            done();
        },
        owner);
}

// Stores nothing from the answer; done only signals that it came and that no hint stopped it.
void HorseRaceMod::action19204(Done done) {
    const Owner owner = done.owner();
    sendRace(
        19204, {{"ActivityId", activityId()}}, [done = std::move(done)](const json::object&) { done(); }, owner);
}

void HorseRaceMod::action19205(double meter, Callback<const std::optional<std::string>&> done) {
    const Owner owner = done.owner();
    sendRace(
        19205, {{"ActivityId", activityId()}, {"TeamId", teamId()}, {"BeginPlace", meter}},
        [this, done = std::move(done)](const json::object& a) {
            // Emptied first because appendTrackItems adds to what is there; the groups of the
            // answer then replace the old track.
            record_["tItem"] = json::array{};
            appendTrackItems(a.if_contains("ItemConf"));
            latestData(a);
            record_["tGainItems"] = a.contains("GainItems") ? a.at("GainItems") : json::value(json::array{});
            auto& whip = record_["tWhip"];
            // An existing entry keeps its second value and only the count is renewed. Otherwise
            // the pair starts with 1, as in action19202.
            if (!whip.is_array() || whip.get_array().empty())
                whip = json::array{whips(), 1};
            else
                whip.get_array()[0] = whips();
            std::optional<std::string> first;
            // Without a filled GetNpc object first stays empty, and a tPass from an earlier answer
            // remains in the record.
            if (const auto* npc = a.if_contains("GetNpc"); npc && npc->is_object() && !npc->get_object().empty()) {
                json::object pass;
                for (const auto& kv : npc->get_object()) {
                    // A value may be a list or a plain value: [5, 1] and 5 both give 5.
                    const auto* e = at(&kv.value(), 1);
                    pass[kv.key()] = e ? *e : kv.value();
                }
                first = std::string(npc->get_object().begin()->key());
                record_["tPass"] = std::move(pass);
            }
            done(first);
        },
        owner);
}

// Reads just the report stream from this answer; scores, items and position in the record are left
// alone.
void HorseRaceMod::action19206(double meter, std::int64_t lane, Done done) {
    const Owner owner = done.owner();
    sendRace(
        19206, {{"ActivityId", activityId()}, {"TeamId", teamId()}, {"CurrentPlace", meter}, {"Lane", lane}},
        [this, done = std::move(done)](const json::object& a) {
            reports(a.if_contains("ItemStream"));
            done();
        },
        owner);
}

void HorseRaceMod::getAwardRankList(Callback<const std::vector<HorseRaceRankTab>&> done) {
    const Owner owner = done.owner();
    // Copied before sending, so the tabs name the activity that was asked about even if the record
    // changes before the answer arrives.
    const json::value id = activityId();
    const std::int64_t type = num(getData("activityType"));
    mod<TeamActivityMod>().action12814(
        id, type,
        Callback<const json::value&>(
            [this, id, type, done = std::move(done)](const json::value& answer) {
                const auto* data = teamField(&answer, "RankData");
                // Read when the answer arrives, so the award tiers come from the configuration
                // held at that moment.
                const json::value confs = arrayOf(teamField(getData("tActivity"), "RankConfs"));
                const auto field = [&](const char* k) {
                    const auto* v = teamField(data, k);
                    return v ? *v : json::value(nullptr);
                };
                // The position in the vector is also the RankType sent on in tVariable: 0 is the
                // ranking by role and 1 the ranking by team.
                std::vector<HorseRaceRankTab> tabs(2);
                for (int t = 0; t < 2; ++t) {
                    auto& tab = tabs[std::size_t(t)];
                    tab.awardList = getRankAwardCfg(t, confs);
                    tab.isAwardTime = isAwardTime();
                    tab.tVariable = {{"ActivityId", id}, {"ActivityType", type}, {"RankType", t}};
                }
                tabs[0].myName = mod<session::RoleMod>().getNickName();
                tabs[0].hasGetAward = num(teamField(data, "GetRoleAward")) == 1;
                tabs[0].rankList = field("RoleRankList");
                tabs[0].myScore = field("RoleScore");
                tabs[0].myRank = field("RoleRank");
                // Without a team, or with a name that is no text, the dictionary's placeholder is
                // shown instead.
                const auto* teamName = teamField(getData("tTeam"), "TeamName");
                tabs[1].myName = teamName && teamName->is_string()
                                     ? std::string(teamName->get_string())
                                     : std::string(client().dictionaries().langFile("Ui_ActivityUi_Text_None"));
                tabs[1].hasGetAward = num(teamField(data, "GetTeamAward")) == 1;
                tabs[1].rankList = field("TeamRankList");
                tabs[1].myScore = field("TeamScore");
                tabs[1].myRank = field("TeamRank");
                done(tabs);
            },
            owner));
}

}  // namespace ost::modules
