/*
 * Keeps handles to rows, headers and footers beside the scroll view's own content and animates
 * those on view one after another. Both effects take their order from `getEffectTable`, lock
 * vertical scrolling while objects move, and call the listener either at once, when there is
 * nothing to animate, or from the last object's completion. Objects may be removed elsewhere, so
 * empty handles are dropped when the table is built, not when an object goes.
 */
#include "toolkit/widgets/CustomScrollView.hpp"

#include <algorithm>

#include "platform/time/easing.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;

namespace {
constexpr double kEffectMs = 200;
// Shorter than one slide, so two neighbours are in motion together for 80 ms.
constexpr double kStaggerMs = 120;
/// The enter effect unlocks scrolling once all but the last two entries have landed.
constexpr int kStillMovingAtUnlock = 2;

/// Drops removed objects (walking from the last) and gives the visible ones in order.
std::vector<Ref<Object>> visibleOf(std::vector<Ref<Object>>& list) {
    // Counting down keeps the indexes still to be visited valid after an erase.
    for (auto i = list.size(); i-- > 0;)
        if (!list[i]) list.erase(list.begin() + std::ptrdiff_t(i));
    std::vector<Ref<Object>> shown;
    for (auto& o : list)
        if (o->isVisible) shown.push_back(o);
    return shown;
}
}  // namespace

Ref<CustomScrollView> customScrollView(platform::ScrollViewOptions options, Ref<platform::Group> parent) {
    platform::Parent where = parent ? platform::Parent(parent) : platform::Parent(ui().stage());
    return platform::create<CustomScrollView>(where, std::move(options));
}

void CustomScrollView::insertInto(const Ref<Object>& object) {
    auto obj = object.lock();
    if (!obj) return;
    insert(obj);
    tScrollTable.push_back(object);
}

void CustomScrollView::addExtra(const Ref<Object>& object, std::string_view where) {
    if (!object) return;
    if (where == "up")
        tExtraUp.push_back(object);
    else if (where == "down")
        tExtraDown.push_back(object);
}

// Counts handles, including those of hidden objects and of objects removed since the last
// `getEffectTable`. A count above 0 therefore does not promise anything to animate, which is why
// the effects test the table again.
int CustomScrollView::getTableLength(int kind) const {
    switch (kind) {
        case 0:
            return int(tScrollTable.size() + tExtraUp.size() + tExtraDown.size());
        case 1:
            return int(tScrollTable.size());
        case 2:
            return int(tExtraUp.size());
        case 3:
            return int(tExtraDown.size());
        default:
            return 0;
    }
}

std::vector<Ref<Object>> CustomScrollView::getEffectTable() {
    // The content's y turns negative as the list scrolls, so its absolute value is the content
    // coordinate at the top edge of the view: y = -300 in a view 900 high gives the span 300 to
    // 1200.
    const double top = std::abs(getContentPosition().y), bottom = top + viewSize().height;
    std::vector<Ref<Object>> rows;
    for (auto i = tScrollTable.size(); i-- > 0;) {
        auto* row = tScrollTable[i].get();
        if (!row) {
            tScrollTable.erase(tScrollTable.begin() + std::ptrdiff_t(i));
            continue;
        }
        // The anchor splits the height around y: a row 100 high with `anchorY` 0.5 reaches 50 up
        // and 50 down. A row that only touches the edge of the span still counts as on view.
        const double above = row->anchorY * row->height(), below = row->height() - above;
        if (row->isVisible && row->y + below >= top && row->y - above <= bottom) rows.push_back(tScrollTable[i]);
    }
    // The rows were collected from the last to the first; at equal y the stable sort keeps the
    // later registered one ahead.
    std::stable_sort(rows.begin(), rows.end(), [](const Ref<Object>& a, const Ref<Object>& b) { return a->y < b->y; });
    auto list = visibleOf(tExtraUp);
    list.insert(list.end(), rows.begin(), rows.end());
    auto down = visibleOf(tExtraDown);
    list.insert(list.end(), down.begin(), down.end());
    return list;
}

bool CustomScrollView::skips(bool enter) const {
    // Without a `ui` record neither effect is skipped.
    const auto& flags = ui().client().runtime().ui;
    return flags && (enter ? flags->isSkipEnterEffect : flags->isSkipExitEffect);
}

void CustomScrollView::enterEffect(EffectOptions o) {
    const std::function<void()> done = o.listener ? o.listener : std::function<void()>([] {});
    if (skips(true) || getTableLength() == 0) return done();
    const auto list = getEffectTable();
    if (list.empty()) return done();
    setIsLocked(true, platform::ScrollAxis::Vertical);
    const int n = int(list.size());
    for (int i = 1; i <= n; ++i) {
        const auto& obj = list[i - 1];
        // Hidden until its own `onStart`, so that an object waiting for its turn does not show
        // before it slides in.
        obj->isVisible = false;
        ui().scheduler().from(obj, {.x = obj->x + ui().SCREEN_W(),
                                    .delay = o.delay + (i - 1) * kStaggerMs,
                                    .time = kEffectMs,
                                    .easing = platform::ease::outBack,
                                    .tag = std::string(kViewEffectTag),
                                    .onStart = [obj] { obj->isVisible = true; },
                                    .onComplete =
                                        [this, i, n, done] {
                                            // With 10 objects the eighth is the first to pass, so
                                            // scrolling opens while the last two still move; with
                                            // three or fewer, the first landing opens it.
                                            if (i >= n - kStillMovingAtUnlock)
                                                setIsLocked(false, platform::ScrollAxis::Vertical);
                                            if (i == n) done();
                                        }});
    }
}

void CustomScrollView::exitEffect(EffectOptions o) {
    const std::function<void()> done = o.listener ? o.listener : std::function<void()>([] {});
    if (skips(false) || getTableLength() == 0) return done();
    const auto list = getEffectTable();
    if (list.empty()) return done();
    setIsLocked(true, platform::ScrollAxis::Vertical);
    const int n = int(list.size());
    // Of 5 objects the fifth starts right after `delay` and the first 480 ms later, so i = 1 is
    // the last to finish and the one that unlocks and reports.
    for (int i = n; i >= 1; --i) {
        const auto& obj = list[i - 1];
        ui().scheduler().to(obj, {.x = obj->x + ui().SCREEN_W(),
                                  .delay = o.delay + (n - i) * kStaggerMs,
                                  .time = kEffectMs,
                                  .easing = platform::ease::outQuart,
                                  .tag = std::string(kViewEffectTag),
                                  .onComplete = [this, obj, i, done] {
                                      // x keeps its shifted value, so showing the object again
                                      // takes a new position as well as this flag.
                                      obj->isVisible = false;
                                      if (i != 1) return;
                                      setIsLocked(false, platform::ScrollAxis::Vertical);
                                      done();
                                  }});
    }
}

}  // namespace ost::toolkit::myWidget
