#pragma once
// The feast's screens, plain list boards over the feast module: the feast scene (the hall with the player's own
// feast, the feasts to attend and hosting; the feast on screen with its seats, VIP seats, dishes and end; its log),
// the feast detail that the chat's invitation card opens, and the exchange store inserted by jump 26, a thin wrapper
// round the shared points shop. While the server's tables are older than the feast's (the compatibility key
// "newFeast"), the same names open the older feast and its store instead.

#include <functional>

#include "base/json.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::feastScene {

inline constexpr const char* kSceneName = "scene.feastScene.feastScene";
inline constexpr const char* kDetailName = "feastScene.feastSceneDetail";
inline constexpr const char* kStoreName = "feastScene.feastSceneComponent";
inline constexpr const char* kOldSceneName = "feastScene.feastSceneOld";
inline constexpr const char* kOldStoreName = "feastScene.feastSceneOldStore";

/// True while the server's design tables are older than the feast's: the older feast runs.
bool olderFeastRuns();

/// The feast scene, on its hall tab.
platform::Ref<gameUI::gameUi::ListBoard> newFeastBoard(std::function<void()> onClose = {});
/// The feast on screen (after an answer of 12457), as the chat card shows it.
platform::Ref<gameUI::gameUi::ListBoard> newFeastDetail(std::function<void()> closeListener = {});
/// The exchange store from the module's store values (after an answer of 12464).
platform::Ref<platform::Group> newFeastStore(std::function<void()> closeListener = {});

/// Opens the store over `parent`: fetches it first, as the jump does.
void openFeastStore(platform::Group& parent);

/// The older feast, on its hall tab (after an answer of 12400).
platform::Ref<gameUI::gameUi::ListBoard> newOldFeastBoard(std::function<void()> onClose = {});
/// The older feast's store from its module's store values (after an answer of 12402).
platform::Ref<platform::Group> newOldFeastStore(std::function<void()> closeListener = {});
void openOldFeastStore(platform::Group& parent);

void defineFeastScenes(frame::FeatureRegistry& registry);

}  // namespace ost::scene::feastScene
