// Every sound the game can ask for by name is shipped, decodes and plays on its channel; one that is not fails.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "base/json.hpp"
#include "clientFixture.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/music/musicTables.hpp"

namespace ost::launcher::test {
namespace {

using session::MusicMod;
namespace tables = session::musicTables;

// Plays the sounds named in the music tables through MusicMod and asks the audio layer for the
// voice files that the data tables list. Table rows give the names, the module or a path built
// here turns each into a sound, and a missing one surfaces as a test failure. The last test
// provokes that failure on purpose, so the other tests are known to notice a gap.
struct ShippedSoundsTest : ClientFixture {
    MusicMod& music() { return app->client().mod<MusicMod>(); }
};

TEST_F(ShippedSoundsTest, EveryTrackAndEffectOfTheTablesPlays) {
    for (const auto& row : tables::kBgm) {
        EXPECT_EQ(music().play("bgm", std::string(row.name)), row.channel) << row.name;
        EXPECT_TRUE(app->audio().isPlaying(row.channel)) << row.name;
    }
    for (const auto name : tables::kCommon) {
        // The common table gives no channel to compare with, so a positive one is enough. The
        // ASSERT stops before an empty answer is dereferenced.
        const auto channel = music().play("common", std::string(name));
        ASSERT_TRUE(channel) << name;
        EXPECT_GT(*channel, 0) << name;
    }
}

TEST_F(ShippedSoundsTest, TheFirstMinistersAndWifesVoicesShipInEveryRecordedLanguage) {
    struct Kind {
        const char *kind, *table, *idField;
    };
    for (const Kind k : {Kind{"servant", "TcCounsellor", "CounsellorId"}, Kind{"wife", "TcBeauty", "BeautyId"}}) {
        auto& data = app->client().mod<session::DataMod>();
        // The filter answers positions in the table, not rows, so the first one is used as an
        // index below.
        const auto rows = data.filterTcData(k.table, json::object{{k.idField, 1}}, true);
        ASSERT_FALSE(rows.empty()) << k.table;
        const auto& row = data.getTcData(k.table).rows[rows.front()];
        for (const auto vl : tables::kVoiceLanguages) {
            const auto* list = row.is_object() ? row.as_object().if_contains("Voice" + std::string(vl)) : nullptr;
            ASSERT_NE(list, nullptr) << k.kind << " " << vl;
            for (const auto n : fromJson<std::vector<std::int64_t>>(*list)) {
                // A 0 in the voice list stands for no recording; 3 for a wife would become
                // "wife/1_3.mp3" under its language.
                if (n == 0) continue;
                const auto path = "assets/music/" + std::string(vl) + "/" + k.kind + "/1_" + std::to_string(n) + ".mp3";
                EXPECT_TRUE(app->audio().loadSound(path)) << path;
            }
        }
    }
}

TEST_F(ShippedSoundsTest, ASoundThatIsNotShippedFails) {
    // The macro passes only if the statement raises exactly one non-fatal failure containing this
    // text.
    EXPECT_NONFATAL_FAILURE(music().play("common", "no_such_sound"), "the sound common no_such_sound is missing");
    EXPECT_NONFATAL_FAILURE(app->audio().loadSound("assets/music/common/no_such_sound.mp3"),
                            "the sound assets/music/common/no_such_sound.mp3 is missing");
}

}  // namespace
}  // namespace ost::launcher::test
