#pragma once
// What a deployment tells the publishing SDK: ids, gateways, hosts, keys and the per-deployment switches. The caller
// (the launcher) fills it from the client's settings; every field has the built-in default of this build.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::sdks {

/// A value per application id text, then per retail id text; "0" is the fallback at each level where a key has one.
template <class T>
using ByAppRetail = std::map<std::string, std::map<std::string, T>>;

/// One product row: 1 store product id, 2 amount, 3 and 4 carried along, 5 price text, 6 extra amount. Cell 0 is
/// unused so that cells keep their numbers; an empty text stands for an absent cell.
using IapListRow = std::vector<std::string>;
inline constexpr std::size_t kIapAmountCell = 2, kIapPriceCell = 5;
/// Rows by index; row 0 is the pay-test product.
using IapList = std::map<std::int64_t, IapListRow>;

/// Pages of the service screens.
struct ServicePages {
    std::string team;
    std::string privacy;
};
JSON_FIELDS(ServicePages, team, privacy)

/// The entry of one language on the own payment page.
struct PaymentPageEntry {
    std::vector<std::int64_t> payIdList;
    std::string iapModule;
};
JSON_FIELDS(PaymentPageEntry, payIdList, iapModule)

struct SdkSettings {
    /// The application id when none is set at run time; 0 leaves it to the native side.
    std::int64_t appId = 1024;
    /// A retail id that wins over the native side's; absent: the native side's.
    std::optional<std::int64_t> retailId;

    /// User-centre gateway of each application id; "/frontend/distribute" on port 8888 of the publisher's hosts.
    std::map<std::string, std::string> frontendUrlList{
        {"1020", "https://uc1020.ostravel.example:8888/frontend/distribute"},
        {"1021", "https://uc1021.ostravel.example:8888/frontend/distribute"},
        {"1022", "https://uc1022.ostravel.example:8888/frontend/distribute"},
        {"1023", "https://uc1023.ostravel.example:8888/frontend/distribute"},
        {"1024", "https://uc1024.ostravel.example:8888/frontend/distribute"},
    };
    /// Log gateway of each application id.
    std::map<std::string, std::string> logFrontendUrlList{
        {"1020", "https://log1020.ostravel.example:8888/frontend/distribute"},
        {"1021", "https://log1021.ostravel.example:8888/frontend/distribute"},
        {"1022", "https://log1022.ostravel.example:8889/frontend/distribute"},
        {"1023", "https://log1023.ostravel.example:8888/frontend/distribute"},
        {"1024", "https://log1024.ostravel.example:8888/frontend/distribute"},
    };
    /// Reserve gateways raced against the main one at start; an application without an entry runs no race.
    std::map<std::string, std::vector<std::string>> reserveFrontendUrlList;
    /// Host of the app-start report ("<host>/appad/<app>/<retail>").
    std::string adTrackHost = "https://ad.ostravel.example";
    /// Key of the attribution service: 32 lower-case hexadecimal digits.
    std::string adAppKey = "5e0c13f7a2d6840b9c5f17e3a60d2b48";
    /// Pages of the service screens by language code, else "default" (English).
    std::map<std::string, ServicePages> remoteServiceUrlList{
        {"default",
         {.team = "https://www.ostravel.example/site/notice/terms_of_service.html",
          .privacy = "https://www.ostravel.example/site/notice/privacy_policy.html"}},
        {"zh-cn",
         {.team = "https://www.ostravel.example/site/notice/zh-cn/terms_of_service.html",
          .privacy = "https://www.ostravel.example/site/notice/zh-cn/privacy_policy.html"}},
        {"ar",
         {.team = "https://www.ostravel.example/site/notice/ar/terms_of_service.html",
          .privacy = "https://www.ostravel.example/site/notice/ar/privacy_policy.html"}},
    };

    /// Product lists by application and retail ("0" fallbacks). The sample list: row 0 the pay test, 1 to 6 the
    /// gold packs, 7 the month card, 8 the super month card, 9 the month card's upgrade, 10 the year card, 11 and 12
    /// the alliance's cash packs. It names no price texts: a product without one reads in the player's form.
    ByAppRetail<IapList> appIapList{{"0",
                                     {{"0",
                                       {{0, {"", "ostravel.test", "0.01", "", "", "", "0"}},
                                        {1, {"", "ostravel.gold.1", "0.99", "", "", "", "0"}},
                                        {2, {"", "ostravel.gold.2", "4.99", "", "", "", "10"}},
                                        {3, {"", "ostravel.gold.3", "9.99", "", "", "", "30"}},
                                        {4, {"", "ostravel.gold.4", "19.99", "", "", "", "90"}},
                                        {5, {"", "ostravel.gold.5", "49.99", "", "", "", "300"}},
                                        {6, {"", "ostravel.gold.6", "99.99", "", "", "", "750"}},
                                        {7, {"", "ostravel.card.month", "4.99", "", "", "", "0"}},
                                        {8, {"", "ostravel.card.supermonth", "19.99", "", "", "", "0"}},
                                        {9, {"", "ostravel.card.upgrade", "14.99", "", "", "", "0"}},
                                        {10, {"", "ostravel.card.year", "49.99", "", "", "", "0"}},
                                        {11, {"", "ostravel.alliance.pack.1", "6", "", "", "", "0"}},
                                        {12, {"", "ostravel.alliance.pack.2", "30", "", "", "", "0"}}}}}}};
    /// The purchase module and the own payment page's methods by language code; a language without a row takes
    /// the default language's. The sample: the page with Alipay, WeChat and bank card, and MyCard for "zh-tw".
    std::map<std::string, PaymentPageEntry> enableUiIapModule{
        {"zh-cn", {.payIdList = {1, 2, 3}, .iapModule = "sdks.iap.zh-cn.purchase"}},
        {"zh-tw", {.payIdList = {}, .iapModule = "sdks.iap.zh-tw.purchase"}},
    };
    /// Purchases that run natively; absent: false.
    ByAppRetail<bool> isNativeIap;
    /// The user centre's act name: true "user_center_json", false "user_center_json_pc"; absent: true.
    ByAppRetail<bool> poolGzip;
    /// The SDK cutscene shows its background image.
    bool cutscene = false;
    /// The real-name rule before a purchase, by application id; absent: false.
    std::map<std::string, bool> payNric;
    /// `getSyncValidate`; "backend" when empty.
    std::string syncValidate;
    /// The application's package name in the Samsung channel, which the channel's sign is made for.
    std::string samsungPackageName = "com.ostravel.court.samsung";
    /// The product's app id on the QQ platforms, and the bases of their statistics and data reports.
    std::string qqAppId = "1108034125";
    std::string qqStatUrl = "http://stat.qq.ostravel.example/stat";
    std::string qqReportUrl = "https://report.qq.ostravel.example/report";
};
JSON_FIELDS(SdkSettings, appId, retailId, frontendUrlList, logFrontendUrlList, reserveFrontendUrlList, adTrackHost,
            adAppKey, remoteServiceUrlList, appIapList, enableUiIapModule, isNativeIap, poolGzip, cutscene, payNric,
            syncValidate, samsungPackageName, qqAppId, qqStatUrl, qqReportUrl)

}  // namespace ost::sdks
