#include "gameUI/gameUi/skipScene.hpp"

#include "frame/reLib.hpp"

namespace ost::gameUI::skipScene {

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
    if (name.empty()) return false;
    return frame::reLib().showOverlay(name, {.params = params});
}

}  // namespace ost::gameUI::skipScene
