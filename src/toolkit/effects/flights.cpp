// Reward flights: the resource shower that flies icons into a bar, and the spill of lost resources.

#include <memory>

#include "platform/display/image.hpp"
#include "toolkit/effects/animations.hpp"

namespace ost::toolkit {

namespace {

constexpr double kMakeTickMs = 10;  // one icon a frame
constexpr int kShowerMin = 20, kShowerMax = 25;
constexpr int kShowerSpreadX = 300, kShowerSpreadY = 30;
constexpr double kShowerFadeMs = 200, kShowerFlightMs = 300;
constexpr int kSpillMin = 5, kSpillMax = 10;
constexpr int kSpillSpread = 150, kSpillRiseMin = -30, kSpillRiseMax = -10, kSpillFallMin = 150, kSpillFallMax = 175;
constexpr double kSpillFlightMs = 400, kSpillRestMs = 400, kSpillFadeMs = 400;
constexpr double kItemSpillScale = 0.5;

// Types 1 to 4 have a picture of their own; any other type is drawn through the item service. The
// same test decides in punishAward how many icons fall by default.
bool isResource(std::int64_t resType) { return resType >= 1 && resType <= 4; }

}  // namespace

// Picks the picture in a fixed order: an explicit path wins, then the resource icon, then the item
// image. imgScale applies only to an explicit path; a resource icon keeps the scale it was created
// with, and an item is set to half size.
ObjectRef Animations::makeIcon(const platform::Ref<platform::Group>& parent, std::int64_t resType,
                               const std::string& imgPath, double imgScale) {
    if (!imgPath.empty()) {
        auto icon = platform::create<platform::Image>(parent, imgPath);
        icon->xScale = icon->yScale = imgScale;
        return icon;
    }
    if (isResource(resType)) return platform::create<platform::Image>(parent, resourceIcon(resType));
    if (!services_.itemImage) return {};
    ObjectRef item = services_.itemImage(resType);
    // The item service takes no parent, so its object is put into the group here, and only if both
    // still exist.
    if (auto obj = item.lock()) {
        if (auto* g = parent.get()) g->insert(obj);
        obj->xScale = obj->yScale = kItemSpillScale;
    }
    return item;
}

// Runs a repeating timer that makes one icon per tick and hands it to flyIcon. The timer callback
// and the flights share the counters through pointers, because the lambdas hold copies of
// everything else.
void Animations::getResAward1(ResAwardOptions o) {
    const Vec2 centre = screenCentre();
    // With the default filled in here, the later checks of o.parent ask whether the group has
    // gone, not whether one was given.
    if (!o.parent) o.parent = root();
    const Vec2 start{o.startX.value_or(centre.x), o.startY.value_or(centre.y)};
    const Vec2 end{o.flyToX.value_or(centre.x), o.flytoY.value_or(centre.y)};
    // Without a rally point the icons head straight for the end, and the last two points of their
    // path coincide.
    const Vec2 rally{o.flyRally_X.value_or(end.x), o.flyRally_Y.value_or(end.y)};
    const int total = random(kShowerMin, kShowerMax);
    auto made = std::make_shared<int>(0);
    auto landed = std::make_shared<int>(0);
    // The callback must cancel its own timer, but the handle exists only once the timer has been
    // started, so it is shared and filled in afterwards.
    auto timer = std::make_shared<platform::TimerHandle>();
    *timer = this->timer(kMakeTickMs,
                         [this, o, start, end, rally, total, made, landed, timer] {
                             // The count goes up before the test: with a total of 20, ticks 1 to
                             // 20 each make an icon and tick 21 cancels the timer.
                             if (++*made > total || !o.parent) {
                                 scheduler().cancel(*timer);
                                 return;
                             }
                             ObjectRef icon = makeIcon(o.parent, o.resType, o.imgPath, o.imgScale);
                             icon->x = start.x + random(-kShowerSpreadX, kShowerSpreadX);
                             icon->y = start.y + random(-kShowerSpreadY, kShowerSpreadY);
                             flyIcon(icon, o, rally, end, landed, total);
                         },
                         {.count = 0, .owner = life_.owner()});
}

// Fades the icon in, waits, then flies it through the rally point into the end point: most of the sideways distance
// first, most of the vertical one last.
void Animations::flyIcon(const ObjectRef& icon, const ResAwardOptions& o, Vec2 rally, Vec2 end,
                         const std::shared_ptr<int>& landed, int total) {
    fadeEffect({.target = icon,
                .listener =
                    [this, icon, o, rally, end, landed, total] {
                        timer(o.delay,
                              [this, icon, o, rally, end, landed, total] {
                                  // An icon dropped here does not count as landed, so flyListener
                                  // is not called for a shower that loses its parent.
                                  if (!o.parent) return icon.remove();
                                  const Vec2 p{icon->x, icon->y};
                                  // The path starts from where this icon was scattered. From (100,
                                  // 100) to a rally at (300, 200), d is (200, 100) and the points
                                  // are (180, 110), (280, 130), (300, 170), then the rally and the
                                  // end.
                                  const Vec2 d = rally - p;
                                  curve({.target = icon,
                                         .posT = {{p.x + 0.4 * d.x, p.y + 0.1 * d.y},
                                                  {p.x + 0.9 * d.x, p.y + 0.3 * d.y},
                                                  {p.x + d.x, p.y + 0.7 * d.y},
                                                  rally,
                                                  end},
                                         .time = kShowerFlightMs,
                                         .listener = [icon, o, landed, total] {
                                             // Only the last of the total landings calls
                                             // flyListener, and it does so while that last icon is
                                             // still in place.
                                             if (++*landed == total && o.flyListener) o.flyListener();
                                             icon.remove();
                                         }});
                              },
                              {.count = 1, .owner = icon->owner()});
                    },
                .time = kShowerFadeMs});
}

void Animations::punishAward(PunishAwardOptions o) {
    const Vec2 centre = screenCentre();
    if (!o.parent) o.parent = root();
    const Vec2 start{o.startX.value_or(centre.x), o.startY.value_or(centre.y)};
    // A given count is used as it is. With a count of 0 the first tick already cancels the timer,
    // so no icon falls and the listener is not called.
    const int total = o.count.value_or(isResource(o.resType) ? random(kSpillMin, kSpillMax) : 1);
    auto made = std::make_shared<int>(0);
    auto faded = std::make_shared<int>(0);
    auto timer = std::make_shared<platform::TimerHandle>();
    *timer = this->timer(o.interval,
                         [this, o, start, total, made, faded, timer] {
                             // If the parent goes early, fewer icons than the total are made, the
                             // fade count cannot reach it, and the listener stays silent.
                             if (++*made > total || !o.parent) {
                                 scheduler().cancel(*timer);
                                 return;
                             }
                             // The empty path leaves the choice to resType, so the scale of 1 has
                             // no effect here.
                             ObjectRef icon = makeIcon(o.parent, o.resType, {}, 1);
                             icon->x = start.x;
                             icon->y = start.y;
                             spillIcon(icon, o, start, faded, total);
                         },
                         {.count = 0, .owner = life_.owner()});
}

// Drops the icon in a small upward bulge below the start, lets it rest, then fades it out.
void Animations::spillIcon(const ObjectRef& icon, const PunishAwardOptions& o, Vec2 start,
                           const std::shared_ptr<int>& faded, int total) {
    // One dx serves both points, so the icon keeps to one side. From (400, 200) with dx 100, rise
    // -20 and fall 160 it passes (450, 180) and lands at (500, 360).
    const double dx = random(-kSpillSpread, kSpillSpread);
    const double rise = random(kSpillRiseMin, kSpillRiseMax);
    const double fall = random(kSpillFallMin, kSpillFallMax);
    curve({.target = icon,
           .posT = {{start.x + dx / 2, start.y + rise}, {start.x + dx, start.y + fall}},
           .time = kSpillFlightMs,
           .listener = [this, icon, o, faded, total] {
               timer(kSpillRestMs,
                     [this, icon, o, faded, total] {
                         // Of the three phases only this fade is given o.tag; the fall and the
                         // rest before it are started without it.
                         fadeEffect({.target = icon,
                                     .listener =
                                         [icon, o, faded, total] {
                                             // The icon is removed before the count, so the
                                             // listener runs when the last icon has already left
                                             // the screen.
                                             icon.remove();
                                             if (++*faded == total && o.listener) o.listener();
                                         },
                                     .time = kSpillFadeMs,
                                     .tag = o.tag,
                                     .isFadeOut = true});
                     },
                     {.count = 1, .owner = icon->owner()});
           }});
}

}  // namespace ost::toolkit
