// The main task board: the current task, its progress and awards, and one button that goes to the task's screen or
// claims it.

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/router/skipScene.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "scene/placeMap/campaignOrderPop.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"

namespace ost::scene::placeMap::mainTaskDialog {

using gameUI::gameUi::PopupBox;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kWidth = 720, kHeight = 550, kEndedHeight = 458;
constexpr Size kInner{655, 180}, kEndedInner{655, 240};
constexpr double kEndedInnerY = -30, kTitleY = -220, kDescY = -160, kDescSize = 30, kDescMargin = 120;
constexpr double kButtonGap = 20, kProcessGap = 20, kAwardScale = 0.7;
constexpr double kFinishWidth = 612, kFinishSize = 28;
constexpr std::int64_t kMinisterItem = 1000, kFirstTask = 1;
constexpr int kBeautyGuide = 5;
constexpr const char* kFirstTaskChain = "mainTaskFirstGuid";

modules::MainTaskMod& tasks() { return frame::mod<modules::MainTaskMod>(); }

// The title plate: the crown, with the plaque that carries the title hanging from its lower edge.
Ref<Group> titlePlate() {
    auto plate = platform::create<Group>(Parent(ui().stage()));
    auto crown = frame::newImage(Parent(plate), "assets/unpack/other/other20.png");
    crown->y = -90;
    auto plaque = frame::newImage(Parent(plate), "assets/unpack/other/other15.png");
    plaque->xScale = plaque->yScale = 0.7;
    // The plaque's centre is the crown's lower edge plus half the scaled plaque, less an overlap
    // of 20. With a crown 100 high and a plaque 60 high: -90 + 50 + 21 - 20 = -39.
    plaque->y = crown->y + crown->height() / 2 + plaque->height() * 0.7 / 2 - 20;
    // Created after the crown, the plaque would cover it where they overlap; sending it back keeps
    // the crown in front.
    plaque->toBack();
    return plate;
}

// Tasks of these types hand their type and id to the screen they open; see go().
bool isLevyTask(std::int64_t type) { return type == 11 || type == 12 || type == 13; }

// An award is a list of item id, count and, for a minister, the minister's id. {2, 3000} gives
// 3000 of item 2; {1000, 5, 7} gives one of minister 7, whatever the count says. Values that are
// left out count as 0.
gameUI::gameUi::IconItem awardRecord(const std::vector<std::int64_t>& pair) {
    gameUI::gameUi::IconItem item;
    item.ItemId = pair.empty() ? 0 : pair[0];
    item.Num = pair.size() > 1 ? pair[1] : 0;
    if (item.ItemId == kMinisterItem) {
        item.Num = 1;
        item.CounsellorId = pair.size() > 2 ? pair[2] : 0;
    }
    return item;
}

}  // namespace

// The board's data lives in its popup's state, so callbacks keep a handle to the popup and come
// here for the board each time, instead of holding a pointer that ends with the popup. Gives null
// for an object that is not a popup box.
TaskBoard* boardOf(platform::Object& popup) {
    auto* box = dynamic_cast<PopupBox*>(&popup);
    return box ? &box->state<TaskBoard>() : nullptr;
}

// The number comes from the server's progress and the name from the task's configuration row, so
// both halves of the record must belong to the same task.
void TaskBoard::updateTitle(const BoardRecord& record) {
    const auto& progress = record.tSeverData;
    const auto& task = record.tPresentCfg;
    title->setText(
        toolkit::langFill("Public_Title_Type", frame::TextArgMap{{"index", progress.taskId}, {"str", task.Name}}));
}

void TaskBoard::updateType(const BoardRecord& record) {
    const auto& task = record.tPresentCfg;
    const auto& types = tasks().getMainTaskTypeData();
    const auto it = types.find(task.MainTaskType);
    // A task type without a text leaves the description empty.
    desc->setText(it == types.end() ? std::string() : replaceDesc(it->second, task));
    // Back to full size first, or a short text that follows a long one would keep the shrunken
    // size. The loop then takes off one point at a time until the line leaves 120 of the screen's
    // width free: on a screen 750 wide it must fit in 630. Size 1 is the floor, so the loop ends
    // for any text.
    desc->setFontSize(kDescSize);
    while (desc->width() > ui().SCREEN_W() - kDescMargin && desc->fontSize() > 1)
        desc->setFontSize(desc->fontSize() - 1);
}

void TaskBoard::updateProcess(const BoardRecord& record) {
    const auto& progress = record.tSeverData;
    const auto& task = record.tPresentCfg;
    // The line is built anew on each update; without this the old one would stay underneath.
    process.remove();
    auto& role = frame::mod<session::RoleMod>();
    // For role-level tasks the numbers are ranks, so both are shown by the name of the office. A
    // rank above the goal is shown as it is; only plain counts are capped.
    const bool ranks = task.MainTaskType == modules::MainTaskMod::kRoleLevel;
    // A count past its goal shows the goal: the task is done, and "8/1" would read as a fault.
    const std::string now =
        ranks ? role.getOffice(progress.taskNum) : std::to_string(std::min(progress.taskNum, task.RequireNum));
    const std::string need = ranks ? role.getOffice(task.RequireNum) : std::to_string(task.RequireNum);
    using toolkit::translate::MulStyle;
    auto line = toolkit::translate::createReplaceMulText(
        {.text = ui().langFile("MainTaskScene_MainTaskDetailDialog_Text_TaskCondition"),
         .tValue = {{"NowNum", {.str = now, .fontFamily = MulStyle{.color = toolkit::Colour(1007)}}},
                    {"ConditionNum", {.str = need, .fontFamily = MulStyle{.color = toolkit::Colour(1001)}}}},
         .color = 1001,
         .fontSize = 30},
        Parent(popup->otherBox));
    // A group anchors by its children only when told to: without it the line would start at the centre and run
    // off the board's right edge.
    toolkit::common::setAnchor(*line, 0.5, 0, true);
    // Sits below the inner panel: with the panel at 0 and 180 high, the line starts at 90 + 20 =
    // 110.
    line->y = inner->y + inner->height() / 2 + kProcessGap;
    process = line;
}

void TaskBoard::updateAward(const BoardRecord& record) {
    const auto& task = record.tPresentCfg;
    // As with the progress line, the old row goes before a new one is made, so repeated updates do
    // not pile up icons.
    awards.remove();
    auto* box = popup->otherBox.get();
    if (!box) return;
    std::vector<gameUI::gameUi::IconItem> items;
    for (const auto& pair : task.AwardItem) items.push_back(awardRecord(pair));
    awards = iconRow(*box, items, kAwardScale);
    awards->y = inner->y;
}

void TaskBoard::updateButton(const BoardRecord& record) {
    // Compares the raw count, not the capped one on display: 3 of 3 or 8 of 1 can be claimed, 2 of
    // 3 cannot. The two buttons share one place, and this keeps exactly one of them visible.
    const bool claimable = record.tSeverData.taskNum >= record.tPresentCfg.RequireNum;
    claimButton->isVisible = claimable;
    goButton->isVisible = !claimable;
}

// Refreshes the whole board from the task module. It runs when the board is built, on each task
// announcement, after a claim and when the map's entry queue asks, so it must bear being repeated.
void TaskBoard::update() {
    if (!popup) return;
    // A claim announces the next task before its own answer is handled; at the end of the chain there is no task
    // to show, and the claim closes the board.
    const auto* task = tasks().currentTask();
    // This return also protects the end-of-chain board, which has no title, description or claim
    // button to write to.
    if (!task) return;
    const BoardRecord record{tasks().getMainTaskSeverData(), *task};
    updateTitle(record);
    updateType(record);
    updateProcess(record);
    updateAward(record);
    updateButton(record);
    // Tested again at each update: while the first task is on show and guide 5 is not done, the
    // chain is put at its second step.
    if (record.tSeverData.taskId == kFirstTask && !frame::mod<session::RoleMod>().judgeIsGuided(kBeautyGuide))
        gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide, .stepName = kFirstTaskChain, .step = 2});
}

void TaskBoard::close() {
    // The board lives in its popup's state: nothing of it may be touched once the popup is gone.
    auto listener = std::move(closeListener);
    // Cleared before the listener and the level-up guide run, so what they start no longer finds a
    // board marked as open.
    tasks().setIsDialogCreate(false);
    popup.remove();
    if (listener) listener();
    startLevelUpGuide();
}

// Sends the claim and leaves the board unchanged until the answer. The callback looks the board up
// through its popup, so an answer that comes after the board has closed shows no banner and
// updates nothing.
void TaskBoard::claim() {
    auto box = popup;
    tasks().action10015({[box] {
                             auto* self = box.get() ? boardOf(*box.get()) : nullptr;
                             if (!self) return;
                             // The banner is placed in the scene and not in the board, so it stays
                             // when the next step closes the board at the end of the chain.
                             if (auto* scene = self->sceneGroup.get()) showAwardBanner(*scene, startLevelUpGuide);
                             if (tasks().getTaskStatus().second)
                                 self->close();
                             else
                                 self->update();
                         },
                         box->owner()});
}

// One button, three outcomes: at the end of the chain it closes the board; with a guide hint it
// removes the board and follows the hint; otherwise it jumps to the task's screen and, outside the
// first-task guide, leaves the board open underneath.
void TaskBoard::go() {
    if (tasks().getTaskStatus().second) return close();
    const auto* row = tasks().currentTask();
    if (!row) return;
    // A copy, so the steps below do not depend on the module's row staying put while the board
    // goes and other screens open.
    const modules::TcMainTaskRow task = *row;
    const auto hint = tasks().getGuideStatus();
    const gameUI::skipScene::MainTask mainTask{task.MainTaskId, task.MainTaskType, task.SpecNum};
    if (hint) {
        // The board goes but its flag stays: the map builds it again when the player comes back.
        auto scene = sceneGroup;
        // This object lives in the popup, so from here on only locals may be used; that is why the
        // scene was copied first.
        popup.remove();
        // Two hints open the task's screen with a guide switched on. Any other hint opens the
        // campaign-order pop-up on the map instead of jumping.
        if (*hint == "COUNSELLOR_BOOK")
            gameUI::skipScene::show(int(task.Redirect), {.isMainTaskMinisterBookGuide = true});
        else if (*hint == "POWER_UP")
            gameUI::skipScene::show(int(task.Redirect), {.mainTaskPowerUpGuide = true});
        else if (auto* s = scene.get())
            campaignOrderPop::new_(*s);
    } else {
        gameUI::skipScene::JumpParams params;
        if (isLevyTask(task.MainTaskType)) params.taskTyp = task.MainTaskType, params.mainTaskId = task.MainTaskId;
        if (firstTaskGuide) params.isWifeMeetGuide = true;
        // This flag and the popup handle are copied before the jump, so that nothing after it has
        // to read the board.
        const bool guided = firstTaskGuide;
        auto box = popup;
        gameUI::skipScene::show(int(task.Redirect), std::move(params), mainTask);
        // In the first-task guide the board does not wait under the new screen: its flag is
        // cleared and it is removed, unlike after an ordinary jump.
        if (guided) {
            tasks().setIsDialogCreate(false);
            box.remove();
        }
    }
    // Reached after a hint as well as after a jump, when the board may already be gone, so nothing
    // here may use its members.
    tasks().handleWifeGuide();
}

// Builds one of two boards: the full one for a current task, or a lower one with a closing text
// and a confirm button once the chain has ended. The choice is made once; a claim that ends the
// chain closes the board and does not convert it.
Ref<PopupBox> createTaskBoard(Group& sceneGroup, std::function<void()> closeListener) {
    tasks().setIsDialogCreate(true);
    const bool ended = tasks().getTaskStatus().second;
    const double height = ended ? kEndedHeight : kHeight;
    auto content = platform::create<Group>(Parent(ui().stage()));
    // The close listener has to be written before the popup exists, so it reads the popup from
    // this holder, which is filled right after creation.
    auto holder = std::make_shared<Ref<PopupBox>>();
    auto popup = gameUI::gameUi::createPopupBoxBgAdd({
        .parent = gameUI::gameUi::selfOf(sceneGroup),
        .bottom_bg = {.bgType = 20, .cornerWidth = 20, .cornerHeight = 20, .width = kWidth, .height = height},
        .other_bg = content,
        .title = ui().langFile("MainTaskScene_MainTaskDetailDialog_Title"),
        .titleBg = titlePlate(),
        .isStroke = true,
        .strokeOptions =
            gameUI::gameUi::TitleStrokeOptions{
                .size = 44, .isGradient = true, .gradientColor1 = 103, .gradientColor2 = 104},
        .title_offsetY = -10,
        .closeListener =
            [holder] {
                // The way out through the popup's own close button. It mirrors TaskBoard::close()
                // but does not remove the popup itself. The listener is moved out before it is
                // called, so it cannot run a second time.
                tasks().setIsDialogCreate(false);
                auto* box = holder->get();
                auto* self = box ? boardOf(*box) : nullptr;
                if (!self) return;
                if (auto listener = std::move(self->closeListener)) listener();
                startLevelUpGuide();
            },
        .imgType = gameUI::gameUi::ImgType::popup,
    });
    *holder = popup;
    popup->name = kBoardName;
    auto& board = popup->state<TaskBoard>();
    board.popup = popup;
    board.sceneGroup = gameUI::gameUi::selfOf(sceneGroup);
    board.closeListener = std::move(closeListener);
    // Must be read before update() below, which may start this very chain; afterwards it would no
    // longer tell whether the guide was already running when the board opened.
    board.firstTaskGuide = gameUI::guide::isShowing(kFirstTaskChain);
    ui().client().lasting<MainTaskViews>().board = popup;
    // The map's entry queue finds the board here when the player comes back from the screen that its Go opened,
    // and brings it up to date instead of building a second one.
    sceneGroup.state<EntryPopupState>().gMainTaskDialog = {.group = popup, .update = [popup = Ref<PopupBox>(popup)] {
                                                               if (auto* box = popup.get()) boardOf(*box)->update();
                                                           }};

    auto body = Ref<Group>(popup->otherBox);
    const Size inner = ended ? kEndedInner : kInner;
    auto panel = gameUI::gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/base1.png",
                                                             .cornerWidth = 15,
                                                             .cornerHeight = 15,
                                                             .width = inner.width,
                                                             .height = inner.height},
                                                            Parent(body));
    toolkit::common::setFillColor(*panel, toolkit::Colour(306));
    panel->y = ended ? kEndedInnerY : 0;
    board.inner = panel;

    // Each tap finds the board through the popup, so a tap handled after the popup has gone does
    // nothing.
    auto button = [&](std::string_view face, const std::string& caption, std::string sprite, auto onTap) {
        auto b = toolkit::myWidget::newButton({.parent = body,
                                               .default_ = toolkit::myWidget::Face(face),
                                               .spriteType = std::move(sprite),
                                               .text = caption,
                                               .onRelease = [popup = Ref<PopupBox>(popup), onTap] {
                                                   if (auto* box = popup.get()) onTap(*boardOf(*box));
                                               }});
        // Measured up from the board's lower edge, as the origin is its centre: for a button 80
        // high, 275 - 40 - 20 = 215 on the full board and 229 - 40 - 20 = 169 on the lower one.
        b->y = height / 2 - b->height() / 2 - kButtonGap;
        return b;
    };
    // Both boards have this button. On the ended board it reads as a confirmation, and go() then
    // just closes.
    board.goButton = button(toolkit::myWidget::kBtn2, ui().langFile(ended ? "Public_Button_Confirm" : "Public_Go"),
                            ended ? "" : "btn_blue", [](TaskBoard& b) { b.go(); });
    // The ended board stops here: it has no parts that update() could fill and does not listen for
    // task announcements.
    if (ended) {
        auto text = toolkit::common::newText({.parent = Parent(body),
                                              .text = ui().langFile("MainTaskScene_MainTaskDialog_FinishText"),
                                              .size = kFinishSize,
                                              .width = kFinishWidth});
        text->y = panel->y;
        return popup;
    }
    // Left empty here; update() writes the text, and does so again for each following task.
    board.title = toolkit::common::newText({.parent = Parent(body), .text = "", .size = 28});
    toolkit::common::setNewFontColorId(*board.title, 1010);
    toolkit::common::setAnchor(*board.title, 0.5, 0);
    board.title->y = kTitleY;
    board.desc = toolkit::common::newText({.parent = Parent(body), .text = "", .size = kDescSize});
    toolkit::common::setAnchor(*board.desc, 0.5, 0);
    board.desc->y = kDescY;
    board.claimButton =
        button(toolkit::myWidget::kBtn47, ui().langFile("Public_Claim"), "btn_green", [](TaskBoard& b) { b.claim(); });
    // Comes after all parts are made, because update() writes to the title, the description and
    // both buttons without testing them.
    board.update();
    ui().client().events().addEventListener(
        "updateMainTask",
        [popup = Ref<PopupBox>(popup)] {
            if (auto* box = popup.get()) boardOf(*box)->update();
        },
        popup->owner());
    // The board stays open under the screen that its Go opened; closing that screen's board empties the back-key
    // stack, so the board's close button answers the back key again once the player is back on the map.
    ui().client().events().addEventListener(
        "backToMainScene",
        [popup = Ref<PopupBox>(popup)] {
            auto* box = popup.get();
            // The popup, its content box and the close button are each tested, as any of them may
            // be missing when the event comes.
            auto* close = box && box->otherBox ? box->otherBox->btnClose.get() : nullptr;
            if (close) close->restoreBack();
        },
        popup->owner());
    return popup;
}

}  // namespace ost::scene::placeMap::mainTaskDialog
