#pragma once
// The picture pager: a banner of full-size pictures in a horizontal scroll view, with page dots at its bottom right
// corner, an automatic turn every 5 seconds, swipe paging (100 pixels turn a page) and a tap action per picture.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit::myWidget {

struct PictureInfo {
    std::string img;            ///< the picture's path
    std::function<void()> fun;  ///< the tap action (its argument bound in); empty: none
};

struct PictureScrollViewOptions {
    platform::Ref<platform::Group> parent;  ///< empty: the stage, for the caller to insert
    std::vector<PictureInfo> imgInfo;
    double scX = 0, scY = 0;
    std::optional<double> scWidth, scHeight;  ///< absent: the content area
};

class PictureScrollView : public platform::Group {
public:
    explicit PictureScrollView(platform::Stage& stage) : Group(stage) {}
    void build(PictureScrollViewOptions options);

    /// Stops the automatic turn.
    void clean();
    int currentPage() const { return page_; }

    platform::Ref<platform::ScrollView> scrollView;
    /// Dot i (from the left) stands for page i.
    std::vector<platform::Ref<platform::Circle>> dots;
    platform::TimerHandle turnTimer;

private:
    void turn();
    void onPage(const platform::ScrollEvent& e);
    bool onPicture(const platform::TouchEvent& e);
    void showPage();

    PictureScrollViewOptions o_;
    double width_ = 0;
    int page_ = 1;
};

/// Builds the pager; an empty handle when `imgInfo` is empty.
platform::Ref<PictureScrollView> createPictureScrollView(PictureScrollViewOptions options);

}  // namespace ost::toolkit::myWidget
