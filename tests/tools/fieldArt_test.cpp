// What stands over what on two screens of the new player's road, as drawn (drawnInk.hpp): the battle's wall and the
// enemy's ranks, and the residence's steward and the levy picture behind him.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawnInk.hpp"
#include "offscreenGame.hpp"
#include "scene/chapterScene/army.hpp"
#include "scene/homeScene/newHomeScene.hpp"

namespace ost::drive {
namespace {

struct FieldArt : LoggedInPhone {};

// The scripted first battle, once both armies stand in their places: its wall stands behind the enemy's ranks (the
// full sixty of them) and covers none of them, though the wall is drawn over both armies.
TEST_F(FieldArt, TheBattlesWallStandsBehindTheEnemysRanksAndCoversNone) {
    driver.open("scene.chapterScene.battleDialog.guide");
    driver.wait(2500);
    auto* army = findFirstShown<scene::chapterScene::Army>(platform->stage().root());
    ASSERT_TRUE(army && army->imgWall.exists() && army->gEnemy.exists());
    ASSERT_TRUE(army->data && army->data->size() == 60u) << "the scripted enemy stands sixty strong";
    const auto inks = drawnInk(*platform, {army->imgWall.get(), army->gEnemy.get()});
    EXPECT_GT(inks[0].count(), 20000u) << "the wall is hardly seen";
    EXPECT_GT(inks[1].count(), 20000u) << "the enemy is hardly seen";
    EXPECT_LE(inks[0].shared(inks[1]), 12u) << "the wall is drawn over the enemy's ranks";
}

// The residence's levy view: the steward's robe reads as a robe against the levy picture behind it, not as an empty
// outline of the same green.
TEST_F(FieldArt, TheStewardsRobeStandsOutFromTheLevyPicture) {
    driver.open("scene.homeScene.newHomeScene");
    driver.wait(1500);
    auto* view = findFirstShown<scene::homeScene::LevyView>(platform->stage().root());
    ASSERT_TRUE(view && view->steward.exists());
    // The robe: the middle third of the figure's width, from a third of his height down to his hem.
    const auto frameWith = [&](bool shown) {
        view->steward->isVisible = shown;
        platform->drawNow();
        return platform->screen()->readPixels();
    };
    const std::string without = frameWith(false), with = frameWith(true);
    const auto& box = platform->screen()->letterbox();
    const Rect figure = view->steward->contentBounds();
    const double w = figure.xMax - figure.xMin, h = figure.yMax - figure.yMin;
    std::size_t robe = 0, standsOut = 0;
    for (double y = figure.yMin + h / 3; y < figure.yMax - h / 20; y += 3)
        for (double x = figure.xMin + w / 3; x < figure.xMax - w / 3; x += 3) {
            const Vec2 p = box.contentToPixels({x, y});
            const int px = int(p.x), py = int(p.y);
            if (px < 0 || py < 0 || px >= box.drawableWidth || py >= box.drawableHeight) continue;
            const std::size_t i = std::size_t(py * box.drawableWidth + px) * 4;
            int far = 0;
            for (std::size_t c = 0; c < 3; ++c)
                far = std::max(far, std::abs(int(static_cast<unsigned char>(with[i + c])) -
                                             int(static_cast<unsigned char>(without[i + c]))));
            ++robe;
            standsOut += far > 60;
        }
    ASSERT_GT(robe, 100u);
    EXPECT_GT(double(standsOut) / double(robe), 0.6) << "the steward's robe is the colour of what stands behind it";
}

}  // namespace
}  // namespace ost::drive

namespace ost::drive {
namespace {

// The barracks of chapter 1 phase by phase, as its wall rolls in and the armies march: the wall never covers the
// player's own ranks, in the left-to-right and the mirrored field alike.
struct BarracksWall : LoggedInLanguage<750, 1334> {};

TEST_P(BarracksWall, TheWallNeverCoversThePlayersRanks) {
    for (const int phase : {4, 5, 7, 8}) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        driver.seed({.feature = "role", .path = "RoleData.Soldier", .value = "10000000"});
        driver.seed({.feature = "campaign", .path = "Chapter", .value = "1"});
        driver.seed({.feature = "campaign", .path = "Section", .value = "4"});
        driver.seed({.feature = "campaign", .path = "Phase", .value = std::to_string(phase)});
        driver.seed({.feature = "campaign", .path = "PlayAnimation", .value = "1"});
        driver.login();
        driver.open("scene.chapterScene.battleDialog");
        std::size_t most = 0, seen = 0;
        for (int step = 0; step < 16; ++step) {
            driver.wait(500);
            auto* army = findFirstShown<scene::chapterScene::Army>(platform->stage().root());
            if (!army || !army->imgWall.exists() || !army->imgWall->isVisible || !army->gMine.exists()) continue;
            const auto inks = drawnInk(*platform, {army->imgWall.get(), army->gMine.get()});
            if (inks[1].count() < 2000) continue;  // the ranks are not on the field yet
            ++seen;
            most = std::max(most, inks[0].shared(inks[1]));
        }
        EXPECT_GT(seen, 0u) << "the wall and the ranks were never on the field together";
        EXPECT_LE(most, 12u) << "the wall is drawn over the player's ranks";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BarracksWall, testing::Values("en", "ar"));

}  // namespace
}  // namespace ost::drive
