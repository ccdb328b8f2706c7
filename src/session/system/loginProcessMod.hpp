#pragma once
// After a login: the start offsets of the scrolling maps, the features' sort and check-box flags given back from the
// archive, and the login-time countdowns of four features once the main map shows.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "frame/module.hpp"
#include "platform/time/scheduler.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

class LoginProcessMod : public frame::Module {
public:
    /// The map offsets and the flags; the login screen calls it once the login has finished.
    void after_login_initdata();
    void setMoveMapInit();
    void setSortFlag();
    /// The login-time countdowns; the main hub calls it when the main map shows.
    void place_process();
    /// The residence screen's call: nothing to do.
    void home_process() {}

    /// The horizontal start offset of a map scene; 0 for one without an entry.
    double mainX(const std::string& scene) const;
    /// Keeps a map scene's horizontal offset for its next visit.
    void setMainX(const std::string& scene, double x) { mainX_[scene] = x; }
    /// The stored flags with the defaults of absent ones.
    static RankSort withDefaults(RankSort stored);

private:
    std::map<std::string, double> mainX_;
};

/// The anti-addiction record of the running login.
struct AntiAddictionRecord {
    std::map<std::string, bool> tStageVlaue;
    std::optional<bool> isKick;
    std::optional<double> popHour;
    std::optional<std::int64_t> DayOnlineDuration;
};

/// Holds the anti-addiction record and starts its clock one second after each login.
class PlaceMapMod : public frame::Module {
public:
    /// A new record, and the anti-addiction clock armed again.
    void init();
    AntiAddictionRecord& antiAddtionData() { return record_; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    AntiAddictionRecord record_;
    platform::TimerHandle timer_;
};

}  // namespace ost::session
