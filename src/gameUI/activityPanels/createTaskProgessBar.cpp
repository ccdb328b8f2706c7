/*
 * Draws a progress bar with a flag, a label and a reward box at each milestone, and handles
 * claiming the boxes. Both factories run the same build, whose flag picks between two layouts.
 * buildBox decides from the caller's activityData and the current value whether a box can be
 * claimed, and updateAwardBox rebuilds the boxes that a new value has just reached. Milestones are
 * numbered from 1 in buildBox and in the callbacks, while the vectors behind them count from 0.
 */
#include "gameUI/activityPanels/createTaskProgessBar.hpp"

#include <algorithm>
#include <cmath>

#include "frame/reLib.hpp"
#include "gameUI/effects/motion.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kScale = 1.04, kEnds = 34, kBoxAbove = 56, kBarbarianBoxBelow = 65, kLabelBelow = 40;
constexpr double kBoxWidth = 45, kBoxHeight = 42;

// Whole numbers print without a decimal part. The bound of 1e15 keeps the cast well inside the
// 64-bit range.
std::string numberText(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(std::int64_t(v));
    // Six decimals are written and the trailing zeros cut, so 2.5 goes from "2.500000" to "2.5".
    // The point stops the cutting, which keeps the zeros of a large whole number.
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // A value a hair off a whole number, such as 7.000000000000001, is left as "7." and loses its
    // point here.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

/// The box picture: the caller's, or the shared reward box drawn at 45 x 42.
toolkit::myWidget::Face boxFace(const std::optional<std::string>& path) {
    if (path) return *path;
    auto img = frame::newImage(Parent(ui().stage()), "assets/unpack/other/award_box/reward_box.png");
    img->setWidth(kBoxWidth), img->setHeight(kBoxHeight);
    return Ref<Object>(img);
}

}  // namespace

// The bar stands for 1.04 times the maximum, so the last milestone lies short of the end: 100 of
// 100 fills 100 / 104, about 0.96. Larger values stop at 1 and negative ones at 0.
double milestoneFill(double value, double maxValue) {
    // Written as a negation so that a NaN maximum is caught along with zero and negative ones.
    if (!(maxValue > 0)) return 0;
    return std::clamp(value / (maxValue * kScale), 0.0, 1.0);
}

Ref<TaskProgressBar> createTaskProgessBar(TaskProgressOptions options) {
    auto bar = platform::create<TaskProgressBar>(Parent(ui().stage()));
    bar->build(std::move(options), false);
    return bar;
}

Ref<TaskProgressBar> createBarbarianKingProgessBar(TaskProgressOptions options) {
    auto bar = platform::create<TaskProgressBar>(Parent(ui().stage()));
    bar->build(std::move(options), true);
    return bar;
}

// The plain layout uses the same 1.04 as the fill: with a width of 486 and a maximum of 100,
// milestone 100 lies at 100 * 520 / 104 = 500 from offsetX. The other layout spreads milestones
// straight over the width. Without a positive maximum every marker falls on offsetX.
double TaskProgressBar::markerX(double m) const {
    if (!(maxValue > 0)) return o_.offsetX;
    if (barbarian_) return o_.offsetX + m * o_.progressWidth / maxValue;
    return o_.offsetX + m * (o_.progressWidth + kEnds) / (maxValue * kScale);
}

bool TaskProgressBar::isClaimable(int index) const {
    // Index 0 and indexes past the last milestone count as not claimable, so callers need no check
    // of their own.
    return index >= 1 && std::size_t(index) <= claimable_.size() && claimable_[std::size_t(index - 1)];
}

void TaskProgressBar::build(TaskProgressOptions o, bool barbarian) {
    name = "taskProgressBar";
    barbarian_ = barbarian;
    o_ = std::move(o);
    // buildBox and the claim reply dereference this vector without a test, so it must exist. One
    // given by the caller stays shared, and a claim is written into it.
    if (!o_.activityData) o_.activityData = std::make_shared<std::vector<int>>();
    x = o_.progress_x, y = o_.progress_y;
    tCoordinate = o_.tCoordinate;
    // Evenly spaced milestones are added after any given ones: a maximum of 100 and a distance of
    // 30 give 30, 60 and 90. The test for a positive distance guards the division.
    if (o_.isAverage && o_.maxValue && o_.distance > 0)
        for (int k = 1; k <= int(std::floor(*o_.maxValue / o_.distance)); ++k) tCoordinate.push_back(o_.distance * k);
    // Without an explicit maximum the last milestone serves, so the list should then end with its
    // largest. This must be settled before the fill and the markers are computed.
    maxValue = o_.maxValue ? *o_.maxValue : (tCoordinate.empty() ? 0 : tCoordinate.back());
    initValue = o_.initValue;
    if (barbarian_) {
        progressExp =
            toolkit::myWidget::newProgress({.parent = Ref<Group>(std::static_pointer_cast<Group>(shared_from_this())),
                                            .barPath = o_.barPath,
                                            .barWidth = o_.progressWidth,
                                            .bgPath = "assets/unpack/progress/progress11.png",
                                            .cornerWidth = 7,
                                            .cornerHeight = 7,
                                            .barBgWidth = o_.progressBgWidth,
                                            .barBgOffsetX = o_.barBgOffsetX});
        auto end = frame::newImage(Parent(*this), "assets/unpack/progress/progress14.png");
        toolkit::common::setAnchor(*end, 0, 0.5);
        end->x = -65, end->y = 1;
    } else {
        progressExp =
            toolkit::myWidget::newProgress({.parent = Ref<Group>(std::static_pointer_cast<Group>(shared_from_this())),
                                            .barPath = o_.barPath,
                                            .barWidth = o_.progressWidth,
                                            .bgPath = "assets/unpack/progress/progress5.png",
                                            .barHeight = o_.progressBgHeight,
                                            .cornerWidth = o_.cornerWidth,
                                            .cornerHeight = o_.cornerHeight,
                                            .barBgWidth = o_.progressBgWidth,
                                            .barBgOffsetX = o_.barBgOffsetX});
    }
    progressExp->setBarScale(milestoneFill(initValue, maxValue));
    // Labels get a group of their own, inserted after the loop, so that they are drawn above the
    // flags and boxes.
    labels = platform::create<Group>(ui().stage());
    labels->name = "milestoneLabels";
    const std::size_t n = tCoordinate.size();
    // Sized before the loop, because buildBox writes into these vectors by index.
    imgArrow.assign(n, {}), imgAwardBox.assign(n, {}), imglight.assign(n, {});
    claimable_.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const double m = tCoordinate[i];
        auto flag = frame::newImage(Parent(*this), "assets/unpack/other/up_flag.png");
        flag->x = markerX(m), flag->y = o_.offsetY;
        if (barbarian_) flag->yScale = -1;
        if (o_.isUpflagToBack) flag->toBack();
        imgArrow[i] = flag;
        if (barbarian_ || !o_.isNotMark) {
            const std::string text = barbarian_
                                         ? toolkit::langFill("Public_Percent_Type", {{"num", numberText(m * 100)}})
                                         : (o_.isPercentage ? numberText(m * 100) + "%" : numberText(m));
            auto t = toolkit::common::createText(Parent(*labels), text, flag->x, flag->y + kLabelBelow + o_.textOffsetY,
                                                 o_.textFontSize, toolkit::Colour(o_.color_activity));
            t->name = "milestoneLabel";
        }
        buildBox(int(i + 1), initValue);
    }
    insert(labels.lock());
}

// Makes or remakes one box from the state in activityData and the value given. The old box and
// light go first, so a rebuild does not stack a second pair on the same marker.
void TaskProgressBar::buildBox(int index, double v) {
    const std::size_t i = std::size_t(index - 1);
    imgAwardBox[i].remove();
    imglight[i].remove();
    const double m = tCoordinate[i];
    const double mx = markerX(m), my = o_.offsetY;
    const double by = barbarian_ ? my + kBarbarianBoxBelow : my - kBoxAbove + o_.boxOffsetY;
    const double ly = barbarian_ ? my + kBarbarianBoxBelow : my - kBoxAbove;
    const auto& data = *o_.activityData;
    // 0 is open to claim once reached, 1 is already claimed; a milestone without data counts as -1
    // and is neither.
    const int state = i < data.size() ? data[i] : -1;
    // With direction -1 smaller values are better, as with a rank: value 3 has reached milestone
    // 5. Otherwise the value has to rise to the milestone.
    const bool reached = o_.getAwardDirection == -1 ? v <= m : m <= v;
    const bool claimable = state == 0 && reached;
    claimable_[i] = claimable;
    auto self = Ref<TaskProgressBar>(std::static_pointer_cast<TaskProgressBar>(shared_from_this()));
    if (claimable && !o_.isNotLight) {
        auto light = frame::newImage(Parent(*this), "assets/unpack/other/light/4.png");
        light->x = mx, light->y = ly;
        light->name = "boxLight";
        imglight[i] = light;
    }
    toolkit::myWidget::ButtonOptions box{
        .parent = self,
        .default_ = boxFace(o_.path_award_box),
        .x = mx,
        .y = by,
        .areaScale = 1.1,
        .actionScale = 1,
        .onRelease = [self, index] {
            auto* s = self.get();
            if (!s) return;
            if (s->isClaimable(index)) {
                if (!s->o_.ActionListener) return;
                s->o_.ActionListener(index, [self, index](const json::value& r) {
                    auto* b = self.get();
                    // The reply may come later or more than once; after the first one the box is
                    // no longer claimable, so a second does nothing.
                    if (!b || !b->isClaimable(index)) return;
                    const std::size_t k = std::size_t(index - 1);
                    auto& d = *b->o_.activityData;
                    // A data list shorter than the milestones is grown with -1, so the milestones
                    // in between do not become claimable.
                    if (d.size() <= k) d.resize(k + 1, -1);
                    d[k] = 1;
                    b->claimable_[k] = false;
                    if (b->o_.receiveListener) b->o_.receiveListener(r);
                    // Data and flag already say claimed when receiveListener runs, and the box is
                    // looked up after it, so a box rebuilt by that listener is the one handled
                    // here.
                    auto boxRef = b->imgAwardBox[k];
                    if (auto* bx = boxRef.get()) {
                        // The shaking still runs on this box and would work against the return to
                        // rest.
                        ui().scheduler().cancelTransitionsOf(*bx);
                        frame::reLib().to(boxRef,
                                          {.xScale = 1, .yScale = 1, .alpha = 1, .time = 80, .onComplete = [boxRef] {
                                               if (auto* o = boxRef.get()) {
                                                   // Set upright at the end of the move, since the
                                                   // transition itself covers scale and alpha but not
                                                   // rotation. The fill is then the one buildBox gives
                                                   // a claimed box.
                                                   o->rotation = 0;
                                                   toolkit::common::setFillColor(*o);
                                               }
                                           }});
                    }
                    b->imglight[k].remove();
                });
            } else if (s->o_.showAwardListener) {
                s->o_.showAwardListener(index);
            }
        }};
    auto button = toolkit::myWidget::newButton(std::move(box));
    button->name = "awardBox";
    imgAwardBox[i] = button;
    if (claimable) {
        animations().shakeRoation({.target = Ref<Object>(button),
                                   .time = 80,
                                   .rotation = 15,
                                   .shakeCount = 750,
                                   .xScale = 1.2,
                                   .yScale = 1.2});
    } else if (state == 1) {
        toolkit::common::setFillColor(*button);
    }
}

void TaskProgressBar::updateAwardBox(double v, bool instant) {
    if (auto* p = progressExp.get()) {
        if (instant)
            p->setBarScale(milestoneFill(v, maxValue));
        else
            p->playMove(milestoneFill(v, maxValue), 200);
    }
    // The last value is kept in initValue, which makes it the starting point for the next
    // comparison.
    const double previous = initValue;
    for (std::size_t i = 0; i < tCoordinate.size(); ++i) {
        const double m = tCoordinate[i];
        // Only milestones between the old and the new value are rebuilt. From 20 to 60, milestones
        // 40 and 60 are crossed, while 20 was reached before and keeps its box. A value moving the
        // other way rebuilds nothing.
        const bool crossed = o_.getAwardDirection == -1 ? (v <= m && m < previous) : (previous < m && m <= v);
        if (crossed) buildBox(int(i + 1), v);
    }
    initValue = v;
    // Rebuilt boxes are added on top of the labels, so the labels are brought forward again.
    if (auto* l = labels.get()) l->toFront();
}

}  // namespace ost::gameUI::gameUi
