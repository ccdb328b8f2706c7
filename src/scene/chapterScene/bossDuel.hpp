#pragma once
// The boss duel of a chapter's boss section. The player's general and the chapter boss face each other, each in
// front of an army of 64 soldiers. The player sends a minister against the boss; the server decides the blow and
// the screen replays it: a skill banner with the minister's figure, the charge and clash, the boss's blood dropping
// by the minister's combat power, then the boss's death and the win view, or the general's retreat and the next
// general's entry. It also plays the tutorial's scripted boss fight, where no blow reaches the server.
//
// What callers may rely on:
// - The back key is off from `new_` until the duel offers its buttons.
// - `callBack` runs once, when the win view of a won duel closes, before the duel removes itself; a duel closed
//   without a win never calls it.
// - Closing removes the march-in step and every hint timer, and puts the chapter music back.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/utils/backUtils.hpp"
#include "modules/campaign/stageMod.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/progress.hpp"

namespace ost::scene::chapterScene {

inline constexpr int kDuelSoldiers = 64;

/// Where soldier `i` (1 to 64) of a side stands: two blocks of 32 in eight ranks of four files.
Vec2 duelSoldierPlace(int i, bool enemySide);

/// The boss's blood after a blow of `damage`, never below 0.
double bloodAfter(double blood, double damage);

/// The scripted boss's result after a press: -1 becomes 4, 4 becomes 5, 5 stays 5.
int nextGuideResult(int result);

class DuelSoldier : public platform::Group {
public:
    explicit DuelSoldier(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> sprite, dust;
    std::string sType, status;
    Vec2 finalPos;
    void changeStatus(const std::string& s);
};

class DuelGeneral : public platform::Group {
public:
    explicit DuelGeneral(platform::Stage& stage) : Group(stage) {}
    /// The general's sprite: `ownGeneral` in the player's group, `enemyGeneral` in the boss's.
    platform::Ref<platform::Object> ownGeneral, enemyGeneral;
    platform::Ref<platform::Object> dustBoss, head;
    platform::Ref<platform::Group> headGroup;
    bool isArrive = false;
    bool isNeedMove = false;
    bool isBoss = false;
    /// Plays a sequence; `done` runs at its end, only for that sequence.
    void play(const std::string& sequence, std::function<void()> done = {});
    void showDust(bool shown);
    const platform::Ref<platform::Object>& sprite() const { return isBoss ? enemyGeneral : ownGeneral; }
};

struct BossDuelOptions {
    std::function<void()> callBack;
};

class BossDuel : public platform::Group {
public:
    static constexpr const char* kName = "scene.chapterScene.bossBattleDialog";
    explicit BossDuel(platform::Stage& stage) : Group(stage) {}

    std::function<void()> successListener;
    bool isFirstTime = false;
    std::vector<platform::TimerHandle> tTimer;
    platform::Ref<platform::Group> armyGroup;
    std::array<std::vector<platform::Ref<DuelSoldier>>, 2> armies;  ///< 0 the player's, 1 the boss's
    platform::Ref<DuelGeneral> gOwnGeneral, gEnemyGeneral;
    platform::Ref<platform::Group> topGroup, bottomGroup;
    platform::Ref<toolkit::myWidget::ProgressBar> bloodBar;
    platform::Ref<platform::Text> bloodText;
    double curBlood = 0, fullBlood = 0;
    platform::Ref<platform::Object> waitEffect;
    std::optional<modules::BattleMinister> atkMinister;
    std::int64_t power = 0;
    platform::Ref<platform::Group> headGroup, gQuit, gAttack, portrait, powerLine;
    platform::Ref<platform::Object> usedFrame;
    platform::Ref<toolkit::myWidget::Button> btnQuit, btnFight;
    bool barShown = false;

    void setup(BossDuelOptions options);

    void changeHP(std::optional<double> damage = std::nullopt);
    void updataMinister(const modules::BattleMinister& record);
    void btnAppear();
    void btnDisappear();
    /// The quit button and the back key: leaves without a win.
    void closeDuel();
    /// The fight button.
    void fight();

private:
    void buildArmies();
    void marchIn(int side, std::function<void()> done);
    void buildBossBar();
    void buildCommandBar();
    Token back_;
    /// The key is off while the armies march in and while a blow plays; the duel gives it back when it goes.
    frame::BackHold hold_;
    platform::Ref<platform::Object> squareRef_;
    std::array<Token, 2> steps_{};
    std::array<double, 2> marched_{};
    int arrivedSides_ = 0;
    friend struct DuelChoreography;
};

namespace bossBattleDialog {
/// The duel of the current chapter's boss (or the scripted one); the caller inserts it.
platform::Ref<BossDuel> new_(BossDuelOptions options);
}  // namespace bossBattleDialog

}  // namespace ost::scene::chapterScene
