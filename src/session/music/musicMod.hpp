#pragma once
// The one place where the game asks for sound. Screens name a kind and a name ("bgm" "map", "common" "button",
// "servant" "12_3"); this module finds the file, loads it once, plays it on the right channel with the player's
// volumes, keeps the last two background tracks so that a screen can cross-fade and come back, and fetches recorded
// voices that are not shipped the first time they are asked for.
//
// What callers may rely on:
// - The module's state (the background history, the loaded sounds, the voice server) lives as long as the client:
//   a logout leaves the music playing, and the next session's module carries on from it.
// - Channel 5 is the voice channel, channels 6 to 32 belong to background music.
// - Volumes are read from the local archive when a sound starts; background music never exceeds 0.7.
// - A downloaded voice is kept only when the server answered 200 and the whole file arrived. Voice names (and a
//   child's sex) may hold only letters, digits and "_"; any other name plays and fetches nothing.
// - A shipped sound that does not load, and a request outside the tables (voices aside), stay silent and are told to
//   the sound service's missing-sound hook.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "platform/audio/audio.hpp"

namespace ost::session {

/// What is played for one kind and name.
struct MusicEntry {
    std::string data;            ///< the file, relative to the resource or the documents folder
    int loopCount = 0;           ///< -1 without end, 0 once
    std::optional<int> channel;  ///< the fixed channel of a background track; such entries stream
};

/// One request of a sound.
struct SoundRequest {
    std::string kind = "bgm";
    std::string name = "map";
    double volume = 1;
    std::optional<int> channel;
    Callback<bool> onComplete;
};

/// What lives as long as the client.
struct MusicState {
    std::vector<std::pair<std::string, std::string>> lastMusic;  ///< {kind, name}, oldest first
    std::map<std::string, platform::SoundPtr> loadedMusicHandle;
    std::string downloadUrl;
    std::optional<bool> open;  ///< the sound switch, read once from the archive
};

class MusicMod : public frame::Module {
public:
    static constexpr int vocalChannel = 5;
    static constexpr double bgmVolume = 0.7;
    static constexpr double bgmFadeTime = 1000;

    /// Returns the channel used, 0 when the sound could not be loaded (a missing voice is then fetched and played
    /// when it arrives), and nothing when the request was skipped.
    std::optional<int> play(SoundRequest request);
    std::optional<int> play(std::string kind, std::string name) {
        return play(SoundRequest{.kind = std::move(kind), .name = std::move(name)});
    }
    /// No argument stops everything and forgets the background history; `keepBgm` spares the current background
    /// track; with `restart` everything stops and the older remembered track plays again.
    void stop(bool keepBgm = false, bool restart = false);
    void stopVoice();
    /// Fades the current background track to min(volume, 0.7, the archive's music volume) over 1000 ms.
    void fadeBgm(std::optional<double> volume);
    /// A minister's ("servant") or wife's ("wife") ordinary voice at random, or the special one.
    void playRandomVoice(const std::string& kind, std::int64_t id);
    void playSpecialVoice(const std::string& kind, std::int64_t id);
    /// sex 1 is "boy", 0 "girl"; age "baby", "minor", "adult" or "rank_up".
    void playChildVoice(const std::string& age, const std::string& sex);
    /// Fetches the opening story's voices one after another, without playing them.
    void downloadNewbieVoice();

    void setDownloadUrl(std::string url);
    const std::string& getDownloadUrl() const;

    platform::SoundPtr getMusicHandle(const std::string& kind, const std::string& name, const MusicEntry& entry);
    void setOpen(bool on);
    bool getOpen();
    /// "vocalVolume" or "nonVocalVolume" of the archive; other keys are ignored.
    void setVolume(std::string_view key, double value);
    std::optional<double> getVolume(std::string_view key);
    /// Releases one loaded sound, or every one.
    void dispose(const platform::SoundPtr& handle = nullptr);

    /// The entry of a kind and name; nullopt for an unknown kind or name.
    std::optional<MusicEntry> entryOf(const std::string& kind, const std::string& name);
    /// "tr", "en", "ar" or "ru": the language the voices are recorded in.
    std::string voiceLanguage() const;
    static bool isVoiceKind(std::string_view kind);
    /// Letters, digits and "_" only, and not empty.
    static bool isSafeName(std::string_view name);

    /// What a voice fetch does when it ends.
    struct FetchOptions {
        bool playWhenDone = true;
        std::function<void()> onDone, onFail;
    };
    void fetchVoice(SoundRequest request, FetchOptions options);

private:
    MusicState& state() const;
    platform::Audio* audio() const;
    double archiveVolume(const char* key);
    void playBgm(const SoundRequest& request, const MusicEntry& entry, const platform::SoundPtr& sound);
    void playVoice(const std::string& kind, std::int64_t id, bool special);
    void fetchNext(std::shared_ptr<std::vector<std::pair<std::string, std::string>>> list, std::size_t index);
};

}  // namespace ost::session
