// The credit store: its stages and goods from the configuration, the goods left and the exchange.

#include <map>

#include "modules/activities/valentineJson.hpp"
#include "modules/activities/valentineMod.hpp"

namespace ost::modules {

using namespace valentinejson;

// Turns the configured exchange goods into tables by stage, fills in the counts of an answer and
// hands the result out as plain structs. `buildCreditConfig` writes `tCreditCfg`, with goods keyed
// by item id, so `action12906` can find a good straight from the stage and item id in the answer.
// `action12906` then writes `tCredit`, with one list of goods per stage in the order of `tStage`,
// and `creditStore` reads only that record. The configuration must therefore be built before 12906
// is answered, and 12906 answered before the store has content. `action12907` hands its two
// numbers to the callback and leaves `tCredit` unchanged.
void ValentineMod::buildCreditConfig(const json::object& cfg) {
    // The stages in numeric order; each good's limit and price.
    std::map<std::int64_t, json::object> stages;
    if (const auto* exchange = objectAt(cfg, "ExchangeCfg"))
        for (const auto& kv : *exchange) {
            std::int64_t stage = 0;
            // Skipped before `stages[stage]` runs, because that lookup would create an empty stage
            // for a bad entry.
            if (!jsondetail::keyToInteger(kv.key(), stage) || !kv.value().is_array()) continue;
            auto& goods = stages[stage];
            for (const auto& g : kv.value().get_array()) {
                const auto* o = g.if_object();
                if (!o) continue;
                const std::int64_t item = num(*o, "ItemId"), limit = num(*o, "Limit");
                // `num1` and `num2` both start at the limit; 12906 later overwrites `num1` alone.
                // If an item id is listed twice in a stage, the later entry replaces the earlier
                // one.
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

CreditStoreData ValentineMod::creditStore() const {
    CreditStoreData out;
    const auto* c = getData("tCredit");
    const auto* o = c ? c->if_object() : nullptr;
    // Until 12906 has been answered there is no `tCredit`, and the caller gets an empty store.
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
            // Pushed even when the stage held no list, so that `tItems[i]` still belongs to
            // `tStage[i]`.
            out.tItems.push_back(std::move(goods));
        }
    return out;
}

void ValentineMod::action12906(Done done) {
    // Taken before the braces below, where `done` is moved into the lambda first and could no
    // longer be asked for its owner.
    const Owner who = done.owner();
    send(12906, request(),
         {[this, done = std::move(done)](const json::object& a) {
              const auto* cfgValue = getData("tCreditCfg");
              // Works on copies, so `tCreditCfg` keeps the configured limits. Otherwise a good
              // left out of the next `ItemList` would show the count of an earlier answer instead
              // of its limit.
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
                      // A stage or item that the configuration does not know is ignored rather
                      // than added.
                      if (!good || !good->is_object()) continue;
                      good->get_object()["num1"] = num(*o, "ExchangeTimes");
                  }
              json::array byStage;
              const auto stages = numbers(cfg.if_contains("tStage"));
              for (auto s : stages) {
                  // The goods are keyed by text, so they are sorted again by numeric id: 9 comes
                  // before 10, while as text "10" would come first.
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
    // The field is left out of the request when the caller gives no count; it is not sent as zero.
    if (itemCount) req["ItemCount"] = *itemCount;
    const Owner who = done.owner();
    send(12907, std::move(req),
         {[done = std::move(done)](const json::object& a) { done(num(a, "ExchangeScore"), num(a, "ExchangeTimes")); },
          who});
}

}  // namespace ost::modules
