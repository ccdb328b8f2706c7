#pragma once
// The list table: the platform's table view with transparent rows, a pressed-row shade and an empty-list text.

#include <functional>
#include <optional>
#include <string>

#include "platform/controls/table_view.hpp"
#include "platform/display/object.hpp"

namespace ost::toolkit::myWidget {

struct TableViewListOptions {
    platform::Ref<platform::Group> parent;
    std::optional<double> x, y;
    double top = 0, left = 0, width = 0, height = 0;
    double rowHeight = 130;
    int rowNumber = 0;
    bool isLocked = false;
    /// The scroll bar shows only when these are given.
    std::optional<bool> scrollBarOptions;
    std::function<platform::Ref<platform::Object>(int index)> rowRender;
    std::function<void(platform::RowTouchPhase phase, int index)> rowTouch;
    Color overColor{0, 0, 0, 0.1f};
    /// Builds the empty-list object; absent: a text of `tipsText`.
    std::function<platform::Ref<platform::Object>()> tips;
    std::optional<std::string> tipsText;  ///< absent: "暂无相关内容"
};

struct TableViewList {
    platform::Ref<platform::TableView> view;
    /// Outside the table view; visible only when there are no rows.
    platform::Ref<platform::Object> tips;
    bool takeFocus(const platform::TouchEvent& e) const { return view && view->takeFocus(e); }
};

TableViewList newTableView(TableViewListOptions options);

}  // namespace ost::toolkit::myWidget
