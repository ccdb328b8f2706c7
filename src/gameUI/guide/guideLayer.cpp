#include "gameUI/guide/guideLayer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/text/text.hpp"
#include "platform/time/easing.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::guide {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kCircleSize = 110;    // the circle mask's hole at scale 1
constexpr double kMissingValue = 100;  // a hole centre that the record leaves out
constexpr double kBlockerAlpha = 0.01;
constexpr Vec2 kFingerOffset{10, 15};
constexpr double kFingerLookMs = 200;    // how often the finger looks again at the words about its tip
constexpr double kHandHalfWidth = 0.25;  // of the frame: the hand is half as wide as its frame
constexpr double kWordInk = 0.6;         // the share of a text's line box that its letters fill, about its middle
constexpr double kOpaque = 0.95, kCoverSide = 200;  // a picture this opaque and large hides the words behind it
constexpr double kRipplePulseMs = 500;
constexpr double kArrowStaggerMs = 200;
constexpr double kArrowMsPerUnit = 2;
constexpr std::string_view kArrowTag = "showDirection";

constexpr const char* kCircleMask = "assets/unpack/other/mask/mask22.png";
constexpr const char* kRing = "assets/unpack/other/light/5.png";
constexpr const char* kFrame = "assets/unpack/image9/image157.png";
constexpr const char* kRipple = "assets/unpack/other/circle/2.png";
constexpr const char* kArrow = "assets/unpack/other/arrow/9.png";

const Color kBlack = Color::rgb255(0, 0, 0);

struct ArrowState {
    Ref<Group> arrows;
    /// What the arrows fly just above: the step's blocker, so that the bubble's words, the hole's marks and the
    /// finger stay over them.
    Ref<platform::Object> below;
    /// The step's hole: an arrow is not drawn while it lies over the hole or its frame, so that the controls and
    /// words that the hole lights stay clear; it flies on unseen to the finger.
    Hole hole;
};

/// How far beyond the hole an arrow already counts as over it: half the arrow, and the frame around the hole.
constexpr double kArrowClearance = 60;

bool overHole(const Hole& hole, Vec2 p) {
    if (hole.w <= 0 || hole.h <= 0) return false;
    return letsThrough({.cx = hole.cx,
                        .cy = hole.cy,
                        .w = hole.w + 2 * kArrowClearance,
                        .h = hole.h + 2 * kArrowClearance,
                        .circle = hole.circle},
                       p);
}

// The arrows' group stands just above the blocker of the step, when the step has one.
void placeArrows(Group& step, const ArrowState& state) {
    const auto* below = state.below.get();
    if (!below || !state.arrows) return;
    const auto& children = step.children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == below) return step.insert(int(i) + 2, state.arrows.lock());
}

// A black rectangle between two corners of the step group; nothing when it is empty.
void darkBox(Group& parent, double x0, double y0, double x1, double y1, double alpha) {
    if (x1 <= x0 || y1 <= y0) return;
    auto box = platform::create<platform::Rectangle>(Parent(parent), x1 - x0, y1 - y0);
    box->setFillColor(kBlack);
    box->alpha = alpha;
    box->x = (x0 + x1) / 2, box->y = (y0 + y1) / 2;
}

// Darkens `outer` except a hole: the four pieces around the hole's box, and for a circle the box itself under the
// circle mask, whose clear middle shows the control.
void darkWithHole(Group& parent, Rect outer, const Hole& hole, double alpha, const char* maskPath) {
    const double ox0 = outer.xMin, ox1 = outer.xMax, oy0 = outer.yMin, oy1 = outer.yMax;
    const double hx0 = std::clamp(hole.cx - hole.w / 2, ox0, ox1), hx1 = std::clamp(hole.cx + hole.w / 2, ox0, ox1);
    const double hy0 = std::clamp(hole.cy - hole.h / 2, oy0, oy1), hy1 = std::clamp(hole.cy + hole.h / 2, oy0, oy1);
    darkBox(parent, ox0, oy0, ox1, hy0, alpha);
    darkBox(parent, ox0, hy1, ox1, oy1, alpha);
    darkBox(parent, ox0, hy0, hx0, hy1, alpha);
    darkBox(parent, hx1, hy0, ox1, hy1, alpha);
    if (!maskPath || hole.w <= 0 || hole.h <= 0) return;
    auto mask = frame::reLib().newMask(maskPath);
    if (!mask) return;
    auto box = platform::create<platform::Rectangle>(Parent(parent), hole.w, hole.h);
    box->setFillColor(kBlack);
    box->alpha = alpha;
    box->x = hole.cx, box->y = hole.cy;
    mask->xScale = hole.w / mask->size.width;
    mask->yScale = hole.h / mask->size.height;
    box->mask = *mask;
}

Rect screenRect() { return Rect::fromSize({0, 0}, {ui().SCREEN_W(), ui().SCREEN_H()}); }

Ref<platform::Rectangle> fullScreen(Group& parent, double alpha) {
    auto rect = platform::create<platform::Rectangle>(Parent(parent), ui().SCREEN_W(), ui().SCREEN_H());
    rect->setFillColor(kBlack);
    rect->alpha = alpha;
    rect->x = ui().HALF_W(), rect->y = ui().HALF_H();
    return rect;
}

void addOverlay(Group& step, const GuideStep& record, const Hole& hole) {
    if (record.circle) return darkWithHole(step, screenRect(), hole, record.maksAlpha, kCircleMask);
    if (record.rect) return darkWithHole(step, screenRect(), hole, record.maksAlpha, nullptr);
    if (!record.multiRect.empty()) {
        fullScreen(step, kBlockerAlpha);
        auto strips = createMultiRectMask({.multiRect = record.multiRect});
        step.insert(strips.lock());
        strips->toBack();
        return;
    }
    fullScreen(step, record.maksAlpha);
}

bool mirrored() { return frame::reverseUI::getIsReverse(); }
Vec2 unmirror(double x, double y) { return {mirrored() ? ui().SCREEN_W() - x : x, y}; }

// What the blocker remembers of each finger: whether its last event fell outside the hole.
struct BlockerState {
    std::map<std::int64_t, bool> outside;
};

void pulse(const Ref<platform::Image>& ripple, Vec2 at) {
    if (!ripple) return;
    auto& s = ui().scheduler();
    s.cancelTransitionsOf(*ripple);
    ripple->x = at.x, ripple->y = at.y;
    ripple->alpha = 1, ripple->xScale = ripple->yScale = 1;
    platform::Tween pulse;
    pulse.xScale = pulse.yScale = 0.5;
    pulse.alpha = 0;
    pulse.time = kRipplePulseMs;
    pulse.easing = platform::ease::thereAndBack;
    s.from(ripple, std::move(pulse));
}

// Lets the hole through and swallows the rest; a stray touch that ends sends arrows to the finger.
void armBlocker(const Ref<platform::Rectangle>& blocker, Group& step, const Hole& hole, Vec2 finger) {
    auto ripple = frame::reLib().newImage(Parent(step), kRipple);
    if (ripple) ripple->alpha = 0;
    auto& state = blocker->state<BlockerState>();
    const auto stepRef = Ref<Group>(std::static_pointer_cast<Group>(step.shared_from_this()));
    blocker->addTouch([&state, hole, finger, ripple, stepRef](const platform::TouchEvent& e) {
        const Vec2 p = unmirror(e.x, e.y);
        if (e.phase == platform::TouchPhase::Began) pulse(ripple, p);
        const bool ends = e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled;
        if (e.phase == platform::TouchPhase::Ended && state.outside[e.id])
            if (auto* g = stepRef.get()) createShowDirection(*g, p, {finger.x, finger.y - 20});
        const bool inside = letsThrough(hole, p);
        if (ends) {
            state.outside.erase(e.id);
        } else {
            state.outside[e.id] = !inside;
        }
        return !inside;
    });
    blocker->addTap([hole](const platform::TapEvent& e) { return !letsThrough(hole, unmirror(e.x, e.y)); });
}

void addTapArea(Group& step, std::function<void()> onTap) {
    auto area = fullScreen(step, kBlockerAlpha);
    toolkit::common::touchDelegate({.target = area, .onRelease = [onTap = std::move(onTap)](const auto&) {
                                        if (onTap) onTap();
                                    }});
}

void addHoleMarks(Group& step, const GuideStep& record, const Hole& hole) {
    if (record.circle) {
        auto ring = frame::reLib().newImage(Parent(step), kRing);
        if (!ring) return;
        ring->x = hole.cx, ring->y = hole.cy;
        if (record.needCircleScale) ring->xScale = record.circleScale.x, ring->yScale = record.circleScale.y;
    } else if (record.rect) {
        auto frame = gameUi::createNinePatchImgWithType(
            {.imgPath = kFrame, .cornerWidth = 50, .cornerHeight = 20, .width = hole.w + 20, .height = hole.h + 25},
            Parent(step));
        frame->x = hole.cx, frame->y = hole.cy;
    }
}

// What the finger looks at: the boxes of the words in drawing order, each narrowed to the middle of its line where
// its letters stand, and the large opaque pictures drawn over them (a popup's board hides the screen behind it).
struct Seen {
    const platform::Object* guide = nullptr;          // the guide's own layer, whose frames and shades hide nothing
    std::vector<std::pair<Rect, std::size_t>> words;  // a box and the number of pictures drawn before it
    std::vector<Rect> covers;
};

void look(const platform::Object& o, double alpha, bool inGuide, Seen& seen) {
    if (!o.isVisible) return;
    alpha *= o.alpha;
    if (alpha < platform::kMinHitAlpha) return;
    inGuide = inGuide || &o == seen.guide;
    if (const auto* group = dynamic_cast<const Group*>(&o)) {
        for (const auto& child : group->children()) look(*child, alpha, inGuide, seen);
        return;
    }
    Rect box = o.contentBounds();
    if (const auto* text = dynamic_cast<const platform::Text*>(&o)) {
        if (text->text().empty()) return;
        const double trim = box.height() * (1 - kWordInk) / 2;
        box.yMin += trim, box.yMax -= trim;
        seen.words.push_back({box, seen.covers.size()});
    } else if (!inGuide && alpha >= kOpaque && box.width() >= kCoverSide && box.height() >= kCoverSide &&
               !dynamic_cast<const platform::Sprite*>(&o)) {  // an animation is a glow over what it lights
        seen.covers.push_back(box);
    }
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.xMin <= inner.xMin && inner.xMax <= outer.xMax && outer.yMin <= inner.yMin && inner.yMax <= outer.yMax;
}

// The words on show: those that no large opaque picture drawn after them hides.
std::vector<Rect> wordsOnShow(const platform::Object& guide) {
    Seen seen{.guide = &guide};
    look(ui().stage().root(), 1, false, seen);
    std::vector<Rect> shown;
    for (const auto& [box, before] : seen.words)
        if (std::none_of(seen.covers.begin() + std::ptrdiff_t(before), seen.covers.end(),
                         [&](const Rect& c) { return holds(c, box); }))
            shown.push_back(box);
    return shown;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The hand hangs below the finger's tip, at the middle of its frame; where a word of the screen lies there and none
// lies above the tip, the hand turns over about its tip and points down at the same place, so that the word reads
// whole (a button's word at the point stays above the hanging hand; a count or a word below the point is left
// uncovered by the turned one).
void turnFinger(platform::Object& finger) {
    const platform::Object* layer = finger.parent() ? finger.parent()->parent() : nullptr;
    const std::vector<Rect> words = wordsOnShow(layer ? *layer : finger);
    const Rect frame = finger.contentBounds();
    const Vec2 tip = frame.center();
    const double half = frame.width() * kHandHalfWidth, reach = frame.height() / 2;
    const Rect below{tip.x - half, tip.y, tip.x + half, tip.y + reach};
    const Rect above{tip.x - half, tip.y - reach, tip.x + half, tip.y};
    const auto covers = [&](const Rect& hand) {
        return std::any_of(words.begin(), words.end(), [&](const Rect& w) { return overlaps(hand, w); });
    };
    finger.rotation = covers(below) && !covers(above) ? 180 : 0;
}

void addFinger(Group& step, Vec2 finger) {
    auto sprite = gameUi::mySprite().createSprite({.sprName = "guide"});
    if (!sprite) return;
    step.insert(sprite.lock());
    sprite->x = finger.x + kFingerOffset.x, sprite->y = finger.y + kFingerOffset.y;
    if (auto* s = dynamic_cast<platform::Sprite*>(sprite.get())) s->play();
    // The screen beneath may still be opening or moving: the hand looks again while it is shown.
    frame::reLib().delayedCall(0,
                               [sprite] {
                                   if (auto* f = sprite.get()) turnFinger(*f);
                               },
                               {.owner = sprite->owner()});
    frame::reLib().delayedCall(kFingerLookMs,
                               [sprite] {
                                   if (auto* f = sprite.get()) turnFinger(*f);
                               },
                               {.iterations = 0, .owner = sprite->owner()});
}

}  // namespace

Hole holeOf(const GuideStep& record) {
    Hole hole;
    hole.circle = record.circle;
    if (!record.rect) return hole;
    const auto& r = *record.rect;
    hole.cx = r.size() > 0 ? r[0] : kMissingValue;
    hole.cy = r.size() > 1 ? r[1] : kMissingValue;
    if (r.size() > 3) {
        hole.w = r[2], hole.h = r[3];
    } else {
        hole.w = kCircleSize * record.circleScale.x, hole.h = kCircleSize * record.circleScale.y;
    }
    return hole;
}

bool letsThrough(const Hole& hole, Vec2 p) {
    if (hole.w <= 0 || hole.h <= 0) return false;
    const double rx = hole.w / 2, ry = hole.h / 2;
    if (!(hole.cx - rx < p.x && p.x < hole.cx + rx)) return false;
    if (!hole.circle) return hole.cy - ry < p.y && p.y < hole.cy + ry;
    const double dx = p.x - hole.cx, dy = p.y - hole.cy;
    return p.y > hole.cy - ry && dx * dx / (rx * rx) + dy * dy / (ry * ry) < 1;
}

Vec2 fingerOf(const GuideStep& record) {
    if (record.fingerXY) return *record.fingerXY;
    const auto hole = holeOf(record);
    return {hole.cx, hole.cy};
}

Ref<Group> drawStep(Group& layer, const GuideStep& record, std::function<void()> onTap) {
    auto step = platform::create<Group>(Parent(layer));
    const Hole hole = holeOf(record);
    const Vec2 finger = fingerOf(record);
    addOverlay(*step, record, hole);
    auto blocker = fullScreen(*step, kBlockerAlpha);
    step->state<ArrowState>().below = blocker;
    step->state<ArrowState>().hole = hole;
    if (record.txt) addBubble(*step, record);
    if (record.onlyTouch) {
        addTapArea(*step, std::move(onTap));
    } else {
        armBlocker(blocker, *step, hole, finger);
    }
    addHoleMarks(*step, record, hole);
    if (!record.onlyTouch) addFinger(*step, finger);
    if (mirrored()) frame::reverseUI::reverseUI(*step);
    return step;
}

Ref<Group> createMultiRectMask(const MultiRectOptions& options) {
    auto group = platform::create<Group>(Parent(ui().stage()));
    for (const auto& s : options.multiRect) {
        const Hole hole{.cx = s.x + s.dx, .cy = s.y + s.dy, .w = 30 * s.sx, .h = 30 * s.sy};
        darkWithHole(*group, {s.x - s.w / 2, s.y - s.h / 2, s.x + s.w / 2, s.y + s.h / 2}, hole, options.maskAlpha,
                     nullptr);
        auto frame = gameUi::createNinePatchImgWithType(
            {.imgPath = kFrame, .cornerWidth = 30, .cornerHeight = 30, .width = hole.w + 20, .height = hole.h + 25},
            Parent(group));
        frame->x = hole.cx, frame->y = hole.cy;
    }
    return group;
}

void createShowDirection(Group& group, Vec2 from, Vec2 to) {
    auto& state = group.state<ArrowState>();
    frame::reLib().cancelTransitions(std::string(kArrowTag));
    state.arrows.remove();
    state.arrows = platform::create<Group>(Parent(group));
    placeArrows(group, state);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    const double time = kArrowMsPerUnit * std::max(std::fabs(dx), std::fabs(dy));
    for (int i = 0; i < 3; ++i) {
        auto arrow = frame::reLib().newImage(Parent(state.arrows), kArrow);
        if (!arrow) continue;
        arrow->x = from.x, arrow->y = from.y;
        arrow->rotation = angle;
        arrow->isVisible = false;
        platform::Tween move;
        // Each fades as it nears the finger, and hides while it crosses the hole, so that none lies over the
        // highlighted control or its words.
        move.alpha = 0;
        move.params.push_back({.name = "along", .value = 1, .set = [arrow, from, to, hole = state.hole](double t) {
                                   const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                                   arrow->x = at.x, arrow->y = at.y;
                                   arrow->isVisible = !overHole(hole, at);
                               }});
        move.delay = kArrowStaggerMs * i;
        move.time = time;
        move.tag = std::string(kArrowTag);
        move.onStart = [arrow, from, hole = state.hole] { arrow->isVisible = !overHole(hole, from); };
        move.onComplete = [arrow] { arrow.remove(); };
        frame::reLib().to(arrow, std::move(move));
    }
}

}  // namespace ost::gameUI::guide
