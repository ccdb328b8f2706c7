// The feast's exchange store: the shared points shop over the feast module's store values, with its renewal strip.

#include "frame/client.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/feastMod.hpp"
#include "scene/feastScene/feastScene.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using gameUI::gameUi::IntegralShop;
using gameUI::gameUi::ShopCell;
using gameUI::gameUi::ShopEntry;
using modules::FeastMod;
using platform::Ref;

namespace {

FeastMod& feast() { return frame::mod<FeastMod>(); }
std::string text(std::string_view key) { return toolkit::langText(key); }

std::vector<ShopEntry> entries(const modules::FeastStoreData& d) {
    std::vector<ShopEntry> out;
    for (const auto& r : d.itemList)
        out.push_back({.itemId = r[0], .limit = r[1], .price = r[2], .left = r[3], .carried = r[4], .discount = r[5]});
    return out;
}

gameUI::gameUi::FlashInfo flashOf(const modules::FeastStoreData& d) {
    return {.costGoldNum = d.freshCost,
            .leftFreshTims = d.leftFreshTimes,
            .maxFreshTimes = d.maxFreshTimes,
            .endTime = d.timeInfo.endTime};
}

/// The rows and the renewal strip again from the store values.
void redraw(IntegralShop& shop) {
    const auto d = feast().getStoreData();
    shop.refreshItems(entries(d));
    shop.updateFreshCost(d.freshCost);
    shop.updateFreshCount(d.leftFreshTimes, d.maxFreshTimes);
    shop.refreshTimeInfo(flashOf(d));
    shop.updateIntegral();
}

Ref<IntegralShop> selfOf(IntegralShop& shop) {
    return Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shop.shared_from_this()));
}

void buy(const ShopEntry& e, ShopCell& cell, const std::function<void()>& updateIntegral) {
    if (e.left <= 0) return;
    if (feast().getDinnerPoint() < e.price) {
        toolkit::common::prompt(text("ActivityScreen_Txt_CannotExchange"));
        return;
    }
    std::int64_t place = 0;
    jsondetail::readInteger(e.carried, place);
    auto c = Ref<ShopCell>(std::static_pointer_cast<ShopCell>(cell.shared_from_this()));
    feast().action12466(place, {[c, e, updateIntegral](const json::value&) {
                                    if (auto* cc = c.get()) {
                                        cc->upDateScore(feast().getDinnerPoint());
                                        cc->upDataLimitInfo(0, e.limit);
                                        cc->upDateBtn(0);
                                    }
                                    updateIntegral();
                                    gameUI::gameUi::createRewardPrompt();
                                },
                                c->owner()});
}

}  // namespace

Ref<platform::Group> newFeastStore(std::function<void()> closeListener) {
    const auto d = feast().getStoreData();
    auto shop = gameUI::gameUi::createIntegralShop(
        {.dataList = entries(d),
         .integral = d.score,
         .btnListener = [](const ShopEntry& e, ShopCell& cell, std::int64_t,
                           std::function<void()> update) { buy(e, cell, update); },
         .closeListener = std::move(closeListener),
         .onRefreshListener =
             [](IntegralShop& s) {
                 feast().action12465({[self = selfOf(s)](const json::value&) {
                                          if (auto* shown = self.get()) redraw(*shown);
                                      },
                                      s.owner()});
             },
         .onTimeOutRefreshItems =
             [](IntegralShop& s) {
                 feast().action12464({[self = selfOf(s)](const json::value&) {
                                          if (auto* shown = self.get()) redraw(*shown);
                                      },
                                      s.owner()});
             },
         .isBuySingle = true,
         .getIntegral = [] { return feast().getDinnerPoint(); },
         .isShowButtomTxt = true,  // feast points are kept; the panel's note on points cleared does not apply
         .isShowFlashInfo = true,
         .flashInfo = flashOf(d)});
    shop->name = kStoreName;
    return Ref<platform::Group>(shop);
}

void openFeastStore(platform::Group& parent) {
    auto where = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(parent.shared_from_this()));
    feast().action12464({[where](const json::value&) {
                             if (auto* p = where.get()) p->insert(newFeastStore().lock());
                         },
                         parent.owner()});
}

}  // namespace ost::scene::feastScene
