#pragma once
// Logins whose identity the native side proved: a channel's own account or a social network. The SDK logs the
// player in at the user centre with that identity; it also binds a network to the logged-in account, asks whether
// a stored social account is bound, and lists the networks bound to a login.

#include <functional>
#include <string>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "base/lifetime.hpp"

namespace ost::sdks {

struct SdkContext;
class TobrinAction;
class SocialModules;

/// The archive's social keys.
namespace archiveKey {
inline constexpr std::string_view loginPlatform = "loginPlatform";
inline constexpr std::string_view thirdUid = "thirdUid";
inline constexpr std::string_view isSocialLogin = "isSocialLogin";
}  // namespace archiveKey
/// The login platform of the device and own accounts.
inline constexpr std::string_view kRevezar = "revezar";

class SdkAction {
public:
    SdkAction(SdkContext& context, TobrinAction& accounts) : ctx_(context), accounts_(accounts) {}
    SdkAction(const SdkAction&) = delete;
    SdkAction& operator=(const SdkAction&) = delete;

    /// The network modules, for the fresh sign-in of a failed bind query and the logout of a refused login.
    void setSocialModules(SocialModules* modules) { social_ = modules; }

    /// The channel login, once an adapter stored the channel's uid.
    void sdkThirdLogin();
    /// The user-centre step after a network's sign-in set the login platform and the network uid.
    void socialLogin();
    /// Whether the stored social account is bound; without a stored uid, or when refused, a fresh sign-in instead.
    void isBindSocialAccount(Callback<const json::object&> callback);
    /// The networks bound to the logged-in account.
    void getUidBindData(Callback<const json::array&> callback);

    /// Forgets the stored social login: the archive returns to the device account.
    void resetToDevice();

private:
    struct Outcome {
        std::function<void(const json::object&)> accepted;
        std::function<void(const json::object&)> refused;
    };
    void send(json::object data, Outcome outcome);
    void thirdLoginRefused(const json::object& answer);
    void socialLoginRefused(const json::object& answer);
    void bindAnswer(const json::object& answer);
    void takeBound(const json::object& answer);
    void bindRefused(const json::object& answer);
    /// Stores the answer as the logged-in account with the uid as its name, and remembers the login.
    void takeLogin(const json::object& answer, const std::string& account);
    void statistics(const json::object& answer) const;
    void freshSignIn();
    std::string platform() const;
    std::string thirdUid() const;
    void toast(std::string_view text) const;

    SdkContext& ctx_;
    TobrinAction& accounts_;
    SocialModules* social_ = nullptr;
    Lifetime life_;
};

}  // namespace ost::sdks
