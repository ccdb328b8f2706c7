/*
 * Finds out which systems are new and leads them through stages chained by callbacks: the pop-ups,
 * the unlock guide and, for the visits, a story and a tutorial. The stages share the
 * UnlockAnnouncement state on the scene group: ids enter unlockingList before the pop-ups start,
 * move to shown when their series is dismissed, and both lists are cleared once the guide has
 * finished. Since the map can go away between two stages, callbacks hold a Ref to the scene group
 * and look the group or map up again before using it.
 */
#include "scene/unlock/unlockAnnounce.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/guide/storyUnlock.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/court/findMod.hpp"
#include "modules/economy/foreshowMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/unlock/lockedDialog.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr std::int64_t kVisitSystem = 4;
constexpr double kPlateBob = 15, kVisitMoveMs = 200;
constexpr const char* kFindScene = "scene.findScene.findScene";
// Where the visit tutorial puts its spotlight and finger.
constexpr double kVisitCircleX = 100, kVisitCircleUp = 487, kVisitCircleScale = 3, kVisitHole = 200;
constexpr double kVisitFingerX = 300, kVisitFingerUp = 500;

// The group must already be owned by a shared_ptr, as shared_from_this throws otherwise.
Ref<Group> selfRef(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

/// The main map whose scene group this is, while it is on show.
MainScene* mapOf(const Ref<Group>& sceneGroup) {
    auto* scenes = frame::reLib().scenes();
    auto* map = scenes ? dynamic_cast<MainScene*>(scenes->scene(MainScene::kName)) : nullptr;
    // Comparing the groups matters when the map was closed and opened again: a callback that still
    // holds the old scene group gets null here instead of the new map.
    return map && sceneGroup && map->sceneGroup() == sceneGroup ? map : nullptr;
}

// With an id the answer is a list of that one id or an empty list; without one it is the module's
// whole list, where no value also becomes empty. Callers therefore only test for empty.
std::vector<std::int64_t> newlyUnlocked(const std::optional<std::int64_t>& id) {
    auto& foreshow = frame::mod<modules::ForeshowMod>();
    if (id) return foreshow.checkNewSys(*id) ? std::vector<std::int64_t>{*id} : std::vector<std::int64_t>{};
    return foreshow.checkNewSys().value_or(std::vector<std::int64_t>{});
}

void runGuide(const Ref<Group>& scene, std::function<void()> listener) {
    auto* map = mapOf(scene);
    auto* group = scene.get();
    if (!group) return;
    auto& state = group->state<UnlockAnnouncement>();
    lockedDialog::GuideOptions o{.parent = scene, .buildingIds = state.shown};
    const auto rows = lockedDialog::lockedBuildingCfg();
    // Each id pushes one entry, an empty one when the map, the config row or the lock is missing,
    // because the guide drops the front of both lists together. For ids {5, 8} with a lock only
    // for 8 the list is {nullopt, marker}; skipping the gap would fade the lock of 8 during the
    // pass of 5.
    for (const auto id : o.buildingIds) {
        const auto row = rows.find(id);
        std::optional<LockMarker> marker;
        if (map && row != rows.end())
            if (const auto it = map->lockList().find(row->second.buildingId2); it != map->lockList().end())
                marker = it->second;
        o.hideObjects.push_back(marker);
    }
    // The guide passes the row's buildingId2, which is compared with each building's position
    // here.
    o.hideListener = [scene](int position) {
        auto* m = mapOf(scene);
        if (!m) return;
        for (const auto& b : m->buildings())
            if (b.position == position) gameUI::gameUi::changeImageState({.target = b.plate, .yOffSet = kPlateBob});
    };
    // The announcement's own listener runs even if the scene has gone; the parked one is reached
    // through the group's state and needs it alive.
    o.finishListener = [scene, listener = std::move(listener)] {
        if (listener) listener();
        auto* g = scene.get();
        if (!g) return;
        auto& s = g->state<UnlockAnnouncement>();
        // The slot is emptied before the call, so a parked listener runs once.
        if (auto parked = std::exchange(s.unlockListener, nullptr)) parked();
        s.unlockingList.clear();
        s.shown.clear();
    };
    lockedDialog::createUnlockGuide(std::move(o));
}

/// One series of pop-ups; the systems that arrived meanwhile get their own series after it.
void runPopups(const Ref<Group>& scene, std::vector<std::int64_t> ids, std::function<void()> listener) {
    // The dialog shortens its own buildingIds as cards are dismissed, so the callback works from
    // the captured ids and ignores the options it is handed.
    unlockSysDialog::new_(
        {.parent = scene, .buildingIds = ids, .listener = [scene, ids, listener](const unlockSysDialog::Options&) {
             auto* g = scene.get();
             if (!g) return;
             auto& s = g->state<UnlockAnnouncement>();
             // Only this series' ids leave unlockingList, so whatever remains arrived while the
             // cards were up. If {1, 2} was shown and 3 came in, the next series is {3} and shown
             // ends as {1, 2, 3}, which the guide then covers in one run.
             for (const auto id : ids) {
                 std::erase(s.unlockingList, id);
                 s.shown.push_back(id);
             }
             if (!s.unlockingList.empty()) return runPopups(scene, s.unlockingList, listener);
             runGuide(scene, listener);
         }});
}

}  // namespace

void announceUnlocks(Group& sceneGroup, AnnounceOptions o) {
    auto& state = sceneGroup.state<UnlockAnnouncement>();
    const auto ids = newlyUnlocked(o.id);
    if (ids.empty()) {
        if (o.listener) o.listener();
        return;
    }
    state.unlockingList.insert(state.unlockingList.end(), ids.begin(), ids.end());
    // The list can be longer than ids only if it held something before the insert, which means
    // that a series is still running: two waiting and one added gives 3 > 1. Starting another here
    // would show two pop-ups at once.
    if (state.unlockingList.size() > ids.size()) {
        // A call without a listener leaves one that is already parked in place.
        if (o.listener) state.unlockListener = std::move(o.listener);
        return;
    }
    runPopups(selfRef(sceneGroup), ids, std::move(o.listener));
}

namespace {

void startVisits() {
    auto& find = frame::mod<modules::FindMod>();
    find.action10602({[] {
                          // Set inside the callback and before openScreen, so the module is
                          // already marked when the find screen is requested.
                          frame::mod<modules::FindMod>().setIsUnlock(1);
                          gameUI::openScreen({.name = kFindScene});
                      },
                      find.owner()});
}

/// After the visits' story: the map moves to its left end, then the tutorial points at the visits.
void visitTutorial(const Ref<Group>& scene) {
    auto* map = mapOf(scene);
    auto* group = scene.get();
    if (!group) return;
    const bool rtl = frame::reverseUI::getIsReverse();
    // A nearly invisible layer covers the scene while the map moves; open removes it before the
    // tutorial appears.
    auto blocker = toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = platform::Parent(*group)});
    const Ref<platform::Object> cover = blocker;
    auto open = [cover, scene, rtl] {
        cover.remove();
        // For right-to-left the circle's offset changes sign and the finger is measured from the
        // other edge: on a screen 1000 wide its x is 300, or 700 when mirrored.
        gameUI::storyUnlock::unlockVisit(
            {.gParent = scene,
             .circleX = rtl ? kVisitCircleX : -kVisitCircleX,
             .circleY = ui().HALF_H() - kVisitCircleUp,
             .circleScale = {kVisitCircleScale, kVisitCircleScale},
             .fingerXY = {rtl ? ui().SCREEN_W() - kVisitFingerX : kVisitFingerX, ui().SCREEN_H() - kVisitFingerUp},
             .width = kVisitHole,
             .height = kVisitHole,
             .label = std::string(ui().langFile("FindScene_Title")),
             .endListener = [] {
                 // Ends the guiding state that visitIntroduction began.
                 ui().client().globalGroup().isGuiding = false;
                 startVisits();
             }});
    };
    // Without a map to move, the tutorial opens at once instead of waiting for a tween.
    if (!map || !map->mainGroup()) return open();
    frame::reLib().to(
        map->mainGroup(),
        {.x = rtl ? ui().SCREEN_W() : 0.0, .time = kVisitMoveMs, .tag = lockedDialog::kMoveTag, .onComplete = open});
}

void visitIntroduction(const Ref<Group>& scene, std::function<void()> next) {
    auto& role = frame::mod<session::RoleMod>();
    // Any value but 1 moves the queue on. With 1, next is not called: the flow goes through the
    // story and tutorial to startVisits.
    if (role.getIsUnlockVisit() != 1) return next();
    ui().client().globalGroup().isGuiding = true;
    role.setIsUnlockVisit();
    const auto* hooks = ui().client().provided<EntryPopupHooks>();
    if (!hooks || !hooks->story) return visitTutorial(scene);
    hooks->story("TcHaremPlot", 1, [scene] { visitTutorial(scene); });
}

}  // namespace

frame::Queue::Step visitUnlockStep(Ref<Group> sceneGroup) {
    return [sceneGroup](std::function<void()> next) {
        auto* group = sceneGroup.get();
        // A scene that has gone must still call next, or the entry queue would stop at this step.
        if (!group) return next();
        // The listener also runs when the visits are not newly unlocked, so the role's value is
        // checked even if no pop-up was shown.
        announceUnlocks(*group,
                        {.id = kVisitSystem, .listener = [sceneGroup, next] { visitIntroduction(sceneGroup, next); }});
    };
}

}  // namespace ost::scene::placeMap
