#pragma once
// The social networks a player may sign in with. Each network wraps its native sign-in and hands the identity to
// the user-centre step; the modules keep their pending marks for as long as this set lives.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "base/lifetime.hpp"

namespace ost::platform {
struct NativeLoginResult;
}

namespace ost::sdks {

struct SdkContext;
class SdkAction;

/// The argument of a network's social function: {funcName "share", shareType, shareParams {link}}.
struct SocialFuncArgs {
    std::string socialName;
    std::string funcName;
    std::string shareType;
    json::object shareParams;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual void login(bool isChange) = 0;
    virtual bool hasLogout() const { return false; }
    virtual void logout() {}
    virtual bool hasSocialFunc() const { return false; }
    virtual void socialFunc(const SocialFuncArgs& args) { (void)args; }
};

/// What a network module needs: the context, the user-centre step and the device login to fall back on.
struct SocialDeps {
    SdkContext& ctx;
    SdkAction& action;
    std::function<void()> deviceLogin;
    Owner owner;
};

/// The network of that name ("apple", "facebook", "google", "huawei", "oppo", "twitter", "vkontakte"); null for an
/// unknown name.
std::unique_ptr<SocialNetwork> makeSocialNetwork(std::string_view name, const SocialDeps& deps);

class SocialModules {
public:
    SocialModules(SdkContext& ctx, SdkAction& action, std::function<void()> deviceLogin);

    /// The network's module, made on first use; null for an unknown name.
    SocialNetwork* module(std::string_view name);
    void login(std::string_view name, bool isChange);
    void logout(std::string_view name);

private:
    SdkContext& ctx_;
    SdkAction& action_;
    std::function<void()> deviceLogin_;
    std::map<std::string, std::unique_ptr<SocialNetwork>, std::less<>> modules_;
    Lifetime life_;
};

}  // namespace ost::sdks
