// The barbarian king's achievements against the game's own stand-in: a kick reaches the first stage of the kick's
// achievement; claiming it on the achievement board by a touch is the stage counted from 0 on the wire (the stand-in
// takes only the first unclaimed stage), the items fly, and the row moves on to its next stage and down the list.

#include "drivenGameFixture.hpp"
#include "platform/text/text.hpp"
#include "session/role/roleMod.hpp"
#include "standin/standin.hpp"
#include "standin/store.hpp"
#include "support/named_object.hpp"

namespace ost::drive::test {
namespace {

using ost::test::named;

std::vector<platform::Object*> allNamed(platform::Object& root, std::string_view name) {
    std::vector<platform::Object*> out, walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (walk[i]->name == name) out.push_back(walk[i]);
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    return out;
}

std::vector<std::string> rowNames(platform::Object& list) {
    std::vector<std::string> out;
    for (auto* n : allNamed(list, "achievementName")) out.push_back(static_cast<platform::Text*>(n)->text());
    return out;
}

TEST_F(DrivenGameTest, ClaimingAnAchievementSendsItsFirstStageFliesTheItemsAndMovesTheRowOn) {
    try {
        driver.login();
        driver.until("Barbarian");
        driver.wait(600);
        driver.tap("Barbarian");
        driver.until("Health 100%  Vitality 150  Score 0  Rank none");
        driver.tap("Strike");
        driver.until("Health 88%  Vitality 144  Score 12  Rank 1");
        driver.tap("Achievements");
        driver.until("Kicks (1)");
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
    settle();
    auto* board = named(platform.stage().root(), "achievementBoard");
    ASSERT_NE(board, nullptr);
    auto* list = named(*board, "achievementList");
    ASSERT_NE(list, nullptr);
    const auto before = rowNames(*list);
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before[0], "Kicks (1)") << "claimable rows first, by id";
    EXPECT_EQ(before[1], "Critical hits (1)");
    const auto claims = allNamed(*list, "achievementClaim");
    ASSERT_EQ(claims.size(), 2u);

    const Rect r = claims[0]->contentBounds();
    driver.tap(Vec2{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
    settle();
    driver.step(10);

    const std::int64_t role = client().mod<session::RoleMod>().getRid();
    const auto state = game->server()->withStore(
        [role](standin::Store& store) { return store.featureState(role, "activityAchievements"); });
    ASSERT_TRUE(state);
    const auto& kick = state->at("4001").at("Personal").at("3").as_object();
    EXPECT_EQ(json::serialize(kick.at("AwardsRecord")), "[1]") << "the stand-in took stage 0, the first one";

    list = named(*board, "achievementList");
    ASSERT_NE(list, nullptr);
    const auto after = rowNames(*list);
    EXPECT_EQ(after[0], "Critical hits (1)") << "the other claimable row now leads";
    EXPECT_NE(std::find(after.begin(), after.end(), "Kicks (10)"), after.end()) << "the kick's next stage";
    EXPECT_EQ(allNamed(*list, "achievementClaim").size(), 1u);
}

}  // namespace
}  // namespace ost::drive::test
