// The tribute countries that city awards unlock (12001): each country of the CountryUnlock of a claimed city award,
// in the order of the claims, with the tributes taken from it. A tribute (12002) is ready "TributeCD" seconds after
// the one before, at most three a day; it brings one of the country's awards, chosen by their weights, the resources
// among them in amounts of the role's attributes as the client reckons them.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "standin/actions/campaign.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin {
namespace actions {

namespace {

struct CountryAwardRow {
    std::int64_t Chapter = 0;
    std::vector<std::int64_t> CountryUnlock;
};
JSON_FIELDS(CountryAwardRow, Chapter, CountryUnlock)

struct CountryRow {
    std::int64_t Id = 0;
    std::vector<std::vector<std::int64_t>> AwardItem;  ///< {item id, amount, weight}
    std::string AwardRate;
};
JSON_FIELDS(CountryRow, Id, AwardItem, AwardRate)

/// What a country has paid.
struct Paid {
    std::int64_t TributeTimes = 0;
    std::int64_t Last = 0;   ///< the time of the last tribute
    std::int64_t Total = 0;  ///< every tribute taken, for the choice of the next award
};
JSON_FIELDS(Paid, TributeTimes, Last, Total)

struct Tribute {
    std::map<std::int64_t, Paid> Countries;
};
JSON_FIELDS(Tribute, Countries)

constexpr const char* kFeature = "tribute";
constexpr std::int64_t kTributesPerDay = 3;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kBaseAmount = 10000;

std::vector<std::int64_t> unlockedOf(const Call& call, const Role& role) {
    const auto p = campaign::positionOf(call, role);
    std::vector<std::int64_t> unlocked;
    for (auto chapter : p.CityAwardGet)
        for (const auto& row : call.tables.read<CountryAwardRow>("TcCountryAwards"))
            if (row.Chapter == chapter)
                for (auto id : row.CountryUnlock)
                    if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) unlocked.push_back(id);
    return unlocked;
}

/// The country's record today: the count of a past day's tributes starts again.
Paid paidToday(const Call& call, const Tribute& t, std::int64_t country) {
    const auto it = t.Countries.find(country);
    Paid p = it == t.Countries.end() ? Paid{} : it->second;
    if (p.Last / kDay != call.now / kDay) p.TributeTimes = 0;
    return p;
}

json::object countries(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto t = fromJson<Tribute>(game::stateOf(call, *role, kFeature));
    json::array list;
    for (auto id : unlockedOf(call, *role)) {
        const Paid p = paidToday(call, t, id);
        list.push_back(json::object{{"Country", id},
                                    {"TributeTimes", p.TributeTimes},
                                    {"LastTributeRefrshTimeUnix", p.Last},
                                    {"Flag", 0},
                                    {"HasMaidNum", 0}});
    }
    return game::done({{"Countrys", std::move(list)}});
}

/// One award of the row by its weights, the resources (silver, food, soldiers) in amounts of the role's attributes.
std::vector<std::int64_t> awardOf(const Call& call, const Role& role, const CountryRow& row, std::int64_t roll) {
    std::int64_t total = 0;
    for (const auto& a : row.AwardItem) total += a.size() >= 3 ? std::max<std::int64_t>(a[2], 0) : 0;
    if (total == 0) return {};
    roll %= total;
    for (const auto& a : row.AwardItem) {
        if (a.size() < 3 || (roll -= std::max<std::int64_t>(a[2], 0)) >= 0) continue;
        if (a[0] < 2 || a[0] > 4) return {a[0], a[1]};
        const auto totals = court::attributeTotals(call, court::courtOf(call, role));
        const double rate = std::strtod(row.AwardRate.c_str(), nullptr);
        return {a[0], kBaseAmount + std::int64_t(std::floor(rate * totals[std::size_t(a[0] - 1)]))};
    }
    return {};
}

json::object takeTribute(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t id = call.number("CountryId");
    const auto unlocked = unlockedOf(call, *role);
    const auto rows = call.tables.read<CountryRow>("TcCountry");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const CountryRow& r) { return r.Id == id; });
    if (row == rows.end() || std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end())
        return game::refused(call, "该国尚未归附", "That country pays no tribute yet");
    auto t = fromJson<Tribute>(game::stateOf(call, *role, kFeature));
    Paid p = paidToday(call, t, id);
    std::int64_t cd = 0;
    jsondetail::readInteger(call.tables.constant("TributeCD"), cd);
    if (p.TributeTimes >= kTributesPerDay) return game::refused(call, "今日朝贡已满", "No more tribute today");
    if (p.Last != 0 && call.now < p.Last + cd) return game::refused(call, "朝贡尚未备好", "The tribute is not ready");
    const auto award = awardOf(call, *role, *row, role->roleId * 7919 + id * 104729 + p.Total * 31);
    json::array remain;
    if (award.size() == 2)
        remain.push_back(game::setItemCount(call, *role, award[0], game::itemCount(call, *role, award[0]) + award[1]));
    ++p.TributeTimes, ++p.Total, p.Last = call.now;
    t.Countries[id] = p;
    call.store.setFeatureState(role->roleId, kFeature, toJson(t).as_object());
    return game::done({{"NowMaid", 0}, {"RemainList", std::move(remain)}});
}

}  // namespace

void chapterTribute(Registry& registry) {
    registry.action(game::kService, "12001", countries);
    registry.action(game::kService, "12002", takeTribute);
}

}  // namespace actions
}  // namespace ost::standin
