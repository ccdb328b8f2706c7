/*
 * Scroll events and a per-frame check both lead to `track`, which turns the content position into
 * a page number. When that number changes, `refreshStep` either rebuilds the book or lets
 * `updatePages` move an outer page object to the other side, after which the pages get their data
 * again. `tPages` holds the page objects from left to right, `endPageIndex` is the number of the
 * last one and `currPageIndex` that of the page in view, so the three must change in step. Slides
 * are made through `newPageSlide`, because `build` takes references to the object itself.
 */
#pragma once
// The PageSlide: a horizontal book of screen-wide pages over a list of page data, built from at most three page
// objects that are recycled as the player pages on, with optional snapping to whole pages and optional loading of
// further page data when the last page is reached.
//
// Page i sits at x = (i - 1) x SCREEN_W in the scroll view and is in view when the content stands at
// -(i - 1) x SCREEN_W. In a right-to-left language the whole view is mirrored, so the same numbers hold.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frame/tools/reverseUI.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::pageSlideWgt {

template <class Data>
class Page : public platform::Group {
public:
    explicit Page(platform::Stage& stage) : Group(stage) {}
    /// Shows the page data of item `index`; a page that never changes keeps the default, which does nothing.
    virtual void update(int index, const Data& data) { (void)index, (void)data; }
};

template <class Data>
class PageSlide;

template <class Data>
struct PageSlideOptions {
    platform::Ref<platform::Group> parent;
    std::vector<Data> datas;
    std::function<platform::Ref<Page<Data>>(int index, const Data& data, PageSlide<Data>& slide)> createSinglePage;
    /// Asked for the page list when more pages are wanted; absent: the current list.
    std::function<void(int index, std::function<void(std::vector<Data>)> callback)> getPageData;
    bool needAutoTurn = false;
    // Gets the view on frames where it has speed, and null once a snap by `autoTurnPage` has
    // finished, so it must accept null.
    std::function<void(const platform::ScrollView* view)> enterFrameListener;
    std::function<void(const platform::ScrollEvent&)> scrollListener;
    double friction = 0.85;
};

inline constexpr double kTurnMs = 300;

template <class Data>
class PageSlide : public platform::Group {
public:
    explicit PageSlide(platform::Stage& stage) : Group(stage) {}

    std::vector<Data> datas;
    std::vector<platform::Ref<Page<Data>>> tPages;
    int currPageIndex = 1, endPageIndex = 0;
    platform::Ref<platform::ScrollView> scrollView;

    /// 2 at the last built page, 1 at the start, else 0.
    int judgeReachLimitX() const {
        // The far end is tested first, so a book of a single page, standing at 0, answers 2 and
        // not 1. The 0.5 absorbs rounding in the position.
        const double x = scrollView->getContentPosition().x;
        if (x <= -(endPageIndex - 1) * W() + 0.5) return 2;
        return x >= -0.5 ? 1 : 0;
    }
    void updatePages(int direction, bool noFetch = false);
    void resetDatas(std::vector<Data> list) { datas = std::move(list); }
    void reDraw();
    // Away from both ends the page in view is the middle one, because `updatePages` has moved the
    // window around it: with five items and page 3 in view, pages 2 to 4 are built. The `min`
    // covers a single built page.
    platform::Ref<Page<Data>> getCurPage() const {
        if (tPages.empty()) return {};
        if (currPageIndex == 1) return tPages.front();
        if (currPageIndex == int(datas.size())) return tPages.back();
        return tPages[std::min<std::size_t>(1, tPages.size() - 1)];
    }
    void autoTurnPage(int direction);
    void build(PageSlideOptions<Data> options);

private:
    double W() const { return ui().SCREEN_W(); }
    bool has(int i) const { return i >= 1 && i <= int(datas.size()); }
    // Scrolling ends at the last built page, so a change of `endPageIndex` has to be followed by
    // this call.
    void applyLimit() { scrollView->setScrollWidth(std::max(1, endPageIndex) * W()); }
    void place(platform::Ref<Page<Data>>& page, int i) { page->x = (i - 1) * W(); }
    void track();
    void refreshStep(int direction, bool noFetch);
    void shift(int direction);
    void fetch(int index, int direction, bool noFetch);
    void refreshAll();
    void onScroll(const platform::ScrollEvent& e);

    PageSlideOptions<Data> o_;
    std::optional<double> startX_;
    Token frame_;
};

template <class Data>
platform::Ref<PageSlide<Data>> newPageSlide(PageSlideOptions<Data> options) {
    auto slide = platform::create<PageSlide<Data>>(options.parent ? platform::Parent(options.parent)
                                                                  : platform::Parent(ui().stage()));
    slide->build(std::move(options));
    return slide;
}

template <class Data>
void PageSlide<Data>::build(PageSlideOptions<Data> o) {
    Ui& u = ui();
    name = "pageSlide";
    o_ = std::move(o);
    datas = std::move(o_.datas);
    auto self = platform::Ref<PageSlide>(std::static_pointer_cast<PageSlide>(shared_from_this()));
    scrollView = platform::create<platform::ScrollView>(
        *this, platform::ScrollViewOptions{.width = u.SCREEN_W(),
                                           .height = u.SCREEN_H(),
                                           .friction = o_.friction,
                                           .verticalScrollDisabled = true,
                                           .isBounceEnabled = false,
                                           .hideBackground = true,
                                           .hideScrollBar = true,
                                           .listener = [self](const platform::ScrollEvent& e) {
                                               if (self) self->onScroll(e);
                                           }});
    // Mirrored in place: the view reads touches through its own transform, so drags follow the finger.
    frame::reverseUI::reverseUI(*scrollView);
    frame_ = u.scheduler().everyFrame(
        [self](double) {
            if (!self || self->scrollView->velocity().x == 0) return;
            if (self->o_.enterFrameListener) self->o_.enterFrameListener(self->scrollView.get());
            self->track();
        },
        owner());
    reDraw();
}

// Starts over at page 1 with new page objects, at most three: a list of two items gives two pages
// and `endPageIndex` 2.
template <class Data>
void PageSlide<Data>::reDraw() {
    currPageIndex = 1;
    for (auto it = tPages.rbegin(); it != tPages.rend(); ++it) it->remove();
    tPages.clear();
    for (int i = 1; i <= 3 && has(i); ++i) {
        auto page = o_.createSinglePage(i, datas[std::size_t(i - 1)], *this);
        scrollView->insert(page.lock());
        place(page, i);
        tPages.push_back(page);
        endPageIndex = i;
    }
    scrollView->scrollToPosition({.x = 0, .time = 0});
    applyLimit();
}

template <class Data>
void PageSlide<Data>::track() {
    const double x = scrollView->getContentPosition().x;
    // The number changes just past the half-way point: with a width of 640, x = -320 gives
    // ceil(1.0) = 1 and x = -330 gives ceil(1.016) = 2.
    const int p = int(std::ceil(std::abs(x) / W() + 0.5));
    if (p == currPageIndex || !has(p)) return;
    const int direction = p > currPageIndex ? 1 : -1;
    currPageIndex = p;
    refreshStep(direction, false);
}

template <class Data>
void PageSlide<Data>::refreshStep(int direction, bool noFetch) {
    const int n = int(tPages.size()), items = int(datas.size());
    // The built pages no longer suit the length of the list, for example two pages and a list
    // grown to five. The window cannot be shifted then, so the book is rebuilt, which also takes
    // the reader back to page 1.
    if ((n < 3 && items >= 3) || (n == 3 && items < 3)) return reDraw();
    updatePages(direction, noFetch);
}

template <class Data>
void PageSlide<Data>::updatePages(int direction, bool noFetch) {
    // The window moves only when its edge is reached. With pages 1 to 3 built out of five,
    // arriving at page 3 makes it 2 to 4, and going back to page 2 makes it 1 to 3 again.
    // Direction 0 only refreshes the data and the limit.
    if (direction != 0 && tPages.size() == 3) {
        if ((direction > 0 && currPageIndex == endPageIndex && has(endPageIndex + 1)) ||
            (direction < 0 && endPageIndex - currPageIndex >= 2 && has(currPageIndex - 1)))
            shift(direction);
        else if (direction > 0 && !has(endPageIndex + 1) && currPageIndex == endPageIndex)
            fetch(endPageIndex + 1, direction, noFetch);
        else if (direction < 0 && currPageIndex > 1 && !has(currPageIndex - 1))
            fetch(currPageIndex - 1, direction, noFetch);
    }
    refreshAll();
    applyLimit();
}

template <class Data>
void PageSlide<Data>::refreshAll() {
    const int n = int(tPages.size());
    if (n < 3) {
        if (n != int(datas.size())) return reDraw();
        for (int i = 1; i <= n; ++i) tPages[std::size_t(i - 1)]->update(i, datas[std::size_t(i - 1)]);
        return;
    }
    // The window runs from `endPageIndex` - 2 to `endPageIndex`, so 5 shows items 3, 4 and 5. If
    // the list has shrunk and an item is missing, the book is rebuilt before anything is read past
    // the end.
    for (int i = 1; i <= 3; ++i) {
        const int at = endPageIndex - 3 + i;
        if (!has(at)) return reDraw();
        tPages[std::size_t(i - 1)]->update(at, datas[std::size_t(at - 1)]);
    }
}

// Reuses the outermost page object by moving it three widths: going forward from `endPageIndex` 3,
// the object of page 1 goes from x = 0 to 3 x SCREEN_W, the place of page 4. It shows its old data
// until `refreshAll` runs.
template <class Data>
void PageSlide<Data>::shift(int direction) {
    if (direction > 0) {
        auto page = tPages.front();
        tPages.erase(tPages.begin());
        page->x += 3 * W();
        tPages.push_back(page);
        ++endPageIndex;
    } else {
        auto page = tPages.back();
        tPages.pop_back();
        page->x -= 3 * W();
        tPages.insert(tPages.begin(), page);
        --endPageIndex;
    }
}

template <class Data>
void PageSlide<Data>::fetch(int index, int direction, bool noFetch) {
    if (noFetch) return;
    auto self = platform::Ref<PageSlide>(std::static_pointer_cast<PageSlide>(shared_from_this()));
    // The answer may come after the slide is gone, hence the test of `self`. If the new list still
    // lacks the wanted item, it is kept but the window stays.
    auto answer = [self, index, direction](std::vector<Data> list) {
        if (!self) return;
        self->resetDatas(std::move(list));
        if (!self->has(index)) return;
        self->shift(direction);
        self->refreshAll();
        self->applyLimit();
    };
    if (o_.getPageData)
        o_.getPageData(index, answer);
    else
        answer(datas);
}

template <class Data>
void PageSlide<Data>::onScroll(const platform::ScrollEvent& e) {
    if (o_.scrollListener) o_.scrollListener(e);
    // Read before `track`, since a rebuild in there puts the content back to 0 and the direction
    // of the drag would be lost.
    const double x = scrollView->getContentPosition().x;
    if (e.phase == platform::ScrollPhase::Began) {
        startX_ = x;
    } else if (e.phase == platform::ScrollPhase::Moved) {
        track();
    } else if (e.phase == platform::ScrollPhase::Ended) {
        track();
        if (judgeReachLimitX() == 2) {
            auto self = platform::Ref<PageSlide>(std::static_pointer_cast<PageSlide>(shared_from_this()));
            // Passing `noFetch` as true lets the answer move the window without asking for data
            // once more.
            auto answer = [self](std::vector<Data> list) {
                if (!self) return;
                self->resetDatas(std::move(list));
                self->refreshStep(1, true);
            };
            // The next page after the last one built is what a reader at the far end wants.
            if (o_.getPageData) o_.getPageData(endPageIndex + 1, answer);
        }
        // The content moves towards smaller x as the player pages on, so an end below the start is
        // a forward turn.
        if (o_.needAutoTurn && startX_) autoTurnPage(x < *startX_ ? 1 : -1);
        startX_.reset();
    }
}

// Snaps to a whole page in the given direction: from 1.3 widths, forward goes to 2 (page 3) and
// backward to 1 (page 2). Content already on a whole page stays there. `track` runs again at the
// end to bring the page number in line with the final position.
template <class Data>
void PageSlide<Data>::autoTurnPage(int direction) {
    const double at = std::abs(scrollView->getContentPosition().x) / W();
    const double n = direction > 0 ? std::ceil(at) : std::floor(at);
    auto self = platform::Ref<PageSlide>(std::static_pointer_cast<PageSlide>(shared_from_this()));
    scrollView->scrollToPosition({.x = -n * W(), .time = kTurnMs, .onComplete = [self] {
                                      if (!self) return;
                                      self->track();
                                      if (self->o_.enterFrameListener) self->o_.enterFrameListener(nullptr);
                                  }});
}

}  // namespace ost::toolkit::pageSlideWgt
