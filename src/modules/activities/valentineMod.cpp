#include "modules/activities/valentineMod.hpp"

#include <algorithm>
#include <map>

#include "frame/client.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

std::int64_t num(const json::value* v) {
    std::int64_t out = 0;
    if (v) jsondetail::readInteger(*v, out);
    return out;
}
std::int64_t num(const json::object& o, std::string_view key) { return num(o.if_contains(key)); }

const json::object* objectAt(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? v->if_object() : nullptr;
}

std::vector<std::int64_t> numbers(const json::value* v) {
    std::vector<std::int64_t> out;
    if (v && v->is_array())
        for (const auto& e : v->get_array()) out.push_back(num(&e));
    return out;
}

json::array toJson(const std::vector<std::int64_t>& list) {
    json::array out;
    for (auto n : list) out.push_back(n);
    return out;
}

/// The {first list, second list} of a pair constant.
std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> pairOf(const json::value* v) {
    if (!v || !v->is_array() || v->get_array().size() < 2) return {};
    return {numbers(&v->get_array()[0]), numbers(&v->get_array()[1])};
}

/// An id that may arrive as a number or a text.
std::optional<std::int64_t> idOf(const json::value& v) {
    std::int64_t out = 0;
    if (jsondetail::readInteger(v, out)) return out;
    if (const auto* s = v.if_string(); s && jsondetail::keyToInteger(*s, out)) return out;
    return std::nullopt;
}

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

void ValentineMod::init() { data_.clear(); }

std::int64_t ValentineMod::now() const { return mod<session::DataMod>().getNowTime(); }

// Windows.

void ValentineMod::setActivity(const json::object& records) {
    const auto& secToDate = session::sessionHooks(client()).secToDate;
    const auto monthDay = [&](std::int64_t stamp) {
        const std::string text = secToDate ? secToDate(stamp) : std::string();
        if (text.size() < 10) return std::string();
        std::string md = text.substr(5, 5);
        std::replace(md.begin(), md.end(), '-', '/');
        return md;
    };
    json::object all;
    for (const auto& kv : records) {
        const auto* r = kv.value().if_object();
        if (!r) continue;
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
        if (w && num(*w, "showTime") < t && t < num(*w, "endTime")) return *w;
    }
    return std::nullopt;
}

bool ValentineMod::within(std::string_view from, std::string_view to) const {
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

json::object& ValentineMod::record(std::string_view key) {
    auto& v = data_[key];
    if (!v.is_object()) v = json::object{};
    return v.get_object();
}

std::int64_t ValentineMod::flowerKinds() const { return std::int64_t(numbers(getData("tFlowerScore")).size()); }

std::string ValentineMod::gradeName(std::int64_t grade) const {
    const auto names = getData("tGradeName");
    if (!names || !names->is_array() || grade < 1 || grade > std::int64_t(names->get_array().size())) return {};
    const auto* s = names->get_array()[std::size_t(grade - 1)].if_string();
    return s ? std::string(*s) : std::string();
}

std::int64_t ValentineMod::wreathIdOf(std::int64_t grade) const {
    const auto ids = numbers(getData("tWreathId"));
    if (grade >= 1 && grade <= std::int64_t(ids.size())) return ids[std::size_t(grade - 1)];
    return ids.empty() ? 0 : ids.front();
}

std::int64_t ValentineMod::bouquetIdOf(std::int64_t flowerIndex) const {
    const auto ids = numbers(getData("tBouquetId"));
    if (flowerIndex >= 1 && flowerIndex <= std::int64_t(ids.size())) return ids[std::size_t(flowerIndex - 1)];
    return ids.empty() ? 0 : ids.front();
}

std::int64_t ValentineMod::extraScore(std::int64_t placed) const {
    const auto [thresholds, extras] = pairOf(getData("tExtraScore"));
    std::int64_t out = 0;
    for (std::size_t i = 0; i < thresholds.size() && i < extras.size(); ++i)
        if (thresholds[i] <= placed) out = extras[i];
    return out;
}

std::string ValentineMod::entryGradeName(std::int64_t sum) const {
    const auto grades = numbers(getData("tGrade"));
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (grades[i] > sum) return i == 0 ? std::string() : gradeName(std::int64_t(i));
    return {};
}

// Flowers.

std::int64_t ValentineMod::flowerCount(std::int64_t index) const {
    const auto* w = getData("tWreath");
    const auto* o = w ? w->if_object() : nullptr;
    const auto counts = o ? numbers(o->if_contains("tFlowerNum")) : std::vector<std::int64_t>{};
    return index >= 1 && index <= std::int64_t(counts.size()) ? counts[std::size_t(index - 1)] : 0;
}

void ValentineMod::selectFlower() {
    auto& w = record("tWreath");
    const auto counts = numbers(w.if_contains("tFlowerNum"));
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0) {
            w["fIndex"] = std::int64_t(i + 1);
            return;
        }
}

void ValentineMod::updateFlowerNum(std::int64_t flowerIndex, std::int64_t count) {
    auto& w = record("tWreath");
    auto counts = numbers(w.if_contains("tFlowerNum"));
    counts.resize(std::size_t(std::max<std::int64_t>(flowerKinds(), std::int64_t(counts.size()))), 0);
    if (flowerIndex >= 1 && flowerIndex <= std::int64_t(counts.size())) counts[std::size_t(flowerIndex - 1)] = count;
    w["tFlowerNum"] = toJson(counts);
    selectFlower();
}

// `FlowerNum`: flower item id (text) -> count; kinds not listed stay, ids outside the known kinds are skipped.
void ValentineMod::flowerCounts(const json::value* map) {
    if (!map || !map->is_object()) return;
    auto& w = record("tWreath");
    auto counts = numbers(w.if_contains("tFlowerNum"));
    counts.resize(std::size_t(std::max<std::int64_t>(flowerKinds(), std::int64_t(counts.size()))), 0);
    for (const auto& kv : map->get_object()) {
        std::int64_t id = 0;
        if (!jsondetail::keyToInteger(kv.key(), id)) continue;
        const std::int64_t f = id - kFlowerBase;
        if (f < 1 || f > std::int64_t(counts.size())) continue;
        counts[std::size_t(f - 1)] = num(&kv.value());
    }
    w["tFlowerNum"] = toJson(counts);
}

void ValentineMod::setShopData(const json::value& bought) {
    const auto [prices, limits] = pairOf(getData("tSell"));
    auto left = limits;
    const auto* o = bought.if_object();
    const auto* list = o ? o->if_contains("HasBuyItem") : nullptr;
    if (list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto* b = e.if_object();
            const auto id = b && b->contains("ItemId") ? idOf(b->at("ItemId")) : std::nullopt;
            if (!id) continue;
            const std::int64_t f = *id - kFlowerBase;
            if (f < 1 || f > std::int64_t(left.size())) continue;
            left[std::size_t(f - 1)] -= num(*b, "Count");
        }
    const auto* items = getData("tItems");
    const auto* batch = getData("batchNum");
    data_["tShop"] = json::object{{"tPrice", toJson(prices)},
                                  {"tLimitNum", toJson(limits)},
                                  {"batchNum", batch ? *batch : json::value(0)},
                                  {"tItems", items ? *items : json::value(json::array{})},
                                  {"tNum", toJson(left)}};
}

// Wreaths.

void ValentineMod::setNewWreath(const json::value* info, std::optional<std::int64_t> filled) {
    if (!info) info = getData("nextWreathInfo");
    const auto* o = info ? info->if_object() : nullptr;
    if (!o) return;
    auto& w = record("tWreath");
    const std::int64_t positions = num(w, "wreathFlowerNum");
    const auto held = numbers(w.if_contains("tIndex"));
    std::vector<std::int64_t> list(std::size_t(std::max<std::int64_t>(positions, 0)), 0);
    w.erase("tMaster");
    std::int64_t n = 0;
    if (const auto* map = objectAt(*o, "FlowerMap"))
        for (const auto& kv : *map) {
            std::int64_t p = 0;
            const auto id = idOf(kv.value());
            if (!jsondetail::keyToInteger(kv.key(), p) || !id) continue;
            const std::int64_t f = *id - kFlowerBase;
            // A position or a flower outside the wreath's and the festival's range is skipped.
            if (p < 1 || p > positions || f < 1 || f > flowerKinds()) continue;
            list[std::size_t(p - 1)] = f;
            const bool wasEmpty = std::size_t(p) > held.size() || held[std::size_t(p - 1)] == 0;
            if (wasEmpty && (!filled || *filled != p)) w["tMaster"] = json::array{p, f};
            ++n;
        }
    const std::int64_t grade = num(*o, "Grade");
    w["tIndex"] = toJson(list);
    w["tHigh"] = o->contains("HighScoreArea") ? o->at("HighScoreArea") : json::value(nullptr);
    w["score"] = num(*o, "Score");
    w["grade"] = grade;
    w["gradeName"] = gradeName(grade);
    w["isMaster"] = num(*o, "IsMaster") == 1;
    w["scoreExtra"] = extraScore(n);
    w["flowerNum"] = n;
}

void ValentineMod::setGuideData(std::int64_t grade, const std::string& name, std::int64_t score) {
    auto& w = record("tWreath");
    w["grade"] = grade;
    w["gradeName"] = name;
    w["score"] = score;
}

// Guide flags.

bool ValentineMod::isShowGuide(int stage) const {
    const auto* flags = mod<session::ArchiveMod>().getLocalDataBykey(kGuideKey);
    if (!flags || !flags->is_array() || stage < 1 || std::size_t(stage) > flags->get_array().size()) return true;
    return num(&flags->get_array()[std::size_t(stage - 1)]) == 0;
}

void ValentineMod::saveGuidStage(int stage) {
    if (stage < 1) return;
    auto& archive = mod<session::ArchiveMod>();
    const auto* held = archive.getLocalDataBykey(kGuideKey);
    json::array flags = held && held->is_array() ? held->get_array() : json::array{0, 0, 0, 0};
    while (flags.size() < std::size_t(stage)) flags.push_back(0);
    flags[std::size_t(stage - 1)] = 1;
    archive.set(kGuideKey, std::move(flags));
    archive.save();
}

// Records made from answers.

void ValentineMod::giftStock(const json::object& a) {
    auto& m = record("tMain");
    if (const auto* wreath = objectAt(a, "Wreath")) {
        const std::int64_t grade = num(*wreath, "Grade");
        const std::int64_t id = wreathIdOf(grade);
        m["wreathIdOld"] = m.contains("wreathId") ? m.at("wreathId") : json::value(id);
        m["gradeOld"] = m.contains("grade") ? m.at("grade") : json::value(grade);
        m["wreathNum"] = num(*wreath, "WreathNum");
        m["grade"] = grade;
        m["wreathId"] = id;
    }
    if (const auto* bouquet = objectAt(a, "Bouquet")) {
        const std::int64_t id = bouquetIdOf(num(*bouquet, "FlowerId") - kFlowerBase);
        m["bouquetIdOld"] = m.contains("bouquetId") ? m.at("bouquetId") : json::value(id);
        m["bouquetNum"] = num(*bouquet, "BouquetNum");
        m["bouquetId"] = id;
    }
}

void ValentineMod::buildConfig(const json::object& cfg) {
    // Rank tiers, personal then alliance, each by first rank.
    json::array personal, alliance;
    std::vector<std::pair<std::int64_t, json::value>> tiers[2];
    if (const auto* list = cfg.if_contains("RankCfg"); list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto* t = e.if_object();
            if (!t) continue;
            const bool isPersonal = num(*t, "RankType") == 0;
            const auto ranks = numbers(t->if_contains("Ranks"));
            const json::value chief = t->contains("Chief") ? t->at("Chief") : json::value(json::array{});
            const json::value member = t->contains("Member") ? t->at("Member") : json::value(json::array{});
            json::object tier{{"Ranks", toJson(ranks)},
                              {"Awards", isPersonal ? chief : json::value(json::array{chief, member})}};
            tiers[isPersonal ? 0 : 1].emplace_back(ranks.empty() ? 0 : ranks.front(), std::move(tier));
        }
    json::array both;
    for (auto& list : tiers) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        json::array out;
        for (auto& t : list) out.push_back(std::move(t.second));
        both.push_back(std::move(out));
    }
    data_["tRankAward"] = std::move(both);

    // The credit store's stages in numeric order; each good's limit and price.
    std::map<std::int64_t, json::object> stages;
    if (const auto* exchange = objectAt(cfg, "ExchangeCfg"))
        for (const auto& kv : *exchange) {
            std::int64_t stage = 0;
            if (!jsondetail::keyToInteger(kv.key(), stage) || !kv.value().is_array()) continue;
            auto& goods = stages[stage];
            for (const auto& g : kv.value().get_array()) {
                const auto* o = g.if_object();
                if (!o) continue;
                const std::int64_t item = num(*o, "ItemId"), limit = num(*o, "Limit");
                goods[std::to_string(item)] =
                    json::object{{"itemId", item}, {"num1", limit}, {"num2", limit}, {"price", num(*o, "Score")}};
            }
        }
    json::array stageList;
    json::object items;
    for (auto& [stage, goods] : stages) {
        stageList.push_back(stage);
        items[std::to_string(stage)] = std::move(goods);
    }
    data_["tCreditCfg"] = json::object{{"tStage", std::move(stageList)}, {"tItems", std::move(items)}};
}

void ValentineMod::buildMain(const json::object& a) {
    const auto* cfgValue = getData("tActivityCfg");
    const json::object cfg = cfgValue && cfgValue->is_object() ? cfgValue->get_object() : json::object{};
    const std::int64_t beautyId = num(cfg, "BeautyId");
    auto& wives = mod<WivesMod>();
    const auto* beauty = wives.get_wives_setting(beautyId);
    const auto* mine = wives.get_wives_info(beautyId);
    const auto* minister = beauty ? mod<MinisterMod>().get_minister_setting(beauty->CounsellorId) : nullptr;
    const std::int64_t award = num(a, "AwardNum");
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
    giftStock(a);
}

void ValentineMod::buildWreath(const json::object& a) {
    auto& w = record("tWreath");
    for (const char* k : {"tScore", "wreathFlowerNum", "bouquetFlowerNum", "batchNum", "tFlowerScore", "tExtraScore"})
        if (const auto* v = getData(k == std::string_view("tScore") ? "tBouquetScore" : k)) w[k] = *v;
    w["tIndex"] = json::array{};
    w["tFlowerNum"] = json::array{};
    flowerCounts(a.if_contains("FlowerNum"));
    const json::value info = a.contains("WreathInfo") ? a.at("WreathInfo") : json::value(json::object{});
    setNewWreath(&info);
    const auto* o = info.if_object();
    const std::int64_t grade = o ? num(*o, "Grade") : 0;
    w["gradeNameExtra"] = entryGradeName((o ? num(*o, "Score") : 0) + num(w, "scoreExtra"));
    w["wreathId"] = wreathIdOf(grade);
    w.erase("tMaster");
    w["fIndex"] = 1;
    selectFlower();
}

CreditStoreData ValentineMod::creditStore() const {
    CreditStoreData out;
    const auto* c = getData("tCredit");
    const auto* o = c ? c->if_object() : nullptr;
    if (!o) return out;
    out.credit = num(*o, "credit");
    out.tStage = numbers(o->if_contains("tStage"));
    if (const auto* items = o->if_contains("tItems"); items && items->is_array())
        for (const auto& stage : items->get_array()) {
            std::vector<CreditGood> goods;
            if (stage.is_array())
                for (const auto& g : stage.get_array())
                    if (const auto* r = g.if_object())
                        goods.push_back({.itemId = num(*r, "itemId"),
                                         .num1 = num(*r, "num1"),
                                         .num2 = num(*r, "num2"),
                                         .price = num(*r, "price")});
            out.tItems.push_back(std::move(goods));
        }
    return out;
}

std::vector<RankAwardCfg> ValentineMod::rankTiers(int kind) const {
    std::vector<RankAwardCfg> out;
    const auto* both = getData("tRankAward");
    if (!both || !both->is_array() || both->get_array().size() < 2) return out;
    const auto& list = both->get_array()[kind == 0 ? 0 : 1];
    if (!list.is_array()) return out;
    for (const auto& e : list.get_array()) {
        const auto* t = e.if_object();
        if (!t) continue;
        const auto ranks = numbers(t->if_contains("Ranks"));
        RankAwardCfg tier{.first = ranks.empty() ? 0 : ranks.front(), .last = ranks.empty() ? 0 : ranks.back()};
        const json::value awards = t->contains("Awards") ? t->at("Awards") : json::value(json::array{});
        if (kind == 0) {
            tier.awards = readAwardPairs(awards);
        } else if (awards.is_array() && awards.get_array().size() >= 2) {
            tier.awards = readAwardPairs(awards.get_array()[0]);
            tier.memberAwards = readAwardPairs(awards.get_array()[1]);
        }
        out.push_back(std::move(tier));
    }
    return out;
}

// Actions.

json::object ValentineMod::request() const {
    const auto* id = getData("activityId");
    return {{"ActivityId", id ? *id : json::value(nullptr)}};
}

void ValentineMod::send(std::int64_t id, json::object req, Callback<const json::object&> handle) {
    sendForRecord(mod<session::NetProtocol>(), id, std::move(req), std::move(handle));
}

void ValentineMod::action12901(Answer done) {
    const auto prompt = session::sessionHooks(client()).promptKey;
    const auto window = getActivity();
    if (!window) {
        if (prompt) prompt("Public_EventNotStart");
        return;
    }
    // The record starts again; only the configuration and the windows carry over.
    json::object fresh;
    for (const char* k : {"tActivityCfg", "tActivityAll"})
        if (const auto* v = getData(k)) fresh[k] = *v;
    data_ = std::move(fresh);
    auto& tables = mod<session::DataMod>();
    for (const auto& [key, field] : kConstants)
        if (auto v = tables.getEnvCfg<json::value>(key)) data_[field] = *v;
    if (auto ids = tables.getEnvCfg<json::value>("ValentineItemId"); ids && ids->is_array()) {
        const auto& pair = ids->get_array();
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
    data_["activityId"] = activityId;
    data_["activityType"] = kKind;
    data_["tActivity"] = *window;

    auto req = request();
    const auto* held = getData("tActivityCfg");
    req["IsNeedCfg"] = held && held->is_object() ? 0 : 1;
    const Owner who = done.owner();
    send(12901, std::move(req),
         {[this, prompt, done = std::move(done)](const json::object& a) {
              if (!getData("wreathFlowerNum")) {
                  if (prompt) prompt("TopActivity_Datas_Change_Tip");
                  return;
              }
              if (const auto* cfg = a.if_contains("ActivityCfg"); cfg && cfg->is_object()) data_["tActivityCfg"] = *cfg;
              const auto* cfg = getData("tActivityCfg");
              buildConfig(cfg && cfg->is_object() ? cfg->get_object() : json::object{});
              buildMain(a);
              buildWreath(a);
              done(json::value(a));
          },
          who});
}

void ValentineMod::action12902(const Placement& p, Answer done) {
    auto req = request();
    req["Finish"] = p.isFinish;
    req["ItemId"] = p.fIndex ? json::value(kFlowerBase + *p.fIndex) : (p.itemId ? json::value(*p.itemId) : nullptr);
    req["Position"] = p.index;
    const Owner who = done.owner();
    send(12902, std::move(req),
         {[this, p, done = std::move(done)](const json::object& a) {
              const json::value info = a.contains("WreathInfo") ? a.at("WreathInfo") : json::value(json::object{});
              const auto* o = info.if_object();
              const std::int64_t newGrade = o ? num(*o, "Grade") : 0;
              if (p.isFinish) {
                  if (const auto* next = a.if_contains("NextWreathInfo")) data_["nextWreathInfo"] = *next;
                  auto& w = record("tWreath");
                  w["score"] = o ? num(*o, "Score") : 0;
                  w["gradeNameExtra"] = gradeName(newGrade);
                  w["wreathId"] = wreathIdOf(newGrade);
                  giftStock(a);
                  done(json::value(nullptr));
                  return;
              }
              const auto* m = getData("tMain");
              const std::int64_t before = m && m->is_object() ? num(m->get_object(), "wreathNum") : 0;
              const std::int64_t placedAt = p.index;
              const auto held = numbers(record("tWreath").if_contains("tIndex"));
              const bool wasFilled =
                  placedAt >= 1 && std::size_t(placedAt) <= held.size() && held[std::size_t(placedAt - 1)] != 0;
              giftStock(a);
              json::value result = nullptr;
              if (num(record("tMain"), "wreathNum") != before) {
                  result = wasFilled ? 1 : 2;
                  if (const auto* next = a.if_contains("NextWreathInfo")) data_["nextWreathInfo"] = *next;
              }
              const std::int64_t oldGrade = num(record("tWreath"), "grade");
              setNewWreath(&info, placedAt);
              auto& w = record("tWreath");
              w["isComment"] = oldGrade < newGrade && newGrade > 1;
              w["gradeNameExtra"] = gradeName(newGrade);
              w["wreathId"] = wreathIdOf(newGrade);
              flowerCounts(a.if_contains("FlowerNum"));
              const std::int64_t kind = p.fIndex ? *p.fIndex : (p.itemId ? *p.itemId - kFlowerBase : 0);
              if (flowerCount(kind) == 0) selectFlower();
              const auto scores = numbers(getData("tFlowerScore"));
              record("tWreath")["scoreAdd"] =
                  kind >= 1 && kind <= std::int64_t(scores.size()) ? scores[std::size_t(kind - 1)] : 0;
              done(std::move(result));
          },
          who});
}

void ValentineMod::action12903(std::int64_t sendType, Done done) {
    auto req = request();
    req["SendType"] = sendType;
    const Owner who = done.owner();
    send(12903, std::move(req),
         {[this, done = std::move(done)](const json::object& a) {
              auto& m = record("tMain");
              m["awardNum"] = num(a, "AwardNum");
              m["addScore"] = num(a, "Likability") - num(m, "likability1");
              m["likability1"] = num(a, "Likability");
              m["rank"] = num(a, "Rank");
              giftStock(a);
              done();
          },
          who});
}

void ValentineMod::action12904(std::int64_t itemId, std::int64_t makeNum, Done done) {
    auto req = request();
    req["ItemId"] = itemId;
    req["MakeNum"] = makeNum;
    const Owner who = done.owner();
    send(12904, std::move(req),
         {[this, itemId, done = std::move(done)](const json::object& a) {
              flowerCounts(a.if_contains("FlowerNum"));
              const std::int64_t kind = itemId - kFlowerBase;
              record("tWreath")["bouquetId"] = bouquetIdOf(kind);
              if (flowerCount(kind) == 0) selectFlower();
              giftStock(a);
              done();
          },
          who});
}

void ValentineMod::action12905(Done done) {
    const Owner who = done.owner();
    send(12905, request(),
         {[this, done = std::move(done)](const json::object& a) {
              json::object rank;
              const auto* awards = getData("tRankAward");
              const auto& tiers = awards && awards->is_array() && awards->get_array().size() >= 2
                                      ? awards->get_array()
                                      : json::array{json::array{}, json::array{}};
              rank["singleAward"] = tiers[0];
              rank["allianceAward"] = tiers[1];
              json::array variables;
              const struct {
                  const char *list, *rankKey, *mineKey, *achieved;
                  int kind;
              } lists[] = {
                  {"SingleRankList", "singleRank", "mySingleRank", "isAchieveSingleRank", 0},
                  {"AllianceRankList", "allianceRank", "myAllianceRank", "isAchieveAllianceRank", 1},
              };
              for (const auto& l : lists) {
                  const auto* o = objectAt(a, l.list);
                  rank[l.rankKey] = o && o->contains("RankList") ? o->at("RankList") : json::array{};
                  const auto* self = o ? objectAt(*o, "SelfRankData") : nullptr;
                  rank[l.mineKey] = self ? json::value(*self) : json::value(json::object{});
                  if (l.kind == 1)
                      rank["myAllianceName"] = self && self->contains("Name") ? self->at("Name") : json::value("");
                  const std::int64_t r = self ? num(*self, "Ranking") : 0;
                  std::optional<std::int64_t> at;
                  const auto& list = tiers[std::size_t(l.kind)];
                  if (list.is_array())
                      for (std::size_t i = 0; i < list.get_array().size(); ++i) {
                          const auto* t = list.get_array()[i].if_object();
                          const auto ranks = t ? numbers(t->if_contains("Ranks")) : std::vector<std::int64_t>{};
                          if (!ranks.empty() && ranks.front() <= r && r <= ranks.back()) at = std::int64_t(i + 1);
                      }
                  json::object claim{{"AwardType", l.kind}, {"ActivityId", request()["ActivityId"]}};
                  if (at) {
                      rank[l.achieved] = *at;
                      claim["AwardId"] = *at;
                  }
                  variables.push_back(std::move(claim));
              }
              rank["isInReceiveTime"] = isAwardTime();
              rank["hasGetSingleAward"] = num(a, "ReceivedSAward");
              rank["hasGetAllianceAward"] = num(a, "ReceivedAAward");
              rank["tVariable"] = std::move(variables);
              data_["tRank"] = std::move(rank);
              done();
          },
          who});
}

void ValentineMod::action12906(Done done) {
    const Owner who = done.owner();
    send(12906, request(),
         {[this, done = std::move(done)](const json::object& a) {
              const auto* cfgValue = getData("tCreditCfg");
              json::object cfg = cfgValue && cfgValue->is_object() ? cfgValue->get_object() : json::object{};
              json::object items = cfg.contains("tItems") && cfg.at("tItems").is_object()
                                       ? cfg.at("tItems").get_object()
                                       : json::object{};
              if (const auto* list = a.if_contains("ItemList"); list && list->is_array())
                  for (const auto& e : list->get_array()) {
                      const auto* o = e.if_object();
                      if (!o) continue;
                      auto* stage = items.if_contains(std::to_string(num(*o, "Stage")));
                      auto* good = stage && stage->is_object()
                                       ? stage->get_object().if_contains(std::to_string(num(*o, "ItemId")))
                                       : nullptr;
                      if (!good || !good->is_object()) continue;
                      good->get_object()["num1"] = num(*o, "ExchangeTimes");
                  }
              json::array byStage;
              const auto stages = numbers(cfg.if_contains("tStage"));
              for (auto s : stages) {
                  std::map<std::int64_t, json::value> goods;
                  if (const auto* stage = items.if_contains(std::to_string(s)); stage && stage->is_object())
                      for (const auto& kv : stage->get_object())
                          goods[num(kv.value().is_object() ? kv.value().get_object().if_contains("itemId") : nullptr)] =
                              kv.value();
                  json::array list;
                  for (auto& [id, g] : goods) list.push_back(std::move(g));
                  byStage.push_back(std::move(list));
              }
              data_["tCredit"] = json::object{
                  {"credit", num(a, "RoleScore")}, {"tStage", toJson(stages)}, {"tItems", std::move(byStage)}};
              done();
          },
          who});
}

void ValentineMod::action12907(std::int64_t stage, std::int64_t itemId, std::optional<std::int64_t> itemCount,
                               Callback<std::int64_t, std::int64_t> done) {
    auto req = request();
    req["ActivityType"] = kKind;
    req["Stage"] = stage;
    req["ItemId"] = itemId;
    if (itemCount) req["ItemCount"] = *itemCount;
    const Owner who = done.owner();
    send(12907, std::move(req),
         {[done = std::move(done)](const json::object& a) { done(num(a, "ExchangeScore"), num(a, "ExchangeTimes")); },
          who});
}

void ValentineMod::action12908(Callback<std::int64_t> done) {
    auto req = request();
    req["ActivityType"] = kKind;
    const Owner who = done.owner();
    send(12908, std::move(req), {[done = std::move(done)](const json::object& a) { done(num(a, "RoleScore")); }, who});
}

void ValentineMod::action12909(const json::object& claim, Done done) {
    auto req = request();
    req["RankType"] = claim.contains("AwardType") ? claim.at("AwardType") : json::value(0);
    const Owner who = done.owner();
    send(12909, std::move(req), {[done = std::move(done)](const json::object&) { done(); }, who});
}

}  // namespace ost::modules
