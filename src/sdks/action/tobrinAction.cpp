#include "sdks/action/tobrinAction.hpp"

#include "sdks/account/format.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

constexpr std::string_view kAccounts = "accounts";

std::string statusText(RegisterStatus status) { return std::to_string(static_cast<int>(status)); }

// Platform is sent only for the networks whose accounts the user centre keys by their own uid.
void addPlatform(json::object& data, const std::string& platform) {
    if (platform == "facebook" || platform == "google") data["Platform"] = platform;
}

}  // namespace

std::optional<std::int64_t> loginWarning(const json::object& answer) {
    const auto accStatus = integerField(answer, "AccStatus");
    const bool locked = integerField(answer, "DeviceLocked") == 1;
    if ((accStatus && *accStatus != 0) || locked) return accStatus.value_or(2);
    return std::nullopt;
}

std::string TobrinAction::digest(std::string_view password, std::string_view salt) const {
    return md5WithSalt(password, salt);
}

json::object TobrinAction::withRetail(json::object data) const {
    data["RetailId"] = ctx_.core.config.getRetailId();
    return data;
}

void TobrinAction::toastKey(std::string_view key) const { ctx_.core.services.ui.toast(ctx_.text(key)); }

void TobrinAction::infoToast(const json::object& answer) const {
    if (answer.contains("Info")) ctx_.core.services.ui.toast(textField(answer, "Info"));
}

void TobrinAction::send(json::object data, Outcome outcome) {
    data["AppId"] = ctx_.core.config.getAppId();
    SdkRequest request;
    request.data = std::move(data);
    request.isDefErrAlert = outcome.defaultAlert;
    const auto owner = life_.owner();
    request.successListener = Answer(outcome.accepted, owner);
    request.failListener = Answer(
        [this, refused = outcome.refused](const json::object& answer) {
            if (refused)
                refused(answer);
            else
                infoToast(answer);
        },
        owner);
    request.netErrorListener = Callback<const platform::HttpResponse&>(
        [this, failed = outcome.failed](const platform::HttpResponse&) {
            if (failed)
                failed();
            else
                toastKey("netError");
        },
        owner);
    ctx_.core.net.sendUserCenter(std::move(request));
}

void TobrinAction::statistics(std::string_view cmd, const json::object& answer) const {
    ctx_.withAdapter("statistics",
                     [&](SdkAdapter& a) { a.statistics({.cmd = std::string(cmd), .uid = textField(answer, "Uid")}); });
}

AccountInfo TobrinAction::storeAccount(const json::object& answer, bool record) {
    auto info = fromJson<AccountInfo>(answer);
    auto& state = ctx_.core.state;
    if (record) state.setTobrinAccountInfo(info);
    state.setTobrinToken(info.Token);
    state.setTobrinUid(info.Uid);
    return info;
}

std::string TobrinAction::cachedStatus(const std::string& account) const {
    for (const auto& entry : ctx_.archive.accounts())
        if (entry.account == account) return entry.status;
    return {};
}

void TobrinAction::rememberAccount(const AccountEntry& entry) {
    if (ctx_.core.config.getIsCacheAccounts()) ctx_.archive.add(entry.account, entryJson(entry), kAccounts);
    ctx_.core.state.setTobrinAccount(entry.account);
}

std::vector<AccountEntry> TobrinAction::getAllAccount() const { return ctx_.archive.accounts(); }

void TobrinAction::removeAccount(const std::string& account) { ctx_.archive.remove(account, kAccounts); }

// ---- Registrations

void TobrinAction::quickRegister(QuickAnswer callback, bool silent) {
    auto& config = ctx_.core.config;
    const bool automatic = config.getIsAuthRegister();
    json::object data{{"ActionId", automatic ? actionInfo::getAutoRegisterActionId : actionInfo::getRegisterActionId},
                      {"Account", ""},
                      {"Password", ""},
                      {"DeviceType", ctx_.core.tools.getDeviceType()},
                      {"DeviceOs", ctx_.core.tools.getDeviceOS()},
                      {"Status", static_cast<int>(RegisterStatus::QUICK)}};
    Outcome outcome;
    outcome.defaultAlert = true;
    outcome.accepted = [this, callback, silent, automatic](const json::object& answer) {
        if (automatic) {
            ctx_.core.ads.ADcustom({.eventId = "event_10", .eventName = "设备号登陆结束"});
        } else {
            ctx_.core.ads.ADcustom({.eventId = "event_14", .eventName = "快速注册登陆结束"});
            if (!silent) toastKey("registerSuccess");
        }
        const auto info = storeAccount(answer);
        statistics("spRegister", answer);
        const AccountEntry entry{info.Account, info.Password, statusText(RegisterStatus::QUICK)};
        if (!silent) rememberAccount(entry);
        callback(answer, [this, entry] { rememberAccount(entry); });
    };
    send(withRetail(std::move(data)), std::move(outcome));
}

void TobrinAction::registerFunc(const std::string& account, const std::string& password, Answer callback) {
    json::object data{
        {"ActionId", actionInfo::getRegisterActionId}, {"Account", account},
        {"Password", digest(password, account)},       {"DeviceType", ctx_.core.tools.getDeviceType()},
        {"DeviceOs", ctx_.core.tools.getDeviceOS()},   {"Status", static_cast<int>(RegisterStatus::NORMAL)}};
    send(withRetail(std::move(data)), {.accepted = [=, this](const json::object& raw) {
             auto answer = raw;
             answer["Account"] = account;
             storeAccount(answer);
             toastKey("registerSuccess");
             rememberAccount({account, password, statusText(RegisterStatus::NORMAL)});
             statistics("spRegister", answer);
             callback(answer);
         }});
}

void TobrinAction::phoneRegisterFunc(const std::string& phone, const std::string& password, const std::string& captcha,
                                     const std::string& scene, Answer callback) {
    json::object data{{"ActionId", actionInfo::getRegisterActionId},
                      {"Cellphone", phone},
                      {"Password", digest(password, phone)},
                      {"DeviceType", ctx_.core.tools.getDeviceType()},
                      {"DeviceOs", ctx_.core.tools.getDeviceOS()},
                      {"Status", static_cast<int>(RegisterStatus::CELLPHONE)},
                      {"captcha", captcha},
                      {"scene", scene}};
    send(withRetail(std::move(data)), {.accepted = [=, this](const json::object& raw) {
             auto answer = raw;
             answer["Account"] = phone;
             answer["CellPhone"] = phone;
             storeAccount(answer);
             toastKey("registerSuccess");
             rememberAccount({phone, password, statusText(RegisterStatus::NORMAL)});
             statistics("spRegister", answer);
             callback(answer);
         }});
}

void TobrinAction::registerIdentityFunc(const std::string& account, const std::string& password,
                                        const std::string& name, const std::string& nric, const std::string& captcha,
                                        std::int64_t status, Answer callback) {
    json::object data{{"ActionId", actionInfo::getIdentityRegister},
                      {"Account", account},
                      {"Password", digest(password, account)},
                      {"Nric", nric},
                      {"Name", name},
                      {"DeviceType", ctx_.core.tools.getDeviceType()},
                      {"Uuid", ctx_.core.tools.getUUID()},
                      {"DeviceOs", ctx_.core.tools.getDeviceOS()},
                      {"Status", status},
                      {"Scene", 1},
                      {"Captcha", captcha}};
    send(withRetail(std::move(data)), {.accepted = [=, this](const json::object& raw) {
             toastKey("registerSuccess");
             storeAccount(raw, false);
             auto answer = raw;
             answer["Account"] = account;
             rememberAccount({account, password, statusText(RegisterStatus::NORMAL)});
             statistics("spRegister", answer);
             callback(answer);
         }});
}

// ---- Login

void TobrinAction::loginFunc(const std::string& account, const std::string& password, Answer onSuccess, Answer onFail) {
    json::object data{
        {"ActionId", actionInfo::getLoginActionId}, {"Account", account}, {"Password", digest(password, account)}};
    Outcome outcome;
    outcome.accepted = [=, this](const json::object& raw) {
        auto answer = raw;
        answer["Account"] = account;
        answer["Password"] = password;
        storeAccount(answer);
        if (const auto msg = textField(answer, "Msg"); !msg.empty()) ctx_.core.services.ui.toast(msg);
        statistics("spLogin", answer);
        rememberAccount({account, password, cachedStatus(account)});
        onSuccess(answer);
    };
    outcome.refused = [this, onFail](const json::object& raw) {
        auto answer = raw;
        const auto warning = loginWarning(answer);
        if (warning)
            answer["warning"] = *warning;
        else
            answer["warning"] = false;
        if (!warning) infoToast(answer);
        onFail(answer);
    };
    outcome.failed = [this, onFail] {
        toastKey("netError");
        onFail(json::object{});
    };
    send(withRetail(std::move(data)), std::move(outcome));
}

// ---- Binding and passwords

void TobrinAction::accountBinding(const std::string& account, const std::string& password, Answer callback) {
    const auto current = ctx_.core.state.getTobrinAccountInfo().value_or(AccountInfo{});
    json::object data{{"ActionId", actionInfo::getAccountBindingActionId},
                      {"OldAccount", current.Account},
                      {"OldPassword", digest(current.Password, current.Account)},
                      {"NewAccount", account},
                      {"NewPassword", digest(password, account)}};
    send(withRetail(std::move(data)), {.accepted =
                                           [=, this](const json::object& raw) {
                                               toastKey("bindSuccess");
                                               auto answer = raw;
                                               answer["Account"] = account;
                                               answer["Password"] = password;
                                               ctx_.core.state.setTobrinUid(textField(answer, "Uid"));
                                               rememberAccount({account, password, statusText(RegisterStatus::BOUND)});
                                               callback(answer);
                                           },
                                       .failed = [this] { toastKey("bindFail"); }});
}

void TobrinAction::accBindIndetity(const std::string& account, const std::string& password, const std::string& name,
                                   const std::string& nric, Answer callback) {
    const auto current = ctx_.core.state.getTobrinAccountInfo().value_or(AccountInfo{});
    json::object data{{"ActionId", actionInfo::getQuickBindAuth},
                      {"OldAccount", current.Account},
                      {"OldPassword", digest(current.Password, current.Account)},
                      {"NewAccount", account},
                      {"NewPassword", digest(password, account)},
                      {"Nric", nric},
                      {"Name", name},
                      {"DeviceType", ctx_.core.tools.getDeviceType()},
                      {"DeviceOs", ctx_.core.tools.getDeviceOS()},
                      {"Uuid", ctx_.core.tools.getUUID()}};
    send(withRetail(std::move(data)), {.accepted = [=, this, old = current.Account](const json::object& raw) {
             toastKey("bindSuccess");
             auto answer = raw;
             answer["Account"] = account;
             answer["Password"] = password;
             storeAccount(answer, false);
             removeAccount(old);
             rememberAccount({account, password, statusText(RegisterStatus::BOUND)});
             callback(answer);
         }});
}

void TobrinAction::modifyPwd(const std::string& account, const std::string& oldPassword, const std::string& newPassword,
                             Answer callback) {
    json::object data{{"ActionId", actionInfo::getModifyPwdActionId},
                      {"Account", account},
                      {"OldPassword", digest(oldPassword, account)},
                      {"NewPassword", digest(newPassword, account)}};
    send(withRetail(std::move(data)), {.accepted = [=, this](const json::object& raw) {
             toastKey("modifySuccess");
             auto answer = raw;
             answer["Account"] = account;
             answer["Password"] = newPassword;
             ctx_.core.state.setTobrinUid(textField(answer, "Uid"));
             rememberAccount({account, newPassword, cachedStatus(account)});
             callback(answer);
         }});
}

void TobrinAction::resetPassword(const ResetPasswordInput& input, Answer callback) {
    json::object data{{"ActionId", actionInfo::getResetPwdActionId},
                      {"account", input.account},
                      {"password", digest(input.password, input.account)},
                      {"captcha", input.captcha}};
    send(withRetail(std::move(data)), {.accepted = [this, callback](const json::object& answer) {
             toastKey("resetPasswordSuccess");
             callback(answer);
         }});
}

void TobrinAction::phoneRestPasswordFunc(const std::string& account, const std::string& captcha,
                                         const std::string& phone, const std::string& newPassword,
                                         const std::string& scene, std::int64_t status, Answer callback) {
    json::object data{{"ActionId", actionInfo::getResetPwdActionId},
                      {"account", account},
                      {"captcha", captcha},
                      {"newPassword", digest(newPassword, account)},
                      {"phone", phone},
                      {"scene", scene},
                      {"Status", status}};
    send(withRetail(std::move(data)), {.accepted = [=, this](const json::object& raw) {
             toastKey("modifySuccess");
             auto answer = raw;
             answer["Account"] = account;
             answer["Password"] = newPassword;
             ctx_.core.state.setTobrinUid(textField(answer, "Uid"));
             rememberAccount({account, newPassword, cachedStatus(account)});
             callback(answer);
         }});
}

// ---- Codes, phone and e-mail

void TobrinAction::getCaptcha(const std::string& phone, const std::string& scene, std::int64_t status,
                              Answer callback) {
    json::object data{{"ActionId", actionInfo::getCaptchaActionId},
                      {"Phone", phone},
                      {"Scene", scene},
                      {"status", status},
                      {"Oversea", 1},
                      {"Uid", ctx_.core.state.getTobrinUid().value_or("")}};
    send(withRetail(std::move(data)), {.accepted =
                                           [this, callback](const json::object& answer) {
                                               toastKey("sendSuccess");
                                               callback(answer);
                                           },
                                       .failed = [this] { toastKey("getCaptchaFail"); }});
}

void TobrinAction::bindPhoneEmailFunc(const std::string& captcha, const std::string& value, std::int64_t status,
                                      Callback<> callback) {
    json::object data{{"ActionId", actionInfo::getBindPhoneEmailActionId},
                      {"uid", ctx_.core.state.getTobrinUid().value_or("")},
                      {"scene", 3},
                      {"Status", status},
                      {"captcha", captcha},
                      {"phone", value}};
    send(withRetail(std::move(data)), {.accepted = [=, this](const json::object&) {
             auto& state = ctx_.core.state;
             auto info = state.getTobrinAccountInfo().value_or(AccountInfo{});
             if (status == static_cast<int>(RegisterStatus::CELLPHONE))
                 info.CellPhone = value;
             else
                 info.Email = value;
             state.setTobrinAccountInfo(info);
             toastKey("bindSuccess");
             callback();
         }});
}

void TobrinAction::isCanRegisterFunc(const std::string& account, Callback<> callback) {
    send(withRetail({{"ActionId", actionInfo::getAccountIsCanRegister}, {"account", account}}),
         {.accepted = [callback](const json::object&) { callback(); }});
}

void TobrinAction::AccountIsBindFunc(const std::string& account, const json::value& oversea, Answer callback) {
    send(withRetail({{"ActionId", actionInfo::getAccountBindActionId}, {"Account", account}, {"Oversea", oversea}}),
         {.accepted = [callback](const json::object& answer) { callback(answer); }});
}

// ---- Real name

void TobrinAction::applyRealName(AccountInfo& info, const json::object& answer) const {
    info.IsExtraBonus = integerField(answer, "IsExtraBonus").value_or(0);
    info.IsAdult = ctx_.core.state.getSwitchValue(7) == 0 ? 1 : integerField(answer, "IsAdult").value_or(0);
}

void TobrinAction::bindIdentity(const std::string& name, const std::string& nric, const json::value& isRealAuth,
                                Answer callback) {
    json::object data{{"ActionId", actionInfo::getNricActionId},
                      {"Nric", nric},
                      {"Name", name},
                      {"Uid", ctx_.core.state.getTobrinUid().value_or("")},
                      {"Uuid", ctx_.core.tools.getUUID()},
                      {"IsRealAuth", isRealAuth}};
    auto& state = ctx_.core.state;
    send(withRetail(std::move(data)), {.accepted =
                                           [this, callback, &state](const json::object& answer) {
                                               const auto bonus = integerField(answer, "IsExtraBonus");
                                               if (bonus == 1) ctx_.core.services.ui.toast("认证成功");
                                               if (bonus == 2) ctx_.core.services.ui.toast("认证中");
                                               auto info = state.getTobrinAccountInfo().value_or(AccountInfo{});
                                               applyRealName(info, answer);
                                               state.setTobrinAccountInfo(info);
                                               callback(answer);
                                           },
                                       .refused =
                                           [this, &state](const json::object& answer) {
                                               // Changed in place: the adult rule applies at the next store, not to
                                               // this refusal.
                                               if (auto* info = state.tobrinAccountInfo()) {
                                                   info->IsExtraBonus = 0;
                                                   info->IsAdult = 0;
                                               }
                                               infoToast(answer);
                                           },
                                       .failed = [this] { ctx_.core.services.ui.toast("网络连接错误"); }});
}

void TobrinAction::checkNric(const std::string& uid, Answer onSuccess, Answer onFail) {
    auto& state = ctx_.core.state;
    send(withRetail({{"ActionId", "4002"}, {"Uid", uid}}),
         {.accepted =
              [this, onSuccess, &state](const json::object& answer) {
                  auto info = state.getTobrinAccountInfo().value_or(AccountInfo{});
                  applyRealName(info, answer);
                  state.setTobrinAccountInfo(info);
                  onSuccess(answer);
              },
          .refused =
              [onFail, &state](const json::object& answer) {
                  if (auto* info = state.tobrinAccountInfo()) info->IsExtraBonus = 0;
                  onFail(answer);
              }});
}

// ---- Deletion

void TobrinAction::inquireAccountProtectTimeFunc(const std::string& account, const std::string& platform,
                                                 Answer callback) {
    json::object data{{"ActionId", actionInfo::getInquireAccountProtectTimeActionId}, {"account", account}};
    addPlatform(data, platform);
    send(withRetail(std::move(data)), {.accepted = [callback](const json::object& answer) { callback(answer); }});
}

void TobrinAction::deleteAccountFunc(const std::string& account, const std::string& platform, Answer callback) {
    json::object data{{"ActionId", actionInfo::getDeleteAccountActionId},
                      {"account", account},
                      {"Token", ctx_.core.state.getTobrinToken().value_or("")}};
    addPlatform(data, platform);
    send(withRetail(std::move(data)), {.accepted = [callback](const json::object& answer) { callback(answer); }});
}

void TobrinAction::cancelDeleteAccountFunc(const std::string& account, const std::string& platform, Answer callback) {
    json::object data{{"ActionId", actionInfo::getCancelDeleteAccountActionId}, {"account", account}};
    addPlatform(data, platform);
    send(withRetail(std::move(data)), {.accepted = [callback](const json::object& answer) { callback(answer); }});
}

void TobrinAction::disableAccount(const std::string& account, Answer callback) {
    send(withRetail({{"ActionId", actionInfo::getDisabledAccountActionId}, {"Account", account}}),
         {.accepted = [this, callback, account](const json::object& answer) {
             callback(answer);
             removeAccount(account);
         }});
}

}  // namespace ost::sdks
