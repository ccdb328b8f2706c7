/*
 * Builds the basic popup: a mask, and above it one content holder that carries the layout box,
 * title, bottom button and close button. createPopupBoxBg creates the box and runs build once;
 * createPopupBoxBgAdd then puts frame pictures behind the caller's content group and moves the
 * close button to suit them. Positions are reckoned from the centre with y growing downwards, from
 * bottom_bg's size and offsetY. Closing runs from onClose through the hide animation to
 * finishClose, with the back key off in between; closing_ marks that stretch.
 */
#include <stdexcept>

#include "frame/reLib.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUI/router/backKey.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kTitleSize = 28, kTitleBelowTop = 20;
constexpr std::string_view kTitlePlate = "assets/unpack/image9/image40.png";
constexpr double kTitlePlateCornerW = 120, kTitlePlateCornerH = 27, kTitlePlateExtra = 250, kTitlePlateHeight = 54;
constexpr double kOwnPlateBelowTop = 5;
constexpr double kBottomButtonAbove = 20, kBottomButtonArea = 1.1;
constexpr double kCloseScale = 0.75, kCloseArea = 110;
constexpr std::string_view kMiddlePanel = "assets/unpack/image9/base2.png";
constexpr std::string_view kPopupLine = "assets/unpack/other/line/line2.png";
constexpr double kPopupLineY = -45, kPopupLineScale = 0.97;
constexpr double kInnerFill = 321;

std::string framePicture(int number) { return "assets/unpack/image9/image" + std::to_string(number) + ".png"; }

// One nine-patch of a frame set. For a box of 740 by 374, a `less` of 10 gives a picture of 730 by
// 364, so 5 units stay free on each side.
struct Layer {
    std::string path;
    double corner, cornerH, less;  ///< corners and how much smaller than the box
};

/// The frame set of the options, innermost first.
std::vector<Layer> frameSet(const PopupBoxOptions& o) {
    // The first match wins: "info" beats an image type, which beats `customize`. The order inside
    // a set matters too, because addFrames takes the first layer for the inner area and the last
    // for the outer rim.
    if (o.newBgType == "info") return {{framePicture(3), 90, 90, 10}, {framePicture(151), 90, 90, 0}};
    if (o.imgType) return {{std::string(kMiddlePanel), 12, 12, 10}, {framePicture(int(*o.imgType)), 45, 45, 0}};
    if (o.customize)
        return {{framePicture(o.customizeType[0]), 12, 12, 10}, {framePicture(o.customizeType[1]), 54, 54, 0}};
    return {{framePicture(149), 18, 15, 10}, {framePicture(150), 80, 80, 30}, {framePicture(151), 90, 90, 0}};
}

}  // namespace

// Uses shared_from_this, so it needs a box already held by a shared pointer and cannot move into
// the constructor. The options stay in o_ because addFrames and the close path read them later.
void PopupBox::build(PopupBoxOptions options) {
    o_ = std::move(options);
    auto& u = ui();
    x = u.HALF_W(), y = u.HALF_H();
    // Created before otherBox so that it lies beneath it, and as a sibling rather than a child, so
    // the show and hide animations of otherBox leave the mask alone.
    if (!o_.isNotMask)
        maskLayer = toolkit::myUi::createMaskLayer({.x = 0,
                                                    .y = 0,
                                                    .width = u.SCREEN_W(),
                                                    .height = o_.maskHeight.value_or(u.SCREEN_H()),
                                                    .alpha = o_.maskAlpha,
                                                    .parent = platform::Parent(*this),
                                                    .maskListener = o_.maskListener});
    otherBox = platform::create<PopupContent>(platform::Parent(*this));
    otherBox->y = o_.otherBoxOffY;
    animations().applyShowPopup({.target = otherBox, .listener = [done = o_.moveIsComplete](const auto&) {
                                     if (done) done();
                                 }});
    // Without a parent in the options the box stays on the stage, where createPopupBoxBg created
    // it.
    if (auto* parent = o_.parent.get()) parent->insert(shared_from_this());
    // A close that the parent cut short still gives the back key back.
    onFinalize([this] {
        // finishClose clears closing_ before it removes the box, so an ordinary close does not
        // give the key back a second time here.
        if (closing_) enableBackKey();
    });
    // These calls set the drawing order: the layout box and the caller's content come first, then
    // the title, then the buttons on top.
    addLayoutBox();
    addTitle();
    addBottomButton();
    addCloseButton();
}

void PopupBox::addLayoutBox() {
    const auto& b = o_.bottom_bg;
    // A rectangle takes its size from bottom_bg, while a picture keeps its own. The title and both
    // buttons are still placed by bottom_bg's width and height, so with a picture those two have
    // to match it.
    Ref<platform::Object> box;
    if (b.bgType)
        box = platform::create<platform::Rectangle>(platform::Parent(otherBox), b.width, b.height);
    else if (!b.imgPath.empty())
        box = frame::newImage(platform::Parent(otherBox), b.imgPath);
    else
        throw std::invalid_argument("createPopupBoxBg: the layout box needs a kind or a picture");
    box->y = o_.offsetY;
    box->isVisible = b.isVisible;
    otherBox->bg = box;
    if (auto content = o_.other_bg.lock()) {
        otherBox->insert(content);
        content->x = 0, content->y = o_.offsetY;
    }
}

void PopupBox::addTitle() {
    // Upper edge of the layout box: with a height of 374 and offsetY 0 it is -187, which puts a
    // caller's plate at -182 and the standard title at -167.
    const double top = o_.offsetY - o_.bottom_bg.height / 2;
    if (auto plate = o_.titleBg.lock()) {
        otherBox->insert(plate);
        plate->x = 0, plate->y = top + kOwnPlateBelowTop;
        if (!o_.title) return;
        const double ty = top + o_.title_offsetY;
        if (o_.isStroke) {
            // Without stroke options a stroked title is left out and the caller's plate stands
            // alone.
            if (!o_.strokeOptions) return;
            const auto& s = *o_.strokeOptions;
            auto t = toolkit::myUi::strokeText({.str = *o_.title,
                                                .size = s.size,
                                                .gradient = s.isGradient,
                                                .gradientColor1 = s.gradientColor1,
                                                .gradientColor2 = s.gradientColor2},
                                               platform::Parent(otherBox));
            t->x = o_.title_offsetX, t->y = ty;
        } else {
            toolkit::common::createText(platform::Parent(otherBox), *o_.title, o_.title_offsetX, ty, kTitleSize);
        }
        return;
    }
    // From here on the standard plate is used. It appears just with a title, and title_offsetY has
    // no effect on it.
    if (!o_.title) return;
    const double ty = top + kTitleBelowTop;
    auto plate = createNinePatchImgWithType({.imgPath = std::string(kTitlePlate),
                                             .cornerWidth = kTitlePlateCornerW,
                                             .cornerHeight = kTitlePlateCornerH,
                                             .height = kTitlePlateHeight},
                                            platform::Parent(otherBox));
    auto text = toolkit::common::createText(platform::Parent(otherBox), *o_.title, o_.title_offsetX, ty, kTitleSize);
    // The plate is created before the text so that it lies beneath, but its width depends on the
    // text, hence the later resize: words 200 wide get a plate of 450.
    plate->resetWidth(text->width() + kTitlePlateExtra);
    plate->x = o_.title_offsetX, plate->y = ty;
}

void PopupBox::addBottomButton() {
    if (!o_.btnText) return;
    // Lower edge of the layout box. The button hangs from its own lower edge (anchorY 1), so a
    // height of 374 puts that edge at 187 - 20 = 167, before btnOffY.
    const double bottom = o_.offsetY + o_.bottom_bg.height / 2;
    btnBottom =
        toolkit::myWidget::newButton({.parent = otherBox,
                                      .default_ = "assets/unpack/button/btn" + std::to_string(o_.btnBottomId) + ".png",
                                      .anchorY = 1,
                                      .x = o_.btnOffX,
                                      .y = bottom - kBottomButtonAbove + o_.btnOffY,
                                      .areaScale = kBottomButtonArea,
                                      .spriteType = o_.spriteType,
                                      .text = *o_.btnText,
                                      .fontSize = kTitleSize,
                                      .onRelease = [listener = o_.btnListener] {
                                          // The button does not close the popup; a listener that
                                          // wants that has to call onClose itself.
                                          if (listener) listener();
                                      }});
}

void PopupBox::addCloseButton() {
    if (o_.btnClose == BtnClose::none || o_.noCloseBtn) return;
    auto face = getButtonImage({.action = "close", .color = FaceColor::red, .scale = kCloseScale});
    // Kept for placeClose, which needs the face's size to line up its outer edges.
    otherBox->imgSize = face->size();
    const Ref<PopupBox> self(std::static_pointer_cast<PopupBox>(shared_from_this()));
    otherBox->btnClose = toolkit::myWidget::newButton({.parent = otherBox,
                                                       .default_ = face,
                                                       .x = o_.bottom_bg.width / 2 - o_.btnCloseOffX,
                                                       .y = o_.offsetY - o_.bottom_bg.height / 2 + o_.btnCloseOffY,
                                                       .bounds = toolkit::myWidget::Bounds{kCloseArea, kCloseArea},
                                                       .onRelease = [self, delegate = o_.closeDelegate] {
                                                           // A delegate decides whether and when to close: it
                                                           // receives the function and may call it later, so
                                                           // the box is looked up again at that moment.
                                                           const auto close = [self] {
                                                               if (auto* box = self.get()) box->onClose();
                                                           };
                                                           if (delegate)
                                                               delegate(close);
                                                           else
                                                               close();
                                                       }});
}

// Moves the close button so that its face reaches `rightOut` beyond the right edge of the layout
// box and `topOut` above the top edge. For a width of 740, a face 60 wide and rightOut 6, x is 370
// + 6 - 30 = 346. Does nothing when the popup has no close button.
void PopupBox::placeClose(double rightOut, double topOut) {
    auto* button = otherBox->btnClose.get();
    if (!button) return;
    const Size face = otherBox->imgSize;
    button->x = o_.bottom_bg.width / 2 + rightOut - face.width / 2;
    button->y = o_.offsetY - o_.bottom_bg.height / 2 - topOut + face.height / 2;
}

void PopupBox::onClose() {
    // A second call during the hide animation must not start another one, or the listener would
    // run twice and the back key would be switched twice.
    if (closing_ || !exists()) return;
    closing_ = true;
    ui().back().disableBack();
    // With the content holder already gone there is nothing to animate, so the close finishes at
    // once.
    if (!otherBox) return finishClose();
    const Ref<PopupBox> self(std::static_pointer_cast<PopupBox>(shared_from_this()));
    // The box may be removed before the animation ends. Then this does nothing, closeListener does
    // not run, and the finalizer set in build restores the back key.
    animations().applyHidePopup({.target = otherBox, .finishListener = [self] {
                                     if (auto* box = self.get()) box->finishClose();
                                 }});
}

void PopupBox::finishClose() {
    closing_ = false;
    ui().back().enableBack();
    // Runs while the box still exists, so the listener can read its members; the removal comes
    // last.
    if (o_.closeListener) o_.closeListener();
    removeSelf();
}

Ref<PopupBox> createPopupBoxBg(PopupBoxOptions options) {
    auto box = platform::create<PopupBox>(ui().stage());
    box->build(std::move(options));
    return box;
}

void PopupBox::addFrames() {
    auto content = o_.other_bg.as<Group>();
    // Frames go into the caller's group, not into otherBox, so they stay beneath the title and the
    // buttons.
    if (!content) return;
    const double w = o_.bottom_bg.width, h = o_.bottom_bg.height;
    int at = 1;
    for (const auto& layer : frameSet(o_)) {
        auto patch = createNinePatchImgWithType({.imgPath = layer.path,
                                                 .cornerWidth = layer.corner,
                                                 .cornerHeight = layer.cornerH,
                                                 .width = w - layer.less,
                                                 .height = h - layer.less},
                                                platform::Parent(content));
        // The patch was appended on top of the caller's content; inserting it at a low index moves
        // it behind. The standard set takes places 1 to 3 and the mask below takes 4.
        content->insert(at++, patch.lock());
        tBox.push_back(patch);
    }
    if (o_.imgType) toolkit::common::setFillColor(*tBox.front(), toolkit::Colour(int(kInnerFill)));
    // These two frame sets reach past the layout box, so the close button shifts outwards with
    // them; the others keep the place from addCloseButton.
    if (o_.imgType == ImgType::popup)
        placeClose(6, 12);
    else if (!o_.imgType && !o_.customize && o_.newBgType != "info")
        placeClose(3, 7);
    // A clipping area 10 units inside the innermost frame on each side: a frame of 730 by 364
    // gives 710 by 344.
    const Size inner = tBox.front()->targetSize();
    mask = platform::create<platform::Container>(platform::Parent(content), inner.width - 20, inner.height - 20);
    content->insert(at++, mask.lock());
    if (o_.other_middle_bg) {
        auto panel = createNinePatchImgWithType({.imgPath = std::string(kMiddlePanel),
                                                 .cornerWidth = 12,
                                                 .cornerHeight = 12,
                                                 .width = o_.other_middle_bg->width,
                                                 .height = o_.other_middle_bg->height},
                                                platform::Parent(content));
        toolkit::common::setFillColor(*panel, o_.middleBgColor);
        panel->alpha = o_.middleBgAlpha;
        if (o_.middle_bg_offset) panel->x = o_.middle_bg_offset->x, panel->y = o_.middle_bg_offset->y;
        content->insert(at++, panel.lock());
    }
    if (o_.isExtraBg) addExtraArea(*content);
    if (o_.isLine) {
        auto line = frame::newImage(platform::Parent(content), kPopupLine);
        line->y = kPopupLineY + o_.lineOffsetY;
        line->xScale = kPopupLineScale;
        content->insert(at++, line.lock());
    }
}

void PopupBox::addExtraArea(Group& content) {
    container = platform::create<platform::Container>(platform::Parent(content), o_.extraBgWidth, o_.extraBgHeight);
    // Sets the top edge 5 units below the top of the box: height 374 and an area 100 high give
    // -187 + 5 + 50 = -132. offsetY is left out because the content group already carries it.
    container->y = -o_.bottom_bg.height / 2 + 5 + o_.extraBgHeight / 2;
    // Directly beneath the outermost frame layer, above the inner ones.
    content.insert(tBox.back()->index(), container.lock());
    if (o_.extraBgPath) {
        auto picture = frame::newImage(platform::Parent(container), *o_.extraBgPath);
        picture->y = o_.extraBgY;
        if (o_.extraBgWidth > 0) picture->xScale = picture->yScale = picture->width() / o_.extraBgWidth;
        if (o_.isExtraBgBlur) toolkit::common::createBlurGaussianBg({.object = picture, .blurSize = 15, .sigma = 5});
    }
    // Inserted after the picture, so the caller's extra group is drawn above it.
    if (auto extra = o_.gExtra.lock()) {
        container->insert(extra);
        gExtra = o_.gExtra;
    }
}

Ref<PopupBox> createPopupBoxBgAdd(PopupBoxOptions options) {
    // Checked before anything is created, so a wrong call leaves no half-built popup on the stage.
    if (!options.other_bg.as<Group>())
        throw std::invalid_argument("createPopupBoxBgAdd: the content group is required");
    auto box = createPopupBoxBg(std::move(options));
    // Has to follow build, which creates the close button that addFrames moves.
    box->addFrames();
    return box;
}

}  // namespace ost::gameUI::gameUi
