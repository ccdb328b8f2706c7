// The beauties' star row.

#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {
constexpr const char* kStar = "assets/unpack/icon/honor/star1.png";
}

platform::Ref<platform::Group> createStar(const CreateStarOptions& o) {
    auto row = platform::create<platform::Group>(platform::Parent(toolkit::ui().stage()));
    for (int k = 1; k <= o.num; ++k) {
        auto star = frame::newImage(platform::Parent(row), kStar);
        star->xScale = star->yScale = o.scale;
        // Spreads the stars evenly about the row's own x: with num 5 and dis 20 they sit at -40,
        // -20, 0, 20 and 40. A num of 0 or less leaves an empty row.
        star->x = (k - 0.5 - o.num / 2.0) * o.dis;
    }
    row->x = o.x, row->y = o.y;
    return row;
}

}  // namespace ost::gameUI::gameUi
