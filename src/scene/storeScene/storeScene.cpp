/*
 * Shows the goods sold for gold and, on a second tab, the cash packs, whose rows and requests come
 * from cashGift. A tap on a good passes through buy, which checks the gold and asks the player,
 * then netStoreBuy, then showBought, which shows the reward and fetches the list again before the
 * rows are redrawn. Limits are worked out from the buy records of the current activity, so the
 * same activity id is used for counting and for buying. The scene names and jump views at the end
 * share their builders.
 */
#include "scene/storeScene/storeScene.hpp"

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/storeScene/cashGift.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::storeScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

modules::StoreMod& store() { return frame::mod<modules::StoreMod>(); }
// An absent activity id becomes 0, for the buy records and the purchase alike.
std::int64_t activity() { return store().getSingleDatas().ActivityId.value_or(0); }

// A good without items has an empty title. A single item that has no configuration falls through
// to the name-and-count form used for several.
std::string goodName(const modules::StoreItem& good) {
    if (good.ItemList.empty()) return {};
    const auto& items = frame::mod<modules::ItemMod>();
    // The row's icon shows the good's count: a good of one item is titled by the item's name alone.
    if (good.ItemList.size() == 1)
        if (const auto* cfg = items.getItemCfg(good.ItemList.front().ItemId)) return cfg->Name;
    return items.getItemNameAndNum(good.ItemList);
}

// The board is tested twice, as it may close while the purchase is answered and again while the
// list is fetched.
void showBought(const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    b->insert(gameUI::gameUi::createRewardPrompt({}).lock());
    // A purchase leaves the buy counts alone: they come again with the store's list.
    store().netStoreData(false, {[board] {
                                     if (auto* again = board.get()) again->refresh();
                                 },
                                 b->owner()});
}

// With 300 gold and a price of 500 the shortage dialog opens and nothing is sent; with exactly 500
// the purchase goes on to the confirmation.
void buy(const Ref<ListBoard>& board, const modules::StoreItem& good) {
    const auto price = std::int64_t(good.Price);
    if (frame::mod<modules::ItemMod>().getItemCount(modules::itemId::kGold) < price) {
        gameUI::gameUi::diamondConsumptionDialog({.parent = Ref<platform::Group>(board)});
        return;
    }
    // Only the id is kept for the confirmation, so the listener does not depend on the good it was
    // opened for.
    const std::int64_t id = good.StoreItemId;
    gameUI::gameUi::confirmWhetherToUse(
        {.costNum = price, .gParent = Ref<platform::Group>(board), .okListener = [board, id] {
             store().netStoreBuy(activity(), id,
                                 {[board](const modules::StoreBuyAnswer&) { showBought(board); }, board->owner()});
         }});
}

// No value in left means no limit, so the remaining count is not shown and the good cannot sell
// out; 0 means sold out and the row gets no button.
ListRow goodRow(const Ref<ListBoard>& board, const modules::StoreItem& good) {
    const auto left = leftToBuy(good, activity());
    std::string text = toolkit::langFill("StoreScene_Txt_Price", {{"price", std::int64_t(good.Price)}});
    if (left) text += " · " + toolkit::langFill("StoreScene_Txt_Left", {{"num", *left}});
    ListRow row{.title = goodName(good), .text = std::move(text)};
    if (!good.ItemList.empty()) row.item = gameUI::gameUi::IconItem(good.ItemList.front());
    if (left && *left <= 0) {
        row.state = ui().langFile("StoreScene_Txt_SoldOut");
        return row;
    }
    row.buttonText = ui().langFile("StoreScene_Btn_Buy");
    // The good is copied because the module's list may have been fetched again before the tap.
    row.onButton = [board, good] { buy(board, good); };
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board, int tab) {
    // The cash gift view draws its packs with the same function, so a change there shows in both.
    if (tab == kPacks) return cashGift::packRows(board);
    std::vector<ListRow> rows;
    for (const auto& good : store().getSingleDatas().itemData) rows.push_back(goodRow(board.self(), good));
    return rows;
}

}  // namespace

// A limit of 5 with 3 bought leaves 2. A record above the limit is held at 0, so the row never
// shows a negative count.
std::optional<std::int64_t> leftToBuy(const modules::StoreItem& good, std::int64_t activityId) {
    if (good.Limit == 0) return std::nullopt;
    return std::max<std::int64_t>(0, good.Limit - store().getRoleBuyRecord(activityId, good.StoreItemId));
}

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("StoreScene_Title"),
         .tabs = {ui().langFile("StoreScene_Tab_Goods"), ui().langFile("StoreScene_Tab_Packs")},
         .tabIndex = params.tabIndex.value_or(kGoods),
         .rows = rowsOf,
         .emptyText = ui().langFile("StoreScene_Txt_Empty"),
         .onClose = params.callBackFunc});
    board->name = kViewName;
    // The goods come with the store's own request; the packs with theirs.
    if (store().getSingleDatas().itemData.empty()) store().netStoreData(false, board->refresher());
    cashGift::fetch(*board);
    return board;
}

void defineStoreScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                       gameUI::skipScene::JumpViews& views) {
    // Inside this function the name store now means this builder and hides the module accessor
    // above.
    auto store = [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); };
    auto gift = [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(cashGift::new_(p)); };
    views.define(kViewName, store);
    views.define(cashGift::kName, gift);
    // kSceneName is defined as a scene only, so a jump has to use kViewName.
    gameUI::gameUi::defineViewScene(scenes, catalogue, kSceneName, frame::ScreenKind::Overlay, store);
    gameUI::gameUi::defineViewScene(scenes, catalogue, kViewName, frame::ScreenKind::Overlay, store);
    gameUI::gameUi::defineViewScene(scenes, catalogue, cashGift::kName, frame::ScreenKind::Overlay, gift);
}

}  // namespace ost::scene::storeScene
