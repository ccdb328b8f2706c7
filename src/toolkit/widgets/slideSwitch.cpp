/*
 * A two-state switch whose knob can be tapped or dragged. build derives the travel h_ from the
 * pictures before touches are accepted; onTouch moves the knob from the resting side given by
 * state_ and settles it when the touch ends. placeKnob keeps the mask of the off picture in step
 * with the knob.
 */
#include "toolkit/widgets/slideSwitch.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

platform::Ref<SlideSwitch> newSlideSwitch(SlideSwitchOptions options) {
    auto s = platform::create<SlideSwitch>(options.parent ? platform::Parent(options.parent)
                                                          : platform::Parent(ui().stage()));
    s->build(std::move(options));
    return s;
}

void SlideSwitch::build(SlideSwitchOptions o) {
    name = "slideSwitch";
    o_ = std::move(o);
    state_ = o_.open;
    onImage = platform::create<platform::Image>(*this, o_.barPath);
    offImage = platform::create<platform::Image>(*this, o_.bgPath);
    auto maskPicture = platform::create<platform::Image>(ui().stage(), o_.maskPath);
    offImage->mask = platform::Mask{.texture = maskPicture->texture(), .size = maskPicture->naturalSize()};
    maskPicture.remove();
    knob = platform::create<platform::Image>(*this, o_.isMoveImg);
    // With a bar of 100 and a knob of 40 the knob rests at 30 or -30. A knob wider than the bar
    // would give std::clamp reversed bounds.
    h_ = offImage->width() / 2 - knob->width() / 2;
    placeKnob(state_ ? h_ : -h_);
    addTouch([this](const platform::TouchEvent& e) { return onTouch(e); });
}

void SlideSwitch::placeKnob(double x) {
    knob->x = x;
    if (offImage->mask) offImage->mask->x = x;
}

bool SlideSwitch::onTouch(const platform::TouchEvent& e) {
    using platform::TouchPhase;
    const double base = state_ ? h_ : -h_;
    if (e.phase == TouchPhase::Began) {
        stage().setFocus(shared_from_this(), e.id);
        startX_ = e.x;
    } else if (e.phase == TouchPhase::Moved) {
        placeKnob(std::clamp(base + (e.x - startX_), -h_, h_));
    } else {
        auto settle = [this](bool on) {
            // The listener hears only of real changes and runs before state_ is updated.
            if (on != state_ && o_.listener) {
                o_.listener(on);
                state_ = on;
            }
            placeKnob(state_ ? h_ : -h_);
        };
        // An end at the starting x counts as a tap. Otherwise the side decides: from 30, a drag of
        // -20 stays on and one of -40 switches off.
        if (e.x == startX_)
            settle(!state_);
        else
            settle(base + (e.x - startX_) >= 0);
        stage().setFocus(nullptr, e.id);
    }
    return true;
}

}  // namespace ost::toolkit::myWidget
