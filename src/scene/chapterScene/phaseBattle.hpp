#pragma once
// The running phase battle behind the dialog: the phases, the artillery, the request and the replay, and the two
// bars. The dialog owns it; every timer, transition and listener it registers takes the dialog as owner, so nothing
// of it acts once the dialog is gone.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/utils/backUtils.hpp"
#include "gameUI/story/story.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "scene/chapterScene/army.hpp"
#include "scene/chapterScene/battleDialog.hpp"
#include "scene/chapterScene/battleMap.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::chapterScene {

/// One side's panel of the top bar.
struct SidePanel {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Rectangle> health;
    platform::Ref<toolkit::myUi::OutlineText> name, force, soldiers;
    platform::Ref<platform::Object> head;
};

struct TopBar {
    platform::Ref<platform::Group> group;
    SidePanel own, enemy;
    bool progressEnded = false;
};

struct BottomBar {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Rectangle> bar;
    platform::Ref<platform::Object> ownMark, endMark;
    std::vector<platform::Ref<platform::Object>> enemyMarks, fightMarks;
    platform::Ref<toolkit::myWidget::Button> back, fire, skip;
    platform::Ref<platform::Object> fireSprite;
    platform::Ref<toolkit::myUi::OutlineText> shotsLeft;
};

class PhaseBattle {
public:
    static constexpr double kResultDelayMs = 600;
    static constexpr double kShotGapMs = 500;
    static constexpr double kGuideOwnSoldiers = 4500000;
    static constexpr double kGuideOwnForce = 110;

    PhaseBattle(BattleDialog& dialog, BattleDialogOptions options);

    void open();
    /// Closes the dialog as its back button does.
    void close();
    /// Ends what the battle runs outside the dialog's own objects; runs once, by `close` or when the dialog is
    /// removed from outside (its parent, a logout).
    void finish();
    void startGuideBattle();

    // State of the battle (the dialog's fields).
    BattleDialog& dialog;
    BattleDialogOptions options;
    double ownShown = 0, enemyShown = 0;
    bool requested = false, skipping = false;
    platform::Ref<BattleMap> rollBg;
    platform::Ref<Army> gArmy;
    TopBar gTopHead;
    BottomBar gBottom;
    int collisionTimes = 0;
    bool isPreload = true, gameOver = false, isInPosition = false;
    std::optional<int> artilleryUseNum;
    bool inFire = false;
    platform::Ref<platform::Group> gEffect;
    std::optional<platform::TimerHandle> timerGameOver;
    bool isSkipGameover = false;
    PhaseSnapshot snapshot;
    bool buttonsEnabled = false;
    bool closed = false;
    bool guideArrived = false;  ///< the scripted battle's armies stand ready for `startGuideBattle`

    // Phases.
    void buildField(std::int64_t phase);
    void startPhase(std::int64_t phase);
    void march(std::int64_t phase);
    void arrived();
    void inPosition();
    void battleStart();
    void onCollision(const platform::Collision& c);
    void onGameOver();
    void showResult(std::optional<int> result);
    void afterResult(std::optional<int> result);
    void removePhaseListeners();

    // Artillery.
    void pressFire();
    void startFireAnimation();
    void fireShots();
    void shotHit(int shot, int shots);

    // Bars.
    void buildTopBar();
    void fillTopBar();
    void updateProgress(const std::string& camp);
    void buildBottomBar();
    void moveProgress();
    void setButtonEnable(bool enable);
    void pressSkip();
    void updateShotsLeft();
    void showSoldiers(SidePanel& panel, double soldiers);
    double enemySoldiers();

private:
    void horn();
    void afterHorn();
    void listenPhase();
    void requestBattle(std::function<void(const modules::StageAnswer&)> onAnswer);
    void guideMarch();
    std::int64_t fightPhase() const;
    Owner owner() const { return dialog.owner(); }
    Token gameOverToken_, battleStartToken_, progressToken_, backToken_;
    /// The key is off while the battle asks for or replays a fight; the dialog gives it back when it goes.
    frame::BackHold hold_;
    platform::Ref<gameUI::story::StoryLayer> interlude_;  ///< the section's interlude, while it plays
    std::vector<platform::TimerHandle> shotTimers_;
    bool firstContact_ = true;
    std::int64_t notedPhase_ = 0;
};

}  // namespace ost::scene::chapterScene
