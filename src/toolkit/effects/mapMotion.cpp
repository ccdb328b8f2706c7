// Motions of whole maps and scenes: the sideways map drag with its coast, the scroll to a point, the building press
// that hands a drag over to the map, the cloud change, the fog and the blur pulse.

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/effects.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::toolkit {

using platform::TouchPhase;
using platform::Tween;

namespace {

// Coast tweens of the map and its layers carry this tag, so a new touch or a moveTo can stop them
// all with one cancelTagged call.
constexpr std::string_view kCoastTag = common::kCancelMoveMapTag;
constexpr double kNoCoastDistance = 30;
constexpr double kDeceleration = 0.08;
constexpr double kCoastMs = 1000;
constexpr double kNearCentre = 200, kNearStep = 10;
constexpr double kPulseLow = 0.1, kPulseHigh = 0.7, kPulseMs = 1000;
constexpr double kCloudTravel = 700, kCloudMs = 300;
constexpr const char* kCloudImage = "assets/unpack/other/other19.png";
constexpr double kFogOffset = 50, kFogMs = 2000;
constexpr double kBlurLow = 2, kBlurHigh = 50, kBlurMs = 500;

}  // namespace

MoveMap& moveMapState(platform::Object& map) { return map.state<MoveMap>(); }

double Animations::clockSeconds() const { return scheduler().now() / 1000; }

// s is the drag's direction; the bounds shift by the map's width when it is mirrored.
void Animations::mapBounds(const ObjectRef& map, double& s, double& minX, double& maxX) const {
    // For a screen 750 wide and a map 2000 wide, x runs from -1250 to 0; mirrored, both ends shift
    // by 2000 to 750 and 2000, and s = -1 turns the finger's direction round.
    const auto& m = moveMapState(*map);
    const bool reverse = !m.noReverse && services_.isReverse && services_.isReverse();
    s = reverse ? -1 : 1;
    const double o = reverse ? m.contentWidth : 0;
    maxX = o;
    minX = screenWidth() - m.contentWidth + o;
}

// Each hint shows while the map can still go its way, and hides while the map rests against that end.
void Animations::showMapHints(const ObjectRef& map, double x, double minX, double maxX) {
    auto& m = moveMapState(*map);
    if (m.leftGroup) m.leftGroup->isVisible = x < maxX;
    if (m.rightGroup) m.rightGroup->isVisible = x > minX;
}

void Animations::clampMap(const ObjectRef& map, double minX, double maxX, bool& clamped) {
    // Set only when x lay beyond a bound, not when it rests exactly on one; mapMoveTo takes it as
    // the sign that the scroll can go no further.
    clamped = map->x > maxX || map->x < minX;
    if (map->x > maxX) map->x = maxX;
    if (map->x < minX) map->x = minX;
    showMapHints(map, map->x, minX, maxX);
}

// Derives each layer's x from the map's x instead of adding steps, so layers can't drift apart
// from the map. Call it after each direct change of the map's x.
void Animations::moveLayers(const ObjectRef& map) {
    for (const auto& layer : moveMapState(*map).object_list)
        if (layer.object) layer.object->x = map->x * layer.factor;
}

// The closures hold the bounds by value, so moveMap installs them again at each event to pick up a
// changed contentWidth or reading direction. They live in the map's own state and check both the
// owner and the map before acting.
void Animations::installMapMethods(const ObjectRef& map, double minX, double maxX) {
    auto& m = moveMapState(*map);
    const platform::Ref<platform::Object> weak = map;
    m.moveTo = [this, alive = life_.owner(), weak, minX, maxX](double x, std::function<void()> listener) {
        if (alive.alive() && weak) mapMoveTo(weak, x, std::move(listener), minX, maxX);
    };
    m.moveToPos = [this, alive = life_.owner(), weak, minX, maxX](double x) {
        if (!alive.alive() || !weak) return;  // a removed map stays where it was
        weak->x = x > maxX ? maxX : x < minX ? minX : x;
        showMapHints(weak, weak->x, minX, maxX);
        moveLayers(weak);
        if (moveMapState(*weak).isMain && services_.storeMainX) services_.storeMainX(weak->x);
    };
}

// Works as a small state machine over isFocus: Began sets it and notes the start, Moved and the
// end of a touch are ignored without it. The bounds are worked out and the methods installed
// before the early return, so a disabled map or a call without a phase still gets moveTo and
// moveToPos.
void Animations::moveMap(const ObjectRef& map, const MapTouch& touch) {
    if (!map) return;
    double s = 1, minX = 0, maxX = 0;
    mapBounds(map, s, minX, maxX);
    installMapMethods(map, minX, maxX);
    auto& m = moveMapState(*map);
    if (m.isNotEnable || !touch.phase) return;
    if (*touch.phase == TouchPhase::Began) {
        stage().setFocus(map.lock(), touch.id);
        m.isFocus = true;
        // Keeps the gap between finger and map, so the map doesn't jump to the finger. With the
        // map at -100 and a touch at 300, xStart is 400; a move to 250 then gives x = -150.
        m.xStart = s * touch.x - map->x;
        m.beganTime = clockSeconds();
        m.beganX = map->x;
        // A finger put down on a coasting map stops it, otherwise the tween and the drag would
        // both write x.
        scheduler().cancelTagged(kCoastTag);
        return;
    }
    if (!m.isFocus) return;
    if (*touch.phase == TouchPhase::Moved) {
        map->x = s * touch.x - m.xStart;
        bool clamped = false;
        clampMap(map, minX, maxX, clamped);
        moveLayers(map);
        if (m.moveListener) m.moveListener(map->x);
        return;
    }
    // Ended, or cancelled by the system: the drag is over either way, but only a real release coasts.
    stage().setFocus(nullptr, touch.id);
    // Cleared before the coast starts, so late Moved events of this touch can't pull the map off
    // its tween.
    m.isFocus = false;
    if (*touch.phase == TouchPhase::Ended) coastMap(map, minX, maxX);
}

// Carries the map on after a release, by about the length of the drag and never past a bound.
// Layers get tweens of their own, since nothing calls moveLayers or moveListener while the map
// coasts.
void Animations::coastMap(const ObjectRef& map, double minX, double maxX) {
    auto& m = moveMapState(*map);
    m.endTime = clockSeconds();
    m.endX = map->x;
    const double delta = m.endX - m.beganX;
    // Uses the net distance from where the drag began, so dragging out and back counts as short.
    // Such a drag ends here, with no position stored and no call of moveEndListener.
    if (std::abs(delta) < kNoCoastDistance) return;
    const double t = (m.endTime - m.beganTime) / 1000;
    // Guards the division below when both events fall on the same clock reading.
    if (t == 0) return;
    const double v = delta / t;
    // As v is delta / t, the first term is the drag's own length and the second takes a little
    // off: a drag of 200 to the left aims almost 200 further left, then is cut at minX.
    const double d = std::abs(v) * t - kDeceleration * t * t / 2;
    const double target = v <= 0 ? std::max(map->x - d, minX) : std::min(map->x + d, maxX);
    // The hints are set for the resting place at once, not for the positions passed on the way.
    showMapHints(map, target, minX, maxX);
    for (const auto& layer : m.object_list) {
        if (!layer.object) continue;
        // Same time, easing and tag as the map's tween below, so each layer keeps its factor to
        // the map throughout and stops with it.
        Tween tw = timed(kCoastMs, platform::ease::outCubic);
        tw.x = target * layer.factor, tw.tag = kCoastTag;
        to(layer.object, tw);
    }
    Tween tw = timed(kCoastMs, platform::ease::outCubic);
    tw.x = target, tw.tag = kCoastTag;
    const platform::Ref<platform::Object> weak = map;
    tw.onComplete = [this, weak] {
        if (weak && moveMapState(*weak).isMain && services_.storeMainX) services_.storeMainX(weak->x);
    };
    to(map, tw);
    // Stored now as well as on completion, so that a position from this drag is kept even if a new
    // touch cancels the coast.
    if (m.isMain && services_.storeMainX) services_.storeMainX(map->x);
    // Called when the coast starts, with the x it is heading for; the map itself is not there yet.
    if (m.moveEndListener) m.moveEndListener(target);
}

// Scrolls by a step per frame until the map point x crosses the screen's centre or the map meets a
// bound. It sets the same focus fields as a drag and clears them in finish.
void Animations::mapMoveTo(const ObjectRef& map, double x, std::function<void()> listener, double minX, double maxX) {
    auto& m = moveMapState(*map);
    const double halfW = screenWidth() / 2;
    // x + map->x is where the point stands on the screen now. With a half width of 375, x = 1000
    // and the map at 0, the distance is 625.
    const double distance = std::abs(x + map->x - halfW);
    stage().setFocus(map.lock());
    m.isFocus = true;
    m.beganTime = clockSeconds();
    m.beganX = map->x;
    scheduler().cancelTagged(kCoastTag);
    // Shared because finish is built before everyFrame returns the token it has to remove.
    auto token = std::make_shared<Token>();
    const platform::Ref<platform::Object> weak = map;
    // Runs once, as it first removes the mover. The listener comes last, after focus is released
    // and the position stored, so it may start another moveTo without this one undoing its focus.
    const auto finish = [this, weak, token, listener = std::move(listener)] {
        scheduler().removeEveryFrame(*token);
        auto& mm = moveMapState(*weak);
        stage().setFocus(nullptr);
        mm.isFocus = false;
        mm.endTime = clockSeconds();
        mm.endX = weak->x;
        if (mm.isMain && services_.storeMainX) services_.storeMainX(weak->x);
        if (listener) listener();
    };
    // The mover is bound to the map: once the map is removed it stops quietly, without writing to it again.
    *token = everyFrame(map, [this, weak, x, distance, halfW, minX, maxX, finish](double) {
        if (!weak) return;
        // The step comes from the starting distance and is per frame: 625 gives about 15.6. Within
        // 200 of the centre it drops by 10 but not below 10, so here it becomes 10.
        double step = distance * 1.5 / 60;
        const double screenX = x + weak->x;
        if (screenX >= halfW - kNearCentre && screenX <= halfW + kNearCentre) step = std::max(step - 10, kNearStep);
        // A point right of the centre needs the map to move left. The direction is taken before
        // the step and tested after it, so crossing the centre counts as arrival; the map isn't
        // snapped back and may stop a little past it.
        const double direction = x > halfW - weak->x ? -1 : 1;
        weak->x += step * direction;
        bool clamped = false;
        clampMap(weak, minX, maxX, clamped);
        moveLayers(weak);
        auto& mm = moveMapState(*weak);
        if (mm.moveListener) mm.moveListener(weak->x);
        const bool reached = direction < 0 ? x <= halfW - weak->x : x >= halfW - weak->x;
        if (clamped || reached) finish();
    });
}

// Routes the map's touches to moveMap, which works out the bounds afresh for each one. A null map
// yields an empty Token.
Token Animations::attachMoveMap(const ObjectRef& map) {
    if (!map) return {};
    const platform::Ref<platform::Object> weak = map;
    return map->addTouch([this, alive = life_.owner(), weak](const platform::TouchEvent& e) {
        if (alive.alive()) moveMap(weak, {.phase = e.phase, .x = e.x, .id = e.id});
        return false;
    });
}

// Starts a drag in the middle of a touch that another object received. It fills the fields moveMap
// fills at Began, from the finger's present place, so the next Moved event passes the isFocus
// check and goes on without a jump.
void Animations::handDragToMap(const ObjectRef& map, const platform::TouchEvent& e, bool takeFocus) {
    if (!map) return;
    double s = 1, minX = 0, maxX = 0;
    mapBounds(map, s, minX, maxX);
    auto& m = moveMapState(*map);
    if (takeFocus) stage().setFocus(map.lock(), e.id);
    m.isFocus = true;
    m.xStart = s * e.x - map->x;
    m.beganTime = clockSeconds();
    m.beganX = map->x;
}

// Ties the highlight picture to the press: it comes to the front and pulses while pressed, and
// goes to the back when the press ends.
void Animations::setBuildingTouchEvent(BuildingTouchOptions o) {
    if (!o.target) return;
    const ObjectRef target = o.target;
    common::touchDelegate({
        .target = target,
        .view = o.mainGroup,
        .musicName = o.musicName,
        .vertices = o.vertices,
        .verticesOffsetXY = o.verticesOffsetXY,
        .onStateChange =
            [this, alive = life_.owner(), target, changed = o.stateChangeListener](int pressed) {
                if (!alive.alive() || !target) return;
                if (pressed == 1) {
                    target->toFront();
                    return;
                }
                target->toBack();
                // Stops the pulse started in onBegan, which would otherwise keep running on the
                // idle picture.
                scheduler().cancelTransitionsOf(*target);
                if (changed) changed();
            },
        .onBegan =
            [this, alive = life_.owner(), target](const platform::TouchEvent&) {
                if (!alive.alive() || !target) return;
                // Starts at the low end, so the first stage rises over the full range from 0.1 to
                // 0.7.
                target->alpha = kPulseLow;
                if (auto image = target.as<platform::Image>()) image->setFillColor({0, 0, 0, 1});
                Tween up = timed(kPulseMs), down = timed(kPulseMs);
                up.alpha = kPulseHigh;
                down.alpha = kPulseLow;
                repeatCycle(target, {chainStage([up] { return up; }), chainStage([down] { return down; })}, -1, 0, {});
            },
        .onCancelled = o.onCancelled,
        .onRelease =
            [release = o.releaselistener](const platform::TouchEvent&) {
                if (release) release();
            },
    });
}

// Slides two clouds in from below and above, calls covered once they meet, then slides them out
// and removes the group. The clouds start to part as soon as covered returns, so the scene swap
// has to be done within that call.
platform::Ref<platform::Group> Animations::cloudSceneChange(std::function<void()> covered) {
    const Size screen = stage().contentSize();
    auto group = platform::create<platform::Group>(platform::Parent(*root()));
    // The scale grows with the screen: a height of 1334 gives 9, and 1624 gives 11.9.
    const double k = std::floor(screen.height - 1334) / 100 + 9;
    const auto cloud = [&](double scale, double restY, double startY) {
        auto c = platform::create<platform::Image>(platform::Parent(*group), kCloudImage);
        c->anchorX = 0.5, c->anchorY = 1;
        c->xScale = c->yScale = scale;
        c->x = screen.width / 2, c->y = startY;
        (void)restY;
        return c;
    };
    auto lower = cloud(k, screen.height, screen.height + kCloudTravel);
    // The negative scale turns the picture half round about its anchor, so it hangs down from the
    // top edge as the lower one stands on the bottom edge.
    auto upper = cloud(-k, 0, -kCloudTravel);
    const platform::Ref<platform::Group> weakGroup = group;
    // Both clouds finish their way out; the first one removes the group and this flag keeps the
    // second from doing it again.
    auto opened = std::make_shared<bool>(false);
    const auto close = [this, weakGroup, opened](const ObjectRef& c, double restY, double startY,
                                                 std::function<void()> onCovered) {
        Tween in = timed(kCloudMs);
        in.y = restY;
        in.onComplete = [this, weakGroup, c, startY, opened, onCovered] {
            if (!weakGroup || !weakGroup->parent()) return;  // the scene went while the clouds moved
            if (onCovered) onCovered();
            Tween out = timed(kCloudMs);
            out.y = startY;
            out.onComplete = [weakGroup, opened] {
                if (*opened) return;
                *opened = true;
                weakGroup.remove();
            };
            to(c, out);
        };
        to(c, in);
    };
    // Only the lower cloud carries covered, so it is called once and not once per cloud.
    close(lower, screen.height, screen.height + kCloudTravel, std::move(covered));
    close(upper, 0, -kCloudTravel, {});
    return group;
}

void Animations::stageFogOfWar(const ObjectRef& target) {
    if (!target) return;
    // The resting x is read here and the sway runs between it and 50 to its right, so a call in
    // mid-sway would take the shifted place as its base.
    const double x = target->x;
    Tween right = timed(kFogMs), back = timed(kFogMs);
    right.x = x + kFogOffset, right.tag = "upAndDown";
    back.x = x, back.tag = "upAndDown";
    repeatCycle(target, {chainStage([right] { return right; }), chainStage([back] { return back; })}, -1, 0,
                {.tag = "upAndDown"});
    blurAnimation({.target = target, .isLoop = true});
}

void Animations::blurAnimation(BlurOptions o) {
    if (!o.target) return;
    auto blur = platform::Effect::horizontalBlur(kBlurLow);
    o.target->effect = blur;
    blurPass(o.target, blur, std::move(o));
}

// One swell and fall of the blur; the pulse ends once the target has lost its effect.
void Animations::blurPass(const ObjectRef& target, const std::shared_ptr<platform::Effect>& blur, BlurOptions o) {
    // Lets a tween drive the effect's blurSize through a getter and setter. Both hold the effect
    // itself, so it outlives its removal from the target until the tween is gone.
    const auto blurSize = [blur](double to) {
        return platform::TweenParam{.name = "blurSize",
                                    .value = to,
                                    .set = [blur](double v) { blur->set("blurSize", v); },
                                    .get = [blur] { return blur->value("blurSize"); }};
    };
    // Compares the effect's identity, not just its presence: a newer blurAnimation sets an effect
    // of its own, and the older pulse stops at its next check.
    if (!target || target->effect != blur) return;
    Tween up = timed(kBlurMs, platform::ease::inQuad);
    up.params.push_back(blurSize(kBlurHigh));
    up.onComplete = [this, target, blur, o, blurSize] {
        if (!target || target->effect != blur) return;
        Tween down = timed(kBlurMs, platform::ease::inQuad);
        down.params.push_back(blurSize(kBlurLow));
        down.onComplete = [this, target, blur, o] {
            // A looping pulse starts its next pass here and never calls the listener; a single one
            // calls it after the fall, about a second after the start.
            if (o.isLoop)
                blurPass(target, blur, o);
            else if (o.listener)
                o.listener();
        };
        to(target, down);
    };
    to(target, up);
}

}  // namespace ost::toolkit
