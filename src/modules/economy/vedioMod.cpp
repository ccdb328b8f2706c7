/*
 * Reduces the claim count and the reward status to a claim, watch or over state, and offers videos
 * only once the SDK has reported them ready. init takes both values from the role data and asks
 * the SDK unless the readiness flag is already set. That flag lives in the client's lasting
 * storage rather than in the module, so init does not reset it. The answers to actions 18102 and
 * 18103 then replace the status, while 18101 only reports back to its caller.
 */
#include "modules/economy/vedioMod.hpp"

#include "frame/client.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/itemRecords.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kStart = 18101;
constexpr session::ActionId kWatched = 18102;
constexpr session::ActionId kClaim = 18103;

struct VideoAnswer {
    std::optional<std::int64_t> DayVedioTimes;
    std::optional<std::int64_t> VedioRewardStatus;
};
JSON_FIELDS(VideoAnswer, DayVedioTimes, VedioRewardStatus)

}  // namespace

VedioLasting& VedioMod::lasting() const { return client().lasting<VedioLasting>(); }

void VedioMod::init() {
    const auto& role = mod<session::RoleMod>();
    watched_ = role.getRoleData<std::int64_t>("DayVedioTimes").value_or(0);
    status_ = role.getRoleData<std::int64_t>("VedioRewardStatus");
    if (lasting().ISLOADED) return;
    const auto* hooks = client().provided<EconomyHooks>();
    // The hooks, the sdk function in them and the SDK it returns may each be absent; the readiness
    // flag is then left as it is.
    auto* sdk = hooks && hooks->sdk ? hooks->sdk() : nullptr;
    if (!sdk) return;
    // The SDK calls back only once videos are ready, and perhaps never; the flag then stays for the run. A report
    // that comes after this session has ended is asked for again by the next login.
    sdk->upadsinit({[this](bool) { setIsLoaded(true); }, owner()});
}

std::string VedioMod::getStatus() const {
    // Tested before the daily limit, so a waiting reward can be claimed even at a count of 5. With
    // status 0, a count of 4 gives "watch" and 5 gives "over"; an absent status equals neither 0
    // nor 1 and gives "over".
    if (status_ == 1) return "claim";
    if (status_ == 0 && watched_ >= 0 && watched_ < kDailyLimit) return "watch";
    return "over";
}

bool VedioMod::getIsShow() const {
    const auto* hooks = client().provided<EconomyHooks>();
    // Without the audit hook the server counts as an ordinary one.
    if (hooks && hooks->isInAuditServer && hooks->isInAuditServer()) return false;
    return lasting().ISLOADED;
}

void VedioMod::setIsLoaded(bool loaded) { lasting().ISLOADED = loaded; }

void VedioMod::action18101(Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(kStart, kNoFields,
                                                    {[done](const json::value&) { done(); }, owner()});
}

void VedioMod::action18102(Callback<> done) {
    mod<session::NetProtocol>().action<VideoAnswer>(kWatched, kNoFields,
                                                    {[this, done](const VideoAnswer& answer) {
                                                         // The count stays as it is, since it counts claims
                                                         // and not views.
                                                         status_ = answer.VedioRewardStatus;
                                                         done();
                                                     },
                                                     owner()});
}

void VedioMod::action18103(Callback<> done) {
    mod<session::NetProtocol>().action<VideoAnswer>(kClaim, kNoFields,
                                                    {[this, done](const VideoAnswer& answer) {
                                                         // An answer without a count keeps the old one. Both
                                                         // values are set before done runs, so the callback
                                                         // already sees the new state.
                                                         if (answer.DayVedioTimes) watched_ = *answer.DayVedioTimes;
                                                         status_ = answer.VedioRewardStatus;
                                                         done();
                                                     },
                                                     owner()});
}

}  // namespace ost::modules
