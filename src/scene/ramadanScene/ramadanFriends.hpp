#pragma once
// The friend picker of the Ramadan market: the player's friends as the chat keeps them, asked for again on opening,
// on a plain list board over the festival's board, after a first row for everyone. Choosing one closes the picker
// and hands the friend on (none for everyone).

#include <functional>
#include <string>

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::ramadanScene {

/// A friend chosen to receive the market's offers.
struct MarketFriend {
    std::string rid, name;
};

/// The name of the friend with role id `rid` among the friends the chat keeps; empty when none is.
std::string friendName(const std::string& rid);

/// Opens the picker over `host`; `chosen` runs once with the friend picked, and not at all when it is left.
platform::Ref<gameUI::gameUi::ListBoard> openFriendPicker(const platform::Ref<gameUI::gameUi::ListBoard>& host,
                                                          std::function<void(const MarketFriend&)> chosen);

}  // namespace ost::scene::ramadanScene
