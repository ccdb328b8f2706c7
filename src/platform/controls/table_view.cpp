/*
 * Stacks rows from top to bottom, storing each row's top edge, and gives display groups only to
 * rows near the viewport. Inserting, deleting and clearing end in `setScrollHeight`, and a change
 * of extent or scroll position comes back through `contentMoved` to `layoutRows`, which makes or
 * removes groups. Row numbers are 1-based in calls and shift when rows are deleted, so a touch
 * looks its row up by group. `rowTouch_` holds the one touch pressing a row, from press to
 * release, cancellation or removal of that row.
 */
#include "platform/controls/table_view.hpp"

#include <algorithm>

#include "platform/controls/button.hpp"
#include "platform/display/shapes.hpp"

namespace ost::platform {

namespace {

constexpr double kLineHeight = 1;
const Color kCategoryColor{0.55f, 0.12f, 0.1f, 1};

}  // namespace

std::string_view phaseName(RowTouchPhase phase) {
    switch (phase) {
        case RowTouchPhase::Press:
            return "press";
        case RowTouchPhase::Release:
            return "release";
        case RowTouchPhase::Cancelled:
            return "cancelled";
    }
    return "";
}

TableView::TableView(Stage& stage, TableViewOptions options)
    : ScrollView(stage, options.scroll), options_(std::move(options)) {
    // Fixes the extent from the start: measured from the content, it would cover only the rows
    // that have groups.
    setScrollHeight(0);
}

void TableView::insertRow(TableRowOptions row) {
    if (!row.rowColor) row.rowColor = row.isCategory ? kCategoryColor : Color{1, 1, 1, 1};
    // Rows of heights 80 and 50 get tops 0 and 80, and the extent becomes 130.
    const double top = rows_.empty() ? 0 : rows_.back().top + rows_.back().options.rowHeight;
    rows_.push_back(Row{row, top, {}});
    setScrollHeight(top + row.rowHeight);
}

void TableView::deleteRow(int index) {
    if (index < 1 || index > numRows()) return;
    unrender(rows_[std::size_t(index - 1)]);
    rows_.erase(rows_.begin() + (index - 1));
    relayoutFrom(index);
}

void TableView::deleteAllRows() {
    for (auto& row : rows_) unrender(row);
    rows_.clear();
    setScrollHeight(0);
}

void TableView::reloadData() {
    for (auto& row : rows_) unrender(row);
    layoutRows();
}

void TableView::scrollToIndex(int index, double time, std::function<void()> onComplete) {
    if (index < 1 || index > numRows()) return;
    // Content positions fall as the view scrolls down: without padding, a row whose top is 160 is
    // reached at y = -160.
    scrollToPosition({.y = limits().yMax - rowTop(index), .time = time, .onComplete = std::move(onComplete)});
}

Ref<Group> TableView::rowAt(int index) const {
    if (index < 1 || index > numRows()) return {};
    return rows_[std::size_t(index - 1)].group;
}

int TableView::renderedRows() const {
    return int(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.group.exists(); }));
}

double TableView::rowTop(int index) const {
    if (index < 1 || index > numRows()) return 0;
    return rows_[std::size_t(index - 1)].top;
}

void TableView::contentMoved() { layoutRows(); }

// Expects the row already erased, so `index` names the one that followed it. With heights 80, 50,
// 60, deleting row 2 moves the last top from 130 to 80 and the extent to 140.
void TableView::relayoutFrom(int index) {
    double top = index > 1 ? rows_[std::size_t(index - 2)].top + rows_[std::size_t(index - 2)].options.rowHeight : 0;
    for (std::size_t i = std::size_t(index - 1); i < rows_.size(); ++i) {
        rows_[i].top = top;
        if (auto* g = rows_[i].group.get()) g->y = top;
        top += rows_[i].options.rowHeight;
    }
    setScrollHeight(top);
}

void TableView::layoutRows() {
    if (laying_ || !exists()) return;  // rendering may insert into the content, which lays out again
    laying_ = true;
    const double viewTop = -getContentPosition().y - kRowPreload;
    const double viewBottom = -getContentPosition().y + viewSize().height + kRowPreload;
    // Size and existence are tested again on each pass because `onRowRender` runs inside the loop
    // and may change either.
    for (std::size_t i = 0; i < rows_.size() && exists(); ++i) {
        Row& row = rows_[i];
        // At position -500 with a view 400 high, the range is 400 to 1000; a row ending exactly at
        // 400 stays unrendered.
        const bool near = row.top < viewBottom && row.top + row.options.rowHeight > viewTop;
        if (near && !row.group.exists())
            render(int(i) + 1);
        else if (!near && row.group.exists())
            unrender(row);
    }
    laying_ = false;
}

void TableView::render(int index) {
    Row& row = rows_[std::size_t(index - 1)];
    const double width = viewSize().width, height = row.options.rowHeight;
    auto group = create<Group>(content());
    group->y = row.top;
    auto background = create<Rectangle>(group, width, height);
    // The background must be created first, since `showRowPressed` finds it by its place among the
    // children.
    background->anchorX = background->anchorY = 0;
    background->setFillColor(*row.options.rowColor);
    if (row.options.lineColor) {
        auto line = create<Rectangle>(group, width, kLineHeight);
        line->anchorX = line->anchorY = 0;
        line->y = height - kLineHeight;
        line->setFillColor(*row.options.lineColor);
    }
    if (!row.options.isCategory) {
        Group* raw = group.get();
        // The number is looked up at each touch, as deleting a row above would make a captured one
        // stale.
        group->addTouch([this, raw](const TouchEvent& e) { return onRowTouch(indexOf(raw), e); });
    }
    // Stored before the listener runs, so that `rowAt` already finds the group there.
    row.group = group;
    if (options_.onRowRender)
        options_.onRowRender(TableRowEvent{group, index, width, height, row.options.isCategory, this});
}

void TableView::unrender(Row& row) {
    if (rowTouch_ && row.group && stage().focus(*rowTouch_) == row.group.get()) {
        stage().setFocus(nullptr, *rowTouch_);
        rowTouch_.reset();  // the press ends with its row
    }
    row.group.remove();
    row.group.reset();
}

int TableView::indexOf(const Group* group) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].group.get() == group) return int(i) + 1;
    return 0;
}

bool TableView::onRowTouch(int index, const TouchEvent& e) {
    if (index == 0) return false;
    Row& row = rows_[std::size_t(index - 1)];
    switch (e.phase) {
        case TouchPhase::Began:
            // A second finger, or a touch claimed by the scrolling, is consumed without a press.
            if (rowTouch_ || claimedByTaker(*row.group, e)) return true;
            rowTouch_ = e.id;
            stage().setFocus(row.group.lock(), e.id);
            showRowPressed(row, true);
            report(RowTouchPhase::Press, index, e);
            return true;
        case TouchPhase::Moved:
            if (!rowTouch_ || *rowTouch_ != e.id || !movedPastHandOver(e)) return true;
            // If nobody takes the touch over, the row stays pressed and later moves try again.
            if (!handOverTouch(*row.group, e)) return true;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!rowTouch_ || *rowTouch_ != e.id) return true;
            if (stage().focus(e.id) == row.group.get()) stage().setFocus(nullptr, e.id);
            break;
    }
    // A handed-over touch arrives here with phase Moved, so it reports Cancelled even inside the
    // row.
    rowTouch_.reset();
    showRowPressed(row, false);
    const bool release = e.phase == TouchPhase::Ended && row.group->contentBounds().contains({e.x, e.y});
    report(release ? RowTouchPhase::Release : RowTouchPhase::Cancelled, index, e);
    return true;
}

void TableView::showRowPressed(Row& row, bool pressed) {
    if (!row.group) return;
    auto* background = dynamic_cast<Rectangle*>(row.group->child(1));
    if (background == nullptr) return;
    const Color over = row.options.rowOverColor.value_or(*row.options.rowColor * kPressedTint);
    background->setFillColor(pressed ? over : *row.options.rowColor);
}

void TableView::report(RowTouchPhase phase, int index, const TouchEvent& e) {
    if (!options_.onRowTouch) return;
    // The copy keeps the function alive should the listener destroy the table.
    auto listener = options_.onRowTouch;
    listener(RowTouchEvent{phase, rowAt(index), index, e.x, e.y, this});
}

}  // namespace ost::platform
