#include "sdks/social/socialModules.hpp"

#include "platform/native/native_bridge.hpp"
#include "sdks/action/sdkAction.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

using platform::NativeLoginResult;
using LoginDone = Callback<const NativeLoginResult&>;

constexpr double kFacebookSpinnerMs = 1000;

// What every network shares: its tracking events and the hand-over to the user centre.
class Network : public SocialNetwork {
public:
    Network(std::string name, const SocialDeps& deps) : name_(std::move(name)), deps_(deps) {}

protected:
    SdkContext& ctx() const { return deps_.ctx; }
    platform::NativeBridge& bridge() const { return deps_.ctx.core.services.bridge; }
    LoginDone answer(std::function<void(const NativeLoginResult&)> fn) const { return LoginDone(fn, deps_.owner); }
    void started() const {
        ctx().core.ads.ADcustom(
            {.eventId = "event_11", .eventName = "社交账号登录开始", .extData = json::value(name_)});
    }
    void signedIn(const std::string& uid, const std::string& account = {}) const {
        ctx().core.ads.ADcustom(
            {.eventId = "event_12", .eventName = "社交账号登录结束", .extData = json::value(name_)});
        ctx().core.config.setLoginPlatform(name_);
        ctx().core.state.setThirdUid(uid);
        if (!account.empty()) ctx().core.state.setThirdAccount(account);
        deps_.action.socialLogin();
    }
    void toastKey(std::string_view key) const { ctx().core.services.ui.toast(ctx().text(key)); }
    bool binding() const { return ctx().core.state.getSocialLoginType() == "bind"; }
    // A sign-in that fails while the player binds this network is answered as a refused bind: the state message and
    // an alert that stays until closed, so the player reads that the bind, not a login, failed.
    void refuseBind() const {
        toastKey("bindFail");
        ctx().core.services.ui.enterAlert(ctx().text("bindFail"));
    }

    std::string name_;
    SocialDeps deps_;
    bool pending_ = false;
};

class Facebook : public Network {
public:
    using Network::Network;
    void login(bool isChange) override {
        auto& ui = ctx().core.services.ui;
        ui.showLoading();
        ctx().core.services.timers.after(kFacebookSpinnerMs, [&ui] { ui.hideLoading(); });
        started();
        isChange_ = isChange;
        pending_ = true;
        if (bridge().has("FBLogin"))
            return bridge().FBLogin(answer([this](const NativeLoginResult& r) { onAnswer(r); }));
        // No Facebook on this device: the player is told that the bind or the sign-in failed, not left waiting; a
        // bind as a refused bind is answered, with the state message and an alert that stays until closed.
        pending_ = false;
        ui.hideLoading();
        if (binding()) return refuseBind();
        toastKey("facebookAuth");
    }
    bool hasLogout() const override { return true; }
    void logout() override {
        if (bridge().has("FBLogout")) bridge().FBLogout();
    }
    bool hasSocialFunc() const override { return true; }
    void socialFunc(const SocialFuncArgs& args) override {
        if (args.funcName != "share" || !bridge().has("FBShare")) return;
        std::string link;
        if (const auto* v = args.shareParams.if_contains("link")) jsondetail::readString(*v, link);
        bridge().FBShare(args.shareType, link);
    }

private:
    void onAnswer(const NativeLoginResult& r) {
        ctx().core.services.ui.hideLoading();
        if (r.succeeded()) {
            if (!pending_) return;  // a second success for one login
            pending_ = false;
            signedIn(r.uid);
            return;
        }
        if (isChange_) {
            if (r.statusCode == "2")
                ctx().core.services.ui.confirmAlert(ctx().text("facebookAuth"),
                                                    Callback<>([this] { login(isChange_); }, deps_.owner));
            return;
        }
        ctx().core.config.setLoginPlatform(std::string(kRevezar));
        deps_.deviceLogin();
    }
    bool isChange_ = false;
};

class Google : public Network {
public:
    using Network::Network;
    void login(bool) override {
        started();
        pending_ = true;
        ctx().core.services.ui.showLoading();
        bridge().googleLogin(answer([this](const NativeLoginResult& r) {
            if (!pending_) return;  // only the first answer of a login counts
            pending_ = false;
            ctx().core.services.ui.hideLoading();
            if (r.succeeded())
                signedIn(r.uid, r.email);
            else if (binding())
                refuseBind();
            else
                toastKey("googleLoginFail");
        }));
    }
    bool hasLogout() const override { return true; }
    void logout() override { bridge().googleLogout(); }
};

// Huawei and OPPO builds sign in through the bridge's plain `login`; Huawei counts only the first answer.
class ChannelNetwork : public Network {
public:
    ChannelNetwork(std::string name, const SocialDeps& deps, bool firstAnswerOnly, bool withLogout)
        : Network(std::move(name), deps), firstOnly_(firstAnswerOnly), withLogout_(withLogout) {}
    void login(bool) override {
        started();
        pending_ = true;
        bridge().login(answer([this](const NativeLoginResult& r) {
            if (firstOnly_ && !pending_) return;
            pending_ = false;
            if (r.succeeded()) signedIn(r.userId);
        }));
    }
    bool hasLogout() const override { return withLogout_; }

private:
    bool firstOnly_;
    bool withLogout_;
};

class Twitter : public Network {
public:
    using Network::Network;
    void login(bool) override {
        started();
        bridge().twitterLogin(answer([this](const NativeLoginResult& r) {
            // An answer without a uid proves no identity: nothing is sent.
            if (!r.uid.empty()) signedIn(r.uid, r.uname);
        }));
    }
};

class Vkontakte : public Network {
public:
    using Network::Network;
    void login(bool) override {
        started();
        if (!bridge().has("vklogin")) return;
        bridge().vklogin(answer([this](const NativeLoginResult& r) {
            if (r.succeeded()) signedIn(r.uid);
        }));
    }
    bool hasLogout() const override { return true; }
    void logout() override {
        if (bridge().has("vklogout")) bridge().vklogout();
    }
};

// Game Center is a service of Apple's platforms; this platform has no game network, so every sign-in fails as one
// without a player record.
class Apple : public Network {
public:
    using Network::Network;
    void login(bool) override {
        started();
        toastKey("gameCenterLoginFail");
    }
};

}  // namespace

std::unique_ptr<SocialNetwork> makeSocialNetwork(std::string_view name, const SocialDeps& deps) {
    const std::string n(name);
    if (name == "facebook") return std::make_unique<Facebook>(n, deps);
    if (name == "google") return std::make_unique<Google>(n, deps);
    if (name == "huawei") return std::make_unique<ChannelNetwork>(n, deps, true, true);
    if (name == "oppo") return std::make_unique<ChannelNetwork>(n, deps, false, false);
    if (name == "twitter") return std::make_unique<Twitter>(n, deps);
    if (name == "vkontakte") return std::make_unique<Vkontakte>(n, deps);
    if (name == "apple") return std::make_unique<Apple>(n, deps);
    return nullptr;
}

SocialModules::SocialModules(SdkContext& ctx, SdkAction& action, std::function<void()> deviceLogin)
    : ctx_(ctx), action_(action), deviceLogin_(std::move(deviceLogin)) {}

SocialNetwork* SocialModules::module(std::string_view name) {
    if (auto it = modules_.find(name); it != modules_.end()) return it->second.get();
    auto made = makeSocialNetwork(name, {ctx_, action_, deviceLogin_, life_.owner()});
    if (!made) return nullptr;
    return modules_.emplace(std::string(name), std::move(made)).first->second.get();
}

void SocialModules::login(std::string_view name, bool isChange) {
    if (auto* m = module(name)) m->login(isChange);
}

void SocialModules::logout(std::string_view name) {
    if (auto* m = module(name); m && m->hasLogout()) m->logout();
}

}  // namespace ost::sdks
