#pragma once
// The three levies of the player's residence: 1 silver, 2 food, 3 soldiers. Each holds a stock of counts that
// refills by one count per levy interval up to a cap set by the role level; the stock is kept as a clock per levy
// (`LevyTimeUTC` of the role record), from which count = min(floor((now - clock) / interval), cap). The module
// computes the interval and the cap, keeps the two red-point flags with their deadline, shifts the clocks when the
// role level rises, and wraps the actions 10001 (collect), 10002 (restore counts) and 10003 (war buff).
//
// What callers may rely on:
// - The interval is at least 60 s, whatever the intelligence.
// - Every `loginTimeDataHandler` dispatches "updateRedBall" {key "home", subKey 1} once.
// - A refused action leaves the clocks as they were and calls no callback.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// The levy kinds; `kAll` collects all three at once.
namespace Levy {
inline constexpr int kSilver = 1;
inline constexpr int kFood = 2;
inline constexpr int kSoldiers = 3;
inline constexpr int kAll = 4;
}  // namespace Levy

class ManageAssetsMod : public frame::Module {
public:
    static constexpr const char* kTimerKey = "login_manageAssets";
    /// Nothing is due: the time to the next count of a full levy.
    static constexpr std::int64_t kNever = 99999999;

    /// Seconds per count.
    std::int64_t get_stage_cd();
    /// The stock cap of each levy at the role's level.
    std::int64_t get_max_GainTimes();
    /// The three clocks; a role record without them gives zeros.
    std::array<std::int64_t, 3> levyClocks();
    /// The counts of levy `kind` (1 to 3) now.
    std::int64_t levyCount(int kind);
    void loginTimeDataHandler(const std::string& timerKey);
    /// After a level-up: moves the clocks back so that every levy gains the cap's increase at once.
    void update_count_upgrade();
    std::optional<bool> getManageAllCd() const { return allFull_; }
    std::optional<bool> getManageSingleCd() const { return oneReady_; }
    /// The server time of the next check, while one is armed.
    std::optional<std::int64_t> nextCheck() const { return nextCheck_; }
    /// Collects a levy (1 to 3) or all three (4); done(miracle).
    void collect(int kind, Callback<bool> done = {});
    /// Restores `times` counts of levy `kind` with restoring items.
    void recover(int kind, std::int64_t times, Callback<> done = {});
    void requireWarBuff(Callback<> callBackFunc = {});
    /// The buff of the war, which the levies do not apply.
    double getBuffAdd() const { return 0; }
    /// Whether the cross-server war is open: while its poster is held.
    bool isCrossWarOpen() const;
    void init() {}

private:
    void storeClocks(const std::vector<std::int64_t>& clocks);

    std::optional<bool> allFull_;
    std::optional<bool> oneReady_;
    std::optional<std::int64_t> nextCheck_;
    double warBuff_ = 0;
};

}  // namespace ost::modules
