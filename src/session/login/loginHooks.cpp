/*
 * Gives the login code access to the hooks lent to the client, and separately lists which of them
 * are empty. The two checks are independent: fetching the hooks proves only that a struct was
 * lent, not that its members are filled.
 */
#include "session/login/loginHooks.hpp"

#include <stdexcept>

#include "frame/client.hpp"

namespace ost::session {

// The result refers to the lent object itself, not to a copy, so that object must stay alive as
// long as the reference is used. Nothing lent at all is a wiring mistake and throws, rather than
// leaving each caller to test for null.
const LoginHooks& loginHooks(const frame::Client& client) {
    const auto* hooks = client.provided<LoginHooks>();
    if (!hooks) throw std::logic_error("the login's hooks were not lent to the client");
    return *hooks;
}

// An empty result means that every hook named below is filled. The list is kept by hand: a hook
// added to `LoginHooks` without a line here would never be reported, and its first call while
// empty would throw `std::bad_function_call`.
std::vector<std::string> missingHooks(const LoginHooks& h) {
    std::vector<std::string> missing;
    // Generic because the hooks have different signatures; it only tests whether a target is set
    // and calls none of them.
    const auto check = [&missing](const auto& fn, const char* name) {
        if (!fn) missing.emplace_back(name);
    };
    check(h.getUid, "getUid");
    check(h.getToken, "getToken");
    check(h.getDeviceId, "getDeviceId");
    check(h.getRetailId, "getRetailId");
    check(h.getAppId, "getAppId");
    check(h.getRoute, "getRoute");
    check(h.getServerInfo, "getServerInfo");
    check(h.setServerInfo, "setServerInfo");
    check(h.getServerState, "getServerState");
    check(h.getAccountInfo, "getAccountInfo");
    check(h.getDeviceInfo, "getDeviceInfo");
    check(h.getLoginPlatform, "getLoginPlatform");
    check(h.getThirdAccType, "getThirdAccType");
    check(h.socialLogin, "socialLogin");
    check(h.deviceLogin, "deviceLogin");
    check(h.getContactInfo, "getContactInfo");
    check(h.init, "init");
    check(h.roleLogin, "roleLogin");
    check(h.ADcustom, "ADcustom");
    check(h.exitGame, "exitGame");
    check(h.cleanEnv, "cleanEnv");
    check(h.isIphoneOS, "isIphoneOS");
    check(h.getHeaderUUID, "getHeaderUUID");
    check(h.hotVersion, "hotVersion");
    check(h.storeLoginRecord, "storeLoginRecord");
    check(h.getIsCompatible, "getIsCompatible");
    check(h.setDownloadUrl, "setDownloadUrl");
    check(h.getPlayTime, "getPlayTime");
    check(h.savePlayTime, "savePlayTime");
    check(h.serverHistory, "serverHistory");
    check(h.roleAvatar, "roleAvatar");
    check(h.getRid, "getRid");
    check(h.setFoundedRole, "setFoundedRole");
    check(h.setEvent, "setEvent");
    check(h.setRedPoint, "setRedPoint");
    check(h.after_login_initdata, "after_login_initdata");
    check(h.resetServerTimeDiff, "resetServerTimeDiff");
    check(h.requestNotice, "requestNotice");
    check(h.getIsShow, "getIsShow");
    check(h.showNotice, "showNotice");
    check(h.cancelTimersAndTransitions, "cancelTimersAndTransitions");
    check(h.removeFrameListeners, "removeFrameListeners");
    check(h.cleanRootGroup, "cleanRootGroup");
    check(h.playSkeleton, "playSkeleton");
    check(h.removeBgGroup, "removeBgGroup");
    check(h.setBoardCountInfinite, "setBoardCountInfinite");
    check(h.backKeyEvent, "backKeyEvent");
    check(h.relaunch, "relaunch");
    check(h.setAuditServerFlags, "setAuditServerFlags");
    check(h.setLastRegionId, "setLastRegionId");
    check(h.setAutoChangeAduitServer, "setAutoChangeAduitServer");
    check(h.gotoScene, "gotoScene");
    check(h.sdkLoading, "sdkLoading");
    check(h.showConfirmBox, "showConfirmBox");
    check(h.frozenDialog, "frozenDialog");
    check(h.showMaintenance, "showMaintenance");
    check(h.createUpdateView, "createUpdateView");
    check(h.checkNickname, "checkNickname");
    check(h.promptSensitiveWord, "promptSensitiveWord");
    // A plain pointer rather than a callable, and reported whenever it is null, whatever the kind
    // of build.
    if (!h.native) missing.emplace_back("native");
    return missing;
}

}  // namespace ost::session
