#include "scene/chapterScene/battleDialog.hpp"

#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

class PhaseBattle {};

BattleDialog::BattleDialog(platform::Stage& stage) : Group(stage) {}
BattleDialog::~BattleDialog() = default;

void BattleDialog::startGuideBattle() {}

void BattleDialog::close() {
    battle_.reset();
    removeSelf();
}

namespace battleDialog {

platform::Ref<BattleDialog> new_(BattleDialogOptions options) {
    (void)options;
    return platform::create<BattleDialog>(platform::Parent(toolkit::ui().stage()));
}

}  // namespace battleDialog

}  // namespace ost::scene::chapterScene
