/*
 * Signs the player in through a channel or social network, binds such an identity to an account,
 * and answers queries about those bindings. Requests share one send, which pairs an accepted and a
 * refused handler and offers a repeat on network failure. An accepted login first fills the shared
 * state and the archive, then calls the login callback, so that callback can read both. The
 * archived platform and third-party id are what a later binding check or fresh sign-in starts
 * from.
 */
#include "sdks/action/sdkAction.hpp"

#include "sdks/action/tobrinAction.hpp"
#include "sdks/sdkContext.hpp"
#include "sdks/social/socialModules.hpp"

namespace ost::sdks {
namespace {

// A missing or empty "Info" gives the fallback, so a toast built from this has the general error
// text to show.
std::string infoOr(const json::object& answer, const std::string& fallback) {
    const auto info = textField(answer, "Info");
    return info.empty() ? fallback : info;
}

constexpr int kAccStatusDeleting = 10;

}  // namespace

std::string SdkAction::platform() const { return ctx_.core.config.getLoginPlatform().value_or(""); }

std::string SdkAction::thirdUid() const { return ctx_.core.state.getThirdUid().value_or(""); }

void SdkAction::toast(std::string_view text) const { ctx_.core.services.ui.toast(text); }

// Every request here: a network failure offers the same request again.
void SdkAction::send(json::object data, Outcome outcome) {
    SdkRequest request;
    request.data = std::move(data);
    const auto owner = life_.owner();
    request.successListener = Callback<const json::object&>(outcome.accepted, owner);
    request.failListener = Callback<const json::object&>(outcome.refused, owner);
    // Data and outcome are copied into this listener because the request itself is moved away
    // below. The retry passes through send again, so a second network failure offers another one.
    request.netErrorListener = Callback<const platform::HttpResponse&>(
        [this, data = request.data, outcome](const platform::HttpResponse&) {
            ctx_.core.services.ui.netAlert(ctx_.text("appNetError"),
                                           Callback<>([this, data, outcome] { send(data, outcome); }, life_.owner()));
        },
        owner);
    ctx_.core.net.sendUserCenter(std::move(request));
}

void SdkAction::statistics(const json::object& answer) const {
    ctx_.withAdapter("statistics",
                     [&](SdkAdapter& a) { a.statistics({.cmd = "spLogin", .uid = textField(answer, "Uid")}); });
}

// The account name is a parameter since both login paths use the Uid for it, while takeBound reads
// the answer's own Account.
void SdkAction::takeLogin(const json::object& answer, const std::string& account) {
    auto& state = ctx_.core.state;
    const auto info = fromJson<AccountInfo>(answer);
    state.setTobrinToken(info.Token);
    state.setTobrinUid(info.Uid);
    state.setTobrinAccountInfo(info);
    state.setTobrinAccount(account);
    // platform() and thirdUid() read the running config and state; archiving them lets
    // isBindSocialAccount and freshSignIn use them later.
    ctx_.archive.set(json::value(platform()), archiveKey::loginPlatform);
    ctx_.archive.set(json::value(thirdUid()), archiveKey::thirdUid);
}

// Resets the archive alone; the state keeps its values. With the stored id empty,
// isBindSocialAccount goes directly to freshSignIn.
void SdkAction::resetToDevice() {
    ctx_.archive.set(json::value(kRevezar), archiveKey::loginPlatform);
    ctx_.archive.set(json::value(""), archiveKey::thirdUid);
    ctx_.archive.set(0, archiveKey::isSocialLogin);
}

// ---- Channel login

void SdkAction::sdkThirdLogin() {
    auto& config = ctx_.core.config;
    json::object data{{"ActionId", actionInfo::thirdLoginActionId},
                      {"RetailId", config.getRetailId()},
                      {"Account", thirdUid()},
                      {"DeviceType", ctx_.core.tools.getDeviceType()},
                      {"DeviceOs", ctx_.core.tools.getDeviceOS()},
                      {"Platform", platform()}};
    send(std::move(data), {.accepted =
                               [this](const json::object& raw) {
                                   statistics(raw);
                                   takeLogin(raw, textField(raw, "Uid"));
                                   ctx_.views.clearStack();
                                   // The answer is const, so stateIndex is set on a copy before it
                                   // becomes the AccountInfo for the callback.
                                   auto answer = raw;
                                   answer["stateIndex"] = 4;
                                   ctx_.core.state.getLoginCallback()(fromJson<AccountInfo>(answer));
                               },
                           .refused = [this](const json::object& answer) { thirdLoginRefused(answer); }});
}

void SdkAction::thirdLoginRefused(const json::object& answer) {
    toast(ctx_.text("dataError"));
    // An answer without AccStatus also differs from 10 and ends in the plain alert.
    if (integerField(answer, "AccStatus") != kAccStatusDeleting) {
        ctx_.core.services.ui.enterAlert(textField(answer, "Info"));
        return;
    }
    // The id is read once, so the query and the view opened from its answer concern the same
    // account.
    const auto uid = thirdUid();
    accounts_.inquireAccountProtectTimeFunc(
        uid, platform(),
        Callback<const json::object&>(
            [this, uid, answer](const json::object& protect) {
                // Without active protection there is no countdown to show, and the player returns
                // to the choice of entry.
                if (integerField(protect, "isprotect") != 1) {
                    ctx_.views.open("enterWay", {});
                    return;
                }
                ViewOptions options;
                options.account = uid;
                // A missing cdtime counts as 0.
                options.cdtime = integerField(protect, "cdtime").value_or(0);
                // The refused answer is kept whole because it serves as the account info if the
                // view calls this listener, which then finishes the login as sdkThirdLogin does.
                options.listener = [this, answer] {
                    ctx_.views.clearStack();
                    auto refused = answer;
                    refused["stateIndex"] = 4;
                    ctx_.core.state.getLoginCallback()(fromJson<AccountInfo>(refused));
                };
                ctx_.views.open("accountProtect", std::move(options));
            },
            life_.owner()));
}

// ---- Social login and binding

void SdkAction::socialLogin() {
    // An unset type counts as "login".
    const auto type = ctx_.core.state.getSocialLoginType().value_or("login");
    const bool multi = ctx_.core.config.getSocialUidType() == "multi";
    // Outside "multi" mode a type of "bind" does nothing, and "login" uses the channel login. In
    // "multi" mode "bind" binds, and any other type continues to the social login below.
    if (!multi) {
        if (type == "login") sdkThirdLogin();
        return;
    }
    if (type == "bind") {
        const auto current = ctx_.core.state.getTobrinAccountInfo().value_or(AccountInfo{});
        // The user centre checks the account's own password here, as the player typed it.
        send({{"ActionId", actionInfo::bindThirdUidActionId},
              {"ThirdUid", thirdUid()},
              {"UidType", platform()},
              {"Account", current.Account},
              {"Password", current.Password}},
             {.accepted = [this](const json::object& answer) { bindAnswer(answer); },
              .refused = [this](const json::object& answer) { bindRefused(answer); }});
        return;
    }
    send({{"ActionId", actionInfo::getMultiThidUidLogin},
          {"RetailId", ctx_.core.config.getRetailId()},
          {"ThirdUid", thirdUid()},
          {"DeviceType", ctx_.core.tools.getDeviceType()},
          {"DeviceOs", ctx_.core.tools.getDeviceOS()},
          {"UidType", platform()}},
         {.accepted =
              [this](const json::object& answer) {
                  statistics(answer);
                  takeLogin(answer, textField(answer, "Uid"));
                  const auto info = fromJson<AccountInfo>(answer);
                  const auto& social = ctx_.core.state.getSocialLoginCallback();
                  // A registered social callback takes the place of the login callback; one of the
                  // two is called, not both. The state is already filled by takeLogin.
                  if (social)
                      social(info);
                  else
                      ctx_.core.state.getLoginCallback()(info);
              },
          .refused = [this](const json::object& answer) { socialLoginRefused(answer); }});
}

void SdkAction::socialLoginRefused(const json::object& answer) {
    toast(infoOr(answer, ctx_.text("dataError")));
    const auto network = platform();
    // On kRevezar there is no network session to log out of, and the archive keeps its values.
    if (network == kRevezar) return;
    // social_ may be null; the archive is reset either way.
    if (social_) social_->logout(network);
    resetToDevice();
}

void SdkAction::bindAnswer(const json::object& answer) {
    // The alert's button takes over the bound account.
    ctx_.views.buttonAlert(ctx_.text("bindSuccessConnect"), ctx_.text("confirm"),
                           Callback<>([this, answer] { takeBound(answer); }, life_.owner()));
}

void SdkAction::takeBound(const json::object& answer) {
    auto& state = ctx_.core.state;
    const auto info = fromJson<AccountInfo>(answer);
    state.setTobrinToken(info.Token);
    state.setTobrinUid(info.Uid);
    state.setTobrinAccountInfo(info);
    // The bound account keeps its own name from the answer, unlike a login, where the Uid stands
    // in.
    state.setTobrinAccount(textField(answer, "Account"));
    ctx_.archive.set(json::value(platform()), archiveKey::loginPlatform);
    ctx_.archive.set(json::value(thirdUid()), archiveKey::thirdUid);
    const auto& social = state.getSocialLoginCallback();
    if (social)
        social(info);
    else
        state.getLoginCallback()(info);
}

void SdkAction::bindRefused(const json::object& answer) {
    const auto info = infoOr(answer, ctx_.text("dataError"));
    toast(info);
    const bool boundElsewhere = integerField(answer, "social") == 1;
    // The text key is made from the platform, so each network that can be bound needs its own
    // "bind" text. Other refusals repeat the toast's message in the alert.
    ctx_.core.services.ui.enterAlert(boundElsewhere ? ctx_.text("bind" + platform()) : info);
}

void SdkAction::freshSignIn() {
    // socialLogin reads this type, so a "bind" left from earlier must be replaced before the
    // network login starts.
    ctx_.core.state.setSocialLoginType("login");
    if (social_) social_->login(ctx_.archive.text(archiveKey::loginPlatform).value_or(""), false);
}

void SdkAction::isBindSocialAccount(Callback<const json::object&> callback) {
    // The archived id is checked, not the one in the state. If it is empty or refused, a fresh
    // sign-in starts and callback is not called.
    const auto stored = ctx_.archive.text(archiveKey::thirdUid).value_or("");
    if (stored.empty()) {
        freshSignIn();
        return;
    }
    send({{"ActionId", 1204},
          {"ThirdUid", stored},
          {"UidType", ctx_.archive.getLgoinPlatform()},
          {"AppId", ctx_.core.config.getAppId()}},
         {.accepted = [callback](const json::object& answer) { callback(answer); },
          .refused = [this](const json::object&) { freshSignIn(); }});
}

void SdkAction::getUidBindData(Callback<const json::array&> callback) {
    send({{"ActionId", 1205}, {"Uid", ctx_.core.state.getTobrinUid().value_or("")}},
         {.accepted =
              [callback](const json::object& answer) {
                  const auto* list = answer.if_contains("Thirdlist");
                  // A missing or malformed list reaches the caller as an empty array; on a refusal
                  // the caller hears nothing and the player sees a toast.
                  callback(list && list->is_array() ? list->get_array() : json::array{});
              },
          .refused = [this](const json::object& answer) { toast(infoOr(answer, ctx_.text("dataError"))); }});
}

}  // namespace ost::sdks
