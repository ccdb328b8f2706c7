#pragma once
// Rewarded videos: up to five advertising videos a day, each finished one earning a reward that the player then
// claims. The module keeps the day's count of claimed videos and the reward status, asks the SDK once per run to
// prepare videos, and wraps the three actions of the flow: a video starts (18101), it was watched to the end
// (18102), its reward is claimed (18103).
//
// What callers may rely on: the count and the status come from the login record on every login and then from the
// answers; a refused action changes nothing and never calls back.

#include <cstdint>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// Whether the SDK has reported ready videos; kept for the whole run.
struct VedioLasting {
    bool ISLOADED = false;
};

class VedioMod : public frame::Module {
public:
    static constexpr std::int64_t kDailyLimit = 5;

    /// "claim" while a reward waits, "watch" while videos are left today, else "over".
    std::string getStatus() const;
    std::int64_t getDayVedioTimes() const { return watched_; }
    std::int64_t getRemainTimes() const { return kDailyLimit - watched_; }
    bool getIsRed() const { return getStatus() != "over"; }
    bool getIsCreateTime() const { return true; }
    /// Whether videos may be offered: ready, and never on an audit server.
    bool getIsShow() const;
    void setIsLoaded(bool loaded);
    void action18101(Callback<> done = {});
    void action18102(Callback<> done = {});
    void action18103(Callback<> done = {});

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    VedioLasting& lasting() const;

    std::int64_t watched_ = 0;
    std::optional<std::int64_t> status_;
};

}  // namespace ost::modules
