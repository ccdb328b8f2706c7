#include "sdks/configs/sdkConfig.hpp"

#include <algorithm>
#include <array>

#include "platform/native/native_bridge.hpp"
#include "sdks/sdkServices.hpp"

namespace ost::sdks {

namespace {

struct AdapterEntry {
    std::string_view retail;
    std::string_view module;
    double testAmount = 0.01;
    int isTobrinAccount = 0;
};

// The adapters of the base configuration, then of the extra one; row "9" of the extra one is the final fallback.
namespace baseConfig {
constexpr std::array SDKMODULES{
    AdapterEntry{"1", "sdks.sdkModule.sdk_apple", 0.01, 1},
    AdapterEntry{"3", "sdks.sdkModule.sdk_apple", 0.01, 1},
    AdapterEntry{"2", "sdks.sdkModule.sdk_google", 0.01, 1},
    AdapterEntry{"4", "sdks.sdkModule.sdk_google", 0.01, 1},
};
}  // namespace baseConfig
namespace extraConfig {
constexpr std::array SDKMODULES{
    AdapterEntry{"5", "sdks.sdkModule.sdk_360", 1},
    AdapterEntry{"7", "sdks.sdkModule.sdk_mi", 1},
    AdapterEntry{"8", "sdks.sdkModule.sdk_uc"},
    AdapterEntry{"9", "sdks.sdkModule.sdk_revezar", 0.01, 1},
    AdapterEntry{"11", "sdks.sdkModule.sdk_tencent", 0.1},
    AdapterEntry{"12", "sdks.sdkModule.sdk_huawei", 1},
    AdapterEntry{"13", "sdks.sdkModule.sdk_lenovo"},
    AdapterEntry{"17", "sdks.sdkModule.sdk_baidu"},
    AdapterEntry{"20", "sdks.sdkModule.sdk_oppo"},
    AdapterEntry{"21", "sdks.sdkModule.sdk_samsung"},
    AdapterEntry{"24", "sdks.sdkModule.sdk_meizhu", 1},
    AdapterEntry{"27", "sdks.sdkModule.sdk_kuaikan", 1},
    AdapterEntry{"31", "sdks.sdkModule.sdk_qq", 1},
    AdapterEntry{"33", "sdks.sdkModule.sdk_bilibili", 1},
    AdapterEntry{"37", "sdks.sdkModule.sdk_meitu"},
    AdapterEntry{"38", "sdks.sdkModule.sdk_vivo"},
    AdapterEntry{"39", "sdks.sdkModule.sdk_onestore"},
    AdapterEntry{"43", "sdks.sdkModule.sdk_iqiyi"},
    AdapterEntry{"44", "sdks.sdkModule.sdk_amigo"},
    AdapterEntry{"49", "sdks.sdkModule.sdk_bazaar"},
    AdapterEntry{"50", "sdks.sdkModule.sdk_flexion"},
    AdapterEntry{"151", "sdks.sdkModule.sdk_flexion"},
    AdapterEntry{"152", "sdks.sdkModule.sdk_flexion"},
};
}  // namespace extraConfig

namespace baseConfig {

constexpr std::array<std::pair<std::string_view, std::int64_t>, 2> CHANNELIDTORETAILID{{
    {"samsungapps", 151},
    {"amazon", 152},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> LANGUAGELMODULES{{
    {"zh-cn", "sdks.language.simplified"},
    {"zh-tw", "sdks.language.traditional"},
    {"tr", "sdks.language.turkish"},
    {"en", "sdks.language.english"},
    {"ja", "sdks.language.japanese"},
    {"ko", "sdks.language.korean"},
    {"ar", "sdks.language.arabic"},
    {"ru", "sdks.language.russia"},
    {"de", "sdks.language.germany"},
    {"fr", "sdks.language.france"},
    {"it", "sdks.language.italy"},
    {"es", "sdks.language.spain"},
    {"pt", "sdks.language.portugal"},
    {"in", "sdks.language.in"},
    {"th", "sdks.language.thailand"},
    {"vi", "sdks.language.vietnamese"},
    {"ms", "sdks.language.malaysian"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> CUSTOMERMODULES{{
    {"aihelp", "sdks.customer.aihelp"},
    {"qiyu", "sdks.customer.qiyu"},
}};

}  // namespace baseConfig

namespace extraConfig {
const std::map<std::int64_t, TobrinIapRow>& TOBRINIAP() {
    static const std::map<std::int64_t, TobrinIapRow> rows{
        {1, {"sdks/image/purchase/1.png", "支付宝", 1}},
        {2, {"sdks/image/purchase/2.png", "微信", 2}},
        {3, {"sdks/image/image/3.png", "银行卡", 3}},
        {6, {"sdks/image/purchase/6.png", "微信", 6}},
    };
    return rows;
}

}  // namespace extraConfig

namespace appConfigTables {
/// LOCALSOCIALLOGIN: resume the stored login at start, by retail id of every application.
const ByAppRetail<bool>& LOCALSOCIALLOGIN() {
    static const ByAppRetail<bool> table{{"0",
                                          {{"0", false},
                                           {"1", true},
                                           {"2", true},
                                           {"3", true},
                                           {"7", false},
                                           {"9", true},
                                           {"12", true},
                                           {"20", true},
                                           {"49", true},
                                           {"50", true},
                                           {"151", true},
                                           {"152", true}}}};
    return table;
}

}  // namespace appConfigTables

namespace socialConfig {
/// The same rows for each of the four applications; no fallback at either level.
const std::map<std::string, std::vector<std::string_view>>& SOCIALMODULE() {
    static const std::map<std::string, std::vector<std::string_view>> rows{
        {"1", {"apple", "facebook", "vkontakte"}},    {"3", {"apple", "facebook", "vkontakte"}},
        {"2", {"google", "facebook", "vkontakte"}},   {"9", {"google", "facebook", "vkontakte"}},
        {"50", {"google", "facebook", "vkontakte"}},  {"151", {"google", "facebook", "vkontakte"}},
        {"152", {"google", "facebook", "vkontakte"}}, {"12", {"huawei", "facebook", "vkontakte"}},
        {"20", {"oppo", "google", "facebook"}},       {"49", {"google"}},
    };
    return rows;
}

}  // namespace socialConfig

bool isSocialApp(std::string_view app) { return app == "1020" || app == "1021" || app == "1022" || app == "1023"; }

template <class Pairs>
std::optional<std::string> findIn(const Pairs& pairs, std::string_view key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return std::string(v);
    return std::nullopt;
}

/// The entry of a two-level table by the "entry present" rule; nullopt when neither level has one.
template <class T>
std::optional<T> entryPresent(const ByAppRetail<T>& table, const std::string& app, const std::string& retail) {
    auto a = table.find(app);
    if (a == table.end()) a = table.find("0");
    if (a == table.end()) return std::nullopt;
    auto r = a->second.find(retail);
    if (r == a->second.end()) r = a->second.find("0");
    if (r == a->second.end()) return std::nullopt;
    return r->second;
}

}  // namespace

SdkConfig::SdkConfig(const SdkSettings& settings, platform::NativeBridge& bridge, const DeviceFacts& device,
                     SdkTexts& texts)
    : settings_(settings), bridge_(bridge), device_(device), texts_(texts) {
    if (settings_.appId != 0) appId_ = settings_.appId;
    retailId_ = settings_.retailId;
}

std::int64_t SdkConfig::getAppId() const { return appId_ ? *appId_ : bridge_.getAppId(); }

std::int64_t SdkConfig::getRetailId() const {
    if (bridge_.has("getChannelId"))
        for (const auto& [channel, retail] : baseConfig::CHANNELIDTORETAILID)
            if (bridge_.getChannelId() == channel) return retail;
    return retailId_ ? *retailId_ : bridge_.getRetailId();
}

std::string SdkConfig::getAppKey() const { return bridge_.has("getAppKey") ? bridge_.getAppKey() : std::string(); }

AdapterRow SdkConfig::adapterRow() const {
    const auto retail = retailText();
    const auto toRow = [](const AdapterEntry& e) {
        return AdapterRow{std::string(e.module), e.testAmount, e.isTobrinAccount};
    };
    for (const auto& e : baseConfig::SDKMODULES)
        if (e.retail == retail) return toRow(e);
    for (const auto& e : extraConfig::SDKMODULES)
        if (e.retail == retail) return toRow(e);
    for (const auto& e : extraConfig::SDKMODULES)
        if (e.retail == "9") return toRow(e);
    return {};
}

std::optional<std::string> SdkConfig::getLanguageModule(std::string_view code) const {
    return findIn(baseConfig::LANGUAGELMODULES, code);
}

std::optional<std::string> SdkConfig::customerModuleOf(std::string_view platform) const {
    return findIn(baseConfig::CUSTOMERMODULES, platform);
}

std::optional<TobrinIapRow> SdkConfig::getTobrinIAP(std::int64_t payId) const {
    const auto it = extraConfig::TOBRINIAP().find(payId);
    return it == extraConfig::TOBRINIAP().end() ? std::nullopt : std::optional(it->second);
}

// ---- Language

std::vector<std::string> SdkConfig::getSwitchLanguage() const {
    return {appConfig::SWITCHLANGUAGE.begin(), appConfig::SWITCHLANGUAGE.end()};
}

std::string SdkConfig::getDefaultLanguage() const { return std::string(appConfig::DEFAULTLANGUAGE); }

std::optional<std::string> SdkConfig::resolveLanguage() const {
    // The fixed LANGUAGELIST is unset in this build: without the locale the default language applies.
    if (!appConfig::LOCALLANGUAGE) return std::nullopt;
    std::string code = device_.localeLanguage;
    if (code == "zh") code = device_.localeCountry == "CN" ? "zh-cn" : "zh-tw";
    const auto selectable = getSwitchLanguage();
    if (!code.empty() && std::find(selectable.begin(), selectable.end(), code) != selectable.end()) return code;
    return std::nullopt;
}

std::string SdkConfig::getLanguage() {
    if (!language_) language_ = resolveLanguage().value_or(getDefaultLanguage());
    return *language_;
}

void SdkConfig::setLanguage(std::string code) {
    if (code.empty())
        language_.reset();
    else
        language_ = std::move(code);
    langRequire();
}

void SdkConfig::langRequire() {
    const auto module = getLanguageModule(getLanguage());
    texts_.load(module.value_or(std::string(SdkTexts::kFallbackModule)));
}

// ---- Gateways, version and switches

std::string SdkConfig::getFrontendUrl() const { return frontendUrl_ ? *frontendUrl_ : listedFrontendUrl(); }

std::string SdkConfig::listedFrontendUrl() const {
    const auto it = settings_.frontendUrlList.find(appText());
    return it == settings_.frontendUrlList.end() ? std::string() : it->second;
}

std::string SdkConfig::getLogFrontendUrl() const {
    if (logFrontendUrl_) return *logFrontendUrl_;
    const auto it = settings_.logFrontendUrlList.find(appText());
    return it == settings_.logFrontendUrlList.end() ? std::string() : it->second;
}

std::optional<std::vector<std::string>> SdkConfig::reserveFrontendUrls() const {
    const auto it = settings_.reserveFrontendUrlList.find(appText());
    if (it == settings_.reserveFrontendUrlList.end()) return std::nullopt;
    return it->second;
}

void SdkConfig::setVersion(const SdkVersion& version) {
    if (const auto* text = std::get_if<std::string>(&version)) {
        version_ = *text;
        return;
    }
    const auto& table = std::get<std::map<std::string, std::string>>(version);
    auto it = table.find(retailText());
    if (it == table.end()) it = table.find("default");
    version_ = it == table.end() ? std::string(kVersionWithoutEntry) : it->second;
}

void SdkConfig::setIsEnableFAB(bool on) { isEnableFab_[appText()] = on; }

bool SdkConfig::getIsEnableFAB() const {
    auto it = isEnableFab_.find(appText());
    if (it == isEnableFab_.end()) it = isEnableFab_.find("0");
    return it != isEnableFab_.end() && it->second;
}

std::string SdkConfig::getRemoteServiceUrl(std::string_view name) {
    const auto& list = settings_.remoteServiceUrlList;
    auto it = list.find(getLanguage());
    if (it == list.end()) it = list.find("default");
    if (it == list.end()) return {};
    return name == "privacy" ? it->second.privacy : it->second.team;
}

std::string SdkConfig::getSyncValidate() const {
    return settings_.syncValidate.empty() ? std::string("backend") : settings_.syncValidate;
}

// ---- Dispatched getters

bool SdkConfig::getLocalSocialLogin() const {
    const auto& table = appConfigTables::LOCALSOCIALLOGIN();
    auto app = table.find(appText());
    if (app == table.end()) app = table.find("0");
    if (app != table.end()) {
        if (auto r = app->second.find(retailText()); r != app->second.end() && r->second) return true;
        if (auto z = app->second.find("0"); z != app->second.end() && z->second) return true;
    }
    return table.at("0").at("0");
}

bool SdkConfig::getIsAuthRegister() const {
    // The application's own entry wins even when it is false.
    const auto entry = [](std::string_view app) -> std::optional<bool> {
        for (const auto& [key, on] : appConfig::ISAUTOREGISTER)
            if (key == app) return on;
        return std::nullopt;
    };
    return entry(appText()).value_or(entry("0").value_or(false));
}

std::string SdkConfig::getSocialUidType() const { return std::string(appConfig::SOCIALUIDTYPE); }

bool SdkConfig::getIsNativeIAP() const {
    return entryPresent(settings_.isNativeIap, appText(), retailText()).value_or(false);
}

bool SdkConfig::getPoolGZIP() const { return entryPresent(settings_.poolGzip, appText(), retailText()).value_or(true); }

bool SdkConfig::getPayNric() const {
    const auto it = settings_.payNric.find(appText());
    return it != settings_.payNric.end() && it->second;
}

int SdkConfig::getLoginType() const {
    const auto retail = retailText();
    const bool listed = isSocialApp(appText()) && (retail == "1" || retail == "2" || retail == "3" || retail == "12");
    return listed ? 2 : 1;
}

// ---- Products

IapList SdkConfig::getIAPList() {
    auto& lists = settings_.appIapList;
    auto app = lists.find(appText());
    if (app == lists.end()) app = lists.find("0");
    if (app == lists.end()) return {};
    auto chosen = app->second.find(retailText());
    if (chosen == app->second.end()) chosen = app->second.find("0");
    if (chosen == app->second.end()) return {};
    const bool isBase = app->first == "0" && chosen->first == "0";
    if (!isBase) {
        // Empty cells of the specific list are filled from the base list, in place, so later calls see them too.
        const auto base = lists.find("0");
        const IapList* baseList = nullptr;
        if (base != lists.end())
            if (auto b = base->second.find("0"); b != base->second.end()) baseList = &b->second;
        for (auto& [index, row] : chosen->second) {
            if (index < 1 || !baseList) continue;
            const auto from = baseList->find(index);
            if (from == baseList->end()) continue;
            if (row.size() < from->second.size()) row.resize(from->second.size());
            for (std::size_t cell = 1; cell < from->second.size(); ++cell)
                if (row[cell].empty()) row[cell] = from->second[cell];
        }
    }
    return chosen->second;
}

std::vector<std::string> SdkConfig::getIAPIdList() {
    std::vector<std::string> ids;
    for (const auto& [index, row] : getIAPList())
        if (index >= 1) ids.push_back(row.size() > 1 ? row[1] : std::string());
    return ids;
}

std::vector<std::int64_t> SdkConfig::getEnablePayIdList() {
    const auto& entries = settings_.enableUiIapModule;
    auto it = entries.find(getLanguage());
    if (it == entries.end()) it = entries.find(getDefaultLanguage());
    return it == entries.end() ? std::vector<std::int64_t>{} : it->second.payIdList;
}

std::string SdkConfig::getIAPModule() {
    const auto& entries = settings_.enableUiIapModule;
    auto it = entries.find(getLanguage());
    if (it == entries.end()) it = entries.find(getDefaultLanguage());
    return it == entries.end() ? std::string() : it->second.iapModule;
}

// ---- Other lookups

std::optional<std::string> SdkConfig::getCustomerModule() const {
    return customerModuleOf(appConfig::CUSTOMERPLATFORM);
}

std::optional<std::map<std::string, std::string>> SdkConfig::getSocialModuleList() const {
    if (!isSocialApp(appText())) return std::nullopt;
    const auto it = socialConfig::SOCIALMODULE().find(retailText());
    if (it == socialConfig::SOCIALMODULE().end()) return std::nullopt;
    std::map<std::string, std::string> modules;
    for (const auto name : it->second) modules.emplace(std::string(name), "sdks.social." + std::string(name));
    return modules;
}

std::vector<std::string> SdkConfig::getSocailIdList() const {
    std::vector<std::string> names;
    if (const auto list = getSocialModuleList())
        for (const auto& [name, module] : *list) names.push_back(name);
    return names;
}

std::string SdkConfig::getTobrinLogo(std::string_view file) const {
    const std::string language = language_.value_or("zh-cn");
    return "sdks/image/tobrin/" + language + "/" + std::string(file);
}

}  // namespace ost::sdks
