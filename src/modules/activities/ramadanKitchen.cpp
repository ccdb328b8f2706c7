// The Ramadan festival's kitchen and cauldron: recipes, dish grades, cooking and the shared stew.

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "modules/activities/recordAnswer.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

using fields::num;

}  // namespace

// Points into the loaded table, so nothing is copied; a grade without a row gives null, which the
// callers turn into an empty name or zero scores.
const RamadanFoodCfg* RamadanMod::foodCfg(std::int64_t grade) const {
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanFoodCfg>("TcRamadanFoodCfg"))
        if (r.QualityGrade == grade) return &r;
    return nullptr;
}

// Gives pairs of ingredient and needed amount, and the same ids alone in the same order.
// Ingredients of the menu's first kind come before those of its second, in table order, and
// isCookRed builds on that. An unknown menu, or one with fewer than two kinds, gives two empty
// lists.
std::pair<std::vector<std::pair<std::int64_t, std::int64_t>>, std::vector<std::int64_t>>
RamadanMod::getDetailIngredientList(std::int64_t menuId) const {
    std::pair<std::vector<std::pair<std::int64_t, std::int64_t>>, std::vector<std::int64_t>> out;
    const RamadanMenu* menu = nullptr;
    for (const auto& r : mod<session::DataMod>().getTcData<RamadanMenu>("TcRamadanMenuCfg"))
        if (r.Id == menuId) menu = &r;
    if (!menu || menu->FoodMaterial.size() < 2) return out;
    // The rate is {vegetable amount, meat amount}.
    const auto rate = mod<session::DataMod>().getEnvCfg<std::vector<std::int64_t>>("RamadanMakeFoodRate");
    // A rate of {2,3} asks for 3 of a first-kind ingredient and 2 of a second-kind one, because
    // the loop below gives the meat amount to k = 0. A missing entry counts as 1.
    const std::int64_t vegetable = rate && rate->size() > 0 ? (*rate)[0] : 1;
    const std::int64_t meat = rate && rate->size() > 1 ? (*rate)[1] : 1;
    for (std::size_t k = 0; k < 2; ++k)
        for (const auto& r : ingredients())
            if (r.TypTwo == menu->FoodMaterial[k]) {
                out.first.emplace_back(r.Id, k == 0 ? meat : vegetable);
                out.second.push_back(r.Id);
            }
    return out;
}

// Adds up the quality of the ingredients and takes one off: qualities 1 and 2 give grade 2. An id
// used twice counts twice, and an unknown id adds nothing, so an empty list ends at -1.
std::pair<std::int64_t, std::string> RamadanMod::getQualityGradeAndName(const std::vector<std::int64_t>& ids) const {
    std::int64_t grade = 0;
    for (auto id : ids)
        for (const auto& r : ingredients())
            if (r.Id == id) grade += r.QualityTyp;
    grade -= 1;
    const auto* cfg = foodCfg(grade);
    // The row holds the name's dictionary key.
    return {grade, cfg ? std::string(client().dictionaries().langFile(cfg->QualityName)) : std::string()};
}

// The 0l literals give the fallback pair members of type long. Plain zeros would make a pair of
// int, a different type from the pair of 64-bit scores in the other branch.
std::pair<std::int64_t, std::int64_t> RamadanMod::getMakeScore(std::int64_t grade) const {
    const auto* cfg = foodCfg(grade);
    return cfg ? std::make_pair(cfg->MakePopularityScore, cfg->MakeHeartyScore) : std::make_pair(0l, 0l);
}

std::pair<std::int64_t, std::int64_t> RamadanMod::getTasteScore(std::int64_t grade) const {
    const auto* cfg = foodCfg(grade);
    return cfg ? std::make_pair(cfg->TastePopularityScore, cfg->TasteHeartyScore) : std::make_pair(0l, 0l);
}

// Red when no menu is chosen yet, or when the chosen one can be cooked from what is held.
bool RamadanMod::isCookRed() const {
    const std::int64_t menu = num(getActServerData("MenuTyp"));
    if (menu == 0) return true;
    const auto list = getDetailIngredientList(menu).first;
    if (list.size() < 4) return false;
    const auto enough = [&](std::size_t i) { return getIngredientNum(list[i].first) >= list[i].second; };
    // The first two entries are alternatives for the first kind and the next two for the second,
    // so one sufficient ingredient of each kind is enough. This assumes two table rows per kind.
    return (enough(0) || enough(1)) && (enough(2) || enough(3));
}

// A key missing from the answer keeps its stored value, so partial answers do not wipe earlier
// ones.
void RamadanMod::storeFields(const json::object& a, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (const auto* v = a.if_contains(k)) setActServerData(k, *v);
}

void RamadanMod::action18720(Answer done) {
    // The owner is read before the lambda takes `done` by move; the braces are evaluated left to
    // right, so asking for it after the lambda would query a moved-from callback.
    const Owner who = done.owner();
    send(18720, request(),
         {[this, done = std::move(done)](const json::object& a) {
              storeFields(a, {"MenuTyp", "MenuCfg", "ExpiredExchange", "SuccessExchange"});
              storeIngredients(a);
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18721(std::int64_t menuTyp, Answer done) {
    auto req = request();
    req["MenuTyp"] = menuTyp;
    const Owner who = done.owner();
    send(18721, std::move(req),
         {[this, menuTyp, done = std::move(done)](const json::object& a) {
              // The chosen menu is stored from the request, not from the answer, and before `done`
              // runs, so a screen redrawn there sees it.
              setActServerData("MenuTyp", menuTyp);
              storeIngredients(a);
              done(json::value(a));
          },
          who});
}

// Sends one ingredient of each kind and the number of dishes. The held ingredients are refreshed
// whatever the status is.
void RamadanMod::action18722(std::int64_t animalId, std::int64_t vegetableId, std::int64_t count, Answer done) {
    auto req = request();
    req["AnimalId"] = animalId;
    req["VegetableId"] = vegetableId;
    req["Num"] = count;
    const Owner who = done.owner();
    send(18722, std::move(req),
         {[this, done = std::move(done)](const json::object& a) {
              storeIngredients(a);
              // With status 1 the menu offer is replaced and the choice goes back to 0, which
              // makes isCookRed report that a menu is to be chosen.
              if (num(a.if_contains("Status")) == 1) {
                  storeFields(a, {"MenuCfg"});
                  setActServerData("MenuTyp", 0);
              }
              done(json::value(a));
          },
          who});
}

// The map that getDishNum reads is derived from `MyDishList`, so it is rebuilt after the list is
// stored and before `done` can ask for counts.
void RamadanMod::action18727(Answer done) {
    const Owner who = done.owner();
    send(18727, request(),
         {[this, done = std::move(done)](const json::object& a) {
              storeFields(a, {"MyDishList"});
              setNewDishList();
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18714(Answer done) {
    const Owner who = done.owner();
    send(18714, request(),
         {[this, done = std::move(done)](const json::object& a) {
              storeIngredients(a);
              storeFields(a, {"RemainEatTimes", "ProgressNum", "PopScore", "PopRank"});
              done(json::value(a));
          },
          who});
}

void RamadanMod::action18715(Answer done) {
    const Owner who = done.owner();
    send(18715, request(),
         {[this, done = std::move(done)](const json::object& a) {
              // Set to 0 without consulting the answer; only the progress is taken from it.
              setActServerData("RemainEatTimes", 0);
              storeFields(a, {"ProgressNum"});
              done(json::value(a));
          },
          who});
}

// Stores the scores and eating times from the answer but leaves the held ingredient counts alone;
// those change only through storeIngredients, roundData or setIngredientNum.
void RamadanMod::action18716(std::int64_t ingredientId, std::int64_t count, Answer done) {
    auto req = request();
    req["IngredientId"] = ingredientId;
    req["Num"] = count;
    const Owner who = done.owner();
    send(18716, std::move(req),
         {[this, done = std::move(done)](const json::object& a) {
              storeFields(a, {"PopScore", "ProgressNum", "RemainEatTimes"});
              done(json::value(a));
          },
          who});
}

}  // namespace ost::modules
