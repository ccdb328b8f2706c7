/*
 * Lays out rows of a label and a value, and can shrink the fonts of a row whose two texts would
 * meet. `build` makes a pair of texts for each label and files them by row number in `txtLeft` and
 * `txtRight`, where the update methods and `adapt` find them later. A changed value goes through
 * `updateRightText`, which fits the row again if `isAdaptive` is set. `createMemberInfo` uses the
 * same layout with values that start at "0".
 */
#include "gameUI/parts/commaText.hpp"

#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

const std::string kEmpty;
constexpr double kGapSlack = 6, kRightSlack = 30;

/// The largest size, from `size` down in steps of `step`, at which the text fits `width`.
double shrunk(platform::Text& t, double size, double width, double step) {
    return toolkit::common::reduceFontSize({.textObj = &t, .size = size, .limitWidth = width, .reduceNum = step});
}

}  // namespace

void CommaText::build(CommaTextOptions options) {
    o_ = std::move(options);
    for (const auto& [row, label] : o_.tLeftText) {
        // `tLeftText` decides which rows exist: a value without a label is not drawn, and a label
        // without a place gets `Vec2{}`.
        const Vec2 at = o_.tXY.count(row) ? o_.tXY.at(row) : Vec2{};
        auto left = toolkit::common::newText(
            {.parent = Parent(*this), .text = label, .size = o_.leftText.fontSize, .font = o_.leftText.font});
        toolkit::common::setNewFontColorId(*left, o_.leftText.colorId.value_or(1001));
        // Anchored as every text is, so that a row under a mirrored host reads from the right.
        toolkit::common::setTextAnchorX(*left, 0), left->anchorY = 0.5;
        left->x = at.x, left->y = at.y;
        txtLeft[row] = left;
        const auto found = o_.tRightText.find(row);
        // `value` is a reference, so the fallback is a named string that outlives the statement. A
        // label without a value still gets a right text, ready for `updateRightText`.
        const std::string& value = found != o_.tRightText.end() ? found->second : kEmpty;
        auto right = toolkit::common::newText(
            {.parent = Parent(*this), .text = value, .size = o_.rightText.fontSize, .font = o_.rightText.font});
        const auto rowColour = o_.rightText.rowColors.find(row);
        // `colorId` wins over the row's own colour; 1001 applies when neither is set.
        toolkit::common::setNewFontColorId(
            *right, o_.rightText.colorId.value_or(rowColour != o_.rightText.rowColors.end() ? rowColour->second
                                                                                            : toolkit::Colour(1001)));
        toolkit::common::setTextAnchorX(*right, o_.rightAnchorX), right->anchorY = 0.5;
        right->x = at.x + o_.space, right->y = at.y;
        txtRight[row] = right;
        if (o_.isAdaptive) adapt(row);
    }
}

void CommaText::adapt(int row) {
    auto* left = txtLeft.count(row) ? txtLeft[row].get() : nullptr;
    auto* right = txtRight.count(row) ? txtRight[row].get() : nullptr;
    if (!left || !right) return;
    // Back to full size first, so that a row shrunk for a long value can grow again for a short
    // one.
    left->setFontSize(o_.leftText.fontSize), right->setFontSize(o_.rightText.fontSize);
    // With `space` 200 and widths of 120 and 100 the gap is 200 - 120 - 100 - 6 = -26, which makes
    // `half` 13.
    const double gap = o_.space - left->width() - right->width() - kGapSlack;
    if (gap >= 0) return;
    const double half = -gap / 2;
    // Tested first, so it wins when both flags are set. In the example the value's limit is 100 -
    // 13 - 30 = 57, unless `limitRightWidth` gives one.
    if (o_.rightAdaptive) {
        right->setFontSize(
            shrunk(*right, o_.rightText.fontSize, o_.limitRightWidth.value_or(right->width() - half - kRightSlack), 2));
    } else if (o_.leftAdaptive) {
        left->setFontSize(shrunk(*left, o_.leftText.fontSize, o_.limitLeftWidth.value_or(ui().SCREEN_W()), 2));
    } else {
        // Both texts share the cut: the example's limits are 120 - 13 = 107 and 100 - 13 = 87,
        // together 194, which is `space` less the slack of 6. They are taken from the full-size
        // widths, before either font changes.
        const double leftLimit = o_.limitLeftWidth.value_or(left->width() - half);
        const double rightLimit = o_.limitRightWidth.value_or(right->width() - half);
        left->setFontSize(shrunk(*left, o_.leftText.fontSize, leftLimit, 2));
        right->setFontSize(shrunk(*right, o_.rightText.fontSize, rightLimit, 1));
    }
}

// Changes the text only, leaving the row's font sizes as they were; an unknown row is ignored.
void CommaText::updateLeftText(int row, const std::string& text) {
    if (auto it = txtLeft.find(row); it != txtLeft.end())
        if (auto* t = it->second.get()) t->setText(text);
}

void CommaText::updateRightText(int row, const std::string& text) {
    if (auto it = txtRight.find(row); it != txtRight.end())
        if (auto* t = it->second.get()) {
            t->setText(text);
            if (o_.isAdaptive) adapt(row);
        }
}

// Rows that `values` does not name keep their text.
void CommaText::updateRightText(const std::map<int, std::string>& values) {
    for (const auto& [row, text] : values) updateRightText(row, text);
}

Ref<CommaText> createCommaText(CommaTextOptions options) {
    auto rows = platform::create<CommaText>(ui().stage());
    rows->build(std::move(options));
    return rows;
}

Ref<MemberInfo> createMemberInfo(Parent parent, const std::map<int, Vec2>& tXY,
                                 const std::map<int, std::string>& labels, double space,
                                 const toolkit::Colour& leftColorId, const toolkit::Colour& rightColorId,
                                 double fontSize) {
    auto rows = platform::create<MemberInfo>(std::move(parent));
    std::map<int, std::string> zeros;
    // Each label needs an entry here for its row to show "0" until `updateRightText` brings the
    // real value.
    for (const auto& [row, label] : labels) zeros.emplace(row, std::string(1, '0'));
    rows->build({.tLeftText = labels,
                 .tRightText = zeros,
                 .tXY = tXY,
                 .space = space,
                 .leftText = {.fontSize = fontSize, .colorId = leftColorId},
                 .rightText = {.fontSize = fontSize, .colorId = rightColorId},
                 .isAdaptive = true});
    return rows;
}

}  // namespace ost::gameUI::gameUi
