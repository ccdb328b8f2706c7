#pragma once
// Button faces: a frame picture chosen by kind and colour with an action icon in front of it. Every close and back
// button of the game is made on a face whose `isClose` is set, which makes the toolkit Button answer the device back
// key while it exists.
//
//     newButton({.parent = top, .default_ = getButtonImage({.action = "close", .color = FaceColor::red, .scale = 0.7}),
//                .onRelease = [this] { close(); }});

#include <optional>
#include <string>
#include <variant>

#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

inline constexpr std::string_view kFaceIconDir = "assets/unpack/button/combination/";
inline constexpr std::string_view kFramedFace = "assets/unpack/button/btn10_7.png";

/// The frame kind of a face.
enum class FaceTyp {
    colour = 1,  ///< a coloured frame chosen by `color`
    plain = 2,   ///< "btn1"
    small = 3,   ///< "btn5", also for any kind not listed here
    wide = 4,    ///< "btn11"
};

/// The colours of the coloured frame, numbered as their pictures ("btn10_" + number).
enum class FaceColor { gold = 1, green = 2, purple = 3, purple_right = 4, red = 5, yellow = 6 };

/// The icon: the name of a picture of the face icons, or a display object used as it is.
using FaceAction = std::variant<std::string, platform::Ref<platform::Object>>;

struct ButtonImageOptions {
    FaceAction action = std::string("back");
    /// The framed style: the frame "btn10_7" with the icon to its left; `typ` and `color` are not used.
    bool isFrame = false;
    FaceTyp typ = FaceTyp::colour;
    FaceColor color = FaceColor::green;
    /// A display object used as the frame instead of a picture.
    platform::Ref<platform::Object> gBg;
    double scale = 1;
    std::optional<double> actionScale;  ///< absent: `scale`
};

/// The frame, then the icon in front of it.
class ButtonFace : public platform::Group {
public:
    explicit ButtonFace(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> frame, icon;

    /// True for the "close" and "back" faces: a Button made on the face answers the back key. A caller that must
    /// not register clears it before making the Button.
    bool isClose();
    void setIsClose(bool close);
};

/// The frame picture of a kind and colour.
std::string buttonFramePath(FaceTyp typ, FaceColor color);

/// Builds a face on the stage, for the caller (usually a Button) to take.
platform::Ref<ButtonFace> getButtonImage(const ButtonImageOptions& options);

}  // namespace ost::gameUI::gameUi
