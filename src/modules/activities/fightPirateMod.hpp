#pragma once
// The pirate fleet: players form fleets of up to four, sail into five sea areas, search for events, fight pirates
// of five qualities together, keep found pirates under observation, open reward boxes with keys and use buff items.
// The module keeps the activity record (its configuration, then what the actions store), sends the fleet's
// actions, works out the gains of an answer, the boxes not yet opened, the open areas and the log texts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/tools/translate.hpp"
#include "modules/activities/activityModule.hpp"

namespace ost::modules {

/// The payload of "hintTip": a hint record that an activity answer carried.
struct HintTipEvent : frame::Event {
    json::value hint;
};

/// The boxes of one kind not yet opened: how many, and the oldest one's time and id.
struct UnOpenBox {
    std::int64_t num = 0;
    std::int64_t time = 0;
    std::string boxId;
};

/// Where a pirate ship's picture stands in an area.
struct CorsairPlacement {
    std::int64_t imgId = 1;
    double x = 0, y = 0, scale = 1;
    bool flip = false;
};

/// The score and awards of a kill: the score, then `AwardBox` and the award list (keys first).
struct PirateAward {
    std::int64_t score = 0;
    json::value awardBox;
    json::array awards;
};

class FightPirateMod : public ActivityModule {
public:
    static constexpr std::int64_t kKind = 50000;
    static constexpr std::int64_t kBoxA = 50003, kBoxB = 50004;
    static constexpr std::int64_t kKeyA = 577, kKeyB = 578;
    static constexpr std::int64_t kBuffA = 50005, kBuffB = 50006, kBuffC = 50007;
    static constexpr const char* kScene = "scene.fightPirateScene.fightPirateScene";

    std::int64_t kind() const override { return kKind; }
    std::optional<bool> dealHintData(const json::value* hint) override;
    bool isRedPoint() const override;

    json::value activityId() const;
    /// The fleet's id in requests; null without a fleet.
    json::value teamId() const;
    bool hasTeam() const;

    using Answer = Callback<const json::value&>;
    void action13053(bool isNeedCfg, std::optional<std::string> msgId, Answer done);
    void action13054(std::optional<std::int64_t> areaId, Answer done);
    void action13055(Answer done);
    void action13057(Answer done);
    /// Attacks the current event, or with `isObservation` the observed event `eventId`.
    void action13058(std::int64_t eventId, bool isObservation, Answer done);
    void action13059(Answer done);
    void action13060(Answer done);
    void action13061(std::optional<std::int64_t> replaceEventId, Answer done);
    void action13052(const std::string& boxId, Answer done);
    void action13056(std::int64_t boxType, Answer done);
    void action13063(Callback<const json::array&> done);
    void action13051(Answer done);
    void action13064(Answer done);

    /// Adds `addItem`, `addBox`, `addBuff` and `useBuffId` to an answer, and keeps the new buff list.
    void processGains(json::object& answer);
    /// Counts the boxes still kept, by kind; stores `UnOpenBoxNum` and `UnOpenBoxInfo`.
    std::map<std::int64_t, UnOpenBox> getUnOpenBox(const json::value& boxes);
    /// The highest sea area open to the fleet.
    std::int64_t judgeUnlockAreaIndex() const;
    /// Whether the player has ministers enough to take part.
    bool judgeIsUnlock();
    PirateAward getPirateAward(std::int64_t areaId, std::int64_t qualityId, bool isDiscoverer) const;
    /// The names of items joined by ", " (by a blank in Thai); an unknown item as "#item<id>#".
    std::string getItemNames(const json::value& itemIds) const;
    std::string getPirateName(std::int64_t nameId);
    std::string getPirateQualityName(std::int64_t qualityId);
    /// The placeholder values of a log's text; empty for an unknown `Type`.
    frame::TextArgMap getLogTextCfg(const json::object& log);
    /// "MM.DD hh:mm" of the server's time zone.
    std::string getLogTimeStr(std::int64_t seconds) const;
    static CorsairPlacement getCorsaiImgId(std::int64_t areaId, std::int64_t quality);

    std::int64_t searchTimes() const { return searchTimes_; }

    void init() override;

private:
    void send(std::int64_t id, json::object request, bool hints, Answer done, std::function<void(json::object&)> store);
    void storeFields(const json::object& answer, std::initializer_list<const char*> keys);
    void changeArea(const json::value* area);
    std::int64_t recordNumber(std::string_view key) const;

    std::int64_t searchTimes_ = 0;
};

}  // namespace ost::modules
