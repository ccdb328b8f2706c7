#pragma once
// The scaled slide view: a horizontal row of items, one slot apart, whose scale, opacity and height are blended from
// short lists by each item's distance from the row's centre (the group's origin), refreshed every 10 ms while anything
// moves. The row stops at both ends and settles on the item nearest the centre, or one item on after a short flick.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit::myWidget {

struct SlideView1Options {
    platform::Ref<platform::Group> parent;  ///< empty: the stage, for the caller to insert
    std::vector<platform::Ref<platform::Object>> objects;
    double increaseX = 150;
    std::optional<double> touchWith;  ///< absent: the content width
    double touchHeight = 300;
    std::vector<double> scaleList{1, 0.7, 0.5};
    std::vector<double> alphaList{1, 0.8, 0.4};
    std::vector<double> yList{0};
    std::optional<double> moveNum;
    std::string tagName = "slideViewMove";
    int canTouch = 1;
    std::function<void(int)> listener;
    std::function<void()> beganListener, endedListener;
};

/// What the view keeps on each item; `lockAlpha` is for screens to set.
struct SlideItem {
    int index = 0;
    double startX = 0;
    bool lockAlpha = false;
};
SlideItem& slideItem(platform::Object& item);

class SlideView1 : public platform::Group {
public:
    explicit SlideView1(platform::Stage& stage) : Group(stage) {}
    void build(SlideView1Options options);

    /// Slides item i to the centre: linear in 400 ms unless told otherwise; `silent` keeps `listener` quiet.
    void slideToPage(int i, std::optional<double> time = 400, bool noEase = true, bool silent = false);
    /// Item i in the centre at once.
    void setShowPage(int i);
    /// Stops the refresh (with a last one) and the moves.
    void clean();
    /// The number of the item nearest the centre (the earlier on a tie).
    int getMidObjectIndex() const;

    platform::Ref<platform::Rectangle> touchRect;
    platform::TimerHandle frameTimer;

private:
    bool touch(const platform::TouchEvent& e);
    void refresh();
    void blend(platform::Object& o, const std::vector<double>& list, int pass);
    void dragTo(double d);
    void startTimer();
    void stopTimer();

    SlideView1Options o_;
    double origin_ = 0;
    bool focus_ = false;
};

platform::Ref<SlideView1> newSlideView1(SlideView1Options options = {});

}  // namespace ost::toolkit::myWidget
