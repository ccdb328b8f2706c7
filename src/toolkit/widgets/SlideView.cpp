/*
 * Lays out, drags and settles a carousel whose pages are numbered from 1. Touches go through touch
 * to dragBy and release, and slideToPage feeds the same two from a timer, while step tweens the
 * whole row by one slot. Tweened moves end in showPage, which sets the exact positions and looks.
 * cur_ follows the row during a drag but changes only at the end of a step. Without looping, next
 * and previous can give count() + 1 or 0, which must not reach page().
 */
#include "toolkit/widgets/SlideView.hpp"

#include <cmath>

#include "platform/time/easing.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;
using platform::TouchPhase;

namespace {
constexpr double kSideScaleDrop = 0.2;
constexpr double kStepMs = 800, kMsPerSlot = 1600;
constexpr double kFlick = 40;
constexpr double kSlideTickMs = 10;
constexpr int kTicksPerPage = 10;
constexpr double kExtraSlot = 20;
}  // namespace

SlidePage& slidePage(Object& page) { return page.state<SlidePage>(); }

Ref<SlideView> newSlideView(SlideViewOptions options) {
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto view = platform::create<SlideView>(where);
    if (auto* v = view.get()) v->build(std::move(options));
    return view;
}

void SlideView::build(SlideViewOptions options) {
    o_ = std::move(options);
    // Empty references go before anything is counted, so the page numbers have no gaps and page()
    // can dereference its entry.
    std::erase_if(o_.objects, [](const Ref<Object>& p) { return !p; });
    // A show width of 720 and a showNum of 5 give 720 / 6 + 20 = 140.
    w_ = o_.deltaWidth.value_or(o_.showWidth.value_or(ui().SCREEN_W()) / (o_.showNum + 1) + kExtraSlot);
    // Beyond these bounds dragBy carries a looped page to the other end. They lie count() + 1
    // slots apart, while the row spans count() - 1.
    leftBound_ = ui().HALF_W() - 4 * w_;
    rightBound_ = ui().HALF_W() + (count() - 3) * w_;
    auto area = platform::create<platform::Rectangle>(platform::Parent(*this), o_.width.value_or(ui().SCREEN_W()),
                                                      o_.touchHeight.value_or(o_.height));
    area->anchorX = area->anchorY = 0;
    area->alpha = 0.01;
    area->setFillColor({1, 1, 1, 1});
    for (auto& p : o_.objects) insert(p.lock());
    addTouch([this](const platform::TouchEvent& e) { return touch(e); });
    addTap([](const platform::TapEvent&) { return true; });
    if (count() > 0) showPage(1);
}

// With five looped pages, next(5) is 5 % 5 + 1 = 1 and previous(1) is 4 % 5 + 1 = 5. A loop needs
// count() above zero here.
int SlideView::next(int i) const { return o_.isLoop ? i % count() + 1 : i + 1; }
int SlideView::previous(int i) const { return o_.isLoop ? (i + count() - 2) % count() + 1 : i - 1; }

// ---- Layout

void SlideView::showPage(int c) {
    if (!isPage(c)) return;
    cur_ = c;
    const double hx = ui().HALF_W(), n = count();
    if (!o_.isLoop) {
        for (int i = 1; i <= n; ++i) page(i).x = hx + (i - c) * w_;
    } else {
        // All pages first go to the right of c in ring order, then its nearest predecessors move
        // over to the left. With seven pages, showNum 5 and c = 1, pages 1 to 4 stand at slots 0
        // to 3 and pages 7, 6, 5 at -1, -2, -3.
        for (int i = 1; i <= n; ++i) page((c + i - 2) % count() + 1).x = hx + (i - 1) * w_;
        int p = c;
        for (int k = 1; k <= (o_.showNum + 1) / 2; ++k) p = previous(p), page(p).x = hx - k * w_;
    }
    // Every page gets the far look first; the current page and its neighbours overwrite it below.
    for (int i = 1; i <= n; ++i) {
        auto& pg = page(i);
        pg.y = o_.height / 2, pg.xScale = pg.yScale = o_.maxScale - kSideScaleDrop;
        pg.alpha = slidePage(pg).isLockAlpha ? 1 : 0;
    }
    auto& cp = page(c);
    cp.y = o_.height / 2 + o_.midY, cp.xScale = cp.yScale = o_.maxScale, cp.alpha = 1;
    for (int j : {previous(c), next(c)}) {
        if (!isPage(j) || j == c) continue;
        auto& pg = page(j);
        pg.xScale = pg.yScale = o_.maxScale - kSideScaleDrop;
        pg.alpha = slidePage(pg).isLockAlpha ? 1 : o_.nextAlpha;
    }
}

void SlideView::animate(double shift, double time, Way way, std::function<void()> done) {
    for (int i = 1; i <= count(); ++i) {
        auto& pg = page(i);
        // j is the page whose place page i takes over, so the looks fit the row after the move
        // while cur_ still names the old page. In a step on from page 2, page 3 has j = 2 and gets
        // the current look. Way::none serves release, which has already changed cur_.
        const int j = way == Way::next ? previous(i) : way == Way::previous ? next(i) : i;
        const bool current = j == cur_;
        const bool neighbour = isPage(j) && (j == previous(cur_) || j == next(cur_));
        const double alpha = slidePage(pg).isLockAlpha || current ? 1 : neighbour ? o_.nextAlpha : 0;
        const double scale = current ? o_.maxScale : o_.maxScale - kSideScaleDrop;
        // The tweens are equally long and only the last page's carries `done`, so it is attached
        // once per move.
        ui().scheduler().to(Ref<Object>(pg.shared_from_this()),
                            {.x = pg.x + shift,
                             .y = current ? o_.height / 2 + o_.midY : o_.height / 2,
                             .xScale = scale,
                             .yScale = scale,
                             .alpha = alpha,
                             .time = time,
                             .easing = platform::ease::outBack,
                             .tag = std::string(kSlideViewTag),
                             .onComplete = i == count() ? done : std::function<void()>()});
    }
}

// ---- Stepping

void SlideView::step(Way way) {
    const int n = count();
    if (n == 0) return;
    int t = 0;
    if (way == Way::next) {
        // A remainder of 0 stands for the last page. With five pages, 4 leads to 5, and 5 leads to
        // 6 % 5 = 1, which a row without looping refuses.
        t = (cur_ + 1) % n;
        if (t == 0) t = n;
        if ((!o_.isLoop && t == 1) || lockNext_) return;
    } else {
        t = (cur_ - 1) % n;
        if (t == 0) {
            if (!o_.isLoop) return;
            t = n;
        }
        if (lockPrevious_) return;
    }
    if (slidePage(page(t)).isLock) return;
    animate(way == Way::next ? -w_ : w_, kStepMs, way, [this, t] {
        showPage(t);
        if (o_.finishListener) o_.finishListener(t);
    });
}

void SlideView::goNextPage() { step(Way::next); }
void SlideView::goPreviousPage() { step(Way::previous); }

// ---- Dragging

bool SlideView::frozen(double d) const {
    if (o_.isLoop || count() == 0) return false;
    const double hx = ui().HALF_W();
    // d counts pixels to the left since the gesture began. The row is frozen if d would bring the
    // last page to the centre or past it, or leave the first page at the centre or right of it.
    return slidePage(page(count())).startX - d <= hx || slidePage(page(1)).startX - d >= hx;
}

void SlideView::dragBy(double d) {
    const int n = count();
    if (n == 0) return;
    const double hx = ui().HALF_W();
    const double cx = slidePage(page(cur_)).startX - d;
    // The neighbour being pulled toward the centre. If it is locked, the whole drag is ignored.
    const int toward = cx <= hx ? cur_ % n + 1 : (cur_ + n - 2) % n + 1;
    if (slidePage(page(toward)).isLock || frozen(d)) return;
    if (o_.isLoop) {
        for (int i = 1; i <= n; ++i) {
            auto& pg = page(i);
            const double x = slidePage(pg).startX - d;
            // A page leaving the bounds is set beside its ring neighbour at the other end. startX
            // must change along with x, or the next call would put the page back. This call then
            // ends, and the row moves on with the next one.
            if (x > rightBound_ || x < leftBound_) {
                auto& anchor = page(x > rightBound_ ? next(i) : previous(i));
                const double side = x > rightBound_ ? -w_ : w_;
                slidePage(pg).startX = slidePage(anchor).startX + side;
                pg.x = anchor.x + side;
                return;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        auto& pg = page(i);
        pg.x = slidePage(pg).startX - d;
        // r is the distance in slots. With maxScale 1 and nextAlpha 0.6, a page half a slot away
        // gets scale 0.9 and alpha 0.8; at one and a half slots it gets 0.8 and 0.3.
        const double a = std::abs(pg.x - hx), r = a / w_;
        pg.xScale = pg.yScale = a < w_ ? o_.maxScale - kSideScaleDrop * r : o_.maxScale - kSideScaleDrop;
        pg.y = a < w_ ? o_.height / 2 + o_.midY - o_.midY * r : o_.height / 2;
        if (slidePage(pg).isLockAlpha)
            pg.alpha = 1;
        else if (a < w_)
            pg.alpha = 1 - (1 - o_.nextAlpha) * r;
        else if (a < 2 * w_)
            pg.alpha = o_.nextAlpha - o_.nextAlpha * (r - 1);
        if (a <= w_ / 2) cur_ = i;
    }
}

void SlideView::release(double d) {
    if (count() == 0) return;
    double shift = ui().HALF_W() - page(cur_).x;
    // From a centred page, a flick under half a slot has not changed cur_ yet, so it moves on
    // here. With w_ 145 and d = 50, the shift is 50 - 145 = -95, covered in about 1048 ms.
    if (kFlick < d && d < w_ / 2 && !frozen(d) && isPage(next(cur_))) {
        cur_ = next(cur_), shift -= w_;
    } else if (-w_ / 2 < d && d < -kFlick && !frozen(d) && previous(cur_) >= 1) {
        cur_ = previous(cur_), shift += w_;
    }
    // The listener is told at the release, before the row has settled, even when the page is the
    // same as before.
    if (o_.finishListener) o_.finishListener(cur_);
    if (shift == 0) return;
    animate(shift, kMsPerSlot * std::abs(shift) / w_, Way::none, [this] { showPage(cur_); });
}

bool SlideView::touch(const platform::TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            ui().scheduler().cancelTagged(kSlideViewTag);
            // The touch may have caught the row between two pages, with cur_ still naming the page
            // a step started from, so the current page is read from the positions.
            for (int i = 1; i <= count(); ++i)
                if (std::abs(page(i).x - ui().HALF_W()) <= w_ / 2) {
                    cur_ = i;
                    break;
                }
            origin_ = e.x;
            stage().setFocus(shared_from_this(), e.id);
            dragging_ = true;
            for (auto& p : o_.objects) slidePage(*p).startX = p->x;
            dragBy(0);
            break;
        case TouchPhase::Moved:
            if (dragging_) dragBy(origin_ - e.x);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!dragging_) break;
            release(origin_ - e.x);
            stage().setFocus(nullptr, e.id);
            dragging_ = false;
            break;
    }
    return true;
}

void SlideView::slideToPage(int i) {
    // The way is counted by page number, so going from 1 to 5 passes four pages forward even in a
    // loop.
    const int k = i - cur_;
    if (k == 0 || !isPage(i)) return;
    auto blocker = myUi::createMaskLayer({.alpha = 0.01});
    onFinalize([blocker] { blocker.remove(); });  // a view removed in mid-slide takes its blocker along
    const int ticks = kTicksPerPage * std::abs(k);
    auto done = std::make_shared<int>(0);
    ui().scheduler().timer(kSlideTickMs,
                           [this, k, ticks, done, blocker] {
                               // Each tick is a small gesture of its own: startX is taken anew and
                               // the row goes on by a tenth of a slot. release(0) then covers what
                               // is left, such as a last step that frozen refused at an end page.
                               for (auto& p : o_.objects) slidePage(*p).startX = p->x;
                               dragBy((k > 0 ? 1 : -1) * w_ / kTicksPerPage);
                               if (++*done < ticks) return;
                               blocker.remove();
                               release(0);
                           },
                           {.count = ticks, .owner = owner()});
}

void SlideView::insertNew(const Ref<Object>& p) {
    auto obj = p.lock();
    if (!obj) return;
    o_.objects.push_back(p);
    insert(obj);
    rightBound_ = ui().HALF_W() + (count() - 4) * w_;
    showPage(cur_);
}

}  // namespace ost::toolkit::myWidget
