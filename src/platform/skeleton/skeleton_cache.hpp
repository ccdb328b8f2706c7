#pragma once
// The shared skeleton-data cache: every view of one skeleton file shares one parsed copy (with its atlas pages), and
// the copy is dropped when the last view releases it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/texture_source.hpp"
#include "platform/files/folders.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace ost::platform {

/// Where a view's skeleton comes from.
struct SkeletonSource {
    std::string jsonPath;  ///< the cache key, exactly as given, and the file read from `jsonFolder`
    BaseDir jsonFolder = BaseDir::Resource;
    std::optional<std::string> jsonText;  ///< text the caller already holds; the file is read when it does not decode
    double scale = 1;                     ///< used only by the read that parses the file
    /// Builds the atlas; called only when the data is not cached yet.
    std::function<std::shared_ptr<TextureAtlas>()> atlas;
};

class SkeletonCache {
public:
    explicit SkeletonCache(const Folders& folders) : folders_(&folders) {}

    /// The cached data, or null. A hit adds a holder.
    std::shared_ptr<SkeletonData> getSkeletonData(const std::string& path);
    /// Stores data under `path` with one holder, replacing any entry there.
    void setSkeletonData(const std::string& path, std::shared_ptr<SkeletonData> data);
    /// Removes a holder; the entry goes with the last. A path without an entry is ignored.
    void removeSkeletonData(const std::string& path);
    /// How many holders share the entry; 0 when there is none.
    int count(const std::string& path) const;

    /// The data of `source`, shared when cached (a holder is added), else parsed and cached with one holder.
    /// Throws SkeletonError: "Invalid JSON: " + path + "inpack" or "notinpack" (the documents folder) + "exist" or
    /// "not exist" when neither the given text nor the file decodes, and the reader's own errors for data that is not
    /// a skeleton. A failed read leaves nothing in the cache, so the next read tries again.
    std::shared_ptr<SkeletonData> readSkeletonData(const SkeletonSource& source);
    /// The same, from the file alone (any text in `source` is not used).
    std::shared_ptr<SkeletonData> readSkeletonDataFile(SkeletonSource source);

private:
    struct Entry {
        std::shared_ptr<SkeletonData> data;
        int count = 1;
    };
    const Folders* folders_;
    std::map<std::string, Entry> dataCache_;
};

/// Reads an atlas file; its pages load through `loadPage`. Throws SkeletonError when the file is missing.
std::shared_ptr<TextureAtlas> readAtlasFile(const Folders& folders, const std::string& path, BaseDir folder,
                                            const PageLoader& loadPage);

/// A page loader that takes page pictures from `prefix` + page name in `folder` ("assets/skeleton/", say).
PageLoader pagesIn(TextureSource& textures, std::string prefix, BaseDir folder);

}  // namespace ost::platform
