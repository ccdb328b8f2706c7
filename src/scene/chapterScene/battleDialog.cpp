/*
 * Runs a phase battle from the opening of its dialog to its removal. Opening builds the ground,
 * the army and the bars, and after an optional interlude and the horn a phase starts: the armies
 * march in, the fight is requested from the server, and the replay runs until a gameOver event.
 * The steps within a phase are linked by events on the client's bus, whose listeners are added for
 * each phase and taken off at its end. The result then either starts the next phase in the same
 * dialog or closes it. The server's answer decides the outcome; the collisions only play it out.
 */
#include "scene/chapterScene/battleDialog.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/story/sectionInterlude.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "scene/chapterScene/phaseBattle.hpp"
#include "scene/chapterScene/resultBox.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kHornRise = 50, kHornRiseOut = 20, kHornInMs = 500, kHornOutMs = 300;

modules::StageMod& stageMod() { return frame::mod<modules::StageMod>(); }
session::MusicMod& music() { return frame::mod<session::MusicMod>(); }
frame::EventManager& bus() { return frame::Client::current()->events(); }

}  // namespace

BattleDialog::BattleDialog(platform::Stage& stage) : Group(stage) {}
BattleDialog::~BattleDialog() = default;

// The call is ignored when there is no battle or when it has already ended, so the guide may send
// it late.
void BattleDialog::startGuideBattle() {
    if (battle_ && !battle_->closed) battle_->startGuideBattle();
}

void BattleDialog::close() {
    if (battle_) battle_->close();
}

// Creates the battle, registers its cleanup and only then opens it, so that whatever open() starts
// is already covered if the dialog is removed.
struct BattleDialogAccess {
    static void start(BattleDialog& dialog, BattleDialogOptions options) {
        dialog.battle_ = std::make_unique<PhaseBattle>(dialog, std::move(options));
        // Removed from outside, the dialog still ends what it started beyond itself. A client that is going down
        // has nothing left to end.
        dialog.onFinalize([&dialog, life = frame::mod<ArmyLayoutMod>().owner()] {
            // finish() uses the client's modules, so it runs only while their owner is alive.
            // After a normal close() it returns at once, because the battle is already marked
            // closed.
            if (life.alive() && dialog.battle_) dialog.battle_->finish();
        });
        dialog.battle_->open();
    }
};

PhaseBattle::PhaseBattle(BattleDialog& d, BattleDialogOptions o) : dialog(d), options(std::move(o)) {}

// Inserts the parts from back to front: mask, ground, army, then the bars. The field of the first
// phase is built here already, so that it stands behind the interlude and the horn.
void PhaseBattle::open() {
    auto& stage = stageMod();
    // These are the totals that updateProgress() multiplies by the share of figures left. They are
    // taken before the fight and read again in onGameOver() for the final numbers.
    ownShown = options.isGuide ? kGuideOwnSoldiers : double(frame::mod<session::RoleMod>().getRoleSoldier());
    enemyShown = enemySoldiers();
    collisionTimes = 0;
    toolkit::myUi::createMaskLayer({.alpha = 1, .parent = platform::Parent(dialog)});
    rollBg = map::new_();
    dialog.insert(rollBg.lock());
    gArmy = army::createArmy(dialog, {.collisionListener = [this](const platform::Collision& c) { onCollision(c); },
                                      .isGuide = options.isGuide});
    if (!options.isGuide) buildField(stage.getStageData().Phase);
    // Tells startPhase() that the first field is in place. Without it the soldiers and walls would
    // be created twice.
    isPreload = true;
    buildTopBar();
    buildBottomBar();
    if (stage.getStageData().PlayAnimation == 0 && !options.isGuide) {
        interlude_ = gameUI::story::playSectionInterlude({[this] { horn(); }, owner()});
    } else {
        horn();
    }
}

// The picture starts in the middle, rises 50 while fading in and a further 20 while fading out,
// 800 ms in all. The phase starts only after that.
void PhaseBattle::horn() {
    music().play("common", "attack_horn");
    auto picture = toolkit::packImg::create(platform::Parent(dialog), "stage", "horn");
    // Without the picture there is no tween whose end could start the phase, so the battle goes on
    // directly.
    if (!picture) {
        afterHorn();
        return;
    }
    platform::Ref<platform::Image> image = picture->picture;
    const auto& u = toolkit::ui();
    image->x = u.HALF_W(), image->y = u.HALF_H();
    image->alpha = 0;
    platform::Tween in;
    in.alpha = 1, in.y = image->y - kHornRise, in.time = kHornInMs;
    in.onComplete = [this, image] {
        platform::Tween out;
        out.alpha = 0, out.y = image->y - kHornRiseOut, out.time = kHornOutMs;
        out.onComplete = [this, image] {
            image.remove();
            afterHorn();
        };
        frame::reLib().to(image, std::move(out));
    };
    frame::reLib().to(image, std::move(in));
}

void PhaseBattle::afterHorn() {
    // finish() cancels the tweens of the progress bar but not the horn's, so this keeps a battle
    // closed in the meantime from starting a phase.
    if (closed) return;
    startPhase(options.isGuide ? -1 : stageMod().getStageData().Phase);
    music().play("bgm", "chapter_normal_battle");
    if (gBottom.skip) {
        gBottom.skip->setGray(false);
        gBottom.skip->setEnabled(true);
    }
}

// Sets up walls and enemies for a phase before the march. Phase 7 gets its wall alone here, since
// march() creates its soldiers when that wall has arrived. A number outside 1 to 8 builds nothing.
void PhaseBattle::buildField(std::int64_t phase) {
    auto& a = *gArmy;
    switch (phase) {
        case 1:
            a.cleanSoldier();
            a.createSoldier(false);
            a.resetSoldier(0, 1);
            break;
        case 2:
        case 3:
            a.createSoldier(false);
            a.resetSoldier(0, 0);
            break;
        case 4:
            a.createWall(1);
            a.createSoldier(false);
            a.resetSoldier(0, 0);
            break;
        case 5:
        case 6:
            a.createWall(2);
            a.createSoldier(false);
            a.resetSoldier(0, 1);
            break;
        case 7:
            a.createWall(2);
            break;
        case 8:
            a.createWall(3);
            a.createSoldier(true);
            a.resetSoldier(1, 0);
            // The groups are brought forward after the wall has been created, or it could cover
            // them. The last call puts the player's side on top.
            a.gEnemy->toFront();
            a.gMine->toFront();
            break;
        default:
            break;
    }
}

// The tokens are kept so that removePhaseListeners() can take off exactly these listeners. Each
// startPhase() adds them anew after onGameOver() has removed the old ones.
void PhaseBattle::listenPhase() {
    auto& events = bus();
    gameOverToken_ = events.addEventListener(
        "gameOver", [this] { onGameOver(); }, owner());
    progressToken_ = events.addEventListener<ProgressEvent>(
        "updateProgress", [this](ProgressEvent& e) { updateProgress(e.camp); }, owner());
    battleStartToken_ = events.addEventListener(
        "battleStart", [this] { battleStart(); }, owner());
}

// Resets the state of the phase, notes the numbers before the fight, then builds and marches. The
// listeners must be in place before march(), because the arrival at its end sends battleStart.
void PhaseBattle::startPhase(std::int64_t phase) {
    gameOver = false;
    isInPosition = false;
    firstContact_ = true;
    const auto [chapter, section, current] = stageMod().getThreeId();
    // battleStart() passes these earlier numbers to setSurvival() along with the server's answer,
    // so they have to be taken before the fight is requested.
    snapshot = {.ChapterId = chapter,
                .SectionId = section,
                .PhaseId = current,
                .OldEnemySoilder = stageMod().getStageData().Soldiers,
                .OldMySoldier = double(frame::mod<session::RoleMod>().getRoleSoldier())};
    rollBg->resetMap();
    if (isPreload)
        isPreload = false;
    else if (!options.isGuide)
        buildField(phase);
    listenPhase();
    march(phase);
}

// Brings the armies in, differently by phase; in phases 1 to 8 the last entry calls arrived(),
// which leads to the fight. A new case must also end in done, or the battle would stand still
// after the march.
void PhaseBattle::march(std::int64_t phase) {
    auto& a = *gArmy;
    auto done = [this] { arrived(); };
    auto groundThenOwn = [this, done] {
        rollBg->stopRoll();
        gArmy->enter(0, done);
    };
    switch (phase) {
        case 1:
        case 5:
        case 6:
            frame::reLib().delayedCall(0,
                                       [this, done] {
                                           for (const auto& s : gArmy->data ? *gArmy->data : SoldierList{})
                                               if (s) s->setLinearVelocity({0, 0});
                                           gArmy->enter(0, done);
                                       },
                                       {.owner = owner()});
            break;
        // The ground rolls while side 1 comes in. It stops when that side has arrived, and only
        // then does side 0 enter and report the arrival.
        case 2:
        case 3:
            rollBg->roll();
            a.enter(1, groundThenOwn);
            break;
        case 4:
            rollBg->roll();
            a.rollWall(1, {});
            a.enter(1, groundThenOwn);
            break;
        // Here the wall sets the pace: once it has rolled in, the soldiers are created and both
        // sides enter together. Only side 1 reports its arrival, so the fight is not started
        // twice.
        case 7:
            rollBg->roll();
            a.rollWall(2, [this, done] {
                rollBg->stopRoll();
                gArmy->createSoldier(true);
                gArmy->resetSoldier(0, 0);
                gArmy->gEnemy->toFront();
                gArmy->gMine->toFront();
                gArmy->enter(0, {});
                gArmy->enter(1, done, true);
            });
            break;
        case 8:
            a.enter(1, done, true);
            break;
        case -1:
            guideMarch();
            break;
        default:
            break;
    }
}

// The scripted battle builds its field here, since open() and startPhase() leave that out for the
// guide. It does not send battleStart at the end: it shows the guide's layer and waits for
// startGuideBattle(), without asking the server.
void PhaseBattle::guideMarch() {
    auto& a = *gArmy;
    a.createWall(1);
    a.createSoldier(false);
    a.resetSoldier(0, 0);
    setButtonEnable(false);
    rollBg->roll();
    a.rollWall(1, {});
    a.enter(1, [this] {
        rollBg->stopRoll();
        gArmy->enter(0, [this] {
            // The scripted battle is won: the front of the player's army outlives it.
            if (gArmy->army)
                for (std::size_t i = 0; i < gArmy->army->size() && i < 20; ++i)
                    if (auto& s = (*gArmy->army)[i]) s->setSurvival(true);
            guideArrived = true;
            gameUI::guide::setLayerVisible(true);
        });
    });
}

void PhaseBattle::startGuideBattle() { gArmy->startBattle(false); }

void PhaseBattle::arrived() {
    isInPosition = true;
    inPosition();
}

// Called when the army stands ready. Without cannon shots the fight starts at once. With shots
// ordered it returns while they are in progress, fires them if the cannon is not playing yet, and
// otherwise starts the fight.
void PhaseBattle::inPosition() {
    const bool shots = artilleryUseNum.value_or(0) > 0;
    if (inFire && shots) return;
    if (shots && !frame::mod<ArmyLayoutMod>().getIsPlayCannon()) {
        fireShots();
        return;
    }
    bus().dispatchEvent("battleStart");
}

// Gives the phase noted before the request. The stage data may already point to the next phase
// when the answer arrives, as afterResult() relies on when it continues.
std::int64_t PhaseBattle::fightPhase() const { return notedPhase_; }

double PhaseBattle::enemySoldiers() {
    // The scripted battle's enemy is its castle's: the campaign holds no phase for it.
    return options.isGuide ? stageMod().getGuideData().castles[0].Soldiers : stageMod().getStageData().Soldiers;
}

// Asks the server for the fight and leaves out the shot count when none were fired. The requested
// flag is set first, since it blocks closing by the back key and tells pressSkip() that a request
// is out.
void PhaseBattle::requestBattle(std::function<void(const modules::StageAnswer&)> onAnswer) {
    requested = true;
    const std::optional<std::int64_t> shots =
        artilleryUseNum.value_or(0) > 0 ? std::optional<std::int64_t>(*artilleryUseNum) : std::nullopt;
    stageMod().action10201(shots, {std::move(onAnswer), owner()},
                           {[this](const session::ResponseBody&) {
                                // A refused fight leaves the phase as it was: the player may try again or leave.
                                requested = false;
                                skipping = false;
                                setButtonEnable(true);
                            },
                            owner()});
}

// Locks the buttons, asks for the fight and replays the answer. Skip loses its grey look but stays
// disabled until the answer is there, because a skip during the wait would end the phase without a
// result.
void PhaseBattle::battleStart() {
    if (skipping) return;
    setButtonEnable(false);
    if (gBottom.skip) {
        gBottom.skip->setGray(false);
        gBottom.skip->setEnabled(false);
    }
    notedPhase_ = stageMod().getStageData().Phase;
    requestBattle([this](const modules::StageAnswer& answer) {
        if (gBottom.skip) gBottom.skip->setEnabled(true);
        gArmy->setSurvival(snapshot, answer);
        gArmy->startBattle(fightPhase() >= 7);
    });
}

// Counts only the first touch of two soldiers from opposite camps. Both strike before either dies,
// so a falling soldier still gets in a blow. Who falls was settled beforehand by the survival
// marks, not by the collision.
void PhaseBattle::onCollision(const platform::Collision& c) {
    if (c.phase != platform::Collision::Phase::Began) return;
    auto first = c.object1.as<Soldier>(), second = c.object2.as<Soldier>();
    if (!first || !second || first->camp == second->camp) return;
    ++collisionTimes;
    second->atk();
    first->atk();
    if (!second->survival) second->dead();
    if (!first->survival) first->dead();
    if (firstContact_) {
        firstContact_ = false;
        music().stop(true);
        music().play("common", "army_battle");
    }
}

// Called at the end of a phase and again from finish(). The tokens are cleared at the end, so the
// second call holds no stale ones, and the tests cover a battle whose army or ground is not there.
void PhaseBattle::removePhaseListeners() {
    if (gArmy) gArmy->removeListeners();
    auto& events = bus();
    events.removeEventListener("updateProgress", progressToken_);
    if (rollBg && rollBg->getRollStatus().value_or(false)) rollBg->stopRoll();
    events.removeEventListener("battleStart", battleStartToken_);
    events.removeEventListener("gameOver", gameOverToken_);
    progressToken_ = battleStartToken_ = gameOverToken_ = {};
}

// Ends the replay: stops physics and listeners, writes the final numbers, lets one side fall and
// the other cheer, and shows the result after a delay. Further gameOver events in the same phase
// are ignored.
void PhaseBattle::onGameOver() {
    if (gameOver) return;
    if (isSkipGameover) {
        isSkipGameover = false;
        return;
    }
    if (gBottom.skip) {
        gBottom.skip->setGray(true);
        gBottom.skip->setEnabled(false);
    }
    collisionTimes = 0;
    artilleryUseNum = 0;
    gameOver = true;
    requested = skipping = false;
    ownShown = options.isGuide ? kGuideOwnSoldiers : double(frame::mod<session::RoleMod>().getRoleSoldier());
    enemyShown = enemySoldiers();
    frame::mod<ArmyLayoutMod>().physics().pause();
    removePhaseListeners();
    const std::optional<int> result = stageMod().getStageData().BattleResult;
    const bool enemyLost = !result || *result == 1 || *result == 2 || *result == 3;
    if (enemyLost) music().play("common", "kill_all_enemy");
    // Results 1, 2 and 3 and the scripted battle bring the enemy down. With 4, the player's side
    // falls, its bar drops to 0, and the enemy's remaining soldiers are shown.
    const bool enemyFalls = (result && (*result == 1 || *result == 2 || *result == 3)) || options.isGuide;
    auto& loser = enemyFalls ? gTopHead.enemy : gTopHead.own;
    auto& winner = enemyFalls ? gTopHead.own : gTopHead.enemy;
    loser.health->xScale = 0;
    showSoldiers(loser, 0);
    showSoldiers(winner, enemyFalls ? ownShown : enemyShown);
    const auto& fallen = enemyFalls ? gArmy->data : gArmy->army;
    const auto& standing = enemyFalls ? gArmy->army : gArmy->data;
    // The loops go over copies of the lists, so a figure that leaves its list while dying cannot
    // upset the iteration.
    for (const auto& s : fallen ? SoldierList(*fallen) : SoldierList{})
        if (s) s->dead();
    for (const auto& s : standing ? SoldierList(*standing) : SoldierList{})
        if (s && s->status != "dead") s->cheer();
    if (options.isGuide) stageMod().updateGuide(1);
    timerGameOver =
        frame::reLib().delayedCall(kResultDelayMs, [this, result] { showResult(result); }, {.owner = owner()});
}

// Only result 4 is shown as a defeat; a missing result, as the scripted battle may have, counts as
// a win.
void PhaseBattle::showResult(std::optional<int> result) {
    timerGameOver.reset();
    const bool lost = result && *result == 4;
    resultBox::show(dialog, !lost, [this, result] { afterResult(result); });
}

// With result 2 the dialog stays and the next phase begins; with any other value it closes. The
// callback is copied first because close() removes the dialog, and after that call only local
// values are used.
void PhaseBattle::afterResult(std::optional<int> result) {
    if (closed) return;
    const auto callBack = options.callBack;
    const int code = result.value_or(-1);
    if (code == 2) {
        if (callBack) callBack();
        // The callback may have closed the battle itself, in which case no new phase may be
        // started. The old soldiers are cleared before startPhase() builds the next field.
        if (closed) return;
        gArmy->cleanSoldier();
        fillTopBar();
        moveProgress();
        setButtonEnable(true);
        startPhase(stageMod().getStageData().Phase);
        return;
    }
    if (code != 4) setButtonEnable(true);
    close();
    if (callBack) callBack();
    if (code != 1 && code != 3 && code != 4) gameUI::guide::setLayerVisible(true);
}

// Leaves the battle: saves the pooled figures, switches the music back, cleans up through finish()
// and removes the dialog. Later calls do nothing.
void PhaseBattle::close() {
    if (closed) return;
    auto& store = frame::mod<ArmyLayoutMod>();
    const double far = 2 * toolkit::ui().SCREEN_W();
    for (const auto& [kind, stack] : store.getPool())
        for (const auto& figure : stack)
            if (figure && options.gPool) {
                // The pooled figures move to the caller's group, so they are not removed along
                // with the dialog and can be used again. Twice the screen's width keeps them out
                // of sight.
                options.gPool->insert(figure.lock());
                figure->x = far, figure->y = far;
            }
    music().stop(true);
    music().play("common", "button");
    music().play({.kind = "bgm", .name = "chapter_scene", .volume = gameUI::guide::hasLayer() ? 0.5 : 1.0});
    finish();
    dialog.removeSelf();
}

// Ends what reaches beyond the dialog, such as timers, listeners, physics and the back key,
// without removing the dialog itself. Both close() and the dialog's finalizer come here, and the
// closed flag lets the work run once.
void PhaseBattle::finish() {
    if (closed) return;
    closed = true;
    // The interlude stands in the root group, above every scene: it goes with the battle it leads into.
    interlude_.remove();
    frame::reLib().cancelTransitions(std::string("progressMove"));
    if (timerGameOver) frame::reLib().cancel(*timerGameOver);
    removePhaseListeners();
    for (auto timer : shotTimers_) frame::reLib().cancel(timer);
    shotTimers_.clear();
    bool hasFigures = false;
    for (const auto* side : {&gArmy->army, &gArmy->data})
        if (*side)
            for (const auto& s : **side)
                if (s) {
                    hasFigures = true;
                    if (s->timerAtk) frame::reLib().cancel(*s->timerAtk);
                }
    if (hasFigures) frame::mod<ArmyLayoutMod>().physics().pause();
    toolkit::ui().back().removeEvent(backToken_);
    // The battle took the back key while it asked for or replayed a fight: it gives it back as it goes.
    hold_.release();
}

namespace battleDialog {

// Allows one battle at a time: while another dialog is registered the result is empty, so callers
// must test it. The new dialog is registered before it starts, so a second call during the opening
// is turned away as well.
platform::Ref<BattleDialog> new_(BattleDialogOptions options) {
    auto& store = frame::mod<ArmyLayoutMod>();
    if (store.hasBattleDialog()) return {};
    auto dialog = platform::create<BattleDialog>(platform::Parent(toolkit::ui().stage()));
    store.setBattleDialog(dialog);
    BattleDialogAccess::start(*dialog, std::move(options));
    return dialog;
}

}  // namespace battleDialog

}  // namespace ost::scene::chapterScene
