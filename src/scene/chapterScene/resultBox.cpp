#include "scene/chapterScene/resultBox.hpp"

#include "gameUI/router/screenJump.hpp"

namespace ost::scene::chapterScene::resultBox {

void show(platform::Group& dialog, bool win, std::function<void()> listener) {
    (void)dialog;
    // The boxes are screens of their own; opened by name, the battle goes on once the player closes them.
    gameUI::openScreen({.name = win ? kWinView : kFailureView,
                        .mode = gameUI::ScreenMode::ModalOverlay,
                        .onClose = std::move(listener)});
}

}  // namespace ost::scene::chapterScene::resultBox
