/*
 * Holds the state of three activities in one JSON object, data_: running configurations sit under
 * tActivity by kind, and each activity's own record sits under a separate key. A request is built
 * from what data_ already holds, goes out through send, and its handler usually writes the answer
 * into data_ before calling done. Loads replace a whole entry, while the smaller actions merge a
 * few named fields into it. Group-buy requests take their ActivityId from the kept configuration,
 * so setGroupBuyActivity has to run before they can carry one.
 */
#include "modules/activities/holidayMarketingMod.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

constexpr const char* kActivity = "tActivity";
constexpr const char* kLogin = "tLoginActivity";
constexpr const char* kTurntable = "tTurntableLottery";
constexpr const char* kGroupBuy = "tMarketingGroupBuy";

using fields::num;

// A missing key, null, an empty array and an empty object count as empty. A scalar counts as
// filled whatever its value, so 0 and false give true.
bool nonEmpty(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    if (!v || v->is_null()) return false;
    if (const auto* a = v->if_array()) return !a->empty();
    if (const auto* m = v->if_object()) return !m->empty();
    return true;
}

// Returns null alike for an answer that is no object, a missing key and a member of another type,
// so callers need one check only.
const json::object* memberObject(const json::value& answer, std::string_view key) {
    const auto* a = answer.if_object();
    const auto* v = a ? a->if_contains(key) : nullptr;
    return v ? v->if_object() : nullptr;
}

// A key missing from the source leaves the old value in place, whereas a key present with null
// overwrites it.
void copyFields(json::object& to, const json::object& from, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (const auto* v = from.if_contains(k)) to[k] = *v;
}

}  // namespace

// Runs at creation and again at login, so configurations and records from before a login are
// dropped.
void HolidayMarketingMod::init() {
    data_.clear();
    data_[kActivity] = json::object{};
}

bool HolidayMarketingMod::isOpenActivity(const json::object& cfg) const {
    return mod<ActivityMod>().judgeActState(&cfg) == kActRunning;
}

const json::value* HolidayMarketingMod::getData(std::string_view key) const { return data_.if_contains(key); }

// The result points into data_, so don't hold it across a call that replaces or adds entries.
const json::value* HolidayMarketingMod::getData2(std::string_view key, std::string_view field) const {
    const auto* v = getData(key);
    const auto* o = v ? v->if_object() : nullptr;
    return o ? o->if_contains(field) : nullptr;
}

void HolidayMarketingMod::setData(std::string_view key, json::value value) { data_[key] = std::move(value); }

void HolidayMarketingMod::setData2(std::string_view key, std::string_view field, json::value value) {
    record(key)[field] = std::move(value);
}

// Creates the entry when it is absent and replaces a value of another type with an empty object.
// The group-buy entry is an array, so calling this with its key would discard the package list.
json::object& HolidayMarketingMod::record(std::string_view key) {
    auto& v = data_[key];
    if (!v.is_object()) v = json::object{};
    return v.as_object();
}

// One configuration is kept per kind, and the last running one in the list wins: closed A, running
// B, running C leaves C. If none is running, the configuration kept earlier stays.
void HolidayMarketingMod::keep(const char* kind, const json::value& configs) {
    const auto* list = configs.if_array();
    if (!list) return;
    for (const auto& c : *list) {
        const auto* cfg = c.if_object();
        if (!cfg || !isOpenActivity(*cfg)) continue;
        json::object kept = *cfg;
        // Overwrites any ImgUrl in the copy only; the caller's list is unchanged.
        kept["ImgUrl"] = json::object{{"button", "btn_active.png"}};
        record(kActivity)[kind] = std::move(kept);
    }
}

const json::object* HolidayMarketingMod::getActivityData(std::string_view kind) const {
    const auto* v = getData2(kActivity, kind);
    return v ? v->if_object() : nullptr;
}

void HolidayMarketingMod::send(std::int64_t id, json::object request, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(session::ActionId(id), std::move(request), std::move(done));
}

void HolidayMarketingMod::action13200(Callback<> done) {
    const json::object& held = record(kLogin);
    const bool ask = !nonEmpty(held, "AwardCfg");
    // at throws on a missing key, but ask is false only when AwardCfg was found filled. The value
    // is copied because the handler replaces the record that held refers to.
    json::value keptCfg = ask ? json::value() : held.at("AwardCfg");
    send(13200, {{"IsNeedCfg", ask}},
         {[this, ask, keptCfg, done = std::move(done)](const json::value& answer) {
              const auto* got = memberObject(answer, "LoginActivity");
              json::object next = got ? *got : json::object{};
              // The held configuration wins over one in the answer. If the answer has no
              // LoginActivity object, the new record consists of AwardCfg alone.
              if (!ask) next["AwardCfg"] = keptCfg;
              data_[kLogin] = std::move(next);
              done();
          },
          owner()});
}

void HolidayMarketingMod::action13201(Callback<> done) {
    send(13201, {},
         {[this, done = std::move(done)](const json::value& answer) {
              auto& r = record(kLogin);
              if (const auto* a = answer.if_object())
                  copyFields(r, *a, {"NextCheckInTime", "IsAllComplete", "HistoricalReward"});
              // These two are set here whatever the answer contains. The day is counted locally,
              // from 4 to 5 for instance, because CheckInDay is not among the copied fields.
              r["IsCheckIn"] = true;
              r["CheckInDay"] = num(r.if_contains("CheckInDay")) + 1;
              done();
          },
          owner()});
}

void HolidayMarketingMod::action13202(bool refresh, Callback<> done) {
    const json::object& held = record(kTurntable);
    // Both configurations must be filled to skip the request for them. If just one is held, both
    // are asked for and neither is carried over.
    const bool ask = !(nonEmpty(held, "AwardCfg") && nonEmpty(held, "TurntableGradeCfg"));
    json::object kept;
    if (!ask) copyFields(kept, held, {"AwardCfg", "TurntableGradeCfg"});
    send(13202, {{"IsNeedCfg", ask}},
         {[this, refresh, kept, done = std::move(done)](const json::value& answer) {
              const auto* got = memberObject(answer, "TurntableLottery");
              const json::object lottery = got ? *got : json::object{};
              // A refresh merges five counters and leaves the other fields, such as LogList or
              // NowGrade, as they were. A full load drops whatever the answer doesn't bring.
              if (refresh) {
                  copyFields(record(kTurntable), lottery,
                             {"FreeTimes", "NextFreeTime", "RemainTimes", "HaveVipExp", "LotteryNeedVipExp"});
              } else {
                  data_[kTurntable] = lottery;
              }
              // Runs after either branch, since the full load has just replaced the record. When
              // the configuration was asked for, kept is empty and the loop does nothing.
              for (const auto& kv : kept) record(kTurntable)[kv.key()] = kv.value();
              done();
          },
          owner()});
}

void HolidayMarketingMod::action13203(bool isContinuous, Callback<> done) {
    send(13203, {{"IsContinuous", isContinuous}},
         {[this, done = std::move(done)](const json::value& answer) {
              // LogList and LotteryList are replaced by the answer's lists, not appended to.
              if (const auto* a = answer.if_object())
                  copyFields(record(kTurntable), *a,
                             {"FreeTimes", "RemainTimes", "NextFreeTime", "NowTimes", "LogList", "LotteryList"});
              done();
          },
          owner()});
}

void HolidayMarketingMod::action13204(Callback<> done) {
    send(13204, {},
         {[this, done = std::move(done)](const json::value& answer) {
              if (const auto* a = answer.if_object())
                  copyFields(record(kTurntable), *a, {"NowTimes", "UpgradeTimes", "NowGrade"});
              done();
          },
          owner()});
}

// Without a kept group-buy configuration the result is empty, and the request goes out with no
// ActivityId.
json::object HolidayMarketingMod::groupBuyRequest() const {
    const auto* cfg = getActivityData("GroupBuy");
    json::object out;
    if (!cfg) return out;
    if (const auto* id = cfg->if_contains("ActivityId")) out["ActivityId"] = *id;
    return out;
}

json::object* HolidayMarketingMod::package(std::int64_t packageId) {
    // Testing contains first stops operator[] from inserting a null entry during a mere lookup.
    auto* list = data_.contains(kGroupBuy) ? data_[kGroupBuy].if_array() : nullptr;
    if (!list) return nullptr;
    // Elements that are no objects are skipped and the first matching id wins. The pointer dies
    // when action13208 replaces the list.
    for (auto& p : *list)
        if (auto* o = p.if_object(); o && num(o->if_contains("PackageId")) == packageId) return o;
    return nullptr;
}

void HolidayMarketingMod::action13208(Callback<> done) {
    send(13208, groupBuyRequest(),
         {[this, done = std::move(done)](const json::value& answer) {
              const auto* a = answer.if_object();
              const auto* list = a ? a->if_contains("GiftPackage") : nullptr;
              // An answer without a GiftPackage array clears the list, so packages from an earlier
              // load don't linger.
              data_[kGroupBuy] = list && list->is_array() ? *list : json::array{};
              done();
          },
          owner()});
}

void HolidayMarketingMod::action13206(std::int64_t packageId, std::int64_t curRemainNum,
                                      Callback<const json::value&> done) {
    auto request = groupBuyRequest();
    request["PackageId"] = packageId;
    if (const auto* cfg = getActivityData("GroupBuy"); cfg && cfg->contains("Version"))
        request["Version"] = cfg->at("Version");
    request["CurRemainNum"] = curRemainNum;
    // Copied out before request is moved into send; the handler needs it later to ask for this
    // activity's configuration.
    const json::value activityId = request.contains("ActivityId") ? request.at("ActivityId") : json::value();
    send(13206, std::move(request),
         {[this, packageId, activityId, done = std::move(done)](const json::value& answer) {
              const auto* a = answer.if_object();
              const auto* changed = a ? a->if_contains("IsChangeCfg") : nullptr;
              // Only a missing flag or a boolean false means unchanged. Any other value, even 0 or
              // null, leads to fetching the configuration.
              if (changed && !(changed->is_bool() && !changed->get_bool())) {
                  // The configuration changed under the purchase: fetch it again, and answer at once.
                  send(11901, {{"MarketingGroupBuyActivity", json::array{activityId}}},
                       {[this](const json::value& cfgAnswer) {
                            const auto* c = cfgAnswer.if_object();
                            const auto* list = c ? c->if_contains("MarketingGroupBuyActivityCfg") : nullptr;
                            if (!list) return;
                            // The configurations may come as a map by id as well as a list.
                            if (const auto* map = list->if_object()) {
                                // keep accepts arrays only, so the map's values are collected into
                                // one and its keys dropped.
                                json::array items;
                                for (const auto& kv : *map) items.push_back(kv.value());
                                setGroupBuyActivity(items);
                            } else {
                                setGroupBuyActivity(*list);
                            }
                        },
                        owner()});
              } else if (auto* p = package(packageId); p && a) {
                  // The package is looked up by id when the answer arrives, not captured at
                  // sending, because the list may have been replaced in between.
                  copyFields(*p, *a, {"RemainTimes", "NowBuyNum", "NextStageNum", "IsStageReward"});
              }
              // The caller gets the raw answer in both branches, also when no package of that id
              // is held.
              done(answer);
          },
          owner()});
}

void HolidayMarketingMod::action13209(std::int64_t packageId, Callback<const json::value&> done) {
    auto request = groupBuyRequest();
    request["PackageId"] = packageId;
    send(13209, std::move(request),
         {[this, packageId, done = std::move(done)](const json::value& answer) {
              if (auto* p = package(packageId); p && answer.is_object())
                  copyFields(*p, answer.get_object(), {"NowBuyNum", "NextStageNum"});
              done(answer);
          },
          owner()});
}

// Nothing from this answer is stored here: done goes straight to send, and the held package keeps
// its old fields.
void HolidayMarketingMod::action13207(std::int64_t packageId, std::int64_t stage, Callback<const json::value&> done) {
    auto request = groupBuyRequest();
    request["PackageId"] = packageId;
    request["Stage"] = stage;
    if (const auto* cfg = getActivityData("GroupBuy"); cfg && cfg->contains("Version"))
        request["Version"] = cfg->at("Version");
    send(13207, std::move(request), std::move(done));
}

}  // namespace ost::modules
