// The main task strip at the lower left of the map.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/login/appointmentView.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap::mainTaskDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kTitleBg = "assets/unpack/system/main_task/bg1.png";
constexpr const char* kIconBg = "assets/unpack/other/attr_bg/1.png";
constexpr const char* kIcon = "assets/unpack/other/other52.png";
// kTextSize is the size a title starts from, and kTextLimit the width it is shrunk to fit.
constexpr double kTextInset = 50, kTextLimit = 380, kTextSize = 26, kSpriteOffset = 2;
constexpr double kIconX = 7, kLightScale = 0.65, kIconScale = 0.9;
constexpr double kNarrowScale = 0.01, kNarrowMs = 500;
// The guide chain whose step points at the strip; while it shows, onTap takes a different path.
constexpr const char* kTaskChain = "task";

modules::MainTaskMod& tasks() { return frame::mod<modules::MainTaskMod>(); }

// Plate, glows and text share the group gRight, so that scaling this one group narrows them
// together. The plate is anchored at its left edge on the group's origin, which makes it shrink
// towards the icon. Fills gRight, text and both glows, which refresh reads.
void buildTitle(TaskStrip& strip) {
    strip.gRight = platform::create<Group>(Parent(strip));
    auto bg = frame::newImage(Parent(strip.gRight), kTitleBg);
    toolkit::common::setAnchor(*bg, 0, 0.5);
    strip.taskYellow = gameUI::gameUi::playSprite(*strip.gRight, "task_yellow", 1, {}, false);
    strip.taskBlue = gameUI::gameUi::playSprite(*strip.gRight, "task_blue", 1, {}, false);
    // The glows shine around the plate, behind it, so that the title stays readable.
    for (const auto& sprite : {strip.taskYellow, strip.taskBlue}) {
        // A glow may be missing; refresh makes the same check before it touches one.
        if (!sprite) continue;
        // The plate starts at x 0, so half its width is its middle: a plate 300 wide puts the glow
        // at 150 + 2 = 152.
        sprite->x = bg->width() / 2 + kSpriteOffset;
        sprite->toBack();
    }
    strip.text = toolkit::common::newText({.parent = Parent(strip.gRight), .text = "", .size = kTextSize});
    toolkit::common::setNewFontColorId(*strip.text, 0);
    toolkit::common::setAnchor(*strip.text, 0, 0.5);
    strip.text->x = kTextInset;
}

// Built outside gRight, so the icon keeps its size when the title is narrowed. The light is
// created between the background and the top image and so lies between them.
void buildIcon(TaskStrip& strip) {
    auto icon = platform::create<Group>(Parent(strip));
    icon->x = kIconX;
    frame::newImage(Parent(icon), kIconBg);
    strip.light = gameUI::gameUi::playSprite(*icon, "light4", kLightScale, {}, false);
    auto top = frame::newImage(Parent(icon), kIcon);
    top->xScale = top->yScale = kIconScale;
}

// Opens what a tap asks for: a complete task is claimed at once, anything else opens the board.
void open(Ref<Group> scene) {
    // The scene group may be gone by now, since onTap can call this from the answer to a request.
    auto* s = scene.get();
    if (!s) return;
    if (tasks().getTaskStatus().first != modules::MainTaskStatus::CLAIM) {
        createTaskBoard(*s);
        return;
    }
    // The reference is resolved again in the answer and once more when the banner closes, because
    // the scene can go away during either wait. The banner needs a parent and is skipped without
    // one. An open appointment view is built anew before the guide starts, and the guide starts
    // even if the scene went away while the banner stood.
    tasks().action10015({[scene] {
                             auto* parent = scene.get();
                             if (!parent) return;
                             showAwardBanner(*parent, [scene] {
                                 auto* g = scene.get();
                                 if (g && appointment::isOpen())
                                     frame::mod<appointment::AppointmentView>().create({.sceneGroup = scene});
                                 startLevelUpGuide();
                             });
                         },
                         s->owner()});
}

}  // namespace

// Works from the module's present state alone, so it can be called at any time after buildTitle
// and buildIcon. No current task means that the chain has ended.
void TaskStrip::refresh() {
    StripRecord record{.tSeverData = tasks().getMainTaskSeverData()};
    if (const auto* task = tasks().currentTask()) record.taskCfg = *task;
    record.isFinish = !record.taskCfg;
    if (record.isFinish) {
        // While this red point is lit the title keeps its width. Once narrowed, it is not widened
        // by a later refresh; showGRight does that.
        if (!frame::mod<session::RedPointMod>().getRedPoint("InfiniteBattleSpoils"))
            frame::reLib().to(gRight, {.xScale = kNarrowScale, .time = kNarrowMs});
        if (taskYellow) taskYellow->isVisible = false;
        if (taskBlue) taskBlue->isVisible = false;
        text->setText(ui().langFile("MainTaskScene_MainTaskDialog_FinishText2"));
        if (light) light->isVisible = false;
    } else {
        // Reaching the requirement is enough: at 3 of 3 the yellow glow and the light show, at 2
        // of 3 the blue glow alone.
        const bool claimable = record.tSeverData.taskNum >= record.taskCfg->RequireNum;
        if (taskYellow) taskYellow->isVisible = claimable;
        if (taskBlue) taskBlue->isVisible = !claimable;
        text->setText(numberedTitle(record.tSeverData.taskId, record.taskCfg->Name));
        if (light) light->isVisible = claimable;
    }
    // Measured from the full kTextSize each time, so a short title that follows a long one gets
    // its normal size back.
    text->setFontSize(toolkit::common::reduceFontSize(
        {.label = text->text(), .size = kTextSize, .limitWidth = kTextLimit, .reduceNum = 2}));
}

// The target may be an object other than the strip. The strip is looked up at the moment of the
// tap, so a tap that comes after it is gone does nothing.
void TaskStrip::addTouch(platform::Object& target) {
    toolkit::common::touchDelegate({.target = gameUI::gameUi::selfOf(target),
                                    .onRelease = [self = gameUI::gameUi::selfOf(*this)](const platform::TouchEvent&) {
                                        if (auto* s = self.get()) s->onTap();
                                    }});
}

void TaskStrip::onTap() {
    if (!gameUI::guide::isShowing(kTaskChain)) return open(sceneGroup);
    // The task step hands over to the level-up chain: the layer goes for good (not merely hidden), so that the back
    // key and the map work again, and the map's level-up starter picks the chain up once the task is done.
    gameUI::guide::removeLayer();
    // The map is enabled again before the request goes out, and the claim or board opens only in
    // the answer to action10018. Without a scene group neither happens, though the guide layer has
    // already been removed.
    if (auto* scene = sceneGroup.get()) {
        if (auto map = scene->state<EntryPopupState>().mainGroup) toolkit::moveMapState(*map).isNotEnable = false;
        frame::mod<session::RoleMod>().action10018("upLv", 0, {[scene = sceneGroup] { open(scene); }, scene->owner()});
    }
}

// The strip is parented to the stage, while sceneGroup is only remembered as the place where the
// board and banner will open. Both build steps must come before refresh, which uses text without a
// check.
Ref<TaskStrip> new_(Group& sceneGroup) {
    auto strip = platform::create<TaskStrip>(Parent(ui().stage()));
    strip->name = kStripName;
    strip->sceneGroup = gameUI::gameUi::selfOf(sceneGroup);
    buildTitle(*strip);
    buildIcon(*strip);
    strip->refresh();
    // The listener keeps a reference and checks it, and it is registered under the strip's owner.
    ui().client().events().addEventListener(
        "updateMainTask",
        [self = Ref<TaskStrip>(strip)] {
            if (auto* s = self.get()) s->refresh();
        },
        strip->owner());
    // Takes the place of the strip recorded before; showGRight finds the strip through this entry.
    ui().client().lasting<MainTaskViews>().strip = strip;
    return strip;
}

// Sets the width at once, without the transition that refresh uses to narrow it, and does nothing
// when no strip stands.
void showGRight() {
    auto strip = ui().client().lasting<MainTaskViews>().strip;
    if (auto* s = strip.get(); s && s->gRight) s->gRight->xScale = 1;
}

}  // namespace ost::scene::placeMap::mainTaskDialog
