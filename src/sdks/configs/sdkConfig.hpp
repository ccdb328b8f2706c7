#pragma once
// The SDK's configuration, keyed by application id and retail (channel) id, and the few run-time slots whose
// getters fall back to it. Every SDK module asks here for the value of a key for the current application and retail
// instead of branching on ids.
//
// Two-level keys are looked up by application id text, then retail id text, "0" being the fallback at each level.
// "Entry present" keys take an exact entry even when it is false; "entry true" keys fall through a false entry.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sdks/configs/sdkTexts.hpp"
#include "sdks/sdkSettings.hpp"

namespace ost::platform {
class NativeBridge;
}

namespace ost::sdks {

struct DeviceFacts;

/// The adapter of a retail id.
struct AdapterRow {
    std::string sdkModule;
    double testAmount = 0.01;
    int isTobrinAccount = 0;
};

/// The client version handed to `setVersion`: a text, or texts by retail id text with a "default" entry.
using SdkVersion = std::variant<std::string, std::map<std::string, std::string>>;

/// A payment method of the own payment page.
struct TobrinIapRow {
    std::string image;
    std::string name;
    std::int64_t id = 0;
};

/// The fixed switches of this build's application configuration (deployment values are in `SdkSettings`).
namespace appConfig {
inline constexpr std::string_view DEFAULTLANGUAGE = "zh-cn";
inline constexpr bool LOCALLANGUAGE = true;
inline constexpr std::array<std::string_view, 1> SWITCHLANGUAGE{"zh-cn"};
inline constexpr std::string_view SWITCHLOGINVIEW = "marovias";
inline constexpr std::array<std::int64_t, 4> APPIDLIST{1020, 1021, 1022, 1023};
inline constexpr std::string_view CUSTOMERPLATFORM = "aihelp";  ///< for the default and every application
inline constexpr std::string_view SOCIALUIDTYPE = "multi";
inline constexpr bool ISACTIVE = false;
inline constexpr bool ISOVERSEASVS = true;
inline constexpr bool ISSDKAUTH = false;
inline constexpr bool ISENABLESOCIALFUNC = true;
inline constexpr bool ISENABLEPUSH = true;
inline constexpr bool ISHIDEUNKNOWSERVER = true;
inline constexpr bool ISCUSTOMERKEYEVENT = true;
inline constexpr bool ISCACHEACCOUNTS = true;
inline constexpr bool ISREMOTEIAPLIST = true;
/// Whether an application registers the device automatically, by application id text; "0" stands for the others.
inline constexpr std::array<std::pair<std::string_view, bool>, 2> ISAUTOREGISTER{{{"0", true}, {"1024", false}}};
}  // namespace appConfig

namespace adapterConfig {
/// The width of the cutscene background; 0 is the content width.
inline constexpr double CUTSCENEBGW = 0;
}  // namespace adapterConfig

class SdkConfig {
public:
    /// The version when a table names neither the retail id nor a default.
    static constexpr std::string_view kVersionWithoutEntry = "10086";

    SdkConfig(const SdkSettings& settings, platform::NativeBridge& bridge, const DeviceFacts& device, SdkTexts& texts);

    // ---- Identity and adapter dispatch
    void setAppId(std::int64_t id) { appId_ = id; }
    std::int64_t getAppId() const;
    void setRetailId(std::int64_t id) { retailId_ = id; }
    std::int64_t getRetailId() const;
    std::string appText() const { return std::to_string(getAppId()); }
    std::string retailText() const { return std::to_string(getRetailId()); }
    std::string getAppKey() const;
    AdapterRow adapterRow() const;
    std::string getSDKModule() const { return adapterRow().sdkModule; }
    double getTestAmount() const { return adapterRow().testAmount; }
    int getIsTobrinAccount() const { return adapterRow().isTobrinAccount; }
    /// The text module of a language code; nullopt when the code has no row.
    std::optional<std::string> getLanguageModule(std::string_view code) const;
    /// The customer-service module of a platform name.
    std::optional<std::string> customerModuleOf(std::string_view platform) const;
    std::optional<TobrinIapRow> getTobrinIAP(std::int64_t payId) const;

    // ---- Language
    std::vector<std::string> getSwitchLanguage() const;
    /// The current code, resolved once and then kept.
    std::string getLanguage();
    std::string getDefaultLanguage() const;
    /// Stores the code ("" clears it, so that the next read resolves it again) and reloads the texts.
    void setLanguage(std::string code);
    /// Loads the texts of the current language.
    void langRequire();

    // ---- Gateways, version and switches
    void setFrontendUrl(std::string url) { frontendUrl_ = std::move(url); }
    /// The run-time URL, else the application's; "" when there is neither.
    std::string getFrontendUrl() const;
    void setLogFrontendUrl(std::string url) { logFrontendUrl_ = std::move(url); }
    std::string getLogFrontendUrl() const;
    void setVersion(const SdkVersion& version);
    std::string getVersion() const { return version_.value_or("1.0"); }
    void setPayTest(bool on) { payTest_ = on; }
    bool getPayTest() const { return payTest_; }
    void setLoginPlatform(std::string platform) { loginPlatform_ = std::move(platform); }
    std::optional<std::string> getLoginPlatform() const { return loginPlatform_; }
    void setIsEnableFAB(bool on);
    bool getIsEnableFAB() const;
    /// The page of a service ("team" or "privacy") in the current language, else the default entry.
    std::string getRemoteServiceUrl(std::string_view name = "team");

    // Plain flags of this build.
    bool getISOVERSEASVS() const { return appConfig::ISOVERSEASVS; }
    bool getISSDKAUTH() const { return appConfig::ISSDKAUTH; }
    bool getIsHideUnknowServer() const { return appConfig::ISHIDEUNKNOWSERVER; }
    bool getIsCustomerKeyEvent() const { return appConfig::ISCUSTOMERKEYEVENT; }
    bool getIsSocialFunc() const { return appConfig::ISENABLESOCIALFUNC; }
    bool getIsActive() const { return appConfig::ISACTIVE; }
    bool getIsEnablePush() const { return appConfig::ISENABLEPUSH; }
    bool getIsCacheAccounts() const { return appConfig::ISCACHEACCOUNTS; }
    bool getIsRemoteIAPList() const { return appConfig::ISREMOTEIAPLIST; }
    bool getCutscene() const { return settings_.cutscene; }
    std::string switchLoginView() const { return std::string(appConfig::SWITCHLOGINVIEW); }
    std::vector<std::int64_t> getAppIdList() const {
        return {appConfig::APPIDLIST.begin(), appConfig::APPIDLIST.end()};
    }
    std::string getSyncValidate() const;

    // Dispatched getters.
    bool getLocalSocialLogin() const;
    bool getIsAuthRegister() const;
    std::string getSocialUidType() const;
    bool getIsNativeIAP() const;
    bool getPoolGZIP() const;
    bool getPayNric() const;
    int getLoginType() const;

    // ---- Products
    /// The product list of this application and retail, with empty cells inherited from the "0"/"0" list.
    IapList getIAPList();
    std::vector<std::string> getIAPIdList();
    std::vector<std::int64_t> getEnablePayIdList();
    std::string getIAPModule();

    // ---- Other lookups
    std::optional<std::string> getCustomerModule() const;
    /// Network name -> module path for this application and retail; nullopt when either has no rows.
    std::optional<std::map<std::string, std::string>> getSocialModuleList() const;
    std::vector<std::string> getSocailIdList() const;
    double getCutsceneBgW() const { return adapterConfig::CUTSCENEBGW; }
    std::string getTobrinLogo(std::string_view file) const;

    /// The reserve gateways of this application; nullopt when it has none.
    std::optional<std::vector<std::string>> reserveFrontendUrls() const;
    /// The configured gateway of this application, "" when it has none.
    std::string listedFrontendUrl() const;
    const SdkSettings& settings() const { return settings_; }
    SdkTexts& texts() { return texts_; }

private:
    std::optional<std::string> resolveLanguage() const;

    SdkSettings settings_;
    platform::NativeBridge& bridge_;
    const DeviceFacts& device_;
    SdkTexts& texts_;
    std::optional<std::int64_t> appId_;
    std::optional<std::int64_t> retailId_;
    std::optional<std::string> language_;
    std::optional<std::string> frontendUrl_;
    std::optional<std::string> logFrontendUrl_;
    std::optional<std::string> version_;
    bool payTest_ = false;
    std::optional<std::string> loginPlatform_;
    std::map<std::string, bool> isEnableFab_{{"0", false}};
};

/// User-centre action ids.
namespace actionInfo {
inline constexpr int getRouteActionId = 1011;
inline constexpr int getLoginActionId = 1002;
inline constexpr int getModifyPwdActionId = 1003;
inline constexpr int getAccountBindingActionId = 1004;
inline constexpr int getAccountListActionId = 1006;
inline constexpr int getDisabledAccountActionId = 1010;
inline constexpr int getRegisterActionId = 1101;
inline constexpr int thirdLoginActionId = 1105;
inline constexpr int getBindPhoneEmailActionId = 1107;
inline constexpr int getCaptchaActionId = 1108;
inline constexpr int getResetPwdActionId = 1109;
inline constexpr int getPhoneStatusActionId = 1110;
inline constexpr int getAccountBindActionId = 1111;
inline constexpr int getServerStatusActionId = 1113;
inline constexpr int bindThirdUidActionId = 1114;
inline constexpr int getAutoRegisterActionId = 1115;
inline constexpr int getAccountIsCanRegister = 1200;
inline constexpr int getIdentityRegister = 1201;
inline constexpr int getQuickBindAuth = 1202;
inline constexpr int getMultiThidUidLogin = 1203;
inline constexpr int getDeleteAccountActionId = 1206;
inline constexpr int getCancelDeleteAccountActionId = 1207;
inline constexpr int getInquireAccountProtectTimeActionId = 1208;
inline constexpr int getNricActionId = 4001;
inline constexpr int getQueryNricActionId = 4002;
}  // namespace actionInfo

/// Image paths of the SDK's views.
namespace resConfig {
inline constexpr std::string_view CUTSCENEIMAGE = "assets/login/other/bg.jpg";
inline constexpr std::string_view ALERTBGIMG = "sdks/image/app/box_popup_1.png";
inline constexpr std::string_view ALERTOKIMG = "sdks/image/app/ok.png";
inline constexpr std::string_view ALERTOKOVERIMG = "sdks/image/app/ok_over.png";
inline constexpr std::string_view ALERTCANCELIMG = "sdks/image/app/cancel.png";
inline constexpr std::string_view ALERTCANCELOVERIMG = "sdks/image/app/cancel_over.png";
inline constexpr std::string_view CONNECTIMG = "sdks/image/app/reconncet.png";
inline constexpr std::string_view CONNECTOVERIMG = "sdks/image/app/reconncet_over.png";
// The tick-box file names run opposite to their names; each keeps its file.
inline constexpr std::string_view ISTICKIMG = "sdks/image/not_tick.png";
inline constexpr std::string_view NOTICKIMG = "sdks/image/ticked.png";
inline constexpr std::string_view BACK = "sdks/image/back.png";
}  // namespace resConfig

namespace resInfo {
inline std::string getCutsceneImg() { return std::string(resConfig::CUTSCENEIMAGE); }
inline std::string getAlertBgImg() { return std::string(resConfig::ALERTBGIMG); }
inline std::string getAlertOKImg() { return std::string(resConfig::ALERTOKIMG); }
inline std::string getAlertOKOverImg() { return std::string(resConfig::ALERTOKOVERIMG); }
inline std::string getAlertCancelImg() { return std::string(resConfig::ALERTCANCELIMG); }
inline std::string getAlertCancelOverImg() { return std::string(resConfig::ALERTCANCELOVERIMG); }
inline std::string getConnectImg() { return std::string(resConfig::CONNECTIMG); }
inline std::string getConnectOverImg() { return std::string(resConfig::CONNECTOVERIMG); }
inline std::string getIsTickImg() { return std::string(resConfig::ISTICKIMG); }
inline std::string getNoTickImg() { return std::string(resConfig::NOTICKIMG); }
inline std::string getBackImg() { return std::string(resConfig::BACK); }
// LEAFIMG, ALERTCLOSEIMG, PROTOCOLBGIMG, PRODUCTIMG and BINDBOX are not set: their readers draw without the image.
inline std::optional<std::string> getLEAF() { return std::nullopt; }
inline std::optional<std::string> getCloseImg() { return std::nullopt; }
inline std::optional<std::string> getProtocolBGImg() { return std::nullopt; }
inline std::optional<std::string> getProductImg() { return std::nullopt; }
inline std::optional<std::string> getBindBoxImg() { return std::nullopt; }
}  // namespace resInfo

}  // namespace ost::sdks
