/*
 * Puts together button faces: getButtonImage() makes the group, adds the frame and then the icon,
 * scales and places both, and marks the face as closing or not. The order of adding decides what
 * is drawn in front, so makeFrame() must run before makeIcon().
 */
#include "gameUI/icons/buttonImage.hpp"

#include "frame/reLib.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {

// The framed style carries its icon to the left of the label space.
constexpr Vec2 kFramedIconPos{-90, -10};

platform::Ref<platform::Object> makeFrame(const ButtonImageOptions& o, ButtonFace& face) {
    // A given object is itself put into the face, and getButtonImage() then overwrites its scale
    // and position.
    if (o.gBg) {
        face.insert(o.gBg.lock());
        return o.gBg;
    }
    const std::string path = o.isFrame ? std::string(kFramedFace) : buttonFramePath(o.typ, o.color);
    auto image = frame::newImage(platform::Parent(face), path);
    image->name = path;
    return image;
}

platform::Ref<platform::Object> makeIcon(const FaceAction& action, ButtonFace& face) {
    if (const auto* object = std::get_if<platform::Ref<platform::Object>>(&action)) {
        if (auto shared = object->lock()) face.insert(shared);
        return *object;
    }
    const auto& name = std::get<std::string>(action);
    const std::string path = std::string(kFaceIconDir) + name + ".png";
    auto image = frame::newImage(platform::Parent(face), path);
    image->name = path;
    return image;
}

// Decided by the icon's name alone: a display object used as the icon never closes, and the
// default action, back, does.
bool closesView(const FaceAction& action) {
    const auto* name = std::get_if<std::string>(&action);
    return name && (*name == "close" || *name == "back");
}

}  // namespace

bool ButtonFace::isClose() { return toolkit::myWidget::isClose(*this); }
void ButtonFace::setIsClose(bool close) { toolkit::myWidget::setIsClose(*this, close); }

std::string buttonFramePath(FaceTyp typ, FaceColor color) {
    switch (typ) {
        case FaceTyp::colour:
            // The number of the enum is part of the file name: red, 5, gives btn10_5.png, so
            // renumbering FaceColor changes pictures.
            return "assets/unpack/button/btn10_" + std::to_string(int(color)) + ".png";
        case FaceTyp::plain:
            return "assets/unpack/button/btn1.png";
        case FaceTyp::wide:
            return "assets/unpack/button/btn11.png";
        case FaceTyp::small:
            break;
    }
    return "assets/unpack/button/btn5.png";
}

platform::Ref<ButtonFace> getButtonImage(const ButtonImageOptions& o) {
    auto face = platform::create<ButtonFace>(toolkit::ui().stage());
    auto frame = makeFrame(o, *face);
    frame->xScale = frame->yScale = o.scale;
    auto icon = makeIcon(o.action, *face);
    // Without its own scale the icon follows the frame: scale 0.7 gives both 0.7.
    const double iconScale = o.actionScale.value_or(o.scale);
    icon->xScale = icon->yScale = iconScale;
    frame->x = frame->y = 0;
    if (o.isFrame)
        icon->x = kFramedIconPos.x, icon->y = kFramedIconPos.y;
    else
        icon->x = icon->y = 0;
    face->frame = frame;
    face->icon = icon;
    face->setIsClose(closesView(o.action));
    return face;
}

}  // namespace ost::gameUI::gameUi
