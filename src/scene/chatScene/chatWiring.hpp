#pragma once
// The chat's screens in the catalogue, and the hooks of the lower layers that the chat answers.

#include "platform/display/object.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}
namespace ost::session {
struct SessionHooks;
}

namespace ost::scene::chatScene {

/// Puts the chat bar, the chat dialog and the player card in the catalogue, with believable data.
void defineChatScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);
/// Fills the session's hooks that the chat answers: the settings' block list.
void connectChat(session::SessionHooks& hooks);

}  // namespace ost::scene::chatScene
