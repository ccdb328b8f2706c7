// Logins by a social network or a channel's own account, whose identity the native side has proved: the network's
// uid is linked to a user-centre account, made on the first login.

#include "platform/crypto/crypto.hpp"
#include "standin/userCentre.hpp"

namespace ost::standin::actions {
namespace {

using namespace userCentre;

json::object linkedLogin(Call& call, const std::string& platform, const std::string& thirdUid) {
    if (platform.empty() || thirdUid.empty()) return refused(call.say("参数错误", "The request is incomplete."));
    auto account = call.store.accountBySocial(platform, thirdUid);
    if (!account) {
        // The account is made first because linkSocial needs its uid. The next login with the same
        // pair of network and uid finds the link and skips this branch, so no second account is
        // made for it.
        account = call.store.createAccount({.name = freshName(call.store, 's'), .status = AccountStatus::Third},
                                           std::nullopt);
        call.store.linkSocial(platform, thirdUid, account->uid);
    }
    // A positive deleteAt stops the login before logIn runs; the link itself stays in place.
    if (account->deleteAt > 0)
        return refused(call.say("账号注销中", "This account is being deleted."), {{"AccStatus", 10}});
    return logIn(call, *account);
}

// 1203
json::object loginBySocial(Call& call) { return linkedLogin(call, call.text("UidType"), call.text("ThirdUid")); }

// 1105
json::object channelLogin(Call& call) { return linkedLogin(call, call.text("Platform"), call.text("Account")); }

// 1114: links the network to the logged-in account, proved by its password (sent as it is, so digested here).
json::object socialBind(Call& call) {
    const std::string platform = call.text("UidType"), thirdUid = call.text("ThirdUid");
    if (platform.empty() || thirdUid.empty()) return refused(call.say("参数错误", "The request is incomplete."));
    auto [account, refusal] = accountNamed(call, call.text("Account"));
    if (!account) return refusal;
    // The account's stored name is the salt, so the digest can be made only after accountNamed has
    // found the account.
    if (!proves(call, *account, crypto::md5WithSalt(call.text("Password"), account->name)))
        return refused(call.say("密码错误", "The password is wrong."));
    // A pair linked to another account is turned away, while one already linked to this account
    // passes, so binding twice ends in a normal login. The test has to come before linkSocial,
    // which would otherwise be called for a pair that belongs to someone else.
    if (auto linked = call.store.accountBySocial(platform, thirdUid); linked && linked->uid != account->uid)
        return refused(call.say("该社交账号已绑定其他账号", "This account of the network is bound to another account."),
                       {{"social", 1}});
    call.store.linkSocial(platform, thirdUid, account->uid);
    return logIn(call, *account);
}

// 1204
json::object bindQuery(Call& call) {
    // Looks the pair up and changes nothing; unlike a login, an unknown pair is refused and gets
    // no account.
    const auto account = call.store.accountBySocial(call.text("UidType"), call.text("ThirdUid"));
    if (!account) return refused(call.say("未绑定", "This account of the network is not bound."));
    return accepted({{"IsEqual", 1}, {"Uid", account->uid}});
}

// 1205
json::object boundList(Call& call) {
    // accountOfUid gives either an account or the answer to send back, so `refusal` matters just
    // when `account` is empty.
    auto [account, refusal] = accountOfUid(call);
    if (!account) return refusal;
    json::array list;
    for (const auto& [platform, thirdUid] : call.store.socialsOf(account->uid))
        list.push_back(json::object{{"UidType", platform}, {"ThirdUid", thirdUid}});
    return accepted({{"Thirdlist", std::move(list)}});
}

}  // namespace

void socialLogin(Registry& registry) {
    registry.action(kService, "1203", loginBySocial);
    registry.action(kService, "1105", channelLogin);
    registry.action(kService, "1114", socialBind);
    registry.action(kService, "1204", bindQuery);
    registry.action(kService, "1205", boundList);
}

}  // namespace ost::standin::actions
