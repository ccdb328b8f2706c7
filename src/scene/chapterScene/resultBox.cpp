/*
 * Chooses the win or failure view by a flag, hands it the listener and inserts the view into the
 * dialog if one was created.
 */
#include "scene/chapterScene/resultBox.hpp"

#include "scene/chapterScene/battleEnd.hpp"

namespace ost::scene::chapterScene::resultBox {

void show(platform::Group& dialog, bool win, std::function<void()> listener) {
    battleEndDialog::ViewOptions view{.listener = std::move(listener)};
    auto box = win ? battleEndDialog::showWinView(std::move(view)) : battleEndDialog::showFailureView(std::move(view));
    if (auto shown = box.lock()) dialog.insert(shown);
}

}  // namespace ost::scene::chapterScene::resultBox
