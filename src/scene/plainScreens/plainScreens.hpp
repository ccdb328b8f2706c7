#pragma once
// The plain screens of the hub (bag, store, cash gift, daily tasks, achievements, sign-in, welfare, settings): one
// call defines their scenes and overlays, adds the views that jumps insert, and enters them in the catalogue; the
// samples open the views in the states that their callers ask for.

#include <string_view>
#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::plainScreens {

void definePlainScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                       gameUI::skipScene::JumpViews& views);

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};

/// Every sample of the plain screens, in catalogue order.
const std::vector<Sample>& samples();

}  // namespace ost::scene::plainScreens
