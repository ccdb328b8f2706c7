#pragma once
// The player's place in the campaign and what the chapter map, the phase battle and the boss duel need to show and
// replay a fight: the chapter, section and phase, the enemy of the phase, the artillery, the result code of the last
// fight, the scripted first battle of the tutorial, the ministers for boss duels, the one-key push preview and the
// city awards of the world map. The server decides every outcome; this module sends the actions 10201 to 10209,
// stores what the answers carry and derives the result code that the screens replay.
//
// What callers may rely on:
// - A chapter has sections 1 to 5 of 8 phases each and section 6, the boss section: 41 steps.
// - The position (`getThreeId`) changes only with an answer that carries a `SectionRecord`; the login record's
//   `RoleSection` is kept in step with it.
// - `BattleResult` is set only by 10201 and 10207, from the position before the request and the answer (see
//   `BattleResult`); it is absent until the first fight of a login.
// - A refused action stores nothing and calls no callback.
// - Lists handed out are copies; the battle minister list is sorted stably.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/campaign/campaignTables.hpp"
#include "modules/court/ministerRecords.hpp"
#include "session/net/netRecords.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// The result codes of a fight, as the screens replay them.
namespace BattleResult {
inline constexpr int kNotFought = -1;        ///< the tutorial's scripted boss before its fight
inline constexpr int kBossBeaten = 0;        ///< the campaign moved to the next chapter
inline constexpr int kSectionWon = 1;        ///< the next castle opens
inline constexpr int kPhaseWon = 2;          ///< the next phase of the same section follows
inline constexpr int kBossSectionOpens = 3;  ///< the last section was won
inline constexpr int kLost = 4;              ///< nothing moved
inline constexpr int kCampaignComplete = 5;  ///< the last chapter's boss is beaten
}  // namespace BattleResult

/// The loss grades of a phase ("LIGHT", "MIDDLE", "SERIOUS", "HEAVY").
struct PhaseCfg {
    double Force = 0;
    double Soldiers = 0;
    std::string SoldierDead;
    std::string Name;  ///< set from `TcPhaseCfg` when read through `getPhaseData`
};
JSON_FIELDS(PhaseCfg, Force, Soldiers, SoldierDead, Name)

/// The position and artillery that stage answers carry.
struct SectionRecord {
    std::int64_t ChapterId = 0;
    std::int64_t SectionId = 0;
    std::int64_t PhaseId = 0;
    double BossBlood = 0;
    double Soldiers = 0;
    std::int64_t PlayAnimation = 0;
    std::int64_t ArtilleryLv = 0;
    double ArtilleryAddPr = 0;
    std::int64_t ArtilleryUseNum = 0;
    std::int64_t ArtilleryNowSilver = 0;
    std::optional<std::vector<std::int64_t>> Counsellors;   ///< ministers that have fought the current boss
    std::optional<std::vector<std::int64_t>> HasUsedOrder;  ///< ministers restored with an order
};
JSON_FIELDS(SectionRecord, ChapterId, SectionId, PhaseId, BossBlood, Soldiers, PlayAnimation, ArtilleryLv,
            ArtilleryAddPr, ArtilleryUseNum, ArtilleryNowSilver, Counsellors, HasUsedOrder)

struct CannonData {
    std::int64_t ArtilleryLv = 0;
    double ArtilleryAddPr = 0;  ///< chance of the next upgrade in percent
    std::int64_t ArtilleryUseNum = 0;
    std::int64_t ArtilleryNowSilver = 0;
};
JSON_FIELDS(CannonData, ArtilleryLv, ArtilleryAddPr, ArtilleryUseNum, ArtilleryNowSilver)

/// The campaign position and the last fight. Soldiers and blood may pass 2^63: they are doubles.
struct StageData {
    std::int64_t Chapter = 1;
    std::int64_t Section = 1;
    std::int64_t Phase = 1;
    double BossBlood = 0;
    double Soldiers = 0;
    std::int64_t PlayAnimation = 0;
    std::optional<int> BattleResult;
    std::optional<modules::CannonData> CannonData;
};
JSON_FIELDS(StageData, Chapter, Section, Phase, BossBlood, Soldiers, PlayAnimation, BattleResult, CannonData)

/// The one-key push preview (10209).
struct OneKeyPushCfg {
    double Force = 0;
    double Soldiers = 0;
    std::string SoldierDead;
    bool IsWin = false;
    std::int64_t MaxWinPhase = 0;
};
JSON_FIELDS(OneKeyPushCfg, Force, Soldiers, SoldierDead, IsWin, MaxWinPhase)

/// The answer of 10201, 10203, 10207 and 10208 as the module reads it; the screens take the gains from the bag.
struct StageAnswer {
    std::optional<modules::SectionRecord> SectionRecord;
    std::optional<modules::PhaseCfg> PhaseCfg;
    std::vector<session::RemainItem> RemainList;
};
JSON_FIELDS(StageAnswer, SectionRecord, PhaseCfg, RemainList)

/// The answer of 10202.
struct StageLoadAnswer {
    std::optional<modules::SectionRecord> SectionRecord;
    std::optional<modules::PhaseCfg> PhaseCfg;
    std::vector<std::int64_t> CityAwardGet;
};
JSON_FIELDS(StageLoadAnswer, SectionRecord, PhaseCfg, CityAwardGet)

/// The answer of 10205.
struct CityAwardAnswer {
    std::vector<std::int64_t> UnlockCountry;
    std::vector<session::RemainItem> RemainList;
};
JSON_FIELDS(CityAwardAnswer, UnlockCountry, RemainList)

/// The answer of 10206; `UpRecord` entries are {outcome (1 up, 2 failed, 3 short of silver), old level, new level}.
struct ArtilleryAnswer {
    std::optional<std::int64_t> ArtilleryLv;
    std::optional<std::int64_t> ArtilleryNowSilver;
    std::optional<double> ArtilleryAddPr;
    std::vector<std::vector<std::int64_t>> UpRecord;
};
JSON_FIELDS(ArtilleryAnswer, ArtilleryLv, ArtilleryNowSilver, ArtilleryAddPr, UpRecord)

/// A point of the chapter map.
struct MapPoint {
    double x = 0;
    double y = 0;
};

/// A castle of the chapter map, or an entry of the tutorial's scripted battle. `status`: 0 locked, 1 cleared,
/// 2 current. A negative `sId` marks a scripted castle (-1 the phase battle, -2 the boss duel).
struct Castle {
    int status = 0;
    std::string name;
    std::int64_t cid = 0;
    // The scripted entries only:
    std::string Name;
    std::int64_t sId = 0;
    MapPoint pos;
    double Soldiers = 0;
    double Force = 0;
    std::string SoldierDead;
    std::int64_t BossImgId = 0;
    std::string BossName;
    double CurBlood = 0;
    double BossBlood = 0;
    std::optional<int> BattleResult;
};

/// The player's side of the scripted first battle.
struct GuideSide {
    double Force = 110;
    double Soldiers = 4500000;
};

/// The scripted first battle: the first castle, the boss castle and the player's side.
struct GuideData {
    Castle castles[2];
    GuideSide myData;
};

/// A minister offered for a boss duel: a copy of its record with its combat power when the list was built.
/// `BattleState`: 0 may fight, 1 has fought and may be restored, 2 has used its restoration.
struct BattleMinister {
    RoleCounsellor record;
    std::int64_t battleNum = 0;
    int BattleState = 0;
};

/// An award of a city: a chapter's city award and whether it has been claimed.
struct CityAwardRow {
    std::int64_t Chapter = 0;
    std::vector<std::vector<std::int64_t>> Rewards;
    std::vector<std::int64_t> CountryUnlock;
    int isGet = 0;
};

class StageMod : public frame::Module {
public:
    // --- Position, tables and guide data.
    std::tuple<std::int64_t, std::int64_t, std::int64_t> getThreeId() const;
    const StageData& getStageData() const { return stage_; }
    /// (`Chapter` - 1) x 6 + `Section`: the current section's interlude story.
    std::int64_t getConfigNum() const;
    /// The login record's `RoleSection` {ChapterId, SectionId}.
    std::pair<std::int64_t, std::int64_t> getSectionRecord() const;
    /// The scripted entry 1 in guide mode; else the phase record with its `Name`; nullopt before a phase record.
    std::optional<PhaseCfg> getPhaseData();
    const TcChapterCfgRow* getChapterData(std::int64_t chapterId);
    const TcSectionCfgRow* getScetionData(std::int64_t chapterId, std::int64_t sectionId);
    std::int64_t getChapterNum() const { return chapterCount_; }
    int getFightVoice() const { return fightVoice_; }
    void setFightVoice();
    /// (chapter, section) of campaign step n; section 0 is the chapter's boss.
    static std::pair<std::int64_t, std::int64_t> getChapterFestival(std::int64_t n);
    /// The castles' points, raised by `SCREEN_H` - 1334 for the bottom-anchored chapter background.
    std::vector<MapPoint> getAllSectionPosition(std::int64_t chapterId);
    /// The castles of a chapter; in guide mode the scripted entries (read again after `updateGuide`).
    std::vector<Castle> getCastleImgCfg(std::int64_t chapterId);
    bool getIsFirstTime() const { return firstTime_; }
    void setIsFirstTime(bool flag) { firstTime_ = flag; }
    bool getIsGuide() const { return guide_; }
    const GuideData& getGuideData() const { return guideData_; }
    /// Entry 1 or 2; nullptr for another index.
    const Castle* getGuideData(int index) const;
    /// Sets a field of a scripted entry by its name ("status", "CurBlood", "BattleResult" ...); unknown ones are
    /// ignored.
    void setGuideData(int index, std::string_view key, const json::value& value);
    /// Step 1: the first castle won and the boss castle open; step 2: the scripted boss beaten.
    void updateGuide(int step);

    // --- Boss-duel minister list.
    const std::vector<BattleMinister>& getMinisterData() const { return ministers_; }
    bool getSortFlag() const { return sortFlag_; }
    void setSortFlag(bool flag);
    /// The first minister that has neither fought nor been restored; nullptr when none.
    const BattleMinister* getUnlockMinister() const;

    // --- One-key push.
    bool getIsUnlockOnePush();
    int getIsOneKeyPush() const { return oneKeyPush_; }
    void setIsOneKeyPush(int value) { oneKeyPush_ = value; }
    bool getIsCheckClick();
    const std::optional<OneKeyPushCfg>& getOneKeyPushCfg() const { return pushCfg_; }
    void setOneKeyPushCfg(std::optional<OneKeyPushCfg> cfg) { pushCfg_ = std::move(cfg); }
    bool getCanPushSuccessfully() const { return pushCfg_ && pushCfg_->IsWin; }
    std::string getEnemyName(const PhaseCfg& phase, const Castle& castle);
    std::string getPower(const PhaseCfg& phase);
    std::string getDamage(const PhaseCfg& phase);
    /// The colour id of a loss grade; nullopt for another text.
    static std::optional<int> getDamageColor(std::string_view grade);
    std::string getSoldier(const PhaseCfg& phase);

    // --- City awards and artillery.
    std::vector<TcCityRow> getCityCfg();
    std::vector<CityAwardRow> getCityAwardData(std::int64_t cityId);
    static void sortCityAwardsData(std::vector<CityAwardRow>& list);
    void setCityAwardGetData(std::int64_t chapter) { cityAwardsGot_.push_back(chapter); }
    const std::vector<std::int64_t>& getCityAwardGetData() const { return cityAwardsGot_; }
    std::map<std::int64_t, int> isMapCityRed();
    /// The most silver that can still be invested, or nullopt when the silver held is no cap.
    std::optional<std::int64_t> isExceedLimit();

    // --- Server actions.
    /// Fights the current phase; `useArtillery` is the number of cannon shots fired, absent when none. `refused`
    /// runs when the server refuses the fight.
    void action10201(std::optional<std::int64_t> useArtillery, Callback<const StageAnswer&> done,
                     session::RefusalCallback refused = {});
    /// Loads the campaign: the chapter map's query.
    void requestStageData(Callback<> done);
    /// Restores a minister for another boss duel.
    void action10203(std::optional<std::int64_t> counsellorId, Callback<const StageAnswer&> done);
    /// The section's interlude story has been shown.
    void action10204(Callback<> done);
    /// Claims the city award of a chapter; a country it unlocks counts in the tribute.
    void action10205(std::int64_t chapterId, Callback<const CityAwardAnswer&> done);
    void action10206(std::int64_t silverNum, Callback<const ArtilleryAnswer&> done = {});
    /// Fights the boss with a minister.
    void action10207(std::optional<std::int64_t> counsellorId, Callback<const StageAnswer&> done);
    /// Runs the one-key push; leaves `BattleResult` as it was.
    void action10208(Callback<> done);
    /// Previews the one-key push from the current position.
    void action10209(Callback<const OneKeyPushCfg&> done);

protected:
    void onCreate() override;
    void onLogin(frame::Event&) override { init(); }

private:
    void init();
    void resetGuideData();
    void updatePosition(const SectionRecord& record);
    void updateArtillery(const SectionRecord& record);
    int resultCode(const StageData& before, const SectionRecord& after) const;
    void reportMilestones();
    void runGuideState();
    void buildMinisterList();
    void takeFightSets(const SectionRecord& record);
    void sortMinisters();
    void afterFight(const StageAnswer& answer, bool isBoss);

    StageData stage_;
    std::int64_t chapterCount_ = 0;
    int fightVoice_ = 1;
    bool sortFlag_ = true;
    bool firstTime_ = true;
    bool guide_ = false;
    int oneKeyPush_ = 0;
    GuideData guideData_;
    std::optional<PhaseCfg> phase_;
    std::optional<OneKeyPushCfg> pushCfg_;
    std::vector<std::int64_t> cityAwardsGot_;
    std::vector<BattleMinister> ministers_;
    std::set<std::int64_t> fought_;
    std::set<std::int64_t> restored_;
};

}  // namespace ost::modules
