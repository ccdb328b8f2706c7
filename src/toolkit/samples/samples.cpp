#include "toolkit/samples/samples.hpp"

#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/slider.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::samples {

using platform::Group;
using platform::Ref;

namespace {

Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// A dark wooden ground, so that light texts and gold frames read as they will on the screens.
void ground(Group& screen) {
    auto bg = platform::create<platform::Rectangle>(platform::Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
}

void caption(Group& screen, const std::string& text, double y) {
    txtWgt::newText(
        {.parent = self(screen), .text = text, .x = 40, .y = y, .fontSize = 24, .anchorX = 0, .color = 315});
}

}  // namespace

const std::vector<Sample>& all() {
    static const std::vector<Sample> list{
        {"toolkit.buttons", sampleButtons},   {"toolkit.texts", sampleTexts},
        {"toolkit.richText", sampleRichText}, {"toolkit.pictures", samplePictures},
        {"toolkit.messages", sampleMessages}, {"toolkit.slider", sampleSlider},
    };
    return list;
}

void sampleButtons(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, "Buttons", 80);
    myWidget::newButton({.parent = s, .default_ = myWidget::kBtn2, .x = 200, .y = 200, .text = "Claim"});
    myWidget::newButton({.parent = s, .default_ = myWidget::kBtn4, .x = 520, .y = 200, .text = "Recruit ministers"});
    auto grey = myWidget::newButton({.parent = s, .default_ = myWidget::kBtn2, .x = 200, .y = 320, .text = "Locked"});
    grey->setGray(true);
    myWidget::newButton({.parent = s,
                         .default_ = myWidget::kBtn43,
                         .x = 520,
                         .y = 320,
                         .expand = "assets/unpack/button/combination/reward.png",
                         .text = "1,200"});
    myWidget::newButton({.parent = s,
                         .default_ = "assets/unpack/button/btn9.png",
                         .width = 300.0,
                         .x = 375,
                         .y = 460,
                         .text = "A stretched plate",
                         .isStroke = true});
    myWidget::newButton({.parent = s, .default_ = myWidget::kBtn2, .x = 375, .y = 580, .text = "3", .ItemId = 1});
    auto dot = common::createHint({.initShow = true}, platform::Parent(s));
    dot->x = 375 + 96 - 37, dot->y = 580 - 33 + 37;
}

void sampleTexts(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, "Text widgets", 80);
    txtWgt::newText({.parent = s, .text = "A plain text in colour 1005", .x = 375, .y = 160, .color = 1005});
    txtWgt::newText({.parent = s, .text = "Shrunk to fit a box of 300 points, however long", .x = 375, .y = 220})
        .setAdapt({.width = 300});
    txtWgt::newStrokeText({.parent = s, .text = "Outlined title", .x = 375, .y = 300, .fontSize = 40});
    txtWgt::newLineText({.parent = s, .text = "An underlined link", .x = 375, .y = 380, .color = 1017});
    myUi::embossText({.text = "Embossed", .fontSize = 44, .textColor = 1005}, platform::Parent(s))->x = 375;
    screen.child(screen.numChildren())->y = 460;
    myUi::multipleStrokeText({.text = {.str = "An outlined text over several lines, each in its own outline copy",
                                       .size = 26,
                                       .width = 500}},
                             platform::Parent(s))
        ->x = 375;
    screen.child(screen.numChildren())->y = 540;
    auto mul = myUi::mulColorText({.strs = {"Silver ", "12,000", " / ", "50,000"}, .colors = {1, 1005, 1, 1006}},
                                  platform::Parent(s));
    mul->x = 40, mul->y = 700;
    auto vertical =
        myUi::verticalText({.str = "天下太平", .colorId = 1005, .fontSize = 32, .intervalY = 36}, platform::Parent(s));
    vertical->x = 680, vertical->y = 640;
    auto typewriter = myUi::createTxtShow(
        {.text = "The minister bows: your decree has reached every province.", .width = 500, .colorId = 1},
        platform::Parent(s));
    typewriter->x = 40, typewriter->y = 820;
}

void sampleRichText(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, "Rich text", 80);
    txtWgt::newMulColorText(
        {.parent = s,
         .text = "Minister #name# has gathered #num# silver. Read the &court rules& or #rule# before you decide.",
         .x = 375,
         .y = 220,
         .width = 600,
         .tValue = {{"name", {.text = "Li Wei", .fontFamily = txtWgtUtils::RichStyle{.color = Colour(1005)}}},
                    {"num", {.text = "12,000", .fontFamily = txtWgtUtils::RichStyle{.color1 = Colour(1005)}}},
                    {"rule", {.text = "ask the chancellor", .fontFamily = txtWgtUtils::RichStyle{.txtLine = true}}}},
         .tSpecial = {.color = Colour(1006)},
         .row = 4});
    txtWgt::newMulColorText({.parent = s,
                             .text = "A one-line text that is too wide for its width shrinks until it fits",
                             .x = 375,
                             .y = 420,
                             .width = 400});
}

void samplePictures(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, "Nine-patch frames, shades and masks", 80);
    auto panel = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image19.png",
                                                    .cornerWidth = 50.0,
                                                    .cornerHeight = 54.0,
                                                    .width = 600.0,
                                                    .height = 260.0},
                                                   platform::Parent(s));
    panel->x = 375, panel->y = 280;
    auto frame = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image6.png",
                                                    .cornerWidth = 46.0,
                                                    .cornerHeight = 46.0,
                                                    .width = 620.0,
                                                    .height = 280.0},
                                                   platform::Parent(s));
    frame->x = 375, frame->y = 280;
    auto plate = myUi::newSprite9Image({.path = "assets/unpack/image9/image9.png",
                                        .group = platform::Parent(s),
                                        .width = 220.0,
                                        .height = 60.0,
                                        .x = 375,
                                        .y = 520});
    (void)plate;
    myUi::createShadeWithLine({.bar = {.width = 700, .height = 60, .color1 = 1011}, .lineColor = 111},
                              platform::Parent(s))
        ->y = 640;
    screen.child(screen.numChildren())->x = 375;
    auto three = myUi::createThreePatchImgWithType(
        {.imgPath = "assets/unpack/image9/image41.png", .width = 600, .height = 60, .cornerWidth = 20},
        platform::Parent(s));
    three->x = 375, three->y = 760;
}

void sampleMessages(Group& screen) {
    ground(screen);
    caption(screen, "Messages", 80);
    common::promptConfirm({.tips = "Spend 200 gold to hurry the construction of the granary?"});
}

void sampleSlider(Group& screen) {
    ground(screen);
    caption(screen, "Quantity slider", 80);
    common::createMySlider({.x = 375, .y = 300, .needNumAndBg = true, .maxValue = 50, .needValue = 30},
                           platform::Parent(screen));
    common::prompt("Bought 12 bundles of grain");
}

}  // namespace ost::toolkit::samples
