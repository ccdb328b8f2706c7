#pragma once
// What a store or channel adapter may offer the facade. One adapter serves a run, chosen by the retail id. Every
// operation but `pay` is optional: the facade asks `has` first and skips what the adapter lacks.

#include <optional>
#include <string>
#include <string_view>

#include "sdks/sdkRecords.hpp"

namespace ost::sdks {

/// A channel report: "spLogin" and "spRegister" with the user-centre uid, "spPay" with the amount (and gold).
struct StatisticsCommand {
    std::string cmd;
    std::string uid;
    std::optional<double> amount;
    std::optional<double> gold;
};

/// The role report handed on to a channel: 1 login, 2 creation, 3 level-up.
struct RoleReport {
    RoleBasicInfo roleBasicInfo;
    std::optional<int> type;
};

class SdkAdapter {
public:
    virtual ~SdkAdapter() = default;
    /// Whether the adapter offers the operation of that name ("showFAB"). `pay` is always offered.
    virtual bool has(std::string_view operation) const = 0;

    /// The channel's login at the SDK's start: loginState 1 no cached account, 2 the newest cached account has a
    /// name and a password, 0 otherwise.
    virtual void init(int loginState) { (void)loginState; }
    virtual void login(int loginState) { (void)loginState; }
    virtual void logout() {}
    virtual void appExit() {}
    virtual void appSuspend() {}
    virtual void appResume() {}
    virtual void showFAB() {}
    virtual void hideFAB() {}
    /// The channel's adult check after every login.
    virtual void auth() {}
    /// Starts the purchase of the stored purchase item.
    virtual void pay() = 0;
    virtual void verifyOrder() {}
    virtual void inventory() {}
    virtual void statistics(const StatisticsCommand& command) { (void)command; }
    virtual void submitInfoToSp(const RoleReport& report) { (void)report; }
    virtual void spActive() {}
    virtual void getRemoteIAPList() {}
    virtual void setAttach(const json::value& attach) { (void)attach; }
    virtual void community() {}
};

}  // namespace ost::sdks
