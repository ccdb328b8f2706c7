#pragma once
// The result box that closes a phase of the battle: the campaign's win view or failure view, shown inside the
// battle dialog. Its listener runs once, whichever way the box closes.

#include <functional>

#include "platform/display/object.hpp"

namespace ost::scene::chapterScene::resultBox {

/// Shows the win view (`win`) or the failure view over `dialog`; `listener` runs when it closes.
void show(platform::Group& dialog, bool win, std::function<void()> listener);

}  // namespace ost::scene::chapterScene::resultBox
