#pragma once
// Two small welfare features. The seven-day login welfare pays one award per login day for the first seven days,
// from two counters of the login record; the update prize rewards installing a newer client, once the server
// announces one.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

struct WelfareCounters {
    std::int64_t lwReceiveNum = 0;
    std::optional<std::int64_t> LoginWelfare;
};

class SevenDaysMod : public frame::Module {
public:
    static constexpr std::int64_t kDays = 7;

    /// Whether the hub shows the seven-day button.
    bool isActivity() const;
    /// Nothing without counters; else whether a day's award waits.
    std::optional<bool> isRedPoint() const;
    std::int64_t getLoginDay() const;
    std::int64_t getLoginWealf() const;
    /// Counts a claim until the next login brings the server's counters.
    void addLoginWealf();
    /// The award of a day; days after the seventh get the seventh's.
    std::vector<AwardPair> getAward(std::int64_t day);
    void action12601(const json::value& request, Callback<const json::value&> done = {});

private:
    std::optional<WelfareCounters> counters() const;
};

/// What the update-prize dialog shows.
struct UpdatePrize {
    std::string url;
    double version = 0;
    std::vector<AwardPair> tItems;
    std::int64_t state = 0;  ///< 1 claimable now, 2 update first, 0 none
    std::string server;
};

class UpdatePrizeMod : public frame::Module {
public:
    /// Whether the prize dialog is due; worked out on the first call of a login.
    bool isShow();
    void setShow(bool show) { isShow_ = show; }
    /// Whether the newest announced version is a tenth or more ahead of this client, and that version.
    std::pair<bool, double> isCrossVersion() const;
    bool isSet() const { return isSet_; }
    /// What the dialog shows; empty before the first `isShow` of a login.
    const UpdatePrize& tUpdate() const { return prize_; }
    /// Puts a record in place of the one `isShow` worked out (the catalogue's samples and tests).
    void setTUpdate(UpdatePrize prize) { prize_ = std::move(prize); }
    void action17601(Callback<> done = {});
    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    bool isSet_ = false;
    bool isShow_ = false;
    UpdatePrize prize_;
};

}  // namespace ost::modules
