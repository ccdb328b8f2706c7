// The guided boss duel's dialogue as drawn: when the boss speaks after the first blow, his picture stands clear of
// the round heads of both generals on the field, in the mirrored field too.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "drawnInk.hpp"
#include "gameUI/story/story.hpp"
#include "offscreenGame.hpp"
#include "scene/chapterScene/bossDuel.hpp"

namespace ost::drive {
namespace {

/// The road's script up to and including its first line `last`, without its screenshots.
std::string roadUpTo(const std::string& script, const std::string& last) {
    std::ifstream in(std::string(OST_SOURCE_DIR) + "/" + script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("shot ", 0) == 0) continue;
        out += line + '\n';
        if (line == last) break;
    }
    return out;
}

struct BossStoryArt : testing::Test, OffscreenGame {
    void TearDown() override { game.reset(); }
};

TEST_F(BossStoryArt, TheBossesPictureInTheDuelsDialogueLeavesTheGeneralsHeadsClear) {
    ASSERT_NO_FATAL_FAILURE(open(750, 1334, "ar"));
    // The fight button of the guided duel, at the bottom left of the mirrored field.
    ASSERT_NO_FATAL_FAILURE(play(roadUpTo("tests/journeys/noviceRoadArabic.drive", "tap 70 1254")));
    int measured = 0;
    std::size_t most = 0;
    for (int step = 0; step < 20 && measured < 3; ++step) {
        driver.wait(400);
        auto* layer = findFirstShown<gameUI::story::StoryLayer>(platform->stage().root());
        auto* duel = findFirstShown<scene::chapterScene::BossDuel>(platform->stage().root());
        if (!layer || !duel || !layer->portraits || layer->portraits->numChildren() == 0) continue;
        if (!duel->gOwnGeneral || !duel->gEnemyGeneral) continue;
        auto* own = duel->gOwnGeneral->head.get();
        auto* boss = duel->gEnemyGeneral->head.get();
        if (!own || !boss) continue;
        const auto inks = drawnInk(*platform, {layer->portraits.get(), own, boss});
        if (inks[0].count() < 5000) continue;  // the picture is still fading in
        ++measured;
        most = std::max({most, inks[0].shared(inks[1]), inks[0].shared(inks[2])});
    }
    EXPECT_GT(measured, 0) << "the boss never spoke over the duel";
    EXPECT_LE(most, 12u) << "the boss's picture covers a general's head";
}

}  // namespace
}  // namespace ost::drive
