// Flowers, bouquets and gifts: the held flowers, the flower shop's bought counts, binding bouquets and sending
// wreaths and bouquets to the festival's beauty.

#include <algorithm>

#include "modules/activities/valentineJson.hpp"
#include "modules/activities/valentineMod.hpp"

namespace ost::modules {

using namespace valentinejson;

// Flowers.

std::int64_t ValentineMod::flowerCount(std::int64_t index) const {
    // The index counts from 1: with counts {4, 0, 7}, index 3 gives 7, while 0 and 4 are out of
    // range and give 0. A missing record or list reads as 0 too.
    const auto* w = getData("tWreath");
    const auto* o = w ? w->if_object() : nullptr;
    const auto counts = o ? numbers(o->if_contains("tFlowerNum")) : std::vector<std::int64_t>{};
    return index >= 1 && index <= std::int64_t(counts.size()) ? counts[std::size_t(index - 1)] : 0;
}

// Points `fIndex` at the first kind in stock, counted from 1: counts {0, 0, 5} give 3. When no
// kind has flowers, `fIndex` keeps its value.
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
    // Lengthens the list to the number of known kinds, with zeros for the new ones, and never
    // shortens it, so counts already held survive.
    counts.resize(std::size_t(std::max<std::int64_t>(flowerKinds(), std::int64_t(counts.size()))), 0);
    if (flowerIndex >= 1 && flowerIndex <= std::int64_t(counts.size())) counts[std::size_t(flowerIndex - 1)] = count;
    w["tFlowerNum"] = toJson(counts);
    // Must follow the store above, since `selectFlower` reads the counts back from the record. The
    // choice goes to the first kind in stock, which need not be `flowerIndex`.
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
        // Item ids follow on from `kFlowerBase`: the id `kFlowerBase` + 3 is flower 3 and lands in
        // `counts[2]`.
        const std::int64_t f = id - kFlowerBase;
        if (f < 1 || f > std::int64_t(counts.size())) continue;
        counts[std::size_t(f - 1)] = num(&kv.value());
    }
    // `fIndex` is not touched here; a caller that may have used up the chosen flower has to call
    // `selectFlower` itself.
    w["tFlowerNum"] = toJson(counts);
}

void ValentineMod::setShopData(const json::value& bought) {
    const auto [prices, limits] = pairOf(getData("tSell"));
    // Starts from the full limits and takes off what was bought. With a limit of 10 and two
    // entries of 3 and 2 for the same flower, 5 are left; a flower without an entry keeps its
    // whole limit.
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

// Takes over the wreath and bouquet stock of an answer. Each half is updated only when its object
// is present, so an answer with just one of them leaves the other's fields alone.
void ValentineMod::giftStock(const json::object& a) {
    auto& m = record("tMain");
    if (const auto* wreath = objectAt(a, "Wreath")) {
        const std::int64_t grade = num(*wreath, "Grade");
        const std::int64_t id = wreathIdOf(grade);
        // The old values must be saved before the new ones are written below. Going from grade 2
        // to 3 leaves `gradeOld` 2 and `grade` 3; on the first call after `tMain` was built there
        // is nothing held, so old and new are equal.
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

void ValentineMod::action12903(std::int64_t sendType, Done done) {
    auto req = request();
    req["SendType"] = sendType;
    const Owner who = done.owner();
    send(12903, std::move(req),
         {[this, done = std::move(done)](const json::object& a) {
              auto& m = record("tMain");
              m["awardNum"] = num(a, "AwardNum");
              // The gain is worked out while `likability1` still holds the previous total: 120
              // held and 150 answered give 30. Swapped with the next line, it would always be 0.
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
              // Comes first because the stock check below must see the counts left after the
              // bouquets were made.
              flowerCounts(a.if_contains("FlowerNum"));
              const std::int64_t kind = itemId - kFlowerBase;
              record("tWreath")["bouquetId"] = bouquetIdOf(kind);
              // Moves the choice on only when this kind has run out; otherwise the player's flower
              // stays chosen.
              if (flowerCount(kind) == 0) selectFlower();
              giftStock(a);
              done();
          },
          who});
}

}  // namespace ost::modules
