#pragma once
// The table view: a vertical scroll view of rows that exist only while they are on view.
//
// Rows are declared with their height and colours; a row's display group is made (and `onRowRender` asked to fill it)
// when it comes within `kRowPreload` of the viewport, and removed again once it lies farther away, so a list of a
// thousand rows holds only the few that can be seen. Code keeps its own data by row index and may hold a row's group
// only while it is rendered (`rowAt`).
//
// A touch on a row shows its over colour and reports "press"; lifting over the row reports "release", and a touch
// that moves hands itself over to the table's scrolling and reports "cancelled". Category rows take no touches.

#include <functional>
#include <optional>
#include <vector>

#include "platform/controls/scroll_view.hpp"

namespace ost::platform {

/// Rows this far (content units) above or below the viewport are made before they come into view.
inline constexpr double kRowPreload = 100;

struct TableRowOptions {
    double rowHeight = 80;
    bool isCategory = false;
    std::optional<Color> rowColor;      ///< absent: white, or deep red for a category
    std::optional<Color> rowOverColor;  ///< absent: the row colour darkened
    std::optional<Color> lineColor = Color{0.8f, 0.78f, 0.72f, 1};
};

class TableView;

struct TableRowEvent {
    Ref<Group> row;  ///< the row's group: origin at its top-left corner, `width` x `height`
    int index = 0;   ///< 1-based
    double width = 0, height = 0;
    bool isCategory = false;
    TableView* target = nullptr;  ///< valid during the call only
};

enum class RowTouchPhase { Press, Release, Cancelled };
/// "press", "release", "cancelled".
std::string_view phaseName(RowTouchPhase phase);

struct RowTouchEvent {
    RowTouchPhase phase = RowTouchPhase::Press;
    Ref<Group> row;
    int index = 0;
    double x = 0, y = 0;  ///< the finger, in content coordinates
    TableView* target = nullptr;
};

struct TableViewOptions {
    ScrollViewOptions scroll{.horizontalScrollDisabled = true};
    std::function<void(const TableRowEvent&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
};

class TableView : public ScrollView {
public:
    explicit TableView(Stage& stage) : TableView(stage, TableViewOptions{}) {}
    TableView(Stage& stage, TableViewOptions options);

    /// Appends a row (rendered at once when it is within reach of the view).
    void insertRow(TableRowOptions row = {});
    /// Removes the 1-based row; the rows below move up. Out of range: nothing.
    void deleteRow(int index);
    void deleteAllRows();
    /// Renders every row on view afresh (after the data behind them changed).
    void reloadData();
    /// Scrolls so that the row's top edge meets the view's top (or as near as the ends allow).
    void scrollToIndex(int index, double time = 400, std::function<void()> onComplete = {});

    int numRows() const { return int(rows_.size()); }
    /// The 1-based row's group while it is rendered, else an empty Ref.
    Ref<Group> rowAt(int index) const;
    /// How many rows have a group now.
    int renderedRows() const;
    /// The row's top edge in the content.
    double rowTop(int index) const;

protected:
    void contentMoved() override;

private:
    struct Row {
        TableRowOptions options;
        double top = 0;
        Ref<Group> group;
    };
    void layoutRows();
    void render(int index);
    void unrender(Row& row);
    void relayoutFrom(int index);
    bool onRowTouch(int index, const TouchEvent& e);
    void showRowPressed(Row& row, bool pressed);
    void report(RowTouchPhase phase, int index, const TouchEvent& e);
    int indexOf(const Group* group) const;

    TableViewOptions options_;
    std::vector<Row> rows_;
    std::optional<std::int64_t> rowTouch_;
    bool laying_ = false;
};

}  // namespace ost::platform
