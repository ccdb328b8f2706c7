// Path motions: the Bezier movers, the arc and the convergence of a list of objects on one point.

#include <cmath>
#include <memory>
#include <numbers>

#include "toolkit/effects/animations.hpp"

namespace ost::toolkit {

namespace {

// Moves objects along computed paths by setting their position on timer ticks, and flies a list of
// objects to one point with transitions. The Bezier movers take the target's current place as the
// first control point and turn the tick count into a fraction of the path. The arc works out each
// position from the starting point and the angle reached so far. The timers are bound to the
// target's owner, and their progress sits in shared state that the ticks update.
constexpr double kCurveTickMs = 10;  // shorter than a frame: one step a frame
constexpr double kArcTickMs = 20;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The heading of a step as the one-argument arctangent gives it: -90 to 90 degrees, left and right alike.
std::optional<double> heading(Vec2 d) {
    if (d.x == 0 && d.y == 0) return std::nullopt;  // a still step keeps the rotation it has
    if (d.x == 0) return d.y > 0 ? 90 : -90;
    // Opposite steps give the same angle: (3, -3) and (-3, 3) both come out as -45.
    return degrees(std::atan(d.y / d.x));
}

std::vector<ControlPoint> curveFrom(const ObjectRef& target, const std::vector<ControlPoint>& posT) {
    std::vector<ControlPoint> points{{target->x, target->y}};
    points.insert(points.end(), posT.begin(), posT.end());
    return points;
}

void place(const ObjectRef& target, Vec2 p) {
    target->x = p.x;
    target->y = p.y;
}

}  // namespace

// The state of one `curve` run, shared by its timer's ticks.
struct CurveRun {
    Animations& lib;
    CurveOptions o;
    std::vector<ControlPoint> points;
    int steps = 0;
    int step = 0;
    Vec2 previous;
    platform::TimerHandle timer;

    void tick() {
        ++step;
        const Vec2 p = bezierCurveN(points, double(step) / steps);
        if (o.isRotate) {
            if (auto h = heading(p - previous)) o.target->rotation = *h + o.angle;
            previous = p;
        }
        place(o.target, p);
        // Integer division: a run of 5 steps calls this at step 2. A run of 1 step gives 0, which
        // the count never equals, so it has no middle call.
        if (step == steps / 2 && o.midListener) o.midListener();
        if (step == steps) {
            // Cancelled before the listener runs, so a listener that starts another motion finds
            // this one already ended.
            lib.scheduler().cancel(timer);
            if (o.listener) o.listener();
        }
    }
};

platform::TimerHandle Animations::curve(CurveOptions o) {
    if (!o.target) return {};
    auto run = std::make_shared<CurveRun>(CurveRun{*this, std::move(o), {}, 0, 0, {}, {}});
    // Read from `run->o`, since `o` was moved into the run above.
    run->points = curveFrom(run->o.target, run->o.posT);
    run->previous = run->points.front();
    run->steps = frameSteps(run->o.time);
    const platform::TimerOptions bound{.count = 1, .owner = run->o.target->owner()};
    // This also keeps the tick from dividing by zero steps; the listener still comes from a timer,
    // after the call has returned.
    if (run->steps == 0) {  // shorter than a frame: straight to the end
        return timer(
            kCurveTickMs,
            [run] {
                place(run->o.target, run->points.back());
                if (run->o.listener) run->o.listener();
            },
            bound);
    }
    run->timer = timer(kCurveTickMs, [run] { run->tick(); }, {.count = run->steps, .owner = bound.owner});
    return run->timer;
}

// Plays only a part of the path, at the pace of the whole. With 60 steps in all, a first step of
// 15 and a window of 30, the target is put at 0.25 of the path at once and stops at 45 / 60 =
// 0.75.
platform::TimerHandle Animations::curve_2(CurveWindowOptions o) {
    if (!o.target) return {};
    const auto points = curveFrom(o.target, o.posT);
    const int steps = frameSteps(o.time);
    const int first = steps == 0 ? 0 : frameSteps(o.beginTime);
    const int window = steps == 0 ? 0 : frameSteps(o.stopTime.value_or(o.time) - o.beginTime);
    place(o.target, steps == 0 ? points.back() : bezierCurveN(points, double(first) / steps));
    // The handle exists only once the timer call has returned, so the tick reads it through this
    // shared slot.
    auto timer = std::make_shared<platform::TimerHandle>();
    auto k = std::make_shared<int>(0);
    *timer = this->timer(kCurveTickMs,
                         [this, o, points, steps, first, window, timer, k] {
                             // An empty window moves nothing more: the first tick goes straight to
                             // the listener, which is why the count below is at least 1.
                             if (window > 0) {
                                 ++*k;
                                 place(o.target, bezierCurveN(points, double(first + *k) / steps));
                                 if (*k < window) return;
                             }
                             scheduler().cancel(*timer);
                             if (o.listener) o.listener();
                         },
                         {.count = std::max(window, 1), .owner = o.target->owner()});
    return *timer;
}

// Follows a circle whose centre lies `r` to the right or left of the start. `time` is in seconds
// and `angle` in radians: with 1 and pi / 2 there are 50 ticks, and the target ends `r` to the
// side and `r` less in y.
void Animations::moveAngle(MoveAngleOptions o) {
    const auto ticks = std::llround(o.time * 1000 / kArcTickMs);
    // Must come before the step angle is worked out, which divides by the time.
    if (!o.target || ticks <= 0) return;
    const Vec2 start{o.target->x, o.target->y};
    const double stepAngle = kArcTickMs / 1000 / o.time * o.angle;
    auto k = std::make_shared<int>(0);
    timer(kArcTickMs,
          [o, start, stepAngle, k] {
              const double a = ++*k * stepAngle;
              const double dx = o.r - o.r * std::cos(a);
              place(o.target, {o.isRight ? start.x + dx : start.x - dx, start.y - o.r * std::sin(a)});
          },
          {.count = int(ticks), .owner = o.target->owner()});
}

void Animations::stepByStepFlyEffect(StepByStepFlyOptions o) {
    if (o.animationsGroup.empty()) return;
    // Shared, because the last object's completion is built before its own handle has been added.
    auto handles = std::make_shared<std::vector<platform::TransitionHandle>>();
    for (std::size_t i = 0; i < o.animationsGroup.size(); ++i) {
        platform::Tween fly;
        fly.x = o.endX;
        fly.y = o.endY;
        fly.time = o.time;
        fly.tag = o.tag;
        // The objects set off together with the same time, so the last in the list stands for the
        // whole group: its completion cancels the rest and calls the listener.
        if (i + 1 == o.animationsGroup.size()) {
            fly.onComplete = [this, handles, done = o.listener] {
                for (auto h : *handles) scheduler().cancel(h);
                if (done) done();
            };
        }
        handles->push_back(to(o.animationsGroup[i], std::move(fly)));
    }
}

}  // namespace ost::toolkit
