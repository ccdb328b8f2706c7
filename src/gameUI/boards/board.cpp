/*
 * Builds a full-screen board piece by piece and handles its closing. createBoardBg checks the
 * options and creates a BoardBg; build() then keeps the options in o_ and adds the parts in a
 * fixed order, since later parts hang in gTop or read its y. The rule and back buttons read o_
 * when pressed, not when built. Boards share boardCount in the client's root group: countIn raises
 * it, a finaliser lowers it, and a removal that leaves it at zero runs lastBoardClosed. The back
 * button goes through backPressed, which calls the screen's listener, may announce a daily task
 * update and then removes the board.
 */
#include "gameUI/boards/board.hpp"

#include <algorithm>
#include <stdexcept>

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr toolkit::Rgb kBackdrop{25, 29, 32};
constexpr toolkit::Rgb kYellowShadow{69, 39, 21};
constexpr double kGoldShadeTop = 121, kGoldShadeLess = 19;
constexpr double kBgPictureOffset = 32.5;
constexpr double kShadeHangAbove = 5, kShadowHeight = 150, kYellowShadowHeight = 50;
constexpr std::string_view kOrnament = "assets/unpack/other/other95.png";
constexpr double kTitleY = 42, kOrnamentGap = 20;
// The width limit serves twice: addTitle shrinks the text to it and addTitleStrip places the
// ornaments by it, so both must go on using the same constant.
constexpr double kTitleSize = 30, kTitleMaxWidth = 230;
constexpr std::string_view kGoldLine = "assets/unpack/other/line/line8.png";
constexpr double kGoldLineY = 79, kTabY = 117;
constexpr std::string_view kNotchStrip = "assets/unpack/image9/image48.png";
constexpr std::string_view kNotchLine = "assets/unpack/other/line/line2.png";
constexpr double kNotchStripHeight = 125, kNotchStripCentre = 72.5;
constexpr double kStripBelowBar = 5, kStripWithoutBar = 5;
constexpr double kRuleX = 40, kRuleY = 42, kExitY = 37;

// Compared as whole strings with the names from the scene hooks and with the overlay's name, so
// they must match the scene names exactly.
constexpr std::string_view kDailyTaskScene = "scene.dailyTaskScene.dailyTaskScene";
constexpr std::string_view kChapterScene = "scene.chapterScene.chapterScene";

// An unset hook gives an empty name, which equals none of the scene names here, so the steps that
// depend on a scene are skipped.
std::string sceneName(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

/// A shade hanging down from `top`: darkest at its top edge.
void hangingShade(platform::Parent parent, double top, double height, std::optional<toolkit::Colour> colour) {
    // The shade is flipped by its negative yScale, which turns its dark edge to the top.
    auto shade = newButtomShade(std::move(parent), {.y = top, .height = height, .colorId = colour});
    shade->yScale = -1;
}

/// The last board gone: the back-key stack is emptied, the map hears it and the red points are polled. The stack is
/// emptied first, so that what the map shows or keeps on show when it hears of it (a popup that stayed under the
/// board, the entry queue's next step) answers the back key.
void lastBoardClosed(frame::Client& client, toolkit::Ui& toolkit) {
    // Without lent hooks the default ones stand in: the scene name is then empty and there is no
    // poll, so only the back-key stack is emptied.
    const auto* lent = client.provided<GameUiHooks>();
    const GameUiHooks hooks = lent ? *lent : GameUiHooks{};
    toolkit.back().clean();
    if (sceneName(hooks.currentScene) == kMainScene) client.events().dispatchEvent("backToMainScene");
    if (hooks.pollRedPoints) hooks.pollRedPoints([&client] { client.events().dispatchEvent("updateAllianceRedBall"); });
}

}  // namespace

// The order matters: addTitleStrip creates gTop, which the title and the buttons are put into, and
// addTopBar sets gTop's y, which addBackButton reads for a front copy. The title must be present,
// as addTitle reads it unchecked; createBoardBg sees to that.
void BoardBg::build(BoardOptions options) {
    o_ = std::move(options);
    addBackdrop();
    addTitleStrip();
    addTopBar();
    addTitle();
    if (o_.isLine == IsLine::rule) addRuleButton();
    countIn();
    addBackButton();
    if (o_.isBtnExit) addExitButton();
}

void BoardBg::addBackdrop() {
    const auto& l = ui().client().layout();
    if (o_.isMask)
        maskLayer = toolkit::myUi::createMaskLayer(
            {.alpha = o_.maskAlpha, .color = kBackdrop, .parent = platform::Parent(*this)});
    if (o_.isGoldLine)
        hangingShade(platform::Parent(*this), kGoldShadeTop + l.TOP_MOVE_Y,
                     l.SCREEN_H - kGoldShadeLess - l.BOTTOM_MOVE_Y, toolkit::Colour(1013));
    // Stays empty until toChangeBg puts a picture into it. It is made here, before gTop, so that
    // such a picture has its place among the backdrop's layers.
    gChangeGroup = platform::create<Group>(platform::Parent(*this));
    if (!o_.bgImgPath.empty()) {
        imgBg = frame::newImage(platform::Parent(*this), o_.bgImgPath);
        // With the default bgImg_y of 441 the picture stands at y 473.5.
        imgBg->x = l.HALF_W, imgBg->y = o_.bgImg_y + kBgPictureOffset;
    }
}

// Everything here is placed relative to gTop, whose own y is set only afterwards by addTopBar, so
// the strip moves as one piece.
void BoardBg::addTitleStrip() {
    const auto& l = ui().client().layout();
    gTop = platform::create<Group>(platform::Parent(*this));
    // Starting 5 above the strip's origin cancels kStripWithoutBar: on a board without the
    // resource bar the shade begins exactly at TOP_MOVE_Y.
    if (o_.isShadow) hangingShade(platform::Parent(gTop), -kShadeHangAbove, kShadowHeight, std::nullopt);
    if (o_.isYellowShadow)
        hangingShade(platform::Parent(gTop), -kShadeHangAbove, kYellowShadowHeight, toolkit::Colour(kYellowShadow));
    // The ornaments stand just outside the widest title that the strip fits, so that no title reaches them.
    auto left = frame::newImage(platform::Parent(gTop), kOrnament);
    // Half the title's limit plus the gap is 115 + 20 = 135, the distance from the centre to an
    // ornament's inner edge. An ornament 40 wide therefore has its middle 155 from the centre.
    const double apart = kTitleMaxWidth / 2 + kOrnamentGap + left->width() / 2;
    left->x = l.HALF_W - apart, left->y = kTitleY;
    // The same picture mirrored, so the distance worked out from the left one's width holds for
    // both sides.
    auto right = frame::newImage(platform::Parent(gTop), kOrnament);
    right->x = l.HALF_W + apart, right->y = kTitleY, right->xScale = -1;
    if (o_.isGoldLine) {
        imgLine = frame::newImage(platform::Parent(gTop), kGoldLine);
        imgLine->x = l.HALF_W, imgLine->y = kGoldLineY;
    }
    // Placed by its middle: at the default height of 76 it reaches from 79 to 155 in the strip,
    // its top on the gold line's y. Another tabHeight moves both edges.
    if (o_.isTabBg) {
        imgTabBg = createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image22.png",
                                               .cornerWidth = 35,
                                               .cornerHeight = 35,
                                               .width = l.SCREEN_W,
                                               .height = o_.tabHeight},
                                              platform::Parent(gTop));
        imgTabBg->x = l.HALF_W, imgTabBg->y = kTabY;
    }
}

void BoardBg::addTopBar() {
    const auto& l = ui().client().layout();
    // The strip overlaps the bar by 5. With a showHeight of 60 the bar's y is TOP_MOVE_Y + 60 and
    // gTop's is TOP_MOVE_Y + 55. The return leaves out the notch strip, which is only for boards
    // without the bar.
    if (o_.isSource == IsSource::bar) {
        titleBg = getResourceBar(o_.rechargeListener, o_.isHidePlus);
        insert(titleBg.lock());
        titleBg->x = 0, titleBg->y = l.TOP_MOVE_Y + titleBg->showHeight;
        gTop->y = l.TOP_MOVE_Y + titleBg->showHeight - kStripBelowBar;
        return;
    }
    gTop->y = l.TOP_MOVE_Y + kStripWithoutBar;
    const auto& notch = gameUiHooks().isIphoneX;
    // A missing hook counts as a phone without a notch.
    if (!notch || !notch()) return;
    auto strip = createNinePatchImgWithType({.imgPath = std::string(kNotchStrip),
                                             .cornerWidth = 307,
                                             .cornerHeight = 54,
                                             .width = l.SCREEN_W,
                                             .height = kNotchStripHeight},
                                            platform::Parent(*this));
    // At 125 high the strip reaches from 10 to 135, less TOP_MOVE_Y; the line's top edge then
    // meets the strip's lower edge.
    strip->x = l.HALF_W, strip->y = kNotchStripCentre - l.TOP_MOVE_Y;
    auto line = frame::newImage(platform::Parent(*this), kNotchLine);
    line->x = l.HALF_W, line->y = strip->y + kNotchStripHeight / 2 + line->height() / 2;
}

void BoardBg::addTitle() {
    // titleText stays empty on such a board, so a screen that draws its own title must not use it.
    if (o_.title->imgTitle) return;
    const auto& title = *o_.title;
    // A short title keeps size 30; a longer one is shrunk to fit 230, which keeps it off the
    // ornaments.
    const double size =
        toolkit::common::reduceFontSize({.label = title.strs, .size = kTitleSize, .limitWidth = kTitleMaxWidth});
    titleText = toolkit::myUi::strokeText({.str = title.strs,
                                           .size = size,
                                           .color1 = title.color,
                                           .color2 = 1011,
                                           .difxy = 2,
                                           .gradient = true,
                                           .gradientColor1 = 101,
                                           .gradientColor2 = 102},
                                          platform::Parent(gTop));
    titleText->x = ui().HALF_W(), titleText->y = kTitleY;
}

void BoardBg::addRuleButton() {
    const Ref<BoardBg> self(std::static_pointer_cast<BoardBg>(shared_from_this()));
    btnAsk = toolkit::myWidget::newButton(
        {.parent = gTop,
         .default_ = getButtonImage({.action = "rule", .color = FaceColor::gold, .scale = 0.8}),
         .x = ui().SCREEN_W() - kRuleX,
         .y = kRuleY,
         .bounds = toolkit::myWidget::Bounds{100, 90},
         .onRelease = [self] {
             auto* board = self.get();
             // The id is read at the press, so refreshRuleId needs only to replace the option.
             // Without an id the button does nothing.
             if (!board || !board->o_.ruleId) return;
             auto rules = showRuleTypeTip({.id = *board->o_.ruleId, .ruleCloseListener = board->o_.ruleCloseListener});
             auto parent = board->o_.rulePopParent ? board->o_.rulePopParent : Ref<Group>(self);
             auto* into = parent.get();
             if (!into) {
                 // The pop-up already exists at this point, so with no group to hold it it is
                 // removed rather than left behind.
                 rules.remove();
                 return;
             }
             // Inserted before the mirror check below, because mirroredAbove looks at the groups
             // above the pop-up.
             into->insert(rules.lock());
             // The rules' texts are made for a mirrored screen. A host that mirrors only a group of its own (the
             // ministers list mirrors its content, not itself) leaves them back to front: the pop-up turns itself.
             if (auto* r = rules.get(); r && ui().isReverse() && !frame::reverseUI::mirroredAbove(*r))
                 frame::reverseUI::reverseUI(*r);
         }});
}

void BoardBg::refreshRuleId(RuleId id) {
    if (o_.isLine != IsLine::rule) throw std::logic_error("refreshRuleId: the board has no rule button");
    o_.ruleId = std::move(id);
}

void BoardBg::countIn() {
    // Runs once per build; a second build of the same board would count it twice.
    auto& root = frame::globalGroup();
    root.boardCount += 1;
    // Tied to the board's removal rather than to the back button, so a board removed by its screen
    // is counted out too. The handler captures nothing and looks the client up when it runs.
    onFinalize([] {
        // A board that outlives its client (the stage going last at shutdown) has nothing left to count.
        auto* client = frame::Client::current();
        auto* toolkit = client ? client->provided<toolkit::Ui>() : nullptr;
        if (!toolkit) return;
        auto& counted = client->globalGroup();
        // With two boards open the first removal leaves 1 and does nothing more; the second leaves
        // 0 and runs lastBoardClosed. The count is held at 0 if it was already there.
        counted.boardCount = std::max(counted.boardCount - 1, 0.0);
        if (counted.boardCount == 0) lastBoardClosed(*client, *toolkit);
    });
}

void BoardBg::backPressed(const platform::TouchEvent* touch) {
    if (o_.closeListener) o_.closeListener(touch);
    const auto& hooks = gameUiHooks();
    // Read after closeListener, so the names reflect a scene change the listener has already made.
    const std::string current = sceneName(hooks.currentScene), previous = sceneName(hooks.previousScene);
    // Three cases ask for the update: the daily tasks scene entered from the main map, a previous
    // scene that was the chapter scene, and a board over the daily tasks overlay. The event goes
    // out before the board is removed.
    if ((current == kDailyTaskScene && previous == kMainScene) || previous == kChapterScene || overDailyTasks())
        ui().client().events().dispatchEvent("updateDailyTask");
    // With notAutoDelete the board stays, and stays counted, until the screen removes it;
    // newListBoard's board relies on this and removes its whole group in closeListener.
    if (!o_.notAutoDelete) toolkit::common::cleanGroups(Ref<platform::Object>(shared_from_this()));
}

bool BoardBg::overDailyTasks() const {
    // The daily tasks open as an overlay by their jump, over the map: a board that a Go led to closes inside it, and
    // neither scene name tells the board underneath that the day's counts may have moved. The board itself is no
    // board over it.
    const auto* scenes = ui().client().reLib().scenes();
    // No scene manager means no overlay, and the answer is false.
    return scenes && scenes->overlayName() == kDailyTaskScene && name != kDailyTaskScene;
}

void BoardBg::addBackButton() {
    const Ref<BoardBg> self(std::static_pointer_cast<BoardBg>(shared_from_this()));
    const auto release = [self](const toolkit::myWidget::ButtonEvent& e) {
        if (auto* board = self.get()) board->backPressed(e.touch);
    };
    // Anchored at its corner, so btnX and btnY give the corner and not the middle of the face.
    btnClose = toolkit::myWidget::newButton({.parent = gTop,
                                             .default_ = getButtonImage({.isFrame = true}),
                                             .anchorX = 0,
                                             .anchorY = 0,
                                             .x = o_.btnX,
                                             .y = o_.btnY,
                                             .onRelease = release});
    if (!o_.isCloseFront) return;
    // The hidden button keeps the back key; its copy in front of everything only takes touches.
    btnClose->isVisible = false;
    auto face = getButtonImage({.isFrame = true});
    face->setIsClose(false);
    // The copy's parent is the board, not gTop, so gTop's y is added: with btnY -3 and gTop at 55
    // it stands at 52. It does not follow gTop if that moves later. From here btnClose means the
    // copy.
    btnClose = toolkit::myWidget::newButton({.parent = self.as<Group>(),
                                             .default_ = face,
                                             .anchorX = 0,
                                             .anchorY = 0,
                                             .x = o_.btnX,
                                             .y = o_.btnY + gTop->y,
                                             .onRelease = release});
}

void BoardBg::addExitButton() {
    auto face = getButtonImage({.action = "close", .color = FaceColor::red, .scale = 0.7});
    // Keeps the back key with the back button; this button only answers touches.
    face->setIsClose(false);
    // Shares the rule button's x, at y 37 plus btnExitOffY. A press only runs the listener, copied
    // here at build time, and does not itself close the board.
    btnExit = toolkit::myWidget::newButton({.parent = gTop,
                                            .default_ = face,
                                            .x = ui().SCREEN_W() - kRuleX,
                                            .y = kExitY + o_.btnExitOffY,
                                            .areaScale = 1.2,
                                            .onRelease = [listener = o_.btnExitListener] {
                                                if (listener) listener();
                                            }});
}

void BoardBg::bgChange(const std::string& path) {
    if (!imgBg) return;
    imgBg.remove();
    // The new picture goes into the board itself, even if toChangeBg had put the old one into
    // gChangeGroup.
    imgBg = frame::newImage(platform::Parent(*this), path);
    imgBg->x = ui().HALF_W(), imgBg->y = o_.bgImg_y;
    imgBg->toBack();
}

void BoardBg::toChangeBg(const std::string& path, std::optional<double> x, std::optional<double> y) {
    if (!imgBg) return;
    imgBg.remove();
    imgBg = frame::newImage(platform::Parent(gChangeGroup), path);
    // Each coordinate falls back on its own, so a caller may give just one of them.
    imgBg->x = x.value_or(ui().HALF_W()), imgBg->y = y.value_or(o_.bgImg_y);
    imgBg->toBack();
    gTop->toFront();
}

Ref<BoardBg> createBoardBg(BoardOptions options) {
    // Both checks come before anything is created, so a refused call leaves nothing on the stage.
    if (!options.title) throw std::invalid_argument("createBoardBg: a board needs its title");
    if (options.btnClass < 1 || options.btnClass > 4) throw std::invalid_argument("createBoardBg: btnClass is 1 to 4");
    // Taken out before the options are moved into build.
    auto parent = options.group;
    // A given group becomes the parent of a new BoardBg, so removing the board leaves that group
    // in place.
    auto board = parent ? platform::create<BoardBg>(platform::Parent(parent)) : platform::create<BoardBg>(ui().stage());
    board->build(std::move(options));
    return board;
}

}  // namespace ost::gameUI::gameUi
