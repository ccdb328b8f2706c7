// The endless loops that keep a screen alive (bobbing labels, breathing buttons, spins, scrolling clouds, a bouncing
// gift) and the two ambient particles (a petal crossing the screen, a rising light).

#include <cmath>
#include <memory>

#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

constexpr const char* kBobTag = "upAndDown";  // shared by every bob, so that one cancel stops them all
constexpr double kGiftFallMs = 600, kGiftSquashMs = 400, kGiftStretchMs = 600, kGiftSettleMs = 300;
constexpr double kPetalStartX = -50, kPetalOvershoot = 50;
constexpr double kSlantTan = 0.57735;  // tan 30 degrees: the petal climbs at 30 degrees
constexpr double kLightBottomGap = 60, kLightTopY = 200, kLightEndAlpha = 0.01, kLightRiseMs = 10000;

}  // namespace

// Asks the picture hook for part 1 of the pack first. An empty hook, or a reference that no longer
// locks, falls through to the loose file, so the caller gets a picture already in the parent
// either way.
ObjectRef Animations::packPicture(std::string_view pack, std::string_view name,
                                  const platform::Ref<platform::Group>& parent) {
    if (services_.newImage) {
        ObjectRef img = services_.newImage(pack, 1, name);
        if (auto shared = img.lock()) {
            parent->insert(shared);
            return img;
        }
    }
    return platform::create<platform::Image>(parent,
                                             "assets/unpack/" + std::string(pack) + "/" + std::string(name) + ".png");
}

void Animations::changeImageState(ImageStateOptions o) {
    if (!o.target) return;
    // Both legs aim at absolute positions taken from this starting point, so endless repeats do
    // not drift.
    const Vec2 home{o.target->x, o.target->y};
    std::optional<double> backX = o.actualScale, backY = o.actualScale;
    // A contrary axis overrides `actualScale`: with `actualScale` 0.8 and `ContraryX`, the return
    // goes to -1 across and 0.8 down.
    if (o.ContraryX) backX = -1;
    if (o.ContraryY) backY = -1;
    auto out = chainStage([o, home] {
        Tween t = timed(o.time);
        t.x = home.x + o.xOffSet, t.y = home.y + o.yOffSet;
        t.xScale = o.xScale, t.yScale = o.yScale;
        t.alpha = o.alpha;
        t.rotation = o.rotation;
        return t;
    });
    // The one-way form leaves the target at its offset; the return leg is used by the endless form
    // alone.
    if (o.callBack) {
        chain(o.target, {out}, {.tag = kBobTag, .listener = [cb = o.callBack, t = o.target] { cb(t); }});
        return;
    }
    auto back = chainStage([o, home, backX, backY] {
        Tween t = timed(o.time);
        t.x = home.x, t.y = home.y;
        t.xScale = backX, t.yScale = backY;
        // The return ends fully opaque, whatever alpha the target had before the effect.
        t.alpha = 1;
        t.rotation = o.rotation;
        return t;
    });
    repeatCycle(o.target, {out, back}, -1, 0, {.tag = kBobTag});
}

void Animations::apply24(BreathOptions o) {
    if (!o.target) return;
    const ObjectRef t = o.target;
    t->xScale *= o.beginScale;
    t->yScale *= o.beginScale;
    // The direction must survive from one frame to the next, and the step's own captures are
    // const, hence the shared flag.
    auto growing = std::make_shared<bool>(o.status == 0);
    everyFrame(t, [t, o, growing](double) {
        const double step = *growing ? o.speed : -o.speed;
        t->xScale += step;
        t->yScale += step;
        // The horizontal scale alone decides the turn; the vertical one just takes the same steps.
        // From 1 to an `endScale` of 1.1 at 0.01 a frame, growing takes about ten frames before it
        // reverses.
        if (*growing && t->xScale >= o.endScale)
            *growing = false;
        else if (!*growing && t->xScale <= o.beginScale)
            *growing = true;
    });
}

void Animations::apply25(SpinOptions o) {
    if (!o.target) return;
    const ObjectRef t = o.target;
    // Bound to the target, so that a spin outliving its screen (or a logout) does not stay on the frame list.
    circleRotation_ = everyFrame(t, [t, step = o.rotation](double) { t->rotation += step; });
}

void Animations::applyCloud(CloudOptions o) {
    if (!o.target1) return;
    // Read once at the start: both pictures re-enter where the second one stood, or at 0 without a
    // second.
    const double restart = o.target2 ? o.target2->y : 0;
    const ObjectRef first = o.target1, second = o.target2;
    // Bound to the first picture: its removal ends the scroll. A crossing is caught at or beyond the line, so that
    // speeds and positions that are not whole numbers wrap too.
    cloudMove_ = everyFrame(first, [first, second, restart, speed = o.speed](double) {
        // Measured from the first picture's height and applied to both. At height 400 a picture
        // wraps once its y is -200 or less.
        const double line = -first->height() / 2;
        for (const ObjectRef& t : {first, second}) {
            if (!t) continue;
            t->y -= speed;
            if (t->y <= line) t->y = restart;
        }
    });
}

void Animations::giftDynEffect(GiftBounceOptions o) {
    if (!o.effectGroup) return;
    // The resting values are captured before the group is moved, since every leg is computed from
    // them.
    const double y0 = o.effectGroup->y, h = o.effectGroup->height(), d = o.moveDis;
    o.effectGroup->y = y0 - d / 2;
    auto leg = [](double time, double y, std::optional<double> xScale, double yScale) {
        return chainStage([=] {
            Tween t = timed(time);
            t.y = y;
            t.xScale = xScale;
            t.yScale = yScale;
            return t;
        });
    };
    // The height terms offset the scaling of a group anchored at its centre. With y0 200, height
    // 100 and distance 15, the squash to 0.8 goes to 217.5, which keeps the lower edge at 257.5,
    // where a full-size group at 207.5 would have it. The last leg ends at y0 - d / 2, the
    // position set above, so the next cycle starts without a jump.
    repeatCycle(o.effectGroup,
                {leg(kGiftFallMs, y0 + d / 4, std::nullopt, 1),
                 leg(kGiftSquashMs, y0 + d / 2 - h * (o.shortYScale - 1) / 2, 1, o.shortYScale),
                 leg(kGiftStretchMs, y0 - d / 2 + h * (o.longYScale - 1) / 2, 1, o.longYScale),
                 leg(kGiftSettleMs, y0 - d / 2, std::nullopt, 1)},
                -1, 0, {.tag = o.tag});
}

void Animations::slantFlyEffect(SlantFlyOptions o) {
    const auto parent = o.parent ? o.parent : root();
    const double w = screenWidth(), h = screenHeight();
    // Starts fall on multiples of 10: a height of 640 gives 150 to 940, so a petal may enter from
    // below the screen.
    const double startY = 10.0 * random(15, int(std::floor((h + 300) / 10)));
    // The flight spans the width plus 50 on each side, hence the 100; at width 900 the petal
    // climbs about 577.
    const double endY = startY - (w + 100) * kSlantTan;
    ObjectRef petal = packPicture("weather", "fly_petal_" + std::to_string(random(1, 3)), parent);
    petal->x = kPetalStartX;
    petal->y = startY;
    Tween flight;
    if (o.style == 2) {
        petal->xScale *= 2;
        petal->yScale *= 2;
        // Drawn in a statement of its own: as arguments of one call, the two draws would have no
        // fixed order.
        const double wait = random(1, 100);
        flight = timed(random(400, 500), platform::ease::inCubic, wait);
    } else {
        const double wait = random(1, 200);
        flight = timed(random(500, 700), {}, wait);
    }
    flight.x = w + kPetalOvershoot;
    flight.y = endY;
    chain(petal, {chainStage([flight] { return flight; })},
          {.tag = o.tag, .before = [petal] { petal.remove(); }, .listener = o.listener});
}

platform::Ref<platform::Group> Animations::createItemLight() {
    auto group = platform::create<platform::Group>(stage());
    const double w = screenWidth(), h = screenHeight();
    ObjectRef light = packPicture("other", "tech_light" + std::to_string(random(1, 3)), group);
    // Start and end columns are drawn separately, so the light usually drifts sideways. At width
    // 900 they lie at 100, 200 and so on up to 900.
    light->x = random(1, 9) * w / 9;
    light->y = h - kLightBottomGap;
    Tween rise = timed(kLightRiseMs + random(200, 700));
    rise.x = random(1, 9) * w / 9;
    rise.y = kLightTopY;
    rise.alpha = kLightEndAlpha;
    // Removing the group takes the light with it, so nothing is left on the stage after the rise.
    rise.onComplete = [group] { group.remove(); };
    to(light, std::move(rise));
    return group;
}

}  // namespace ost::toolkit
