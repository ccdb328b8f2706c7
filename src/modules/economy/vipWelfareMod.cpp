/*
 * Builds the award ladder from the login data and the VIP table, then moves its steps between
 * three stages. init can judge only by the recharge total, so a step claimed earlier looks
 * claimable until the first action11512 of the login brings the server's claims. After that
 * fetched_ is set, and later calls refresh from the recharge total without a request. Claiming
 * through action11503 leaves the ladder untouched; setVipDataStage changes a single step.
 */
#include "modules/economy/vipWelfareMod.hpp"

#include "frame/client.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kClaimed = 11512;
constexpr session::ActionId kClaim = 11503;

struct ClaimedAnswer {
    std::vector<std::int64_t> WelfareVip;
};
JSON_FIELDS(ClaimedAnswer, WelfareVip)

struct ClaimRequest {
    std::int64_t VipLv = 0;
};
JSON_FIELDS(ClaimRequest, VipLv)

}  // namespace

void WelfareMod::init() {
    auto& data = mod<session::DataMod>();
    ladder_.clear();
    fetched_ = false;
    rechargeAmount_ = data.getTbData<double>("RechargeAmount").value_or(0);
    const auto first = data.getEnvCfg<json::value>("RechargeFirstAward").value_or(json::value());
    // This step is added even when its award is empty, so position 1 is the first-recharge award
    // in every ladder.
    ladder_.push_back({.AwardItem = readAwardPairs(first), .Vip = 0, .VipRechargeRequire = kFirstRecharge});
    for (const auto& row : data.getTcData<VipRow>("TcVIP")) {
        auto award = readAwardPairs(row.AwardItem);
        // Levels without an award get no step, which is why claims are matched by Vip and not by
        // position.
        if (award.empty()) continue;
        ladder_.push_back(
            {.AwardItem = std::move(award), .Vip = row.Level, .VipRechargeRequire = row.VipRechargeRequire});
    }
    // A total equal to the threshold is enough: 0.99 makes the first step claimable, 0 leaves it
    // unreached.
    for (auto& step : ladder_)
        step.Stage = step.VipRechargeRequire <= rechargeAmount_ ? VipStage::Claimable : VipStage::Unreached;
}

void WelfareMod::judgmentVipStage() {
    rechargeAmount_ = mod<session::DataMod>().getTbData<double>("RechargeAmount").value_or(0);
    // Only unreached steps are touched, so a claimed step is not offered again and a smaller total
    // takes nothing back.
    for (auto& step : ladder_)
        if (step.Stage == VipStage::Unreached && step.VipRechargeRequire <= rechargeAmount_)
            step.Stage = VipStage::Claimable;
}

void WelfareMod::action11512(Callback<> done) {
    // On this path done runs before the call returns; on the first fetch it runs when the answer
    // arrives.
    if (fetched_) {
        judgmentVipStage();
        done();
        return;
    }
    mod<session::NetProtocol>().action<ClaimedAnswer>(kClaimed, kNoFields,
                                                      {[this, done](const ClaimedAnswer& answer) {
                                                           fetched_ = true;
                                                           judgmentVipStage();
                                                           for (const auto vip : answer.WelfareVip) {
                                                               for (auto& step : ladder_) {
                                                                   // A 0 in the list marks the first-recharge step. A
                                                                   // level without a step is ignored.
                                                                   if (step.Vip != vip) continue;
                                                                   step.Stage = VipStage::Claimed;
                                                                   break;
                                                               }
                                                           }
                                                           done();
                                                       },
                                                       owner()});
}

void WelfareMod::action11503(std::int64_t vip, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(kClaim, ClaimRequest{vip},
                                                    {[done](const json::value&) { done(); }, owner()});
}

void WelfareMod::setVipDataStage(std::size_t position, VipStage stage) {
    // Positions count from 1; 0 or one past the end changes nothing.
    if (position >= 1 && position <= ladder_.size()) ladder_[position - 1].Stage = stage;
}

std::int64_t WelfareMod::vipLevel() const { return mod<session::RoleMod>().getRoleVIPLv(); }

// Prefers the first claimable step among the first `level` positions. At level 3 with none
// claimable there, the first unreached step at position 4 or later gives 4, whichever position it
// was found at. If neither is found the answer is 1, or kHighLadder from level 8 on.
std::size_t WelfareMod::getDefaultIndex() const {
    const std::int64_t level = vipLevel();
    if (level == 0) return 1;
    std::size_t answer = 1;
    for (std::size_t i = 1; i <= ladder_.size(); ++i) {
        const auto stage = ladder_[i - 1].Stage;
        if (std::int64_t(i) <= level && stage == VipStage::Claimable) return i;
        if (std::int64_t(i) > level && stage == VipStage::Unreached) return std::size_t(level + 1);
        if (level >= kHighLadder) answer = kHighLadder;
    }
    return answer;
}

std::optional<AwardFigure> WelfareMod::getRoleInfo(int kind, std::int64_t id) const {
    auto& ministers = mod<MinisterMod>();
    if (kind == 1) {
        const auto* row = ministers.get_minister_setting(id);
        if (!row) return std::nullopt;
        // The aptitude comes from the minister's record, the other fields from the settings;
        // without a record it is 0 and the figure is still returned.
        const auto* record = ministers.get_minister_info(id);
        return AwardFigure{
            .Name = row->ShortName, .Speciality = row->Speciality, .InitAptitude = record ? record->InitAptitude : 0};
    }
    if (kind == 2) {
        const auto* wife = mod<WivesMod>().get_wives_setting(id);
        if (!wife) return std::nullopt;
        // The wife's minister is found through CounsellorId; if his setting is missing, only his
        // name stays empty.
        const auto* minister = ministers.get_minister_setting(wife->CounsellorId);
        return AwardFigure{.Name = wife->Name,
                           .MinisterName = minister ? minister->ShortName : std::string(),
                           .Charm = wife->InitCharm};
    }
    return std::nullopt;
}

bool WelfareMod::isRedPoint() {
    // The server's hint is used once.
    auto& record = mod<session::DataMod>().liveTbData();
    if (auto* points = record.if_contains("RedPoint"); points && points->is_object()) {
        // The presence of the key counts, not its value. Erasing it from the live record lets the
        // next call go on to the ladder.
        if (points->get_object().erase("vip")) return true;
    }
    // With nothing recharged, the point shows until the claims have been fetched once.
    if (rechargeAmount_ == 0) return !fetched_;
    // Before the claims arrive, already claimed steps may still read as claimable, so the ladder
    // is not consulted.
    if (!fetched_) return false;
    for (const auto& step : ladder_)
        if (step.Stage == VipStage::Claimable) return true;
    return false;
}

}  // namespace ost::modules
