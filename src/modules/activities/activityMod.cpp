/*
 * Turns an activity's configured times and the server clock into a state number, picks the current
 * configuration out of several, and sends the shared award and shop actions. Judging runs from
 * activityTimeKeys, which names the four fields, through cfgSeconds to judgeActStateAt, which
 * getCurActCfg calls for each candidate. Actions build a request from refOf, add their own fields
 * and leave through send. Where an answer must be reshaped first, a lambda wraps the caller's
 * callback. The class adds no data members, so results depend on the arguments, the clock and the
 * session's hooks.
 */
#include "modules/activities/activityMod.hpp"

#include <algorithm>
#include <vector>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// Maps an activity kind to the names its configurations use for the four instants, in the order
// display, start, end, disappear.
struct TimeRow {
    std::int64_t kind;
    ActivityTimeKeys keys;
};

// The display field of the fleet's row is spelt with a capital P, as its configurations carry it.
constexpr TimeRow kTimeRows[] = {
    {40000, {"DisplayDate", "StartDate", "EndDate", "DisappearDate"}},
    {50000, {"DisPlayTime", "StartTime", "EndTime", "DisappearTime"}},
    {60000, {"DisplayTime", "StartTime", "EndTime", "DisappearTime"}},
    {70000, {"DisplayTime", "StartTime", "EndTime", "DisappearTime"}},
};

// Gives nullopt both for an absent ActivityType and for one that does not read as an integer, so
// the caller's default kind applies in either case.
std::optional<std::int64_t> ownType(const json::object& cfg) {
    std::int64_t type = 0;
    if (const auto* v = cfg.if_contains("ActivityType"); v && jsondetail::readInteger(*v, type)) return type;
    return std::nullopt;
}

}  // namespace

const ActivityTimeKeys& activityTimeKeys(std::int64_t kind) {
    for (const auto& row : kTimeRows)
        if (row.kind == kind) return row.keys;
    // Index 2 is the 60000 row, the fallback for unknown kinds; reordering or inserting rows above
    // it would change that fallback.
    return kTimeRows[2].keys;
}

// The 0 for an absent field matters to the state: a missing display time counts as long past,
// while a missing disappear time makes the activity hidden at any present clock value.
std::int64_t cfgSeconds(const json::object& cfg, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = cfg.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Slashes become dashes before the session's hook reads the text, so "2026/03/07 20:00:00" and
// "2026-03-07 20:00:00" give the same result. Without an installed hook the result is 0.
std::int64_t dateSeconds(const frame::Client& client, std::string_view text) {
    if (text.empty()) return 0;
    std::string date(text);
    std::replace(date.begin(), date.end(), '/', '-');
    const auto& dateToSec = session::sessionHooks(client).dateToSec;
    return dateToSec ? dateToSec(date) : 0;
}

// Text goes to the date reader here, whereas cfgSeconds takes text as a decimal number; the two
// are not interchangeable for string fields.
std::int64_t recordSeconds(const frame::Client& client, const json::object& record, std::string_view key) {
    const auto* v = record.if_contains(key);
    if (!v) return 0;
    if (const auto* s = v->if_string()) return dateSeconds(client, *s);
    return fields::num(v);
}

// Digits build up the current part and each colon moves to the next: "20:30" gives 20 * 3600 + 30
// * 60 = 73800. Characters other than digits and colons are skipped.
std::int64_t clockSeconds(std::string_view text) {
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t i = 0;
    for (char c : text) {
        if (c == ':') {
            // Stops at a third colon, before the index could run past the three parts.
            if (++i == 3) break;
        } else if (c >= '0' && c <= '9') {
            parts[i] = parts[i] * 10 + (c - '0');
        }
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::int64_t ActivityMod::now() const { return mod<session::DataMod>().getNowTime(); }

int ActivityMod::judgeActState(const json::object* cfg, std::optional<std::int64_t> kind) const {
    return judgeActStateAt(cfg, now(), kind);
}

// With times 100, 200, 300 and 400, the moment 100 gives preview, 200 running, 300 the award
// period and 400 hidden. A null configuration is hidden.
int ActivityMod::judgeActStateAt(const json::object* cfg, std::int64_t now, std::optional<std::int64_t> kind) {
    if (!cfg) return kActHidden;
    const auto& keys = activityTimeKeys(kind ? *kind : ownType(*cfg).value_or(kDefaultKind));
    const std::int64_t times[] = {cfgSeconds(*cfg, keys.display), cfgSeconds(*cfg, keys.start),
                                  cfgSeconds(*cfg, keys.end), cfgSeconds(*cfg, keys.disappear)};
    // Past this check, display <= now < disappear holds, so at least one of the three windows
    // below must contain now, whatever the order of the middle times.
    if (now < times[0] || now >= times[3]) return kActHidden;
    // Half-open windows, the later one winning when times out of order make two of them hold now.
    int state = kActHidden;
    // The window's index is itself the state, so the order of times must match the ActState
    // values. With times 100, 300, 200, 400 and now 250, windows 0 and 2 both hold and the result
    // is 2.
    for (int i = 0; i < 3; ++i)
        if (times[i] <= now && now < times[i + 1]) state = i;
    return state;
}

// Chooses in two passes, first by state and then by display time. The record is returned as a
// copy, and a value that is not an object comes back as an empty record.
CurActCfg ActivityMod::getCurActCfg(const json::object& cfgMap, std::int64_t kind) const {
    if (cfgMap.empty()) return std::nullopt;
    const auto entry = [](const json::key_value_pair& kv) -> CurActCfg {
        const auto* cfg = kv.value().if_object();
        return std::pair{std::string(kv.key()), cfg ? *cfg : json::object{}};
    };
    // A lone configuration is returned without looking at its times, so the caller may receive one
    // that is hidden and must judge its state itself.
    if (cfgMap.size() == 1) return entry(*cfgMap.begin());
    // Keys are activity ids: walk them as numbers so that the choice does not depend on the answer's order.
    std::vector<const json::key_value_pair*> ordered;
    // Sorts pointers instead of copying records; they stay valid because the map is not changed
    // during the call.
    for (const auto& kv : cfgMap) ordered.push_back(&kv);
    const auto numeric = [](std::string_view key) {
        std::int64_t n = 0;
        // Numeric order puts "9" before "10", which text order would reverse; keys that are not
        // numbers go last.
        return jsondetail::keyToInteger(key, n) ? n : INT64_MAX;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](auto* a, auto* b) { return numeric(a->key()) < numeric(b->key()); });
    // One clock reading serves both passes, so all rows are compared at the same moment.
    const std::int64_t t = now();
    // The kind is passed explicitly, so a record's own ActivityType is not consulted here. Entries
    // that are not objects become null and count as hidden.
    for (const auto* kv : ordered)
        if (judgeActStateAt(kv->value().if_object(), t, kind) < kActHidden) return entry(*kv);
    const auto display = activityTimeKeys(kind).display;
    const auto shownAt = [&](const json::key_value_pair* kv) {
        const auto* cfg = kv->value().if_object();
        return cfg ? cfgSeconds(*cfg, display) : 0;
    };
    // Reached only when all rows are hidden. With t = 500 and display times 300, 700 and 900, the
    // row at 700 is chosen; the stable sort keeps equal times in id order.
    std::stable_sort(ordered.begin(), ordered.end(), [&](auto* a, auto* b) { return shownAt(a) < shownAt(b); });
    for (const auto* kv : ordered)
        if (shownAt(kv) >= t) return entry(*kv);
    return std::nullopt;
}

// Takes characters 5 to 9 of the hook's text, so "2026-03-07 20:00:00" becomes "03/07". A missing
// hook or a text under ten characters gives an empty string.
std::pair<std::string, std::string> ActivityMod::getDisplayTimeStr(std::int64_t start, std::int64_t end) const {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    const auto monthDay = [&](std::int64_t stamp) {
        std::string text = secToDate ? secToDate(stamp) : std::string();
        if (text.size() < 10) return std::string();
        std::string md = text.substr(5, 5);
        std::replace(md.begin(), md.end(), '-', '/');
        return md;
    };
    return {monthDay(start), monthDay(end)};
}

}  // namespace ost::modules

// The shared award and shop actions.

namespace ost::modules {

namespace {

// Returns a fresh object each time, so callers can add their own fields to it.
json::object refOf(const ActivityMod::ActRef& act) {
    return {{"ActivityId", act.ActivityId}, {"ActivityType", act.ActivityType}};
}

// Edits the answer in place, and leaves it as it is when the list or its RankList does not have
// the expected shape.
void dropServerNames(json::value& answer, std::string_view list) {
    auto* a = answer.if_object();
    if (!a) return;
    auto* l = a->if_contains(list);
    if (!l || !l->is_object()) return;
    auto* rows = l->get_object().if_contains("RankList");
    if (!rows || !rows->is_array()) return;
    for (auto& row : rows->get_array())
        if (auto* o = row.if_object()) o->erase("ServerName");
}

}  // namespace

void ActivityMod::send(std::int64_t id, json::object request, Answer done) {
    mod<session::NetProtocol>().action(session::ActionId(id), std::move(request), std::move(done));
}

void ActivityMod::action17101(const ActRef& act, Answer done) { send(17101, refOf(act), std::move(done)); }
void ActivityMod::action17103(const ActRef& act, Answer done) { send(17103, refOf(act), std::move(done)); }

void ActivityMod::action17102(const ActRef& act, std::int64_t achievementId, std::int64_t isSrv, std::int64_t getAward,
                              Answer done) {
    auto request = refOf(act);
    request["AchievementId"] = achievementId;
    request["IsServer"] = isSrv;
    // Expects getAward to start at 1, since no range check happens before the subtraction.
    request["StageId"] = getAward - 1;
    send(17102, std::move(request), std::move(done));
}

void ActivityMod::action17104(const ActRef& act, std::int64_t achievementId, std::int64_t getAward, Answer done) {
    auto request = refOf(act);
    request["AchievementId"] = achievementId;
    request["StageId"] = getAward - 1;
    send(17104, std::move(request), std::move(done));
}

AchievementLists ActivityMod::resetAchievementData(const json::value& oldData, const json::value& achievementCfg,
                                                   std::string_view tcCfg) {
    const auto& descs = mod<session::DataMod>().getTcData<AchievementDesc>(tcCfg);
    // The qualifier selects the free function; unqualified, the name would find this member
    // instead.
    return modules::resetAchievementData(oldData, achievementCfg, descs, client().langCode());
}

void ActivityMod::action17201(const ActRef& act, std::int64_t rankType, Answer done) {
    auto request = refOf(act);
    request["RankType"] = rankType;
    send(17201, std::move(request), std::move(done));
}
void ActivityMod::action17202(const ActRef& act, std::int64_t rankType, Answer done) {
    auto request = refOf(act);
    request["RankType"] = rankType;
    send(17202, std::move(request), std::move(done));
}
void ActivityMod::action17204(const ActRef& act, std::int64_t rankType, Answer done) {
    auto request = refOf(act);
    request["RankType"] = rankType;
    send(17204, std::move(request), std::move(done));
}

void ActivityMod::action17203(const ActRef& act, Answer done) {
    // Read before done is moved into the lambda below; argument evaluation order would not
    // guarantee that inside the call.
    const Owner owner = done.owner();
    send(17203, refOf(act),
         Answer(
             [done = std::move(done)](const json::value& answer) {
                 // The answer arrives as const, so the names are removed from a copy.
                 json::value copy = answer;
                 dropServerNames(copy, "SingleRankList");
                 dropServerNames(copy, "AllianceRankList");
                 done(copy);
             },
             owner));
}

void ActivityMod::action18601(const json::value& activityId, const std::string& rankName, Answer done) {
    send(18601, {{"ActivityId", activityId}, {"RankName", rankName}}, std::move(done));
}
void ActivityMod::action18602(const json::value& activityId, const std::string& rankName, Answer done) {
    send(18602, {{"ActivityId", activityId}, {"RankName", rankName}}, std::move(done));
}

std::vector<AwardDay> ActivityMod::awardHistory(const json::value& itemList, bool noSort) const {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    return modules::awardHistory(itemList, noSort, [&](std::int64_t t) { return secToDate ? secToDate(t) : ""; });
}

void ActivityMod::action17301(const ActRef& act, bool noSort, Callback<const std::vector<AwardDay>&> done) {
    const Owner owner = done.owner();
    send(17301, refOf(act),
         Answer(
             [this, noSort, done = std::move(done)](const json::value& answer) {
                 const auto* a = answer.if_object();
                 const auto* list = a ? a->if_contains("ItemList") : nullptr;
                 // An answer without ItemList still reaches the caller, with the history built
                 // from a null value.
                 done(awardHistory(list ? *list : json::value(), noSort));
             },
             owner));
}

void ActivityMod::action17501(const ActRef& act, Answer done) { send(17501, refOf(act), std::move(done)); }

void ActivityMod::action17502(const ActRef& act, std::int64_t itemId, std::optional<std::int64_t> itemCount,
                              Answer done) {
    auto request = refOf(act);
    request["ItemId"] = itemId;
    // An absent count leaves the field out of the request altogether, which differs from sending
    // 0.
    if (itemCount) request["ItemCount"] = *itemCount;
    send(17502, std::move(request), std::move(done));
}

void ActivityMod::action17503(const ActRef& act, std::int64_t itemId, Answer done) {
    auto request = refOf(act);
    request["ItemId"] = itemId;
    send(17503, std::move(request), std::move(done));
}

// The configuration is taken by value and moved into the lambda, so it is still there when the
// answer arrives, even if the caller's own is gone. An empty done is allowed and ignored.
void ActivityMod::action17403(const ActRef& act, json::value exchangeCfg, bool isNeedUnlock,
                              std::function<void(const json::value&, const std::optional<CreditStoreData>&)> done,
                              Owner owner) {
    send(17403, refOf(act),
         Answer(
             [exchangeCfg = std::move(exchangeCfg), isNeedUnlock, done = std::move(done)](const json::value& answer) {
                 if (!done) return;
                 if (!isNeedUnlock) return done(answer, std::nullopt);
                 done(answer, creditStoreOf(exchangeCfg, answer));
             },
             owner));
}

void ActivityMod::action17404(const ActRef& act, std::int64_t itemId, std::int64_t itemCount, std::int64_t stage,
                              Answer done) {
    auto request = refOf(act);
    request["ItemId"] = itemId;
    request["ItemCount"] = itemCount;
    // Sent exactly as given, unlike the achievement claims, which subtract one from their stage.
    request["Stage"] = stage;
    send(17404, std::move(request), std::move(done));
}

}  // namespace ost::modules
