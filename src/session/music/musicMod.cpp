#include "session/music/musicMod.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/utils/stringUtils.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicTables.hpp"
#include "session/net/netServices.hpp"
#include "session/net/urlTools.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

template <class List>
bool listed(const List& list, std::string_view v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

/// The number before the first "_" of a voice name.
bool leadingNumberIsOne(const std::string& name) {
    std::int64_t n = 0;
    return parseInteger(frame::stringUtils::split(name, "_").front(), n) && n == 1;
}

bool shippedVoice(const std::string& kind, const std::string& name) {
    return (kind == "servant" || kind == "wife") && leadingNumberIsOne(name);
}

}  // namespace

MusicState& MusicMod::state() const { return client().lasting<MusicState>(); }
platform::Audio* MusicMod::audio() const { return sessionHooks(client()).audio; }

bool MusicMod::isVoiceKind(std::string_view kind) { return listed(musicTables::kVoiceKinds, kind); }

bool MusicMod::isSafeName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string MusicMod::voiceLanguage() const {
    const auto* texts = sessionHooks(client()).texts;
    const std::string code = texts && !texts->langCode().empty() ? texts->langCode() : client().settings().language;
    return listed(musicTables::kVoiceLanguages, code) ? code : "en";
}

std::optional<MusicEntry> MusicMod::entryOf(const std::string& kind, const std::string& name) {
    if (kind == "bgm") {
        for (const auto& row : musicTables::kBgm)
            if (row.name == name) return MusicEntry{"assets/music/bgm/" + name + ".mp3", -1, row.channel};
        return std::nullopt;
    }
    if (kind == "common") {
        if (!listed(musicTables::kCommon, name)) return std::nullopt;
        return MusicEntry{"assets/music/common/" + name + ".mp3", 0, std::nullopt};
    }
    if (!isVoiceKind(kind) || !isSafeName(name)) return std::nullopt;
    const std::string vl = voiceLanguage();
    const std::string root = shippedVoice(kind, name) ? "assets/music/" : "vocal_music/";
    return MusicEntry{root + vl + "/" + kind + "/" + name + ".mp3", 0, std::nullopt};
}

double MusicMod::archiveVolume(const char* key) { return mod<ArchiveMod>().get<double>(key).value_or(1); }

platform::SoundPtr MusicMod::getMusicHandle(const std::string& kind, const std::string& name, const MusicEntry& entry) {
    auto& loaded = state().loadedMusicHandle;
    const std::string key = kind + name;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto* out = audio();
    if (!out) return nullptr;
    const bool documents = isVoiceKind(kind) && !shippedVoice(kind, name);
    std::string path = entry.data;
    auto base = documents ? platform::BaseDir::Documents : platform::BaseDir::Resource;
    std::string patchName = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
    std::replace(patchName.begin(), patchName.end(), '/', '.');
    if (auto patch = client().loaderMod().musicLoader(patchName)) {
        path = std::string(frame::PatchLoader::kDirName) + patch->hash;
        base = platform::BaseDir::Documents;
    }
    auto sound = entry.channel ? out->loadStream(path, base) : out->loadSound(path, base);
    if (sound) loaded[key] = sound;
    return sound;
}

std::optional<int> MusicMod::play(SoundRequest request) {
    const auto entry = entryOf(request.kind, request.name);
    if (!entry) {
        // The game stays silent; whoever watches for missing sounds hears of a name that has no entry.
        if (auto* out = audio(); out && !isVoiceKind(request.kind))
            out->reportMissing(request.kind + " " + request.name);
        return std::nullopt;
    }
    const bool voice = isVoiceKind(request.kind);
    if (voice) {
        const auto& langs = sessionHooks(client()).getSwitchLanguage;
        const auto selectable = langs ? langs() : std::vector<std::string>{};
        const auto* texts = sessionHooks(client()).texts;
        const std::string code = texts && !texts->langCode().empty() ? texts->langCode() : client().settings().language;
        if (!listed(selectable, code)) return std::nullopt;
    }
    if (request.kind == "bgm") {
        const auto& last = state().lastMusic;
        if (!last.empty() && last.back().second == request.name) return std::nullopt;
        if (archiveVolume("nonVocalVolume") == 0) return std::nullopt;
    }
    auto* out = audio();
    const auto sound = getMusicHandle(request.kind, request.name, *entry);
    if (!sound || !out) {
        if (voice && out) fetchVoice(std::move(request), {});
        return 0;
    }
    if (request.kind == "bgm") {
        playBgm(request, *entry, sound);
        return *entry->channel;
    }
    int channel = request.channel.value_or(0);
    if (voice && !request.channel) {
        out->stop(vocalChannel);
        channel = vocalChannel;
    }
    const int used =
        out->play(sound, {.channel = channel, .loops = entry->loopCount, .onComplete = request.onComplete});
    const double ceiling = voice ? archiveVolume("vocalVolume") : archiveVolume("nonVocalVolume");
    if (used) out->setVolume(used, std::min(ceiling, request.volume));
    return used;
}

void MusicMod::playBgm(const SoundRequest& request, const MusicEntry& entry, const platform::SoundPtr& sound) {
    auto* out = audio();
    auto& last = state().lastMusic;
    const int channel = *entry.channel;
    fadeBgm(std::nullopt);
    out->stop(channel);
    out->play(sound, {.channel = channel, .loops = entry.loopCount});
    out->setVolume(channel, 0);
    const double target = std::min({request.volume, archiveVolume("nonVocalVolume"), bgmVolume});
    out->fade(channel, target, bgmFadeTime);
    if (last.size() >= 2) {
        const auto older = entryOf(last.front().first, last.front().second);
        if (older && older->channel && *older->channel != channel) out->stop(*older->channel);
        last.erase(last.begin());
    }
    last.emplace_back(request.kind, request.name);
}

void MusicMod::fadeBgm(std::optional<double> volume) {
    auto* out = audio();
    const auto& last = state().lastMusic;
    if (!out || last.empty()) return;
    const auto entry = entryOf(last.back().first, last.back().second);
    if (!entry || !entry->channel) return;
    const double target = std::min({volume.value_or(0), bgmVolume, archiveVolume("nonVocalVolume")});
    out->fade(*entry->channel, target, bgmFadeTime);
}

void MusicMod::stop(bool keepBgm, bool restart) {
    auto* out = audio();
    auto& last = state().lastMusic;
    if (!out) return;
    if (!keepBgm) {
        out->stop();
        last.clear();
        return;
    }
    if (restart) {
        out->stop();
        if (last.empty()) return;
        const auto older = last.front();
        play(SoundRequest{.kind = older.first, .name = older.second});
        return;
    }
    if (last.empty()) return out->stop();
    const auto current = entryOf(last.back().first, last.back().second);
    for (int ch = 1; ch <= out->channels(); ++ch)
        if (!current || current->channel != ch) out->stop(ch);
}

void MusicMod::stopVoice() {
    if (auto* out = audio()) out->stop(vocalChannel);
}

void MusicMod::playChildVoice(const std::string& age, const std::string& sex) {
    const std::string who = sex == "1" ? "boy" : sex == "0" ? "girl" : sex;
    std::string name;
    if (age == "baby") name = "baby_normal";
    if (age == "minor") name = who + "_10_years_old";
    if (age == "adult") name = who + "_16_years_old";
    if (age == "rank_up") name = who + "_rank_up";
    if (name.empty()) return;
    play(SoundRequest{.kind = "child", .name = name});  // an unsafe sex makes an unsafe name, which plays nothing
}

void MusicMod::playRandomVoice(const std::string& kind, std::int64_t id) { playVoice(kind, id, false); }
void MusicMod::playSpecialVoice(const std::string& kind, std::int64_t id) { playVoice(kind, id, true); }

void MusicMod::playVoice(const std::string& kind, std::int64_t id, bool special) {
    const char* table = kind == "servant" ? "TcCounsellor" : kind == "wife" ? "TcBeauty" : nullptr;
    if (!table) return;
    const char* idField = kind == "servant" ? "CounsellorId" : "BeautyId";
    auto& data = mod<DataMod>();
    const auto rows = data.filterTcData(table, json::object{{idField, id}}, true);
    if (rows.empty()) return;
    const auto* row = data.getTcData(table).rows[rows.front()].if_object();
    const auto* list = row ? row->if_contains("Voice" + voiceLanguage()) : nullptr;
    const auto voices = list ? fromJson<std::vector<std::int64_t>>(*list) : std::vector<std::int64_t>{};
    std::int64_t pick = 0;
    if (special) {
        if (voices.size() < 4) return;
        pick = voices[3];
    } else {
        std::vector<std::int64_t> candidates;
        for (std::size_t i = 0; i < voices.size() && i < 3; ++i)
            if (voices[i] != 0) candidates.push_back(voices[i]);
        if (candidates.empty()) return;
        const auto& random = sessionHooks(client()).random;
        pick = candidates[random ? random(candidates.size()) % candidates.size() : 0];
    }
    play(SoundRequest{.kind = kind, .name = std::to_string(id) + "_" + std::to_string(pick)});
}

void MusicMod::setDownloadUrl(std::string url) { state().downloadUrl = std::move(url); }
const std::string& MusicMod::getDownloadUrl() const { return state().downloadUrl; }

bool MusicMod::getOpen() {
    auto& s = state();
    if (!s.open) s.open = archiveVolume("volume") == 1;
    return *s.open;
}

void MusicMod::setOpen(bool on) {
    state().open = on;
    if (auto* out = audio()) out->setMasterVolume(on ? 1 : 0);
    mod<ArchiveMod>().set("volume", on ? 1 : 0);
}

void MusicMod::setVolume(std::string_view key, double value) {
    if (key == "vocalVolume" || key == "nonVocalVolume") mod<ArchiveMod>().set(key, value);
}

std::optional<double> MusicMod::getVolume(std::string_view key) {
    if (key != "vocalVolume" && key != "nonVocalVolume") return std::nullopt;
    return mod<ArchiveMod>().get<double>(key);
}

void MusicMod::dispose(const platform::SoundPtr& handle) {
    auto& loaded = state().loadedMusicHandle;
    if (!handle) return loaded.clear();
    for (auto it = loaded.begin(); it != loaded.end();) it = it->second == handle ? loaded.erase(it) : std::next(it);
}

}  // namespace ost::session
