#pragma once
// The life of the painted main map: the sea with its ripple, three rocking ships, three squads patrolling fixed
// tracks in file, two pairs of sentries, a sword duel with recurring hit flashes, thirteen trees and drifting clouds.
// None of it reacts to the player. Everything is bound to the map's groups and ends with them; the patrols walk only
// between `sodierStartMove` and a cancel of the tag "infantryMove".

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::scene::placeMap {

/// The walk of a leg: to `endPos` {x, d} with the walking sequence `dir`.
struct WalkCfg {
    Vec2 endPos;
    const char* dir = "";
};
/// The turn on the spot that ends a leg: `count` frames from `beginIndex`, by `dir` (1 or -1).
struct TurnAroundCfg {
    int dir = 1, beginIndex = 1, count = 3;
};
/// One leg of a patrol: the walk, then the turn.
struct TrackSegment {
    WalkCfg walkCfg;
    TurnAroundCfg turnAroundCfg;
};
using Track = std::vector<TrackSegment>;

/// The three patrol tracks, A, B and C.
const std::vector<Track>& patrolTracks();
/// A turn's frames: from `beginIndex`, `count` steps by `dir`, wrapping between 12 and 1.
std::vector<int> turnFrames(int dir, int beginIndex, int count);
/// Where a follower starts its next leg: 15 behind its leader, on the leader's path.
std::optional<Vec2> calibratePos(Vec2 leader, std::optional<Vec2> beginPos, std::optional<Vec2> beginPos2);

struct MapLifeOptions {
    platform::Ref<platform::Group> mainGroup, cloudLayer, scene;
    double mapWidth = 2260;
    platform::TimerHandle* flashTimer = nullptr;  ///< receives the duel's flash timer
};

/// The pictures of the sea, its shore and the three ships.
struct SeaPictures {
    std::string sea = "assets/unpack/bg/place_map/map/sea.png";
    std::string shore = "assets/unpack/bg/place_map/map/sea_shore.png";
    std::vector<std::string> ships{"assets/unpack/other/ship/1.png", "assets/unpack/other/ship/2.png",
                                   "assets/unpack/other/ship/3.png"};
};
/// The sea (with the water ripple) and its shore at the map's right edge, and the rocking ships on it.
void buildSea(platform::Group& parent, double mapWidth, const SeaPictures& pictures = {});
/// The thirteen trees: `pattern` with n = 1 to 13 for "%d"; `tree10` moves the tenth.
void buildTrees(platform::Group& parent, const std::string& pattern, std::optional<Vec2> tree10 = std::nullopt);
/// Eight clouds drifting in the layer.
void driftClouds(platform::Group& layer);

/// Builds the scenery into the map (sea, shore, ships, squads, sentries, duel, trees) and the clouds.
void buildMapLife(const MapLifeOptions& options);
/// Starts every squad on its track.
void sodierStartMove(const platform::Ref<platform::Group>& mainGroup);

}  // namespace ost::scene::placeMap
