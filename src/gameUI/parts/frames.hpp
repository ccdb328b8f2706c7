#pragma once
// The frame pieces of every screen: stretched frames described by a NinePatchSpec, the shade that fades upwards from
// a bottom edge, the gradient band with its two lines, the picture fitted to a height, the name on an ornamented
// plate, the framed and clipped light box, the castle name plate and the progress bar whose unfilled part is covered
// by a picture.
//
// Builders make their group on the stage unless a parent is given; the caller inserts and places it.

#include <optional>
#include <string>
#include <variant>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/myUiImage.hpp"

namespace ost::gameUI::gameUi {

/// A stretched frame: the left and right columns `cornerWidth` wide and the top and bottom rows `cornerHeight` high
/// keep their size; the rest stretches to `width` x `height`.
struct NinePatchSpec {
    std::string imgPath;  ///< required
    double cornerWidth = 0, cornerHeight = 0;
    std::optional<double> width, height;  ///< absent: the picture's own size
    bool isReverse = false;               ///< mirrored horizontally
};

/// The nine pieces centred on the group's origin, with `resetWidth` and `resetHeight`. A spec without a picture is a
/// programming fault (std::invalid_argument).
platform::Ref<toolkit::myUi::NinePatch> createNinePatchImgWithType(const NinePatchSpec& spec,
                                                                   std::optional<platform::Parent> parent = {});

struct ButtomShadeOptions {
    std::optional<double> x;      ///< centre; absent: `HALF_W`
    std::optional<double> y;      ///< the bottom edge; absent: `SCREEN_H` + `BOTTOM_MOVE_Y`
    std::optional<double> width;  ///< absent: `SCREEN_W`
    double height = 120;
    std::optional<toolkit::Colour> colorId;  ///< absent: opaque black
    /// A grey glow brightest towards the bottom-left corner instead of the fading fill.
    bool isLeft = false;
};

/// A rectangle that fades from transparent at its top edge to its colour at its bottom edge, standing on `y`. It goes
/// into `parent`; a parent that is gone gives a shade that is never shown. A shade hanging down from a top edge is
/// this one with a vertical scale of -1.
platform::Ref<platform::Rectangle> newButtomShade(platform::Parent parent, const ButtomShadeOptions& options = {});

struct GradientBgOptions {
    double width = 0, height = 0;  ///< required
    toolkit::Colour bgColor = 305;
    toolkit::Colour lineColor = 315;
    double lineHeight = 1;
    std::string imgPath;  ///< a picture for the two lines instead (the upper one turned by 180 degrees)
};

/// A band fading at both ends, centred on the origin, with a line along its top and bottom edges.
platform::Ref<platform::Group> createGradientBg(const GradientBgOptions& options,
                                                std::optional<platform::Parent> parent = {});

/// Resizes a picture to `height`, but never narrower than the screen; returns `SCREEN_H` / 1334, how much taller
/// than the design height the content area is.
double adaptImg(platform::Object& image, double height);

struct NameHaveBgOptions {
    std::string text;
    toolkit::Colour colorId = 1001;
    double size = 25;
    bool gradient = false;  ///< a vertical gradient from `color1` to `color2` instead of `colorId`
    toolkit::Colour color1 = 101, color2 = 102;
    double bgAlpha = 1;
    double bgWidth = 520;
};

/// A name on an ornamented plate.
class NameHaveBg : public platform::Group {
public:
    explicit NameHaveBg(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Text> txtName;
    platform::Ref<toolkit::myUi::NinePatch> nameBg;
    platform::Ref<platform::Image> ornamentTop, ornamentBottom;

    /// Shows `text` on a plate as wide as the text (at least 420), 20 higher than it, at full opacity; the ornaments
    /// stay where they are.
    void updateText(const std::string& text);
};
platform::Ref<NameHaveBg> createNameHaveBg(const NameHaveBgOptions& options,
                                           std::optional<platform::Parent> parent = {});

struct LightBoxOptions {
    double width = 522, height = 227;
    std::optional<double> x;  ///< absent: `HALF_W`
    double y = 0;
    platform::Ref<platform::Object> other_bg;  ///< the content
    std::optional<Vec2> otherBgPos;            ///< where the content sits inside the box
    bool isFront = false;                      ///< the inner frame goes behind the content
};
/// A framed box that clips the caller's content.
platform::Ref<platform::Group> createLightBox(const LightBoxOptions& options,
                                              std::optional<platform::Parent> parent = {});

struct BuildingNameOptions {
    std::string name;
};
/// A name on a plate 100 wider than the text (the chapter castles).
platform::Ref<platform::Group> createBuildingName(const BuildingNameOptions& options,
                                                  std::optional<platform::Parent> parent = {});

struct MaskProgressOptions {
    /// The bar: a picture path or a display object (required).
    std::variant<std::string, platform::Ref<platform::Object>> imgBar;
    std::string maskPath = "assets/unpack/other/mask/mask14.jpg";  ///< the cover
    double maskAnchorX = 1;
    std::string maskPath2 = "assets/unpack/other/mask/mask15.jpg";  ///< the bitmap mask that clips the whole bar
};

/// A progress bar whose unfilled part, from the right end, is covered by a picture.
class MaskProgress : public platform::Group {
public:
    explicit MaskProgress(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Image> mask;  ///< the cover
    double scale = 1;                     ///< the last fraction shown (0 for a fraction of 0 or less)

    /// 1 (or more) shows the whole bar, 0 (or less) covers all of it.
    void setBarScale(double fraction);
    /// The bar has no motion of its own.
    void play() {}

    void build(const MaskProgressOptions& options);

private:
    void cover(double width);
    MaskProgressOptions o_;
    Size bar_;
};
platform::Ref<MaskProgress> createMaskProgress(const MaskProgressOptions& options,
                                               std::optional<platform::Parent> parent = {});

}  // namespace ost::gameUI::gameUi
