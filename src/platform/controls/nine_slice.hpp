#pragma once
// A picture stretched with fixed corners: nine frames of an image sheet (top-left, top, top-right, left, middle,
// right, bottom-left, bottom, bottom-right) laid out at any size. Corners keep their size, the top and bottom edges
// stretch across, the left and right edges stretch down, the middle stretches both ways. When the size is smaller
// than two corners, the corners shrink to fit.

#include <array>
#include <memory>

#include "platform/display/image_sheet.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {

/// The 1-based sheet frames of the nine parts. The defaults are a sheet's first nine frames in reading order.
struct NineFrames {
    int topLeftFrame = 1, topMiddleFrame = 2, topRightFrame = 3;
    int middleLeftFrame = 4, middleFrame = 5, middleRightFrame = 6;
    int bottomLeftFrame = 7, bottomMiddleFrame = 8, bottomRightFrame = 9;

    /// The frame of part `i`, 0 to 8 in reading order.
    int at(int i) const;
};
/// A pressed look cut from frames 10 to 18 of the same sheet, in the same order (`topLeftOverFrame` and onwards).
inline constexpr NineFrames kOverNineFrames{10, 11, 12, 13, 14, 15, 16, 17, 18};

/// Drawn around its centre, like a picture: a 200 x 80 slice covers -100..100, -40..40.
class NineSlice : public Group {
public:
    NineSlice(Stage& stage, std::shared_ptr<const ImageSheet> sheet, Size size, NineFrames frames = {});
    /// Empty until given a sheet (what a handle to a removed slice stands for).
    explicit NineSlice(Stage& stage) : NineSlice(stage, nullptr, {}) {}

    /// Lays the parts out again at the new size.
    void setSize(Size s) override;
    Size size() const override { return size_; }
    Rect localBounds() const override { return Object::localBounds(); }
    /// Tints every part (a pressed look without a picture of its own).
    void setFillColor(Color c);

private:
    void layout();
    std::shared_ptr<const ImageSheet> sheet_;
    NineFrames frames_;
};

}  // namespace ost::platform
