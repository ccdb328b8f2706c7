#pragma once
// The rotate view: a carousel whose items travel along the straight segments joining a ring of configured positions
// (1 to 2, 2 to 3, ..., the last back to 1), each position with its own scale and alpha, blended linearly between
// two positions. A horizontal drag of 100 pixels moves the ring by one segment and the release settles on the nearer
// position; screens can also move it by steps. Items are stacked by their height on screen after every step.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit::myWidget {

struct RotatePosition {
    double x = 0, y = 0;
    double scale = 1, alpha = 1;
};

struct OtherObjectOptions {
    int layer = 1;  ///< the depth index, 1 at the back
};

struct RotateViewOptions {
    platform::Ref<platform::Group> parent;  ///< empty: the stage, for the caller to insert
    std::vector<RotatePosition> tPositionCfg;
    std::vector<platform::Ref<platform::Object>> objects;
    platform::Ref<platform::Object> otherObject;
    OtherObjectOptions otherObjectOptions;
    double width = 200, height = 200;
    double touchX = 0, touchY = 0;
    std::string moveTag = "rattateViewTag";
    int selectPoint = 1;
    std::function<void()> startListener;
    /// The object standing on the selected position (null when none does) and the last direction.
    std::function<void(platform::Object*, const std::string&)> endListener;
};

class RotateView;

/// One object of the ring, travelling along its current segment.
class RotateItem : public platform::Group {
public:
    explicit RotateItem(platform::Stage& stage) : Group(stage) {}

    void changeVectorCfg(std::string_view direction);
    /// The progress along the segment: 0 at its start point, -1 at its end (1 when both share an x).
    double getDistanceScale() const;
    void updateXPosition(double p);
    void moveWithScale(double p) { updateXPosition(p); }
    void updateScale();
    void updateAlpha();
    void updateUi();
    void moveToPoint(const std::string& which, const std::string& tag, double time, std::function<void()> onDone,
                     int steps);
    int getIndex() const { return segment; }
    void setIndex(int i) { segment = i; }
    platform::Ref<platform::Object> getTargetObject() const { return object; }

    int initIndex = 0;
    int segment = 0;
    platform::Ref<platform::Object> object;
    RotateView* view = nullptr;  ///< the view that holds the item (and outlives it)

private:
    const RotatePosition& start() const;
    const RotatePosition& end() const;
    double progress() const;
};

class RotateView : public platform::Group {
public:
    explicit RotateView(platform::Stage& stage) : Group(stage) {}
    void build(RotateViewOptions options);

    /// Moves every item by `steps` positions forward ("end") or back ("start"), each hop taking `time` ms.
    void movePoint(const std::string& which, int steps = 1, std::function<void()> onDone = {}, double time = 300);
    void resetObjPosition();
    void setLimitNum(int n);
    void setLock(bool flag) { locked_ = flag; }

    int ringSize() const { return n_; }
    const std::vector<platform::Ref<RotateItem>>& items() const { return items_; }
    /// Segment i runs from position i to the next one round the ring.
    const RotatePosition& segmentStart(int i) const { return o_.tPositionCfg[std::size_t(i - 1)]; }
    const RotatePosition& segmentEnd(int i) const { return o_.tPositionCfg[std::size_t(i % n_)]; }
    /// The y of segment i at x.
    double lineY(int i, double x) const;

    platform::Ref<platform::Rectangle> touchArea;
    platform::Ref<platform::Group> carousel;

private:
    void refresh();
    void startTimer();
    void stopTimer();
    void dragBy(double dx);
    void settle(const std::string& which, int steps, std::function<void()> onDone, double time);
    void settled(const std::string& which, const std::function<void()>& onDone);
    bool touch(const platform::TouchEvent& e);

    RotateViewOptions o_;
    std::vector<platform::Ref<RotateItem>> items_;
    int n_ = 0;
    double committed_ = 0, current_ = 0;
    std::string lastDirection_ = "end";
    bool locked_ = false, reported_ = false, scripted_ = false, dragging_ = false;
    double dragOrigin_ = 0;
    platform::TimerHandle timer_;
};

platform::Ref<RotateView> createRotateView(RotateViewOptions options = {});

}  // namespace ost::toolkit::myWidget
