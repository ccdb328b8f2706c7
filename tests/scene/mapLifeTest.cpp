// The main map's rules: the buildings as the features register them, the patrols' turns and how a follower closes up.

#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "scene/placeMap/mapLife.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::scene::placeMap {
namespace {

struct MainMapBuildings : gameUI::test::GameUiFixture {};

// The buildings that the features register, in building order: the pirate building waits for its activity, burning
// while the voyage runs and plain in the award period.
TEST_F(MainMapBuildings, StandInTheirOrderAndThePirateWaitsForItsActivity) {
    const auto& buildings = frame::registered<MapBuildings>(*client);
    const auto shown = buildings.shown();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.back()->row.red_name, "feast");
    const auto all = buildings.all();
    ASSERT_EQ(all.size(), 12u);
    std::vector<std::string> keys;
    for (const auto& b : all) keys.push_back(b->row.red_name);
    EXPECT_EQ(keys, (std::vector<std::string>{"cityAward", "home", "minister", "ranking", "Hor", "sign", "alliance",
                                              "Inf", "exp", "feast", "sea", "sea"}));
    EXPECT_EQ(all[10]->row.spriteType, "fire_1");
    EXPECT_EQ(all[11]->row.spriteType, "");
    EXPECT_EQ(all[3]->row.verticesOffsetXY, (std::optional<Vec2>{Vec2{-90, -110}}));
    EXPECT_EQ(all[6]->row.sys_id, 6);
    EXPECT_EQ(all[7]->row.sys_id, 15);
    EXPECT_EQ(all[0]->row.picture(), "assets/unpack/system/place_map/building_2.png");
    for (const auto& b : all) EXPECT_GE(b->row.vertices.size(), 5u) << b->row.red_name;
}

TEST_F(MainMapBuildings, FoldedRedPointKeys) {
    const auto& checks = frame::registered<session::RedPointChecks>(*client);
    EXPECT_EQ(checks.markerOf("CrossWarVitalityFull"), "alliance");
    EXPECT_EQ(checks.markerOf("allianceTrade"), "alliance");
    EXPECT_EQ(checks.markerOf("alliance"), std::nullopt);
    EXPECT_EQ(checks.markerOf("DinnerAttend"), "feast");
    EXPECT_EQ(checks.markerOf("feast"), std::nullopt);
}

TEST(MapLife, TurnsWrapBetweenTwelveAndOne) {
    struct Case {
        int dir, begin, count;
        std::vector<int> frames;
    };
    for (const auto& c : {Case{-1, 1, 3, {12, 11, 10}}, Case{1, 11, 3, {12, 1, 2}}, Case{-1, 11, 5, {10, 9, 8, 7, 6}}})
        EXPECT_EQ(turnFrames(c.dir, c.begin, c.count), c.frames) << c.dir << " " << c.begin;
}

TEST(MapLife, FollowersCloseUpFifteenBehindOnTheLeadersPath) {
    EXPECT_EQ(calibratePos({100, 100}, std::nullopt, std::nullopt), std::nullopt) << "no leg walked yet";
    const auto behind = calibratePos({100, 100}, Vec2{100, 200}, std::nullopt);
    ASSERT_TRUE(behind);
    EXPECT_NEAR(behind->x, 100, 1e-9);
    EXPECT_NEAR(behind->y, 115, 1e-9);
    const auto atTurn = calibratePos({100, 100}, Vec2{100, 100}, Vec2{130, 100});
    ASSERT_TRUE(atTurn);
    EXPECT_NEAR(atTurn->x, 115, 1e-9);
    EXPECT_EQ(calibratePos({100, 100}, Vec2{100, 100}, std::nullopt), std::nullopt) << "stays where it is";
}

TEST(MapLife, TracksHoldTheirLegs) {
    const auto& tracks = patrolTracks();
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].size(), 9u);
    EXPECT_EQ(tracks[1].size(), 8u);
    EXPECT_EQ(tracks[2].size(), 6u);
    EXPECT_EQ(tracks[0][3].turnAroundCfg.count, 5);
}

}  // namespace
}  // namespace ost::scene::placeMap
