/*
 * Builds a resizable frame out of up to nine images cut from one sheet. layout() throws the old
 * images away and makes new ones from size_, sheet_ and frames_, so it has to run after a change
 * to the size.
 */
#include "platform/controls/nine_slice.hpp"

#include <algorithm>

#include "platform/controls/make_child.hpp"
#include "platform/display/image.hpp"

namespace ost::platform {

namespace {

// Splits `total` into a fixed start, a stretched middle and a fixed end; the ends shrink together when they do not
// fit.
std::array<double, 3> spans(double total, double start, double end) {
    // With a total of 60 and ends of 40 each, k is 0.75 and the result is 30, 0, 30; with a total
    // of 200 it is 40, 120, 40.
    const double fixed = start + end;
    if (fixed > total && fixed > 0) {
        const double k = total / fixed;
        return {start * k, 0, end * k};
    }
    return {start, total - fixed, end};
}

}  // namespace

int NineFrames::at(int i) const {
    const std::array frames{topLeftFrame,     topMiddleFrame,  topRightFrame,     middleLeftFrame, middleFrame,
                            middleRightFrame, bottomLeftFrame, bottomMiddleFrame, bottomRightFrame};
    // An index outside 0 to 8 is held to the nearest part.
    return frames[std::size_t(std::clamp(i, 0, 8))];
}

NineSlice::NineSlice(Stage& stage, std::shared_ptr<const ImageSheet> sheet, Size size, NineFrames frames)
    : Group(stage), sheet_(std::move(sheet)), frames_(frames) {
    anchorX = 0.5, anchorY = 0.5;
    size_ = size;
    layout();
}

void NineSlice::setSize(Size s) {
    size_ = s;
    layout();
}

void NineSlice::setFillColor(Color c) {
    for (const auto& child : children())
        if (auto* image = dynamic_cast<Image*>(child.get())) image->setFillColor(c);
}

void NineSlice::layout() {
    while (numChildren() > 0) child(1)->removeSelf();
    if (!sheet_) return;
    // Only three corner frames are measured: top-left and top-right give the column widths,
    // top-left and bottom-left the row heights. The other corners are fitted to these.
    auto frameSize = [&](int part) { return sheet_->frame(frames_.at(part)).sourceSize(); };
    const auto cols = spans(size_.width, frameSize(0).width, frameSize(2).width);
    const auto rows = spans(size_.height, frameSize(0).height, frameSize(6).height);
    double y = -size_.height / 2;
    for (int r = 0; r < 3; ++r) {
        double x = -size_.width / 2;
        for (int c = 0; c < 3; ++c) {
            const Size part{cols[std::size_t(c)], rows[std::size_t(r)]};
            // Parts squeezed to nothing get no image, such as the middle when the ends use up the
            // whole size.
            if (part.width > 0 && part.height > 0) {
                auto image = makeChild<Image>(*this, sheet_, frames_.at(r * 3 + c), part);
                image->anchorX = 0, image->anchorY = 0;
                image->x = x, image->y = y;
            }
            x += cols[std::size_t(c)];
        }
        y += rows[std::size_t(r)];
    }
}

}  // namespace ost::platform
