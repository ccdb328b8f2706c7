#pragma once
// The player's alliance: the alliance record that every alliance and war feature reads, the member and applicant
// lists, membership and management, trade voyages, the store and the claim packs, the event tips, the contribution
// and the daily exchange, the boss instance and the daily tasks.
//
// What callers may rely on:
// - The record is live: `record()` hands out the module's own copy. On every "__login" it starts again from the
//   login record's AllianceGuid; the member and applicant lists, the sort toggle and the store survive a login.
// - Joining, creating, leaving and dissolving keep the login record's AllianceGuid in step.
// - A refused request (Code 1) changes nothing and calls no callback, unless an error callback is named.
// - Dialogs are the screens' business: hints of the notice action and pushed events reach them as the events
//   `kHintEvent` and `kTipEvent` on the client's bus, after the record has been brought up to date.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/module.hpp"
#include "modules/alliance/allianceRecords.hpp"

namespace ost::modules::alliance {

/// A hint of the notice action, or a pushed alliance event, for the screens to show.
struct AllianceTipEvent : frame::Event {
    std::int64_t Type = 0;
    json::object data;
};

struct CreateOptions {
    std::string name, faceBook, insideNotice, outsideNotice;
    std::int64_t needCheck = 0;
    std::string password;
};

struct NoticeOptions {
    std::string faceBook, outsideNotice, insideNotice;
    std::int64_t isFree = 0;
};

/// The detail of the daily task: the entries with Num above 0, and their sum.
struct TaskDetail {
    json::array TaskDetail;
    std::int64_t totalNum = 0;
};

class AllianceMod : public frame::Module {
public:
    static constexpr std::int64_t kDefaultFlag = 1001;
    static constexpr std::int64_t kWarFireSeconds = 129300;
    static constexpr const char* kHintEvent = "allianceHint";
    static constexpr const char* kTipEvent = "allianceTip";
    /// The push message type that carries the alliance events.
    static constexpr std::int64_t kEventPushType = 16;

    // The record and its lists.
    void init();
    const AllianceRecord& getAllianceData() const { return record_; }
    AllianceRecord& record() { return record_; }
    std::optional<std::int64_t> getAllianceId() const { return record_.AllianceId; }
    void action11601(Callback<> done);
    std::vector<AllianceMember>& getAllianceMember() { return members_; }
    static std::vector<AllianceMember>& sortAllianceMember(std::vector<AllianceMember>& list);
    static std::vector<AllianceMember> getMemberData(const std::vector<AllianceMember>& list);
    std::vector<AllianceApplicant>& getAllianceApplyMember() { return applicants_; }
    void setSortFlag(bool flag) { sortFlag_ = flag; }
    bool getSortFlag() const { return sortFlag_; }
    bool isAllianceWarFire() const;
    bool judgeAllianceRedPoint() const;

    // Membership and management.
    /// Founds an alliance; `done` gets whether the player was in one already, in which case nothing is stored.
    void action11602(const CreateOptions& options, Callback<bool> done);
    /// Joins or applies to an alliance; `done` gets whether the answer carried the alliance, that is, it was joined.
    void action11603(std::optional<std::string> allianceGuid, Callback<bool> done);
    void action11604(const std::string& newName, Callback<> done);
    /// Saves the notices; `done` gets whether the answer asks for the notice pop-up (its IsNeedPopup is present and
    /// not false). A hint of type 1, 2 or 3 stops it.
    void action11605(const NoticeOptions& options, Callback<bool> done);
    void action11606(Callback<> done);
    void action11607(std::int64_t allianceId, Callback<const AllianceDetail&> done);
    void action11608(std::optional<bool> open, Callback<> done);
    void action11609(std::int64_t checkId, std::int64_t isAgree, Callback<> done, Callback<> errorDone);
    void action11610(const json::array& refuseList, Callback<> done);
    void action11611(std::int64_t operateId, std::int64_t position, Callback<> done);
    void action11612(const std::string& allianceGuid, Callback<> done);
    void action11613(const std::string& password, Callback<> done);
    void action11614(Callback<> done);
    /// The alliances to join, and those that a search by guid or name finds.
    void action11617(Callback<const std::vector<AllianceListing>&> done);
    void action11618(const std::string& allianceGuid, Callback<const std::vector<AllianceListing>&> done);
    /// The server's alliances, ranked by the server.
    void action11629(Callback<const std::vector<RankedAlliance>&> done);
    void action11626(std::int64_t transferRid, const std::string& password, Callback<> done);
    void action11628(bool flag, const std::string& oldPassword, const std::string& newPassword, Callback<> done);
    void action11631(std::int64_t flagId, Callback<> done);
    void action11632(std::int64_t flagId, Callback<> done);
    void action11635(const std::string& text, Callback<> done);
    bool getIsChangedNotice(const std::vector<std::string>& texts) const;
    bool getCanChangeNotice();
    std::optional<std::int64_t> getNoticeChangePrice() const { return record_.noticeChangePrice; }
    std::optional<std::int64_t> getNoticeChangeFreeTimes() const { return record_.noticeChangeFreeTimes; }
    bool getCanChangeFree() const { return record_.noticeChangeFreeTimes.value_or(0) != 0; }
    const json::value& getInsideNoticePopup() const { return record_.insideNoticePopUp; }
    const json::value& getBatchSendingStatus() const { return record_.batchSendingStatus; }
    static bool getIdOverLen(const std::optional<std::string>& text);
    /// The alliances under one flag, by power, then level, then id, highest first.
    static std::vector<RankedAlliance> getAllianceRankByFlag(const std::vector<RankedAlliance>& list,
                                                             std::int64_t flagId);
    /// True while the join cooldown after the last leave runs.
    bool inJoinCooldown() const;

    // Trade voyages.
    void action11619(Callback<> done, bool isRefresh = false);
    void action11620(std::int64_t tradeLv, std::int64_t useGold, Callback<> done);
    void action11621(std::int64_t tradeId, Callback<> done);
    void action11622(std::int64_t tradeId, std::int64_t counsellorId, std::int64_t useItem, std::int64_t tradeLv,
                     Callback<> done);
    void action11623(std::int64_t tradeId, Callback<> done);
    const std::vector<TradeRoute>& getRouteData() const { return routes_; }
    void setRouteData(const json::value& list);
    const TradeBoats& getBoatData() const { return boats_; }
    void setBoatData(const json::value& list);
    void setMinistersData(const json::value& tradeCounsellors);
    std::vector<TradeMinister>& getMinistersData(int order);
    const json::array& getGainAwardList() const { return gainAwards_; }
    void setGainAwardList(json::array list) { gainAwards_ = std::move(list); }
    std::int64_t getTradeOpenNum();
    std::vector<TradeRoute> sortOpenTable();
    void resetFastTrade(std::optional<std::int64_t> tradeLv, const json::value& respond, bool isRefresh);
    const std::map<std::int64_t, bool>& getFastTrade() const { return fastTrade_; }

    // The store and the claim packs.
    void action11648(Callback<> done);
    /// Buys an alliance pack; `done` gets the answer's Status as text.
    void action11647(std::int64_t packageId, Callback<const std::string&> done);
    void action11649(std::int64_t index, Callback<> done);
    void setStoreCfg(const std::string& key, json::value value);
    void dropStoreCfg() { storeCfg_.reset(); }
    const json::object* getStoreCfg() const { return storeCfg_ ? &*storeCfg_ : nullptr; }
    const std::vector<AllianceStorePack>& getStorePackCfg(int kind) const {
        return kind == 1 ? cashPacks_ : alliancePacks_;
    }
    std::size_t getListLen(int kind) const { return getStorePackCfg(kind).size(); }
    std::int64_t getCurrentPuchaseNum(int kind, std::int64_t packId) const;
    bool getIsUnlockAlliancePack(std::size_t index, int kind) const;
    bool getCanBuyByPosition() const;
    bool getCanBuy(const AllianceStorePack& pack, int kind, std::int64_t packId) const;
    json::value getClaimTimesLimit() const;
    bool getIsShowCashTab() const { return !cashPacks_.empty(); }
    void action11645(Callback<> done);
    void action11646(std::int64_t giftId, Callback<const json::value&> onClaimed,
                     Callback<const std::string&> onFailure);
    void setPackCfg(std::optional<std::vector<ClaimPack>> list) { packs_ = std::move(list); }
    const std::optional<std::vector<ClaimPack>>& getPackCfg() const { return packs_; }
    std::size_t getPackNum() const { return packs_ ? packs_->size() : 0; }
    bool isOnlyOnePack() const { return packs_ && packs_->size() == 1; }
    std::size_t getInitPackNum() const { return std::min<std::size_t>(getPackNum(), 3); }
    std::pair<double, double> getPackXY(std::size_t i, double screenW) const;
    static bool getIsCashPackByData(const ClaimPack& pack) { return pack.TagId && *pack.TagId != 0; }
    std::optional<double> getSliderCfg(std::size_t i) const;
    void setSliderCfg(std::optional<std::size_t> i, double value = 0);
    std::optional<std::size_t> getNextAvailableIndex(std::size_t i) const;
    void updatePackCfg(const json::value& statusMap);
    void addPackCfg(const json::value& list);
    void setIsShowPack(std::optional<bool> flag) { showPack_ = flag; }
    std::optional<bool> getIsShowPack() const { return showPack_; }

    // The event tips.
    void tipDialog(const json::object& data);
    void action11627(std::int64_t oprType);

    // Contribution, exchange, boss instance and daily tasks.
    void action11615(std::int64_t contributionType, Callback<> done);
    const std::map<std::int64_t, AllianceContributionRow>& getAllianceContributionData() const { return contribution_; }
    std::int64_t getIsUpgradeLv() const { return upgradeLv_; }
    void setIsUpgradeLv() { upgradeLv_ = 0; }
    const std::vector<AllianceExchangeRow>& getAllianceExchangeData();
    void setAllianceExchangeData(std::size_t i);
    void action11616(std::int64_t itemId, Callback<> done);
    std::vector<AllianceInstanceRow> getAllianceInstanceData() const;
    void action11624(std::int64_t bossLv, Callback<const BossState&> done);
    /// Who fought the boss, newest first as the server keeps them.
    void action11625(std::int64_t bossLv, Callback<const std::vector<BossRecord>&> done);
    std::vector<json::object> getMinisters(bool descending);
    std::vector<json::value> getBossesBlood() const { return {}; }
    void action11640(Callback<> done);
    void action11641(std::int64_t stage, Callback<> done);
    void action11642(Callback<const TaskDetail&> done);
    static TaskDetail taskDetailOf(const json::value& answer);

    /// The position table's name of a position (already in the player's language); "" for an unknown one.
    std::string positionName(std::int64_t position);
    /// The server day number of today, in the server's zone.
    std::int64_t today() const;

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override { init(); }

private:
    void send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer,
              std::function<void()> onRefused = {});
    json::object guidRequest() const;
    void clearMembership(bool loginRecordToo);
    void setLoginGuid(const std::string& guid);
    void storeJoined(const json::object& data, const json::object& answer);
    void dayReset();
    void handleHint(const json::value& answer, bool& stop);
    void showTip(std::int64_t type, json::object data, const std::string& event);
    const AllianceTradeRow* tradeRow(std::int64_t lv);

    AllianceRecord record_;
    std::vector<AllianceMember> members_;
    std::vector<AllianceApplicant> applicants_;
    bool sortFlag_ = true;
    // trade
    std::vector<TradeRoute> routes_;
    TradeBoats boats_;
    std::vector<TradeMinister> ministers_;
    std::map<std::int64_t, bool> fastTrade_;
    json::array gainAwards_;
    // store
    std::optional<json::object> storeCfg_;
    std::vector<AllianceStorePack> cashPacks_, alliancePacks_;
    std::optional<std::vector<ClaimPack>> packs_;
    std::map<std::size_t, double> sliders_;
    std::optional<bool> showPack_;
    // contribution, exchange, boss
    std::map<std::int64_t, AllianceContributionRow> contribution_;
    std::int64_t upgradeLv_ = 0;
    std::vector<AllianceExchangeRow> exchange_;
    std::map<std::int64_t, AllianceInstanceRow> bosses_;
    std::map<std::string, std::int64_t> battleState_;
};

}  // namespace ost::modules::alliance
