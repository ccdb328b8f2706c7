#pragma once
// The small value displays of the shared game UI: a label, an icon and a value on one line; an icon beside a value
// (the resource bar's items, attribute rows); and the buy button that shows an item's icon and a number.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "gameUI/parts/frames.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::gameUi {

/// The picture of resource icon `number`: 1 soldiers, 2 silver, 3 food, 4 gold (gold and soldiers swap numbers
/// against their item ids).
std::string resourceIconPath(std::int64_t number);

struct TextImageValueOptions {
    std::string strs;                      ///< the label
    platform::Ref<platform::Object> icon;  ///< optional, placed right after the label
    std::string value;
    double size = 20;
    toolkit::Colour color = 1;
};
/// Label, icon and value left to right on one line, vertically centred on the group's origin.
platform::Ref<platform::Group> show_text_image_value(const TextImageValueOptions& options);

/// A rounded rectangle backdrop in colour `colorId`.
struct ValueRoundBg {
    double width = 0, height = 0, radius = 0;
    toolkit::Colour colorId = 1011;
    double alpha = 1;
};
/// A picture path, a stretched frame (tinted by `imgColor` at `imgAlpha`) or a rounded rectangle; the icon sits at its
/// left end.
using ValueBg = std::variant<std::string, NinePatchSpec, ValueRoundBg>;
/// A resource icon number, a picture path or a display object used as it is.
using ValueIcon = std::variant<std::int64_t, std::string, platform::Ref<platform::Object>>;

struct ImageValueOptions {
    ValueIcon iconId = std::int64_t{2};
    std::optional<double> iconScale;
    std::string value;
    toolkit::Colour valueColor = 1;
    double x = 0, y = 0;
    double fontSize = 24;
    platform::Font fontFamily;
    /// 0: the value starts right after the icon; otherwise the value is centred on its place.
    double anchorX = 0.5;
    /// With `anchorX` 0, the gap between the icon's right edge and the value; absent: the value starts 40 right of
    /// the icon's centre.
    std::optional<double> offsetX;
    double txtPosX = 0;
    std::optional<double> text_width;  ///< a left-aligned box of this width
    std::optional<ValueBg> bg;
    toolkit::Colour imgColor = 201;
    double imgAlpha = 0.15;
};

/// An icon beside a value. `SetValue` and `SetIcon` change them in place.
class ImageValue : public platform::Group {
public:
    explicit ImageValue(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> icon;
    platform::Ref<platform::Text> lable;

    /// Shows the value as text; an absent value changes nothing.
    void SetValue(const std::optional<std::string>& value);
    /// Replaces the icon by resource icon `number` at the same place, then shows the value.
    void SetIcon(std::int64_t number, const std::optional<std::string>& value);

    void build(ImageValueOptions options);

private:
    void placeValue();
    ImageValueOptions o_;
    double iconX_ = 0;
};
platform::Ref<ImageValue> show_image_image_value(ImageValueOptions options);

struct BuyBtnOptions {
    std::int64_t ItemId = 0;  ///< required
    std::string buyNum;       ///< the label
    toolkit::Handler<const toolkit::myWidget::ButtonEvent&> listener;
    double addX = 0;
    double insideScale = 0.6;
};
/// A btn2 button with the item's icon at its left and `buyNum` as its label, in a group.
platform::Ref<platform::Group> getBuyBtn(BuyBtnOptions options);

}  // namespace ost::gameUI::gameUi
