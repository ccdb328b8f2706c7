// The affairs screen against the game's own stand-in: an answer that the server has taken plays its button's stamp,
// and only that button's.

#include "drivenGameFixture.hpp"
#include "platform/display/sprite.hpp"
#include "scene/homeScene/governmentScene.hpp"

namespace ost::drive::test {
namespace {

using scene::homeScene::GovernmentScene;

TEST_F(DrivenGameTest, AnAnswerThatTheServerTookPlaysItsStamp) {
    try {
        driver.login();
        driver.seed({.feature = "role", .path = "RoleData.GovTimeUTC", .value = "0"});  // every affair is waiting
        // The seed lands after the first login has already brought the role to the client, so a
        // second login is needed to fetch the zeroed time.
        driver.login();
        driver.until("Campaign");
    } catch (const CommandFailed& e) {
        FAIL() << "login: " << e.what();
    }
    settle();
    ASSERT_TRUE(platform.scenes().showOverlay(GovernmentScene::kName, {.isModal = true}));
    settle();
    auto* gov = dynamic_cast<GovernmentScene*>(platform.scenes().scene(GovernmentScene::kName));
    ASSERT_TRUE(gov && gov->achievementView.exists());
    // A copy of the handles, so that the checks below need not reach through a view that may close
    // once the answer is taken.
    const auto stamps = gov->achievementView->custody;
    for (const auto& stamp : stamps) {
        ASSERT_TRUE(stamp.exists());
        EXPECT_FALSE(stamp->isVisible) << "hidden until an answer is taken";
    }
    // Answer 1 pairs with stamp 1, which leaves stamp 0 as the one that must stay hidden.
    gov->achievementView->answers[1]->release();
    const auto played = [&] {
        const auto* s = dynamic_cast<const platform::Sprite*>(stamps[1].get());
        return s && s->isVisible && s->isPlaying();
    };
    // Stops as well when the stamp is gone, so a view that closes without playing it fails the
    // next check.
    passUntil([&] { return played() || !stamps[1].exists(); });
    EXPECT_TRUE(played()) << "the answered button's stamp plays before its view goes";
    EXPECT_FALSE(stamps[0].exists() && stamps[0]->isVisible) << "the other answer's stamp stays hidden";
}

}  // namespace
}  // namespace ost::drive::test
