#pragma once
// The facade: the only door through which the game reaches the publishing SDK. Account login and logout, the
// account and its token, the route and the servers, role reports, purchases, tracking, customer service and the
// device's facts. It chooses the channel adapter from the retail id and runs the SDK's start. It answers the game
// through return values and the callbacks the game hands over, never through the event bus.
//
// One facade lives from a start of the launcher to the next restart, which makes a fresh one.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "sdks/action/protocolAction.hpp"
#include "sdks/action/sdkAction.hpp"
#include "sdks/action/tobrinAction.hpp"
#include "sdks/action/uiAction.hpp"
#include "sdks/appMain.hpp"
#include "sdks/customer/customerService.hpp"
#include "sdks/event.hpp"
#include "sdks/sdkContext.hpp"
#include "sdks/social/socialModules.hpp"

namespace ost::sdks {

/// What the game's login module hands to `init`. Every field may be left out.
struct SdkInitInfo {
    std::optional<SdkVersion> version;
    std::optional<std::string> language;
    GameLoginCallback loginCallback;
    Callback<> logoutCallback;
    /// Takes the place of loginCallback after a social login.
    Callback<const AccountInfo&> socialLoginCallback;
    Callback<> backKeyCallback;
    /// Kept only as a pair: they replace the SDK's spinner.
    Callback<> createLoding;
    Callback<> cancelLoading;
    Callback<const std::string&> showEnterAlert;
    StackTraceFormatter getStackTrace;
    std::optional<json::value> attach;
};

struct IapInfo {
    std::int64_t index = 0;
    std::string productId;
    std::string productName;
};

struct PayRequest {
    RoleBasicInfo roleBasicInfo;
    IapInfo iapInfo;
    bool isexamount = false;
    Callback<const IapResult&> payOnComplete;
    Callback<const AfterIapResult&> afterIAPCallback;
};

class TobrinAPI {
public:
    /// `archive` is the archive that `services` names.
    TobrinAPI(SdkServices& services, ArchiveFile& archive, SdkViews& views, const SdkSettings& settings,
              SdkTextLoader texts);
    TobrinAPI(const TobrinAPI&) = delete;
    TobrinAPI& operator=(const TobrinAPI&) = delete;

    // ---- Start and login
    void init(SdkInitInfo info = {});
    void setLoginCallback(GameLoginCallback callback);
    void setLogoutCallback(Callback<> callback);
    /// "revezar" (the device) or a listed network; `kind` "login" or "bind".
    void socialLogin(const std::string& platform, const std::string& kind = "login", bool isChange = false);
    void deviceLogin();
    std::string getLoginPlatform();
    void gotoView(std::string_view viewName, ViewOptions options = {});
    void getUidBindData(Callback<const json::array&> callback);
    void socialFunc(const SocialFuncArgs& args);
    void clean();

    // ---- Account
    const std::optional<AccountInfo>& getAccountInfo() const { return core_.state.getTobrinAccountInfo(); }
    std::string getUid() const { return core_.state.getTobrinUid().value_or(""); }
    std::string getToken() const { return core_.state.getTobrinToken().value_or(""); }
    std::optional<json::value> getThirdUserInfo() const { return core_.state.getThirdUserInfo(); }
    std::int64_t getIsAdult() const { return core_.state.getIsAdult(); }
    std::optional<std::string> getThirdAccType() const { return core_.state.getThirdAccType(); }

    // ---- Ids, language and device
    std::int64_t getAppId() const { return core_.config.getAppId(); }
    std::int64_t getRetailId() const { return core_.config.getRetailId(); }
    std::string getAppKey() const { return core_.config.getAppKey(); }
    std::optional<std::string> getChannelId() const;
    std::string getDeviceId() { return core_.tools.getDeviceId(); }
    std::string getHeaderUUID() { return core_.tools.getHeaderUUID(); }
    bool isiPhoneX() const;
    void setLanguage(const std::string& code) { core_.env.setLanguage(code); }
    std::string getLanguage() { return core_.env.getLanguage(); }
    std::vector<std::string> getSwitchLanguage() const { return core_.config.getSwitchLanguage(); }
    /// "type": the device model, "OS": the platform's name; nullopt for another kind.
    std::optional<std::string> getDeviceInfo(std::string_view kind) const;
    int getUpdateState(double version, std::span<const double> versionList) const {
        return sdks::getUpdateState(version, versionList);
    }
    void setErrorLogInfo(std::string text) { core_.state.setErrorLogInfo(std::move(text)); }

    // ---- Route and servers
    const std::optional<RouteInfo>& getRoute() const { return core_.state.getRoute(); }
    void setRoute(RouteInfo route) { core_.state.setRoute(std::move(route)); }
    void setServerInfo(ServerInfo info) { core_.state.setServerInfo(info); }
    /// With an id the route's entry for it, without one the current server.
    std::optional<ServerInfo> getServerInfo(std::optional<std::string> id = std::nullopt);
    /// 0 while that server is in maintenance, else 1.
    int getServerState(std::optional<std::string> id = std::nullopt);
    std::optional<ServerInfo> setServerId(const std::string& id);
    std::string getServerId() const { return core_.state.getServerId().value_or(""); }
    std::vector<std::string> getContactInfo() const;
    void getServerData(std::int64_t appId, std::string url, Callback<const RouteInfo&> callback);

    // ---- Roles and purchases
    void submitInfoToSp(const RoleReport& report);
    void roleLogin(const RoleBasicInfo& role) { roleReport(role, 1); }
    void roleCreate(const RoleBasicInfo& role) { roleReport(role, 2); }
    void roleLevelUp(const RoleBasicInfo& role) { roleReport(role, 3); }
    /// The product list; a product without a price text of its own is priced in the player's form (`priceText`).
    IapList getIAPList();
    IapList getRemoteIAPList();
    /// An amount as the purchase asks it, in the player's language, the one form of a price on every screen: where
    /// a store sells the goods, its own price text `storeText` (when it has priced the product), else the payment
    /// page's form.
    std::string priceText(double amount, std::string_view storeText = {}) const;
    void setPayTest(bool on) { core_.config.setPayTest(on); }
    void inventory();
    void pay(PayRequest request);
    void verifyOrder(Callback<const IapResult&> callback);
    void statistics(const StatisticsCommand& command);

    // ---- Tracking, service and native features
    void ADactivate() { core_.ads.ADactivate(); }
    void ADcustom(const AdCustomEvent& event) { core_.ads.ADcustom(event); }
    void eventTrack(const std::string& event) { core_.env.eventTrack(event); }
    void upCrashlog(const std::string& text, Callback<const json::object&> callback) {
        core_.errAction.upCrashLog(text, std::move(callback));
    }
    void online();
    void conversation();
    void community();
    void exit();
    void hideFAB();
    void createLoding() { core_.services.ui.showLoading(); }
    void cancelLoading() { core_.services.ui.hideLoading(); }
    void checkStroage(std::int64_t size, Callback<const platform::NativeStorageResult&> callback);
    void cafe();
    bool upadsshow(std::string_view placement, Callback<const platform::NativeAdvertResult&> callback);
    void gdprinit(int mode);
    void upadsinit(Callback<bool> callback);
    void twitterHome();
    void startRecord(std::string_view argument);
    void stopRecord(std::string_view argument);

    // ---- For the launcher and the views
    SdkCore& core() { return core_; }
    SdkEvent& events() { return event_; }
    TobrinAction& accounts() { return tobrin_; }
    UiAction& uiAction() { return ui_; }
    ProtocolAction& protocol() { return protocol_; }
    SocialModules& socialModules() { return social_; }
    SdkAction& sdkAction() { return action_; }
    SdkContext& context() { return ctx_; }
    SdkAdapter* adapter() { return ctx_.adapter; }
    /// The social list of this start; nullopt when it is not loaded.
    const std::optional<std::map<std::string, std::string>>& socialList() const { return socialList_; }

private:
    IapList pricedInPlayersForm(IapList list) const;
    void chooseAdapter();
    void adapterStart();
    void roleReport(const RoleBasicInfo& role, int type);
    bool listed(const std::string& network) const;
    void payGate();
    std::optional<PurchaseItem> purchaseItemOf(const PayRequest& request);
    CustomerService* customer();
    void applyLanguage(const SdkInitInfo& info);

    SdkCore core_;
    SdkContext ctx_;
    TobrinAction tobrin_;
    ProtocolAction protocol_;
    UiAction ui_;
    SdkAction action_;
    AppMain appMain_;
    SocialModules social_;
    SdkEvent event_;
    std::unique_ptr<SdkAdapter> adapter_;
    std::unique_ptr<CustomerService> customer_;
    std::optional<std::map<std::string, std::string>> socialList_;
    Lifetime life_;
};

}  // namespace ost::sdks
