/*
 * Stacks one row per day in a scroll list and opens or closes a row in place, by shifting what
 * lies below it instead of laying the list out anew. A shared History ties the parts together:
 * drawHistoryAward fills it, addDay puts a header at each index, and a header's release runs
 * toggle, which builds or removes the grid and then passes its height to shiftLater. Row positions
 * and contentHeight have to change by the same amount, or the scroll range no longer fits the
 * rows. The panel's state owns the History, while the header buttons hold it weakly.
 */
#include "gameUI/activityPanels/drawHistoryAward.hpp"

#include <algorithm>
#include <memory>

#include "frame/reLib.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/controls/scroll_view.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::activityUi {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The sheet is centred on its origin, so it runs from -520 to 520. The list starts at -520 + 100 =
// -420 and, being 900 high, ends at 480, which is 40 above the sheet's lower edge.
constexpr double kSheetWidth = 700, kSheetHeight = 1040, kListBelowTop = 100, kListWidth = 660;
constexpr double kHeaderHeight = 70, kHeaderWidth = 640, kGridWidth = kHistoryGridPitch * kHistoryPerRow;
constexpr double kIconScale = 0.8, kScrollMs = 100;

// `grid` is a child of `row`, so it moves along when the row is shifted. `gridHeight` remembers
// what opening added, so that closing can take off exactly that; it is 0 while the day is closed.
struct DayRow {
    Ref<Group> row, grid;
    Ref<Object> triangle;
    bool open = false;
    double gridHeight = 0;
};

// `days` and `rows` run parallel: the same index means the same day. `contentHeight` counts
// headers, gaps and open grids, without the minimum that resize applies.
struct History {
    std::vector<modules::AwardDay> days;
    std::vector<DayRow> rows;
    Ref<platform::ScrollView> view;
    double contentHeight = 0;
};

// Turns by the `open` flag, so callers set the flag first.
void pointTriangle(DayRow& r) {
    if (auto* t = r.triangle.get()) t->rotation = r.open ? 180 : 0;
}

// Fills only the day's own row. Marking the day open and moving the later rows is left to the
// caller, who needs the `gridHeight` set here for the shift.
void addGrid(History& h, std::size_t i) {
    auto& r = h.rows[i];
    const auto& awards = h.days[i].Award;
    r.gridHeight = historyGridHeight(awards.size());
    r.grid = platform::create<Group>(Parent(*r.row));
    r.grid->name = "dayGrid";
    r.grid->y = kHeaderHeight;
    // A day without awards has a grid height of 0; the plate still gets 30, the room its two 15 px
    // corners take up together.
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base1.png",
                                                             .cornerWidth = 15,
                                                             .cornerHeight = 15,
                                                             .width = kGridWidth,
                                                             .height = std::max(r.gridHeight, 30.0)},
                                                            Parent(*r.grid));
    toolkit::common::setFillColor(*plate, toolkit::Colour(207));
    plate->x = kListWidth / 2, plate->y = r.gridHeight / 2;
    const double left = (kListWidth - kGridWidth) / 2;
    for (std::size_t k = 0; k < awards.size(); ++k) {
        auto icon = gameUi::getItemImage(
            {.item = gameUi::IconItem::fromAward(awards[k]), .isShowNum = true, .isShowDetail = true});
        r.grid->insert(icon.lock());
        icon->name = "dayItem";
        icon->xScale = icon->yScale = kIconScale;
        icon->x = left + (double(k % kHistoryPerRow) + 0.5) * kHistoryGridPitch;
        icon->y = (double(k / kHistoryPerRow) + 0.5) * kHistoryGridPitch;
    }
}

// The scroll height never drops below the visible 900, even when a few closed rows need far less.
void resize(History& h) {
    if (auto* v = h.view.get()) v->setScrollHeight(std::max(h.contentHeight, kHistoryVisibleHeight));
}

// Row i keeps its place; only the rows after it move, by a negative amount when a day closes. For
// the last row the loop does nothing, but the content height still has to change.
void shiftLater(History& h, std::size_t i, double by) {
    for (std::size_t k = i + 1; k < h.rows.size(); ++k)
        if (auto* row = h.rows[k].row.get()) row->y += by;
    h.contentHeight += by;
    resize(h);
}

// The position is the offset of the content, so lower parts are reached with negative values: -top
// brings a row that starts at `top` to the upper edge of the view.
void scrollTo(History& h, double contentY) {
    if (auto* v = h.view.get()) v->scrollToPosition({.y = contentY, .time = kScrollMs});
}

void toggle(const std::shared_ptr<History>& h, std::size_t i) {
    // This reference stays valid because `rows` is sized once, before the first header exists.
    auto& r = h->rows[i];
    if (!r.row) return;
    const bool last = i + 1 == h->rows.size();
    const double top = r.row->y;
    if (!r.open) {
        // The grid comes first because addGrid works out the height that shiftLater then uses.
        addGrid(*h, i);
        r.open = true;
        shiftLater(*h, i, r.gridHeight);
        // Opening the last day adds its grid at the end of the list, where it may lie out of
        // sight. With top = 850 and one line of items the offset is 824 - 150 - 850 = -176: the
        // header lands at 674 and the grid ends at 674 + 70 + 150 = 894, just inside the 900. A
        // grid of six lines or more would push its own header out above the view that way, so
        // there the header goes to the top instead.
        if (last && top > kHistoryLowLine) {
            const bool tall = r.gridHeight >= 6 * kHistoryGridPitch;
            scrollTo(*h, tall ? -top : kHistoryLowLine - r.gridHeight - top);
        }
    } else {
        r.grid.remove();
        r.open = false;
        // Takes back what opening added, so `gridHeight` may be cleared only after this and after
        // the shift that uses it.
        shiftLater(*h, i, -r.gridHeight);
        // Puts the closed header at 824, so that it ends at 894, inside the view.
        if (last && top > kHistoryLowLine) scrollTo(*h, kHistoryLowLine - top);
        r.gridHeight = 0;
    }
    pointTriangle(r);
}

// Needs `h->view` to exist and `h->rows` to have its full size already, since the finished row is
// stored by index. `top` is measured in the scrolled content, not on the sheet.
void addDay(const std::shared_ptr<History>& h, std::size_t i, double top) {
    auto& view = *h->view;
    auto row = platform::create<Group>(Parent(ui().stage()));
    row->name = "dayRow";
    row->y = top;
    view.insert(row.lock());
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image31.png",
                                                             .cornerWidth = 15,
                                                             .cornerHeight = 15,
                                                             .width = kHeaderWidth,
                                                             .height = kHeaderHeight});
    plate->x = kListWidth / 2, plate->y = kHeaderHeight / 2;
    // A release that comes after the panel's state is gone finds nothing to lock and does nothing.
    std::weak_ptr<History> weak = h;
    auto header = toolkit::myWidget::newButton({.parent = row,
                                                .default_ = Ref<Object>(plate),
                                                .actionScale = 1,
                                                .onRelease =
                                                    [weak, i] {
                                                        if (auto s = weak.lock()) toggle(s, i);
                                                    },
                                                .view = Ref<Object>(h->view)});
    header->name = "dayHeader";
    toolkit::common::createText(Parent(*row), h->days[i].Time, kListWidth / 2, kHeaderHeight / 2, 26,
                                toolkit::Colour(1001))
        ->name = "dayTime";
    auto triangle = frame::newImage(Parent(*row), "assets/unpack/other/triangle.png");
    // The header spans 10 to 650 within the list, so the triangle stands at 610, 40 inside its
    // right end.
    triangle->x = kListWidth / 2 + kHeaderWidth / 2 - 40, triangle->y = kHeaderHeight / 2;
    triangle->name = "triangle";
    h->rows[i] = DayRow{.row = row, .triangle = Ref<Object>(triangle)};
}

}  // namespace

// The integer division rounds up before the conversion to double: 0 items give 0, 4 give 150 and 5
// give 300.
double historyGridHeight(std::size_t items) {
    return double((items + kHistoryPerRow - 1) / kHistoryPerRow) * kHistoryGridPitch;
}

Ref<Group> drawHistoryAward(HistoryAwardOptions options) {
    auto& u = ui();
    auto panel = platform::create<Group>(u.stage());
    panel->name = "historyAward";
    toolkit::myUi::createMaskLayer({.alpha = 0.5, .parent = Parent(*panel)});
    auto sheet = platform::create<Group>(Parent(*panel));
    sheet->x = u.HALF_W(), sheet->y = u.HALF_H();
    auto back = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/base4.png",
                                                            .cornerWidth = 15,
                                                            .cornerHeight = 15,
                                                            .width = kSheetWidth,
                                                            .height = kSheetHeight},
                                                           Parent(*sheet));
    toolkit::common::setFillColor(*back, toolkit::Colour(321));
    gameUi::createNinePatchImgWithType({.imgPath = "assets/unpack/image9/image6.png",
                                        .cornerWidth = 40,
                                        .cornerHeight = 40,
                                        .width = kSheetWidth + 4,
                                        .height = kSheetHeight + 8},
                                       Parent(*sheet));
    auto ribbon = frame::newImage(Parent(*sheet), "assets/unpack/other/other15.png");
    ribbon->xScale = ribbon->yScale = 0.87;
    ribbon->y = -kSheetHeight / 2;
    auto title = toolkit::myUi::strokeText({.str = u.langFile("Public_Rewards"),
                                            .size = 40,
                                            .color1 = toolkit::Colour(1001),
                                            .color2 = toolkit::Colour(1011)},
                                           Parent(*sheet));
    title->y = -kSheetHeight / 2 - 12;
    title->name = "title";

    auto h = std::make_shared<History>();
    h->days = std::move(options.tHistory);
    // Without any day there is no list and no row 0 to open; the panel then shows just its sheet,
    // title and close button.
    if (!h->days.empty()) {
        h->view = platform::create<platform::ScrollView>(
            Parent(*sheet), platform::ScrollViewOptions{.left = -kListWidth / 2,
                                                        .top = -kSheetHeight / 2 + kListBelowTop,
                                                        .width = kListWidth,
                                                        .height = kHistoryVisibleHeight,
                                                        .horizontalScrollDisabled = true,
                                                        .hideBackground = true,
                                                        .hideScrollBar = true});
        h->view->name = "historyList";
        h->rows.resize(h->days.size());
        // With three days the headers start at 0, 85 and 170, and `top` ends at 240, without a gap
        // after the last one.
        double top = 0;
        for (std::size_t i = 0; i < h->days.size(); ++i) {
            if (i > 0) top += kHistoryRowGap;
            addDay(h, i, top);
            top += kHeaderHeight;
        }
        // Counts closed headers only. It has to be set before the shiftLater below, which adds the
        // first day's grid to it.
        h->contentHeight = top;
        // The newest day opens at once.
        addGrid(*h, 0);
        h->rows[0].open = true;
        pointTriangle(h->rows[0]);
        shiftLater(*h, 0, h->rows[0].gridHeight);
        // The rows keep the history alive as long as the panel shows them.
        panel->state<std::shared_ptr<History>>() = h;
    }

    const Ref<Group> self = panel;
    auto close = toolkit::myWidget::newButton(
        {.parent = sheet,
         .default_ = Ref<Object>(
             gameUi::getButtonImage({.action = std::string("close"), .color = gameUi::FaceColor::red, .scale = 0.75})),
         .onRelease = [self, done = std::move(options.closeListener)] {
             if (!self) return;
             self.remove();
             if (done) done();
         }});
    close->name = "close";
    // Uses the button's real size, so its right edge lies 6 px outside the sheet and its top edge
    // 12 px above it.
    close->x = kSheetWidth / 2 + 6 - close->width() / 2;
    close->y = -kSheetHeight / 2 - 12 + close->height() / 2;
    return panel;
}

}  // namespace ost::gameUI::activityUi
