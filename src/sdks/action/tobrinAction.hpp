#pragma once
// The user centre's own accounts: device (quick) registration, registration by name, phone or with real-name data,
// password login, binding a quick account, password change and reset, verification codes, phone and e-mail
// binding, the real-name check, deletion and its protection period. Each operation sends one request, updates the
// logged-in account, remembers the account in the archive, shows a short toast and calls back.
//
// Password fields carry the salted digest of the password (salted with the account name), never the password.

#include <functional>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "base/lifetime.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::sdks {

struct SdkContext;
struct AccountEntry;

using Answer = Callback<const json::object&>;
/// The quick registration's callback: the answer, and the call that remembers the account when it was silent.
using QuickAnswer = Callback<const json::object&, const std::function<void()>&>;

/// Input of a password reset by account name.
struct ResetPasswordInput {
    std::string account;
    std::string password;
    std::string captcha;
};

class TobrinAction {
public:
    explicit TobrinAction(SdkContext& context) : ctx_(context) {}
    TobrinAction(const TobrinAction&) = delete;
    TobrinAction& operator=(const TobrinAction&) = delete;

    void quickRegister(QuickAnswer callback, bool silent = false);
    void registerFunc(const std::string& account, const std::string& password, Answer callback);
    void phoneRegisterFunc(const std::string& phone, const std::string& password, const std::string& captcha,
                           const std::string& scene, Answer callback);
    void registerIdentityFunc(const std::string& account, const std::string& password, const std::string& name,
                              const std::string& nric, const std::string& captcha, std::int64_t status,
                              Answer callback);
    /// onFail receives the refusal (with `warning`) or, on a network failure, an empty record.
    void loginFunc(const std::string& account, const std::string& password, Answer onSuccess, Answer onFail = {});
    void accountBinding(const std::string& account, const std::string& password, Answer callback = {});
    void accBindIndetity(const std::string& account, const std::string& password, const std::string& name,
                         const std::string& nric, Answer callback = {});
    void modifyPwd(const std::string& account, const std::string& oldPassword, const std::string& newPassword,
                   Answer callback = {});
    void resetPassword(const ResetPasswordInput& input, Answer callback = {});
    void phoneRestPasswordFunc(const std::string& account, const std::string& captcha, const std::string& phone,
                               const std::string& newPassword, const std::string& scene, std::int64_t status,
                               Answer callback = {});
    void getCaptcha(const std::string& phone, const std::string& scene, std::int64_t status, Answer callback = {});
    void bindPhoneEmailFunc(const std::string& captcha, const std::string& value, std::int64_t status,
                            Callback<> callback = {});
    void isCanRegisterFunc(const std::string& account, Callback<> callback = {});
    void AccountIsBindFunc(const std::string& account, const json::value& oversea, Answer callback = {});
    void bindIdentity(const std::string& name, const std::string& nric, const json::value& isRealAuth,
                      Answer callback = {});
    void checkNric(const std::string& uid, Answer onSuccess = {}, Answer onFail = {});
    void inquireAccountProtectTimeFunc(const std::string& account, const std::string& platform, Answer callback = {});
    void deleteAccountFunc(const std::string& account, const std::string& platform, Answer callback = {});
    void cancelDeleteAccountFunc(const std::string& account, const std::string& platform, Answer callback = {});
    void disableAccount(const std::string& account, Answer callback = {});
    std::vector<AccountEntry> getAllAccount() const;
    void removeAccount(const std::string& account);

    /// The status of the first remembered entry of that name, "" when none.
    std::string cachedStatus(const std::string& account) const;
    void rememberAccount(const AccountEntry& entry);

private:
    struct Outcome {
        std::function<void(const json::object&)> accepted;
        /// Unset: the answer's `Info` as a toast.
        std::function<void(const json::object&)> refused;
        /// Unset: the toast `netError`.
        std::function<void()> failed;
        bool defaultAlert = false;
    };
    void send(json::object data, Outcome outcome);
    json::object withRetail(json::object data) const;
    void infoToast(const json::object& answer) const;
    void toastKey(std::string_view key) const;
    void statistics(std::string_view cmd, const json::object& answer) const;
    /// Stores the answer as the logged-in account, with its token and uid.
    AccountInfo storeAccount(const json::object& answer, bool record = true);
    void applyRealName(AccountInfo& info, const json::object& answer) const;
    std::string digest(std::string_view password, std::string_view salt) const;

    SdkContext& ctx_;
    Lifetime life_;
};

/// The refused login's `warning`: nullopt (no warning) or the account state to warn about.
std::optional<std::int64_t> loginWarning(const json::object& answer);

}  // namespace ost::sdks
