// What the strip, the board and the award banner of the main task draw alike: the numbered title and the icon row.

#include "scene/mainTask/mainTaskDialog.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::scene::placeMap::mainTaskDialog {

std::string numberedTitle(std::int64_t index, const std::string& name) {
    return toolkit::langFill("Public_Title_Type", frame::TextArgMap{{"index", index}, {"str", name}});
}

platform::Ref<platform::Group> iconRow(
    platform::Group& parent, const std::vector<gameUI::gameUi::IconItem>& items, double scale,
    const std::function<void(const platform::Ref<gameUI::gameUi::ItemIcon>&, int, double)>& each) {
    auto row = platform::create<platform::Group>(platform::Parent(parent));
    double x = 0;
    int i = 0;
    for (const auto& item : items) {
        auto icon = gameUI::gameUi::getItemImage({.item = item, .isShowNum = true});
        row->insert(icon.lock());
        icon->xScale = icon->yScale = scale;
        icon->x = x;
        if (each) each(icon, i, x);
        x += kAwardGap;
        ++i;
    }
    row->x = -(x - kAwardGap) / 2;
    return row;
}

}  // namespace ost::scene::placeMap::mainTaskDialog
