#pragma once
// What the store and channel adapters share: their view of the SDK (records, callbacks, the native side, the
// transaction centre) and the standard behaviour that most of them keep (the SDK's login, the floating button, the
// exit question). Each adapter names the operations it offers; the facade calls only those.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.hpp"
#include "platform/native/native_bridge.hpp"
#include "sdks/iap/iapForms.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkModule/sdkAdapter.hpp"

namespace ost::sdks {

struct SdkContext;
class UiAction;
class SdkAction;
class SdkState;
class SdkConfig;

/// What an adapter is made with.
struct AdapterDeps {
    SdkContext& ctx;
    UiAction& ui;
    SdkAction& action;
};

class AdapterBase : public SdkAdapter {
public:
    AdapterBase(AdapterDeps deps, std::initializer_list<std::string_view> offered);
    bool has(std::string_view operation) const override;

protected:
    SdkContext& ctx() const { return deps_.ctx; }
    SdkAction& sdkAction() const { return deps_.action; }
    SdkState& state() const;
    SdkConfig& config() const;
    platform::NativeBridge& bridge() const;
    NetModule& net() const;
    std::string text(std::string_view key) const;
    Owner owner() const { return life_.owner(); }
    template <class... A, class F>
    Callback<A...> owned(F&& f) const {
        return Callback<A...>(std::forward<F>(f), life_.owner());
    }

    // The standard behaviour.
    /// The SDK's own login, unless the device registers itself.
    void standardLogin(int loginState);
    /// The game's logout callback.
    void standardLogout();
    /// The floating account button, when it is on; its tap opens the account centre.
    void standardShowFAB();
    void standardHideFAB();
    /// The native question whether to quit; its first button quits.
    void exitConfirmation();
    /// Asks the platform to quit.
    void quit();
    /// The native alert of a failed store purchase, with one button.
    void purchaseFailAlert();
    /// A purchase that the store refused: its "event_28" with the player's role and the native alert. Returns the
    /// store's message, else the fixed text of a failed purchase (storeAdapters.cpp, with the stores' other steps).
    std::string purchaseRefused(const json::object& result);
    /// Asks the store, when it offers "inventory", for its unfinished purchases of the products `ids`, and hands each
    /// to `each` with its id and its entry once the store answers with `statusCode` 0.
    void eachUnfinishedPurchase(std::string ids,
                                std::function<void(std::string iapId, const json::object& entry)> each);
    /// "spPay", "spRegister" and "spLogin" to the native `spPay`, `register` and `spLogin`, each when offered.
    void storeStatistics(const StatisticsCommand& command);

    // The purchase's ends.
    void iapCallback(const IapResult& result) const;
    void afterIapCallback(const AfterIapResult& result) const;
    void event(std::string_view eventId, std::string_view name, std::string extData) const;

    // The transaction centre.
    /// "<transactionUrl>/<operation>/<app>/<retail>".
    std::string operateUrl(std::string_view operation) const;
    /// A form posted to an operation of the centre; `ok` receives the decoded answer of `errCode` 0, `refused` any
    /// other decoded answer, `failed` a network failure or an answer that is not JSON (the confirm-or-cancel alert
    /// with a resend when `failed` is empty and `alertOnFailure`).
    struct CentrePost {
        std::string operation;
        std::string body;
        platform::HttpHeaders headers;
        Callback<const json::object&> ok;
        Callback<const json::object&> refused;
        Callback<> failed;
        bool alertOnFailure = false;
    };
    void postCentre(CentrePost post);

    /// A number of a native result, -1 when it has none.
    static std::int64_t status(const json::object& result, std::string_view key = "statusCode");

    /// The store's or channel's own login text of a failed login: "登录验证失败, 请重新登录".
    static constexpr std::string_view kLoginFailed = "登录验证失败, 请重新登录";

private:
    AdapterDeps deps_;
    std::vector<std::string_view> offered_;
    Lifetime life_;
};

}  // namespace ost::sdks
