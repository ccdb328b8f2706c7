#pragma once
// The slide view: a horizontal carousel of pages spaced a slot apart around the screen's horizontal centre. The
// current page stands in the middle at full scale and opacity (raised or lowered by `midY`), its two neighbours are
// smaller and half transparent, farther pages are invisible. A drag moves the row; the release settles it with an
// overshoot on the page nearest the centre, or one page on after a short flick. The row loops unless `isLoop` is
// false, and a page marked `isLock` cannot be reached.

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"

namespace ost::toolkit::myWidget {

/// The transition tag of every move of the view.
inline constexpr std::string_view kSlideViewTag = "slideView";

/// What the view keeps on a page; `isLock` and `isLockAlpha` are for screens to set.
struct SlidePage {
    bool isLock = false;
    bool isLockAlpha = false;
    double startX = 0;  ///< the page's x when the current gesture began
};
SlidePage& slidePage(platform::Object& page);

struct SlideViewOptions {
    platform::Ref<platform::Group> parent;  ///< empty: the stage, for the caller to insert
    std::vector<platform::Ref<platform::Object>> objects;
    std::optional<double> width;  ///< of the touch area; absent: the content width
    double height = 300;
    std::optional<double> touchHeight;  ///< absent: `height`
    int showNum = 5;
    std::optional<double> showWidth;   ///< absent: the content width
    std::optional<double> deltaWidth;  ///< absent: showWidth / (showNum + 1) + 20
    double maxScale = 1;
    double midY = 0;
    double nextAlpha = 0.6;
    bool isLoop = true;
    std::function<void(int)> finishListener;
};

class SlideView : public platform::Group {
public:
    explicit SlideView(platform::Stage& stage) : Group(stage) {}
    void build(SlideViewOptions options);

    void insertNew(const platform::Ref<platform::Object>& page);
    void setLockNext(bool flag) { lockNext_ = flag; }
    void setLockPrevious(bool flag) { lockPrevious_ = flag; }
    void goNextPage();
    void goPreviousPage();
    /// Lays the row out around page i at once.
    void showPage(int i);
    /// Slides to page i as a finger would, one page per 100 ms.
    void slideToPage(int i);
    int getCurPageId() const { return cur_; }
    /// The view holds no timer between moves: nothing to release.
    void clean() {}

    double slotWidth() const { return w_; }

private:
    enum class Way { none, next, previous };
    int count() const { return int(o_.objects.size()); }
    platform::Object& page(int i) const { return *o_.objects[i - 1]; }
    int next(int i) const;
    int previous(int i) const;
    bool isPage(int i) const { return i >= 1 && i <= count(); }
    bool frozen(double d) const;
    void step(Way way);
    void animate(double shift, double time, Way way, std::function<void()> done);
    void dragBy(double d);
    void release(double d);
    bool touch(const platform::TouchEvent& e);

    SlideViewOptions o_;
    double w_ = 145;
    double leftBound_ = 0, rightBound_ = 0;
    int cur_ = 1;
    bool lockNext_ = false, lockPrevious_ = false;
    double origin_ = 0;
    bool dragging_ = false;
};

platform::Ref<SlideView> newSlideView(SlideViewOptions options = {});

}  // namespace ost::toolkit::myWidget
