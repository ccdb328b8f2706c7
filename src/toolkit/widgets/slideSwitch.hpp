#pragma once
// The SlideSwitch: an on/off switch whose knob the finger drags or taps across. It reports only through
// `listener`(state), and keeps a new state only when it has a listener.

#include <functional>
#include <string>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"

namespace ost::toolkit::myWidget {

struct SlideSwitchOptions {
    platform::Ref<platform::Group> parent;
    std::string bgPath;     ///< the off state
    std::string barPath;    ///< the on state
    std::string maskPath;   ///< the mask of the off picture
    std::string isMoveImg;  ///< the knob
    bool open = false;
    std::function<void(bool state)> listener;
};

class SlideSwitch : public platform::Group {
public:
    explicit SlideSwitch(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Image> onImage, offImage, knob;
    bool state() const { return state_; }
    /// How far the knob travels from the centre each way.
    double travel() const { return h_; }
    void build(SlideSwitchOptions options);

private:
    bool onTouch(const platform::TouchEvent& e);
    void placeKnob(double x);
    SlideSwitchOptions o_;
    bool state_ = false;
    double h_ = 0, startX_ = 0;
};

platform::Ref<SlideSwitch> newSlideSwitch(SlideSwitchOptions options);

}  // namespace ost::toolkit::myWidget
