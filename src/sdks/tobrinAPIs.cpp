/*
 * Answers the game's calls to the publishing SDK by passing each one to the part that does the
 * work: the shared state and configuration, the sign-in steps, the native bridge or the channel
 * adapter. `init` has to come first, since it chooses the adapter, fills the list of usable
 * networks and ends in a login step whose completion starts the adapter. Calls that need a channel
 * go through `ctx_.withAdapter`, while purchases use the adapter directly after a null check. A
 * purchase first becomes an item in the shared state, may pass a real-name check, and then reaches
 * the adapter's `pay`.
 */
#include "sdks/tobrinAPIs.hpp"

#include "platform/native/native_bridge.hpp"
#include "sdks/sdkModule/adapters.hpp"
#include "sdks/views/payPage.hpp"

namespace ost::sdks {
namespace {

// Passed to `getSwitchValue`; a switch value of 1 there selects the strict rule in `payGate`.
constexpr int kRealNameDigit = 6;
constexpr int kMaintenance = 3;

// The result starts at 0, so a row too short for the cell counts as 0. The text is wrapped in a
// JSON value because the shared JSON reader does the conversion.
double cellNumber(const IapListRow& row, std::size_t cell) {
    double d = 0;
    if (cell < row.size()) jsondetail::readNumber(json::value(row[cell]), d);
    return d;
}

std::string cellText(const IapListRow& row, std::size_t cell) { return cell < row.size() ? row[cell] : ""; }

}  // namespace

// `appMain_` and `social_` refer to each other: one takes the network set, the other needs the
// device login to fall back on. The lambda breaks the circle, because it looks at `appMain_` only
// when it runs, not while the members are being built.
TobrinAPI::TobrinAPI(SdkServices& services, ArchiveFile& archive, SdkViews& views, const SdkSettings& settings,
                     SdkTextLoader texts)
    : core_(services, settings, std::move(texts)),
      ctx_{core_, archive, views},
      tobrin_(ctx_),
      protocol_(core_.net, core_.tools),
      ui_(ctx_, tobrin_, protocol_),
      action_(ctx_, tobrin_),
      appMain_(ctx_, tobrin_, action_, social_),
      social_(ctx_, action_, [this] { appMain_.deviceLogin(); }),
      event_(ctx_) {
    // `social_` takes `action_` in its constructor, so the link back can only be set once both
    // exist.
    action_.setSocialModules(&social_);
}

// ---- Start

void TobrinAPI::init(SdkInitInfo info) {
    auto& bridge = core_.services.bridge;
    if (bridge.has("setDeviceId")) bridge.setDeviceId(core_.tools.getDeviceId());
    // Must run before `chooseAdapter`: it hides the floating button of the adapter from an earlier
    // `init`, which can't be reached once it is replaced.
    clean();
    core_.net.pickFrontendUrl();
    core_.errAction.upLoadErrorMsg();
    core_.ads.getLocalFailAds();
    applyLanguage(info);
    auto& state = core_.state;
    if (info.backKeyCallback) state.setBackKeyCallback(info.backKeyCallback);
    // The two loading callbacks are taken only as a pair, so a custom indicator is never set
    // without the means to remove it.
    if (info.createLoding && info.cancelLoading) {
        state.setCreateLoading(info.createLoding);
        state.setRemoveLoading(info.cancelLoading);
    }
    if (info.showEnterAlert) state.setShowEnterAlert(info.showEnterAlert);
    if (info.version) core_.config.setVersion(*info.version);
    chooseAdapter();
    event_.init(info.getStackTrace);
    core_.config.setLoginPlatform(core_.config.retailText());
    // Without the social function the list stays empty after `clean`, so `listed` refuses every
    // network and `socialFunc` does nothing.
    if (core_.config.getIsSocialFunc()) socialList_ = core_.config.getSocialModuleList();
    if (info.loginCallback) setLoginCallback(info.loginCallback);
    if (info.logoutCallback) setLogoutCallback(info.logoutCallback);
    if (info.socialLoginCallback) state.setSocialLoginCallback(info.socialLoginCallback);
    if (info.attach) {
        state.setSDKAttach(*info.attach);
        // The attachment is kept in the state and also handed to the adapter, which is why this
        // block comes after `chooseAdapter`.
        ctx_.withAdapter("setAttach", [&](SdkAdapter& a) { a.setAttach(*info.attach); });
    }
    core_.ads.reportAppStart();
    ctx_.withAdapter("spActive", [](SdkAdapter& a) { a.spActive(); });
    ctx_.withAdapter("getRemoteIAPList", [](SdkAdapter& a) { a.getRemoteIAPList(); });
    // The completion may arrive after this object is gone. The captured owner is tested before
    // `this` is used.
    appMain_.init([this, owner = life_.owner()] {
        if (owner.alive()) adapterStart();
    });
}

// The order of precedence is the caller's language, then a stored non-empty one, then whatever
// `langRequire` settles.
void TobrinAPI::applyLanguage(const SdkInitInfo& info) {
    if (info.language) {
        setLanguage(*info.language);
    } else if (const auto stored = ctx_.archive.text("language"); stored && !stored->empty()) {
        core_.config.setLanguage(*stored);
    } else {
        core_.config.langRequire();
    }
}

void TobrinAPI::chooseAdapter() {
    // The shared pointer is cleared first because assigning `adapter_` releases the previous
    // adapter. Code that runs while the new one is built then sees no adapter instead of a
    // dangling one.
    ctx_.adapter = nullptr;
    adapter_ = makeAdapter(core_.config.getSDKModule(), {ctx_, ui_, action_});
    ctx_.adapter = adapter_.get();
}

void TobrinAPI::adapterStart() {
    const auto accounts = ctx_.archive.accounts();
    int loginState = 1;
    // The first stored account decides the value: 1 when there are no accounts, 2 when it has both
    // a name and a password, 0 when either is empty. An account "abc" with no password therefore
    // gives 0.
    if (!accounts.empty()) loginState = !accounts.front().account.empty() && !accounts.front().password.empty() ? 2 : 0;
    ctx_.withAdapter("init", [loginState](SdkAdapter& a) { a.init(loginState); });
}

void TobrinAPI::clean() {
    hideFAB();
    socialList_.reset();
}

void TobrinAPI::setLoginCallback(GameLoginCallback callback) {
    // The state keeps the wrapped callback, not the caller's own, so `appMain_` can act when a
    // login completes.
    core_.state.setLoginCallback(appMain_.loginCompletion(std::move(callback)));
}

void TobrinAPI::setLogoutCallback(Callback<> callback) { core_.state.setLogoutCallback(std::move(callback)); }

// ---- Social and device logins

bool TobrinAPI::listed(const std::string& network) const { return socialList_ && socialList_->contains(network); }

std::string TobrinAPI::getLoginPlatform() { return ctx_.archive.getLgoinPlatform(); }

// Signs in with a network, or returns to the device login. A stored network is signed out first,
// and its social flag is cleared.
void TobrinAPI::socialLogin(const std::string& platform, const std::string& kind, bool isChange) {
    const auto stored = ctx_.archive.getLgoinPlatform();
    if (stored != kRevezar) {
        if (listed(stored)) social_.logout(stored);
        ctx_.archive.set(0, archiveKey::isSocialLogin);
    }
    // Naming the network that is already stored also leads to the device login. With "google"
    // stored and "google" asked for, Google is signed out if listed and the device login follows.
    if (platform == kRevezar || platform == stored) {
        ctx_.archive.set(json::value(kRevezar), archiveKey::loginPlatform);
        appMain_.deviceLogin();
        return;
    }
    if (!listed(platform)) {
        // A network that this build cannot sign in with: a bind is answered as a refused bind is, with the state
        // message and an alert that stays until the player closes it, instead of doing nothing.
        if (kind == "bind") {
            const auto failed = core_.texts.text("bindFail");
            core_.services.ui.toast(failed);
            core_.services.ui.enterAlert(failed);
        }
        return;
    }
    // Has to be set before the login: a network module reads it to tell a refused bind from a
    // failed sign-in, and Facebook can fail within the call itself when the device lacks it.
    core_.state.setSocialLoginType(kind.empty() ? "login" : kind);
    social_.login(platform, isChange);
}

void TobrinAPI::deviceLogin() {
    const auto stored = ctx_.archive.getLgoinPlatform();
    if (stored != kRevezar) {
        if (listed(stored)) social_.logout(stored);
        ctx_.archive.set(json::value(kRevezar), archiveKey::loginPlatform);
        ctx_.archive.set(0, archiveKey::isSocialLogin);
    }
    appMain_.deviceLogin();
}

void TobrinAPI::gotoView(std::string_view viewName, ViewOptions options) {
    ui_.gotoSDKView(viewName, std::move(options));
}

void TobrinAPI::getUidBindData(Callback<const json::array&> callback) { action_.getUidBindData(std::move(callback)); }

void TobrinAPI::socialFunc(const SocialFuncArgs& args) {
    if (!listed(args.socialName)) return;
    // Being listed isn't enough: the name may have no module, and of the networks only Facebook
    // offers a social function.
    if (auto* module = social_.module(args.socialName); module && module->hasSocialFunc()) module->socialFunc(args);
}

// ---- Device

std::optional<std::string> TobrinAPI::getChannelId() const {
    auto& bridge = core_.services.bridge;
    if (!bridge.has("getChannelId")) return std::nullopt;
    return bridge.getChannelId();
}

bool TobrinAPI::isiPhoneX() const {
    auto& bridge = core_.services.bridge;
    return bridge.has("isiPhoneX") && bridge.isiPhoneX() == 0;
}

std::optional<std::string> TobrinAPI::getDeviceInfo(std::string_view kind) const {
    if (kind == "type") return core_.tools.getDeviceType();
    if (kind == "OS") return core_.tools.getDeviceOS();
    return std::nullopt;
}

// ---- Servers

std::optional<ServerInfo> TobrinAPI::getServerInfo(std::optional<std::string> id) {
    // No id means the current server, as a copy.
    if (!id) return core_.state.getServerInfo();
    auto* entry = core_.state.getServerInfoById(*id);
    if (!entry) return std::nullopt;
    // `entry` points into the state, so the address written here stays in the stored server entry
    // and isn't limited to the returned copy.
    if (const auto& http = core_.state.getServerHttp()) entry->http = *http;
    return *entry;
}

int TobrinAPI::getServerState(std::optional<std::string> id) {
    const auto server = getServerInfo(std::move(id));
    // Only state 3 gives 0. An unknown server gives 1, the same as one that is not under
    // maintenance.
    return server && server->state == kMaintenance ? 0 : 1;
}

std::optional<ServerInfo> TobrinAPI::setServerId(const std::string& id) {
    auto* entry = core_.state.getServerInfoById(id);
    // An unknown id leaves the current server as it was.
    if (!entry) return std::nullopt;
    core_.state.setServerId(id);
    core_.state.setServerInfo(*entry);
    core_.route.getServersStatus(0);
    return *entry;
}

std::vector<std::string> TobrinAPI::getContactInfo() const {
    std::vector<std::string> out;
    const auto& route = core_.state.getRoute();
    if (!route) return out;
    // The contact field is itself JSON text holding an array, so it is parsed a second time here.
    // Missing route data, or text that isn't an array, gives an empty list; entries that can't be
    // read as text are skipped.
    const auto v = parseJson(route->Root.qq);
    if (!v || !v->is_array()) return out;
    for (const auto& e : v->get_array()) {
        std::string s;
        if (jsondetail::readString(e, s)) out.push_back(std::move(s));
    }
    return out;
}

void TobrinAPI::getServerData(std::int64_t appId, std::string url, Callback<const RouteInfo&> callback) {
    core_.route.getServerList(std::move(callback), appId, std::move(url));
}

// ---- Roles and purchases

void TobrinAPI::submitInfoToSp(const RoleReport& report) {
    if (!report.type) return;
    ctx_.withAdapter("submitInfoToSp", [&](SdkAdapter& a) { a.submitInfoToSp(report); });
}

void TobrinAPI::roleReport(const RoleBasicInfo& role, int type) {
    core_.state.setTobrinRole(role);
    submitInfoToSp({.roleBasicInfo = role, .type = type});
    // Type 3 stops after the adapter's report; the other types go on to the push notification and
    // the inventory.
    if (type == 3) return;
    if (core_.config.getIsEnablePush()) core_.notification.push();
    inventory();
}

std::string TobrinAPI::priceText(double amount, std::string_view storeText) const {
    // The store's text is used only when the adapter can fetch a store list; otherwise the amount
    // is written in the player's form.
    const bool storeSells = ctx_.adapter && ctx_.adapter->has("getRemoteIAPList");
    if (storeSells && !storeText.empty()) return std::string(storeText);
    // The qualifier is needed, because the member of the same name hides the free function.
    return sdks::priceText(ctx_.text("payPrice"), amount);
}

// A row without a price text (our sample list, or a product that the store has not priced) reads in the form in
// which the payment page and every other screen write the amount, so no screen shows dollars to a Chinese player.
IapList TobrinAPI::pricedInPlayersForm(IapList list) const {
    for (auto& [index, row] : list) {
        if (row.size() <= kIapAmountCell) continue;
        // A row may end before the price cell. One with 3 cells grows to 6, so that cell 5 can be
        // written.
        if (row.size() <= kIapPriceCell) row.resize(kIapPriceCell + 1);
        if (!row[kIapPriceCell].empty()) continue;
        double amount = 0;
        // An amount that isn't a number leaves the price empty instead of showing a false one.
        if (!jsondetail::readNumber(json::value(row[kIapAmountCell]), amount)) continue;
        row[kIapPriceCell] = sdks::priceText(ctx_.text("payPrice"), amount);
    }
    return list;
}

IapList TobrinAPI::getIAPList() { return pricedInPlayersForm(core_.config.getIAPList()); }

IapList TobrinAPI::getRemoteIAPList() {
    const auto& remote = core_.state.getRemoteIAPList();
    // Until a store list has been received, the configured list stands in for it.
    return remote ? pricedInPlayersForm(*remote) : getIAPList();
}

void TobrinAPI::inventory() {
    ctx_.withAdapter("inventory", [](SdkAdapter& a) { a.inventory(); });
}

std::optional<PurchaseItem> TobrinAPI::purchaseItemOf(const PayRequest& request) {
    const auto list = getIAPList();
    const bool test = core_.config.getPayTest();
    // A pay test takes row 0 whatever was asked for, and falls back to the requested index if the
    // list has no row 0.
    auto it = test ? list.find(0) : list.end();
    if (it == list.end()) it = list.find(request.iapInfo.index);
    if (it == list.end()) return std::nullopt;
    const auto& row = it->second;
    // With the sample list, index 2 gives "ostravel.gold.2", amount 4.99 and extra amount 10. The
    // product id and name come from the request, not from the row.
    PurchaseItem item{.iapId = cellText(row, 1),
                      .amount = cellNumber(row, 2),
                      .productId = request.iapInfo.productId,
                      .productName = request.iapInfo.productName,
                      .rmb = cellNumber(row, 2),
                      .examount = cellNumber(row, 6),
                      .isexamount = request.isexamount};
    // Only `amount` is replaced in a pay test; `rmb` keeps the row's own value.
    if (test) item.amount = core_.config.getTestAmount();
    return item;
}

void TobrinAPI::pay(PayRequest request) {
    if (!ctx_.adapter) return;  // no purchase before the first init
    if (core_.config.getIsNativeIAP() && core_.tools.isiOSDevice()) core_.services.ui.showLoading();
    core_.state.setTobrinRole(request.roleBasicInfo);
    const auto item = purchaseItemOf(request);
    if (!item) {
        // A product the list does not hold cannot be bought.
        core_.services.ui.hideLoading();
        core_.services.ui.toast(core_.texts.text("purchaseFail"));
        return;
    }
    // The adapter's `pay` takes no arguments, so the item and both callbacks must be in the state
    // before either path below runs.
    core_.state.setIAPItem(*item);
    core_.state.setIAPCallback(request.payOnComplete);
    core_.state.setAfterIAPCallback(request.afterIAPCallback);
    if (core_.config.getPayNric())
        payGate();
    else
        ctx_.adapter->pay();
}

void TobrinAPI::payGate() {
    const auto& info = core_.state.getTobrinAccountInfo();
    const auto bonus = info ? info->IsExtraBonus : 0;
    const bool strict = core_.state.getSwitchValue(kRealNameDigit) == 1;
    // The strict rule accepts only 1, the other any value but 0. A value of 2 thus pays at once
    // under the loose rule but goes to the check under the strict one, and missing account info
    // counts as 0.
    if (strict ? bonus == 1 : bonus != 0) {
        ctx_.adapter->pay();
        return;
    }
    const auto owner = life_.owner();
    // The first answer goes straight on to the purchase; the second opens the identity screen and
    // leaves the purchase unpaid. Both are tied to the owner because they arrive later.
    tobrin_.checkNric(getUid(), Answer([this](const json::object&) { ctx_.adapter->pay(); }, owner),
                      Answer(
                          [this](const json::object&) {
                              ViewOptions options;
                              options.isReal = 1;
                              ctx_.views.open("bindIdentity", std::move(options));
                          },
                          owner));
}

void TobrinAPI::verifyOrder(Callback<const IapResult&> callback) {
    // Uses the same slot as `pay`, so it replaces the callback of an earlier purchase.
    core_.state.setIAPCallback(std::move(callback));
    ctx_.withAdapter("verifyOrder", [](SdkAdapter& a) { a.verifyOrder(); });
}

void TobrinAPI::statistics(const StatisticsCommand& command) {
    ctx_.withAdapter("statistics", [&](SdkAdapter& a) { a.statistics(command); });
}

// ---- Service and native features

CustomerService* TobrinAPI::customer() {
    if (!customer_)
        if (const auto module = core_.config.getCustomerModule()) customer_ = makeCustomerService(*module, ctx_);
    return customer_.get();
}

void TobrinAPI::online() {
    if (auto* c = customer()) c->contact();
}

void TobrinAPI::conversation() {
    if (auto* c = customer(); c && c->hasConversation()) c->conversation();
}

void TobrinAPI::community() {
    ctx_.withAdapter("community", [](SdkAdapter& a) { a.community(); });
}

void TobrinAPI::exit() {
    ctx_.withAdapter("appExit", [](SdkAdapter& a) { a.appExit(); });
}

void TobrinAPI::hideFAB() {
    ctx_.withAdapter("hideFAB", [](SdkAdapter& a) { a.hideFAB(); });
}

void TobrinAPI::checkStroage(std::int64_t size, Callback<const platform::NativeStorageResult&> callback) {
    core_.env.checkStroage(size, std::move(callback));
}

void TobrinAPI::cafe() {
    auto& bridge = core_.services.bridge;
    if (!bridge.has("cafe")) return;
    const auto uid = getUid();
    // A player without a uid is reported as "0".
    bridge.cafe(uid.empty() ? "0" : uid);
}

bool TobrinAPI::upadsshow(std::string_view placement, Callback<const platform::NativeAdvertResult&> callback) {
    auto& bridge = core_.services.bridge;
    // An empty placement stands for "video_diamond".
    if (bridge.has("upadsshow")) bridge.upadsshow(placement.empty() ? "video_diamond" : placement, std::move(callback));
    return true;
}

void TobrinAPI::gdprinit(int mode) {
    // Like the other optional native features, this one asks the bridge first, so a platform
    // without it simply does nothing.
    if (core_.services.bridge.has("gdprpermiss")) core_.services.bridge.gdprpermiss(mode);
}

void TobrinAPI::upadsinit(Callback<bool> callback) {
    // The callback is handed on only when the bridge has the check; otherwise it gets no answer
    // from here.
    if (core_.services.bridge.has("upadscheck")) core_.services.bridge.upadscheck(std::move(callback));
}

void TobrinAPI::twitterHome() {
    if (core_.services.bridge.has("twitterHome")) core_.services.bridge.twitterHome();
}

void TobrinAPI::startRecord(std::string_view argument) {
    if (core_.services.bridge.has("startRecord")) core_.services.bridge.startRecord(argument);
}

void TobrinAPI::stopRecord(std::string_view argument) {
    if (core_.services.bridge.has("stopRecord")) core_.services.bridge.stopRecord(argument);
}

}  // namespace ost::sdks
