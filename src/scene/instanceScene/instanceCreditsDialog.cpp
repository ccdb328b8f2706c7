/*
 * Builds the credits store as a list board that draws its rows and header from the store data kept
 * in the instance module. The board holds no copy, so a change is written to the module first and
 * the board refreshed after it. An exchange runs from a row's button through the request to
 * `renew`, which rewrites the item's entry and the balance, and then to the refresh. The opening
 * data takes the same path, either from the jump's parameters or from a request.
 */
#include "scene/instanceScene/instanceCreditsDialog.hpp"

#include "frame/client.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "modules/campaign/creditsPrice.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::instanceScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::InstanceMod;
using modules::StoreServerEntry;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kHeaderHeight = 60, kLineY = 30, kLineSize = 24;
constexpr int kLineColour = 1010;
constexpr std::int64_t kOneExchange = 1;

InstanceMod& instance() { return frame::mod<InstanceMod>(); }

/// The store's answer (11810 and 11811 alike): the balance and the exchanges left of each item.
struct StoreAnswer {
    // Optional, so that an answer without a balance differs from a balance of 0: after an exchange
    // the module's present score is kept, while the first load takes 0.
    std::optional<std::int64_t> RoleScore;
    std::vector<StoreServerEntry> ItemList;
    std::int64_t ItemId = 0;
    std::optional<std::int64_t> ExchangeTimes;
};
JSON_FIELDS(StoreAnswer, RoleScore, ItemList, ItemId, ExchangeTimes)

std::string itemName(std::int64_t id) {
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(id);
    return cfg ? cfg->Name : std::to_string(id);
}

/// The store entry of an item after an exchange: the price is that of the next exchange.
void renew(std::int64_t itemId, std::int64_t left, std::int64_t score) {
    // The first price and its step come from the store table, which the answer does not carry. An
    // item the table does not hold leaves the store data as it was.
    for (const auto& row : instance().getCreditsItemList({})) {
        if (row.ItemId != itemId) continue;
        const std::int64_t allowed =
            frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("BossCreditsExchangeTimes").value_or(0);
        // The entry's order is item, exchanges allowed, price, exchanges left; `rowsOf` reads it
        // by the same positions.
        instance().upDateStoreData(
            {itemId, allowed, modules::creditsPrice::next(row.InitNeed, row.Increment, allowed, left), left}, score);
    }
}

void exchange(const Ref<ListBoard>& board, std::int64_t itemId) {
    instance().netExchange(
        itemId, kOneExchange,
        {[board, itemId](const json::value& a) {
             const auto answer = fromJson<StoreAnswer>(a);
             // A missing `ExchangeTimes` counts as 0 and shows the item as sold out. This must run
             // before the refresh, which draws from the module.
             renew(itemId, answer.ExchangeTimes.value_or(0), answer.RoleScore.value_or(instance().storeData().score));
             toolkit::common::prompt(
                 toolkit::langFill("InstanceCreditsDialog_Txt_Exchanged", {{"name", itemName(itemId)}}));
             if (auto* b = board.get()) b->refresh();
         },
         board->owner()});
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    const auto self = board.self();
    const auto& store = instance().storeData();
    std::vector<ListRow> rows;
    for (const auto& entry : store.itemList) {
        // All four positions are read below, so a shorter entry is left out.
        if (entry.size() < 4) continue;
        const std::int64_t id = entry[0], allowed = entry[1], price = entry[2], left = entry[3];
        ListRow row{.item = gameUI::gameUi::IconItem({.ItemId = id, .Num = 1}),
                    .title = itemName(id),
                    .text = toolkit::langFill("InstanceCreditsDialog_Row_Text",
                                              {{"price", price}, {"left", left}, {"num", allowed}})};
        if (left > 0) {
            row.buttonText = ui().langFile("InstanceCreditsDialog_Btn_Exchange");
            // Grey is only a look: the button still answers a press, with the "not enough" prompt.
            // A balance of 50 against a price of 80 gives a grey button, a balance of 80 a normal
            // one.
            row.buttonGray = store.score < price;
            row.onButton = [self, id, price] {
                // The balance is read again at the press, since it may have changed after the row
                // was drawn; the price is the one shown on the row.
                if (instance().storeData().score < price)
                    toolkit::common::prompt(ui().langFile("InstanceCreditsDialog_Txt_NotEnough"));
                else
                    exchange(self, id);
            };
        } else {
            row.state = ui().langFile("InstanceCreditsDialog_Txt_SoldOut");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void addHeader(ListBoard& board, platform::Group& header, int) {
    board.addHeaderLine(header,
                        toolkit::langFill("InstanceCreditsDialog_Txt_Credits", {{"num", instance().storeData().score}}),
                        kLineY, kLineSize, kLineColour);
}

void load(const json::value& answer) {
    const auto a = fromJson<StoreAnswer>(answer);
    instance().initStoreData(a.ItemList, a.RoleScore.value_or(0));
}

}  // namespace

Ref<ListBoard> newCreditsStore(const gameUI::skipScene::JumpParams& params) {
    // The balance alone decides whether the jump handed the store over. If so, the data goes into
    // the module before the board is built, so that the first drawing can already show it.
    const bool handed = params.score.has_value();
    if (handed) instance().initStoreData(fromJson<std::vector<StoreServerEntry>>(params.itemLeft), *params.score);
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("InstanceCreditsDialog_Title"),
                                               .rows = rowsOf,
                                               .header = addHeader,
                                               .headerHeight = kHeaderHeight,
                                               .emptyText = ui().langFile("InstanceCreditsDialog_Txt_Empty"),
                                               .onClose = params.callBackFunc});
    board->name = kCreditsName;
    // Opened by name, the store asks for its balance and list itself.
    if (!handed)
        instance().netStroeList({[board](const json::value& a) {
                                     // The module is filled first, then the board redrawn from it,
                                     // if it is still open.
                                     load(a);
                                     if (auto* b = board.get()) b->refresh();
                                 },
                                 board->owner()});
    return board;
}

}  // namespace ost::scene::instanceScene
