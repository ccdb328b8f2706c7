/*
 * Builds the rows for the tent dialog, the tent tab that opens it, and the market list. Row
 * builders read the festival's module through ram() on each call and hold no data of their own;
 * what must outlast a rebuild sits in a shared TentView or MarketView that the button handlers
 * also capture. A press sends a numbered action, and its answer redraws the board, which runs the
 * builders again. The first build with a record and a shown activity also sends the first request,
 * guarded by the view's asked flag.
 */
#include "scene/ramadanScene/ramadanTents.hpp"

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "scene/ramadanScene/ramadanGuide.hpp"
#include "scene/ramadanScene/ramadanParts.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ramadanScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::RamadanMod;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// Numbered from 1 in the order of the tabs list in newTentDialog, so the two must change together.
enum TentTab { kDishesTab = 1, kRecordsTab };

/// Another page starts at the top of the list.
void showPage(const Ref<ListBoard>& board) {
    // Answers to requests end up here, so both the board and its list are tested before use. The
    // refresh comes first because it brings in the new page's rows; the redraw then puts the list
    // at their start. Changes that stay on the same page, such as a tasting, call refresh(self)
    // alone.
    auto* b = board.get();
    if (!b) return;
    b->refresh();
    if (auto* l = b->list.get()) l->reDrawList(std::nullopt, false);
}

/// The tents' daily window as the festival gives it, to the minute.
std::pair<std::string, std::string> tentWindow() {
    // A missing or non-text value becomes an empty string, and substr(0, 5) of that is still
    // empty, not an error. "18:30:00" gives "18:30".
    const auto clock = [](const char* key) {
        const auto* v = ram().getActServerData(key);
        const std::string t = v && v->is_string() ? std::string(v->get_string()) : std::string();
        return t.substr(0, 5);
    };
    return {clock("TentStartTime"), clock("TentEndTime")};
}

// The tent dialog.

struct TentView {
    // Sent with each request for dishes. It starts at the server time of the opening, and the
    // "other tent" button adds one, so a new number means a new view.
    std::int64_t showId = 0;
    // Unsigned, so each step back must first test for 0. dishRows pulls it back when it points
    // past the held pages.
    std::size_t page = 0;  ///< from 0
    // Set once the first dishes are requested and not cleared while the dialog lives.
    bool asked = false;
};

// The flag is set before sending: the answer redraws the board, which runs dishRows again, and
// with the flag still false that would send another request after every answer.
void askDishes(const Ref<ListBoard>& self, const std::shared_ptr<TentView>& view, bool more) {
    view->asked = true;
    ram().action18723({.showId = view->showId, .isGetMore = more, .isNeedEatenData = 1},
                      {[self](const json::value&) { showPage(self); }, self->owner()});
}

/// A player's dish: tasting it, and catching the cat where it shows.
ListRow dishRow(const Ref<ListBoard>& self, const json::object& e, bool cat) {
    // The handlers run long after this call has returned, so they share their own copy of the
    // entry instead of a reference to e. The taste and cat actions are both handed this same copy.
    auto entry = std::make_shared<json::object>(e);
    const std::int64_t remain = num(e, "RemainTimes");
    // The mere presence of the key marks a dish as tasted; its value isn't read. Tasted takes
    // precedence over the count in the row's text: with 3 servings left and the key present, the
    // row says tasted and the button is gray.
    const bool tasted = e.contains("isNotShowEmpty");
    const auto* nick = e.if_contains("Nickname");
    ListRow row{
        .item = IconItem::fromAward({.itemId = num(e, "ItemId"), .num = 1}),
        .title = langFill("RamadanTent_Txt_Dish",
                          {{"name", nick && nick->is_string() ? std::string(nick->get_string()) : std::string()},
                           {"dish", nameOf(num(e, "ItemId"))}}),
        .text = tasted ? text("RamadanTent_Txt_Tasted") : langFill("RamadanTent_Txt_Left", {{"num", remain}}),
        .buttonText = text("RamadanTent_Btn_Taste"),
        .buttonGray = remain <= 0 || tasted};
    // An entry without an id sends a JSON null in its place, since at() on the missing key would
    // throw.
    const auto id = e.contains("DishId") ? e.at("DishId") : json::value(nullptr);
    // The opening state and the tastings left are read at the press, while gray is the value from
    // when the row was built. The order decides which message shows: a closed tent first, then an
    // empty or tasted dish, then no tastings left.
    row.onButton = [self, entry, id, gray = row.buttonGray] {
        if (!ram().judgeTentOpen()) return toast(text("RamadanTent_Txt_Closed"));
        if (gray) return toast(text("RamadanTent_Txt_Empty"));
        if (num(ram().getActServerData("RemainTentEatTimes")) <= 0) return toast(text("RamadanTent_Txt_NoTimes"));
        ram().action18724(
            entry, id,
            {[self](const json::value& a) {
                 // An answer that isn't an object, or has a Status other than 0, is told as an
                 // empty dish. The board is refreshed in both cases, so the row shows the new
                 // state.
                 const auto* o = a.if_object();
                 toast(text(o && num(*o, "Status") == 0 ? "RamadanTent_Txt_TastedNow" : "RamadanTent_Txt_Empty"));
                 refresh(self);
             },
             self->owner()});
    };
    // Three things must agree: the festival's IsHaveCat flag, passed in as cat, the entry's own
    // IsCat, and no isCatchCat key. As with tasting, the key's presence alone is the mark.
    if (cat && num(e, "IsCat") == 1 && !e.contains("isCatchCat")) {
        row.button2Text = text("RamadanTent_Btn_Cat");
        row.onButton2 = [self, entry, id] {
            // The same checks as for tasting except gray, so a cat can still be caught at a dish
            // that is tasted or has nothing left. It does need a tasting left.
            if (!ram().judgeTentOpen()) return toast(text("RamadanTent_Txt_Closed"));
            if (num(ram().getActServerData("RemainTentEatTimes")) <= 0) return toast(text("RamadanTent_Txt_NoTimes"));
            ram().action18725(entry, id,
                              {[self](const json::value& a) {
                                   const auto* o = a.if_object();
                                   if (o && num(*o, "Status") == 0) {
                                       // The points in the message come from the module, not from
                                       // the answer. Any other Status shows no message and only
                                       // redraws.
                                       const auto [pop, hearty] = ram().getCatchCatScore();
                                       toast(langFill("RamadanTent_Txt_Caught", {{"pop", pop}, {"hearty", hearty}}));
                                   }
                                   refresh(self);
                               },
                               self->owner()});
        };
    }
    return row;
}

/// Past the held pages: the view's next dishes are asked for, and a page that comes starts at the list's top, as a
/// held one does.
void askNextPage(const Ref<ListBoard>& self, const std::shared_ptr<TentView>& view, std::size_t count) {
    // count is the number of pages held at the press. If the answer leaves no more than that,
    // there was nothing to add and the page stays. Otherwise the view moves on: from the last of 3
    // pages (page 2), an answer that makes 4 moves it to page 3. Should two answers both advance
    // it, dishRows brings it back to the last page.
    const auto answered = [self, view, count](const json::value&) {
        if (ram().pages().size() <= count) {
            toast(text("RamadanTent_Txt_NoMore"));
            return refresh(self);
        }
        ++view->page;
        showPage(self);
    };
    ram().action18723({.showId = view->showId, .isGetMore = true}, {answered, self->owner()});
}

/// The page of dishes on show, with the next (past the held pages, the next dishes asked for) and the previous.
ListRow pagingRow(const Ref<ListBoard>& self, const std::shared_ptr<TentView>& view, std::size_t count) {
    // The title counts from 1 for the reader, and shows 0 of 0 when no pages are held.
    ListRow paging{
        .picture = kIcon,
        .title = langFill("RamadanTent_Txt_Page", {{"page", count == 0 ? 0 : view->page + 1}, {"total", count}}),
        .buttonText = text("RamadanTent_Btn_Next"),
        .button2Text = text("RamadanTent_Btn_Prev")};
    // Adding 1 to page, instead of taking 1 from count, keeps the test right with no pages: count
    // - 1 would wrap to a huge unsigned number, while 0 + 1 < 0 is false and leads to a request.
    paging.onButton = [self, view, count] {
        // Past the held pages the next dishes of the same view are asked for.
        if (view->page + 1 < count) {
            ++view->page;
            return showPage(self);
        }
        askNextPage(self, view, count);
    };
    paging.onButton2 = [self, view] {
        // Without this return, stepping back from page 0 would wrap the unsigned index.
        if (view->page == 0) return;
        --view->page;
        showPage(self);
    };
    return paging;
}

/// Another player's tent in place of this one.
ListRow otherRow(const Ref<ListBoard>& self, const std::shared_ptr<TentView>& view) {
    ListRow other{
        .picture = kIcon, .title = text("RamadanTent_Txt_Other"), .buttonText = text("RamadanTent_Btn_Other")};
    // The new number and the first page are set before the request, which reads showId from the
    // view. It asks with isGetMore false, as the first load does, because this starts a view
    // instead of extending one.
    other.onButton = [self, view] {
        ++view->showId;
        view->page = 0;
        askDishes(self, view, false);
    };
    return other;
}

/// The tastings left to buy today.
ListRow buyRow(const Ref<ListBoard>& self) {
    const std::int64_t canBuy = num(ram().getActServerData("RemainBuyEatTimes"));
    ListRow buy{.picture = kIcon,
                .title = langFill("RamadanTent_Txt_Buy", {{"num", canBuy}}),
                .buttonText = text("RamadanTent_Btn_Buy"),
                .buttonGray = canBuy <= 0};
    // One press sends the amount 1. canBuy is the count from when the row was built, and the
    // refresh after the answer builds a row with the new one.
    buy.onButton = [self, canBuy] {
        if (canBuy <= 0) return toast(text("RamadanTent_Txt_NoBuy"));
        ram().action18729(1, {[self](const json::value&) { refresh(self); }, self->owner()});
    };
    return buy;
}

// Rows come in a fixed order: the dishes of the current page, then paging, other tent and buying.
// The last three are there even with no dishes, so more can be requested from an empty page.
std::vector<ListRow> dishRows(ListBoard& board, const std::shared_ptr<TentView>& view) {
    auto self = board.self();
    // Until the record is there and the activity is shown, asked stays false and a later rebuild
    // tries again. The guide starts along with the first request, so it too is started once per
    // dialog.
    if (!view->asked && ram().hasRecord() && ram().isShowActivity()) {
        askDishes(self, view, false);
        tentGuide(self);
    }
    std::vector<ListRow> rows;
    const auto pages = ram().pages();
    // The module may now hold fewer pages than before: page 7 with 5 pages becomes 4. With none
    // held, the index is left alone and the read below is skipped.
    if (view->page >= pages.size() && !pages.empty()) view->page = pages.size() - 1;
    const bool cat = num(ram().getActServerData("IsHaveCat")) == 1;
    if (!pages.empty())
        for (const auto& e : pages[view->page]) rows.push_back(dishRow(self, e, cat));
    rows.push_back(pagingRow(self, view, pages.size()));
    rows.push_back(otherRow(self, view));
    rows.push_back(buyRow(self));
    return rows;
}

// The total row is added whatever EatenData holds, so this tab isn't blank before the first
// tasting.
std::vector<ListRow> recordRows() {
    std::vector<ListRow> rows;
    const auto [pop, hearty] = ram().getTotalEatenScore();
    rows.push_back({.picture = kIcon, .title = langFill("RamadanTent_Txt_Total", {{"pop", pop}, {"hearty", hearty}})});
    const auto* eaten = ram().getActServerData("EatenData");
    if (eaten && eaten->is_array())
        for (const auto& e : eaten->get_array()) {
            const auto* o = e.if_object();
            if (!o) continue;
            const std::int64_t grade = num(*o, "Quality");
            // The points for the grade as the module gives them; they are not multiplied by the
            // number eaten that the title shows.
            const auto [p, h] = ram().getTasteScore(grade);
            rows.push_back({.picture = kIcon,
                            .title = langFill("RamadanTent_Txt_Record",
                                              {{"grade", ram().getStrByGrade(grade)}, {"num", num(*o, "EatenTimes")}}),
                            .text = langFill("RamadanTent_Txt_RecordScore", {{"pop", p}, {"hearty", h}})});
        }
    return rows;
}

// RemainTentEatTimes is the same count the taste and cat buttons check, so the header explains
// their refusals.
void tentHeader(ListBoard& board, platform::Group& group) {
    board.addHeaderLine(group,
                        langFill("RamadanTent_Txt_Header", {{"eat", num(ram().getActServerData("RemainTentEatTimes"))},
                                                            {"score", num(ram().getActServerData("PopScore"))},
                                                            {"rank", num(ram().getActServerData("PopRank"))}}),
                        20, 24, 1001);
    // Before the event's times arrive there is no window to name, and a bare "-" reads as a fault.
    const auto [from, to] = tentWindow();
    // One known time is enough to show the line; it is left out only when both are empty.
    if (!from.empty() || !to.empty())
        board.addHeaderLine(group, langFill("RamadanTent_Txt_Window", {{"from", from}, {"to", to}}), 62, 22, 1001);
}

// The market.

void askOffers(const Ref<ListBoard>& self, std::int64_t latestTime) {
    // A latestTime of 0 asks for the list from its start, as on the first load and after a trade,
    // an offer or a withdrawal. The "more" row passes the Time of the last listed offer instead.
    ram().action18708({.latestTime = latestTime}, {[self](const json::value&) { refresh(self); }, self->owner()});
}

std::vector<ListRow> offerRows(const Ref<ListBoard>& self) {
    std::vector<ListRow> rows;
    const auto* list = ram().getActServerData("MarketList");
    // Overwritten by each entry, so it ends as the Time of the last one. That is the oldest only
    // if the list runs from new to old. It stays 0 with no offers, which the "more" button takes
    // as nothing further to ask for.
    std::int64_t oldest = 0;
    if (list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto* o = e.if_object();
            if (!o) continue;
            oldest = num(*o, "Time");
            const std::int64_t sale = num(*o, "SaleId"), target = num(*o, "TargetId");
            const std::int64_t saleNum = num(*o, "SaleNum");
            // a pieces of the offered ingredient trade for b of the wanted one. The price is
            // saleNum / a * b in whole numbers, dividing first: 6 pieces at 3 for 2 cost 6 / 3 * 2
            // = 4. The a > 0 test guards the division, and the price then shows as 0.
            const auto [a, b] = ram().getExchangeRatio(sale, target);
            const bool mine = num(*o, "IsMine") == 1;
            const auto* nick = o->if_contains("Nickname");
            ListRow row{.item = IconItem::fromAward({.itemId = sale, .num = saleNum}),
                        .title = langFill(
                            "RamadanMarket_Txt_Offer",
                            {{"name", nick && nick->is_string() ? std::string(nick->get_string()) : std::string()},
                             {"num", saleNum},
                             {"sale", nameOf(sale)}}),
                        .text = langFill("RamadanMarket_Txt_For",
                                         {{"num", a > 0 ? saleNum / a * b : 0}, {"target", nameOf(target)}}),
                        .buttonText = text(mine ? "RamadanMarket_Btn_Withdraw" : "RamadanMarket_Btn_Accept")};
            // An offer to one friend says so under its price: the player's own names the friend, another's is the
            // player's alone.
            if (const std::string to = fields::textOf(*o, "FriendRid"); o->contains("FriendRid")) {
                // The friend's name is looked up only for the player's own offer. An empty name
                // falls back to wording that names nobody.
                const std::string name = mine ? friendName(to) : std::string();
                row.text += "\n" + (!mine          ? text("RamadanMarket_Txt_OnlyForYou")
                                    : name.empty() ? text("RamadanMarket_Txt_OnlyForAFriend")
                                                   : langFill("RamadanMarket_Txt_OnlyFor", {{"name", name}}));
            }
            const auto id = o->contains("ExchangeId") ? o->at("ExchangeId") : json::value(nullptr);
            if (mine) {
                // The player's own offer is withdrawn, and the list is then loaded again from its
                // start.
                row.onButton = [self, id] {
                    ram().action18713(id, {[self](const json::value&) { askOffers(self, 0); }, self->owner()});
                };
            } else {
                // The a <= 0 test must stay first: it stops the division on the right from running
                // with zero. At a price of 4, holding 3 makes the button gray.
                row.buttonGray = a <= 0 || ram().getIngredientNum(target) < saleNum / a * b;
                row.onButton = [self, id, saleNum, sale, target, gray = row.buttonGray] {
                    if (gray) return toast(text("RamadanScene_Txt_NotEnough"));
                    ram().action18712(id, saleNum, sale, target,
                                      {[self](const json::value& answer) {
                                           // Any Status but 0 is told as an offer that is gone.
                                           // The list is loaded again either way, as it has
                                           // changed or was out of date.
                                           const auto* got = answer.if_object();
                                           toast(text(got && num(*got, "Status") == 0 ? "RamadanMarket_Txt_Traded"
                                                                                      : "RamadanMarket_Txt_Gone"));
                                           askOffers(self, 0);
                                       },
                                       self->owner()});
                };
            }
            rows.push_back(std::move(row));
        }
    ListRow more{
        .picture = kIcon, .title = text("RamadanMarket_Txt_More"), .buttonText = text("RamadanMarket_Btn_More")};
    more.onButton = [self, oldest] {
        if (oldest == 0) return toast(text("RamadanTent_Txt_NoMore"));
        askOffers(self, oldest);
    };
    rows.push_back(std::move(more));
    return rows;
}

// Lists what the player could put up: ingredients held in some number that have at least one other
// to trade for. The second skip also keeps the remainder below from dividing by zero.
std::vector<ListRow> sellRows(const Ref<ListBoard>& self, const std::shared_ptr<MarketView>& view) {
    std::vector<ListRow> rows;
    for (const auto& h : ram().dealIngredientsList()) {
        if (h.Num <= 0) continue;
        const auto targets = ram().getSameQualityIngredients(h.ItemId);
        if (targets.empty()) continue;
        // One counter serves all the rows, and the remainder fits it to each row's own choices:
        // with the counter at 5, three targets give index 2 and two give index 1. Pressing "other"
        // on one row therefore moves the target on the others too.
        const std::int64_t target = targets[view->target % targets.size()];
        const auto [a, b] = ram().getExchangeRatio(h.ItemId, target);
        ListRow row{.item = IconItem::fromAward({.itemId = h.ItemId, .num = h.Num}),
                    .title = langFill("RamadanMarket_Txt_Sell", {{"num", a}, {"sale", nameOf(h.ItemId)}}),
                    .text = langFill("RamadanMarket_Txt_For", {{"num", b}, {"target", nameOf(target)}}),
                    .buttonText = text("RamadanMarket_Btn_Sell"),
                    .buttonGray = h.Num < a,
                    .button2Text = text("RamadanMarket_Btn_Other")};
        // An offer is one lot: a pieces of the ingredient, so with a ratio of 3 for 2 the player
        // must hold at least 3. The state of the event is read at the press, while target, a and
        // gray belong to the row as built.
        row.onButton = [self, view, sale = h.ItemId, target, a, gray = row.buttonGray] {
            if (ram().judgeActState() != modules::kActRunning) return toast(text("Public_EventEnd"));
            if (gray) return toast(text("RamadanScene_Txt_NotEnough"));
            const RamadanMod::Answer offered{[self](const json::value&) {
                                                 toast(text("RamadanMarket_Txt_Offered"));
                                                 askOffers(self, 0);
                                             },
                                             self->owner()};
            // The receiver is read from the view at the press. An empty rid means the offer goes
            // to everyone; otherwise a different action carries the friend's rid.
            if (view->to.rid.empty())
                ram().action18710(sale, target, a, offered);
            else
                ram().action18711(sale, target, a, json::value(view->to.rid), offered);
        };
        // The counter only grows and needs no upper limit here, because the remainder is taken
        // when the rows are built.
        row.onButton2 = [self, view] {
            ++view->target;
            refresh(self);
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

// Types 2 and 3 have their own titles, and any other value reads as an offer made. The wanted
// amount comes from the entry itself, not from the exchange ratio as in offerRows.
std::vector<ListRow> infoRows() {
    std::vector<ListRow> rows;
    const auto* list = ram().getActServerData("InfoList");
    if (list && list->is_array())
        for (const auto& e : list->get_array()) {
            const auto* o = e.if_object();
            if (!o) continue;
            const std::int64_t type = num(*o, "Type");
            rows.push_back({.item = IconItem::fromAward({.itemId = num(*o, "SaleId"), .num = num(*o, "SaleNum")}),
                            .title = text(type == 2   ? "RamadanMarket_Txt_InfoAccepted"
                                          : type == 3 ? "RamadanMarket_Txt_InfoWithdrawn"
                                                      : "RamadanMarket_Txt_InfoOffered"),
                            .text = langFill("RamadanMarket_Txt_For", {{"num", num(*o, "TargetNum")},
                                                                       {"target", nameOf(num(*o, "TargetId"))}})});
        }
    return rows;
}

}  // namespace

// One switch row leads, and view->records decides what follows: the records alone, or the offers
// with their "more" row and then the ingredients to sell.
std::vector<ListRow> marketRows(ListBoard& board, const std::shared_ptr<MarketView>& view) {
    auto self = board.self();
    if (!view->asked && ram().hasRecord() && ram().isShowActivity()) {
        // Set before the request, because the answer refreshes the board and so runs this function
        // again.
        view->asked = true;
        askOffers(self, 0);
        marketGuide(self);
    }
    std::vector<ListRow> rows;
    ListRow toggle{.picture = kIcon,
                   .title = text(view->records ? "RamadanMarket_Txt_Records" : "RamadanMarket_Txt_Offers"),
                   .buttonText = text(view->records ? "RamadanMarket_Btn_Offers" : "RamadanMarket_Btn_Records")};
    // Records are requested on each switch to them, not on the switch back. The refresh below
    // doesn't wait for the answer: it shows what is already held, and the answer refreshes again.
    toggle.onButton = [self, view] {
        view->records = !view->records;
        if (view->records)
            ram().action18709(std::nullopt, std::nullopt,
                              {[self](const json::value&) { refresh(self); }, self->owner()});
        refresh(self);
    };
    if (!view->records) {
        // Who receives the offers put up below: everyone, or a friend picked from the friends list.
        toggle.text = view->to.rid.empty() ? text("RamadanMarket_Txt_ToAll")
                                           : langFill("RamadanMarket_Txt_ToFriend", {{"name", view->to.name}});
        toggle.button2Text = text("RamadanMarket_Btn_Friend");
        toggle.onButton2 = [self, view] {
            // The choice is kept in the view, so it holds for later offers until another friend is
            // picked.
            openFriendPicker(self, [self, view](const MarketFriend& f) {
                view->to = f;
                refresh(self);
            });
        };
    }
    rows.push_back(std::move(toggle));
    if (view->records) {
        for (auto& r : infoRows()) rows.push_back(std::move(r));
        return rows;
    }
    for (auto& r : offerRows(self)) rows.push_back(std::move(r));
    for (auto& r : sellRows(self, view)) rows.push_back(std::move(r));
    return rows;
}

// The row reflects the state when it was built: open decides its title, its gray button and what a
// press does. Unlike the header of the dialog, the window line is shown here even while the times
// are empty.
std::vector<ListRow> tentRows(ListBoard&) {
    std::vector<ListRow> rows;
    const bool open = ram().judgeTentOpen();
    const auto [from, to] = tentWindow();
    ListRow row{.picture = kIcon,
                .title = text(open ? "RamadanTent_Txt_Open" : "RamadanTent_Txt_Closed"),
                .text = langFill("RamadanTent_Txt_Window", {{"from", from}, {"to", to}}),
                .buttonText = text("RamadanTent_Btn_Enter"),
                .buttonGray = !open};
    row.onButton = [open] {
        if (!open) return toast(text("RamadanTent_Txt_Closed"));
        // Opened by name, so it depends on defineTentDialog having registered the same name.
        gameUI::openScreen({.name = kTentDialogName, .mode = gameUI::ScreenMode::ModalOverlay});
    };
    rows.push_back(std::move(row));
    return rows;
}

Ref<ListBoard> newTentDialog(std::function<void()> onClose) {
    // Shared by the rows callback and the handlers it makes, so page and showId outlast each
    // rebuild of the rows. A new dialog gets a new one, which also makes it request its dishes
    // afresh.
    auto view = std::make_shared<TentView>();
    // Each opening is a new view of the tents.
    view->showId = frame::Client::current()->serverClock().getNowTime();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("RamadanTent_Title"),
                                      .tabs = {text("RamadanTent_Tab_Dishes"), text("RamadanTent_Tab_Records")},
                                      .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
                                          // Any tab other than the records one shows the dishes.
                                          if (tab == kRecordsTab) return recordRows();
                                          return dishRows(b, view);
                                      },
                                      .header = [](ListBoard& b, platform::Group& g, int) { tentHeader(b, g); },
                                      .headerHeight = 100,
                                      .emptyText = text("ActivityScreen_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kTentDialogName;
    return board;
}

void defineTentDialog(frame::FeatureRegistry& registry) {
    using gameUI::skipScene::JumpParams;
    // The jump's callback becomes the dialog's onClose, so whoever opens the screen can be told
    // when it closes.
    gameUI::gameUi::defineViewScene(
        registry.scenes(), registry.catalogue(), kTentDialogName, frame::ScreenKind::Dialog,
        [](const JumpParams& p) { return Ref<platform::Group>(newTentDialog(p.callBackFunc)); });
}

}  // namespace ost::scene::ramadanScene
