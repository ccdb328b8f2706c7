#pragma once
// The activity hub: from an activity configuration and the server clock it tells every activity module in which
// state the activity is (hidden, preview, running, award period), which of several configurations of one kind is the
// current one, and how its dates are written on screen. Configurations stay with the activity modules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/activities/activityAwards.hpp"

namespace ost::modules {

/// The activity states; a small number on the wire and in every module.
enum ActState : int { kActPreview = 0, kActRunning = 1, kActAward = 2, kActHidden = 3 };

/// The names of the four instants of a configuration of one kind.
struct ActivityTimeKeys {
    std::string_view display, start, end, disappear;
};
/// The row of `activityTimeKeys` for a kind; kinds without a row take the "60000" row.
const ActivityTimeKeys& activityTimeKeys(std::int64_t kind);

/// A whole-seconds field of a configuration, number or decimal text; 0 when absent or not a number.
std::int64_t cfgSeconds(const json::object& cfg, std::string_view key);
/// A date text of the server's zone ("2026-03-07 20:00:00", or with "/" between the parts of the date) as seconds;
/// 0 when empty or unreadable.
std::int64_t dateSeconds(const frame::Client& client, std::string_view text);
/// A time field of a record: whole seconds as given, or a date text as `dateSeconds` reads it; 0 when absent.
std::int64_t recordSeconds(const frame::Client& client, const json::object& record, std::string_view key);
/// A time of day ("20:00:00") as seconds after midnight; a missing part counts as 0.
std::int64_t clockSeconds(std::string_view text);

/// The current configuration of a map: its key and record.
using CurActCfg = std::optional<std::pair<std::string, json::object>>;

class ActivityMod : public frame::Module {
public:
    static constexpr std::int64_t kDefaultKind = 60000;

    /// The state of a configuration at the server clock now. The kind is `kind` when given, else the
    /// configuration's own `ActivityType`, else 60000.
    int judgeActState(const json::object* cfg, std::optional<std::int64_t> kind = std::nullopt) const;
    /// The same at the moment `now`.
    static int judgeActStateAt(const json::object* cfg, std::int64_t now,
                               std::optional<std::int64_t> kind = std::nullopt);
    /// The current configuration of a kind's map: the only one; else the first (in key order, as numbers) that is
    /// not hidden; else the next to appear; else none.
    CurActCfg getCurActCfg(const json::object& cfgMap, std::int64_t kind = kDefaultKind) const;
    /// Start and end as month/day texts of the server's time zone ("03/07").
    std::pair<std::string, std::string> getDisplayTimeStr(std::int64_t start, std::int64_t end) const;

    std::int64_t now() const;

    /// An activity named by its id and kind, as the shared actions send it.
    struct ActRef {
        json::value ActivityId;
        std::int64_t ActivityType = 0;
    };
    using Answer = Callback<const json::value&>;

    // Achievements: fetch, and claim the stage `getAward` (from 1; sent as `StageId` from 0).
    void action17101(const ActRef& act, Answer done);
    void action17103(const ActRef& act, Answer done);
    void action17102(const ActRef& act, std::int64_t achievementId, std::int64_t isSrv, std::int64_t getAward,
                     Answer done);
    void action17104(const ActRef& act, std::int64_t achievementId, std::int64_t getAward, Answer done);
    /// The achievement rows of a progress record and the configurations, with the texts of table `tcCfg`.
    AchievementLists resetAchievementData(const json::value& oldData, const json::value& achievementCfg,
                                          std::string_view tcCfg);

    // Rank awards and rank lists.
    void action17201(const ActRef& act, std::int64_t rankType, Answer done);
    void action17202(const ActRef& act, std::int64_t rankType, Answer done);
    void action17204(const ActRef& act, std::int64_t rankType, Answer done);
    /// The personal and alliance rank lists, without their entries' `ServerName`.
    void action17203(const ActRef& act, Answer done);
    void action18601(const json::value& activityId, const std::string& rankName, Answer done);
    void action18602(const json::value& activityId, const std::string& rankName, Answer done);

    /// The award history of an activity.
    void action17301(const ActRef& act, bool noSort, Callback<const std::vector<AwardDay>&> done);
    std::vector<AwardDay> awardHistory(const json::value& itemList, bool noSort) const;

    // The food shop: its state, a purchase and the use of one held item.
    void action17501(const ActRef& act, Answer done);
    void action17502(const ActRef& act, std::int64_t itemId, std::optional<std::int64_t> itemCount, Answer done);
    void action17503(const ActRef& act, std::int64_t itemId, Answer done);

    /// The credit store: with `isNeedUnlock` the store built from `exchangeCfg` and the answer, else none.
    void action17403(const ActRef& act, json::value exchangeCfg, bool isNeedUnlock,
                     std::function<void(const json::value& answer, const std::optional<CreditStoreData>&)> done,
                     Owner owner);
    void action17404(const ActRef& act, std::int64_t itemId, std::int64_t itemCount, std::int64_t stage, Answer done);

private:
    void send(std::int64_t id, json::object request, Answer done);
};

}  // namespace ost::modules
