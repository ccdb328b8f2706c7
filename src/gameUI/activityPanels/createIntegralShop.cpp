/*
 * Puts the exchange shop on screen and keeps its goods, points and refresh countdown up to date.
 * createIntegralShop makes an empty group, and build then lays out the popup and ends in
 * refreshItems, whose scroll list calls drawCell for its rows. A press on a price button runs buy,
 * which asks the caller for one piece at once or opens a quantity popup first. Purchases and
 * refreshes go out through the listeners in the options, and the caller answers with the update
 * methods. Callbacks hold a Ref and test it, because the shop or cell may be gone when they run.
 */
#include "gameUI/activityPanels/createIntegralShop.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/reLib.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// Positions are measured from the panel's centre with y growing downwards, so the top edge lies at
// -1040 / 2 = -520 and the lower edge at 520.
constexpr double kPanelWidth = 728, kPanelHeight = 1040, kPanelBelowCentre = 50;
constexpr double kTop = -kPanelHeight / 2;
// Two columns sit evenly in the 710 wide area: the first centre at 177.5 leaves 177.5 - 335 / 2 =
// 10 on the left, and the second at 177.5 + 355 = 532.5 ends at 700, which leaves 10 on the right.
// Change the width, the gap and the first centre together.
constexpr double kCellWidth = 335, kCellHeight = 148, kGapX = 20, kGapY = 22, kFirstX = 177.5, kFirstY = 90;
// The list starts at -520 + 95 = -425. It ends at 430 with the refresh strip and at 455 without
// it; the shorter list makes room for the strip's row, whose centre is at 430 + 43 = 473.
constexpr double kAreaWidth = 710, kAreaBelowTop = 95, kAreaHeightWithStrip = 855, kAreaHeight = 880;
constexpr double kStripWidth = 200, kLabelSize = 26;
// The quantity popup opens once the points exceed this many times the price; exactly five times
// still buys a single piece.
constexpr int kMultiBuyAbove = 5;
// The buy button below the name and the count: low enough that a taller script's count stays clear of it, inside
// the cell's lower edge.
constexpr double kBuyY = 44, kBuyScale = 0.696;
// A long name takes a second line before its font is lowered, so that it stays readable; a short one keeps its line.
// Two lines fit 56 high, so that the count under them stays clear of the buy button.
constexpr double kNameSize = 26, kNameWidth = 180, kNameHeight = 56, kNameY = -40;
// The discount tag hangs in the cell's corner, drawn a little smaller, and the icon stands below and right of it.
constexpr double kBadgeScale = 0.6, kIconDropY = 14, kIconShiftX = 6, kBadgeTextSize = 22;

std::string text(const std::string& key) { return ui().langFile(key); }

Ref<platform::Text> label(Group& into, const std::string& s, double x, double y, double size, int colour,
                          int anchor = 0) {
    return toolkit::common::createText(Parent(into), s, x, y, size, toolkit::Colour(colour), anchor);
}

// Shared by build and ShopCell::upDateScore, so that the points line keeps one wording when it is
// redrawn.
std::string pointsLine(std::int64_t points) {
    return langFill("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Integral",
                    {{"num", points}});
}

Ref<Group> shopTitle() {
    return gameUi::rankParts::popupTitle(
        {.text = text("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Title"),
         .textY = -5,
         .crown = true});
}

/// A label and its value side by side around `cx`; both shrink together to 200 px.
void labelled(Group& into, const std::string& name, Ref<platform::Text>& value, const std::string& first, double cx,
              double y) {
    // Both texts start at x = 0 just to be measured; their real places depend on the two widths
    // and are set at the end.
    auto l = label(into, name, 0, y, kLabelSize, 1002, 1);
    value = label(into, first, 0, y, kLabelSize, 1006, 1);
    const double w = l->width() + value->width();
    // Both fonts get the same factor, so name and value still match. With widths 150 and 100 the
    // sum is 250, the factor 200 / 250 = 0.8 and the size 26 * 0.8 = 20.8.
    if (w > kStripWidth) {
        l->setFontSize(kLabelSize * kStripWidth / w);
        value->setFontSize(kLabelSize * kStripWidth / w);
    }
    // The widths are read again because the smaller font has changed them. The pair is placed
    // once, from the first value; a later setText on the value does not centre it anew.
    const double total = l->width() + value->width();
    l->x = cx - total / 2;
    value->x = l->x + l->width();
}

}  // namespace

// Reads by position and never rejects an entry: a value that is not an array gives an entry of
// defaults, and a short array fills just the fields it reaches. Such an entry keeps item id 0 and
// is dropped by refreshItems if no item has that id.
ShopEntry readShopEntry(const json::value& list) {
    ShopEntry e;
    const auto* a = list.if_array();
    if (!a) return e;
    const auto integer = [&](std::size_t i, std::int64_t& out) {
        if (i < a->size()) jsondetail::readInteger((*a)[i], out);
    };
    integer(0, e.itemId), integer(1, e.limit), integer(2, e.price), integer(3, e.left);
    if (a->size() > 4) e.carried = (*a)[4];
    // The discount stays unset when the position is missing, null or not readable as an integer,
    // and drawCell then draws no tag.
    if (a->size() > 5 && !(*a)[5].is_null()) {
        std::int64_t d = 10;
        if (jsondetail::readInteger((*a)[5], d)) e.discount = d;
    }
    return e;
}

// ---- The cell

void ShopCell::upDateBtn(std::int64_t left) {
    // Button and sold-out mark share one place in the cell, so exactly one of them is shown. Both
    // are kept and merely hidden, which lets a later call with a positive count bring the button
    // back.
    const bool sold = left <= 0;
    if (auto* t = txtLimitNum.get()) toolkit::common::setNewFontColorId(*t, toolkit::Colour(sold ? 1008 : 1004));
    if (auto* b = btnBuy.get()) b->isVisible = !sold;
    if (auto* s = soldOut.get()) s->isVisible = sold;
}

void ShopCell::upDateBtnText(const std::string& t) {
    if (auto* b = btnBuy.get()) b->setText(t);
}

// The text belongs to the shop, not to the cell: drawCell gives every cell the same Ref, so a call
// on any cell redraws the one points line. The number that buy reckons with is not touched;
// updateIntegral does that.
void ShopCell::upDateScore(std::int64_t points) {
    if (auto* t = txtIntegral.get()) t->setText(pointsLine(points));
}

// Changes the text alone. After a purchase the caller also needs upDateBtn, which sets the colour
// and switches to sold out.
void ShopCell::upDataLimitInfo(std::int64_t have, std::int64_t need) {
    if (auto* t = txtLimitNum.get())
        t->setText(langFill("Public_Proportion_WithBrace", {{"have", have}, {"need", need}}));
}

// ---- The shop

Ref<IntegralShop> createIntegralShop(IntegralShopOptions options) {
    // The group must be owned by a shared pointer before build runs, since build calls
    // shared_from_this; that is why this work is not done in the constructor.
    auto shop = platform::create<IntegralShop>(Parent(ui().stage()));
    shop->build(std::move(options));
    return shop;
}

void IntegralShop::build(IntegralShopOptions options) {
    name = "integralShop";
    o_ = std::move(options);
    // From here on buy works with this copy of the points, and it changes only through
    // updateIntegral.
    points_ = o_.integral;
    if (o_.flashInfo) flashInfo = *o_.flashInfo;
    // The option's presence counts, not its value: an explicit false still shows the strip.
    const bool strip = o_.isShowFlashInfo.has_value();
    auto self = Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shared_from_this()));
    auto content = platform::create<Group>(Parent(ui().stage()));
    popup = createPopupBoxBgAdd({.parent = self,
                                 .offsetY = kPanelBelowCentre,
                                 .bottom_bg = {.width = kPanelWidth, .height = kPanelHeight},
                                 .other_bg = content,
                                 .titleBg = shopTitle(),
                                 .closeListener =
                                     [self] {
                                         // The countdown is removed before the caller hears of the
                                         // closing, so a listener that opens a new countdown under
                                         // the same key does not lose it.
                                         frame::Client::current()->timerListener().removeListenerByKey(kTimerKey);
                                         if (auto* s = self.get(); s && s->o_.closeListener) s->o_.closeListener();
                                     },
                                 .imgType = ImgType::popup});
    // However the shop goes, its countdown goes with it.
    owner().onEnd([] {
        // The client is tested here, unlike in the close listener, because the shop may end when
        // there is no current client.
        if (auto* c = frame::Client::current()) c->timerListener().removeListenerByKey(kTimerKey);
    });
    auto& c = *content;
    auto band = frame::newImage(Parent(c), "assets/unpack/other/light/8.png");
    band->setWidth(716), band->setHeight(78);
    band->y = kTop + 50;
    toolkit::common::setFillColor(*band, toolkit::Rgb{217, 71, 142});
    band->alpha = 0.3;
    txtIntegral = label(c, pointsLine(points_), 0, band->y + 10, 26, 1001);
    txtIntegral->name = "points";
    auto line = frame::newImage(Parent(c), "assets/unpack/other/line/line7.png");
    line->setWidth(714), line->setHeight(2);
    line->alpha = 0.5;
    // Half of the band's height of 78 is 39, which puts the line on the band's lower edge.
    line->y = band->y + 39;
    const double areaTop = kTop + kAreaBelowTop, areaHeight = strip ? kAreaHeightWithStrip : kAreaHeight;
    grid = platform::create<Group>(Parent(c));
    grid->name = "grid";
    // Cells count x from the left edge of the list, so the group is moved half the area's width to
    // the left of the panel's centre.
    grid->x = -kAreaWidth / 2, grid->y = areaTop;
    const double bottom = areaTop + areaHeight;
    newButtomShade(Parent(c), {.x = 0, .y = bottom, .width = 714, .height = 60});
    auto lower = frame::newImage(Parent(c), "assets/unpack/other/line/line7.png");
    lower->setWidth(714), lower->setHeight(2);
    lower->alpha = 0.6;
    lower->y = bottom;
    if (strip) {
        const double y = bottom + 43;
        btnFresh = toolkit::myWidget::newButton({.parent = content,
                                                 .default_ = std::string("assets/unpack/button/btn2.png"),
                                                 .expand = std::string("assets/unpack/icon/props/icon/1.png"),
                                                 .text = std::to_string(flashInfo.costGoldNum),
                                                 .onRelease = [self] {
                                                     auto* s = self.get();
                                                     // The flag is tested as well as the button's own
                                                     // disabled state, so no refresh is requested once
                                                     // updateFreshCount has seen the count run out.
                                                     if (s && !s->refreshDisabled_ && s->o_.onRefreshListener)
                                                         s->o_.onRefreshListener(*s);
                                                 }});
        btnFresh->name = "refresh";
        // Placed by its own width so that its right edge stays 26 inside the panel: 728 / 2 - 26 =
        // 338.
        btnFresh->x = kPanelWidth / 2 - 26 - btnFresh->width() / 2;
        btnFresh->y = y;
        // The placeholder reserves room for eight wide digits and colons before the pair is
        // placed; refreshTimeInfo below puts the real time in. At most 200 wide around -35, the
        // pair spans -135 to 65, clear of the count pair, which ends at -150.
        labelled(c, text("FeastScene_Feast_Text_AutoFresh"), txtTime, "99:99:99", -35, y);
        labelled(
            c, text("FeastScene_Feast_Text_GoldFresh"), txtCount,
            langFill("Public_Proportion_Type", {{"have", flashInfo.leftFreshTims}, {"need", flashInfo.maxFreshTimes}}),
            -250, y);
        txtTime->name = "countdown";
        // The count text is already right; this call is needed to disable the button when the shop
        // opens with no refreshes left. It has to follow the creation of the button.
        if (flashInfo.leftFreshTims <= 0) updateFreshCount(flashInfo.leftFreshTims, flashInfo.maxFreshTimes);
        // Comes after txtTime is created, since its first tick writes the time at once.
        refreshTimeInfo(flashInfo);
    }
    // Here too presence decides, so even an explicit true hides the tip.
    if (!o_.isShowButtomTxt) {
        txtBtmTip = label(c, text("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Tip"), 0,
                          bottom + 30, 25, 1002);
        txtBtmTip->name = "tip";
    }
    refreshItems(o_.dataList);
}

void IntegralShop::updateIntegral() {
    // Without a getIntegral callback the points stay at the value the shop was opened with.
    if (o_.getIntegral) points_ = o_.getIntegral();
}

// Replaces the whole list, so new counts and prices reach the buttons this way. The order matters:
// the old list leaves the grid and its cell Refs are dropped before new rows start to fill cells.
void IntegralShop::refreshItems(const std::vector<ShopEntry>& list) {
    auto* g = grid.get();
    if (!g) return;
    toolkit::common::cleanGroups(grid, 0);
    cells.clear();
    std::vector<ShopEntry> shown;
    // Goods whose item is not configured are left out before rows are counted, so they leave no
    // gap in the grid.
    for (const auto& e : list)
        if (frame::mod<modules::ItemMod>().getItemCfg(e.itemId)) shown.push_back(e);
    const bool strip = o_.isShowFlashInfo.has_value();
    // The row callback can run after this function has returned, so it shares ownership of the
    // filtered list instead of pointing at a local.
    auto entries = std::make_shared<std::vector<ShopEntry>>(shown);
    auto self = Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shared_from_this()));
    // Two goods to a row, rounded up: 5 goods give (5 + 1) / 2 = 3 rows, and an empty list gives
    // none.
    const int rows = int((shown.size() + 1) / 2);
    auto area = toolkit::myWidget::drawScrollList(
        {.width = kAreaWidth,
         .height = strip ? kAreaHeightWithStrip : kAreaHeight,
         .totalMember = rows,
         .drawViewG = [self, entries](int row, platform::ScrollView&, std::optional<int>) -> Ref<Object> {
             auto* s = self.get();
             if (!s) return {};
             auto pair = platform::create<Group>(Parent(ui().stage()));
             for (std::size_t col = 0; col < 2; ++col) {
                 // Rows count from 1. Row 3 starts at index (3 - 1) * 2 = 4; with 5 goods its
                 // second column would be index 5, and the loop stops there.
                 const std::size_t i = std::size_t(row - 1) * 2 + col;
                 if (i >= entries->size()) break;
                 auto cell = s->drawCell((*entries)[i]);
                 pair->insert(cell.lock());
                 cell->x = kFirstX + double(col) * (kCellWidth + kGapX);
                 cell->y = kCellHeight / 2;
                 // Cells are recorded as their rows are drawn, so a position in this vector
                 // follows the drawing and is no index into the caller's list.
                 s->cells.push_back(cell);
             }
             return pair;
         },
         .rowHeight = kCellHeight + kGapY,
         .rightPadding = 0,
         .bottomPadding = o_.bottomPadding.value_or(20),
         .topPadding = kFirstY - kCellHeight / 2});
    g->insert(area.lock());
}

Ref<ShopCell> IntegralShop::drawCell(const ShopEntry& entry) {
    auto self = Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shared_from_this()));
    auto cell = platform::create<ShopCell>(Parent(ui().stage()));
    cell->name = "shopCell";
    cell->shop = self;
    cell->txtIntegral = txtIntegral;
    auto bg = platform::create<platform::RoundedRect>(Parent(*cell), kCellWidth, kCellHeight, 8);
    toolkit::common::setNewFontColorId(*bg, toolkit::Colour(209));
    auto icon =
        getItemImage({.item = IconItem(modules::ItemRecord{.ItemId = entry.itemId, .Num = 1}), .isShowDetail = true});
    cell->insert(icon.lock());
    icon->xScale = icon->yScale = 0.68;
    // The icon's drawn width feeds both its own place and that of the text column, so the scale
    // here must match the one set above.
    const double iconW = ItemIcon::kFrameSize * 0.68;
    icon->x = -kCellWidth / 2 + 20 + iconW / 2 + kIconShiftX;
    icon->y = kIconDropY;
    // Ten tenths is the full price and gets no tag.
    if (entry.discount && *entry.discount != 10) {
        auto badge = platform::create<Group>(Parent(*cell));
        badge->name = "discount";
        badge->xScale = badge->yScale = kBadgeScale;
        auto img = frame::newImage(Parent(*badge), "assets/unpack/other/other10.png");
        // The offset of half the scaled size puts the tag's upper left corner 5 outside the cell's
        // corner on both axes.
        badge->x = -kCellWidth / 2 - 5 + img->width() * kBadgeScale / 2;
        badge->y = -kCellHeight / 2 - 5 + img->height() * kBadgeScale / 2;
        // Brown on the pale tag: white could hardly be read there.
        auto t = label(*badge, langFill("FeastScene_Feast_Text_Discount", {{"num", (10 - *entry.discount) * 10}}), 0, 0,
                       kBadgeTextSize, 1003);
        t->rotation = -45;
    }
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(entry.itemId);
    // Centres name, count and button in the space between the icon's right edge and the cell's
    // right edge.
    const double textX = icon->x + iconW / 2 + (kCellWidth / 2 - (icon->x + iconW / 2)) / 2;
    auto nameText = toolkit::common::newText({.parent = Parent(*cell),
                                              .text = cfg ? cfg->Name : "",
                                              .size = kNameSize,
                                              .width = kNameWidth,
                                              .align = platform::TextAlign::Center});
    // The font is fitted before the count is placed, because the count's y is taken from the
    // name's final height.
    nameText->setFontSize(toolkit::common::reduceFontSize(
        {.textObj = nameText.get(), .size = kNameSize, .limitWidth = kNameWidth, .limitHeight = kNameHeight}));
    toolkit::common::setNewFontColorId(*nameText, toolkit::Colour(1004));
    nameText->x = textX, nameText->y = kNameY;
    nameText->name = "itemName";
    // The count follows the name down. A name 56 high puts it at -40 + 28 + 15 = 3, still above
    // the button centred at 44; a name 30 high puts it at -10.
    cell->txtLimitNum = label(*cell, "", textX, kNameY + nameText->height() / 2 + 4 + 11, 22, 1004);
    cell->txtLimitNum->name = "limit";
    cell->upDataLimitInfo(entry.left, entry.limit);
    // The button belongs to the cell, so its handler holds a Ref that may turn empty, and buy
    // checks it. The entry is copied, since the reference passed in need not outlive this call.
    const Ref<ShopCell> weakCell = cell;
    cell->btnBuy = toolkit::myWidget::newButton({.parent = cell,
                                                 .default_ = std::string("assets/unpack/button/btn43.png"),
                                                 .x = textX,
                                                 .y = kBuyY,
                                                 .defaultScale = kBuyScale,
                                                 .text = std::to_string(entry.price),
                                                 .textColor = 1001,
                                                 .onRelease = [self, entry, weakCell] {
                                                     if (auto* s = self.get()) s->buy(entry, weakCell);
                                                 }});
    cell->btnBuy->name = "buy";
    cell->soldOut = platform::create<Group>(Parent(*cell));
    cell->soldOut->name = "soldOut";
    cell->soldOut->x = textX, cell->soldOut->y = kBuyY;
    // The mark takes the button's place at the button's size, so that it leaves the count above it readable.
    auto mark = frame::newImage(Parent(*cell->soldOut), "assets/unpack/other/other101.png");
    mark->xScale = mark->yScale = kBuyScale;
    label(*cell->soldOut, text("StoreDialog_ItemSaleout_Text_Empty"), 0, 0, 22, 1001);
    // Has to come last: button, mark and count must all exist for it to choose which of them show
    // and in what colour.
    cell->upDateBtn(entry.left);
    return cell;
}

// Decides between a direct purchase and the quantity popup. It neither takes points nor checks
// that one piece is affordable; the listener gets the request either way. The update function
// passed along rereads the points once the caller has settled the purchase.
void IntegralShop::buy(const ShopEntry& entry, const Ref<ShopCell>& cell) {
    auto* c = cell.get();
    if (!c || !o_.btnListener) return;
    auto self = Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shared_from_this()));
    const auto update = [self] {
        if (auto* s = self.get()) s->updateIntegral();
    };
    const std::int64_t P = points_, price = entry.price;
    // With a price of 100, 500 points buy one piece directly, while 501 open the popup.
    if (o_.isBuySingle || P <= kMultiBuyAbove * price) return o_.btnListener(entry, *c, 1, update);
    // The limit is the smaller of the pieces left and the pieces affordable: 850 points at 100
    // each give 8, or 3 if just 3 are left. A free good is bounded by the pieces left alone, which
    // also avoids a division by zero.
    const std::int64_t most = price == 0 ? entry.left : std::min(entry.left, P / price);
    auto popupBox = itemUsePopup({.item = IconItem(modules::ItemRecord{.ItemId = entry.itemId, .Num = entry.left}),
                                  .limite_count = most,
                                  .listener =
                                      [self, entry, cell, update](std::int64_t count) {
                                          // Shop and cell are looked up again on confirmation,
                                          // because either can vanish while the popup is open.
                                          auto* s = self.get();
                                          auto* cc = cell.get();
                                          if (s && cc && s->o_.btnListener)
                                              s->o_.btnListener(entry, *cc, count, update);
                                      },
                                  .parent = self,
                                  .title = text("Public_ScoreClaim"),
                                  .btnText = text("Public_Button_Confirm"),
                                  .isScale = false,
                                  .isMulBuy = true});
    popupBox->name = "quantityPopup";
    popupBox->setMulBuyMode(true, {.ItemId = 0, .Num = P}, price);
}

void IntegralShop::updateFreshCost(std::int64_t cost) {
    if (auto* b = btnFresh.get()) b->setText(std::to_string(cost));
}

// Redraws the text without storing the numbers in flashInfo.
void IntegralShop::updateFreshCount(std::int64_t left, std::int64_t max) {
    if (auto* t = txtCount.get()) t->setText(langFill("Public_Proportion_Type", {{"have", left}, {"need", max}}));
    if (left <= 0) {
        refreshDisabled_ = true;
        if (auto* b = btnFresh.get()) b->setDisabled(true);
    }
}

// Starts or restarts the countdown for a new end time. The tick comes first, so the old time is
// not left standing until the listener first runs.
void IntegralShop::refreshTimeInfo(const FlashInfo& info) {
    flashInfo = info;
    auto self = Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shared_from_this()));
    tick();
    frame::Client::current()->timerListener().addListenerByKey(
        double(info.endTime), kTimerKey,
        {[self] {
             auto* s = self.get();
             if (!s) return;
             // Removed before the caller is told, because its handler may call refreshTimeInfo,
             // which registers a new countdown under this same key; removing afterwards would
             // delete that one.
             frame::Client::current()->timerListener().removeListenerByKey(kTimerKey);
             if (auto* t = s->txtTime.get()) t->setText("00:00:00");
             if (s->o_.onTimeOutRefreshItems) s->o_.onTimeOutRefreshItems(*s);
         },
         owner()},
        {[self] {
             if (auto* s = self.get()) s->tick();
         },
         owner()});
}

void IntegralShop::tick() {
    // The remaining time is worked out afresh from the server's clock at each call, so late or
    // skipped ticks do not add up to an error.
    if (auto* t = txtTime.get()) t->setText(panelClock::countdownText(flashInfo.endTime - panelClock::serverNow()));
}

}  // namespace ost::gameUI::gameUi
