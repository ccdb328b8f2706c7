/*
 * Lays out a fixed "Play" button above a scrolling list: first a row for each name in the screen
 * catalogue, then the jump rows from `addJumpRows`. Everything is placed in `onCreate` from the
 * content size at that moment. The presses do their work later, through `client_` and `play_`, so
 * the client has to outlive the panel.
 */
#include "launcher/devPanel.hpp"

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "launcher/devPanelJumps.hpp"
#include "platform/controls/button.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"

namespace ost::launcher {

namespace {
constexpr double kMargin = 40, kRowHeight = 76, kRowGap = 12, kTitleSize = 26;
constexpr Color kBackdrop{0.23, 0.14, 0.08, 1};  // dark wood
constexpr Color kRowFill{0.96, 0.91, 0.80, 1};   // parchment
constexpr Color kPlayFill{0.55, 0.08, 0.08, 1};  // deep red
constexpr Color kInk{0.22, 0.13, 0.07, 1};

platform::ButtonOptions rowLook(std::string label, Color fill, Color ink, double width) {
    return {.shape = platform::ButtonShape::RoundedRect,
            .cornerRadius = 12,
            .fillColor = {fill, std::nullopt},
            .size = Size{width, kRowHeight},
            .label = std::move(label),
            .fontSize = kTitleSize,
            .labelColor = {ink, std::nullopt}};
}
}  // namespace

void DevPanel::onCreate(platform::Group& view) {
    const Size content = view.stage().contentSize();
    const double width = content.width - 2 * kMargin;
    auto backdrop = platform::create<platform::Rectangle>(view, content.width, content.height);
    backdrop->setFillColor(kBackdrop);
    backdrop->x = content.width / 2, backdrop->y = content.height / 2;

    // The login background stands in the root group, above every scene: the panel sets it aside until "Play".
    auto background = client_.globalGroup().gSkeleton();
    background->isVisible = false;
    auto playLook = rowLook(kPlayLabel, kPlayFill, kRowFill, width);
    // The background comes back before `play_` runs, so the login road starts with it on show.
    // With an empty `play_` the panel stays where it is.
    playLook.onRelease = [this, background](const platform::ButtonEvent&) mutable {
        background->isVisible = true;
        if (play_) play_();
    };
    auto play = platform::create<platform::Button>(view, std::move(playLook));
    play->x = content.width / 2, play->y = kMargin + kRowHeight / 2;

    // The list starts two gaps below the button: 40 + 76 + 24 = 140. Its height leaves the same
    // margin of 40 at the bottom.
    const double top = kMargin + kRowHeight + kRowGap * 2;
    auto list = platform::create<platform::ScrollView>(
        view, platform::ScrollViewOptions{.left = kMargin,
                                          .top = top,
                                          .width = width,
                                          .height = content.height - top - kMargin,
                                          .horizontalScrollDisabled = true,
                                          .hideBackground = true});
    // Rows are placed by their centre, so the first one, 76 high, sits at 38 and the next at 126.
    // After the loop `y` is the centre of the next free row; taking off half a row gives the top
    // edge that `addJumpRows` expects.
    double y = kRowHeight / 2;
    for (const auto& name : client_.lasting<frame::ScreenCatalogue>().names()) {
        auto look = rowLook(name, kRowFill, kInk, width);
        // `name` is captured by copy, as the loop's reference is gone by the time of a press.
        look.onRelease = [this, name](const platform::ButtonEvent&) {
            std::string error;
            if (!client_.lasting<frame::ScreenCatalogue>().open(client_.reLib(), name, error))
                client_.log().print({json::value(error)});
        };
        auto row = platform::create<platform::Button>(list->content(), std::move(look));
        row->x = width / 2, row->y = y;
        y += kRowHeight + kRowGap;
    }
    // The jumps open their screens for the role that plays: they are for after "Play".
    addJumpRows(list->content(), y - kRowHeight / 2, width);
}

}  // namespace ost::launcher
