/*
 * Keeps the lantern activity's state: the configuration in force, the progress fields, the award
 * history by day and the award lists. updateActicityData has to find a configuration before
 * requests are sent, since they take LampActivityId from it. The 12500 answer rebuilds the history
 * from the server's record, and 12501 then puts new awards at its front, so both keep the newest
 * day first. Achievement rows are not stored: 12503 builds them for its callback, and
 * lanternAchievement moves such a row on by one stage.
 */
#include "modules/activities/lanternMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

using fields::num;

}  // namespace

// After this the requests carry no activity id and the period checks give false until
// updateActicityData finds a configuration.
void LanternMod::init() {
    cfg_.clear();
    serverRecord_ = nullptr;
    history_.clear();
    lantern_.clear();
    cfgAwards_ = nullptr;
    hasAward_ = isFirst_ = 0;
    // The lamp awards and the award lists belong to the account too: a new login must not show the last one's.
    lampAwards_.clear();
    awardLists_.clear();
}

// Looks first for an activity between StartDate and EndDate, then for one that is merely
// displayed. If neither exists cfg_ stays empty, which makes the period checks false.
void LanternMod::updateActicityData(const json::object& cfgMap) {
    cfg_.clear();
    const std::int64_t now = mod<ActivityMod>().now();
    // Both bounds are inclusive, and a configuration lacking either date does not count.
    const auto holds = [&](const json::object& cfg, std::string_view from, std::string_view to) {
        if (!cfg.contains(from) || !cfg.contains(to)) return false;
        return recordSeconds(client(), cfg, from) <= now && now <= recordSeconds(client(), cfg, to);
    };
    // The map's key is stored inside the copy as activityId, because request reads it from there.
    // Fields that the configuration lacks leave cfgAwards_ and lantern_ with their former values.
    const auto take = [&](const std::string& key, const json::object& cfg) {
        cfg_ = cfg;
        cfg_["activityId"] = key;
        if (const auto* awards = cfg.if_contains("Awards")) cfgAwards_ = *awards;
        for (const char* k : {"NeedScores", "StartTime", "EndTime"})
            if (const auto* v = cfg.if_contains(k)) lantern_[k] = *v;
    };
    // This pass does not stop at a match, so of several running activities the last in the map's
    // order stays in cfg_; the pass below takes the first.
    for (const auto& kv : cfgMap)
        if (const auto* cfg = kv.value().if_object(); cfg && holds(*cfg, "StartDate", "EndDate"))
            take(std::string(kv.key()), *cfg);
    // take sets activityId, so a non-empty cfg_ means that a running activity was found and goes
    // before a displayed one.
    if (!cfg_.empty()) return;
    // After the end, the award period still needs the activity's id for its claims.
    for (const auto& kv : cfgMap)
        if (const auto* cfg = kv.value().if_object(); cfg && holds(*cfg, "DisplayDate", "DisappearDate"))
            return take(std::string(kv.key()), *cfg);
}

bool LanternMod::within(std::string_view from, std::string_view to) const {
    if (!cfg_.contains(from) || !cfg_.contains(to)) return false;
    const std::int64_t now = mod<ActivityMod>().now();
    return recordSeconds(client(), cfg_, from) <= now && now <= recordSeconds(client(), cfg_, to);
}

bool LanternMod::isOpenActivity() const { return within("DisplayDate", "DisappearDate"); }
bool LanternMod::isInActivityTime() const { return within("StartDate", "EndDate"); }
// The bounds are inclusive, so at the very second of EndDate this and isInActivityTime are both
// true.
bool LanternMod::isInReceiveTime() const { return within("EndDate", "DisappearDate"); }

// Gives the SortId of the first tier whose inclusive range holds the rank, or 0 when none does.
// With Ranks [4, 10], rank 10 matches and rank 11 goes on to the next tier. Tiers with fewer than
// two bounds are skipped.
std::int64_t LanternMod::getAwardId(const json::value& tiers, std::int64_t rank) {
    const auto* list = tiers.if_array();
    if (!list) return 0;
    for (const auto& t : *list) {
        const auto* o = t.if_object();
        if (!o) continue;
        std::vector<std::int64_t> ranks;
        if (const auto* r = o->if_contains("Ranks")) readJson(*r, ranks);
        if (ranks.size() >= 2 && ranks[0] <= rank && rank <= ranks[1]) return num(*o, "SortId");
    }
    return 0;
}

// Keeps the first ten characters of the formatted time and turns dashes into slashes. The result
// is the key by which history entries are grouped; without the secToDate hook it is empty, and all
// entries fall into one group.
std::string LanternMod::dayOf(std::int64_t stamp) const {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    std::string day = secToDate ? secToDate(stamp).substr(0, 10) : std::string();
    std::replace(day.begin(), day.end(), '-', '/');
    return day;
}

// Replaces the whole history, so a null or empty record clears it.
void LanternMod::rebuildHistory(const json::value& selfRecord) {
    struct Entry {
        std::int64_t time;
        json::value award;
    };
    std::vector<Entry> entries;
    if (const auto* list = selfRecord.if_array())
        for (const auto& e : *list)
            if (const auto* o = e.if_object()) {
                const auto* info = o->if_contains("AwardInfo");
                json::value award = info ? *info : json::value(nullptr);
                // AwardInfo may arrive as JSON text; text that does not parse is kept as the
                // string it is.
                if (award.is_string())
                    if (auto parsed = parseJson(award.get_string())) award = std::move(*parsed);
                entries.push_back({recordSeconds(client(), *o, "AwardTime"), std::move(award)});
            }
    // Sorting before grouping is what puts the days in order, since a group is created when its
    // day is first met. Entries with equal times keep the order of the answer.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time > b.time; });
    history_.clear();
    if (!entries.empty()) hasAward_ = 1;
    for (auto& e : entries) {
        const std::string day = dayOf(e.time);
        auto it = std::find_if(history_.begin(), history_.end(), [&](const LampDay& d) { return d.Time == day; });
        if (it != history_.end())
            it->Award.push_back(std::move(e.award));
        else
            history_.push_back({.Time = day, .Award = {std::move(e.award)}});
    }
}

// Inserting at the front keeps the newest-first order of rebuildHistory without another 12500. The
// whole awards value becomes one element of the day, as one record's AwardInfo does there.
void LanternMod::addLighting(const json::value& awards) {
    const std::string today = dayOf(mod<ActivityMod>().now());
    auto it = std::find_if(history_.begin(), history_.end(), [&](const LampDay& d) { return d.Time == today; });
    if (it != history_.end())
        it->Award.insert(it->Award.begin(), awards);
    else
        history_.insert(history_.begin(), LampDay{.Time = today, .Award = {awards}});
}

// Derives the current stage from GetAward, the number of stages already done. With needs 5, 10, 20
// and GetAward 1, awardNum1 is 2 and num2 is 10; with GetAward 3 the row is checked and awardNum1
// stays at the last stage, 3.
ActivityAchievement LanternMod::rowOf(const json::object& entry, const std::string& lang) {
    ActivityAchievement row;
    row.achievementId = num(entry, "AchievementId");
    if (const auto* r = entry.if_contains("RequireNum")) readJson(*r, row.tRequireNum);
    if (const auto* a = entry.if_contains("Awards"); a && a->is_array())
        for (const auto& stage : a->get_array()) {
            std::vector<AwardPair> pairs = readAwardPairs(stage);
            // When readAwardPairs finds nothing, the stage is read as a list of objects with
            // ItemId and Num.
            if (pairs.empty() && stage.is_array())
                for (const auto& e : stage.get_array())
                    if (const auto* o = e.if_object())
                        pairs.push_back({.itemId = num(*o, "ItemId"), .num = num(*o, "Num")});
            row.tTAwards.push_back(std::move(pairs));
        }
    row.awardNum2 = std::int64_t(row.tRequireNum.size());
    row.getAward = num(entry, "GetAward");
    row.isCheck = row.getAward == row.awardNum2;
    row.awardNum1 = row.isCheck ? row.getAward : row.getAward + 1;
    for (const auto& t : mod<session::DataMod>().getTcData<LampAchievementText>("TcLampActivityAchievement"))
        if (t.AchievementId == row.achievementId && t.Lang == lang) {
            row.desc = t.Desc;
            break;
        }
    row.num1 = num(entry, "Schedule");
    // Stages count from 1, and one outside the list needs 0. This covers an entry without
    // RequireNum, where GetAward 0 gives a checked row with awardNum1 0.
    const auto needOf = [&](std::int64_t stage) {
        return stage >= 1 && std::size_t(stage) <= row.tRequireNum.size() ? row.tRequireNum[std::size_t(stage - 1)] : 0;
    };
    row.num2 = needOf(row.awardNum1);
    row.name = fillNeed(row.desc, row.num2, lang);
    // 3 is a finished row, 2 one whose progress is short of the need, 1 one that has reached it.
    // isCheck is tested first, because a finished row has usually reached its last need too.
    row.statusIndex = row.isCheck ? 3 : row.num1 < row.num2 ? 2 : 1;
    for (std::int64_t k = 1; k <= row.awardNum2; ++k)
        row.tTDetail.push_back({.name = fillNeed(row.desc, needOf(k), lang),
                                .num2 = needOf(k),
                                .tTAwards = std::size_t(k) <= row.tTAwards.size() ? row.tTAwards[std::size_t(k - 1)]
                                                                                  : std::vector<AwardPair>{},
                                .statusIndex = row.num1 < needOf(k) ? 0 : 1});
    // Here statusIndex is only 0 (not reached) or 1 (reached), so open stages come first, each
    // group by rising need. Progress 7 with needs 5, 10, 20 gives the order 10, 20, 5.
    std::stable_sort(row.tTDetail.begin(), row.tTDetail.end(), [](const auto& a, const auto& b) {
        if (a.statusIndex != b.statusIndex) return a.statusIndex < b.statusIndex;
        return a.num2 < b.num2;
    });
    return row;
}

// The person's rows go into first and the server's into second, each sorted on its own. A missing
// list gives no rows.
AchievementLists LanternMod::achievementRows(const json::object& answer) {
    AchievementLists out;
    const std::string lang = client().langCode();
    const auto fill = [&](std::string_view member, std::vector<ActivityAchievement>& rows) {
        if (const auto* list = answer.if_contains(member); list && list->is_array())
            for (const auto& e : list->get_array())
                if (const auto* o = e.if_object()) rows.push_back(rowOf(*o, lang));
        sortAchievements(rows);
    };
    fill("PersonAchievementData", out.first);
    fill("ServerAchievementData", out.second);
    return out;
}

// Repeats rowOf's derivation for the next stage, without a new 12503. Of three stages, getAward 1
// and awardNum1 2 become 2 and 3; the next call gives 3 and 3 and checks the row. Call it only on
// an unchecked row, or getAward would pass awardNum2. tTDetail can stay, as its status depends on
// num1 alone.
void LanternMod::lanternAchievement(ActivityAchievement& row) const {
    const std::string lang = client().langCode();
    row.getAward += 1;
    if (row.awardNum1 != row.awardNum2) row.awardNum1 += 1;
    row.isCheck = row.getAward == row.awardNum2;
    row.num2 = row.awardNum1 >= 1 && std::size_t(row.awardNum1) <= row.tRequireNum.size()
                   ? row.tRequireNum[std::size_t(row.awardNum1 - 1)]
                   : 0;
    row.name = fillNeed(row.desc, row.num2, lang);
    row.statusIndex = row.isCheck ? 3 : row.num1 < row.num2 ? 2 : 1;
}

// Without a configuration the id is left out of the request, not sent as null.
json::object LanternMod::request() const {
    json::object r;
    if (const auto* id = cfg_.if_contains("activityId")) r["LampActivityId"] = *id;
    return r;
}

// A key missing from the answer keeps its last value, so each action lists just the fields it may
// change.
void LanternMod::copyLantern(const json::object& answer, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (const auto* v = answer.if_contains(k)) lantern_[k] = *v;
}

void LanternMod::send(std::int64_t id, json::object req, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(session::ActionId(id), std::move(req), std::move(done));
}

void LanternMod::action12500(Callback<const json::value&> done) {
    // Taken before done is moved into the lambda, as in the other actions that wrap their
    // callback.
    const Owner owner = done.owner();
    send(12500, request(),
         {[this, done = std::move(done)](const json::value& answer) {
              if (const auto* a = answer.if_object()) {
                  copyLantern(*a, {"CurrentLv", "CandleNum", "CurrentScore", "IsFirstEnter", "SelfRank"});
                  if (const auto* r = a->if_contains("ServerRecord")) serverRecord_ = *r;
                  const auto* self = a->if_contains("SelfRecord");
                  rebuildHistory(self ? *self : json::value());
              }
              done(answer);
          },
          owner});
}

void LanternMod::action12501(Callback<const json::value&> done) {
    const Owner owner = done.owner();
    send(12501, request(),
         {[this, done = std::move(done)](const json::value& answer) {
              if (const auto* a = answer.if_object()) {
                  copyLantern(*a, {"CandleNum", "CurrentScore", "SelfRank"});
                  if (const auto* r = a->if_contains("ServerRecord")) serverRecord_ = *r;
                  if (const auto* g = a->if_contains("GetAwards")) addLighting(*g);
                  // LampAwards is a list of lists, of which the first element of each is kept.
                  // Empty inner lists are skipped, so positions in lampAwards_ can differ from
                  // those in the answer. An answer without LampAwards keeps the former ones.
                  if (const auto* lamp = a->if_contains("LampAwards"); lamp && lamp->is_array()) {
                      lampAwards_.clear();
                      for (const auto& e : lamp->get_array()) {
                          const auto* inner = e.if_array();
                          if (inner && !inner->empty()) lampAwards_.push_back(inner->front());
                      }
                  }
              }
              done(answer);
          },
          owner});
}

void LanternMod::action12502(Callback<const json::value&> done) {
    const Owner owner = done.owner();
    send(12502, request(),
         {[this, done = std::move(done)](const json::value& answer) {
              if (const auto* a = answer.if_object()) copyLantern(*a, {"CurrentLv"});
              done(answer);
          },
          owner});
}

void LanternMod::action12503(Callback<const AchievementLists&> done) {
    const Owner owner = done.owner();
    send(12503, request(),
         {[this, done = std::move(done)](const json::value& answer) {
              const auto* a = answer.if_object();
              // An answer that is not an object still reaches the caller, as two empty lists.
              done(a ? achievementRows(*a) : AchievementLists{});
          },
          owner});
}

void LanternMod::action12504(json::object req, Callback<> done) {
    // The module's own fields are written last, so they replace a LampActivityId given by the
    // caller.
    for (auto& kv : request()) req[kv.key()] = kv.value();
    const Owner owner = done.owner();
    send(12504, std::move(req), {[done = std::move(done)](const json::value&) { done(); }, owner});
}

void LanternMod::action12505(Callback<const json::value&> done) {
    const Owner owner = done.owner();
    send(12505, request(),
         {[this, done = std::move(done)](const json::value& answer) {
              if (const auto* a = answer.if_object())
                  for (const char* k : {"SingleAwardList", "AllianceAwardList", "SingleRankList", "AllianceRankList"})
                      if (const auto* v = a->if_contains(k)) awardLists_[k] = *v;
              done(answer);
          },
          owner});
}

// Nothing is stored from this answer; the caller's callback gets it directly and has to update
// whatever it shows.
void LanternMod::action12506(std::int64_t awardId, std::int64_t awardType, Callback<const json::value&> done) {
    auto req = request();
    req["AwardId"] = awardId;
    req["AwardType"] = awardType;
    send(12506, std::move(req), std::move(done));
}

}  // namespace ost::modules
