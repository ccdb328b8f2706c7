#pragma once
// The plain list board that the bag, the store, the tasks, the achievements, the sign-in, the welfare and the
// settings share: the full-screen board with an optional row of tabs, an optional header, and a scrolling list of
// rows, each an icon, a title, a line of text, optional award icons and a button (or a state text in its place).
//
// What callers may rely on:
// - `rows` is asked for the current tab when the board is built, on every tab change and on every `refresh`; the
//   rows it gives are what the list shows and what `rows()` returns.
// - The back button and the device back key remove the board; `onClose` runs once when the board goes, however it
//   goes (its back button, or with its parent).
// - The board is mirrored for right-to-left languages.
// - An award that brings a minister or a wife, as the row's icon or under its text, is labelled with the hero's name
//   alone, without the count of one.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "platform/display/object.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::gameUi {

/// One row of the list.
struct ListRow {
    std::optional<IconItem> item;  ///< an item icon with its count
    std::string picture;           ///< a picture in place of the item icon; empty: none
    std::string title;
    std::string text;
    /// The text's size, at which it wraps; absent: the largest at which it fits its lines.
    std::optional<double> textSize;
    std::vector<IconItem> awards;  ///< small icons under the text
    std::string buttonText;        ///< empty: no button
    bool buttonGray = false;       ///< greyed: the button still answers, so that the screen can say why not
    std::string state;             ///< shown where the button would stand, when there is none
    std::function<void()> onButton;
    std::string button2Text;  ///< a second button under the first; empty: none
    std::function<void()> onButton2;
    std::function<platform::Ref<platform::Group>()> face;  ///< builds the row's own icon (a head) where the icon stands
    std::function<void()> onPicture;  ///< a tap on the icon, picture or face; empty: it does nothing
};

class ListBoard;

struct ListBoardOptions {
    std::string title;
    std::vector<std::string> tabs;  ///< the tab labels; empty: no tab strip
    int tabIndex = 1;               ///< the tab to open on, from 1
    /// The rows of a tab (from 1); the board is handed over so that row actions can refresh it.
    std::function<std::vector<ListRow>(ListBoard& board, int tab)> rows;
    /// Fills the header above the list for a tab; it is emptied before each call.
    std::function<void(ListBoard& board, platform::Group& header, int tab)> header;
    double headerHeight = 0;
    /// A tab's own header height, for a board whose tabs differ; absent: `headerHeight` for every tab.
    std::function<double(int tab)> headerHeightOf;
    std::string emptyText;  ///< shown while a tab has no rows
    double footHeight = 0;  ///< room kept free of the list at the board's foot, for a bar that stands there
    /// Rows that carry awards under their texts stand taller: the texts keep a readable size and each award shows
    /// whole, its count under its frame (for boards whose rows are mostly their awards and a long line).
    bool tallAwardRows = false;
    /// The texts of the rows without awards share one size, the largest at which each of them fits its row (on up to
    /// three lines), so that a short text does not stand larger than its neighbours.
    bool oneTextSize = false;
    std::function<void()> onClose;
};

class ListBoard : public platform::Group {
public:
    explicit ListBoard(platform::Stage& stage) : Group(stage) {}

    static constexpr double kRowHeight = 170;
    static constexpr double kRowWidth = 680;

    platform::Ref<BoardBg> board;
    platform::Ref<toolkit::myWidget::TabBar> tabBar;
    platform::Ref<platform::Group> header;
    platform::Ref<toolkit::myWidget::ScrollList> list;
    platform::Ref<platform::Text> emptyMessage;

    int tab() const { return tab_; }
    /// Shows tab `index` (from 1; outside the tabs, the first).
    void selectTab(int index);
    /// Asks for the rows and the header of the current tab again and redraws them where the list stood.
    void refresh();
    const std::vector<ListRow>& rows() const { return rows_; }
    /// The top of the list area, below the title strip, the tabs and the header.
    double contentTop() const;
    /// The height of each row as drawn now: taller when the board asks for tall rows and they carry awards.
    double rowHeight() const { return rowHeight_; }
    /// A handle on this board, for row actions to keep.
    platform::Ref<ListBoard> self();
    /// A callback that refreshes the board, for a request's answer; dropped once the board is gone.
    Callback<> refresher();
    /// After a claim: the reward prompt of the gains over the board, and the rows asked for again.
    void showClaimed();
    /// A centred line of text in the header, `y` below its top.
    platform::Ref<platform::Text> addHeaderLine(platform::Group& header, const std::string& text, double y, double size,
                                                int colour);

    void build(ListBoardOptions options);

private:
    platform::Ref<platform::Object> buildRow(int position, platform::ScrollView& view);
    void fitTabLabels(double tabWidth);
    void reload(bool keepPosition);
    void redraw(bool keepPosition);
    void shareTextSize();

    ListBoardOptions o_;
    std::vector<ListRow> rows_;
    int tab_ = 1;
    bool selecting_ = false;
    double listTop_ = 0;
    double headerTop_ = 0;
    double rowHeight_ = kRowHeight;
};

/// Draws one row of the shared list for a scroll view, as the board draws its own: the list pages of other screens
/// use it so that their rows look alike.
platform::Ref<platform::Object> newListRow(const ListRow& data, platform::ScrollView& view,
                                           double rowHeight = ListBoard::kRowHeight);
/// The largest size at which the text of `data`, a row without awards, fits the room under its title when it may
/// wrap onto three lines.
double listRowSharedTextSize(const ListRow& data);
/// The height of a tall row like `data`: taller than a plain row when awards stand under its texts.
double listRowHeight(const ListRow& data);

/// Builds the board on the stage; the caller inserts it.
platform::Ref<ListBoard> newListBoard(ListBoardOptions options);

/// Inserts `board` into `parent`. A board placed inside a mirrored group (another board, a mirrored screen) is
/// mirrored with it, so its own mirror is undone there: it stands mirrored once, and its texts read as written.
void insertListBoard(platform::Group& parent, const platform::Ref<ListBoard>& board);

}  // namespace ost::gameUI::gameUi
