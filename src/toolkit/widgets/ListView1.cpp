/*
 * Runs a chain of timed moves whenever a row is toggled: showSubItem compares the requested row
 * with open_ and picks between opening, closing, switching downwards and switching upwards. Each
 * step receives the next one as a callback, attached to the final object of its loop so that it
 * fires once. isOpen_ stays true until a closing move arrives, while open_ already names the new
 * row during a switch. returnY_ and openedY_ hold the scroll positions that decide whether and
 * where the list scrolls back.
 */
#include "toolkit/widgets/ListView1.hpp"

#include <algorithm>
#include <cmath>

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;

namespace {
constexpr double kScrollMs = 250, kOpenMs = 250, kCloseMs = 100, kCollapseMs = 100;
constexpr double kPitch = 190;
constexpr double kRowMargin = 50;

double heightOf(const Object& obj) { return obj.height() * std::abs(obj.yScale); }
}  // namespace

Ref<ListView1> newListView1(ListView1Options options) {
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto list = platform::create<ListView1>(where);
    if (auto* l = list.get()) l->build(std::move(options));
    return list;
}

void ListView1::build(ListView1Options o) { buildView(o.x, o.y, o.width, o.height, std::move(o.listener)); }

// Row 1 goes to the very top; a lower row keeps 50 pixels above it, so a row at y 380 scrolls the
// content to -330.
void ListView1::scrollToRow(int i, std::function<void()> done) {
    scrollTo(i == 1 ? 0 : -(row(i)->y - kRowMargin), kScrollMs, std::move(done));
}

void ListView1::openItem(int i, std::function<void()> done) {
    auto sub = subItem(i);
    isOpen_ = true;
    sub->isVisible = true;
    if (i == rowCount()) {
        if (done) done();
        return;
    }
    const double h = heightOf(*sub);
    std::function<void()> arrived = [this, done = std::move(done)] {
        openedY_ = contentY();
        setScrollHeight();
        if (done) done();
    };
    for (int j = i + 1; j <= rowCount(); ++j) {
        const bool last = j == rowCount();
        moveY(row(j), rowTargetY_[j - 1] + h, kOpenMs,
              last && lastMover(j) == row(j) ? arrived : std::function<void()>());
        if (auto s = subItem(j)) moveY(s, s->y + h, kOpenMs, last ? arrived : std::function<void()>());
    }
}

void ListView1::closeItem(int k, std::function<void()> then) {
    auto sub = subItem(k);
    sub->isVisible = false;
    if (k == rowCount()) {
        isOpen_ = false;
        if (then) then();
        return;
    }
    const double h = heightOf(*sub);
    // isOpen_ is cleared before `then`, because `then` may call openItem, which sets it again; the
    // other order would leave an open row marked closed.
    std::function<void()> arrived = [this, then = std::move(then)] {
        isOpen_ = false;
        setScrollHeight();
        if (then) then();
    };
    for (int j = k + 1; j <= rowCount(); ++j) {
        const bool last = j == rowCount();
        moveY(row(j), rowTargetY_[j - 1] - h, kCloseMs,
              last && lastMover(j) == row(j) ? arrived : std::function<void()>());
        if (auto s = subItem(j)) moveY(s, s->y - h, kCloseMs, last ? arrived : std::function<void()>());
    }
}

// Closes the gap from above: rows 1 to k move down by the sub item's height while the rows beneath
// k stay put. The loop ends at row 1, so that row's last mover carries the callback. The rows are
// left shifted until relayOnPitch places them anew.
void ListView1::collapseUp(int k, std::function<void()> then) {
    auto sub = subItem(k);
    sub->isVisible = false;
    const double h = heightOf(*sub);
    std::function<void()> arrived = [this, then = std::move(then)] {
        isOpen_ = false;
        if (then) then();
    };
    for (int j = k; j >= 1; --j) {
        moveY(row(j), rowTargetY_[j - 1] + h, kCollapseMs,
              j == 1 && lastMover(1) == row(1) ? arrived : std::function<void()>());
        if (auto s = subItem(j)) moveY(s, s->y + h, kCollapseMs, j == 1 ? arrived : std::function<void()>());
    }
}

void ListView1::relayOnPitch() {
    for (int j = 1; j <= rowCount(); ++j) {
        auto r = row(j);
        moveY(r, (j - 1) * kPitch, 0);
        if (auto* s = subItem(j).get()) s->y = (j - 1) * kPitch + heightOf(*r);
    }
}

void ListView1::showSubItem(int i, std::function<void()> onDone) {
    if (!subItem(i)) return;
    Ref<ListView1> self(std::static_pointer_cast<ListView1>(shared_from_this()));
    auto live = [self](auto fn) {
        return [self, fn = std::move(fn)]() mutable {
            if (self.get()) fn();
        };
    };
    if (!isOpen_) {
        returnY_ = contentY();
        open_ = i;
        scrollToRow(i, live([this, i, onDone] { openItem(i, onDone); }));
        return;
    }
    const int k = open_;
    if (k == i) {
        // A content position other than the one recorded on opening means the list has scrolled
        // since, so it closes without scrolling back.
        if (contentY() != openedY_) return closeItem(i, std::move(onDone));
        closeItem(i, live([this, i, onDone] {
                      returnY_ = std::min(returnY_, 0.0);
                      if (i != rowCount())
                          scrollTo(returnY_, kScrollMs, onDone);
                      else if (onDone)
                          onDone();
                  }));
    } else if (k < i) {
        // Collapsing takes the open sub item's height out from above row i: content at -600 with a
        // 200 pixel sub item gives -400. A sum above 0 is capped when the row is toggled closed.
        returnY_ = contentY() + heightOf(*subItem(k));
        scrollToRow(i);
        open_ = i;
        collapseUp(k, live([this, i, onDone] {
                       relayOnPitch();
                       // Matches the re-lay in the same step: row 4 now lies at 570, so the
                       // content jumps to -520 and the 50 pixel margin holds.
                       scrollTo(-((i - 1) * kPitch - kRowMargin), 0);
                       openItem(i, onDone);
                   }));
    } else {
        open_ = i;
        closeItem(k, live([this, i, onDone] {
                      returnY_ = contentY();
                      scrollToRow(i);
                      openItem(i, onDone);
                  }));
    }
}

}  // namespace ost::toolkit::myWidget
