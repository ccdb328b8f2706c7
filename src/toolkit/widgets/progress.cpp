/*
 * Draws bars whose visible part is set by the position of a mask. That position is the only record
 * of the value shown: for the straight bar `setBarScale` and `playMove` write it and `fraction`
 * reads it back, in units of the full width. `build` creates the mask, so it has to run before a
 * value can be shown, and the two factory functions see to that.
 */
#include "toolkit/widgets/progress.hpp"

#include <algorithm>

#include "platform/display/image_sheet.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/widgetHooks.hpp"

namespace ost::toolkit::myWidget {

using platform::Image;
using platform::Ref;

Ref<ProgressBar> newProgress(ProgressOptions options) {
    auto bar = platform::create<ProgressBar>(options.parent ? platform::Parent(options.parent)
                                                            : platform::Parent(ui().stage()));
    bar->build(std::move(options));
    return bar;
}

void ProgressBar::build(ProgressOptions o) {
    name = "progressBar";
    o_ = std::move(o);
    left_ = o_.leftWidth.value_or(o_.cornerWidth);
    right_ = o_.rightWidth.value_or(o_.cornerWidth);
    // With a `barWidth` of 400 and the default corners of 17 the full width is 434, which is what
    // a fraction of 1 stands for.
    full_ = o_.barWidth + left_ + right_;
    gBgBar = platform::create<platform::Group>(*this);
    const double bgWidth = o_.barBgWidth.value_or(full_);
    auto bg = myUi::createRegularNinePatchImage({.imgPath = o_.bgPath,
                                                 .cornerWidth = o_.cornerWidth,
                                                 .cornerHeight = o_.cornerHeight,
                                                 .width = bgWidth,
                                                 .height = o_.barHeight},
                                                platform::Parent(gBgBar));
    // Half the width is added so that the background, placed by its centre, starts at the same
    // left edge as the slices.
    bg->x = o_.barBgOffsetX + bgWidth / 2;
    if (o_.bgColorId) common::setFillColor(*bg, *o_.bgColorId);
    if (o_.bgAlpha) bg->alpha = *o_.bgAlpha;
    barBg = bg;
    bar = platform::create<platform::Group>(*this);
    buildSlices();
    if (!o_.barTopPath.empty()) {
        // It belongs to the `bar` group, so the mask set on that group below covers it together
        // with the slices.
        barTop = platform::create<Image>(bar, o_.barTopPath);
        common::setAnchor(*barTop, 0, 0.5);
        barTop->setWidth(full_);
    }
    // This picture is made only to get the mask's texture and natural size, and is removed as soon
    // as both are taken.
    auto maskPicture = platform::create<Image>(ui().stage(), kBarMask);
    bar->mask = platform::Mask{.texture = maskPicture->texture(),
                               .size = maskPicture->naturalSize(),
                               .xScale = o_.maskScaleX,
                               .yScale = o_.maskScaleY};
    maskPicture.remove();
}

// Cuts the picture into two ends and a middle. The ends keep their width and only the middle is
// stretched to `barWidth`, so the picture must be wider than both ends together. With 400 and
// corners of 17 the slices start at 0, 17 and 417.
void ProgressBar::buildSlices() {
    const Size file = myUi::pictureSize(o_.barPath);
    platform::SheetData data;
    data.frames = {{.x = 0, .y = 0, .width = left_, .height = file.height},
                   {.x = left_, .y = 0, .width = file.width - left_ - right_, .height = file.height},
                   {.x = file.width - right_, .y = 0, .width = right_, .height = file.height}};
    data.sheetContentWidth = file.width;
    data.sheetContentHeight = file.height;
    auto sheet = platform::ImageSheet::load(ui().stage(), o_.barPath, std::move(data));
    const double xs[3] = {0, left_, left_ + o_.barWidth};
    const double ws[3] = {left_, o_.barWidth, right_};
    for (int k = 0; k < 3; ++k) {
        auto slice = platform::create<Image>(bar, sheet, k + 1, Size{ws[k], file.height});
        common::setAnchor(*slice, 0, 0.5);
        slice->x = xs[k];
    }
}

// Gives 0 before `build`, when the full width is still 0. During a `playMove` it gives the point
// reached so far, not the target.
double ProgressBar::fraction() const { return full_ > 0 && bar ? bar->mask->x / full_ : 0; }

void ProgressBar::setBarScale(double f) {
    if (bar && bar->mask) bar->mask->x = full_ * std::clamp(f, 0.0, 1.0);
}

void ProgressBar::playMove(double f, double time, std::string tag, std::function<void()> onComplete, bool light) {
    f = std::clamp(f, 0.0, 1.0);
    auto& s = ui().scheduler();
    // Takes its final width at once, while the mask needs `time` to arrive. The ends are kept
    // whole: 400 with corners of 17 at 0.5 gives 17 + 200 + 17 = 234.
    if (barTop) barTop->setWidth(f == 0 ? 0 : left_ + o_.barWidth * f + right_);
    if (light && bar) {
        auto glow = createSprite(*bar, "light27");
        glow->x = bar->mask->x;
        // The light starts at the mask's position and has the same target, time and tag, so both
        // move together and are cancelled together. The tag is copied here, because the second
        // move below takes it over.
        s.to(glow, {.x = full_ * f,
                    .time = time,
                    .tag = tag,
                    .onComplete = [glow] { glow.remove(); },
                    .onCancel = [glow] { glow.remove(); }});
    }
    auto self = Ref<ProgressBar>(std::static_pointer_cast<ProgressBar>(shared_from_this()));
    // Completion and cancellation share one callback through this pointer.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    s.to(bar, {.maskX = full_ * f,
               .time = time,
               .tag = std::move(tag),
               .onComplete =
                   [done] {
                       if (*done) (*done)();
                   },
               .onCancel =
                   [self, f, done] {
                       // The bar is put at its target first, so that the callback finds the final
                       // value and can start a new move without having it overwritten.
                       self->setBarScale(f);
                       if (*done) (*done)();
                   }});
}

// ---- Circular bar

Ref<CircleProgressBar> createCircleProgressBar(CircleProgressOptions options) {
    auto bar = platform::create<CircleProgressBar>(options.parent ? platform::Parent(options.parent)
                                                                  : platform::Parent(ui().stage()));
    bar->build(std::move(options));
    return bar;
}

void CircleProgressBar::build(CircleProgressOptions o) {
    name = "circleProgressBar";
    bg = platform::create<Image>(*this, o.barBgPath);
    bar = platform::create<Image>(*this, o.barPath);
    auto maskPicture = platform::create<Image>(ui().stage(), kCircleMask);
    bar->mask = platform::Mask{.texture = maskPicture->texture(), .size = maskPicture->naturalSize(), .rotation = 90};
    maskPicture.remove();
}

void CircleProgressBar::setBarScale(double fraction) {
    // For a height of 100, fraction 0 puts the mask at 50, 0.5 at 0 and 1 at -50.
    if (bar && bar->mask) bar->mask->y = bar->height() * (0.5 - fraction);
}

}  // namespace ost::toolkit::myWidget
