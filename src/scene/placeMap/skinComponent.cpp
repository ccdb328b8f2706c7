/*
 * Lays a skin's pictures into groups that the caller owns. The snow on the bars and the task strip
 * comes from tables of fixed offsets, which `lay` turns into images, while the sea, the trees and
 * the clouds are left to the builders of mapLife.hpp. The `SkinGroups` state on a parent remembers
 * the snow laid there, and that snow is removed before new snow goes in.
 */
#include "scene/placeMap/skinComponent.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "platform/display/image.hpp"
#include "scene/placeMap/mapLife.hpp"
#include "toolkit/shader/shaderManager.hpp"
#include "toolkit/ui/skeletonAnim.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/bgWgt.hpp"

namespace ost::scene::placeMap::skinComponent {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kSnow = "assets/unpack/system/place_map/skin_2/snow_";

/// The groups that the builders keep on their parents, so that a second call replaces the first.
struct SkinGroups {
    Ref<Group> gSkin, gMainTaskSkin;
    Ref<platform::Object> skeletonSkin;
};

struct SnowPiece {
    int n;
    double scale;
    bool mirrored;
    double x, dy;
};

Ref<Group> renewed(Ref<Group>& slot, Group& parent) {
    slot.remove();
    slot = platform::create<Group>(parent);
    return slot;
}

void lay(Group& group, const SnowPiece& p, double rowY) {
    auto piece = frame::reLib().newImage(group, kSnow + std::to_string(p.n) + ".png");
    piece->anchorX = 0;
    piece->x = p.x, piece->y = rowY + p.dy;
    // A negative xScale flips the piece about its left anchor, so a mirrored piece extends to the
    // left of its x: the one at 110 in the top row ends there, just where the next piece begins.
    piece->xScale = p.mirrored ? -p.scale : p.scale;
    piece->yScale = p.scale;
}

}  // namespace

Ref<Group> sceneSkin(const SceneSkinOptions& o) {
    if (!o.parent) return {};
    auto painting = toolkit::bgWgt::createBigBg({.tBgPath = o.tPathCfg.tBg, .anchorX = 0, .anchorY = 1});
    o.parent->insert(painting.lock());
    painting->x = 0, painting->y = toolkit::ui().SCREEN_H();
    // The module path names the water effect's module below the shader folder.
    const std::string prefix = "shader.";
    const auto module = o.shaderPath.rfind(prefix, 0) == 0 ? o.shaderPath.substr(prefix.size()) : o.shaderPath;
    toolkit::shader::shaderManager().load(module);
    SeaPictures sea;
    // Only a list of exactly two pictures replaces the default sea and shore. The ships are always
    // taken from the skin, so an empty list there does not bring back the default ships.
    if (o.tPathCfg.tSea.size() == 2) sea.sea = o.tPathCfg.tSea[0], sea.shore = o.tPathCfg.tSea[1];
    sea.ships = o.tPathCfg.tShip;
    buildSea(*o.parent, painting->width(), sea);
    return painting;
}

void topAndBtmSkin(Group& parent, double y1, double y2) {
    auto group = renewed(parent.state<SkinGroups>().gSkin, parent);
    for (const auto& p :
         {SnowPiece{2, 0.4, false, 0, 0}, SnowPiece{2, 0.4, true, 110, 0}, SnowPiece{1, 0.75, false, 110, 2},
          SnowPiece{2, 0.4, false, 250, 0}, SnowPiece{2, 0.5, false, 300, 0}, SnowPiece{1, 0.75, false, 380, 2},
          SnowPiece{2, 0.6, false, 520, 0}, SnowPiece{1, 0.75, false, 615, 0}})
        lay(*group, p, y1);
    for (const auto& p :
         {SnowPiece{1, 0.75, false, 420, 0}, SnowPiece{3, 1, false, 500, -3}, SnowPiece{1, 0.75, false, 620, 0}})
        lay(*group, p, y2);
}

void showSkeletonBySkin(Group& group) {
    auto& slot = group.state<SkinGroups>().skeletonSkin;
    // The old figure goes first, so if the new one can't be made the group is left without falling
    // snow.
    slot.remove();
    auto snow = gameUI::gameUi::skeletonAnim().newFigure(group, {.atlasFile = "snow"});
    if (!snow) return;
    snow->setAnimation(0, "animation", true);
    snow->play();
    snow->x = 0, snow->y = toolkit::ui().SCREEN_H();
    slot = snow;
}

void showMainTaskSkin(Group& parent, double x, double y) {
    auto group = renewed(parent.state<SkinGroups>().gMainTaskSkin, parent);
    // The row height passed to `lay` already carries each piece's offset, so dy stays 0: a strip
    // at (100, 200) gets its pieces at (125, 201), (320, 199) and (377, 200).
    for (const auto& [n, at] : {std::pair{1, Vec2{x + 25, y + 1}}, {2, Vec2{x + 220, y - 1}}, {3, Vec2{x + 277, y}}})
        lay(*group, {n, 1, false, at.x, 0}, at.y);
}

void showTreeSkin(Group& group) {
    buildTrees(group, "assets/unpack/system/place_map/skin_2/tree_%d.png", Vec2{682, 440});
}

void initClound(Group& group) { driftClouds(group); }

}  // namespace ost::scene::placeMap::skinComponent
