#pragma once
// The bottom parts of a dialog, below its panel's bottom edge: a button ("B1", "B2") or a hint line ("B3", "B4").

#include <functional>
#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::promptBottomWgt {

struct BtmCfg {
    std::optional<std::string> text, bPath;
    std::optional<double> fontSize;
    std::optional<Colour> color;
};

struct BottomOptions {
    platform::Ref<platform::Group> parent;
    std::string btmStyle;
    BtmCfg btmCfg;
    /// The button's action.
    std::function<void()> onClose;
};

/// "BUTTON" or "TEXT"; "" for a style that does not exist.
std::string getBtmType(std::string_view style);
/// The bottom group, its origin on the panel's bottom edge.
platform::Ref<platform::Group> newBottom(const BottomOptions& options);

}  // namespace ost::toolkit::promptBottomWgt
