/*
 * Keeps a map of activity records by id and an optional map of progress by the same ids, and
 * derives the red point and the screen's stage lists from the two. dataDeal fills both and then
 * runs initData, so the time bounds and the hint are computed from fresh maps. Answers to the
 * schedule and claim requests change only the progress; the red point moves only through initHint
 * and check_red_dot. Stage positions count from 1 throughout, while the claim flags lie in a
 * vector from 0. Windows are judged against the session's clock, not the device's.
 */
#include "modules/activities/limitTimeMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netServices.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

using fields::num;

/// An id as the maps key it: a number's decimal text, or the text itself.
std::string keyOf(const json::value& id) {
    // Text and number ids must meet in one key, so the number 7 and the text "7" both give "7".
    // Any other kind of value gives an empty key.
    if (const auto* s = id.if_string()) return std::string(*s);
    std::int64_t n = 0;
    if (jsondetail::readInteger(id, n)) return std::to_string(n);
    return {};
}

// Only a readable `IsShow` of 0 hides a stage; a missing or unreadable value leaves it shown.
bool hidden(const json::object& stage) {
    const auto* v = stage.if_contains("IsShow");
    std::int64_t n = 1;
    return v && jsondetail::readInteger(*v, n) && n == 0;
}

const json::array* stagesOf(const json::object& record) {
    const auto* v = record.if_contains("AwardCfg");
    return v ? v->if_array() : nullptr;
}

}  // namespace

// Stage 1 reads flag 0. A stage below 1 or past the end counts as unclaimed, because the vector
// may be shorter than the stage list: netGetAward grows it only as far as the stage just claimed.
std::int64_t LimitTimeProgress::claimed(std::int64_t stage) const {
    if (!claims || stage < 1 || std::size_t(stage) > claims->size()) return 0;
    return (*claims)[std::size_t(stage - 1)];
}

// Runs at creation and at every login, so one player's progress and hint do not carry over to the
// next. Resetting `progress_` to no value, rather than to an empty map, is what lets dataDeal read
// the login data again.
void LimitTimeMod::init() {
    activities_.clear();
    progress_.reset();
    hint_ = false;
    latestEnd_ = 0;
    earliestStart_ = std::numeric_limits<double>::infinity();
}

std::int64_t LimitTimeMod::now() const { return mod<session::DataMod>().getNowTime(); }

std::int64_t LimitTimeMod::seconds(const json::object& record, std::string_view key) const {
    return recordSeconds(client(), record, key);
}

// Both ends belong to the window: a record from 100 to 200 is active at 100 and at 200.
bool LimitTimeMod::inWindow(const json::object& record) const {
    const std::int64_t t = now();
    return seconds(record, "StartTime") <= t && t <= seconds(record, "EndTime");
}

// Replaces all the records, which also drops the `isActive` and `Id` values written into the old
// ones. The progress must be settled before initData, since initHint matches it against the new
// records.
void LimitTimeMod::dataDeal(const json::object& configMap, const json::value* completeMap,
                            const json::value* claimMap) {
    activities_.clear();
    for (const auto& kv : configMap)
        if (const auto* record = kv.value().if_object()) activities_[std::string(kv.key())] = *record;
    if (completeMap && claimMap) {
        // The arguments are swapped on purpose: this method takes progress first,
        // setActivityComplete takes claims first. Both have the same type, so a wrong order would
        // compile.
        setActivityComplete(claimMap, completeMap);
    } else if (!progress_) {
        // The login data serves only while no progress is held. setActivityComplete leaves a map
        // behind even when it is empty, so later configurations without maps keep the newer
        // progress from the net.
        const auto& tb = mod<session::DataMod>().getTbData();
        setActivityComplete(tb.if_contains("TimeLimitAwardGet"), tb.if_contains("TimeLimitComplete"));
    }
    initData();
}

void LimitTimeMod::initData() {
    computeBounds();
    initHint();
}

// The claim map decides which ids exist; an id found only in the progress map gets no entry. With
// claims {"5": [1,0]} and progress {"5": 30, "6": 9} the result holds only "5", with progress 30.
// A null or wrongly typed claim map empties the progress.
void LimitTimeMod::setActivityComplete(const json::value* claimMap, const json::value* completeMap) {
    std::map<std::string, LimitTimeProgress> out;
    const auto* claims = claimMap ? claimMap->if_object() : nullptr;
    const auto* complete = completeMap ? completeMap->if_object() : nullptr;
    if (claims)
        for (const auto& kv : *claims) {
            LimitTimeProgress entry;
            entry.progress = complete ? num(complete->if_contains(kv.key())) : 0;
            std::vector<std::int64_t> flags;
            if (const auto* list = kv.value().if_array())
                for (const auto& f : *list) flags.push_back(num(&f));
            entry.claims = std::move(flags);
            out[std::string(kv.key())] = std::move(entry);
        }
    progress_ = std::move(out);
}

void LimitTimeMod::netActivitySchedule(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(session::ActionId(11902), json::object{},
                                       {[this, done = std::move(done)](const json::value& answer) {
                                            const auto* a = answer.if_object();
                                            // A null map is passed on for a missing part, so an
                                            // answer without claims clears the held progress
                                            // instead of keeping it.
                                            setActivityComplete(a ? a->if_contains("TimeLimitAwardGet") : nullptr,
                                                                a ? a->if_contains("TimeLimitComplete") : nullptr);
                                            done(answer);
                                        },
                                        owner()});
}

void LimitTimeMod::netActivityRank(const json::value& activityId, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(session::ActionId(11903), json::object{{"ActivityId", activityId}},
                                       std::move(done));
}

// Marks the stage as claimed locally once the answer arrives, without reading the answer's
// content. The key is worked out before sending because the callback outlives the `activityId`
// reference. The hint and the red point are left as they are.
void LimitTimeMod::netGetAward(const json::value& activityId, std::int64_t stage, Callback<> done) {
    const std::string id = keyOf(activityId);
    mod<session::NetProtocol>().action(session::ActionId(11904),
                                       json::object{{"ActivityId", activityId}, {"Stage", stage}},
                                       {[this, id, stage, done = std::move(done)](const json::value&) {
                                            // A claim can be answered before any progress was
                                            // stored, so the map, the entry and its flags are
                                            // created as needed.
                                            if (!progress_) progress_.emplace();
                                            auto& entry = (*progress_)[id];
                                            if (!entry.progress) entry.progress = 0;
                                            if (!entry.claims) entry.claims.emplace();
                                            // The range keeps the index from going below zero and
                                            // bounds how far one claim can grow the vector.
                                            // Claiming stage 3 with flags {1} resizes them to
                                            // {1,0,0} and then sets {1,0,1}.
                                            if (stage >= 1 && stage <= 10000) {
                                                if (entry.claims->size() < std::size_t(stage))
                                                    entry.claims->resize(std::size_t(stage), 0);
                                                (*entry.claims)[std::size_t(stage - 1)] = 1;
                                            }
                                            done();
                                        },
                                        owner()});
}

const json::object* LimitTimeMod::getLimitTimeData(const std::string& id) const {
    auto it = activities_.find(id);
    return it == activities_.end() ? nullptr : &it->second;
}

LimitTimeProgress LimitTimeMod::getLimitTimeComplete(const std::string& id) const {
    if (!progress_) return {};
    auto it = progress_->find(id);
    return it == progress_->end() ? LimitTimeProgress{} : it->second;
}

// Tests each stage by its own threshold and does not stop at the first one out of reach. With
// thresholds 10, 50, 30, progress 35 and flags {1}, stage 2 fails and stage 3 is returned. Entries
// that are no objects are skipped but still take up a position.
std::int64_t LimitTimeMod::claimable(const json::object& record, std::int64_t p, const LimitTimeProgress& entry) {
    const auto* stages = stagesOf(record);
    if (!stages) return 0;
    for (std::size_t i = 0; i < stages->size(); ++i) {
        const auto* stage = (*stages)[i].if_object();
        if (!stage) continue;
        const auto position = std::int64_t(i + 1);
        if (p >= num(*stage, "RequireNum") && entry.claimed(position) == 0) return position;
    }
    return 0;
}

void LimitTimeMod::setPoint(bool on) { mod<session::RedPointMod>().setRedPoint(kRedPoint, json::value(on ? 1 : 0)); }

// Leaves at once while the hint is set, so it can raise the point but cannot lower one that is up.
// To lower it, the flag has to be cleared by setIsHint first.
void LimitTimeMod::initHint() {
    if (hint_) return;
    if (progress_)
        for (const auto& [id, entry] : *progress_) {
            const auto* record = getLimitTimeData(id);
            if (!record || !inWindow(*record)) continue;
            if (claimable(*record, entry.progress.value_or(0), entry) != 0) {
                hint_ = true;
                return setPoint(true);
            }
        }
    setPoint(false);
}

// Takes the progress from the answer but the claim flags from the stored map, and does not write
// the new progress back. A set hint wins over the answer.
void LimitTimeMod::check_red_dot(const session::RedPoints& points) {
    if (hint_ || points.TimeLimit.empty()) return;
    bool found = false, known = false;
    for (const auto& [id, p] : points.TimeLimit) {
        const std::string key = std::to_string(id);
        // The forced check refreshes `isActive` and drops activities outside their window, so an
        // ended one neither raises nor lowers the point.
        if (!getLimitTimeData(key) || !check_acitve(key, true)) continue;
        known = true;
        if (claimable(*getLimitTimeData(key), p, getLimitTimeComplete(key)) != 0) {
            found = true;
            break;
        }
    }
    // Ids that the activity map does not hold say nothing of the red point.
    if (!known) return;
    hint_ = found;
    setPoint(found);
}

// Relies on the `isActive` and `Id` that check_activity_state writes, so a record straight from
// the configuration may report nothing. With flags {1,0,0}, progress 50 and thresholds 10, 80, 40,
// stage 2 is remembered as the first open one, but the result is {true, 3}.
std::pair<bool, std::int64_t> LimitTimeMod::cheak_sub_red_dot(const json::object& record) const {
    const auto* active = record.if_contains("isActive");
    if (!active || !active->is_bool() || !active->get_bool()) return {false, 0};
    const auto entry = getLimitTimeComplete(keyOf(record.contains("Id") ? record.at("Id") : json::value()));
    const std::int64_t p = entry.progress.value_or(0);
    const auto* stages = stagesOf(record);
    std::int64_t firstOpen = 0;
    if (stages)
        for (std::size_t i = 0; i < stages->size(); ++i) {
            const auto position = std::int64_t(i + 1);
            if (entry.claimed(position) != 0) continue;
            const auto* stage = (*stages)[i].if_object();
            if (stage && num(*stage, "RequireNum") <= p) return {true, position};
            if (firstOpen == 0) firstOpen = position;
        }
    return {false, firstOpen};
}

// Without `force` a record can only go from active to inactive; with it, an activity whose start
// has come is switched on as well.
bool LimitTimeMod::check_acitve(const std::string& id, bool force) {
    auto it = activities_.find(id);
    if (it == activities_.end()) return false;
    auto& record = it->second;
    const auto* active = record.if_contains("isActive");
    const bool wasActive = active && active->is_bool() && active->get_bool();
    if (!wasActive && !force) return false;
    const bool now = inWindow(record);
    record["isActive"] = now;
    return now;
}

// Returns copies, so later changes to the stored records do not reach the screen's list. Equal
// types keep the map's order, which is that of the keys as text: "10" comes before "2".
std::vector<json::object> LimitTimeMod::check_activity_state() {
    std::vector<json::object> out;
    for (auto& [id, record] : activities_)
        if (check_acitve(id, true)) {
            record["Id"] = id;
            out.push_back(record);
        }
    std::stable_sort(out.begin(), out.end(), [](const json::object& a, const json::object& b) {
        return num(a, "ActivityType") < num(b, "ActivityType");
    });
    return out;
}

// `latestEnd_` looks only at activities that have started, `earliestStart_` only at those that
// have not ended. With windows 100–200 and 300–400 at time 250 they become 200 and 300. Without
// records they stay 0 and infinity, which onActivity reads as nothing running; infinity is why
// they are doubles.
void LimitTimeMod::computeBounds() {
    const std::int64_t t = now();
    latestEnd_ = 0;
    earliestStart_ = std::numeric_limits<double>::infinity();
    for (const auto& [id, record] : activities_) {
        const auto start = seconds(record, "StartTime"), end = seconds(record, "EndTime");
        if (start < t) latestEnd_ = std::max(latestEnd_, double(end));
        if (end > t) earliestStart_ = std::min(earliestStart_, double(start));
    }
}

bool LimitTimeMod::onActivity() {
    computeBounds();
    const auto t = double(now());
    // The first test holds only if some started activity has yet to end. At 250 in a gap between
    // 100–200 and 300–400, 250 < 200 fails.
    return t < latestEnd_ && earliestStart_ < t;
}

LimitTimeTexts LimitTimeMod::getTempForType(std::int64_t kind) {
    for (const auto& row : mod<session::DataMod>().getTcData("TcLimitedActivity").rows) {
        const auto* o = row.if_object();
        if (!o || num(*o, "Id") != kind) continue;
        const auto text = [&](std::string_view key) {
            const auto* v = o->if_contains(key);
            return v && v->is_string() ? std::string(v->get_string()) : std::string();
        };
        return {text("Name"), text("Describe"), text("Tips")};
    }
    return {};
}

// Flags {1,0,0} over three stages give the order 2, 3, 1. An `index` already in the record is kept
// and also selects the flag; otherwise the position in the array is used.
std::vector<json::object> LimitTimeMod::sortData(const json::array& stages, const LimitTimeProgress& entry) {
    std::vector<json::object> open, done;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const auto* s = stages[i].if_object();
        if (!s) continue;
        json::object stage = *s;
        if (!stage.contains("index")) stage["index"] = std::int64_t(i + 1);
        auto& group = entry.claimed(num(stage, "index")) == 1 ? done : open;
        // Read before the stage is moved into its group, since the search compares against it.
        const auto index = num(stage, "index");
        auto at =
            std::find_if(group.begin(), group.end(), [&](const json::object& o) { return num(o, "index") > index; });
        group.insert(at, std::move(stage));
    }
    for (auto& s : done) open.push_back(std::move(s));
    return open;
}

// Uses the number of claimed flags, n, as the measure of how far the player is. With stages 3 and
// 4 hidden and flags {1,1}, h is 3 and n is 2, so the stages up to index 3 are returned as 3, 1,
// 2. With flags {1}, h exceeds n + 1 and only 2 and 1 remain.
std::vector<json::object> LimitTimeMod::dataProcess(const json::array& stages, const LimitTimeProgress& entry) {
    auto ordered = sortData(stages, entry);
    std::int64_t h = 0;
    for (const auto& s : ordered)
        if (hidden(s)) {
            h = num(s, "index");
            break;
        }
    std::int64_t n = 0;
    if (entry.claims)
        for (auto f : *entry.claims) n += f == 1 ? 1 : 0;
    std::vector<json::object> out;
    // With nothing claimed a hidden stage stays hidden, even when it is the first.
    const bool upToHidden = h != 0 && n != 0 && h <= n + 1;
    for (auto& s : ordered)
        if (upToHidden ? num(s, "index") <= n + 1 : !hidden(s)) out.push_back(std::move(s));
    return out;
}

// Counts positions in the list as given, so after sortData the result can differ from the stage's
// `index`.
std::int64_t LimitTimeMod::getFirstHiddenIndex(const std::vector<json::object>& stages) {
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (hidden(stages[i])) return std::int64_t(i + 1);
    return 0;
}

}  // namespace ost::modules
