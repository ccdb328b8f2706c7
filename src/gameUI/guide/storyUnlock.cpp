#include "gameUI/guide/storyUnlock.hpp"

#include <algorithm>

#include "frame/tools/reverseUI.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::storyUnlock {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {
// The line sits this far above the spotlight.
constexpr double kLineAbove = 230;
constexpr const char* kLineKey = "StoryUnlock_Txt_Visit";
// The plate looks like a map plate, and reaches far enough to either side of the spotlight's centre to hide one
// there however it bobs (15 down from its rest).
constexpr const char* kPlate = "assets/unpack/image9/image49.png";
constexpr double kPlateSize = 25, kPlateHalfWidth = 130, kPlateHeight = 66, kPlateDrop = 6;
constexpr double kPlateCornerW = 50, kPlateCornerH = 23.5;
// The plate lies in the middle of the spotlight, and its words end just before the finger's point: the hand reaches
// down and away from the point, and would hide words past it.
constexpr double kWordsBeforeFinger = 10, kWordsEndPad = 25;

/// The place's plate, its middle at the spotlight's centre x and its words just before the finger's point at x
/// `finger`, on the finger's row y; the layer shows it unmirrored.
void addPlate(platform::Group& layer, const std::string& label, double x, double finger, double y) {
    auto plate = platform::create<Group>(Parent(layer));
    plate->name = "storyUnlockPlate";
    plate->x = x, plate->y = y + kPlateDrop;
    // As the step's own drawing, the plate turns its texts back where the layout is mirrored; its x then counts
    // the other way, so the offsets below are turned with it to stand where they do on an unmirrored screen.
    const bool rtl = frame::reverseUI::getIsReverse();
    const double side = rtl ? -1 : 1;
    auto text = toolkit::common::createText(Parent(*plate), label, 0, 0, kPlateSize, 1);
    const double words = finger - kWordsBeforeFinger - text->width() / 2;
    const double half = std::max(kPlateHalfWidth, std::abs(words) + text->width() / 2 + kWordsEndPad);
    text->x = side * words;
    auto frame = toolkit::myUi::createRegularNinePatchImage({.imgPath = kPlate,
                                                             .cornerWidth = kPlateCornerW,
                                                             .cornerHeight = kPlateCornerH,
                                                             .width = 2 * half,
                                                             .height = kPlateHeight},
                                                            Parent(*plate));
    frame->toBack();
    if (rtl) frame::reverseUI::reverseUI(*plate, true);
}
}  // namespace

Ref<Group> unlockVisit(UnlockVisitOptions o) {
    auto* parent = o.gParent.get();
    if (!parent) return {};
    // The guide's drawing works in the unmirrored frame and mirrors the step itself.
    const bool rtl = frame::reverseUI::getIsReverse();
    const double cx = rtl ? ui().HALF_W() - o.circleX : ui().HALF_W() + o.circleX;
    const double cy = ui().HALF_H() + o.circleY;
    const double fingerX = rtl ? ui().SCREEN_W() - o.fingerXY.x : o.fingerXY.x;

    auto layer = platform::create<Group>(Parent(*parent));
    layer->name = kName;
    // Under a host that is mirrored already (the map) the layer turns the host's mirroring back, or the step's own
    // would turn its line back to front; its x then counts from the other edge, so that nothing moves on the screen.
    const bool hostMirrored = frame::reverseUI::mirroredAbove(*layer);
    if (hostMirrored) frame::reverseUI::reverseUI(*layer);
    const auto inLayer = [hostMirrored](double x) { return hostMirrored ? ui().SCREEN_W() - x : x; };
    // Where a point of the step stands in the layer, once the step has mirrored itself: what is laid beside the step
    // (the target, the plate) stands there to meet the hole and the finger.
    const auto besideStep = [&](double x) { return inLayer(rtl ? ui().SCREEN_W() - x : x); };
    // Beneath the step, the spotlight's own target: the tap that falls through the hole ends the tutorial.
    auto target = platform::create<platform::Rectangle>(Parent(*layer), o.width, o.height);
    target->x = besideStep(cx), target->y = cy;
    target->setFillColor({0, 0, 0, 0.01});
    const Ref<Group> self = layer;
    target->addTap([self, end = o.endListener](const platform::TapEvent&) {
        self.remove();
        if (end) end();
        return true;
    });
    target->addTouch([](const platform::TouchEvent&) { return true; });

    if (!o.label.empty()) addPlate(*layer, o.label, besideStep(cx), fingerX - cx, o.fingerXY.y);

    guide::GuideStep step{
        .rect = std::vector<double>{inLayer(cx), cy, o.width, o.height},
        .circle = true,
        .circleScale = o.circleScale,
        .txt = guide::GuideText{.text = std::string(ui().langFile(kLineKey)), .x = ui().HALF_W(), .y = cy - kLineAbove},
        .fingerXY = Vec2{inLayer(fingerX), o.fingerXY.y}};
    guide::drawStep(*layer, step, {});
    return layer;
}

}  // namespace ost::gameUI::storyUnlock
