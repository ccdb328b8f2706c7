#include "gameUI/samples/guideSamples.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "gameUI/guide/storyUnlock.hpp"
#include "gameUI/parts/frames.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Parent;
using toolkit::ui;

namespace {

// The three levy buttons where the levy view puts them, so that the holes fall on real controls.
void levyButtons(Group& screen) {
    auto bg = frame::newImage(Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    gameUi::adaptImg(*bg, ui().SCREEN_H());
    auto view = platform::create<Group>(Parent(screen));
    const auto& layout = ui().client().layout();
    auto area = frame::newImage(Parent(view), "assets/unpack/bg/manageAssets.png");
    // Sets the picture's lower edge `BOTTOM_MOVE_Y` above the screen's end. With a screen of 1400,
    // a margin of 100 and a height of 600, the centre is 1000 and the edge 1300.
    area->x = ui().HALF_W(), area->y = layout.SCREEN_H - layout.BOTTOM_MOVE_Y - area->height() / 2;
    // Measured from the centre of the area picture. `kind` runs from 1 because it also names the
    // image file, hence the `kind - 1`.
    const Vec2 offsets[3] = {{-100, -130}, {100, -200}, {130, 60}};
    for (int kind = 1; kind <= 3; ++kind)
        toolkit::myWidget::newButton({.parent = view,
                                      .default_ = fmt::format("assets/unpack/system/home/{}.png", kind),
                                      .x = area->x + offsets[kind - 1].x,
                                      .y = area->y + offsets[kind - 1].y,
                                      .defaultScale = 0.5});
    // The levy view mirrors itself on right-to-left screens, and the guide's holes follow it.
    frame::reverseUI::reverseUI(*view);
}

// `index` counts from 1, so 3 draws element 2 of the chain; it must not be below 1.
void record(Group& screen, std::int64_t index) {
    levyButtons(screen);
    auto* chain = ui().client().mod<guide::GuideTable>().chain("noviceGuide", "collectGuide");
    // With no chain, or one too short, the sample shows just the buttons.
    if (!chain || index > static_cast<std::int64_t>(chain->size())) return;
    auto layer = platform::create<Group>(Parent(screen));
    guide::drawStep(*layer, (*chain)[static_cast<std::size_t>(index - 1)], {});
}

void firstLevy(Group& screen) { record(screen, 3); }
void thirdLevy(Group& screen) { record(screen, 5); }
void explanation(Group& screen) { record(screen, 2); }

// The visit tutorial as the main map starts it when visits unlock.
void visitTutorial(Group& screen) {
    auto bg = frame::newImage(Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    gameUi::adaptImg(*bg, ui().SCREEN_H());
    // The positions are mirrored by hand here: on a screen 750 wide the finger goes from x 300 to
    // 450.
    const bool rtl = frame::reverseUI::getIsReverse();
    storyUnlock::unlockVisit(
        {.gParent = platform::Ref<Group>(std::static_pointer_cast<Group>(screen.shared_from_this())),
         .circleX = rtl ? 100.0 : -100.0,
         .circleY = ui().HALF_H() - 487,
         .circleScale = {3, 3},
         .fingerXY = {rtl ? ui().SCREEN_W() - 300 : 300, ui().SCREEN_H() - 500},
         .width = 200,
         .height = 200,
         .label = std::string(ui().langFile("FindScene_Title"))});
}

}  // namespace

const std::vector<toolkit::samples::Sample>& guideSamples() {
    // None of these use `mirrored`, since the builders handle the direction themselves.
    static const std::vector<toolkit::samples::Sample> list{{"guide.levyHole", firstLevy},
                                                            {"guide.richBubble", thirdLevy},
                                                            {"guide.tapRecord", explanation},
                                                            {storyUnlock::kName, visitTutorial}};
    return list;
}

}  // namespace ost::gameUI::samples
