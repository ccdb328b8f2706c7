#pragma once
// The academy: its open seats with the ministers who study there and the time each study still needs, and the ways
// to use them. An empty seat takes the first free minister (10901), the academy can fill every empty seat by its own
// choice (10907), a finished study is collected alone (10902) or with all others (10903), and one more seat opens for
// its price in gold (10904). The screen is "scene.schoolScene.schoolScene": the jump opens it as an overlay once the
// seats (10905) have answered.

#include <cstdint>
#include <string>

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::schoolScene {

inline constexpr const char* kName = "scene.schoolScene.schoolScene";

/// The time left of a study that began at `studyTime`, at `now`, for a study length of `studyCd` seconds; 0 once over.
std::int64_t timeLeft(std::int64_t studyTime, std::int64_t now, std::int64_t studyCd);

/// The board; it reads the seats anew (10905) and reports every study whose time is over to the school module
/// whenever it draws its rows.
platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::schoolScene
