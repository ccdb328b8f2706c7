/*
 * Lists which hooks are empty, and gives the current client's hooks or one shared empty set, so
 * callers test single hooks and not a null pointer.
 */
#include "scene/homeScene/homeSceneHooks.hpp"

#include "frame/client.hpp"

namespace ost::scene::homeScene {

std::vector<std::string> missingHooks(const HomeSceneHooks& hooks) {
    std::vector<std::string> missing;
    // Written out by hand: a new field in HomeSceneHooks needs its own line here to be reported.
    if (!hooks.itemUsePopup) missing.emplace_back("itemUsePopup");
    if (!hooks.showShortItemDialog) missing.emplace_back("showShortItemDialog");
    if (!hooks.show_fly_item) missing.emplace_back("show_fly_item");
    if (!hooks.skip) missing.emplace_back("skip");
    if (!hooks.judgeIsIphoneX) missing.emplace_back("judgeIsIphoneX");
    return missing;
}

const HomeSceneHooks& homeSceneHooks() {
    if (const auto* lent = frame::Client::current()->provided<HomeSceneHooks>()) return *lent;
    static const HomeSceneHooks kNone;  // nothing lent: the steps that need a hook are left out
    return kNone;
}

}  // namespace ost::scene::homeScene
