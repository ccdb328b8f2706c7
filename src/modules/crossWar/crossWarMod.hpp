#pragma once
// The cross-server war: alliances of several servers march their troops to four city gates and then to the
// palace, players cheer for their server, and the winning alliance holds a feast. The server decides every stage,
// fight, rank and award; this module keeps what the answers carry between the screens and derives the times,
// flags, texts and bonuses that they show.
//
// What callers may rely on:
// - Every screen is entered after `action18412` has answered (the jump router calls it after the alliance's
//   refresh): the war record, the constants and the alliance copy are there from then on.
// - "__login" resets the state record, the scroll position and the poster, and, so that another account or server
//   never sees them, the winner poster, the cheer record and the feast hall; the achievement lists, the server lists
//   and the sub-feast of the last screen keep their contents until an answer replaces them.
// - A refused action changes nothing and calls no callback.
// - The module runs no timer: the screens count down and poll.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/crossWar/crossWarRecords.hpp"

namespace ost::modules::crossWar {

/// The archive keys of the daily prompts, by index 1 to 6.
inline constexpr std::array<const char*, 6> kPromptKeys{"crossWarNoPromptDate", "crossWarNoOneDate",
                                                        "crossWarTroop1Win",    "crossWarTroop1Lose",
                                                        "crossWarTroop2Win",    "crossWarTroop2Lose"};

/// The listeners of a seat request of the feast.
struct SeatListeners {
    Callback<const std::vector<std::int64_t>&> listener;
    Callback<const std::vector<std::int64_t>&> occupiedListener;
    Callback<> endListener;
};

class CrossWarMod : public frame::Module {
public:
    /// The push type that carries the cross-war poster.
    static constexpr std::int64_t kPosterPushType = 18412;

    // ---- State, stages and poster
    void init();
    void cleanData();
    CrossWarState& getData() { return state_; }
    const CrossWarState& getData() const { return state_; }
    bool isActivity() const;
    void action18412(Callback<> done);

    void setPosterData(std::optional<PosterData> poster) { poster_ = std::move(poster); }
    const std::optional<PosterData>& getPosterData() const { return poster_; }
    void setIsPosterShowed(bool flag) { posterShowed_ = flag; }
    bool getIsNeedShowPoster() const;
    PosterPeriod getPosterTimeData() const;
    std::optional<std::string> getCdText(const std::string& cd) const;
    bool isShowIconInMain() const;
    std::optional<std::int64_t> isShowCrossWar() const;
    bool getIsShowEntrance() const;
    bool getIsShowFire() const;

    void setWinnerPoster(std::optional<json::value> value, std::optional<std::string> key = {});
    const json::value& getWinnerPoster() const { return winnerPoster_; }
    json::value getWinnerPoster(std::string_view key) const;
    void setIsShowPoster(bool flag);
    void setNeedReqPoster();
    std::int64_t getNeedReqPoster();

    bool getIsShowDispatchGuide();
    bool getIsFight() const;
    bool getIsShowFightGuide();
    bool getIsFight2() const;
    bool getIsShowFight2Guide();
    bool getIsWatch() const;
    bool getIsShowWatchGuide();
    bool getIsFeast();
    bool getIsShowFeastGuide();
    bool getIsBlockGuide();
    /// Marks a guide of `crossWarGuide` as shown and saves the archive.
    void markGuide(const std::string& field);

    void initScrollPos() { scroll_ = {0, 0}; }
    void setScrollPosition(double x, double y) { scroll_ = {x, y}; }
    std::pair<double, double> getScrollPosition() const { return scroll_; }
    double getScrollPosition(std::string_view axis) const { return axis == "y" ? scroll_.second : scroll_.first; }

    bool getPromptStatus(int index);
    void setPromptStatus(int index, bool flag);

    bool isShowRankRedPoint() const;
    bool isShowAchieveRedPoint() const;
    bool isShowInspireOrAwardRedPoint() const;
    bool isShowBtnRedPoint() const;
    bool isShowCorssWarEnter() const;

    void setServerListType(std::string type) { serverListType_ = std::move(type); }
    const std::string& getServerListType() const { return serverListType_; }
    static std::optional<std::string> getNameByServerListType(const std::string& type, std::string_view field);
    bool getIsOursServer(const json::value& entry) const;
    static std::int64_t countByServerData(const json::object& map);
    void setServerList(std::optional<json::array> list);
    const json::array& getServerList() const { return serverList_; }
    void setMyAllianceInfo(std::optional<json::object> record) { myAllianceInfo_ = record.value_or(json::object{}); }
    const json::object& getMyAllianceInfo() const { return myAllianceInfo_; }
    void setAllianceList(std::optional<json::array> list) { allianceList_ = list.value_or(json::array{}); }
    const json::array& getAllianceList() const { return allianceList_; }
    void action18435(Callback<const json::value&> done);
    void action18436(const json::value& serverId, Callback<const json::value&> done);

    // ---- The battlefield
    void action18401(bool needAttack, Callback<> done);
    void action18404(Callback<> done);
    void action18402(const CrossWarTroop& target, Callback<std::optional<std::int64_t>> done);
    void action18403(std::int64_t index, Callback<std::optional<bool>> done);
    void action18405(const CrossWarTroop& ownTroop, Callback<std::int64_t> done);
    void action18406(Callback<std::int64_t> done);
    void action18408(std::optional<std::int64_t> gate, Callback<std::int64_t> done);
    void action18415(Callback<> done);
    /// The line of an attack's result, its placeholders filled.
    std::string fightText(const AttackResult& result);
    const FieldAid& updateAid();
    const std::map<std::int64_t, std::int64_t>& getLeftTroopNum();
    bool canAttack() const;
    bool hasEnemyTroop(std::int64_t gate) const;
    void reduceTime();
    std::vector<CrossWarTroop> getAllTroop() const;
    std::pair<std::int64_t, std::optional<std::int64_t>> getWeakestTroop(std::int64_t gate) const;
    void setFakeData();

    // ---- Cheering, achievements, ranks and reports
    std::string getCheerStatus() const;
    json::value getMyServerCheerData(bool fromLottery) const;
    bool getCanCheer() const;
    bool getIsMyServer(const json::value& serverId) const;
    static std::int64_t getColorByIsJoined(const json::value& flag);
    static std::optional<std::map<std::string, ReportPart, std::less<>>> getJoinAllianceCfg(const json::value& list);
    const std::optional<CheerRecord>& getCheerData() const { return cheer_; }
    void setCheerData(std::optional<CheerRecord> record) { cheer_ = std::move(record); }
    void setClaimStatus(const json::value& flag);
    std::string getCheerWinnerStatus() const;
    std::int64_t cheerBonusOf(std::int64_t cheers);
    void action18407(Callback<> done);
    void action18409(Callback<> done);
    void action18420(Callback<> done);
    void action18427(Callback<> done);

    void setAchievementData(const json::value& allianceMap, const json::value& personalMap);
    const std::optional<std::map<int, std::vector<CrossWarAchievementView>>>& getAchievementData() const {
        return achievements_;
    }
    void cleanAchievementData() { achievements_.reset(); }
    void action18437(Callback<> done);
    void action18438(std::int64_t achievementId, std::int64_t stage, Callback<const json::value&> done);

    std::vector<std::vector<RankAwardEntry>> getScoreOrDamageAwardByIndex(int index);
    std::vector<AwardList> getPromotionAward();
    void action18410(std::int64_t index, Callback<> done);
    void action18411(std::int64_t rankType, Callback<const std::vector<AwardList>&> done);
    void action18414(std::int64_t index, Callback<> done);
    void action18439(Callback<> done);
    ReportText getTextAndValue(const CrossWarReport& report, bool plainDamage);
    ReportText getAtkDfdReport(const CrossWarReport& report, bool isDefend);

    // ---- The feast
    std::optional<bool> getIsWinner() const;
    bool getIsWinnerLeader() const;
    void setWinnerAlliance();
    std::int64_t getMaxAllianceMember();
    FeastGuest getMainSceneLeaderData() const;
    std::map<std::int64_t, FeastGuest> getMainSceneMemberData();
    FeastGuest getCurrentFeastHostData(std::int64_t seat) const;
    bool getIsAldOpen() const;
    bool getCanOpenFeast() const;
    std::vector<std::int64_t> getCurrentSeats(bool fromHall) const;
    void addGuestInMainScene(std::int64_t seat, const SeatMap* map, const json::value& subDinnerId);
    void updateJoinGuestInMainScene(std::int64_t seat);
    const std::optional<FeastHall>& getMainSceneFeast() const { return hall_; }
    void setMainSceneFeast(std::optional<FeastHall> hall) { hall_ = std::move(hall); }
    bool getIsMine(const FeastGuest& guest) const;
    bool isShowFeastRedPoint(const FeastGuest& guest) const;
    const SubFeast& getCurrentFeastData() const { return feast_; }
    /// Stores the server's join code (1 a member, 2 not seated, 3 seated) as the sub-feast's JoinStatus and line;
    /// without one, clears the sub-feast record.
    void setCurrentFeastData(std::optional<std::int64_t> joinCode);
    void initCurrentFeastData();
    const SeatMap& getGuestData() const { return feast_.GuestList; }
    std::optional<FeastGuest> getGuestData(std::int64_t seat) const;
    std::size_t getGuestNum() const { return feast_.GuestList.size(); }
    std::vector<FeastGuest> getHistoryData() const;
    void addGuestData(const SeatMap& map);
    static std::vector<std::int64_t> getAddSeatId(const SeatMap& map);
    static SeatMap handleGuestList(const json::value& answer);
    static bool getIsNewGuest(const std::vector<std::int64_t>& list, std::int64_t seat);
    std::int64_t getMaxJoinNum(std::optional<std::int64_t> feastType);
    std::int64_t getMaxPeopleNum(std::optional<std::int64_t> feastType) { return getMaxJoinNum(feastType); }
    std::vector<std::int64_t> getFeastPplNumByType(std::int64_t feastType);
    AwardList getFeastAwardByStage(std::int64_t feastType, std::int64_t stage);
    std::int64_t getMaxPage(std::optional<std::int64_t> feastType);
    std::optional<std::int64_t> getRandomSeat(std::optional<std::int64_t> feastType);
    std::vector<FeastGuest> getGuestDataByPIndex(std::int64_t page, std::optional<std::int64_t> feastType);
    static std::string getLineContentByIndex(std::int64_t index);
    static std::pair<double, double> getShowPos(std::int64_t seat);
    bool getIsNeedScroll(double viewX, bool reset);
    std::optional<double> getIsNeedScroll2(double viewX);
    /// The feast type of the sub-feast on screen, set by the feast view.
    std::optional<std::int64_t> feastType;
    void action18421(Callback<> done);
    void action18423(Callback<const json::value&> done);
    void action18426(std::int64_t addSeat, const std::vector<std::int64_t>& currentSeats,
                     Callback<const json::value&> listener, Callback<> occupiedListener, Callback<> endListener);
    void action18422(const json::value& subDinnerId, std::int64_t mainSceneSeatId, Callback<> success,
                     Callback<> onEnd);
    void action18424(const std::vector<std::int64_t>& currentSeats, std::int64_t addSeat, std::int64_t blessWordId,
                     std::int64_t randChooseSeat, const json::value& subDinnerId, std::int64_t mainSceneSeatId,
                     SeatListeners listeners);
    void action18425(const json::value& subDinnerId, std::int64_t stage, Callback<> done);

    // ---- The line-ups
    void action18431(std::int64_t troopId, std::int64_t isJoin, Callback<> done);
    void action18432(std::int64_t a, std::int64_t b, Callback<> done);
    void action18433(std::size_t index, std::int64_t newId, Callback<> done);
    void action18434(std::int64_t gate, std::int64_t troopId, Callback<bool> done);
    void action18413(std::int64_t troopId, Callback<const json::value&> done);

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override;

private:
    void fromLoginRecord();
    void send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer);
    CrossWarCfg& cfg();
    const WarRecord& war() const;
    std::string allianceGuid() const;
    json::value serverInUse() const;
    std::string text(std::string_view key) const;
    std::string gateText(std::int64_t gate) const;
    std::string ministerName(std::int64_t id);
    std::optional<json::value> warBufEffect(std::int64_t bagId);
    const std::vector<CrossWarCheerRow>& cheerRows();
    bool redPoint(std::string_view key) const;
    json::object& guides();
    void buildTroop(CrossWarTroop& troop, const json::object& entry, bool fresh);
    void updateTroops(const json::value& teamList);
    void rankDefeated(std::map<std::int64_t, std::map<std::int64_t, CrossWarTroop>>& field) const;
    void advanceTicker();
    void feastOver(Callback<> endListener);
    void buildDispatchBase();
    void updateBags(const json::value& remainList);
    std::optional<double> scrollTarget(bool reset);

    CrossWarState state_;
    std::pair<double, double> scroll_{0, 0};
    std::optional<PosterData> poster_;
    bool posterShowed_ = false;
    json::value winnerPoster_;
    std::string serverListType_;
    json::array serverList_;
    json::object myAllianceInfo_;
    json::array allianceList_;
    std::optional<CheerRecord> cheer_;
    std::optional<std::map<int, std::vector<CrossWarAchievementView>>> achievements_;
    std::optional<FeastHall> hall_;
    SubFeast feast_;
};

}  // namespace ost::modules::crossWar
