#pragma once
// What the SDK knows of the current login, role, purchase and route, and the callbacks the game handed over. Nothing
// here is written to disk; a restart makes a fresh state, and a later login overwrites the account slots.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "sdks/sdkRecords.hpp"
#include "sdks/sdkSettings.hpp"

namespace ost::sdks {

class SdkState {
public:
    // ---- Account and role
    const std::optional<std::string>& getTobrinUid() const { return tobrinUid_; }
    void setTobrinUid(std::string uid) { tobrinUid_ = std::move(uid); }
    const std::optional<std::string>& getTobrinAccount() const { return tobrinAccount_; }
    void setTobrinAccount(std::string account) { tobrinAccount_ = std::move(account); }
    const std::optional<AccountInfo>& getTobrinAccountInfo() const { return accountInfo_; }
    /// Stores the record; while route switch digit 7 is 0 (also before any route) it is stored as adult.
    void setTobrinAccountInfo(AccountInfo info);
    /// The held record changed in place, without the adult rule of a store; null before a login.
    AccountInfo* tobrinAccountInfo() { return accountInfo_ ? &*accountInfo_ : nullptr; }
    const std::optional<std::string>& getTobrinToken() const { return tobrinToken_; }
    void setTobrinToken(std::string token) { tobrinToken_ = std::move(token); }
    /// What a channel reported: 1 adult, 2 minor, 0 not verified.
    std::int64_t getIsAdult() const { return isAdult_; }
    /// Also updates the held account record, forced to adult while switch digit 7 is 0.
    void setIsAdult(std::int64_t value);
    const std::optional<RoleBasicInfo>& getTobrinRole() const { return role_; }
    void setTobrinRole(RoleBasicInfo role) { role_ = std::move(role); }

    // ---- Purchase
    const std::optional<PurchaseItem>& getIAPItem() const { return purchase_; }
    void setIAPItem(PurchaseItem item) { purchase_ = std::move(item); }
    const Callback<const IapResult&>& getIAPCallback() const { return iapCallback_; }
    void setIAPCallback(Callback<const IapResult&> cb) { iapCallback_ = std::move(cb); }
    const Callback<const AfterIapResult&>& getAfterIAPCallback() const { return afterIapCallback_; }
    void setAfterIAPCallback(Callback<const AfterIapResult&> cb) { afterIapCallback_ = std::move(cb); }
    const std::optional<IapList>& getRemoteIAPList() const { return remoteIapList_; }
    void setRemoteIAPList(IapList list) { remoteIapList_ = std::move(list); }

    // ---- Callbacks and hooks of the game
    const Callback<const AccountInfo&>& getLoginCallback() const { return loginCallback_; }
    void setLoginCallback(Callback<const AccountInfo&> cb) { loginCallback_ = std::move(cb); }
    const Callback<const AccountInfo&>& getSocialLoginCallback() const { return socialLoginCallback_; }
    void setSocialLoginCallback(Callback<const AccountInfo&> cb) { socialLoginCallback_ = std::move(cb); }
    const std::optional<std::string>& getSocialLoginType() const { return socialLoginType_; }
    void setSocialLoginType(std::string type) { socialLoginType_ = std::move(type); }
    const Callback<>& getLogoutCallback() const { return logoutCallback_; }
    void setLogoutCallback(Callback<> cb) { logoutCallback_ = std::move(cb); }
    const Callback<>& getBackKeyCallback() const { return backKeyCallback_; }
    void setBackKeyCallback(Callback<> cb) { backKeyCallback_ = std::move(cb); }
    const Callback<>& getCreateLoading() const { return createLoading_; }
    void setCreateLoading(Callback<> cb) { createLoading_ = std::move(cb); }
    const Callback<>& getRemoveLoading() const { return removeLoading_; }
    void setRemoveLoading(Callback<> cb) { removeLoading_ = std::move(cb); }
    const Callback<const std::string&>& getShowEnterAlert() const { return showEnterAlert_; }
    void setShowEnterAlert(Callback<const std::string&> cb) { showEnterAlert_ = std::move(cb); }
    const std::optional<std::string>& getErrorLogInfo() const { return errorLogInfo_; }
    void setErrorLogInfo(std::string info) { errorLogInfo_ = std::move(info); }
    const std::optional<json::value>& getThirdUserInfo() const { return thirdUserInfo_; }
    void setThirdUserInfo(json::value info) { thirdUserInfo_ = std::move(info); }
    const std::optional<std::string>& getDeviceToken() const { return deviceToken_; }
    void setDeviceToken(std::string token) { deviceToken_ = std::move(token); }

    // ---- Channel and social login values
    const std::optional<std::string>& getThirdUid() const { return thirdUid_; }
    void setThirdUid(std::string uid) { thirdUid_ = std::move(uid); }
    const std::optional<json::value>& getSDKAttach() const { return sdkAttach_; }
    void setSDKAttach(json::value attach) { sdkAttach_ = std::move(attach); }
    const std::optional<json::value>& getTencentAuth() const { return tencentAuth_; }
    void setTencentAuth(json::value auth) { tencentAuth_ = std::move(auth); }
    const std::optional<std::string>& getThirdAccount() const { return thirdAccount_; }
    void setThirdAccount(std::string account) { thirdAccount_ = std::move(account); }
    const std::optional<std::string>& getThirdAccType() const { return thirdAccType_; }
    void setThirdAccType(std::string type) { thirdAccType_ = std::move(type); }

    // ---- Route and servers
    const std::optional<RouteInfo>& getRoute() const { return route_; }
    RouteInfo* route() { return route_ ? &*route_ : nullptr; }
    void setRoute(RouteInfo route) { route_ = std::move(route); }
    /// The digit at that position (from 1) of the route's switch text; 0 beyond it, for a non-digit or without route.
    int getSwitchValue(int position) const;
    const std::optional<std::string>& getServerId() const { return serverId_; }
    void setServerId(std::string id) { serverId_ = std::move(id); }
    const std::optional<ServerInfo>& getServerInfo() const { return serverInfo_; }
    /// Fills empty fields from the route's defaults, in `info` itself, and makes a copy the current server.
    void setServerInfo(ServerInfo& info);
    /// The route's server of that id, else the last one merging it, else the last server; null without servers.
    ServerInfo* getServerInfoById(std::string_view id);
    const std::optional<std::string>& getServerHttp() const { return serverHttp_; }
    void setServerHttp(std::string address) { serverHttp_ = std::move(address); }
    std::string getTransactionUrl() const { return route_ ? route_->Root.transactionUrl : std::string(); }
    /// "<transactionUrl>/<operation>/<appId>/<retailId>".
    std::string getOperateUrl(std::string_view operation, std::int64_t appId, std::int64_t retailId) const;

private:
    std::optional<std::string> tobrinUid_, tobrinAccount_, tobrinToken_;
    std::optional<AccountInfo> accountInfo_;
    std::int64_t isAdult_ = 0;
    std::optional<RoleBasicInfo> role_;
    std::optional<PurchaseItem> purchase_;
    Callback<const IapResult&> iapCallback_;
    Callback<const AfterIapResult&> afterIapCallback_;
    std::optional<IapList> remoteIapList_;
    Callback<const AccountInfo&> loginCallback_, socialLoginCallback_;
    std::optional<std::string> socialLoginType_;
    Callback<> logoutCallback_, backKeyCallback_, createLoading_, removeLoading_;
    Callback<const std::string&> showEnterAlert_;
    std::optional<std::string> errorLogInfo_;
    std::optional<json::value> thirdUserInfo_;
    std::optional<std::string> deviceToken_;
    std::optional<std::string> thirdUid_;
    std::optional<json::value> sdkAttach_, tencentAuth_;
    std::optional<std::string> thirdAccount_, thirdAccType_;
    std::optional<RouteInfo> route_;
    std::optional<std::string> serverId_;
    std::optional<ServerInfo> serverInfo_;
    std::optional<std::string> serverHttp_;
};

}  // namespace ost::sdks
