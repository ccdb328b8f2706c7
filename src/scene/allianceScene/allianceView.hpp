#pragma once
// What the alliance scene's boards share: the view that holds the board of the player's state and rebuilds it when
// the player joins or leaves, the player's position, and the rows of the boards' tabs, each tab in a file of its
// own (the alliances to join and the founding, the hall, the members and applications, the donations and exchange).

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/alliance/allianceRecords.hpp"

namespace ost::scene::allianceScene {

/// The view's state: the board on show, the lists of the alliances to join, and what was asked already.
struct AllianceView {
    platform::Ref<platform::Group> root;
    platform::Ref<gameUI::gameUi::ListBoard> board;
    std::function<void()> onClose;
    std::vector<modules::alliance::AllianceListing> alliances;
    std::set<std::string> asked;  ///< the lists asked for since the board was built
    int firstTab = 1;             ///< the member's board opens on it
    bool swapping = false;
};

/// Rebuilds the view after the player joined or left: the record first, then the board of the new state.
void reload(const std::shared_ptr<AllianceView>& view);

/// The player's position in the alliance (4 the leader); from 3 up the player manages it.
std::int64_t position();
bool manages();

/// The board without an alliance: the alliances to join, with a search and their details, and the founding of one.
platform::Ref<gameUI::gameUi::ListBoard> noAllianceBoard(const std::shared_ptr<AllianceView>& view);

/// The hall's rows: the notice, the doors, the approval switch, the leaders' mail, the flag, the name, the password,
/// and dissolving or leaving.
std::vector<gameUI::gameUi::ListRow> hallRows(gameUI::gameUi::ListBoard& board,
                                              const std::shared_ptr<AllianceView>& view);

/// The members with their positions, and the applications.
std::vector<gameUI::gameUi::ListRow> memberRows(gameUI::gameUi::ListBoard& board,
                                                const std::shared_ptr<AllianceView>& view);
std::vector<gameUI::gameUi::ListRow> applicantRows(gameUI::gameUi::ListBoard& board,
                                                   const std::shared_ptr<AllianceView>& view);

/// The donations and the daily exchange.
std::vector<gameUI::gameUi::ListRow> donateRows(gameUI::gameUi::ListBoard& board);
std::vector<gameUI::gameUi::ListRow> exchangeRows(gameUI::gameUi::ListBoard& board);

}  // namespace ost::scene::allianceScene
