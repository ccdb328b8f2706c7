#pragma once
// The battle ground of the current chapter: two copies of the chapter's battle background that slide along the
// field's 30-degree diagonal at the soldiers' marching speed and snap back after a fixed distance, so that the ground
// seems to roll without end under an army that marches in. The boss duel shows it still.
//
// What callers may rely on:
// - `map::new_()` builds the group scaled by 1.2 with both copies on their start places; the caller inserts it behind
//   its field.
// - `getRollStatus()` is nullopt before the first roll, true while rolling (also after a timed roll ran out), false
//   after `stopRoll`.
// - Rolling reads the campaign's marching speed again every frame; it ends with the group.

#include <optional>

#include "platform/display/object.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::scene::chapterScene {

class BattleMap : public platform::Group {
public:
    static constexpr double kScale = 1.2;
    static constexpr double kRollDistance = 1132;  ///< group units slid to the left before the copies snap back
    static constexpr Vec2 kFirstStart{378, 670};
    static constexpr Vec2 kSecondStart{1493, 23};

    explicit BattleMap(platform::Stage& stage) : Group(stage) {}

    /// Puts both copies back on their start places.
    void resetMap();
    /// Starts rolling from distance 0; with a duration (ms) the per-frame step ends after it, the status stays true.
    void roll(std::optional<double> duration = std::nullopt);
    /// Ends the per-frame step; the status becomes false.
    void stopRoll();
    std::optional<bool> getRollStatus() const { return status; }

    /// One frame of rolling at `speed` (the campaign's marching speed, units per frame).
    void step(double speed);

    platform::Ref<platform::Group> first, second;
    std::optional<bool> status;
    double distanceX = 0, distanceY = 0;
    std::optional<platform::TimerHandle> timerMap;

private:
    void unhookStep();
    Token stepToken_;
};

namespace map {
/// The battle ground of the current chapter.
platform::Ref<BattleMap> new_();
}  // namespace map

}  // namespace ost::scene::chapterScene
