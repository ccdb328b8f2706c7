// The main map's rules: the buildings as the features register them, the patrols' turns and how a follower closes up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "base/json.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "scene/placeMap/mapLife.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/redPointChecks.hpp"
#include "support/paths.hpp"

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

// Whether `p` lies inside the polygon `corners` (even-odd rule).
bool insidePolygon(const std::vector<Vec2>& corners, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The sample art draws each building in a square of its picture (`box`), and the map's painting draws it in the same
// square of the map (`plots`). A tap on what the player sees of a building must reach it: most of that square lies
// inside the building's touch polygon, which stands with its bounding box at `verticesOffsetXY` from the picture's
// centre (by default the picture's top-left corner).
TEST_F(MainMapBuildings, EachBuildingIsDrawnWhereItsTouchPolygonTakesTaps) {
    std::ifstream in(std::filesystem::path(OST_SOURCE_DIR) / "data/art/placeMap.json");
    const auto art = parseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(art && art->is_array());
    std::vector<std::vector<double>> plots;
    std::map<std::string, const json::object*> entries;
    for (const auto& e : art->as_array()) {
        const auto& o = e.as_object();
        const auto* path = o.if_contains("path");
        if (!path) continue;
        entries[std::string(path->as_string())] = &o;
        if (const auto* p = o.if_contains("plots"))
            for (const auto& plot : p->as_array()) plots.push_back(json::value_to<std::vector<double>>(plot));
    }
    constexpr double kMapHeight = 1624, kLeastInside = 0.7;
    constexpr int kSteps = 12;
    std::vector<std::pair<std::string, std::vector<double>>> drawn;
    for (const auto& b : frame::registered<MapBuildings>(*client).all()) {
        const auto& row = b->row;
        ASSERT_TRUE(entries.contains(row.picture())) << row.picture();
        const auto& entry = *entries.at(row.picture());
        const auto size = json::value_to<std::vector<double>>(entry.at("size"));
        ASSERT_TRUE(entry.contains("box")) << row.picture() << ": the building fills its whole picture";
        const auto box = json::value_to<std::vector<double>>(entry.at("box"));
        ASSERT_EQ(box.size(), 4u);
        const Vec2 offset = row.verticesOffsetXY.value_or(Vec2{-size[0] / 2, -size[1] / 2});
        double minX = row.vertices.front().x, minY = row.vertices.front().y;
        for (const auto& v : row.vertices) minX = std::min(minX, v.x), minY = std::min(minY, v.y);
        std::vector<Vec2> corners;
        for (const auto& v : row.vertices)
            corners.push_back({v.x - minX + size[0] / 2 + offset.x, v.y - minY + size[1] / 2 + offset.y});
        int inside = 0;
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j)
                inside += insidePolygon(corners,
                                        {box[0] + (i + 0.5) * box[2] / kSteps, box[1] + (j + 0.5) * box[3] / kSteps});
        EXPECT_GE(inside, kLeastInside * kSteps * kSteps) << row.red_name << ": " << inside << " of 144 inside";
        // The painting draws the building in the same square of the map.
        const std::vector<double> plot{row.imgPos.x - size[0] / 2 + box[0],
                                       kMapHeight - row.imgPos.y - size[1] / 2 + box[1], box[2], box[3]};
        EXPECT_NE(std::find(plots.begin(), plots.end(), plot), plots.end())
            << row.red_name << ": no plot at its square";
        drawn.emplace_back(row.name, plot);
    }
    // The Part's places put some buildings close together (the alliance's castle just above the campaign's palace):
    // their squares must not overlap, or one is painted into the other.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const auto &a = drawn[i].second, &c = drawn[j].second;
            if (a == c) continue;  // one building, registered for two states of its feature
            const double across = std::min(a[0] + a[2], c[0] + c[2]) - std::max(a[0], c[0]);
            const double down = std::min(a[1] + a[3], c[1] + c[3]) - std::max(a[1], c[1]);
            EXPECT_FALSE(across > 0 && down > 0)
                << drawn[i].first << " and " << drawn[j].first << " overlap by " << across << " x " << down;
        }
}

// The painting draws no building on another: the squares that the map's buildings stand in share no point.
TEST(MapLifeArt, NoBuildingOfTheMapIsDrawnOnAnother) {
    std::ifstream in(std::filesystem::path(OST_SOURCE_DIR) / "data/art/placeMap.json");
    const auto art = parseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(art && art->is_array());
    const json::object* map = nullptr;
    for (const auto& e : art->as_array())
        if (const auto* plots = e.as_object().if_contains("plots"); plots && !map) map = &e.as_object();
    ASSERT_NE(map, nullptr);
    const auto plots = json::value_to<std::vector<std::vector<double>>>(map->at("plots"));
    const auto emoji = json::value_to<std::vector<std::string>>(map->at("emoji"));
    ASSERT_EQ(plots.size(), emoji.size());
    for (std::size_t i = 0; i < plots.size(); ++i)
        for (std::size_t j = i + 1; j < plots.size(); ++j) {
            const auto& a = plots[i];
            const auto& b = plots[j];
            const double across = std::min(a[0] + a[2], b[0] + b[2]) - std::max(a[0], b[0]);
            const double down = std::min(a[1] + a[3], b[1] + b[3]) - std::max(a[1], b[1]);
            EXPECT_FALSE(across > 0 && down > 0)
                << emoji[i] << " and " << emoji[j] << " share " << across << " x " << down;
        }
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
