#pragma once
// A native side for tests and the driver that offers every operation, the phone's services included.
//
// The desktop operations work for real (key exchange, packing, cipher, device id). The services answer with what
// the test scripted, and every call is recorded. A withdrawn operation behaves exactly as on a bridge that lacks it.

#include <map>
#include <set>

#include "platform/native/desktop_bridge.hpp"

namespace ost::platform {

class SimulatedBridge : public DesktopBridge {
public:
    explicit SimulatedBridge(const Folders& folders, Options options = {});

    bool has(std::string_view operation) const override { return !withdrawn_.contains(operation); }
    /// Makes the operation absent, or offered again.
    void withdraw(std::string_view operation) { withdrawn_.insert(std::string(operation)); }
    void offer(std::string_view operation) { withdrawn_.erase(std::string(operation)); }

    /// The calls received, in order: the operation's name, then its arguments in parentheses when it has any.
    const std::vector<std::string>& calls() const { return calls_; }
    bool called(std::string_view operation) const;
    void clearCalls() { calls_.clear(); }

    // Scripted answers.
    /// Sign-in answers by operation name; an operation without one succeeds with uid "sim-<name>".
    std::map<std::string, NativeLoginResult, std::less<>> logins;
    std::string channelId = "sim";
    std::string appKey = "sim-key";
    int notch = 1;
    std::string deviceToken;
    /// When set, `getDeviceToken` answers "" at once and delivers this token through its callback.
    std::optional<std::string> lateDeviceToken;
    bool advertReady = true;
    NativeAdvertResult advert{.Reward = 0, .noReward = 1};
    NativeStorageResult storage{.statusCode = 0, .wifi = true};
    std::string onlineAnswer;
    /// Scripted results of the purchase and channel operations, by name, used up in order. Without one, an operation
    /// succeeds with `statusCode` 0; a `pay` of the own payment page carries the `orderId` that it was given (see
    /// `orderIdAt`), and any other `pay` answers as a store does: the product (`iapId`, its first argument), what the
    /// store keeps with it (`productId`, the second), a receipt, its signature, a purchase token and an order id.
    std::map<std::string, std::vector<PaymentResult>, std::less<>> payments;
    /// The arguments of the last call of each purchase operation.
    std::map<std::string, PaymentArgs, std::less<>> lastArgs;
    /// Where an unscripted `pay` finds the order id among its arguments, by its first argument: the own payment
    /// page's methods pass their id first (Alipay 1, WeChat 2 and 6, bank card 3).
    std::map<std::string, std::size_t, std::less<>> orderIdAt{{"1", 5}, {"2", 4}, {"3", 1}, {"6", 2}};

    void init() override;
    std::int64_t getAppId() override;
    std::int64_t getRetailId() override;
    std::string getChannelId() override;
    std::string getAppKey() override;
    int isiPhoneX() override;
    int isiphoneX() override;
    void hideBar() override;
    std::string pubKey() override;
    std::string shareKey(std::string_view serverPublicKey) override;
    std::string gzipCompress(std::string_view text) override;
    std::string gzipDecompress(std::string_view text) override;
    std::string aesSecurity(std::string_view plain) override;
    std::string aesDecrypt(std::string_view cipher) override;
    std::string getDeviceId() override;
    std::string getUUID() override;
    void setDeviceId(std::string_view id) override;
    std::string getDeviceToken(Callback<const std::string&> later) override;
    void eventTrack(std::string_view eventName) override;
    void FBEvent(std::string_view eventName) override;
    void ADsetUrl(std::string_view url) override;
    void ADactivate(std::int64_t appId, std::int64_t retailId) override;
    void ADcustom(std::string_view eventId, std::string_view eventName, std::string_view extData) override;
    void FBLogin(Callback<const NativeLoginResult&> done) override;
    void googleLogin(Callback<const NativeLoginResult&> done) override;
    void twitterLogin(Callback<const NativeLoginResult&> done) override;
    void vklogin(Callback<const NativeLoginResult&> done) override;
    void login(Callback<const NativeLoginResult&> done) override;
    void FBLogout() override;
    void googleLogout() override;
    void vklogout() override;
    void FBShare(std::string_view shareType, std::string_view link) override;
    void twitterHome() override;
    void cafe(std::string_view uid) override;
    std::string online(std::string_view fields) override;
    void conversation(std::string_view fields) override;
    void gdprpermiss(int kind) override;
    void upadscheck(Callback<bool> ready) override;
    void upadsshow(std::string_view kind, Callback<const NativeAdvertResult&> done) override;
    void checkStorage(std::int64_t bytesNeeded, Callback<const NativeStorageResult&> done) override;
    void startRecord(std::string_view options) override;
    void stopRecord(std::string_view options) override;
    void purchase(double amount) override;
    void spLogin(std::string_view uid) override;
    void spRegister(std::string_view uid) override;
    void spPay(std::string_view amount, std::string_view gold) override;
    void pay(PaymentArgs args, Callback<const PaymentResult&> done) override;
    void query(PaymentArgs args, Callback<const PaymentResult&> done) override;
    void consume(PaymentArgs args, Callback<const PaymentResult&> done) override;
    void inventory(PaymentArgs args, Callback<const PaymentResult&> done) override;
    void getRemoteIAPList(PaymentArgs args, Callback<const PaymentResult&> done) override;
    void channel(std::string_view operation, PaymentArgs args, Callback<const PaymentResult&> done) override;
    bool verifyOrder() override;
    PaymentResult payAtOnce(PaymentArgs args) override;

    /// The answer of the channel's `verifyOrder`.
    bool orderUnderWay = false;
    /// Sends an event to the listener that the channel's "init" was given, as the channel's library does when the
    /// player logs in or a payment is submitted. Nothing happens before that "init".
    void emit(PaymentResult event);

private:
    /// Records the call when the operation is offered; false when it is withdrawn.
    bool take(std::string_view operation, std::string_view arguments = {});
    void signIn(std::string_view operation, Callback<const NativeLoginResult&> done);
    void payment(std::string_view operation, PaymentArgs args, Callback<const PaymentResult&> done);

    Callback<const PaymentResult&> initListener_;
    int purchases_ = 0;
    std::set<std::string, std::less<>> withdrawn_;
    std::vector<std::string> calls_;
};

}  // namespace ost::platform
