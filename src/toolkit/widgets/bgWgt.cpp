/*
 * Lays the images end to end from x 0, then anchors the finished group, so the caller's anchor
 * applies to the whole picture.
 */
#include "toolkit/widgets/bgWgt.hpp"

#include "platform/display/image.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::bgWgt {

platform::Ref<platform::Group> createBigBg(const BigBgOptions& o) {
    auto group = platform::create<platform::Group>(ui().stage());
    group->name = "bigBg";
    double left = 0;
    for (const auto& path : o.tBgPath) {
        auto img = platform::create<platform::Image>(group, path);
        common::setAnchor(*img, 0, 0.5);
        // Widths of 100, 200 and 50 give x 0, 100 and 300.
        img->x = left;
        left += img->width();
    }
    common::setAnchor(*group, o.anchorX, o.anchorY, true);
    return group;
}

}  // namespace ost::toolkit::bgWgt
