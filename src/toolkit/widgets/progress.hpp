#pragma once
// The ProgressBar: a three-slice bar over a nine-patch background, revealed by a moving mask. It jumps to a fraction
// (`setBarScale`) or moves there over a time (`playMove`), optionally with a light running along its end.
//
//     auto bar = myWidget::newProgress({.barPath = "assets/unpack/progress/progress1.png", .barWidth = 400});
//     bar->setBarScale(double(exp) / double(need));

#include <functional>
#include <optional>
#include <string>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"

namespace ost::toolkit::myWidget {

inline constexpr std::string_view kBarMask = "assets/unpack/other/mask/mask28.png";

struct ProgressOptions {
    platform::Ref<platform::Group> parent;
    std::string barPath;  ///< required
    double barWidth = 0;  ///< the middle slice's width
    std::string bgPath = "assets/unpack/progress/progress2.png";
    double barHeight = 24;
    double cornerWidth = 17, cornerHeight = 12;
    std::optional<double> leftWidth, rightWidth;  ///< absent: `cornerWidth`
    std::string barTopPath;
    std::optional<int> bgColorId;
    std::optional<double> bgAlpha;
    std::optional<double> barBgWidth;  ///< absent: the full bar width
    double barBgOffsetX = 0;
    double maskScaleX = 0.35, maskScaleY = 0.35;
};

class ProgressBar : public platform::Group {
public:
    explicit ProgressBar(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Group> gBgBar, bar;
    platform::Ref<platform::Object> barBg;
    platform::Ref<platform::Image> barTop;

    /// The width of the three slices together.
    double fullWidth() const { return full_; }
    /// The fraction shown, from the mask's position.
    double fraction() const;
    void setBarScale(double fraction);
    /// Moves to the fraction over `time` ms; a cancelled move (by its tag) jumps there. `onComplete` runs once.
    void playMove(double fraction, double time = 200, std::string tag = "", std::function<void()> onComplete = {},
                  bool withLight = false);

    void build(ProgressOptions options);

private:
    void buildSlices();
    ProgressOptions o_;
    double full_ = 0, left_ = 0, right_ = 0;
};

platform::Ref<ProgressBar> newProgress(ProgressOptions options);

inline constexpr std::string_view kCircleMask = "assets/unpack/other/mask/mask13.jpg";

struct CircleProgressOptions {
    platform::Ref<platform::Group> parent;
    std::string barPath, barBgPath;
};

/// A bar revealed by a mask turned a quarter round: the fraction moves the mask vertically, unclamped.
class CircleProgressBar : public platform::Group {
public:
    explicit CircleProgressBar(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Image> bg, bar;
    void setBarScale(double fraction);
    void build(CircleProgressOptions options);
};

platform::Ref<CircleProgressBar> createCircleProgressBar(CircleProgressOptions options);

}  // namespace ost::toolkit::myWidget
