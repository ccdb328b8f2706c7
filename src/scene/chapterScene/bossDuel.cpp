#include "scene/chapterScene/bossDuel.hpp"

#include <cmath>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/battleEffects.hpp"
#include "gameUI/gameUi/attributeDisplays.hpp"
#include "gameUI/gameUi/buttonImage.hpp"
#include "gameUI/gameUi/displayParts.hpp"
#include "gameUI/gameUi/fightMinisters.hpp"
#include "gameUI/gameUi/figures.hpp"
#include "gameUI/gameUi/figuresSkeleton.hpp"
#include "gameUI/gameUi/frames.hpp"
#include "gameUI/gameUi/motion.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/story/story.hpp"
#include "modules/court/ministerMod.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chapterScene/battleEnd.hpp"
#include "scene/chapterScene/battleMap.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr Vec2 kOwnBlocks[2] = {{91, 606}, {345, 780}};
constexpr Vec2 kEnemyBlocks[2] = {{397, 377}, {625, 519}};
constexpr Vec2 kBossEntry{823, 305}, kBossPost{568, 455}, kBossCharge{402, 561};
constexpr Vec2 kOwnEntry{-76, 937}, kOwnPost{197, 756}, kOwnCharge{336, 611}, kOwnRetreat{-76, 856};
constexpr double kHintY = 520, kHintScale = 2.3, kHintRepeatMs = 2000;
constexpr double kMarchDx = 6.928, kMarchDy = 4;
constexpr const char* kStretch = "btnStretch";
constexpr const char* kShrink = "btnShrink";
constexpr const char* kBlood = "bloodTransition";

modules::StageMod& campaign() { return frame::mod<modules::StageMod>(); }

std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

void showGuide(const std::string& chain, std::int64_t step) {
    gameUI::guide::createGuide({.guideType = gameUI::guide::kNoviceGuide, .stepName = chain, .step = step});
}

std::string statusKind() { return frame::mod<session::RoleMod>().getStatus().first; }

const modules::BattleMinister* firstMinister() {
    const auto& list = campaign().getMinisterData();
    return list.empty() ? nullptr : &list.front();
}

const modules::BattleMinister* ministerById(std::int64_t id) {
    for (const auto& m : campaign().getMinisterData())
        if (m.record.CounsellorId == id) return &m;
    return nullptr;
}

toolkit::FrameSprite* frameSprite(const Ref<Object>& o) { return dynamic_cast<toolkit::FrameSprite*>(o.get()); }

Ref<Object> playAt(Group& parent, const std::string& name, Vec2 at, double scale = 1) {
    auto s = gameUI::gameUi::playSprite(parent, name, scale, 1);
    if (auto* p = s.get()) p->x = at.x, p->y = at.y;
    return s;
}

Ref<BossDuel> selfOf(BossDuel& d) { return Ref<BossDuel>(std::static_pointer_cast<BossDuel>(d.shared_from_this())); }

}  // namespace

Vec2 duelSoldierPlace(int i, bool enemySide) {
    const int block = (i + 31) / 32;
    const int k = i - 32 * (block - 1);
    const int rank = (k + 3) / 4;
    const int file = k - 4 * (rank - 1);
    const Vec2 origin = enemySide ? kEnemyBlocks[block - 1] : kOwnBlocks[block - 1];
    const double rx = enemySide ? 36 : -36, ry = enemySide ? -22 : 22;
    return {origin.x + (file - 1) * 32 + (rank - 1) * rx, origin.y + (file - 1) * 16 + (rank - 1) * ry};
}

double bloodAfter(double blood, double damage) { return std::max(0.0, blood - damage); }

int nextGuideResult(int result) {
    if (result == modules::BattleResult::kNotFought) return modules::BattleResult::kLost;
    return modules::BattleResult::kCampaignComplete;
}

// --- Figures.

void DuelSoldier::changeStatus(const std::string& s) {
    if (!exists()) return;
    if (auto* d = dust.get()) d->isVisible = s == "walk";
    status = s;
    if (auto* sp = frameSprite(sprite)) sp->setSequence(sType + "_" + s), sp->play();
}

void DuelGeneral::play(const std::string& sequence, std::function<void()> done) {
    auto* sp = frameSprite(sprite());
    if (!sp) {
        if (done) done();
        return;
    }
    sp->setSequence(sequence);
    // Only the handler of the sequence now playing may run.
    sp->onComplete = [done = std::move(done), sp](const platform::SpriteEvent&) {
        auto run = done;
        sp->onComplete = nullptr;
        if (run) run();
    };
    sp->play();
}

void DuelGeneral::showDust(bool shown) {
    if (auto* d = dustBoss.get()) d->isVisible = shown;
}

namespace {

constexpr double kSideDiscRadius = 22;
constexpr Size kSideDiscSize{44, 18};
constexpr Color kOwnSideDisc = Color::rgb255(40, 110, 255);
constexpr Color kEnemySideDisc = Color::rgb255(230, 30, 30);

Ref<DuelSoldier> newSoldier(Group& parent, const std::string& sType, Vec2 place, Vec2 start) {
    auto soldier = platform::create<DuelSoldier>(Parent(parent));
    soldier->sType = sType, soldier->finalPos = place;
    soldier->x = start.x, soldier->y = start.y;
    soldier->sprite = gameUI::gameUi::mySprite().createSprite({.sprName = "chapter", .autoRemove = false});
    // Each side stands on a disc of its colour, as in the phase battles, so that the armies are told apart.
    const double halfH = soldier->sprite ? soldier->sprite->height() / 2 : 32;
    auto disc = platform::create<platform::Circle>(Parent(*soldier), kSideDiscRadius);
    disc->setSize(kSideDiscSize);
    disc->setFillColor(sType == "common" ? kOwnSideDisc : kEnemySideDisc);
    disc->y = halfH - 6;
    if (auto* s = soldier->sprite.get()) soldier->insert(s->shared_from_this());
    soldier->dust = gameUI::gameUi::mySprite().createSprite({.sprName = "dust", .autoRemove = false});
    if (auto* d = soldier->dust.get()) {
        soldier->insert(d->shared_from_this());
        const double h = soldier->sprite ? soldier->sprite->height() : 64;
        d->x = sType == "common" ? -25 : 20, d->y = sType == "common" ? h / 2 + 5 : h / 2;
        if (auto* ds = frameSprite(soldier->dust)) ds->play();
        d->isVisible = false;
        d->toBack();
    }
    soldier->changeStatus("stand");
    return soldier;
}

}  // namespace

void BossDuel::buildArmies() {
    armyGroup = platform::create<Group>(Parent(*this));
    const double shift = 1.2 * ui().HALF_W();
    for (int side = 0; side < 2; ++side) {
        const bool enemy = side == 1;
        for (int n = 1; n <= kDuelSoldiers; ++n) {
            const int i = enemy ? kDuelSoldiers + 1 - n : n;
            const Vec2 place = duelSoldierPlace(i, enemy);
            Vec2 start = place;
            if (isFirstTime)
                start = enemy ? Vec2{place.x + shift, place.y - shift / 1.732}
                              : Vec2{place.x - shift, place.y + shift / 1.732};
            armies[side].push_back(newSoldier(*armyGroup, enemy ? "enemy" : "common", place, start));
        }
        if (enemy) std::reverse(armies[side].begin(), armies[side].end());
    }
}

// The duel's choreography: generals, hint, blow, banner, charge and result, each step handing on to the next.
struct DuelChoreography {
    static void bothArmiesStand(BossDuel& d, const std::function<void()>& done) {
        if (!d.gEnemyGeneral) createBossGeneral(d);
        if (!d.gOwnGeneral) d.gOwnGeneral = createMyGeneral(d, false, {}, nullptr);
        if (done) done();
    }

    static Ref<DuelGeneral> newGeneral(BossDuel& d, bool boss, Vec2 at) {
        auto g = platform::create<DuelGeneral>(Parent(d.armyGroup));
        g->isBoss = boss;
        g->x = at.x, g->y = at.y;
        g->dustBoss = gameUI::gameUi::mySprite().createSprite({.sprName = "dust_boss", .autoRemove = false});
        if (auto* dust = g->dustBoss.get()) {
            g->insert(dust->shared_from_this());
            dust->x = 6, dust->y = 6, dust->isVisible = false;
            if (auto* s = frameSprite(g->dustBoss)) s->play();
        }
        (boss ? g->enemyGeneral : g->ownGeneral) =
            gameUI::gameUi::mySprite().createSprite({.sprName = "bossChapter",
                                                     .strIndex = boss ? "enemyGeneral_stand" : "myGeneral_stand",
                                                     .autoRemove = false});
        if (auto* s = g->sprite().get()) g->insert(s->shared_from_this());
        g->play(boss ? "enemyGeneral_stand" : "myGeneral_stand");
        g->headGroup = platform::create<Group>(Parent(g));
        g->headGroup->y = -130;
        return g;
    }

    static void setHead(DuelGeneral& g, Ref<Object> portrait, double x) {
        g.headGroup->x = x;
        if (auto* h = g.head.get()) h->removeSelf();
        g.headGroup->insert(frame::newImage(Parent(g.headGroup), "assets/unpack/other/head_bg/head_bg_1.png").lock());
        if (auto* p = portrait.get()) g.headGroup->insert(p->shared_from_this());
        g.head = portrait;
    }

    static void createBossGeneral(BossDuel& d) {
        auto& s = campaign();
        std::int64_t img = 0;
        if (s.getIsGuide()) {
            if (const auto* g = s.getGuideData(2)) img = g->BossImgId;
        } else if (const auto* row = s.getChapterData(s.getStageData().Chapter)) {
            img = row->BossImgId;
        }
        auto g = newGeneral(d, true, d.isFirstTime ? kBossEntry : kBossPost);
        g->isNeedMove = true;
        setHead(*g, gameUI::gameUi::createAvatar({.ctype = "chapter", .cid = img, .maskId = 4}), 0);
        d.gEnemyGeneral = g;
        if (!d.isFirstTime) return;
        g->play("enemyGeneral_walk");
        g->showDust(true);
        auto self = selfOf(d);
        frame::reLib().to(g, {.x = kBossPost.x, .y = kBossPost.y, .time = 600, .onComplete = [self, g] {
                                  if (!self.exists() || !g.exists()) return;
                                  g->play("enemyGeneral_stand");
                                  g->isArrive = true;
                                  g->showDust(false);
                                  arrivalCheck(*self);
                              }});
    }

    static void changeMiniterHead(DuelGeneral& g, const modules::BattleMinister* m) {
        Ref<Object> portrait;
        if (m && m->BattleState == 0)
            portrait = gameUI::gameUi::createAvatar({.ctype = "minister", .cid = m->record.CounsellorId, .maskId = 4});
        setHead(g, portrait, -30);
    }

    static Ref<DuelGeneral> createMyGeneral(BossDuel& d, bool isReplacement, std::function<void()> onArrive,
                                            const modules::BattleMinister* shown) {
        const bool walkIn = d.isFirstTime || isReplacement;
        auto g = newGeneral(d, false, walkIn ? kOwnEntry : kOwnPost);
        changeMiniterHead(*g, shown ? shown : firstMinister());
        if (!walkIn) return g;
        g->play("myGeneral_walk");
        g->showDust(true);
        auto self = selfOf(d);
        frame::reLib().to(
            g, {.x = kOwnPost.x, .y = kOwnPost.y, .time = 400, .onComplete = [self, g, isReplacement, onArrive] {
                    if (!self.exists() || !g.exists()) return;
                    g->play("myGeneral_stand");
                    g->showDust(false);
                    if (!isReplacement) {
                        g->isArrive = true;
                        arrivalCheck(*self);
                    }
                    if (onArrive) onArrive();
                }});
        return g;
    }

    static void quit(BossDuel& d, const Ref<DuelGeneral>& g, std::function<void()> onDone,
                     std::function<void()> onStart) {
        if (!g.exists()) return;
        g->play("myGeneral_turn");
        if (onStart) onStart();
        auto self = selfOf(d);
        frame::reLib().to(g, {.x = kOwnRetreat.x, .y = kOwnRetreat.y, .time = 600, .onComplete = [g, onDone] {
                                  if (!onDone) return;
                                  onDone();
                                  g.remove();
                              }});
    }

    static void arrivalCheck(BossDuel& d) {
        if (!d.gOwnGeneral || !d.gEnemyGeneral) return;
        auto layer = gameUI::guide::layer();
        if (layer && !layer->isVisible) {
            if (statusKind() == "stage")
                showGuide("stage", 8);
            else
                showGuide("stage2", 3);
        }
        if (!d.gOwnGeneral->isArrive || !d.gEnemyGeneral->isArrive) return;
        if (!d.barShown) offerButtons(d);
        if (d.topGroup) d.topGroup->isVisible = true;
        startHint(d);
    }

    static void offerButtons(BossDuel& d) {
        ui().back().enableBack();
        registerClose(d);
        d.bottomGroup->isVisible = true;
        d.barShown = true;
    }

    static void registerClose(BossDuel& d) {
        ui().back().removeEvent(d.back_);
        auto self = selfOf(d);
        d.back_ = ui().back().addEvent(
            [self] {
                if (self.exists()) self->closeDuel();
            },
            d.owner());
    }

    // --- The hint that asks for a blow.

    static void startHint(BossDuel& d) {
        auto first = playAt(d, "wait_attack", {ui().HALF_W(), kHintY}, kHintScale);
        auto* s = frameSprite(first);
        if (!s) return;
        auto self = selfOf(d);
        s->onComplete = [self](const platform::SpriteEvent&) {
            if (!self.exists()) return;
            auto timer = frame::delayedCall(
                kHintRepeatMs,
                [self] {
                    if (!self.exists() || !self->topGroup) return;
                    self->waitEffect = playAt(*self->topGroup, "wait_attack", {ui().HALF_W(), kHintY}, kHintScale);
                    if (auto* w = frameSprite(self->waitEffect))
                        w->onComplete = [self](const platform::SpriteEvent&) {
                            if (self.exists()) self->waitEffect.reset();
                        };
                },
                {.iterations = 0, .owner = self->owner()});
            self->tTimer.push_back(timer);
        };
    }

    static void cancelHints(BossDuel& d) {
        for (auto& t : d.tTimer) frame::reLib().cancel(t);
        d.tTimer.clear();
    }

    // --- The blow.

    static void blowAnswered(BossDuel& d) {
        if (auto* w = d.waitEffect.get()) w->isVisible = false;
        d.btnDisappear();
        skillBanner(d);
        cancelHints(d);
    }

    static void guideBlow(BossDuel& d) {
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
        if (g) s.setGuideData(2, "CurBlood", json::value(g->BossBlood - double(d.power)));
        if (gameUI::guide::hasLayer()) {
            if (statusKind() == "stage")
                showGuide("stage", 9);
            else
                showGuide(statusKind(), 4);
            gameUI::guide::setLayerVisible(false);
        }
    }

    static void skillBanner(BossDuel& d) {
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
            figure->y = 200, figure->rotation = 20, figure->alpha = 0;
            frame::reLib().to(figure, {.alpha = 1, .time = 500});
            frame::reLib().to(figure, {.alpha = 0, .delay = 1400, .time = 300});
        }
    }

    static void charge(BossDuel& d) {
        ui().play("common", "minister_shout");
        // A minister recovered after the last general fell fights from the post: the general stands there first.
        if (!d.gOwnGeneral) {
            d.gOwnGeneral = newGeneral(d, false, kOwnPost);
            changeMiniterHead(*d.gOwnGeneral,
                              d.atkMinister ? ministerById(d.atkMinister->record.CounsellorId) : nullptr);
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

    static void clash(BossDuel& d, const Ref<DuelGeneral>& own, const Ref<DuelGeneral>& boss) {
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
        frame::delayedCall(50,
                           [self, own, boss] {
                               if (!self.exists()) return;
                               gameUI::gameUi::animations().apply22({.target = self});
                               if (own) playAt(*self->armyGroup, "self_attack", {own->x, own->y - 15});
                               if (boss) playAt(*self->armyGroup, "boss_attack", {boss->x, boss->y - 15});
                           },
                           {.owner = d.owner()});
    }

    static int blowResult() {
        auto& s = campaign();
        if (s.getIsGuide()) {
            const auto* g = s.getGuideData(2);
            return g && g->BattleResult ? *g->BattleResult : modules::BattleResult::kLost;
        }
        return s.getStageData().BattleResult.value_or(modules::BattleResult::kLost);
    }

    static void result(BossDuel& d) {
        const int r = blowResult();
        if (r == modules::BattleResult::kBossBeaten || r == modules::BattleResult::kCampaignComplete) return won(d);
        failed(d);
    }

    static void soldiers(BossDuel& d, int side, const std::string& status) {
        for (auto& s : d.armies[side]) s->changeStatus(status);
    }

    static void won(BossDuel& d) {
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

    static void showWin(BossDuel& d) {
        auto self = selfOf(d);
        auto view = battleEndDialog::showWinView({.listener = [self] {
            if (!self.exists()) return;
            ui().back().enableBack();
            cancelHints(*self);
            auto callBack = self->successListener;
            if (callBack) callBack();
            self.remove();
            gameUI::guide::setLayerVisible(true);
        }});
        d.insert(view.lock());
        soldiers(d, 0, "stand");
    }

    static void failed(BossDuel& d) {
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
    static void nextGeneral(BossDuel& d, const Ref<DuelGeneral>& own) {
        auto self = selfOf(d);
        const auto* first = firstMinister();
        const bool canFight = first && first->BattleState == 0;
        quit(
            d, own,
            [self, canFight] {
                if (self.exists() && !canFight) self->btnAppear();
            },
            [self, canFight] {
                if (!self.exists()) return;
                const auto* next = firstMinister();
                if (canFight) {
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
                if (next) self->updataMinister(*next);
            });
    }

    static void openChooser(BossDuel& d) {
        auto self = selfOf(d);
        d.btnDisappear();
        auto toFight = [](const std::vector<modules::BattleMinister>& list) {
            std::vector<gameUI::gameUi::FightMinister> out;
            for (const auto& m : list)
                out.push_back({.CounsellorId = m.record.CounsellorId,
                               .Lv = m.record.Lv,
                               .state = gameUI::gameUi::BattleState(m.BattleState)});
            return out;
        };
        std::optional<gameUI::gameUi::FightMinister> dispatched;
        if (d.atkMinister)
            dispatched = gameUI::gameUi::FightMinister{.CounsellorId = d.atkMinister->record.CounsellorId,
                                                       .Lv = d.atkMinister->record.Lv};
        auto dialog = gameUI::gameUi::craeteFightMinistersDialog(
            {.counsellors = toFight(campaign().getMinisterData()),
             .counsellorDispatched = dispatched,
             .sortFlag = campaign().getSortFlag(),
             .sortListener =
                 [toFight](bool flag) {
                     campaign().setSortFlag(flag);
                     return std::optional(toFight(campaign().getMinisterData()));
                 },
             .battleListener =
                 [self](const gameUI::gameUi::FightMinister& chosen) {
                     if (!self.exists()) return;
                     if (const auto* m = ministerById(chosen.CounsellorId)) choose(*self, *m);
                 },
             .recoverListener =
                 [self](std::int64_t id, std::function<void()> done) {
                     campaign().action10203(id, {[done](const modules::StageAnswer&) {
                                                     if (done) done();
                                                 },
                                                 self.exists() ? self->owner() : Owner{}});
                 },
             .closeListener =
                 [self] {
                     if (self.exists()) self->btnAppear();
                 },
             .systemTyp = true,
             .parent = self});
        if (auto* dl = dialog.get()) dl->toFront();
    }

    static void choose(BossDuel& d, const modules::BattleMinister& record) {
        auto self = selfOf(d);
        d.updataMinister(record);
        const auto copy = std::make_shared<modules::BattleMinister>(record);
        auto enter = [self, copy]() -> Ref<DuelGeneral> {
            if (!self.exists()) return {};
            auto replacement = std::make_shared<Ref<DuelGeneral>>();
            *replacement = createMyGeneral(
                *self, true,
                [self, replacement] {
                    if (!self.exists()) return;
                    self->btnAppear();
                    self->gOwnGeneral = *replacement;
                },
                copy.get());
            return *replacement;
        };
        if (d.gOwnGeneral)
            return quit(
                d, d.gOwnGeneral, [] {}, [enter] { enter(); });
        d.gOwnGeneral = enter();
    }
};

// --- The duel's own parts.

void BossDuel::marchIn(int side, std::function<void()> done) {
    for (auto& army : armies)
        for (auto& s : army) s->changeStatus("walk");
    auto self = selfOf(*this);
    steps_[side] = ui().scheduler().everyFrame(
        [self, side, done](double) {
            if (!self.exists()) return;
            auto& d = *self;
            const double dx = side == 0 ? kMarchDx : -kMarchDx, dy = side == 0 ? -kMarchDy : kMarchDy;
            bool passed = false;
            for (auto& s : d.armies[side]) {
                s->x += dx, s->y += dy;
                const bool over = side == 0 ? (s->x >= s->finalPos.x || s->y <= s->finalPos.y)
                                            : (s->x <= s->finalPos.x || s->y >= s->finalPos.y);
                passed = passed || over;
            }
            if (!passed) return;
            for (auto& s : d.armies[side]) s->x = s->finalPos.x, s->y = s->finalPos.y, s->changeStatus("stand");
            ui().scheduler().removeEveryFrame(d.steps_[side]);
            d.steps_[side] = {};
            if (++d.arrivedSides_ == 2) DuelChoreography::bothArmiesStand(d, done);
        },
        owner());
}

void BossDuel::setup(BossDuelOptions options) {
    auto& u = ui();
    auto& s = campaign();
    u.back().disableBack();
    u.play("common", "boss_sodier_shout");
    successListener = std::move(options.callBack);
    isFirstTime = s.getIsFirstTime();
    toolkit::myUi::createMaskLayer({.alpha = 0.5, .parent = Parent(*this)});
    auto ground = map::new_();
    insert(ground.lock());
    buildArmies();
    buildCommandBar();
    bottomGroup->isVisible = false;
    if (!isFirstTime) {
        DuelChoreography::createBossGeneral(*this);
        const auto* first = firstMinister();
        if (first && first->BattleState == 0) gOwnGeneral = DuelChoreography::createMyGeneral(*this, false, {}, first);
        DuelChoreography::offerButtons(*this);
        DuelChoreography::startHint(*this);
    }
    buildBossBar();
    topGroup->isVisible = !isFirstTime;
    s.setIsFirstTime(false);
    frame::mod<session::MusicMod>().play(
        {.kind = "bgm", .name = "chapter_boss_battle", .volume = gameUI::guide::hasLayer() ? 0.5 : 1.0});
    auto guideHook = [] {
        if (!gameUI::guide::hasLayer()) return;
        const auto kind = statusKind();
        if (kind == "stage") showGuide("stage", 8);
        if (kind == "stage2") showGuide("stage2", 3);
    };
    if (!isFirstTime) return guideHook();
    marchIn(0, guideHook);
    marchIn(1, guideHook);
}

void BossDuel::buildBossBar() {
    auto& u = ui();
    auto& s = campaign();
    topGroup = platform::create<Group>(Parent(*this));
    std::int64_t img = 0;
    if (s.getIsGuide()) {
        const auto* g = s.getGuideData(2);
        fullBlood = g ? g->BossBlood : 0;
        img = g ? g->BossImgId : 0;
    } else if (const auto* row = s.getChapterData(s.getStageData().Chapter)) {
        fullBlood = double(row->BossBlood);
        img = row->BossImgId;
    }
    const double y = 150;
    auto frameImg = frame::newImage(Parent(topGroup), "assets/unpack/progress/progress15.png");
    frameImg->x = u.HALF_W() + 40, frameImg->y = y;
    bloodBar = toolkit::myWidget::newProgress({.parent = topGroup,
                                               .barPath = "assets/unpack/progress/progress11_over.png",
                                               .barWidth = 588,
                                               .cornerWidth = 5,
                                               .bgColorId = 1011});
    bloodBar->x = frameImg->x, bloodBar->y = y;
    frameImg->toFront();
    bloodText = toolkit::common::createText(Parent(topGroup), "", frameImg->x, y, 18, 1001);
    auto head = platform::create<Group>(Parent(topGroup));
    head->x = frameImg->x - frameImg->width() / 2 - 20, head->y = y;
    frame::newImage(Parent(head), "assets/unpack/other/head_bg/head_bg_1.png");
    head->insert(gameUI::gameUi::createAvatar({.ctype = "chapter", .cid = img, .maskId = 4}).lock());
    changeHP();
}

void BossDuel::changeHP(std::optional<double> damage) {
    auto& s = campaign();
    if (!damage) {
        const auto* g = s.getIsGuide() ? s.getGuideData(2) : nullptr;
        curBlood = g ? g->CurBlood : s.getStageData().BossBlood;
        bloodBar->setBarScale(fullBlood > 0 ? std::clamp(curBlood / fullBlood, 0.0, 1.0) : 0);
    } else {
        curBlood = bloodAfter(curBlood, *damage);
        bloodBar->playMove(fullBlood > 0 ? std::clamp(curBlood / fullBlood, 0.0, 1.0) : 0, 200, kBlood);
    }
    bloodText->setText(fill("Public_Proportion_Type", frame::TextArgMap{{"have", frame::TextArg(curBlood)},
                                                                        {"need", frame::TextArg(fullBlood)}}));
}

void BossDuel::buildCommandBar() {
    auto& u = ui();
    const double bmy = frame::Client::current()->layout().BOTTOM_MOVE_Y;
    const double bottom = u.SCREEN_H() + bmy;
    auto self = selfOf(*this);
    bottomGroup = platform::create<Group>(Parent(*this));
    auto strip = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image38.png",
                                                             .cornerWidth = 20,
                                                             .cornerHeight = 20,
                                                             .width = 750,
                                                             .height = 50 + std::abs(bmy)},
                                                            Parent(bottomGroup));
    strip->yScale = -1;
    strip->x = u.HALF_W(), strip->y = u.SCREEN_H() - strip->height() / 2;
    struct Side {
        Ref<Group>* group;
        Ref<toolkit::myWidget::Button>* button;
        double rest, inward;
        const char* action;
        const char* label;
    };
    const Side sides[] = {
        {&gQuit, &btnQuit, 0, 1, "atk_1", "ChapterScene_BossBattleDialog_CreateBottomGroup_Btn_Change"},
        {&gAttack, &btnFight, u.SCREEN_W(), -1, "atk_2",
         "ChapterScene_BossBattleDialog_CreateBottomGroup_Btn_Fighting"},
    };
    for (const auto& side : sides) {
        auto g = platform::create<Group>(Parent(bottomGroup));
        g->x = side.rest;
        const double x = side.inward * 95, y = bottom - 110;
        auto plate = frame::newImage(Parent(g), "assets/unpack/other/other97.png");
        plate->x = x, plate->y = y + 25;
        if (side.inward < 0) plate->xScale = -1;
        const bool quit = side.inward > 0;
        *side.button = toolkit::myWidget::newButton(
            {.parent = g,
             .default_ = Ref<Object>(gameUI::gameUi::getButtonImage(
                 {.action = std::string(side.action), .typ = gameUI::gameUi::FaceTyp::plain})),
             .x = x,
             .y = y,
             .areaScale = 1.2,
             .onRelease = [self, quit] {
                 if (!self.exists()) return;
                 if (quit)
                     self->closeDuel();
                 else
                     self->fight();
             }});
        auto label = toolkit::myUi::strokeText({.str = u.langFile(side.label),
                                                .size = 30,
                                                .color1 = 5,
                                                .difxy = 3,
                                                .gradient = true,
                                                .gradientColor1 = 36,
                                                .gradientColor2 = 3},
                                               Parent(g));
        label->x = x, label->y = y + 60;
        *side.group = g;
    }
    auto centre = frame::newImage(Parent(bottomGroup), "assets/unpack/other/other58.png");
    centre->anchorY = 1, centre->x = u.HALF_W(), centre->y = bottom;
    const double headY = centre->y - centre->height() - 50;
    auto frameImg = frame::newImage(Parent(bottomGroup), "assets/unpack/other/head_bg/head_bg_1.png");
    frameImg->xScale = frameImg->yScale = 1.3;
    frameImg->x = u.HALF_W(), frameImg->y = headY;
    headGroup = platform::create<Group>(Parent(bottomGroup));
    headGroup->x = u.HALF_W(), headGroup->y = headY;
    usedFrame = frame::newImage(Parent(bottomGroup), "assets/unpack/other/head_bg/head_bg_4.png");
    usedFrame->x = u.HALF_W(), usedFrame->y = headY;
    auto square = platform::create<platform::Rectangle>(Parent(bottomGroup), 108, 108);
    square->x = u.HALF_W(), square->y = headY, square->alpha = 0.01;
    toolkit::common::touchDelegate({.target = Ref<Object>(square), .onRelease = [self](const platform::TouchEvent&) {
                                        if (self.exists()) DuelChoreography::openChooser(*self);
                                    }});
    squareRef_ = square;
    auto triangle = frame::newImage(Parent(bottomGroup), "assets/unpack/other/triangle.png");
    triangle->x = u.HALF_W(), triangle->y = headY - 90;
    auto tip = toolkit::common::createText(Parent(bottomGroup), u.langFile("ChapterScene_BossBattleDialog_Text_Tips"),
                                           u.HALF_W(), triangle->y - 35, 22, 1001);
    auto plate = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = "assets/unpack/image9/base4.png", .width = tip->width() + 20, .height = tip->height() + 10},
        Parent(bottomGroup));
    plate->x = tip->x, plate->y = tip->y, plate->alpha = 0.75;
    toolkit::common::setFillColor(*plate, toolkit::Colour(321));
    tip->toFront();
    if (const auto* first = firstMinister()) updataMinister(*first);
}

void BossDuel::updataMinister(const modules::BattleMinister& record) {
    auto& u = ui();
    if (auto* p = portrait.get()) p->removeSelf();
    if (record.BattleState != 0) {
        usedFrame->isVisible = true;
        if (auto* line = powerLine.get()) line->removeSelf();
        usedFrame->toFront();
        return;
    }
    usedFrame->isVisible = false;
    auto head = gameUI::gameUi::createAvatar(
        {.ctype = "minister", .cid = record.record.CounsellorId, .ministerType = "half", .scale = 0.6, .maskId = 12});
    headGroup->insert(head.lock());
    portrait = head;
    atkMinister = record;
    power = frame::mod<modules::MinisterMod>().get_minister_fight(record.record.CounsellorId);
    if (auto* line = powerLine.get()) line->removeSelf();
    powerLine = platform::create<Group>(Parent(bottomGroup));
    powerLine->x = u.HALF_W(), powerLine->y = headGroup->y + 80;
    auto value = toolkit::common::createText(Parent(powerLine), std::to_string(power), 10, 0, 22, 1001, 1);
    toolkit::myUi::gradientText(*value, 2, 3);
    auto icon = gameUI::gameUi::getMinisterAttriIcon(7);
    powerLine->insert(icon.lock());
    icon->xScale = icon->yScale = 0.6, icon->x = -10;
    powerLine->x = u.HALF_W() - value->width() / 2;
}

void BossDuel::btnAppear() {
    auto self = selfOf(*this);
    frame::reLib().to(gQuit, {.x = 0, .time = 500, .tag = kStretch, .onComplete = [self] {
                                  if (!self.exists()) return;
                                  ui().back().enableBack();
                                  DuelChoreography::registerClose(*self);
                                  self->btnQuit->setEnabled(true);
                              }});
    frame::reLib().to(gAttack, {.x = ui().SCREEN_W(), .time = 500, .tag = kStretch, .onComplete = [self] {
                                    if (!self.exists()) return;
                                    self->btnFight->setEnabled(true);
                                    toolkit::common::pressable(*self->squareRef_).enabled = true;
                                }});
}

void BossDuel::btnDisappear() {
    ui().back().removeEvent(back_);
    back_ = {};
    ui().back().disableBack();
    btnQuit->setEnabled(false);
    btnFight->setEnabled(false);
    if (auto* sq = squareRef_.get()) toolkit::common::pressable(*sq).enabled = false;
    frame::reLib().to(gQuit, {.x = -200, .time = 500, .tag = kShrink});
    frame::reLib().to(gAttack, {.x = ui().SCREEN_W() + 200, .time = 500, .tag = kShrink});
}

void BossDuel::fight() {
    auto& s = campaign();
    if (s.getIsGuide()) return DuelChoreography::guideBlow(*this);
    if (!atkMinister) return;
    const auto* now = ministerById(atkMinister->record.CounsellorId);
    if (!now || now->BattleState != 0) {
        toolkit::common::prompt(ui().langFile("ChapterScene_BossBattleDialog_CreateBottomGroup_Prompt_Selected"));
        return;
    }
    auto self = selfOf(*this);
    s.action10207(atkMinister->record.CounsellorId, {[self](const modules::StageAnswer&) {
                                                         if (self.exists()) DuelChoreography::blowAnswered(*self);
                                                     },
                                                     owner()});
}

void BossDuel::closeDuel() {
    auto& r = frame::reLib();
    ui().back().removeEvent(back_);
    for (const char* tag : {kStretch, kShrink, kBlood}) r.cancelTransitions(std::string(tag));
    DuelChoreography::cancelHints(*this);
    for (auto& step : steps_)
        if (step) ui().scheduler().removeEveryFrame(step), step = {};
    if (gameUI::guide::hasLayer()) showGuide("stage", 10);
    frame::mod<session::MusicMod>().play(
        {.kind = "bgm", .name = "chapter_scene", .volume = gameUI::guide::hasLayer() ? 0.5 : 1.0});
    removeSelf();
}

namespace bossBattleDialog {
Ref<BossDuel> new_(BossDuelOptions options) {
    auto duel = platform::create<BossDuel>(ui().stage());
    duel->setup(std::move(options));
    return duel;
}
}  // namespace bossBattleDialog

}  // namespace ost::scene::chapterScene
