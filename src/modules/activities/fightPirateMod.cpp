/*
 * Sends the pirate fleet's numbered requests and folds their answers into the activity record,
 * which the query methods further down read back. Apart from action13053, which handles its own
 * answer, an action goes through send: hint check, then a store step that updates the record and
 * may add gains to a copy of the answer, then the caller's callback with that copy. action13053
 * should come first, since it stores the team and the configuration that later requests, area
 * checks and award lookups depend on. Area unlocks found by action13055 wait in the record until
 * the next action13053 answer hands them over.
 */
#include "modules/activities/fightPirateMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "modules/activities/teamActivity.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// The pirate-ship pictures by area (rows) and picture id (columns): offset, scale and whether it faces left.
constexpr CorsairPlacement kPlacements[5][3] = {
    {{1, -120, 40, 0.8, false}, {2, -100, 30, 0.9, false}, {3, -80, 20, 1.0, false}},
    {{1, 120, 40, 0.8, true}, {2, 100, 30, 0.9, true}, {3, 80, 20, 1.0, true}},
    {{1, -60, -20, 0.8, false}, {2, -40, -30, 0.9, false}, {3, -20, -40, 1.0, false}},
    {{1, 60, -20, 0.8, true}, {2, 40, -30, 0.9, true}, {3, 20, -40, 1.0, true}},
    {{1, 0, 60, 0.85, false}, {2, 0, 50, 0.95, false}, {3, 0, 40, 1.1, false}},
};

// Callers pass the result of a field lookup straight in, so a null pointer is an expected argument
// here.
std::int64_t num(const json::value* v) { return teamNumber(v, 0); }

// Positions count from 1, as in the configuration lists: position 1 is element 0. A null list, a
// non-array, position 0 or a position past the end gives null, so calls can be nested for area and
// then quality without checks in between.
const json::value* at(const json::value* list, std::int64_t position) {
    const auto* a = list ? list->if_array() : nullptr;
    if (!a || position < 1 || std::size_t(position) > a->size()) return nullptr;
    return &(*a)[std::size_t(position - 1)];
}

// One row type serves three tables. The name lookups below each read just the name field that
// belongs to their table.
struct Named {
    std::int64_t Id = 0;
    std::string QualityName, PirateName, FloatEventName;
};
JSON_FIELDS(Named, Id, QualityName, PirateName, FloatEventName)

struct AreaRow {
    std::int64_t AreaId = 0, RequireNum = 0, AddNum = 0;
    std::string AreaName, OverlordName;
};
JSON_FIELDS(AreaRow, AreaId, RequireNum, AddNum, AreaName, OverlordName)

/// A text field of the sea tables, which hold dictionary keys.
std::string translated(const frame::Client& client, const std::string& key) {
    return key.empty() ? key : std::string(client.dictionaries().langFile(key));
}

// The sort is stable, so entries of the same area keep the order in which they were put into the
// list.
void sortByArea(json::array& list) {
    std::stable_sort(list.begin(), list.end(), [](const json::value& a, const json::value& b) {
        return num(teamField(&a, "AreaId")) < num(teamField(&b, "AreaId"));
    });
}

}  // namespace

// Resetting the counter makes the third search after init the first one that asks for the
// observation count.
void FightPirateMod::init() {
    ActivityModule::init();
    searchTimes_ = 0;
}

// The result tells send whether the answer is used up. True (types 1 and 2) drops the answer, so
// neither the store step nor the callback runs; nullopt lets it continue. Type 100, for instance,
// raises the event and its answer is still stored.
std::optional<bool> FightPirateMod::dealHintData(const json::value* hint) {
    const auto* type = teamField(hint, "HintType");
    if (!type) return std::nullopt;
    const std::int64_t t = num(type);
    const auto dispatch = [&] {
        HintTipEvent e;
        e.hint = *hint;
        client().events().dispatchEvent("hintTip", e);
    };
    if (t == 1 || t == 2) {
        dispatch();
        return true;
    }
    if (t == 3) {
        // The hook may be unset; then no prompt appears and the answer is processed all the same.
        if (const auto& show = session::sessionHooks(client()).promptKey) show("FightPirateScene_TeamListDialog_Tip7");
    } else if (t == 100 || t == 101) {
        dispatch();
    }
    return std::nullopt;
}

bool FightPirateMod::isRedPoint() const {
    // Asked by the red-point module itself, also while it is being made: then nothing is lit yet.
    const auto* points = client().registry().find<session::RedPointMod>();
    return points && (points->getRedPoint("SeaKingFood") || points->getRedPoint("SeaKingItemAward"));
}

// An unknown id becomes JSON null, so a request still carries the field.
json::value FightPirateMod::activityId() const {
    const auto* id = getActServerData("ActivityId");
    return id ? *id : json::value(nullptr);
}

json::value FightPirateMod::teamId() const {
    const auto* id = teamField(getActServerData("MyTeam"), "TeamId");
    return id ? *id : json::value(nullptr);
}

// This relies on action13053 writing null over MyTeam when an answer has no team; otherwise a
// fleet the player has left would still count.
bool FightPirateMod::hasTeam() const { return !teamId().is_null(); }

std::int64_t FightPirateMod::recordNumber(std::string_view key) const { return num(getActServerData(key)); }

// A key missing from the answer leaves the stored value untouched. Where absence means "none now",
// as with MyTeam or CurrentEvent, the caller has to write the empty value itself.
void FightPirateMod::storeFields(const json::object& answer, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const auto* v = answer.if_contains(key)) setActServerData(key, *v);
}

// A null area changes nothing, not even the isChangeArea flag. Any other area sets the flag anew,
// so an answer for the same area turns an earlier true back to false.
void FightPirateMod::changeArea(const json::value* area) {
    if (!area) return;
    // The comparison has to come before the write, or the old and new area would always be equal.
    const bool changed = recordNumber("CurrentAreaId") != num(area);
    if (changed) setActServerData("CurrentAreaId", *area);
    setOtherData("isChangeArea", changed);
}

void FightPirateMod::send(std::int64_t id, json::object request, bool hints, Answer done,
                          std::function<void(json::object&)> store) {
    // The owner is read before done is moved into the lambda. Both are arguments of one call and
    // their evaluation order is not fixed, so reading it there could meet an emptied callback.
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(
        id, std::move(request),
        session::AnswerCallback(
            [this, hints, store = std::move(store), done = std::move(done)](const json::value& answer) {
                // With hints false the HintData of an answer is not looked at. With hints true a
                // consumed hint ends the handling here, and a caller waiting for done hears
                // nothing.
                if (hints && dealHintData(teamField(&answer, "HintData")).value_or(false)) return;
                // The answer arrives const, while the store step adds fields such as addItem to
                // it. The callback receives this copy with those additions.
                json::value copy = answer;
                // An answer that is not an object, or an empty store function, skips the storing
                // but still reaches the callback.
                if (auto* o = copy.if_object(); o && store) store(*o);
                done(copy);
            },
            owner));
}

void FightPirateMod::action13053(bool isNeedCfg, std::optional<std::string> msgId, Answer done) {
    // The configuration is requested when the caller wants it and also whenever the record has
    // none. The lambda captures this decision, so a configuration is stored only if it was asked
    // for.
    const bool needCfg = isNeedCfg || !getActServerData("ActivityCfg");
    json::object request{{"ActivityId", activityId()}, {"ActivityType", kKind}, {"IsNeedCfg", needCfg ? 1 : 0}};
    if (msgId) request["MsgId"] = *msgId;
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(
        13053, std::move(request),
        session::AnswerCallback(
            [this, needCfg, done = std::move(done)](const json::value& answer) {
                // The entry answer is always processed, whatever its hint says.
                dealHintData(teamField(&answer, "HintData"));
                json::value copy = answer;
                if (auto* a = copy.if_object()) {
                    storeFields(*a, {"MyTeam", "Overlord", "UnOpenBoxNum", "IsHaveCreateTeam", "CurrentAreaId",
                                     "MyScore", "KillPirateNum", "KillBossNum", "QuitTime"});
                    // storeFields skips missing keys, so a vanished team has to be cleared
                    // explicitly.
                    if (!a->contains("MyTeam")) setActServerData("MyTeam", nullptr);
                    if (const auto* cfg = a->if_contains("ActivityCfg"); needCfg && cfg && cfg->is_object()) {
                        setActServerData("ActivityCfg", *cfg);
                        const auto& c = cfg->get_object();
                        json::object preview;
                        // A list missing from the configuration becomes an empty array, so readers
                        // of previewItemCfg find both keys.
                        preview["NormalItems"] = c.contains("NormalItems") ? c.at("NormalItems") : json::array{};
                        preview["UnusualItems"] = c.contains("UnusualItems") ? c.at("UnusualItems") : json::array{};
                        setOtherData("previewItemCfg", std::move(preview));
                    }
                    // This may insert members into the answer, which can move the existing ones.
                    // The pointer into UnlockAreaAward is therefore looked up only afterwards.
                    processGains(*a);
                    json::array unlocks;
                    if (const auto* own = a->if_contains("UnlockAreaAward"); own && own->is_array())
                        unlocks = own->get_array();
                    // The answer's own unlocks come first, then those parked by action13055. The
                    // sort by area is stable, so for the same area the answer's entry stays ahead
                    // of the parked one.
                    if (const auto* pending = getActServerData("UnlockAreaAward"); pending && pending->is_array())
                        for (const auto& e : pending->get_array()) unlocks.push_back(e);
                    // Emptying the parked list makes sure that an unlock is handed over once. It
                    // must follow the loop above, which still reads the list through a pointer
                    // into the record.
                    setActServerData("UnlockAreaAward", json::array{});
                    if (!unlocks.empty()) sortByArea(unlocks);
                    (*a)["UnlockAreaAward"] = std::move(unlocks);
                }
                done(copy);
            },
            owner));
}

void FightPirateMod::action13054(std::optional<std::int64_t> areaId, Answer done) {
    // Without a requested area the current one is used, but never less than 1: a record with no
    // area yet yields 0, which becomes area 1.
    const std::int64_t area = areaId.value_or(std::max<std::int64_t>(1, recordNumber("CurrentAreaId")));
    // The answer to this request brings ObservationNum itself, so the every-third-search rhythm of
    // action13055 starts over. The reset happens on sending, before any answer.
    searchTimes_ = 0;
    send(13054, {{"ActivityId", activityId()}, {"TeamId", teamId()}, {"AreaId", area}}, true, std::move(done),
         [this](json::object& a) {
             storeFields(a, {"MyScore", "LastRecoveryTime", "FoodNum", "IsObservationFull", "ObservationNum"});
             // No event in the answer means there is none now, so an empty object replaces the
             // previous event.
             setActServerData("CurrentEvent", a.contains("CurrentEvent") ? a.at("CurrentEvent") : json::object{});
             changeArea(a.if_contains("CurrentAreaId"));
             processGains(a);
         });
}

void FightPirateMod::action13055(Answer done) {
    ++searchTimes_;
    // Searches 1 and 2 send IsNeedObNum 0, search 3 sends 1, search 6 again. The decision is
    // captured by value because the counter may have moved on by the time the answer arrives.
    const bool askCount = searchTimes_ % 3 == 0;
    send(13055, {{"ActivityId", activityId()}, {"TeamId", teamId()}, {"IsNeedObNum", askCount ? 1 : 0}}, true,
         std::move(done), [this, askCount](json::object& a) {
             storeFields(a, {"CurrentEvent", "LastRecoveryTime", "FoodNum"});
             // Only an answer that was asked for the count may change it. If it was asked and the
             // field is missing, the count becomes 0; otherwise the stored count stays.
             if (askCount)
                 setActServerData("ObservationNum", a.contains("ObservationNum") ? a.at("ObservationNum") : 0);
             // The area is taken from the found event here, not from a CurrentAreaId field as in
             // action13054.
             changeArea(teamField(a.if_contains("CurrentEvent"), "AreaId"));
             if (auto* own = a.if_contains("UnlockAreaAward"); own && own->is_array()) {
                 auto& list = own->get_array();
                 // This sorts the list inside the answer, so the callback sees the unlocks in area
                 // order too.
                 sortByArea(list);
                 json::array pending;
                 if (const auto* held = getActServerData("UnlockAreaAward"); held && held->is_array())
                     pending = held->get_array();
                 for (const auto& e : list) {
                     json::value copy = e;
                     // The callback gets the awards with this answer. The parked copy loses them,
                     // so when action13053 hands it over later it announces the area without
                     // listing the same awards again.
                     if (auto* o = copy.if_object()) (*o)["Award"] = json::array{};
                     pending.push_back(std::move(copy));
                 }
                 setActServerData("UnlockAreaAward", std::move(pending));
             }
         });
}

void FightPirateMod::action13057(Answer done) {
    searchTimes_ = 0;
    send(13057, {{"ActivityId", activityId()}, {"TeamId", teamId()}}, true, std::move(done), [this](json::object& a) {
        storeFields(a, {"MyScore"});
        json::array list;
        if (const auto* l = a.if_contains("ObservationList"); l && l->is_array()) list = l->get_array();
        // The mark goes onto the stored entries only; list is a copy, so the answer's own
        // ObservationList stays as it came.
        for (auto& e : list)
            if (auto* o = e.if_object()) (*o)["IsObservation"] = true;
        // The size must be read before the next statement moves the list away.
        setActServerData("ObservationNum", std::int64_t(list.size()));
        setActServerData("ObservationList", std::move(list));
        processGains(a);
    });
}

void FightPirateMod::action13058(std::int64_t eventId, bool isObservation, Answer done) {
    send(13058,
         {{"EventId", eventId},
          {"IsObservation", isObservation ? 1 : 0},
          {"TeamId", teamId()},
          {"ActivityId", activityId()}},
         true, std::move(done), [this, eventId, isObservation](json::object& a) {
             // The field must be present and at or below 0. Without the presence check, an answer
             // that says nothing about blood could read as a kill.
             const bool killed = a.contains("CurrentBlood") && num(a.if_contains("CurrentBlood")) <= 0;
             const auto take = [&](json::object& event) {
                 for (const char* key : {"CurrentBlood", "LastAttackTime"})
                     if (const auto* v = a.if_contains(key)) event[key] = *v;
             };
             if (!isObservation) {
                 // Works on a copy of the stored event and overwrites just the blood and the
                 // attack time, so its other fields survive the attack. A missing or non-object
                 // event starts as an empty one.
                 json::value event =
                     getActServerData("CurrentEvent") ? *getActServerData("CurrentEvent") : json::value(json::object{});
                 if (!event.is_object()) event.emplace_object();
                 take(event.get_object());
                 setActServerData("CurrentEvent", killed ? json::value(json::object{}) : event);
             } else if (const auto* held = getActServerData("ObservationList"); held && held->is_array()) {
                 json::array list = held->get_array();
                 for (auto& e : list) {
                     auto* o = e.if_object();
                     if (!o || num(o->if_contains("EventId")) != eventId) continue;
                     // A killed event is emptied in place and not removed, so the others keep
                     // their positions. Killing the second of three leaves the first, an empty
                     // object and the third, while ObservationNum goes from 3 to 2.
                     if (killed)
                         o->clear();
                     else
                         take(*o);
                     break;
                 }
                 setActServerData("ObservationList", std::move(list));
                 if (killed) setActServerData("ObservationNum", recordNumber("ObservationNum") - 1);
             }
             // Gains are worked out for the finishing attack alone; an attack that leaves blood
             // updates the event and nothing of the items, boxes or buffs.
             if (killed) processGains(a);
             if (num(a.if_contains("Status")) == 0) storeFields(a, {"MyScore"});
         });
}

void FightPirateMod::action13059(Answer done) {
    send(13059, {{"TeamId", teamId()}, {"ActivityId", activityId()}}, true, std::move(done), [this](json::object& a) {
        // The current event ends with this answer whatever fields it carries; the gains are then
        // added for the callback.
        setActServerData("CurrentEvent", json::object{});
        processGains(a);
    });
}

void FightPirateMod::action13060(Answer done) {
    // The event type has to be read before sending, because the answer replaces CurrentEvent. Only
    // an event of type 1 lets the answer update MyScore.
    const bool scored = num(teamField(getActServerData("CurrentEvent"), "DetailedEventType")) == 1;
    send(13060, {{"TeamId", teamId()}, {"ActivityId", activityId()}}, true, std::move(done),
         [this, scored](json::object& a) {
             if (scored) storeFields(a, {"MyScore"});
             setActServerData("CurrentEvent", a.contains("CurrentEvent") ? a.at("CurrentEvent") : json::object{});
         });
}

void FightPirateMod::action13061(std::optional<std::int64_t> replaceEventId, Answer done) {
    json::object request{{"TeamId", teamId()}, {"ActivityId", activityId()}};
    if (replaceEventId) request["ReplaceEventId"] = *replaceEventId;
    send(13061, std::move(request), true, std::move(done),
         [this, replaced = replaceEventId.has_value()](json::object&) {
             setActServerData("CurrentEvent", json::object{});
             // Putting an event under observation adds one to the count. With a replaced event one
             // goes as one comes, so the count stays. ObservationList is not touched here;
             // action13057 loads it.
             if (!replaced) setActServerData("ObservationNum", recordNumber("ObservationNum") + 1);
         });
}

void FightPirateMod::action13052(const std::string& boxId, Answer done) {
    // Hints are off for this request, so its food and gains are stored whatever HintData says.
    send(13052, {{"ActivityId", activityId()}, {"BoxId", boxId}}, false, std::move(done), [this](json::object& a) {
        storeFields(a, {"FoodNum"});
        processGains(a);
    });
}

void FightPirateMod::action13056(std::int64_t boxType, Answer done) {
    send(13056, {{"ActivityId", activityId()}, {"BoxType", boxType}}, false, std::move(done), [this](json::object& a) {
        storeFields(a, {"FoodNum"});
        processGains(a);
    });
}

void FightPirateMod::action13063(Callback<const json::array&> done) {
    const Owner owner = done.owner();
    send(13063, {{"ActivityId", activityId()}, {"TeamId", teamId()}}, true,
         Answer(
             [done = std::move(done)](const json::value& answer) {
                 const auto* list = teamField(&answer, "LogList");
                 // A missing or malformed log list is reported as an empty one. The array passed
                 // is a temporary that lives only for the call, so a callback that needs it longer
                 // must copy it.
                 done(list && list->is_array() ? list->get_array() : json::array{});
             },
             owner),
         {});
}

void FightPirateMod::action13051(Answer done) {
    // The empty store function leaves the record as it is; the callback alone deals with the
    // answer.
    send(13051, {{"ActivityId", activityId()}}, false, std::move(done), {});
}

void FightPirateMod::action13064(Answer done) {
    send(13064, {{"TeamId", teamId()}, {"ActivityId", activityId()}}, true, std::move(done), {});
}

// Changes the answer in place and is meant to run once per answer: the buff comparison below uses
// the stored list as "before" and then replaces it, so a second run would find no difference.
void FightPirateMod::processGains(json::object& answer) {
    // RemainList serves only as the sign that items came in. The amounts are taken from the item
    // module's temporary item data, not from this list.
    if (answer.contains("RemainList")) {
        json::array items;
        for (const auto& r : mod<ItemMod>().getTempItemData())
            items.push_back(json::object{{"itemId", r.ItemId}, {"num", r.Num}});
        answer["addItem"] = std::move(items);
    }
    // Each entry stands for one box, and boxes of other ids are ignored. Entries 50003, 50003 and
    // 50004 give addBox two of kBoxA and one of kBoxB.
    if (const auto* boxes = answer.if_contains("AwardBox"); boxes && boxes->is_array()) {
        std::int64_t a = 0, b = 0;
        for (const auto& box : boxes->get_array()) {
            const std::int64_t id = num(teamField(&box, "ItemId"));
            if (id == kBoxA) ++a;
            if (id == kBoxB) ++b;
        }
        json::array add;
        if (a) add.push_back(json::object{{"itemId", kBoxA}, {"num", a}});
        if (b) add.push_back(json::object{{"itemId", kBoxB}, {"num", b}});
        answer["addBox"] = std::move(add);
    }
    // Without a buff list in the answer the stored one stays, and neither addBuff nor useBuffId is
    // written.
    const auto* found = answer.if_contains("BuffList");
    if (!found || !found->is_array()) return;
    // A copy: the gains written into the answer below may move its members.
    const json::value buffList = *found;
    const json::value* buffs = &buffList;
    const auto countIn = [](const json::value* list, std::int64_t id) -> std::int64_t {
        const auto* a = list ? list->if_array() : nullptr;
        if (!a) return 0;
        for (const auto& e : *a)
            if (num(teamField(&e, "ItemId")) == id) return num(teamField(&e, "Num"));
        return 0;
    };
    const auto* held = getActServerData("BuffList");
    // The answer holds totals, so the gain is the difference to the stored list. With 2 held, a
    // new total of 3 adds one; a new total of 1 gives -1, which is reported as a used buff.
    const std::int64_t dA = countIn(buffs, kBuffA) - countIn(held, kBuffA);
    const std::int64_t dB = countIn(buffs, kBuffB) - countIn(held, kBuffB);
    // This buff is counted in full, because it is never kept in the stored list and so has no
    // earlier total to subtract.
    const std::int64_t nC = countIn(buffs, kBuffC);
    json::array add;
    if (dA > 0) add.push_back(json::object{{"itemId", kBuffA}, {"num", dA}});
    if (dB > 0) add.push_back(json::object{{"itemId", kBuffB}, {"num", dB}});
    if (nC > 0) add.push_back(json::object{{"itemId", kBuffC}, {"num", nC}});
    answer["addBuff"] = std::move(add);
    // Only one used buff can be reported; if both totals fell, kBuffA is the one named.
    if (dA < 0)
        answer["useBuffId"] = kBuffA;
    else if (dB < 0)
        answer["useBuffId"] = kBuffB;
    json::array kept;
    // Used-up buffs and kBuffC are left out of the stored list; the latter must stay out for its
    // full count above to be right.
    for (const auto& e : buffs->get_array()) {
        const std::int64_t id = num(teamField(&e, "ItemId"));
        if (id != kBuffC && num(teamField(&e, "Num")) > 0) kept.push_back(e);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const json::value& x, const json::value& y) {
        return num(teamField(&x, "ItemId")) < num(teamField(&y, "ItemId"));
    });
    setActServerData("BuffList", std::move(kept));
}

std::map<std::int64_t, UnOpenBox> FightPirateMod::getUnOpenBox(const json::value& boxes) {
    // Both kinds are entered beforehand. The result thus has an entry for each even with no boxes,
    // and the lookup below rejects any other item id.
    std::map<std::int64_t, UnOpenBox> out{{kBoxA, {}}, {kBoxB, {}}};
    const std::int64_t keep = mod<session::DataMod>().getEnvCfg<std::int64_t>("BoxKeepSeconds").value_or(0);
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    std::int64_t total = 0;
    if (const auto* list = boxes.if_array())
        for (const auto& box : *list) {
            const std::int64_t got = num(teamField(&box, "GetTime"));
            const auto it = out.find(num(teamField(&box, "ItemId")));
            // A box expires at the very second its keeping time ends: with GetTime 1000 and 600
            // seconds to keep, it counts at 1599 and no longer at 1600. A missing setting keeps
            // boxes for 0 seconds.
            if (it == out.end() || got + keep <= now) continue;
            auto& kind = it->second;
            // Finds the oldest box of the kind. The check for num 0 is needed because time starts
            // at 0, which no real time would undercut.
            if (kind.num == 0 || got < kind.time) {
                kind.time = got;
                const auto* id = teamField(&box, "BoxId");
                // The id may come as text or as a number; it is kept as text, the form action13052
                // takes.
                kind.boxId = !id ? "" : id->is_string() ? std::string(id->get_string()) : std::to_string(num(id));
            }
            ++kind.num;
            ++total;
        }
    setActServerData("UnOpenBoxNum", total);
    json::object info;
    for (const auto& [id, kind] : out)
        info[std::to_string(id)] = json::object{{"num", kind.num}, {"time", kind.time}, {"boxId", kind.boxId}};
    setActServerData("UnOpenBoxInfo", std::move(info));
    return out;
}

std::int64_t FightPirateMod::judgeUnlockAreaIndex() const {
    if (!hasTeam()) return 1;
    const auto* kills = getActServerData("KillBossNum");
    const auto* need = teamField(getActServerData("ActivityCfg"), "UnlockRequireNum");
    std::int64_t open = 1;
    // Entry i - 1 of both lists decides on area i, and the first area that fails or lacks an entry
    // ends the search, so no area opens beyond a closed one. With needs 3, 3, 5, 5 and kills 3, 4,
    // 1 the areas 2 and 3 open, area 4 does not, and the result is 3.
    for (std::int64_t i = 2; i <= 5; ++i) {
        const auto* k = at(kills, i - 1);
        const auto* n = at(need, i - 1);
        if (!k || !n || num(k) < num(n)) break;
        open = i;
    }
    return open;
}

bool FightPirateMod::judgeIsUnlock() {
    // A missing setting counts as 0, which lets every player in.
    const std::int64_t need = mod<session::DataMod>().getEnvCfg<std::int64_t>("JoinSeaKingCounsellorNum").value_or(0);
    return need <= std::int64_t(mod<MinisterMod>().get_minister_UnLock().size());
}

PirateAward FightPirateMod::getPirateAward(std::int64_t areaId, std::int64_t qualityId, bool isDiscoverer) const {
    PirateAward out;
    const auto* cfg = getActServerData("ActivityCfg");
    // Both levels count from 1: area first, then quality. The same indexing finds the awards
    // below.
    out.score = num(at(at(teamField(cfg, "PirateKillScore"), areaId), qualityId));
    const auto* award = at(at(teamField(cfg, "PirateKillAward"), areaId), qualityId);
    if (const auto* box = teamField(award, "AwardBox")) out.awardBox = *box;
    const auto* list = teamField(award, isDiscoverer ? "Discoverer" : "Member");
    json::array keys, rest;
    if (list && list->is_array())
        for (const auto& pair : list->get_array()) {
            // An award is either an array whose first element is the item id or an object with
            // ItemId; at returns null for the object, which selects the second form.
            const auto* id = at(&pair, 1);
            const std::int64_t item = id ? num(id) : num(teamField(&pair, "ItemId"));
            (item == kKeyA || item == kKeyB ? keys : rest).push_back(pair);
        }
    // Appending the rest after the keys keeps the given order within both groups.
    for (auto& r : rest) keys.push_back(std::move(r));
    out.awards = std::move(keys);
    return out;
}

std::string FightPirateMod::getItemNames(const json::value& itemIds) const {
    const std::string separator = client().langCode() == "th" ? " " : ", ";
    std::string out;
    const auto* list = itemIds.if_array();
    if (!list) return out;
    for (const auto& id : *list) {
        // The separator goes in front of every name but the first, so the text has none at its
        // end.
        if (!out.empty()) out += separator;
        const std::int64_t item = num(&id);
        const auto* cfg = mod<ItemMod>().getItemCfg(item);
        out += cfg ? cfg->Name : "#item" + std::to_string(item) + "#";
    }
    return out;
}

std::string FightPirateMod::getPirateName(std::int64_t nameId) {
    const auto* row = mod<session::DataMod>().findTcRow<Named>("TcSeaKingPirateNameCfg2", {{"Id", nameId}});
    return row ? translated(client(), row->PirateName) : std::string();
}

std::string FightPirateMod::getPirateQualityName(std::int64_t qualityId) {
    const auto* row = mod<session::DataMod>().findTcRow<Named>("TcSeaKingPirateQualityCfg", {{"Id", qualityId}});
    return row ? translated(client(), row->QualityName) : std::string();
}

frame::TextArgMap FightPirateMod::getLogTextCfg(const json::object& log) {
    // Text fields pass unchanged, other values are formatted as numbers, and an absent field gives
    // an empty text.
    const auto text = [&](const char* key) -> std::string {
        const auto* v = log.if_contains(key);
        if (!v) return {};
        if (v->is_string()) return std::string(v->get_string());
        return frame::TextArg(num(v)).text;
    };
    auto& data = mod<session::DataMod>();
    const std::int64_t areaId = num(log.if_contains("AreaId"));
    const auto* area = data.findTcRow<AreaRow>("TcSeaKingAreaInfoCfg", {{"AreaId", areaId}});
    const std::string areaName = area ? translated(client(), area->AreaName) : "";
    const std::string quality = getPirateQualityName(num(log.if_contains("Quality")));
    const std::string items = getItemNames(log.contains("Award") ? log.at("Award") : json::value(json::array{}));
    const std::int64_t boxType = num(log.if_contains("BoxType"));
    const auto itemName = [&](std::int64_t id) {
        const auto* cfg = mod<ItemMod>().getItemCfg(id);
        return cfg ? cfg->Name : "#item" + std::to_string(id) + "#";
    };
    // The key follows from the box: kBoxA belongs to kKeyA, any other value to kKeyB. Logs without
    // a box also get names here, but only types 4 to 7 use them.
    const std::string keyName = itemName(boxType == kBoxA ? kKeyA : kKeyB);
    const std::string boxName = itemName(boxType);
    const auto floatName = [&] {
        const auto& rows = data.getTcData<Named>("TcSeaKingFloatEventNameCfg");
        // NameId is a position in the table here, counting from 1, and not an Id to search for as
        // in getPirateName. A NameId of 1 reads the first row; 0 or a number past the end gives an
        // empty text.
        const std::int64_t at = num(log.if_contains("NameId"));
        return at >= 1 && std::size_t(at) <= rows.size()
                   ? translated(client(), rows[std::size_t(at - 1)].FloatEventName)
                   : std::string();
    };
    const std::string area_ = std::to_string(areaId);
    switch (num(log.if_contains("Type"))) {
        case 1:
            return {{"killer", text("KillerName")},
                    {"teamName", text("TeamName")},
                    {"quality", quality},
                    {"discoverer", text("DiscovererName")},
                    {"itemNames", items}};
        case 2:
            return {{"killer", text("KillerName")}, {"quality", quality}, {"itemNames", items}};
        case 3:
            return {{"discoverer", text("DiscovererName")}, {"quality", quality}, {"itemNames", items}};
        case 4:
            return {{"nickname", text("Nickname")}, {"keyName", keyName}, {"boxName", boxName}, {"itemNames", items}};
        case 5:
        case 6:
        case 7:
            return {{"nickname", text("Nickname")}, {"keyName", keyName}, {"boxName", boxName}};
        case 8:
        case 10:
            return {{"nickname", text("Nickname")},
                    {"areaId", area_},
                    {"areaName", areaName},
                    {"floatName", floatName()},
                    {"itemNames", items}};
        case 9:
            return {
                {"nickname", text("Nickname")}, {"areaId", area_}, {"areaName", areaName}, {"floatName", floatName()}};
        case 11:
            return {
                {"nickname", text("Nickname")}, {"areaId", area_}, {"areaName", areaName}, {"num", text("AddScore")}};
        case 12:
            return {{"nickname", text("Nickname")}, {"areaId", area_}, {"areaName", areaName}};
        case 13:
            return {{"teamName", text("TeamName")},
                    {"num", text("KillNum")},
                    {"areaName", areaName},
                    {"overlord", area ? translated(client(), area->OverlordName) : ""}};
        case 14: {
            // AreaId is the area that was opened, and its requirement stands one entry earlier, as
            // in judgeUnlockAreaIndex: area 3 reads entry 2. The quality shown is fixed at 5,
            // whatever Quality the log holds.
            const auto* need = at(teamField(getActServerData("ActivityCfg"), "UnlockRequireNum"), areaId - 1);
            return {{"teamName", text("TeamName")},
                    {"num", num(need)},
                    {"quality", getPirateQualityName(5)},
                    {"areaId", area_},
                    {"areaName", areaName}};
        }
        case 15:
            return {{"discoverer", text("DiscovererName")},
                    {"areaId", area_},
                    {"areaName", areaName},
                    {"pirateName", getPirateName(num(log.if_contains("NameId")))},
                    {"quality", quality},
                    {"curBlood", text("CurrentBlood")},
                    {"allBlood", text("AllBlood")}};
        default:
            return {};
    }
}

std::string FightPirateMod::getLogTimeStr(std::int64_t seconds) const {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    std::string date = secToDate ? secToDate(seconds) : std::string();
    // Cuts "MM-DD hh:mm" out of "YYYY-MM-DD hh:mm:ss" by dropping the first five characters and
    // the seconds; the dashes then become dots. A shorter text is kept whole, and without the hook
    // the result is empty.
    std::string out = date.size() >= 16 ? date.substr(5, 11) : date;
    std::replace(out.begin(), out.end(), '-', '.');
    return out;
}

CorsairPlacement FightPirateMod::getCorsaiImgId(std::int64_t areaId, std::int64_t quality) {
    // Two qualities share a picture: 1 and 2 give picture 1, 3 and 4 give picture 2, and 5 gives
    // picture 3. The clamps on picture and area keep unexpected values, such as area 0, inside the
    // 5 by 3 table.
    const std::int64_t img = std::clamp<std::int64_t>((quality + 1) / 2, 1, 3);
    const std::int64_t area = std::clamp<std::int64_t>(areaId, 1, 5);
    return kPlacements[area - 1][img - 1];
}

}  // namespace ost::modules
