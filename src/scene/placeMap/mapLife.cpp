/*
 * Peoples the map with moving scenery: sea and rocking ships, patrols, sentries, a flashing duel,
 * trees and drifting clouds. buildMapLife places everything, and the patrols stand still until
 * sodierStartMove sends them off. From then on the motion feeds itself: a soldier's walk ends in a
 * turn, the turn ends in the next walk, and a cloud's drift ends in a new drift. What the loops
 * must remember is kept as state on the display objects: on the soldier's sprite, the map group
 * and the cloud layer. Heights in the tables, unlike those of the clouds, count up from the bottom
 * of the screen and are subtracted from its height before use.
 */
#include "scene/placeMap/mapLife.hpp"

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "platform/display/image.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/display/sprite.hpp"
#include "toolkit/shader/shaderManager.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kMoveTag = "infantryMove";
// At this speed a leg of 150 pixels takes 10 seconds, and a follower 15 pixels back is one second
// behind.
constexpr double kWalkSpeed = 0.015;  // design pixels a millisecond
constexpr double kTurnStepMs = 80, kFollowGap = 15;
constexpr double kFlashEveryMs = 1500;

frame::Client& client() { return toolkit::ui().client(); }
double screenH() { return toolkit::ui().SCREEN_H(); }

/// What a patrolling soldier keeps (a view state of its sprite).
struct Soldier {
    // Counts from 1, so the leg itself is found at curIndex - 1 in the track.
    int curIndex = 1;
    // The soldier walked behind; empty for the first of a squad, who sets the pace.
    Ref<platform::Sprite> frontTarget;
    // The corner last turned at and the one before it, in screen coordinates. Both are unset until
    // the first turn ends, and the soldier behind reads them to find its place.
    std::optional<Vec2> beginPos, beginPos2;
    // Points into the static table of patrolTracks(), so it stays valid whatever happens to the
    // sprite.
    const Track* track = nullptr;
};

/// The clouds' own dice, kept on their layer so that a map's drift is repeatable from its first entry.
struct CloudDice {
    std::mt19937 engine{1624};
};

/// The squads of a map group, each soldier with the start it returns to on every entry.
struct Squads {
    std::vector<std::vector<Ref<platform::Sprite>>> members;
};

// Takes screen coordinates, already converted. The result is empty when what was created is not a
// Sprite, so callers test it.
Ref<platform::Sprite> sprite(Group& parent, const std::string& name, double x, double y) {
    auto obj = gameUI::gameUi::mySprite().createSprite({.sprName = name, .autoRemove = false});
    auto s = obj.as<platform::Sprite>();
    if (!s) return {};
    parent.insert(s.lock());
    s->x = x, s->y = y;
    return s;
}

Vec2 onScreen(Vec2 mapPos) { return {mapPos.x, screenH() - mapPos.y}; }

void singeTrack(const Ref<platform::Sprite>& soldier);

// Plays the turn at the end of a leg, then calls done. The tween moves nothing: it is only a clock
// whose repeats show the next frame. The sprite may vanish meanwhile, so each callback tests its
// handle, and done is not called for a lost soldier.
void turnAround(const Ref<platform::Sprite>& soldier, const TrackSegment& leg, std::function<void()> done) {
    const TurnAroundCfg& turn = leg.turnAroundCfg;
    soldier->setSequence("turn_around");
    soldier->setFrame(turn.beginIndex);
    const auto frames = std::make_shared<std::vector<int>>(turnFrames(turn.dir, turn.beginIndex, turn.count));
    auto step = std::make_shared<std::size_t>(0);
    const Ref<platform::Sprite> weak = soldier;
    platform::Tween wait;
    wait.time = kTurnStepMs, wait.iterations = turn.count, wait.tag = kMoveTag;
    wait.onRepeat = [weak, frames, step] {
        if (weak && *step < frames->size()) weak->setFrame((*frames)[(*step)++]);
    };
    wait.onComplete = [weak, frames, step, done = std::move(done)] {
        if (!weak) return;
        // If the repeats showed fewer frames than planned, the turn still ends on its last one. An
        // empty list never gets to back(), since step 0 is not below size 0.
        if (*step < frames->size()) weak->setFrame(frames->back());
        done();
    };
    client().reLib().to(soldier, wait);
}

// Walks one leg and, through the callbacks, all later ones. The soldier's track must be set and
// curIndex must lie within it.
void singeTrack(const Ref<platform::Sprite>& soldier) {
    if (!soldier) return;
    auto& me = soldier->state<Soldier>();
    const Track& track = *me.track;
    const auto& leg = track[std::size_t(me.curIndex - 1)];
    // Followers would drift apart over the laps, so each leg starts by putting them back 15 pixels
    // behind their leader. On the first leg the leader has no corner yet, calibratePos gives
    // nothing, and the follower stays where it stands.
    if (me.frontTarget) {
        const auto& lead = me.frontTarget->state<Soldier>();
        if (auto p = calibratePos({me.frontTarget->x, me.frontTarget->y}, lead.beginPos, lead.beginPos2))
            soldier->x = p->x, soldier->y = p->y;
    }
    const Vec2 end = onScreen(leg.walkCfg.endPos);
    const double distance = std::hypot(end.x - soldier->x, end.y - soldier->y);
    soldier->setSequence(leg.walkCfg.dir);
    soldier->play();
    platform::Tween walk;
    // Time follows from distance, which keeps the speed equal on long and short legs. From (1085,
    // 554) to (1110, 560) is about 25.7 pixels, hence about 1714 ms.
    walk.x = end.x, walk.y = end.y, walk.time = distance / kWalkSpeed, walk.tag = kMoveTag;
    const Ref<platform::Sprite> weak = soldier;
    walk.onComplete = [weak, &track, leg] {
        if (!weak) return;
        turnAround(weak, leg, [weak, &track] {
            auto& s = weak->state<Soldier>();
            const std::size_t i = std::size_t(s.curIndex - 1);
            s.beginPos = onScreen(track[i].walkCfg.endPos);
            // The first leg has no predecessor in the table, so it takes the track's last corner,
            // as on a closed round.
            s.beginPos2 = onScreen(track[i == 0 ? track.size() - 1 : i - 1].walkCfg.endPos);
            // A follower copies its leader's leg instead of counting, which ties the squad to one
            // course. The leader counts round: on a track of 9 legs, 9 % 9 + 1 gives 1 again.
            if (s.frontTarget)
                s.curIndex = s.frontTarget->state<Soldier>().curIndex;
            else
                s.curIndex = s.curIndex % int(track.size()) + 1;
            singeTrack(weak);
        });
    };
    client().reLib().to(soldier, walk);
}

struct SquadDef {
    int count;
    Vec2 start, step;  // {x, d} of soldier 1 and the change per soldier
};

void buildSquads(const Ref<Group>& mainGroup) {
    // Each step points away from the squad's first corner, so soldier 1 stands in front. In the
    // first squad soldier 3 stands at x 1085 - 30 = 1055 and d 554 - 6 = 548.
    const SquadDef defs[] = {{6, {1085, 554}, {-15, -3}}, {4, {550, 555}, {15, 3}}, {4, {1675, 575}, {-15, 10}}};
    auto& squads = mainGroup->state<Squads>();
    squads.members.clear();
    // The same q picks the start and the track, so this table and patrolTracks() must keep the
    // same order.
    for (std::size_t q = 0; q < 3; ++q) {
        auto group = platform::create<Group>(*mainGroup);
        auto& members = squads.members.emplace_back();
        for (int k = 0; k < defs[q].count; ++k) {
            const Vec2 at = onScreen(defs[q].start + defs[q].step * double(k));
            auto s = sprite(*group, "patrol", at.x, at.y);
            // A soldier that could not be made leaves no hole in the chain: the next one follows
            // the last that was.
            if (!s) continue;
            // Sending each newcomer to the back leaves the leader drawn over those behind him.
            s->toBack();
            auto& me = s->state<Soldier>();
            me.track = &patrolTracks()[q];
            if (!members.empty()) me.frontTarget = members.back();
            members.push_back(s);
        }
    }
}

void buildGuards(const MapLifeOptions& o) {
    const double h = screenH();
    const std::pair<Vec2, const char*> sentries[] = {{{1224, 254}, "right_lower"},
                                                     {{1310, 274}, "right_lower"},
                                                     {{184, 454}, "left_lower"},
                                                     {{220, 414}, "left_lower"}};
    for (const auto& [at, dir] : sentries)
        if (auto s = sprite(*o.mainGroup, "stand_infantry", at.x, h - at.y)) {
            s->setSequence(dir);
            s->play();
        }
    const Vec2 duelAt{600, h - 500};
    if (auto duel = sprite(*o.mainGroup, "court_soldier_fight", duelAt.x, duelAt.y)) {
        duel->xScale = duel->yScale = 1.2;
        duel->play();
    }
    const Ref<Group> map = o.mainGroup;
    // The flash keeps its sheet between two flashes, which would otherwise load the picture anew each time.
    std::shared_ptr<const platform::ImageSheet> sheet;
    // Made only to obtain the sheet. The listener writes to a local by reference, so it has to run
    // during this call, before flash copies the pointer.
    gameUI::gameUi::mySprite().createSprite(
        {.sprName = "arena_self_attack", .saveListener = [&sheet](auto made) { sheet = std::move(made); }});
    const auto flash = [map, duelAt, sheet] {
        if (!map) return;
        auto light = gameUI::gameUi::mySprite().createSprite(
            {.sprName = "arena_self_attack", .time = 700, .loopCount = 1, .imgSheet = sheet});
        if (!light) return;
        map->insert(light.lock());
        light->x = duelAt.x, light->y = duelAt.y;
        light->xScale = light->yScale = 0.07;
        if (auto s = light.as<platform::Sprite>()) s->play();
    };
    // The timer first fires after a full interval, so the first flash is started by hand.
    flash();
    auto timer = client().reLib().delayedCall(kFlashEveryMs, flash, {.iterations = 0, .owner = o.scene->owner()});
    if (o.flashTimer) *o.flashTimer = timer;
}

// One drift of a cloud: a place, a size and a speed drawn anew, a fade in and out while it drifts, then the next.
void driftCloud(const Ref<platform::Image>& cloud) {
    if (!cloud) return;
    auto& reLib = client().reLib();
    cloud->alpha = 0;
    cloud->toFront();
    // The clouds of a layer share one engine, so both the order of the clouds and the order of the
    // three rolls below decide the pattern.
    auto& random = cloud->parent()->state<CloudDice>().engine;
    const auto roll = [&random](int lo, int hi) { return double(std::uniform_int_distribution<int>(lo, hi)(random)); };
    const double x = roll(0, 2000), s = roll(100, 300), v = roll(500, 1000);
    cloud->x = x, cloud->y = s;
    cloud->xScale = cloud->yScale = s / 100;
    const double time = s * v / 10;
    platform::Tween fade;
    // The easing runs to full and back within the drift's own time, so the cloud is invisible
    // again when it jumps to its next place.
    fade.alpha = 1, fade.time = time, fade.easing = platform::ease::continuousLoop;
    reLib.to(cloud, fade);
    platform::Tween drift;
    drift.x = x + v, drift.time = time;
    drift.onComplete = [cloud] { driftCloud(cloud); };
    reLib.to(cloud, drift);
}

}  // namespace

// A leg is the corner to walk to with the sequence shown on the way, then the turn made there:
// direction, starting frame and number of steps. Built once and never changed, as soldiers keep
// pointers into it.
const std::vector<Track>& patrolTracks() {
    static const std::vector<Track> tracks{
        {{{{1110, 560}, "right"}, {1, 3, 3}},
         {{{1010, 660}, "up"}, {1, 6, 3}},
         {{{990, 650}, "left"}, {1, 9, 3}},
         {{{1080, 560}, "down"}, {-1, 11, 5}},
         {{{760, 620}, "upper_left"}, {1, 7, 3}},
         {{{740, 610}, "left"}, {1, 7, 3}},
         {{{1030, 560}, "lower_right"}, {-1, 12, 3}},
         {{{840, 525}, "left"}, {1, 9, 3}},
         {{{850, 505}, "down"}, {1, 12, 3}}},
        {{{{425, 535}, "left"}, {1, 9, 3}},
         {{{515, 410}, "down"}, {1, 12, 3}},
         {{{825, 475}, "right"}, {-1, 2, 3}},
         {{{835, 460}, "down"}, {-1, 11, 3}},
         {{{510, 405}, "left"}, {-1, 8, 3}},
         {{{410, 540}, "up"}, {-1, 5, 3}},
         {{{705, 595}, "right"}, {-1, 1, 3}},
         {{{710, 580}, "down"}, {-1, 10, 3}}},
        {{{{1750, 540}, "down"}, {-1, 10, 3}},
         {{{1735, 535}, "left"}, {-1, 8, 3}},
         {{{1640, 600}, "up"}, {1, 6, 3}},
         {{{1580, 585}, "left"}, {-1, 8, 3}},
         {{{1565, 595}, "up"}, {-1, 5, 3}},
         {{{1635, 605}, "right"}, {-1, 1, 3}}},
    };
    return tracks;
}

// Lists the frames after beginIndex, wrapping within 1 to 12: (1, 12, 3) gives 1, 2, 3 and (-1, 2,
// 3) gives 1, 12, 11. A count of 0 gives an empty list.
std::vector<int> turnFrames(int dir, int beginIndex, int count) {
    std::vector<int> out;
    int frame = beginIndex;
    for (int i = 0; i < count; ++i) {
        frame += dir;
        if (frame > 12) frame = 1;
        if (frame < 1) frame = 12;
        out.push_back(frame);
    }
    return out;
}

// Finds the place 15 pixels behind the leader, towards the corner he came from: leader at (100, 0)
// and corner at (40, 0) give (85, 0).
std::optional<Vec2> calibratePos(Vec2 leader, std::optional<Vec2> beginPos, std::optional<Vec2> beginPos2) {
    if (!beginPos) return std::nullopt;
    const auto towards = [](Vec2 from, Vec2 to) {
        const double d = std::hypot(to.x - from.x, to.y - from.y);
        return d == 0 ? from : from + (to - from) * (kFollowGap / d);
    };
    const double d = std::hypot(beginPos->x - leader.x, beginPos->y - leader.y);
    // A leader exactly on his corner shows no direction, so the line to the corner before it is
    // used; without that one there is no answer.
    if (d == 0) return beginPos2 ? std::optional<Vec2>(towards(*beginPos, *beginPos2)) : std::nullopt;
    return towards(leader, *beginPos);
}

// Sea and shore hang by their lower right corners and are placed from the map's right edge, so
// they move with mapWidth. Fewer than three ship pictures simply give fewer ships.
void buildSea(Group& parent, double mapWidth, const SeaPictures& pictures) {
    auto& reLib = client().reLib();
    const double h = screenH(), w = mapWidth;
    auto sea = reLib.newImageRect(parent, pictures.sea, {874, 525});
    sea->anchorX = 1, sea->anchorY = 1, sea->x = w, sea->y = h - 597.5;
    auto& shaders = toolkit::shader::shaderManager();
    shaders.load("waterEffect");
    shaders.setEffect(*sea, platform::EffectCategory::Filter, "water");
    auto shore = reLib.newImageRect(parent, pictures.shore, {843, 492});
    shore->anchorX = 1, shore->anchorY = 1, shore->x = w - 60, shore->y = h - 583;
    const Vec2 ships[] = {{w - 125, 902}, {w - 216, 835.5}, {w - 213.5, 965}};
    for (std::size_t i = 0; i < 3 && i < pictures.ships.size(); ++i) {
        auto ship = reLib.newImage(parent, pictures.ships[i]);
        ship->x = ships[i].x, ship->y = h - ships[i].y;
        gameUI::gameUi::animations().shakeRoation(
            {.target = ship, .time = 700, .rotation = 3, .shakeCount = toolkit::RockingOptions::kEndless});
    }
}

void buildTrees(Group& parent, const std::string& pattern, std::optional<Vec2> tree10) {
    Vec2 trees[] = {{417, 514}, {513, 391}, {1009, 621}, {1062, 529}, {1645, 598}, {1682, 569}, {1706, 546},
                    {911, 569}, {793, 604}, {690, 454},  {590, 574},  {1115, 560}, {1595, 595}};
    // Index 9 is the tenth tree, as the pictures are numbered from 1. A pattern without %d gives
    // all 13 trees the same picture.
    if (tree10) trees[9] = *tree10;
    const auto at = pattern.find("%d");
    for (int n = 1; n <= 13; ++n) {
        std::string path = pattern;
        if (at != std::string::npos) path.replace(at, 2, std::to_string(n));
        auto tree = client().reLib().newImage(parent, path);
        tree->x = trees[n - 1].x, tree->y = screenH() - trees[n - 1].y;
    }
}

void driftClouds(Group& layer) {
    for (int i = 0; i < 8; ++i) driftCloud(client().reLib().newImage(layer, "assets/unpack/other/cloud.png"));
}

// The order is the drawing order: sea lowest, then squads and guards, with the trees over them.
// The cloud layer is optional, the map group is not.
void buildMapLife(const MapLifeOptions& o) {
    if (!o.mainGroup) return;
    buildSea(*o.mainGroup, o.mapWidth);
    buildSquads(o.mainGroup);
    buildGuards(o);
    buildTrees(*o.mainGroup, "assets/unpack/system/place_map/tree_%d.png");
    if (o.cloudLayer) driftClouds(*o.cloudLayer);
}

void sodierStartMove(const Ref<Group>& mainGroup) {
    if (!mainGroup) return;
    for (const auto& squad : mainGroup->state<Squads>().members)
        for (const auto& soldier : squad) singeTrack(soldier);
}

}  // namespace ost::scene::placeMap
