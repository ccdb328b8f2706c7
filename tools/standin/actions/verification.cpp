// Verification codes sent to a phone or an e-mail address, and what they unlock: binding the address to an account
// and resetting a forgotten password. Nothing is really sent: the code is printed on the server's standard error.

#include <iostream>

#include "standin/userCentre.hpp"

namespace ost::standin::actions {
namespace {

using namespace userCentre;

constexpr int kPhoneStatus = static_cast<int>(AccountStatus::Phone);

// 1108
json::object sendCode(Call& call) {
    const std::string target = call.text("Phone");
    if (target.empty()) return refused(call.say("请输入手机号或邮箱", "Enter a phone number or an e-mail address."));
    const std::string code = call.store.issueCode(target, call.now);
    std::cerr << "standin: the verification code for " << target << " is " << code << "\n";
    return accepted();
}

// 1107: binds the phone number (status 6) or e-mail address that the code was sent to.
json::object bindAddress(Call& call) {
    auto [account, refusal] = accountOfUid(call);
    if (!account) return refusal;
    const std::string address = call.text("phone");
    if (address.empty() || !call.store.takeCode(address, call.text("captcha"), call.now))
        return refused(call.say("验证码错误", "The verification code is wrong."));
    (call.number("Status") == kPhoneStatus ? account->phone : account->email) = address;
    call.store.updateAccount(*account);
    return accepted();
}

// 1109: a new password for an account, proved by a code sent to its own phone number or e-mail address.
json::object resetPassword(Call& call) {
    auto [account, refusal] = accountNamed(call, call.text("account"));
    if (!account) return refusal;
    std::string address = call.text("phone");
    if (address.empty()) address = account->phone.empty() ? account->email : account->phone;
    if (address.empty() || (address != account->phone && address != account->email))
        return refused(call.say("该账号未绑定手机或邮箱", "This account has no phone number or e-mail address."));
    if (!call.store.takeCode(address, call.text("captcha"), call.now))
        return refused(call.say("验证码错误", "The verification code is wrong."));
    std::string digest = call.text("newPassword");
    if (digest.empty()) digest = call.text("password");
    if (!validDigest(digest)) return refused(call.say("密码格式错误", "The password is not valid."));
    call.store.setPassword(account->uid, digest);
    return accepted({{"Uid", account->uid}});
}

}  // namespace

void verification(Registry& registry) {
    registry.action(kService, "1108", sendCode);
    registry.action(kService, "1107", bindAddress);
    registry.action(kService, "1109", resetPassword);
}

}  // namespace ost::standin::actions
