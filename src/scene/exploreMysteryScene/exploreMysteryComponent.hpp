#pragma once
// The relic hunt's poster on the main map: on the first arrival of a login while the hunt is shown, its introduction,
// its dates and what its boxes give; the arrival queue goes on when it closes, or at once when nothing is shown.

#include <functional>

#include "platform/display/object.hpp"

namespace ost::scene::exploreMysteryScene {

struct PosterOptions {
    platform::Ref<platform::Group> parent;
    std::function<void()> closeListener;
};

void mainScenePoster(PosterOptions options);

}  // namespace ost::scene::exploreMysteryScene
