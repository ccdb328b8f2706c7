// Wreaths: the positions of the wreath on show, its grade and score, and placing flowers on it.

#include "modules/activities/valentineJson.hpp"
#include "modules/activities/valentineMod.hpp"

namespace ost::modules {

using namespace valentinejson;

// Wreaths.

void ValentineMod::setNewWreath(const json::value* info, std::optional<std::int64_t> filled) {
    // Without an argument the wreath announced by the last answer is loaded. If there is none, or
    // it is not an object, the record stays as it was.
    if (!info) info = getData("nextWreathInfo");
    const auto* o = info ? info->if_object() : nullptr;
    if (!o) return;
    auto& w = record("tWreath");
    const std::int64_t positions = num(w, "wreathFlowerNum");
    // The old positions are read before `tIndex` is overwritten below, because the comparison with
    // them reveals which positions are newly filled.
    const auto held = numbers(w.if_contains("tIndex"));
    std::vector<std::int64_t> list(std::size_t(std::max<std::int64_t>(positions, 0)), 0);
    w.erase("tMaster");
    std::int64_t n = 0;
    if (const auto* map = objectAt(*o, "FlowerMap"))
        for (const auto& kv : *map) {
            std::int64_t p = 0;
            const auto id = idOf(kv.value());
            if (!jsondetail::keyToInteger(kv.key(), p) || !id) continue;
            // Flower item 90003 at key "5" becomes kind 3 in `list[4]`: positions count from 1 on
            // the server, from 0 in the list, and 0 marks an empty position.
            const std::int64_t f = *id - kFlowerBase;
            // A position or a flower outside the wreath's and the festival's range is skipped.
            if (p < 1 || p > positions || f < 1 || f > flowerKinds()) continue;
            list[std::size_t(p - 1)] = f;
            const bool wasEmpty = std::size_t(p) > held.size() || held[std::size_t(p - 1)] == 0;
            // A position that was empty and is not the one the player just filled is recorded as
            // position and flower in `tMaster`. If several qualify, the last one visited remains.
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
    // Counts the accepted flowers, so skipped entries earn no extra score.
    w["scoreExtra"] = extraScore(n);
    w["flowerNum"] = n;
}

void ValentineMod::buildWreath(const json::object& a) {
    auto& w = record("tWreath");
    // `wreathFlowerNum` has to be in the wreath record before `setNewWreath` runs, since it sizes
    // the position list and bounds the accepted positions. `tScore` is the one key with another
    // name in the state record, `tBouquetScore`.
    for (const char* k : {"tScore", "wreathFlowerNum", "bouquetFlowerNum", "batchNum", "tFlowerScore", "tExtraScore"})
        if (const auto* v = getData(k == std::string_view("tScore") ? "tBouquetScore" : k)) w[k] = *v;
    w["tIndex"] = json::array{};
    w["tFlowerNum"] = json::array{};
    flowerCounts(a.if_contains("FlowerNum"));
    // A missing `WreathInfo` becomes an empty object, which loads a wreath of empty positions; a
    // null pointer would load `nextWreathInfo` instead.
    const json::value info = a.contains("WreathInfo") ? a.at("WreathInfo") : json::value(json::object{});
    setNewWreath(&info);
    const auto* o = info.if_object();
    const std::int64_t grade = o ? num(*o, "Grade") : 0;
    // Uses the `scoreExtra` that `setNewWreath` has just stored, so it must follow that call.
    w["gradeNameExtra"] = entryGradeName((o ? num(*o, "Score") : 0) + num(w, "scoreExtra"));
    w["wreathId"] = wreathIdOf(grade);
    // With `tIndex` emptied above, flowers already on the wreath looked newly placed to
    // `setNewWreath`; the mark is dropped because none was placed now.
    w.erase("tMaster");
    w["fIndex"] = 1;
    selectFlower();
}

void ValentineMod::action12902(const Placement& p, Answer done) {
    auto req = request();
    req["Finish"] = p.isFinish;
    // `fIndex` takes precedence over `itemId`: flower 2 is sent as item 90002. With neither set,
    // as may happen when finishing, the field is null.
    req["ItemId"] = p.fIndex ? json::value(kFlowerBase + *p.fIndex) : (p.itemId ? json::value(*p.itemId) : nullptr);
    req["Position"] = p.index;
    const Owner who = done.owner();
    send(12902, std::move(req),
         {[this, p, done = std::move(done)](const json::object& a) {
              const json::value info = a.contains("WreathInfo") ? a.at("WreathInfo") : json::value(json::object{});
              const auto* o = info.if_object();
              const std::int64_t newGrade = o ? num(*o, "Grade") : 0;
              // Finishing records the final score and grade but leaves the positions alone; the
              // next wreath is kept aside until `setNewWreath` is called without information.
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
              // The wreath count, the filled state of the position and, further down, the old
              // grade are read before the calls that may replace them. A changed count after
              // `giftStock` is the sign that this placement completed the wreath.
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
              // Passing the position keeps the player's own flower out of `tMaster`.
              setNewWreath(&info, placedAt);
              auto& w = record("tWreath");
              // Set when the grade rises to 2 or higher: from 2 to 3 it is true, from 0 to 1 it is
              // false.
              w["isComment"] = oldGrade < newGrade && newGrade > 1;
              w["gradeNameExtra"] = gradeName(newGrade);
              w["wreathId"] = wreathIdOf(newGrade);
              flowerCounts(a.if_contains("FlowerNum"));
              const std::int64_t kind = p.fIndex ? *p.fIndex : (p.itemId ? *p.itemId - kFlowerBase : 0);
              // The new counts must be in place before this check; when the flower just used has
              // run out, another selection is made.
              if (flowerCount(kind) == 0) selectFlower();
              const auto scores = numbers(getData("tFlowerScore"));
              // Scores are listed from kind 1, so kind 3 reads `scores[2]`; a kind outside the
              // list adds 0.
              record("tWreath")["scoreAdd"] =
                  kind >= 1 && kind <= std::int64_t(scores.size()) ? scores[std::size_t(kind - 1)] : 0;
              done(std::move(result));
          },
          who});
}

}  // namespace ost::modules
