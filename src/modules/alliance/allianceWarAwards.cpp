// The award lists of the war: rank awards by round, the final and the members' awards.

#include <algorithm>

#include "frame/client.hpp"
#include "modules/alliance/allianceWarJson.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules::alliance {

using namespace warjson;

// Builds the four award lists from the config tables and tells whether a rank falls inside one.
// setAwardList has to run first, since the getters only read what it left in awards_ and
// awardLevels_. The first two lists hold levels 1 to 4 one after another, with awardLevels_
// keeping each entry's level at the same index; the other two carry no level and leave
// awardLevels_ empty.
void AllianceWarMod::setAwardList() {
    auto& data = mod<session::DataMod>();
    const auto firstRank = [](const WarAwardEntry& e) { return e.Ranks.empty() ? 0 : e.Ranks.front(); };
    const auto build = [&](const char* table, std::optional<std::int64_t> level) {
        std::vector<WarAwardEntry> out;
        for (const auto& row : data.getTcData<WarAwardRow>(table))
            if (!level || row.Level == *level) out.push_back({row.Rank, readAwardPairs(row.Award)});
        // An entry without ranks sorts as 0 and so comes first; entries with equal first ranks
        // keep their table order.
        std::stable_sort(out.begin(), out.end(),
                         [&](const auto& a, const auto& b) { return firstRank(a) < firstRank(b); });
        return out;
    };
    for (auto& kind : awards_) kind.clear();
    for (auto& kind : awardLevels_) kind.clear();
    for (std::int64_t lv = 1; lv <= 4; ++lv) {
        for (auto& e : build(kWarAwardTable, lv)) awards_[0].push_back(std::move(e)), awardLevels_[0].push_back(lv);
        for (auto& e : build(kWarPersonAwardTable, lv))
            awards_[1].push_back(std::move(e)), awardLevels_[1].push_back(lv);
    }
    awards_[2] = build(kWarDiamondRankTable, std::nullopt);
    awards_[3] = build(kWarFoodRankTable, std::nullopt);
}

// Kinds count from 1, so kind 3 reads awards_[2]. The empty list for other kinds is static because
// a reference to it is returned.
const std::vector<WarAwardEntry>& AllianceWarMod::getAwardList(int kind) const {
    static const std::vector<WarAwardEntry> kNone;
    return kind >= 1 && kind <= 4 ? awards_[std::size_t(kind - 1)] : kNone;
}

std::vector<WarAwardEntry> AllianceWarMod::getAwardListOfLevel(int kind, std::int64_t level) const {
    std::vector<WarAwardEntry> out;
    if (kind != 1 && kind != 2) return out;
    const auto& all = awards_[std::size_t(kind - 1)];
    const auto& levels = awardLevels_[std::size_t(kind - 1)];
    for (std::size_t i = 0; i < all.size() && i < levels.size(); ++i)
        if (levels[i] == level) out.push_back(all[i]);
    return out;
}

bool AllianceWarMod::checkInAwardList(int kind, std::int64_t rank) const {
    const auto& list = getAwardList(kind);
    // Only the end of the last entry sets the limit: if its Ranks end in 50, rank 50 passes and 51
    // does not.
    if (list.empty() || list.back().Ranks.empty()) return false;
    return rank > 0 && rank <= list.back().Ranks.back();
}

}  // namespace ost::modules::alliance
