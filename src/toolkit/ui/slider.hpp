#pragma once
// The quantity slider: a bar with a handle that the finger drags, minus and plus buttons that step by one and repeat
// ever faster while held, and an optional value label and number bubble. The handle stops at the need position, so
// the value never passes `needValue`.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/handler.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::toolkit::common {

class QuantitySlider;

/// Something that shows the slider's value: called after every change, in list order.
using SliderUpdate = std::function<void(double value, double showNumMultiple, QuantitySlider* slider)>;

struct SliderOptions {
    double minNum = 1;
    std::string barType = "2";
    double barWidth = 289;
    double showNumMultiple = 1;
    bool haveSliderTxt = false;
    double x = 0, y = 0;
    double btnPlusOffsetX = 0, btnReduceOffsetX = 0;
    std::optional<double> lowerLimit;
    bool needNumAndBg = false;
    Handler<> onHandlerRelease;
    Handler<int> btnPlusAndReduceListener;
    double maxValue = 100;
    std::optional<double> needValue;  ///< absent: `maxValue`
    std::vector<SliderUpdate> updateUi;
};

/// The bar of the slider: a track and a fill from the left end.
class SlideBar : public platform::Group {
public:
    explicit SlideBar(platform::Stage& stage) : Group(stage) {}
    void build(const std::string& barType, double width);
    void setProgress(double fraction);
    double barWidth() const { return width_; }

private:
    platform::Ref<myUi::NinePatch> track_, fill_;
    double width_ = 0, corner_ = 13;
};

class QuantitySlider : public platform::Group {
public:
    explicit QuantitySlider(platform::Stage& stage) : Group(stage) {}
    void build(SliderOptions options);

    void setMaxValue(double m);
    void setMinValue(double m) { o_.minNum = m; }
    void setNeedValue(double n);
    void setCurValue(std::optional<double> value, std::optional<double> ratio = std::nullopt, bool fromDrag = false);
    double getValue() const { return value_; }

    platform::Ref<SlideBar> imgSlideBar;
    platform::Ref<platform::Group> handlerGroup;
    platform::Ref<myWidget::Button> btnPlus, btnReduce;
    platform::Ref<myUi::OutlineText> valueText;

private:
    void track();
    void tap(int step);
    void hold(bool pressed, int step);
    void tick();
    void stopRepeat();
    void drag(const platform::TouchEvent& e);

    SliderOptions o_;
    double value_ = 0, need_ = 0;
    double L_ = 0, R_ = 0, W_ = 0, N_ = 0, U_ = 0;
    double lowerBound_ = 0, upperBound_ = 0;
    double delay_ = 200, decrement_ = 20;
    int step_ = 0;
    platform::TimerHandle repeat_;
    double touchStartX_ = 0, handleStartX_ = 0;
    std::vector<SliderUpdate> updates_;
};
platform::Ref<QuantitySlider> createMySlider(SliderOptions options, platform::Parent parent);

struct SlideNumOptions {
    platform::Parent parent;
    double initNum = 0;
    double maxNum = 0;
};
/// The bubble over the handle showing "value/max"; its update follows the handle.
SliderUpdate createSlideNumAndBg(SlideNumOptions options);

}  // namespace ost::toolkit::common
