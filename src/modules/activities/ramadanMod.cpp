/*
 * Joins the festival's server record with the configuration tables: it works out the day and the
 * opening windows, runs the farm and hall rounds and judges the red points. Answers go into the
 * server data first, and the maps that the count getters read are then derived from it, so a list
 * must be stored before its map is rebuilt. A round lives in a shared object that the opening
 * action fills and the finishing action scores through finishRound. The number of played common
 * rounds decides when the next one is critical.
 */
#include "modules/activities/ramadanMod.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kDay = 86400;

using fields::num;

// Keys are decimal texts, as JSON objects need them. If an item is listed twice the later entry
// wins and the amounts are not added. Anything but an array gives an empty map.
json::object itemMap(const json::value* list) {
    json::object out;
    if (list && list->is_array())
        for (const auto& e : list->get_array())
            if (const auto* o = e.if_object()) out[std::to_string(num(*o, "ItemId"))] = num(*o, "Num");
    return out;
}

}  // namespace

void RamadanMod::init() { ActivityModule::init(); }

const std::vector<RamadanIngredient>& RamadanMod::ingredients() const {
    return mod<session::DataMod>().getTcData<RamadanIngredient>("TcRamadanIngredientCfg");
}

// Held ingredients and dishes.

void RamadanMod::setNewIngredientsList() {
    // Has to follow each change of `IngredientsList`. It replaces the whole map, so counts set by
    // setIngredientNum since the last list are overwritten by the server's.
    setOtherData("newIngredientsList", itemMap(getActServerData("IngredientsList")));
}

std::int64_t RamadanMod::getIngredientNum(std::int64_t itemId) const {
    const auto* map = getOtherData("newIngredientsList");
    return map && map->is_object() ? num(map->get_object(), std::to_string(itemId)) : 0;
}

// Copies the map, changes one count and stores it again, starting from an empty map when none
// exists. `IngredientsList` itself stays as it was.
void RamadanMod::setIngredientNum(std::int64_t itemId, std::int64_t count) {
    const auto* held = getOtherData("newIngredientsList");
    json::object map = held && held->is_object() ? held->get_object() : json::object{};
    map[std::to_string(itemId)] = count;
    setOtherData("newIngredientsList", std::move(map));
}

void RamadanMod::setNewDishList() { setOtherData("newDishList", itemMap(getActServerData("MyDishList"))); }

std::int64_t RamadanMod::getDishNum(std::int64_t itemId) const {
    const auto* map = getOtherData("newDishList");
    return map && map->is_object() ? num(map->get_object(), std::to_string(itemId)) : 0;
}

// Lists every ingredient of the table, held or not. Held ones come first, then lower `TypOne`,
// then higher quality. The size of a count does not matter: 1 and 50 both just rank as held.
std::vector<RamadanHeld> RamadanMod::dealIngredientsList() const {
    std::vector<RamadanHeld> out;
    for (const auto& r : ingredients())
        out.push_back({.ItemId = r.Id, .Num = getIngredientNum(r.Id), .TypOne = r.TypOne, .QualityTyp = r.QualityTyp});
    std::stable_sort(out.begin(), out.end(), [](const RamadanHeld& a, const RamadanHeld& b) {
        if ((a.Num > 0) != (b.Num > 0)) return a.Num > 0;
        if (a.TypOne != b.TypOne) return a.TypOne < b.TypOne;
        return a.QualityTyp > b.QualityTyp;
    });
    return out;
}

// Dishes held come first, and within both groups the higher id leads. The fields an ingredient
// would fill keep their defaults.
std::vector<RamadanHeld> RamadanMod::dealDishList() const {
    std::vector<RamadanHeld> out;
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanMenu>("TcRamadanMenuCfg"))
        out.push_back({.ItemId = r.Id, .Num = getDishNum(r.Id)});
    std::stable_sort(out.begin(), out.end(), [](const RamadanHeld& a, const RamadanHeld& b) {
        if ((a.Num > 0) != (b.Num > 0)) return a.Num > 0;
        return a.ItemId > b.ItemId;
    });
    return out;
}

std::string RamadanMod::getIngredientName(std::int64_t itemId) const {
    const auto* cfg = mod<ItemMod>().getItemCfg(itemId);
    return cfg ? cfg->Name : std::string();
}

// Drops a name only when it equals the one just before it, so it relies on the table keeping the
// rows of a kind together: A, A, B gives A, B, but A, B, A stays as it is.
std::vector<std::string> RamadanMod::getIngredientTypTwoNames() const {
    std::vector<std::string> out;
    for (const auto& r : ingredients())
        if (out.empty() || out.back() != r.TypTwoName) out.push_back(r.TypTwoName);
    return out;
}

std::vector<std::int64_t> RamadanMod::getItemListByTypTwo(std::int64_t typTwo) const {
    std::vector<std::int64_t> out;
    for (const auto& r : ingredients())
        if (r.TypTwo == typTwo) out.push_back(r.Id);
    return out;
}

// The item itself is left out. An unknown item keeps the quality -1, which matches nothing as long
// as no row carries that value.
std::vector<std::int64_t> RamadanMod::getSameQualityIngredients(std::int64_t itemId) const {
    std::int64_t quality = -1;
    for (const auto& r : ingredients())
        if (r.Id == itemId) quality = r.QualityTyp;
    std::vector<std::int64_t> out;
    for (const auto& r : ingredients())
        if (r.Id != itemId && r.QualityTyp == quality) out.push_back(r.Id);
    return out;
}

int RamadanMod::judgeItemBgId(std::int64_t itemId) const {
    for (const auto& r : ingredients())
        if (r.Id == itemId) return r.QualityTyp == 2 ? 4 : 1;
    return 1;
}

// Reads `Count`, unlike itemMap, which reads `Num`. No value means the item is not listed, which a
// caller can tell from a listed count of 0.
std::optional<std::int64_t> RamadanMod::getItemNumByItemList(const json::value& list, std::int64_t itemId) {
    if (const auto* a = list.if_array())
        for (const auto& e : *a)
            if (const auto* o = e.if_object(); o && num(*o, "ItemId") == itemId) return num(*o, "Count");
    return std::nullopt;
}

// The festival day and the windows.

std::optional<std::int64_t> RamadanMod::judgeDayNum() const {
    if (!getActServerData("StartTime")) return std::nullopt;
    const std::int64_t start = num(getActServerData("StartTime"));
    const std::int64_t t = now();
    if (t < start) return std::nullopt;
    // The session's hook supplies midnight when it is set. Otherwise whole 86400-second days are
    // cut off, without any zone offset: 100000 gives 86400.
    const auto& zeroOf = session::sessionHooks(client()).getZeroTime;
    const std::int64_t zero = zeroOf ? zeroOf(start) : start - start % kDay;
    const std::int64_t hour = mod<session::DataMod>().getEnvCfg<std::int64_t>("RamadanDayBeginHour").value_or(0);
    std::int64_t b = zero + hour * 3600;
    // A boundary at or before the start would lie outside the festival, so the next one is taken;
    // this also keeps day 1 from being empty.
    if (b <= start) b += kDay;
    if (t < b) return 1;
    // At the boundary itself the quotient is 0 and the day is 2; one full day later it is 3.
    return (t - b) / kDay + 2;
}

// Gives the next opening and the next closing, each on its own strictly after now, so the closing
// may come first. {0, 0} stands for no record or no usable times.
std::pair<std::int64_t, std::int64_t> RamadanMod::getNearestTentTime() const {
    if (!hasRecord()) return {0, 0};
    const auto* from = getActServerData("TentStartTime");
    const auto* to = getActServerData("TentEndTime");
    if (!from || !to || !from->is_string() || !to->is_string()) return {0, 0};
    const auto& zeroOf = session::sessionHooks(client()).getZeroTime;
    const std::int64_t t = now();
    const std::int64_t zero = zeroOf ? zeroOf(t) : t - t % kDay;
    std::int64_t open = zero + clockSeconds(from->get_string()), close = zero + clockSeconds(to->get_string());
    if (open <= t) open += kDay;
    if (close <= t) close += kDay;
    return {open, close};
}

// The tent is open when its next closing comes before its next opening. For 18:00 to 20:00, at
// 19:00 the closing is today and the opening tomorrow, so it is open; at 17:00 and 21:00 the
// opening comes first. The same test holds for a window that crosses midnight.
bool RamadanMod::judgeTentOpen() {
    if (!hasRecord()) return false;
    const auto [open, close] = getNearestTentTime();
    if (open == 0 && close == 0) return false;
    return close < open && judgeActState() == kActRunning;
}

bool RamadanMod::judgeCauldronOpen() const {
    const auto* from = getActServerData("StewStartTime");
    if (!from) return false;
    const std::int64_t t = now();
    // The start counts as open, the end does not. The cauldron has no end of its own and closes
    // with the activity.
    return num(from) <= t && t < num(getActServerData("EndTime"));
}

// Splits the awards by id into a farm half and a hall half, and each half again into two columns.
// Ids 1 to 8 give the farm rows (1,3), (2,4) and the hall rows (5,7), (6,8). The layout expects a
// multiple of four.
void RamadanMod::dealAwardPreviewCfg(const json::value& list) {
    std::vector<std::pair<std::int64_t, json::value>> awards;
    if (const auto* a = list.if_array())
        for (const auto& e : *a)
            if (const auto* o = e.if_object()) {
                const auto* conf = o->if_contains("AwardConf");
                // An award without a configuration still takes its place, as an empty array;
                // leaving it out would shift all later ones into other cells.
                awards.emplace_back(num(*o, "Id"), conf ? *conf : json::value(json::array{}));
            }
    std::stable_sort(awards.begin(), awards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t half = awards.size() / 2;
    const auto rowsOf = [&](std::size_t from) {
        json::array rows;
        const std::size_t h = half / 2;
        for (std::size_t i = 0; i < h; ++i)
            rows.push_back(json::array{awards[from + i].second, awards[from + i + h].second});
        return rows;
    };
    setOtherData("farmPreviewCfg", rowsOf(0));
    setOtherData("hallPreviewCfg", rowsOf(half));
}

// Keeps the tiers of one ranking and orders them by their first rank, whatever order the server
// sent.
std::vector<RankAwardCfg> RamadanMod::getRankAwardCfg(std::int64_t rankType, const json::value& list) {
    std::vector<RankAwardCfg> out;
    if (const auto* a = list.if_array())
        for (const auto& e : *a)
            if (const auto* o = e.if_object(); o && num(*o, "RankType") == rankType) {
                RankAwardCfg tier{.first = num(*o, "Begin"), .last = num(*o, "End")};
                if (const auto* award = o->if_contains("Award")) tier.awards = readAwardPairs(*award);
                out.push_back(std::move(tier));
            }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

std::string RamadanMod::getStrByGrade(std::int64_t grade) const {
    return std::string(
        client().dictionaries().langFile("ValentineScene_ValentineScene_Text_Grade" + std::to_string(grade)));
}

// Rounds.

const RamadanPlaceCfg* RamadanMod::roundCfg(int place, int kind) const {
    const std::int64_t level = kind == 2 ? 2 : 1, critical = kind == 3 ? 1 : 0;
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanPlaceCfg>("TcRamadanCollectPlacesCfg"))
        if (r.CollectPlaces == place && r.Level == level && r.IsCritical == critical) return &r;
    return nullptr;
}

std::int64_t RamadanMod::getConsumeTicketsNum(int place, int kind) const {
    const auto* c = roundCfg(place, kind);
    return c ? c->ConsumeTickets : 0;
}

std::int64_t RamadanMod::getTotalWave(int place, int kind) const {
    const auto* c = roundCfg(place, kind);
    return c ? c->WaveNum : 0;
}

// `SpeedChangeWave` holds the wave from which the speed at the same position applies. With waves
// {1,5,9} and speeds {10,20,30}, wave 6 gives 20 and wave 9 or later gives 30. A wave before the
// first entry gets the first speed.
double RamadanMod::getMoveSpeed(int place, int kind, std::int64_t wave) const {
    const auto* c = roundCfg(place, kind);
    // Both lists must hold something: back() and the size minus one below are invalid on an empty
    // list.
    if (!c || c->WalkSpeed.empty() || c->SpeedChangeWave.empty()) return 0;
    const auto& t = c->SpeedChangeWave;
    const auto& s = c->WalkSpeed;
    // The smaller size is used so that a speed list shorter than the wave list is not read past
    // its end.
    if (wave >= t.back()) return s[std::min(s.size(), t.size()) - 1];
    for (std::size_t i = 0; i + 1 < t.size() && i < s.size(); ++i)
        if (t[i] <= wave && wave < t[i + 1]) return s[i];
    return s.front();
}

std::int64_t RamadanMod::roundCount(int place) const {
    return num(getOtherData(place == kFarm ? "farmRoundNum" : "hallRoundNum"));
}

// The count holds rounds already played, so with n = 4 the counts 3, 7 and 11 make the coming
// round critical: every fourth one.
bool RamadanMod::judgeIsCrit(int place) const {
    const std::int64_t n = mod<session::DataMod>().getEnvCfg<std::int64_t>("RamadanCriticalRound").value_or(4);
    // A value of 0 would divide by zero below; it and negative values mean no critical rounds.
    if (n <= 0) return false;
    return roundCount(place) % n == n - 1;
}

RamadanMod::DayOffer RamadanMod::dealPreviewItemCfg() const {
    DayOffer out;
    const auto day = judgeDayNum();
    if (!day) return out;
    // The offers repeat every seven days: day 7 stays 7, day 8 becomes 1.
    const std::int64_t cycle = (*day - 1) % 7 + 1;
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanDayOutput>("TcRamadanDayOutputCfg")) {
        if (r.Day != cycle) continue;
        // The table names kinds, and each is widened to all ingredient ids of that kind; dishes
        // are taken over as ids.
        for (auto k : r.Meat)
            for (auto id : getItemListByTypTwo(k)) out.meat.push_back(id);
        for (auto k : r.Vegetables)
            for (auto id : getItemListByTypTwo(k)) out.vegetables.push_back(id);
        out.dishes = r.Menu;
        break;
    }
    return out;
}

// Every offered ingredient is listed with a count of 0, which gives updateRoundVegetable the
// entries it can count up. Outside the festival days the list is empty.
RoundList RamadanMod::generateRoundData(int place) const {
    const auto offer = dealPreviewItemCfg();
    RoundList out;
    for (auto id : place == kFarm ? offer.meat : offer.vegetables) out.emplace_back(id, 0);
    return out;
}

// Each occurrence counts, so {7,7} raises entry 7 by two. Ids that the list does not hold are
// ignored, not added.
void RamadanMod::updateRoundVegetable(const std::vector<std::int64_t>& ids, RoundList& list) {
    for (auto id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p.first == id; });
        if (it != list.end()) ++it->second;
    }
}

// Sums the pieces by kind; the map makes the result come out in ascending order of kind. Two
// ingredients of kind 3 with counts 2 and 5 give {3, 7}.
std::vector<std::pair<std::int64_t, std::int64_t>> RamadanMod::getTypTwoByRoundData(const RoundList& list) const {
    std::map<std::int64_t, std::int64_t> totals;
    for (const auto& [id, count] : list)
        for (const auto& r : ingredients())
            if (r.Id == id) totals[r.TypTwo] += count;
    return {totals.begin(), totals.end()};
}

// A piece is worth its ingredient's `PrepareScore`: 3 pieces at 10 and 2 at 25 make 80. Ids
// missing from the table add nothing.
std::pair<std::int64_t, std::int64_t> RamadanMod::getScoreAndGrade(int place, int kind, const RoundList& list) const {
    std::int64_t score = 0;
    for (const auto& [id, count] : list)
        for (const auto& r : ingredients())
            if (r.Id == id) score += r.PrepareScore * count;
    return {score, getGradeByScore(place, kind, score)};
}

// Returns the grade of the first band that holds the score, both ends included. Outside every band
// the number of bands is returned: with four bands up to 99, a score of 120 gives 4. Without bands
// for the place and level it is 0. Critical rounds share the bands of level 1.
std::int64_t RamadanMod::getGradeByScore(int place, int kind, std::int64_t score) const {
    const std::int64_t level = kind == 2 ? 2 : 1;
    std::int64_t bands = 0;
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanScoreCfg>("TcRamadanCollectScoreCfg")) {
        if (r.CollectPlaces != place || r.Level != level) continue;
        ++bands;
        if (r.PrepareScoreStart <= score && score <= r.PrepareScoreEnd) return r.Grade;
    }
    return bands;
}

// Compares the day stored by setNotNeedPopFlag with today's, so the window opens again on each
// festival day, separately for farm and hall. No day and a stored null count as equal, so the
// window is not needed then.
bool RamadanMod::judgeIsNeedOpenPop(int place) {
    const auto day = judgeDayNum();
    const auto* flag =
        mod<session::ArchiveMod>().getLocalDataBykey(place == kFarm ? "ramadanFarmPopDay" : "ramadanHallPopDay");
    if (!day) return flag != nullptr && !flag->is_null();
    return !flag || num(flag) != *day;
}

// Stores null when there is no festival day, which is the value judgeIsNeedOpenPop treats as
// already shown in that case.
void RamadanMod::setNotNeedPopFlag(int place) {
    const auto day = judgeDayNum();
    mod<session::ArchiveMod>().set(place == kFarm ? "ramadanFarmPopDay" : "ramadanHallPopDay",
                                   day ? json::value(*day) : json::value(nullptr));
}

// Accepts both shapes of an entry, [id, count] and {ItemId, Num}, and skips any other. Sorting by
// id gives lists from the server and from the module the same order; repeated ids stay separate
// entries.
RoundList RamadanMod::readRoundList(const json::value* list) {
    RoundList out;
    if (list && list->is_array())
        for (const auto& e : list->get_array()) {
            if (const auto* pair = e.if_array(); pair && pair->size() >= 2)
                out.emplace_back(num(&(*pair)[0]), num(&(*pair)[1]));
            else if (const auto* o = e.if_object())
                out.emplace_back(num(*o, "ItemId"), num(*o, "Num"));
        }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// Writes the [id, count] shape, which readRoundList reads back, so a round can keep its list as
// JSON between opening and finishing.
json::value RamadanMod::roundListJson(const RoundList& list) {
    json::array out;
    for (const auto& [id, count] : list) out.push_back(json::array{id, count});
    return out;
}

// Red points.

namespace {
// One raised key is enough. The cast is there because the red point module is fetched through a
// non-const client while the callers are const.
bool red(const frame::Client& client, std::initializer_list<const char*> keys) {
    auto& points = const_cast<frame::Client&>(client).mod<session::RedPointMod>();
    for (const char* k : keys)
        if (points.getRedPoint(k)) return true;
    return false;
}
}  // namespace

// Besides answering, it writes the "RamadanStew" point. Without a map of held ingredients the
// point is left untouched, since nothing is known about them yet.
bool RamadanMod::judgeIsRemainIngredients() {
    const auto* map = getOtherData("newIngredientsList");
    if (!map || !map->is_object()) return false;
    bool any = false;
    for (const auto& kv : map->get_object()) any = any || num(&kv.value()) > 0;
    mod<session::RedPointMod>().setRedPoint("RamadanStew", any ? 1 : 0);
    return any;
}

bool RamadanMod::isRankRed() const {
    return red(client(), {"RamadanRaise", "RamadanAllianceRaise", "RamadanPop", "RamadanAlliancePop"});
}
bool RamadanMod::isAchievementRed() const {
    return red(client(), {"RamadanAchievementSingle", "RamadanAchievementServer"});
}
// The key check comes first, so the tent's window is only judged when one of its points is up.
bool RamadanMod::isTentRed() { return red(client(), {"RamadanTentOpen", "RamadanFoodEaten"}) && judgeTentOpen(); }
bool RamadanMod::isMarketRed() const {
    return red(client(), {"RamadanExchangeExpired", "RamadanSuccessExchange"}) && actState() == kActRunning;
}
bool RamadanMod::isStewRed() {
    // Must run before the keys are read, because it sets one of them from the current counts.
    judgeIsRemainIngredients();
    return red(client(), {"RamadanServerStew", "RamadanStew"}) && judgeCauldronOpen();
}

bool RamadanMod::isRedPoint() const {
    if (!hasRecord()) return false;
    // The checks judge windows and refresh the stew's key, as the hub asks for them.
    auto& self = const_cast<RamadanMod&>(*this);
    // Stops at the first red part, so the stew's point is refreshed here only when the parts
    // before it are not red.
    return isRankRed() || isAchievementRed() || self.isTentRed() || isMarketRed() || self.isStewRed() ||
           red(client(), {"RamadanFreeTicket"});
}

// Actions.

json::object RamadanMod::request() const {
    const auto* id = getActServerData("ActivityId");
    return {{"ActivityId", id ? *id : json::value(nullptr)}};
}

void RamadanMod::send(std::int64_t id, json::object req, Callback<const json::object&> handle) {
    sendForRecord(mod<session::NetProtocol>(), id, std::move(req), std::move(handle));
}

// Serves the requests whose answers go straight to the caller, with nothing stored by this module.
void RamadanMod::passOn(std::int64_t id, json::object req, Answer done) {
    sendPassOn(mod<session::NetProtocol>(), id, std::move(req), std::move(done));
}

// An answer without a list changes neither the list nor the map. The list goes in first because
// the map is built from it.
void RamadanMod::storeIngredients(const json::object& a) {
    if (const auto* list = a.if_contains("IngredientsList")) {
        setActServerData("IngredientsList", *list);
        setNewIngredientsList();
    }
}

void RamadanMod::action18701(bool isNeedCfg, Answer done) {
    // The configuration is also asked for when none is held, whatever the caller passes; later
    // calls can spare it.
    const bool need = isNeedCfg || !getActServerData("ActivityCfg");
    auto req = request();
    req["IsNeedCfg"] = need ? 1 : 0;
    const Owner who = done.owner();
    send(18701, std::move(req),
         {[this, need, done = std::move(done)](const json::object& a) {
              // A configuration is taken only if this request asked for it; the award previews are
              // rebuilt along with it so that the two stay in step.
              if (const auto* cfg = a.if_contains("ActivityCfg"); need && cfg) {
                  setActServerData("ActivityCfg", *cfg);
                  if (const auto* awards =
                          cfg->is_object() ? cfg->get_object().if_contains("FoodCollectAwardCfg") : nullptr)
                      dealAwardPreviewCfg(*awards);
              }
              for (const char* k : {"IsFarmCrit", "IsMorningHallCrit", "HasFreeTickets"})
                  if (const auto* v = a.if_contains(k)) setActServerData(k, *v);
              setActServerData("MenuTyp", num(a, "MenuTyp"));
              storeIngredients(a);
              done(json::value(a));
          },
          who});
}

// Common handling for the farm and hall answers. It stores the shared fields, then hands the
// caller a copy of the answer whose round list is always in sorted pair form.
void RamadanMod::roundData(const json::object& a, int place, Answer done) {
    const auto* list = a.if_contains("IngredientsList");
    // A missing list empties the held ingredients here, whereas storeIngredients would keep them.
    setActServerData("IngredientsList", list ? *list : json::value(json::array{}));
    for (const char* k : {"RaiseScore", "RaiseRank"})
        if (const auto* v = a.if_contains(k)) setActServerData(k, *v);
    // The count has to be stored before judgeIsCrit runs below, which reads it to set the place's
    // critical flag.
    setOtherData(place == kFarm ? "farmRoundNum" : "hallRoundNum", num(a, "HasPlayCommonRound"));
    setNewIngredientsList();
    setActServerData(place == kFarm ? "IsFarmCrit" : "IsMorningHallCrit", judgeIsCrit(place) ? 1 : 0);
    json::object out = a;
    const char* listKey = place == kFarm ? "RoundAnimal" : "RoundVegetable";
    // Type 0 carries no round kind, so today's offer with zero counts takes the place of the
    // answer's list.
    if (num(a, "Type") == 0) out[listKey] = roundListJson(generateRoundData(place));
    out[listKey] = roundListJson(readRoundList(out.if_contains(listKey)));
    done(json::value(std::move(out)));
}

void RamadanMod::action18702(Answer done) {
    const Owner who = done.owner();
    send(18702, request(),
         {[this, done = std::move(done)](const json::object& a) { roundData(a, kHall, std::move(done)); }, who});
}

void RamadanMod::action18705(Answer done) {
    const Owner who = done.owner();
    send(18705, request(),
         {[this, done = std::move(done)](const json::object& a) { roundData(a, kFarm, std::move(done)); }, who});
}

// Opens a hall round and writes its kind, pieces and first wave into the caller's `round`. The
// lambda shares ownership, so the object lives until the answer comes; it must not be null.
void RamadanMod::action18704(std::shared_ptr<json::object> round, int openType, Answer done) {
    auto req = request();
    req["OpenType"] = openType;
    const Owner who = done.owner();
    send(18704, std::move(req),
         {[round, done = std::move(done)](const json::object& a) {
              (*round)["Type"] = num(a, "Type");
              (*round)["RoundVegetable"] = roundListJson(readRoundList(a.if_contains("RoundVegetable")));
              if (const auto* v = a.if_contains("VegetableCfg")) (*round)["VegetableCfg"] = *v;
              (*round)["Wave"] = 1;
              done(json::value(a));
          },
          who});
}

// The farm's counterpart to 18704: the pieces go under `RoundAnimal`, the key that finishRound
// reads for the farm.
void RamadanMod::action18707(std::shared_ptr<json::object> round, int openType, Answer done) {
    auto req = request();
    req["OpenType"] = openType;
    const Owner who = done.owner();
    send(18707, std::move(req),
         {[round, done = std::move(done)](const json::object& a) {
              (*round)["Type"] = num(a, "Type");
              (*round)["RoundAnimal"] = roundListJson(readRoundList(a.if_contains("RoundAnimal")));
              if (const auto* v = a.if_contains("AnimalType")) (*round)["AnimalType"] = *v;
              (*round)["Wave"] = 1;
              done(json::value(a));
          },
          who});
}

// Books a finished round locally: the pieces go to the held ingredients, while the score is
// computed from the list kept in `round`, which may differ from the pieces.
void RamadanMod::finishRound(const json::object& round, const RoundList& pieces, int place, const json::object& a) {
    const auto* remain = a.if_contains("RemainList");
    // An empty or missing `RemainList` means nothing is booked: no pieces, no score and no round
    // count.
    if (!remain || !remain->is_array() || remain->get_array().empty()) return;
    for (const auto& [id, count] : pieces) setIngredientNum(id, getIngredientNum(id) + count);
    const int kind = int(num(round, "Type"));
    const RoundList scored = readRoundList(round.if_contains(place == kFarm ? "RoundAnimal" : "RoundVegetable"));
    // The gain is added to the stored score here; the rank cannot be worked out locally and is
    // taken from the answer.
    setActServerData("RaiseScore", num(getActServerData("RaiseScore")) + getScoreAndGrade(place, kind, scored).first);
    if (const auto* v = a.if_contains("RaiseRank")) setActServerData("RaiseRank", *v);
    // Kind 2 does not count. A critical round does: at a count of 3 with n = 4 it moves the count
    // to 4, and the next round is a common one again.
    if (kind == 1 || kind == 3) setOtherData(place == kFarm ? "farmRoundNum" : "hallRoundNum", roundCount(place) + 1);
}

// `collected` is captured by value because the caller's list may be gone when the answer arrives.
void RamadanMod::action18703(std::shared_ptr<json::object> round, const RoundList& collected, std::int64_t wave,
                             Answer done) {
    auto req = request();
    req["RoundVegetable"] = roundListJson(collected);
    req["Wave"] = wave;
    const Owner who = done.owner();
    send(18703, std::move(req),
         {[this, round, collected, done = std::move(done)](const json::object& a) {
              finishRound(*round, collected, kHall, a);
              done(json::value(a));
          },
          who});
}

// Here the server tallies the pieces, unlike in the hall, where the caller reports them; the
// request carries only the wave and the number caught.
void RamadanMod::action18706(std::shared_ptr<json::object> round, std::int64_t wave, std::int64_t getNum, Answer done) {
    auto req = request();
    req["Wave"] = wave;
    req["GetNum"] = getNum;
    const Owner who = done.owner();
    send(18706, std::move(req),
         {[this, round, done = std::move(done)](const json::object& a) {
              if (const auto* v = a.if_contains("AnimalType")) (*round)["AnimalType"] = *v;
              const RoundList tally = readRoundList(a.if_contains("RoundAnimal"));
              (*round)["RoundAnimal"] = roundListJson(tally);
              // The tally is written into `round` beforehand because finishRound scores from
              // there, so for the farm the booked pieces and the scored ones are the same list.
              finishRound(*round, tally, kFarm, a);
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18717(std::int64_t rankType, Answer done) {
    auto req = request();
    req["ActivityType"] = kKind;
    req["RankType"] = rankType;
    passOn(18717, std::move(req), std::move(done));
}

void RamadanMod::action18718(std::int64_t rankTypeId, Answer done) {
    auto req = request();
    req["ActivityType"] = kKind;
    req["RankTypeId"] = rankTypeId;
    passOn(18718, std::move(req), std::move(done));
}

// Held counts do not change here; the caller gets the answer as it is.
void RamadanMod::action18726(std::int64_t itemId, std::int64_t itemCount, Answer done) {
    auto req = request();
    req["ActivityType"] = kKind;
    req["ItemId"] = itemId;
    req["ItemCount"] = itemCount;
    passOn(18726, std::move(req), std::move(done));
}

void RamadanMod::action18728(Answer done) {
    auto req = request();
    req["ActivityType"] = kKind;
    passOn(18728, std::move(req), std::move(done));
}

}  // namespace ost::modules
