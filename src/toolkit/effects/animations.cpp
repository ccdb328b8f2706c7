// The library's shared services and the Bezier sampler that the path motions use.

#include "toolkit/effects/animations.hpp"

#include <cmath>

#include "frame/tools/reverseUI.hpp"
#include "platform/display/stage.hpp"

namespace ost::toolkit {

Animations::Animations(AnimationServices services) : services_(std::move(services)) {}

std::string Animations::resourceIcon(std::int64_t resType) {
    return "assets/unpack/icon/res/" + std::to_string(resType) + ".png";
}

// The direction is asked at each call, and an empty hook counts as left to right.
void Animations::standUpright(platform::Object& text, double anchorX) const {
    frame::reverseUI::setTextAnchorX(text, anchorX, services_.isReverse && services_.isReverse());
}

platform::Ref<platform::Group> Animations::root() const {
    if (services_.root) return services_.root;
    return platform::Ref<platform::Group>(stage().rootPtr());
}

std::function<void()> Animations::guarded(std::function<void()> fn) const {
    // An empty callback stays empty instead of becoming a wrapper, so code that tests for a
    // callback still sees none.
    if (!fn) return {};
    // The wrapper holds a token of the library's lifetime and checks it at call time. Callbacks
    // that captured `this` therefore do nothing once the library is gone.
    return [alive = life_.owner(), fn = std::move(fn)] {
        if (alive.alive()) fn();
    };
}

// Only the callbacks are wrapped; the motion itself is left as it was.
platform::Tween Animations::guarded(platform::Tween tween) const {
    tween.onStart = guarded(std::move(tween.onStart));
    tween.onRepeat = guarded(std::move(tween.onRepeat));
    tween.onComplete = guarded(std::move(tween.onComplete));
    tween.onCancel = guarded(std::move(tween.onCancel));
    return tween;
}

platform::TransitionHandle Animations::to(const ObjectRef& target, platform::Tween tween) {
    return scheduler().to(target, guarded(std::move(tween)));
}

platform::TransitionHandle Animations::from(const ObjectRef& target, platform::Tween tween) {
    return scheduler().from(target, guarded(std::move(tween)));
}

platform::TimerHandle Animations::timer(double delayMs, std::function<void()> fn, platform::TimerOptions options) {
    // An owner chosen by the caller, such as a target, is kept.
    if (options.owner == Owner::forever()) options.owner = life_.owner();
    return scheduler().timer(delayMs, guarded(std::move(fn)), std::move(options));
}

int Animations::random(int lo, int hi) {
    if (services_.random) return services_.random(lo, hi);
    // The generator has a fixed seed, so without the hook each run draws the same sequence. `lo`
    // must not exceed `hi`.
    return std::uniform_int_distribution<int>(lo, hi)(generator_);
}

Vec2 Animations::screenCentre() const {
    const Size s = stage().contentSize();
    return {s.width / 2, s.height / 2};
}

void Animations::play(std::string_view kind, std::string_view name) const {
    if (services_.playSound) services_.playSound(kind, name);
}

// Pascal's rule: C(4, 2) is C(3, 2) + C(3, 1) = 6. A k outside 0 to n misses the end condition, so
// the range must hold on entry.
double cnr(int n, int k) {
    if (k == 0 || k == n) return 1;
    return cnr(n - 1, k) + cnr(n - 1, k - 1);
}

Vec2 bezierCurveN(const std::vector<ControlPoint>& points, double t) {
    if (points.empty()) return {};
    const int n = int(points.size()) - 1;
    Vec2 p;
    for (int i = 0; i <= n; ++i) {
        // Bernstein weights, which sum to 1. For (0, 0), (100, 200), (200, 0) at t = 0.5 they are
        // 0.25, 0.5 and 0.25, giving (100, 100). `std::pow(0, 0)` is 1, so t = 0 and t = 1 land
        // exactly on the end points.
        const double w = cnr(n, i) * std::pow(1 - t, n - i) * std::pow(t, i);
        p.x += w * points[std::size_t(i)].x;
        p.y += w * points[std::size_t(i)].y;
    }
    return p;
}

// The result can be 0: 16 ms gives 0.96 and so no step, 17 ms gives one.
int frameSteps(double ms) { return int(std::floor(ms * Animations::kFrameRate / 1000)); }

}  // namespace ost::toolkit
