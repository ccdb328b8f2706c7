/*
 * Builds the list that pairs each sample's name with a closure opening its view on a given kit.
 * Views that the stack knows by name go through `stackView`; the rest call the kit or one of its
 * parts directly with the arguments they need. Nothing is shown while the list is built, as a kit
 * comes in only when a sample's `open` is called.
 */
#include "sdks/views/samples.hpp"

#include "sdks/tobrinAPIs.hpp"
#include "sdks/views/sdkViewKit.hpp"

namespace ost::sdks {
namespace {

// The hint and the Authentication sample share this account, and the welcome sample greets the
// same account name.
AccountInfo sampleAccount() {
    return {.Uid = "10086421", .Account = "ost_7315942", .Password = "k3v9q2m7", .Status = 2};
}

// The closure holds its own copies of the name and the options, since it runs long after this
// call. "loginview" becomes the sample "sdks.loginview", while the stack is still asked for the
// bare name.
ViewSample stackView(std::string name, ViewOptions options = {}) {
    return {"sdks." + name, [name, options](SdkViewKit& kit) { kit.open(name, options); }};
}

std::vector<ViewSample> makeSamples() {
    ViewOptions protect;
    protect.account = "8410273655";
    // In seconds: 5 days, 7 hours and 42 minutes make 459720, so days, hours and minutes are all
    // above zero.
    protect.cdtime = 5 * 86400 + 7 * 3600 + 42 * 60;
    ViewOptions version;
    version.version = json::object{{"team", "1.1"}, {"privacy", "1.1"}};
    return {
        stackView("loginview"),
        stackView("enterWay"),
        stackView("usercenter"),
        stackView("touristUsercenter"),
        stackView("accountProtect", protect),
        stackView("userProtocol", version),
        stackView("updateView", version),
        stackView("bindIdentity"),
        stackView("FAQ"),
        stackView("termService"),
        stackView("privacyPolicy"),
        {"sdks.accountHint",
         [](SdkViewKit& kit) {
             // The login view is opened first so that the hint has it on the stack behind it.
             kit.open("loginview", {});
             kit.accounts().accountHint(sampleAccount());
         }},
        {"sdks.Authentication", [](SdkViewKit& kit) { kit.accounts().Authentication(sampleAccount()); }},
        {"sdks.agreement", [](SdkViewKit& kit) { kit.showAgreement(); }},
        {"sdks.welcome", [](SdkViewKit& kit) { kit.welcomeBack("ost_7315942"); }},
        {"sdks.verifyCode", [](SdkViewKit& kit) { kit.showVerify({}); }},
        {"sdks.alert",
         [](SdkViewKit& kit) {
             kit.tooltip().showEnterAlert({.msg = kit.host().text("isInProtectTime"), .okListener = [] {}});
         }},
        {"sdks.netAlert", [](SdkViewKit& kit) { kit.ui().netAlert(kit.host().text("appNetError"), [] {}); }},
        {"sdks.toast", [](SdkViewKit& kit) { kit.ui().toast(kit.host().text("registerSuccess")); }},
        {"sdks.payAlert", [](SdkViewKit& kit) { kit.tooltip().showAlert("pay", [] {}); }},
        {"sdks.payPage",
         [](SdkViewKit& kit) {
             // The recharge list's first pack, named as the list names it.
             kit.openPayPage({.productName = kit.host().text("paySampleProduct"),
                              .amount = 0.99,
                              .methods = {{1, "支付宝", "sdks/image/purchase/1.png"},
                                          {2, "微信", "sdks/image/purchase/2.png"},
                                          {3, "银行卡", "sdks/image/image/3.png"}},
                              .chosen = [](std::int64_t) {},
                              .gaveUp = [] {}});
         }},
        {"sdks.enterWayChoice",
         [](SdkViewKit& kit) {
             kit.choosePrompt(
                 "facebook", [] {}, [] {});
         }},
        {"sdks.loginChoice", [](SdkViewKit& kit) { kit.loginChoice([] {}, [] {}, [] {}); }},
        {"sdks.spinner", [](SdkViewKit& kit) { kit.host().spinner.create(); }},
        {"sdks.fab", [](SdkViewKit& kit) { kit.showFab([] {}); }},
        {"sdks.cutscene", [](SdkViewKit& kit) { kit.cutscene([] {}); }},
    };
}

}  // namespace

const std::vector<ViewSample>& sdkViewSamples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls give the same list.
    static const std::vector<ViewSample> samples = makeSamples();
    return samples;
}

}  // namespace ost::sdks
