/*
 * Registers the three activity screens with the scene manager and the catalogue, each under its
 * name constant and with a factory that builds its list board. The factory passes the jump's
 * callBackFunc on as the board's onClose, which ties the caller's callback to the board's closing.
 */
#include "scene/activities/activityScreens.hpp"

#include "gameUI/boards/listBoardScene.hpp"

namespace ost::scene::activities {

using platform::Ref;

void defineActivityScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(scenes, catalogue, kLanternName, frame::ScreenKind::Scene, [](const JumpParams& p) {
        return Ref<platform::Group>(newLanternBoard(p.callBackFunc));
    });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kKingBossName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newKingBossBoard(p.callBackFunc)); });
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kBarbarianKingName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newBarbarianKingBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::activities
