/*
 * Finds the hooks lent to the client and lists the gaps in them. Session code asks for the table
 * and tests the single hook it wants before calling it, so a partly filled table works too.
 */
#include "session/sessionHooks.hpp"

#include "frame/client.hpp"

namespace ost::session {

const SessionHooks& sessionHooks(const frame::Client& client) {
    // One shared empty table stands in when nothing was lent, so the returned reference is valid
    // in either case.
    static const SessionHooks none;
    const auto* lent = client.provided<SessionHooks>();
    return lent ? *lent : none;
}

std::vector<std::string> missingHooks(const SessionHooks& h) {
    std::vector<std::string> missing;
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
// One spelling serves as both member and reported name; `bool(...)` turns plain pointers and
// functions alike into present or empty.
#define OST_HOOK(name) need(bool(h.name), #name)
    OST_HOOK(audio);
    OST_HOOK(texts);
    OST_HOOK(random);
    OST_HOOK(setErrorLogInfo);
    OST_HOOK(eventTrack);
    OST_HOOK(getSwitchLanguage);
    OST_HOOK(handleLogout);
    OST_HOOK(action15000);
    OST_HOOK(isHangUpdate);
    OST_HOOK(serverList);
    OST_HOOK(currentServer);
    OST_HOOK(setSkeletonSwitch);
    OST_HOOK(refreshBlockList);
    OST_HOOK(loadDictionaries);
    OST_HOOK(currentScene);
    OST_HOOK(resetTimeZones);
    OST_HOOK(uid);
    OST_HOOK(sid);
    OST_HOOK(promptKey);
    OST_HOOK(prompt);
    OST_HOOK(getIsReverse);
    OST_HOOK(showPower);
    OST_HOOK(antiAddictTimer);
    OST_HOOK(getZeroTime);
    OST_HOOK(attributeTotals);
    OST_HOOK(unlockWife);
    OST_HOOK(setGovernmentOverTime);
    OST_HOOK(setUniversalItemBaseUrl);
    OST_HOOK(portraitPosition);
    OST_HOOK(dateToSec);
    OST_HOOK(secToDate);
    OST_HOOK(formatTime);
#undef OST_HOOK
    return missing;
}

}  // namespace ost::session
