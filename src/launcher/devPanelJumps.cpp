/*
 * Builds rows that jump to a game screen through `skipScene`, one for each id it lists. The rows
 * serve two places: the end of a longer list, where they stay after a press, and the panel behind
 * the "Jumps" button, which closes itself after a jump. That panel does not exist until the button
 * is pressed, and closing removes it, so each press lays out a new one.
 */
#include "launcher/devPanelJumps.hpp"

#include <fmt/format.h>

#include "gameUI/router/skipScene.hpp"
#include "platform/controls/button.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"

namespace ost::launcher {

namespace {

constexpr double kRowHeight = 76, kRowGap = 12, kTextSize = 26, kMargin = 40;
constexpr Size kCheatButton{120, 60};
constexpr Color kRowFill{0.82, 0.68, 0.36, 1};  // gold
constexpr Color kInk{0.22, 0.13, 0.07, 1};
constexpr Color kBackdrop{0.23, 0.14, 0.08, 0.94};  // dark wood
constexpr Color kCloseFill{0.55, 0.08, 0.08, 1};    // deep red

platform::ButtonOptions look(std::string label, Color fill, Color ink, Size size) {
    return {.shape = platform::ButtonShape::RoundedRect,
            .cornerRadius = 12,
            .fillColor = {fill, std::nullopt},
            .size = size,
            .label = std::move(label),
            .fontSize = kTextSize,
            .labelColor = {ink, std::nullopt}};
}

}  // namespace

// `top` is the upper edge of the first row and the result is that of the next free one, so a
// caller can go on below. With `top` 0 and two ids, the rows are centred at 38 and 126, `y` ends
// at 214 and 176 comes back. Without ids, `top` comes back unchanged.
double addJumpRows(const platform::Ref<platform::Group>& content, double top, double width,
                   std::function<void()> afterJump) {
    double y = top + kRowHeight / 2;
    for (const int id : gameUI::skipScene::jumpIds()) {
        auto row =
            look(fmt::format("jump {} {}", id, gameUI::skipScene::jumpName(id)), kRowFill, kInk, {width, kRowHeight});
        // Each row keeps its own copy of `afterJump`, which may be empty.
        row.onRelease = [id, afterJump](const platform::ButtonEvent&) {
            gameUI::skipScene::show(id);
            if (afterJump) afterJump();
        };
        auto button = platform::create<platform::Button>(content, std::move(row));
        button->x = width / 2, button->y = y;
        y += kRowHeight + kRowGap;
    }
    return y - kRowHeight / 2;
}

platform::Ref<platform::Object> cheatPanel(platform::Group& parent) {
    auto open = look("Jumps", kRowFill, kInk, kCheatButton);
    // `shared_from_this` needs `parent` to be owned by a shared pointer already; a group that is
    // not would throw here.
    const platform::Ref<platform::Group> root(std::static_pointer_cast<platform::Group>(parent.shared_from_this()));
    open.onRelease = [root](const platform::ButtonEvent&) {
        auto* holder = root.get();
        if (!holder) return;
        const Size screen = holder->stage().contentSize();
        auto panel = platform::create<platform::Group>(*holder);
        auto backdrop = platform::create<platform::Rectangle>(*panel, screen.width, screen.height);
        backdrop->setFillColor(kBackdrop);
        backdrop->x = screen.width / 2, backdrop->y = screen.height / 2;
        // Answering true claims the touches that land beside the rows, so that they do not reach
        // the screen beneath.
        backdrop->addTouch([](const platform::TouchEvent&) { return true; });
        const double width = screen.width - 2 * kMargin;
        auto closeLook = look("Close", kCloseFill, {0.96, 0.91, 0.80, 1}, {width, kRowHeight});
        const platform::Ref<platform::Group> self = panel;
        closeLook.onRelease = [self](const platform::ButtonEvent&) { self.remove(); };
        auto close = platform::create<platform::Button>(*panel, std::move(closeLook));
        close->x = screen.width / 2, close->y = kMargin + kRowHeight / 2;
        const double top = kMargin + kRowHeight + kRowGap * 2;
        auto list = platform::create<platform::ScrollView>(
            *panel, platform::ScrollViewOptions{.left = kMargin,
                                                .top = top,
                                                .width = width,
                                                .height = screen.height - top - kMargin,
                                                .horizontalScrollDisabled = true,
                                                .hideBackground = true});
        // A jump closes the list, so that the screen it opens is in view.
        addJumpRows(list->content(), 0, width, [self] { self.remove(); });
    };
    auto button = platform::create<platform::Button>(parent, std::move(open));
    // Half the button's width, 60, puts its left edge at the parent's x of 0; `y` is left to the
    // caller.
    button->x = kCheatButton.width / 2;
    return button;
}

}  // namespace ost::launcher
