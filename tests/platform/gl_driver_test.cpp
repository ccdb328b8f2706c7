// The software rasteriser's thread count: set by the platform before the GL driver opens when the environment leaves
// it unset, the user's own setting kept, and taken back when the driver turns out to be another one.

#include "platform/display/gl_driver.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/display/screen.hpp"

namespace ost::platform {
namespace {

/// The environment's thread count, restored after the test.
class RasteriserThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv(kRasteriserThreadsVariable)) saved_ = v;
    }
    void TearDown() override {
        if (saved_)
            ::setenv(kRasteriserThreadsVariable, saved_->c_str(), 1);
        else
            ::unsetenv(kRasteriserThreadsVariable);
        // Whatever this test left, the next screen starts from an environment the platform did not set.
        settleRasteriserThreads("another driver");
    }
    static void given(const std::optional<std::string>& value) {
        settleRasteriserThreads("another driver");
        if (value)
            ::setenv(kRasteriserThreadsVariable, value->c_str(), 1);
        else
            ::unsetenv(kRasteriserThreadsVariable);
    }
    static std::optional<std::string> now() {
        const char* v = std::getenv(kRasteriserThreadsVariable);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(RasteriserThreadsTest, IsSetWhenAbsentAndTheUsersOwnSettingIsKept) {
    struct Case {
        std::optional<std::string> given;
        std::optional<std::string> preset;           // after the preset
        std::optional<std::string> onSoftware;       // once the driver is the software rasteriser
        std::optional<std::string> onAnotherDriver;  // once it is another one
    };
    const Case cases[] = {
        {std::nullopt, kRasteriserThreads, kRasteriserThreads, std::nullopt},
        {"3", "3", "3", "3"},
        {"15", "15", "15", "15"},
        {"0", "0", "0", "0"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.value_or("(unset)"));
        given(c.given);
        presetRasteriserThreads();
        EXPECT_EQ(now(), c.preset);
        EXPECT_EQ(rasteriserThreadsPreset(), !c.given.has_value());
        presetRasteriserThreads();  // a second screen: the platform's own setting is not taken for the user's
        EXPECT_EQ(now(), c.preset);
        EXPECT_EQ(rasteriserThreadsPreset(), !c.given.has_value());
        settleRasteriserThreads("llvmpipe (LLVM 15.0.6, 256 bits)");
        EXPECT_EQ(now(), c.onSoftware);

        given(c.given);
        presetRasteriserThreads();
        settleRasteriserThreads("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        EXPECT_EQ(now(), c.onAnotherDriver);
        EXPECT_FALSE(rasteriserThreadsPreset());
    }
}

/// In a fresh process, as the client starts: opens an offscreen screen and ends with the count of the software
/// rasteriser's threads as its exit code (99 when the driver is another one, 98 when no screen opens).
[[noreturn]] void openAScreenAndExitWithTheRasterisersThreads() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    int code = 98;
    try {
        ScreenOptions o;
        o.content = {100, 100}, o.pixelWidth = 100, o.pixelHeight = 100, o.offscreen = true;
        const auto screen = openScreen(o);
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (!renderer || std::string(renderer).find("llvmpipe") == std::string::npos) std::_Exit(99);
        code = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (name.rfind("llvmpipe", 0) == 0) ++code;
        }
    } catch (...) {
    }
    std::_Exit(code);
}

TEST_F(RasteriserThreadsTest, AScreenOpensTheSoftwareRasteriserWithThePlatformsCountOrTheUsers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the driver opens there for the first time
    struct Case {
        std::optional<std::string> given;
        int threads;
    };
    const Case cases[] = {{std::nullopt, std::atoi(kRasteriserThreads)}, {"3", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.value_or("(unset)"));
        given(c.given);
        // Another driver (99) has no such threads to count.
        const auto expected = [&](int status) {
            return WIFEXITED(status) && (WEXITSTATUS(status) == c.threads || WEXITSTATUS(status) == 99);
        };
        EXPECT_EXIT(openAScreenAndExitWithTheRasterisersThreads(), expected, "");
    }
}

}  // namespace
}  // namespace ost::platform
