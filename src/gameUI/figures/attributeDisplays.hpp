#pragma once
// The attribute displays of ministers: the attribute icon on its plate (highlighted for a speciality), the panel of
// the four attribute values, the ornamented heading strip, the combat-power plate, and rows of labels and values that
// shrink where they would overlap.
//
// Attribute numbers: 1 Force, 2 Intelligence, 3 Politics, 4 Charm; 5 stands for several or all, 7 for combat power.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"

namespace ost::gameUI::gameUi {

/// The attribute icon of number `attribute` on its plate. With a minister it is highlighted when that minister's
/// speciality is the attribute (or lists it); without one, when `speciality` is set.
platform::Ref<platform::Group> getMinisterAttriIcon(int attribute, std::optional<std::int64_t> ministerId = {},
                                                    bool speciality = false);

class MinisterAttribute : public platform::Group {
public:
    explicit MinisterAttribute(platform::Stage& stage) : Group(stage) {}
    /// The value rows of attributes 1 to 4.
    std::array<platform::Ref<platform::Group>, 4> attributeTable;
};
/// The four values in a two-by-two grid; `wide` spreads the columns further.
platform::Ref<MinisterAttribute> getMinisterAttribute(const std::array<std::int64_t, 4>& values,
                                                      std::optional<std::int64_t> ministerId = {}, bool wide = false);

struct AttributeCompoOptions {
    std::optional<std::string> text;
    toolkit::Colour colorId = 1004;
    bool isHaveBg = false;
    std::string imgPatternUrl = "assets/unpack/other/pattern/1.png";
    bool isLine = false;
    bool isShowPower = false;
    std::string textPower;
};

class AttributeCompo : public platform::Group {
public:
    explicit AttributeCompo(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> leftPattern, rightPattern;
    platform::Ref<platform::Text> txtTotalAtr;
    platform::Ref<toolkit::myUi::NinePatch> bgAttr;
    platform::Ref<platform::Object> leftLine, rightLine, power;
    /// Sets the heading and lays the strip out around it (only for a strip made with a heading).
    void updateText(const std::string& text);
    void build(AttributeCompoOptions options);

private:
    AttributeCompoOptions o_;
    double textWidthAt30_ = 0;
};
/// A heading strip centred at (half the screen width, 80).
platform::Ref<AttributeCompo> getAttributeCompo(AttributeCompoOptions options);

class PowerCompo : public platform::Group {
public:
    explicit PowerCompo(platform::Stage& stage) : Group(stage) {}
    platform::Ref<toolkit::myUi::OutlineText> txtPower;
};
/// The power icon with `text` beside it, the pair centred on the origin.
platform::Ref<PowerCompo> getPowerCompo(const std::string& text);

}  // namespace ost::gameUI::gameUi
