/*
 * Draws rows or grid items through a builder function given by the owner and keeps them placed as
 * entries come and go. In a ScrollList, drawFrom draws a batch into the scroll view and, when
 * delayRow is set, starts a timer for the next until total_ is reached. tItems holds the row of
 * position i at index i - 1, while total_ counts the entries and so runs ahead of tItems while
 * batches are pending. GridList batches in a similar way, but dataSource replaces its items as a
 * whole.
 */
#include "toolkit/widgets/scrollList.hpp"

#include <algorithm>

#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;

namespace {
constexpr double kFriction = 0.88;
constexpr double kMsgSize = 27;

/// A list of one row height scrolls over that pitch times its rows, whether they are drawn yet or not.
void fixExtent(const Ref<platform::ScrollView>& list, std::optional<double> rowHeight, int total) {
    if (auto* view = list.get(); view && rowHeight) view->setScrollHeight(*rowHeight * total);
}

}  // namespace

ScrollRow& scrollRow(Object& row) { return row.state<ScrollRow>(); }

Ref<ScrollList> drawScrollList(ScrollListOptions options) {
    auto list = platform::create<ScrollList>(ui().stage());
    list->build(std::move(options));
    return list;
}

void ScrollList::build(ScrollListOptions o) {
    name = "scrollList";
    o_ = std::move(o);
    total_ = o_.totalMember;
    platform::ScrollViewOptions v{.left = o_.left,
                                  .top = o_.top,
                                  .width = o_.width,
                                  .height = o_.height,
                                  .friction = kFriction,
                                  .topPadding = o_.topPadding,
                                  .bottomPadding = o_.bottomPadding,
                                  .leftPadding = o_.leftPadding,
                                  .rightPadding = o_.rightPadding,
                                  .horizontalScrollDisabled = o_.horizontalDisabled,
                                  .verticalScrollDisabled = o_.verticalDisabled,
                                  .isLocked = o_.isLocked,
                                  .hideBackground = !o_.isDebug,
                                  .backgroundColor = o_.backgroundColor,
                                  .hideScrollBar = true,
                                  .listener = o_.listener};
    list = platform::create<platform::ScrollView>(*this, std::move(v));
    if (o_.x) list->x = *o_.x;
    if (o_.y) list->y = *o_.y;
    drawFrom(1);
    const Size box = size();
    std::string msg;
    if (const auto* text = std::get_if<std::string>(&o_.isMsg))
        msg = *text;
    else if (std::get<bool>(o_.isMsg) && total_ == 0)
        msg = std::string(kNoContent);
    // Created even when the text is empty, because updateMsg dereferences it on later changes.
    msgText = common::createText(platform::Parent(*this), msg, box.width / 2, box.height / 2, kMsgSize);
    updateMsg();
}

void ScrollList::drawFrom(int position) {
    // Cancelling first keeps a redraw from running beside an older chain of batches. With delayRow
    // 11 and 30 entries the batches are 1 to 12, 13 to 24 and 25 to 30.
    if (batch_) ui().scheduler().cancel(batch_);
    batch_ = {};
    const int last = o_.delayRow ? std::min(total_, position + *o_.delayRow) : total_;
    for (int i = position; i <= last; ++i) drawRow(i);
    if (o_.delayRow && last < total_)
        batch_ = ui().scheduler().timer(kBatchMs, [this, next = last + 1] { drawFrom(next); }, {.owner = owner()});
}

void ScrollList::drawRow(int i) {
    if (!list || !o_.drawViewG) return;
    auto row = o_.drawViewG(i, *list, std::nullopt);
    auto p = row.lock();
    if (!p) return;
    if (int(tItems.size()) < i) tItems.resize(std::size_t(i));
    tItems[std::size_t(i - 1)] = row;
    p->x = 0;
    scrollRow(*p).sortId = i;
    placeRow(i);
    list->content()->insert(i, p);
}

void ScrollList::placeRow(int i) {
    auto& row = tItems[std::size_t(i - 1)];
    // The axes are independent. A fixed pitch wins: with rowHeight 160, row 3 stands at 320.
    // Without one, a row follows the end of its predecessor plus the gap, so the predecessor must
    // be placed first. Where neither case applies, the coordinate is left as it was.
    const Object* prev = i > 1 ? tItems[std::size_t(i - 2)].get() : nullptr;
    if (o_.rowHeight)
        row->y = (i - 1) * *o_.rowHeight;
    else if (o_.horizontalDisabled)
        row->y = prev ? prev->y + prev->height() + o_.addY : 0;
    if (o_.rowWidth)
        row->x = (i - 1) * *o_.rowWidth;
    else if (o_.verticalDisabled)
        row->x = prev ? prev->x + prev->width() + o_.addX.value_or(o_.addY) : 0;
}

// Works from the top down, as a row without a fixed pitch is placed from the already corrected y
// of the one before.
void ScrollList::relayout() {
    for (int i = 1; i <= int(tItems.size()); ++i) {
        auto& row = tItems[std::size_t(i - 1)];
        scrollRow(*row).sortId = i;
        const Object* prev = i > 1 ? tItems[std::size_t(i - 2)].get() : nullptr;
        if (o_.rowHeight)
            row->y = (i - 1) * *o_.rowHeight;
        else
            row->y = prev ? prev->y + prev->height() + o_.addY : 0;
    }
}

// Goes by the entry count, not by the drawn rows, so a list still waiting for its batches does not
// count as empty.
void ScrollList::updateMsg() { msgText->isVisible = total_ <= 0; }

void ScrollList::addItem(std::optional<int> position) {
    // With 5 entries, position 9 or none becomes 6 and position 0 becomes 1. As total_ is raised
    // next, `at == total_` then means appending.
    const int at = std::clamp(position.value_or(total_ + 1), 1, total_ + 1);
    ++total_;
    if (at == total_ || at > int(tItems.size())) {
        drawRow(at);
    } else if (list && o_.drawViewG) {
        auto row = o_.drawViewG(at, *list, std::nullopt);
        if (auto p = row.lock()) {
            p->x = 0;
            tItems.insert(tItems.begin() + (at - 1), row);
            list->content()->insert(at, p);
            relayout();
        }
    }
    // Rows inserted or deleted in place move the end of the extent with them, as a redraw would.
    fixExtent(list, o_.rowHeight, total_);
    updateMsg();
}

void ScrollList::deleteItem(std::optional<int> position) {
    // Without a position the last drawn row goes. A position with no row behind it leaves total_
    // unchanged.
    const int at = position.value_or(int(tItems.size()));
    if (at <= 0 || at > int(tItems.size())) return updateMsg();
    tItems[std::size_t(at - 1)].remove();
    tItems.erase(tItems.begin() + (at - 1));
    for (auto& row : tItems)
        if (auto p = row.lock()) list->content()->insert(p);
    relayout();
    --total_;
    fixExtent(list, o_.rowHeight, total_);
    updateMsg();
}

void ScrollList::refreshAt(int position) {
    // The returned row is ignored: neither tItems nor the placing changes, so only what the
    // builder itself does takes effect.
    if (list && o_.drawViewG) o_.drawViewG(position, *list, std::nullopt);
}

void ScrollList::refreshAll() {
    for (int i = 1; i <= total_; ++i) refreshAt(i);
}

void ScrollList::reDrawList(std::optional<int> total, bool keepPosition) {
    for (auto& row : tItems) row.remove();
    tItems.clear();
    total_ = total.value_or(total_);
    drawFrom(1);
    // A list drawn again shorter keeps its place only where it still has rows: the scrolled extent follows the rows,
    // which pulls a place past the new end back inside, so the view never stands below the last row.
    fixExtent(list, o_.rowHeight, total_);
    if (!keepPosition) list->scrollToPosition({.y = 0, .time = 0});
    updateMsg();
}

void ScrollList::reDrawListAt(int position, std::optional<int> dataPosition) {
    if (position < 1 || position > int(tItems.size()) || !tItems[std::size_t(position - 1)]) return;
    // The index is read before the row is removed, so that the new row can take the same place
    // among its siblings.
    const int at = tItems[std::size_t(position - 1)]->index();
    tItems[std::size_t(position - 1)].remove();
    auto row = o_.drawViewG(position, *list, dataPosition);
    if (auto p = row.lock()) {
        list->content()->insert(at, p);
        scrollRow(*p).sortId = position;
    }
    tItems[std::size_t(position - 1)] = row;
    fixExtent(list, o_.rowHeight, total_);
}

void ScrollList::refreshAndReorder(const std::vector<std::string>& order, const std::optional<std::string>& changed) {
    if (!o_.rowHeight) throw std::logic_error("refreshAndReorder needs rowHeight");
    // Gives the place in `order` counted from 1, or 0 for a row with no id or an id not listed;
    // such rows keep their y.
    auto placeOf = [&](const Ref<Object>& row) -> int {
        const auto& id = scrollRow(*row).id;
        auto it = id ? std::find(order.begin(), order.end(), *id) : order.end();
        return it == order.end() ? 0 : int(it - order.begin()) + 1;
    };
    for (int i = 1; i <= int(tItems.size()); ++i)
        if (tItems[std::size_t(i - 1)] && changed && scrollRow(*tItems[std::size_t(i - 1)]).id == changed)
            reDrawListAt(i, placeOf(tItems[std::size_t(i - 1)]));
    // Only y changes, not tItems or sortId. With the order b, a and a height of 100, row b goes to
    // 0 and row a to 100. A rebuilt row is matched by its new id, so the builder must set it
    // again.
    for (auto& row : tItems)
        if (const int place = placeOf(row); place > 0) row->y = (place - 1) * *o_.rowHeight;
}

void ScrollList::updateByNewData(const std::vector<int>& positions) {
    if (!o_.rowHeight) throw std::logic_error("updateByNewData needs rowHeight");
    int shown = 0;
    for (int i = 1; i <= int(tItems.size()); ++i) {
        auto& row = tItems[std::size_t(i - 1)];
        const bool keep = std::find(positions.begin(), positions.end(), i) != positions.end();
        // Kept rows close up in their present order, whatever the order of `positions`: with 2 and
        // 5 kept and a height of 100, row 2 goes to 0 and row 5 to 100.
        row->isVisible = keep;
        if (keep) row->y = (shown++) * *o_.rowHeight;
    }
}

// ---- GridList

Ref<GridList> newList(GridListOptions options) {
    auto grid =
        platform::create<GridList>(options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage()));
    grid->build(std::move(options));
    return grid;
}

void GridList::build(GridListOptions o) {
    name = "gridList";
    o_ = std::move(o);
    x = o_.x, y = o_.y;
    dataSource(o_.dataSourceSize);
}

void GridList::dataSource(int size) {
    // A pending batch is stopped first, or it would go on drawing from its old position into the
    // new group.
    if (batch_) ui().scheduler().cancel(batch_);
    batch_ = {};
    itemArr.clear();
    inner_.remove();
    inner_ = platform::create<platform::Group>(ui().stage());
    o_.dataSourceSize = size;
    drawFrom(1);
    if (auto p = inner_.lock()) insert(p);
}

void GridList::drawFrom(int position) {
    const int last = o_.delayCol ? std::min(o_.dataSourceSize, position + *o_.delayCol) : o_.dataSourceSize;
    for (int i = position; i <= last && inner_; ++i) {
        // With repeatX 4, item 6 lands in column 1 and row 1, both counted from 0. repeatX is the
        // divisor and must not be 0.
        const int column = (i - 1) % o_.repeatX, row = (i - 1) / o_.repeatX;
        const Vec2 at{(o_.renderWidth + o_.spaceX) * column, (o_.renderHeight + o_.spaceY) * row};
        auto item = o_.itemRender ? o_.itemRender(i, at) : Ref<Object>{};
        // A missing item leaves its cell empty and gets no slot, so later items sit in itemArr at
        // a lower index than their position suggests.
        if (!item) continue;
        // The cell offset is added to the coordinates itemRender gave the item, so those count
        // from the cell's origin.
        item->x += at.x, item->y += at.y;
        itemArr.push_back(item);
        inner_->insert(item.lock());
    }
    if (o_.delayCol && last < o_.dataSourceSize && inner_)
        batch_ = ui().scheduler().timer(0, [this, next = last + 1] { drawFrom(next); }, {.owner = owner()});
}

}  // namespace ost::toolkit::myWidget
