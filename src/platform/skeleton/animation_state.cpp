/*
 * Turns keyed timelines into a skeleton pose and keeps a clock for each track. `setAnimation` puts
 * an entry on a track, `update` moves the clocks and reports finished passes, and `apply` samples
 * the timelines at those clocks and writes the results into the bones and slots. `update` never
 * touches the skeleton and `apply` never moves a clock, so a frame calls them in that order. Only
 * local bone values are written here: `Skeleton::updateWorldTransform` has to run afterwards
 * before anything reads world positions.
 */
#include "platform/skeleton/animation_state.hpp"

#include <cmath>
#include <vector>

namespace ost::platform {

namespace {

// The index of the last key at or before `time`, or -1 when `time` is before the first key.
template <class K>
int keyBefore(const std::vector<K>& keys, double time) {
    // The scan stops at the first later key, so keys must be sorted by time. Among equal times the
    // last one wins: times 0, 1, 1, 2 at time 1 give index 2.
    int found = -1;
    for (std::size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) found = int(i);
    return found;
}

// The value between two keys: `pick` reads one value of a key. Before the first key it holds the first; after the
// last it holds the last; a stepped key holds until the next.
template <class Pick>
double valueAt(const std::vector<Key>& keys, double time, Pick pick) {
    const int i = keyBefore(keys, time);
    // An empty list also gives -1, and `front` needs an element, so a timeline must have at least
    // one key.
    if (i < 0) return pick(keys.front());
    const auto& k = keys[std::size_t(i)];
    if (std::size_t(i) + 1 >= keys.size() || k.curve == Curve::Stepped) return pick(k);
    const auto& next = keys[std::size_t(i) + 1];
    const double span = next.time - k.time;
    // With 10 at 1 s and 20 at 3 s, time 1.5 gives t = 0.25 and the value 12.5. The test on `span`
    // keeps a zero gap from dividing by zero.
    const double t = span > 0 ? (time - k.time) / span : 1;
    return pick(k) + (pick(next) - pick(k)) * t;
}

// Takes away the nearest whole number of turns, leaving -180 to 180: 350 becomes -10.
double wrapDegrees(double d) { return d - 360.0 * std::round(d / 360.0); }

double mixed(double current, double target, double alpha) { return current + (target - current) * alpha; }

void applyBone(const BoneTimeline& tl, Bone& bone, double time, double alpha) {
    const auto& setup = *bone.data;
    const auto a = [](const Key& k) { return k.a; };
    const auto b = [](const Key& k) { return k.b; };
    switch (tl.type) {
        case BoneTimeline::Type::Rotate: {
            const double target = setup.rotation + valueAt(tl.keys, time, a);
            // From 350 to a target of 10 the difference of -340 wraps to 20, so alpha 0.5 gives
            // 360 rather than 180. The stored angle may therefore leave the range 0 to 360.
            bone.rotation += wrapDegrees(target - bone.rotation) * alpha;  // the short way round
            break;
        }
        case BoneTimeline::Type::Translate:
            bone.x = mixed(bone.x, setup.x + valueAt(tl.keys, time, a), alpha);
            bone.y = mixed(bone.y, setup.y + valueAt(tl.keys, time, b), alpha);
            break;
        case BoneTimeline::Type::Scale:
            // Scale keys multiply the setup scale, where rotation and translation keys are added
            // to the setup pose; a key of 1 means unchanged.
            bone.scaleX = mixed(bone.scaleX, setup.scaleX * valueAt(tl.keys, time, a), alpha);
            bone.scaleY = mixed(bone.scaleY, setup.scaleY * valueAt(tl.keys, time, b), alpha);
            break;
    }
}

void applyColor(const ColorTimeline& tl, Slot& slot, double time, double alpha) {
    const auto channel = [&](float Color::*c) {
        // Colour keys are absolute and replace the setup colour instead of modifying it.
        const float target = float(valueAt(tl.keys, time, [c](const Key& k) { return double(k.color.*c); }));
        slot.color.*c = float(mixed(slot.color.*c, target, alpha));
    };
    channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a);
}

void applyAttachment(const AttachmentTimeline& tl, Skeleton& skeleton, double time) {
    auto& slot = skeleton.slots()[std::size_t(tl.slot)];
    const int i = keyBefore(tl.keys, time);
    const std::string& name = i < 0 ? slot.data->attachment : tl.keys[std::size_t(i)].name;
    // An empty name hides the slot, and so does a name that neither the current skin nor the
    // default skin has.
    slot.attachment = name.empty() ? nullptr : skeleton.attachment(tl.slot, name);
}

}  // namespace

void applyAnimation(const SkeletonAnimation& animation, Skeleton& skeleton, double time, double alpha) {
    for (const auto& tl : animation.bones) applyBone(tl, skeleton.bones()[std::size_t(tl.bone)], time, alpha);
    for (const auto& tl : animation.colors) applyColor(tl, skeleton.slots()[std::size_t(tl.slot)], time, alpha);
    // At alpha 0, the very start of a mix, the outgoing animation's attachments still show.
    if (alpha > 0)  // attachments cannot blend: the incoming animation shows its own at once
        for (const auto& tl : animation.attachments) applyAttachment(tl, skeleton, time);
}

double TrackEntry::animationTime() const {
    const double d = animation->duration;
    // `fmod` by zero would give NaN, which would spread into every keyed value.
    if (d <= 0) return 0;
    return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<SkeletonData> data, AnimationStateData mixes)
    : data_(std::move(data)), mixes_(std::move(mixes)) {}

TrackEntry& AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    // The lookup can throw only before `tracks_` is touched, so an unknown name leaves the track
    // playing as it was.
    const auto* animation = data_->findAnimation(name);
    if (!animation) throw SkeletonError("skeleton has no animation \"" + std::string(name) + "\"");
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation, entry->loop = loop;
    // A new track number creates a null pointer here. `update` and `apply` don't test for null, so
    // it must be filled before returning.
    auto& slot = tracks_[track];
    if (slot) {
        const double mix = mixes_.mix(slot->animation->name, animation->name);
        if (mix > 0) {
            // Keeps the chain one level deep, which is as far as `update` and `apply` look.
            slot->mixingFrom.reset();  // a mix that was still running ends here
            entry->mixingFrom = std::move(slot);
            entry->mixDuration = mix;
        }
    }
    slot = std::move(entry);
    return *slot;
}

void AnimationState::clearTrack(int track) { tracks_.erase(track); }

const TrackEntry* AnimationState::current(int track) const {
    const auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.get();
}

void AnimationState::update(double seconds) {
    // Events wait here because a listener that sets or clears a track would change `tracks_`
    // during the loop over it.
    std::vector<TrackEvent> done;
    for (auto& [track, entry] : tracks_) {
        if (entry->mixingFrom) {
            entry->mixingFrom->trackTime += seconds;
            entry->mixTime += seconds;
            if (entry->mixTime >= entry->mixDuration) entry->mixingFrom.reset();
        }
        const double before = entry->trackTime, d = entry->animation->duration;
        entry->trackTime += seconds;
        bool completed = false;
        // A loop compares whole passes before and after the step: with a duration of 2, going from
        // 1.5 to 2.5 moves the floor from 0 to 1. A step across several ends still reports once.
        if (entry->loop)
            completed = d > 0 ? std::floor(entry->trackTime / d) > std::floor(before / d) : seconds > 0;
        else if (!entry->completedOnce)
            completed = seconds > 0 && entry->trackTime >= d;
        if (completed && !entry->loop) entry->completedOnce = true;
        if (completed) done.push_back({track, entry->animation->name});
    }
    for (const auto& e : done) completed.dispatch(e);
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Starting from the setup pose gives partial blends the same base each time; blending over the
    // last result would make the pose depend on how often this runs.
    skeleton.setBonesToSetupPose();
    for (auto& s : skeleton.slots()) s.color = s.data->color;
    for (const auto& [track, entry] : tracks_) {
        double alpha = 1;
        if (const auto* from = entry->mixingFrom.get()) {
            applyAnimation(*from->animation, skeleton, from->animationTime(), 1);
            // The outgoing pose goes on in full and the incoming one is blended over it: 0.1 s
            // into a 0.4 s mix gives alpha 0.25. The divisor is above 0 because `setAnimation`
            // keeps an outgoing entry only for a positive mix time.
            alpha = std::min(1.0, entry->mixTime / entry->mixDuration);
        }
        applyAnimation(*entry->animation, skeleton, entry->animationTime(), alpha);
    }
}

}  // namespace ost::platform
