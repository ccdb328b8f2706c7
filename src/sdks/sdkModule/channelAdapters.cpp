#include "sdks/sdkModule/channelAdapters.hpp"

#include <cstdio>

#include "sdks/action/sdkAction.hpp"
#include "sdks/sdkContext.hpp"
#include "sdks/sdkModule/sdkStore.hpp"

namespace ost::sdks {
namespace {

constexpr std::string_view kNetworkFailed = "网络连接失败, 请稍候再试";
constexpr std::string_view kSubmitted = "订单已提交，如充值成功后未到账，请点击“重新验证";
constexpr std::int64_t kHuaweiLoggedOut = 3, kHuaweiNetwork = 7002, kBilibiliLogout = 1001;
constexpr std::int64_t kUcReady = 0, kUcLoggedIn = 1, kUcSubmitted = 2;

/// A role's number as a channel takes it: absent (empty) while the game has not given it.
std::string roleNumber(double v) { return v == 0 ? std::string() : amountText(v); }

std::string twoDecimals(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

}  // namespace

SdkChannel::SdkChannel(AdapterDeps deps, const ChannelRow& row) : AdapterBase(deps, {}), row_(row) {}

bool SdkChannel::has(std::string_view operation) const {
    if (operation == "pay") return true;
    for (const auto op : row_.offered)
        if (op == operation) return true;
    return false;
}

std::string SdkChannel::value(ChannelArg arg, const json::object& order, std::string_view literal) const {
    const auto records = purchaseRecords(ctx());
    const auto& item = records.item;
    const auto& role = records.role;
    const auto plain = records.serverId + "|" + role.roleId + "|" + item.productId;
    const auto& server = state().getServerInfo();
    switch (arg) {
        case ChannelArg::Literal:
            return std::string(literal);
        case ChannelArg::PProductId:
            return "P" + item.productId;
        case ChannelArg::ProductId:
            return item.productId;
        case ChannelArg::ProductName:
            return item.productName;
        case ChannelArg::Subject:
            return "购买1个" + item.productName;
        case ChannelArg::IapId:
            return item.iapId;
        case ChannelArg::Amount:
            return amountText(item.amount);
        case ChannelArg::AmountFen:
            return fenText(item.amount);
        case ChannelArg::AmountTen:
            return amountText(item.amount * 10);
        // Two decimals: 6 is written "6.00" and 4.99 stays "4.99".
        case ChannelArg::AmountDecimals:
            return twoDecimals(item.amount);
        case ChannelArg::ExamountFen:
            return fenText(item.examount);
        case ChannelArg::Attach: {
            const auto& attach = state().getSDKAttach();
            if (!attach) return {};
            std::string text;
            jsondetail::readString(*attach, text);
            return text;
        }
        case ChannelArg::ThirdUid:
            return state().getThirdUid().value_or("");
        case ChannelArg::RoleId:
            return role.roleId;
        case ChannelArg::RoleName:
            return role.roleName;
        case ChannelArg::RoleLv:
            return roleNumber(double(role.roleLv));
        case ChannelArg::RoleVip:
            return roleNumber(double(role.roleVip));
        case ChannelArg::RoleGold:
            return roleNumber(role.roleGold);
        case ChannelArg::RoleCreateTime:
            return roleNumber(double(role.roleCreateTime));
        case ChannelArg::ServerId:
            return records.serverId;
        case ChannelArg::ServerName:
            return server ? server->name : std::string();
        case ChannelArg::SyncUrl:
            return operateUrl("sync");
        case ChannelArg::CusInfo:
            switch (row_.cusForm) {
                case CusForm::Plain:
                    return plain;
                case CusForm::ServerProduct:
                    return records.serverId + "_" + item.productId;
                case CusForm::ServerRole:
                    return records.serverId + "|" + role.roleId;
                case CusForm::JsonRecord:
                    return dumpJson(json::object{{"cusInfo", plain}});
            }
            return plain;
        case ChannelArg::CusInfoApp:
            return plain + "|" + config().appText();
        case ChannelArg::CusInfoApp2:
            return plain + "|" + config().appText() + "|" + item.iapId;
        case ChannelArg::Type:
            return std::string(literal);
        case ChannelArg::OrderId:
            return textField(order, "orderId");
        case ChannelArg::OrderInfo: {
            const auto* info = order.if_contains("orderInfo");
            if (!info) return {};
            return info->is_string() ? std::string(info->get_string()) : dumpJson(*info);
        }
        case ChannelArg::Sign:
            return textField(order, "sign");
        case ChannelArg::Data:
            return textField(order, "data");
        case ChannelArg::Timestamp:
            return textField(order, "timestamp");
        case ChannelArg::CreateTime:
            return textField(order, "createTime");
    }
    return {};
}

// ---- Login

void SdkChannel::init(int) {
    auto& timers = ctx().core.services.timers;
    auto& ui = ctx().core.services.ui;
    // The loading mark for the row's pause, then the login.
    const auto loginAfterLoading = [this, &ui, &timers] {
        ui.showLoading();
        const auto later = owned([this] {
            ctx().core.services.ui.hideLoading();
            login(0);
        });
        timers.after(row_.startDelayMs, [later] { later(); });
    };
    switch (row_.start) {
        case LoginStart::AtOnce:
            return login(0);
        case LoginStart::AfterLoading:
            return loginAfterLoading();
        case LoginStart::AfterInit:
            bridge().channel("init", {}, owned<const platform::PaymentResult&>([this](const json::object& e) {
                                 if (status(e) == 0) login(0);
                             }));
            return loginAfterLoading();
        case LoginStart::InitThenLater: {
            bridge().channel("init", {}, {});
            const auto later = owned([this] { login(0); });
            timers.after(row_.startDelayMs, [later] { later(); });
            return;
        }
        case LoginStart::Native:
            if (!config().getLocalSocialLogin()) nativeLogin();
            return;
        case LoginStart::ChoiceBox:
            ui.showLoading();
            [[fallthrough]];
        case LoginStart::InitListener:
            bridge().channel("init", {},
                             owned<const platform::PaymentResult&>([this](const json::object& e) { deleInit(e); }));
            return;
    }
}

void SdkChannel::login(int) { nativeLogin(); }

void SdkChannel::nativeLogin() {
    bridge().channel("login", row_.loginArgs,
                     owned<const platform::PaymentResult&>([this](const json::object& e) { deleLogin(e); }));
}

void SdkChannel::deleLogin(const json::object& event) {
    const auto code = status(event);
    if (row_.start == LoginStart::Native) {  // the channel whose login the adapter calls itself
        if (code == 0) {
            if (loggedIn_) return;
            ctx().core.services.ui.hideLoading();
            return loggedIn(textField(event, "userId"));
        }
        if (code == kHuaweiLoggedOut) {
            logout();
            return nativeLogin();
        }
        if (code == kHuaweiNetwork) {
            ctx().core.services.ui.hideLoading();
            ctx().views.buttonAlert(kNetworkFailed, text("reconnect"), owned([this] { nativeLogin(); }));
            return;
        }
        return nativeLogin();
    }
    if (code == 0) {
        if (row_.name == "mi") {
            const auto type = textField(event, "accType");
            if (type == "4") state().setThirdAccType("mi");
            if (type == "9") state().setThirdAccType("visitor");
            sessionId_ = textField(event, "sessionId");
        }
        if (row_.name == "kuaikan") ctx().core.services.ui.hideLoading();
        if (row_.validation == Validation::Token) return loginCheck(event);
        if (row_.validation == Validation::TokenAndUid) return verifyToken(event);
        if (!row_.attachField.empty()) state().setSDKAttach(json::string(textField(event, row_.attachField)));
        return loggedIn(textField(event, row_.uidField));
    }
    const auto alert = [this](std::string message) {
        ctx().views.buttonAlert(message, text("reconnect"), owned([this] { login(0); }));
    };
    switch (row_.retry) {
        case LoginRetry::Again:
            return login(0);
        case LoginRetry::AgainOn1:
            if (code == 1) login(0);
            return;
        case LoginRetry::LogoutOn1:
            return code == 1 ? logout() : login(0);
        case LoginRetry::Nothing:
            return;
        case LoginRetry::Alert:
            return alert(std::string(kLoginFailed));
        case LoginRetry::AlertWithCode:
            if (code == kBilibiliLogout) return logout();
            return alert(std::string(kLoginFailed) + "(" + std::to_string(code) + ")");
    }
}

void SdkChannel::loginCheck(const json::object& event) { validate(event); }
void SdkChannel::verifyToken(const json::object& event) { validate(event); }

void SdkChannel::validate(const json::object& event) {
    FormFields body{{"token", textField(event, row_.tokenField)}};
    if (row_.validation == Validation::TokenAndUid) body.emplace_back("uid", textField(event, "uid"));
    const auto retry =
        owned([this] { ctx().views.buttonAlert(kLoginFailed, text("reconnect"), owned([this] { login(0); })); });
    ctx().core.services.ui.showLoading();
    CentrePost post{.operation = "token",
                    .body = formText(body),
                    .ok = owned<const json::object&>([this, event, retry](const json::object& answer) {
                        const auto uid = row_.validation == Validation::TokenAndUid ? textField(event, "uid")
                                                                                    : textField(answer, "userId");
                        // A check that names no user logs nobody in.
                        if (uid.empty()) return retry();
                        if (!row_.attachField.empty())
                            state().setSDKAttach(json::string(textField(event, row_.attachField)));
                        loggedIn(uid);
                    }),
                    .refused = owned<const json::object&>([retry](const json::object&) { retry(); })};
    // A check that never arrived: the transport's own alert resends it where the channel wants that.
    if (row_.validation == Validation::TokenAndUid)
        post.alertOnFailure = true;
    else
        post.failed = retry;
    postCentre(std::move(post));
}

void SdkChannel::loggedIn(const std::string& uid) {
    if (row_.loggedInOnce && loggedIn_) return;
    state().setThirdUid(uid);
    sdkAction().sdkThirdLogin();
    loggedIn_ = true;
    if (row_.name == "tencent") inventory();
}

void SdkChannel::deleInit(const json::object& event) {
    const auto code = status(event);
    if (row_.start == LoginStart::ChoiceBox) {
        ctx().core.services.ui.hideLoading();
        if (code == 1 || code == 2) {
            standardHideFAB();
            if (!choiceShown_) loginChoice();
        } else if (code == 0) {
            if (choiceShown_) ctx().views.closeLoginChoice();
            choiceShown_ = false;
            if (loggedIn_) return;
            state().setTencentAuth(event);
            loggedIn(textField(event, "uid"));
        }
        return;
    }
    if (code == kUcReady) return nativeLogin();
    if (code == kUcLoggedIn) return loginCheck(event);
    if (code == kUcSubmitted) {
        ctx().core.services.ui.toast(kSubmitted);
        onPaid({{"statusCode", 0}, {"orderId", textField(event, "orderId")}});
    }
}

// The choice between the two accounts of the platform; each choice starts that login, the close mark brings the
// floating button back.
void SdkChannel::loginChoice() {
    choiceShown_ = true;
    const auto choose = [this](const char* account) {
        return owned([this, account] {
            choiceShown_ = false;
            loggedIn_ = false;
            ctx().core.services.ui.showLoading();
            bridge().channel("login", {account}, {});
        });
    };
    ctx().views.loginChoice(choose("1"), choose("2"), owned([this] {
                                choiceShown_ = false;
                                showFAB();
                            }));
}

void SdkChannel::logout() {
    if (row_.name == "tencent") return;
    loggedIn_ = false;
    standardLogout();
}

// ---- Payment

void SdkChannel::pay() {
    if (row_.name == "tencent") {
        if (verifyPending()) return;
        ctx().core.services.ui.showLoading();
        nativePay({});
        ctx().core.services.ui.hideLoading();
        return;
    }
    if (row_.name == "oppo" && config().getISOVERSEASVS() && value(ChannelArg::Attach).empty()) {
        bridge().channel("login", {}, owned<const platform::PaymentResult&>([this](const json::object& e) {
                             if (status(e) != 0) return;
                             state().setSDKAttach(json::string(textField(e, "userId")));
                             nativePay({});
                         }));
        return;
    }
    if (row_.order.empty()) return nativePay({});
    FormFields body;
    for (const auto& field : row_.order) body.emplace_back(field.key, value(field.arg, {}, field.literal));
    CentrePost post{.operation = "order",
                    .body = formText(body),
                    .ok = owned<const json::object&>([this](const json::object& answer) { nativePay(answer); }),
                    .refused = owned<const json::object&>([](const json::object&) {})};
    if (row_.orderFormHeader) post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    if (row_.orderResend)
        post.alertOnFailure = true;
    else if (row_.orderFailAlert)
        post.failed = owned([this] { ctx().views.buttonAlert(kNetworkFailed, text("reconnect"), [] {}); });
    else
        post.failed = owned([] {});
    if (row_.orderLoading) ctx().core.services.ui.showLoading();
    postCentre(std::move(post));
}

void SdkChannel::nativePay(const json::object& order) {
    bool other = false;
    if (row_.variant == PayVariant::NativePriceList) other = bridge().has("getRemoteIAPList");
    if (row_.variant == PayVariant::Overseas) other = config().getISOVERSEASVS();
    platform::PaymentArgs args;
    for (const auto arg : other ? row_.variantPay : row_.pay) args.push_back(value(arg, order));
    // uc reports the payment at its init listener.
    if (row_.start == LoginStart::InitListener) return bridge().pay(std::move(args), {});
    bridge().pay(std::move(args),
                 owned<const platform::PaymentResult&>([this](const json::object& result) { onPaid(result); }));
}

void SdkChannel::onPaid(const json::object& result) {
    const auto code = status(result);
    if (code == 0) iapCallback({.statusCode = 0, .orderId = textField(result, "orderId")});
    if (!row_.afterIap) return;
    std::string message;
    if (code != 0) {
        event("event_28", "充值失败", currentRoleId(ctx()));
        message = textField(result, "msg");
        if (message.empty()) message = "充值失败";
    }
    afterIapCallback({.msg = message, .isError = code != 0, .info = message, .statusCode = code});
}

bool SdkChannel::verifyPending() { return bridge().verifyOrder(); }

void SdkChannel::inventory() {
    if (bridge().has("inventory")) bridge().inventory({}, {});
}

// ---- Services

void SdkChannel::endLater() {
    const auto later = owned([this] { quit(); });
    ctx().core.services.timers.after(kEndDelayMs, [later] { later(); });
}

void SdkChannel::appExit() {
    if (row_.exitWhenPresent && !bridge().has("exit")) return;
    const auto onExit = [this](auto rule) {
        return owned<const platform::PaymentResult&>([this, rule](const json::object& r) { rule(status(r)); });
    };
    switch (row_.exit) {
        case ExitFlow::None:
            return;
        case ExitFlow::EndOn2:
            return bridge().channel("exit", {}, onExit([this](std::int64_t code) {
                                        if (code == 2) endLater();
                                    }));
        case ExitFlow::QuitOn0:
            return bridge().channel("exit", {}, onExit([this](std::int64_t code) {
                                        if (code == 0) quit();
                                    }));
        case ExitFlow::Plain:
            return bridge().channel("exit", {}, {});
        case ExitFlow::EndOn0:
            return bridge().channel("exit", {}, onExit([this](std::int64_t code) {
                                        if (code == 0) endLater();
                                    }));
        case ExitFlow::SdkAlert:
            return exitConfirmation();
        case ExitFlow::FixedAlert:
            ctx().views.nativeAlert({.title = "提示",
                                     .message = "要退出游戏吗?",
                                     .confirm = "确定",
                                     .cancel = "取消",
                                     .listener = owned<std::string_view, int>([this](std::string_view a, int button) {
                                         if (a == "clicked" && button == 1) quit();
                                     })});
            return;
        case ExitFlow::SdkAlertNative: {
            auto native = [this, onExit] {
                bridge().channel("exit", {}, onExit([this](std::int64_t code) {
                                     if (code == 0) endLater();
                                 }));
            };
            if (!config().getISOVERSEASVS()) return native();
            ctx().views.nativeAlert({.title = text("prompt"),
                                     .message = text("exit"),
                                     .confirm = text("confirm"),
                                     .cancel = text("cancel"),
                                     .listener = owned<std::string_view, int>([native](std::string_view a, int button) {
                                         if (a == "clicked" && button == 1) native();
                                     })});
            return;
        }
    }
}

void SdkChannel::showFAB() {
    if (row_.name == "baidu") return bridge().channel("toolbar", {"1"}, {});
    ctx().views.showFab(owned([this] {
        standardHideFAB();
        loginChoice();
    }));
}

void SdkChannel::hideFAB() {
    if (row_.name == "baidu") return bridge().channel("toolbar", {"2"}, {});
    standardHideFAB();
}

void SdkChannel::appSuspend() { standardHideFAB(); }

void SdkChannel::appResume() {
    if (!choiceShown_) showFAB();
}

void SdkChannel::auth() {
    auto setAdult = [this](std::int64_t v) { state().setIsAdult(v); };
    switch (row_.auth) {
        case AuthFlow::None:
            return;
        case AuthFlow::Anti360:
            bridge().channel("anti360", {value(ChannelArg::Attach), value(ChannelArg::ThirdUid)},
                             owned<const platform::PaymentResult&>([this, setAdult](const json::object& e) {
                                 const auto code = status(e);
                                 if (code == 1) setAdult(2);
                                 if (code == 2) setAdult(1);
                                 if (code == 0) bridge().channel("register360", {value(ChannelArg::ThirdUid)}, {});
                             }));
            return;
        case AuthFlow::Status2Adult:
            bridge().channel("auth", {}, owned<const platform::PaymentResult&>([setAdult](const json::object& e) {
                                 setAdult(status(e) == 2 ? 1 : 2);
                             }));
            return;
        case AuthFlow::IsAdultField:
            bridge().channel("auth", {}, owned<const platform::PaymentResult&>([setAdult](const json::object& e) {
                                 setAdult(integerField(e, "IsAdult").value_or(0));
                             }));
            return;
        case AuthFlow::CentreQuery: {
            if (config().getISSDKAUTH()) return;
            postCentre({.operation = "token",
                        .body = formText({{"token", sessionId_}, {"uid", value(ChannelArg::ThirdUid)}}),
                        .ok = owned<const json::object&>([setAdult](const json::object& answer) {
                            const auto adult = integerField(answer, "adult");
                            if (adult == 407) setAdult(1);
                            if (adult == 408) setAdult(2);
                            if (adult == 409) setAdult(0);
                        }),
                        .refused = owned<const json::object&>([](const json::object&) {}),
                        .failed = owned([] {})});
            return;
        }
    }
}

void SdkChannel::submitInfoToSp(const RoleReport& report) {
    if (row_.subData.empty() || !report.type) return;
    const auto type = *report.type;
    if (!row_.subDataEveryType && type != 1 && type != 2) return;
    if (row_.subDataWhenPresent && !bridge().has("subData")) return;
    subData(type);
}

void SdkChannel::subData(std::int64_t type) {
    platform::PaymentArgs args;
    for (const auto arg : row_.subData) args.push_back(value(arg, {}, std::to_string(type)));
    bridge().channel("subData", std::move(args), {});
}

void SdkChannel::statistics(const StatisticsCommand& command) {
    if (row_.spRegisterOnLogin && command.cmd == "spLogin" && bridge().has("spRegister"))
        bridge().spRegister(command.uid);
}

void SdkChannel::getRemoteIAPList() {
    if (!bridge().has("getRemoteIAPList")) return;
    std::string ids;
    for (const auto& id : config().getIAPIdList()) ids.append(ids.empty() ? "" : "|").append(id);
    bridge().getRemoteIAPList(
        {ids}, owned<const platform::PaymentResult&>([this](const json::object& result) {
            if (status(result) != 0) return;
            const auto prices = parseJson(textField(result, "productInfo"));
            if (!prices || !prices->is_object()) return;
            state().setRemoteIAPList(withStorePrices(config().getIAPList(), prices->get_object()));
        }));
}

void SdkChannel::community() {
    if (bridge().has("Community")) bridge().channel("Community", {}, {});
}

}  // namespace ost::sdks
