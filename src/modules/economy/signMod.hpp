#pragma once
// The daily sign-in on a cycle of 21 days: each sign-in raises a running count, and four cumulative awards open as
// the cycle reaches the days of `TcSignInCumulativeRewards`. The server grants the daily awards; they reach the bag
// through the answer's reward list, and the record keeps them as `Award` for the view.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

struct SignRecord {
    std::string CheckInReFreshTime;                           ///< the last sign-in, a server-zone date text
    std::optional<std::int64_t> CheckInDay;                   ///< sign-ins so far
    std::optional<std::vector<std::int64_t>> CumulativeList;  ///< claim flags, 0 not claimed, by table row
    std::vector<json::value> CheckInRecords;                  ///< newest first
    std::optional<std::int64_t> CheckTypeId;
    std::vector<RewardEntry> Award;  ///< the gains of the last sign-in
};
JSON_FIELDS(SignRecord, CheckInReFreshTime, CheckInDay, CumulativeList, CheckInRecords, CheckTypeId, Award)

struct SignCumulativeRow {
    std::int64_t CumulativeDays = 0;
    json::value CumulativeRewards;
};
JSON_FIELDS(SignCumulativeRow, CumulativeDays, CumulativeRewards)

struct SignInAnswer {
    std::int64_t CheckInDay = 0;
    std::vector<std::int64_t> CumulativeList;
    std::optional<std::int64_t> CheckTypeId;
    std::vector<json::value> CheckInRecord;
};
JSON_FIELDS(SignInAnswer, CheckInDay, CumulativeList, CheckTypeId, CheckInRecord)

struct CumulativeAnswer {
    std::vector<std::int64_t> CumulativeList;
};
JSON_FIELDS(CumulativeAnswer, CumulativeList)

class SignMod : public frame::Module {
public:
    static constexpr std::int64_t kCycleDays = 21;
    static constexpr std::size_t kMaxRecords = 30;

    /// The cycle day (0 to 21) of the record's count, or of `count` when the record holds none.
    std::int64_t getSignDay(std::int64_t count) const;
    static std::int64_t cycleDay(std::int64_t count);
    /// On a new day the view presents one of the two everyday sign-in types, at random.
    void refreshSignTime();
    SignRecord& getSignInfo() { return record_; }
    bool isRedPoint();
    /// True until the player has signed in today (server zone), also when the record holds no sign-in.
    bool signedBeforeToday() const;
    /// The state of the day: from the server the first time in a login, then as held.
    void action11501(Callback<> done = {});
    void action11502(Callback<const SignInAnswer&> done = {});
    /// Claims the cumulative award of `days` (a `CumulativeDays`).
    void action11507(std::int64_t days, Callback<const CumulativeAnswer&> done = {});
    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    double zoneHours() const;

    SignRecord record_;
    bool loaded_ = false;
    std::int64_t cycleDay_ = 0;
    std::vector<std::int64_t> cumulative_;
};

}  // namespace ost::modules
