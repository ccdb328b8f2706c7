/*
 * Reuses picture groups instead of building one per request: newImage takes the first free entry
 * in a path's pool. Only visibility and the use flag are reset, so a reused group keeps the
 * position and scale its last holder left.
 */
#include "toolkit/widgets/imagePool.hpp"

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

void PoolImage::url(const std::string& path) {
    image.remove();
    image = platform::create<platform::Image>(*this, path);
}

void PoolImage::dispose() {
    isVisible = false;
    isUsing = false;
}

platform::Ref<PoolImage> newImage(const std::string& path) {
    auto& stage = ui().stage();
    auto& pool = stage.root().state<ImagePools>().byPath[path];
    for (auto& entry : pool)
        if (entry && !entry->isUsing) {
            entry->isVisible = true;
            entry->isUsing = true;
            return entry;
        }
    auto entry = platform::create<PoolImage>(stage);
    entry->name = "poolImage";
    entry->url(path);
    entry->isUsing = true;
    pool.push_back(entry);
    return entry;
}

}  // namespace ost::toolkit::myWidget
