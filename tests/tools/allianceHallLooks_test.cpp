// The alliance hall reads at one size in every language: its tab labels as large as a tab bar's labels are lettered
// (nothing shrunk to fit its box), and the titles of its doors and the leader's rows as large as a list board's row
// titles are lettered.
// The hall is founded and opened by touches, in English, Chinese and Arabic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allianceSession.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/widgets/tabs.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive::test::allianceHallLooks {
namespace {

/// The size a tab bar's label is lettered at before it is fitted to its tab, and a list row's title.
constexpr double kTabLabelSize = 32, kRowTitleSize = 28;
constexpr Vec2 kAwayFromFields{375, 700};

void collect(const platform::Object& root, std::vector<const platform::Text*>& texts,
             std::vector<const toolkit::myWidget::TabBar*>& bars) {
    if (!root.isVisible) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root)) texts.push_back(t);
    if (const auto* b = dynamic_cast<const toolkit::myWidget::TabBar*>(&root)) bars.push_back(b);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) collect(*c, texts, bars);
}

struct AllianceHallLooks : AllianceSessionTest, testing::WithParamInterface<const char*> {
    AllianceHallLooks() { lang = GetParam(); }

    static std::string tr(const char* key) { return toolkit::langText(key); }

    /// Founds an alliance from the map by touches and waits on its hall.
    void foundAndOpenTheHall() {
        driver.login();
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "4"});
        logOut();
        enter();
        driver.tap(tr("PlaceMap_MainScene_Text_Alliance"));
        driver.until(tr("AllianceScene_Tab_Create"));
        driver.tap(tr("AllianceScene_Tab_Create"));
        for (const auto& [field, typed] : {std::pair{"AllianceScene_Input_Name", "Jade Hall"},
                                           std::pair{"AllianceScene_Input_Password", "secret1"}}) {
            driver.tap(tr(field));
            driver.type(typed);
            driver.tap(kAwayFromFields);
        }
        driver.tap(tr("AllianceScene_Btn_Create"));
        driver.until(tr("AllianceScene_Row_Notice"));
        settle();
        driver.wait(500);
    }
};

TEST_P(AllianceHallLooks, TabLabelsAndDoorTitlesReadAtTheBoardsOwnSizes) {
    try {
        foundAndOpenTheHall();
        std::vector<const platform::Text*> texts;
        std::vector<const toolkit::myWidget::TabBar*> bars;
        collect(platform.stage().root(), texts, bars);
        ASSERT_EQ(bars.size(), 1u) << "the hall's one tab bar";
        EXPECT_EQ(bars[0]->getLabelSize(), kTabLabelSize) << "no tab label is shrunk to fit its tab";
        for (const auto& tab : bars[0]->itemArr)
            if (const auto label = tab.txt_label.as<platform::Text>()) {
                EXPECT_EQ(label->fontSize(), kTabLabelSize) << label->text();
            }

        for (const char* door :
             {"AllianceScene_Row_Notice", "AllianceScene_Row_Chat", "AllianceScene_Row_War", "AllianceScene_Row_Trade",
              "AllianceScene_Row_Store", "AllianceScene_Row_Boss", "AllianceScene_Row_Ranking",
              "AllianceScene_Row_NeedCheck", "AllianceScene_Row_Mail", "AllianceScene_Row_Flag",
              "AllianceScene_Row_Password", "AllianceScene_Row_Dissolve"}) {
            const std::string title = tr(door);
            const platform::Text* found = nullptr;
            for (const auto* t : texts)
                if (t->text() == title) found = t;
            if (!found) {
                ADD_FAILURE() << door << " \"" << title << "\" is not in the hall\n" << formatTexts(driver.texts());
                continue;
            }
            EXPECT_EQ(found->fontSize(), kRowTitleSize) << door << " \"" << title << "\"";
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AllianceHallLooks, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param) == "zh-cn" ? std::string("zh")
                                                                           : std::string(language.param);
                         });

}  // namespace
}  // namespace ost::drive::test::allianceHallLooks
