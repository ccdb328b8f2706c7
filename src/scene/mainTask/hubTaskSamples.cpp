/*
 * Builds the hub's task views and reward dialogs one at a time for the sample catalogue. Each
 * builder gets an empty screen group, creates its view there and mirrors the screen last, so that
 * the mirroring covers what it has just added. Views that show module data have that data written
 * into the shared module first, because they read it from there and not from arguments. The list
 * at the end pairs each builder with its catalogue name.
 */
#include "scene/mainTask/hubTaskSamples.hpp"

#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/welfareMod.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "scene/placeMap/campaignOrderPop.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

namespace {

using platform::Group;
using toolkit::ui;

// These views stand in the main map's scene group, which a right-to-left screen mirrors; so does each sample's.
void asOnTheMap(Group& screen) { frame::reverseUI::reverseUI(screen); }

// The strip as the map shows it, at its place at the lower left.
void sampleStrip(Group& screen) {
    auto strip = mainTaskDialog::new_(screen);
    screen.insert(strip.lock());
    strip->addTouch(*strip);
    // The y is counted back from the bottom, so the strip keeps its distance to the lower edge on
    // any screen: a height of 1334 gives 1104.
    strip->x = 36, strip->y = ui().SCREEN_H() - 230;
    asOnTheMap(screen);
}

void sampleBoard(Group& screen) {
    mainTaskDialog::createTaskBoard(screen);
    asOnTheMap(screen);
}

// The banner after a claim of the first task's award.
void sampleBanner(Group& screen) {
    // Written before the banner is built and left in place: the banner reads the gains only once
    // its band has opened, some frames later.
    auto& gains = frame::mod<modules::ItemMod>().tempItemData();
    gains = {{.ItemId = 2, .Num = 3000}, {.ItemId = 5, .Num = 10}, {.ItemId = 1, .Num = 100}};
    mainTaskDialog::showAwardBanner(screen);
    asOnTheMap(screen);
}

// The tab is a template argument so that each instance is a plain function taking just the screen,
// which is the form the list holds.
template <int tab>
void sampleCampaignOrder(Group& screen) {
    auto pop = campaignOrderPop::new_(screen);
    campaignOrderPop::selectTab(*pop, tab);
    asOnTheMap(screen);
}

void sampleAds(Group& screen) {
    screen.insert(adsDialog::new_().lock());
    asOnTheMap(screen);
}

void sampleBinding(Group& screen) {
    bindingDialog::new_(screen);
    asOnTheMap(screen);
}

void sampleFbLike(Group& screen) {
    // The callback opens nothing and answers false, so trying the dialog here does not lead out of
    // the catalogue.
    screen.insert(fbLikeDialog::new_([](const std::string&) { return false; }).lock());
    asOnTheMap(screen);
}

template <std::int64_t state>
void sampleUpdatePrize(Group& screen) {
    // The record must be in the module before new_ runs, since the dialog gets only its two
    // callbacks as arguments.
    frame::mod<modules::UpdatePrizeMod>().setTUpdate({.url = "https://example.org/ostravel",
                                                      .version = 1.3,
                                                      .tItems = {{1, 200}, {508, 2}, {509, 2}, {2, 50000}, {3, 50000}},
                                                      .state = state,
                                                      .server = "Jade Court"});
    screen.insert(
        updatePrizeDialog::new_({.openUrl = [](const std::string&) { return false; }, .exitApp = [] {}}).lock());
    asOnTheMap(screen);
}

}  // namespace

const std::vector<toolkit::samples::Sample>& hubTaskSamples() {
    // Built on the first call and kept, so the returned reference stays valid. A view shown in
    // several states uses its own name for the first and a spelled-out name for the others.
    static const std::vector<toolkit::samples::Sample> list{
        {mainTaskDialog::kStripName, sampleStrip},
        {mainTaskDialog::kBoardName, sampleBoard},
        {mainTaskDialog::kBannerName, sampleBanner},
        {campaignOrderPop::kName, sampleCampaignOrder<1>},
        {"scene.placeMap.zhengZhanLingPop.campaign", sampleCampaignOrder<3>},
        {"scene.placeMap.zhengZhanLingPop.alliance", sampleCampaignOrder<4>},
        {adsDialog::kName, sampleAds},
        {bindingDialog::kName, sampleBinding},
        {fbLikeDialog::kName, sampleFbLike},
        {updatePrizeDialog::kName, sampleUpdatePrize<1>},
        {"scene.placeMap.updatePrizeDialog.update", sampleUpdatePrize<2>},
    };
    return list;
}

}  // namespace ost::scene::placeMap
