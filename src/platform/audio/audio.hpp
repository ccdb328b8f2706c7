#pragma once
// Sound: music and effects on numbered channels, with volumes, fades and completion callbacks.
//
// Channels count from 1 to `channels()`. A sound plays on a channel that the caller names or on the lowest free one;
// the channel holds the sound while it plays, so dropping a handle never cuts a sound short. Everything that changes
// over time (fades, and noticing that a sound ended) happens in `pump`, which the loop calls once a frame; completion
// callbacks run from there, never from the mixer's thread and never inside the call that caused them.
//
// Without a sound device the service stays silent but keeps its promises: files still load (a missing file still
// fails), plays still get a channel, and a sound that does not loop without end completes on the next pump.
//
// The mixer is one per process, so one `Audio` exists at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "platform/files/base_dir.hpp"

namespace ost::platform {

class Folders;

/// A loaded sound. Dropping the last handle releases it once no channel plays it any more.
class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

struct PlayOptions {
    /// The channel to play on (1 to `channels()`); 0 picks the lowest free channel.
    int channel = 0;
    /// Extra repeats: 0 plays once, -1 without end.
    int loops = 0;
    /// Runs once the sound ends; true when it played to its end, false when it was stopped or replaced.
    Callback<bool> onComplete;
};

class Audio {
public:
    static constexpr int kChannels = 40;

    /// Opens the default sound device; without one the service is silent.
    explicit Audio(const Folders& folders, int channels = kChannels);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    /// Stops every channel without calling back.
    ~Audio();

    bool hasDevice() const { return device_; }
    int channels() const { return int(channels_.size()); }

    /// Loads a file to be played as music, or as a short sound kept whole. Both may play on any channel. Null when
    /// the file is missing, its path is refused or it cannot be decoded.
    SoundPtr loadStream(std::string_view path, BaseDir base = BaseDir::Resource);
    SoundPtr loadSound(std::string_view path, BaseDir base = BaseDir::Resource);

    /// Plays `sound`, replacing whatever the channel played. Returns the channel used, 0 when none was free, the
    /// channel is out of range or the sound is null.
    int play(const SoundPtr& sound, PlayOptions options = {});
    /// Stops and rewinds one channel, or every channel for 0.
    void stop(int channel = 0);
    bool isPlaying(int channel) const;

    /// Volumes from 0 to 1. What a channel plays is heard at its volume times the master volume.
    void setMasterVolume(double volume);
    double masterVolume() const { return master_; }
    /// Sets a channel's volume, or every channel's for 0; a running fade on it ends.
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    /// Moves a channel's volume to `to` over `ms` milliseconds, advanced by `pump`.
    void fade(int channel, double to, double ms);

    /// Advances fades by `elapsedMs` and delivers the completions of sounds that ended.
    void pump(double elapsedMs);

    /// Told of every shipped sound that was asked for and could not be loaded (absent, refused or undecodable), and
    /// of what `reportMissing` names. A missing sound is no error to the game, which simply stays silent; the
    /// driver and the tests use this to notice one.
    void setMissingHook(std::function<void(std::string_view what)> hook) { onMissing_ = std::move(hook); }
    /// For a caller that asked for a sound it has no file for at all (a name outside its tables).
    void reportMissing(std::string_view what) const;

private:
    struct Channel {
        SoundPtr sound;
        Callback<bool> onComplete;
        bool active = false;
        bool endless = false;
        double volume = 1;
        double fadeFrom = 1, fadeTo = 1, fadeMs = 0, fadeElapsed = 0;
    };
    Channel* slot(int channel);
    const Channel* slot(int channel) const;
    SoundPtr load(std::string_view path, BaseDir base);
    SoundPtr decode(std::string_view path, BaseDir base);
    void apply(int channel);
    /// Ends what a channel plays; its completion runs at the next pump.
    void finish(int channel, bool completed);

    const Folders& folders_;
    bool device_ = false;
    double master_ = 1;
    std::vector<Channel> channels_;
    std::vector<std::pair<Callback<bool>, bool>> completions_;
    std::function<void(std::string_view)> onMissing_;
};

}  // namespace ost::platform
