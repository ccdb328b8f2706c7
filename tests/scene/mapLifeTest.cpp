// The main map's pure rules: the building table as built, the patrols' turns and how a follower closes up.

#include <gtest/gtest.h>

#include "scene/placeMap/buildingTable.hpp"
#include "scene/placeMap/mapLife.hpp"

namespace ost::scene::placeMap {
namespace {

TEST(MainMapBuildings, ThePirateRowFollowsItsActivity) {
    const auto hidden = buildingTable(false, false);
    ASSERT_EQ(hidden.size(), 10u);
    EXPECT_EQ(hidden.back().red_name, "feast");
    const auto shown = buildingTable(true, true);
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown.back().spriteType, "fire_1");
    EXPECT_EQ(buildingTable(true, false).back().spriteType, "");
    EXPECT_EQ(shown[3].verticesOffsetXY, (std::optional<Vec2>{Vec2{-90, -110}}));
    EXPECT_EQ(shown[6].sys_id, 6);
    EXPECT_EQ(shown[7].sys_id, 15);
    EXPECT_EQ(shown[0].picture(), "assets/unpack/system/place_map/building_2.png");
}

TEST(MainMapBuildings, FoldedRedPointKeys) {
    EXPECT_TRUE(isAllianceKey("CrossWarVitalityFull"));
    EXPECT_TRUE(isAllianceKey("allianceTrade"));
    EXPECT_FALSE(isAllianceKey("alliance"));
    EXPECT_TRUE(isFeastKey("DinnerAttend"));
    EXPECT_FALSE(isFeastKey("feast"));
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
