/*
 * Shows a popup with a mall tab and a warehouse tab, and handles buying from the one and using
 * items from the other. The data lives with the caller, as JSON behind getOtherData and
 * setOtherData; rows are addressed by their position from 1 and looked up again on each press. A
 * ShopView, shared by all handlers, holds the options and the display groups. foodShop requests
 * the data before showing it, while foodShopPopup shows what is already stored. Answers to buying
 * and using change the store and the pressed row in place; a page is rebuilt only when a tab is
 * selected.
 */
#include "gameUI/activityPanels/foodShop.hpp"

#include <algorithm>
#include <memory>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/activities/activityAwards.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::activityUi {

using gameUi::IconItem;
using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// A row is 150 high and the next starts after 170, which leaves a gap of 20. `kFrame` is the part
// of the popup's height that foodShopHeight reckons besides the rows.
constexpr double kWidth = 640, kRowPitch = 170, kRowHeight = 150, kRowWidth = 600, kFrame = 160, kMaxHeight = 848;
constexpr double kTabsBelowTop = 60, kListBelowTop = 110;
// A row's texts begin a little right of its item icon, whose frame reaches 150.
constexpr double kTextX = 162;
// A row's description is fitted to 320 wide, so its box reaches 482: the row's button, its price coin and its limit
// stand right of that, within the row's 600.
// The mall's face (220 wide) is drawn smaller than the warehouse's Use face to fit there. On a buy button the coin
// stands at the face's left and the price right of it; the text of a row not sold here, fitted to 200, ends at the
// row's right edge.
constexpr double kDescWidth = 320, kButtonX = 544, kButtonScale = 0.58, kMallScale = 0.5, kCoinX = -34, kPriceX = 16,
                 kPriceWidth = 64, kTipX = kRowWidth - 4 - 100;
// The only currency told apart by number: a price in any other one is checked against gold and
// shown with icon 1.
constexpr std::int64_t kSilver = 2;

std::string text(const std::string& key) { return ui().langFile(key); }
void say(const std::string& key) { toolkit::common::prompt(text(key)); }

// A missing key reads as 0. For `LimitCount` that means sold out, not "not sold here", which is
// -1.
std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns a copy, so a change to it counts only after it is handed back through setOtherData. A
// missing getter, a missing key and a value that is not an array all give an empty array.
json::array arrayAt(const FoodShopOptions& o, std::string_view key) {
    const auto* v = o.getOtherData ? o.getOtherData(key) : nullptr;
    return v && v->is_array() ? v->get_array() : json::array{};
}

/// The row's price {currency, amount}.
std::pair<std::int64_t, std::int64_t> priceOf(const json::object& row) {
    // A missing or short `Price` keeps these defaults: none at all gives {1, 0}, and [2] alone
    // gives {2, 0}.
    std::int64_t currency = 1, amount = 0;
    if (const auto* p = row.if_contains("Price"); p && p->is_array()) {
        const auto& a = p->get_array();
        if (a.size() >= 1) jsondetail::readInteger(a[0], currency);
        if (a.size() >= 2) jsondetail::readInteger(a[1], amount);
    }
    return {currency, amount};
}

/// The row's limit text: have = what is left, need = the configured limit.
void showLimit(platform::Text& t, std::int64_t left, std::int64_t upper) {
    t.setText(langFill("Public_Proportion_WithBrace", {{"have", left}, {"need", upper}}));
    // The colour changes as soon as nothing is left, so 0 and any negative count look the same.
    toolkit::common::setNewFontColorId(t, toolkit::Colour(left <= 0 ? 1008 : 1004));
}

// Shared by the popup's handlers, which keep it alive. `content` holds the tabs and the current
// page, and `page` is replaced at each tab selection. `tab` is 1 for the mall and 2 for the
// warehouse.
struct ShopView {
    FoodShopOptions o;
    Ref<gameUi::PopupBox> popup;
    Ref<Group> content, page;
    double height = 0;
    int tab = 1;
    const modules::ActivityMod::ActRef& act() const { return o.activetyParams; }
    // buy and use go ahead when checkIsOver returns true or is not set at all; false makes them
    // report the end of the event.
    bool open() const { return !o.checkIsOver || o.checkIsOver(); }
};
using View = std::shared_ptr<ShopView>;

void drawPage(const View& v);

/// The item's icon, name and description on the left of a row.
Ref<gameUi::ItemIcon> describe(Group& row, std::int64_t itemId, std::int64_t count, bool showNum) {
    auto icon = gameUi::getItemImage({.item = IconItem(modules::ItemRecord{.ItemId = itemId, .Num = count}),
                                      .isShowNum = showNum,
                                      .isShowDetail = true});
    row.insert(icon.lock());
    icon->xScale = icon->yScale = 0.9;
    icon->x = 80, icon->y = kRowHeight / 2;
    icon->name = "foodIcon";
    // An item without a configuration still gets its icon, with name and description left empty.
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(itemId);
    auto title =
        toolkit::common::createText(Parent(row), cfg ? cfg->Name : "", kTextX, 34, 26, toolkit::Colour(1004), 1);
    auto desc = toolkit::common::newText(
        {.parent = Parent(row), .text = cfg ? cfg->Describe : "", .size = 22, .width = kDescWidth, .height = 0});
    // The font starts at 22 and shrinks in steps of 1 until the text fits 320 x 80. As the box
    // hangs from y = 56, a full one ends at 136, inside the row's 150.
    desc->setFontSize(toolkit::common::reduceFontSize(
        {.textObj = desc.get(), .size = 22, .limitWidth = kDescWidth, .limitHeight = 80, .reduceNum = 1}));
    toolkit::common::setAnchor(*desc, 0, 0);
    desc->x = kTextX, desc->y = 56;
    // Brown, as the row's other texts: the light grey of the dark panels could hardly be read on the pale row.
    toolkit::common::setNewFontColorId(*desc, toolkit::Colour(1003));
    (void)title;
    // Handed back so that a warehouse row can lower the shown number after a use.
    return icon;
}

// The row's origin is its upper left corner, so whatever is put on it is placed from 0 to 600
// across and 0 to 150 down.
Ref<Group> rowPlate() {
    auto row = platform::create<Group>(Parent(ui().stage()));
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image156.png",
                                                             .cornerWidth = 10,
                                                             .cornerHeight = 10,
                                                             .width = kRowWidth,
                                                             .height = kRowHeight},
                                                            Parent(*row));
    plate->x = kRowWidth / 2, plate->y = kRowHeight / 2;
    return row;
}

/// The shop data again after a jump: stored, the popup not redrawn.
void reloadShop(const View& v) {
    auto& hub = frame::mod<modules::ActivityMod>();
    // Owned by the activity module and not by the popup's content as in buy and use, so this
    // request does not depend on the content being there.
    hub.action17501(v->act(), {[v](const json::value& answer) {
                                   modules::setFoodShopData(answer, v->o.setOtherData, v->o.foodConfigs);
                               },
                               hub.owner()});
}

// Checks come in a fixed order: event still open, row still there, sold here, limit, funds. The
// request goes out only when all have passed, and each failure ends the call without changing the
// store.
void buy(const View& v, int index, const Ref<Group>& rowRef, const Ref<platform::Text>& limitRef) {
    if (!v->open()) return say("Public_EventEnd");
    // Reads the store afresh, since the remaining count may have changed after the row was drawn.
    auto rows = arrayAt(v->o, "foodShopData");
    if (index < 1 || std::size_t(index) > rows.size() || !rows[std::size_t(index - 1)].is_object()) return;
    const auto row = rows[std::size_t(index - 1)].get_object();
    const std::int64_t itemId = num(row, "ItemId"), left = num(row, "LimitCount");
    // -1 marks an item that is not sold here. It has to be caught before the limit check below,
    // which would otherwise report it as used up.
    if (left == -1) {
        return actItemJump({.parent = v->o.parent, .itemId = itemId, .updateListener = [v] { reloadShop(v); }});
    }
    if (left <= 0) return say("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Prompt_Limit");
    const auto [currency, amount] = priceOf(row);
    auto& role = frame::mod<session::RoleMod>();
    // Having exactly the price is enough: 100 silver pays for 100, while 99 opens the dialog and
    // sends nothing.
    if (currency == kSilver) {
        if (role.getRoleSilver() < amount) {
            auto dialog = gameUi::showShortResDialog({.resType = gameUi::ResType::silver});
            if (auto* p = v->o.parent.get()) p->insert(dialog.lock());
            return;
        }
    } else if (role.getRoleGold() < amount) {
        gameUi::diamondConsumptionDialog({.parent = v->o.parent});
        return;
    }
    // The content owns the request, so once it is gone nothing can be sent.
    auto* content = v->content.get();
    if (!content) return;
    frame::mod<modules::ActivityMod>().action17502(
        v->act(), itemId, std::nullopt,
        {[v, index, itemId, rowRef, limitRef](const json::value& answer) {
             const auto* a = answer.if_object();
             // The answer gives the number now held, not the number bought. It goes into the
             // warehouse list as it stands, or as 0 when the answer lacks it.
             const std::int64_t held = a ? num(*a, "ItemNum") : 0;
             if (v->o.setOtherData)
                 v->o.setOtherData("warehouseItemList",
                                   modules::updateDataAfterBuy(arrayAt(v->o, "warehouseItemList"), itemId, held));
             // Fetched again instead of using the count from the time of the press. When two
             // purchases are under way with 5 left, the answers store 4 and then 3; with the
             // earlier count both would store 4.
             auto shop = arrayAt(v->o, "foodShopData");
             // Kept outside the array because `shop` is moved into the store before the label
             // below needs the numbers.
             std::int64_t nowLeft = 0, upper = 0;
             if (std::size_t(index) <= shop.size() && shop[std::size_t(index - 1)].is_object()) {
                 auto& r = shop[std::size_t(index - 1)].as_object();
                 nowLeft = num(r, "LimitCount") - 1;
                 upper = num(r, "UpperLimit");
                 r["LimitCount"] = nowLeft;
                 if (v->o.setOtherData) v->o.setOtherData("foodShopData", std::move(shop));
             }
             if (auto* t = limitRef.get()) showLimit(*t, nowLeft, upper);
             // From here on it is only about the flight. The store and the label are already up to
             // date, so a row that has gone in the meantime loses nothing but the effect.
             auto* shown = rowRef.get();
             auto root = ui().client().globalGroup().group();
             auto* r = root.get();
             if (!shown || !r) return;
             // The flight starts at the centre of the row's icon, (80, 75) in the row, where
             // describe puts it; moving the icon there means changing this too.
             Vec2 start = r->contentToLocal(shown->localToContent({80, kRowHeight / 2}));
             // It ends at the middle of the popup's lower edge: with a height of 500, that is 250
             // below the centre of the screen.
             const Vec2 end = r->contentToLocal({ui().HALF_W(), ui().HALF_H() + v->height / 2});
             effects::storeEffect({.resType = IconItem(modules::ItemRecord{.ItemId = itemId, .Num = 1}),
                                   .parent = root,
                                   .startX = start.x,
                                   .startY = start.y,
                                   .endX = end.x,
                                   .endY = end.y,
                                   .scale = {0.65, 0.65},
                                   .time = 500});
         },
         content->owner()});
}

// `index` counts from 1. A position that the store no longer has gives an empty handle instead of
// a row.
Ref<Object> mallRow(const View& v, int index) {
    auto rows = arrayAt(v->o, "foodShopData");
    if (std::size_t(index) > rows.size() || !rows[std::size_t(index - 1)].is_object()) return {};
    const auto& r = rows[std::size_t(index - 1)].get_object();
    auto row = rowPlate();
    row->name = "mallRow";
    describe(*row, num(r, "ItemId"), 1, false);
    const std::int64_t left = num(r, "LimitCount");
    // Stays empty for an item that is not sold here; buy accepts that, as it leaves such an item
    // before it would touch the label.
    Ref<platform::Text> limit;
    std::string label;
    if (left != -1) {
        limit = toolkit::common::createText(Parent(*row), "", kButtonX, 42, 22, toolkit::Colour(1004));
        limit->name = "limit";
        showLimit(*limit, left, num(r, "UpperLimit"));
        // The button's label is the bare price; the coin added below shows the currency.
        label = std::to_string(priceOf(r).second);
    } else {
        auto tip = toolkit::common::createText(
            Parent(*row), text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Txt_TipGet"), kTipX,
            42, 22, toolkit::Colour(1004));
        tip->setFontSize(toolkit::common::reduceFontSize({.textObj = tip.get(), .size = 22, .limitWidth = 200}));
        label = text("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Btn_Go");
    }
    const Ref<Group> rowRef = row;
    // One handler serves both kinds of button, because buy decides between jumping and buying by
    // the stored count and not by the button's label.
    auto button =
        toolkit::myWidget::newButton({.parent = row,
                                      .default_ = std::string("assets/unpack/button/btn43.png"),
                                      .x = kButtonX,
                                      .y = 100,
                                      .defaultScale = kMallScale,
                                      .text = label,
                                      .onRelease = [v, index, rowRef, limit] { buy(v, index, rowRef, limit); }});
    button->name = left == -1 ? "goButton" : "buyButton";
    if (left != -1) {
        auto coin =
            frame::newImage(Parent(*button), effects::resourceIconPath(priceOf(r).first == kSilver ? kSilver : 1));
        coin->xScale = coin->yScale = 0.4;
        coin->x = kCoinX;
        // The text, its shadow and its highlight are separate objects. All have to shrink and move
        // alike, or they would come apart. The shift of 16 makes room for the coin at -34.
        for (auto* shown : {button->text.get(), button->shadow.get(), button->highlight.get()})
            if (auto* t = dynamic_cast<platform::Text*>(shown)) {
                t->setFontSize(toolkit::common::reduceFontSize(
                    {.label = t->text(), .size = t->fontSize(), .limitWidth = kPriceWidth}));
                t->x += kPriceX;
            }
    }
    return row;
}

// Mirrors buy for the warehouse: the item is looked up by its position at the time of the press,
// and nothing changes until the answer arrives.
void use(const View& v, int index, const Ref<gameUi::ItemIcon>& iconRef,
         const Ref<toolkit::myWidget::Button>& buttonRef) {
    if (!v->open()) return say("Public_EventEnd");
    auto list = arrayAt(v->o, "warehouseItemList");
    if (std::size_t(index) > list.size() || !list[std::size_t(index - 1)].is_object()) return;
    const std::int64_t itemId = num(list[std::size_t(index - 1)].get_object(), "ItemId");
    auto* content = v->content.get();
    if (!content) return;
    frame::mod<modules::ActivityMod>().action17503(
        v->act(), itemId,
        {[v, itemId, iconRef, buttonRef](const json::value& answer) {
             // The remaining number is worked out from the store when the answer comes: 3 held
             // becomes 2. An item no longer listed gives 0 - 1 = -1, which is why the icon is
             // given at least 0.
             auto warehouse = arrayAt(v->o, "warehouseItemList");
             std::int64_t held = 0;
             for (const auto& e : warehouse)
                 if (e.is_object() && num(e.get_object(), "ItemId") == itemId) held = num(e.get_object(), "Num");
             held -= 1;
             if (v->o.setOtherData)
                 v->o.setOtherData("warehouseItemList",
                                   modules::updateDataAfterBuy(std::move(warehouse), itemId, held));
             if (auto* icon = iconRef.get()) icon->setItemNum(std::max<std::int64_t>(held, 0));
             // The row stays where it is with its button grey and disabled, so the rows below keep
             // their positions while the page is open.
             if (held <= 0)
                 if (auto* b = buttonRef.get()) {
                     b->setGray(true);
                     b->setEnabled(false);
                 }
             // The listener is called even when the answer carries no `NewNum`; it then receives
             // 0.
             const auto* a = answer.if_object();
             if (v->o.useItemListener) v->o.useItemListener(a ? num(*a, "NewNum") : 0);
             // `scoreCfg` is an object whose keys are item ids written as text. Without an entry
             // for the item the points stay 0 and the effect is still started.
             std::int64_t points = 0;
             if (const auto* scores = v->o.getOtherData ? v->o.getOtherData("scoreCfg") : nullptr;
                 scores && scores->is_object())
                 points = num(scores->get_object(), std::to_string(itemId));
             // What flies is the item named in the options, in the amount of points, and not the
             // item that was used.
             effects::show_fly_item(
                 {.tempAddItem = std::vector<effects::FlyItem>{{.ItemId = v->o.itemId, .Num = points}},
                  .group = v->o.parent});
         },
         content->owner()});
}

// Works on the array it is given, so its contents match the number of rows the list was built
// with.
Ref<Object> warehouseRow(const View& v, int index, const json::array& list) {
    const auto* e = list[std::size_t(index - 1)].if_object();
    auto row = rowPlate();
    row->name = "warehouseRow";
    // An entry with nothing left becomes a bare plate instead of being left out, so the rows after
    // it keep the positions that use relies on.
    if (!e || num(*e, "Num") <= 0) return row;
    auto icon = describe(*row, num(*e, "ItemId"), num(*e, "Num"), true);
    const Ref<gameUi::ItemIcon> iconRef = icon;
    // The handler needs its own button in order to grey it, but the button exists only once
    // newButton has returned. The handler therefore captures this shared cell, which is filled
    // straight afterwards.
    auto holder = std::make_shared<Ref<toolkit::myWidget::Button>>();
    auto button =
        toolkit::myWidget::newButton({.parent = row,
                                      .default_ = std::string("assets/unpack/button/btn2.png"),
                                      .x = kButtonX,
                                      .y = kRowHeight / 2,
                                      .defaultScale = kButtonScale,
                                      .text = text("Public_Use"),
                                      .onRelease = [v, index, iconRef, holder] { use(v, index, iconRef, *holder); }});
    button->name = "useButton";
    *holder = button;
    return row;
}

void drawPage(const View& v) {
    // The old page goes first, so switching tabs never leaves two pages in the content.
    v->page.remove();
    auto* content = v->content.get();
    if (!content) return;
    v->page = platform::create<Group>(Parent(*content));
    v->page->name = v->tab == 1 ? "mallPage" : "warehousePage";
    // The list ends 30 above the popup's lower edge whatever its height. For 500 it starts at -250
    // + 110 = -140 and is 500 - 160 + 20 = 360 high, so it ends at 220.
    const double top = -v->height / 2 + kListBelowTop, height = v->height - kFrame + 20;
    const auto list = arrayAt(v->o, v->tab == 1 ? "foodShopData" : "warehouseItemList");
    // Only an empty warehouse gets a note; an empty mall gets a list without rows.
    if (v->tab == 2 && list.empty()) {
        toolkit::common::createText(Parent(*v->page), text("BarbarianScene_FoodShop_Txt_NoItem"), 0, top + height / 2,
                                    26, toolkit::Colour(18))
            ->name = "noItem";
        return;
    }
    // The handler keeps its own copy of `list` for the warehouse rows, whereas mallRow reads the
    // store again each time a row is made.
    auto scroll = toolkit::myWidget::drawScrollList(
        {.top = top,
         .left = -kRowWidth / 2,
         .width = kRowWidth,
         .height = height,
         .totalMember = int(list.size()),
         .drawViewG = [v, list, tab = v->tab](
                          int i, platform::ScrollView&,
                          std::optional<int>) { return tab == 1 ? mallRow(v, i) : warehouseRow(v, i, list); },
         .addY = kRowPitch - kRowHeight,
         .rightPadding = 0});
    v->page->insert(scroll.lock());
}

Ref<Group> shopTitle(const std::string& title) {
    return gameUi::rankParts::popupTitle({.text = title, .size = 34, .textY = -8, .gradient = false});
}

void showShop(const View& v) {
    auto* parent = v->o.parent.get();
    if (!parent) return;
    // Sized by the mall's rows whichever tab opens first, so the popup keeps its size when tabs
    // change; a longer warehouse scrolls.
    v->height = foodShopHeight(arrayAt(v->o, "foodShopData").size());
    auto content = platform::create<Group>(Parent(ui().stage()));
    // Has to be set before the tab is selected below, since drawPage draws nothing without it.
    v->content = content;
    v->popup = gameUi::createPopupBoxBgAdd(
        {.parent = v->o.parent,
         .bottom_bg = {.bgType = 20, .cornerWidth = 20, .cornerHeight = 20, .width = kWidth, .height = v->height},
         .other_bg = content,
         .titleBg = shopTitle(v->o.title ? *v->o.title : text("BarbarianKingScene_InnerScene_Food")),
         .closeListener =
             [v] {
                 if (v->o.closeListener) v->o.closeListener();
             },
         .imgType = gameUi::ImgType::popup});
    v->popup->name = "foodShop";
    auto tabs = toolkit::myWidget::newTab(
        {.parent = content,
         .x = 0,
         .y = -v->height / 2 + kTabsBelowTop,
         .labels = {text("UniversalActivitiesScene_UniversalActivityPropsDialog_New_Txt_Mall"),
                    text("UniversalActivitiesScene_UniversalActivityPropsDialog_New_Txt_Warehouse")},
         .tabWidth = 200,
         .tabHeight = 56,
         .tabLevelType = 2,
         .selectFunc = [v](int t) {
             // Stored first, because drawPage reads it to choose the page, its name and its data.
             v->tab = t;
             drawPage(v);
         }});
    tabs->name = "foodTabs";
    // Draws the first page. The callers have set `tab` beforehand, so the popup opens on the page
    // they chose.
    tabs->selectIndex(v->tab);
}

}  // namespace

// No rows give 160, three give 670 and four 840; five would need 1010 and are cut to 848, from
// where on the list scrolls.
double foodShopHeight(std::size_t rows) { return std::min(kRowPitch * double(rows) + kFrame, kMaxHeight); }

// The popup appears only once the answer has come. The request belongs to the parent, so without a
// parent nothing is sent.
void foodShop(FoodShopOptions options) {
    auto v = std::make_shared<ShopView>();
    v->o = std::move(options);
    auto* parent = v->o.parent.get();
    if (!parent) return;
    frame::mod<modules::ActivityMod>().action17501(
        v->act(), {[v](const json::value& answer) {
                       // Storing comes first: the choice of tab, the listener and showShop all
                       // read the data from the store.
                       modules::setFoodShopData(answer, v->o.setOtherData, v->o.foodConfigs);
                       // Opens on the warehouse as soon as its list has any entry, otherwise on
                       // the mall.
                       v->tab = arrayAt(v->o, "warehouseItemList").empty() ? 1 : 2;
                       if (v->o.respondListener) v->o.respondListener();
                       showShop(v);
                   },
                   parent->owner()});
}

// Sends no request and does not call respondListener, so the shop data has to be in the store
// already; with an empty store it opens on a mall without rows.
void foodShopPopup(FoodShopOptions options) {
    auto v = std::make_shared<ShopView>();
    v->o = std::move(options);
    v->tab = arrayAt(v->o, "warehouseItemList").empty() ? 1 : 2;
    showShop(v);
}

void actItemJump(ItemJumpOptions options) { frame::mod<modules::ItemMod>().action10307(options.itemId); }

// `sources` is an object of flags under the keys "1" to "3", where 1 means the source applies. The
// first match in that order wins: with both "1" and "3" set, the recharge scene opens and not the
// store. Anything that is not an object ends in the prompt.
void jumpToItemSource(const json::value& sources, const ItemJumpOptions& o) {
    const auto* s = sources.if_object();
    auto at = [s](std::string_view key) { return s && num(*s, key) == 1; };
    using skipScene::JumpParams;
    if (at("1")) {
        skipScene::show(skipScene::RECHARGEACTIVITY_SCENE,
                        JumpParams{.gParent = o.parent, .callBackFunc = o.updateListener});
    } else if (at("2")) {
        // The same scene as for source "1", but opened at tab 3.
        skipScene::show(skipScene::RECHARGEACTIVITY_SCENE,
                        JumpParams{.gParent = o.parent, .callBackFunc = o.updateListener, .tabIndex = 3});
    } else if (at("3")) {
        skipScene::show(skipScene::STORE_SCENE, JumpParams{.gParent = o.parent, .callBackFunc = o.updateListener});
    } else {
        toolkit::common::prompt(text("Public_Item_Cannot_Buy"));
    }
}

}  // namespace ost::gameUI::activityUi
