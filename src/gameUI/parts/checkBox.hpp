#pragma once
// The check box: a box picture that a tap ticks and unticks, telling the caller the new state.

#include <functional>
#include <string>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::gameUi {

struct CheckBoxOptions {
    std::string path_checkBox = "assets/unpack/other/checkBox.png";
    std::string path_yes = "assets/unpack/other/check1.png";
    double offsetX = 0, offsetY = 0;  ///< the tick's place from the box's centre
    double anchorX_yes = 0.5, anchorY_yes = 0.5;
    bool isCheck = false;
    /// After every tap, with the new state (1 checked, 0 unchecked).
    std::function<void(int)> listener;
    /// When a tap checks the box, before `listener`.
    std::function<void()> checkedListener;
    /// When a tap unchecks the box, before `listener`.
    std::function<void()> unCheckedListener;
};

class CheckBox : public platform::Group {
public:
    explicit CheckBox(platform::Stage& stage) : Group(stage) {}

    int check_index = 0;  ///< 1 checked, 0 unchecked
    platform::Ref<platform::Image> imgYes;
    platform::Ref<toolkit::myWidget::Button> box;

    /// What a tap does: flips the state, shows the tick, then tells the listeners.
    void tapCheck();
    /// Sets the state and the tick without telling anyone.
    void setTap(bool visible);

    void build(CheckBoxOptions options);

private:
    CheckBoxOptions o_;
};

platform::Ref<CheckBox> createCheckBox(CheckBoxOptions options = {});

}  // namespace ost::gameUI::gameUi
