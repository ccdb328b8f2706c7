#pragma once
// The effects that dress up fights: the skill band that sweeps across the screen, the artillery's volley of cannon
// flashes, the fireballs thrown at a boss or a boss ship, and the full-screen announcement of an instance or boss.
//
// What callers may rely on:
// - Every effect creates and removes only its own objects, in the parent it was given.
// - Removing the parent ends an effect quietly: volley shots that come later draw nothing, a fireball that lands on
//   a removed parent finishes nothing, and the input blocker of the boss fireballs is released when the fireballs go
//   with their parent.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::effects {

/// The band group of `skillEffect`; `onComplete`, when the caller sets it, runs just before `listener`.
class SkillBand : public platform::Group {
public:
    explicit SkillBand(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> imgGroup;  ///< the inner group that moves; cancel its transitions to stop early
    std::function<void()> onComplete;
};

struct SkillEffectOptions {
    std::string bgPath = "assets/unpack/other/animations/1.png";
    double rotation = -20;
    double time = 1700;
    std::function<void()> listener;
};

/// Sweeps a slanted band of eight images across the screen in `time`, then removes it. The caller places it.
platform::Ref<SkillBand> skillEffect(SkillEffectOptions o = {});

struct CannonFireOptions {
    platform::Ref<platform::Group> parent;  ///< required
    std::int64_t cLv = 100;                 ///< the artillery level, a row of `TcArtilleryCfg`
    std::function<void()> listener;         ///< once, when the last shot of the pattern has fired
};

/// One shot of a fire pattern.
struct FireShot {
    Vec2 pos;
    double scale = 1;
    double delay = 0;
};

/// The shots of fire pattern `pattern` (1 to 5); empty for any other.
const std::vector<FireShot>& firePattern(std::int64_t pattern);

/// Fires the volley of the artillery level's pattern. A parent removed meanwhile stops the later shots quietly.
void cannonFireAnimation(CannonFireOptions o);

struct BossFightOptions {
    platform::Ref<platform::Group> parent;       ///< required
    std::vector<Vec2> ourPos;                    ///< the attackers, at least one
    Vec2 enemyPos;                               ///< the boss
    std::optional<std::vector<Vec2>> attackPos;  ///< one end point per attacker; absent: the boss
    double dtTime = 500;
    std::string damage;  ///< drawn with the damage digits
    double damage_offsetY = 0;
    bool isNotShowDamage = false;
    std::string tag;                       ///< the damage transition's tag; empty: "fight_effect"
    std::function<void()> midlistener;     ///< once per attacker, after its hit
    std::function<void()> finishListener;  ///< when the last attacker's hit finishes
};

/// The control point of a fireball thrown from x on a screen whose half width is `halfW`.
Vec2 fireballControlPoint(double x, double halfW);

/// Throws one fireball per attacker at the boss along curves, holding the input blocker until the first hit ends.
void globalBossFightEffect(BossFightOptions o);

struct BossBoatOptions {
    platform::Ref<platform::Group> parent;  ///< required
    Vec2 ourPos;
    double enemyPos = 0;  ///< the y the ball falls to
    double fireScale = 1;
    std::string tag = "fight_effect";
    std::function<void()> finishListener;
};

/// Throws one fireball into the distance towards a boss ship.
void globalBossBoatEffect(BossBoatOptions o);

/// The announcement group of `instanceGlobalEffect`.
class InstanceAnnouncement : public platform::Group {
public:
    explicit InstanceAnnouncement(platform::Stage& stage) : Group(stage) {}
    /// Stops the fades and removes the whole announcement.
    void clean();

    platform::Ref<platform::Group> textLayer, figureLayer;
    platform::Ref<SkillBand> band;
    std::string tag;
};

struct InstanceEffectOptions {
    int typ = 1;                     ///< 1 a minister, 2 the boss picture, 3 a guard, 4 the player's figure
    std::optional<std::string> str;  ///< absent: the first announcement text
    std::string tag = "iEffect";
};

/// The full-screen announcement; the caller inserts it and calls `clean()` to end it.
platform::Ref<InstanceAnnouncement> instanceGlobalEffect(InstanceEffectOptions o = {});

}  // namespace ost::gameUI::effects
