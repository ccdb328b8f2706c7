/*
 * Runs a boss fight activity from its configuration and from server answers. initData replaces the
 * record, clears the fight state and derives the box keys, preview items and rank tiers; the
 * numbered actions then fill state_. The requests that fill it go through send, which stores the
 * answer before it calls done, so a caller's done can use the getters at once. The box flags
 * depend on both sources and are therefore rebuilt after a new configuration and after
 * action17005. init clears state_ and tiers_ along with what the base class holds.
 */
#include "modules/activities/barbarianKingMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules {

namespace {

using fields::num;

// An entry is either in a form that readAwardPair accepts or an object with ItemId and Num; an
// entry of neither kind is dropped. Null, or a value that is not an array, gives an empty list, so
// callers can pass an if_contains result unchecked.
std::vector<AwardPair> awardsOf(const json::value* v) {
    std::vector<AwardPair> out;
    const auto* list = v ? v->if_array() : nullptr;
    if (!list) return out;
    for (const auto& e : *list) {
        if (auto pair = readAwardPair(e))
            out.push_back(*pair);
        else if (const auto* o = e.if_object())
            out.push_back({.itemId = num(*o, "ItemId"), .num = num(*o, "Num")});
    }
    return out;
}

}  // namespace

bool BarbarianKingMod::calIconHint() const {
    const auto& points = mod<session::RedPointMod>();
    return std::any_of(std::begin(kHintKeys), std::end(kHintKeys),
                       [&](const char* k) { return points.getRedPoint(k); });
}

// The base class's onCreate and onLogin call init virtually, so this override runs at login too.
// Without it the blood and rank tiers of the previous session would stay.
void BarbarianKingMod::init() {
    ActivityModule::init();
    state_ = {};
    tiers_[0].clear();
    tiers_[1].clear();
}

void BarbarianKingMod::initData(const json::object& cfgMap) {
    auto current = mod<ActivityMod>().getCurActCfg(cfgMap, kKind);
    if (!current) return;
    auto& record = recordSlot();
    // The whole record is replaced here, where the base class merges field by field, so values
    // stored in it earlier go as well. Only second is moved from; first is still needed below for
    // Id.
    record = std::move(current->second);
    state_ = {};  // a new record holds no answers
    (*record)["Id"] = current->first;
    (*record)["ActivityType"] = kKind;
    judgeActState();
    const auto field = [&](std::string_view key) { return record->if_contains(key); };
    json::array preview;
    // A missing list becomes an empty array, so the preview has two entries, with NormalItems at
    // index 0.
    preview.push_back(field("NormalItems") ? *field("NormalItems") : json::value(json::array{}));
    preview.push_back(field("UnusualItems") ? *field("UnusualItems") : json::value(json::array{}));
    setOtherData("previewItemCfg", std::move(preview));
    std::vector<double> keys;
    if (const auto* stages = field("BossStageAwards"); stages && stages->is_object())
        for (const auto& kv : stages->get_object()) {
            std::int64_t k = 0;
            // Keys are read as whole percents: 75 is kept as 0.75. A key that is not an integer is
            // left out.
            if (jsondetail::keyToInteger(kv.key(), k)) keys.push_back(double(k) / 100);
        }
    std::sort(keys.rbegin(), keys.rend());
    setOtherData("boxAwardKeys", toJson(keys));
    json::array personal, alliance;
    tiers_[0].clear();
    tiers_[1].clear();
    if (const auto* rows = field("RankAwardConfigs"); rows && rows->is_array())
        for (const auto& row : rows->get_array()) {
            const auto* o = row.if_object();
            if (!o) continue;
            const bool own = num(*o, "RankType") == 0;
            (own ? personal : alliance).push_back(row);
            // Ranks of [4, 10] give first 4 and last 10; with no Ranks both stay 0.
            std::vector<std::int64_t> ranks;
            if (const auto* r = o->if_contains("Ranks")) readJson(*r, ranks);
            RankAwardCfg tier{.first = ranks.size() > 0 ? ranks[0] : 0, .last = ranks.size() > 1 ? ranks[1] : 0};
            tier.awards = awardsOf(o->if_contains("Chief"));
            if (!own) tier.memberAwards = awardsOf(o->if_contains("Member"));
            tiers_[own ? 0 : 1].push_back(std::move(tier));
        }
    setOtherData("rankAwardCfg", json::array{std::move(personal), std::move(alliance)});
    for (auto& t : tiers_)
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rebuildBoxStatus();
}

bool BarbarianKingMod::judgeCanGetAward(int kind, std::int64_t rank) const {
    // The modules:: prefix is needed: inside the class the plain name finds this member and not
    // the free function that does the work.
    return modules::judgeCanGetAward(rank, rankTiers(kind));
}

std::vector<ExchangeRow> BarbarianKingMod::getShopData(const json::value& bought) const {
    const auto* rows = getActServerData("ExchangeConfigs");
    return modules::getShopData(bought, rows ? *rows : json::value());
}

double BarbarianKingMod::getBossBlood() const {
    if (!hasRecord()) return 0;
    const std::int64_t all = state_.AllBlood, remain = std::max<std::int64_t>(0, state_.RemainBlood);
    if (all <= 0) return 0;
    // Whole ten-thousandths, rounded up, so that the bar never shows less than the true ratio.
    const std::int64_t parts = (std::min(remain, all) * 10000 + all - 1) / all;
    // Rounding up alone would show a full bar after a scratch. With AllBlood 30000 and RemainBlood
    // 29999 parts comes to 10000, so 0.9999 is returned; with RemainBlood 1 parts is 1, which
    // gives 0.0001.
    if (parts >= 10000 && remain < all) return 0.9999;
    if (parts == 0 && remain > 0) return 0.0001;
    return double(parts) / 10000;
}

// Works on the rounded-up fraction, so a boss with any blood left is at least 2. The bounds belong
// to the lower state: exactly 0.5 is 3 and exactly 0.25 is 2. Blood not yet known counts as 0 and
// gives 1.
int BarbarianKingMod::getBossState() const {
    const double b = getBossBlood();
    if (b > 0.5) return 4;
    if (b > 0.25) return 3;
    if (b > 0) return 2;
    return 1;
}

std::vector<double> BarbarianKingMod::boxAwardKeys() const {
    std::vector<double> out;
    if (const auto* v = getOtherData("boxAwardKeys")) readJson(*v, out);
    return out;
}

std::vector<int> BarbarianKingMod::boxAwardStatus() const {
    std::vector<int> out;
    if (const auto* v = getOtherData("boxAwardStatus")) readJson(*v, out);
    return out;
}

void BarbarianKingMod::rebuildBoxStatus() {
    const auto* stages = getActServerData("BossStageAwards");
    const std::size_t n = stages && stages->is_object() ? stages->get_object().size() : 0;
    const auto& taken = state_.BossStageRecord;
    std::vector<int> flags(n, 0);
    // Stage numbers start at 1 and flags at 0. With four stages and a BossStageRecord of 1 and 3
    // the flags are 1, 0, 1, 0.
    for (std::size_t i = 1; i <= n; ++i)
        flags[i - 1] = std::find(taken.begin(), taken.end(), std::int64_t(i)) != taken.end() ? 1 : 0;
    setOtherData("boxAwardStatus", toJson(flags));
}

json::value BarbarianKingMod::id() const {
    const auto* v = getActServerData("Id");
    return v ? *v : json::value(nullptr);
}

namespace {

/// Reads the field `key` of an answer into `out` when the answer has it.
template <class T>
void take(const json::object& answer, std::string_view key, T& out) {
    if (const auto* v = answer.if_contains(key)) out = fromJson<T>(*v);
}

}  // namespace

void BarbarianKingMod::takeRank(const json::object& answer) {
    const auto* rank = answer.if_contains("RankData");
    if (!rank || !rank->is_object()) return;
    take(rank->get_object(), "Ranking", state_.selfRanking);
    take(rank->get_object(), "Score", state_.selfScore);
}

void BarbarianKingMod::send(std::int64_t id, json::object request, std::function<void(const json::object&)> take,
                            Callback<> done) {
    // The owner is read first because done is moved into the lambda below; argument evaluation
    // order is not fixed, so reading it inside the call could meet a moved-from callback.
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(id, std::move(request),
                                       Callback<const json::value&>(
                                           [take = std::move(take), done = std::move(done)](const json::value& answer) {
                                               if (const auto* a = answer.if_object()) take(*a);
                                               done();
                                           },
                                           owner));
}

void BarbarianKingMod::action17001(Callback<> done) {
    send(
        17001, {{"ActivityId", id()}},
        [this](const json::object& a) {
            take(a, "AllBlood", state_.AllBlood);
            take(a, "RemainBlood", state_.RemainBlood);
        },
        std::move(done));
}

void BarbarianKingMod::action17002(std::int64_t attackType, Callback<> done) {
    send(
        17002, {{"ActivityId", id()}, {"AttackType", attackType}},
        [this](const json::object& a) {
            // Written for each answer that is a record, not just when the field is present, so
            // that it describes this attack alone.
            state_.IsViolent = num(a, "IsViolent") == 1;
            take(a, "RemainBlood", state_.RemainBlood);
            take(a, "AttackRecord", state_.AttackRecord);
            take(a, "RemainVitality", state_.Vitality);
            takeRank(a);
        },
        std::move(done));
}

void BarbarianKingMod::action17005(Callback<> done) {
    send(
        17005, {{"ActivityId", id()}},
        [this](const json::object& a) {
            take(a, "RemainBlood", state_.RemainBlood);
            take(a, "AllBlood", state_.AllBlood);
            take(a, "AttackRecord", state_.AttackRecord);
            take(a, "BossStageRecord", state_.BossStageRecord);
            take(a, "LastRecoveryTime", state_.LastRecoveryTime);
            take(a, "IsDayVitality", state_.IsDayVitality);
            take(a, "Vitality", state_.Vitality);
            takeRank(a);
            rebuildBoxStatus();
        },
        std::move(done));
}

// Stores nothing from the answer: BossStageRecord, and with it the taken flags, changes only when
// action17005 is next answered.
void BarbarianKingMod::action17006(std::int64_t stageId, Callback<> done) {
    const Owner owner = done.owner();
    mod<session::NetProtocol>().action(
        17006, {{"ActivityId", id()}, {"StageId", stageId}},
        Callback<const json::value&>([done = std::move(done)](const json::value&) { done(); }, owner));
}

void BarbarianKingMod::action17401(const json::value& activityId, std::int64_t activityType,
                                   Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(17401, {{"ActivityId", activityId}, {"ActivityType", activityType}},
                                       std::move(done));
}

void BarbarianKingMod::action17402(const json::value& activityId, std::int64_t activityType, std::int64_t itemId,
                                   std::int64_t itemCount, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(
        17402,
        {{"ActivityId", activityId}, {"ActivityType", activityType}, {"ItemId", itemId}, {"ItemCount", itemCount}},
        std::move(done));
}

}  // namespace ost::modules
