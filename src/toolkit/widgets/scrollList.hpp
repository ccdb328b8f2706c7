#pragma once
// The ScrollList: the vertical list of rows in a scroll view that most screens use. Rows are built by the owner's
// `drawViewG` and drawn in timed batches (`delayRow` + 1 rows every 50 ms) so that long lists never stall a frame;
// rows can be inserted, deleted, redrawn and reordered. Also the GridList, a grid of items drawn a batch per frame.
//
//     auto list = myWidget::drawScrollList({.width = 700, .height = 900, .totalMember = int(mails.size()),
//                                           .drawViewG = [this](int i, auto&, auto) { return mailRow(i); },
//                                           .rowHeight = 160, .delayRow = 11});

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit::myWidget {

/// What a ScrollList keeps on each row.
struct ScrollRow {
    int sortId = 0;                 ///< the row's current position
    std::optional<std::string> id;  ///< set by the builder; `refreshAndReorder` matches it
};
ScrollRow& scrollRow(platform::Object& row);

/// The batch pitch of a ScrollList.
inline constexpr double kBatchMs = 50;
inline constexpr std::string_view kNoContent = "暂无相关内容";

using RowBuilder =
    std::function<platform::Ref<platform::Object>(int position, platform::ScrollView& view, std::optional<int> data)>;

struct ScrollListOptions {
    double top = 0, left = 0, width = 0, height = 0;
    std::optional<double> x, y;
    int totalMember = 0;
    RowBuilder drawViewG;
    std::optional<double> rowHeight, rowWidth;
    double addY = 15;
    std::optional<double> addX;  ///< absent: `addY`
    std::optional<int> delayRow;
    bool horizontalDisabled = true;
    bool verticalDisabled = false;
    bool isLocked = false;
    /// true: the standard empty-list message; a text: that message.
    std::variant<bool, std::string> isMsg = false;
    bool isDebug = false;
    Color backgroundColor{1, 1, 1, 0.7f};
    double leftPadding = 0, rightPadding = 25, bottomPadding = 20, topPadding = 0;
    std::function<void(const platform::ScrollEvent&)> listener;
    /// Kept for callers: the scroll view reads touches through its own transform, so a mirrored screen needs no
    /// turning round of the x coordinates and the flag changes nothing.
    bool noReverse = false;
};

class ScrollList : public platform::Group {
public:
    explicit ScrollList(platform::Stage& stage) : Group(stage) {}

    platform::Ref<platform::ScrollView> list;
    std::vector<platform::Ref<platform::Object>> tItems;  ///< the rows by position (index 0 is position 1)
    platform::Ref<platform::Text> msgText;

    int totalMember() const { return total_; }
    void addItem(std::optional<int> position = std::nullopt);
    virtual void deleteItem(std::optional<int> position = std::nullopt);
    void refreshAt(int position);
    void refreshAll();
    virtual void reDrawList(std::optional<int> total = std::nullopt, bool keepPosition = false);
    void reDrawListAt(int position, std::optional<int> dataPosition);
    void refreshAndReorder(const std::vector<std::string>& order, const std::optional<std::string>& changedId);
    void updateByNewData(const std::vector<int>& positions);
    /// A drag that starts on a Button in the list: the list scrolls from that point.
    bool takeFocus(const platform::TouchEvent& e) { return list && list->takeFocus(e); }

    void build(ScrollListOptions options);

protected:
    ScrollListOptions o_;
    int total_ = 0;

private:
    void drawFrom(int position);
    void drawRow(int position);
    void placeRow(int position);
    void relayout();
    void updateMsg();

    platform::TimerHandle batch_;
};

platform::Ref<ScrollList> drawScrollList(ScrollListOptions options);

struct GridListOptions {
    platform::Ref<platform::Group> parent;
    double x = 0, y = 0, spaceX = 0, spaceY = 0, renderWidth = 0, renderHeight = 0;
    int dataSourceSize = 0;  ///< the entries; `itemRender` is called with each position
    std::function<platform::Ref<platform::Object>(int position, Vec2 at)> itemRender;
    std::optional<int> delayCol;
    int repeatX = 1;
};

class GridList : public platform::Group {
public:
    explicit GridList(platform::Stage& stage) : Group(stage) {}
    std::vector<platform::Ref<platform::Object>> itemArr;
    /// Replaces the entries: the pending batch stops, the inner group is replaced.
    void dataSource(int size);
    void build(GridListOptions options);

private:
    void drawFrom(int position);
    GridListOptions o_;
    platform::Ref<platform::Group> inner_;
    platform::TimerHandle batch_;
};

platform::Ref<GridList> newList(GridListOptions options);

}  // namespace ost::toolkit::myWidget
