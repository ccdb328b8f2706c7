/*
 * Builds the marker of one castle on the chapter map and switches it between its three states.
 * newCastle creates the marker and build fills it with building, particles, both flags and name
 * plate; updateStatus then only shows, hides and animates these parts, so build has to come first.
 * A change to state 1 with animation ends in conquer, which brings the flag in late and takes the
 * particles off the marker.
 */
#include "scene/chapterScene/castle.hpp"

#include <string>

#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/display/sprite.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chapterScene {

using platform::Object;
using platform::Parent;
using platform::Ref;

namespace {

constexpr const char* kPack = "stage";
constexpr double kFlagAbove = 20, kFloat = 15;
// The "stage" pack draws every frame in one cell: buildings are shown larger and flags smaller than it.
constexpr double kBuildingScale = 1.6, kFlagScale = 0.55;

Ref<Object> packFrame(platform::Group& parent, const std::string& frame) {
    auto picture = toolkit::packImg::create(Parent(parent), kPack, frame);
    return picture ? Ref<Object>(picture->picture) : Ref<Object>();
}

// Does nothing once the sprite is gone, which is the case after conquer has reset it.
void setPlaying(const Ref<Object>& sprite, bool playing) {
    auto* s = dynamic_cast<platform::Sprite*>(sprite.get());
    if (!s) return;
    s->isVisible = playing;
    if (playing)
        s->play();
    else
        s->pause();
}

}  // namespace

double flagOffset(std::int64_t cid) {
    constexpr double kOffsets[] = {5, 15, 20, 0, 5, 8};
    // A cid of 3 reads kOffsets[2] and gives 20.
    return cid >= 1 && cid <= 6 ? kOffsets[cid - 1] : 0;
}

void CastleMarker::build(const CastleCfg& castle) {
    cfg = castle;
    building = packFrame(*this, "building_" + std::to_string(castle.cid));
    if (auto* b = building.get()) b->xScale = b->yScale = kBuildingScale;
    // Half the height as shown: a picture 100 high gives 80, so top is -80 and bottom 80.
    const double half = building ? building->height() * kBuildingScale / 2 : 0;
    const double top = -half, bottom = half;
    sprite = gameUI::gameUi::mySprite().createSprite({.sprName = "particle_2", .autoRemove = false});
    if (auto* s = sprite.get()) {
        insert(s->shared_from_this());
        s->isVisible = false;
    }
    for (auto* flag : {&imgMine, &imgNotMine}) {
        *flag = packFrame(*this, flag == &imgMine ? "icon_1" : "icon_2");
        if (auto* f = flag->get()) {
            f->anchorY = 1;
            f->xScale = f->yScale = kFlagScale;
            // With the anchor at its foot, the flag's top ends up kFlagAbove over the building:
            // for top -80 and a flag 100 high, y is -45 and the flag reaches up to -100.
            f->x = flagOffset(castle.cid), f->y = top - kFlagAbove + f->height() * kFlagScale;
        }
    }
    castleName = gameUI::gameUi::createBuildingName({.name = castle.name}, Parent(*this));
    castleName->y = bottom;
    if (toolkit::ui().isReverse()) castleName->xScale = -1;
}

void CastleMarker::updateStatus(int newStatus, bool noAnimation) {
    if (!exists()) return;
    status = newStatus;
    if (newStatus == 0 || newStatus == 1) {
        imgMine->isVisible = newStatus == 1;
        imgNotMine->isVisible = false;
        setPlaying(sprite, false);
        if (newStatus == 1) {
            // Ends the float that state 2 started on the name plate.
            frame::reLib().cancelTransitions(Ref<Object>(castleName));
            if (!noAnimation) conquer();
        }
        return;
    }
    imgMine->isVisible = false;
    imgNotMine->isVisible = true;
    setPlaying(sprite, true);
    gameUI::gameUi::changeImageState({.target = castleName, .yOffSet = kFloat});
    moveCastle = castleName;
}

// The player's flag pops in over a shine; the particles of the target leave for good.
void CastleMarker::conquer() {
    if (auto* flag = imgMine.get()) {
        auto shine = gameUI::gameUi::playSprite(*this, "shining");
        // The flag is anchored at its foot, so its middle is half the shown height up: 27.5 for a
        // flag 100 high.
        if (auto* s = shine.get()) s->x = flag->x, s->y = flag->y - flag->height() * kFlagScale / 2;
        flag->isVisible = false;
    }
    frame::delayedCall(
        kConquestDelayMs,
        [this] {
            auto* flag = imgMine.get();
            if (!flag) return;
            // Starts at 0.66 and shrinks to 0.55.
            flag->xScale = flag->yScale = 1.2 * kFlagScale;
            flag->isVisible = true;
            frame::reLib().to(
                imgMine,
                {.xScale = kFlagScale, .yScale = kFlagScale, .time = 50, .tag = kConquestTag, .onComplete = [this] {
                     if (auto* s = sprite.get()) s->removeSelf();
                     sprite.reset();
                 }});
        },
        {.owner = owner()});
}

Ref<CastleMarker> newCastle(const CastleCfg& castle) {
    auto marker = platform::create<CastleMarker>(toolkit::ui().stage());
    marker->build(castle);
    return marker;
}

}  // namespace ost::scene::chapterScene
