/*
 * Inserts the top bar before the bottom bar, since later children draw in front; `resBarY` stays 0
 * when there is no resource bar.
 */
#include "scene/placeMap/hubBars.hpp"

#include "scene/placeMap/bottomBar.hpp"
#include "scene/placeMap/topBar.hpp"

namespace ost::scene::placeMap {

HubBars addHubBars(platform::Group& scene) {
    HubBars bars;
    auto top = newTopBar(&scene);
    scene.insert(top.lock());
    auto bottom = newBottomBar();
    scene.insert(bottom.lock());
    bars.roleGroup = top;
    bars.bottomGroup = bottom;
    bars.resBarY = top->resBar ? top->resBar->y : 0;
    return bars;
}

}  // namespace ost::scene::placeMap
