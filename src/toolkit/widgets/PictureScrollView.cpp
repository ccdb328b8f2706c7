/*
 * Keeps page_ as the one record of the current picture; construction, the timer and the swipe
 * handler all go through showPage, which recolours the dots and scrolls to match. A touch starts
 * on a picture and either ends there as a tap or is passed to the scroll view, whose events pause
 * the timer, pick the page and resume the timer. The timer wraps from the last picture to the
 * first, whereas a swipe stops at either end.
 */
#include "toolkit/widgets/PictureScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/image.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Ref;

namespace {
constexpr double kTurnMs = 5000, kScrollMs = 300;
constexpr double kSwipe = 100;
/// A picture hands its touch to the scroll view once the finger moved this far sideways.
constexpr double kHandOver = 3;
constexpr double kDotRadius = 10, kDotPitch = 25, kDotBottom = 20;
const Color kCurrentDot{0, 1, 1, 1}, kOtherDot{1, 1, 1, 1};
}  // namespace

Ref<PictureScrollView> createPictureScrollView(PictureScrollViewOptions options) {
    // The rest relies on at least one picture: turn() takes a remainder by the count, and page_
    // starts at 1.
    if (options.imgInfo.empty()) return {};
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto view = platform::create<PictureScrollView>(where);
    if (auto* v = view.get()) v->build(std::move(options));
    return view;
}

void PictureScrollView::build(PictureScrollViewOptions options) {
    o_ = std::move(options);
    width_ = o_.scWidth.value_or(ui().SCREEN_W());
    const double height = o_.scHeight.value_or(ui().SCREEN_H());
    scrollView = platform::create<platform::ScrollView>(
        platform::Parent(*this), platform::ScrollViewOptions{.left = o_.scX,
                                                             .top = o_.scY,
                                                             .width = width_,
                                                             .height = height,
                                                             .verticalScrollDisabled = true,
                                                             .isBounceEnabled = false,
                                                             .hideScrollBar = true,
                                                             .listener = [this](const auto& e) { onPage(e); }});
    const int n = int(o_.imgInfo.size());
    for (int i = 1; i <= n; ++i) {
        auto pic =
            platform::create<platform::Image>(scrollView->content(), o_.imgInfo[i - 1].img, Size{width_, height});
        pic->anchorX = pic->anchorY = 0;
        pic->x = (i - 1) * width_;
        pic->addTouch([this](const platform::TouchEvent& e) { return onPicture(e); });
    }
    auto dotGroup = platform::create<platform::Group>(platform::Parent(*this));
    dots.resize(std::size_t(n));
    for (int i = 1; i <= n; ++i) {  // from the right: dot i stands for page n - (i - 1)
        auto dot = platform::create<platform::Circle>(dotGroup, kDotRadius);
        dot->x = o_.scX + width_ - kDotPitch * i, dot->y = o_.scY + height - kDotBottom;
        // With 4 pictures, i = 1 puts the dot of page 4 at 25 pixels from the right edge and
        // stores it in dots[3]; i = 4 puts that of page 1 at 100 pixels, in dots[0].
        dots[std::size_t(n - i)] = dot;
    }
    // Needs the dots and the scroll view in place, as it colours the former and scrolls the
    // latter.
    showPage();
    turnTimer = ui().scheduler().timer(kTurnMs, [this] { turn(); }, {.count = 0, .owner = owner()});
}

void PictureScrollView::showPage() {
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->setFillColor(int(i) + 1 == page_ ? kCurrentDot : kOtherDot);
    // Later pages pull the content further left: page 3 at a width of 640 sits at x -1280.
    scrollView->scrollToPosition({.x = -(page_ - 1) * width_, .time = kScrollMs});
}

void PictureScrollView::turn() {
    // With 4 pictures, 3 becomes 4 and 4 becomes 1; a single picture stays at 1.
    page_ = page_ % int(o_.imgInfo.size()) + 1;
    showPage();
}

void PictureScrollView::onPage(const platform::ScrollEvent& e) {
    if (e.phase == platform::ScrollPhase::Began) {
        ui().scheduler().pause(turnTimer);
    } else if (e.phase == platform::ScrollPhase::Ended) {
        // Positive for a finger moving left: from 400 to 280 gives 120, the next page. Below 100
        // either way page_ stays, and showPage scrolls the picture back into place.
        const double d = e.xStart - e.x;
        if (d >= kSwipe)
            page_ = std::min(page_ + 1, int(o_.imgInfo.size()));
        else if (d <= -kSwipe)
            page_ = std::max(page_ - 1, 1);
        showPage();
        ui().scheduler().resume(turnTimer);
    }
}

bool PictureScrollView::onPicture(const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Moved && std::abs(e.x - e.xStart) >= kHandOver) {
        scrollView->takeFocus(e);
    } else if (e.phase == platform::TouchPhase::Ended) {
        // The action is looked up by page_, so page_ has to match the picture in view.
        if (const auto& fun = o_.imgInfo[std::size_t(page_ - 1)].fun) fun();
    }
    return true;
}

void PictureScrollView::clean() { ui().scheduler().cancel(turnTimer); }

}  // namespace ost::toolkit::myWidget
