/*
 * Keeps the rank-up competition records by text id and judges each against the server clock, with
 * a bonus window from the environment settings added after its end. Records arrive through
 * `updataRankUpActivity` or `setRankUpActivityData`, and `updataRankUpReceive` brings the ids
 * whose award is waiting. `check_active` is the one place that turns times into a phase, and it
 * writes the result back into the stored record as flags, which later unforced calls read first.
 * `check_activity_state` forces that judgement for every record, so it also refreshes the flags
 * that `getSubHint` depends on. The network methods at the end keep no state of their own.
 */
#include "modules/activities/rankUpActivityMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// Types count from 1, so this is the third row of `kTypeTexts`. The two durations below are in
// seconds, 7200 being two hours.
constexpr std::int64_t kArenaType = 3;
constexpr std::int64_t kArenaLastHours = 7200;
constexpr std::int64_t kWarningWindow = 120;

using fields::num;

// Brings an id to the text form used as key in `competitions_`: the number 7 and the string "7"
// both give "7". Anything else gives an empty string, which the caller drops.
std::string keyOf(const json::value& id) {
    if (const auto* s = id.if_string()) return std::string(*s);
    std::int64_t n = 0;
    if (jsondetail::readInteger(id, n)) return std::to_string(n);
    return {};
}

// A missing field or one that is not a boolean reads as false, so a number 1 does not count as
// set.
bool flag(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_bool() && v->get_bool();
}

/// The two bounds of a tier's range field; nullopt unless it holds two numbers.
std::optional<std::pair<std::int64_t, std::int64_t>> rangeOf(const json::object& tier, std::string_view key) {
    const auto* v = tier.if_contains(key);
    const auto* list = v ? v->if_array() : nullptr;
    if (!list || list->size() < 2) return std::nullopt;
    return std::pair{num(&(*list)[0]), num(&(*list)[1])};
}

/// A row of the items that each competition type lists.
struct RankUpItemRow {
    std::int64_t ActivityType = 0;
    std::vector<std::int64_t> Items;
};
JSON_FIELDS(RankUpItemRow, ActivityType, Items)

struct RankUpCfgRow {
    std::int64_t ActivityType = 0;
    std::string ActivityName;
};
JSON_FIELDS(RankUpCfgRow, ActivityType, ActivityName)

constexpr const char* kTypeTexts[][2] = {
    {"Modules_RankUpActivityMod_GetTempForType_Txt_Name", "Modules_RankUpActivityMod_GetTempForType_Txt_Power"},
    {"Modules_RankUpActivityMod_GetTempForType_Txt_Name", "Modules_RankUpActivityMod_GetTempForType_Txt_Stage"},
    {"Modules_RankUpActivityMod_GetTempForType_Txt_Name", "Modules_RankUpActivityMod_GetTempForType_Txt_Arena"},
    {"Modules_RankUpActivityMod_GetTempForType_Txt_Alliance", "Modules_RankUpActivityMod_GetTempForType_Txt_Exp"},
    {"Modules_RankUpActivityMod_GetTempForType_Txt_Name", "Modules_RankUpActivityMod_GetTempForType_Txt_Intimacy"},
};

}  // namespace

// Runs on creation and again on each login, so that nothing from an earlier session is carried
// into the next.
void RankUpActivityMod::init() {
    competitions_.clear();
    receive_.clear();
    known_.clear();
    singleType_ = 0;
    latestEnd_ = earliestStart_ = 0;
}

std::int64_t RankUpActivityMod::now() const { return mod<session::DataMod>().getNowTime(); }

std::int64_t RankUpActivityMod::seconds(const json::object& record, std::string_view key) const {
    return recordSeconds(client(), record, key);
}

// Without the setting the window is 0 seconds, and then `check_active` can never report the bonus
// phase, as no time satisfies e <= t < e + 0.
std::int64_t RankUpActivityMod::bonusWindow() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("CompetitionRankExpirationSeconds").value_or(0);
}

// A null map keeps the records already held, while any other map replaces them all. The time
// bounds are worked out again in both cases, since the window may count differently by then.
void RankUpActivityMod::updataRankUpActivity(const json::object* configMap) {
    if (configMap) {
        competitions_.clear();
        for (const auto& kv : *configMap)
            if (const auto* record = kv.value().if_object()) competitions_[std::string(kv.key())] = *record;
    }
    loginTimeDataHandler();
}

void RankUpActivityMod::loginTimeDataHandler() {
    const std::int64_t w = bonusWindow();
    latestEnd_ = 0;
    earliestStart_ = 0;
    // Lets the first start replace the initial 0. With starts 500 and 300 the result goes 500,
    // then 300; taking the minimum from the outset would leave it at 0.
    bool first = true;
    for (const auto& [id, record] : competitions_) {
        latestEnd_ = std::max(latestEnd_, seconds(record, "EndTime") + w);
        const auto start = seconds(record, "StartTime");
        earliestStart_ = first ? start : std::min(earliestStart_, start);
        first = false;
    }
}

void RankUpActivityMod::updataRankUpReceive(const json::value& record) {
    // Cleared before the type check, so a record that is not an object leaves no award waiting.
    receive_.clear();
    const auto* o = record.if_object();
    if (!o) return;
    // Ids are stored as text because `getSubHint` and `deletRankReceiveMsg` compare them with text
    // ids.
    if (const auto* list = o->if_contains("CompetitionRankReceive"); list && list->is_array())
        for (const auto& id : list->get_array())
            if (auto key = keyOf(id); !key.empty()) receive_.push_back(std::move(key));
    if (const auto* list = o->if_contains("CompetitionRank"); list && list->is_array())
        for (const auto& entry : list->get_array())
            if (const auto* e = entry.if_object()) known_.push_back(num(*e, "Id"));
}

// With an id, one record is added or replaced whole, and the phase flags of the old record go with
// it. Without an id, `data` is itself a map of id to record and takes the place of the full set.
void RankUpActivityMod::setRankUpActivityData(const json::object& data, const std::optional<std::string>& id) {
    if (id) {
        competitions_[*id] = data;
        return;
    }
    competitions_.clear();
    for (const auto& kv : data)
        if (const auto* record = kv.value().if_object()) competitions_[std::string(kv.key())] = *record;
}

// The pointer refers into `competitions_` and must not be kept across a call that replaces the
// set.
const RankUpCompetition* RankUpActivityMod::getRankUpActivityData(const std::string& id) const {
    auto it = competitions_.find(id);
    return it == competitions_.end() ? nullptr : &it->second;
}

// Returns a copy, and an empty array when the competition is unknown or its field is not an array,
// so callers can loop over it unchecked.
json::array RankUpActivityMod::getAwardCfg(const std::string& id) const {
    const auto* record = getRankUpActivityData(id);
    const auto* v = record ? record->if_contains("AwardCfg") : nullptr;
    return v && v->is_array() ? v->get_array() : json::array{};
}

std::int64_t RankUpActivityMod::getLastRank(const std::string& id) const {
    const auto tiers = getAwardCfg(id);
    if (tiers.empty()) return 0;
    const auto* last = tiers.back().if_object();
    const auto range = last ? rangeOf(*last, "RankRange") : std::nullopt;
    return range ? range->second : 0;
}

// Reads the stored record rather than the copy from `getAwardCfg`, because the returned pointer
// must outlive this call. Both bounds are inclusive: a tier of 4 to 10 holds rank 4 as well as
// rank 10.
const json::object* RankUpActivityMod::getRankAward(const std::string& id, std::int64_t rank) const {
    const auto* record = getRankUpActivityData(id);
    const auto* v = record ? record->if_contains("AwardCfg") : nullptr;
    if (!v || !v->is_array()) return nullptr;
    for (const auto& t : v->get_array())
        if (const auto* tier = t.if_object())
            if (const auto range = rangeOf(*tier, "rank_range"); range && range->first <= rank && rank <= range->second)
                return tier;
    return nullptr;
}

// The unforced check means that a listed id gives no hint while neither phase flag is set on its
// record, whatever the clock says.
bool RankUpActivityMod::getSubHint(const std::string& id) {
    if (std::find(receive_.begin(), receive_.end(), id) == receive_.end()) return false;
    return check_active(id, false) == kRankUpBonus;
}

void RankUpActivityMod::deletRankReceiveMsg(const std::string& id) { std::erase(receive_, id); }

// Start is inclusive and end exclusive in both phases. With start 1000, end 2000 and window 300,
// time 1999 is running, 2000 is bonus and 2300 is off. Once both flags are false, unforced calls
// stop at the early return until a forced call or a new record sets one again.
RankUpPhase RankUpActivityMod::check_active(const std::string& id, bool force) {
    auto it = competitions_.find(id);
    if (it == competitions_.end()) return kRankUpOff;
    auto& record = it->second;
    if (!flag(record, "IsActive") && !flag(record, "IsBonusTime") && !force) return kRankUpOff;
    const std::int64_t t = now(), s = seconds(record, "StartTime"), e = seconds(record, "EndTime"), w = bonusWindow();
    if (s <= t && t < e) {
        record["IsActive"] = true;
        record["IsBonusTime"] = false;
        return kRankUpRunning;
    }
    if (e <= t && t < e + w) {
        record["IsActive"] = false;
        record["IsBonusTime"] = true;
        return kRankUpBonus;
    }
    record["IsActive"] = false;
    record["IsBonusTime"] = false;
    record["IsActiveOver"] = true;
    return kRankUpOff;
}

std::vector<json::object> RankUpActivityMod::check_activity_state() {
    std::vector<json::object> running, bonus;
    for (const auto& [id, record] : competitions_) {
        // Forced, because a fresh record may carry no flags yet. The call changes values inside
        // the record but adds or removes no map entry, so the surrounding loop stays valid.
        const auto phase = check_active(id, true);
        if (phase == kRankUpOff) continue;
        // Copied after the check so that it carries the updated flags; adding `Id` to the copy
        // leaves the stored record as it was.
        json::object copy = competitions_.at(id);
        if (!copy.contains("Id")) copy["Id"] = id;
        (phase == kRankUpRunning ? running : bonus).push_back(std::move(copy));
    }
    // The map is ordered by text, where "10" comes before "9", so the lists are sorted again by
    // number.
    const auto byId = [](const json::object& a, const json::object& b) { return num(a, "Id") < num(b, "Id"); };
    std::stable_sort(running.begin(), running.end(), byId);
    std::stable_sort(bonus.begin(), bonus.end(), byId);
    for (auto& r : bonus) running.push_back(std::move(r));
    return running;
}

// Looks at times alone, without reading or writing the phase flags, and counts the last second of
// the window as still active.
bool RankUpActivityMod::onActivity() {
    const std::int64_t t = now(), w = bonusWindow();
    return std::any_of(competitions_.begin(), competitions_.end(), [&](const auto& kv) {
        return seconds(kv.second, "StartTime") <= t && t <= seconds(kv.second, "EndTime") + w;
    });
}

// Gives a type only when exactly one competition is within its start and window end; none or
// several give 0. The result is also kept for `singleType`.
std::int64_t RankUpActivityMod::getNumLogo() {
    const std::int64_t t = now(), w = bonusWindow();
    std::vector<std::int64_t> types;
    for (const auto& [id, record] : competitions_) {
        if (!record.contains("StartTime") || !record.contains("EndTime") || !record.contains("ActivityType")) continue;
        if (seconds(record, "StartTime") <= t && t <= seconds(record, "EndTime") + w)
            types.push_back(num(record, "ActivityType"));
    }
    singleType_ = types.size() == 1 ? types.front() : 0;
    return singleType_;
}

bool RankUpActivityMod::onArenaActivity() {
    const json::object* arena = nullptr;
    for (const auto& [id, record] : competitions_)
        if (num(record, "ActivityType") == kArenaType) arena = &record;
    if (!arena) return false;
    const std::int64_t t = now(), e = seconds(*arena, "EndTime");
    // True in the last two hours before the end: with an end at 10000, from 2800 up to 9999.
    return e - kArenaLastHours <= t && t < e;
}

std::optional<RankUpTexts> RankUpActivityMod::getTempForType(std::int64_t type) {
    // Types 1 to 5 map to rows 0 to 4, so type 4 reads the alliance and experience texts. The
    // check must come before the index is formed.
    if (type < 1 || type > std::int64_t(std::size(kTypeTexts))) return std::nullopt;
    const auto& texts = client().dictionaries();
    const auto text = [&](const char* key) { return std::string(texts.langFile(key)); };
    const auto& row = kTypeTexts[std::size_t(type - 1)];
    return RankUpTexts{text(row[0]), text(row[1])};
}

StageInfo RankUpActivityMod::getStageInfoByScore(std::int64_t score) {
    // The thousands are the chapter, the hundreds digit the section and the tens digit the phase;
    // the units are ignored. 12340 gives 12, 3 and 4.
    StageInfo out{score / 1000, score % 1000 / 100, score % 100 / 10};
    // A part that came out as 0 is raised to 1, so 5000 reads as 5, 1, 1.
    for (auto* part : {&out.chapter, &out.section, &out.phase})
        if (*part == 0) *part = 1;
    return out;
}

// Goes from the item to its competition type, then to that type's competition, and gives a name
// only if all the tests pass. The call has a side effect: a returned name marks today's warning as
// given.
std::optional<std::string> RankUpActivityMod::isRankUpItem(std::int64_t itemId) {
    if (itemId == 0 || competitions_.empty()) return std::nullopt;
    auto& data = mod<session::DataMod>();
    std::optional<std::int64_t> type;
    for (const auto& row : data.getTcData<RankUpItemRow>("TcRankUpActivityItem"))
        if (std::find(row.Items.begin(), row.Items.end(), itemId) != row.Items.end()) {
            type = row.ActivityType;
            break;
        }
    if (!type) return std::nullopt;
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    const std::int64_t t = now();
    const std::string today = secToDate ? secToDate(t).substr(0, 10) : std::string();
    // The type is part of the key, so each competition type has its own warning per day.
    const std::string key = "rankUpActivity" + std::to_string(*type);
    auto& archive = mod<session::ArchiveMod>();
    if (const auto* seen = archive.getLocalDataBykey(key); seen && seen->is_string() && seen->get_string() == today)
        return std::nullopt;
    const json::object* first = nullptr;
    for (const auto& [id, record] : competitions_)
        if (num(record, "ActivityType") == *type) {
            first = &record;
            break;
        }
    if (!first) return std::nullopt;
    const std::int64_t e = seconds(*first, "EndTime");
    // Both limits are exclusive: with an end at 1000, times 1001 to 1119 pass.
    if (!(e < t && t < e + kWarningWindow)) return std::nullopt;
    // Stored only after every test has passed, so using an item too early or too late does not use
    // up the day's warning.
    archive.set(key, json::value(today));
    return activityName(*type);
}

std::string RankUpActivityMod::activityName(std::int64_t type) {
    for (const auto& row : mod<session::DataMod>().getTcData<RankUpCfgRow>("TcRankUpActivityCfg"))
        if (row.ActivityType == type) return row.ActivityName;
    return {};
}

void RankUpActivityMod::send(std::int64_t id, json::object request, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(session::ActionId(id), std::move(request), std::move(done));
}

// The id is sent in the JSON form the caller holds, and the answer is handed on unread.
void RankUpActivityMod::netRankUpRankData(const json::value& activityId, Callback<const json::value&> done) {
    send(11907, {{"ActivityId", activityId}}, std::move(done));
}

void RankUpActivityMod::netRankUpSelfData(Callback<const json::value&> done) {
    // Read before `done` is moved into the lambda, so that the wrapping callback belongs to the
    // same owner.
    const Owner owner = done.owner();
    send(11906, {},
         {[done = std::move(done)](const json::value& answer) {
              const auto* a = answer.if_object();
              const auto* info = a ? a->if_contains("RankInfo") : nullptr;
              // Passes on the `RankInfo` part alone; an answer without it, or one that is not an
              // object, reaches the caller as a JSON null.
              done(info ? *info : json::value());
          },
          owner});
}

void RankUpActivityMod::netRankUpAward(const json::value& activityId, Callback<const json::value&> done) {
    send(11905, {{"ActivityId", activityId}}, std::move(done));
}

void RankUpActivityMod::action11909(const json::value& activityId, Callback<const json::value&> done) {
    send(11909, {{"ActivityId", activityId}}, std::move(done));
}

}  // namespace ost::modules
