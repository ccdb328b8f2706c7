#pragma once
// A castle on the chapter map: the building, a flag that says who holds it, a particle effect while it is the
// player's current target, and its name plate. It shows one of three states: 0 ahead (no flag), 1 conquered (the
// player's flag) and 2 the current target (the enemy flag, the particles and a floating name plate). The chapter
// map creates one marker per castle, places it and adds its own tap handling.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/display/object.hpp"

namespace ost::scene::chapterScene {

/// One castle of the map as the campaign state describes it.
struct CastleCfg {
    std::int64_t cid = 0;  ///< the building picture
    std::string name;
    int status = 0;
    std::int64_t sId = 0;  ///< the scripted battle's castles only: -1 the phase battle, -2 the boss
};

class CastleMarker : public platform::Group {
public:
    static constexpr const char* kConquestTag = "castleStatus";
    static constexpr double kConquestDelayMs = 500;

    explicit CastleMarker(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::Object> building;
    platform::Ref<platform::Object> imgMine;     ///< the player's flag
    platform::Ref<platform::Object> imgNotMine;  ///< the enemy flag
    /// The particles of the current target; empty once a conquest with animation has removed them.
    platform::Ref<platform::Object> sprite;
    platform::Ref<platform::Group> castleName;
    platform::Ref<platform::Object> moveCastle;  ///< what floats in state 2: the name plate
    std::optional<int> status;                   ///< absent until the first `updateStatus`
    CastleCfg cfg;

    // Set by the chapter map.
    bool enabled = false;
    std::function<void()> addTouchListener;
    std::function<void(int target)> attack;

    /// Shows a state; `noAnimation` skips the conquest effect.
    void updateStatus(int newStatus, bool noAnimation);

    void build(const CastleCfg& castle);

private:
    void conquer();
};

/// The horizontal flag offset of a building picture (1 to 6); 0 for another.
double flagOffset(std::int64_t cid);

/// A marker of the castle, for the caller to insert and place.
platform::Ref<CastleMarker> newCastle(const CastleCfg& castle);

}  // namespace ost::scene::chapterScene
