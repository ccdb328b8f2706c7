#pragma once
// The Ramadan festival's tents and market on the plain list board. The tent dialog pages through other players'
// dishes, tastes them, catches the cat where it shows, buys tastings and lists the tasting records with their scores.
// The market lists the offers (first page, then older ones), accepts whole offers, takes back one's own, puts held
// pieces up for an ingredient of the same quality, to everyone or to a friend picked from the friends list, and shows
// the records.

#include <functional>
#include <memory>

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "scene/ramadanScene/ramadanFriends.hpp"

namespace ost::scene::ramadanScene {

inline constexpr const char* kTentDialogName = "ramadanScene.tentDialog";

platform::Ref<gameUI::gameUi::ListBoard> newTentDialog(std::function<void()> onClose = {});
void defineTentDialog(frame::FeatureRegistry& registry);

/// What the market tab keeps while the board is open.
struct MarketView {
    bool asked = false;
    bool records = false;    ///< the records are shown in place of the offers
    std::size_t target = 0;  ///< the chosen target among the same-quality ingredients, for every held row
    MarketFriend to;         ///< the friend who receives the offers; none: everyone
};
std::vector<gameUI::gameUi::ListRow> marketRows(gameUI::gameUi::ListBoard& board,
                                                const std::shared_ptr<MarketView>& view);
/// The tents tab of the festival's board: the window and the way in.
std::vector<gameUI::gameUi::ListRow> tentRows(gameUI::gameUi::ListBoard& board);

}  // namespace ost::scene::ramadanScene
