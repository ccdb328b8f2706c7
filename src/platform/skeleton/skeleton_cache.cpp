/*
 * Shares decoded skeleton data by path and counts its users, and builds the loaders that feed it.
 * `readSkeletonData` tries the cache, then the given text, then the file, and stores what it
 * decoded. Each successful read adds one use, which the caller gives back with
 * `removeSkeletonData`.
 */
#include "platform/skeleton/skeleton_cache.hpp"

namespace ost::platform {

std::shared_ptr<SkeletonData> SkeletonCache::getSkeletonData(const std::string& path) {
    const auto it = dataCache_.find(path);
    if (it == dataCache_.end()) return nullptr;
    // A lookup counts as a use, so even a caller that only peeks has to release it.
    ++it->second.count;
    return it->second.data;
}

void SkeletonCache::setSkeletonData(const std::string& path, std::shared_ptr<SkeletonData> data) {
    // Replacing an entry restarts its count at 1, whatever it was before.
    dataCache_.insert_or_assign(path, Entry{std::move(data), 1});
}

void SkeletonCache::removeSkeletonData(const std::string& path) {
    const auto it = dataCache_.find(path);
    // Erasing drops only the cache's own reference; anyone still holding the shared pointer keeps
    // the data.
    if (it != dataCache_.end() && --it->second.count <= 0) dataCache_.erase(it);
}

int SkeletonCache::count(const std::string& path) const {
    const auto it = dataCache_.find(path);
    return it == dataCache_.end() ? 0 : it->second.count;
}

std::shared_ptr<SkeletonData> SkeletonCache::readSkeletonData(const SkeletonSource& source) {
    // The path alone is the key: a hit returns the data as first decoded, whatever scale, atlas or
    // text this source carries.
    if (auto hit = getSkeletonData(source.jsonPath)) return hit;
    std::optional<json::value> document;
    if (source.jsonText) document = parseJson(*source.jsonText);
    // Text and binary reads are the same on this system, so one read of the file serves both tries.
    const std::optional<std::string> file =
        document ? std::nullopt : folders_->read(source.jsonPath, source.jsonFolder);
    // The file is the fallback both when no text was given and when the text did not parse.
    if (!document && file) document = parseJson(*file);
    if (!document) {
        const bool exists = file.has_value();
        throw SkeletonError("Invalid JSON: " + source.jsonPath +
                            (source.jsonFolder == BaseDir::Documents ? "notinpack" : "inpack") +
                            (exists ? "exist" : "not exist"));
    }
    // The entry is made only once everything has decoded: a failure must not leave empty data behind.
    auto data = readSkeletonJson(*document, source.atlas ? source.atlas() : nullptr, source.scale);
    setSkeletonData(source.jsonPath, data);
    return data;
}

std::shared_ptr<SkeletonData> SkeletonCache::readSkeletonDataFile(SkeletonSource source) {
    // `source` is a by-value copy, so the caller's text is untouched. A cached entry still wins
    // over the file.
    source.jsonText.reset();
    return readSkeletonData(source);
}

std::shared_ptr<TextureAtlas> readAtlasFile(const Folders& folders, const std::string& path, BaseDir folder,
                                            const PageLoader& loadPage) {
    const auto text = folders.read(path, folder);
    if (!text) throw SkeletonError("atlas not found: " + path);
    return TextureAtlas::parse(*text, loadPage);
}

PageLoader pagesIn(TextureSource& textures, std::string prefix, BaseDir folder) {
    // `textures` is captured by reference and must outlive the loader, while the prefix is owned
    // by it. The prefix is joined as it stands, so it needs its own trailing separator.
    return [&textures, prefix = std::move(prefix), folder](const std::string& page) {
        return textures.load(prefix + page, folder);
    };
}

}  // namespace ost::platform
