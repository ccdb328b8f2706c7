// The feasts' exchange store: the shared points shop over a feast module's store values, with its renewal strip.
// Both feasts keep the same store and differ only in their actions.

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/activities/feastModOld.hpp"
#include "scene/feastScene/feastScene.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using gameUI::gameUi::IntegralShop;
using gameUI::gameUi::ShopCell;
using gameUI::gameUi::ShopEntry;
using modules::FeastMod;
using modules::FeastModOld;
using platform::Ref;

namespace {

using Answer = Callback<const json::value&>;

/// What the store asks of a feast module: its values and its three actions (the stock, a gold renewal, a purchase
/// of the good at a place from 1).
struct StoreSource {
    const char* name;
    modules::FeastStoreData (*data)();
    std::int64_t (*points)();
    void (*fetch)(Answer);
    void (*renew)(Answer);
    void (*buy)(std::int64_t place, Answer);
};

template <class Mod>
Mod& feastOf() {
    return frame::mod<Mod>();
}

constexpr StoreSource kNewStore{
    kStoreName,
    [] { return feastOf<FeastMod>().getStoreData(); },
    [] { return feastOf<FeastMod>().getDinnerPoint(); },
    [](Answer a) { feastOf<FeastMod>().action12464(std::move(a)); },
    [](Answer a) { feastOf<FeastMod>().action12465(std::move(a)); },
    [](std::int64_t place, Answer a) { feastOf<FeastMod>().action12466(place, std::move(a)); }};
constexpr StoreSource kOldStore{
    kOldStoreName,
    [] { return feastOf<FeastModOld>().getStoreData(); },
    [] { return feastOf<FeastModOld>().getDinnerPoint(); },
    [](Answer a) { feastOf<FeastModOld>().action12402(std::move(a)); },
    [](Answer a) { feastOf<FeastModOld>().action12408(std::move(a)); },
    [](std::int64_t place, Answer a) { feastOf<FeastModOld>().action12409(place, std::move(a)); }};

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
void redraw(const StoreSource& src, IntegralShop& shop) {
    const auto d = src.data();
    shop.refreshItems(entries(d));
    shop.updateFreshCost(d.freshCost);
    shop.updateFreshCount(d.leftFreshTimes, d.maxFreshTimes);
    shop.refreshTimeInfo(flashOf(d));
    shop.updateIntegral();
}

Ref<IntegralShop> selfOf(IntegralShop& shop) {
    return Ref<IntegralShop>(std::static_pointer_cast<IntegralShop>(shop.shared_from_this()));
}

void buy(const StoreSource& src, const ShopEntry& e, ShopCell& cell, const std::function<void()>& updateIntegral) {
    if (e.left <= 0) return;
    if (src.points() < e.price) {
        toolkit::common::prompt(text("ActivityScreen_Txt_CannotExchange"));
        return;
    }
    std::int64_t place = 0;
    jsondetail::readInteger(e.carried, place);
    auto c = Ref<ShopCell>(std::static_pointer_cast<ShopCell>(cell.shared_from_this()));
    src.buy(place, {[&src, c, e, updateIntegral](const json::value&) {
                        if (auto* cc = c.get()) {
                            cc->upDateScore(src.points());
                            cc->upDataLimitInfo(0, e.limit);
                            cc->upDateBtn(0);
                        }
                        updateIntegral();
                        gameUI::gameUi::createRewardPrompt();
                    },
                    c->owner()});
}

Ref<platform::Group> newStore(const StoreSource& src, std::function<void()> closeListener) {
    const auto d = src.data();
    auto shop = gameUI::gameUi::createIntegralShop(
        {.dataList = entries(d),
         .integral = d.score,
         .btnListener = [&src](const ShopEntry& e, ShopCell& cell, std::int64_t,
                               std::function<void()> update) { buy(src, e, cell, update); },
         .closeListener = std::move(closeListener),
         .onRefreshListener =
             [&src](IntegralShop& s) {
                 src.renew({[&src, self = selfOf(s)](const json::value&) {
                                if (auto* shown = self.get()) redraw(src, *shown);
                            },
                            s.owner()});
             },
         .onTimeOutRefreshItems =
             [&src](IntegralShop& s) {
                 src.fetch({[&src, self = selfOf(s)](const json::value&) {
                                if (auto* shown = self.get()) redraw(src, *shown);
                            },
                            s.owner()});
             },
         .isBuySingle = true,
         .getIntegral = [&src] { return src.points(); },
         .isShowButtomTxt = true,  // feast points are kept; the panel's note on points cleared does not apply
         .isShowFlashInfo = true,
         .flashInfo = flashOf(d)});
    shop->name = src.name;
    // The shop's texts are made for a mirrored screen, as every screen that opens the panel mirrors itself.
    if (toolkit::ui().isReverse()) frame::reverseUI::reverseUI(*shop);
    return Ref<platform::Group>(shop);
}

void openStore(const StoreSource& src, platform::Group& parent) {
    auto where = Ref<platform::Group>(std::static_pointer_cast<platform::Group>(parent.shared_from_this()));
    src.fetch({[&src, where](const json::value&) {
                   if (auto* p = where.get()) p->insert(newStore(src, {}).lock());
               },
               parent.owner()});
}

// On its own (opened by a jump or from the catalogue) the store is a view, which mirrors itself on right-to-left
// screens as the others do; inside the hall it takes the hall's mirroring.
Ref<platform::Group> standingAlone(Ref<platform::Group> store) {
    if (auto* s = store.get()) frame::reverseUI::reverseUI(*s);
    return store;
}

}  // namespace

Ref<platform::Group> newFeastStore(std::function<void()> closeListener) {
    return standingAlone(newStore(kNewStore, std::move(closeListener)));
}
Ref<platform::Group> newOldFeastStore(std::function<void()> closeListener) {
    return standingAlone(newStore(kOldStore, std::move(closeListener)));
}
void openFeastStore(platform::Group& parent) { openStore(kNewStore, parent); }
void openOldFeastStore(platform::Group& parent) { openStore(kOldStore, parent); }

}  // namespace ost::scene::feastScene
