#pragma once
// The toolkit's image primitives: nine-patch pictures (a small picture cut into a 3 x 3 grid whose corners keep their
// size while the edges and the centre stretch), the thirds nine-slice, the three-patch, the shade bar that fades
// towards its ends, the mask layer that dims the screen and swallows touches, and a holder whose picture can be
// swapped.
//
// Builders return a display object that the caller inserts and places, unless a parent is given. Pictures are looked
// up among the resources; a missing picture leaves its pieces empty.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::myUi {

/// The size of a picture file, 0 x 0 when it is missing.
Size pictureSize(std::string_view path);

struct NinePatchOptions {
    std::string imgPath;
    std::array<double, 9> tWidth{};   ///< the slice widths, row by row
    std::array<double, 3> tHeight{};  ///< the row heights
    double width = 0, height = 0;     ///< the target size
    double initX = 0, initY = 0;      ///< the grid's top-left inside the picture
};

/// Nine pictures around the group's origin, which is the centre of the target rectangle.
class NinePatch : public platform::Group {
public:
    explicit NinePatch(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Image> imgMiddle, imgMiddleLeft, imgMiddleRight, imgTopMiddle, imgTopLeft, imgTopRight,
        imgDownMiddle, imgDownLeft, imgDownRight;

    /// Re-stretches to a new height (or width) around the same centre.
    void resetHeight(double height);
    void resetWidth(double width);
    Size targetSize() const { return {width_, height_}; }

    void build(const NinePatchOptions& options);

private:
    void layout();
    std::array<double, 9> w_{};
    std::array<double, 3> h_{};
    double width_ = 0, height_ = 0;
};

platform::Ref<NinePatch> createNinePatchImage(const NinePatchOptions& options, platform::Parent parent);

struct CornerSize {
    double width = 0, height = 0;
};

struct RegularNinePatchOptions {
    std::string imgPath;
    /// The picture (or its rectangle from `initX`, `initY`); absent: the file's size.
    std::optional<double> imgWidth, imgHeight;
    double initX = 0, initY = 0;
    std::optional<double> cornerWidth, rightCorWidth, cornerHeight, btmCorHeight;
    std::optional<CornerSize> topCorSize, bottomCorSize;
    std::optional<double> width, height;  ///< absent: the content size
    bool is1PixelW = false, is1PixelH = false, is1PixelBoth = false;
};

/// The builder behind every framed panel: corner sizes instead of slice widths.
platform::Ref<NinePatch> createRegularNinePatchImage(const RegularNinePatchOptions& options,
                                                     std::optional<platform::Parent> parent = std::nullopt);

/// A picture in a thirds grid: corners a third of the picture (rounded up), anchored at its top-left corner.
class Sprite9 : public platform::Group {
public:
    explicit Sprite9(platform::Stage& stage) : Group(stage) {}
    std::array<platform::Ref<platform::Image>, 4> corner_t;  ///< top-left, top-right, bottom-right, bottom-left
    std::array<platform::Ref<platform::Image>, 4> border_t;  ///< top, right, bottom, left
    platform::Ref<platform::Image> centre;
    platform::Ref<platform::Rectangle> backing;

    /// At least two corners each way; the group returns to its creation position.
    void setSize(double width, double height);
    void setAnchor(double anchorX, double anchorY);

    void build(std::string_view path, Vec2 at);

private:
    double cw_ = 0, ch_ = 0;
    Vec2 home_;
};

struct Sprite9Options {
    std::string path;
    std::optional<platform::Parent> group;  ///< absent: the stage
    std::optional<double> width, height;    ///< absent: the picture's size
    double anchorX = 0.5, anchorY = 0.5;
    double x = 0, y = 0;
    std::optional<Rgba> color;
    double alpha = 0.01;
    std::optional<double> maskW, maskH;
    /// A bare path: no backing rectangle.
    bool bare = false;
};

platform::Ref<Sprite9> newSprite9Image(const Sprite9Options& options);
platform::Ref<Sprite9> newSprite9Image(std::string_view path);

struct ThreePatchOptions {
    std::string imgPath;
    double width = 740, height = 128;
    double cornerWidth = 0, cornerHeight = 0;
};
/// Stretches in one direction (or both): outer bands keep their size.
platform::Ref<platform::Group> createThreePatchImgWithType(const ThreePatchOptions& options, platform::Parent parent);

/// A colour of the shade bar: an id, or 0-255 channels with an alpha (absent: opaque).
struct ShadeColour {
    std::variant<int, std::pair<Rgb, double>> value = 1011;
    ShadeColour() = default;
    ShadeColour(int id) : value(id) {}
    ShadeColour(Rgb rgb, double alpha = 1) : value(std::pair{rgb, alpha}) {}
};

struct ShadeBarOptions {
    double width = 0, height = 0;
    ShadeColour color1 = 1011;
    std::optional<ShadeColour> color2;
    /// 1: soft ends cut by a mask; 2: fading to both ends; 3: only the left half, fading leftwards; 4: the right.
    int shadeType = 2;
    std::optional<double> leftMaskX, rigthMaskX;
};
platform::Ref<platform::Group> createShadeBar(const ShadeBarOptions& options, platform::Parent parent);

struct ShadeWithLineOptions {
    ShadeBarOptions bar;
    bool notLineUp = false, notLineDown = false;
    double lineHeight = 2;
    ShadeColour lineColor = 313;
    double offY = 0;
    double alpha = 1;
};
platform::Ref<platform::Group> createShadeWithLine(const ShadeWithLineOptions& options, platform::Parent parent);

struct MaskLayerOptions {
    std::optional<double> x, y, width, height;  ///< absent: the whole content area
    double alpha = 0.7;
    Colour color = 1011;
    std::optional<platform::Parent> parent;
    /// Called when a touch ends on the layer. Without it the layer only blocks.
    std::function<void()> maskListener;
};
/// The full-screen rectangle behind dialogs: it swallows every touch and tap.
platform::Ref<platform::Rectangle> createMaskLayer(const MaskLayerOptions& options = {});

/// A group holding one picture, which `newImg` swaps.
class ChangeableImage : public platform::Group {
public:
    explicit ChangeableImage(platform::Stage& stage) : Group(stage) {}
    void newImg(const platform::Ref<platform::Object>& image);
};
platform::Ref<ChangeableImage> createChangeableImage(const platform::Ref<platform::Object>& image,
                                                     platform::Parent parent);

}  // namespace ost::toolkit::myUi
