#pragma once
// The horse race: each player of a team runs a horse along a track of stages with growing distances, in lanes,
// picking up items, balls and score items, beside an NPC horse now and then. The module keeps the race
// configuration and one race record, sends the race's actions, turns their answers into what the race screen
// draws, decides which stage award to show, builds the two rank-award tabs and judges the race's periods.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/activities/activityAwards.hpp"

namespace ost::modules {

/// The payload of "horseraceHintTip".
struct HorseRaceHintEvent : frame::Event {
    json::value hint;
};

/// One tab of the rank awards: person (`RankType` 0) or team (1).
struct HorseRaceRankTab {
    std::vector<RankAwardCfg> awardList;
    std::string myName;
    bool isAwardTime = false;
    bool hasGetAward = false;
    json::value rankList;
    json::value myScore;
    json::value myRank;
    json::object tVariable;
};

class HorseRaceMod : public frame::Module {
public:
    static constexpr std::int64_t kKind = 70000;
    static constexpr std::int64_t kWhip = 582;
    static constexpr const char* kScene = "scene.horseRaceScene.horseRaceScene";
    static constexpr const char* kStageKey = "horseRaceStage";

    void init();
    /// Takes the map of race configurations (activity id as text to configuration).
    void setActivityData(const json::object& cfgMap);
    bool hasActivity() const { return record_.contains("tActivity"); }
    /// Shown: `StartDate` < now < `DisappearDate`.
    bool isActivity() const;
    /// Racing: `StartDate` < now < `EndDate`.
    bool isPlayTime() const;
    /// The award period: now > `EndDate`.
    bool isAwardTime() const;
    bool isRedPoint() const;

    const json::value* getData(std::string_view key) const { return record_.if_contains(key); }
    void setData(std::string_view key, json::value value) { record_[key] = std::move(value); }
    const json::object& record() const { return record_; }

    void removeItem1();
    std::optional<std::int64_t> getMinisterId() const;
    /// The stage awards to show at metre `meter`, or nothing; with `catchUp`, the stage after the archived one.
    std::optional<json::array> getAward(double meter, bool catchUp);
    void getAwardRankList(Callback<const std::vector<HorseRaceRankTab>&> done);
    std::optional<bool> dealHintData(const json::value* hint);

    using Done = Callback<>;
    void action19201(Done done);
    struct TrackOptions {
        json::value isPause = nullptr;
        bool isRecover = false;
        bool notLoading = false;
    };
    void action19202(TrackOptions options, Done done);
    /// Picks up a track item, or the NPC horse when `item` has `isAI` true.
    void action19203(const json::object& item, Done done);
    void action19204(Done done);
    /// Runs from a metre; the callback gets the first key of `GetNpc`, or nothing.
    void action19205(double meter, Callback<const std::optional<std::string>&> done);
    void action19206(double meter, std::int64_t lane, Done done);

    /// The race team's id in requests; null without a team.
    json::value teamId() const;

    /// A track item of an `ItemConf` entry.
    json::object trackItem(const json::object& conf) const;

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::int64_t cfgTime(std::string_view key) const;
    std::int64_t now() const;
    json::value activityId() const;
    void sendRace(std::int64_t id, json::object request, std::function<void(const json::object&)> store, Owner owner);
    void appendTrackItems(const json::value* itemConf);
    void latestData(const json::object& answer);
    void reports(const json::value* stream);
    double env(std::string_view key, double fallback = 0) const;
    json::value envValue(std::string_view key) const;
    std::int64_t whips() const;

    json::object record_;
};

}  // namespace ost::modules
