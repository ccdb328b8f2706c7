#pragma once
// Visits to the city: the visit record (vitality, fate and their clocks, the fate transfers left, the rating-prompt
// flag), the two recovery countdowns, what a visit answer shows (building, person, dialogue) and the one-key switch.
// The server decides every outcome; the module stores what the answers carry.
//
// What callers may rely on:
// - The record and the flags live for the whole run: a login resets nothing.
// - An action's callback runs only on success, after its answer is stored; a refusal stores nothing.
// - A countdown grants every point whose moment has passed since its last tick, so a late or skipped tick loses none;
//   the moment the countdown starts from never counts as a gained point.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/visitTables.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// The visit record, empty until the first visit answer.
struct VisitRecord {
    std::optional<std::int64_t> vitality;
    std::optional<std::int64_t> vitalityOverTime;  ///< seconds already run toward the next vitality point
    std::optional<std::int64_t> fate;
    std::optional<std::string> fate_time;  ///< "YYYY-MM-DD hh:mm:ss" of the server's zone
    std::optional<std::int64_t> transferNum;
    std::optional<json::value> PraiseGuide;
};

/// A reward of a visit: an item record, or nothing found (no `ItemId`).
struct VisitAward {
    std::optional<std::int64_t> ItemId;
    std::int64_t Num = 0;
    std::optional<std::int64_t> BeautyId;
};
JSON_FIELDS(VisitAward, ItemId, Num, BeautyId)

/// The answer of a visit (10601) or of several (10604).
struct VisitAnswer {
    std::optional<std::int64_t> VitalityTime;
    std::optional<std::string> FateTime;
    std::optional<std::int64_t> Fate;
    std::optional<std::int64_t> Vitality;
    std::optional<json::value> PraiseGuide;
    std::int64_t EventType = 0;  ///< 0 nothing, 1 a beauty, 2 a person
    std::vector<session::RemainItem> RemainList;
    std::int64_t VisitPeople = 0;
    std::vector<VisitAward> AwardList;
};
JSON_FIELDS(VisitAnswer, VitalityTime, FateTime, Fate, Vitality, PraiseGuide, EventType, RemainList, VisitPeople,
            AwardList)

/// A person card of the visit screen.
struct VisitPersonCard {
    std::int64_t id = 0;
    std::string name;
    std::string post;
    std::string describe;
    std::string unlock_text;  ///< beauties only
    std::string imageurl;     ///< always empty
    bool isbeauty = false;
};

/// What a beauty visit says: her name, the music (1 intimacy, 2 first meeting, 3 favour or joining, 0 none), the
/// dialogue and the entry's `Num`.
struct BeautyVisitCfg {
    std::string name;
    int musicId = 0;
    std::vector<std::string> texts;
    std::int64_t num = 0;
};

/// One dialogue of the results of several visits.
struct VisitDialogue {
    int musicId = 0;
    std::int64_t numFavor = 0;
    std::string nameRole;
    std::int64_t personId = 0;
    std::int64_t houseId = 1;
    std::vector<std::string> tDialogue;
    int isMarry = 0;
};

/// An entry of the reward fly-out: a visit's item, or an empty visit.
struct VisitFlyEntry {
    std::optional<session::RemainItem> item;
    bool EmptyEvent = false;
};

/// The answer of a fate raise: the fate reached and the transfers used.
struct FateAnswer {
    std::optional<std::int64_t> Fate;
    std::int64_t TransferNum = 0;
};
JSON_FIELDS(FateAnswer, Fate, TransferNum)

/// Impressions of the beauties of a building, as the server sends them.
using WivesImpressionList = json::value;

class FindMod : public frame::Module {
public:
    static constexpr const char* kVitalityKey = "findScene_vitality";
    static constexpr const char* kFateKey = "findScene_fate";

    const VisitRecord& getFindData() const { return record_; }
    int getIsUnlock() const { return unlocked_; }
    void setIsUnlock(int value) { unlocked_ = value; }
    int getCheckFlag() const { return checkFlag_.value_or(0); }
    void setCheckFlag(int value) { checkFlag_ = value; }
    /// From VIP level 2.
    bool getIsUnlockOneKey() const;
    bool getIsOneKeyOpen() const { return getCheckFlag() == 1; }
    /// Stores the vitality, lowered to the VIP level's cap.
    void setVitality(std::int64_t value);
    /// True when the vitality stands at the VIP level's cap, where a restore would add nothing.
    bool isVitalityFull() const { return record_.vitality.value_or(0) >= maxVitality(); }

    /// kind 1 a beauty, 2 a person of the city; nullopt for one without a row.
    std::optional<VisitPersonCard> get_data(std::int64_t kind, std::int64_t id);
    /// The two texts of a beauty joining at favour step `favor` met in building `buildingId`.
    std::vector<std::string> getDialogByData(std::int64_t favor, std::int64_t beautyId, std::int64_t buildingId);
    BeautyVisitCfg getCfgWhenFindWives(const VisitAnswer& answer);
    /// (dialogues, fly list) of the answer's `AwardList`.
    std::pair<std::vector<VisitDialogue>, std::vector<VisitFlyEntry>> sortFindRespond(const VisitAnswer& answer);
    /// The building of a visit's person, nullopt when no building lists it, and the person.
    std::pair<std::optional<std::int64_t>, std::int64_t> buildingOf(const VisitAnswer& answer);

    /// The vitality countdown: tick(seconds to the next point) at once and every second, until vitality is full.
    void startVitalityTime(Callback<std::int64_t> tick);
    void stopVitalityTime();
    /// The fate countdown: tick() at once and whenever fate rises, until it reaches the recovering cap.
    void startFateTime(Callback<> tick);
    void stopFateTime();
    void init() {}

    // --- Server actions.
    /// One visit; done(answer, building, person).
    void action10601(Callback<const VisitAnswer&, std::optional<std::int64_t>, std::int64_t> done);
    /// Reads the visit record.
    void action10602(Callback<> done);
    /// Restores vitality.
    void action10603(Callback<> done);
    /// Several visits at once; done(answer).
    void action10604(Callback<const VisitAnswer&> done);
    /// Raises the fate; `Num` is the screen's choice.
    void action10605(std::int64_t Num, Callback<const FateAnswer&> done);
    /// The player's choice in the rating prompt: 3 accepted, 4 refused.
    void action10606(std::int64_t Status, Callback<> done = {});
    /// The impressions of the listed beauties (the building is the screen's).
    void action10607(std::int64_t buildingId, std::vector<std::int64_t> wivesIdList,
                     Callback<const WivesImpressionList&> done);

private:
    struct PointClock {
        std::int64_t full = 0;  ///< when the count reaches its cap
        std::int64_t cd = 1;
        std::int64_t lastRem = 0;  ///< the remaining seconds at the last point or tick
        /// The points whose moment lies between the last tick and `now`.
        std::int64_t take(std::int64_t now);
    };
    std::int64_t vipRowValue(bool transfers) const;
    std::int64_t maxVitality() const { return vipRowValue(false); }
    std::int64_t transfersLeft(std::int64_t used) const;
    void storeVisit(const VisitAnswer& a);
    const TcVisitBuildingRow* buildingHolding(std::int64_t kind, std::int64_t id);
    const TcVisitFavorRow* favorRow(std::int64_t favor);
    std::string beautyName(std::int64_t beautyId) const;
    std::int64_t now() const;

    VisitRecord record_;
    int unlocked_ = 0;
    std::optional<int> checkFlag_;
    PointClock vitalityClock_;
    PointClock fateClock_;
};

}  // namespace ost::modules
