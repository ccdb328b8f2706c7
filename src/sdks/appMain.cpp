#include "sdks/appMain.hpp"

#include <algorithm>

#include "sdks/action/sdkAction.hpp"
#include "sdks/action/tobrinAction.hpp"
#include "sdks/sdkContext.hpp"
#include "sdks/social/socialModules.hpp"

namespace ost::sdks {
namespace {

std::vector<double> versionList(const std::string& text) {
    std::vector<double> out;
    const auto v = parseJson(text);
    if (!v || !v->is_array()) return out;
    for (const auto& e : v->get_array()) {
        double d = 0;
        if (jsondetail::readNumber(e, d)) out.push_back(d);
    }
    return out;
}

}  // namespace

void AppMain::init(std::function<void()> adapterStart) {
    ctx_.core.ads.ADcustom({.eventId = "event_7", .eventName = "获取用户中心路由开始"});
    ctx_.core.route.getServerList(Callback<const RouteInfo&>(
        [this, adapterStart](const RouteInfo&) { afterRoute(adapterStart); }, life_.owner()));
}

void AppMain::afterRoute(const std::function<void()>& adapterStart) {
    ctx_.core.ads.ADcustom({.eventId = "event_8", .eventName = "获取用户中心路由结束"});
    ctx_.views.initStack();
    if (!ctx_.core.config.getLocalSocialLogin()) {
        adapterStart();
        return;
    }
    const auto platform = ctx_.archive.getLgoinPlatform();
    if (platform != kRevezar) {
        storedSocial(platform, adapterStart);
        return;
    }
    if (ctx_.core.config.getIsAuthRegister()) {
        ctx_.core.ads.ADcustom({.eventId = "event_9", .eventName = "设备号登陆开始"});
        deviceLogin();
        return;
    }
    adapterStart();
}

void AppMain::storedSocial(const std::string& platform, const std::function<void()>& adapterStart) {
    const auto apps = ctx_.core.config.getAppIdList();
    const bool listed = std::find(apps.begin(), apps.end(), ctx_.core.config.getAppId()) != apps.end();
    const bool asks = platform == "facebook" || platform == "vkontakte";
    if (!listed || !asks || ctx_.archive.integer(archiveKey::isSocialLogin) == 1) {
        socialResume(platform, adapterStart);
        return;
    }
    action_.isBindSocialAccount(Callback<const json::object&>(
        [this, platform, adapterStart](const json::object& answer) {
            if (integerField(answer, "IsEqual") == 0)
                socialResume(platform, adapterStart);
            else
                choose(platform, adapterStart);
        },
        life_.owner()));
}

void AppMain::choose(const std::string& platform, const std::function<void()>& adapterStart) {
    const auto owner = life_.owner();
    ctx_.views.choosePrompt(platform,
                            Callback<>(
                                [this, platform, adapterStart] {
                                    socialResume(platform, adapterStart);
                                    ctx_.archive.set(1, archiveKey::isSocialLogin);
                                },
                                owner),
                            Callback<>(
                                [this, platform] {
                                    social_.logout(platform);
                                    action_.resetToDevice();
                                    deviceLogin();
                                },
                                owner));
}

void AppMain::socialResume(const std::string& platform, const std::function<void()>& adapterStart) {
    ctx_.core.ads.ADcustom({.eventId = "event_11", .eventName = "社交账号登录开始"});
    ctx_.core.state.setSocialLoginType("login");
    const auto uid = ctx_.archive.text(archiveKey::thirdUid).value_or("");
    if (uid.empty()) {
        // A stored platform that no network module serves cannot sign in again: the adapter's login takes over.
        if (auto* module = social_.module(platform))
            module->login(false);
        else
            adapterStart();
        return;
    }
    ctx_.core.config.setLoginPlatform(platform);
    ctx_.core.state.setThirdUid(uid);
    action_.socialLogin();
}

void AppMain::deviceLogin() {
    accounts_.quickRegister(QuickAnswer(
        [this](const json::object& answer, const std::function<void()>&) {
            ctx_.core.state.getLoginCallback()(fromJson<AccountInfo>(answer));
        },
        life_.owner()));
}

Callback<const AccountInfo&> AppMain::loginCompletion(GameLoginCallback game) {
    return Callback<const AccountInfo&>([this, game](const AccountInfo& info) { complete(info, game); }, life_.owner());
}

void AppMain::complete(const AccountInfo& info, const GameLoginCallback& game) {
    ctx_.core.state.setTobrinAccountInfo(info);
    ctx_.withAdapter("showFAB", [](SdkAdapter& a) { a.showFAB(); });
    const auto owner = life_.owner();
    ctx_.views.cutscene([this, game, owner] {
        ctx_.core.services.timers.after(kCutsceneDelayMs, [this, game, owner] {
            if (!owner.alive()) return;
            ctx_.withAdapter("auth", [](SdkAdapter& a) { a.auth(); });
            game(LoginResult{.isUpdate = updateState()});
        });
    });
}

int AppMain::updateState() const {
    const auto& route = ctx_.core.state.getRoute();
    const auto list = versionList(route ? route->Root.version : std::string());
    double version = 0;
    jsondetail::readNumber(json::value(ctx_.core.config.getVersion()), version);
    return getUpdateState(version, list);
}

}  // namespace ost::sdks
