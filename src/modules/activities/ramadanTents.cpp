// The Ramadan festival's tents and market: other players' dishes in pages, tastings and the cat, and ingredient
// offers between players at the exchange rate.

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

using fields::num;

/// Ids arrive as numbers or texts; both name the same entry.
std::string idText(const json::value* v) {
    // Null, an absent key and an empty text all give the empty text, so they compare as the same
    // id. The number 17 and the text "17" both give "17".
    if (!v || v->is_null()) return {};
    if (const auto* s = v->if_string()) return std::string(*s);
    std::int64_t n = 0;
    if (jsondetail::readInteger(*v, n)) return std::to_string(n);
    // A value that is neither text nor readable as an integer is compared by its JSON text.
    return json::serialize(*v);
}

// Returns a copy, or an empty array for an absent value or another type. Changing the result
// leaves the record alone, so callers that edit a list must store it back with setActServerData.
json::array arrayOf(const json::value* v) { return v && v->is_array() ? v->get_array() : json::array{}; }

}  // namespace

// The tents.

void RamadanMod::rebuildPages() {
    // pageList holds copies of the dishes, not references to them. Each change of DishList
    // therefore has to be followed by this call, or the pages keep showing the old entries. The
    // local array hides the method of the same name, hence the explicit this-> in the loop.
    json::array pages;
    for (const auto& page : this->pages()) {
        json::array one;
        for (const auto& e : page) one.push_back(e);
        pages.push_back(std::move(one));
    }
    setActServerData("pageList", std::move(pages));
}

std::vector<std::vector<json::object>> RamadanMod::pages() const {
    std::vector<std::vector<json::object>> out;
    const auto list = arrayOf(getActServerData("DishList"));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A new page starts at index 0, 12, 24 and so on: 25 dishes give pages of 12, 12 and 1,
        // and an empty list gives no page at all.
        if (i % kDishPage == 0) out.emplace_back();
        // An entry that isn't an object becomes an empty one instead of being dropped, so page and
        // slot still match the index in DishList.
        out.back().push_back(list[i].is_object() ? list[i].get_object() : json::object{});
    }
    return out;
}

// Fetches dishes and picks one of three ways to store them: a new view replaces the list and its
// id, a get-more answer is merged into the list, and any other answer replaces the list while the
// id stays. EatenData is replaced in each case.
void RamadanMod::action18723(DishListOptions options, Answer done) {
    auto req = request();
    req["DishCount"] = options.dishCount.value_or(kDishPage);
    req["IsNeedEatenData"] = options.isNeedEatenData.value_or(0);
    req["ShowId"] = options.showId;
    // The answer is judged against the view held when it was asked for.
    const auto* held = getOtherData("dishListShowId");
    // Kept as a text copy, because the stored id may be changed by another answer before this one
    // arrives.
    const std::string noted = idText(held);
    // Must be read before done is moved into the callback below; the initializer list is evaluated
    // left to right, so reading it there would come too late.
    const Owner who = done.owner();
    send(18723, std::move(req),
         {[this, noted, isGetMore = options.isGetMore, done = std::move(done)](const json::object& a) {
              storeFields(a, {"RemainTentEatTimes", "IsHaveCat", "RemainBuyEatTimes", "PopScore", "PopRank"});
              // An answer without EatenData stores an empty list, after which getTotalEatenScore
              // gives {0, 0}.
              auto eaten = arrayOf(a.if_contains("EatenData"));
              // Highest quality first; the stable sort keeps the answer's order among equal
              // qualities.
              std::stable_sort(eaten.begin(), eaten.end(), [](const json::value& x, const json::value& y) {
                  return num(x.if_object() ? x.if_object()->if_contains("Quality") : nullptr) >
                         num(y.if_object() ? y.if_object()->if_contains("Quality") : nullptr);
              });
              setActServerData("EatenData", std::move(eaten));
              auto fresh = arrayOf(a.if_contains("DishList"));
              const auto* showId = a.if_contains("ShowId");
              // With "5" noted, an answer of view 6 that has dishes starts a new view, even when
              // more dishes were asked for. An empty dish list never does: the stored id stays,
              // and the list is either left as it is (isGetMore) or emptied.
              if (noted != idText(showId) && !fresh.empty()) {
                  setActServerData("DishList", std::move(fresh));
                  setOtherData("dishListShowId", showId ? *showId : json::value(nullptr));
              } else if (isGetMore) {
                  auto list = arrayOf(getActServerData("DishList"));
                  // From the last new dish to the first: a held dish of the same id is replaced where it stands.
                  for (std::size_t k = fresh.size(); k-- > 0;) {
                      const auto* nd = fresh[k].if_object();
                      const std::string id = idText(nd ? nd->if_contains("DishId") : nullptr);
                      for (auto& h : list)
                          if (const auto* ho = h.if_object(); ho && idText(ho->if_contains("DishId")) == id) {
                              h = fresh[k];
                              // Erasing moves only the entries behind k, which this backward loop
                              // has already handled. The break is needed because fresh[k] no
                              // longer names the same dish afterwards.
                              fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(k));
                              break;
                          }
                  }
                  // Only dishes not yet held are left here. Held 1, 2, 3 with new 3, 4 ends as 1,
                  // 2, 3, 4, with 3 refreshed in its old place.
                  for (auto& e : fresh) list.push_back(std::move(e));
                  setActServerData("DishList", std::move(list));
              } else {
                  setActServerData("DishList", std::move(fresh));
              }
              // The pages are rebuilt before done runs, so the caller finds list and pages in
              // step.
              rebuildPages();
              done(json::value(a));
          },
          who});
}

// The template is defined in this source file, so it can only be used from here. The change runs
// on each matching record entry and then on the screen's entry, which is a separate object; it
// must therefore not carry state from one call to the next.
template <class F>
void RamadanMod::updateDish(const std::shared_ptr<json::object>& data, const json::value& dishId, F change) {
    const std::string id = idText(&dishId);
    auto list = arrayOf(getActServerData("DishList"));
    bool found = false;
    for (auto& e : list)
        if (auto* o = e.if_object(); o && idText(o->if_contains("DishId")) == id) {
            // This edits the copied list; the record sees it only through the store below.
            change(*o);
            found = true;
        }
    // Without a match the record is unchanged, so storing and rebuilding the pages are skipped.
    if (found) {
        setActServerData("DishList", std::move(list));
        rebuildPages();
    }
    // A dish of a view the record no longer holds is updated on the screen's entry only.
    if (data) change(*data);
}

// Every status marks the dish as open, but only status 0 uses up one of the player's tastings.
void RamadanMod::action18724(std::shared_ptr<json::object> data, const json::value& dishId, Answer done) {
    auto req = request();
    req["DishId"] = dishId;
    const Owner who = done.owner();
    send(18724, std::move(req),
         {[this, data = std::move(data), dishId, done = std::move(done)](const json::object& a) {
              storeFields(a, {"IsHaveCat", "PopScore", "PopRank"});
              const std::int64_t status = num(a, "Status");
              const auto* remain = a.if_contains("RemainTimes");
              updateDish(data, dishId, [&](json::object& e) {
                  e["isOpen"] = true;
                  e["RemainTimes"] = remain ? *remain : json::value(nullptr);
                  if (status == 0) e["isNotShowEmpty"] = true;
                  // Has to follow the assignment from the answer, since for status 1 and 2 zero
                  // overrides whatever RemainTimes it brought.
                  if (status == 1 || status == 2) e["RemainTimes"] = 0;
              });
              // RemainTentEatTimes is not among the fields stored from this answer, so it is
              // counted down locally, for example from 3 to 2. The next 18723 or 18729 answer
              // brings the server's figure.
              if (status == 0) setActServerData("RemainTentEatTimes", num(getActServerData("RemainTentEatTimes")) - 1);
              done(json::value(a));
          },
          who});
}

// The request carries no dish id; dishId only serves to find the entry to mark once the answer is
// in.
void RamadanMod::action18725(std::shared_ptr<json::object> data, const json::value& dishId, Answer done) {
    const Owner who = done.owner();
    send(18725, request(),
         {[this, data = std::move(data), dishId, done = std::move(done)](const json::object& a) {
              storeFields(a, {"PopScore", "PopRank"});
              if (num(a, "Status") == 0) {
                  updateDish(data, dishId, [](json::object& e) { e["isCatchCat"] = true; });
                  // Catching the cat costs one tasting from the same counter that action18724
                  // uses.
                  setActServerData("RemainTentEatTimes", num(getActServerData("RemainTentEatTimes")) - 1);
              }
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18729(std::int64_t buyNum, Answer done) {
    auto req = request();
    req["BuyNum"] = buyNum;
    const Owner who = done.owner();
    send(18729, std::move(req),
         {[this, buyNum, done = std::move(done)](const json::object& a) {
              storeFields(a, {"RemainTentEatTimes"});
              // The tastings left come from the answer, while the purchases left are worked out
              // here: 5 left and 2 bought gives 3.
              setActServerData("RemainBuyEatTimes", num(getActServerData("RemainBuyEatTimes")) - buyNum);
              done(json::value(a));
          },
          who});
}

// Sums {popularity, hearty} over the eaten dishes, each quality's taste score times how often it
// was eaten. A quality worth {10, 5} eaten 3 times adds {30, 15}.
std::pair<std::int64_t, std::int64_t> RamadanMod::getTotalEatenScore() const {
    std::pair<std::int64_t, std::int64_t> out{0, 0};
    for (const auto& e : arrayOf(getActServerData("EatenData"))) {
        const auto* o = e.if_object();
        if (!o) continue;
        const auto [pop, hearty] = getTasteScore(num(*o, "Quality"));
        const std::int64_t times = num(*o, "EatenTimes");
        out.first += pop * times;
        out.second += hearty * times;
    }
    return out;
}

std::pair<std::int64_t, std::int64_t> RamadanMod::getCatchCatScore() const {
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanBeautyGift>("TcRamadanBeautyGiftCfg"))
        if (r.Id == 1) return {r.PopularityScore, r.HeartyScore};
    return {0, 0};
}

// The market.

void RamadanMod::action18708(MarketOptions options, Answer done) {
    auto req = request();
    json::array types;
    // Without a filter an empty FoodTypeList is sent, so the key is present in every request.
    for (auto t : options.foodTypeList.value_or(std::vector<std::int64_t>{})) types.push_back(t);
    req["FoodTypeList"] = std::move(types);
    req["DataCount"] = options.dataCount.value_or(10);
    const std::int64_t latestTime = options.latestTime.value_or(0);
    req["LatestTime"] = latestTime;
    const Owner who = done.owner();
    send(18708, std::move(req),
         {[this, latestTime, done = std::move(done)](const json::object& a) {
              storeFields(a, {"MarketList", "ExpiredExchange", "SuccessExchange"});
              // The first page also refreshes the held ingredients.
              if (latestTime == 0) {
                  const auto* list = a.if_contains("IngredientsList");
                  // setNewIngredientsList takes no argument, so the list has to be in the record
                  // before it is called. A first page without the list empties the held
                  // ingredients; later pages leave them untouched.
                  setActServerData("IngredientsList", list ? *list : json::value(json::array{}));
                  setNewIngredientsList();
              }
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18709(std::optional<std::int64_t> dataCount, std::optional<std::int64_t> latestTime,
                             Answer done) {
    auto req = request();
    req["DataCount"] = dataCount.value_or(10);
    req["LatestTime"] = latestTime.value_or(0);
    const Owner who = done.owner();
    send(18709, std::move(req),
         {[this, done = std::move(done)](const json::object& a) {
              storeFields(a, {"InfoList"});
              done(json::value(a));
          },
          who});
}

void RamadanMod::offerMade(std::int64_t saleId, std::int64_t saleNum) {
    // Takes the offered pieces out of the held count at once, so 10 held and 4 offered leaves 6.
    // It is a local adjustment that lasts until the next rebuild from IngredientsList.
    setIngredientNum(saleId, getIngredientNum(saleId) - saleNum);
}

void RamadanMod::action18710(std::int64_t saleId, std::int64_t targetId, std::int64_t saleNum, Answer done) {
    auto req = request();
    req["SaleId"] = saleId;
    req["TargetId"] = targetId;
    req["SaleNum"] = saleNum;
    const Owner who = done.owner();
    send(18710, std::move(req),
         {[this, saleId, saleNum, done = std::move(done)](const json::object& a) {
              // Only the sale side changes here; making an offer adds no target pieces to the held
              // count.
              offerMade(saleId, saleNum);
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18711(std::int64_t saleId, std::int64_t targetId, std::int64_t saleNum,
                             const json::value& friendRid, Answer done) {
    auto req = request();
    req["SaleId"] = saleId;
    req["TargetId"] = targetId;
    req["SaleNum"] = saleNum;
    req["FriendRid"] = friendRid;
    const Owner who = done.owner();
    send(18711, std::move(req),
         {[this, saleId, saleNum, done = std::move(done)](const json::object& a) {
              offerMade(saleId, saleNum);
              done(json::value(a));
          },
          who});
}

// Takes up another player's offer, so the roles are reversed: this player receives the sale
// ingredient and pays with the target ingredient.
void RamadanMod::action18712(const json::value& exchangeId, std::int64_t exchangeNum, std::int64_t saleId,
                             std::int64_t targetId, Answer done) {
    auto req = request();
    req["ExchangeId"] = exchangeId;
    req["ExchangeNum"] = exchangeNum;
    const Owner who = done.owner();
    send(18712, std::move(req),
         {[this, saleId, targetId, done = std::move(done)](const json::object& a) {
              if (num(a, "Status") == 0) {
                  // Num sale pieces come in; the target pieces paid for them go out at the ratio.
                  const auto [per, worth] = getExchangeRatio(saleId, targetId);
                  // The count comes from the answer, not from the requested exchangeNum, so the
                  // local counts follow what was really exchanged.
                  const std::int64_t got = num(a, "Num");
                  // Multiplying before dividing matters in whole numbers. At a ratio of {3, 1}, 6
                  // pieces received cost 6 * 1 / 3 = 2, whereas 1 / 3 first would give 0; a
                  // remainder is cut off. The check keeps a configured 0 from causing a division
                  // by zero, in which case nothing is deducted.
                  if (per > 0) setIngredientNum(targetId, getIngredientNum(targetId) - got * worth / per);
                  setIngredientNum(saleId, getIngredientNum(saleId) + got);
              }
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18713(const json::value& exchangeId, Answer done) {
    auto req = request();
    req["ExchangeId"] = exchangeId;
    // The held ingredients don't change with this answer; action18719 or a first page of
    // action18708 refreshes them.
    passOn(18713, std::move(req), std::move(done));
}

void RamadanMod::action18719(Answer done) {
    const Owner who = done.owner();
    send(18719, request(),
         {[this, done = std::move(done)](const json::object& a) {
              const auto* list = a.if_contains("IngredientsList");
              // The answer replaces the whole list; if it has none, the held ingredients are
              // emptied.
              setActServerData("IngredientsList", list ? *list : json::value(json::array{}));
              setNewIngredientsList();
              done(json::value(a));
          },
          who});
}

std::pair<std::int64_t, std::int64_t> RamadanMod::getExchangeRatio(std::int64_t saleId, std::int64_t targetId) const {
    // An id without a configuration row keeps group 0, so two unknown ids count as the same group
    // and trade 1 for 1.
    std::int64_t saleGroup = 0, targetGroup = 0;
    for (const auto& r : ingredients()) {
        if (r.Id == saleId) saleGroup = r.TypOne;
        if (r.Id == targetId) targetGroup = r.TypOne;
    }
    if (saleGroup == targetGroup) return {1, 1};
    // The rate is {vegetable amount, meat amount}.
    const auto rate = mod<session::DataMod>().getEnvCfg<std::vector<std::int64_t>>("RamadanExchangeRate");
    // A missing or short configuration falls back to 1 for each absent amount.
    const std::int64_t vegetable = rate && rate->size() > 0 ? (*rate)[0] : 1;
    const std::int64_t meat = rate && rate->size() > 1 ? (*rate)[1] : 1;
    // Group 2 is vegetables and group 1 is meat, and the target's amount goes second. With a rate
    // of {3, 1}, meat offered for vegetables gives {1, 3}, and vegetables offered for meat give
    // {3, 1}.
    if (targetGroup == 2) return {meat, vegetable};
    if (targetGroup == 1) return {vegetable, meat};
    // Reached when the groups differ and the target is in neither group, such as an unknown target
    // id.
    return {1, 1};
}

}  // namespace ost::modules
