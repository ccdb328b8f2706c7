#pragma once
// The VIP welfare ladder: one award per recharge stage, first the first-recharge award, then one for every VIP level
// whose row of `TcVIP` carries one. A stage becomes claimable once the recharge total reaches its threshold; the
// server records the claims. `TcVIP` is also the VIP table of the whole game, whose caps other features read.
//
// What callers may rely on: the ladder is rebuilt on every login; within a login no claimed stage goes back, and
// stages rise from unreached to claimable as the recharge total grows (reread at every `action11512`).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

/// A row of `TcVIP`.
struct VipRow {
    std::int64_t Id = 0;
    std::int64_t Level = 0;
    double VipRechargeRequire = 0;
    json::value AwardItem;
    std::int64_t MaxVigor = 0;
    std::int64_t MaxVitality = 0;
    std::int64_t ChildMaxVitality = 0;
    std::int64_t TransferNum = 0;
    std::vector<std::int64_t> MiracleTimes;
    std::int64_t AddChildrenChance = 0;
};
JSON_FIELDS(VipRow, Id, Level, VipRechargeRequire, AwardItem, MaxVigor, MaxVitality, ChildMaxVitality, TransferNum,
            MiracleTimes, AddChildrenChance)

/// The state of a ladder stage. Unlike the award tracks elsewhere, 0 here means claimable.
enum class VipStage : std::int64_t { Claimable = 0, Claimed = 1, Unreached = 2 };

struct VipStep {
    std::vector<AwardPair> AwardItem;
    std::int64_t Vip = 0;  ///< the VIP level; 0 for the first-recharge award
    double VipRechargeRequire = 0;
    VipStage Stage = VipStage::Unreached;
};

/// The ladder, one stage per position from 1.
using VIPLadder = std::vector<VipStep>;

/// Who a stage's figure is.
struct AwardFigure {
    std::string Name;
    std::vector<std::int64_t> Speciality;  ///< a minister's
    double InitAptitude = 0;               ///< a minister's
    std::string MinisterName;              ///< a wife's minister
    std::int64_t Charm = 0;                ///< a wife's
};

class WelfareMod : public frame::Module {
public:
    /// The first-recharge stage's threshold.
    static constexpr double kFirstRecharge = 0.99;
    static constexpr std::int64_t kHighLadder = 8;

    VIPLadder& getVipData() { return ladder_; }
    /// Rereads the recharge total; every unreached stage within it becomes claimable.
    void judgmentVipStage();
    /// The claimed stages: asked of the server once a login, then refreshed from the recharge total.
    void action11512(Callback<> done = {});
    /// Claims the award of the stage of VIP level `vip`.
    void action11503(std::int64_t vip, Callback<> done = {});
    /// Sets the stage at `position` (from 1).
    void setVipDataStage(std::size_t position, VipStage stage);
    /// The ladder position (from 1) that the welfare screen opens on.
    std::size_t getDefaultIndex() const;
    /// Kind 1 a minister, 2 a wife; nullopt when the court has no such figure.
    std::optional<AwardFigure> getRoleInfo(int kind, std::int64_t id) const;
    bool isRedPoint();

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::int64_t vipLevel() const;

    VIPLadder ladder_;
    double rechargeAmount_ = 0;
    bool fetched_ = false;
};

}  // namespace ost::modules
