#pragma once
// The dialog of the current section castle: the enemy of the current phase (name, force, soldiers, expected
// losses), the section's eight-phase track, the one-key push switch and the Attack button. Attack starts either the
// single-phase attack, which it hands back to the chapter map, or the one-key push, in which the server fights
// through as many phases as the army wins at once; then a dust cloud rises over the castle and a result view
// follows instead of a battle. The same dialog serves the first castle of the tutorial's scripted battle.
//
// What callers may rely on:
// - The close button clears the stored one-key push preview; Attack keeps it for the push's result.
// - The one-key push ends with the castles refreshed without animation, the castle of the new Section tappable and
//   the back key on again, once its result view has closed. A refused request leaves the castles as they were.

#include <functional>

#include "platform/display/object.hpp"
#include "scene/chapterScene/castle.hpp"
#include "scene/chapterScene/castleGroup.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"
#include "toolkit/widgets/progress.hpp"

namespace ost::scene::chapterScene {

/// The eight phases of a section: the enemies still to fight, the player's marker before the current one, and the
/// fight marker where the next attack ends.
class PhaseTrack : public platform::Group {
public:
    explicit PhaseTrack(platform::Stage& stage) : Group(stage) {}

    platform::Ref<toolkit::myWidget::ProgressBar> bar;
    std::vector<platform::Ref<platform::Object>> enemies, fights;
    platform::Ref<platform::Object> player;
    double barX = 0, width = 0;

    /// Shows the track at `phase`; with one-key push in effect the fight marker stands at the preview's last phase.
    void update(std::int64_t phase);
};

struct PhaseTrackOptions {
    double width = 570;
    double space = 65;
};
platform::Ref<PhaseTrack> createPhaseTrack(PhaseTrackOptions options);

struct AttackDialogOptions {
    /// Starts the single-phase attack of the castle (the chapter map lays its touch blocker first).
    std::function<void()> attack;
    CastleCfg castle;
    platform::Ref<CastleGroup> castles;
    /// Where the one-key push's result view goes: the chapter map's main group.
    platform::Ref<platform::Group> resultParent;
};

class AttackDialog : public toolkit::codePromptWgt::PromptFrame {
public:
    static constexpr const char* kName = "scene.chapterScene.attackDialog";
    explicit AttackDialog(platform::Stage& stage) : PromptFrame(stage) {}

    platform::Ref<platform::Object> headFrame, enemyHead, castleImg;
    platform::Ref<platform::Text> nameText, forceText, soldierText;
    platform::Ref<platform::Group> lossLine, checkRow;
    platform::Ref<platform::Object> lockedNote;
    platform::Ref<PhaseTrack> track;
    platform::Ref<toolkit::myWidget::Button> btnAttack;

    void updateCheckBox();
    void updateAvatar(std::int64_t phase);
    void updateInfo();
    void updateProgress(std::int64_t phase);
    void onCheckClick();
    void updateAttackDialog();

    void setup(AttackDialogOptions options);

private:
    void addEnemyBlock();
    void addTrackBand();
    void addCheckRow();
    void attackPressed();
    void oneKeyPush();
    AttackDialogOptions o_;
    bool pushOff_ = false;  ///< the server's tables are too old for one-key push
};

/// Builds the dialog; the caller inserts it into the chapter map's main group.
platform::Ref<AttackDialog> showAttackDialog(AttackDialogOptions options);

/// The loss grade's text key; empty for an unknown grade.
std::string_view lossKey(std::string_view grade);

}  // namespace ost::scene::chapterScene
