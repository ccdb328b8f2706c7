// The festival's windows, its state record and the entry that builds it anew.

#include "modules/activities/valentineMod.hpp"

#include "frame/client.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "modules/activities/valentineJson.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

using namespace valentinejson;

namespace {

// Keeps the festival's state in one JSON record, `data_`, which the other methods read by key.
// `setActivity` stores the time windows, and `action12901` picks the running one, resets the
// record, loads the constants and asks for the main data. Its answer fills `tMain` and the
// configuration tables, on which the later actions build. So `setActivity` has to run before
// `action12901`, and `action12901` before any request that needs the activity id. This table pairs
// the name of each constant with the field of `data_` that receives it.
constexpr const char* kConstants[][2] = {
    {"ValentineFlowerScore", "tFlowerScore"},
    {"ValentineExtraScore", "tExtraScore"},
    {"ValentineWreathGrade", "tGrade"},
    {"ValentineWreathNum", "wreathFlowerNum"},
    {"ValentineBouquetNum", "bouquetFlowerNum"},
    {"ValentineBouquetScore", "tBouquetScore"},
    {"ValentineBatchNum", "batchNum"},
    {"ValentineFlowerSell", "tSell"},
    {"ValentineShopItems", "tItems"},
};

}  // namespace

// Drops everything, including the windows and the configuration that `action12901` would carry
// over.
void ValentineMod::init() { data_.clear(); }

std::int64_t ValentineMod::now() const { return mod<session::DataMod>().getNowTime(); }

// Windows.

void ValentineMod::setActivity(const json::object& records) {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    const auto monthDay = [&](std::int64_t stamp) {
        const std::string text = secToDate ? secToDate(stamp) : std::string();
        // Expects text that starts like "2024-02-14": five characters from position 5 give
        // "02-14", which becomes "02/14". Without the hook, or with shorter text, the date stays
        // empty.
        if (text.size() < 10) return std::string();
        std::string md = text.substr(5, 5);
        std::replace(md.begin(), md.end(), '-', '/');
        return md;
    };
    json::object all;
    for (const auto& kv : records) {
        const auto* r = kv.value().if_object();
        if (!r) continue;
        // The names shift here: the answer's `EndTime` becomes `offTime`, the end of play, while
        // `endTime` is the answer's `DisappearTime`, when the window closes for good.
        const std::int64_t show = num(*r, "DisPlayTime"), start = num(*r, "StartTime"), off = num(*r, "EndTime"),
                           end = num(*r, "DisappearTime");
        all[kv.key()] = json::object{{"activityId", r->contains("ActivityId") ? r->at("ActivityId") : nullptr},
                                     {"showTime", show},
                                     {"startTime", start},
                                     {"offTime", off},
                                     {"endTime", end},
                                     {"showDate", monthDay(show)},
                                     {"startDate", monthDay(start)},
                                     {"offDate", monthDay(off)},
                                     {"endDate", monthDay(end)}};
    }
    data_["tActivityAll"] = std::move(all);
}

std::optional<json::object> ValentineMod::getActivity() const {
    const auto* all = getData("tActivityAll");
    if (!all || !all->is_object()) return std::nullopt;
    const std::int64_t t = now();
    for (const auto& kv : all->get_object()) {
        const auto* w = kv.value().if_object();
        // Both bounds are exclusive, and the first window that matches wins. The result is a copy,
        // so it outlives a reset of `data_`.
        if (w && num(*w, "showTime") < t && t < num(*w, "endTime")) return *w;
    }
    return std::nullopt;
}

bool ValentineMod::within(std::string_view from, std::string_view to) const {
    // Tests the window that `action12901` chose, not the list of all windows, so every phase is
    // false until that action has run.
    const auto* act = getData("tActivity");
    const auto* w = act ? act->if_object() : nullptr;
    if (!w) return false;
    const std::int64_t t = now();
    return num(*w, from) < t && t < num(*w, to);
}

bool ValentineMod::isDisplayTime() const { return within("showTime", "startTime"); }
bool ValentineMod::isActivityTime() const { return within("startTime", "offTime"); }
bool ValentineMod::isAwardTime() const { return within("offTime", "endTime"); }
bool ValentineMod::isRedPoint() const { return mod<session::RedPointMod>().getRedPoint(kRedKey); }

// The state record.

const json::value* ValentineMod::getData(std::string_view key) const { return data_.if_contains(key); }
void ValentineMod::setData(std::string_view key, json::value value) { data_[key] = std::move(value); }

// Gives a sub-record to write to, creating it when absent and replacing a value that is not an
// object. The reference points into `data_`, so it must not be kept across a reset of the record.
json::object& ValentineMod::record(std::string_view key) {
    auto& v = data_[key];
    if (!v.is_object()) v = json::object{};
    return v.get_object();
}

// The number of flower kinds is the length of the score list; it is 0 until the constants are
// loaded.
std::int64_t ValentineMod::flowerKinds() const { return std::int64_t(numbers(getData("tFlowerScore")).size()); }

std::string ValentineMod::gradeName(std::int64_t grade) const {
    const auto names = getData("tGradeName");
    // Grades count from 1, so grade 1 reads `names[0]`; a grade outside the list gives an empty
    // name.
    if (!names || !names->is_array() || grade < 1 || grade > std::int64_t(names->get_array().size())) return {};
    const auto* s = names->get_array()[std::size_t(grade - 1)].if_string();
    return s ? std::string(*s) : std::string();
}

std::int64_t ValentineMod::wreathIdOf(std::int64_t grade) const {
    const auto ids = numbers(getData("tWreathId"));
    if (grade >= 1 && grade <= std::int64_t(ids.size())) return ids[std::size_t(grade - 1)];
    // An unknown grade falls back to the first wreath id, and to 0 only when there are no ids at
    // all.
    return ids.empty() ? 0 : ids.front();
}

std::int64_t ValentineMod::bouquetIdOf(std::int64_t flowerIndex) const {
    const auto ids = numbers(getData("tBouquetId"));
    if (flowerIndex >= 1 && flowerIndex <= std::int64_t(ids.size())) return ids[std::size_t(flowerIndex - 1)];
    // Same fallback as for wreaths: an index outside the list yields the first bouquet id.
    return ids.empty() ? 0 : ids.front();
}

std::int64_t ValentineMod::extraScore(std::int64_t placed) const {
    const auto [thresholds, extras] = pairOf(getData("tExtraScore"));
    std::int64_t out = 0;
    // The last threshold reached wins, which relies on the thresholds rising. With thresholds {5,
    // 10} and extras {20, 50}, 4 placed gives 0, 7 gives 20 and 12 gives 50.
    for (std::size_t i = 0; i < thresholds.size() && i < extras.size(); ++i)
        if (thresholds[i] <= placed) out = extras[i];
    return out;
}

std::string ValentineMod::entryGradeName(std::int64_t sum) const {
    const auto grades = numbers(getData("tGrade"));
    // Looks for the first threshold above `sum`. Its index from 0 equals the number of the grade
    // before it, counted from 1: with {10, 20, 30} and a sum of 15, `i` is 1 and grade 1 is named.
    // Below the first threshold there is no grade to name.
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (grades[i] > sum) return i == 0 ? std::string() : gradeName(std::int64_t(i));
    return {};
}

// Records made from answers.

void ValentineMod::buildConfig(const json::object& cfg) {
    buildRankConfig(cfg);
    buildCreditConfig(cfg);
}

void ValentineMod::buildMain(const json::object& a) {
    const auto* cfgValue = getData("tActivityCfg");
    const json::object cfg = cfgValue && cfgValue->is_object() ? cfgValue->get_object() : json::object{};
    const std::int64_t beautyId = num(cfg, "BeautyId");
    auto& wives = mod<WivesMod>();
    const auto* beauty = wives.get_wives_setting(beautyId);
    const auto* mine = wives.get_wives_info(beautyId);
    // The minister is found through the beauty's own settings, so without those there is no
    // minister either, and the texts below stay empty.
    const auto* minister = beauty ? mod<MinisterMod>().get_minister_setting(beauty->CounsellorId) : nullptr;
    const std::int64_t award = num(a, "AwardNum");
    // Replaces the whole record, which also drops the old wreath and bouquet fields. `likability1`
    // becomes the base from which 12903 works out its gain.
    data_["tMain"] =
        json::object{{"tPreview", cfg.contains("FavorBoxAwards") ? cfg.at("FavorBoxAwards") : json::array{}},
                     {"likability1", num(a, "Likability")},
                     {"likability2", num(cfg, "Threshold")},
                     {"wifeId", beautyId},
                     {"wifeName", beauty ? beauty->Name : std::string()},
                     {"awardNum", award},
                     {"oldNum", award},
                     {"rank", num(a, "Rank")},
                     {"tWife", json::array{minister ? minister->ShortName : std::string(), mine ? mine->charm() : 0,
                                           mine ? mine->intimacy() : 0, beauty ? beauty->Describe : std::string()}},
                     {"addScore", 0}};
    // Has to come after `tMain` is written, or the assignment above would wipe out the stock.
    giftStock(a);
}

// Actions.

json::object ValentineMod::request() const {
    // Reads the id stored by `action12901`; before that, the request carries a null `ActivityId`.
    const auto* id = getData("activityId");
    return {{"ActivityId", id ? *id : json::value(nullptr)}};
}

void ValentineMod::send(std::int64_t id, json::object req, Callback<const json::object&> handle) {
    sendForRecord(mod<session::NetProtocol>(), id, std::move(req), std::move(handle));
}

void ValentineMod::action12901(Answer done) {
    const auto prompt = session::sessionHooks(client()).promptKey;
    const auto window = getActivity();
    // Without a running window nothing is sent, the held record stays as it is and `done` is not
    // called.
    if (!window) {
        if (prompt) prompt("Public_EventNotStart");
        return;
    }
    // The record starts again; only the configuration and the windows carry over.
    json::object fresh;
    // The kept values are copied out before `data_` is replaced, since `v` points into the old
    // record.
    for (const char* k : {"tActivityCfg", "tActivityAll"})
        if (const auto* v = getData(k)) fresh[k] = *v;
    data_ = std::move(fresh);
    auto& tables = mod<session::DataMod>();
    for (const auto& [key, field] : kConstants)
        if (auto v = tables.getEnvCfg<json::value>(key)) data_[field] = *v;
    if (auto ids = tables.getEnvCfg<json::value>("ValentineItemId"); ids && ids->is_array()) {
        const auto& pair = ids->get_array();
        // The constant holds two lists: bouquet ids first, wreath ids second. A missing half
        // becomes an empty list, for which the id lookups give 0.
        data_["tBouquetId"] = pair.size() > 0 ? pair[0] : json::value(json::array{});
        data_["tWreathId"] = pair.size() > 1 ? pair[1] : json::value(json::array{});
    }
    json::array names;
    for (int g = 1; g <= 5; ++g)
        names.push_back(json::value(
            client().dictionaries().langFile("ValentineScene_ValentineScene_Text_Grade" + std::to_string(g))));
    data_["tGradeName"] = std::move(names);
    const json::value activityId = window->contains("activityId") ? window->at("activityId") : json::value(nullptr);
    data_["params"] = json::object{{"ActivityId", activityId}, {"ActivityType", kKind}};
    // Must be set before `request()` is called below, which takes the id from here.
    data_["activityId"] = activityId;
    data_["activityType"] = kKind;
    data_["tActivity"] = *window;

    auto req = request();
    const auto* held = getData("tActivityCfg");
    // Asks for the configuration only when none was carried over, so it need not be sent on every
    // entry.
    req["IsNeedCfg"] = held && held->is_object() ? 0 : 1;
    const Owner who = done.owner();
    send(12901, std::move(req),
         {[this, prompt, done = std::move(done)](const json::object& a) {
              // Stands for all the constants: the field is absent when the tables lacked it, or
              // when `init` cleared the record while the request was under way. Then the player is
              // prompted, nothing is built and `done` is not called.
              if (!getData("wreathFlowerNum")) {
                  if (prompt) prompt("TopActivity_Datas_Change_Tip");
                  return;
              }
              // Stored before the builders run, because `buildMain` reads it back from `data_`. An
              // answer without a configuration leaves the carried one in place.
              if (const auto* cfg = a.if_contains("ActivityCfg"); cfg && cfg->is_object()) data_["tActivityCfg"] = *cfg;
              const auto* cfg = getData("tActivityCfg");
              // With no configuration at all the builders get an empty object, so the credit
              // tables exist but have no stages.
              buildConfig(cfg && cfg->is_object() ? cfg->get_object() : json::object{});
              buildMain(a);
              buildWreath(a);
              done(json::value(a));
          },
          who});
}

}  // namespace ost::modules
