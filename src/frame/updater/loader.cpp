#include "frame/updater/loader.hpp"

namespace ost::frame {

namespace {
template <class Map>
const typename Map::mapped_type* find(const Map& map, std::string_view key) {
    auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

std::optional<std::string> PatchLoader::deciphered(const std::string& bytes) const {
    if (!files_.decrypt) return bytes;
    return files_.decrypt(bytes);
}

std::optional<std::string> PatchLoader::dataModule(std::string_view name) const {
    const auto* bytes = find(files_.script, name);
    if (!bytes) return std::nullopt;
    auto text = deciphered(*bytes);
    if (!text || !parseJson(*text)) return std::nullopt;
    return text;
}

std::optional<std::string> PatchLoader::atlasLoader(std::string_view name) const {
    const auto* bytes = find(files_.atlas, name);
    return bytes ? deciphered(*bytes) : std::nullopt;
}

std::optional<PatchedBytes> PatchLoader::jsonLoader(std::string_view name) const {
    const auto* bytes = find(files_.json, name);
    const auto* hash = find(files_.jsonName, name);
    if (!bytes || !hash) return std::nullopt;
    auto text = deciphered(*bytes);
    if (!text) return std::nullopt;
    return PatchedBytes{std::move(*text), *hash};
}

std::optional<PatchedBytes> PatchLoader::musicLoader(std::string_view name) const {
    const auto* bytes = find(files_.musical, name);
    const auto* hash = find(files_.musicName, name);
    if (!bytes || !hash) return std::nullopt;
    return PatchedBytes{*bytes, *hash};
}

std::optional<std::string> PatchLoader::imageLoader(std::string_view path) const {
    const auto* hash = find(files_.image, path);
    return hash ? std::optional<std::string>(*hash) : std::nullopt;
}

std::map<std::string, json::value> PatchLoader::configLoader() {
    auto copy = std::move(files_.config);
    files_.config.clear();
    return copy;
}

}  // namespace ost::frame
