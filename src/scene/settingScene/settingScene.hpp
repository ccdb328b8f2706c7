#pragma once
// The settings: the music and voice volumes, the figure animation switch, the language of the interface and the
// account dialog. Changes take effect at once; the volumes and the switch are kept in the player's archive.
//
// `new_` builds the view that the role screen's settings button inserts into the root group
// ("settingScene.settingScene"); the catalogue and jumps open the same view as the overlay of that name.

#include <string>
#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::settingScene {

inline constexpr const char* kName = "settingScene.settingScene";

/// The archive keys of the two volumes (0 to 1).
inline constexpr const char* kMusicVolume = "nonVocalVolume";
inline constexpr const char* kVoiceVolume = "vocalVolume";

/// The languages the game ships texts for, by code.
const std::vector<std::string>& languages();
/// Makes `code` the interface language: its texts load, and design tables are read anew in it.
void useLanguage(const std::string& code);

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineSettingScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                         gameUI::skipScene::JumpViews& views);

}  // namespace ost::scene::settingScene
