#pragma once
// Plays animations on a skeleton: numbered tracks, each with a current animation that loops or runs once, mixing
// from the previous animation over a mix time, and completion events.
//
// Tracks apply in ascending order, so a higher track overrides what a lower one keys. Every `apply` starts from the
// setup pose of the bones and the slot colours; attachments keep whatever was last shown until a timeline keys them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/listeners.hpp"
#include "platform/skeleton/skeleton.hpp"

namespace ost::platform {

/// Poses `skeleton` at `time` of `animation`, blended over the current pose by `alpha` (1 replaces it).
void applyAnimation(const SkeletonAnimation& animation, Skeleton& skeleton, double time, double alpha);

/// Mix times between pairs of animations, with a default for other pairs.
struct AnimationStateData {
    double defaultMix = 0;
    std::map<std::pair<std::string, std::string>, double> mixes;

    void setMix(const std::string& from, const std::string& to, double seconds) { mixes[{from, to}] = seconds; }
    double mix(const std::string& from, const std::string& to) const {
        const auto it = mixes.find({from, to});
        return it == mixes.end() ? defaultMix : it->second;
    }
};

struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    double trackTime = 0;  ///< seconds played, growing past the duration when looping
    /// The animation that this one is mixing out, with its own time; dropped when the mix ends.
    std::unique_ptr<TrackEntry> mixingFrom;
    double mixTime = 0, mixDuration = 0;
    bool completedOnce = false;  ///< a one-shot animation reports its end once

    /// The time within the animation: wrapped into the loop, or held at the end.
    double animationTime() const;
};

/// What a completion event says: the track, and the animation that completed a pass (or its end).
struct TrackEvent {
    int track = 0;
    std::string animation;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<SkeletonData> data, AnimationStateData mixes = {});

    /// Sets the animation called `name` on `track`, mixing from the track's current one when a mix time is set.
    /// Throws SkeletonError for an animation the skeleton lacks.
    TrackEntry& setAnimation(int track, std::string_view name, bool loop);
    /// Ends a track at once; its pose stays as last applied.
    void clearTrack(int track);
    void clearTracks() { tracks_.clear(); }
    /// The current entry of a track, or null.
    const TrackEntry* current(int track) const;

    /// Advances every track by `seconds`, then announces the completions that happened (after the times moved, so a
    /// listener may set a new animation).
    void update(double seconds);
    /// Poses the skeleton from every track.
    void apply(Skeleton& skeleton) const;

    AnimationStateData& mixes() { return mixes_; }
    /// Once per update for each track whose animation finished a loop pass or reached its end.
    ListenerList<const TrackEvent&> completed;

private:
    std::shared_ptr<SkeletonData> data_;
    AnimationStateData mixes_;
    std::map<int, std::unique_ptr<TrackEntry>> tracks_;
};

}  // namespace ost::platform
