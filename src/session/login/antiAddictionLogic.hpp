#pragma once
// The play-time limit for minors. An account that the publishing SDK reports as a minor has a daily allowance of
// online time and a curfew at night: today's online seconds and the server clock give a level from 0 to 5, counted
// on between answers by a one-second tick, which tells the screens when to show the status panel and when to start
// the kick-out.
//
// What callers may rely on:
// - Levels 0 to 3 follow the online time against the thresholds (half an hour, an hour, an hour and a half; twice
//   that on a festival day); in the 600 s before 22:00 server time the level is 4, from 22:00 until midnight 5.
// - The tick runs only for a minor (`IsAdult` 2); it ends with the login, since the record and its module do.
// - Once a kick-out has started, no other starts until the record is reset by the next login.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/module.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::session {

struct AntiAddictionRecord;

/// What the tick asks of the screens.
struct AntiAddictionScreens {
    std::function<void()> dealwithAntiAddiction;  ///< draw or refresh the status panel
    std::function<void()> kickOutPop;             ///< start the kick-out
};

class AntiAddictionLogic : public frame::Module {
public:
    static constexpr std::int64_t kCurfewHour = 22;
    static constexpr std::int64_t kCurfewWarning = 600;
    static constexpr std::int64_t kMinor = 2;

    struct Level {
        int level = 0;
        double hour = 0;                  ///< the hour threshold reached
        std::optional<std::int64_t> end;  ///< level 4: the curfew moment
    };
    struct DetailTime {
        double time1 = 0;            ///< the day's allowance in hours
        std::int64_t timestamp = 0;  ///< the server second at which it runs out
    };
    /// A message for a multi-colour text; none of them has placeholders.
    struct Message {
        std::string text;
    };

    bool getIsYoung() const;
    DetailTime getDetailTimeData() const;
    /// "draw", "refresh" or "" (nothing to do): a level above 0 that the panel has not shown yet.
    std::string isGetAntiAddictionStatus() const;
    bool getIsKick() const;
    void setIsKick();
    bool judgeIsNeedKick() const;
    /// The gain adjustment for a minor: 0 below level 2, -0.5 at level 2, -1 at level 3; during the curfew levels that
    /// of the online time.
    double getAddRatio() const;
    bool judgeIsNeedPop() const;
    std::optional<double> getPopHour() const;
    void setPopHour();
    std::int64_t getOnlineTime() const;
    void setOnlineTime(std::int64_t seconds);
    /// Starts the one-second tick for a minor; nothing for an adult.
    void antiAddictTimer(AntiAddictionScreens screens);
    Level getLevel() const;
    static Message getTextCfgByTime(int level, double hours = 0);

    /// The three hour thresholds of today.
    struct Thresholds {
        double t1, t2, t3;
    };
    Thresholds thresholds() const;
    /// The curfew moment (22:00:00 server time) of the server day that holds `now`.
    std::int64_t curfewOf(std::int64_t now) const;

private:
    AntiAddictionRecord& record() const;
    std::int64_t now() const;
    void tick();

    AntiAddictionScreens screens_;
    platform::TimerHandle timer_;
};

}  // namespace ost::session
