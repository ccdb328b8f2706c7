#pragma once
// The alliance's event dialogs, plain: the joined and level-up notice, the alliance event panel, the message
// dialogs (a tip with a title and lines, the new leader's password reset), the position prompt and the no-alliance
// panel; and the listener that shows the hints of the notice action and the pushed events while the alliance scene
// stands, acknowledging each event that it shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gameUI/boards/listBoard.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::allianceScene {

/// Kind 2: the player joined an alliance; kind 3: the alliance reached a new level. `board` is refreshed after it.
void allianceJoinedSuccessDialog(int kind, const platform::Ref<gameUI::gameUi::ListBoard>& board = {});

/// The alliance event panel of an event of `type`, over `host`.
platform::Ref<gameUI::gameUi::ListBoard> allianceEvent(std::int64_t type, const platform::Ref<platform::Group>& host);

namespace allianceMessageDialog {
struct TipDialog {
    std::string title;
    double bgHeight = 240;
    double offsetY = 90;
    std::vector<std::string> strs;
    std::function<void()> listener;  ///< on OK
};
void drawTipDialog(TipDialog options);
/// The new leader sets a password: `listener` after it was set, `cancelListener` when the board is left.
void resetPasswordDialog(const platform::Ref<platform::Group>& host, std::function<void()> listener,
                         std::function<void()> cancelListener);
}  // namespace allianceMessageDialog

/// The player's position changed: `result` 1 up, 2 down; `listener` on OK.
void alliancePromptDialog(std::int64_t position, int result, std::function<void()> listener);

/// What the alliance scene's view lends its tips.
struct AllianceViewHooks {
    std::function<void()> updateData;  ///< rebuilds the view's board from the record as it stands
    std::function<void()> reload;      ///< refreshes the record with 11601, then rebuilds the board
    std::function<void()> noJoin;      ///< puts the no-alliance panel in the view, whatever the record says
    std::function<void()> exit;        ///< leaves the alliance screen
};

/// Shows the hints and the pushed events while the alliance scene's view `root` stands, acknowledging each event
/// that it shows.
void listenForTips(platform::Group& root, AllianceViewHooks hooks);

/// Shows an expulsion pushed while another screen of the alliance family (`root`, the alliance war) stands and no
/// alliance view does; its OK refreshes the record and opens the alliance scene.
void listenForExpulsion(platform::Group& root);

}  // namespace ost::scene::allianceScene
