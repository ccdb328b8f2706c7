#pragma once
// The two formations of a phase battle: the figures that march in while the ground scrolls, learn from the server's
// answer which of them outlive the replay, and are steered at each other until the side that the server named as
// loser is gone. The battle dialog builds one army and calls its operations phase by phase.
//
// What callers may rely on:
// - Every move of the march runs along the field's 30-degree diagonal, (1.732 x speed, -speed) a frame for the own
//   side and the opposite for the enemy, walls and ground.
// - `data` (the enemy figures) and `army` (the own figures) are null between `cleanSoldier` and `createSoldier`;
//   they are the very lists that the figures of the other side hold as foe lists.
// - `removeListeners` ends every march, wall roll, melee loop and the collision handler; so does removing the army.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/campaign/stageMod.hpp"
#include "platform/display/image.hpp"
#include "platform/physics/physics.hpp"
#include "scene/chapterScene/soldier.hpp"

namespace ost::scene::chapterScene {

/// The campaign position and both sides' soldiers when a phase starts.
struct PhaseSnapshot {
    std::int64_t ChapterId = 0, SectionId = 0, PhaseId = 0;
    double OldEnemySoilder = 0;
    double OldMySoldier = 0;
};

struct ArmyOptions {
    std::function<void(const platform::Collision&)> collisionListener;
    bool isGuide = false;
};

class Army : public platform::Group {
public:
    static constexpr double kSlope = 1.732;
    static constexpr int kMeleeRest = 30;  ///< frames between two steering passes of the melee loop

    explicit Army(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Group> gEnemy, gMine;
    std::shared_ptr<SoldierList> data;  ///< the enemy figures
    std::shared_ptr<SoldierList> army;  ///< the own figures
    platform::Ref<platform::Image> imgWall;
    std::vector<Token> soldierEnter;
    Token wallEnter, onFrame, collision;
    // What the army writes for its dialog.
    int enemyNum = 0, myArmyNum = 0;
    std::string mysType;

    ArmyOptions options;
    double speed = 3;

    void createSoldier(bool isRanged);
    void createWall(int kind);
    /// Moves the wall with the ground until it passes its stop point, then calls `onDone`.
    void rollWall(int kind, std::function<void()> onDone);
    void resetSoldier(int ownMode = 1, int enemyMode = 0);
    /// Marches side 0 (own) or 1 (enemy) to its places.
    void enter(int side, std::function<void()> onArrived, bool enemiesWalk = false);
    void startBattle(bool isRanged = false);
    void setSurvival(const PhaseSnapshot& snapshot, const modules::StageAnswer& answer);
    void cleanSoldier();
    /// Ends every march and wall roll, the melee loop and the collision handler.
    void removeListeners();
    /// Start offsets of a formation's march: D = 1.5 x HALF_W, E = D / 1.732.
    static std::pair<double, double> startOffsets(double halfW);

private:
    Token everyFrame(std::function<void(double)> fn);
    void dropFrame(Token& token);
    void measureSpeed(int frames, double now, double& first);
    void meleeStep();
    static bool finished(const std::shared_ptr<SoldierList>& side);
    void steer(Soldier& s);
    int meleeCount_ = 60;
};

namespace army {
/// Builds the army into `parent` (the dialog group).
platform::Ref<Army> createArmy(platform::Group& parent, ArmyOptions options);
}  // namespace army

}  // namespace ost::scene::chapterScene
