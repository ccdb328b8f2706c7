#pragma once
// The decorated titles on a dialog's top edge, styles "T0" to "T11": plates, ribbons, light effects and an outlined
// title text. Coordinates are relative to the title point, horizontally centred.

#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::titleWgt {

/// The text options of a title; absent fields take the frame size's defaults, then the text widgets' own.
struct TitleCfg {
    std::optional<std::string> text;
    std::optional<double> fontSize, scale;
    std::optional<Colour> color, color1, color2, gradientColor1, gradientColor2;
    bool empty() const {
        return !text && !fontSize && !scale && !color && !color1 && !color2 && !gradientColor1 && !gradientColor2;
    }
    /// Fills the fields that this record lacks from `defaults`.
    void mergeFrom(const TitleCfg& defaults);
};

inline constexpr std::string_view OTHER15 = "assets/unpack/other/other15.png";

struct TitleOptions {
    std::string style = "T1";
    platform::Ref<platform::Group> parent;
    TitleCfg titleCfg;
    /// The group behind the frame's layers, for ornaments that lie under the frame.
    platform::Ref<platform::Group> gUnderBg;
    double height = 0;  ///< the frame's height
};

/// A drawn title; its name is "title" followed by its style.
class TitleWidget : public platform::Group {
public:
    explicit TitleWidget(platform::Stage& stage) : Group(stage) {}
    std::string style;
};

/// The title, placed by the caller at the title point.
platform::Ref<TitleWidget> newTitle(const TitleOptions& options);

}  // namespace ost::toolkit::titleWgt
