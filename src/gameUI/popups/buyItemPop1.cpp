/*
 * Opens a scrolling list of limited offers and carries each purchase through to the row it came
 * from. The overload taking only options finds the registered kind and hands it to the other one,
 * which fills a shared view record, opens the frame and lets the scroll list draw rows on demand.
 * A row's button ends in one press handler, which runs the checks in a fixed order before anything
 * is sent. When the answer arrives, the caller is told, the item flies down, and the count in the
 * shared record is lowered. Rows, buttons and purchase callbacks all work on that one record, so
 * they agree on what is left.
 */
#include "gameUI/popups/buyItemPop1.hpp"

#include <memory>
#include <vector>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "gameUI/activityPanels/foodShop.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/shortage.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::buyUI {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;
using toolkit::codePromptWgt::PromptFrame;

namespace {

// Places inside a row count from its top left corner. The list gives each row 170 of height and
// the plate fills 166 of it, which leaves the 4 passed to the list as `addY`.
constexpr double kListBelowTop = 90, kListAboveBottom = 5, kRowPitch = 170, kRowWidth = 674, kRowHeight = 166;
constexpr double kIconX = 106, kIconScale = 0.6, kTextX = 190, kRightX = 560, kDescWidth = 260, kDescHeight = 80;
constexpr double kFlightScale = 0.65, kFlightMs = 500;
// The mark for an offer that is not for sale may stand in the limit or in the price's currency;
// either one is enough.
constexpr std::int64_t kGold = 1, kSilver = 2, kNotForSale = -1;

std::string text(const std::string& key) { return ui().langFile(key); }
void say(const std::string& key) { toolkit::common::prompt(text(key)); }

// One open list's state, held through a shared pointer by the closures of the list, its buttons
// and pending purchases, so it outlives the call that opened it. `offers` is filled once at
// opening; after that the counts change in place and the indexes stay valid.
struct ListView {
    BuyItemPopOptions o;
    BuyListKind kind;
    std::vector<BuyOffer> offers;
    Ref<PromptFrame> frame;
    Ref<toolkit::myWidget::ScrollList> list;
};
using View = std::shared_ptr<ListView>;

// Sets text and colour together, both when the row is built and after a purchase. Buying the last
// of 5 turns 1 of 5 into 0 of 5, and the colour id goes from 1004 to 1008 in the same step.
void showLeft(platform::Text& t, const BuyOffer& offer) {
    t.setText(
        toolkit::langFill("Public_Proportion_WithBrace", {{"have", offer.LimitCount}, {"need", offer.UpperLimit}}));
    toolkit::common::setNewFontColorId(t, toolkit::Colour(offer.LimitCount <= 0 ? 1008 : 1004));
}

/// Flies the bought item from its row's icon to the middle of the frame's bottom edge.
void flyBought(const View& v, std::int64_t itemId, const Ref<gameUi::ItemIcon>& iconRef) {
    // Icon and frame sit in different groups, the icon in a scaled row of a scrolling list. Both
    // points therefore go through content coordinates into the global group's own, where the
    // flight is drawn. Without a root, icon or panel the flight is dropped, and the caller still
    // lowers the count.
    auto root = ui().client().globalGroup().group();
    auto* r = root.get();
    auto* icon = iconRef.get();
    auto* panel = v->frame.get() ? v->frame->gPrompt.get() : nullptr;
    if (!r || !icon || !panel) return;
    const Vec2 start = r->contentToLocal(icon->localToContent({0, 0}));
    // The panel's origin is its middle, so half the height below it is the bottom edge: for a
    // frame 800 high the point is (0, 400).
    const Vec2 end = r->contentToLocal(panel->localToContent({0, v->frame->getHeight() / 2}));
    effects::storeEffect({.resType = gameUi::IconItem(modules::ItemRecord{.ItemId = itemId, .Num = 1}),
                          .parent = root,
                          .startX = start.x,
                          .startY = start.y,
                          .endX = end.x,
                          .endY = end.y,
                          .scale = {kFlightScale, kFlightScale},
                          .time = kFlightMs});
}

// Handles the release of a row's button, for sale or not. The order of the checks decides which
// message wins: a closed activity is reported before a sold-out offer, and a sold-out offer before
// a lack of money.
void press(const View& v, std::size_t index, const Ref<platform::Text>& leftRef, const Ref<gameUi::ItemIcon>& iconRef) {
    if (index >= v->offers.size()) return;
    // A kind without `isOpen` counts as open.
    if (v->kind.isOpen && !v->kind.isOpen()) return say("Public_EventEnd");
    const BuyOffer& offer = v->offers[index];
    // Must come before the test for nothing left: the mark is -1, which would also pass as
    // `LimitCount <= 0` and show the limit prompt instead of leading to the item's sources.
    if (offer.LimitCount == kNotForSale || offer.Price.first == kNotForSale)
        return activityUi::actItemJump(
            {.parent = v->o.parent, .itemId = offer.ItemId, .updateListener = v->o.updateListener});
    if (offer.LimitCount <= 0)
        return say("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Prompt_Limit");
    const auto& role = frame::mod<session::RoleMod>();
    const auto [currency, price] = offer.Price;
    // The comparison is strict, so a price equal to the balance goes through: at a price of 100, a
    // role with 99 silver gets the shortage dialog and one with 100 buys.
    if (currency == kSilver && price > role.getRoleSilver()) {
        auto strip = gameUi::showShortResDialog({.resType = gameUi::ResType::silver});
        // The silver dialog comes back as a handle and is inserted here, whereas the gold dialog
        // below receives the parent in its options.
        if (auto* p = v->o.parent.get()) p->insert(strip.lock());
        return;
    }
    if (currency == kGold && price > role.getRoleGold()) {
        gameUi::diamondConsumptionDialog({.parent = v->o.parent});
        return;
    }
    auto* frame = v->frame.get();
    // The request is tied to the frame's owner, so without a frame there is nothing to tie it to
    // and nothing is sent. A kind without a purchase function also ends here, silently.
    if (!frame || !v->kind.purchase) return;
    const std::int64_t itemId = offer.ItemId;
    // The answer comes later, so the callback keeps the index and a copy of the item id rather
    // than the `offer` reference. The count is lowered in `v->offers` and then shown: if the label
    // is gone by then, the record is still right, and a row drawn again starts from the lowered
    // count.
    v->kind.purchase(itemId, {[v, index, itemId, leftRef, iconRef](const json::value& answer) {
                                  if (v->o.buySuccessListener) v->o.buySuccessListener(itemId, answer);
                                  flyBought(v, itemId, iconRef);
                                  auto& bought = v->offers[index];
                                  bought.LimitCount -= 1;
                                  if (auto* t = leftRef.get()) showLeft(*t, bought);
                              },
                              frame->owner()});
}

// Builds the row for one offer, reading the current record. The outer group is what the list
// receives; the shift to the middle is made on the inner group, so the list can place the outer
// one without undoing it. In a frame 720 wide the inner group stands at x = 23.
Ref<Object> offerRow(const View& v, std::size_t index) {
    const BuyOffer& offer = v->offers[index];
    auto outer = platform::create<Group>(Parent(ui().stage()));
    // The row stands centred in the frame's width.
    auto row = platform::create<Group>(Parent(*outer));
    row->x = (v->frame->getWidth() - kRowWidth) / 2;
    row->name = "buyOffer";
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image156.png",
                                                             .cornerWidth = 20,
                                                             .cornerHeight = 20,
                                                             .width = kRowWidth,
                                                             .height = kRowHeight},
                                                            Parent(*row));
    plate->x = kRowWidth / 2, plate->y = kRowHeight / 2;
    auto icon = gameUi::getItemImage({.item = gameUi::IconItem(modules::ItemRecord{.ItemId = offer.ItemId, .Num = 1}),
                                      .isShowNum = false,
                                      .isShowDetail = true});
    row->insert(icon.lock());
    icon->xScale = icon->yScale = kIconScale;
    icon->x = kIconX, icon->y = kRowHeight / 2;
    icon->name = "buyIcon";
    // The item may have no configuration. The name is then empty, and so is the description unless
    // the offer brings its own, which takes precedence in either case.
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(offer.ItemId);
    auto bar = platform::create<platform::Rectangle>(Parent(*row), 240, 34);
    toolkit::common::setFillColor(*bar, toolkit::Colour(203));
    // The offset is half the bar's width of 240, so the bar starts at the text column: it runs
    // from 190 to 430.
    bar->x = kTextX + 120, bar->y = 32;
    toolkit::common::createText(Parent(*row), cfg ? cfg->Name : "", kTextX + 10, 32, 22, toolkit::Colour(1003), 1)
        ->name = "buyName";
    auto desc = toolkit::common::newText({.parent = Parent(*row),
                                          .text = offer.Desc.value_or(cfg ? cfg->Describe : ""),
                                          .size = 22,
                                          .width = kDescWidth,
                                          .height = 0});
    desc->setFontSize(toolkit::common::reduceFontSize(
        {.textObj = desc.get(), .size = 22, .limitWidth = kDescWidth, .limitHeight = kDescHeight, .reduceNum = 1}));
    // With the anchor at the top left corner, x and y below give where the description starts, and
    // it grows downwards from there whatever its length.
    toolkit::common::setAnchor(*desc, 0, 0);
    desc->x = kTextX, desc->y = 58;
    toolkit::common::setNewFontColorId(*desc, toolkit::Colour(1004));
    // The exact opposite of the jump condition in `press`. The two must change together, or a
    // button showing a price would lead to the item's sources, or the reverse.
    const bool forSale = offer.LimitCount != kNotForSale && offer.Price.first != kNotForSale;
    // Stays empty for an offer not for sale; `press` returns for such an offer before the label
    // would be used.
    Ref<platform::Text> left;
    if (forSale) {
        left = toolkit::common::createText(Parent(*row), "", kRightX, 40, 20, toolkit::Colour(1004));
        left->name = "buyLeft";
        showLeft(*left, offer);
    } else {
        auto tip = toolkit::common::createText(
            Parent(*row), text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Txt_TipGet"),
            kRightX, 40, 22, toolkit::Colour(1003));
        tip->setFontSize(toolkit::common::reduceFontSize({.textObj = tip.get(), .size = 22, .limitWidth = 200}));
    }
    const Ref<gameUi::ItemIcon> iconRef = icon;
    auto button = toolkit::myWidget::newButton(
        {.parent = row,
         .default_ = std::string(forSale ? "assets/unpack/button/btn2.png" : "assets/unpack/button/btn43.png"),
         .x = kRightX,
         .y = 110,
         .defaultScale = 0.9,
         .text = forSale ? std::to_string(offer.Price.second)
                         : text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Btn_Go"),
         .fontSize = 25,
         .textColor = 1001,
         .offsetX = forSale ? 20.0 : 0.0,
         .onRelease = [v, index, left, iconRef] { press(v, index, left, iconRef); }});
    button->name = forSale ? "buyButton" : "goButton";
    if (forSale) {
        // Silver gets picture 2 and any other currency picture 1. The coin stands left of the
        // button's middle, and the price text is shifted right by 20 to make room for it.
        auto coin = frame::newImage(Parent(*button), "assets/unpack/icon/props/icon/" +
                                                         std::to_string(offer.Price.first == kSilver ? 2 : 1) + ".png");
        coin->xScale = coin->yScale = 0.4;
        coin->x = -45;
    }
    return outer;
}

}  // namespace

Ref<PromptFrame> buyItemPop1(BuyItemPopOptions options) {
    const auto* kind = frame::registered<BuyListKinds>(ui().client()).find(options.typ);
    if (!kind) {
        // An unknown kind is logged and answered with an empty handle, so callers must test the
        // result before using it.
        ui().client().log().error({"no buy list of kind", options.typ});
        return {};
    }
    return buyItemPop1(std::move(options), *kind);
}

Ref<PromptFrame> buyItemPop1(BuyItemPopOptions options, BuyListKind kind) {
    auto v = std::make_shared<ListView>();
    // Has to run before `options` is moved into the view, since it reads `typ2` and `data` from
    // it. A kind without an offers function opens an empty list.
    v->offers = kind.offers ? kind.offers(options.typ2, options.data) : std::vector<BuyOffer>{};
    v->o = std::move(options);
    v->kind = std::move(kind);
    v->frame =
        toolkit::codePromptWgt::newPrompt({.code = v->kind.code,
                                           .parent = v->o.parent,
                                           .titleStyle = std::string("T4"),
                                           .titleCfg = toolkit::titleWgt::TitleCfg{.text = text(v->kind.title)}});
    auto* frame = v->frame.get();
    if (!frame) return {};
    frame->name = "buyItemPop1";
    frame->addUnderFrame(platform::create<Group>(Parent(ui().stage())));
    const double top = frame->getTop() + kListBelowTop;
    // The number of rows is fixed at opening, so a sold-out offer keeps its row and shows nothing
    // left. In a frame 1000 high the list starts 90 below the top and is 905 high, ending 5 above
    // the bottom.
    v->list = toolkit::myWidget::drawScrollList(
        {.top = top,
         .left = frame->getLeft(),
         .width = frame->getWidth(),
         .height = frame->getHeight() - kListBelowTop - kListAboveBottom,
         .totalMember = int(v->offers.size()),
         .drawViewG = [v](int i, platform::ScrollView&, std::optional<int>) -> Ref<Object> {
             // The list counts rows from 1 and the offers count from 0, so row 1 shows
             // `offers[0]`. Testing `i < 1` first keeps a negative number out of the unsigned
             // cast.
             if (i < 1 || std::size_t(i) > v->offers.size()) return {};
             return offerRow(v, std::size_t(i - 1));
         },
         .rowHeight = kRowPitch,
         .addY = kRowPitch - kRowHeight,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    v->list->name = "buyList";
    frame->add(v->list);
    return v->frame;
}

}  // namespace ost::gameUI::buyUI
