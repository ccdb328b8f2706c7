/*
 * Builds a sideways-locked platform table of equal transparent rows, plus an object shown in place
 * of rows when the list is empty. The caller's rowRender and rowTouch are copied into the table's
 * own callbacks, so they outlive the options. Both objects get the same parent, the stage when
 * none is given, and are returned together.
 */
#include "toolkit/widgets/tableView.hpp"

#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::toolkit::myWidget {

namespace {
constexpr double kTipsSize = 30;
}

TableViewList newTableView(TableViewListOptions o) {
    Ui& u = ui();
    const platform::Parent where = o.parent ? platform::Parent(o.parent) : platform::Parent(u.stage());
    // The scroll bar test asks only whether the option was given: a contained false shows the bar
    // just as true does.
    platform::TableViewOptions t{.scroll = {.left = o.left,
                                            .top = o.top,
                                            .width = o.width,
                                            .height = o.height,
                                            .horizontalScrollDisabled = true,
                                            .isLocked = o.isLocked,
                                            .hideBackground = true,
                                            .hideScrollBar = !o.scrollBarOptions},
                                 .onRowRender =
                                     [render = o.rowRender](const platform::TableRowEvent& e) {
                                         // Without a renderer, or when it returns an empty handle,
                                         // the row stays blank.
                                         if (!render) return;
                                         if (auto content = render(e.index).lock()) e.row->insert(content);
                                     },
                                 .onRowTouch =
                                     [touch = o.rowTouch](const platform::RowTouchEvent& e) {
                                         if (touch) touch(e.phase, e.index);
                                     }};
    TableViewList list;
    list.view = platform::create<platform::TableView>(where, std::move(t));
    // x and y are applied after creation, so they override the position that left and top gave.
    if (o.x) list.view->x = *o.x;
    if (o.y) list.view->y = *o.y;
    for (int i = 0; i < o.rowNumber; ++i)
        list.view->insertRow({.rowHeight = o.rowHeight,
                              .rowColor = Color{0, 0, 0, 0},
                              .rowOverColor = o.overColor,
                              .lineColor = std::nullopt});
    if (o.tips)
        list.tips = o.tips();
    else
        list.tips = common::createText(where, o.tipsText.value_or(std::string(kNoContent)), u.SCREEN_W() / 2,
                                       o.height / 2, kTipsSize);
    // Decided once from the starting row count; rows inserted later do not hide the object.
    list.tips->isVisible = o.rowNumber == 0;
    return list;
}

}  // namespace ost::toolkit::myWidget
