#include "scene/placeMap/hubBarsSamples.hpp"

#include "scene/placeMap/bottomBar.hpp"
#include "scene/placeMap/foreshowDialog.hpp"
#include "scene/placeMap/hubBars.hpp"
#include "scene/placeMap/topBar.hpp"

namespace ost::scene::placeMap {

namespace {

void sampleHubBars(platform::Group& screen) { addHubBars(screen); }

void sampleTopBar(platform::Group& screen) { screen.insert(newTopBar(&screen).lock()); }

void sampleBottomBar(platform::Group& screen) { screen.insert(newBottomBar().lock()); }

// The fifth button in the middle of its change from mail to diplomacy.
void sampleMailToDiplomacy(platform::Group& screen) {
    auto bar = newBottomBar();
    screen.insert(bar.lock());
    bar->mailToDiplomacy({});
}

void sampleForeshowDialog(platform::Group& screen) { screen.insert(foreshowDialog::new_(&screen).lock()); }

}  // namespace

const std::vector<toolkit::samples::Sample>& barSamples() {
    static const std::vector<toolkit::samples::Sample> list{
        {"scene.placeMap.hubBars", sampleHubBars},     {"scene.placeMap.topBar", sampleTopBar},
        {"scene.placeMap.bottomBar", sampleBottomBar}, {"scene.placeMap.mailToDiplomacy", sampleMailToDiplomacy},
        {foreshowDialog::kName, sampleForeshowDialog},
    };
    return list;
}

}  // namespace ost::scene::placeMap
