// The screens' calls into features that live in other families: the residence's item-use popup, short-item dialog,
// reward flights and jumps, and the story's guide starts and store page.

#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/popups/shortage.hpp"
#include "gameUI/router/skipScene.hpp"
#include "launcher/wiring.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/native/open_url.hpp"
#include "scene/knapsackScene/itemComposeDialog.hpp"

namespace ost::launcher {

// Fills the two hook sets held by this Wiring and provides each to the client once its functions
// are in place. The lambdas that capture this read the bag and the launcher at the time of the
// call.
void Wiring::lendSceneHooks() {
    home_.itemUsePopup = [this](scene::homeScene::ItemUseRequest r) {
        gameUI::gameUi::IconItem item;
        item.ItemId = r.itemId;
        // The count is what the player holds when the popup opens, not a number from the request.
        item.Num = client_.mod<modules::ItemMod>().getItemCount(r.itemId);
        // A limit of zero or less means no limit: 5 is passed on as 5, while 0 becomes nullopt.
        gameUI::gameUi::itemUsePopup({.item = item,
                                      .limite_count = r.limite_count > 0 ? std::optional(r.limite_count) : std::nullopt,
                                      .listener = std::move(r.onConfirm),
                                      .parent = r.parent,
                                      .isScale = r.isScale,
                                      .otherBoxOffY = r.otherBoxOffY});
    };
    home_.showShortItemDialog = [](scene::homeScene::ShortItemRequest r) {
        scene::itemComposeDialog::showShortItemDialog(
            {.parent = r.parent, .itemId = r.itemId, .listener = std::move(r.listener)});
    };
    // The rewards arrive as raw JSON and are parsed into reward entries, of which only the item
    // id, the number and the entry id reach the animation. An empty list yields no items to fly.
    home_.show_fly_item = [](const platform::Ref<platform::Group>& parent, const json::value& rewards) {
        std::vector<gameUI::effects::FlyItem> items;
        for (const auto& e : fromJson<std::vector<modules::RewardEntry>>(rewards))
            items.push_back({.ItemId = e.ItemId, .Num = e.Num, .Id = e.Id});
        gameUI::effects::show_fly_item({.tempAddItem = std::move(items), .group = parent});
    };
    // Turns a jump's name back into its id by walking the known ids. A name that matches none
    // opens nothing, and the walk does not stop at a match, so names need to stay unique for one
    // call to open one jump.
    home_.skip = [](std::string_view jumpName) {
        for (const int id : gameUI::skipScene::jumpIds())
            if (gameUI::skipScene::jumpName(id) == jumpName) gameUI::skipScene::show(id);
    };
    home_.judgeIsIphoneX = [this] { return app_.launcher().judgeIsIphoneX(); };
    client_.provide(home_);

    // Story guides start under the kOtherGuide type, with the chain's name as the step name and
    // the given step as the starting point.
    story_.createGuide = [](const std::string& chain, std::int64_t step) {
        gameUI::guide::createGuide({.guideType = gameUI::guide::kOtherGuide, .stepName = chain, .step = step});
    };
    // The result of opening is discarded, so the story gets no word of whether the page opened.
    story_.openUrl = [](const std::string& address) { (void)platform::UrlOpener().open(address); };
    client_.provide(story_);
}

}  // namespace ost::launcher
