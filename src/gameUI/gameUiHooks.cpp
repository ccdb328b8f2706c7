/*
 * Finds the hooks lent to the current client and lists those left empty. Callers get a usable
 * reference even when nothing was lent, but must test each hook before calling it.
 */
#include "gameUI/gameUiHooks.hpp"

#include "toolkit/ui/ui.hpp"

namespace ost::gameUI {

std::vector<std::string> missingHooks(const GameUiHooks& hooks) {
    std::vector<std::string> missing;
    // Each hook is tested by hand: a field added to `GameUiHooks` is reported only once it has its
    // own line here.
    if (!hooks.pollRedPoints) missing.emplace_back("pollRedPoints");
    if (!hooks.isIphoneX) missing.emplace_back("isIphoneX");
    if (!hooks.currentScene) missing.emplace_back("currentScene");
    if (!hooks.previousScene) missing.emplace_back("previousScene");
    if (!hooks.openRecharge) missing.emplace_back("openRecharge");
    if (!hooks.ministerUnlockAnimation) missing.emplace_back("ministerUnlockAnimation");
    if (!hooks.openCrossServerMinister) missing.emplace_back("openCrossServerMinister");
    if (!hooks.rankUpActivityJustEnded) missing.emplace_back("rankUpActivityJustEnded");
    if (!hooks.webView) missing.emplace_back("webView");
    if (!hooks.showRoleInformation) missing.emplace_back("showRoleInformation");
    if (!hooks.nativeAlert) missing.emplace_back("nativeAlert");
    return missing;
}

const GameUiHooks& gameUiHooks() {
    // Looked up at each call, so the answer follows the current client.
    if (const auto* lent = toolkit::ui().client().provided<GameUiHooks>()) return *lent;
    // Nothing lent: every step that needs a hook is left out.
    static const GameUiHooks kNone;
    return kNone;
}

}  // namespace ost::gameUI
