// The game's catalogue under the driver: a run may start from any entry, the screen it stands on included, and the
// coverage counts what the game itself opened along the way.

#include <gmock/gmock.h>

#include "drivenGameFixture.hpp"

namespace ost::drive::test {
namespace {

using DrivenCatalogue = DrivenGameTest;

TEST_F(DrivenCatalogue, ARunStartsFromAnyEntryTheMapItStandsOnIncluded) {
    try {
        driver.login();
        driver.open("scene.placeMap.mainScene");  // on show already
        EXPECT_EQ(platform.scenes().currentName(), "scene.placeMap.mainScene");
        driver.open("launcher.missingScreen");
        driver.back();
        driver.wait(500);
        EXPECT_EQ(platform.scenes().currentName(), "scene.placeMap.mainScene") << "the board leads back to the map";
        const auto coverage = driver.coverage();
        EXPECT_EQ(coverage.entries, catalogue.names().size());
        EXPECT_THAT(coverage.opened, ::testing::IsSupersetOf({"scene.login.loginScene", "scene.placeMap.mainScene",
                                                              "launcher.missingScreen"}));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
