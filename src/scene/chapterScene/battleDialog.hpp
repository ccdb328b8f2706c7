#pragma once
// The phase battle dialog: the full-screen view in which the player fights the phases of one section. It plays the
// section's interlude the first time, sounds the horn, then for each phase builds the field, marches both armies in,
// lets the player fire the artillery, asks the server for the result (10201), replays it with the army and shows the
// result box; a phase won (result 2) goes straight on to the next phase, any other result closes the dialog.
// With `isGuide` it runs the tutorial's scripted first battle, with fixed numbers and no request.
//
// What callers may rely on:
// - `battleDialog::new_` returns the dialog group; the caller inserts it into its view. One dialog exists at a time:
//   while one is on show, `new_` returns an empty Ref.
// - `callBack` runs each time a result box is closed, after the campaign state holds the answer's position and
//   `BattleResult`; the dialog is already removed for every result but 2.
// - On closing, every pooled figure moves into `gPool`, so that the pool outlives the dialog; nothing of the battle
//   (timers, transitions, listeners, shots, the section's interlude) keeps running. The same holds when the dialog
//   is removed from outside, with its parent or by a logout, at any moment.
// - The scripted battle starts from outside, with `startGuideBattle`, once the player has read the guide's step.

#include <functional>
#include <memory>

#include "platform/display/object.hpp"

namespace ost::scene::chapterScene {

class PhaseBattle;

struct BattleDialogOptions {
    bool isGuide = false;
    std::function<void()> callBack;
    platform::Ref<platform::Group> gPool;  ///< receives the pooled figures when the dialog closes
};

class BattleDialog : public platform::Group {
public:
    static constexpr const char* kName = "scene.chapterScene.battleDialog";
    explicit BattleDialog(platform::Stage& stage);
    ~BattleDialog() override;

    /// The scripted battle's start, called by the chapter map's guide step (the army's `startBattle`).
    void startGuideBattle();
    /// Closes the dialog as its back button does.
    void close();

    /// The running battle; its `closed` is set once the dialog has gone.
    PhaseBattle* battle() const { return battle_.get(); }

private:
    friend struct BattleDialogAccess;
    std::unique_ptr<PhaseBattle> battle_;
};

namespace battleDialog {
/// Builds the dialog over the current campaign phase (or the scripted battle); the caller inserts it.
platform::Ref<BattleDialog> new_(BattleDialogOptions options);
}  // namespace battleDialog

}  // namespace ost::scene::chapterScene
