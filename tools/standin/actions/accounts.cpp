// The user centre's own accounts: device login, quick and named registration, password login, binding a name and
// password, password change, the account list of a device, and deletion with its protection period.

#include "platform/crypto/crypto.hpp"
#include "standin/userCentre.hpp"

namespace ost::standin::actions {
namespace {

using namespace userCentre;

constexpr std::int64_t kDeletionProtection = 7 * 24 * 3600;
constexpr int kAccStatusDeleting = 10;
constexpr std::size_t kQuickPasswordLength = 8;

std::string freshPassword() {
    static constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
    std::string password;
    for (unsigned char c : crypto::randomBytes(kQuickPasswordLength))
        password.push_back(kAlphabet[c % kAlphabet.size()]);
    return password;
}

json::object deletingRefusal(Call& call, const Account& account) {
    return refused(call.say("账号注销中", "This account is being deleted."),
                   {{"AccStatus", kAccStatusDeleting}, {"cdtime", account.deleteAt - call.now}});
}

// A refusal when a new name and password digest cannot be used; the account's `current` name may be kept.
std::optional<json::object> unusable(Call& call, const std::string& name, const std::string& digest,
                                     const std::string& current) {
    if (!validName(name)) return refused(call.say("账号格式错误", "The account name is not valid."));
    if (!validDigest(digest)) return refused(call.say("密码格式错误", "The password is not valid."));
    if (name != current && call.store.nameTaken(name))
        return refused(call.say("账号已存在", "This account name is taken."));
    return std::nullopt;
}

void applyRealName(Account& account, const std::optional<int>& adult) {
    if (!adult) return;
    account.realName = 1;
    account.adult = *adult;
}

// 1115: the device's own account, made on its first login; the same device always gets the same account.
json::object deviceLogin(Call& call) {
    const std::string device = call.device();
    if (device.empty()) return refused(call.say("缺少设备号", "The device sent no device id."));
    auto account = call.store.accountOfDevice(device);
    if (!account) {
        account = call.store.createAccount(
            {.name = freshName(call.store, 'g'), .status = AccountStatus::Quick, .device = device}, std::nullopt);
    }
    if (account->deleteAt > 0) return deletingRefusal(call, *account);
    json::object answer = logIn(call, *account);
    answer["Password"] = "";
    return answer;
}

json::object quickRegister(Call& call) {
    const std::string name = freshName(call.store, 'g');
    const std::string password = freshPassword();
    const Account account =
        call.store.createAccount({.name = name, .status = AccountStatus::Quick}, crypto::md5WithSalt(password, name));
    json::object answer = logIn(call, account);
    answer["Password"] = password;
    return answer;
}

json::object phoneRegister(Call& call) {
    const std::string phone = call.text("Cellphone");
    const std::string digest = call.text("Password");
    if (phone.empty() || !validDigest(digest)) return refused(call.say("参数错误", "The request is incomplete."));
    if (call.store.nameTaken(phone))
        return refused(call.say("该手机号已注册", "This phone number is registered already."));
    if (!call.store.takeCode(phone, call.text("captcha"), call.now))
        return refused(call.say("验证码错误", "The verification code is wrong."));
    const Account account =
        call.store.createAccount({.name = phone, .status = AccountStatus::Phone, .phone = phone}, digest);
    return logIn(call, account);
}

// A named registration; `adult` carries the real-name result when the request had identity data.
json::object registerNamed(Call& call, const std::optional<int>& adult) {
    const std::string name = call.text("Account");
    const std::string digest = call.text("Password");
    if (auto refusal = unusable(call, name, digest, "")) return *refusal;
    Account account{.name = name, .status = AccountStatus::Normal};
    applyRealName(account, adult);
    return logIn(call, call.store.createAccount(account, digest));
}

// 1101: quick registration (Status 2), by phone (Status 6) or by name.
json::object registerAccount(Call& call) {
    switch (call.number("Status", 1)) {
        case static_cast<int>(AccountStatus::Quick):
            return quickRegister(call);
        case static_cast<int>(AccountStatus::Phone):
            return phoneRegister(call);
        default:
            return registerNamed(call, std::nullopt);
    }
}

// Runs `then` with the adulthood of the request's real-name data, refusing data that is not valid.
json::object withIdentity(Call& call, json::object (*then)(Call&, const std::optional<int>&)) {
    const auto adult = adulthoodOf(call.text("Nric"), call.text("Name"), call.now);
    if (!adult) return refused(call.say("身份信息有误", "The identity details are not valid."));
    return then(call, adult);
}

// 1201: a named registration with real-name data.
json::object registerWithIdentity(Call& call) { return withIdentity(call, registerNamed); }

// 1002
json::object login(Call& call) {
    auto [account, refusal] = accountNamed(call, call.text("Account"));
    if (!account) return refusal;
    if (!call.store.checkPassword(account->uid, call.text("Password")))
        return refused(call.say("密码错误", "The password is wrong."));
    if (account->deleteAt > 0) return deletingRefusal(call, *account);
    return logIn(call, *account);
}

// 1004 and 1202: gives the logged-in account a new name and password; 1202 also its real-name data.
json::object bindAccount(Call& call, const std::optional<int>& adult) {
    auto [account, refusal] = accountNamed(call, call.text("OldAccount"));
    if (!account) return refusal;
    if (!proves(call, *account, call.text("OldPassword")))
        return refused(call.say("原密码错误", "The current password is wrong."));
    const std::string name = call.text("NewAccount");
    const std::string digest = call.text("NewPassword");
    if (auto unfit = unusable(call, name, digest, account->name)) return *unfit;
    account->name = name;
    account->status = AccountStatus::Bound;
    applyRealName(*account, adult);
    call.store.updateAccount(*account);
    call.store.setPassword(account->uid, digest);
    return logIn(call, *account);
}

json::object bind(Call& call) { return bindAccount(call, std::nullopt); }

json::object bindWithIdentity(Call& call) { return withIdentity(call, bindAccount); }

// 1003
json::object changePassword(Call& call) {
    auto [account, refusal] = accountNamed(call, call.text("Account"));
    if (!account) return refusal;
    if (!call.store.checkPassword(account->uid, call.text("OldPassword")))
        return refused(call.say("原密码错误", "The current password is wrong."));
    const std::string digest = call.text("NewPassword");
    if (!validDigest(digest)) return refused(call.say("密码格式错误", "The password is not valid."));
    call.store.setPassword(account->uid, digest);
    return accepted({{"Uid", account->uid}});
}

// 1006: the accounts used on this device, newest first, without passwords.
json::object accountList(Call& call) {
    json::array list;
    for (const auto& account : call.store.accountsOfDevice(call.device()))
        list.push_back(json::object{{"Account", account.name}, {"Status", static_cast<int>(account.status)}});
    return accepted({{"UserList", std::move(list)}, {"isAllAccount", 1}});
}

// 1010: the device forgets the account; nothing else changes.
json::object disable(Call& call) {
    auto [account, refusal] = accountNamed(call, call.text("Account"));
    if (!account) return refusal;
    call.store.forgetDevice(call.device(), account->uid);
    return accepted();
}

// 1200
json::object canRegister(Call& call) {
    const std::string name = call.text("account");
    if (!validName(name)) return refused(call.say("账号格式错误", "The account name is not valid."));
    if (call.store.nameTaken(name)) return refused(call.say("账号已存在", "This account name is taken."));
    return accepted();
}

// 1111: whether the account has a phone number or e-mail address to recover it with.
json::object isBound(Call& call) {
    auto [account, refusal] = accountNamed(call, call.text("Account"));
    if (!account) return refusal;
    return accepted({{"IsBind", account->phone.empty() && account->email.empty() ? 0 : 1}});
}

// Deletion names the account by its name, or by the social uid for the networks that send their platform.
Found accountToDelete(Call& call) {
    const std::string platform = call.text("Platform");
    const std::string name = call.text("account");
    if (!platform.empty()) {
        if (auto account = call.store.accountBySocial(platform, name)) return {std::move(account), {}};
    }
    if (auto account = call.store.accountByName(name)) return {std::move(account), {}};
    if (auto account = call.store.accountBySocial("", name)) return {std::move(account), {}};
    return accountNamed(call, name);
}

// 1206: only the account's own current token may ask for its deletion.
json::object requestDeletion(Call& call) {
    auto [account, refusal] = accountToDelete(call);
    if (!account) return refusal;
    if (call.store.uidOfToken(call.text("Token")) != account->uid)
        return refused(call.say("登录已失效", "Please log in again."));
    account->deleteAt = call.now + kDeletionProtection;
    call.store.updateAccount(*account);
    return accepted({{"cdtime", kDeletionProtection}});
}

// 1207
json::object cancelDeletion(Call& call) {
    auto [account, refusal] = accountToDelete(call);
    if (!account) return refusal;
    account->deleteAt = 0;
    call.store.updateAccount(*account);
    return accepted();
}

// 1208
json::object protectionTime(Call& call) {
    auto [account, refusal] = accountToDelete(call);
    if (!account) return refusal;
    const bool pending = account->deleteAt > call.now;
    return accepted({{"isprotect", pending ? 1 : 0}, {"cdtime", pending ? account->deleteAt - call.now : 0}});
}

}  // namespace

void accounts(Registry& registry) {
    const std::pair<const char*, Action> table[] = {
        {"1115", deviceLogin},
        {"1101", registerAccount},
        {"1201", registerWithIdentity},
        {"1002", login},
        {"1004", bind},
        {"1202", bindWithIdentity},
        {"1003", changePassword},
        {"1006", accountList},
        {"1010", disable},
        {"1200", canRegister},
        {"1111", isBound},
        {"1206", requestDeletion},
        {"1207", cancelDeletion},
        {"1208", protectionTime},
    };
    for (const auto& [id, run] : table) registry.action(kService, id, run);
}

}  // namespace ost::standin::actions
