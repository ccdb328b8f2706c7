#pragma once
// The alliance's screens, plain list boards over the alliance module: without an alliance, the alliances to join
// (with a search) and the founding of one; with one, the hall (notice, chat, leaving, the approval switch and the
// doors to the voyages, the store and the boss), the members with their positions, the applications, the
// contribution and the daily exchange. The trade voyages, the store, the boss instance with the daily tasks and the
// alliances' ranking are boards of their own. The alliance scene also shows the alliance's event tips while it stands.

#include <functional>
#include <string>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::allianceScene {

inline constexpr const char* kAllianceSceneName = "scene.allianceScene.allianceScene";
inline constexpr const char* kTradeSceneName = "scene.allianceTradeScene.allianceTradeScene";
inline constexpr const char* kStoreName = "allianceScene.allianceStore";
inline constexpr const char* kBossName = "scene.allianceScene.allianceBossScene";
inline constexpr const char* kAllianceWarSceneName = "scene.allianceWarScene.allianceWarScene";
/// The alliance board's donations tab (tabs count from 1), where the contribution is made.
inline constexpr int kDonateTab = 4;

/// The alliance scene's view: a group that holds the board of the player's state and swaps it when the player
/// joins or leaves; it goes when its board is closed. A member's board opens on `tab` (from 1).
platform::Ref<platform::Group> newAllianceView(std::function<void()> onClose = {}, int tab = 1);
platform::Ref<gameUI::gameUi::ListBoard> newTradeBoard(std::function<void()> onClose = {});
platform::Ref<gameUI::gameUi::ListBoard> newStoreBoard(std::function<void()> onClose = {});
platform::Ref<gameUI::gameUi::ListBoard> newBossBoard(std::function<void()> onClose = {});
/// The alliances' ranking: every alliance of the server, and those under the player's own flag.
platform::Ref<gameUI::gameUi::ListBoard> newRankBoard(std::function<void()> onClose = {});
/// The alliance war's board, on its battlefield tab when `battlefield` (the field is read already then); a jump asks
/// for that tab with `isBattlefield`.
platform::Ref<gameUI::gameUi::ListBoard> newAllianceWarBoard(bool battlefield, std::function<void()> onClose = {});

/// The cash pack's award dialog of the store, shown after a cash pack was credited; `next` runs once it is closed.
void initCashPackAwardDialog(std::function<void()> next);

void defineAllianceScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::allianceScene
