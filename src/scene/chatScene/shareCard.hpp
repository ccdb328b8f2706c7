#pragma once
// A shared minister, wife or child in a chat message: an underlined line that names it and a details button, which
// asks for the shared object (12305) and shows it on a board over the chat.

#include <functional>

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/registries/chatCards.hpp"

namespace ost::scene::chatScene {

inline constexpr const char* kCheckShareName = "checkShareDialog";

struct CheckShareOptions {
    platform::Ref<platform::Group> parent;
    modules::social::ChatMsg msg;
    json::object answer;                        ///< the answer of 12305
    std::function<void(bool)> setInputVisible;  ///< hides the chat's input field while the board stands
};
platform::Ref<gameUI::gameUi::ListBoard> checkShareDialog(CheckShareOptions options);

/// The card of the kinds 2 (minister), 3 (wife) and 4 (child).
gameUI::ChatCards::Handler shareCard();

}  // namespace ost::scene::chatScene
