// Sound on numbered channels, with the dummy sound device and with none at all.
#include "platform/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/folders.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

using namespace std::chrono_literals;

/// A mono 16-bit WAV file of `ms` milliseconds of a quiet tone.
std::string wav(int ms) {
    // The count is a whole number: 60 ms gives 22050 * 60 / 1000 = 1323 samples, so 2646 bytes of
    // sound data.
    const int rate = 22050, samples = rate * ms / 1000;
    std::string out;
    // Writes the low byte first, as WAV requires whatever the machine's own byte order: put(2682,
    // 4) gives 7A 0A 00 00.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    // The RIFF size leaves out its own field and the tag before it: 36 more header bytes plus two
    // per sample, 2682 for 60 ms.
    put(36 + samples * 2, 4);
    out += "WAVEfmt ";
    // In order: the format block's length, PCM, one channel, samples per second, bytes per second,
    // bytes per sample and bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out += "data";
    put(samples * 2, 4);
    // A ramp from 0 to 9800 that restarts every 50 samples, which is 441 times a second.
    for (int i = 0; i < samples; ++i) put(std::uint16_t((i % 50) * 200), 2);
    return out;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders_.write("music/short.wav", wav(60), BaseDir::Documents));
        ASSERT_TRUE(folders_.write("music/long.wav", wav(3000), BaseDir::Documents));
        ASSERT_TRUE(folders_.write("music/garbage.wav", "not a sound", BaseDir::Documents));
    }
    SoundPtr load(Audio& audio, const char* path) { return audio.loadSound(path, BaseDir::Documents); }

    ost::test::TempDir dir_;
    // Must stay below dir_, whose paths its initializer reads.
    Folders folders_{{.resource = dir_ / "res", .documents = dir_ / "docs", .temporary = dir_ / "tmp"}};
};

/// Pumps a frame at a time, in real time, until `done` holds; false after two seconds.
bool pumpUntil(Audio& audio, const std::function<bool()>& done) {
    // The condition is tested before the first sleep, so one that already holds costs no time. The
    // sleeps are real because the device plays on its own while the test waits; 120 of 16 ms make
    // about two seconds.
    for (int frame = 0; frame < 120; ++frame) {
        if (done()) return true;
        std::this_thread::sleep_for(16ms);
        audio.pump(16);
    }
    return done();
}

TEST_F(AudioTest, SoundsPlayOnNumberedChannelsAndReportTheirEnd) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(folders_);
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_GE(audio.channels(), 40);
    // Three ways to fail: no such file, a path that climbs out of the folder although it leads to
    // a real file, and a file that does not decode.
    for (const char* bad : {"music/missing.wav", "../docs/music/short.wav", "music/garbage.wav"})
        EXPECT_FALSE(load(audio, bad)) << bad;

    const SoundPtr shortSound = load(audio, "music/short.wav");
    const SoundPtr longSound = audio.loadStream("music/long.wav", BaseDir::Documents);
    ASSERT_TRUE(shortSound && longSound);
    std::vector<std::pair<int, bool>> ended;
    auto note = [&](int channel) {
        return Callback<bool>([&ended, channel](bool completed) { ended.emplace_back(channel, completed); },
                              Owner::forever());
    };

    // The long sounds last three seconds, so channels 7 and 2 are still busy when the 60 ms one on
    // channel 1 ends.
    EXPECT_EQ(audio.play(longSound, {.channel = 7, .onComplete = note(7)}), 7);
    EXPECT_EQ(audio.play(shortSound, {.onComplete = note(1)}), 1) << "the lowest free channel";
    EXPECT_EQ(audio.play(longSound, {.loops = -1}), 2);
    // A channel past the last one and a null sound both give 0, the result for nothing played.
    EXPECT_EQ(audio.play(longSound, {.channel = audio.channels() + 1}), 0);
    EXPECT_EQ(audio.play(nullptr), 0);
    EXPECT_TRUE(ended.empty());

    ASSERT_TRUE(pumpUntil(audio, [&] { return !ended.empty(); }));
    EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPlaying(2) && audio.isPlaying(7));

    // Replacing and stopping end the old sound as not completed, at the next pump.
    audio.play(shortSound, {.channel = 7, .onComplete = note(70)});
    audio.stop(7);
    // Two endings wait here, one from the replacement and one from the stop, yet neither callback
    // has run. The next pump delivers them in the order they happened.
    EXPECT_EQ(ended.size(), 1u);
    audio.pump(16);
    EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{1, true}, {7, false}, {70, false}}));
    audio.stop();
    EXPECT_FALSE(audio.isPlaying(2));
}

TEST_F(AudioTest, AShippedSoundThatCannotBeLoadedIsReported) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(dir_ / "res/music");
    std::ofstream(dir_ / "res/music/ok.wav", std::ios::binary) << wav(60);
    std::ofstream(dir_ / "res/music/garbage.wav", std::ios::binary) << "not a sound";
    Audio audio(folders_);
    std::vector<std::string> missing;
    audio.setMissingHook([&](std::string_view what) { missing.emplace_back(what); });
    EXPECT_TRUE(audio.loadSound("music/ok.wav"));
    EXPECT_FALSE(audio.loadSound("music/absent.wav"));
    EXPECT_FALSE(audio.loadStream("music/garbage.wav"));
    // This load names the Documents folder, so its failure must not reach the hook, unlike the two
    // above that use the default folder.
    EXPECT_FALSE(load(audio, "music/absent.wav")) << "the player's own folders may lack a sound";
    audio.reportMissing("common nothing");
    EXPECT_EQ(missing, (std::vector<std::string>{"music/absent.wav", "music/garbage.wav", "common nothing"}));
}

TEST_F(AudioTest, VolumesAndFades) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(folders_);
    const SoundPtr sound = load(audio, "music/long.wav");
    audio.play(sound, {.channel = 3});
    audio.setVolume(3, 0.8);
    audio.fade(3, 0.2, 1000);
    audio.pump(500);
    // Halfway through a linear fade: 0.8 + (0.2 - 0.8) * 500 / 1000 = 0.5.
    EXPECT_NEAR(audio.volume(3), 0.5, 1e-9);
    // 1100 ms in all, past the fade's 1000.
    audio.pump(600);
    EXPECT_DOUBLE_EQ(audio.volume(3), 0.2) << "a fade stops at its target";
    audio.fade(3, 1, 1000);
    audio.pump(100);
    audio.setVolume(3, 0.4);
    audio.pump(500);
    EXPECT_DOUBLE_EQ(audio.volume(3), 0.4) << "setting the volume ends a fade";

    audio.setVolume(0, 2.5);
    // The 2.5 is not kept: volumes stop at 1, and below at 0, as the master volume shows next.
    EXPECT_DOUBLE_EQ(audio.volume(12), 1);
    audio.setMasterVolume(-1);
    EXPECT_DOUBLE_EQ(audio.masterVolume(), 0);
    EXPECT_DOUBLE_EQ(audio.volume(0), 0) << "no channel 0";
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio audio(folders_);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(load(audio, "music/missing.wav")) << "a missing file is still missing";
    // Loading still yields a sound without a device, so callers need no special case.
    const SoundPtr sound = load(audio, "music/long.wav");
    ASSERT_TRUE(sound);
    int completions = 0;
    // Adding the flag counts only endings reported as completed. The three-second sound ends that
    // way at the first pump, 16 ms on, and not inside play or fade.
    EXPECT_EQ(audio.play(sound, {.channel = 5,
                                 .onComplete = {[&](bool completed) { completions += completed; }, Owner::forever()}}),
              5);
    EXPECT_EQ(audio.play(sound, {.loops = -1}), 1);
    audio.fade(5, 0, 100);
    EXPECT_EQ(completions, 0);
    audio.pump(16);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(audio.isPlaying(1)) << "an endless sound goes on until stopped";
    audio.stop();
    EXPECT_FALSE(audio.isPlaying(1));
}

}  // namespace
}  // namespace ost::platform
