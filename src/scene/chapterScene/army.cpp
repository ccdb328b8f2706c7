/*
 * Builds the figures of both sides, marches them in along the field's diagonal and plays out a
 * fight whose result is already known. A phase runs through createSoldier, resetSoldier, enter,
 * setSurvival and startBattle, and cleanSoldier then hands the figures still standing to the pool.
 * Marches, wall roll and melee are per-frame handlers held by tokens, and they share one speed,
 * which is measured during a march and kept in ArmyLayoutMod. The two figure lists are shared with
 * the opposing figures as foe lists, so reordering one is seen by both sides.
 */
#include "scene/chapterScene/army.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

namespace {

constexpr const char* kWall = "assets/unpack/system/stage/wall.png";
constexpr std::array<Vec2, 3> kWallPlaces{{{983, 15}, {524, 282}, {0, 585}}};
constexpr Vec2 kWallStopKind1{524, 250}, kWallStopOther{-30, 570};
constexpr double kWaveMs = 150;
/// The wall's places all lie on one line of the march, the line that the archers of the last phase stand on: the wall
/// runs along it, up to the right. Its picture holds it in its upper part, well beyond the point where it is placed, so
/// that turned it stands behind the enemy's ranks and far from the player's, which it is drawn over.
constexpr double kWallSlope = -30;
constexpr double kSteerFactor = 50;
constexpr int kSpeedFrames = 10;

session::MusicMod& music() { return frame::mod<session::MusicMod>(); }

// Skips empty Refs only: a figure whose status is "dead" is still visited, so callers that care
// test for it. The number passed on is the place in the list counted from 1, which may differ from
// the figure's own index once the melee has sorted the list.
template <class F>
void eachLiving(const std::shared_ptr<SoldierList>& list, F&& fn) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (auto* s = (*list)[i].get()) fn(*s, int(i) + 1);
}

}  // namespace

// For a half width of 375 this gives 562.5 across and about 324.8 down. Dividing by the slope
// keeps the start on the march's diagonal, so both coordinates reach the final place on the same
// frame.
std::pair<double, double> Army::startOffsets(double halfW) {
    const double d = 1.5 * halfW;
    return {d, d / kSlope};
}

Token Army::everyFrame(std::function<void(double)> fn) { return stage().everyFrame.add(std::move(fn), owner()); }

// The token is emptied as well, so dropping it again does nothing.
void Army::dropFrame(Token& token) {
    if (token) stage().everyFrame.remove(token);
    token = {};
}

// Makes new lists and figures standing where they are created; resetSoldier has to place them
// before a march. The guide takes its numbers from the guide data, a normal phase from the role
// and the phase configuration, and a missing configuration counts as a default one.
void Army::createSoldier(bool isRanged) {
    auto& physics = frame::mod<ArmyLayoutMod>().physics();
    physics.start();
    physics.setGravity({0, 0});
    auto& stageMod = frame::mod<modules::StageMod>();
    double own = 0, enemy = 0;
    if (options.isGuide) {
        own = stageMod.getGuideData().myData.Soldiers;
        enemy = stageMod.getGuideData().castles[0].Soldiers;
    } else {
        own = double(frame::mod<session::RoleMod>().getRoleSoldier());
        enemy = stageMod.getPhaseData().value_or(modules::PhaseCfg{}).Soldiers;
    }
    // countArmy treats 7 and above as the volley, without ranks. The cap at 6 keeps a foot battle
    // on the ranked split even when the stage's phase is higher.
    const std::int64_t phase = isRanged ? 7 : std::min<std::int64_t>(stageMod.getStageData().Phase, 6);
    const ArmyCount mine = countArmy(false, own, phase);
    const ArmyCount foes = countArmy(true, enemy, phase);

    data = std::make_shared<SoldierList>();
    for (int i = 1; i <= foes.total; ++i) {
        auto s = soldier::new_({.sType = isRanged ? "archer" : "enemy", .index = i, .camp = kEnemy});
        s->stand();
        gEnemy->insert(s.lock());
        data->push_back(s);
    }
    enemyNum = foes.total;

    army = std::make_shared<SoldierList>();
    for (int i = 1; i <= mine.total; ++i) {
        const auto [team, slot] = getTeamPos(i);
        const std::string kind =
            isRanged ? std::string("canon") : getArmyType(team, slot, mine.common, mine.elite, mine.general);
        auto s = soldier::new_({.sType = kind, .index = i, .camp = kMine});
        s->stand();
        gMine->insert(s.lock());
        army->push_back(s);
        // Ends up as the kind of the last figure made. In a volley that is "canon", which
        // startBattle looks for when it chooses the music.
        mysType = kind;
    }
    myArmyNum = mine.total;
}

// Replaces the earlier wall and stops its roll first, so an old handler cannot move the new
// picture. Kinds outside 1 to 3 take the nearest place.
void Army::createWall(int kind) {
    imgWall.remove();
    dropFrame(wallEnter);
    imgWall = frame::reLib().newImage(platform::Parent(*this), kWall);
    const Vec2 place = kWallPlaces[std::clamp(kind, 1, 3) - 1];
    imgWall->x = place.x, imgWall->y = place.y;
    imgWall->rotation = kWallSlope;
}

// Takes the speed from the store, which a march may have changed since. With no wall on show the
// first frame goes straight to onDone.
void Army::rollWall(int kind, std::function<void()> onDone) {
    speed = frame::mod<ArmyLayoutMod>().getSpeed();
    const Vec2 stop = kind == 1 ? kWallStopKind1 : kWallStopOther;
    dropFrame(wallEnter);
    wallEnter = everyFrame([this, stop, onDone = std::move(onDone)](double) {
        auto* wall = imgWall.get();
        if (wall && (wall->x >= stop.x || wall->y <= stop.y)) {
            wall->x -= kSlope * speed, wall->y += speed;
            return;
        }
        // The handler is dropped before onDone runs, so a roll that onDone starts keeps its own
        // token.
        dropFrame(wallEnter);
        if (onDone) onDone();
    });
}

void Army::resetSoldier(int ownMode, int enemyMode) {
    const auto [d, e] = startOffsets(toolkit::ui().HALF_W());
    eachLiving(army, [&](Soldier& s, int i) {
        const auto [team, slot] = getTeamPos(i);
        s.finalPos = getMapPos(team, slot, 1);
        const double k = s.sType == "canon" ? 1.0 : 0.6;
        s.x = s.finalPos.x - (ownMode == 0 ? k * d : 0);
        s.y = s.finalPos.y + (ownMode == 0 ? k * e : 0);
        s.initPos = {s.x, s.y};
        s.stand();
        s.setLinearVelocity({0, 0});
    });
    eachLiving(data, [&](Soldier& s, int i) {
        const auto [team, slot] = getTeamPos(i);
        s.finalPos = getMapPos(team, slot, 2);
        const double k = s.sType == "archer" ? 1.0 : 0.8;
        s.x = s.finalPos.x + (enemyMode == 0 ? k * d : 0);
        s.y = s.finalPos.y - (enemyMode == 0 ? k * e : 0);
        s.initPos = {s.x, s.y};
        s.setLinearVelocity({0, 0});
        s.stand();
    });
}

// Frames 1 and 10 are nine intervals apart. If they take 150 ms, the rate is 1000 / 150 = 6.67 and
// the store's speed becomes 24 / 6.67 = 3.6; slower frames give longer steps. Two equal times are
// ignored, which also avoids a division by zero.
void Army::measureSpeed(int frames, double now, double& first) {
    if (frames == 1) first = now;
    if (frames != kSpeedFrames || now <= first) return;
    auto& store = frame::mod<ArmyLayoutMod>();
    store.setSpeed(1000 / (now - first));
    speed = store.getSpeed();
}

// Only one side changes its x and y here; for side 0 the enemy merely plays its walk or stand
// animation. A march ends as soon as one figure is found past its place, so the figures of a side
// should share one start offset.
void Army::enter(int side, std::function<void()> onArrived, bool enemiesWalk) {
    music().play({.kind = "common", .name = "army_walk", .channel = 4});
    eachLiving(army, [](Soldier& s, int) { s.walk(); });
    eachLiving(data, [enemiesWalk](Soldier& s, int) { enemiesWalk ? s.walk() : s.stand(); });
    auto token = std::make_shared<Token>();
    auto frames = std::make_shared<int>(0);
    auto first = std::make_shared<double>(0);
    // Read before onArrived is moved into arrive, after which it would be empty.
    const bool hasCallback = bool(onArrived);
    auto arrive = [this, token, onArrived = std::move(onArrived)](bool standOwn) {
        dropFrame(*token);
        std::erase(soldierEnter, *token);
        if (!standOwn) return;
        eachLiving(army, [](Soldier& s, int) { s.stand(); });
        if (onArrived) onArrived();
    };
    *token = everyFrame([this, side, frames, first, arrive, hasCallback](double now) {
        measureSpeed(++*frames, now, *first);
        // A side with nobody left to march (no soldiers, or all fallen to the volley) has arrived at once, so that
        // the fight is asked for and ends as the server says.
        bool ended = false, marching = false;
        if (side == 0) {
            eachLiving(army, [&](Soldier& s, int) {
                marching = true;
                // A figure keeps stepping until both coordinates are past its place. At a steady
                // speed of 3, an offset of 337.5 takes 65 steps of 5.196, and the next frame sees
                // the arrival.
                if (s.x <= s.finalPos.x || s.y >= s.finalPos.y) {
                    s.x += kSlope * speed, s.y -= speed;
                } else if (!ended) {
                    ended = true;
                }
            });
            if (ended || !marching) arrive(true);
            return;
        }
        eachLiving(data, [&](Soldier& s, int) {
            if (s.status == "dead") return;
            marching = true;
            if (s.x >= s.finalPos.x || s.y <= s.finalPos.y) {
                s.x -= kSlope * speed, s.y += speed;
            } else {
                s.stand();
                ended = true;
            }
        });
        // An enemy march without a callback leaves the own figures walking, so the next move can
        // follow without a halt.
        if (ended || !marching) arrive(hasCallback);
    });
    soldierEnter.push_back(*token);
}

// Call it after setSurvival, which decides who outlasts the replay. Foot walk and are then led by
// the melee loop; in a volley the figures attack line by line and no loop is started.
void Army::startBattle(bool isRanged) {
    eachLiving(army, [this](Soldier& s, int) { s.setFoeList(data); });
    eachLiving(data, [this](Soldier& s, int) { s.setFoeList(army); });
    auto& reLib = frame::reLib();
    const auto order = [&](Soldier& s, int) {
        if (!isRanged) {
            s.walk();
            return;
        }
        const int slot = s.index <= kTeamSize ? s.index : s.index % kTeamSize;
        const int line = slot == 0 ? 3 : (slot + 3) / 4;
        platform::Ref<Soldier> ref(std::static_pointer_cast<Soldier>(s.shared_from_this()));
        reLib.delayedCall((line - 1) * kWaveMs, [ref] { ref->atk(); }, {.owner = s.owner()});
    };
    eachLiving(army, order);
    eachLiving(data, order);
    if (!isRanged) {
        // Starts above kMeleeRest, so the first frame already steers.
        meleeCount_ = 60;
        dropFrame(onFrame);
        onFrame = everyFrame([this](double) { meleeStep(); });
        if (options.collisionListener)
            collision = frame::mod<ArmyLayoutMod>().physics().addCollisionListener(options.collisionListener, owner());
    }
    if (mysType == "canon") {
        music().stop(true);
        music().play("common", "gun_car_attack");
    }
}

// A missing or empty list counts as finished, and so does one whose figures are all dead, hidden
// or gone.
bool Army::finished(const std::shared_ptr<SoldierList>& side) {
    if (!side) return true;
    return std::ranges::none_of(
        *side, [](const platform::Ref<Soldier>& s) { return s && s->status != "dead" && s->isVisible; });
}

void Army::meleeStep() {
    if (meleeCount_ < kMeleeRest) {
        ++meleeCount_;
        return;
    }
    meleeCount_ = 0;
    if (finished(army) || finished(data)) {
        // The loop is dropped before the event goes out, so gameOver is sent once for a battle.
        dropFrame(onFrame);
        frame::Client::current()->events().dispatchEvent("gameOver");
        return;
    }
    // Own figures are sorted from the top of the screen down and raised in that order, so those
    // lower down are drawn over those behind. Empty Refs go to the end.
    std::stable_sort(army->begin(), army->end(), [](const platform::Ref<Soldier>& a, const platform::Ref<Soldier>& b) {
        if (!a || !b) return bool(a) && !b;
        return a->y < b->y;
    });
    // Copies: steering may end the battle, and a retarget may change the lists.
    const SoldierList mine = *army;
    for (const auto& s : mine)
        if (auto* p = s.get()) {
            steer(*p);
            p->toFront();
        }
    const SoldierList foes = data ? *data : SoldierList{};
    for (const auto& s : foes)
        if (auto* p = s.get()) steer(*p);
}

// A figure without a target spends this pass choosing one and moves from the next pass on.
void Army::steer(Soldier& s) {
    if (!s.target) {
        s.setTarget();
        return;
    }
    if (s.status == "atk") {
        s.setLinearVelocity({0, 0});
        return;
    }
    const double dx = s.target->x - s.x, dy = s.target->y - s.y;
    // On the same point dx / dy would be 0 / 0, which has no angle.
    if (dx == 0 && dy == 0) {
        s.setLinearVelocity({0, 0});
        return;
    }
    // The angle is taken without sign and the direction is put back by sx and sy. With dx = -30,
    // dy = 40 and speed 3 the velocity is (-90, 120), a length of 50 x 3 whatever the distance.
    const double theta = std::abs(std::atan(dx / dy));
    const double sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    s.setLinearVelocity({sx * kSteerFactor * std::sin(theta) * speed, sy * kSteerFactor * std::cos(theta) * speed});
}

// The role must already hold its soldiers after the fight, since they are compared with the
// snapshot from before it. None left means the player lost: all own figures fall and the enemy
// loses its share. Otherwise it is the other way round.
void Army::setSurvival(const PhaseSnapshot& snapshot, const modules::StageAnswer& answer) {
    const double soldiersNow = double(frame::mod<session::RoleMod>().getRoleSoldier());
    const int own = army ? int(army->size()) : 0;
    const int enemies = data ? int(data->size()) : 0;
    const auto share = [](double before, double after, int count) {
        if (before <= 0 || count <= 0) return 0;
        // Losses are rounded up: from 100,000 to 70,000 with 12 figures gives 3.6, so the first 4
        // fall. The cap of count - 1 leaves the winning side at least one figure.
        const int k = int(std::ceil((before - after) / before * count));
        return std::min(k, count - 1);
    };
    if (soldiersNow == 0) {
        const double left = answer.SectionRecord ? answer.SectionRecord->Soldiers : snapshot.OldEnemySoilder;
        const int k = share(snapshot.OldEnemySoilder, left, enemies);
        eachLiving(data, [k](Soldier& s, int p) { s.setSurvival(s.sType == "archer" || p > k); });
        eachLiving(army, [](Soldier& s, int) { s.setSurvival(false); });
        return;
    }
    const int k = share(snapshot.OldMySoldier, soldiersNow, own);
    eachLiving(army, [k](Soldier& s, int p) { s.setSurvival(s.sType == "canon" || p > k); });
    eachLiving(data, [](Soldier& s, int) { s.setSurvival(false); });
}

// Only figures that are not dead go to the pool. They are stopped, hidden and shifted by a whole
// screen, because pooled figures keep their bodies in the physics world. Dropping the lists
// releases the army's own hold on them only.
void Army::cleanSoldier() {
    auto& store = frame::mod<ArmyLayoutMod>();
    const double w = toolkit::ui().SCREEN_W(), h = toolkit::ui().SCREEN_H();
    for (auto* side : {&army, &data}) {
        eachLiving(*side, [&](Soldier& s, int) {
            if (s.status == "dead") return;
            store.setArmyPool(platform::Ref<platform::Object>(s.shared_from_this()), s.sType);
            s.removeMove();
            s.isVisible = false;
            s.x += w, s.y += h;
        });
        *side = nullptr;
    }
}

void Army::removeListeners() {
    for (auto& token : soldierEnter) stage().everyFrame.remove(token);
    soldierEnter.clear();
    dropFrame(wallEnter);
    dropFrame(onFrame);
    if (collision) frame::mod<ArmyLayoutMod>().physics().removeCollisionListener(collision);
    collision = {};
}

namespace army {

platform::Ref<Army> createArmy(platform::Group& parent, ArmyOptions options) {
    auto a = platform::create<Army>(platform::Parent(parent));
    a->options = std::move(options);
    a->speed = frame::mod<ArmyLayoutMod>().getSpeed();
    // The enemy group is made first, so the own figures are drawn over it.
    a->gEnemy = platform::create<platform::Group>(platform::Parent(a));
    a->gMine = platform::create<platform::Group>(platform::Parent(a));
    return a;
}

}  // namespace army

}  // namespace ost::scene::chapterScene
