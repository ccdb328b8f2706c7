#pragma once
// One fighting figure of a replayed phase battle: a frame-animated soldier with a circular physics body that walks
// to the nearest foe, strikes it in melee or with a projectile, kills it only when the server's result says that it
// must fall, dies, cheers, and reports the end of the fight on the event bus.
//
// What callers may rely on:
// - `soldier::new_` takes a pooled figure of the same kind first (made visible, keeping the index and camp it was
//   created with); every use gets a fresh transition tag, so no two living figures share one.
// - `foeList` is the opposing army's own list: a figure killed by a blow leaves it at once.
// - "gameOver" {winer} is dispatched when the nearest-foe rule finds no foe left (possibly several times at the end
//   of a fight); "updateProgress" {camp} 450 ms after a figure dies, when it has been removed.
// - Every wait and death transition carries the tag; the projectile's flight is `timerAtk`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/event/eventManager.hpp"
#include "platform/display/object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::scene::chapterScene {

class Soldier;
using SoldierList = std::vector<platform::Ref<Soldier>>;

/// The payload of "gameOver" as a soldier or the skip button dispatches it.
struct GameOverEvent : frame::Event {
    std::string winer;
    bool isSkip = false;
};

/// The payload of "updateProgress".
struct ProgressEvent : frame::Event {
    std::string camp;
};

inline constexpr const char* kMine = "mine";
inline constexpr const char* kEnemy = "enemy";

class Soldier : public platform::Group {
public:
    explicit Soldier(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Object> soldier;  ///< the frame sprite
    platform::Ref<platform::Object> dust;
    std::string status = "stand";
    int index = 0;
    std::string camp;
    std::string sType;
    bool survival = false;
    std::shared_ptr<SoldierList> foeList;
    platform::Ref<Soldier> target;
    std::optional<platform::TimerHandle> timerAtk;
    std::string tag;
    Vec2 finalPos, initPos;

    void setSurvival(bool flag) { survival = flag; }
    void setFoeList(std::shared_ptr<SoldierList> list);
    void changeStatus(const std::string& next);
    /// The nearest-foe rule.
    void setTarget();
    void atk();
    void stand();
    void walk() { changeStatus("walk"); }
    void cheer();
    void dead();
    void targetDead();
    void removeMove();
    void setBodyType(platform::BodyType type);
    void addBody();
    void setLinearVelocity(Vec2 velocity);
    Vec2 linearVelocity() const;
    bool isRanged() const { return sType == "canon" || sType == "archer"; }

private:
    void shoot();
    void landShot(const platform::Ref<platform::Group>& shot, Vec2 end, bool cannon);
    void strike();
    void afterBlow();
    bool dying_ = false;
};

struct SoldierOptions {
    std::string sType;
    int index = 0;
    std::string camp;
};

namespace soldier {
/// A figure of kind `sType`: a pooled one when the pool has one, else a new standing figure with its body.
platform::Ref<Soldier> new_(const SoldierOptions& options);
}  // namespace soldier

}  // namespace ost::scene::chapterScene
