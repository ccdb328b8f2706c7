/*
 * Tests every launcher hook for a target without calling it, and gathers the dotted names of the
 * empty ones, the SDK's first and then the session's. The list is kept by hand: a hook added to
 * either struct needs its own line here, or its absence goes unreported.
 */
#include "launcher/hooks.hpp"

namespace ost::launcher {

std::vector<std::string> missingHooks(const LauncherHooks& hooks) {
    std::vector<std::string> missing;
    // Appends a name only for an empty hook, so a fully wired launcher gives an empty list. With
    // just getLanguage and url unset, the result is "sdk.getLanguage", "session.url".
    auto need = [&](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
    const auto& sdk = hooks.sdk;
    need(bool(sdk.setUp), "sdk.setUp");
    need(bool(sdk.getLanguage), "sdk.getLanguage");
    need(bool(sdk.ADcustom), "sdk.ADcustom");
    need(bool(sdk.upCrashlog), "sdk.upCrashlog");
    need(bool(sdk.gdprinit), "sdk.gdprinit");
    need(bool(sdk.isiPhoneX), "sdk.isiPhoneX");
    need(bool(sdk.hideBar), "sdk.hideBar");
    const auto& session = hooks.session;
    need(bool(session.launchTest), "session.launchTest");
    need(bool(session.appId), "session.appId");
    need(bool(session.url), "session.url");
    need(bool(session.logUrl), "session.logUrl");
    need(bool(session.accountInit), "session.accountInit");
    need(bool(session.addSystemEventListener), "session.addSystemEventListener");
    need(bool(session.addArchiveListeners), "session.addArchiveListeners");
    need(bool(session.archiveVolume), "session.archiveVolume");
    need(bool(session.archiveProtocol), "session.archiveProtocol");
    need(bool(session.getSkeletonOn), "session.getSkeletonOn");
    need(bool(session.setSkeletonOn), "session.setSkeletonOn");
    need(bool(session.stopMusic), "session.stopMusic");
    need(bool(session.pushClean), "session.pushClean");
    need(bool(session.cleanNetWork), "session.cleanNetWork");
    need(bool(session.showAgreement), "session.showAgreement");
    return missing;
}

}  // namespace ost::launcher
