#pragma once
// What many activities share: staged achievements, awards by final rank, the record of awards received, and the
// shops (a food shop whose items refill the activity's energy, an exchange list bought with points, a credit store
// whose stages unlock with progress). The hub sends the actions; these shape the rows that the panels draw.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

/// One stage of an achievement as its detail list shows it.
struct AchievementStage {
    std::string name;
    std::int64_t num2 = 0;
    std::vector<AwardPair> tTAwards;
    int statusIndex = 0;  ///< 0 count still below, 1 count met
};

/// An achievement row: 1 a stage can be claimed, 2 in progress, 3 every stage claimed.
struct ActivityAchievement {
    std::int64_t achievementId = 0;
    std::int64_t isSrv = 0;
    std::string desc;
    int statusIndex = 2;
    bool isCheck = false;
    std::int64_t awardNum1 = 1;  ///< the stage shown, from 1
    std::int64_t awardNum2 = 0;
    std::int64_t getAward = 0;
    std::int64_t num1 = 0;
    std::int64_t num2 = 0;
    std::string name;
    std::vector<std::int64_t> tRequireNum;
    std::vector<std::vector<AwardPair>> tTAwards;
    std::vector<AchievementStage> tTDetail;
};

/// Personal rows, then server-wide rows.
using AchievementLists = std::pair<std::vector<ActivityAchievement>, std::vector<ActivityAchievement>>;

/// A description row of any achievement table.
struct AchievementDesc {
    std::int64_t AchievementId = 0;
    std::string Desc;
    std::optional<std::string> Lang;
    std::optional<std::int64_t> AchievementType;
};
JSON_FIELDS(AchievementDesc, AchievementId, Desc, Lang, AchievementType)

/// The rows of an activity's achievement configurations merged with its progress record
/// {PersonalAchievement, ServerAchievement}; `descs` is the description table, `lang` the language code.
AchievementLists resetAchievementData(const json::value& oldData, const json::value& achievementCfg,
                                      const std::vector<AchievementDesc>& descs, const std::string& lang);
/// Sorts rows claimable first, then in progress, then finished; ties by achievement id.
void sortAchievements(std::vector<ActivityAchievement>& rows);
/// `desc` with its one placeholder filled.
std::string fillNeed(const std::string& desc, std::int64_t need, const std::string& lang);

/// A tier of rank awards: ranks first..last, and the award list (or, for leader and member, two of them).
struct RankAwardCfg {
    std::int64_t first = 0, last = 0;
    std::vector<AwardPair> awards;
    std::vector<AwardPair> memberAwards;  ///< the leader-and-member form's second list
};
/// The tiers of rankType 0 (entries with RankType 0) or 1 (the others), sorted by their first rank; form 2 is the
/// leader-and-member form.
std::vector<RankAwardCfg> getRankAwardCfg(int rankType, const json::value& entries, int form = 1);
/// Whether a rank may claim: above 0 and at most the last tier's end. No tier: never.
bool judgeCanGetAward(std::int64_t rank, const std::vector<RankAwardCfg>& tiers);

/// One day of the award history: "YYYY/MM/DD" and the day's {itemId, count} pairs.
struct AwardDay {
    std::string Time;
    std::vector<AwardPair> Award;
};
/// The history from 17301's `ItemList` {ItemId, Count, TimeSec}; `dayOf` writes a stamp as the server's
/// "YYYY-MM-DD ..." text.
std::vector<AwardDay> awardHistory(const json::value& itemList, bool noSort,
                                   const std::function<std::string(std::int64_t)>& dayOf);

/// The food shop's records in an activity module's client-side values.
struct FoodShopRecords {
    json::object scoreCfg;          ///< item id as text -> Score
    json::array foodShopData;       ///< rows with UpperLimit and the purchases left as LimitCount
    json::array warehouseItemList;  ///< {ItemId, Num}, by item id
};
/// The records from a 17501 answer and the shop rows. A row not sold here (LimitCount -1) stays -1; the others
/// never go below 0; an answer entry whose item has no row changes nothing.
FoodShopRecords setFoodShopData(const json::value& answer, const json::value& rows);
/// Writes them through the module's setter under "scoreCfg", "foodShopData" and "warehouseItemList".
void setFoodShopData(const json::value& answer, const std::function<void(std::string_view, json::value)>& setter,
                     const json::value& rows);
/// The warehouse list after a purchase or a use: the item's new count (removed at 0 or less, added when new).
json::array updateDataAfterBuy(json::array warehouse, std::int64_t itemId, std::int64_t count);

/// An exchange-list row: item, limit, points price, exchanges left.
struct ExchangeRow {
    std::int64_t itemId = 0, limit = 0, score = 0, left = 0;
};
std::vector<ExchangeRow> getShopData(const json::value& bought, const json::value& rows);

/// The credit store: points, progress, the stages' unlock values, and per stage its goods.
struct CreditGood {
    std::int64_t itemId = 0, num1 = 0, num2 = 0, price = 0;
};
struct CreditStoreData {
    std::int64_t credit = 0, intimacy = 0;
    std::vector<std::int64_t> tStage;
    std::vector<std::vector<CreditGood>> tItems;
    bool stageOpen(std::size_t index) const { return index < tStage.size() && tStage[index] <= intimacy; }
};
/// The store from the configuration rows {UnlockCondition, ItemId, CountLimit, NeedScore} and a 17403 answer
/// {Score, CurrCondition, ExchangedItemList}; an exchanged entry outside the configuration is skipped.
CreditStoreData creditStoreOf(const json::value& exchangeCfg, const json::value& answer);

}  // namespace ost::modules
