/*
 * Builds the residence view and runs its levy buttons. new_ stacks the background, steward,
 * speech, levy picture, three buttons and board chrome, then starts a repeating timer that has
 * each button read its stock again from homeSceneLogic. A press goes through LevyView::press,
 * which either offers the restoring item, refuses for want of resources, or asks ManageAssetsMod
 * to collect and plays the gain effects once the answer arrives. Kinds run from 1 to 3 while the
 * arrays start at 0, so indexing takes kind - 1. Callbacks that can outlive a tap either check a
 * Ref to the view or are tied to its owner.
 */
#include "scene/homeScene/newHomeScene.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/economy/governmentMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "scene/homeScene/governmentScene.hpp"
#include "scene/homeScene/homeSceneHooks.hpp"
#include "scene/homeScene/levyEffects.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene {

using namespace modules::levy;

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
namespace logic = homeSceneLogic;

namespace {

// Offsets from the centre of the levy picture, in order of kind. Kind 3 reads the last entry and
// so stands 130 to the right of the centre and 60 below it.
constexpr Vec2 kButtonOffsets[3] = {{-100, -130}, {100, -200}, {130, 60}};
/// The record of the residence's guide chain that explains the view once it opens.
constexpr std::int64_t kGuideOpened = 2;
/// The strip under a levy's count is darkened to a deep brown, so that its light figures read on the gold strip.
constexpr toolkit::Rgb kStripTint{60, 38, 20};
/// The residence's light, which turns behind the steward and the levies.
constexpr double kLightScale = 2.23;

// Makes a Ref from a plain reference, for callbacks that must be able to ask later whether the
// object still exists. It relies on shared_from_this, so the object must already be held by a
// shared pointer; it can't be used from a constructor.
template <class T>
Ref<T> self(T& object) {
    return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

// The light over a ready levy turns 6 degrees a frame for as long as it is shown.
void turnLight(const Ref<platform::Image>& light) {
    // The delay is about 16.7 ms, so 6 degrees a step make one full turn in about a second. Zero
    // iterations means the timer repeats without end, and having the light as its owner is what
    // bounds its life.
    frame::reLib().delayedCall(1000.0 / 60,
                               [light] {
                                   if (light.exists()) light->rotation += 6;
                               },
                               {.iterations = 0, .owner = light->owner()});
}

// Builds one button around its own origin, so the whole button moves by the x and y set here.
// Children are drawn in the order they are made: the strip comes before the count that lies on it,
// and the bubble before its icon and light. The count text starts empty and the bubble is not yet
// judged, so the caller must run update() before the button shows the right state.
Ref<LevyButton> createLevyButton(LevyView& view, int kind, Vec2 at) {
    auto button = platform::create<LevyButton>(Parent(view));
    button->kind = kind;
    button->x = at.x, button->y = at.y;
    button->face = toolkit::myWidget::newButton({.parent = button,
                                                 .default_ = fmt::format("assets/unpack/system/home/{}.png", kind),
                                                 .defaultScale = 0.5,
                                                 .onRelease = [v = self(view), kind] {
                                                     // The button is a child of the view that its
                                                     // callback names, so the callback goes through a Ref
                                                     // and does nothing once the view is gone.
                                                     if (v.exists()) v->press(kind);
                                                 }});
    button->face->toBack();
    auto strip = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image31.png",
                                                             .cornerWidth = 12,
                                                             .cornerHeight = 12,
                                                             .width = 280,
                                                             .height = 34},
                                                            Parent(button));
    // Shares its y of 50 with the count text made below; move both together.
    strip->y = 50;
    toolkit::common::setFillColor(*strip, kStripTint);
    button->countText = toolkit::common::createText(Parent(button), "", 0, 50, 28);
    button->bubble = platform::create<Group>(Parent(button));
    button->bubble->y = -100;
    frame::newImage(Parent(button->bubble), "assets/unpack/other/bubble.png");
    auto icon = frame::newImage(Parent(button->bubble),
                                fmt::format("assets/unpack/icon/props/icon/{}.png", levyKind(kind).itemId));
    icon->y = -15, icon->xScale = icon->yScale = 0.6;
    auto light = frame::newImage(Parent(button->bubble), "assets/unpack/other/light/1.png");
    light->y = -15;
    turnLight(light);
    return button;
}

// Returns a string of its own, so the result may be kept after the call.
std::string text(std::string_view key) { return ui().langFile(key); }

// While the novice guide leads through the residence, each of its moments asks for the guide's next record.
void guideTo(std::string_view chain, std::int64_t step) {
    // Without a guide layer this does nothing, which is why callers can report every step without
    // asking whether the guide is running.
    if (!gameUI::guide::hasLayer()) return;
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kNoviceGuide, .stepName = std::string(chain), .step = step});
}

void prompt(std::string_view key) {
    // The hook may be unset, and then the message is dropped without a word.
    if (auto& hook = frame::Client::current()->hooks().common.prompt) hook(text(key));
}

}  // namespace

void LevyButton::update() {
    // notGetAward is true when nothing is ready to levy, hence the negation: the bubble shows
    // exactly when a press would collect or meet the resource check instead of offering to
    // restore.
    bubble->isVisible = !logic::notGetAward(kind);
    countText->setText(logic::getTextTimes(kind));
    toolkit::common::setNewFontColorId(*countText, logic::getTextColor(kind));
}

void LevyView::update() {
    // The slots are empty until new_ fills them, so each is checked before use.
    for (auto& b : buttons)
        if (b.exists()) b->update();
}

// The checks run in a fixed order: an empty stock leads to restoring, then a lack of resources
// leads to a message, and only then is the levy sent. The guide is told first, so its step moves
// on even when the press ends in a refusal. The kind must be 1 to 3, since it indexes the buttons
// below.
void LevyView::press(int kind) {
    guideTo("collectGuide", levyKind(kind).guideStep);
    if (logic::notGetAward(kind)) return restore(kind);
    if (logic::notGetRes(kind)) return prompt("HomeScene_ManageAssetsDialog_Button_Manage_LackFood");
    // The gain and the button's place are taken at the time of the press, so the effect shows the
    // figures the player pressed on even if the rules give others by the time the answer comes.
    const std::int64_t gain = logic::getAddValue(kind);
    const Vec2 at{buttons[kind - 1]->x, buttons[kind - 1]->y};
    // The callback uses a bare this, so it is bound to the view's owner through owned. Sound,
    // effects and refresh wait for the answer; a press alone changes nothing on screen.
    frame::mod<modules::ManageAssetsMod>().collect(kind, owned<bool>(owner(), [this, kind, gain, at](bool miracle) {
                                                       ui().play("common", levyKind(kind).sound);
                                                       showLevyGain(kind, gain, miracle, at);
                                                       update();
                                                   }));
}

// Reached when a kind has no levy left. With no restoring item held it opens the dialog for the
// missing item; otherwise it opens the use popup, whose confirmation sends the recovery. Both
// dialogs come from hooks and are skipped when the hook is unset.
void LevyView::restore(int kind) {
    const auto& hooks = homeSceneHooks();
    auto& items = frame::mod<modules::ItemMod>();
    const auto* held = items.getItemInfo(kRestoreItem);
    if (!held) {
        items.action10307(kRestoreItem);
        if (hooks.showShortItemDialog) hooks.showShortItemDialog({.parent = self(*this), .itemId = kRestoreItem});
        return;
    }
    if (!hooks.itemUsePopup) return;
    const std::int64_t cap = frame::mod<modules::ManageAssetsMod>().get_max_GainTimes();
    // A missing hook counts as a screen without a notch, which gives the offset of -60.
    const bool notched = hooks.judgeIsIphoneX && hooks.judgeIsIphoneX();
    hooks.itemUsePopup({.itemId = kRestoreItem,
                        .limite_count = std::min(cap, held->Num),
                        .parent = self(*this),
                        .otherBoxOffY = notched ? 0.0 : -60.0,
                        .y = ui().HALF_H(),
                        .onConfirm = [v = self(*this), kind](std::int64_t n) {
                            // The popup can stay open while the timer and the rules move on, so
                            // both the view and the stock are checked again here. If a levy has
                            // become ready meanwhile, the player gets a message and no item is
                            // spent.
                            if (!v.exists()) return;
                            if (!logic::notGetAward(kind))
                                return prompt("HomeScene_ManageAssetsDialog_Button_Recover_AldUpdate");
                            // The Ref was checked just above, and the answer is bound to the
                            // view's owner, so the inner callback can carry a plain pointer.
                            frame::mod<modules::ManageAssetsMod>().recover(
                                kind, n, owned<>(v->owner(), [raw = v.get()] {
                                    prompt("HomeScene_ManageAssetsDialog_Button_Recover_Success");
                                    raw->update();
                                }));
                        }});
}

// Starts the flying resources at once and the gain label after kLabelDelayMs. The miracle effect
// belongs to kind 1 alone; for other kinds the flag has no effect here.
void LevyView::showLevyGain(int kind, std::int64_t value, bool miracle, Vec2 at) {
    if (kind == 1 && miracle) showGodTime(*this, {0, -10});
    flyResources(*this, kind, at);
    auto& waiting = waitingLabels[kind - 1];
    // One label at most waits for each kind. With presses answered at 0 ms and 300 ms, the first
    // label is cancelled and only the second appears, at 800 ms, with its own value.
    if (waiting) frame::reLib().cancel(*waiting);
    waiting = frame::reLib().delayedCall(kLabelDelayMs,
                                         [this, kind, value, at] {
                                             // The handle is emptied before the label is drawn, so
                                             // a later levy doesn't try to cancel a timer that has
                                             // already fired.
                                             waitingLabels[kind - 1].reset();
                                             floatGainLabel(*this, kind, value, at, FloatStyle::single);
                                         },
                                         {.owner = owner()});
}

void LevyView::showLevyInfo() {
    auto popup = gameUI::gameUi::createPopupBoxNotCloseBtn(
        {.parent = self(*this),
         .bgAlpha = 0.01,
         .popupBg = gameUI::gameUi::PopupBg(gameUI::gameUi::NinePatchSpec{.imgPath = "assets/unpack/image9/image6.png",
                                                                          .cornerWidth = 40,
                                                                          .cornerHeight = 40,
                                                                          .width = 586,
                                                                          .height = 498})});
    // The filled box is 8 smaller than the frame in each direction, which leaves a rim of 4 on
    // every side. It is made after the frame and so has to be sent to the back.
    auto box = platform::create<platform::RoundedRect>(Parent(popup), 578, 490, 12);
    toolkit::common::setNewFontColorId(*box, 1011);
    box->toBack();
    // The rows are centred on the popup and stand 150 apart, at y -150, 0 and 150.
    for (int kind = 1; kind <= 3; ++kind) addYieldRow(*popup, kind, -150 + 150 * (kind - 1));
}

namespace newHomeScene {

// The order of the calls below sets what covers what, and later positions are computed from
// earlier objects: the speech from the steward, the buttons from the levy picture. Keep both in
// mind when moving a block.
platform::Ref<LevyView> new_() {
    auto& u = ui();
    auto view = platform::create<LevyView>(Parent(u.stage()));
    auto bg = frame::reLib().newImageRect(Parent(view), "assets/unpack/bg/bg256.jpg", {750, 1670});
    bg->x = u.HALF_W(), bg->y = u.HALF_H();
    auto light = gameUI::gameUi::playSprite(*view, "light11", kLightScale, {}, false);
    light->x = u.HALF_W(), light->y = u.HALF_H();
    toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = Parent(view)});

    auto steward = gameUI::gameUi::createNPC({.nId = "4",
                                              .isSkeleton = true,
                                              .imgScale = 0.6,
                                              .isFlip = true,
                                              .isBlinking = true,
                                              .listener = [v = Ref<LevyView>(view)] {
                                                  if (v.exists()) v->showLevyInfo();
                                              }});
    // createNPC is given no parent, so the figure has to be inserted into the view by hand.
    view->insert(steward.lock());
    steward->x = u.HALF_W() + 200;
    // Lowers the figure by 200 past the bottom of the screen. With a screen height of 1334 and a
    // figure 600 high, y is 1334 - 300 + 200 = 1234.
    steward->y = u.SCREEN_H() - steward->height() / 2 + 200;
    view->steward = steward;
    auto speech = addSpeech(*view, text("HomeScene_NewHomeScene_Steward_Speech"), {steward->x + 30, steward->y - 570},
                            {200, 140}, false);
    view->speech = speech;
    // The steward is the residence's bodyguard (the same figure), and his words ask the ruler to look at the matters
    // of state: while an affair waits, a tap on them opens the government affairs, as the bodyguard does in the
    // residence scene, so that the daily task of an affair, whose Go leads here, can be done from here. With no affair
    // waiting they ask him to look at the levies, and show their yield as a tap on the figure does.
    toolkit::common::touchDelegate(
        {.target = speech, .onRelease = [v = Ref<LevyView>(view)](const platform::TouchEvent&) {
             if (!v.exists()) return;
             if (frame::mod<modules::GovernmentMod>().getGovNum() > 0)
                 frame::reLib().showOverlay(GovernmentScene::kName, {.isModal = true});
             else
                 v->showLevyInfo();
         }});

    // Measured from the layout's bottom and not from the screen's, so the picture and the buttons
    // placed on it rise by BOTTOM_MOVE_Y together.
    const double layoutBottom = u.SCREEN_H() - u.client().layout().BOTTOM_MOVE_Y;
    auto area = frame::newImage(Parent(view), "assets/unpack/bg/manageAssets.png");
    area->x = u.HALF_W(), area->y = layoutBottom - area->height() / 2;
    toolkit::common::touchDelegate({.target = area, .musicName = ""});
    // The steward and his words stand in front of the levy picture, which fills the bottom of the screen, but behind
    // the levy buttons, which are made after them: where they meet, the barracks' button stays whole.
    steward->toFront();
    speech->toFront();
    for (int kind = 1; kind <= 3; ++kind) {
        const Vec2 off = kButtonOffsets[kind - 1];
        view->buttons[kind - 1] = createLevyButton(*view, kind, {area->x + off.x, area->y + off.y});
    }
    // Fills in counts and bubbles at once; otherwise the buttons would stand blank until the first
    // tick a second later.
    view->update();
    // The plain pointer is allowed because the view owns the timer, which therefore doesn't
    // outlast it.
    frame::reLib().delayedCall(1000, [raw = view.get()] { raw->update(); }, {.iterations = 0, .owner = view->owner()});

    gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = text("PlaceMap_MainScene_Text_HomeName")},
         .group = view,
         .isMask = false,
         .closeListener = [v = Ref<LevyView>(view)](const platform::TouchEvent*) {
             // The label handles are dropped while the view still exists; after cleanGroups it may
             // no longer be reachable.
             if (auto* raw = v.get()) raw->waitingLabels = {};
             toolkit::common::cleanGroups(v, 1);
             guideTo("stage", 1);
             frame::mod<modules::ManageAssetsMod>().loginTimeDataHandler(modules::ManageAssetsMod::kTimerKey);
         }});
    if (u.isReverse()) frame::reverseUI::reverseUI(*view);
    // Comes last, when all the objects that the guide may point at have been made and placed.
    guideTo("collectGuide", kGuideOpened);
    return view;
}

}  // namespace newHomeScene

}  // namespace ost::scene::homeScene
