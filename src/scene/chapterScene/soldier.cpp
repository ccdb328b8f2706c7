/*
 * Drives a figure's fight as a chain of status changes. `setTarget` picks a foe and starts the
 * walk, `atk` strikes or shoots, and the end of each blow leads back to `atk`, for shooters by way
 * of `setTarget`. No damage is computed: a landed blow fells the target if its `survival` flag is
 * false. Melee and death waits are transitions under the figure's tag, so cancelling that tag
 * breaks the chain. Both the army layout module's pool and its physics world serve these figures.
 */
#include "scene/chapterScene/soldier.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr double kBlowMs = 500, kRecoverMs = 200, kDeathMs = 450, kFlightMs = 800;
// The starting bound of the nearest-foe search; a foe at this distance or farther would never be
// chosen.
constexpr double kNoFoe = 100000;
constexpr double kDustScale = 0.45;  // the dust sheet's frames are drawn for large figures
// The two sides stand on discs of their colours and face each other, so that they are told apart in the melee.
constexpr Color kMineDisc = Color::rgb255(40, 110, 255);
constexpr Color kEnemyDisc = Color::rgb255(230, 30, 30);

struct BodyRow {
    double radius;
    double bounce;
};

// The camp is tested before the kind, so an enemy cannon gets radius 13 without bounce. Only the
// player's cannon gets radius 10 and the physics default for bounce.
BodyRow bodyOf(const Soldier& s) {
    if (s.camp == kEnemy) return {13, 0};
    if (s.sType == "canon") return {10, platform::BodyOptions{}.bounce};
    return {15, 0};
}

frame::EventManager& bus() { return frame::Client::current()->events(); }

platform::Sprite* spriteOf(const Soldier& s) { return dynamic_cast<platform::Sprite*>(s.soldier.get()); }

}  // namespace

void Soldier::setFoeList(std::shared_ptr<SoldierList> list) {
    foeList = std::move(list);
    // `index` counts from 1: figure 3 is paired with entry 2 of the list and keeps its status. An
    // index beyond the list, or an empty slot, falls back to the nearest foe, which also starts
    // the walk.
    if (foeList && index >= 1 && index <= int(foeList->size()) && (*foeList)[index - 1]) {
        target = (*foeList)[index - 1];
        return;
    }
    setTarget();
}

// Sequence names are joined from kind and status, such as "archer_walk", so a new status needs a
// sequence for each kind that can enter it. Dust shows only while walking.
void Soldier::changeStatus(const std::string& next) {
    if (!exists() || !soldier) return;
    dust->isVisible = next == "walk";
    status = next;
    if (auto* sprite = spriteOf(*this)) {
        sprite->setSequence(sType + "_" + next);
        sprite->play();
    }
}

void Soldier::setTarget() {
    if (!foeList) return;
    platform::Ref<Soldier> best;
    double bound = kNoFoe;
    // Foes at offsets (30, 40) and (0, 60) are 50 and 60 away, so the first wins. At equal
    // distance the earlier entry stays, because the comparison is strict.
    for (const auto& foe : *foeList) {
        if (!foe) continue;
        const double d = std::hypot(foe->x - x, foe->y - y);
        if (d < bound) bound = d, best = foe;
    }
    // Reached when the list is empty or holds only vanished figures. The winner reported is this
    // figure's own camp.
    if (!best) {
        cheer();
        GameOverEvent over;
        over.winer = camp;
        bus().dispatchEvent("gameOver", over);
        return;
    }
    target = best;
    walk();
}

void Soldier::atk() {
    // A blow already running has status "atk"; without this test a second call would start a
    // parallel chain of blows.
    if (status == "dead" || status == "atk") return;
    if (target && target->status != "dead") {
        changeStatus("atk");
        if (isRanged())
            shoot();
        else
            strike();
        return;
    }
    if (exists()) setTarget();
}

// One round lasts 700 ms: 500 for the blow, 200 for recovery. `stand` must come between them,
// since `atk` returns at once while the status is still "atk". If the foe fell, `target` is empty
// and the next `atk` looks for a new one.
void Soldier::strike() {
    platform::Tween wait;
    wait.time = kBlowMs, wait.tag = tag;
    wait.onComplete = [this] {
        if (target && !target->survival) targetDead();
        stand();
        platform::Tween recover;
        recover.time = kRecoverMs, recover.tag = tag;
        recover.onComplete = [this] {
            // A figure that was sent to the pool between two blows stands there.
            if (isVisible) atk();
        };
        frame::reLib().to(platform::Ref<platform::Object>(shared_from_this()), std::move(recover));
    };
    frame::reLib().to(platform::Ref<platform::Object>(shared_from_this()), std::move(wait));
}

void Soldier::shoot() {
    auto* layer = parent();
    if (!layer) return;
    const bool cannon = sType == "canon";
    // The shot belongs to the figure's parent, not to the figure, so it shares the coordinates of
    // both fighters and does not move along with the shooter.
    auto shot = platform::create<platform::Group>(platform::Parent(*layer));
    shot->x = x, shot->y = y;
    if (cannon) {
        auto bomb = gameUI::gameUi::mySprite().createSprite({.sprName = "cannon_bomb", .autoRemove = false});
        if (auto obj = bomb.lock()) {
            shot->insert(obj);
            if (auto* s = dynamic_cast<platform::Sprite*>(obj.get())) s->play();
        }
    } else if (auto arrow = toolkit::packImg::create(platform::Parent(shot), "stage", "arrow3")) {
        arrow->picture->xScale = arrow->picture->yScale = 0.5;
    }
    // The landing point is fixed at launch; a target that moves on does not bend the flight. For a
    // target at (400, 600) the curve's control point is (350, 500) for a cannon and (450, 300) for
    // an arrow, which therefore flies higher.
    const Vec2 end{target->x, target->y};
    const Vec2 control = cannon ? Vec2{end.x - 50, end.y - 100} : Vec2{end.x + 50, end.y - 300};
    platform::Ref<platform::Group> shotRef = shot;
    // The flight can outlast the shooter. The listener holds a reference to test for that, and
    // then just removes the shot.
    auto self = platform::Ref<Soldier>(std::static_pointer_cast<Soldier>(shared_from_this()));
    timerAtk = gameUI::gameUi::animations().curve({.target = shot,
                                                   .posT = {control, end},
                                                   .time = kFlightMs,
                                                   .listener =
                                                       [self, shotRef, end, cannon] {
                                                           if (self)
                                                               self->landShot(shotRef, end, cannon);
                                                           else
                                                               shotRef.remove();
                                                       },
                                                   .isRotate = true});
}

void Soldier::landShot(const platform::Ref<platform::Group>& shot, Vec2 end, bool cannon) {
    shot.remove();
    auto* layer = parent();
    if (!layer || !exists()) return;
    auto boom = gameUI::gameUi::mySprite().createSprite(
        {.sprName = cannon ? "cannon_boom" : "archer_boom", .time = cannon ? 800.0 : 500.0, .loopCount = 1});
    if (target && !target->survival) targetDead();
    auto obj = boom.lock();
    // Without an explosion sprite no animation end would ever continue the fight, so the next step
    // is taken directly.
    if (!obj) {
        afterBlow();
        return;
    }
    layer->insert(obj);
    obj->x = end.x, obj->y = end.y;
    if (auto* s = dynamic_cast<toolkit::FrameSprite*>(obj.get())) {
        auto self = platform::Ref<Soldier>(std::static_pointer_cast<Soldier>(shared_from_this()));
        s->onComplete = [self](const platform::SpriteEvent&) {
            if (self) self->afterBlow();
        };
        s->play();
    }
}

void Soldier::afterBlow() {
    if (status == "dead" || !isVisible) return;
    // Sets the field without `changeStatus`, so the picture does not change; it only lets `atk`
    // pass its test again. Shooters choose the nearest foe anew after each shot.
    status = "stand";
    setTarget();
    atk();
}

void Soldier::stand() {
    if (!exists()) return;
    setLinearVelocity({0, 0});
    changeStatus("stand");
}

void Soldier::cheer() {
    if (sType == "canon")
        stand();
    else
        changeStatus("cheer");
}

void Soldier::dead() {
    if (dying_) return;
    dying_ = true;
    // Cancel first: the death wait below carries the same tag and would be cancelled too if the
    // order were swapped. It also ends a blow in progress, so a dying figure no longer strikes.
    frame::reLib().cancelTransitions(tag);
    changeStatus("dead");
    setLinearVelocity({0, 0});
    platform::Tween wait;
    wait.time = kDeathMs, wait.tag = tag;
    wait.onComplete = [this] {
        // The camp and the bus are fetched before `removeSelf`, after which the figure's own
        // fields may be gone. The event follows the removal, so listeners see the army without it.
        const std::string side = camp;
        auto& events = bus();
        removeSelf();
        ProgressEvent progress;
        progress.camp = side;
        events.dispatchEvent("updateProgress", progress);
    };
    frame::reLib().to(platform::Ref<platform::Object>(shared_from_this()), std::move(wait));
}

void Soldier::targetDead() {
    if (!exists() || status == "dead" || !target) return;
    // The foe leaves the shared list before its death animation starts, so no comrade picks it
    // during those 450 ms. The local copy keeps it reachable once `target` is cleared.
    auto foe = target;
    if (foeList) {
        auto it = std::ranges::find(*foeList, foe);
        if (it != foeList->end()) foeList->erase(it);
    }
    foe->dead();
    target = {};
}

void Soldier::removeMove() {
    // Stops the waits under the tag, but not a projectile in flight, which `timerAtk` holds.
    frame::reLib().cancelTransitions(tag);
    stand();
}

void Soldier::setBodyType(platform::BodyType type) { frame::mod<ArmyLayoutMod>().physics().setBodyType(*this, type); }

void Soldier::addBody() {
    const BodyRow row = bodyOf(*this);
    frame::mod<ArmyLayoutMod>().physics().addBody(
        *this, {.radius = row.radius, .density = 1, .friction = 0, .bounce = row.bounce});
}

void Soldier::setLinearVelocity(Vec2 velocity) {
    frame::mod<ArmyLayoutMod>().physics().setLinearVelocity(*this, velocity);
}

Vec2 Soldier::linearVelocity() const { return frame::mod<ArmyLayoutMod>().physics().linearVelocity(*this); }

namespace soldier {

namespace {

platform::Ref<Soldier> fromPool(const std::string& sType) {
    auto& store = frame::mod<ArmyLayoutMod>();
    // Skips pool entries that are no soldiers and ends when the pool has none of this kind left.
    while (auto figure = store.getArmyPool(sType)) {
        auto pooled = figure.as<Soldier>();
        if (!pooled) continue;
        pooled->isVisible = true;
        pooled->tag = store.nextFigureTag(pooled->camp, pooled->index);
        return pooled;
    }
    return {};
}

void build(Soldier& s) {
    auto& store = frame::mod<ArmyLayoutMod>();
    auto& sprites = gameUI::gameUi::mySprite();
    auto figure = sprites.createSprite({.sprName = "chapter", .autoRemove = false, .imgSheet = store.getImageSheet()});
    auto dust = sprites.createSprite({.sprName = "dust", .autoRemove = false, .imgSheet = store.getDustImageSheet()});
    const double halfH = figure ? figure->height() / 2 : 32;
    const bool mine = s.camp == kMine;
    auto disc = platform::create<platform::Circle>(platform::Parent(s), 22.0);
    // Flattens the circle to an ellipse that looks like a disc on the ground. With a half height
    // of 32, also the fallback when the figure is missing, its centre lies at y = 26, near the
    // feet.
    disc->setSize({44, 18});
    disc->setFillColor(mine ? kMineDisc : kEnemyDisc);
    disc->y = halfH - 6;
    if (auto obj = dust.lock()) {
        s.insert(obj);
        // The dust trails behind: to the left of the player's figures, to the right of the
        // enemy's, which face the other way.
        obj->x = mine ? -25 : 25;
        obj->y = mine ? halfH - 5 : halfH - 25;
        obj->xScale = obj->yScale = kDustScale;
        obj->isVisible = false;
        if (auto* d = dynamic_cast<platform::Sprite*>(obj.get())) d->play();
    }
    if (auto obj = figure.lock()) {
        s.insert(obj);
        if (!mine) obj->xScale = -1;  // the enemy faces the player's army
    }
    s.soldier = figure;
    s.dust = dust;
}

}  // namespace

// The order counts for a new figure: kind, index and camp come first because the tag, the disc
// colour and the body depend on them, and `build` must set the sprite and dust before
// `changeStatus` uses them.
platform::Ref<Soldier> new_(const SoldierOptions& options) {
    if (auto pooled = fromPool(options.sType)) return pooled;
    auto s = platform::create<Soldier>(platform::Parent(toolkit::ui().stage()));
    s->sType = options.sType;
    s->index = options.index;
    s->camp = options.camp;
    s->tag = frame::mod<ArmyLayoutMod>().nextFigureTag(s->camp, s->index);
    build(*s);
    s->changeStatus("stand");
    s->addBody();
    return s;
}

}  // namespace soldier

}  // namespace ost::scene::chapterScene
