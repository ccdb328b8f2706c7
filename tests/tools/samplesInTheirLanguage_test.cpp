// The catalogue's samples that bring words of their own (the toolkit's, the notices' and the mail's sample answers,
// and the names in the teams', rankings' and chat cards' samples) speak the game's language: opened in Chinese and in
// Arabic, none shows a text in English words. Numbers, sizes, the game's name and the network box's "code:" line
// (given as it stands) and the player's own name may stand in Latin letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "offscreenGame.hpp"
#include "platform/text/text.hpp"

namespace ost::drive::samplesInTheirLanguage {
namespace {

/// A word of three or more Latin letters that is not one of those.
bool hasEnglishWord(const std::string& text) {
    static const std::regex word("[A-Za-z]{3,}");
    // "Driver" is the name that the driver's player typed for his role, which stands as written in every language.
    static const std::set<std::string> kept = {"Ostravel", "MB", "code", "Driver"};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        if (!kept.contains(it->str())) return true;
    return false;
}

void englishTexts(const platform::Object& root, std::set<std::string>& out) {
    if (!root.isVisible || root.alpha < 0.05) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root); t && hasEnglishWord(t->text()))
        out.insert(t->text());
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) englishTexts(*c, out);
}

struct SamplesInTheirLanguage : LoggedInLanguage<> {};

/// The samples whose words are their own, by the start of their names. The teams', the rankings' and the chat cards'
/// samples name players, teams and alliances of their own.
constexpr const char* kOwnWords[] = {"toolkit.",
                                     "scene.placeMap.inAppNoticeDialog",
                                     "scene.placeMap.mailDialog",
                                     "gameUI.inviteList",
                                     "gameUI.inviteFriendsAndAlliesDialog",
                                     "gameUI.drawRank",
                                     "gameUI.drawAwardPersonal",
                                     "chatScene.chatCards",
                                     "crossWarScene.chatCards"};

TEST_P(SamplesInTheirLanguage, NoSampleShowsEnglishWords) {
    int opened = 0;
    for (const auto& name : catalogue.names()) {
        if (std::none_of(std::begin(kOwnWords), std::end(kOwnWords),
                         [&](const char* start) { return name.rfind(start, 0) == 0; }))
            continue;
        if (!openEntry(name)) continue;
        ++opened;
        std::set<std::string> english;
        englishTexts(platform->stage().root(), english);
        std::string list;
        for (const auto& t : english) list += "\n  \"" + t + "\"";
        EXPECT_TRUE(english.empty()) << GetParam() << ": " << name << " shows English:" << list;
    }
    EXPECT_GT(opened, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, SamplesInTheirLanguage, testing::Values("zh-cn", "ar"));

}  // namespace
}  // namespace ost::drive::samplesInTheirLanguage
