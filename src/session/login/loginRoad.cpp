// The second half of the session module: the account start, the login with its server list and second key exchange,
// the hand-out of the login record, and the logout that leads back to the login scene.

#include "frame/client.hpp"
#include "session/login/loginEvent.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/dataNetMod.hpp"
#include "session/net/netMonitor.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netTestMod.hpp"
#include "session/net/pushMod.hpp"

namespace ost::session {

namespace {

// Upper end of the review regions onServerList accepts, 1 to 3. regionOf's fallback of 0 lies
// below that range, so a list that names no review region never causes a switch.
constexpr int kLastReviewRegion = 3;

// An absent key gives an empty string, so callers need no check of their own.
std::string textIn(const json::object& object, std::string_view key) {
    std::string out;
    if (const auto* v = object.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns a copy, and an empty object when the key is absent or holds something else. That lets
// roleInfoOf read nested fields without testing each level.
json::object objectIn(const json::object& object, std::string_view key) {
    const auto* v = object.if_contains(key);
    return v && v->is_object() ? v->get_object() : json::object{};
}

/// What the SDK is told of the role just logged in.
sdks::RoleBasicInfo roleInfoOf(const json::object& record) {
    const auto base = objectIn(record, "RoleBase");
    const auto data = objectIn(record, "RoleData");
    sdks::RoleBasicInfo role;
    role.roleId = textIn(base, "Rid");
    role.roleName = textIn(base, "Nickname");
    role.showID = textIn(base, "ShowId");
    role.roleLv = 0;
    role.roleVip = numberIn(data, "VipLv");
    role.balance = 0;
    return role;
}

/// The region named by an application id when present, else by a region index, else 0.
int regionOf(const NetTestMod& regions, std::optional<std::int64_t> appId, std::optional<std::int64_t> index) {
    // The application id wins outright: when it is present but unknown to the regions, the result
    // is 0 even if an index was given too. For example, an unknown id with index 2 gives 0, while
    // no id with index 2 gives 2.
    if (appId) return regions.getRegionIndexByAppId(*appId).value_or(0);
    return int(index.value_or(0));
}

}  // namespace

void LoginMod::track(const char* id, const char* name) const {
    hooks().ADcustom({.eventId = id, .eventName = name, .isRepeat = false});
}

// Builds the callbacks the SDK keeps. Each lambda holds its Callback by value, so it doesn't
// depend on this function's locals, and owner() ties it to the module. Login and logout both end
// in handleLogout, which resets the session. They differ in where it leads: login goes on to a key
// exchange and the login scene, logout stops at the SDK scene.
SdkStart LoginMod::sdkStart() {
    // The SDK may outlive this module (a restart makes both afresh): each callback ends with the module.
    Callback<std::optional<std::int64_t>> login(
        [this](std::optional<std::int64_t> isUpdate) {
            hooks().gotoScene({.name = kSdkScene});
            hooks().savePlayTime();
            handleLogout({.params = LogoutOptions::Params{isUpdate}});
        },
        owner());
    Callback<> logout(
        [this] {
            // Play time and the current server are handed to the hooks before handleLogout tears
            // the session down.
            hooks().savePlayTime();
            hooks().setServerInfo(sid_);
            handleLogout({.sdkScene = true});
        },
        owner());
    Callback<> back(
        [this] {
            // The game gets the back key first; it exits only if the hook reports the key as not
            // handled.
            if (!hooks().backKeyEvent()) hooks().exitGame();
        },
        owner());
    Callback<bool> loading([this](bool show) { hooks().sdkLoading(show); }, owner());
    Callback<const std::string&> alert([this](const std::string& text) { hooks().showConfirmBox(text); }, owner());
    return SdkStart{.loginCallback = [login](std::optional<std::int64_t> isUpdate) { login(isUpdate); },
                    .logoutCallback = [logout] { logout(); },
                    .backKeyCallback = [back] { back(); },
                    .createLoding = [loading] { loading(true); },
                    .cancelLoading = [loading] { loading(false); },
                    .showEnterAlert = [alert](const std::string& text) { alert(text); }};
}

// With skip set, the SDK isn't started: its login callback is run directly with no update value,
// so the road continues as if the SDK had just logged in. Otherwise the notice is requested first,
// and the SDK starts once that is answered and any shown notice has called back.
void LoginMod::accountInit(bool skip) {
    if (skip) {
        sdkStart().loginCallback(std::nullopt);
        return;
    }
    hooks().setBoardCountInfinite();
    track("event_4", "开始获取游戏前公告内容");
    Callback<> startSdk([this] { hooks().init(sdkStart()); }, owner());
    Callback<bool> noticed(
        [this, startSdk](bool published) {
            if (published) {
                track("event_5", "获取完成游戏前公告内容");
            } else {
                track("event_6", "没有游戏前公告进入登录操作");
            }
            // Whether a notice is shown depends on getIsShow, not on published, which only selects
            // the tracking event. Both branches must reach startSdk, or the SDK would never be
            // initialised.
            if (hooks().getIsShow()) {
                hooks().showNotice([startSdk] { startSdk(); });
            } else {
                startSdk();
            }
        },
        owner());
    hooks().requestNotice([noticed](bool published) { noticed(published); });
}

// Starts the login chain: server list, a key exchange if the server changed, login request, login
// record, settings cache. onDone is passed along the whole chain and runs only at its end; an
// empty list, a region switch, a refused key exchange or a frozen account ends the chain without
// it.
void LoginMod::handleLogin(Callback<> onDone) {
    track("event_15", "拉取区服列表开始");
    const int region = mod<NetTestMod>().getInUseRegionIndex();
    action9004(
        {.isAllServers = 0, .regionIndex = region},
        Callback<const ServerList&>([this, onDone](const ServerList& list) { onServerList(list, onDone); }, owner()));
}

void LoginMod::onServerList(const ServerList& list, const Callback<>& onDone) {
    if (list.Root.servers.empty()) {
        // No server can take the login: the player stays on the login scene and may tap again later.
        hooks().showMaintenance();
        return;
    }
    auto& regions = mod<NetTestMod>();
    const ServerEntry& first = list.Root.servers.front();
    hooks().setLastRegionId(regionOf(regions, list.LastAppId, list.LastRegionId));
    const bool ios = hooks().isIphoneOS();
    const bool review = first.auditServer == 1;
    // At most one flag is true: the first for a review server on iOS, the second for one on
    // another platform.
    hooks().setAuditServerFlags(ios && review, !ios && review);
    const int reviewRegion = regionOf(regions, list.AuditAppId, list.AuditRegionId);
    mod<NetMonitor>().setFromServerList(list.IsSentClientLog, list.SentLogTime);

    // A region switch needs iOS, a review server, a region from 1 to 3, and one that differs from
    // the region in use. The last condition stops the relaunched app from switching again: in use
    // 1 and review 2 switches, in use 2 and review 2 goes on with the login.
    if (ios && review && reviewRegion >= 1 && reviewRegion <= kLastReviewRegion &&
        reviewRegion != regions.getInUseRegionIndex()) {
        hooks().setAutoChangeAduitServer();
        hooks().cleanEnv();
        regions.resetInUseRegionIndex(reviewRegion);
        hooks().relaunch();
        // Leaves before sid_ and the server in use are touched, since the relaunch starts the road
        // anew.
        return;
    }

    // Must be read before sid_ is overwritten; otherwise the comparison below would find no change
    // and skip the key exchange.
    const std::int64_t previous = sidNumber();
    sid_ = first.id;
    routeData_ = list;
    serverInUse_ = first;
    serverState_ = first.state;
    hooks().setServerInfo(first.id);
    mod<NetMonitor>().tryUploadNetLog({.actionId = kRegionProbe,
                                       .useTime = double(regions.getInUseRegionTestTime()),
                                       .ignoreDelay = true,
                                       .url = regions.getBestPoolUrl()});
    track("event_16", "拉取区服列表结束");

    // The existing session is reused when the server stays the same: 5 to 5 sends the login at
    // once, 5 to 7 makes a key exchange first.
    if (previous == sidNumber()) return sendLogin(onDone);
    // The exchange for the new server starts from the user centre's token, not the one the
    // previous exchange returned. sid_ already names the new server, so identity() reports it
    // during the exchange.
    client().runtime().jwt = jwtUserCenter_;
    createSession(Callback<>([this, onDone] { sendLogin(onDone); }, owner()));
}

void LoginMod::sendLogin(const Callback<>& onDone) {
    const auto& h = hooks();
    const LoginRequest request{.UId = h.getUid(),
                               .RetailId = retailId_,
                               .PlaySecond = h.getPlayTime(),
                               .DeviceId = h.getDeviceId(),
                               .DeviceOs = h.getDeviceInfo("OS"),
                               .DeviceType = h.getDeviceInfo("type"),
                               .IsAdult = isAdult()};
    json::value fields = toJson(request);
    mod<NetProtocol>().action(kLogin, std::move(fields.as_object()),
                              AnswerCallback(
                                  [this, onDone](const json::value& record) {
                                      // An answer that isn't an object is handled as an empty
                                      // record, so the login continues with defaults: not frozen,
                                      // no music address, empty activity.
                                      onLoginRecord(record.is_object() ? record.get_object() : json::object{}, onDone);
                                  },
                                  owner()));
}

// The record is stored and the clock adjusted before "__login" goes out, so listeners run with
// both in place. Only then is the frozen state checked, which means that listeners also hear of a
// frozen account's login.
void LoginMod::onLoginRecord(const json::object& record, const Callback<>& onDone) {
    const auto& h = hooks();
    const auto head = fromJson<LoginRecordHead>(json::value(record));
    h.storeLoginRecord(record);
    h.resetServerTimeDiff(head.TimeZone);
    if (!h.getIsCompatible("serverMusicUrl") && head.MusicUrl) h.setDownloadUrl(*head.MusicUrl);

    // Marks this login. handleLogout raises the count by one, so if it was 4 here and a listener
    // logs out, the check after the event sees 5 and the rest of this login is dropped.
    const std::int64_t loginCount = client().runtime().loginCount;
    LoginEvent login;
    login.record = record;
    client().events().dispatchEvent("__login", login);
    // A listener of "__login" may have ended the session.
    if (client().runtime().loginCount != loginCount) return;

    // Both 1 and 2 end the login at the dialog: the SDK isn't told of the role, push isn't
    // scheduled and onDone doesn't run.
    if (head.Frozen.value_or(0) != 0) {
        h.frozenDialog(record);
        return;
    }
    h.roleLogin(roleInfoOf(record));
    // owner() ends the timer with the module, but a logout leaves the module alive. The count is
    // therefore compared again when the timer fires, so that push doesn't start for a login that
    // is already over.
    client().scheduler().timer(kPushDelayMs,
                               [this, loginCount] {
                                   if (client().runtime().loginCount == loginCount) mod<PushMod>().init();
                               },
                               {.count = 1, .owner = owner()});
    const json::object activity = head.Activity.is_object() ? head.Activity.get_object() : json::object{};
    netServices(client()).hooks.settingsCacheStart(activity, [onDone] { onDone(); });
}

// Stops running work and the network, resets the session state, lets listeners react, then clears
// what they registered. Afterwards it either stops at the SDK scene or makes a new key exchange
// and opens the login scene.
void LoginMod::handleLogout(LogoutOptions options) {
    const auto& h = hooks();
    h.cancelTimersAndTransitions();
    mod<DataNetMod>().cleanNetWork();

    auto& runtime = client().runtime();
    // Replacing the whole runtime drops the old session's key and role at once. Only the login
    // count is carried over, raised by one so that delayed work of the old login can tell it has
    // ended; the token comes afresh from the hooks.
    runtime = frame::Runtime{.loginCount = runtime.loginCount + 1, .jwt = h.getToken()};
    client().serverClock().reset();

    LogoutEvent logout;
    logout.options = options;
    // Must come before events().clean(), which would otherwise remove the listeners that are to
    // hear of the logout.
    client().events().dispatchEvent("__logout", logout);
    h.cleanRootGroup();
    client().events().clean();
    client().timerListener().clean();

    const bool isUpdate = options.params && options.params->isUpdate;
    if (!isUpdate) {
        h.removeFrameListeners();
        h.playSkeleton();
    }
    // No key exchange is made here; it follows when the SDK's login callback calls handleLogout
    // again without sdkScene.
    if (options.sdkScene) {
        h.gotoScene({.name = kSdkScene});
        return;
    }
    createSession(Callback<>([this, options] { openLoginScene(options); }, owner()));
}

void LoginMod::openLoginScene(const LogoutOptions& options) {
    const std::optional<std::int64_t> isUpdate = options.params ? options.params->isUpdate : std::nullopt;
    action9006(Callback<const VersionInfo&>(
        [this, isUpdate](const VersionInfo& info) {
            // Runs only once the version answer is in. The scene is entered before the update view
            // is created, so that the view belongs to the login scene and not to the one being
            // left.
            hooks().gotoScene({.name = kLoginScene, .isUpdate = isUpdate});
            updateInfo_ = info;
            hooks().createUpdateView(info, isUpdate);
        },
        owner()));
}

void LoginMod::loginAndEnter() {
    handleLogin(Callback<>([this] { loginDone(); }, owner()));
}

void LoginMod::loginDone() {
    const auto& h = hooks();
    const std::int64_t avatar = h.roleAvatar();
    h.after_login_initdata();
    h.removeBgGroup();
    // An avatar of 0 means that the role has yet to be created. The poll is then handed to the
    // creation scene to start, instead of starting here.
    if (avatar == 0) {
        Callback<> poll([this] { startRedPointPoll(); }, owner());
        h.gotoScene({.name = kCreateRoleScene, .isFirstCreateRole = true, .callLoopFunc15000 = [poll] { poll(); }});
        return;
    }
    startRedPointPoll();
    h.gotoScene({.name = kMainScene, .isLogin = true});
}

// Asks once immediately and then leaves the repeats to the loop.
void LoginMod::startRedPointPoll() {
    action15000();
    mod<NetProtocol>().actionForLoop(
        kPollEveryMs, [this] { action15000(); }, -1);
}

}  // namespace ost::session
