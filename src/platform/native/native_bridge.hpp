#pragma once
// The app's native side: ids of the build, key exchange, packing, the at-rest cipher, the device id, and the store,
// channel, social and advert services of the phone.
//
// Not every build offers every operation. Callers ask `has("name")` with the operation's name and skip it, or fall
// back, when it is missing. Calling a missing operation is still safe: it answers with nothing ("" or 0), a missing
// sign-in answers as a failed one, and a missing logout does nothing.
//
// Operations that answer through a callback never call back from inside the call: the answer is queued and delivered
// by `pump()`, which the loop calls once a frame. A callback whose owner has ended is dropped.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"

namespace ost::platform {

/// The answer of a sign-in. `statusCode` "0" is success; the id and the name arrive under either of two names,
/// depending on the network.
struct NativeLoginResult {
    std::string statusCode;
    std::string uid, userId;
    std::string email, uname;

    bool succeeded() const { return statusCode == "0"; }
};

/// The answer of a rewarded video: `Reward` 0 means the reward was earned.
struct NativeAdvertResult {
    int Reward = 1;
    int noReward = 1;  ///< 0: watched without a reward
};

/// The record that a purchase operation reports once: `statusCode` 0 is success; the other fields are those of the
/// store, channel or payment provider (`orderId`, `receipt`, `msg`, ...).
using PaymentResult = json::object;
/// A purchase operation's arguments, in the order that the calling flow passes them, as text.
using PaymentArgs = std::vector<std::string>;

/// The answer of the free-storage check.
struct NativeStorageResult {
    int statusCode = 0;
    bool wifi = false;
};

class NativeBridge {
public:
    NativeBridge() = default;
    NativeBridge(const NativeBridge&) = delete;
    NativeBridge& operator=(const NativeBridge&) = delete;
    virtual ~NativeBridge() = default;

    /// Every operation name that a bridge may offer.
    static std::span<const std::string_view> operationNames();
    /// Whether this bridge offers the operation of that name ("googleLogin"). Unknown names are never offered.
    virtual bool has(std::string_view operation) const = 0;

    /// Delivers the answers queued since the last call. Answers queued by these callbacks wait for the next call.
    void pump();
    /// Answers queued and not yet delivered.
    std::size_t queued() const { return queue_.size(); }

    virtual void init() {}
    virtual std::int64_t getAppId() { return 0; }
    virtual std::int64_t getRetailId() { return 0; }
    virtual std::string getChannelId() { return {}; }
    virtual std::string getAppKey() { return {}; }
    /// 0 on a notched phone; anything else: not notched.
    virtual int isiPhoneX() { return 1; }
    /// The older spelling that some builds offer instead.
    virtual int isiphoneX() { return 1; }
    virtual void hideBar() {}

    /// The client's public key of a fresh key pair, as text; `shareKey` then gives the session key shared with the
    /// holder of `serverPublicKey`. "" when the exchange is not possible.
    virtual std::string pubKey() { return {}; }
    virtual std::string shareKey(std::string_view serverPublicKey) {
        (void)serverPublicKey;
        return {};
    }
    /// Packing for the wire; "" when the input cannot be unpacked.
    virtual std::string gzipCompress(std::string_view text) {
        (void)text;
        return {};
    }
    virtual std::string gzipDecompress(std::string_view text) {
        (void)text;
        return {};
    }
    /// The at-rest cipher: `aesDecrypt(aesSecurity(x)) == x`; "" when the text cannot be deciphered.
    virtual std::string aesSecurity(std::string_view plain) {
        (void)plain;
        return {};
    }
    virtual std::string aesDecrypt(std::string_view cipher) {
        (void)cipher;
        return {};
    }

    /// The device's id; "" means unknown.
    virtual std::string getDeviceId() { return {}; }
    virtual std::string getUUID() { return {}; }
    virtual void setDeviceId(std::string_view id) { (void)id; }
    /// The push token when it is known now ("" = none); otherwise `later` receives it once it arrives.
    virtual std::string getDeviceToken(Callback<const std::string&> later) {
        (void)later;
        return {};
    }

    virtual void eventTrack(std::string_view eventName) { (void)eventName; }
    virtual void FBEvent(std::string_view eventName) { (void)eventName; }
    virtual void ADsetUrl(std::string_view url) { (void)url; }
    virtual void ADactivate(std::int64_t appId, std::int64_t retailId) { (void)appId, (void)retailId; }
    virtual void ADcustom(std::string_view eventId, std::string_view eventName, std::string_view extData) {
        (void)eventId, (void)eventName, (void)extData;
    }

    // Sign-ins. A bridge that lacks one answers with a failure, so a caller waiting for the answer never hangs.
    virtual void FBLogin(Callback<const NativeLoginResult&> done) { refuseLogin(std::move(done)); }
    virtual void googleLogin(Callback<const NativeLoginResult&> done) { refuseLogin(std::move(done)); }
    virtual void twitterLogin(Callback<const NativeLoginResult&> done) { refuseLogin(std::move(done)); }
    virtual void vklogin(Callback<const NativeLoginResult&> done) { refuseLogin(std::move(done)); }
    virtual void login(Callback<const NativeLoginResult&> done) { refuseLogin(std::move(done)); }
    virtual void FBLogout() {}
    virtual void googleLogout() {}
    virtual void vklogout() {}

    virtual void FBShare(std::string_view shareType, std::string_view link) { (void)shareType, (void)link; }
    virtual void twitterHome() {}
    virtual void cafe(std::string_view uid) { (void)uid; }
    /// Opens the customer-service chat with the player's service fields (JSON text).
    virtual std::string online(std::string_view fields) {
        (void)fields;
        return {};
    }
    virtual void conversation(std::string_view fields) { (void)fields; }
    /// `kind` 1 or 3.
    virtual void gdprpermiss(int kind) { (void)kind; }
    /// `ready` receives whether a rewarded video can be shown.
    virtual void upadscheck(Callback<bool> ready) { (void)ready; }
    virtual void upadsshow(std::string_view kind, Callback<const NativeAdvertResult&> done) { (void)kind, (void)done; }
    virtual void checkStorage(std::int64_t bytesNeeded, Callback<const NativeStorageResult&> done) {
        (void)bytesNeeded, (void)done;
    }
    virtual void startRecord(std::string_view options) { (void)options; }
    virtual void stopRecord(std::string_view options) { (void)options; }
    /// Reports a purchase that the game server has credited.
    virtual void purchase(double amount) { (void)amount; }
    /// Channel reports of a login, a registration and a credited recharge (`gold` may be empty).
    virtual void spLogin(std::string_view uid) { (void)uid; }
    virtual void spRegister(std::string_view uid) { (void)uid; }
    virtual void spPay(std::string_view amount, std::string_view gold) { (void)amount, (void)gold; }

    // Purchases: the store's, channel's or payment provider's screens. A bridge that lacks one answers with
    // `statusCode` -1, so a flow waiting for the answer never hangs; callers ask `has` first where a flow allows.
    virtual void pay(PaymentArgs, Callback<const PaymentResult&> done) { refusePayment(std::move(done)); }
    virtual void query(PaymentArgs, Callback<const PaymentResult&> done) { refusePayment(std::move(done)); }
    virtual void consume(PaymentArgs, Callback<const PaymentResult&> done) { refusePayment(std::move(done)); }
    virtual void inventory(PaymentArgs, Callback<const PaymentResult&> done) { refusePayment(std::move(done)); }
    virtual void getRemoteIAPList(PaymentArgs, Callback<const PaymentResult&> done) { refusePayment(std::move(done)); }

    /// A store's or channel's own operation ("login", "exit", "auth", "queryIap", "subData", ...), with the arguments
    /// that this build's channel takes, in order. `done` receives its one result record; an operation without a
    /// result is called with an empty callback. A channel's "init" keeps `done` as its listener, which may hear
    /// several events (logged in, payment submitted). A bridge that lacks the operation answers `statusCode` -1.
    virtual void channel(std::string_view operation, PaymentArgs args, Callback<const PaymentResult&> done) {
        (void)operation, (void)args;
        refusePayment(std::move(done));
    }
    /// A channel's check for a payment still under way; true stops a new purchase.
    virtual bool verifyOrder() { return false; }
    /// The payment of the platforms whose `pay` answers at once, given the payment token.
    virtual PaymentResult payAtOnce(PaymentArgs args) {
        (void)args;
        return PaymentResult{{"statusCode", -1}};
    }

protected:
    /// Queues `answer` for the next `pump()`.
    void later(std::function<void()> answer) { queue_.push_back(std::move(answer)); }
    template <class... A, class V>
    void answerLater(Callback<A...> done, V value) {
        later([done = std::move(done), value = std::move(value)] { done(value); });
    }
    /// The answer of a sign-in that this bridge lacks: a failure.
    void refuseLogin(Callback<const NativeLoginResult&> done) {
        answerLater(std::move(done), NativeLoginResult{.statusCode = "-1"});
    }

    void refusePayment(Callback<const PaymentResult&> done) {
        answerLater(std::move(done), PaymentResult{{"statusCode", -1}});
    }

private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace ost::platform
