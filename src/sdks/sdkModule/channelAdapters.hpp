#pragma once
// The Chinese Android channels, which log the player in with the channel's own account and take the money through
// the channel's cashier. One adapter serves them all from a row of `channelRows()`: how the channel's login starts
// and what its answer gives, which credential the transaction centre checks, the order that the centre makes, the
// arguments of the native payment in order and in the channel's units, the exit flow, the adult check, the role
// data and the statistics. Only what a row names is offered to the facade.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdks/sdkModule/adapterBase.hpp"

namespace ost::sdks {

/// A value that a channel takes: from the purchase, the role, the server, the channel's login or the centre's order.
enum class ChannelArg {
    Literal,     ///< the field's literal text
    PProductId,  ///< "P" and the game's product number
    ProductId,
    ProductName,
    Subject,  ///< "购买1个" and the product name
    IapId,
    Amount,          ///< in yuan, as the product list has it
    AmountFen,       ///< times 100
    AmountTen,       ///< times 10
    AmountDecimals,  ///< in yuan with two decimals
    ExamountFen,     ///< the row's extra amount times 100
    Attach,          ///< the channel value kept at the login
    ThirdUid,        ///< the channel's user id
    RoleId,
    RoleName,
    RoleLv,
    RoleVip,
    RoleGold,
    RoleCreateTime,
    ServerId,
    ServerName,
    SyncUrl,      ///< the centre's payment-notification address
    CusInfo,      ///< the row's form of the customer info
    CusInfoApp,   ///< the plain customer info, "|" and the application id
    CusInfoApp2,  ///< the plain customer info, "|", the application id, "|" and the store product id
    Type,         ///< the role report's type
    OrderId,      ///< fields of the centre's order answer
    OrderInfo,    ///< the answer's `orderInfo` as JSON text
    Sign,
    Data,
    Timestamp,
    CreateTime,
};

struct ChannelField {
    std::string_view key;
    ChannelArg arg;
    std::string_view literal = {};
};

/// The customer info that the channel returns to the centre with its payment notification.
enum class CusForm { Plain, ServerProduct, ServerRole, JsonRecord };
/// How the channel login starts.
enum class LoginStart { AtOnce, AfterLoading, AfterInit, InitThenLater, Native, ChoiceBox, InitListener };
/// What a failed native login leads to.
enum class LoginRetry { Again, AgainOn1, LogoutOn1, Nothing, Alert, AlertWithCode };
/// The credential check of the centre after the native login.
enum class Validation { None, Token, TokenAndUid };
enum class ExitFlow {
    None,
    EndOn2,          ///< native exit with a handler; status 2 ends the app 100 ms later
    QuitOn0,         ///< native exit with a handler; status 0 quits
    Plain,           ///< native exit without arguments
    EndOn0,          ///< native exit with a handler; status 0 ends the app 100 ms later
    SdkAlert,        ///< the SDK's exit question
    FixedAlert,      ///< "要退出游戏吗?" with fixed Chinese buttons
    SdkAlertNative,  ///< the SDK's exit question whose first button runs the native exit (a variant of the build)
};
enum class AuthFlow { None, Anti360, Status2Adult, IsAdultField, CentreQuery };
/// Which of two payment forms the build takes.
enum class PayVariant { One, NativePriceList, Overseas };

struct ChannelRow {
    std::string_view module;
    std::string_view name;
    std::vector<std::string_view> offered;
    // Login.
    LoginStart start = LoginStart::AtOnce;
    double startDelayMs = 0;
    std::vector<std::string> loginArgs;
    std::string_view uidField;     ///< the event's field that becomes the channel's user id
    std::string_view attachField;  ///< the event's field kept as the channel value
    Validation validation = Validation::None;
    std::string_view tokenField;  ///< the event's field checked as `token`
    LoginRetry retry = LoginRetry::Again;
    bool loggedInOnce = false;  ///< repeated success events log in once
    // Payment.
    CusForm cusForm = CusForm::Plain;
    std::vector<ChannelField> order;  ///< the centre's order, empty when the channel makes none
    bool orderFormHeader = false;
    bool orderFailAlert = false;  ///< a failed order request shows "网络连接失败, 请稍候再试"
    bool orderResend = false;     ///< a failed order request offers to send it again
    bool orderLoading = true;
    std::vector<ChannelArg> pay;
    PayVariant variant = PayVariant::One;
    std::vector<ChannelArg> variantPay;  ///< the payment of the other form
    bool afterIap = false;               ///< reports every result to the after-purchase callback
    // Services.
    ExitFlow exit = ExitFlow::None;
    bool exitWhenPresent = false;
    AuthFlow auth = AuthFlow::None;
    std::vector<ChannelArg> subData;
    bool subDataEveryType = false;
    bool subDataWhenPresent = false;
    bool spRegisterOnLogin = false;
};

/// The rows of the channels, one a channel.
std::span<const ChannelRow> channelRows();
const ChannelRow* channelRow(std::string_view module);

class SdkChannel : public AdapterBase {
public:
    static constexpr double kEndDelayMs = 100;

    SdkChannel(AdapterDeps deps, const ChannelRow& row);
    bool has(std::string_view operation) const override;

    void init(int loginState) override;
    void login(int loginState) override;
    void logout() override;
    void appExit() override;
    void appSuspend() override;
    void appResume() override;
    void showFAB() override;
    void hideFAB() override;
    void auth() override;
    void pay() override;
    bool verifyPending();
    void verifyOrder() override { verifyPending(); }
    void inventory() override;
    void statistics(const StatisticsCommand& command) override;
    void submitInfoToSp(const RoleReport& report) override;
    void getRemoteIAPList() override;
    void community() override;

    /// The value of an argument for the purchase under way and the centre's order answer.
    std::string value(ChannelArg arg, const json::object& order = {}, std::string_view literal = {}) const;
    const ChannelRow& row() const { return row_; }

private:
    void nativeLogin();
    /// The login handler.
    void deleLogin(const json::object& event);
    void loggedIn(const std::string& uid);
    /// The centre's check of the channel's credential: its token (`loginCheck`), or its token and uid
    /// (`verifyToken`).
    void validate(const json::object& event);
    void loginCheck(const json::object& event);
    void verifyToken(const json::object& event);
    /// The init listener.
    void deleInit(const json::object& event);
    void loginChoice();
    void onPaid(const json::object& result);
    void nativePay(const json::object& order);
    void endLater();
    void subData(std::int64_t type);

    const ChannelRow& row_;
    bool loggedIn_ = false;
    bool choiceShown_ = false;
    std::string sessionId_;
};

}  // namespace ost::sdks
