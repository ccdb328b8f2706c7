// The alliance's donations, each for the alliance's fortune and the player's contribution (with the level-up notice
// when one raised the alliance's level), and the daily exchange of contribution for items.

#include "frame/client.hpp"
#include "gameUI/popups/shortage.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/allianceScene/allianceDialogs.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceView.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using toolkit::langFill;

namespace {

// An item without a configuration is shown by its number, so id 57 becomes "57".
std::string itemName(std::int64_t id) {
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(id);
    return cfg ? cfg->Name : std::to_string(id);
}

IconItem icon(std::int64_t id, std::int64_t num) { return IconItem::fromAward({.itemId = id, .num = num}); }

}  // namespace

// Builds one row per contribution entry. The button keeps its own copies of the type and price,
// since it is pressed long after the loop has ended.
std::vector<ListRow> donateRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& [type, row] : alliance().getAllianceContributionData()) {
        // The price may be absent: the row then has no icon and shows 0, and the button skips the
        // gold check and sends the donation straight away.
        const auto price = modules::readAwardPair(row.ConsumeItem);
        ListRow r{.item = price ? std::optional(IconItem::fromAward(*price)) : std::nullopt,
                  .title = row.Name,
                  .text = langFill("AllianceScene_Row_DonateText", {{"num", price ? price->num : 0},
                                                                    {"fortune", row.GainFortune},
                                                                    {"donate", row.GainPersonalDonate}}),
                  .buttonText = text("AllianceScene_Btn_Donate")};
        r.onButton = [type, price, self] {
            // Too little gold opens the gold-shortage dialog, with its way to the cash gift, instead of a refusal.
            if (price && price->itemId == modules::itemId::kGold &&
                frame::mod<session::RoleMod>().getRoleGold() < price->num)
                return void(gameUI::gameUi::diamondConsumptionDialog({.parent = self.as<platform::Group>()}));
            alliance().action11615(type, {[self] {
                                              // The level-up notice is tied to the value 1. It
                                              // gets this board, so its OK refreshes the rows once
                                              // more; the refresh below runs after every
                                              // successful donation without waiting for that OK.
                                              if (alliance().getIsUpgradeLv() == 1) {
                                                  alliance().setIsUpgradeLv();
                                                  allianceJoinedSuccessDialog(3, self);
                                              }
                                              refresh(self);
                                          },
                                          self->owner()});
        };
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<ListRow> exchangeRows(ListBoard& board) {
    auto self = board.self();
    // A local copy that ends with this function, so the buttons capture values and not references
    // into it.
    const auto offers = alliance().getAllianceExchangeData();
    std::vector<ListRow> rows;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto& o = offers[i];
        ListRow r{.item = icon(o.ItemId, 1), .title = itemName(o.ItemId)};
        // No remaining count is not the same as a count of 0. Without one the offer is locked: the
        // row names the alliance level and has no button. With 0 the row keeps a button, but a
        // gray one.
        if (!o.RemainingNum) {
            r.text = langFill("AllianceScene_Row_ExchangeNext", {{"num", o.Consume}, {"lv", o.AllianceLv}});
            r.state = text("AllianceScene_Txt_Locked");
        } else {
            r.text = langFill("AllianceScene_Row_ExchangeText", {{"num", o.Consume}, {"left", *o.RemainingNum}});
            r.buttonText = text("AllianceScene_Btn_Exchange");
            r.buttonGray = *o.RemainingNum <= 0;
            // left is the count from when the row was built, and place counts from 1, so the first
            // offer passes 1.
            r.onButton = [item = o.ItemId, left = *o.RemainingNum, place = i + 1, self] {
                // The gray button still has a handler, which answers with a toast and sends
                // nothing.
                if (left <= 0) return toast(text("AllianceScene_Prompt_NoneLeft"));
                alliance().action11616(item, {[place, self] {
                                                  // The exchange is entered in the module's data
                                                  // before the board shows the claim, and this happens
                                                  // even if the board has gone.
                                                  alliance().setAllianceExchangeData(place);
                                                  if (auto* b = self.get()) b->showClaimed();
                                              },
                                              self->owner()});
            };
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace ost::scene::allianceScene
