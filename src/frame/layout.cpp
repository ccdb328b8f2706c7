/*
 * Converts pixel sizes to content units, first for the screen's height, then for the bands beside
 * it.
 */
#include "frame/layout.hpp"

#include <algorithm>

namespace ost::frame {

Layout contentLayout(double pixelWidth, double pixelHeight) {
    Layout layout;
    if (pixelWidth <= 0 || pixelHeight <= 0) return layout;
    const double ratio = pixelHeight / pixelWidth;
    // 1080 x 2340 pixels give 750 x 2.1667 = 1625.
    if (ratio >= Layout::kContentHeight / Layout::kContentWidth) layout.SCREEN_H = Layout::kContentWidth * ratio;
    layout.HALF_H = layout.SCREEN_H / 2;
    return layout;
}

std::optional<SideFillers> sideFillers(const Layout& layout, double pixelWidth, double pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return std::nullopt;
    const double scale = std::min(pixelWidth / layout.SCREEN_W, pixelHeight / layout.SCREEN_H);
    // 1536 x 2048 pixels show 1000.5 units across, so each band is 125.25, raised to 130 below.
    const double band = (pixelWidth / scale - layout.SCREEN_W) / 2;  // in content units
    // The tolerance absorbs rounding errors.
    if (band <= 1e-9) return std::nullopt;
    return SideFillers{std::max(band, Layout::kMinFiller)};
}

}  // namespace ost::frame
