// The login road's hooks: the SDK's facade, the session's records, the frame's wrappers and the screens.

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/common.hpp"
#include "gameUI/popups/confirm.hpp"
#include "launcher/wiring.hpp"
#include "scene/login/outAppNoticeDialog.hpp"
#include "scene/login/updateDialog.hpp"
#include "session/account/afMod.hpp"
#include "session/account/noticeMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/netPopup.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::launcher {

namespace {
constexpr std::string_view kServersKey = "servers";  // the archive's server history: [uid, sid, nickname] rows
constexpr std::string_view kNoticeScene = "scene.login.outAppNoticeDialog";
constexpr std::string_view kUpdateDialog = "scene.login.updateDialog";

// Turns the archive's raw rows into typed entries, keeping their order. A row that is not an array
// or has fewer than two cells is skipped silently, so the result can be shorter than the input and
// its indexes need not match the archive's. For example [["7","3","abc"],["8","4"],["9"]] gives
// two entries: the first with nickname abc, the second with an empty nickname; the third row is
// dropped.
std::vector<session::ServerHistoryEntry> historyOf(const json::array& rows) {
    std::vector<session::ServerHistoryEntry> history;
    for (const auto& row : rows) {
        const auto* cells = row.if_array();
        // Must come before the cells are indexed: `if_array` gives null for a value that is not an
        // array, and cells 0 and 1 are read below without another test.
        if (!cells || cells->size() < 2) continue;
        history.push_back({.uid = fromJson<std::string>((*cells)[0]),
                           .sid = fromJson<std::string>((*cells)[1]),
                           .nickname = cells->size() > 2 ? fromJson<std::string>((*cells)[2]) : std::string()});
    }
    return history;
}
}  // namespace

// Fills the table through which the login session reaches the SDK, the modules and the screens.
// The closures keep `this` and look a module up with `client_.mod` when they are called, not while
// the table is built; a module reference stored here would stay bound to the object found at build
// time. Wiring must outlive the returned table and its copies.
session::LoginHooks Wiring::makeLoginHooks() {
    session::LoginHooks h;
    h.getUid = [this] { return sdk_->getUid(); };
    h.getToken = [this] { return sdk_->getToken(); };
    h.getDeviceId = [this] { return sdk_->getDeviceId(); };
    h.getRetailId = [this] { return sdk_->getRetailId(); };
    h.getAppId = [this] { return sdk_->getAppId(); };
    h.getRoute = [this] { return sdk_->getRoute(); };
    h.getServerInfo = [this](std::optional<std::string> id) { return sdk_->getServerInfo(std::move(id)); };
    h.setServerInfo = [this](const std::string& id) { (void)sdk_->setServerId(id); };
    h.getServerState = [this](std::optional<std::string> id) { return sdk_->getServerState(std::move(id)); };
    h.getAccountInfo = [this] { return sdk_->getAccountInfo(); };
    // A kind for which the SDK has no value reaches the session as an empty string.
    h.getDeviceInfo = [this](std::string_view kind) { return sdk_->getDeviceInfo(kind).value_or(""); };
    h.getLoginPlatform = [this] { return sdk_->getLoginPlatform(); };
    h.getThirdAccType = [this] { return sdk_->getThirdAccType(); };
    h.socialLogin = [this](const std::string& platform, const std::string& kind, bool isChange) {
        sdk_->socialLogin(platform, kind, isChange);
    };
    h.deviceLogin = [this] { sdk_->deviceLogin(); };
    h.getContactInfo = [this] { return sdk_->getContactInfo(); };
    // Translates the session's start record into the SDK's init record. The functions are copied
    // out of `start` into the new callbacks, because `start` itself is gone once this hook
    // returns.
    h.init = [this](session::SdkStart start) {
        sdks::SdkInitInfo info;
        info.version = sdks::SdkVersion(client_.settings().VERSION);
        // The SDK's own texts and views (the quit question among them) speak the game's language, not the device's.
        info.language = client_.langCode();
        info.loginCallback = sdks::GameLoginCallback(
            [done = start.loginCallback](const sdks::LoginResult& r) {
                // An `isUpdate` that tests false is passed on as an absent value; one that tests
                // true arrives as its number, so 1 arrives as 1. If the session gave no
                // `loginCallback`, the result is dropped.
                if (done) done(r.isUpdate ? std::optional<std::int64_t>(r.isUpdate) : std::nullopt);
            },
            life_.owner());
        // Wraps a session function that may be empty. The test sits inside the wrapper, so the
        // four fields filled below hold a callback even when the session left the function out,
        // and calling it then does nothing; calling an empty std::function would throw
        // std::bad_function_call. The wrapper gets the owner of `life_`, as the login callback
        // does.
        auto owned = [this](std::function<void()> fn) {
            return Callback<>(
                [fn] {
                    if (fn) fn();
                },
                life_.owner());
        };
        info.logoutCallback = owned(start.logoutCallback);
        info.backKeyCallback = owned(start.backKeyCallback);
        info.createLoding = owned(start.createLoding);
        info.cancelLoading = owned(start.cancelLoading);
        info.getStackTrace = [](const std::string& trace) { return frame::getStackTrace(trace); };
        // Spelled out because `owned` wraps functions without an argument; an empty function is
        // treated the same way.
        info.showEnterAlert = Callback<const std::string&>(
            [fn = start.showEnterAlert](const std::string& text) {
                if (fn) fn(text);
            },
            life_.owner());
        sdk_->init(std::move(info));
    };
    h.roleLogin = [this](const sdks::RoleBasicInfo& role) { sdk_->roleLogin(role); };
    h.ADcustom = [this](const sdks::AdCustomEvent& e) { sdk_->ADcustom(e); };
    h.exitGame = [this] { sdk_->exit(); };
    h.cleanEnv = [this] { sdk_->core().env.clean(); };
    h.isIphoneOS = [this] { return sdkServices_.device.platformName == "iPhone OS"; };
    h.getHeaderUUID = [this] { return sdk_->getHeaderUUID(); };
    h.hotVersion = [this] { return hotVersion(); };
    h.native = &app_.nativeBridge();

    h.storeLoginRecord = [this](const json::object& record) { client_.mod<session::DataMod>().init(record); };
    h.getIsCompatible = [this](std::string_view key) {
        return client_.mod<session::CompatibleMod>().getIsCompatible(key);
    };
    h.setDownloadUrl = [this](const std::string& url) { client_.mod<session::MusicMod>().setDownloadUrl(url); };
    h.getPlayTime = [this] { return client_.mod<session::ArchiveMod>().getPlayTime(); };
    h.savePlayTime = [this] { client_.mod<session::ArchiveMod>().savePlayTime(2, true); };
    // A read that can also write. Indexing the local data by a key that was never stored creates a
    // null slot; that, or any other value that is not an array, is replaced by an empty array and
    // saved at once, so `get_array` below finds the type it needs. `slot` is a reference into the
    // archive's data, so the assignment changes the archive itself.
    h.serverHistory = [this] {
        auto& archive = client_.mod<session::ArchiveMod>();
        auto& slot = archive.getLocalData()[kServersKey];
        if (!slot.is_array()) {
            slot = json::array();
            archive.save();
        }
        return historyOf(slot.get_array());
    };
    // A role without an avatar value reports 0.
    h.roleAvatar = [this] { return client_.mod<session::RoleMod>().getRoleBase<std::int64_t>("Avatar").value_or(0); };
    h.getRid = [this] { return client_.mod<session::RoleMod>().getRid(); };
    // Copies the new role's choices into the role module. The avatar is stored twice in different
    // types, a number under `Avatar` and text under `ChatAvatar`: avatar 12 becomes 12 and "12". A
    // change to one must be made to the other too.
    h.setFoundedRole = [this](const std::string& nickname, std::int64_t avatar, std::int64_t sex) {
        auto& role = client_.mod<session::RoleMod>();
        role.setRoleBase("Avatar", avatar);
        role.setRoleBase("ChatAvatar", json::value(std::to_string(avatar)));
        role.setRoleBase("Sex", sex);
        role.setNickName(nickname);
    };
    h.setEvent = [this](const std::string& kind, std::int64_t v) { client_.mod<session::AfMod>().setEvent(kind, v); };
    h.setRedPoint = [this](const std::string& key, std::int64_t v) {
        client_.mod<session::RedPointMod>().setRedPoint(key, v);
    };
    h.after_login_initdata = [this] { client_.mod<session::LoginProcessMod>().after_login_initdata(); };
    h.resetServerTimeDiff = [this](std::optional<double> hours) { time_.resetServerTimeDiff(hours); };
    // The last notice answer, shared by the three hooks below: `requestNotice` writes it,
    // `getIsShow` and `showNotice` read it. It sits behind a shared pointer because the hooks
    // outlive this function, and copies of the table must still see the same notice. It stays
    // empty until a request is answered, and an answer without a document empties it again.
    auto notice = std::make_shared<std::optional<session::NoticeDocument>>();
    h.requestNotice = [this, notice](std::function<void(bool)> done) {
        client_.mod<session::NoticeMod>().requestNotice(Callback<const std::optional<session::NoticeDocument>&>(
            [notice, done](const std::optional<session::NoticeDocument>& doc) {
                *notice = doc;
                // Runs after the answer is stored, so `done` may call `getIsShow` or `showNotice`
                // straight away and meet the new notice.
                if (done) done(doc.has_value());
            },
            life_.owner()));
    };
    h.getIsShow = [this, notice] { return client_.mod<session::NoticeMod>().getIsShow(*notice); };
    h.showNotice = [this, notice](std::function<void()> leave) {
        // The dialog draws with the toolkit; a client without it shows the board that stands for the dialog.
        if (client_.provided<toolkit::Ui>() && *notice) {
            // `leave` is moved into the dialog here, so the return that follows must stay: the
            // board's path below would otherwise receive a moved-from function.
            scene::outAppNoticeDialog::new_(**notice, std::move(leave));
            return;
        }
        // Also reached with the toolkit present when no notice is held, since the dialog needs a
        // document to draw.
        gotoScreen(std::string(kNoticeScene), std::move(leave));
    };

    // The closures below capture the objects these references name, not the local names, so they
    // stay valid after this function returns for as long as the client's wrappers and root group
    // exist.
    auto& wrappers = client_.reLib();
    auto& root = client_.globalGroup();
    h.cancelTimersAndTransitions = [&wrappers] {
        wrappers.clean();
        wrappers.cancelTransitions(std::nullopt, true);
    };
    h.removeFrameListeners = [&wrappers] { wrappers.cleanRunTimes(); };
    h.cleanRootGroup = [&root] {
        root.guideGroup.remove();
        root.clean();
    };
    h.playSkeleton = [&root] { root.playSkeleton(); };
    h.removeBgGroup = [&root] { root.removeBgGroup(); };
    h.backKeyEvent = [this] { return backKeyEvent(); };
    h.relaunch = [this] { app_.launcher().relaunch(); };
    // Sets both flags in one call, so a flag left from an earlier server is cleared when the other
    // is set.
    h.setAuditServerFlags = [&root](bool ios, bool android) {
        root.isInIosAuditServer = ios;
        root.isInAndroidAuditServer = android;
    };
    h.setLastRegionId = [&root](std::optional<std::int64_t> id) { root.lastRegionId = id; };
    h.setAutoChangeAduitServer = [&root] { root.isAutoChangeAduitServer = true; };

    addLoginScreenHooks(h);
    return h;
}

// Adds the hooks that open something on screen to the table the caller is building; the table
// stays the caller's.
void Wiring::addLoginScreenHooks(session::LoginHooks& h) {
    // Remembers the request in `lastScene_` before opening anything, then passes the whole request
    // on as the scene's parameters. For a scene other than the login scene `onClose` stays empty,
    // and the router then gives a missing-screen board its own way back to the scene it left.
    h.gotoScene = [this](const session::SceneRequest& scene) {
        lastScene_ = scene;
        // The login scene's tap runs the login; while the board stands for it, closing the board does.
        std::function<void()> onClose;
        if (scene.name == session::LoginMod::kLoginScene) {
            joinCourt();  // a logout released the modules: the next login must reach the court again
            onClose = [this] { client_.mod<session::LoginMod>().loginAndEnter(); };
        }
        screens_.gotoScene(scene.name, {.params = scene}, std::move(onClose));
    };
    h.sdkLoading = [this](bool show) { show ? sdkScreens_.showLoading() : sdkScreens_.hideLoading(); };
    h.showConfirmBox = [this](const std::string& text) { sdkScreens_.enterAlert(text); };
    // With the toolkit the player gets the popup, built from `Frozen` and `FrozenEndTime`; without
    // it, a plain alert shows the record's `Info` text, or an empty text if there is none.
    h.frozenDialog = [this](const json::object& record) {
        if (client_.provided<toolkit::Ui>()) {
            // A key absent from the record counts as 0, so an incomplete record still opens the
            // popup.
            const auto field = [&record](std::string_view key) {
                const auto* v = record.if_contains(key);
                return v ? fromJson<std::int64_t>(*v) : std::int64_t(0);
            };
            client_.mod<toolkit::uiManager::NetPopup>().frozenDialog(
                {.Frozen = int(field("Frozen")), .FrozenEndTime = field("FrozenEndTime")});
            return;
        }
        const auto* info = record.if_contains("Info");
        sdkScreens_.enterAlert(info ? fromJson<std::string>(*info) : std::string());
    };
    h.showMaintenance = [this] { toast("maintenance: no server takes a login now"); };
    h.createUpdateView = [](const session::VersionInfo& info, std::optional<std::int64_t>) {
        scene::updateDialog::createUpdateView(info);
    };
    // The result reads the other way round from `check.ok`: no value means the name is accepted, a
    // text is the reason for refusing it.
    h.checkNickname = [this](const std::string& name) -> std::optional<std::string> {
        auto check = client_.mod<frame::Common>().checkNickname(name, frame::kRoleName);
        if (check.ok) return std::nullopt;
        return check.message;
    };
    h.promptSensitiveWord = [](const std::vector<std::string>& words) { gameUI::gameUi::promptSensitiveWord(words); };
}

}  // namespace ost::launcher
