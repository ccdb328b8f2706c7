#pragma once
// The logical screen that the whole client lays itself out on: 750 units wide and 1334 high, or taller on tall
// screens so that they are filled exactly. Fixed when the client starts; a later change of the window size only
// rescales it.

#include <optional>

namespace ost::frame {

struct Layout {
    static constexpr double kContentWidth = 750;
    static constexpr double kContentHeight = 1334;
    /// The thinnest side filler, in content units.
    static constexpr double kMinFiller = 130;

    double SCREEN_W = kContentWidth;
    double SCREEN_H = kContentHeight;
    double HALF_W = kContentWidth / 2;
    double HALF_H = kContentHeight / 2;
    /// Notch insets, set before every login: 67 and -34 on notched screens, else 0.
    double TOP_MOVE_Y = 0;
    double BOTTOM_MOVE_Y = 0;
};

/// The layout of a screen of `pixelWidth` x `pixelHeight`: when its height over its width is at least 1334 / 750 the
/// content height becomes 750 x that ratio, unrounded; otherwise it stays 1334 and the screen is letterboxed.
Layout contentLayout(double pixelWidth, double pixelHeight);

/// The pictures that cover the bands left and right of letterboxed content: the left one spans x from -thickness to
/// 0, the right one from SCREEN_W to SCREEN_W + thickness (mirrored), both SCREEN_H high.
struct SideFillers {
    static constexpr const char* kPicture = "assets/unpack/other/ipadFit.png";
    double thickness = 0;
};
/// None when the content reaches the screen's left and right edges.
std::optional<SideFillers> sideFillers(const Layout& layout, double pixelWidth, double pixelHeight);

}  // namespace ost::frame
