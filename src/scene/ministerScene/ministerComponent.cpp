/*
 * Builds a centred row of star pictures and wraps the toolkit's language lookup, with and without
 * placeholders, so that minister screens get their texts and attribute keys in one way.
 */
#include "scene/ministerScene/ministerComponent.hpp"

#include "frame/reLib.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene {

namespace {
constexpr const char* kStar = "assets/unpack/other/star.png";
constexpr std::string_view kAttributeKeys[] = {"Public_Force", "Public_Intelligence", "Public_Politic", "Public_Charm"};
}  // namespace

platform::Ref<platform::Group> createStar(const StarOptions& o) {
    auto group = platform::create<platform::Group>(toolkit::ui().stage());
    for (int k = 1; k <= o.num; ++k) {
        auto star = frame::newImage(platform::Parent(group), kStar);
        star->xScale = star->yScale = o.scale;
        // Three stars 24 apart land at -24, 0 and 24; two land at -12 and 12.
        star->x = (k - 0.5 - o.num / 2.0) * o.dis;
    }
    group->x = o.x, group->y = o.y;
    return group;
}

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

std::string trFill(std::string_view key, const frame::TextArgs& args) {
    return frame::sharpReplace(tr(key), args, toolkit::ui().langCode());
}

std::string_view attributeKey(std::int64_t index) {
    // Indices are 1-based, so 1 reads slot 0.
    return index >= 1 && index <= 4 ? kAttributeKeys[index - 1] : std::string_view();
}

}  // namespace ost::scene::ministerScene
