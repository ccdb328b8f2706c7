// The beauties' screen over the game server's wire: it lists the beauties met, not those still locked, and a favour
// sends no gift item and shows the intimacy that the answer brings.

#include <gtest/gtest.h>

#include "modules/court/ministerMod.hpp"
#include "netScreensFixture.hpp"
#include "scene/wivesScene/wivesScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::scene::wivesScene::test {
namespace {

struct WivesSceneTest : scene::test::CourtScreensFixture {
    WivesSceneTest() {
        login(R"({"SysTime": 1800000000, "RoleData": {"Lv": 1, "power": 0},
            "RoleBeauty": [{"BeautyId": 1, "IsUnlock": 1, "Intimacy": 12, "Charm": 40, "BeautyExp": 100},
                           {"BeautyId": 2, "IsUnlock": 0, "Intimacy": 0}]})");
    }
};

TEST_F(WivesSceneTest, AFavourSendsNoGiftAndShowsTheIntimacyThatTheAnswerBrings) {
    auto board = new_();
    screen->insert(board.lock());
    frames(5);
    ASSERT_EQ(board->rows().size(), 1u) << "only the beauty met";
    EXPECT_EQ(board->rows()[0].title, "Lianne");
    EXPECT_EQ(board->rows()[0].text, "Intimacy 12  Charm 40");

    const auto before = http.sent.size();
    board->rows()[0].onButton();
    frames(5);
    ASSERT_EQ(http.sent.size(), before + 1);
    EXPECT_EQ(request(before).at("BeautyId").as_int64(), 1);
    EXPECT_EQ(request(before).at("ItemId").as_int64(), 0);
    EXPECT_EQ(board->rows()[0].text, "Intimacy 12  Charm 40") << "nothing changes before the answer";
    answer({{"Intimacy", 13}, {"Exp", 110}, {"MiracleTrigger", false}});
    frames(5);
    EXPECT_EQ(board->rows()[0].text, "Intimacy 13  Charm 40");
}

}  // namespace
}  // namespace ost::scene::wivesScene::test
