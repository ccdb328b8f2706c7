/*
 * Turns drags, taps and held buttons into a quantity and shows it on the bar, the handle and the
 * value displays. `build` creates the parts, then `track` works out the handle's range in slider
 * coordinates. Each input path ends in `setCurValue`, which clamps the value, places the handle,
 * fills the bar and calls the updates in order. Taps step once, a hold repeats through a chain of
 * one-shot timers, and a drag converts the handle's position into a whole number.
 */
#include "toolkit/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "frame/tools/translate.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::common {

using platform::Ref;

namespace {
constexpr double kFirstDelay = 200, kFirstDecrement = 20;
constexpr const char* kButtonFrame = "assets/unpack/button/btn5.png";
constexpr const char* kIcons = "assets/unpack/button/combination/";
constexpr const char* kHandle = "assets/unpack/other/sliderRect.png";

std::string barPath(const std::string& type, bool fill) {
    return "assets/unpack/progress/progress" + type + (fill ? "_over" : "") + ".png";
}

// The small frame with an icon that the steppers wear.
Ref<platform::Group> stepperFace(platform::Group& parent, const std::string& icon) {
    auto face = platform::create<platform::Group>(platform::Parent(parent));
    platform::create<platform::Image>(face, kButtonFrame);
    platform::create<platform::Image>(face, std::string(kIcons) + icon + ".png");
    return face;
}
}  // namespace

void SlideBar::build(const std::string& barType, double width) {
    width_ = width;
    corner_ = barType == "2" ? 13 : 11;
    const auto make = [&](bool fill) {
        const std::string path = barPath(barType, fill);
        // Corners of half the picture's height less 0.5 leave one unit between the upper and lower
        // ones: a picture 20 high gets corners of 9.5.
        const Size s = myUi::pictureSize(path);
        return myUi::createRegularNinePatchImage({.imgPath = path,
                                                  .cornerWidth = corner_,
                                                  .cornerHeight = s.height / 2 - 0.5,
                                                  .width = width,
                                                  .height = s.height},
                                                 platform::Parent(*this));
    };
    track_ = make(false);
    fill_ = make(true);
    setProgress(0);
}

void SlideBar::setProgress(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    // The fill never gets narrower than its two corners. On a bar 289 wide with corners of 13, a
    // fraction of 0.05 would give 14.45, so 26 is used and the centre lies at -131.5, which keeps
    // the left end in place. At 0 the fill is hidden instead.
    const double w = std::max(2 * corner_, width_ * fraction);
    fill_->resetWidth(w);
    fill_->x = -width_ / 2 + w / 2;
    fill_->isVisible = fraction > 0;
}

void QuantitySlider::build(SliderOptions o) {
    o_ = std::move(o);
    need_ = o_.needValue.value_or(o_.maxValue);
    x = o_.x, y = o_.y;
    imgSlideBar = platform::create<SlideBar>(platform::Parent(*this));
    imgSlideBar->build(o_.barType, o_.barWidth);
    const auto stepper = [&](const std::string& icon, double at, double yy, int step) {
        auto face = stepperFace(*this, icon);
        return myWidget::newButton(
            {.parent = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(shared_from_this())),
             .default_ = face,
             .x = at,
             .y = yy,
             .defaultScale = 0.78,
             .bounds = myWidget::Bounds{90.0, 90.0},
             .onRelease = [this, step] { tap(step); },
             .onSelect = [this, step](int pressed) { hold(pressed == 1, step); }});
    };
    btnReduce = stepper("reduce", -o_.barWidth / 2 - 50 + o_.btnPlusOffsetX, 0, -1);
    btnPlus = stepper("plus_1", o_.barWidth / 2 + 55 + o_.btnReduceOffsetX, o_.barType == "onlyBg" ? 2 : 0, 1);
    handlerGroup = platform::create<platform::Group>(platform::Parent(*this));
    platform::create<platform::Image>(handlerGroup, kHandle)->x = 5;
    auto area = platform::create<platform::Rectangle>(handlerGroup, 70.0, 70.0);
    area->alpha = 0.01;
    area->addTouch([this](const platform::TouchEvent& e) { return drag(e), true; });
    valueText = myUi::strokeText({.str = "", .size = 20, .color1 = 1, .color2 = 12}, platform::Parent(*this));
    valueText->isVisible = o_.haveSliderTxt;
    // The caller's updates come first, then the bubble, then the value text. The list must be
    // complete before the first `setCurValue` below, or a display would start without a value.
    updates_ = o_.updateUi;
    if (o_.needNumAndBg) {
        auto bubble = createSlideNumAndBg({.parent = platform::Parent(*this), .maxNum = o_.maxValue});
        updates_.push_back(bubble);
    }
    updates_.push_back([text = valueText](double value, double multiple, QuantitySlider*) {
        text->setText(formatNumber(value * multiple));
    });
    // Must run before `setCurValue`, which places the handle from `L_` and `U_`, and after the bar
    // exists and `need_` is set.
    track();
    lowerBound_ = std::max(o_.minNum, o_.lowerLimit.value_or(o_.minNum));
    upperBound_ = std::min(need_, o_.maxValue);
    setCurValue(o_.maxValue == 0 ? 0 : o_.minNum);
}

// The handle's centre stays 10 inside each end of the bar. For a bar 289 wide at x 0, a maximum of
// 100 and a need of 50: `L_` is -134.5, `R_` 134.5, `W_` 269, the need position `N_` 0 and one
// unit of value `U_` 2.69. A maximum of 0 avoids the division and puts `N_` at the left end.
void QuantitySlider::track() {
    L_ = imgSlideBar->x - o_.barWidth / 2 + 10;
    R_ = imgSlideBar->x + o_.barWidth / 2 - 10;
    W_ = R_ - L_;
    N_ = o_.maxValue != 0 ? L_ + need_ / o_.maxValue * W_ : L_;
    U_ = o_.maxValue != 0 ? W_ / o_.maxValue : 0;
}

void QuantitySlider::setMaxValue(double m) {
    o_.maxValue = m;
    if (m != 0) U_ = W_ / m;
    setCurValue(m < o_.minNum ? 0 : o_.minNum);
}

void QuantitySlider::setNeedValue(double n) {
    need_ = n;
    N_ = o_.maxValue != 0 ? L_ + n / o_.maxValue * W_ : L_;
}

// An absent value means the maximum. During a drag the handle stays where `drag` put it, except at
// or below the minimum, where it snaps to the value's own place. The ratio lets the fill follow
// the finger between whole values: at 0.333 of 100 the value is 34 but the fill is 0.333.
void QuantitySlider::setCurValue(std::optional<double> value, std::optional<double> ratio, bool fromDrag) {
    value_ = std::clamp(value.value_or(o_.maxValue), 0.0, std::max(0.0, o_.maxValue));
    if (!fromDrag || value_ <= o_.minNum) handlerGroup->x = L_ + value_ * U_;
    double fill = 0;
    if (o_.maxValue > 0) fill = value_ <= o_.minNum || !ratio ? value_ / o_.maxValue : *ratio;
    imgSlideBar->setProgress(fill);
    for (const auto& update : updates_) update(value_, o_.showNumMultiple, this);
}

void QuantitySlider::tap(int step) {
    if (step > 0 && value_ < o_.maxValue && value_ < need_) setCurValue(value_ + 1);
    if (step < 0 && value_ > o_.minNum) setCurValue(value_ - 1);
    // The listener hears of the tap even when a limit kept the value unchanged, and after the
    // updates have run.
    o_.btnPlusAndReduceListener(step);
}

void QuantitySlider::hold(bool pressed, int step) {
    if (!pressed) return stopRepeat();
    step_ = step;
    // The first repeat comes only after the delay; a timer already waiting is kept, so two chains
    // never run at once.
    if (!repeat_) repeat_ = ui().scheduler().timer(delay_, [this] { tick(); }, {.owner = owner()});
}

void QuantitySlider::stopRepeat() {
    ui().scheduler().cancel(repeat_);
    repeat_ = {};
    // The next hold starts slowly again.
    delay_ = kFirstDelay, decrement_ = kFirstDecrement;
}

void QuantitySlider::tick() {
    repeat_ = {};
    if (!exists()) return stopRepeat();
    setCurValue(std::clamp(value_ + step_, lowerBound_, upperBound_));
    // The waits shrink from 200 ms to 180, 162, 146, 132 and 120, then by 10 each time down to 5.
    // At a bound the value stands still but the chain runs on until `stopRepeat`.
    delay_ = std::max(delay_ - decrement_, 5.0);
    decrement_ = std::max(decrement_ - 2, 10.0);
    repeat_ = ui().scheduler().timer(delay_, [this] { tick(); }, {.owner = owner()});
}

void QuantitySlider::drag(const platform::TouchEvent& e) {
    auto& stage = ui().stage();
    if (e.phase == platform::TouchPhase::Began) {
        touchStartX_ = e.x, handleStartX_ = handlerGroup->x;
        // With the focus set, the finger may leave the small touch square and still move the
        // handle.
        if (auto* target = e.target) stage.setFocus(target->shared_from_this(), e.id);
        valueText->isVisible = false;
        return;
    }
    if (e.phase == platform::TouchPhase::Moved) {
        const double moved = touchStartX_ - e.x;
        // A finger going from 100 to 130 moves the handle by +30, or by -30 in reversed mode,
        // where the mirrored screen turns the direction round.
        const double hx = ui().isReverse() ? handleStartX_ + moved : handleStartX_ - moved;
        handlerGroup->x = hx;
        std::optional<double> ratio;
        double value;
        // The need position is tested first because it may lie left of `R_`; a need above the
        // maximum lies beyond it, and the next branch stops the handle.
        if (hx >= N_) {
            handlerGroup->x = N_, value = need_;
        } else if (hx > R_) {
            handlerGroup->x = R_, value = o_.maxValue;
        } else if (hx < L_) {
            handlerGroup->x = L_, value = o_.minNum;
        } else {
            double r = (hx - L_) / W_;
            // Exactly at the left end the rounding up would give 0; the nudge makes it 1 for a
            // maximum of 100.
            if (r == 0 && o_.maxValue != 0) r = 0.001;
            ratio = r;
            value = std::ceil(r * o_.maxValue);
        }
        if (o_.lowerLimit && value <= *o_.lowerLimit) value = *o_.lowerLimit;
        setCurValue(value, ratio, true);
        return;
    }
    stage.setFocus(nullptr, e.id);
    valueText->isVisible = o_.haveSliderTxt;
    o_.onHandlerRelease();
}

Ref<QuantitySlider> createMySlider(SliderOptions options, platform::Parent parent) {
    auto s = platform::create<QuantitySlider>(std::move(parent));
    // Building is a separate step because `build` calls `shared_from_this`, which does not work
    // inside a constructor.
    if (auto* slider = s.get()) slider->build(std::move(options));
    return s;
}

SliderUpdate createSlideNumAndBg(SlideNumOptions o) {
    auto group = platform::create<platform::Group>(o.parent);
    group->y = -50;
    auto bubble = myUi::newSprite9Image({.path = "assets/unpack/image9/image9.png",
                                         .group = platform::Parent(group),
                                         .width = 50.0,
                                         .height = 30.0,
                                         .bare = true});
    auto pointer = platform::create<platform::Image>(group, "assets/unpack/other/triangle.png");
    pointer->anchorY = 0;
    pointer->y = bubble->height() / 2 - 4;
    auto label = newText({.parent = group, .size = 22});
    setNewFontColorId(*label, 18);
    const double maxNum = o.maxNum;
    SliderUpdate update = [group, bubble, pointer, label, maxNum](double value, double, QuantitySlider* slider) {
        label->setText(frame::sharpReplace(ui().langFile("Public_Proportion_Type"),
                                           frame::TextArgMap{{"have", value}, {"need", maxNum}}, ui().langCode()));
        // The text has to be set first, since the bubble takes its width from the label. The first
        // call passes no slider, so the group keeps its x until a slider reports a value.
        bubble->setSize(label->width() + 20, 30);
        if (slider) group->x = slider->handlerGroup->x;
    };
    update(o.initNum, 1, nullptr);
    return update;
}

}  // namespace ost::toolkit::common
