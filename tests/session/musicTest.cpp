// Background music across screens and logouts, volumes and ceilings, voices on their channel, and voice downloads
// that are refused or kept.
#include <gtest/gtest.h>

#include "platform/audio/audio.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/music/musicMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Plays real sound files from the fixture's folders through a real Audio object. The tests read
// channel numbers, volumes and playing states from it, while voice downloads go to the fixture's
// scripted transport.
struct MusicTest : SessionFixture {
    platform::Audio audio{folders};

    MusicTest() {
        rec.musicUrl = "http://voices.test/";
        lent.audio = &audio;
        // A voice plays only in a language of this list. Russian is left out on purpose, and one
        // test relies on that.
        lent.getSwitchLanguage = [] { return std::vector<std::string>{"zh-cn", "en"}; };
        for (const char* track : {"map", "home", "ramadan", "instance_single", "feast", "login"})
            writeResource(std::string("assets/music/bgm/") + track + ".mp3", wav(200));
        writeResource("assets/music/en/servant/1_2.mp3", wav(100));
        // Differs from 1 so that a voice played at this setting can be told from one played at the
        // volume in its request.
        client->mod<ArchiveMod>().set("vocalVolume", 0.8);
    }
    /// The loaded sounds go with the client, before the sound service.
    ~MusicTest() override { client.reset(); }
    MusicMod& music() { return client->mod<MusicMod>(); }
    // Pumps far enough for a running fade to end, so that volumes can be compared with their final
    // values.
    void settle() { audio.pump(2000); }
};

TEST_F(MusicTest, ATrackPlaysOnceAndTheOneBeforeLastKeepsPlayingSilently) {
    EXPECT_EQ(music().play("bgm", "map"), 18);
    // A request for the current track returns nothing and leaves it running.
    EXPECT_EQ(music().play("bgm", "map"), std::nullopt);
    settle();
    EXPECT_DOUBLE_EQ(audio.volume(18), 0.7);
    music().play("bgm", "home");
    settle();
    // The previous track is faded to 0 but not stopped, so its channel still counts as playing.
    EXPECT_TRUE(audio.isPlaying(18));
    EXPECT_DOUBLE_EQ(audio.volume(18), 0);
    music().play("bgm", "map");  // still remembered: it starts again from the beginning
    settle();
    EXPECT_DOUBLE_EQ(audio.volume(18), 0.7);
    EXPECT_TRUE(audio.isPlaying(16));
    // The order is now map, home, map, feast. Map on channel 18 becomes the previous track, and
    // home on channel 16 falls out of the two that are kept.
    music().play("bgm", "feast");
    EXPECT_FALSE(audio.isPlaying(16));  // two tracks back: stopped
}

// The first and third tracks both use channel 7. When the third starts, the first is two tracks
// back and due to be stopped; stopping channel 7 at that point would silence the new track as
// well.
TEST_F(MusicTest, TracksThatShareAChannelKeepTheNewestPlaying) {
    music().play("bgm", "instance_single");
    music().play("bgm", "map");
    music().play("bgm", "ramadan");
    EXPECT_TRUE(audio.isPlaying(7));
}

TEST_F(MusicTest, VolumesAndCeilings) {
    auto& archive = client->mod<ArchiveMod>();
    // At volume 0 the track is not started and not recorded as current, which is why the same
    // request succeeds after the volume is raised.
    archive.set("nonVocalVolume", 0);
    EXPECT_EQ(music().play("bgm", "map"), std::nullopt);
    archive.set("nonVocalVolume", 0.5);
    EXPECT_EQ(music().play("bgm", "map"), 18);  // not remembered before, so not skipped now
    music().fadeBgm(1);
    settle();
    EXPECT_DOUBLE_EQ(audio.volume(18), 0.5);
    // The track has a ceiling of 0.7: a setting of 0.5 gives 0.5, while a setting of 1 still gives
    // 0.7.
    archive.set("nonVocalVolume", 1);
    music().fadeBgm(1);
    settle();
    EXPECT_DOUBLE_EQ(audio.volume(18), 0.7);
}

TEST_F(MusicTest, MusicPlaysOnThroughALogout) {
    music().play("bgm", "login");
    client->release();
    EXPECT_TRUE(audio.isPlaying(17));
    // The module is asked for again after the release and still knows its track. Had it forgotten,
    // this call would start the login music over.
    EXPECT_EQ(client->mod<MusicMod>().play("bgm", "login"), std::nullopt);  // still the current track
    client->mod<MusicMod>().stop();
    EXPECT_FALSE(audio.isPlaying(17));
}

TEST_F(MusicTest, AShippedVoiceTakesTheVoiceChannelUnlessOneIsGiven) {
    writeResource("assets/music/common/button.mp3", wav(100));
    // The request asks for volume 1, but the channel ends at 0.8, the vocal setting from the
    // fixture.
    EXPECT_EQ(music().play(SoundRequest{.kind = "servant", .name = "1_2", .volume = 1}), MusicMod::vocalChannel);
    EXPECT_DOUBLE_EQ(audio.volume(MusicMod::vocalChannel), 0.8);
    EXPECT_EQ(music().play(SoundRequest{.kind = "servant", .name = "1_2", .channel = 9}), 9);
    EXPECT_TRUE(http.sent.empty());
    texts.load(dir / "res", "ru");  // not selectable: no voice at all
    EXPECT_EQ(music().play("servant", "1_2"), std::nullopt);
}

TEST_F(MusicTest, AVoiceIsKeptOnlyFromAWholeOkAnswer) {
    const std::string path = "vocal_music/en/servant/2_1.mp3";
    // Three results have to be told apart: a channel number when the sound plays now, 0 when a
    // download was started, and nothing when the request is refused.
    EXPECT_EQ(music().play("servant", "2_1"), 0);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "http://voices.test/" + path);
    ASSERT_TRUE(http.sent[0].request.saveTo);

    struct Case {
        const char* what;
        int status;
        platform::HttpError error;
        bool keeps;
    };
    for (const Case c : {Case{"an error page", 404, platform::HttpError::Status, false},
                         Case{"a cut transfer", 200, platform::HttpError::Network, false},
                         Case{"a 2xx that is not 200", 203, platform::HttpError::None, false},
                         Case{"a whole 200", 200, platform::HttpError::None, true}}) {
        // Emptying the list makes the request of each round number 0 again.
        http.sent.clear();
        int failed = 0, done = 0;
        music().fetchVoice({.kind = "servant", .name = "2_1"},
                           {.onDone = [&] { ++done; }, .onFail = [&] { ++failed; }});
        ASSERT_EQ(http.sent.size(), 1u) << c.what;
        // The transport writes the body first when the status is 2xx; it removes its temporary file otherwise.
        if (c.status / 100 == 2 && c.error == platform::HttpError::None) {
            // The 203 case passes this condition too, since 203 / 100 is 2. The file then exists
            // before the answer, and the check below proves that the module removes it.
            ASSERT_TRUE(folders.write(path, wav(100)));
        }
        platform::HttpResponse r;
        r.status = c.status;
        r.error = c.error;
        http.answer(0, r);
        EXPECT_EQ(client->files().isFileExist(path), c.keeps) << c.what;
        EXPECT_EQ(done, c.keeps ? 1 : 0) << c.what;
        EXPECT_EQ(failed, c.keeps ? 0 : 1) << c.what;
    }
    EXPECT_DOUBLE_EQ(audio.volume(MusicMod::vocalChannel), 0.8);  // played once it arrived
    http.sent.clear();
    // The kept file is found locally, so the result is the voice channel and not the 0 of a
    // started download.
    EXPECT_EQ(music().play("servant", "2_1"), MusicMod::vocalChannel);  // no second download
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(MusicTest, VoiceNamesOutsideLettersDigitsAndUnderscoreFetchNothing) {
    // The names hold dots, slashes, a space, a percent sign or nothing at all. They become part of
    // a path and of an address, so they are refused before either is built.
    for (const char* name : {"../../x", "2_1/../../y", "a b", "", "%2e%2e"})
        EXPECT_EQ(music().play("other_npc", name), std::nullopt) << name;
    music().playChildVoice("adult", "../boy");
    music().playChildVoice("adult", "1");
    // The single request belongs to the last call; the five names above and "../boy" added none.
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "http://voices.test/vocal_music/en/child/boy_16_years_old.mp3");
}

}  // namespace
}  // namespace ost::session::test
