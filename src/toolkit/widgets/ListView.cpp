/*
 * Builds an accordion list, in which a row opens a sub item beneath it and pushes the later rows
 * down. `showSubItem` blocks touches, `closeThen` folds the open item and pulls the rows up, and
 * `openStep` then unfolds the new one. Rows move by timed transitions, so `rowTargetY_` records
 * where each is heading, and `openStep` reckons from that instead of the current y. Row numbers
 * start at 1, and `open_` is 0 when nothing is open.
 */
#include "toolkit/widgets/ListView.hpp"

#include <cmath>

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;

namespace {
constexpr double kBottomPadding = 30;
constexpr double kBlockingAlpha = 0.01, kPassingAlpha = 0.0001;
constexpr double kCloseMs = 200, kCloseScrollMs = 250, kDropMs = 250, kPushMs = 100, kUnblockMs = 200;
constexpr double kScrollMs = 400;
/// Where an opened row comes to rest below the top of the view.
constexpr double kRowMargin = 50;

// A flipped object has a negative `yScale` but still takes up room: height 80 at scale -0.5 counts
// as 40.
double heightOf(const Object& obj) { return obj.height() * std::abs(obj.yScale); }
}  // namespace

ListViewRow& listViewRow(Object& row) { return row.state<ListViewRow>(); }

// ---- The shared part

void AccordionList::buildView(double x, double y, std::optional<double> width, std::optional<double> height,
                              std::function<void(const platform::ScrollEvent&)> listener) {
    view = platform::create<platform::ScrollView>(
        platform::Parent(*this), platform::ScrollViewOptions{.left = x,
                                                             .top = y,
                                                             .width = width.value_or(ui().SCREEN_W()),
                                                             .height = height.value_or(ui().SCREEN_H()),
                                                             .bottomPadding = kBottomPadding,
                                                             .horizontalScrollDisabled = true,
                                                             .hideBackground = true,
                                                             .hideScrollBar = true,
                                                             .listener = std::move(listener)});
    // Made before the row layer, so that sub items lie beneath the rows and drop out from behind
    // them.
    subLayer_ = platform::create<platform::Group>(view->content());
    rowLayer_ = platform::create<platform::Group>(view->content());
}

void AccordionList::insertItems(const std::vector<Ref<Object>>& rows, const std::vector<Ref<Object>>& subs) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // `subs` may be shorter than `rows`; the rows left over simply have nothing to open.
        Ref<Object> sub = i < subs.size() ? subs[i] : Ref<Object>();
        auto row = rows[i].lock();
        // A removed row is skipped together with its sub item, and the numbering closes up: of
        // three rows with the second removed, the third gets index 2.
        if (!row) continue;
        if (auto s = sub.lock()) {
            if (auto* layer = subLayer_.get()) layer->insert(s);
            s->isVisible = false;
        }
        auto& rec = listViewRow(*row);
        // Lets the later steps place a sub item from its row's y alone: a row at 100 with its sub
        // item at 180 gives 80.
        rec.difY = sub ? sub->y - row->y : 0;
        rec.index = int(items_.size()) + 1;
        if (auto* layer = rowLayer_.get()) layer->insert(row);
        items_.push_back({row, sub});
        rowTargetY_.push_back(row->y);
    }
}

// A number out of range, 0 included, gives an empty handle, so callers test the handle instead of
// the range.
Ref<Object> AccordionList::row(int i) const { return i >= 1 && i <= rowCount() ? items_[i - 1].row : Ref<Object>(); }
Ref<Object> AccordionList::subItem(int i) const {
    return i >= 1 && i <= rowCount() ? items_[i - 1].sub : Ref<Object>();
}

// Makes no range check of its own: `i` must lie between 1 and `rowCount()`.
Ref<Object> AccordionList::lastMover(int i) const {
    const auto& item = items_[i - 1];
    return item.sub ? item.sub : item.row;
}

// The last item alone sets the height. If its sub item stands at y = 900 and is 200 high, the
// content ends at 1100 while it is open and at 900 while it is closed.
void AccordionList::setScrollHeight() {
    if (items_.empty() || !view) return;
    const auto& last = items_.back();
    double h = 0;
    if (auto* sub = last.sub.get())
        h = sub->isVisible ? sub->y + heightOf(*sub) : sub->y;
    else if (auto* row = last.row.get())
        h = rowTargetY_.back() + heightOf(*row);  // a row shows whole; it may still be moving
    view->setScrollHeight(h);
}

void AccordionList::scrollTo(double y, double time, std::function<void()> done) {
    if (auto* v = view.get()) v->scrollToPosition({.y = y, .time = time, .onComplete = std::move(done)});
}

// Records the target before the move starts, so the table is right while the row is still
// travelling. A sub item matches no row and leaves the table alone. With a time of 0 or less the
// object jumps and `done` runs before this returns.
void AccordionList::moveY(const Ref<Object>& obj, double y, double time, std::function<void()> done) {
    for (int i = 1; i <= rowCount(); ++i)
        if (items_[i - 1].row == obj) rowTargetY_[i - 1] = y;
    if (time <= 0) {
        if (auto* o = obj.get()) o->y = y;
        if (done) done();
        return;
    }
    ui().scheduler().to(obj, {.y = y, .time = time, .tag = std::string(kListEffectTag), .onComplete = std::move(done)});
}

// ---- ListView

Ref<ListView> newListView(ListViewOptions options) {
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto list = platform::create<ListView>(where);
    if (auto* l = list.get()) l->build(std::move(options));
    return list;
}

void ListView::build(ListViewOptions options) {
    o_ = std::move(options);
    buildView(o_.x, o_.y, o_.width, o_.height, o_.listener);
    blocker_ = platform::create<platform::Rectangle>(platform::Parent(*this), ui().SCREEN_W(), ui().SCREEN_H());
    blocker_->x = ui().HALF_W(), blocker_->y = ui().HALF_H();
    blocker_->setFillColor({1, 1, 1, 1});
    blocker_->addTouch([](const platform::TouchEvent&) { return true; });
    blocker_->addTap([](const platform::TapEvent&) { return true; });
    setBlocking(false);
}

// The blocker stays in place above the view and only its alpha changes; `isBlocking` reads the
// state back from that alpha, so there is no separate flag to keep in step.
void ListView::setBlocking(bool on) { blocker_->alpha = on ? kBlockingAlpha : kPassingAlpha; }
bool ListView::isBlocking() const { return blocker_->alpha >= kBlockingAlpha; }

void ListView::showSubItem(int i, bool instant) {
    // Must come before the blocking: a row with nothing to open never reaches `openStep`, which
    // lifts it.
    if (!subItem(i)) return;
    setBlocking(true);
    // The opening step may run only after the closing transitions, so it goes through a handle and
    // does nothing if the list is gone by then.
    Ref<ListView> self(std::static_pointer_cast<ListView>(shared_from_this()));
    auto open = [self, i, instant] {
        if (auto* l = self.get()) l->openStep(i, instant);
    };
    // Choosing the open row again also comes this way: it is folded first, and `openStep` then
    // sees that `i` equals `open_` and stops there.
    if (open_ != 0)
        closeThen(open_, i, open);
    else
        open();
}

void ListView::closeThen(int k, int i, std::function<void()> next) {
    auto sub = subItem(k);
    if (!sub || !sub->isVisible) return next();
    sub->isVisible = false;
    if (auto* r = row(k).get(); r && listViewRow(*r).closeListener) listViewRow(*r).closeListener();
    // No rows lie below the last one, so there is no transition to wait for.
    if (k == rowCount()) return next();
    const double h = heightOf(*sub) + o_.difY;
    for (int j = k + 1; j <= rowCount(); ++j) {
        auto r = row(j);
        const double y = r->y - h;
        // `next` hangs on a single transition, that of the last row or, if it has one, of its sub
        // item; given to each mover it would run several times.
        moveY(r, y, kCloseMs, j == rowCount() && !subItem(j) ? next : nullptr);
        if (auto s = subItem(j)) moveY(s, y + listViewRow(*r).difY, kCloseMs, j == rowCount() ? next : nullptr);
    }
    // A chosen row below the folded one is about to rise by `h`, so the scroll aims at its future
    // place: y = 700 with `h` = 200 gives -450.
    if (k < i) scrollTo(-(row(i)->y - h - kRowMargin), kCloseScrollMs);
}

void ListView::openStep(int i, bool instant) {
    if (i == open_) {  // its own row tapped again
        open_ = 0;
        setBlocking(false);
        setScrollHeight();
        if (o_.backFlag) scrollTo(preY, kScrollMs);
        return;
    }
    auto sub = subItem(i);
    auto r = row(i);
    sub->isVisible = true;
    // The sub item lands on the y it has now; only the start is shifted, by `offsetStartY`.
    // `openListener` waits for the landing.
    ui().scheduler().from(
        sub, {.y = sub->y + o_.offsetStartY, .time = kDropMs, .tag = std::string(kListEffectTag), .onComplete = [r] {
                  if (auto* o = r.get(); o && listViewRow(*o).openListener) listViewRow(*o).openListener();
              }});
    const double h = heightOf(*sub) + o_.difY;
    for (int j = i + 1; j <= rowCount(); ++j) {
        auto rj = row(j);
        const double y = rowTargetY_[j - 1] + h;
        moveY(rj, y, instant ? 0 : kPushMs);
        // The sub items of the later rows are hidden, so they jump to their new places while their
        // rows glide.
        if (auto* s = subItem(j).get()) s->y = y + listViewRow(*rj).difY;
    }
    // By 200 ms the push (100 ms) is over, while the drop and the scroll still run. The timer is
    // tied to the list's `owner()` because the lambda holds a bare `this`.
    ui().scheduler().timer(kUnblockMs, [this] { setBlocking(false); }, {.owner = owner()});
    open_ = i;
    setScrollHeight();
    // The first row goes right to the top; another one at y = 600 scrolls to -550, which leaves 50
    // above it.
    scrollTo(i == 1 ? -r->y : -r->y + kRowMargin, kScrollMs);
}

// ---- Small layout helpers

std::pair<double, double> setCellPosition(const Object& object, int index, int columns, double startX, double startY,
                                          double gapX, double gapY) {
    if (columns <= 0) return {startX, startY};
    // `index` counts from 1. With 5 columns, index 7 falls in column 2 of row 2, while index 5 has
    // remainder 0 and belongs in column 5 of row 1.
    int column = index % columns;
    if (column == 0) column = columns;
    const int rowNo = (index + columns - 1) / columns;
    return {startX + (column - 1) * (object.width() + gapX), startY + (rowNo - 1) * (object.height() + gapY)};
}

Ref<platform::Rectangle> showObjPos(const ShowObjPosOptions& o) {
    auto* obj = o.obj.get();
    if (!obj || !obj->parent()) return {};
    const double w = obj->width(), h = obj->height();
    auto rect = platform::create<platform::Rectangle>(platform::Parent(*obj->parent()), w, h);
    rect->x = obj->x, rect->y = obj->y;
    rect->xScale = obj->xScale, rect->yScale = obj->yScale;
    rect->anchorX = obj->anchorX, rect->anchorY = obj->anchorY;
    rect->alpha = o.alpha;
    rect->setFillColor(toColor(o.colorId));
    // The rectangle is a sibling of the object, not its child, so it has to be removed along with
    // it by hand. Its position is copied once and does not follow later moves.
    obj->onFinalize([rect] { rect.remove(); });
    return rect;
}

}  // namespace ost::toolkit::myWidget
