/*
 * Builds the two-tab welfare board and turns what the modules hold into rows. The board calls
 * rowsOf for the tab in view, which makes ladder rows through stageRow or card rows through
 * cardRow. Nothing is cached here: a button sends its request, the modules take the answer, and a
 * refresh builds the rows again from their new state. The callbacks carry a reference to the board
 * and its owner, and those that touch the board first test that it is still there.
 */
#include "scene/welfareScene/welfareScene.hpp"

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "modules/economy/vipWelfareMod.hpp"
#include "modules/economy/welfCardMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::welfareScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::VipStage;
using modules::WelfCardMod;
using platform::Ref;
using toolkit::ui;

namespace {

modules::WelfareMod& ladder() { return frame::mod<modules::WelfareMod>(); }
WelfCardMod& cards() { return frame::mod<WelfCardMod>(); }

constexpr std::int64_t kGoldItem = 1;

// The claim's answer can come after the board has gone, hence the test.
void showClaimed(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->showClaimed();
}

// Builds one step of the ladder, with a button or a state word according to its stage.
ListRow stageRow(const Ref<ListBoard>& board, const modules::VipStep& step) {
    // Step 0 is the first recharge and has a title of its own; other steps put their number into
    // the common title.
    ListRow row{
        .title = step.Vip == 0 ? ui().langFile("WelfareScene_Txt_FirstRecharge")
                               : toolkit::langFill("WelfareScene_Txt_Vip", {{"lv", step.Vip}}),
        .text = toolkit::langFill("WelfareScene_Txt_Require",
                                  {{"num", frame::mod<modules::RechargeMod>().priceText(step.VipRechargeRequire)}})};
    for (const auto& pair : step.AwardItem) row.awards.push_back(gameUI::gameUi::IconItem::fromAward(pair));
    // The first award becomes the row's icon and leaves the list, so it isn't shown twice: three
    // awards give one icon and two in the list. A step without awards must skip this, as front()
    // and erase() need an element.
    if (!row.awards.empty()) {
        row.item = row.awards.front();
        row.awards.erase(row.awards.begin());
    }
    switch (step.Stage) {
        case VipStage::Claimable:
            row.buttonText = ui().langFile("WelfareScene_Btn_Claim");
            // The number is copied because `step` is a reference that the button may outlive.
            row.onButton = [board, vip = step.Vip] {
                ladder().action11503(vip, {[board] { showClaimed(board); }, board->owner()});
            };
            break;
        case VipStage::Claimed:
            row.state = ui().langFile("WelfareScene_Txt_Claimed");
            break;
        case VipStage::Unreached:
            // An unreached stage leads to the recharge screen; the ladder is read again once it closes.
            row.buttonText = ui().langFile("WelfareScene_Btn_Recharge");
            row.onButton = [board] {
                const auto& open = gameUI::gameUiHooks().openRecharge;
                // The hook may be unset, and calling an empty function would throw; the button
                // then does nothing.
                if (!open) return;
                open([refresh = board->refresher()] { ladder().action11512(refresh); });
            };
            break;
    }
    return row;
}

/// What a card's order brings: its gold at once, and the words for what it pays every day after.
struct CardOrder {
    std::int64_t ProductId = 0;
    std::int64_t Gold = 0;
    std::string Extra;
};
JSON_FIELDS(CardOrder, ProductId, Gold, Extra)

/// The order row of a card by its number (the month card's, the super-month card's bought on its own, the year
/// card's); none when the table lacks it.
std::optional<CardOrder> cardOrder(int card) {
    // The products are not numbered like the cards: the month card is 1, the super-month card 3,
    // and every other number falls to 4, the year card's.
    const std::int64_t product = card == WelfCardMod::kMonth ? 1 : card == WelfCardMod::kSuperMonth ? 3 : 4;
    for (const auto& row : frame::mod<session::DataMod>().getTcData<CardOrder>("TcOrderMessageCfg"))
        if (row.ProductId == product) return row;
    return std::nullopt;
}

/// A card row says what the card gives: the gold of its order as the row's icon, and its daily award in words.
void describeCard(ListRow& row, int card) {
    // Without an order the row stays as it was, with no icon and no text. Otherwise the text is
    // overwritten, not extended, so this has to run before lines are added to it.
    const auto order = cardOrder(card);
    if (!order) return;
    if (order->Gold > 0)
        row.item = gameUI::gameUi::IconItem(modules::ItemRecord{.ItemId = kGoldItem, .Num = order->Gold});
    row.text = order->Extra;
}

// Adds a line below the text already there: "a" and "b" become two lines, while an empty text
// takes the line with no break before it. An empty line adds nothing, so a missing text leaves no
// gap.
void addLine(std::string& text, const std::string& line) {
    if (line.empty()) return;
    text += (text.empty() ? "" : "\n") + line;
}

// The text grows in order: the order's words first, then the price of a card not owned or the end
// date of one that is.
ListRow cardRow(const Ref<ListBoard>& board, int card) {
    const auto kind = cardKind(card);
    ListRow row{.title = ui().langFile("WelfareScene_Txt_Card" + std::to_string(card))};
    describeCard(row, card);
    const auto stage = cards().stage(card);
    if (stage == modules::cardStage::kNotOwned) {
        const auto price = cards().getCardPrice(kind);
        // The price is known once the store's product list has come.
        const bool known = price && (price->amount > 0 || !price->priceText.empty());
        // Either an amount or a ready price text is enough. While both are lacking only the price
        // line is left out; the buy button is there regardless.
        if (known)
            addLine(row.text,
                    toolkit::langFill(
                        "WelfareScene_Txt_CardPrice",
                        {{"price", frame::mod<modules::RechargeMod>().priceText(price->amount, price->priceText)}}));
        row.buttonText = ui().langFile("WelfareScene_Btn_Buy");
        row.onButton = [board, kind] {
            cards().rechargeCard(kind, {[board] {
                                            if (auto* b = board.get()) b->refresh();
                                        },
                                        board->owner()});
        };
        return row;
    }
    // Only owned cards get here, since the branch above returns.
    addLine(row.text, toolkit::langFill("WelfareScene_Txt_CardUntil", {{"date", cards().showDeadLineTime(card)}}));
    if (stage == modules::cardStage::kClaimable) {
        row.buttonText = ui().langFile("WelfareScene_Btn_Claim");
        row.onButton = [board, card] {
            cards().action11505(card, {[board](const json::value&) { showClaimed(board); }, board->owner()});
        };
    } else {
        // Any owned stage other than claimable is shown as claimed today.
        row.state = ui().langFile("WelfareScene_Txt_ClaimedToday");
    }
    return row;
}

// Any tab number other than the cards' gives the ladder. The rows get self() rather than the plain
// reference, because their buttons work long after this call.
std::vector<ListRow> rowsOf(ListBoard& board, int tab) {
    std::vector<ListRow> rows;
    if (tab == kCards) {
        for (int card : {WelfCardMod::kMonth, WelfCardMod::kSuperMonth, WelfCardMod::kYear})
            rows.push_back(cardRow(board.self(), card));
        return rows;
    }
    for (const auto& step : ladder().getVipData()) rows.push_back(stageRow(board.self(), step));
    return rows;
}

}  // namespace

// The texts are literals, so the returned view never dangles and the buy button can keep it. Any
// number but the month and super-month cards' reads as the year card.
std::string_view cardKind(int card) {
    switch (card) {
        case WelfCardMod::kMonth:
            return "monthCard";
        case WelfCardMod::kSuperMonth:
            return "supermonthCard";
        default:
            return "yearCard";
    }
}

// The board is made first, from what the modules already hold, and the two requests follow. Each
// answer refreshes it on its own, so neither waits for the other and their order doesn't matter.
Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard(
        {.title = ui().langFile("WelfareScene_Title"),
         .tabs = {ui().langFile("WelfareScene_Tab_Vip"), ui().langFile("WelfareScene_Tab_Cards")},
         .tabIndex = params.tabIndex.value_or(kVip),
         .rows = rowsOf,
         .onClose = params.callBackFunc});
    board->name = kName;
    ladder().action11512(board->refresher());
    cards().action11504({[refresh = board->refresher()](const json::value&) { refresh(); }, board->owner()});
    return board;
}

// The lambda widens the board's reference to the group type that a view builder returns.
void defineWelfareScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kName, frame::ScreenKind::Overlay,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); });
}

}  // namespace ost::scene::welfareScene
