#pragma once
// A texture atlas: page pictures and the named rectangles (regions) cut from them, read from the atlas text format
// described in docs/skeleton-format.md.
//
// Page names come from files that may have been downloaded, so a name that is absolute or that climbs with ".." is
// refused before anything is loaded.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.hpp"

namespace ost::platform {

/// A fault in skeleton or atlas data (a bad line, a name that is not there, a refused page name).
class SkeletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AtlasPage {
    std::string name;
    int width = 0, height = 0;  ///< pixels, as the atlas states them
    TexturePtr texture;         ///< null when the picture is absent: its regions draw nothing
};

struct AtlasRegion {
    std::string name;
    const AtlasPage* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  ///< pixels within the page, y down
    float u = 0, v = 0, u2 = 0, v2 = 0;       ///< the same rectangle in 0..1 texture units
};

/// Gives the texture of a page by its name as written in the atlas (already checked).
using PageLoader = std::function<TexturePtr(const std::string& pageName)>;

/// Whether a page name may be joined to a folder: not empty, not absolute, no ".." part, no NUL.
bool isSafePageName(std::string_view name);

class TextureAtlas {
public:
    /// Parses atlas text and loads every page through `loadPage`. Throws SkeletonError naming the line at fault.
    static std::shared_ptr<TextureAtlas> parse(std::string_view text, const PageLoader& loadPage);

    /// The region called `name`, or null.
    const AtlasRegion* findRegion(std::string_view name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& pages() const { return pages_; }

private:
    // Pages and regions live behind pointers so that references to them stay valid while the atlas grows.
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::vector<std::unique_ptr<AtlasRegion>> regions_;
    std::unordered_map<std::string, const AtlasRegion*> byName_;
};

}  // namespace ost::platform
