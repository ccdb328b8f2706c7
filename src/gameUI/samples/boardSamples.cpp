/*
 * Fills a full-screen group with one board, popup, prompt or set of frame pieces for each sample.
 * The table at the end pairs a catalogue name with a builder, and the builder receives the screen
 * group to draw into. Apart from the first board and the share dialog, each builder paints the
 * court first, so that masks and shadows have something to fall on. Some factories take the screen
 * as their parent in the options; others return a loose object that the builder must insert
 * itself. Nothing is carried from one sample to the next.
 */
#include "gameUI/samples/boardSamples.hpp"

#include "frame/reLib.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/boards/shareDialog.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/confirm.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Ref;
using toolkit::ui;
using namespace gameUi;

using toolkit::samples::mirrored;

namespace {

// Gives an owned string, so the option structs below never depend on how long the language table's
// own text lives.
std::string tr(std::string_view key) { return ui().langFile(key); }

// The group must already be held by a shared pointer, because `shared_from_this` throws
// `std::bad_weak_ptr` otherwise. The static cast is unchecked but holds, since the argument is a
// `Group` to begin with.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// A painted court behind the dialogs, as the screens that open them show.
void ground(Group& screen) {
    // Samples call this before anything else, so that what they add later lies in front of the
    // picture.
    auto bg = frame::newImage(platform::Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    adaptImg(*bg, ui().SCREEN_H());
}

// The group starts on the stage and belongs to no sample until the caller inserts it or hands it
// to a factory as content. `y` moves the text inside the group, not the group, so the shift
// survives when the caller or a factory positions the group afterwards.
Ref<Group> paragraph(const std::string& text, double width, double y = 0, int colour = 1001) {
    auto group = platform::create<Group>(ui().stage());
    auto t = toolkit::common::newText({.parent = platform::Parent(group),
                                       .text = text,
                                       .size = 26,
                                       .width = width,
                                       .align = platform::TextAlign::Center});
    // The colour is an id, not an RGB value; the default suits the samples on dark grounds, and a
    // light panel needs another one.
    toolkit::common::setNewFontColorId(*t, colour);
    t->y = y;
    return group;
}

// Needs no painted ground, because the board is given its own background picture.
void sampleBoard(Group& screen) {
    auto board = createBoardBg({.title = BoardTitle{.strs = tr("GameUi_Sample_Board_Title")},
                                .group = self(screen),
                                .bgImgPath = "assets/unpack/bg/bg256.jpg",
                                .isLine = IsLine::rule,
                                .ruleId = RuleId(std::int64_t(1)),
                                .isTabBg = true});
    // Takes the lower end of the board's top group, so the name plate stays 520 units below the
    // title area even if that area changes height.
    const double top = board->gTop->y + board->gTop->height();
    auto plate = createNameHaveBg({.text = tr("GameUi_Sample_Board_Steward")}, platform::Parent(board));
    plate->x = ui().HALF_W(), plate->y = top + 520;
}

void sampleBoardPlain(Group& screen) {
    ground(screen);
    auto board = createBoardBg({.title = BoardTitle{.strs = tr("GameUi_Sample_Board_Preview")},
                                .group = self(screen),
                                .isSource = IsSource::none,
                                .maskAlpha = 0.6,
                                .isShadow = true,
                                .isGoldLine = true,
                                .isBtnExit = true});
    auto content = paragraph(tr("GameUi_Sample_Board_PreviewText"), 600);
    // Moves the text from the stage into the board, so that it is shown and removed together with
    // it. Its position is set afterwards, in the board's coordinates.
    board->insert(content.lock());
    content->x = ui().HALF_W(), content->y = ui().HALF_H();
}

// The text is not inserted here: it goes in as `other_bg`, and the popup takes it over. Its width
// of 560 matches the middle panel's, and the -40 lifts it above its group's origin to leave room
// for the button.
void samplePopupBox(Group& screen) {
    ground(screen);
    auto content = paragraph(tr("GameUi_Sample_Popup_Text"), 560, -40);
    createPopupBoxBgAdd({.parent = self(screen),
                         .bottom_bg = {.width = 650, .height = 434},
                         .other_bg = content,
                         .title = tr("GameUi_Sample_Popup_Title"),
                         .btnText = tr("GameUi_Sample_Popup_Claim"),
                         .other_middle_bg = Size{560, 200},
                         .middle_bg_offset = Vec2{0, -30}});
}

// Shows the "info" background with two separate contents: the main text in `other_bg` and a
// caption in `gExtra` for the extra panel, which is 420 high. Both texts are narrower than the 715
// of the box.
void samplePopupInfo(Group& screen) {
    ground(screen);
    auto content = paragraph(tr("GameUi_Sample_Popup_InfoText"), 600, 180);
    auto extra = paragraph(tr("GameUi_Sample_Popup_InfoCaption"), 400, 150);
    createPopupBoxBgAdd({.parent = self(screen),
                         .bottom_bg = {.width = 715, .height = 700},
                         .other_bg = content,
                         .newBgType = "info",
                         .imgType = ImgType::popup,
                         .isExtraBg = true,
                         .extraBgHeight = 420,
                         .gExtra = extra,
                         .isLine = true,
                         .lineOffsetY = 120});
}

// The frame is 20 units larger than the panel in each direction, 580 by 320 against 560 by 300,
// which leaves a rim of 10 on every side when both share a centre. Change the two sizes together.
void samplePopupNotCloseBtn(Group& screen) {
    ground(screen);
    auto popup = createPopupBoxNotCloseBtn({.parent = self(screen),
                                            .popupBg = NinePatchSpec{.imgPath = "assets/unpack/image9/image150.png",
                                                                     .cornerWidth = 80,
                                                                     .cornerHeight = 80,
                                                                     .width = 560,
                                                                     .height = 300},
                                            .frameBg = NinePatchSpec{.imgPath = "assets/unpack/image9/image151.png",
                                                                     .cornerWidth = 90,
                                                                     .cornerHeight = 90,
                                                                     .width = 580,
                                                                     .height = 320}});
    // Dark words on the cream panel, as the list rows' texts are.
    auto text = paragraph(tr("GameUi_Sample_Popup_TapOutside"), 480, 0, 1004);
    // The factory has no content option in use here, so the text is added to the finished popup.
    // At 480 wide it keeps 40 units free on either side of the panel.
    popup->insert(text.lock());
}

// The prompt is given no parent, so it has to be inserted by hand, unlike the next sample's, which
// receives the screen in its options.
void sampleTipPrompt(Group& screen) {
    ground(screen);
    auto prompt =
        createTipPrompt({.str = tr("GameUi_Sample_Tip_Text"), .btmStr = tr("GameUi_Sample_Tip_Second"), .isPop = true});
    screen.insert(prompt.lock());
}

// Only the parent is passed, so this shows the prompt with its default options.
void sampleTipPrompt2(Group& screen) {
    ground(screen);
    createTipPrompt2({.parent = self(screen)});
}

// Passes a list of two rule ids to show several rules in one tip; the board sample passes a single
// id instead.
void sampleRuleTip(Group& screen) {
    ground(screen);
    auto rules = showRuleTypeTip({.id = std::vector<std::int64_t>{1, 2}});
    screen.insert(rules.lock());
}

// The plain form: everything but the text and the parent stays at its default, for comparison with
// the cancel form below.
void sampleConfirmBox(Group& screen) {
    ground(screen);
    showConfirmBox({.text = tr("GameUi_Sample_Confirm_Block"), .parent = self(screen)});
}

// Adds the cancel button and sets the box height explicitly to 300.
void sampleConfirmCancel(Group& screen) {
    ground(screen);
    showConfirmBox(
        {.text = tr("GameUi_Sample_Confirm_Dissolve"), .isCancel = true, .bgHeight = 300, .parent = self(screen)});
}

// The listener is a lambda that does nothing, so the box has a callback to run while the catalogue
// stays unaffected by the answer.
void sampleYesNoBox(Group& screen) {
    ground(screen);
    auto box = newYesNoBox({.text = tr("GameUi_Sample_YesNo_Region"), .listener = [] {}});
    screen.insert(box.lock());
}

// The other yes/no box: it takes its size from the caller and its callback under the name
// `okListener`, again one without effect.
void sampleYesNoBox1(Group& screen) {
    ground(screen);
    auto box =
        newYesNoBox_1({.str = tr("GameUi_Sample_YesNo_Leave"), .boxWidth = 600, .boxHeight = 320, .okListener = [] {}});
    screen.insert(box.lock());
}

// No callbacks are passed; the sample is there for the layout of the text and the labelled check
// box.
void sampleConfirmWithCheckBox(Group& screen) {
    ground(screen);
    auto box = confirmPopUI::confirmWithCheckBox(
        {.contentStr = tr("GameUi_Sample_Check_Text"), .checkStr = tr("GameUi_Sample_Check_Label")});
    screen.insert(box.lock());
}

// The face is built first and then handed to a button as its default picture, so the position goes
// to the button and not to the face.
void addFace(Group& screen, ButtonImageOptions o, double x, double y) {
    auto face = getButtonImage(o);
    face->setIsClose(false);  // a sample face does not take the back key
    toolkit::myWidget::newButton({.parent = self(screen), .default_ = face, .x = x, .y = y});
}

// Lays the pieces out in rows from top to bottom, with centres at 100, 240, 370, 480, 570, 740,
// 920 and 1080. The button faces use fixed x positions; the other pieces are centred on the
// screen's width. A new piece needs a free row or it covers a neighbour.
void sampleFrames(Group& screen) {
    ground(screen);
    auto s = self(screen);
    const double w = ui().SCREEN_W();
    addFace(screen, {.isFrame = true}, 130, 100);
    addFace(screen, {.action = "close", .color = FaceColor::red, .scale = 0.75}, 300, 100);
    addFace(screen, {.action = "rule", .color = FaceColor::gold, .scale = 0.8}, 400, 100);
    addFace(screen, {.action = "go"}, 520, 100);
    addFace(screen, {.action = "reward", .color = FaceColor::yellow}, 650, 100);
    addFace(screen, {.action = "lv_up", .color = FaceColor::purple}, 100, 240);
    addFace(screen, {.action = "atk_1", .typ = FaceTyp::plain}, 270, 240);
    addFace(screen, {.action = "copy", .typ = FaceTyp::small}, 440, 240);
    addFace(screen, {.action = "addFriend", .typ = FaceTyp::wide}, 610, 240);
    // As wide as the screen and centred on it, so the band runs from edge to edge.
    auto band = createGradientBg({.width = w, .height = 70}, platform::Parent(s));
    band->x = w / 2, band->y = 370;
    auto bandText = paragraph(tr("GameUi_Sample_Frames_Band"), 600);
    // Inserted after the band and given the same centre, so the words lie on top of it.
    screen.insert(bandText.lock());
    bandText->x = w / 2, bandText->y = 370;
    auto plate = createNameHaveBg({.text = tr("GameUi_Sample_Board_Steward")}, platform::Parent(s));
    plate->x = w / 2, plate->y = 480;
    auto castle = createBuildingName({.name = tr("GameUi_Sample_Frames_Castle")}, platform::Parent(s));
    castle->x = w / 2, castle->y = 570;
    auto inside = paragraph(tr("GameUi_Sample_Frames_LightBox"), 460);
    // This box takes its height on the screen through the options, so the returned object is not
    // positioned afterwards as the other pieces are.
    createLightBox({.y = 740, .other_bg = inside}, platform::Parent(s));
    auto bar = createMaskProgress({.imgBar = std::string("updater/assets/bar.png")}, platform::Parent(s));
    bar->x = w / 2, bar->y = 920;
    bar->setBarScale(0.6);
    auto frameBox = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image151.png",
                                                .cornerWidth = 90,
                                                .cornerHeight = 90,
                                                .width = 500,
                                                .height = 200},
                                               platform::Parent(s));
    frameBox->x = w / 2, frameBox->y = 1080;
    newButtomShade(platform::Parent(s), {.height = 160});
}

// A minister's page, shared as the Russian court shares one; its query string travels inside the share page's own.
void sampleShareDialog(Group& screen) {
    // The link deliberately holds two query parameters: its own `&` is what would split it if it
    // were put into the outer query unescaped.
    screen.insert(shareDialog({.link = "https://court.example/?heroid=5&lang=0"}).lock());
}

}  // namespace

const std::vector<toolkit::samples::Sample>& boardSamples() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. A builder that is missing here never reaches the catalogue. Each one passes
    // through `mirrored`, except the share dialog, which is listed as it is.
    static const std::vector<toolkit::samples::Sample> list{
        {"gameUI.board", mirrored<sampleBoard>},
        {"gameUI.boardPlain", mirrored<sampleBoardPlain>},
        {"gameUI.popupBox", mirrored<samplePopupBox>},
        {"gameUI.popupInfo", mirrored<samplePopupInfo>},
        {"gameUI.popupNotCloseBtn", mirrored<samplePopupNotCloseBtn>},
        {"gameUI.tipPrompt", mirrored<sampleTipPrompt>},
        {"gameUI.tipPrompt2", mirrored<sampleTipPrompt2>},
        {"gameUI.ruleTip", mirrored<sampleRuleTip>},
        {"gameUI.confirmBox", mirrored<sampleConfirmBox>},
        {"gameUI.confirmCancel", mirrored<sampleConfirmCancel>},
        {"gameUI.yesNoBox", mirrored<sampleYesNoBox>},
        {"gameUI.yesNoBox1", mirrored<sampleYesNoBox1>},
        {"gameUI.confirmWithCheckBox", mirrored<sampleConfirmWithCheckBox>},
        {"gameUI.frames", mirrored<sampleFrames>},
        {"gameUI.shareDialog", sampleShareDialog},
    };
    return list;
}

}  // namespace ost::gameUI::samples
