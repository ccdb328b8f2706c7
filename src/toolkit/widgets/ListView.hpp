#pragma once
// The accordion lists: a vertical scroll view of rows that the screen has built and placed, each with an optional sub
// item (a detail panel) that opens below its row while the rows beneath slide down by its height. At most one sub
// item is open; opening another closes the open one first. Rows are never recycled.
//
// `ListView` moves the rows by the sub item's height plus `difY` and blocks touches while it animates; `ListView1`
// (ListView1.hpp) has fixed times and re-lays the rows on a fixed pitch when a lower row opens below the open one.
//
// A row may lack its sub item: such a row does not open, and the list's moves finish on the last row itself.
// Also here: `setCellPosition`, the position of a grid cell, and `showObjPos`, which shows an object's bounds.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::myWidget {

/// The transition tag of every move of both lists.
inline constexpr std::string_view kListEffectTag = "listEffect";

/// What the lists keep on a row object.
struct ListViewRow {
    int index = 0;                        ///< 1-based position in the list
    double difY = 0;                      ///< its sub item's y minus its own
    std::function<void()> openListener;   ///< `ListView`: the sub item has finished opening
    std::function<void()> closeListener;  ///< `ListView`: the sub item closed
};
/// The list's record on a row (a fresh one before the row is inserted), for screens to set the listeners.
ListViewRow& listViewRow(platform::Object& row);

/// The scroll view, its two layers and the rows: what both lists share.
class AccordionList : public platform::Group {
public:
    explicit AccordionList(platform::Stage& stage) : Group(stage) {}

    /// Row i with its sub item i (either list may be short). Every sub item goes hidden into the sub-item layer.
    void insertItems(const std::vector<platform::Ref<platform::Object>>& rows,
                     const std::vector<platform::Ref<platform::Object>>& subs = {});
    int rowCount() const { return int(items_.size()); }
    platform::Ref<platform::Object> row(int i) const;
    platform::Ref<platform::Object> subItem(int i) const;

    platform::Ref<platform::ScrollView> view;

protected:
    struct Item {
        platform::Ref<platform::Object> row, sub;
    };
    void buildView(double x, double y, std::optional<double> width, std::optional<double> height,
                   std::function<void(const platform::ScrollEvent&)> listener);
    /// The object whose move finishes a move of the rows beneath: the last row's sub item, or the row itself where
    /// it has none.
    platform::Ref<platform::Object> lastMover(int i) const;
    /// The scroll height: the last row's sub item's (or, lacking one, the row's) y, plus its height while it shows.
    void setScrollHeight();
    double contentY() const { return view ? view->getContentPosition().y : 0; }
    void scrollTo(double y, double time, std::function<void()> done = {});
    /// Moves `obj` to `y` over `time` ms with the list's tag (at once for 0); `done` when it arrives.
    void moveY(const platform::Ref<platform::Object>& obj, double y, double time, std::function<void()> done = {});

    std::vector<Item> items_;
    platform::Ref<platform::Group> subLayer_, rowLayer_;
    /// The y at which each row's last move ends (rows lacking a sub item give the scroll height from it).
    std::vector<double> rowTargetY_;
};

struct ListViewOptions {
    platform::Ref<platform::Group> parent;  ///< empty: the stage, for the caller to insert
    double x = 0, y = 0;
    std::optional<double> width, height;  ///< absent: the content area
    std::function<void(const platform::ScrollEvent&)> listener;
    bool backFlag = true;
    double difY = 0;
    double offsetStartY = -50;
};

class ListView : public AccordionList {
public:
    explicit ListView(platform::Stage& stage) : AccordionList(stage) {}
    void build(ListViewOptions options);

    /// Toggles row i's sub item; `instant` moves the rows beneath at once when opening.
    void showSubItem(int i, bool instant = false);
    /// The row whose sub item is open, 0 for none.
    int openRow() const { return open_; }
    bool isBlocking() const;

    /// The position to return to after a toggle close.
    double preY = 0;

private:
    void closeThen(int k, int i, std::function<void()> next);
    void openStep(int i, bool instant);
    void setBlocking(bool on);

    ListViewOptions o_;
    platform::Ref<platform::Rectangle> blocker_;
    int open_ = 0;
};

platform::Ref<ListView> newListView(ListViewOptions options = {});

/// The position of cell `index` (1 is the top-left; cells fill a row first) in a grid of `columns`.
std::pair<double, double> setCellPosition(const platform::Object& object, int index, int columns, double startX,
                                          double startY, double gapX, double gapY);

struct ShowObjPosOptions {
    platform::Ref<platform::Object> obj;
    Colour colorId = 14;
    double alpha = 0.5;
};
/// A translucent rectangle over the object's bounds, in its parent; it goes with the object.
platform::Ref<platform::Rectangle> showObjPos(const ShowObjPosOptions& options);

}  // namespace ost::toolkit::myWidget
