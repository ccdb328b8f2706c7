#pragma once
// The Ramadan festival: two collecting places (the farm for meat, the morning hall for vegetables) played in rounds of
// waves for a raise score, a kitchen and a shared stew, tents to taste other players' dishes, a market to trade
// ingredients, ranks and achievements. The module keeps the festival's record and the held ingredients and dishes,
// and works out the festival day, the windows, the grades and the red points from the server clock.
//
// What callers may rely on:
// - An error answer stores nothing and the callback does not run.
// - The held-ingredient map is rebuilt from every answer that carries `IngredientsList`, and adjusted locally between.
// - The preview counts as shown.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "modules/activities/activityAwards.hpp"
#include "modules/activities/activityModule.hpp"

namespace ost::modules {

/// A row of `TcRamadanIngredientCfg`.
struct RamadanIngredient {
    std::int64_t Id = 0, TypOne = 0, TypTwo = 0, QualityTyp = 0, PrepareScore = 0, PopularityScore = 0, HeartyScore = 0;
    std::string TypTwoName;
};
JSON_FIELDS(RamadanIngredient, Id, TypOne, TypTwo, QualityTyp, PrepareScore, PopularityScore, HeartyScore, TypTwoName)

/// A row of `TcRamadanMenuCfg`: a dish and its {meat kind, vegetable kind}.
struct RamadanMenu {
    std::int64_t Id = 0;
    std::vector<std::int64_t> FoodMaterial;
};
JSON_FIELDS(RamadanMenu, Id, FoodMaterial)

/// A row of `TcRamadanCollectPlacesCfg`.
struct RamadanPlaceCfg {
    std::int64_t Id = 0, CollectPlaces = 0, Level = 0, IsCritical = 0, ConsumeTickets = 0, WaveNum = 0;
    std::vector<std::int64_t> SpeedChangeWave;
    std::vector<double> WalkSpeed;
    double PrepareTime = 0;
};
JSON_FIELDS(RamadanPlaceCfg, Id, CollectPlaces, Level, IsCritical, ConsumeTickets, WaveNum, SpeedChangeWave, WalkSpeed,
            PrepareTime)

/// A row of `TcRamadanCollectScoreCfg`: a grade band, both bounds included.
struct RamadanScoreCfg {
    std::int64_t Id = 0, CollectPlaces = 0, Level = 0, Grade = 0, PrepareScoreStart = 0, PrepareScoreEnd = 0;
};
JSON_FIELDS(RamadanScoreCfg, Id, CollectPlaces, Level, Grade, PrepareScoreStart, PrepareScoreEnd)

/// A row of `TcRamadanDayOutputCfg`.
struct RamadanDayOutput {
    std::int64_t Day = 0;
    std::vector<std::int64_t> Meat, Vegetables, Menu;
};
JSON_FIELDS(RamadanDayOutput, Day, Meat, Vegetables, Menu)

/// A row of `TcRamadanTicketsCfg`.
struct RamadanTicketCfg {
    std::int64_t Id = 0, TicketId = 0, BuyType = 0, BuyLimit = 0, ConsumeNum = 0;
};
JSON_FIELDS(RamadanTicketCfg, Id, TicketId, BuyType, BuyLimit, ConsumeNum)

/// A row of `TcRamadanFoodCfg`: a dish quality grade and its scores.
struct RamadanFoodCfg {
    std::int64_t Id = 0, QualityGrade = 0, MakePopularityScore = 0, MakeHeartyScore = 0, TastePopularityScore = 0,
                 TasteHeartyScore = 0;
    std::vector<std::int64_t> IngredientQuality;
    std::string QualityName;
};
JSON_FIELDS(RamadanFoodCfg, Id, QualityGrade, IngredientQuality, QualityName, MakePopularityScore, MakeHeartyScore,
            TastePopularityScore, TasteHeartyScore)

/// A row of `TcRamadanBeautyGiftCfg`: the worth of catching the tent's cat.
struct RamadanBeautyGift {
    std::int64_t Id = 0, PopularityScore = 0, HeartyScore = 0;
};
JSON_FIELDS(RamadanBeautyGift, Id, PopularityScore, HeartyScore)

/// A held ingredient or dish as the lists show it.
struct RamadanHeld {
    std::int64_t ItemId = 0, Num = 0, TypOne = 0, QualityTyp = 0;
};

/// A round list: {ingredient id, count}, by item id.
using RoundList = std::vector<std::pair<std::int64_t, std::int64_t>>;

class RamadanMod : public ActivityModule {
public:
    static constexpr std::int64_t kKind = 60000;
    static constexpr int kFarm = 1, kHall = 2;
    std::int64_t kind() const override { return kKind; }

    void init() override;
    bool isRedPoint() const override;

    // Held ingredients and dishes.
    void setNewIngredientsList();
    std::int64_t getIngredientNum(std::int64_t itemId) const;
    void setIngredientNum(std::int64_t itemId, std::int64_t count);
    void setNewDishList();
    std::int64_t getDishNum(std::int64_t itemId) const;
    std::vector<RamadanHeld> dealIngredientsList() const;
    std::vector<RamadanHeld> dealDishList() const;
    /// The item configuration's name; empty for an item without one.
    std::string getIngredientName(std::int64_t itemId) const;
    std::vector<std::string> getIngredientTypTwoNames() const;
    std::vector<std::int64_t> getItemListByTypTwo(std::int64_t typTwo) const;
    std::vector<std::int64_t> getSameQualityIngredients(std::int64_t itemId) const;
    int judgeItemBgId(std::int64_t itemId) const;
    static std::optional<std::int64_t> getItemNumByItemList(const json::value& list, std::int64_t itemId);

    // The festival day and the windows.
    /// The festival day from 1; nothing before `StartTime`.
    std::optional<std::int64_t> judgeDayNum() const;
    std::pair<std::int64_t, std::int64_t> getNearestTentTime() const;
    bool judgeTentOpen();
    bool judgeCauldronOpen() const;
    void dealAwardPreviewCfg(const json::value& list);
    static std::vector<RankAwardCfg> getRankAwardCfg(std::int64_t rankType, const json::value& list);
    std::string getStrByGrade(std::int64_t grade) const;

    // Rounds.
    const RamadanPlaceCfg* roundCfg(int place, int kind) const;
    std::int64_t getConsumeTicketsNum(int place, int kind) const;
    std::int64_t getTotalWave(int place, int kind) const;
    double getMoveSpeed(int place, int kind, std::int64_t wave) const;
    bool judgeIsCrit(int place) const;
    /// Meat ids, vegetable ids and dish ids of the festival day.
    struct DayOffer {
        std::vector<std::int64_t> meat, vegetables, dishes;
    };
    DayOffer dealPreviewItemCfg() const;
    RoundList generateRoundData(int place) const;
    static void updateRoundVegetable(const std::vector<std::int64_t>& ids, RoundList& list);
    std::vector<std::pair<std::int64_t, std::int64_t>> getTypTwoByRoundData(const RoundList& list) const;
    std::pair<std::int64_t, std::int64_t> getScoreAndGrade(int place, int kind, const RoundList& list) const;
    std::int64_t getGradeByScore(int place, int kind, std::int64_t score) const;
    bool judgeIsNeedOpenPop(int place);
    void setNotNeedPopFlag(int place);
    static RoundList readRoundList(const json::value* list);
    static json::value roundListJson(const RoundList& list);

    bool judgeIsRemainIngredients();
    bool isRankRed() const;
    bool isAchievementRed() const;
    bool isTentRed();
    bool isMarketRed() const;
    bool isStewRed();

    // The kitchen.
    /// {ingredient id, amount needed} of the menu's meat kind, then of its vegetable kind; and the same ids.
    std::pair<std::vector<std::pair<std::int64_t, std::int64_t>>, std::vector<std::int64_t>> getDetailIngredientList(
        std::int64_t menuId) const;
    /// The dish grade of the ingredients and its name; no name outside grades 1 to 3.
    std::pair<std::int64_t, std::string> getQualityGradeAndName(const std::vector<std::int64_t>& ids) const;
    std::pair<std::int64_t, std::int64_t> getMakeScore(std::int64_t grade) const;
    std::pair<std::int64_t, std::int64_t> getTasteScore(std::int64_t grade) const;
    bool isCookRed() const;

    using Answer = Callback<const json::value&>;
    void action18720(Answer done);
    void action18721(std::int64_t menuTyp, Answer done);
    void action18722(std::int64_t animalId, std::int64_t vegetableId, std::int64_t num, Answer done);
    void action18727(Answer done);
    void action18714(Answer done);
    void action18715(Answer done);
    void action18716(std::int64_t ingredientId, std::int64_t num, Answer done);
    void action18701(bool isNeedCfg, Answer done);
    /// Hall and farm round data: the answer is the round record the later round actions take.
    void action18702(Answer done);
    void action18705(Answer done);
    /// Opens a round of `openType` on `round`, which the answer then updates.
    void action18704(std::shared_ptr<json::object> round, int openType, Answer done);
    void action18707(std::shared_ptr<json::object> round, int openType, Answer done);
    void action18703(std::shared_ptr<json::object> round, const RoundList& collected, std::int64_t wave, Answer done);
    void action18706(std::shared_ptr<json::object> round, std::int64_t wave, std::int64_t getNum, Answer done);
    void action18717(std::int64_t rankType, Answer done);
    void action18718(std::int64_t rankTypeId, Answer done);
    void action18726(std::int64_t itemId, std::int64_t itemCount, Answer done);
    void action18728(Answer done);

    // The tents.
    static constexpr std::int64_t kDishPage = 12;
    struct DishListOptions {
        json::value showId;
        bool isGetMore = false;
        std::optional<std::int64_t> dishCount, isNeedEatenData;
    };
    void action18723(DishListOptions options, Answer done);
    /// Tastes `dishId`; `data` is the entry the screen shows, updated with the record's.
    void action18724(std::shared_ptr<json::object> data, const json::value& dishId, Answer done);
    void action18725(std::shared_ptr<json::object> data, const json::value& dishId, Answer done);
    void action18729(std::int64_t buyNum, Answer done);
    /// The held dishes in pages of `kDishPage`.
    std::vector<std::vector<json::object>> pages() const;
    std::pair<std::int64_t, std::int64_t> getTotalEatenScore() const;
    std::pair<std::int64_t, std::int64_t> getCatchCatScore() const;

    // The market.
    struct MarketOptions {
        std::optional<std::int64_t> latestTime, dataCount;
        std::optional<std::vector<std::int64_t>> foodTypeList;
    };
    void action18708(MarketOptions options, Answer done);
    void action18709(std::optional<std::int64_t> dataCount, std::optional<std::int64_t> latestTime, Answer done);
    void action18710(std::int64_t saleId, std::int64_t targetId, std::int64_t saleNum, Answer done);
    void action18711(std::int64_t saleId, std::int64_t targetId, std::int64_t saleNum, const json::value& friendRid,
                     Answer done);
    void action18712(const json::value& exchangeId, std::int64_t exchangeNum, std::int64_t saleId,
                     std::int64_t targetId, Answer done);
    void action18713(const json::value& exchangeId, Answer done);
    void action18719(Answer done);
    /// {a, b}: a pieces of the sale ingredient trade for b pieces of the target ingredient.
    std::pair<std::int64_t, std::int64_t> getExchangeRatio(std::int64_t saleId, std::int64_t targetId) const;

private:
    json::object request() const;
    void send(std::int64_t id, json::object req, Callback<const json::object&> handle);
    /// Sends and hands the answer on; nothing is stored.
    void passOn(std::int64_t id, json::object req, Answer done);
    void storeIngredients(const json::object& answer);
    void roundData(const json::object& answer, int place, Answer done);
    void finishRound(const json::object& round, const RoundList& pieces, int place, const json::object& answer);
    std::int64_t roundCount(int place) const;
    const std::vector<RamadanIngredient>& ingredients() const;
    const RamadanFoodCfg* foodCfg(std::int64_t grade) const;
    void storeFields(const json::object& answer, std::initializer_list<const char*> keys);
    void rebuildPages();
    /// Applies `change` to the record's dish `dishId` and to the screen's entry.
    template <class F>
    void updateDish(const std::shared_ptr<json::object>& data, const json::value& dishId, F change);
    void offerMade(std::int64_t saleId, std::int64_t saleNum);
};

}  // namespace ost::modules
