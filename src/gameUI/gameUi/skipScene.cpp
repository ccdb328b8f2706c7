/*
 * Turns a jump id into a screen name and opens that screen as an overlay, and keeps a table of
 * view builders by name.
 */
#include "gameUI/gameUi/skipScene.hpp"

#include "frame/reLib.hpp"

namespace ost::gameUI::skipScene {

// Defining a name again replaces its earlier builder.
void JumpViews::define(std::string name, Builder build) {
    builders_.insert_or_assign(std::move(name), std::move(build));
}

const JumpViews::Builder* JumpViews::find(std::string_view name) const {
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::string_view screenOf(int jumpId) {
    switch (jumpId) {
        case MANAGEASSETS_DIALOG:
            return "homeScene.manageAssetsDialog";
        case KNAPSACK_SCENE:
            return "knapsackScene.knapsackScene";
        default:
            return {};
    }
}

bool show(int jumpId, JumpParams params, std::optional<MainTask> /*mainTask*/) {
    const auto name = screenOf(jumpId);
    // An empty name marks an unknown id, so nothing is opened for it.
    if (name.empty()) return false;
    return frame::reLib().showOverlay(name, {.params = params});
}

}  // namespace ost::gameUI::skipScene
