/*
 * Shows a pop-up shop in which goods, grouped in stages, are exchanged for credit. build lays out
 * the credit line and a scroll list that calls drawStage for each stage, and drawStage records the
 * widgets of its cards in cards_ so that they can be updated later. A tap passes through the
 * checks in tap, then goes to buy directly or by way of a quantity pop-up. buy hands the request
 * to the options' actionListener and changes nothing itself; the reply carries the new credit and
 * stock, which are stored and shown on the card. Stage and good numbers count from 1 throughout.
 */
#include "gameUI/activityPanels/showCreditStore.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/activityPanels/rankParts.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::gameUI::activityUi {

using gameUi::IconItem;
using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// With a height of 1040 the content runs from -520 to 520 about its centre; the y values below are
// measured from that centre.
constexpr double kWidth = 728, kHeight = 1040, kBelowCentre = 50;
constexpr double kHeaderY = -470, kHeaderHeight = 78, kListWidth = 718, kListHeight = kHeight - 160;
// Both distances count from the line under the header. The list's centre falls at -431 + 445 = 14,
// so at 880 high it ends at 454, exactly where the footer line lies (-431 + 885).
constexpr double kListCentreBelowLine = 445, kFooterBelowLine = 885, kRowGap = 30;
// kCardTop is the centre of the first line of cards, not its edge: the cards begin at 130 - 72.5 =
// 57.5, clear of the stage bar, which ends at 46. The pitch leaves 10 between lines.
constexpr double kCardWidth = 333, kCardHeight = 145, kCardPitch = 155, kCardTop = 130;
constexpr double kBuyScale = 0.7;
// Holds the middle of a row, 359, which is also midway between the two card centres, 182 and 536.
constexpr double kRowLeft = kListWidth / 2;  // the row's x 364 is the list's centre line
constexpr double kIconScale = 0.7;

std::string text(const std::string& key) { return ui().langFile(key); }

Ref<platform::Text> label(Group& into, const std::string& s, double x, double y, double size, int colour) {
    return toolkit::common::createText(Parent(into), s, x, y, size, toolkit::Colour(colour));
}

// Steps the font size down until the text fits, stopping at size 1 even if it is still too wide.
void fit(platform::Text& t, double width) {
    while (t.width() > width && t.fontSize() > 1) t.setFontSize(t.fontSize() - 1);
}

// Used for the first drawing and for the update after an exchange, so both show the same wording.
std::string creditLine(std::int64_t credit) {
    return langFill("LanternScene_LanternScene_Text_Integral", {{"num", credit}});
}

Ref<Group> storeTitle() {
    return gameUi::rankParts::popupTitle(
        {.text = text("UniversalActivitiesScene_UniversalActivitiesLimitedPop_CreateActivityPopus_Txt_Shop"),
         .textY = -8,
         .crown = true});
}

}  // namespace

// The most units that can be exchanged: the stock left, or what the credit pays for if that is
// less. With 10 left, 250 credit and a price of 30, integer division gives 8. A price of zero or
// less skips the division and leaves the stock as the limit.
std::int64_t creditBuyLimit(std::int64_t left, std::int64_t credit, std::int64_t price) {
    if (price <= 0) return left;
    return std::min(left, credit / price);
}

// Creation and build are separate steps because build calls shared_from_this, which works only
// once a shared pointer owns the object, and so not inside the constructor.
Ref<CreditStore> showCreditStore(CreditStoreOptions options) {
    auto store = platform::create<CreditStore>(Parent(ui().stage()));
    store->build(std::move(options));
    return store;
}

// Concerns one single item; other goods are never owned in this sense. Either the item in stock or
// the matching wives record is enough. It is looked up afresh on each call, so a tap sees changes
// made after the card was drawn.
bool CreditStore::owned(const CreditGood& g) const {
    if (g.itemId != kOnceOnlyItem) return false;
    return frame::mod<modules::ItemMod>().getItemCount(kOnceOnlyItem) >= 1 ||
           frame::mod<modules::WivesMod>().get_wives_info(kOnceOnlyWife) != nullptr;
}

void CreditStore::build(CreditStoreOptions options) {
    name = "creditStore";
    o_ = std::move(options);
    // An empty list in place of a missing one lets the later code dereference tItems without a
    // check. The stages then appear with their bars and no cards.
    if (!o_.tItems) o_.tItems = std::make_shared<std::vector<std::vector<CreditGood>>>();
    // First the title for an unlocked stage, second the one for a locked stage. drawStage relies
    // on the pair being set here.
    if (!o_.unlockTitle)
        o_.unlockTitle = {text("Ui_ActivityUi_Text_CreditUnlock"), text("Ui_ActivityUi_Text_CreditLock")};
    // The running balance. It starts from the options and is replaced by each reply, while
    // o_.credit keeps the opening value.
    credit_ = o_.credit;
    // Callbacks capture this handle and test get() before use, so one that fires after the store
    // has gone does nothing.
    auto self = Ref<CreditStore>(std::static_pointer_cast<CreditStore>(shared_from_this()));
    auto content = platform::create<Group>(Parent(ui().stage()));
    popup = gameUi::createPopupBoxBgAdd(
        {.parent = self,
         .offsetY = kBelowCentre,
         .bottom_bg = {.bgType = 20, .cornerWidth = 20, .cornerHeight = 20, .width = kWidth, .height = kHeight},
         .other_bg = content,
         .titleBg = storeTitle(),
         .imgType = gameUi::ImgType::popup});
    auto& c = *content;
    auto band = frame::newImage(Parent(c), "assets/unpack/other/light/8.png");
    band->setWidth(716), band->setHeight(kHeaderHeight);
    band->y = kHeaderY;
    toolkit::common::setFillColor(*band, toolkit::Rgb{217, 71, 142});
    band->alpha = 0.3;
    // The header's lower edge, -470 + 39 = -431, from which the list and the footer are placed.
    const double lineY = kHeaderY + kHeaderHeight / 2;
    auto line = frame::newImage(Parent(c), "assets/unpack/other/line/line7.png");
    line->setWidth(714), line->setHeight(2);
    line->alpha = 0.5;
    line->y = lineY;
    txtCredit = label(c, creditLine(credit_), 0, kHeaderY + 10, 26, 1001);
    txtCredit->name = "credit";
    // Has to be sized before the list exists, because drawStage, called by the list, writes to the
    // entry of its stage.
    cards_.assign(o_.tStage.size(), {});
    // No fixed row height is given, since stages hold different numbers of goods; the rows bring
    // their own height and addY puts 30 between them.
    auto list = toolkit::myWidget::drawScrollList(
        {.top = lineY + kListCentreBelowLine - kListHeight / 2,
         .left = -kListWidth / 2,
         .width = kListWidth,
         .height = kListHeight,
         .totalMember = int(o_.tStage.size()),
         .drawViewG = [self](int s, platform::ScrollView&, std::optional<int>) -> Ref<Object> {
             auto* st = self.get();
             return st ? st->drawStage(s) : Ref<Object>();
         },
         .addY = kRowGap,
         .delayRow = 10,
         .rightPadding = 0,
         .bottomPadding = 30});
    list->name = "stages";
    c.insert(list.lock());
    scrollView = list;
    const double footer = lineY + kFooterBelowLine;
    gameUi::newButtomShade(Parent(c), {.x = 0, .y = footer, .width = kListWidth, .height = 60});
    auto footLine = frame::newImage(Parent(c), "assets/unpack/other/line/line3.png");
    footLine->y = footer;
    // Centred between the footer line and the lower edge: (454 + 520) / 2 = 487.
    auto tip = label(c, text("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Tip"), 0,
                     (footer + kHeight / 2) / 2, 26, 1002);
    fit(*tip, 600);
}

// Draws one stage from its own top-left corner: the title bar, then the cards two to a line. The
// list of goods may be shorter than the list of stages; a stage beyond its end is treated as
// having none.
Ref<Object> CreditStore::drawStage(int s) {
    const std::int64_t t = o_.tStage[std::size_t(s - 1)];
    // Reaching the threshold exactly unlocks the stage.
    const bool unlocked = t <= o_.intimacy;
    auto row = platform::create<Group>(Parent(ui().stage()));
    row->name = unlocked ? "stageUnlocked" : "stageLocked";
    // One branch is a temporary, so the conditional yields a copy of the stage's goods, kept alive
    // by the reference until this call ends. Button handlers therefore capture s and k and look
    // the good up again.
    const auto& goods =
        std::size_t(s) <= o_.tItems->size() ? (*o_.tItems)[std::size_t(s - 1)] : std::vector<CreditGood>{};
    // The integer division has to come before the conversion to double, as it counts the full
    // lines above the last one. Three goods give 2 / 2 = 1, hence 155 + 130 + 72.5 = 357.5. The
    // empty case is split off because size() - 1 would wrap round; its 50 just holds the bar.
    const double h = goods.empty() ? 50 : double((goods.size() - 1) / 2) * kCardPitch + kCardTop + kCardHeight / 2;
    // A fully transparent rectangle that makes the row span the list's width and the computed
    // height, whatever the cards inside it measure.
    auto sizer = platform::create<platform::Rectangle>(Parent(*row), kListWidth, h);
    sizer->setFillColor({0, 0, 0, 0});
    sizer->x = kListWidth / 2, sizer->y = h / 2;
    auto bar = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image35.png",
                                                           .cornerWidth = 10,
                                                           .cornerHeight = 10,
                                                           .width = 564,
                                                           .height = 32},
                                                          Parent(*row));
    bar->x = kRowLeft, bar->y = 30;
    const auto& title = unlocked ? o_.unlockTitle->first : o_.unlockTitle->second;
    auto head = label(*row, frame::sharpReplace(title, frame::TextArg(t), ui().langCode()), kRowLeft, 30, 24,
                      unlocked ? 1010 : 1002);
    head->name = "stageTitle";
    fit(*head, 360);
    auto self = Ref<CreditStore>(std::static_pointer_cast<CreditStore>(shared_from_this()));
    auto& cards = cards_[std::size_t(s - 1)];
    // Starts with empty handles, so a stage drawn again does not keep those of its earlier
    // widgets.
    cards.assign(goods.size(), {});
    for (std::size_t k = 1; k <= goods.size(); ++k) {
        const CreditGood& g = goods[k - 1];
        auto card = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image156.png",
                                                                .cornerWidth = 10,
                                                                .cornerHeight = 10,
                                                                .width = kCardWidth,
                                                                .height = kCardHeight},
                                                               Parent(*row));
        // Odd numbers go left, even ones right. The line index (k - 1) / 2 is 0 for goods 1 and 2
        // and 1 for goods 3 and 4, giving y 130 and 285.
        card->x = k % 2 == 1 ? 182 : 536;
        card->y = double((k - 1) / 2) * kCardPitch + kCardTop;
        card->name = "creditCard";
        auto icon = gameUi::getItemImage(
            {.item = IconItem(modules::ItemRecord{.ItemId = g.itemId, .Num = 1}), .isShowDetail = true});
        row->insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
        // The icon's width on screen, taken from the frame constant; the lock and the text column
        // are both placed from it.
        const double iconW = gameUi::ItemIcon::kFrameSize * kIconScale;
        icon->x = card->x - kCardWidth / 2 + 25 + iconW / 2, icon->y = card->y;
        // The lock is just a picture over the icon's lower right corner. The button below stays
        // live, and tap answers with the locked message.
        if (!unlocked) {
            auto lock = frame::newImage(Parent(*row), "assets/unpack/other/lock.png");
            lock->x = icon->x + iconW / 2 - 20, lock->y = icon->y + iconW / 2 - 25;
            lock->name = "lock";
        }
        // The middle of the space between the icon's right edge and the card's right edge, shared
        // by the name, count, button and sold-out mark.
        const double tx = (icon->x + iconW / 2 + card->x + kCardWidth / 2) / 2;
        const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(g.itemId);
        // An item without a configuration gets an empty name, and the rest of the card is still
        // drawn.
        auto nameText = label(*row, cfg ? cfg->Name : "", tx, icon->y - 38, 28, 1004);
        fit(*nameText, 180);
        Card entry;
        entry.icon = icon;
        entry.count = label(*row, "", tx, nameText->y + 30, 22, 1004);
        entry.count->name = "exchanges";
        entry.button = toolkit::myWidget::newButton({.parent = row,
                                                     .default_ = std::string("assets/unpack/button/btn43.png"),
                                                     .x = tx,
                                                     .y = entry.count->y + 40,
                                                     .defaultScale = kBuyScale,
                                                     .text = std::to_string(g.price),
                                                     .onRelease = [self, s, k] {
                                                         if (auto* st = self.get()) st->tap(s, int(k));
                                                     }});
        entry.button->name = "creditBuy";
        // Marks a good the player already has. The button still takes taps, which tap answers with
        // a message. With no stock the step is skipped, as showCard hides the button anyway.
        if (owned(g) && g.num1 > 0) toolkit::common::setFillColor(*entry.button);
        entry.soldOut = platform::create<Group>(Parent(*row));
        entry.soldOut->name = "soldOut";
        entry.soldOut->x = tx, entry.soldOut->y = entry.button->y;
        // The mark lies on the button at the button's size, below the count.
        auto mark = frame::newImage(Parent(*entry.soldOut), "assets/unpack/other/other101.png");
        mark->xScale = mark->yScale = kBuyScale;
        label(*entry.soldOut, text("StoreDialog_ItemSaleout_Text_Empty"), 0, 0, 26, 1001);
        entry.soldOut->isVisible = false;
        // The entry must be stored before showCard, which finds the widgets through cards_ and not
        // through this local copy.
        cards[k - 1] = entry;
        showCard(s, int(k));
    }
    return row;
}

// Brings a card in line with its good's stock, both on first drawing and after an exchange. At
// zero the count changes colour and the sold-out mark takes the button's place. It has no step
// back from sold out; that takes a fresh drawing of the stage.
void CreditStore::showCard(int s, int k) {
    const CreditGood& g = (*o_.tItems)[std::size_t(s - 1)][std::size_t(k - 1)];
    auto& card = cards_[std::size_t(s - 1)][std::size_t(k - 1)];
    if (auto* t = card.count.get())
        t->setText(langFill("Public_Proportion_WithBrace", {{"have", g.num1}, {"need", g.num2}}));
    if (g.num1 <= 0) {
        if (auto* t = card.count.get()) toolkit::common::setNewFontColorId(*t, toolkit::Colour(1015));
        if (auto* so = card.soldOut.get()) so->isVisible = true;
        if (auto* b = card.button.get()) b->isVisible = false;
    }
}

// The checks run from the most basic reason to refuse to the least, and the first that applies
// gives the one message shown: locked stage, already owned, too little credit.
void CreditStore::tap(int s, int k) {
    const std::int64_t t = o_.tStage[std::size_t(s - 1)];
    const CreditGood& g = (*o_.tItems)[std::size_t(s - 1)][std::size_t(k - 1)];
    if (t > o_.intimacy) {
        toolkit::common::prompt(text("Public_Locked"));
        return;
    }
    if (owned(g)) {
        toolkit::common::prompt(text("ValentineScene_ValentineScene_Prompt_AlreadyGot"));
        return;
    }
    // Credit equal to the price is enough for one unit.
    if (credit_ < g.price) {
        toolkit::common::prompt(text("UniversalActivitiesScene_UniversalActivitiesScene_TreateIntegralShop_Txt_Score"));
        return;
    }
    // The quantity pop-up needs more stock than batchNum and more credit than batchNum units cost.
    // With batchNum 5, price 10 and 8 left, 51 credit opens it while 50 goes straight to a single
    // exchange.
    if (g.num1 > o_.batchNum && credit_ > g.price * o_.batchNum) {
        auto self = Ref<CreditStore>(std::static_pointer_cast<CreditStore>(shared_from_this()));
        auto box = gameUi::itemUsePopup({.item = IconItem(modules::ItemRecord{.ItemId = g.itemId, .Num = g.num1}),
                                         .limite_count = creditBuyLimit(g.num1, credit_, g.price),
                                         .listener =
                                             [self, s, k](std::int64_t count) {
                                                 if (auto* st = self.get()) st->buy(s, k, count);
                                             },
                                         .parent = self,
                                         .title = text("Public_ScoreClaim"),
                                         .btnText = text("Public_Button_Confirm"),
                                         .isMulBuy = true,
                                         .imgType = gameUi::ImgType::popup});
        box->name = "quantityPopup";
        // Credit is not an item, so the balance is passed in a record with ItemId 0, next to the
        // price of one unit.
        box->setMulBuyMode(true, {.ItemId = 0, .Num = credit_}, g.price);
        return;
    }
    // No count is sent for a direct exchange, which lets the listener tell it from a choice made
    // in the pop-up.
    buy(s, k, std::nullopt);
}

// Without a listener nothing happens. Otherwise the reply may come later, so its handler finds the
// store, the good and the card anew from s and k.
void CreditStore::buy(int s, int k, std::optional<std::int64_t> count) {
    if (!o_.actionListener) return;
    const CreditGood& g = (*o_.tItems)[std::size_t(s - 1)][std::size_t(k - 1)];
    auto self = Ref<CreditStore>(std::static_pointer_cast<CreditStore>(shared_from_this()));
    o_.actionListener(
        {.stage = o_.tStage[std::size_t(s - 1)], .itemId = g.itemId, .itemCount = count},
        [self, s, k](std::int64_t credit, std::int64_t left) {
            auto* st = self.get();
            if (!st) return;
            // Balance and stock are taken from the reply instead of being worked out here. Both
            // are stored before showCard runs, since it reads num1. The stock is written into the
            // shared tItems, so another holder of that list sees it too.
            st->credit_ = credit;
            auto& good = (*st->o_.tItems)[std::size_t(s - 1)][std::size_t(k - 1)];
            good.num1 = left;
            if (auto* t = st->txtCredit.get()) t->setText(creditLine(credit));
            st->showCard(s, k);
            auto& card = st->cards_[std::size_t(s - 1)][std::size_t(k - 1)];
            auto* icon = card.icon.get();
            auto* content = st->txtCredit.get() ? st->txtCredit->parent() : nullptr;
            // The figures are already up to date at this point; a missing icon or credit line
            // costs no more than the animation.
            if (!icon || !content) return;
            // The icon sits in a row that may have been scrolled. Going through screen coordinates
            // gives its present place within the content, where the flight is drawn.
            const Vec2 at = content->contentToLocal(icon->localToContent({0, 0}));
            // One icon flies, however many units were exchanged. It ends on the centre line at y
            // 505, 15 above the lower edge.
            effects::storeEffect({.resType = IconItem(modules::ItemRecord{.ItemId = good.itemId, .Num = 1}),
                                  .parent = Ref<Group>(std::static_pointer_cast<Group>(content->shared_from_this())),
                                  .startX = at.x,
                                  .startY = at.y,
                                  .endX = 0,
                                  .endY = 505,
                                  .scale = {0.75, 0.75},
                                  .time = 400,
                                  .notChildIndex = true});
        });
}

}  // namespace ost::gameUI::activityUi
