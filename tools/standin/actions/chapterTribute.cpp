// The tribute countries that city awards unlock (12001): each country of the CountryUnlock of a claimed city award,
// in the order of the claims, not yet offered any tribute.

#include <algorithm>

#include "standin/actions/campaign.hpp"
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

json::object countries(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto p = campaign::positionOf(call, *role);
    std::vector<std::int64_t> unlocked;
    for (auto chapter : p.CityAwardGet)
        for (const auto& row : call.tables.read<CountryAwardRow>("TcCountryAwards"))
            if (row.Chapter == chapter)
                for (auto id : row.CountryUnlock)
                    if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) unlocked.push_back(id);
    json::array list;
    for (auto id : unlocked)
        list.push_back(json::object{
            {"Country", id}, {"TributeTimes", 0}, {"LastTributeRefrshTimeUnix", 0}, {"Flag", 0}, {"HasMaidNum", 0}});
    return game::done({{"Countrys", std::move(list)}});
}

}  // namespace

void chapterTribute(Registry& registry) { registry.action(game::kService, "12001", countries); }

}  // namespace actions
}  // namespace ost::standin
