// Recorded voices that are not shipped: fetched from the voice server on first use into the documents folder, and
// the opening story's voices fetched ahead while a new role is made.
#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netServices.hpp"
#include "session/net/urlTools.hpp"

namespace ost::session {

namespace {

constexpr std::int64_t kVoiceTimeoutMs = 30000;

/// A sound named in a story line: one record or a list of them.
struct StorySound {
    std::string kind, name;
};
JSON_FIELDS(StorySound, kind, name)

std::vector<StorySound> soundsOf(const json::value& music) {
    if (music.is_array()) return fromJson<std::vector<StorySound>>(music);
    return {fromJson<StorySound>(music)};
}

}  // namespace

void MusicMod::fetchVoice(SoundRequest request, FetchOptions options) {
    if (!isVoiceKind(request.kind) || !isSafeName(request.name)) {
        if (options.onFail) options.onFail();
        return;
    }
    const auto& files = client().files();
    const std::string vl = voiceLanguage();
    std::string dir;
    for (const std::string& level : {std::string("vocal_music"), vl, request.kind}) {
        dir += (dir.empty() ? "" : "/") + level;
        if (!files.isDirExist(dir)) files.createDir(dir);
    }
    const std::string path = dir + "/" + request.name + ".mp3";
    if (files.isFileExist(path)) return;  // already here: nothing to play or report

    platform::HttpRequest get;
    get.url = mod<UrlTools>().musicUrl() + path;
    get.timeoutMs = kVoiceTimeoutMs;
    get.saveTo = platform::HttpSaveTo{path, platform::BaseDir::Documents};
    auto done = [this, request = std::move(request), options = std::move(options),
                 path](const platform::HttpResponse& response) mutable {
        const auto& fs = client().files();
        // Only a whole 200 answer is a voice; anything else (an error page, a partial body) must not stay as one.
        if (!response.ok() || response.status != 200) {
            if (response.ok()) fs.deteleFile(path);
            if (options.onFail) options.onFail();
            return;
        }
        if (!fs.isFileExist(path)) {
            if (options.onFail) options.onFail();
            return;
        }
        if (options.playWhenDone) play(std::move(request));
        if (options.onDone) options.onDone();
    };
    netServices(client()).http.request(std::move(get),
                                       Callback<const platform::HttpResponse&>(std::move(done), owner()));
}

void MusicMod::downloadNewbieVoice() {
    if (!client().data().read("tables/TcStoryInterlude.json")) return;  // no opening story is shipped
    if (!client().provided<NetServices>()) return;                      // a client without a network fetches nothing
    auto voices = std::make_shared<std::vector<std::pair<std::string, std::string>>>();
    for (const auto& entry : mod<DataMod>().getTcData("TcStoryInterlude").rows) {
        const auto* story = entry.if_object();
        const auto* dialog = story ? story->if_contains("dialog") : nullptr;
        if (!dialog || !dialog->is_array()) continue;
        for (const auto& line : dialog->get_array()) {
            const auto* music = line.is_object() ? line.get_object().if_contains("music") : nullptr;
            if (!music) continue;
            for (const auto& sound : soundsOf(*music))
                if (sound.kind == "tutorial" || sound.kind == "other_npc") voices->emplace_back(sound.kind, sound.name);
        }
    }
    fetchNext(voices, 0);
}

void MusicMod::fetchNext(std::shared_ptr<std::vector<std::pair<std::string, std::string>>> list, std::size_t index) {
    if (index >= list->size()) return;
    const auto& [kind, name] = (*list)[index];
    auto next = [this, list, index] { fetchNext(list, index + 1); };
    fetchVoice(SoundRequest{.kind = kind, .name = name}, {.playWhenDone = false, .onDone = next, .onFail = next});
}

}  // namespace ost::session
