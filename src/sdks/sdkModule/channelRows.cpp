// The rows of the Chinese Android channels: what each channel's login, order, payment, exit, adult check and role
// data take, in the channel's order and units.

#include "sdks/sdkModule/channelAdapters.hpp"

namespace ost::sdks {
namespace {

using A = ChannelArg;

std::vector<ChannelRow> rows() {
    std::vector<ChannelRow> r;
    r.push_back({.module = "sdks.sdkModule.sdk_360",
                 .name = "360",
                 .offered = {"init", "auth", "submitInfoToSp", "appExit"},
                 .loginArgs = {"0"},
                 .attachField = "authCode",
                 .validation = Validation::Token,
                 .tokenField = "authCode",
                 .pay = {A::PProductId, A::ProductName, A::AmountFen, A::Attach, A::ThirdUid, A::RoleId, A::RoleName,
                         A::ServerId, A::SyncUrl, A::ServerName},
                 .exit = ExitFlow::EndOn2,
                 .auth = AuthFlow::Anti360,
                 .subData = {A::ServerId, A::ServerName, A::RoleId, A::RoleName, A::RoleLv, A::RoleVip, A::Type},
                 .subDataEveryType = true});
    r.push_back({.module = "sdks.sdkModule.sdk_amigo",
                 .name = "amigo",
                 .offered = {"init", "appExit"},
                 .uidField = "uid",
                 .attachField = "payId",
                 .retry = LoginRetry::AgainOn1,
                 .order = {{"userId", A::Attach},
                           {"uid", A::ThirdUid},
                           {"productId", A::ProductId},
                           {"productName", A::ProductName},
                           {"amount", A::Amount},
                           {"sid", A::RoleId},
                           {"serverId", A::ServerId},
                           {"url", A::SyncUrl}},
                 .pay = {A::OrderId, A::OrderInfo},
                 .exit = ExitFlow::QuitOn0});
    r.push_back({.module = "sdks.sdkModule.sdk_baidu",
                 .name = "baidu",
                 .offered = {"init", "showFAB", "hideFAB", "appExit", "auth"},
                 .start = LoginStart::AfterInit,
                 .startDelayMs = 4000,
                 .uidField = "userId",
                 .order = {{"amount", A::Amount}, {"uid", A::ThirdUid}},
                 .orderFormHeader = true,
                 .orderFailAlert = true,
                 .pay = {A::AmountFen, A::ProductName, A::CusInfo, A::ThirdUid, A::OrderId},
                 .exit = ExitFlow::Plain,
                 .auth = AuthFlow::Status2Adult});
    r.push_back({.module = "sdks.sdkModule.sdk_bilibili",
                 .name = "bilibili",
                 .offered = {"init", "logout", "appExit", "submitInfoToSp", "auth"},
                 .uidField = "uid",
                 .attachField = "username",
                 .validation = Validation::TokenAndUid,
                 .tokenField = "token",
                 .retry = LoginRetry::AlertWithCode,
                 .order = {{"amount", A::AmountFen}, {"money", A::AmountTen}},
                 .orderResend = true,
                 .pay = {A::ThirdUid, A::Attach, A::RoleName, A::AmountFen, A::AmountTen, A::ProductName, A::OrderId,
                         A::CusInfo, A::Sign},
                 .exit = ExitFlow::QuitOn0,
                 .exitWhenPresent = true,
                 .auth = AuthFlow::IsAdultField,
                 .subData = {A::RoleName, A::RoleId, A::Type}});
    r.push_back({.module = "sdks.sdkModule.sdk_huawei",
                 .name = "huawei",
                 .offered = {"init", "logout", "submitInfoToSp", "appExit", "getRemoteIAPList"},
                 .start = LoginStart::Native,
                 .uidField = "userId",
                 .loggedInOnce = true,
                 .pay = {A::AmountDecimals, A::ProductName, A::CusInfo},
                 .variant = PayVariant::NativePriceList,
                 .variantPay = {A::IapId, A::CusInfoApp2},
                 .exit = ExitFlow::SdkAlert,
                 .subData = {A::ServerName, A::RoleName, A::RoleLv},
                 .subDataWhenPresent = true});
    r.push_back({.module = "sdks.sdkModule.sdk_iqiyi",
                 .name = "iqiyi",
                 .offered = {"init", "appExit", "submitInfoToSp"},
                 .uidField = "uid",
                 .retry = LoginRetry::AgainOn1,
                 .cusForm = CusForm::ServerProduct,
                 .pay = {A::Amount, A::RoleId, A::ServerId, A::CusInfo},
                 .exit = ExitFlow::Plain,
                 .exitWhenPresent = true,
                 .subData = {A::ServerId, A::Type}});
    r.push_back({.module = "sdks.sdkModule.sdk_kuaikan",
                 .name = "kuaikan",
                 .offered = {"init", "logout", "appExit"},
                 .uidField = "openId",
                 .retry = LoginRetry::LogoutOn1,
                 .order = {{"amount", A::Amount}, {"cusInfo", A::CusInfo}, {"uid", A::ThirdUid}},
                 .pay = {A::OrderId, A::Data, A::Sign},
                 .exit = ExitFlow::FixedAlert});
    r.push_back({.module = "sdks.sdkModule.sdk_lenovo",
                 .name = "lenovo",
                 .offered = {"init", "appExit", "auth"},
                 .start = LoginStart::InitThenLater,
                 .startDelayMs = 2000,
                 .validation = Validation::Token,
                 .tokenField = "token",
                 .retry = LoginRetry::Nothing,
                 .pay = {A::IapId, A::AmountFen, A::CusInfo, A::SyncUrl},
                 .exit = ExitFlow::QuitOn0,
                 .auth = AuthFlow::IsAdultField});
    r.push_back({.module = "sdks.sdkModule.sdk_meitu",
                 .name = "meitu",
                 .offered = {"init", "logout", "appExit", "auth"},
                 .uidField = "uid",
                 .attachField = "token",
                 .retry = LoginRetry::Alert,
                 .cusForm = CusForm::JsonRecord,
                 .order = {{"amount", A::AmountFen},
                           {"cusInfo", A::CusInfo},
                           {"productName", A::ProductName},
                           {"token", A::Attach}},
                 .orderResend = true,
                 .pay = {A::Sign, A::OrderId, A::ProductName, A::AmountFen, A::Attach, A::Timestamp, A::CusInfo},
                 .exit = ExitFlow::EndOn0,
                 .auth = AuthFlow::IsAdultField});
    r.push_back({.module = "sdks.sdkModule.sdk_meizhu",
                 .name = "meizhu",
                 .offered = {"init", "appExit"},
                 .uidField = "userId",
                 .cusForm = CusForm::ServerRole,
                 .order = {{"uid", A::ThirdUid},
                           {"productId", A::ProductId},
                           {"subject", A::Subject},
                           {"body", A::ProductName},
                           {"unit", A::Literal, "个"},
                           {"count", A::Literal, "1"},
                           {"price", A::Amount},
                           {"payType", A::Literal, "0"},
                           {"cusInfo", A::CusInfo}},
                 .pay = {A::ThirdUid, A::ProductId, A::ProductName, A::Subject, A::Amount, A::OrderId, A::Sign,
                         A::CreateTime, A::CusInfo},
                 .exit = ExitFlow::Plain});
    r.push_back(
        {.module = "sdks.sdkModule.sdk_mi",
         .name = "mi",
         .offered = {"init", "appExit", "statistics", "auth"},
         .start = LoginStart::AfterLoading,
         .startDelayMs = 4000,
         .uidField = "uid",
         .pay = {A::Amount, A::CusInfo, A::RoleGold, A::RoleLv, A::RoleVip, A::RoleId, A::RoleName, A::ServerName},
         .variant = PayVariant::Overseas,
         .variantPay = {A::Amount, A::CusInfoApp, A::IapId},
         .afterIap = true,
         .exit = ExitFlow::FixedAlert,
         .auth = AuthFlow::CentreQuery,
         .spRegisterOnLogin = true});
    r.push_back({.module = "sdks.sdkModule.sdk_oppo",
                 .name = "oppo",
                 .offered = {"init", "appExit", "statistics", "auth", "submitInfoToSp", "community"},
                 .uidField = "userId",
                 .attachField = "userId",
                 .retry = LoginRetry::AgainOn1,
                 .pay = {A::AmountFen, A::ProductName, A::SyncUrl, A::CusInfo},
                 .variant = PayVariant::Overseas,
                 .variantPay = {A::ExamountFen, A::ProductName, A::SyncUrl, A::CusInfo},
                 .afterIap = true,
                 .exit = ExitFlow::SdkAlertNative,
                 .auth = AuthFlow::IsAdultField,
                 .subData = {A::ServerId, A::ServerName, A::RoleId, A::RoleName, A::RoleLv, A::RoleVip, A::Type},
                 .subDataEveryType = true,
                 .subDataWhenPresent = true,
                 .spRegisterOnLogin = true});
    r.push_back({.module = "sdks.sdkModule.sdk_tencent",
                 .name = "tencent",
                 .offered = {"init", "logout", "appSuspend", "appResume", "showFAB", "hideFAB", "appExit",
                             "verifyOrder", "inventory", "statistics"},
                 .start = LoginStart::ChoiceBox,
                 .uidField = "uid",
                 .loggedInOnce = true,
                 .pay = {A::AmountTen, A::ProductId, A::ServerId, A::RoleId},
                 .exit = ExitFlow::FixedAlert,
                 .spRegisterOnLogin = true});
    r.push_back(
        {.module = "sdks.sdkModule.sdk_uc",
         .name = "uc",
         .offered = {"init", "submitInfoToSp"},
         .start = LoginStart::InitListener,
         .validation = Validation::Token,
         .tokenField = "sid",
         .order = {{"url", A::SyncUrl}, {"accountId", A::ThirdUid}, {"amount", A::Amount}, {"cusInfo", A::CusInfo}},
         .orderFailAlert = true,
         .orderLoading = false,
         .pay = {A::Amount, A::CusInfo, A::ThirdUid, A::OrderId, A::Sign, A::SyncUrl},
         .subData = {A::RoleId, A::RoleName, A::RoleLv, A::RoleCreateTime, A::ServerId, A::ServerName}});
    r.push_back(
        {.module = "sdks.sdkModule.sdk_vivo",
         .name = "vivo",
         .offered = {"init", "appExit", "statistics"},
         .uidField = "uid",
         .retry = LoginRetry::AgainOn1,
         .order =
             {{"productName", A::ProductName}, {"url", A::SyncUrl}, {"amount", A::AmountFen}, {"cusInfo", A::CusInfo}},
         .pay = {A::OrderId, A::Sign, A::ProductName, A::AmountFen, A::RoleId, A::ServerName, A::RoleName, A::CusInfo},
         .exit = ExitFlow::FixedAlert,
         .spRegisterOnLogin = true});
    return r;
}

}  // namespace

std::span<const ChannelRow> channelRows() {
    static const std::vector<ChannelRow> all = rows();
    return all;
}

const ChannelRow* channelRow(std::string_view module) {
    for (const auto& row : channelRows())
        if (row.module == module) return &row;
    return nullptr;
}

}  // namespace ost::sdks
