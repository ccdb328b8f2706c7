#pragma once
// A pool of reusable image groups keyed by picture path: `newImage` hands out a free entry of the path, or a new
// one; `dispose` hides an entry and frees it for the next call. Entries stay in their pool; removed ones are skipped.

#include <map>
#include <string>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"

namespace ost::toolkit::myWidget {

class PoolImage : public platform::Group {
public:
    explicit PoolImage(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Image> image;
    bool isUsing = false;
    /// Shows another picture; the entry stays in the pool of the path it was made for.
    void url(const std::string& path);
    void dispose();
};

/// The pools of the running program, kept on the stage.
struct ImagePools {
    std::map<std::string, std::vector<platform::Ref<PoolImage>>> byPath;
};

platform::Ref<PoolImage> newImage(const std::string& path);

}  // namespace ost::toolkit::myWidget
