#include "sdks/sdkModule/sdkQq.hpp"

#include "base/codings.hpp"
#include "frame/tools/clock.hpp"
#include "frame/utils/stringUtils.hpp"
#include "sdks/action/sdkAction.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

/// The non-empty runs between the separators.
std::vector<std::string> runs(std::string_view text, std::string_view by) {
    auto parts = frame::stringUtils::split(text, by);
    std::erase_if(parts, [](const std::string& p) { return p.empty(); });
    return parts;
}

}  // namespace

json::object qqAttachOf(std::string_view text) {
    json::object record;
    for (const auto& piece : runs(text, ",")) {
        const auto parts = runs(piece, "=");
        if (parts.size() >= 2) record[parts[0]] = parts[1];
    }
    return record;
}

int qqDomainOf(std::string_view pid) { return pid == "13" || pid == "19" || pid == "20" ? 10 : 1; }

std::string_view qqChannelOf(std::string_view pid) {
    static constexpr std::pair<std::string_view, std::string_view> kChannels[] = {
        {"1", "union"},          {"7", "union"},          {"15", "union"},         {"2", "3366"},
        {"6", "union-10224-97"}, {"8", "qzone"},          {"9", "union-10029-82"}, {"10", "website"},
        {"13", "qqgame"},        {"19", "qqgame"},        {"20", "qqgame"},        {"14", "union-10153-1"},
        {"16", "union-10215-1"}, {"17", "union-10210-1"}, {"18", "union-10194-1"}, {"1001", "qq_pc"},
    };
    for (const auto& [id, name] : kChannels)
        if (id == pid) return name;
    return "qzone";
}

SdkQq::SdkQq(AdapterDeps deps) : AdapterBase(deps, {"setAttach", "init", "auth", "submitInfoToSp", "statistics"}) {}

std::string SdkQq::field(std::string_view key) const { return textField(attach_, key); }

void SdkQq::setAttach(const json::value& attach) {
    std::string text;
    jsondetail::readString(attach, text);
    attach_ = qqAttachOf(text);
    state().setSDKAttach(attach_);
}

void SdkQq::checkCredentials(Callback<const json::object&> then, Callback<> failed) {
    const auto keep = owned<const json::object&>([this, then](const json::object& answer) {
        auto info = answer;
        for (const auto& [key, value] : attach_)
            if (key != "errCode" && key != "isAdult") info[key] = value;
        state().setThirdUserInfo(info);
        then(info);
    });
    CentrePost post{.operation = "token",
                    .body = formText({{"uid", field("ID")}, {"key", field("Key")}, {"pid", field("PID")}}),
                    .ok = keep,
                    .refused = keep};
    if (failed)
        post.failed = failed;
    else
        post.alertOnFailure = true;
    postCentre(std::move(post));
}

void SdkQq::login(int) {
    state().setThirdUid(field("ID"));
    checkCredentials(owned<const json::object&>([this](const json::object& info) {
                         if (integerField(info, "errCode") != 0) {
                             ctx().core.services.ui.confirmAlert(kExpired, [] {});
                             return;
                         }
                         sdkAction().sdkThirdLogin();
                         refreshLater();
                     }),
                     {});
}

void SdkQq::refreshLater() {
    const auto refresh = owned([this] {
        checkCredentials(owned<const json::object&>([](const json::object&) {}), owned([] {}));
        refreshLater();
    });
    ctx().core.services.timers.after(kRefreshMs, [refresh] { refresh(); });
}

void SdkQq::auth() {
    const auto& info = state().getThirdUserInfo();
    if (!info || !info->is_object()) return;
    if (const auto adult = integerField(info->get_object(), "isAdult")) state().setIsAdult(*adult);
}

void SdkQq::pay() {
    const auto& info = state().getThirdUserInfo();
    const auto code = info && info->is_object() ? integerField(info->get_object(), "errCode") : std::nullopt;
    if (code == 2) return ctx().core.services.ui.confirmAlert(kExpired, [] {});
    if (code != 0) return;
    const auto records = purchaseRecords(ctx());
    FormFields body{{"uid", field("ID")}, {"key", field("Key")}, {"pid", field("PID")}};
    if (attach_.contains("pfkey")) body.emplace_back("pfKey", field("pfkey"));
    body.insert(body.end(), {{"roleId", records.role.roleId},
                             {"serverId", records.serverId},
                             {"amount", amountText(records.item.amount * 10)},
                             {"productId", records.item.productId},
                             {"productName", records.item.productName}});
    if (const auto productImg = resInfo::getProductImg()) body.emplace_back("productImg", *productImg);
    postCentre({.operation = "order",
                .body = formText(body),
                .ok = owned<const json::object&>([this](const json::object& answer) {
                    auto result = bridge().payAtOnce({textField(answer, "tokenId")});
                    result["orderId"] = textField(answer, "orderId");
                    if (status(result) != 0) return;
                    checkCredentials(owned<const json::object&>([](const json::object&) {}), {});
                    iapCallback({.statusCode = 0, .orderId = textField(result, "orderId")});
                }),
                .refused = owned<const json::object&>([](const json::object&) {}),
                .alertOnFailure = true});
}

void SdkQq::submitInfoToSp(const RoleReport& report) {
    if (report.type == 1) {
        statReport("report_login.php", std::nullopt);
        moxieData("login");
    } else if (report.type == 2) {
        statReport("report_register.php", std::nullopt);
        moxieData("regchar");
    }
}

void SdkQq::statistics(const StatisticsCommand& command) {
    if (command.cmd != "spPay") return;
    const auto amount = command.amount.value_or(0);
    statReport("report_recharge.php", fenText(amount));
    moxieData("pay", amountText(amount) + "/0");
}

std::string SdkQq::statAddress(std::string_view page, const std::optional<std::string>& modifyfee) const {
    const auto& settings = config().settings();
    FormFields query{{"version", config().getVersion()},
                     {"appid", settings.qqAppId},
                     {"time", std::to_string(ctx().core.services.clock.wallSeconds())},
                     {"domain", std::to_string(qqDomainOf(field("PID")))}};
    const auto& role = state().getTobrinRole();
    if (role && !role->ServiceId.empty()) query.emplace_back("opuid", role->ServiceId);
    query.emplace_back("opopenid", crypto::urlEncode(field("ID")));
    if (modifyfee) query.emplace_back("modifyfee", *modifyfee);
    return settings.qqStatUrl + "/" + std::string(page) + "?" + formText(query);
}

std::string SdkQq::reportAddress(std::string_view uptype, std::string_view extraInfo) const {
    const auto& settings = config().settings();
    auto url = settings.qqReportUrl + "/" + std::string(uptype) + "/" + settings.qqAppId + "/" +
               std::string(qqChannelOf(field("PID"))) + "/" + crypto::urlEncode(field("ID"));
    if (!extraInfo.empty()) url += "/" + std::string(extraInfo);
    return url;
}

void SdkQq::statReport(std::string_view page, std::optional<std::string> modifyfee) {
    report(statAddress(page, modifyfee), true);
}

void SdkQq::moxieData(std::string_view uptype, std::string_view extraInfo) {
    report(reportAddress(uptype, extraInfo), true);
}

void SdkQq::report(std::string url, bool again) {
    platform::HttpRequest request;
    request.method = "GET";
    request.url = url;
    ctx().core.services.http.request(
        std::move(request), owned<const platform::HttpResponse&>([this, url, again](const platform::HttpResponse& r) {
            if (!r.ok() || !again) return;
            const auto answer = parseJson(r.body);
            const auto* object = answer ? answer->if_object() : nullptr;
            if (!object || integerField(*object, "ret") != 0) report(url, false);
        }));
}

}  // namespace ost::sdks
