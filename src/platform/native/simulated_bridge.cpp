/*
 * Stands in for a phone's native side by recording calls and answering them from settable fields.
 * Operations pass through take, which asks has and writes the call to calls_; one that is not
 * offered leaves no record and gets an empty, zero or refused answer. Sign-ins and payments then
 * look for a scripted result and otherwise make up a success. Key exchange, packing, ciphers and
 * the device id run the real DesktopBridge code. Callback answers wait in the inherited queue, so
 * nothing arrives until pump is called.
 */
#include "platform/native/simulated_bridge.hpp"

#include <algorithm>

#include "base/numbers.hpp"

namespace ost::platform {

SimulatedBridge::SimulatedBridge(const Folders& folders, Options options)
    : DesktopBridge(folders, std::move(options)) {}

// Records "hideBar" for a call without arguments and "cafe(77)" for one with them; called relies
// on this form. Returns false, recording nothing, when the operation is not offered.
bool SimulatedBridge::take(std::string_view operation, std::string_view arguments) {
    if (!has(operation)) return false;
    std::string call(operation);
    if (!arguments.empty()) call.append("(").append(arguments).append(")");
    calls_.push_back(std::move(call));
    return true;
}

// The name must be followed by the end of the record or by "(", so called("vk") is not satisfied
// by "vklogin". A full record such as "cafe(77)" matches too.
bool SimulatedBridge::called(std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const std::string& call) {
        return call.starts_with(operation) && (call.size() == operation.size() || call[operation.size()] == '(');
    });
}

void SimulatedBridge::signIn(std::string_view operation, Callback<const NativeLoginResult&> done) {
    // The refusal is queued like a real answer, so the caller still hears a failure at the next
    // pump.
    if (!take(operation)) return refuseLogin(std::move(done));
    // A scripted sign-in stays in place and answers every later call too, unlike a scripted
    // payment, which is used up.
    const auto scripted = logins.find(operation);
    NativeLoginResult result = scripted != logins.end()
                                   ? scripted->second
                                   : NativeLoginResult{.statusCode = "0", .uid = "sim-" + std::string(operation)};
    answerLater(std::move(done), std::move(result));
}

// Common path of the payment operations. A scripted result comes first; without one, "pay" builds
// a purchase record and the others report a bare `statusCode` 0.
void SimulatedBridge::payment(std::string_view operation, PaymentArgs args, Callback<const PaymentResult&> done) {
    std::string joined;
    for (const auto& arg : args) joined.append(joined.empty() ? "" : ",").append(arg);
    if (!take(operation, joined)) return refusePayment(std::move(done));
    // Stored as a copy, since args is still read below. A refused call leaves the earlier entry as
    // it was.
    lastArgs[std::string(operation)] = args;
    PaymentResult result{{"statusCode", 0}};
    auto scripted = payments.find(operation);
    if (scripted != payments.end() && !scripted->second.empty()) {
        result = scripted->second.front();
        // Each scripted result serves one call, oldest first; once the list is empty the made-up
        // answers return.
        scripted->second.erase(scripted->second.begin());
    } else if (operation == "pay" && !args.empty()) {
        // The first argument selects the entry, whose value is the position of the order id. With
        // an entry of 2 for "x", the arguments "x", "p", "77" give `orderId` "77".
        const auto at = orderIdAt.find(args.front());
        if (at != orderIdAt.end()) {
            // A position past the last argument leaves `orderId` out, but the payment still
            // succeeds.
            if (at->second < args.size()) result["orderId"] = args[at->second];
        } else {
            // A store takes the money for its product and reports the purchase with what it was given to keep.
            const auto n = std::to_string(++purchases_);
            result["iapId"] = args[0];
            if (args.size() > 1) result["productId"] = args[1];
            // The counter rises with each purchase made up here, so no two of them share a
            // receipt, signature, token or order id.
            result["receipt"] = "sim-receipt-" + n;
            result["signature"] = "sim-signature-" + n;
            result["tokens"] = "sim-token-" + n;
            result["orderId"] = "sim-order-" + n;
        }
    }
    answerLater(std::move(done), std::move(result));
}

void SimulatedBridge::pay(PaymentArgs args, Callback<const PaymentResult&> done) {
    payment("pay", std::move(args), std::move(done));
}
void SimulatedBridge::query(PaymentArgs args, Callback<const PaymentResult&> done) {
    payment("query", std::move(args), std::move(done));
}
void SimulatedBridge::consume(PaymentArgs args, Callback<const PaymentResult&> done) {
    payment("consume", std::move(args), std::move(done));
}
void SimulatedBridge::inventory(PaymentArgs args, Callback<const PaymentResult&> done) {
    payment("inventory", std::move(args), std::move(done));
}
void SimulatedBridge::getRemoteIAPList(PaymentArgs args, Callback<const PaymentResult&> done) {
    payment("getRemoteIAPList", std::move(args), std::move(done));
}

void SimulatedBridge::channel(std::string_view operation, PaymentArgs args, Callback<const PaymentResult&> done) {
    // The listener is copied before done is moved away below: the same callback gets the answer to
    // "init" and the events that emit sends later. If "init" is not offered, the listener stays
    // unchanged.
    if (operation == "init" && has("init")) initListener_ = done;
    payment(operation, std::move(args), std::move(done));
}

// take comes first so that the check is recorded even when no order is under way.
bool SimulatedBridge::verifyOrder() { return take("verifyOrder") && orderUnderWay; }

// Answers directly instead of through the queue. It shares the name "pay" with the queued form,
// and so the same script, record and lastArgs entry; unscripted, it returns only the status, with
// no receipt or order id.
PaymentResult SimulatedBridge::payAtOnce(PaymentArgs args) {
    std::string joined;
    for (const auto& arg : args) joined.append(joined.empty() ? "" : ",").append(arg);
    if (!take("pay", joined)) return PaymentResult{{"statusCode", -1}};
    lastArgs["pay"] = args;
    auto scripted = payments.find("pay");
    if (scripted == payments.end() || scripted->second.empty()) return PaymentResult{{"statusCode", 0}};
    auto result = scripted->second.front();
    scripted->second.erase(scripted->second.begin());
    return result;
}

// The listener is copied into the queued answer and kept, so it can hear any number of events,
// each at a later pump.
void SimulatedBridge::emit(PaymentResult event) { answerLater(initListener_, std::move(event)); }

void SimulatedBridge::init() { take("init"); }
std::int64_t SimulatedBridge::getAppId() { return take("getAppId") ? DesktopBridge::getAppId() : 0; }
std::int64_t SimulatedBridge::getRetailId() { return take("getRetailId") ? DesktopBridge::getRetailId() : 0; }
std::string SimulatedBridge::getChannelId() { return take("getChannelId") ? channelId : std::string(); }
std::string SimulatedBridge::getAppKey() { return take("getAppKey") ? appKey : std::string(); }
// Both spellings answer with the same notch value, but each is offered and recorded under its own
// name.
int SimulatedBridge::isiPhoneX() { return take("isiPhoneX") ? notch : NativeBridge::isiPhoneX(); }
int SimulatedBridge::isiphoneX() { return take("isiphoneX") ? notch : NativeBridge::isiphoneX(); }
void SimulatedBridge::hideBar() { take("hideBar"); }

std::string SimulatedBridge::pubKey() { return take("pubKey") ? DesktopBridge::pubKey() : std::string(); }
std::string SimulatedBridge::shareKey(std::string_view serverPublicKey) {
    return take("shareKey", serverPublicKey) ? DesktopBridge::shareKey(serverPublicKey) : std::string();
}
std::string SimulatedBridge::gzipCompress(std::string_view text) {
    // Only the name goes into the record, not the text; the same holds for the other packing and
    // cipher calls.
    return take("gzipCompress") ? DesktopBridge::gzipCompress(text) : std::string();
}
std::string SimulatedBridge::gzipDecompress(std::string_view text) {
    return take("gzipDecompress") ? DesktopBridge::gzipDecompress(text) : std::string();
}
std::string SimulatedBridge::aesSecurity(std::string_view plain) {
    return take("aesSecurity") ? DesktopBridge::aesSecurity(plain) : std::string();
}
std::string SimulatedBridge::aesDecrypt(std::string_view cipher) {
    return take("aesDecrypt") ? DesktopBridge::aesDecrypt(cipher) : std::string();
}
std::string SimulatedBridge::getDeviceId() {
    return take("getDeviceId") ? DesktopBridge::getDeviceId() : std::string();
}
std::string SimulatedBridge::getUUID() {
    // The answer is "" whether or not the operation is offered; only the record differs.
    take("getUUID");
    return {};
}
void SimulatedBridge::setDeviceId(std::string_view id) {
    if (take("setDeviceId", id)) DesktopBridge::setDeviceId(id);
}

std::string SimulatedBridge::getDeviceToken(Callback<const std::string&> later) {
    if (!take("getDeviceToken")) return {};
    // With no late token set, the token is returned at once and the callback is dropped. Otherwise
    // the caller gets "" now and the token at a pump.
    if (!lateDeviceToken) return deviceToken;
    answerLater(std::move(later), *lateDeviceToken);
    return {};
}

void SimulatedBridge::eventTrack(std::string_view eventName) { take("eventTrack", eventName); }
void SimulatedBridge::FBEvent(std::string_view eventName) { take("FBEvent", eventName); }
void SimulatedBridge::ADsetUrl(std::string_view url) { take("ADsetUrl", url); }
void SimulatedBridge::ADactivate(std::int64_t appId, std::int64_t retailId) {
    // Recorded as "ADactivate(1020, 9)", with a space after the comma, which a comparison with the
    // whole record must include.
    take("ADactivate", std::to_string(appId) + ", " + std::to_string(retailId));
}
void SimulatedBridge::ADcustom(std::string_view eventId, std::string_view eventName, std::string_view extData) {
    take("ADcustom", std::string(eventId) + ", " + std::string(eventName) + ", " + std::string(extData));
}

void SimulatedBridge::FBLogin(Callback<const NativeLoginResult&> done) { signIn("FBLogin", std::move(done)); }
void SimulatedBridge::googleLogin(Callback<const NativeLoginResult&> done) { signIn("googleLogin", std::move(done)); }
void SimulatedBridge::twitterLogin(Callback<const NativeLoginResult&> done) { signIn("twitterLogin", std::move(done)); }
void SimulatedBridge::vklogin(Callback<const NativeLoginResult&> done) { signIn("vklogin", std::move(done)); }
void SimulatedBridge::login(Callback<const NativeLoginResult&> done) { signIn("login", std::move(done)); }
void SimulatedBridge::FBLogout() { take("FBLogout"); }
void SimulatedBridge::googleLogout() { take("googleLogout"); }
void SimulatedBridge::vklogout() { take("vklogout"); }

void SimulatedBridge::FBShare(std::string_view shareType, std::string_view link) {
    take("FBShare", std::string(shareType) + ", " + std::string(link));
}
void SimulatedBridge::twitterHome() { take("twitterHome"); }
void SimulatedBridge::cafe(std::string_view uid) { take("cafe", uid); }
std::string SimulatedBridge::online(std::string_view fields) {
    // Answers from the settable field, not with DesktopBridge's fixed text.
    return take("online", fields) ? onlineAnswer : std::string();
}
void SimulatedBridge::conversation(std::string_view fields) { take("conversation", fields); }
void SimulatedBridge::gdprpermiss(int kind) { take("gdprpermiss", std::to_string(kind)); }

void SimulatedBridge::upadscheck(Callback<bool> ready) {
    // When the operation is not offered the callback never runs, unlike a sign-in or payment, so
    // callers must ask has first. The value is copied now; changing advertReady before the pump
    // does not alter this answer.
    if (take("upadscheck")) answerLater(std::move(ready), advertReady);
}
void SimulatedBridge::upadsshow(std::string_view kind, Callback<const NativeAdvertResult&> done) {
    if (take("upadsshow", kind)) answerLater(std::move(done), advert);
}
void SimulatedBridge::checkStorage(std::int64_t bytesNeeded, Callback<const NativeStorageResult&> done) {
    if (take("checkStorage", std::to_string(bytesNeeded))) answerLater(std::move(done), storage);
}
void SimulatedBridge::startRecord(std::string_view options) { take("startRecord", options); }
void SimulatedBridge::stopRecord(std::string_view options) { take("stopRecord", options); }
void SimulatedBridge::purchase(double amount) { take("purchase", formatNumber(amount)); }
void SimulatedBridge::spLogin(std::string_view uid) { take("spLogin", uid); }
void SimulatedBridge::spRegister(std::string_view uid) { take("spRegister", uid); }
void SimulatedBridge::spPay(std::string_view amount, std::string_view gold) {
    // Joined without a space, unlike the other records built here: "spPay(5,10)", or "spPay(5,)"
    // when gold is empty.
    take("spPay", std::string(amount) + "," + std::string(gold));
}

}  // namespace ost::platform
