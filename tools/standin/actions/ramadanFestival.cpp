// The Ramadan festival's collecting rounds, kitchen, stew, tents and market. The role's festival lives in the feature
// state "ramadan": the held ingredients, the raise score, the counted rounds of each place, the round in progress of
// each place with its tally, the tickets given on the first visit, the chosen menu, the dishes made, the popularity
// score and the stew's pieces and tastings, the tents' tastings and the market's offers. The rules are in
// data/README.md.

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/ramadan.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

// The rows of the festival's tables that the stand-in reads.
struct Ingredient {
    // TypOne is the collecting place a piece comes from (1 the farm, 2 the hall), which also
    // serves as its market group. QualityTyp 1 marks the ordinary piece. PrepareScore is what one
    // piece adds to the raise score when a round ends.
    std::int64_t Id = 0, TypOne = 0, QualityTyp = 0, PrepareScore = 0;
};
JSON_FIELDS(Ingredient, Id, TypOne, QualityTyp, PrepareScore)
struct Menu {
    std::int64_t Id = 0;
    // The order matters to cook: the first entry is the kind (TypTwo) the meat must have, the
    // second the kind of the vegetable.
    std::vector<std::int64_t> FoodMaterial;
};
JSON_FIELDS(Menu, Id, FoodMaterial)
struct Food {
    // QualityGrade is matched against the grade that cook works out from the two pieces; the score
    // is for one dish made.
    std::int64_t QualityGrade = 0, MakePopularityScore = 0;
};
JSON_FIELDS(Food, QualityGrade, MakePopularityScore)
struct IngredientKind {
    // A second view of the table that Ingredient reads, with the columns the kitchen, the stew and
    // the market need. TypTwo is the finer kind that menus and the market filter compare, and
    // PopularityScore counts for a piece put into the stew.
    std::int64_t Id = 0, TypTwo = 0, QualityTyp = 0, PopularityScore = 0;
};
JSON_FIELDS(IngredientKind, Id, TypTwo, QualityTyp, PopularityScore)
struct PlaceCfg {
    // A row is found by place, level and critical flag together; wavesOf and ticketsOf translate a
    // round's kind into the last two.
    std::int64_t CollectPlaces = 0, Level = 0, IsCritical = 0, ConsumeTickets = 0, WaveNum = 0;
};
JSON_FIELDS(PlaceCfg, CollectPlaces, Level, IsCritical, ConsumeTickets, WaveNum)

constexpr const char* kName = "RamadanActivity";
// The key of the saved state; a role's festival progress is found again only under the same text.
constexpr const char* kFeature = "ramadan";
constexpr std::int64_t kTicket = 20122;
constexpr std::int64_t kFirstTickets = 10;
constexpr std::int64_t kOrdinaryWaves = 6;  // farm waves that bring ordinary pieces; later ones bring fine ones

// Reads a counter from the state or an answer. A missing key counts as 0, and much of the code
// leans on that: PopScore, StewEaten and the piece counts are never set up before their first use.
std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns the role's state as a local copy, with defaults on the first visit. Nothing is stored
// here, so a caller that changes the copy must call save, and one that refuses before saving
// leaves the stored state as it was. "Held" is the mark of a state already set up. Both places
// need a count in "Rounds" from the start, since roundData reads them with at().
json::object festival(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, kFeature);
    if (!s.contains("Held")) {
        s["Held"] = json::object{};
        s["RaiseScore"] = 0;
        s["Rounds"] = json::object{{"1", 0}, {"2", 0}};
        s["Round"] = json::object{};
    }
    return s;
}

// Writes the whole state back, not just the part that changed, so it belongs after the last change
// to the copy.
void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, kFeature, s);
}

// Turns the map of held pieces, keyed by the id as text, into the list the answers carry. A piece
// used up stays in the map, so it is listed with Num 0.
json::array heldList(const json::object& s) {
    json::array out;
    for (const auto& kv : s.at("Held").as_object()) {
        std::int64_t id = 0;
        jsondetail::keyToInteger(kv.key(), id);
        std::int64_t n = 0;
        jsondetail::readInteger(kv.value(), n);
        out.push_back(json::object{{"ItemId", id}, {"Num", n}});
    }
    return out;
}

// Returns the answer to send when the festival can't be used, or nothing once the role is filled
// in. Callers must test the result before they dereference the role.
std::optional<json::object> openFestival(Call& call, std::optional<Role>& role) {
    return activityWindows::openRole(call, role, kName, false);
}

std::vector<Ingredient> ingredients(const Call& call) { return call.tables.read<Ingredient>("TcRamadanIngredientCfg"); }

// Sums worth times count over a tally of [id, count] pairs. For example, 4 pieces with a
// PrepareScore of 5 and 2 with 10 give 20 + 20 = 40. An id without a table row adds nothing.
std::int64_t scoreOf(const Call& call, const json::array& tally) {
    std::int64_t score = 0;
    for (const auto& e : tally) {
        const auto& pair = e.as_array();
        for (const auto& r : ingredients(call))
            if (r.Id == pair[0].to_number<std::int64_t>()) score += r.PrepareScore * pair[1].to_number<std::int64_t>();
    }
    return score;
}

// The first meat kind of the festival's offer: its ordinary and fine pieces.
std::pair<std::int64_t, std::int64_t> farmPieces(const Call& call, int place) {
    // Takes the first ordinary row of the place and expects its fine piece under the next id, so
    // an ordinary piece 20101 is paired with 20102. The table's numbering has to keep these pairs
    // adjacent. Without a row both ids are 0.
    for (const auto& r : ingredients(call))
        if (r.TypOne == place && r.QualityTyp == 1) return {r.Id, r.Id + 1};
    return {0, 0};
}

std::int64_t wavesOf(const Call& call, int place, std::int64_t kind) {
    // A round's kind packs two columns into one number: 1 is level 1 and not critical, 2 is level
    // 2, 3 is level 1 and critical. ticketsOf must use the same mapping, or a round's price and
    // length would come from different rows.
    const std::int64_t level = kind == 2 ? 2 : 1, critical = kind == 3 ? 1 : 0;
    for (const auto& r : call.tables.read<PlaceCfg>("TcRamadanCollectPlacesCfg"))
        if (r.CollectPlaces == place && r.Level == level && r.IsCritical == critical) return r.WaveNum;
    // With no row the length is 0, which makes farmWave end the round at its first wave.
    return 0;
}

// The ticket price of a round, found by the same mapping as its waves; a kind with no row costs
// one ticket.
std::int64_t ticketsOf(const Call& call, int place, std::int64_t kind) {
    const std::int64_t level = kind == 2 ? 2 : 1, critical = kind == 3 ? 1 : 0;
    for (const auto& r : call.tables.read<PlaceCfg>("TcRamadanCollectPlacesCfg"))
        if (r.CollectPlaces == place && r.Level == level && r.IsCritical == critical) return r.ConsumeTickets;
    return 1;
}

// Declared early because entry sends the tiers, while the definition stands with the rank code
// further down.
json::array rankAwardCfg();

// 18701
json::object entry(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    json::array remain;
    // "Given" is set and saved right after the grant, so the first tickets come once per role. On
    // later visits the remain list stays empty.
    if (!s.contains("Given")) {
        economy::grant(call, *role, {{kTicket, kFirstTickets}}, remain);
        s["Given"] = 1;
        save(call, *role, s);
    }
    const auto rounds = s.at("Rounds").as_object();
    // After three counted rounds the next is critical: counts 3, 7 and 11 leave 3 when divided by
    // 4. openRound applies the same test, and the two must agree or the screen would announce a
    // round other than the one opened.
    json::object out{{"IsFarmCrit", num(rounds, "1") % 4 == 3 ? 1 : 0},
                     {"IsMorningHallCrit", num(rounds, "2") % 4 == 3 ? 1 : 0},
                     {"HasFreeTickets", 0},
                     {"IngredientsList", heldList(s)},
                     {"RemainList", std::move(remain)}};
    // The award tiers are added only when the client asks for the configuration.
    if (call.number("IsNeedCfg") == 1)
        out["ActivityCfg"] = json::object{{"FoodCollectAwardCfg", json::array{}}, {"RankAwardCfg", rankAwardCfg()}};
    return done(std::move(out));
}

// Shared by the hall and the farm, with place 1 the farm and 2 the hall. It reads the state
// without saving it.
json::object roundData(Call& call, int place) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    const auto s = festival(call, *role);
    // Null when no round is in progress at this place; the answer then has Type 0 and no tally.
    const auto* round = s.at("Round").as_object().if_contains(std::to_string(place));
    json::object out{{"Type", round ? round->at("Type") : json::value(0)},
                     {"HasPlayCommonRound", s.at("Rounds").at(std::to_string(place))},
                     {"RaiseScore", s.at("RaiseScore")},
                     {"RaiseRank", num(s, "RaiseScore") > 0 ? 1 : 0},
                     {"IngredientsList", heldList(s)}};
    // The farm and the hall send their tallies under different names, though both are stored in
    // the same shape.
    if (round) out[place == 1 ? "RoundAnimal" : "RoundVegetable"] = round->at("Tally");
    return done(std::move(out));
}

json::object hallData(Call& call) { return roundData(call, 2); }
json::object farmData(Call& call) { return roundData(call, 1); }

// Opens a round in the order check, pay, store: the kind is settled first because the price
// depends on it, and the round is stored only once the tickets are spent.
json::object openRound(Call& call, int place) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    // Spending tickets needs the running phase; openFestival alone also lets through the award
    // phase, which rankClaim depends on.
    if (activityWindows::phaseOf(call, *role, kName) != "running")
        return refused(call, "活动已结束", "The event has ended.");
    auto s = festival(call, *role);
    std::int64_t kind = call.number("OpenType");
    if (kind < 1 || kind > 3) return refused(call, "回合类型不存在", "No such round.");
    const bool critical = num(s.at("Rounds").as_object(), std::to_string(place)) % 4 == 3;
    // The client's choice between common and critical does not count: only kind 2 is taken as
    // sent. With two counted rounds an OpenType of 3 becomes 1; with three, an OpenType of 1
    // becomes 3.
    if (kind != 2) kind = critical ? 3 : 1;
    json::array remain;
    if (!economy::spend(call, *role, kTicket, ticketsOf(call, place, kind), remain))
        return refused(call, "门票不足", "Not enough tickets.");
    const auto [ordinary, fine] = farmPieces(call, place);
    // Position is meaningful: entry 0 holds the ordinary piece and entry 1 the fine one, and
    // farmWave picks between them by index.
    json::array tally{json::array{ordinary, 0}, json::array{fine, 0}};
    // There is one round per place, so the new one takes the slot of any round still stored there.
    s["Round"].as_object()[std::to_string(place)] = json::object{{"Type", kind}, {"Tally", tally}};
    save(call, *role, s);
    json::object out{{"Type", kind}, {"RemainList", std::move(remain)}};
    out[place == 1 ? "RoundAnimal" : "RoundVegetable"] = tally;
    // The farm starts with the ordinary animal, while the hall is told the two piece ids it may
    // show.
    if (place == 1)
        out["AnimalType"] = 1;
    else
        out["VegetableCfg"] = json::array{ordinary, fine};
    return done(std::move(out));
}

json::object openHall(Call& call) { return openRound(call, 2); }
json::object openFarm(Call& call) { return openRound(call, 1); }

// The end of a round: the pieces go to the held ones, their worth to the raise score; common and critical rounds
// count towards the next critical one.
json::array finish(const Call& call, const Role& role, json::object& s, int place, const json::array& tally) {
    // Needs a round stored for the place, because its kind is read with at() below. The tally must
    // not be a reference into that round, which is erased here. The caller saves the state
    // afterwards.
    auto& held = s["Held"].as_object();
    for (const auto& e : tally) {
        const auto& pair = e.as_array();
        const std::string id = std::to_string(pair[0].to_number<std::int64_t>());
        held[id] = num(held, id) + pair[1].to_number<std::int64_t>();
    }
    s["RaiseScore"] = num(s, "RaiseScore") + scoreOf(call, tally);
    auto& round = s["Round"].as_object();
    // The kind has to be read before the round is erased.
    const std::int64_t kind = num(round.at(std::to_string(place)).as_object(), "Type");
    // Kind 2 leaves the count alone. A critical round moves it from 3 to 4, so the next round is
    // common again and the cycle restarts.
    if (kind != 2)
        s["Rounds"].as_object()[std::to_string(place)] = num(s.at("Rounds").as_object(), std::to_string(place)) + 1;
    round.erase(std::to_string(place));
    json::array remain;
    // Every finished round pays 100 silver (item 2), whatever was collected.
    economy::grant(call, role, {{2, 100}}, remain);
    return remain;
}

// 18706: a wave of the farm; GetNum pieces of the wave's animal.
json::object farmWave(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    // Points into the local state, so the changes below reach the store through the save at the
    // end.
    auto* round = s["Round"].as_object().if_contains("1");
    if (!round) return refused(call, "没有进行中的回合", "No round is in progress.");
    auto& r = round->as_object();
    const std::int64_t wave = call.number("Wave");
    // The count comes from the client, so a wave adds between 0 and 10 pieces: 25 counts as 10 and
    // -3 as 0.
    const std::int64_t got = std::clamp<std::int64_t>(call.number("GetNum"), 0, 10);
    auto& tally = r["Tally"].as_array();
    // Waves up to 6 fill the ordinary entry and wave 7 onwards the fine one.
    auto& pair = tally[wave > kOrdinaryWaves ? 1 : 0].as_array();
    pair[1] = pair[1].to_number<std::int64_t>() + got;
    // A copy is needed because finish erases the round that holds the tally while it is still
    // working from what it was given.
    const json::array now = tally;
    // AnimalType speaks of the coming wave, not this one: the answer to wave 6 already says 2,
    // because wave 7 brings fine pieces.
    json::object out{{"RoundAnimal", now}, {"AnimalType", wave + 1 > kOrdinaryWaves ? 2 : 1}};
    // Reaching the table's wave count ends the round. A number past the last wave ends it too, so
    // a skipped wave can't leave the round open.
    if (wave >= wavesOf(call, 1, num(r, "Type"))) {
        out["RemainList"] = finish(call, *role, s, 1, now);
        out["RaiseRank"] = 1;
    }
    // Saves the running tally after a middle wave, and the pieces, score and erased round after
    // the last.
    save(call, *role, s);
    return done(std::move(out));
}

// 18703: the hall's whole round, as the player collected it.
json::object hallResult(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    // A round must have been opened and paid for first; finish would throw without one.
    if (!s["Round"].as_object().if_contains("2")) return refused(call, "没有进行中的回合", "No round is in progress.");
    // Unlike the farm, the hall reports once at the end, so the tally is built from the request
    // and not from the stored round. Entries that are not arrays of at least two values are passed
    // over, and counts are held between 0 and 99. With no list at all the round still ends, with
    // no pieces.
    json::array tally;
    if (const auto* sent = call.data.if_contains("RoundVegetable"); sent && sent->is_array())
        for (const auto& e : sent->get_array())
            if (const auto* pair = e.if_array(); pair && pair->size() >= 2)
                tally.push_back(
                    json::array{(*pair)[0], std::clamp<std::int64_t>((*pair)[1].to_number<std::int64_t>(), 0, 99)});
    json::object out{{"RemainList", finish(call, *role, s, 2, tally)}, {"RaiseRank", 1}};
    // Must follow finish: it stores the pieces and the removal of the round together, so the same
    // round can't be reported again.
    save(call, *role, s);
    return done(std::move(out));
}

// The kitchen and the stew.

constexpr std::int64_t kStewPerTasting = 10;  // pieces in the stew for each tasting it offers

// Gives a reference to a named part of the state, creating it empty when it is missing or not an
// object. It changes the object it is given, which reaches the store only if the caller saves.
json::object& section(json::object& s, const char* key) {
    auto& v = s[key];
    if (!v.is_object()) v = json::object{};
    return v.as_object();
}

// Doubles as the check that an id sent by the client exists: no row gives an empty result, and
// callers refuse.
std::optional<IngredientKind> ingredientOf(const Call& call, std::int64_t id) {
    for (const auto& r : call.tables.read<IngredientKind>("TcRamadanIngredientCfg"))
        if (r.Id == id) return r;
    return std::nullopt;
}

// The broad group (1 from the farm, 2 from the hall) that decides the exchange ratio; 0 for an
// unknown id.
std::int64_t ingredientGroup(const Call& call, std::int64_t id) {
    for (const auto& r : ingredients(call))
        if (r.Id == id) return r.TypOne;
    return 0;
}
// The finer kind that the market's FoodTypeList filters by; 0 for an unknown id.
std::int64_t ingredientKind(const Call& call, std::int64_t id) {
    const auto r = ingredientOf(call, id);
    return r ? r->TypTwo : 0;
}
struct FoodTaste {
    // Another view of the table Food reads: the score here is for tasting a dish in the tents, not
    // for making it.
    std::int64_t QualityGrade = 0, TastePopularityScore = 0;
};
JSON_FIELDS(FoodTaste, QualityGrade, TastePopularityScore)

json::object kitchenData(const Call& call, const json::object& s) {
    (void)call;
    // A MenuTyp of 0 means that no menu is chosen, either because none was picked yet or because
    // the last one was cooked.
    return {{"MenuTyp", num(s, "MenuTyp")},
            {"MenuCfg", json::object{}},
            {"IngredientsList", heldList(s)},
            {"ExpiredExchange", 0},
            {"SuccessExchange", 0}};
}

// 18720
json::object menuData(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    return done(kitchenData(call, festival(call, *role)));
}

// 18721: any menu of the table may be chosen.
json::object chooseMenu(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    const std::int64_t menu = call.number("MenuTyp");
    // Only an id found in the table is accepted, so cook can later look up the stored menu.
    bool known = false;
    for (const auto& r : call.tables.read<Menu>("TcRamadanMenuCfg")) known = known || r.Id == menu;
    if (!known) return refused(call, "菜谱不存在", "No such menu.");
    // Replaces an earlier choice. Choosing uses up no ingredients; they leave the held pieces only
    // in cook.
    s["MenuTyp"] = menu;
    save(call, *role, s);
    return done({{"IngredientsList", heldList(s)}});
}

// 18722: Num dishes of the chosen menu from one meat and one vegetable of its kinds; the menu is then done.
json::object cook(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    // The menu comes from the state and not from the request, so chooseMenu has to come first.
    const std::int64_t menuId = num(s, "MenuTyp");
    std::optional<Menu> menu;
    for (const auto& r : call.tables.read<Menu>("TcRamadanMenuCfg"))
        if (r.Id == menuId) menu = r;
    // The size test protects the two indexed reads of FoodMaterial below.
    if (!menu || menu->FoodMaterial.size() < 2) return refused(call, "请先选择菜谱", "Choose a menu first.");
    const auto meat = ingredientOf(call, call.number("AnimalId"));
    const auto vegetable = ingredientOf(call, call.number("VegetableId"));
    const std::int64_t count = call.number("Num");
    // The pieces are tied to their roles in the dish: swapping the meat and the vegetable in the
    // request is refused even when both are held. A count below 1 is refused here too, since a
    // negative one would add pieces instead of using them.
    if (!meat || !vegetable || meat->TypTwo != menu->FoodMaterial[0] || vegetable->TypTwo != menu->FoodMaterial[1] ||
        count < 1)
        return refused(call, "食材不符", "Those ingredients do not make this dish.");
    // The table's constant lists the vegetable's rate first and the meat's second; without a
    // usable constant a dish takes one of each. With [2, 1], for example, three dishes take 6
    // vegetables and 3 pieces of meat.
    std::int64_t vegetableRate = 1, meatRate = 1;
    if (const auto rate = call.tables.constant("RamadanMakeFoodRate"); rate.is_array() && rate.as_array().size() >= 2) {
        jsondetail::readInteger(rate.as_array()[0], vegetableRate);
        jsondetail::readInteger(rate.as_array()[1], meatRate);
    }
    auto& held = s["Held"].as_object();
    const std::string m = std::to_string(meat->Id), v = std::to_string(vegetable->Id);
    // Both amounts are tested before either is taken, so a refusal never uses up half of the
    // ingredients.
    if (num(held, m) < meatRate * count || num(held, v) < vegetableRate * count)
        return refused(call, "食材不足", "Not enough ingredients.");
    held[m] = num(held, m) - meatRate * count;
    held[v] = num(held, v) - vegetableRate * count;
    // Two pieces of quality 1 give grade 1, a 1 and a 2 give grade 2, and two of quality 2 give
    // grade 3.
    const std::int64_t grade = meat->QualityTyp + vegetable->QualityTyp - 1;
    // The score is per dish, so it is multiplied by the count. A grade without a row adds no
    // popularity, but the dishes are still made.
    for (const auto& f : call.tables.read<Food>("TcRamadanFoodCfg"))
        if (f.QualityGrade == grade) s["PopScore"] = num(s, "PopScore") + f.MakePopularityScore * count;
    // Dishes are counted per menu and add up over repeated cooking; myDishes lists them.
    auto& dishes = section(s, "Dishes");
    dishes[std::to_string(menuId)] = num(dishes, std::to_string(menuId)) + count;
    // Cooking uses up the choice: the next cook is refused until a menu is chosen again.
    s["MenuTyp"] = 0;
    save(call, *role, s);
    return done({{"IngredientsList", heldList(s)}, {"Status", 1}, {"MenuCfg", json::object{}}});
}

// 18727
json::object myDishes(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    json::array list;
    // For a role that has not cooked, section makes an empty part in the local copy and the list
    // is empty; nothing is saved.
    for (const auto& kv : section(s, "Dishes")) {
        std::int64_t id = 0;
        jsondetail::keyToInteger(kv.key(), id);
        list.push_back(json::object{{"ItemId", id}, {"Num", kv.value()}});
    }
    return done({{"MyDishList", std::move(list)}});
}

// Works out the offered tastings instead of storing them: whole tens of pieces less those already
// eaten. With 25 pieces in and one tasting eaten, 25 / 10 - 1 leaves 1. It only reads, so it must
// be called after the counters are updated.
json::object stewOf(json::object& s) {
    const std::int64_t progress = num(s, "StewProgress");
    return {{"ProgressNum", progress},
            {"RemainEatTimes", progress / kStewPerTasting - num(s, "StewEaten")},
            {"PopScore", num(s, "PopScore")},
            {"PopRank", num(s, "PopScore") > 0 ? 1 : 0}};
}

// 18714
json::object stewData(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    auto out = stewOf(s);
    out["IngredientsList"] = heldList(s);
    return done(std::move(out));
}

// 18715: every tasting the stew offers is taken, for 100 silver each.
json::object tasteStew(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    // Uses the same sum as the screen, so what was shown is what is taken. With 37 pieces in and
    // one tasting eaten, 2 are left and pay 200 silver.
    const std::int64_t left = num(stewOf(s), "RemainEatTimes");
    if (left < 1) return refused(call, "没有可品尝的炖菜", "Nothing to taste yet.");
    // Marks the tastings as eaten, so the next one appears only when the stew reaches another full
    // ten.
    s["StewEaten"] = num(s, "StewEaten") + left;
    json::array remain;
    economy::grant(call, *role, {{2, 100 * left}}, remain);
    save(call, *role, s);
    return done({{"ProgressNum", num(s, "StewProgress")}, {"RemainList", std::move(remain)}});
}

// 18716: held pieces into the stew, each worth its popularity score.
json::object putInStew(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    const auto piece = ingredientOf(call, call.number("IngredientId"));
    const std::int64_t count = call.number("Num");
    auto& held = s["Held"].as_object();
    // A count below 1 is refused before the amounts are compared, because a negative count would
    // pass that comparison and add pieces.
    if (!piece || count < 1) return refused(call, "食材不存在", "No such ingredient.");
    const std::string key = std::to_string(piece->Id);
    if (num(held, key) < count) return refused(call, "食材不足", "Not enough ingredients.");
    held[key] = num(held, key) - count;
    // Progress counts pieces while popularity counts their worth: 5 pieces with a score of 3 move
    // the stew by 5 and the popularity by 15.
    s["StewProgress"] = num(s, "StewProgress") + count;
    s["PopScore"] = num(s, "PopScore") + piece->PopularityScore * count;
    // Built after both counters have changed, so the answer shows the new progress and any tasting
    // it opened.
    auto out = stewOf(s);
    save(call, *role, s);
    return done(std::move(out));
}

// The tents: the dishes of scripted cooks, tasted once each by a role. Each cook's dish may be tasted three times in
// all; the cat sits at one dish until caught.

struct TentDish {
    // The menuId is sent as the dish's ItemId. The quality is looked up as a QualityGrade for the
    // tasting score, and it is also the key under which eaten dishes are counted.
    std::int64_t dishId, menuId, quality;
    const char* nickname;
};
// The order is the order in which the tents show the dishes, and the stored "Sent" is an index
// into it. The dish ids are keys in the saved "Tasted" map, so an id given to another dish would
// count as tasted for roles that tasted the old one.
constexpr TentDish kTentDishes[] = {
    {1, 20113, 3, "Amira"},  {2, 20114, 2, "Bilal"},   {3, 20115, 1, "Farah"},  {4, 20116, 2, "Hadi"},
    {5, 20117, 3, "Jamal"},  {6, 20118, 1, "Karim"},   {7, 20113, 2, "Layla"},  {8, 20114, 1, "Malik"},
    {9, 20115, 3, "Nadia"},  {10, 20116, 1, "Omar"},   {11, 20117, 2, "Rania"}, {12, 20118, 3, "Samir"},
    {13, 20113, 1, "Tariq"}, {14, 20114, 2, "Yasmin"}, {15, 20115, 3, "Zayd"},
};
constexpr std::int64_t kDishTastings = 3;  // tastings each cook's dish offers
constexpr std::int64_t kFirstEatTimes = 5;
constexpr std::int64_t kBuyEatTimes = 5;
constexpr std::int64_t kEatPrice = 200;  // silver for each bought tasting
constexpr std::int64_t kCatDish = 4;
// Popularity for catching the cat, added directly and not through a table.
constexpr std::int64_t kCatScore = 20;

// The pointer leads into the constant table and stays valid; null means an unknown dish.
const TentDish* tentDish(std::int64_t id) {
    for (const auto& d : kTentDishes)
        if (d.dishId == id) return &d;
    return nullptr;
}

// Sets the tents up on first use, with "Eat" as the mark that it was done. "Eat" holds the
// tastings left, "Buy" those still for sale, and "Cat" is 1 until the cat is caught. "Tasted" is
// keyed by dish id and "Eaten" by quality.
json::object& tentOf(json::object& s) {
    auto& t = section(s, "Tent");
    if (!t.contains("Eat")) {
        t["Eat"] = kFirstEatTimes;
        t["Buy"] = kBuyEatTimes;
        t["Cat"] = 1;
        t["Tasted"] = json::object{};
        t["Eaten"] = json::object{};
    }
    return t;
}

json::object dishEntry(json::object& t, const TentDish& d) {
    // The only taster counted is the role itself, once per dish, so the remaining count is 3
    // before tasting and 2 after.
    const bool tasted = num(t.at("Tasted").as_object(), std::to_string(d.dishId)) > 0;
    json::object out{{"DishId", d.dishId},
                     {"ItemId", d.menuId},
                     {"Quality", d.quality},
                     {"Nickname", d.nickname},
                     {"RemainTimes", kDishTastings - (tasted ? 1 : 0)}};
    // The cat shows itself at its dish until it is caught.
    if (d.dishId == kCatDish && num(t, "Cat") == 1) out["IsCat"] = 1;
    return out;
}

json::object tentState(json::object& t, json::object& s) {
    json::array eaten;
    // Lists how many dishes of a quality were eaten; a quality not yet tasted has no entry.
    for (const auto& kv : t.at("Eaten").as_object()) {
        std::int64_t q = 0;
        jsondetail::keyToInteger(kv.key(), q);
        eaten.push_back(json::object{{"Quality", q}, {"EatenTimes", kv.value()}});
    }
    return {{"RemainTentEatTimes", num(t, "Eat")}, {"RemainBuyEatTimes", num(t, "Buy")},
            {"IsHaveCat", num(t, "Cat")},          {"EatenData", std::move(eaten)},
            {"PopScore", num(s, "PopScore")},      {"PopRank", num(s, "PopScore") > 0 ? 1 : 0}};
}

// The stricter gate for actions that need the running phase, also used by the market's offers.
// Like openFestival it fills in the role, and an empty result means go on.
std::optional<json::object> tentClosed(Call& call, std::optional<Role>& role) {
    if (auto no = openFestival(call, role)) return no;
    if (activityWindows::phaseOf(call, *role, kName) != "running")
        return refused(call, "活动已结束", "The event has ended.");
    return std::nullopt;
}

// 18723: the next DishCount dishes of the view; a new ShowId starts the view again.
json::object tentDishes(Call& call) {
    std::optional<Role> role;
    if (auto no = tentClosed(call, role)) return *no;
    auto s = festival(call, *role);
    auto& t = tentOf(s);
    const std::string view = call.text("ShowId");
    // The same ShowId continues where the last answer stopped; a different one starts from the
    // first dish.
    if (!t.contains("View") || t.at("View").as_string() != view) {
        t["View"] = view;
        t["Sent"] = 0;
    }
    // Requests are held between 1 and 50, so a missing or zero count still brings one dish.
    const std::int64_t count = std::clamp<std::int64_t>(call.number("DishCount"), 1, 50);
    // With 15 dishes and a DishCount of 10, the first answer carries entries 0 to 9, the second 10
    // to 14 and a third none.
    std::int64_t sent = num(t, "Sent");
    json::array list;
    for (; sent < static_cast<std::int64_t>(std::size(kTentDishes)) && static_cast<std::int64_t>(list.size()) < count;
         ++sent)
        list.push_back(dishEntry(t, kTentDishes[sent]));
    // The position is part of the saved state, so the paging goes on in the next request.
    t["Sent"] = sent;
    auto out = tentState(t, s);
    out["DishList"] = std::move(list);
    // Sent back just as it came, keeping its JSON type; null when the request had none.
    out["ShowId"] = call.data.contains("ShowId") ? call.data.at("ShowId") : json::value(nullptr);
    save(call, *role, s);
    return done(std::move(out));
}

// 18724: Status 0 tasted, 1 the dish has nothing left, 2 the role tasted it already.
json::object tasteDish(Call& call) {
    std::optional<Role> role;
    if (auto no = tentClosed(call, role)) return *no;
    auto s = festival(call, *role);
    auto& t = tentOf(s);
    const auto* dish = tentDish(call.number("DishId"));
    if (!dish) return refused(call, "菜品不存在", "No such dish.");
    auto& tasted = t["Tasted"].as_object();
    const std::string key = std::to_string(dish->dishId);
    json::object out;
    // A dish tasted before is answered with its status and not refused, and costs no tasting.
    if (num(tasted, key) > 0) {
        out["Status"] = 2;
    } else {
        // Tested before anything is marked, so a role without tastings does not lose its one try
        // at the dish.
        if (num(t, "Eat") < 1) return refused(call, "品尝次数不足", "No tastings left.");
        tasted[key] = 1;
        t["Eat"] = num(t, "Eat") - 1;
        auto& eaten = t["Eaten"].as_object();
        const std::string q = std::to_string(dish->quality);
        eaten[q] = num(eaten, q) + 1;
        // The dish's quality selects the row; a quality without one adds no popularity.
        for (const auto& f : call.tables.read<FoodTaste>("TcRamadanFoodCfg"))
            if (f.QualityGrade == dish->quality) s["PopScore"] = num(s, "PopScore") + f.TastePopularityScore;
        out["Status"] = 0;
    }
    // Taken after the dish is marked, so a first tasting already shows one fewer left.
    out["RemainTimes"] = dishEntry(t, *dish).at("RemainTimes");
    out["IsHaveCat"] = num(t, "Cat");
    out["PopScore"] = num(s, "PopScore");
    out["PopRank"] = num(s, "PopScore") > 0 ? 1 : 0;
    save(call, *role, s);
    return done(std::move(out));
}

// 18725: the cat is caught once, for one tasting, at the dish it sits at.
json::object catchCat(Call& call) {
    std::optional<Role> role;
    if (auto no = tentClosed(call, role)) return *no;
    auto s = festival(call, *role);
    auto& t = tentOf(s);
    // Status 1 stands unless the catch succeeds; it answers both a cat already caught and a role
    // with no tastings left.
    json::object out{{"Status", 1}};
    if (num(t, "Cat") == 1 && num(t, "Eat") > 0) {
        // Clearing the flag is what makes the catch happen once, and it also removes the cat from
        // the dish list.
        t["Cat"] = 0;
        t["Eat"] = num(t, "Eat") - 1;
        s["PopScore"] = num(s, "PopScore") + kCatScore;
        out["Status"] = 0;
        out["DishId"] = kCatDish;
    }
    out["PopScore"] = num(s, "PopScore");
    out["PopRank"] = num(s, "PopScore") > 0 ? 1 : 0;
    save(call, *role, s);
    return done(std::move(out));
}

// 18729: tastings for silver, up to those left to buy.
json::object buyTastings(Call& call) {
    std::optional<Role> role;
    if (auto no = tentClosed(call, role)) return *no;
    auto s = festival(call, *role);
    auto& t = tentOf(s);
    const std::int64_t count = call.number("BuyNum");
    // The limit is what is left of the 5 for sale, not 5 per purchase: after buying 3, a request
    // for 3 more is refused.
    if (count < 1 || count > num(t, "Buy")) return refused(call, "购买次数不足", "No more tastings to buy.");
    json::array remain;
    // The payment comes before the counters, so a role short of silver gains nothing. Three
    // tastings cost 600.
    if (!economy::spend(call, *role, 2, kEatPrice * count, remain))
        return refused(call, "银两不足", "Not enough silver.");
    t["Buy"] = num(t, "Buy") - count;
    t["Eat"] = num(t, "Eat") + count;
    save(call, *role, s);
    return done({{"RemainTentEatTimes", num(t, "Eat")}, {"RemainList", std::move(remain)}});
}

// The market: offers of scripted traders and the role's own. A sale of a pieces for b pieces follows the exchange
// ratio of the ingredients' groups; an offer is accepted in whole ratio steps.

struct Trader {
    // The rid stands for the trader's role id. No target amount is listed, since marketOf works it
    // out from the ratio.
    std::int64_t exchangeId, rid;
    const char* nickname;
    std::int64_t saleId, saleNum, targetId;
    bool toRole = false;  ///< offered to the role alone, as to a friend
};
// Listed from newest to oldest, since marketOf makes each one a minute older than the one before.
constexpr Trader kTraders[] = {
    {9001, 880001, "Amira", 20102, 4, 20108},       {9002, 880002, "Bilal", 20107, 6, 20101},
    {9003, 880003, "Farah", 20101, 3, 20107},       {9004, 880004, "Hadi", 20109, 4, 20110},
    {9005, 880005, "Zahra", 20110, 2, 20109, true},
};

// Gives {a, b}: a sale pieces are worth b target pieces. Pieces of the same group trade one for
// one. Callers divide by a, so the table's numbers must not be 0.
std::pair<std::int64_t, std::int64_t> ratioOf(const Call& call, std::int64_t saleId, std::int64_t targetId) {
    const auto sale = ingredientGroup(call, saleId), target = ingredientGroup(call, targetId);
    if (sale == target) return {1, 1};
    std::int64_t vegetable = 1, meat = 1;
    if (const auto rate = call.tables.constant("RamadanExchangeRate"); rate.is_array() && rate.as_array().size() >= 2) {
        jsondetail::readInteger(rate.as_array()[0], vegetable);
        jsondetail::readInteger(rate.as_array()[1], meat);
    }
    // The constant lists the vegetable first, and the pair is turned by what is wanted. With [3,
    // 1], selling vegetables for meat gives {3, 1} and selling meat for vegetables gives {1, 3}.
    return target == 2 ? std::make_pair(meat, vegetable) : std::make_pair(vegetable, meat);
}

json::object& marketOf(const Call& call, json::object& s, std::int64_t roleId) {
    auto& m = section(s, "Market");
    // The traders' offers are placed once. The test is for the key and not for an empty list, so
    // offers that were accepted don't come back when the list runs empty.
    if (!m.contains("Offers")) {
        json::array offers;
        // The newest offer is ten minutes old and the others follow at 60 seconds, the fifth at
        // 840 seconds. Distinct times matter because the market is paged by time.
        std::int64_t time = call.now - 600;
        for (const auto& t : kTraders) {
            const auto [a, b] = ratioOf(call, t.saleId, t.targetId);
            offers.push_back(json::object{{"ExchangeId", t.exchangeId},
                                          {"Rid", t.rid},
                                          {"Nickname", t.nickname},
                                          {"SaleId", t.saleId},
                                          {"SaleNum", t.saleNum},
                                          {"TargetId", t.targetId},
                                          {"TargetNum", t.saleNum / a * b},
                                          {"Time", time}});
            // Addressed to the visiting role, so it shows up for that role as an offer from a
            // friend.
            if (t.toRole) offers.back().as_object()["FriendRid"] = roleId;
            time -= 60;
        }
        m["Offers"] = std::move(offers);
        m["Info"] = json::array{};
        // The role's own offers count up from 1, well apart from the traders' ids, which start at
        // 9001.
        m["Next"] = 1;
    }
    return m;
}

// Adds an entry to the market's history, newest first: type 1 for an offer made, 2 for one
// accepted, 3 for one withdrawn. The target amount is worked out from saleNum because an
// acceptance may cover only part of the offer.
void record(const Call& call, json::object& m, std::int64_t type, const json::object& offer, std::int64_t saleNum) {
    auto& info = m["Info"].as_array();
    const auto [a, b] = ratioOf(call, num(offer, "SaleId"), num(offer, "TargetId"));
    info.insert(info.begin(), json::object{{"Type", type},
                                           {"Time", call.now},
                                           {"Nickname", offer.at("Nickname")},
                                           {"SaleId", offer.at("SaleId")},
                                           {"SaleNum", saleNum},
                                           {"TargetId", offer.at("TargetId")},
                                           {"TargetNum", saleNum / a * b}});
}

// Hands out an id and moves the counter on; the caller must save, or the id would be given again.
std::int64_t nextId(json::object& m) {
    const std::int64_t id = num(m, "Next");
    m["Next"] = id + 1;
    return id;
}

// 18708: offers newest first, older than LatestTime when it is set, of the kinds asked for.
json::object marketOffers(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    auto& m = marketOf(call, s, role->roleId);
    // An empty list means no filter, so the offers of all kinds are shown.
    std::vector<std::int64_t> kinds;
    if (const auto* list = call.data.if_contains("FoodTypeList"); list && list->is_array())
        for (const auto& k : list->as_array()) {
            std::int64_t n = 0;
            if (jsondetail::readInteger(k, n)) kinds.push_back(n);
        }
    const std::int64_t latest = call.number("LatestTime");
    const std::int64_t count = std::clamp<std::int64_t>(call.number("DataCount"), 1, 50);
    json::array list;
    // The list is already newest first, since putOffer inserts at the front, so no sorting is
    // needed and the loop can stop once the page is full.
    for (const auto& e : m.at("Offers").as_array()) {
        const auto& o = e.as_object();
        // The client pages by sending the last time it saw. An offer of exactly that time is left
        // out, so it doesn't appear twice.
        if (latest > 0 && num(o, "Time") >= latest) continue;
        if (!kinds.empty() &&
            std::find(kinds.begin(), kinds.end(), ingredientKind(call, num(o, "SaleId"))) == kinds.end())
            continue;
        // An offer to one friend shows to its maker and to that friend only.
        if (o.contains("FriendRid") && num(o, "Rid") != role->roleId && num(o, "FriendRid") != role->roleId) continue;
        if (static_cast<std::int64_t>(list.size()) >= count) break;
        // A copy, so that IsMine goes into the answer but never into the saved offer.
        auto shown = o;
        if (num(o, "Rid") == role->roleId) shown["IsMine"] = 1;
        list.push_back(std::move(shown));
    }
    json::object out{{"MarketList", std::move(list)}, {"ExpiredExchange", 0}, {"SuccessExchange", num(m, "Success")}};
    // Only the first page, asked for without a time, carries the held pieces.
    if (latest == 0) out["IngredientsList"] = heldList(s);
    m["Success"] = 0;
    // Even this read has to save, or the offers placed on a first visit would be made anew with
    // other times.
    save(call, *role, s);
    return done(std::move(out));
}

// 18709
json::object marketRecords(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    auto& m = marketOf(call, s, role->roleId);
    const std::int64_t latest = call.number("LatestTime");
    const std::int64_t count = std::clamp<std::int64_t>(call.number("DataCount"), 1, 50);
    json::array list;
    // Pages like marketOffers: strictly older than LatestTime, or from the newest when it is 0.
    for (const auto& e : m.at("Info").as_array())
        if ((latest == 0 || num(e.as_object(), "Time") < latest) && static_cast<std::int64_t>(list.size()) < count)
            list.push_back(e);
    // Keeps the market if this was the first visit to it.
    save(call, *role, s);
    return done({{"InfoList", std::move(list)}});
}

// 18710 and 18711: the sale pieces leave the held ones and wait on the market.
json::object putOffer(Call& call, bool toFriend) {
    std::optional<Role> role;
    if (auto no = tentClosed(call, role)) return *no;
    auto s = festival(call, *role);
    auto& m = marketOf(call, s, role->roleId);
    const auto sale = ingredientOf(call, call.number("SaleId"));
    const auto target = ingredientOf(call, call.number("TargetId"));
    const std::int64_t count = call.number("SaleNum");
    // A trade needs two different pieces of the same quality, so ordinary pieces can't be
    // exchanged for fine ones.
    if (!sale || !target || sale->Id == target->Id || sale->QualityTyp != target->QualityTyp)
        return refused(call, "食材不符", "Those ingredients do not trade.");
    const auto [a, b] = ratioOf(call, sale->Id, target->Id);
    // Only whole steps trade: with a = 3, 3 and 6 pass and 4 is refused. The test against a also
    // turns away 0 and negative counts.
    if (count < a || count % a != 0) return refused(call, "数量不符", "That amount does not trade.");
    auto& held = s["Held"].as_object();
    const std::string key = std::to_string(sale->Id);
    if (num(held, key) < count) return refused(call, "食材不足", "Not enough ingredients.");
    if (toFriend && call.number("FriendRid") <= 0) return refused(call, "好友不存在", "No such friend.");
    // The pieces are taken at once, so they can't be cooked or offered a second time while they
    // wait; withdrawOffer gives them back.
    held[key] = num(held, key) - count;
    json::object offer{{"ExchangeId", nextId(m)},    {"Rid", role->roleId}, {"Nickname", "me"},
                       {"SaleId", sale->Id},         {"SaleNum", count},    {"TargetId", target->Id},
                       {"TargetNum", count / a * b}, {"Time", call.now}};
    if (toFriend) offer["FriendRid"] = call.number("FriendRid");
    // Recorded before the insertion below, which moves the offer away.
    record(call, m, 1, offer, count);
    auto& offers = m["Offers"].as_array();
    offers.insert(offers.begin(), std::move(offer));
    save(call, *role, s);
    return done({{"IngredientsList", heldList(s)}});
}
json::object offerAll(Call& call) { return putOffer(call, false); }
json::object offerFriend(Call& call) { return putOffer(call, true); }

// 18712: Status 0 with Num sale pieces received; 1 when the offer is gone or holds fewer.
json::object acceptOffer(Call& call) {
    std::optional<Role> role;
    if (auto no = tentClosed(call, role)) return *no;
    auto s = festival(call, *role);
    auto& m = marketOf(call, s, role->roleId);
    auto& offers = m["Offers"].as_array();
    const std::int64_t id = call.number("ExchangeId"), count = call.number("ExchangeNum");
    // Points into the stored list, so a partial acceptance can change the offer in place.
    auto it = std::find_if(offers.begin(), offers.end(),
                           [&](const json::value& e) { return num(e.as_object(), "ExchangeId") == id; });
    // An offer that is gone or too small is an ordinary outcome, answered with Status 1 and not
    // refused; no pieces move.
    if (it == offers.end() || count > num(it->as_object(), "SaleNum")) return done({{"Status", 1}});
    // A copy, because the original amounts and ids are still needed after the pieces change hands.
    auto offer = it->as_object();
    if (num(offer, "Rid") == role->roleId) return refused(call, "不能交换自己的食材", "That offer is yours.");
    const auto [a, b] = ratioOf(call, num(offer, "SaleId"), num(offer, "TargetId"));
    if (count < a || count % a != 0) return refused(call, "数量不符", "That amount does not trade.");
    auto& held = s["Held"].as_object();
    const std::string sale = std::to_string(num(offer, "SaleId")), target = std::to_string(num(offer, "TargetId"));
    // The accepting role pays in target pieces and receives sale pieces. With a ratio of {3, 1},
    // taking 6 costs 2.
    const std::int64_t pay = count / a * b;
    if (num(held, target) < pay) return refused(call, "食材不足", "Not enough ingredients.");
    held[target] = num(held, target) - pay;
    held[sale] = num(held, sale) + count;
    record(call, m, 2, offer, count);
    // What remains stays on the market with its price worked out again: from 9 pieces for 3,
    // taking 6 leaves 3 for 1. An offer used up is removed.
    const std::int64_t left = num(offer, "SaleNum") - count;
    if (left == 0) {
        offers.erase(it);
    } else {
        it->as_object()["SaleNum"] = left;
        it->as_object()["TargetNum"] = left / a * b;
    }
    save(call, *role, s);
    return done({{"Status", 0}, {"Num", count}, {"IngredientsList", heldList(s)}});
}

// 18713: the role's own offer is taken back, its pieces return.
json::object withdrawOffer(Call& call) {
    std::optional<Role> role;
    // The plain gate, not the one for the running phase, so pieces left on the market can still be
    // fetched back while the festival is open for awards.
    if (auto no = openFestival(call, role)) return *no;
    auto s = festival(call, *role);
    auto& m = marketOf(call, s, role->roleId);
    auto& offers = m["Offers"].as_array();
    const std::int64_t id = call.number("ExchangeId");
    // The id must match and the offer must be the role's own, so a trader's offer can't be
    // withdrawn into the held pieces.
    auto it = std::find_if(offers.begin(), offers.end(), [&](const json::value& e) {
        return num(e.as_object(), "ExchangeId") == id && num(e.as_object(), "Rid") == role->roleId;
    });
    if (it == offers.end()) return refused(call, "交换不存在", "No such offer of yours.");
    auto& held = s["Held"].as_object();
    // Copied because the entry is erased below.
    const auto offer = it->as_object();
    const std::string sale = std::to_string(num(offer, "SaleId"));
    // Gives back the amount still on offer, which is the whole of SaleNum.
    held[sale] = num(held, sale) + num(offer, "SaleNum");
    record(call, m, 3, offer, num(offer, "SaleNum"));
    offers.erase(it);
    save(call, *role, s);
    return done({{"IngredientsList", heldList(s)}});
}

// The rank awards: the same three tiers for each of the four rank types (0 and 2 the players' raise and popularity
// scores, 1 and 3 the alliances').
json::array rankAwardCfg() {
    // Builds both the tiers that entry shows and those that rankClaim pays, so the two can't
    // differ. An award is a list of [item, amount] pairs.
    json::array out;
    for (std::int64_t type = 0; type < 4; ++type) {
        out.push_back(json::object{{"RankType", type},
                                   {"Begin", 1},
                                   {"End", 1},
                                   {"Award", json::array{json::array{1, 300}, json::array{kTicket, 5}}}});
        out.push_back(
            json::object{{"RankType", type}, {"Begin", 2}, {"End", 10}, {"Award", json::array{json::array{1, 100}}}});
        out.push_back(json::object{
            {"RankType", type}, {"Begin", 11}, {"End", 100}, {"Award", json::array{json::array{2, 20000}}}});
    }
    return out;
}

/// The score that a players' rank type ranks; the alliances' types rank nothing here.
std::optional<std::int64_t> rankedScore(const json::object& s, std::int64_t type) {
    // Even types rank the players' scores. No value, unlike a score of 0, means that the type has
    // nothing to rank.
    if (type == 0) return num(s, "RaiseScore");
    if (type == 2) return num(s, "PopScore");
    return std::nullopt;
}

/// The role's place in a rank type: first once it has a score (as the festival's answers say), else unranked.
std::int64_t rankingOf(const json::object& s, std::int64_t type) {
    const auto score = rankedScore(s, type);
    return score && *score > 0 ? 1 : 0;
}

// 18717: one rank list; the stand-in's alliances take no part.
json::object rankData(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    const std::int64_t type = call.number("RankType");
    if (type < 0 || type > 3) return refused(call, "排行不存在", "No such ranking.");
    const auto s = festival(call, *role);
    const std::int64_t ranking = rankingOf(s, type);
    // A type without a score is shown as 0.
    const std::int64_t score = rankedScore(s, type).value_or(0);
    json::array rows;
    // The role is the only possible row, so the list has one entry or none.
    if (ranking > 0)
        rows.push_back(json::object{{"Name", role->name}, {"Score", score}, {"RId", std::to_string(role->roleId)}});
    // Missing until the first claim; as the state is only read here, it is not created.
    const auto* got = s.if_contains("RankClaimed");
    return done({{"RankList", std::move(rows)},
                 {"SelfRankData",
                  json::object{{"Ranking", ranking}, {"Name", type % 2 == 0 ? role->name : ""}, {"Score", score}}},
                 {"HasGetAward", got ? num(got->as_object(), std::to_string(type)) : 0}});
}

// 18718: a rank award once in the award period, for a rank inside a tier of its type.
json::object rankClaim(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    // Claims are taken in the award phase only, when the scores' sources that need the running
    // phase are closed.
    if (activityWindows::phaseOf(call, *role, kName) != "award")
        return refused(call, "未到领奖时间", "Rewards are not given yet.");
    const std::int64_t type = call.number("RankTypeId");
    auto s = festival(call, *role);
    if (!s.contains("RankClaimed")) s["RankClaimed"] = json::object{};
    auto& got = s["RankClaimed"].as_object();
    // Claims are marked per rank type, so taking the raise award leaves the popularity award open.
    if (num(got, std::to_string(type)) != 0) return refused(call, "已经领取", "Already claimed.");
    const std::int64_t ranking = rankingOf(s, type);
    const json::value* awards = nullptr;
    // Must outlive the loop: awards points into this list.
    const auto tiers = rankAwardCfg();
    for (const auto& t : tiers) {
        const auto& tier = t.as_object();
        if (num(tier, "RankType") == type && num(tier, "Begin") <= ranking && ranking <= num(tier, "End"))
            awards = &tier.at("Award");
    }
    // Rank 0 lies in no tier, as they begin at 1. The alliances' types end here as well, because
    // rankingOf gives them 0. A role with a score is first and gets 300 of item 1 and 5 tickets.
    if (ranking == 0 || !awards) return refused(call, "未上榜", "Not ranked.");
    json::array remain;
    const auto paid = economy::awardsOf(*awards);
    economy::grant(call, *role, paid, remain);
    awardLog::record(call, *role, activityWindows::activityIdOf(kName), paid);
    // Set and saved after the grant, so a second claim of the same type is refused.
    got[std::to_string(type)] = 1;
    save(call, *role, s);
    return done({{"RemainList", std::move(remain)}});
}

// 18719
json::object heldIngredients(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    return done({{"IngredientsList", heldList(festival(call, *role))}});
}

}  // namespace

namespace ramadan {

void festivalFields(const Call& call, const Role&, json::object& cfg) {
    // Counted back from the request, so the stew has always started an hour ago.
    cfg["StewStartTime"] = call.now - 3600;
    // The tents open an hour before the request and close two hours after it.
    const auto clockOf = [](std::int64_t t) {
        // Keeps the last eight characters of the date text, the length of a clock time such as
        // 18:30:00; a shorter text is passed on whole.
        const auto text = economy::serverDateText(t);
        return text.size() >= 8 ? text.substr(text.size() - 8) : text;
    };
    cfg["TentStartTime"] = clockOf(call.now - 3600);
    cfg["TentEndTime"] = clockOf(call.now + 2 * 3600);
}

namespace {

struct TicketRow {
    // BuyType is the item paid with, and -1 marks a row that ticketBuy doesn't sell. ConsumeNum is
    // the price of one, and BuyLimit counts the total bought by the role.
    std::int64_t TicketId = 0, BuyType = 0, BuyLimit = 0, ConsumeNum = 0;
};
JSON_FIELDS(TicketRow, TicketId, BuyType, BuyLimit, ConsumeNum)

json::array boughtList(const json::object& s) {
    json::array out;
    // A role that has bought nothing has no "Bought" part and gets an empty list.
    if (const auto* b = s.if_contains("Bought"); b && b->is_object())
        for (const auto& kv : b->get_object()) {
            std::int64_t id = 0;
            jsondetail::keyToInteger(kv.key(), id);
            std::int64_t n = 0;
            jsondetail::readInteger(kv.value(), n);
            out.push_back(json::object{{"ItemId", id}, {"Count", n}});
        }
    return out;
}

}  // namespace

json::object ticketShopState(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    return done({{"HasBuyItem", boughtList(festival(call, *role))}});
}

json::object ticketBuy(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role)) return *no;
    if (activityWindows::phaseOf(call, *role, kName) != "running")
        return refused(call, "活动已结束", "The event has ended.");
    // A request without a count buys one; a count below 1 is refused before it can reach the
    // price.
    const std::int64_t item = call.number("ItemId"), count = call.number("ItemCount", 1);
    if (count < 1) return refused(call, "数量错误", "Wrong count.");
    std::optional<TicketRow> row;
    // The first row on sale for the item wins, and later ones are passed over.
    for (const auto& r : call.tables.read<TicketRow>("TcRamadanTicketsCfg"))
        if (r.TicketId == item && r.BuyType != -1 && !row) row = r;
    if (!row) return refused(call, "商品不存在", "Not sold here.");
    auto s = festival(call, *role);
    if (!s.contains("Bought")) s["Bought"] = json::object{};
    auto& bought = s["Bought"].as_object();
    const std::string key = std::to_string(item);
    const std::int64_t had = num(bought, key);
    // The limit covers earlier purchases too: with a limit of 5 and 3 bought, 2 more pass and 3
    // are refused.
    if (had + count > row->BuyLimit) return refused(call, "超过购买上限", "Over the purchase limit.");
    json::array remain;
    // Payment comes before the grant, so a role that can't pay gets no tickets and its bought
    // count stays the same.
    if (!economy::spend(call, *role, row->BuyType, row->ConsumeNum * count, remain))
        return refused(call, "货币不足", "Not enough to pay.");
    // The same remain list goes through the payment and the grant, so one answer reports both.
    economy::grant(call, *role, {{item, count}}, remain);
    bought[key] = had + count;
    save(call, *role, s);
    return done({{"RemainList", std::move(remain)}});
}

}  // namespace ramadan

void ramadanFestival(Registry& registry) {
    // The ticket shop's two actions are not listed here, since they are served through the
    // activities' food shop.
    registry.actions(game::kService, {{"18701", entry},         {"18702", hallData},      {"18703", hallResult},
                                      {"18704", openHall},      {"18705", farmData},      {"18706", farmWave},
                                      {"18707", openFarm},      {"18714", stewData},      {"18715", tasteStew},
                                      {"18716", putInStew},     {"18720", menuData},      {"18721", chooseMenu},
                                      {"18722", cook},          {"18727", myDishes},      {"18708", marketOffers},
                                      {"18709", marketRecords}, {"18710", offerAll},      {"18711", offerFriend},
                                      {"18712", acceptOffer},   {"18713", withdrawOffer}, {"18719", heldIngredients},
                                      {"18723", tentDishes},    {"18724", tasteDish},     {"18725", catchCat},
                                      {"18729", buyTastings},   {"18717", rankData},      {"18718", rankClaim}});
}

}  // namespace ost::standin::actions
