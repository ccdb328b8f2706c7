// The duel's figures: the two armies of 64, their march-in and the two generals with their walks.

#include "frame/reLib.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chapterScene/bossDuelSteps.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using namespace duel;

// --- Figures.

void DuelSoldier::changeStatus(const std::string& s) {
    if (!exists()) return;
    if (auto* d = dust.get()) d->isVisible = s == "walk";
    status = s;
    // The sequence name joins the two: sType "common" with status "cheer" plays "common_cheer".
    if (auto* sp = frameSprite(sprite)) sp->setSequence(sType + "_" + s), sp->play();
}

// Starts a sequence on the general's sprite and runs done at most once, when it completes. A later
// play replaces the handler, so the done of a sequence cut short does not run. Without a sprite
// done runs at once, which keeps the chains of the choreography moving.
void DuelGeneral::play(const std::string& sequence, std::function<void()> done) {
    auto* sp = frameSprite(sprite());
    if (!sp) {
        if (done) done();
        return;
    }
    sp->setSequence(sequence);
    // Only the handler of the sequence now playing may run.
    sp->onComplete = [done = std::move(done), sp](const platform::SpriteEvent&) {
        // Copied out first, since clearing onComplete destroys this very handler with its
        // captures. It is cleared before the call because done may start another sequence and set
        // a new handler, which a later clearing would wipe out.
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
    // Inserted after the disc so as to be drawn over it; the dust goes behind both with toBack.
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

// Sets up both armies, at their places or, for a first showing, off to the sides for marchIn. It
// appends to armies, so it expects them to be empty.
void BossDuel::buildArmies() {
    armyGroup = platform::create<Group>(Parent(*this));
    const double shift = 1.2 * ui().HALF_W();
    for (int side = 0; side < 2; ++side) {
        const bool enemy = side == 1;
        for (int n = 1; n <= kDuelSoldiers; ++n) {
            // The enemy is created from the last place to the first, n = 1 giving i =
            // kDuelSoldiers, which sets the drawing order within the group.
            const int i = enemy ? kDuelSoldiers + 1 - n : n;
            const Vec2 place = duelSoldierPlace(i, enemy);
            Vec2 start = place;
            // The start lies back along the line of march: shift / 1.732 has the same slope as
            // kMarchDx to kMarchDy, so x and y reach the place together. A shift of 692.8 gives a
            // vertical offset of 400, which is 100 frames of marching on both axes.
            if (isFirstTime)
                start = enemy ? Vec2{place.x + shift, place.y - shift / 1.732}
                              : Vec2{place.x - shift, place.y + shift / 1.732};
            armies[side].push_back(newSoldier(*armyGroup, enemy ? "enemy" : "common", place, start));
        }
        // Back to counting order, so that index 0 holds place 1 on both sides.
        if (enemy) std::reverse(armies[side].begin(), armies[side].end());
    }
}

// Moves one side a step each frame until it arrives. Either call sets both armies walking, so the
// calls for the two sides belong together.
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
                // One soldier at its place is enough: all of a side start with the same offset, so
                // they are due in the same frame, and the snap below removes the overshoot.
                passed = passed || over;
            }
            if (!passed) return;
            for (auto& s : d.armies[side]) s->x = s->finalPos.x, s->y = s->finalPos.y, s->changeStatus("stand");
            ui().scheduler().removeEveryFrame(d.steps_[side]);
            d.steps_[side] = {};
            // Only the side that arrives second goes on, and it is its done that runs; the other's
            // is dropped.
            if (++d.arrivedSides_ == 2) DuelChoreography::bothArmiesStand(d, done);
        },
        owner());
}

// A general that already exists is kept. done runs once both are created, though on a first
// showing they are still walking in.
void DuelChoreography::bothArmiesStand(BossDuel& d, const std::function<void()>& done) {
    if (!d.gEnemyGeneral) createBossGeneral(d);
    if (!d.gOwnGeneral) d.gOwnGeneral = createMyGeneral(d, false, {}, nullptr);
    if (done) done();
}

Ref<DuelGeneral> DuelChoreography::newGeneral(BossDuel& d, bool boss, Vec2 at) {
    auto g = platform::create<DuelGeneral>(Parent(d.armyGroup));
    g->isBoss = boss;
    g->x = at.x, g->y = at.y;
    g->dustBoss = gameUI::gameUi::mySprite().createSprite({.sprName = "dust_boss", .autoRemove = false});
    if (auto* dust = g->dustBoss.get()) {
        g->insert(dust->shared_from_this());
        dust->x = 6, dust->y = 6, dust->isVisible = false;
        if (auto* s = frameSprite(g->dustBoss)) s->play();
    }
    (boss ? g->enemyGeneral : g->ownGeneral) = gameUI::gameUi::mySprite().createSprite(
        {.sprName = "bossChapter", .strIndex = boss ? "enemyGeneral_stand" : "myGeneral_stand", .autoRemove = false});
    if (auto* s = g->sprite().get()) g->insert(s->shared_from_this());
    g->play(boss ? "enemyGeneral_stand" : "myGeneral_stand");
    g->headGroup = platform::create<Group>(Parent(g));
    g->headGroup->y = -130;
    return g;
}

void DuelChoreography::setHead(DuelGeneral& g, Ref<Object> portrait, double x) {
    g.headGroup->x = x;
    if (auto* h = g.head.get()) h->removeSelf();
    g.headGroup->insert(frame::newImage(Parent(g.headGroup), "assets/unpack/other/head_bg/head_bg_1.png").lock());
    if (auto* p = portrait.get()) g.headGroup->insert(p->shared_from_this());
    g.head = portrait;
}

// The portrait id comes from guide record 2 or from the chapter's row, and stays 0 if there is
// none. Unless the duel is shown for the first time, the boss is put straight at its post, without
// a call of arrivalCheck.
void DuelChoreography::createBossGeneral(BossDuel& d) {
    auto& s = campaign();
    std::int64_t img = 0;
    if (s.getIsGuide()) {
        if (const auto* g = s.getGuideData(2)) img = g->BossImgId;
    } else if (const auto* row = s.getChapterData(s.getStageData().Chapter)) {
        img = row->BossImgId;
    }
    auto g = newGeneral(d, true, d.isFirstTime ? kBossEntry : kBossPost);
    // Tells charge to move the boss forward at the next blow.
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

// Only a minister with BattleState 0 gets a portrait; null or another state leaves the bare head
// background.
void DuelChoreography::changeMiniterHead(DuelGeneral& g, const modules::BattleMinister* m) {
    Ref<Object> portrait;
    if (m && m->BattleState == 0)
        portrait = gameUI::gameUi::createAvatar({.ctype = "minister", .cid = m->record.CounsellorId, .maskId = 4});
    setHead(g, portrait, -30);
}

// Returns the new general without storing it in gOwnGeneral, which is left to the caller. onArrive
// runs only after a walk-in; a general put straight at its post does not call it.
Ref<DuelGeneral> DuelChoreography::createMyGeneral(BossDuel& d, bool isReplacement, std::function<void()> onArrive,
                                                   const modules::BattleMinister* shown) {
    const bool walkIn = d.isFirstTime || isReplacement;
    auto g = newGeneral(d, false, walkIn ? kOwnEntry : kOwnPost);
    changeMiniterHead(*g, shown ? shown : firstMinister());
    if (!walkIn) return g;
    g->play("myGeneral_walk");
    g->showDust(true);
    auto self = selfOf(d);
    frame::reLib().to(g,
                      {.x = kOwnPost.x, .y = kOwnPost.y, .time = 400, .onComplete = [self, g, isReplacement, onArrive] {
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

// Runs onStart at once and onDone at the end of the 600 ms walk, just before the general is
// removed. If the general is already gone, neither is called.
void DuelChoreography::quit(BossDuel& d, const Ref<DuelGeneral>& g, std::function<void()> onDone,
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

}  // namespace ost::scene::chapterScene
