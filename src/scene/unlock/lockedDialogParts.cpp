/*
 * Holds the camera moves, the spotlight and the lookups around them. zoomMap brings a building to
 * its place under the spotlight's hole and tags its move; restoreMap cancels that tag before it
 * starts its own, untagged move. Both accept an empty map, which is what mapGroupOf returns when
 * there is no main scene.
 */
#include "scene/unlock/lockedDialogParts.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/render/effects.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap::lockedDialog {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kZoom = 1.5, kDesignHeight = 1334;
constexpr double kShadeAlpha = 0.75, kAperture = 0.3, kSmoothness = 0.5, kHoleY = 867.1;

// The sign for the map's xScale: a mirrored map has to stay at a negative scale, or a camera move
// would turn it over.
double direction() { return frame::reverseUI::getIsReverse() ? -1 : 1; }

}  // namespace

Ref<platform::Rectangle> spotlight(Group& parent, double circleX) {
    const auto& l = ui().client().layout();
    auto shade = platform::create<platform::Rectangle>(platform::Parent(parent), l.SCREEN_W, l.SCREEN_H);
    shade->setFillColor({0, 0, 0, float(kShadeAlpha)});
    shade->anchorX = 0.5, shade->anchorY = 1;
    shade->x = l.HALF_W, shade->y = l.SCREEN_H;
    // The hole stays 867.1 below the screen's upper edge. The effect takes a fraction from the
    // other end: at a height of 1334 that is 1 - 0.65 = 0.35.
    shade->effect =
        platform::Effect::iris(kAperture, kSmoothness, l.SCREEN_W / l.SCREEN_H, circleX, 1 - kHoleY / l.SCREEN_H);
    return shade;
}

void zoomMap(const Ref<Group>& map, const LockedBuildingRow& row, double ms, std::function<void()> done) {
    // Without a map the steps keep their pace, so that what follows the zoom still comes.
    if (!map)
        return (void)frame::reLib().delayedCall(ms, [done] {
            // Calling an empty std::function would throw.
            if (done) done();
        });
    const double h = ui().SCREEN_H();
    // The table's y is scaled to the real height: -520 becomes -780 on a screen 2001 high.
    frame::reLib().to(map, {.x = row.x,
                            .y = row.y * h / kDesignHeight,
                            .xScale = direction() * kZoom,
                            .yScale = kZoom,
                            .time = ms,
                            .tag = kMoveTag,
                            .onComplete = std::move(done)});
}

void restoreMap(const Ref<Group>& map, double recoverX, double ms, std::function<void()> done) {
    // Comes first, since a running zoom would keep driving the same properties. It also stops
    // other moves with this tag, such as the dialog's panel slide.
    frame::reLib().cancelTransitions(std::string(kMoveTag));
    if (!map)
        return (void)frame::reLib().delayedCall(ms, [done] {
            if (done) done();
        });
    frame::reLib().to(
        map, {.x = recoverX, .y = 0, .xScale = direction(), .yScale = 1, .time = ms, .onComplete = std::move(done)});
    // Layers jump to their share of the final x: at recoverX -930 and factor 0.5, to -465.
    for (const auto& layer : toolkit::moveMapState(*map).object_list)
        if (auto* o = layer.object.get()) o->x = recoverX * layer.factor;
}

Ref<Group> mapGroupOf(const Ref<Group>& /*parent*/) {
    auto* scenes = frame::reLib().scenes();
    auto* map = scenes ? dynamic_cast<MainScene*>(scenes->scene(MainScene::kName)) : nullptr;
    return map ? map->mainGroup() : Ref<Group>();
}

const PreviewSysRow* previewRow(std::int64_t id) {
    const auto& rows = frame::mod<session::DataMod>().getTcData<PreviewSysRow>("TcPreviewSys");
    for (const auto& row : rows)
        if (row.ID == id) return &row;
    return nullptr;
}

}  // namespace ost::scene::placeMap::lockedDialog
