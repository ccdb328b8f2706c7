// The unlock guide: one pass per newly unlocked system. The camera zooms onto the building, its lock flashes and
// fades, the name plate starts bobbing, and the camera comes back before the next pass.

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "platform/display/sprite.hpp"
#include "scene/unlock/lockedDialogParts.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap::lockedDialog {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kLightMs = 600, kMarkerFadeMs = 1000, kZoomOutMs = 600;

void setGuiding(bool on) { ui().client().globalGroup().isGuiding = on; }

// The flag is lowered before the listener runs, so a listener that starts other guiding can raise
// it without having it cleared afterwards.
void finish(const GuideOptions& o) {
    setGuiding(false);
    if (o.finishListener) o.finishListener();
}

void nextPass(GuideOptions o);

// Both lists lose their front together, which keeps each marker beside its id; they are tested
// separately because hideObjects may be shorter.
void dropFirst(GuideOptions& o) {
    if (!o.buildingIds.empty()) o.buildingIds.erase(o.buildingIds.begin());
    if (!o.hideObjects.empty()) o.hideObjects.erase(o.hideObjects.begin());
}

void zoomOut(const GuideOptions& o, const LockedBuildingRow& row, const Ref<Group>& pass) {
    restoreMap(o.moveTarget, row.recoverX, kZoomOutMs);
    // The init-capture makes a copy that can be changed: a plain capture of this const reference
    // would stay const even in a mutable lambda, and dropFirst has to edit it.
    frame::reLib().to(pass, {.alpha = 0, .time = kZoomOutMs, .onComplete = [o = GuideOptions(o), pass]() mutable {
                                 // Removal comes before the next pass is created, since this
                                 // pass's finalizer lowers the guiding flag that the next one
                                 // raises.
                                 pass.remove();
                                 // The current id is still at the front here: {5, 8} drops to {8}
                                 // and goes on, while {8} alone finishes.
                                 if (o.buildingIds.size() > 1) {
                                     dropFirst(o);
                                     nextPass(std::move(o));
                                 } else {
                                     finish(o);
                                 }
                             }});
}

/// Flashes the lock's light over the marker, then fades the marker and zooms out.
void flashLock(const GuideOptions& o, const LockedBuildingRow& row, const Ref<Group>& pass) {
    const auto marker = o.hideObjects.empty() ? std::nullopt : o.hideObjects.front();
    auto group = marker ? marker->group.lock() : nullptr;
    auto old = marker ? marker->spriteLight.lock() : nullptr;
    // A missing lock or light skips only the flash; zooming out still keeps the chain of passes
    // going.
    if (!group || !old) return zoomOut(o, row, pass);
    group->toFront();
    auto made = gameUI::gameUi::mySprite().createSprite({.sprName = "light10", .time = kLightMs, .loopCount = 1});
    auto light = made.as<toolkit::FrameSprite>();
    if (!light) return zoomOut(o, row, pass);
    group->insert(light.lock());
    // The flash goes into the marker's own group, so the old light's coordinates fit unchanged.
    light->x = old->x, light->y = old->y;
    const Ref<Group> markerGroup = group;
    light->onComplete = [o, row, pass, markerGroup](const platform::SpriteEvent&) {
        // The fade starts when the flash ends, and hideListener is called right after, so the
        // plate begins to bob while the lock is still fading.
        frame::reLib().to(markerGroup,
                          {.alpha = 0, .time = kMarkerFadeMs, .onComplete = [o, row, pass] { zoomOut(o, row, pass); }});
        if (o.hideListener) o.hideListener(row.buildingId2);
    };
    light->play();
}

// Ids without a config row are passed over: if 9 has no row, {9, 5} becomes {5} and its pass
// starts; a list that runs out goes to finish.
void nextPass(GuideOptions o) {
    if (o.buildingIds.empty()) return finish(o);
    const auto rows = lockedBuildingCfg();
    const auto it = rows.find(o.buildingIds.front());
    if (it == rows.end()) {
        dropFirst(o);
        if (o.buildingIds.empty()) return finish(o);
        return nextPass(std::move(o));
    }
    createUnlockGuide(std::move(o));
}

}  // namespace

// The Ref returned is empty when the parent has gone or the first id has no row, even if nextPass
// then opens a pass for a later id.
Ref<Group> createUnlockGuide(GuideOptions o) {
    auto parent = o.parent.lock();
    if (!parent) return {};
    const auto rows = lockedBuildingCfg();
    const auto it = o.buildingIds.empty() ? rows.end() : rows.find(o.buildingIds.front());
    if (it == rows.end()) {
        nextPass(std::move(o));
        return {};
    }
    // Copied because rows is local, while the callbacks below run after this function has
    // returned.
    const auto row = it->second;
    // Stored in the options, so the following passes move the same group without looking it up
    // again.
    if (!o.moveTarget) o.moveTarget = mapGroupOf(o.parent);
    setGuiding(true);
    auto pass = platform::create<Group>(platform::Parent(*parent));
    // A pass removed with the map gives the back key back; the next pass sets the flag again.
    pass->onFinalize([] { setGuiding(false); });
    toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = platform::Parent(*pass)});
    auto light = spotlight(*pass, row.circleX.value_or(0.5));
    frame::reLib().from(light, {.alpha = 0, .time = o.moveTime});
    const Ref<Group> self = pass;
    // Control continues from here by callbacks: zoomMap, flashLock, zoomOut, then nextPass or
    // finish.
    zoomMap(o.moveTarget, row, o.moveTime, [o, row, self] { flashLock(o, row, self); });
    return pass;
}

}  // namespace ost::scene::placeMap::lockedDialog
