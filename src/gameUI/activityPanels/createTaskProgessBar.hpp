#pragma once
// The milestone bar: a progress bar with a marker, a label and a reward box at each milestone. Reached, unclaimed
// boxes glow and rock until tapped; the claim is the screen's, which the bar asks through `ActionListener` and then
// greys the box. `updateAwardBox` moves the bar to a new value and turns the boxes it newly reaches claimable. The
// barbarian king's variant hangs its boxes below a thinner bar and labels every milestone as a percentage.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "toolkit/widgets/progress.hpp"

namespace ost::gameUI::gameUi {

/// Called by the screen with the claim's answer once the claim has succeeded.
using ClaimDone = std::function<void(const json::value& result)>;

struct TaskProgressOptions {
    std::vector<double> tCoordinate;
    std::optional<double> maxValue;  ///< absent: the last milestone
    bool isAverage = false;
    double distance = 1;
    double initValue = 0;
    /// Claim state by milestone (0 not claimed, 1 claimed), shared with the caller: a claim writes 1 into it.
    std::shared_ptr<std::vector<int>> activityData;
    int getAwardDirection = 1;
    std::function<void(int index, ClaimDone done)> ActionListener;
    std::function<void(const json::value& result)> receiveListener;
    std::function<void(int index)> showAwardListener;
    std::optional<std::string> path_award_box;
    bool isNotLight = false, isNotMark = false, isPercentage = false;
    int color_activity = 1;
    double textFontSize = 25, textOffsetY = 0;
    double offsetX = 0, offsetY = -5, boxOffsetY = 0;
    bool isUpflagToBack = false;
    double progress_x = 120, progress_y = 270;
    std::string barPath = "assets/unpack/progress/progress5_over.png";
    double progressWidth = 550, progressBgHeight = 47;
    double cornerWidth = 17, cornerHeight = 12;
    std::optional<double> progressBgWidth;
    double barBgOffsetX = 0;
};

class TaskProgressBar : public platform::Group {
public:
    explicit TaskProgressBar(platform::Stage& stage) : Group(stage) {}
    platform::Ref<toolkit::myWidget::ProgressBar> progressExp;
    std::vector<double> tCoordinate;
    double maxValue = 0;
    double initValue = 0;  ///< the value last shown
    std::vector<platform::Ref<platform::Object>> imgArrow, imgAwardBox, imglight;
    platform::Ref<platform::Group> labels;

    /// Moves the bar to `value` (at once with `instant`, else in 200 ms) and rebuilds the boxes it newly crosses.
    void updateAwardBox(double value, bool instant = false);
    /// Whether box `index` (from 1) is claimable now.
    bool isClaimable(int index) const;

    void build(TaskProgressOptions options, bool barbarian);

private:
    void buildBox(int index, double value);
    double markerX(double milestone) const;
    TaskProgressOptions o_;
    bool barbarian_ = false;
    std::vector<bool> claimable_;
};

/// The fill fraction of `value` on a scale of `maxValue`: value / (max x 1.04), at most 1; 0 for a missing or zero
/// maximum, so that a bar without milestones is drawn empty.
double milestoneFill(double value, double maxValue);

platform::Ref<TaskProgressBar> createTaskProgessBar(TaskProgressOptions options);
platform::Ref<TaskProgressBar> createBarbarianKingProgessBar(TaskProgressOptions options);

}  // namespace ost::gameUI::gameUi
