// The blow replayed: the skill banner, the charge and clash, and the result with the next general or the win view.

#include "frame/reLib.hpp"
#include "gameUI/effects/battleEffects.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/story/story.hpp"
#include "platform/display/container.hpp"
#include "scene/chapterScene/battleEnd.hpp"
#include "scene/chapterScene/bossDuelSteps.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using namespace duel;

// Only the banner is launched here; charge, clash and result follow from its callbacks. blowResult
// reads the outcome from the campaign state at the end of that chain, so the state has to be up to
// date by then.
void DuelChoreography::blowAnswered(BossDuel& d) {
    if (auto* w = d.waitEffect.get()) w->isVisible = false;
    d.btnDisappear();
    skillBanner(d);
    cancelHints(d);
}

// Works out the outcome of a scripted blow here and writes it to guide record 2, where blowResult
// picks it up after the clash.
void DuelChoreography::guideBlow(BossDuel& d) {
    auto& s = campaign();
    d.btnDisappear();
    skillBanner(d);
    const auto* g = s.getGuideData(2);
    const int before = g && g->BattleResult ? *g->BattleResult : modules::BattleResult::kNotFought;
    const int after = nextGuideResult(before);
    if (before == modules::BattleResult::kLost) {
        s.updateGuide(2);
        s.setGuideData(2, "sId", json::value(0));
    }
    s.setGuideData(2, "BattleResult", json::value(after));
    // Counted down from BossBlood and not from an earlier CurBlood: with BossBlood 1000 and power
    // 300 it becomes 700, whatever CurBlood was before.
    if (g) s.setGuideData(2, "CurBlood", json::value(g->BossBlood - double(d.power)));
    if (gameUI::guide::hasLayer()) {
        if (statusKind() == "stage")
            showGuide("stage", 9);
        else
            showGuide(statusKind(), 4);
        // Hidden while the blow plays; failed shows it again from the story's listener and showWin
        // from the win view's.
        gameUI::guide::setLayerVisible(false);
    }
}

// Mask, band and figure all sit in one banner group, so removing it when the skill effect reports
// back clears them together before the charge begins. Without an atkMinister the banner runs with
// no figure.
void DuelChoreography::skillBanner(BossDuel& d) {
    auto& u = ui();
    auto banner = platform::create<Group>(Parent(d));
    toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = Parent(banner)});
    auto self = selfOf(d);
    auto band = gameUI::effects::skillEffect({.listener = [self, banner] {
        banner.remove();
        if (self.exists()) charge(*self);
    }});
    banner->insert(band.lock());
    band->anchorX = 1, band->anchorY = 0;
    band->x = u.HALF_W(), band->y = u.HALF_H() - 120;
    u.play("common", "minister_use_skill");
    auto clip = platform::create<platform::Container>(Parent(banner), u.SCREEN_W(), 500);
    clip->x = 170, clip->y = u.HALF_H() - 60, clip->rotation = -20;
    if (d.atkMinister) {
        auto figure = gameUI::gameUi::draw_minister(
            {.id = d.atkMinister->record.CounsellorId, .isSkeleton = true, .skeletonScale = 0.65});
        clip->insert(figure.lock());
        // Turned by 20 against the container's -20, so the figure itself stands upright.
        figure->y = 200, figure->rotation = 20, figure->alpha = 0;
        // Fades in over 500 ms, stays, then fades out from 1400 to 1700 ms.
        frame::reLib().to(figure, {.alpha = 1, .time = 500});
        frame::reLib().to(figure, {.alpha = 0, .delay = 1400, .time = 300});
    }
}

// Sends the generals at each other. The own general needs 400 ms and the boss 500, so when the
// boss moves too, the clash starts while it still has about 100 ms to slide.
void DuelChoreography::charge(BossDuel& d) {
    ui().play("common", "minister_shout");
    // A minister recovered after the last general fell fights from the post: the general stands there first.
    if (!d.gOwnGeneral) {
        d.gOwnGeneral = newGeneral(d, false, kOwnPost);
        changeMiniterHead(*d.gOwnGeneral, d.atkMinister ? ministerById(d.atkMinister->record.CounsellorId) : nullptr);
    }
    auto own = d.gOwnGeneral, boss = d.gEnemyGeneral;
    auto self = selfOf(d);
    own->play("myGeneral_walk");
    own->showDust(true);
    if (boss && boss->isNeedMove) {
        boss->play("enemyGeneral_walk");
        boss->showDust(true);
        boss->isNeedMove = false;
        frame::reLib().to(boss, {.x = kBossCharge.x, .y = kBossCharge.y, .time = 500, .onComplete = [boss] {
                                     if (boss.exists()) boss->showDust(false);
                                 }});
    }
    frame::reLib().to(own, {.x = kOwnCharge.x, .y = kOwnCharge.y, .time = 400, .onComplete = [self, own, boss] {
                                if (!self.exists() || !own.exists()) return;
                                clash(*self, own, boss);
                            }});
}

// The end of the boss's attack sequence carries the duel on to result, not that of the own
// general. If the boss has no sprite, DuelGeneral::play runs the handler at once, so the chain
// goes on.
void DuelChoreography::clash(BossDuel& d, const Ref<DuelGeneral>& own, const Ref<DuelGeneral>& boss) {
    own->showDust(false);
    ui().play("common", "attack_boss");
    own->play("myGeneral_atk");
    auto self = selfOf(d);
    if (boss)
        boss->play("enemyGeneral_atk", [self] {
            if (!self.exists()) return;
            self->changeHP(double(self->power));
            result(*self);
        });
    // The hit effects come 50 ms into the attack, placed 15 above where the generals stand at that
    // moment, which is why x and y are read inside the call.
    frame::delayedCall(50,
                       [self, own, boss] {
                           if (!self.exists()) return;
                           gameUI::gameUi::animations().apply22({.target = self});
                           if (own) playAt(*self->armyGroup, "self_attack", {own->x, own->y - 15});
                           if (boss) playAt(*self->armyGroup, "boss_attack", {boss->x, boss->y - 15});
                       },
                       {.owner = d.owner()});
}

// Reads guide record 2 in the scripted battle and the stage data otherwise. No recorded outcome
// counts as lost, so result then goes to failed.
int DuelChoreography::blowResult() {
    auto& s = campaign();
    if (s.getIsGuide()) {
        const auto* g = s.getGuideData(2);
        return g && g->BattleResult ? *g->BattleResult : modules::BattleResult::kLost;
    }
    return s.getStageData().BattleResult.value_or(modules::BattleResult::kLost);
}

void DuelChoreography::result(BossDuel& d) {
    const int r = blowResult();
    if (r == modules::BattleResult::kBossBeaten || r == modules::BattleResult::kCampaignComplete) return won(d);
    failed(d);
}

void DuelChoreography::soldiers(BossDuel& d, int side, const std::string& status) {
    for (auto& s : d.armies[side]) s->changeStatus(status);
}

// A chain of sequences: the boss is hurt, then dies, the own side cheers, and the win view follows
// 400 ms after the cheer. The calls are nested because a second play on the same general would
// replace the handler of the first.
void DuelChoreography::won(BossDuel& d) {
    auto self = selfOf(d);
    auto own = d.gOwnGeneral, boss = d.gEnemyGeneral;
    own->play("myGeneral_stand");
    own->showDust(false);
    boss->play("enemyGeneral_hurt", [self, own, boss] {
        if (!self.exists()) return;
        boss->play("enemyGeneral_dead", [self, own] {
            if (!self.exists() || !own.exists()) return;
            ui().play("common", "kill_all_enemy");
            soldiers(*self, 0, "cheer");
            own->play("myGeneral_cheer", [self, own] {
                if (!self.exists()) return;
                own->play("myGeneral_stand");
                own->showDust(false);
                if (campaign().getIsGuide()) campaign().setIsFirstTime(true);
                frame::delayedCall(400, [self] { showWin(*self); }, {.owner = self->owner()});
            });
        });
    });
}

void DuelChoreography::showWin(BossDuel& d) {
    auto self = selfOf(d);
    auto view = battleEndDialog::showWinView({.listener = [self] {
        if (!self.exists()) return;
        self->hold_.release();
        cancelHints(*self);
        auto callBack = self->successListener;
        if (callBack) callBack();
        self.remove();
        gameUI::guide::setLayerVisible(true);
    }});
    d.insert(view.lock());
    soldiers(d, 0, "stand");
}

// Two chains run side by side: the own general's hurt leads to the next general, or in the
// scripted battle straight back to the buttons, while the enemy side cheers and then stands.
void DuelChoreography::failed(BossDuel& d) {
    auto self = selfOf(d);
    auto own = d.gOwnGeneral, boss = d.gEnemyGeneral;
    own->play("myGeneral_hurt", [self, own] {
        if (!self.exists()) return;
        if (campaign().getIsGuide()) {
            if (gameUI::guide::hasLayer())
                gameUI::story::story().new_({.dialogConfig = "TcStoryInterlude",
                                             .configNum = 5,
                                             .listener = {[] { gameUI::guide::setLayerVisible(true); }}});
            self->btnAppear();
            return;
        }
        nextGeneral(*self, own);
    });
    soldiers(d, 1, "cheer");
    boss->play("enemyGeneral_cheer", [self, boss] {
        if (!self.exists()) return;
        boss->play("enemyGeneral_stand");
        soldiers(*self, 1, "stand");
    });
}

// The beaten general leaves; the next minister that can fight walks in, or the buttons come back.
void DuelChoreography::nextGeneral(BossDuel& d, const Ref<DuelGeneral>& own) {
    auto self = selfOf(d);
    const auto* first = firstMinister();
    const bool canFight = first && first->BattleState == 0;
    // quit runs its last function at once and the one before it 600 ms later. The newcomer needs
    // 400 ms, so it is at its post and in gOwnGeneral before the beaten general is removed.
    quit(
        d, own,
        [self, canFight] {
            if (self.exists() && !canFight) self->btnAppear();
        },
        [self, canFight] {
            if (!self.exists()) return;
            const auto* next = firstMinister();
            if (canFight) {
                // The arrival handler is built before createMyGeneral returns, so it gets a shared
                // box that the assignment fills by the time the walk ends.
                auto replacement = std::make_shared<Ref<DuelGeneral>>();
                *replacement = createMyGeneral(
                    *self, true,
                    [self, replacement] {
                        if (!self.exists()) return;
                        self->btnAppear();
                        self->gOwnGeneral = *replacement;
                        cancelHints(*self);
                        startHint(*self);
                    },
                    next);
            }
            // Follows the head of the list even if that minister cannot fight; an empty list
            // leaves the shown one as it is.
            if (next) self->updataMinister(*next);
        });
}

}  // namespace ost::scene::chapterScene
