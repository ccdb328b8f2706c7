/*
 * Keeps three neighbouring items on the ladder and moves them as one picture. build fixes the
 * geometry, takeTrio picks the groups, and layout places all three from the current item's y and
 * scale. movePages runs one animated step per page, and each step ends by taking the next trio at
 * rest, with the back key held until the last one is done.
 */
#include "toolkit/widgets/mapSliderWgt.hpp"

#include <cmath>
#include <vector>

#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::mapSliderWgt {

using platform::Group;
using platform::Ref;

namespace {
struct ItemNumber {
    int value = 0;
};
}  // namespace

int MapSlider::mapIndex(const Group& item) { return const_cast<Group&>(item).state<ItemNumber>().value; }

Ref<MapSlider> newSlider(MapSliderOptions o) {
    auto s = platform::create<MapSlider>(o.parent ? platform::Parent(o.parent) : platform::Parent(ui().stage()),
                                         o.containerWidth, o.containerHeight);
    s->build(std::move(o));
    return s;
}

void MapSlider::build(MapSliderOptions o) {
    Ui& u = ui();
    name = "mapSlider";
    o_ = std::move(o);
    // With mapHeight 500, bulgeHeight 100, topWidth 400 and bottomWidth 800, h_ is 400, k_ 2 and
    // d_ 800. The two widths must differ, since d_ divides by their difference.
    h_ = o_.mapHeight - o_.bulgeHeight;
    k_ = o_.bottomWidth / o_.topWidth;
    d_ = h_ * o_.bottomWidth / (o_.bottomWidth - o_.topWidth);
    anchorX = 0.5, anchorY = 1;
    x = u.HALF_W(), y = u.HALF_H();
    base = platform::create<Group>(*this);
    base->y = 0;  // the children's origin is the anchor point: the container's bottom edge
    now_ = o_.nowItemIndex;
    takeTrio(now_);
}

// Groups already showing a wanted number are reused. An index outside 1 to itemNum leaves the trio
// as it was.
void MapSlider::takeTrio(int i) {
    if (i < 1 || i > o_.itemNum) return;
    std::vector<Ref<Group>> old{gPreMap, gNowMap, gNextMap};
    auto make = [&](int number) -> Ref<Group> {
        for (auto& g : old)
            if (g && mapIndex(*g) == number && number >= 1) {
                auto kept = g;
                // Emptying the slot keeps the removal loop below from removing the kept group.
                g = {};
                return kept;
            }
        // An empty group fills the place past either end, so layout can move three groups without
        // null checks.
        if (number < 1 || number > o_.itemNum) return platform::create<Group>(base);
        auto item = o_.createItem ? o_.createItem(number) : platform::create<Group>(ui().stage());
        item->state<ItemNumber>().value = number;
        return item;
    };
    auto pre = make(i - 1), cur = make(i), next = make(i + 1);
    for (auto& g : old) g.remove();
    for (auto* g : {&next, &cur, &pre}) base->insert(g->lock());
    gPreMap = pre, gNowMap = cur, gNextMap = next;
    layout(0, 1, false, nullptr);
}

// Share of moveTime that belongs to a distance from the base: 0 at 0, 2/3 at L() / 2 and 1 at L().
double MapSlider::r(double y) const {
    const double u = std::abs(y) / L();
    return 2 * u / (1 + u);
}

void MapSlider::layout(double y, double s, bool animate, std::function<void()> end, const platform::Easing& easing,
                       double moveTime) {
    // The neighbours follow from the current item: with h_ 400 and k_ 2, y 0 and s 1 put next at
    // -400 with scale 0.5 and previous at 800 with scale 2.
    const double places[3][2] = {{y, s}, {y - h_ * s, s / k_}, {y + h_ * s * k_, s * k_}};
    Ref<Group> items[3] = {gNowMap, gNextMap, gPreMap};
    auto& sched = ui().scheduler();
    if (!animate) {
        for (int i = 0; i < 3; ++i) items[i]->y = places[i][0], items[i]->xScale = items[i]->yScale = places[i][1];
        if (end) end();
        return;
    }
    sched.cancelTagged(kLadderMoveTag);
    if (!mask) {
        auto blocker = platform::create<platform::Rectangle>(*this, o_.containerWidth, o_.containerHeight);
        blocker->alpha = 0.01;
        blocker->addTouch([](const platform::TouchEvent&) { return true; });
        blocker->addTap([](const platform::TapEvent&) { return true; });
        mask = blocker;
    }
    // The time covers the rest of the way: with L() 800, going from 200 to 800 takes 0.6 of
    // moveTime. A target with a smaller r than the present y takes no time.
    const double time = std::max(0.0, (r(y) - r(gNowMap->y)) * moveTime);
    // The default curve is the inverse of r: at half the time, a third of the way is done.
    platform::Easing e = easing ? easing : platform::Easing([](double p) { return p / (2 - p); });
    auto self = Ref<MapSlider>(std::static_pointer_cast<MapSlider>(shared_from_this()));
    for (int i = 0; i < 3; ++i) {
        platform::Tween t{.y = places[i][0],
                          .xScale = places[i][1],
                          .yScale = places[i][1],
                          .time = time,
                          .easing = e,
                          .tag = std::string(kLadderMoveTag)};
        // One tween carries the completion, so end runs once and not once per group.
        if (i == 0)
            t.onComplete = [self, end] {
                if (self) self->mask.remove(), self->mask = {};
                if (end) end();
            };
        sched.to(items[i], std::move(t));
    }
}

void MapSlider::movePages(MoveOptions o) {
    if (o.pages == 0) return;
    ui().back().holdBack(hold_, *this);
    const int direction = o.pages > 0 ? 1 : -1;
    step(direction, std::abs(o.pages), std::move(o));
}

void MapSlider::step(int direction, int left, MoveOptions o) {
    const double y = direction > 0 ? L() : -h_;
    const double s = direction > 0 ? k_ : 1 / k_;
    auto self = Ref<MapSlider>(std::static_pointer_cast<MapSlider>(shared_from_this()));
    auto easing = o.easingType;
    const double time = o.moveTime;
    layout(
        y, s, true,
        [self, direction, left, o]() mutable {
            if (!self) return;
            self->now_ += direction;
            self->takeTrio(self->now_);
            if (left > 1) return self->step(direction, left - 1, std::move(o));
            self->hold_.release();
            if (o.endListener) o.endListener();
        },
        easing, time);
}

void MapSlider::moveAnimation(MoveAnimationOptions o) {
    ui().back().holdBack(hold_, *this);
    const double g = d_ - h_;
    // A negative offset adds to the present y; others count from the base, so 100 with d_ 800 and
    // h_ 400 gives 100 * 500 / 400 = 125.
    const double target = o.offsetY < 0 ? gNowMap->y + o.offsetY : o.offsetY * (g + o.offsetY) / g;
    auto end = [l = o.endListener, hold = hold_] {
        if (l) l();
        hold.release();
    };
    layout(target, (d_ + target) / d_, o.isShowAnimation, end, {}, o.moveTime);
}

// Relabels the groups in place without rebuilding them; empty groups keep 0.
void MapSlider::resetNowItemIndex(int index) {
    now_ = index;
    int number = index - 1;
    for (auto* g : {&gPreMap, &gNowMap, &gNextMap}) {
        if (*g && mapIndex(**g) != 0) (*g)->state<ItemNumber>().value = number;
        ++number;
    }
}

void MapSlider::replaceNextMap(const Ref<Group>& group) {
    if (!group) return;
    // The new group inherits the old one's number, and the layout below places it to match the
    // current item's y.
    group->state<ItemNumber>().value = gNextMap ? mapIndex(*gNextMap) : now_ + 1;
    gNextMap.remove();
    gNextMap = group;
    base->insert(group.lock());
    layout(gNowMap->y, (d_ + gNowMap->y) / d_, false, nullptr);
}

Ref<Group> MapSlider::getMap(std::string_view which) const {
    if (which == "now") return gNowMap;
    if (which == "pre") return gPreMap;
    if (which == "next") return gNextMap;
    return {};
}

}  // namespace ost::toolkit::mapSliderWgt
