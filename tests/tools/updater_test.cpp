// The hot update played by the driver against its own stand-in, which publishes the sample patch: a file that fails
// its digest on every host, and a patch list that cannot be fetched, each lead to the network popup, whose confirm
// carries the update through to the login screen with the patch in use.

#include <gtest/gtest.h>

#include "drivenGameFixture.hpp"
#include "frame/updater/patchListMod.hpp"
#include "standin/standin.hpp"
#include "tools/drive/patchSet.hpp"

namespace ost::drive::test {
namespace {

struct UpdaterJourney : testing::Test {
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    ost::test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    platform::Folders folders{roots};
    platform::Platform platform{{.content = {750, 1334}, .headless = true, .windowEvents = false}};
    platform::HeadlessTextures textures{folders};
    bool decoding = (platform.stage().setTextures(&textures), true);
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{platform, catalogue, out};
    std::unique_ptr<DrivenGame> game;
    Lifetime clockHold;
    standin::PatchSet patches;

    void SetUp() override {
        std::string error;
        auto settings =
            frame::launchSettings({.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json"}, error);
        ASSERT_TRUE(settings) << error;
        settings->ISUPDATE = true;
        settings->ISTEST = 1;
        patches = samplePatchSet(*settings, roots.resource);
        ASSERT_EQ(patches.files.size(), 2u);
        game = std::make_unique<DrivenGame>(platform, driver, catalogue, *settings, roots, true);
        game->server()->control().publishPatches(patches);
        platform.addClockHold(
            "http", [this] { return game->pendingRequests() > 0; }, clockHold.owner());
    }
    standin::TestControl& control() { return game->server()->control(); }
    void confirmPopup() {
        driver.until("Check your connection, then tap Confirm to try again.", 30000);
        driver.tap("Confirm");
    }
    void reachPatchedLogin() {
        driver.until(std::string(kPatchedStartPrompt), 30000);
        driver.until("V 2");
        EXPECT_EQ(frame::Client::current()->lasting<frame::HotVersion>().value, kSamplePatchLevel);
        EXPECT_TRUE(frame::Client::current()->loaderMod().imageLoader("assets/login/other/bg2.jpg"));
    }
};

TEST_F(UpdaterJourney, AFileFailingItsDigestOnEveryHostAsksToReconnectAndTheRetryCompletes) {
    control().add(standin::Fault{
        .service = "update", .action = patches.files.begin()->first, .kind = standin::FaultKind::Garbage, .times = 3});
    confirmPopup();
    reachPatchedLogin();
    driver.login();
}

TEST_F(UpdaterJourney, APatchListThatCannotBeFetchedAsksToReconnect) {
    control().add(
        standin::Fault{.service = "update", .action = "patchList.json", .kind = standin::FaultKind::Drop, .times = 3});
    confirmPopup();
    reachPatchedLogin();
}

}  // namespace
}  // namespace ost::drive::test
