// The real-name check: an account gives a name and an identity number, whose birth date tells whether the player
// is an adult.

#include "standin/userCentre.hpp"

namespace ost::standin::actions {
namespace {

using namespace userCentre;

json::object realNameState(const Account& account) {
    return accepted({{"IsExtraBonus", account.realName}, {"IsAdult", account.adult}});
}

// 4001
json::object bindIdentity(Call& call) {
    auto [account, refusal] = accountOfUid(call);
    if (!account) return refusal;
    const auto adult = adulthoodOf(call.text("Nric"), call.text("Name"), call.now);
    if (!adult) return refused(call.say("身份信息有误", "The identity details are not valid."));
    account->realName = 1;
    account->adult = *adult;
    call.store.updateAccount(*account);
    return realNameState(*account);
}

// "4002": the account's real-name state; accepted for every known account, verified or not.
json::object checkIdentity(Call& call) {
    auto [account, refusal] = accountOfUid(call);
    if (!account) return refusal;
    return realNameState(*account);
}

}  // namespace

void realName(Registry& registry) {
    registry.action(kService, "4001", bindIdentity);
    registry.action(kService, "4002", checkIdentity);
}

}  // namespace ost::standin::actions
