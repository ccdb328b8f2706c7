#include "platform/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iterator>

#include "platform/files/folders.hpp"

namespace ost::platform {

/// A decoded sound, or only the fact that the file exists when there is no device to decode for.
class Sound {
public:
    explicit Sound(Mix_Chunk* chunk) : chunk_(chunk) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() {
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

bool openDevice(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channels);
    return true;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

Audio::Audio(const Folders& folders, int channels)
    : folders_(folders), device_(openDevice(std::max(channels, 1))), channels_(std::size_t(std::max(channels, 1))) {}

Audio::~Audio() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    channels_.clear();  // frees the sounds that only the channels held, while the mixer is still open
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Channel* Audio::slot(int channel) {
    return channel >= 1 && channel <= channels() ? &channels_[std::size_t(channel - 1)] : nullptr;
}

const Audio::Channel* Audio::slot(int channel) const {
    return channel >= 1 && channel <= channels() ? &channels_[std::size_t(channel - 1)] : nullptr;
}

SoundPtr Audio::load(std::string_view path, BaseDir base) {
    auto sound = decode(path, base);
    // Sounds of the player's own folders (downloaded voices) may be absent by design; the shipped ones may not.
    if (!sound && base == BaseDir::Resource) reportMissing(path);
    return sound;
}

SoundPtr Audio::decode(std::string_view path, BaseDir base) {
    const auto bytes = folders_.read(path, base);
    if (!bytes) return nullptr;
    if (!device_) return std::make_shared<Sound>(nullptr);
    // The reader is closed here: the mixer leaks it when the data is no sound it knows.
    SDL_RWops* reader = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (!reader) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(reader, 0);
    SDL_RWclose(reader);
    return chunk ? std::make_shared<Sound>(chunk) : nullptr;
}

void Audio::reportMissing(std::string_view what) const {
    if (onMissing_) onMissing_(what);
}

// SDL_mixer streams only one piece of music at a time and outside the numbered channels, while the game plays
// several tracks at once on channels of its choosing; so music is decoded whole like every other sound.
SoundPtr Audio::loadStream(std::string_view path, BaseDir base) { return load(path, base); }
SoundPtr Audio::loadSound(std::string_view path, BaseDir base) { return load(path, base); }

int Audio::play(const SoundPtr& sound, PlayOptions options) {
    if (!sound) return 0;
    int channel = options.channel;
    if (channel == 0) {
        const auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.active; });
        if (free == channels_.end()) return 0;
        channel = int(free - channels_.begin()) + 1;
    }
    Channel* c = slot(channel);
    if (!c) return 0;
    if (c->active) finish(channel, false);
    if (device_ && Mix_PlayChannel(channel - 1, sound->chunk(), options.loops < 0 ? -1 : options.loops) < 0) return 0;
    c->sound = sound;
    c->onComplete = std::move(options.onComplete);
    c->active = true;
    c->endless = options.loops < 0;
    apply(channel);
    return channel;
}

void Audio::finish(int channel, bool completed) {
    Channel& c = *slot(channel);
    if (device_) Mix_HaltChannel(channel - 1);
    if (c.onComplete) completions_.emplace_back(std::move(c.onComplete), completed);
    c.onComplete = {};
    c.sound.reset();
    c.active = false;
}

void Audio::stop(int channel) {
    if (channel == 0) {
        for (int i = 1; i <= channels(); ++i)
            if (slot(i)->active) finish(i, false);
        return;
    }
    if (Channel* c = slot(channel); c && c->active) finish(channel, false);
}

bool Audio::isPlaying(int channel) const {
    const Channel* c = slot(channel);
    return c && c->active;
}

void Audio::apply(int channel) {
    if (device_) Mix_Volume(channel - 1, int(MIX_MAX_VOLUME * master_ * slot(channel)->volume + 0.5));
}

void Audio::setMasterVolume(double volume) {
    master_ = clamp01(volume);
    for (int i = 1; i <= channels(); ++i) apply(i);
}

void Audio::setVolume(int channel, double volume) {
    const int first = channel == 0 ? 1 : channel, last = channel == 0 ? channels() : channel;
    for (int i = first; i <= last; ++i)
        if (Channel* c = slot(i)) {
            c->volume = clamp01(volume);
            c->fadeMs = 0;
            apply(i);
        }
}

double Audio::volume(int channel) const {
    const Channel* c = slot(channel);
    return c ? c->volume : 0;
}

void Audio::fade(int channel, double to, double ms) {
    Channel* c = slot(channel);
    if (!c) return;
    if (ms <= 0) return setVolume(channel, to);
    c->fadeFrom = c->volume;
    c->fadeTo = clamp01(to);
    c->fadeMs = ms;
    c->fadeElapsed = 0;
}

void Audio::pump(double elapsedMs) {
    for (int i = 1; i <= channels(); ++i) {
        Channel& c = *slot(i);
        if (c.fadeMs > 0) {
            c.fadeElapsed = std::min(c.fadeElapsed + elapsedMs, c.fadeMs);
            c.volume = c.fadeFrom + (c.fadeTo - c.fadeFrom) * (c.fadeElapsed / c.fadeMs);
            if (c.fadeElapsed >= c.fadeMs) c.fadeMs = 0;
            apply(i);
        }
        // Without a device a sound lasts no time at all, unless it repeats without end.
        const bool ended = device_ ? Mix_Playing(i - 1) == 0 : !c.endless;
        if (c.active && ended) finish(i, true);
    }
    auto due = std::move(completions_);
    completions_.clear();
    for (std::size_t i = 0; i < due.size(); ++i) {
        try {
            due[i].first(due[i].second);
        } catch (...) {
            // The completions after a failing one still run, first thing at the next pump.
            completions_.insert(completions_.begin(), std::make_move_iterator(due.begin() + std::ptrdiff_t(i) + 1),
                                std::make_move_iterator(due.end()));
            throw;
        }
    }
}

}  // namespace ost::platform
