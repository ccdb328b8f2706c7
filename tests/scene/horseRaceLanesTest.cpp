// The horse race's lane view: where the player's horse, the rival and the lying items stand on the track.

#include <gtest/gtest.h>

#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "modules/activities/horseRaceMod.hpp"
#include "scene/horseRaceScene/horseRaceScene.hpp"
#include "session/login/dataMod.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::test {
namespace {

using ost::test::named;

// Logs a level 3 role in by filling DataMod and announcing "__login", then lets one frame pass.
// The test writes the race straight into HorseRaceMod, so no server answer is needed before the
// board is built.
struct HorseRaceLanesTest : gameUI::test::GameUiFixture {
    HorseRaceLanesTest() {
        auto record = parseJson(R"({"SysTime": 1800000000, "RoleData": {"Lv": 3}})");
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
        frames(1);
    }
    /// x of a metre on a track of `total` metres: the lanes stand 60 in from either edge.
    static double at(double meter, double total) {
        // The clamp holds a horse beyond the end at the right-hand inset. On a screen 750 wide the
        // lanes span 630, so metre 500 of 1000 stands at 60 + 630 * 0.5 = 375.
        return 60 + (toolkit::ui().SCREEN_W() - 120) * std::clamp(meter / total, 0.0, 1.0);
    }
};

TEST_F(HorseRaceLanesTest, TheHorseTheRivalAndTheItemsStandAtTheirMetresAndTheHorseMovesOn) {
    auto& race = client->mod<modules::HorseRaceMod>();
    // The last stage, 1000, is the length that the expected positions below divide by.
    race.setData("tMeter", json::array{100, 400, 1000});
    race.setData("meter", 500);
    race.setData("tAI", json::object{{"lane", 2}, {"meter", 250}});
    // Two items lie on the track, but only the one in lane 3 counts at the end: lane 9 is the one
    // that must be left out.
    race.setData("tItem", json::array{json::array{json::object{{"lane", 3}, {"oMeter", 750}, {"index", 2}},
                                                  json::object{{"lane", 9}, {"oMeter", 800}, {"index", 2}}}});
    auto board = horseRace::newHorseRaceBoard([] {});
    screen->insert(board.lock());
    frames(5);
    const auto* horse = named(*board, "laneHorse");
    const auto* rival = named(*board, "laneRival");
    const auto* item = named(*board, "laneItem");
    ASSERT_TRUE(horse && rival && item);
    EXPECT_DOUBLE_EQ(horse->x, at(500, 1000)) << "half the last stage's distance";
    EXPECT_DOUBLE_EQ(rival->x, at(250, 1000));
    EXPECT_DOUBLE_EQ(item->x, at(750, 1000));
    EXPECT_LT(horse->y, rival->y) << "the player's own track stands above the lanes";
    EXPECT_LT(rival->y, item->y) << "lane 2 above lane 3";
    // Walks the tree breadth first. It goes by index because push_back may move the vector's
    // storage, which would break an iterator.
    const auto items = [&] {
        int n = 0;
        std::vector<const platform::Object*> walk{board.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (walk[i]->name == "laneItem") ++n;
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return n;
    };
    EXPECT_EQ(items(), 1) << "an item of a lane that does not exist is not drawn";

    race.setData("meter", 1400);
    board->refresh();
    frames(5);
    // The horse is looked up again, so the check does not depend on the old pointer surviving
    // refresh().
    horse = named(*board, "laneHorse");
    ASSERT_NE(horse, nullptr);
    EXPECT_DOUBLE_EQ(horse->x, at(1400, 1400)) << "past the last stage the track ends at the horse";
}

}  // namespace
}  // namespace ost::scene::test
