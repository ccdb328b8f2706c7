/*
 * Builds the basic widget screens (buttons, texts, rich text, pictures, messages, banner, slider)
 * and puts together the catalogue's combined list. all() starts with these seven and appends
 * effectSamples() and then ambientSamples(); views() and widgetSamples() keep lists of their own
 * that are not joined here. Each builder calls ground() before anything else, then caption(), then
 * places its widgets at fixed coordinates, mostly around x = 375. What a sample raises outside its
 * own group, such as a confirm box, a banner or a toast, it must take away again through
 * onFinalize, because removing the screen would not reach it.
 */
#include "toolkit/samples/samples.hpp"

#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/samples/ambientSamples.hpp"
#include "toolkit/samples/effectSamples.hpp"
#include "toolkit/shader/roundedRect.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/slider.hpp"
#include "toolkit/ui/textLink.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::samples {

using platform::Group;
using platform::Ref;

namespace {

std::string tr(std::string_view key) { return ui().langFile(key); }

// Gives the shared handle that the .parent options ask for. The group must already be held by a
// shared pointer, or shared_from_this() throws.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// A dark wooden ground, so that light texts and gold frames read as they will on the screens.
void ground(Group& screen) {
    // Added first so that it lies under all later children. The builders call this before creating
    // any widget, and the mirroring is applied to the group itself, so it also covers what is
    // added afterwards.
    auto bg = platform::create<platform::Rectangle>(platform::Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
    // A screen reads from right to left in Arabic: mirrored whole, its texts flipped back where they are made.
    frame::reverseUI::reverseUI(screen, false, ui().isReverse(), ui().SCREEN_W());
}

void caption(Group& screen, const std::string& text, double y) {
    txtWgt::newText(
        {.parent = self(screen), .text = text, .x = 40, .y = y, .fontSize = 24, .anchorX = 0, .color = 315});
}

}  // namespace

const std::vector<Sample>& all() {
    // The lambda runs once, on the first call. Since effectSamples() and ambientSamples() also
    // keep their lists in function-local statics, each is ready when asked for, and no order of
    // static initialisation between source files comes into play.
    static const std::vector<Sample> list = [] {
        std::vector<Sample> l{
            {"toolkit.buttons", sampleButtons},   {"toolkit.texts", sampleTexts},
            {"toolkit.richText", sampleRichText}, {"toolkit.pictures", samplePictures},
            {"toolkit.messages", sampleMessages}, {"toolkit.banner", sampleBanner},
            {"toolkit.slider", sampleSlider},
        };
        // effectSamples() is called twice, once for each end of the range. That works only because
        // it returns a reference to one lasting vector; if it returned by value, the two iterators
        // would belong to different vectors.
        l.insert(l.end(), effectSamples().begin(), effectSamples().end());
        l.insert(l.end(), ambientSamples().begin(), ambientSamples().end());
        return l;
    }();
    return list;
}

void sampleButtons(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_Buttons"), 80);
    myWidget::newButton(
        {.parent = s, .default_ = myWidget::kBtn2, .x = 200, .y = 200, .text = tr("Toolkit_Sample_Btn_Claim")});
    myWidget::newButton(
        {.parent = s, .default_ = myWidget::kBtn4, .x = 520, .y = 200, .text = tr("Toolkit_Sample_Btn_Recruit")});
    // The handle is kept because greying is a separate step on the finished button.
    auto grey = myWidget::newButton(
        {.parent = s, .default_ = myWidget::kBtn2, .x = 200, .y = 320, .text = tr("Toolkit_Sample_Btn_Locked")});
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
                         .text = tr("Toolkit_Sample_Btn_Plate"),
                         .isStroke = true});
    myWidget::newButton({.parent = s, .default_ = myWidget::kBtn4, .x = 375, .y = 580, .text = "3", .ItemId = 1});
    // The dot is a child of the screen and not of the button, so it does not follow when the
    // button moves. Its place is worked out from the button's own 375 and 580: 375 + 96 - 37 = 434
    // and 580 - 33 + 37 = 584. Change those two numbers together with the button's. Being created
    // after the button, it is drawn over it.
    auto dot = common::createHint({.initShow = true}, platform::Parent(s));
    dot->x = 375 + 96 - 37, dot->y = 580 - 33 + 37;
}

void sampleTexts(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_Texts"), 80);
    txtWgt::newText({.parent = s, .text = tr("Toolkit_Sample_Text_Plain"), .x = 375, .y = 160, .color = 1005});
    txtWgt::newText({.parent = s, .text = tr("Toolkit_Sample_Text_Shrunk"), .x = 375, .y = 220})
        .setAdapt({.width = 300});
    txtWgt::newStrokeText(
        {.parent = s, .text = tr("Toolkit_Sample_Text_Outlined"), .x = 375, .y = 300, .fontSize = 40});
    txtWgt::newLineText({.parent = s, .text = tr("Toolkit_Sample_Text_Link"), .x = 375, .y = 380, .color = 1017});
    // The returned handle is a temporary and serves for one assignment only, here x; the line
    // after it has to find the object again to set y.
    myUi::embossText({.text = tr("Toolkit_Sample_Text_Embossed"), .fontSize = 44, .textColor = 1005},
                     platform::Parent(s))
        ->x = 375;
    // Children are counted from 1, so child(numChildren()) is the one added last: with seven
    // children it is child(7). This reaches the embossed text only while nothing is added to the
    // screen between the two statements.
    screen.child(screen.numChildren())->y = 460;
    myUi::multipleStrokeText(
        {.text = {.str = tr("Toolkit_Sample_Text_MultiStroke"), .size = 26, .width = 500}, .rowDistance = 24},
        platform::Parent(s))
        ->x = 375;
    screen.child(screen.numChildren())->y = 540;
    // strs and colors go together by position and must have the same length: "12,000" takes colour
    // 1005, "50,000" takes 1006, and the two pieces beside them take colour 1.
    auto mul = myUi::mulColorText(
        {.strs = {tr("Toolkit_Sample_Text_Silver"), "12,000", " / ", "50,000"}, .colors = {1, 1005, 1, 1006}},
        platform::Parent(s));
    mul->x = 40, mul->y = 700;
    // Neither the coloured line nor the typewriter turns its texts for a mirrored screen; their users do, so here.
    for (auto& part : mul->strTxt) common::setTextAnchorX(*part, part->anchorX);
    // The characters are written here and not looked up with tr(), so this column is the same in
    // every language.
    auto vertical =
        myUi::verticalText({.str = "天下太平", .colorId = 1005, .fontSize = 32, .intervalY = 36}, platform::Parent(s));
    vertical->x = 680, vertical->y = 640;
    auto typewriter = myUi::createTxtShow({.text = tr("Toolkit_Sample_Text_Typewriter"), .width = 500, .colorId = 1},
                                          platform::Parent(s));
    typewriter->x = 40, typewriter->y = 820;
    // The anchor is given the value it already has. The call is made for the helper's handling of
    // mirrored screens, not to move the text.
    common::setTextAnchorX(*typewriter, typewriter->anchorX);
}

void sampleRichText(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_RichText"), 80);
    // The keys in tValue (name, num, rule) must match the placeholders in the translated sentence,
    // in every language. Each value carries its own style, while tSpecial sets one for the text as
    // a whole.
    txtWgt::newMulColorText(
        {.parent = s,
         .text = tr("Toolkit_Sample_Rich_Minister"),
         .x = 375,
         .y = 220,
         .width = 600,
         .tValue =
             {{"name",
               {.text = tr("Toolkit_Sample_Rich_Name"), .fontFamily = txtWgtUtils::RichStyle{.color = Colour(1005)}}},
              {"num", {.text = "12,000", .fontFamily = txtWgtUtils::RichStyle{.color1 = Colour(1005)}}},
              {"rule", {.text = tr("Toolkit_Sample_Rich_Ask"), .fontFamily = txtWgtUtils::RichStyle{.txtLine = true}}}},
         .tSpecial = {.color = Colour(1006)},
         .row = 4});
    // The older-style counterpart of the block above: values sit in .str and the width in
    // .txtWidth, but the keys are again matched with the placeholders of the translation.
    auto notice = translate::createReplaceMulText(
        {.text = tr("Toolkit_Sample_Notice"),
         .tValue =
             {{"name", {.str = tr("Toolkit_Sample_Notice_Name"), .fontFamily = translate::MulStyle{.color = 1005}}},
              {"num",
               {.str = "8,000", .fontFamily = translate::MulStyle{.color = 1005, .color1 = 1011, .isStroke = true}}},
              {"time",
               {.str = "20:00", .fontFamily = translate::MulStyle{.color1 = 101, .color2 = 102, .gradient = true}}},
              {"rule",
               {.str = tr("Toolkit_Sample_Notice_Rule"),
                .fontFamily = translate::MulStyle{.color = 1017, .textLine = true},
                .funcIndex = 1}}},
         .txtWidth = 600,
         .specialFont = {.color = 1006},
         .row = 3},
        platform::Parent(s));
    // The block is placed by its left edge: 75 plus half of its width of 600 gives 375, the centre
    // line the other widgets use.
    notice->x = 75, notice->y = 560;
    // Created last but standing between the other two, at y = 420. It has no tValue, so it shows a
    // text with nothing to fill in.
    txtWgt::newMulColorText({.parent = s, .text = tr("Toolkit_Sample_Rich_OneLine"), .x = 375, .y = 420, .width = 400});
}

void samplePictures(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_Pictures"), 80);
    auto panel = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image19.png",
                                                    .cornerWidth = 50.0,
                                                    .cornerHeight = 54.0,
                                                    .width = 600.0,
                                                    .height = 260.0},
                                                   platform::Parent(s));
    panel->x = 375, panel->y = 280;
    // Same centre as the panel and 20 larger each way, so the frame reaches 10 beyond the panel on
    // every side: (620 - 600) / 2 = 10. It has to be created after the panel to lie on top of it.
    auto frame = myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image6.png",
                                                    .cornerWidth = 46.0,
                                                    .cornerHeight = 46.0,
                                                    .width = 620.0,
                                                    .height = 280.0},
                                                   platform::Parent(s));
    frame->x = 375, frame->y = 280;
    // This helper takes its position in the options, so nothing is left to do with the handle; the
    // cast to void below only keeps the compiler from warning about an unused variable.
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
    // The band's handle was spent on setting y, so it is fetched again as the last child. This
    // line must stay directly after the one that creates the band.
    screen.child(screen.numChildren())->x = 375;
    auto three = myUi::createThreePatchImgWithType(
        {.imgPath = "assets/unpack/image9/image41.png", .width = 600, .height = 60, .cornerWidth = 20},
        platform::Parent(s));
    three->x = 375, three->y = 760;
    auto rounded = platform::create<platform::Image>(s, "assets/unpack/image9/image19.png", Size{300, 160});
    rounded->x = 375, rounded->y = 940;
    // The effect is put on a picture that already has its size and place; the target is the image
    // itself, so no extra object is added to the screen.
    common::roundedRectEffect({.target = rounded, .radius = 30, .wipeWidth = 3});
}

void sampleMessages(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Messages"), 80);
    // The box is not returned here; it is picked up from ui().gelement just below. That must be
    // read before any other message is raised, because lacePrompt() leaves its banner in the same
    // place.
    common::promptConfirm({.tips = tr("Toolkit_Sample_Confirm")});
    // The box waits for its button above every screen; the sample's box goes with the sample's screen, as do the
    // other samples' messages.
    screen.onFinalize([box = ui().gelement]() mutable { box.remove(); });
}

void sampleBanner(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Banner"), 80);
    myUi::strokeLine({.x1 = 40, .y1 = 120, .x2 = 710, .color1 = Rgb{236, 219, 156}}, platform::Parent(screen));
    // The banner is set to close after 5000, but the screen may go sooner, so its removal is still
    // tied to the screen.
    common::lacePrompt(
        {.closeTime = 5000, .title = tr("Toolkit_Sample_Banner_Title"), .tips = tr("Toolkit_Sample_Banner_Tips")});
    // The handle is copied into the closure now, not read when the screen goes. By then
    // ui().gelement could hold another message, and that one would be removed by mistake. The
    // lambda is mutable because remove() is called on the captured copy.
    screen.onFinalize([banner = ui().gelement]() mutable { banner.remove(); });
}

void sampleSlider(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Slider"), 80);
    common::createMySlider({.x = 375, .y = 300, .needNumAndBg = true, .maxValue = 50, .needValue = 30},
                           platform::Parent(screen));
    // An init-capture is evaluated when the lambda is created, so the toast appears at once, as
    // the screen is built; only its removal waits for the finalising.
    screen.onFinalize([toast = common::prompt(tr("Toolkit_Sample_Toast"))]() mutable { toast.remove(); });
}

// Chooses by language code. rfind("zh", 0) == 0 asks whether the code begins with "zh", so "zh"
// and "zh-Hant" both give the Chinese text. Arabic needs exactly "ar", and everything else, such
// as "fr", gives the English. The chosen pointer is copied into a std::string, so it must not be
// null.
std::string say(const char* zh, const char* en, const char* ar) {
    const auto lang = ui().langCode();
    return lang.rfind("zh", 0) == 0 ? zh : lang == "ar" ? ar : en;
}

}  // namespace ost::toolkit::samples
