/*
 * Sells the entries of the cash pack for real money. The rows are built from what the store module
 * holds, and fetch is the one way they are renewed: it runs when the view opens, after a payment
 * has been answered and when the countdown ends. The store's own board uses packRows and fetch
 * too, so neither may rely on the header or the clean-up that new_ sets up.
 */
#include "scene/storeScene/cashGift.hpp"

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::cashGift {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kCountdownY = 30, kCountdownSize = 26;

modules::StoreMod& store() { return frame::mod<modules::StoreMod>(); }

// A name id without a row in the table gives an empty name, so the row and the payment still go
// ahead.
std::string packName(std::int64_t nameId) {
    const auto* row = frame::mod<session::DataMod>().findTcRow<modules::GiftRow>("TcGift", {{"Id", nameId}});
    return row ? row->PackName : "";
}

// The entry's product id goes to the payment both as a number and as text. The answer is not read
// here: the bought count on screen changes when fetch has brought the new records.
void buy(const Ref<ListBoard>& board, const modules::GiftEntry& entry) {
    const std::string product = std::to_string(entry.ProductId);
    frame::mod<modules::RechargeMod>().pay(entry.Price, entry.ProductId, packName(entry.NameId), product,
                                           {[board](const modules::RechargeResult&) {
                                                if (auto* b = board.get()) fetch(*b);
                                            },
                                            board->owner()});
}

ListRow rowOf(const Ref<ListBoard>& board, const modules::GiftEntry& entry) {
    const auto bought = store().getRoleBuyRecord(store().getCashGiftId(), entry.StoreItemId);
    ListRow row{.title = packName(entry.NameId),
                .text = toolkit::langFill("StoreScene_CashGift_Txt_Price",
                                          {{"price", frame::mod<modules::RechargeMod>().priceText(entry.Price)},
                                           {"num", bought},
                                           {"limit", entry.Limit}})};
    // Starts at 1 because the first item is the row's icon; an empty list skips both this loop and
    // the icon.
    for (std::size_t i = 1; i < entry.ItemList.size(); ++i) row.awards.emplace_back(entry.ItemList[i]);
    if (!entry.ItemList.empty()) row.item = gameUI::gameUi::IconItem(entry.ItemList.front());
    // A limit of 0 means no limit. With a limit of 3, the third purchase replaces the button by
    // the sold-out state.
    if (entry.Limit != 0 && bought >= entry.Limit) {
        row.state = ui().langFile("StoreScene_Txt_SoldOut");
    } else {
        row.buttonText = ui().langFile("StoreScene_Btn_Buy");
        // The entry is copied, since the tap comes long after packRows has let go of the pack it
        // read.
        row.onButton = [board, entry] { buy(board, entry); };
    }
    return row;
}

// The countdown callbacks outlast this call, so both the text line and the board are tested before
// use.
void addCountdown(ListBoard& board, platform::Group& header) {
    Ref<platform::Text> line = board.addHeaderLine(header, "", kCountdownY, kCountdownSize, 1010);
    store().getGiftCdTime(
        [line](const std::string& left, bool) {
            if (line) line->setText(toolkit::langFill("StoreScene_CashGift_Txt_EndsIn", {{"txt", left}}));
        },
        [b = board.self()] {
            if (auto* p = b.get()) fetch(*p);
        });
}

}  // namespace

std::vector<ListRow> packRows(ListBoard& board) {
    std::vector<ListRow> rows;
    const auto pack = store().getGiftDataByKey(store().getCashGiftId(), true, false);
    // Both are required: the pack's data and an open sale. Without either the list is empty.
    if (!pack || !store().getGiftOpenState().first) return rows;
    for (const auto& entry : pack->Data) rows.push_back(rowOf(board.self(), entry));
    return rows;
}

// Two requests in a row: the records (11103) are asked for only once the store data has come, and
// the board is refreshed by the second answer, not the first.
void fetch(ListBoard& board) {
    auto self = board.self();
    store().netStoreData(true, {[self] {
                                    store().getGiftOpenState();
                                    store().action11103(self->refresher());
                                },
                                self->owner()});
}

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("StoreScene_CashGift_Title"),
         .rows = [](ListBoard& self, int) { return packRows(self); },
         .header = [](ListBoard& self, platform::Group& header, int) { addCountdown(self, header); },
         .headerHeight = 60,
         .emptyText = ui().langFile("StoreScene_CashGift_Txt_None"),
         .onClose = params.callBackFunc});
    board->name = kName;
    // The board may outlive its client when the whole application closes.
    board->onFinalize([] {
        // The countdown is a listener in the client's timers under a fixed key, so it is removed
        // by that key when the board goes.
        if (auto* client = frame::Client::current())
            client->timerListener().removeListenerByKey(modules::StoreMod::kCountdownKey);
    });
    fetch(*board);
    return board;
}

}  // namespace ost::scene::cashGift
