// Controls: the clipboard and opening addresses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/clipboard.hpp"
#include "platform/native/open_url.hpp"

namespace ost::platform {
namespace {

TEST(OpenUrl, OnlyWebAndMailAddressesAreHandedToTheOpener) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/page?a=1", true}, {"HTTP://example.org", true},
        {"mailto:court@example.org", true},     {"https://", false},
        {"https:///etc/passwd", false},         {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"--help", false},
        {"-https://example.org", false},        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},   {"", false},
    };
    std::vector<std::string> launched;
    const UrlOpener opener([&](const std::string& a) {
        launched.push_back(a);
        return true;
    });
    for (const auto& c : cases) {
        EXPECT_EQ(canOpenUrl(c.address), c.opens) << c.address;
        EXPECT_EQ(opener.open(c.address), c.opens) << c.address;
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"https://example.org/page?a=1", "HTTP://example.org",
                                                  "mailto:court@example.org"}));
}

TEST(OpenUrl, AnOpenerThatCannotStartIsAFailure) {
    const UrlOpener opener([](const std::string&) { return false; });
    EXPECT_FALSE(opener.open("https://example.org"));
}

TEST(Clipboard, TextGoesOnAndComesBackWhileVideoRuns) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        EXPECT_FALSE(setClipboardText("before video")) << "no clipboard without SDL's video";
        EXPECT_EQ(clipboardText(), "");
    }
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(setClipboardText("宫廷 court"));
    EXPECT_EQ(clipboardText(), "宫廷 court");
    EXPECT_TRUE(setClipboardText(""));
    EXPECT_EQ(clipboardText(), "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace ost::platform
