/*
 * Shows the dialog that opens before an attack on a castle and starts the attack chosen there.
 * setup builds the widgets once with mostly empty texts, and updateAttackDialog then fills them
 * from StageMod; the checkbox listener changes StageMod first and runs the same refresh. The
 * Attack button either calls the caller's attack callback or starts the one-key push: interlude,
 * fight animation, action10208, result box. That chain outlives the dialog, so it works on handles
 * to the castles and the result's parent instead of on the dialog.
 */
#include "scene/chapterScene/attackDialog.hpp"

#include <fmt/format.h>

#include <cmath>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/parts/checkBox.hpp"
#include "gameUI/story/sectionInterlude.hpp"
#include "modules/campaign/stageMod.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "scene/chapterScene/battleEnd.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kPack = "stage";
constexpr const char* kPushKey = "stageOneKeyPush";
constexpr double kHeadX = -250, kHeadY = -105, kInfoX = -120;
// The Attack button stands where the novice guide's finger points, 155 below the middle of the screen.
constexpr double kBandY = 25, kCheckY = 100, kAttackY = 155;
constexpr double kInfoRight = 334;  ///< the band's right edge, which the loss line keeps inside
constexpr int kPhases = 8;
// The "stage" pack draws every frame in one cell; the track's markers are shown at this share of it.
constexpr double kMarkerScale = 0.45;

// Width does not include the scale, so a frame 200 wide at 0.45 counts as 90; abs keeps the result
// positive for a flipped object.
double shownWidth(const Object& o) { return o.width() * std::abs(o.xScale); }

modules::StageMod& campaign() { return frame::mod<modules::StageMod>(); }

std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

// Gives an empty handle when the pack yields no picture, which is why most uses test the result
// first.
Ref<Object> packFrame(Group& parent, const std::string& frame) {
    auto picture = toolkit::packImg::create(Parent(parent), kPack, frame);
    return picture ? Ref<Object>(picture->picture) : Ref<Object>();
}

// The phase battle's soldiers all draw from two sheets, built once when the dialog opens.
void prepareSheets() {
    auto& sprites = gameUI::gameUi::mySprite();
    auto& army = frame::mod<ArmyLayoutMod>();
    // The sheets go to the army layout module, and the listeners refer to that module directly,
    // not to the dialog.
    sprites.createSprite({.sprName = "chapter", .saveListener = [&army](auto sheet) {
                              army.setImageSheet(std::const_pointer_cast<platform::ImageSheet>(sheet));
                          }});
    sprites.createSprite({.sprName = "dust", .saveListener = [&army](auto sheet) {
                              army.setDustImageSheet(std::const_pointer_cast<platform::ImageSheet>(sheet));
                          }});
}

// Runs once the push has been answered. Castles and parent are tested separately, since either may
// have gone while the request was under way.
void showPushResult(const Ref<CastleGroup>& castles, const Ref<Group>& parent) {
    // Shared between this function, which ties it to the result box, and the box's listener, which
    // releases it when the castles have been refreshed.
    auto hold = std::make_shared<frame::BackHold>();
    battleEndDialog::ViewOptions view{.listener = [castles, hold] {
        if (castles.exists()) {
            castles->updateStatus(std::nullopt, true);
            castles->updateCastleTouchEvent();
        }
        hold->release();
    }};
    // Just one branch is evaluated, so view is moved from once.
    auto box = campaign().getCanPushSuccessfully() ? battleEndDialog::showWinView(std::move(view))
                                                   : battleEndDialog::showOnePushFailureView(std::move(view));
    if (parent.exists()) parent->insert(box.lock());
    if (castles.exists()) castles->endFight();  // the result box holds the key from here
    if (auto* b = box.get()) ui().back().holdBack(*hold, *b);
}

}  // namespace

// An unknown grade gives an empty key, which updateInfo takes as having no loss to show. The views
// point at string literals and stay valid after the call.
std::string_view lossKey(std::string_view grade) {
    if (grade == "LIGHT") return "InfiniteWarScene_InfiniteWarComponent_Loss1";
    if (grade == "MIDDLE") return "InfiniteWarScene_InfiniteWarComponent_Loss2";
    if (grade == "SERIOUS") return "InfiniteWarScene_InfiniteWarComponent_Loss3";
    if (grade == "HEAVY") return "InfiniteWarScene_InfiniteWarComponent_Loss4";
    return {};
}

// --- The phase track.

Ref<PhaseTrack> createPhaseTrack(PhaseTrackOptions o) {
    // Builds all markers hidden, apart from the player's and the castle; update decides which of
    // them show. Positions count from barX, the bar's left end.
    auto track = platform::create<PhaseTrack>(ui().stage());
    track->width = o.width;
    track->barX = -300;
    track->bar = toolkit::myWidget::newProgress({.parent = track,
                                                 .barPath = "assets/unpack/progress/progress10_over.png",
                                                 .barWidth = o.width,
                                                 .bgPath = "assets/unpack/progress/progress10.png",
                                                 .cornerWidth = 10});
    track->bar->anchorX = 0, track->bar->x = track->barX;
    if (auto castle = packFrame(*track, "icon_6")) {
        castle->x = track->barX + track->bar->width(), castle->y = -8;
        castle->xScale = castle->yScale = kMarkerScale * 1.4;
    }
    const bool guide = campaign().getIsGuide();
    // In the guide the loop runs for i = 8 alone, so the lists hold one entry that stands at the
    // far end, and update addresses it as phase 1.
    const int first = guide ? kPhases : 1;
    for (int i = first; i <= kPhases; ++i) {
        auto enemy = packFrame(*track, "icon_5_1");
        auto fight = packFrame(*track, "icon_7");
        for (auto* marker : {enemy.get(), fight.get()})
            if (marker) marker->xScale = marker->yScale = kMarkerScale;
        // With a spacing of 65 the first enemy stands at -300 + 70 = -230 and the eighth at -300 +
        // 455 + 70 = 225.
        if (enemy) enemy->x = track->barX + (i - 1) * o.space + 70, enemy->isVisible = false;
        if (fight) {
            // The fight marker sits 20 to the left of its enemy in both cases: 205 for the last
            // phase.
            fight->x = guide ? enemy->x - 20 : track->barX + (i - 1) * o.space + 50;
            fight->y = -20, fight->isVisible = false;
        }
        // Empty handles are stored too, so both lists stay equally long and entry i - 1 belongs to
        // phase i.
        track->enemies.push_back(enemy);
        track->fights.push_back(fight);
    }
    track->player = packFrame(*track, "icon_5_2");
    if (auto* p = track->player.get()) p->x = track->barX + 10, p->xScale = p->yScale = kMarkerScale;
    return track;
}

// Phases count from 1. Enemies before the current phase are hidden as beaten: at phase 3 the first
// two vanish. A phase outside the list leaves the player and the bar where they were.
void PhaseTrack::update(std::int64_t phase) {
    const auto n = std::int64_t(enemies.size());
    for (std::int64_t i = 1; i <= n; ++i) {
        if (auto* e = enemies[std::size_t(i - 1)].get()) e->isVisible = i >= phase;
        if (auto* f = fights[std::size_t(i - 1)].get()) f->isVisible = false;
    }
    if (phase >= 1 && phase <= n) {
        if (auto* marker = enemies[std::size_t(phase - 1)].get()) {
            // The player stands one marker width before the enemy, and the bar ends 20 short of
            // the player. For an enemy at -100 that shows 60 wide, the player goes to -160 and the
            // bar to (-160 + 300 - 20) / 570, about 0.21. At phase 1 the value can fall below 0,
            // hence the clamp.
            const double x = marker->x - shownWidth(*marker);
            if (auto* p = player.get()) p->x = x;
            bar->setBarScale(std::clamp((x - barX - 20) / width, 0.0, 1.0));
        }
    }
    auto& s = campaign();
    std::int64_t at = phase;
    // With the push ticked and its configuration at hand, the fight marker shows how far the push
    // can win, while the player stays at the current phase.
    if (s.getIsCheckClick() && s.getOneKeyPushCfg()) at = s.getOneKeyPushCfg()->MaxWinPhase;
    if (at >= 1 && at <= n)
        if (auto* f = fights[std::size_t(at - 1)].get()) f->isVisible = true;
}

// --- The dialog.

void AttackDialog::setup(AttackDialogOptions options) {
    o_ = std::move(options);
    // Set first, because it decides in every later refresh whether the push exists at all.
    pushOff_ = frame::mod<session::CompatibleMod>().getIsCompatible(kPushKey);
    auto self = Ref<AttackDialog>(std::static_pointer_cast<AttackDialog>(shared_from_this()));
    // Closing drops the push configuration, which would otherwise still steer the fight marker of
    // the next track.
    build(toolkit::codePromptWgt::getParams(
        toolkit::codePromptWgt::PromptType::whitePromptWgt,
        {.code = "P202",
         .style = "SMALL",
         .titleStyle = "T3",
         .titleCfg = toolkit::titleWgt::TitleCfg{.text = ui().langFile("Public_Attack")},
         .closeListener = [] { campaign().setOneKeyPushCfg(std::nullopt); }}));
    // The guide leads to the Attack button, so the dialog offers no close button there.
    if (campaign().getIsGuide()) setCloseBtnVisible(false);
    addEnemyBlock();
    addTrackBand();
    addCheckRow();
    btnAttack = toolkit::myWidget::newButton({.default_ = "assets/unpack/button/btn2.png",
                                              .y = kAttackY,
                                              .text = ui().langFile("Public_Attack"),
                                              .onRelease = [self] {
                                                  if (self.exists()) self->attackPressed();
                                              }});
    add(btnAttack);
    updateAttackDialog();
    prepareSheets();
}

// The texts start empty and are written by updateInfo. Both the castle picture and the head frame
// sit at the same spot; updateAvatar shows one of them.
void AttackDialog::addEnemyBlock() {
    auto block = platform::create<Group>(ui().stage());
    add(block);
    headFrame = frame::newImage(Parent(block), "assets/unpack/other/head_bg/head_bg_1.png");
    headFrame->xScale = headFrame->yScale = 1.3;
    headFrame->x = kHeadX, headFrame->y = kHeadY;
    castleImg = packFrame(*block, "building_" + std::to_string(o_.castle.cid));
    if (castleImg) {
        // The offset corrects the picture's position by castle id: from 4 on it lands at -250 - 41
        // + 11 = -280, below that exactly on kHeadX.
        const double offset = o_.castle.cid >= 4 ? 11 : 41;
        castleImg->x = kHeadX - 41 + offset, castleImg->y = kHeadY;
        castleImg->xScale = castleImg->yScale = 0.8;
    }
    nameText = toolkit::common::createText(Parent(block), "", kInfoX, kHeadY - 60, 28, 1003, 1);
    auto forceIcon = frame::newImage(Parent(block), "assets/unpack/icon/attribute/1.png");
    forceIcon->x = kInfoX + 20, forceIcon->y = kHeadY - 5;
    forceText = toolkit::common::createText(Parent(block), "", kInfoX + 50, kHeadY - 5, 24, 1004, 1);
    auto soldierIcon = frame::newImage(Parent(block), "assets/unpack/icon/props/icon/4.png");
    soldierIcon->xScale = soldierIcon->yScale = 0.45;
    soldierIcon->x = kInfoX + 20, soldierIcon->y = kHeadY + 45;
    soldierText = toolkit::common::createText(Parent(block), "", kInfoX + 50, kHeadY + 45, 24, 1004, 1);
}

void AttackDialog::addTrackBand() {
    auto band = platform::create<platform::Rectangle>(ui().stage(), 668, 115);
    toolkit::common::setNewFontColorId(*band, 202);
    band->alpha = 0.35, band->y = kBandY;
    add(band);
    auto label = toolkit::common::createText(Parent(*gPrompt), ui().langFile("ChapterScene_ChapterScene_Text_Progress"),
                                             -320, kBandY, 28, 1004, 1);
    toolkit::common::setTextSize(*label, 200);
    // The track's own coordinates are scaled by 0.78 around x = 85, so its left end at -300
    // appears at 85 - 234 = -149, to the right of the label.
    track = createPhaseTrack({.width = 570, .space = 65});
    track->x = 85, track->y = kBandY;
    track->xScale = track->yScale = 0.78;
    add(track);
}

void AttackDialog::addCheckRow() {
    auto self = Ref<AttackDialog>(std::static_pointer_cast<AttackDialog>(shared_from_this()));
    checkRow = platform::create<Group>(ui().stage());
    add(checkRow);
    checkRow->y = kCheckY;
    // The choice is stored even if the dialog has gone; only the refresh needs it alive. Storing
    // comes first because the refresh reads the tick back from StageMod.
    auto box = gameUI::gameUi::createCheckBox({.isCheck = campaign().getIsCheckClick(), .listener = [self](int state) {
                                                   campaign().setIsOneKeyPush(state);
                                                   if (self.exists()) self->updateAttackDialog();
                                               }});
    checkRow->insert(box.lock());
    auto label = toolkit::common::createText(
        Parent(checkRow), ui().langFile("ChapterScene_ChapterScene_Text_OneKeyPush"), 0, 0, 28, 1004, 1);
    // Box, a gap of 10 and label are centred as one unit, the box by its middle and the label by
    // its left edge. A box of 40 and a label of 200 make 250, which puts the box at -105 and the
    // label at -75.
    const double total = box->width() + 10 + label->width();
    box->x = -total / 2 + box->width() / 2;
    label->x = box->x + box->width() / 2 + 10;
    const auto unlockAt = frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("UnlockStageOnePush").value_or(0);
    auto note = toolkit::common::createText(
        Parent(*gPrompt), fill("ChapterScene_ChapterScene_Text_OneKeyPush2", frame::TextArg(unlockAt)), 0, kCheckY, 28,
        1004);
    toolkit::common::setTextSize(*note, 620);
    // The note shares its height with the check row, so updateCheckBox must never show both.
    lockedNote = note;
}

void AttackDialog::updateCheckBox() {
    // When the push is switched off there is nothing to unlock either, so the note is hidden along
    // with the row.
    if (pushOff_) {
        checkRow->isVisible = false, lockedNote->isVisible = false;
        return;
    }
    const bool unlocked = campaign().getIsUnlockOnePush();
    checkRow->isVisible = unlocked;
    lockedNote->isVisible = !unlocked;
}

void AttackDialog::updateAvatar(std::int64_t phase) {
    const bool push = !pushOff_ && campaign().getIsCheckClick();
    // The head is created on the first refresh, and later calls only switch its visibility. Its
    // picture is thus chosen by the first phase passed in, with the second head from phase 7 on.
    if (!enemyHead) {
        auto clip = platform::create<Group>(ui().stage());
        add(clip);
        clip->x = kHeadX, clip->y = kHeadY;
        auto head = toolkit::packImg::create(Parent(clip), kPack, phase >= 7 ? "enemy_head_2" : "enemy_head_1");
        if (head) {
            // The mask takes the same 1.3 scale as the head frame, so the cut-out fits it.
            if (auto mask = frame::reLib().newMask("assets/unpack/other/mask/mask4.png")) {
                mask->xScale = mask->yScale = 1.3;
                head->picture->mask = *mask;
            }
        }
        // Stored even if the pack had no head, so the visibility lines below have an object to
        // work on and the group is not built twice.
        enemyHead = clip;
    }
    if (castleImg) castleImg->isVisible = push;
    headFrame->isVisible = !push;
    enemyHead->isVisible = !push;
}

void AttackDialog::updateInfo() {
    auto& s = campaign();
    const auto phase = s.getPhaseData().value_or(modules::PhaseCfg{});
    const bool push = !pushOff_ && s.getIsCheckClick();
    // Only the name is filled in for the enemy name lookup; the other fields keep their defaults.
    modules::Castle castle;
    castle.name = o_.castle.name;
    nameText->setText(push ? o_.castle.name : s.getEnemyName(phase, castle));
    toolkit::common::setTextSize(*nameText, 390);
    forceText->setText(s.getPower(phase));
    soldierText->setText(s.getSoldier(phase));
    // Removed before the early return below, so a refresh without a known grade leaves no old line
    // standing.
    if (lossLine) lossLine->removeSelf();
    const auto grade = s.getDamage(phase);
    if (pushOff_ || lossKey(grade).empty()) return;
    const auto colour = modules::StageMod::getDamageColor(grade).value_or(1004);
    auto line = toolkit::translate::createReplaceMulText(
        {.text = ui().langFile("ChapterScene_ChapterScene_OnePush2"),
         .tValue = {{"num",
                     {.str = ui().langFile(lossKey(grade)),
                      .fontFamily = toolkit::translate::MulStyle{.color = colour}}}},
         .txtWidth = 430,
         .color = 1004,
         .fontSize = 22},
        Parent(*gPrompt));
    // Anchored at its left edge, as the room check and the placement below both count from there.
    line->anchorX = 0, line->anchorY = 0.5;
    // Beside the force; where the push's longer force text leaves no room, beside the soldiers below it.
    const auto& beside = forceText->x + forceText->width() + 20 + line->width() > kInfoRight ? soldierText : forceText;
    line->x = beside->x + beside->width() + 20, line->y = beside->y - 15;
    lossLine = line;
}

void AttackDialog::updateProgress(std::int64_t phase) { track->update(phase); }

// Redraws all that depends on the tick. It is also the second half of every full refresh, so it
// must work without a click having happened.
void AttackDialog::onCheckClick() {
    const auto phase = std::get<2>(campaign().getThreeId());
    updateAvatar(phase);
    updateInfo();
    updateProgress(phase);
}

void AttackDialog::updateAttackDialog() {
    updateCheckBox();
    onCheckClick();
}

void AttackDialog::attackPressed() {
    gameUI::guide::setLayerVisible(false);
    const bool push = !pushOff_ && campaign().getIsCheckClick();
    // Copied out first because removeSelf may end the dialog's life and o_ with it.
    auto attack = o_.attack;
    // Has to run before removeSelf, since it reads the castles and the parent from o_. The
    // ordinary attack starts after the removal, so the caller's callback finds the dialog already
    // taken down.
    if (push) oneKeyPush();
    removeSelf();
    if (!push && attack) attack();
}

// The push's own road: the section's story when unplayed, the dust over the castle, the push itself and its result.
void AttackDialog::oneKeyPush() {
    // Each step captures its own copies and tests the castles again, as the player may leave the
    // map during the story, the animation or the request. If the castles are gone, the chain ends
    // there without a result box.
    gameUI::story::playSectionInterlude(
        {[castles = o_.castles, parent = o_.resultParent] {
             if (!castles.exists()) return;
             castles->showFightAnimation([castles, parent] {
                 if (!castles.exists()) return;
                 // The castles' owner goes with the request rather than the dialog's, because the
                 // dialog is removed as soon as the push has started.
                 campaign().action10208({[castles, parent] { showPushResult(castles, parent); }, castles->owner()});
             });
         },
         o_.castles.exists() ? o_.castles->owner() : Owner{}});
}

Ref<AttackDialog> showAttackDialog(AttackDialogOptions options) {
    // Creation and setup are two steps so that setup already finds the dialog under shared
    // ownership.
    auto dialog = platform::create<AttackDialog>(ui().stage());
    dialog->setup(std::move(options));
    return dialog;
}

}  // namespace ost::scene::chapterScene
