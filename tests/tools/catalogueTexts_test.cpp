// Every screen of the catalogue, opened in English, Chinese and Arabic, shows its words whole and finished: no text
// is cut by the box it is laid in, none shows a placeholder left unfilled or a text key instead of its words, and no
// label ("Effect:") stands without the value it introduces. The publisher's own views are given word for word and
// are not read here.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "offscreenGame.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::drive::catalogueTexts {
namespace {

/// A cut of this many content units or less is the outline's or a rounding's, not a lost line.
constexpr double kCutSlack = 3;
/// How far beside its label a value may stand, in content units (a value set at the row's far end).
constexpr double kValueReach = 320;

bool shown(const platform::Object& obj) {
    for (const platform::Object* o = &obj; o; o = o->parent())
        if (!o->isVisible || o->alpha < 0.05) return false;
    return true;
}

void shownTexts(const platform::Object& root, std::vector<const platform::Text*>& out) {
    if (!root.isVisible || root.alpha < 0.05) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root); t && !t->text().empty() && shown(*t))
        out.push_back(t);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) shownTexts(*c, out);
}

/// A placeholder left unfilled ("#num#", "{name}") or a text key shown as it stands ("Public_Btn_Claim").
bool showsCode(const std::string& text) {
    static const std::regex code("#[A-Za-z_]+#|\\{[A-Za-z_]+\\}|\\b[A-Z][A-Za-z]+_[A-Za-z]+_[A-Za-z_0-9]+\\b");
    return std::regex_search(text, code);
}

/// A text that ends in a colon, as a label does before its value.
bool endsInALabel(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.ends_with(":") || text.ends_with("\xEF\xBC\x9A");  // or the full-width colon
}

/// Whether another text stands beside `label` on its line, on either side (a value after its label in either
/// reading direction), or starts just under it (a salutation before its letter, a heading before its lines).
bool followed(const platform::Text& label, const std::vector<const platform::Text*>& all) {
    const Rect b = label.contentBounds();
    const double middle = (b.yMin + b.yMax) / 2, line = b.yMax - b.yMin;
    for (const auto* t : all) {
        if (t == &label || t->text() == label.text()) continue;
        const Rect o = t->contentBounds();
        if (o.yMin <= middle && o.yMax >= middle &&
            ((o.xMin >= b.xMax - 2 && o.xMin <= b.xMax + kValueReach) ||
             (o.xMax <= b.xMin + 2 && o.xMax >= b.xMin - kValueReach)))
            return true;
        if (o.yMin >= b.yMax - 2 && o.yMin <= b.yMax + line && o.xMin < b.xMax && o.xMax > b.xMin) return true;
    }
    return false;
}

std::vector<std::string> faultsOf(const std::vector<const platform::Text*>& texts) {
    std::vector<std::string> faults;
    for (const auto* t : texts) {
        const auto quoted = "\"" + t->text() + "\"";
        const Size measured = t->measuredSize();
        if (t->boxHeight() > 0 && measured.height > t->boxHeight() + kCutSlack)
            faults.push_back(quoted + " is cut by its box, " + std::to_string(int(measured.height)) + " high in " +
                             std::to_string(int(t->boxHeight())));
        if (t->wrapWidth() > 0 && measured.width > t->wrapWidth() + kCutSlack)
            faults.push_back(quoted + " runs out of its width, " + std::to_string(int(measured.width)) + " wide in " +
                             std::to_string(int(t->wrapWidth())));
        if (showsCode(t->text())) faults.push_back(quoted + " shows a placeholder or a text key");
        if (endsInALabel(t->text()) && !followed(*t, texts)) faults.push_back(quoted + " is a label without its value");
    }
    return faults;
}

struct CatalogueTexts : LoggedInLanguage<> {};

TEST_P(CatalogueTexts, EveryScreensTextsAreWholeAndFinished) {
    const auto names = catalogue.names();
    ASSERT_GT(names.size(), 40u);
    for (const auto& name : names) {
        if (name.rfind("sdks.", 0) == 0) continue;
        if (!openEntry(name)) continue;
        std::vector<const platform::Text*> texts;
        shownTexts(platform->stage().root(), texts);
        std::string list;
        for (const auto& fault : faultsOf(texts)) list += "\n  " + fault;
        EXPECT_TRUE(list.empty()) << GetParam() << ": " << name << ":" << list;
    }
}

// The update dialog shares its title with the agreement's dialog: that title fits both, and so names neither the
// terms nor the privacy policy that only the agreement is about.
TEST_P(CatalogueTexts, TheUpdateDialogsSayNothingOfTheTermsOrThePrivacyPolicy) {
    std::vector<std::string> words;
    for (const char* key : {"SettingScene_SettingScene_Label_Terms", "SettingScene_SettingScene_Label_Privacy"}) {
        std::istringstream label(tr(key));
        for (std::string word; label >> word;)
            if (word.size() >= 4) words.push_back(word);
    }
    ASSERT_FALSE(words.empty());
    for (const char* name : {"scene.login.updateDialog.forced", "scene.login.updateDialog.suggested"}) {
        if (!openEntry(name)) continue;
        std::vector<const platform::Text*> texts;
        shownTexts(platform->stage().root(), texts);
        ASSERT_FALSE(texts.empty()) << name;
        for (const auto* t : texts)
            for (const auto& word : words)
                EXPECT_EQ(t->text().find(word), std::string::npos)
                    << GetParam() << ": " << name << " shows \"" << t->text() << "\"";
    }
}

// The fleet's founding form: each field's title stands nearer the field it names than the field above it, and the
// name's length tip stands with the name.
TEST_P(CatalogueTexts, TheFleetFormsTitlesStandWithTheirOwnFields) {
    ASSERT_TRUE(openEntry("gameUI.teamCreate"));
    const auto shownAt = [this](const std::string& text) {
        for (const auto& t : driver.texts())
            if (t.text == text) return (t.bounds.yMin + t.bounds.yMax) / 2;
        ADD_FAILURE() << GetParam() << ": \"" << text << "\" is not on show\n" << formatTexts(driver.texts());
        return 0.0;
    };
    const double name = shownAt(tr("FightPirateScene_CreateTeamDialog_Tip1")), power = shownAt("0"),
                 powerTitle = shownAt(tr("FightPirateScene_TeamListDialog_Btn2")),
                 tip = shownAt(toolkit::langFill("Tools_Common_Prompt_Length", {{"num", std::int64_t(16)}}));
    EXPECT_LT(power - powerTitle, powerTitle - name)
        << GetParam() << ": the power's title stands with the name's field";
    EXPECT_LT(tip - name, power - tip) << GetParam() << ": the name's length tip stands away from the name";
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTexts, testing::Values("en", "zh-cn", "ar"));

}  // namespace
}  // namespace ost::drive::catalogueTexts
