/*
 * Sells gold packs on a list board by joining three sources at each build of the rows: the SDK's
 * product list for the packs, the order messages for the gold that a price brings, and the role
 * and session data for the VIP progress. Nothing is cached here, so a refresh is enough to show a
 * new level and total. The buy button hands the purchase to RechargeMod, whose result triggers
 * that refresh.
 */
#include "scene/rechargeScene/rechargeScene.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::rechargeScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr std::int64_t kGoldItem = 1;
// Positions, counted from 0, in the cells of a product row.
constexpr std::size_t kStoreIdCell = 1, kAmountCell = 2, kPriceCell = 5;

/// A row of the order messages: what a gold pack of a price gives.
struct OrderMessage {
    std::int64_t ProductId = 0;  ///< 0 for a gold pack
    std::string Price;
    std::int64_t Gold = 0;
};
JSON_FIELDS(OrderMessage, ProductId, Price, Gold)

std::int64_t goldOf(double amount) {
    // The product list gives a price but no gold, so the gold is found by price among the rows
    // with ProductId 0. The two prices are compared as formatted text rather than as raw doubles:
    // a Price of "5.00" parses to 5 and matches an amount of 5.
    for (const auto& row : frame::mod<session::DataMod>().getTcData<OrderMessage>("TcOrderMessageCfg")) {
        double price = 0;
        if (row.ProductId == 0 && parseNumber(row.Price, price) && formatNumber(price) == formatNumber(amount))
            return row.Gold;
    }
    // An amount without a matching row still gets its pack row, with 0 as the gold.
    return 0;
}

// Null when the hooks are not provided, when they carry no sdk function, or when that function
// returns null; callers have to test for it.
sdks::TobrinAPI* facade() {
    const auto* hooks = ui().client().provided<modules::EconomyHooks>();
    return hooks && hooks->sdk ? hooks->sdk() : nullptr;
}

// A total that the session data does not hold counts as 0.
double rechargeTotal() { return frame::mod<session::DataMod>().getTbData<double>("RechargeAmount").value_or(0); }

/// A row of the VIP levels: the recharge total that a level asks for.
struct VipLevel {
    std::int64_t Level = 0;
    double VipRechargeRequire = 0;
};
JSON_FIELDS(VipLevel, Level, VipRechargeRequire)

/// What the next VIP level asks for in all; none past the top level.
std::optional<double> nextRequirement(std::int64_t level) {
    // Looks for the exact next level: at level 3 the row of level 4 decides, wherever it stands in
    // the table.
    for (const auto& row : frame::mod<session::DataMod>().getTcData<VipLevel>("TcVIP"))
        if (row.Level == level + 1) return row.VipRechargeRequire;
    return std::nullopt;
}

std::string money(double amount) { return frame::mod<modules::RechargeMod>().priceText(amount); }

ListRow vipRow() {
    const auto level = frame::mod<session::RoleMod>().getRoleVIPLv();
    const auto total = rechargeTotal();
    ListRow row{.title = toolkit::langFill("RechargeScene_Txt_Vip", {{"lv", level}})};
    const auto next = nextRequirement(level);
    // The text gives what is still to be paid, not the whole requirement: with 100 required and 30
    // recharged it shows 70. The max keeps it at 0 when the total is already past the requirement
    // but the level has not caught up.
    row.text = next ? toolkit::langFill(
                          "RechargeScene_Txt_Progress",
                          {{"num", money(total)}, {"need", money(std::max(0.0, *next - total))}, {"lv", level + 1}})
                    : toolkit::langFill("RechargeScene_Txt_Top", {{"num", money(total)}});
    return row;
}

ListRow packRow(const Ref<ListBoard>& board, const Pack& pack) {
    // A pack is named by the gold it brings.
    const auto name = toolkit::langFill("RechargeScene_Txt_Pack", {{"num", goldOf(pack.amount)}});
    ListRow row{.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = kGoldItem, .Num = goldOf(pack.amount)}),
                .title = name,
                // The price as the purchase will ask it, so that one price reads alike on both.
                .text = frame::mod<modules::RechargeMod>().priceText(pack.amount, pack.priceText),
                .buttonText = ui().langFile("RechargeScene_Btn_Buy")};
    // The pack and its name are copied, since packRow only has references to a pack that ends with
    // the loop in rowsOf. The purchase is identified by the row number, passed both as a number
    // and as text.
    row.onButton = [board, pack, name] {
        frame::mod<modules::RechargeMod>().pay(pack.amount, pack.row, name, std::to_string(pack.row),
                                               {[board](const modules::RechargeResult&) {
                                                    // Runs whatever the result says, as the rows are
                                                    // simply read again; the board may have closed
                                                    // during the purchase.
                                                    if (auto* b = board.get()) b->refresh();
                                                },
                                                board->owner()});
    };
    return row;
}

std::vector<ListRow> rowsOf(ListBoard& board) {
    // The VIP row does not need the SDK, so it shows even when no packs can be listed.
    std::vector<ListRow> rows{vipRow()};
    for (const auto& pack : packsOnSale()) rows.push_back(packRow(board.self(), pack));
    return rows;
}

}  // namespace

std::vector<Pack> packsOnSale() {
    std::vector<Pack> packs;
    auto* sdk = facade();
    if (!sdk) return packs;
    for (const auto& [row, cells] : sdk->getRemoteIAPList()) {
        // The product list can hold other goods too; only rows 1 to 6 pass, both ends included.
        if (row < kFirstPack || row > kLastPack) continue;
        // A row with too few cells yields empty strings instead of an access past its end, so a
        // missing price text just leaves priceText empty.
        const auto cell = [&cells](std::size_t i) { return i < cells.size() ? cells[i] : std::string(); };
        Pack pack{.row = row, .storeId = cell(kStoreIdCell), .priceText = cell(kPriceCell)};
        // Without a readable amount the pack could be neither priced nor matched to its gold, so
        // it is left out.
        if (!parseNumber(cell(kAmountCell), pack.amount)) continue;
        packs.push_back(std::move(pack));
    }
    return packs;
}

// The parameters' callBackFunc becomes the board's close handler; with default parameters there is
// none.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("RechargeScene_Title"),
                                               .rows = [](ListBoard& b, int) { return rowsOf(b); },
                                               .emptyText = ui().langFile("RechargeScene_Txt_Empty"),
                                               .onClose = params.callBackFunc});
    board->name = kName;
    return board;
}

void defineRechargeScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kName, frame::ScreenKind::Overlay,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); });
}

}  // namespace ost::scene::rechargeScene
