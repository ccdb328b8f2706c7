#include "scene/placeMap/hubBarsSamples.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "scene/placeMap/bottomBar.hpp"
#include "scene/placeMap/hubBars.hpp"
#include "scene/placeMap/topBar.hpp"
#include "scene/unlock/foreshowDialog.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using toolkit::samples::mirrored;

namespace {

void sampleHubBars(platform::Group& screen) { addHubBars(screen); }

void sampleTopBar(platform::Group& screen) { screen.insert(newTopBar(&screen).lock()); }

void sampleBottomBar(platform::Group& screen) { screen.insert(newBottomBar().lock()); }

// The fifth button in the middle of its change from mail to diplomacy.
void sampleMailToDiplomacy(platform::Group& screen) {
    auto bar = newBottomBar();
    screen.insert(bar.lock());
    // As the mail tap does, the touch blocker goes once the change has played.
    bar->mailToDiplomacy([] { toolkit::ui().client().globalGroup().hide_mask(); });
}

void sampleForeshowDialog(platform::Group& screen) { screen.insert(foreshowDialog::new_(&screen).lock()); }

}  // namespace

const std::vector<toolkit::samples::Sample>& barSamples() {
    static const std::vector<toolkit::samples::Sample> list{
        {"scene.placeMap.hubBars", mirrored<sampleHubBars>},
        {"scene.placeMap.topBar", mirrored<sampleTopBar>},
        {"scene.placeMap.bottomBar", mirrored<sampleBottomBar>},
        {"scene.placeMap.mailToDiplomacy", mirrored<sampleMailToDiplomacy>},
        {foreshowDialog::kName, sampleForeshowDialog},
    };
    return list;
}

}  // namespace ost::scene::placeMap
