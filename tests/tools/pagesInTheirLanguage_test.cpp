// What the login road shows before the game (the update notes, the terms of service and the privacy policy) is
// written in the player's language: a player who reads Chinese or Arabic meets no English page there.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "offscreenGame.hpp"

namespace ost::drive {
namespace {

struct PageLanguage {
    const char* code;
    const char* name;
    /// A character of the language's own script, as its UTF-8 lead bytes.
    unsigned char leadFrom, leadTo;
};

bool writtenInScript(const std::string& text, const PageLanguage& lang) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= lang.leadFrom && b <= lang.leadTo) return true;
    }
    return false;
}

// Two English words side by side: a sentence, not a name or a version.
bool readsAsEnglish(const std::string& text) {
    static const std::regex words("[A-Za-z]{3,}[ ,.:;']+[A-Za-z]{3,}");
    return std::regex_search(text, words);
}

struct PagesInTheirLanguage : testing::TestWithParam<PageLanguage>, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(450, 800, GetParam().code));
        driver.login();
    }
    void TearDown() override { game.reset(); }
};

TEST_P(PagesInTheirLanguage, TheUpdateNotesAndTheServicePagesSpeakIt) {
    const auto& lang = GetParam();
    for (const char* name : {"scene.login.updateDialog.suggested", "scene.login.updateDialog.forced",
                             "sdks.termService", "sdks.privacyPolicy"}) {
        driver.open(name);
        driver.wait(1500);  // a service page comes from the content host
        int own = 0;        // texts in the language's own script
        for (const auto& t : driver.texts()) {
            EXPECT_FALSE(readsAsEnglish(t.text))
                << name << " shows English in " << lang.code << ": \"" << t.text << "\"";
            own += writtenInScript(t.text, lang);
        }
        EXPECT_GE(own, 1) << name << " shows little " << lang.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PagesInTheirLanguage,
                         testing::Values(PageLanguage{"zh-cn", "zh", 0xE4, 0xE9}, PageLanguage{"ar", "ar", 0xD8, 0xDB}),
                         [](const testing::TestParamInfo<PageLanguage>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ost::drive
