#pragma once
// Rows of a label and its value, such as "Level:" and "12" on player cards and rankings; with `isAdaptive` the texts
// of a row shrink where label and value would overlap.

#include <map>
#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::gameUI::gameUi {

struct CommaTextStyle {
    platform::Font font;
    double fontSize = 28;
    std::optional<toolkit::Colour> colorId;
    /// Without `colorId`: a colour for each row of the values, by row.
    std::map<int, toolkit::Colour> rowColors;
};

struct CommaTextOptions {
    std::map<int, std::string> tLeftText;   ///< the labels, by row
    std::map<int, std::string> tRightText;  ///< the values, by row
    std::map<int, Vec2> tXY;                ///< where each label starts
    double space = 0;                       ///< from a label's x to its value's anchor
    CommaTextStyle leftText, rightText;
    double rightAnchorX = 1;
    bool isAdaptive = false;
    bool rightAdaptive = false, leftAdaptive = false;
    std::optional<double> limitLeftWidth, limitRightWidth;
};

class CommaText : public platform::Group {
public:
    explicit CommaText(platform::Stage& stage) : Group(stage) {}
    std::map<int, platform::Ref<platform::Text>> txtLeft, txtRight;

    void updateLeftText(int row, const std::string& text);
    /// Sets a value, shrinking the row again when adaptive.
    void updateRightText(int row, const std::string& text);
    /// Sets every value of `values`, by row.
    void updateRightText(const std::map<int, std::string>& values);
    void build(CommaTextOptions options);

private:
    void adapt(int row);
    CommaTextOptions o_;
};
platform::Ref<CommaText> createCommaText(CommaTextOptions options);

class MemberInfo : public CommaText {
public:
    explicit MemberInfo(platform::Stage& stage) : CommaText(stage) {}
    void updateMemberInfo(const std::map<int, std::string>& values) { updateRightText(values); }
};
/// Label rows whose values start at 0, inserted into `parent`.
platform::Ref<MemberInfo> createMemberInfo(platform::Parent parent, const std::map<int, Vec2>& tXY,
                                           const std::map<int, std::string>& labels, double space,
                                           const toolkit::Colour& leftColorId, const toolkit::Colour& rightColorId,
                                           double fontSize = 24);

}  // namespace ost::gameUI::gameUi
