/*
 * Shows a box picture with a tick, keeping the tick's visibility in step with `check_index`.
 * `build` must run first, as it makes the tick; a tap then goes through `tapCheck`, which tells
 * the listeners, while `setTap` changes the state silently.
 */
#include "gameUI/parts/checkBox.hpp"

#include "frame/reLib.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {
constexpr double kTouchArea = 1.3;  ///< of the box picture
}

void CheckBox::build(CheckBoxOptions options) {
    o_ = std::move(options);
    box = toolkit::myWidget::newButton(
        {.parent = platform::Ref<Group>(std::static_pointer_cast<Group>(shared_from_this())),
         .default_ = o_.path_checkBox,
         .areaScale = kTouchArea,
         .actionScale = 1,
         .onRelease = [this] { tapCheck(); }});
    imgYes = frame::newImage(*this, o_.path_yes);
    imgYes->x = o_.offsetX, imgYes->y = o_.offsetY;
    imgYes->anchorX = o_.anchorX_yes, imgYes->anchorY = o_.anchorY_yes;
    check_index = o_.isCheck ? 1 : 0;
    imgYes->isVisible = o_.isCheck;
}

void CheckBox::tapCheck() {
    // Swaps 0 and 1, so the state must never hold another value.
    check_index = 1 - check_index;
    imgYes->isVisible = check_index == 1;
    const auto keep = shared_from_this();  // a listener may remove the box
    // `check_index` is read afresh for each call: if `checkedListener` calls `setTap(false)`,
    // `unCheckedListener` runs too and `listener` gets 0.
    if (check_index == 1 && o_.checkedListener) o_.checkedListener();
    if (check_index == 0 && o_.unCheckedListener) o_.unCheckedListener();
    if (o_.listener) o_.listener(check_index);
}

void CheckBox::setTap(bool visible) {
    // The state follows the argument, so that the tick and the state never disagree.
    check_index = visible ? 1 : 0;
    imgYes->isVisible = visible;
}

platform::Ref<CheckBox> createCheckBox(CheckBoxOptions options) {
    auto g = platform::create<CheckBox>(platform::Parent(toolkit::ui().stage()));
    g->build(std::move(options));
    return g;
}

}  // namespace ost::gameUI::gameUi
