/*
 * Draws a painted map into the sample's screen and opens one of the views over it. The map is made
 * first each time, so it lies behind the view; the list at the end ties each catalogue name to its
 * function.
 */
#include "scene/unlock/lockedDialogSamples.hpp"

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "scene/hubActivities/topActivityDialog.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "scene/unlock/lockedDialog.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Ref;

Ref<Group> paintedMap(Group& screen) {
    auto map = platform::create<Group>(platform::Parent(screen));
    auto painting = frame::reLib().newImageRect(platform::Parent(*map), "assets/unpack/bg/place_map/map/bg1.jpg",
                                                {MainScene::kMapWidth, MainScene::kMapHeight});
    // Anchored at its lower left corner on the screen's bottom edge, so a taller painting runs out
    // of the screen at the top.
    painting->anchorX = 0, painting->anchorY = 1;
    painting->y = toolkit::ui().SCREEN_H();
    frame::reverseUI::reverseUI(*map, true);
    return map;
}

namespace {

void sampleLockedDialog(Group& screen) {
    const Ref<Group> self(std::static_pointer_cast<Group>(screen.shared_from_this()));
    // The painting is passed as the target, so the dialog zooms it instead of looking for the main
    // scene's map.
    lockedDialog::new_({.parent = self, .buildingId = 6, .moveTarget = paintedMap(screen)});
}

void sampleUnlockSysDialog(Group& screen) {
    paintedMap(screen);
    const Ref<Group> self(std::static_pointer_cast<Group>(screen.shared_from_this()));
    // Two ids, so that the step from one card to the next can be tried.
    unlockSysDialog::new_({.parent = self, .buildingIds = {6, 15}});
}

void sampleActivityButtons(Group& screen) {
    paintedMap(screen);
    auto active = frame::mod<TopActivityDialog>().createBtnActive();
    screen.insert(active.lock());
    active->y = 150;
    frame::reverseUI::reverseUI(screen);
}

}  // namespace

const std::vector<toolkit::samples::Sample>& lockSamples() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<toolkit::samples::Sample> list{
        {"scene.placeMap.lockedDialog", sampleLockedDialog},
        {"scene.placeMap.unlockSysDialog", sampleUnlockSysDialog},
        {"scene.placeMap.topActivityDialog", sampleActivityButtons},
    };
    return list;
}

}  // namespace ost::scene::placeMap
