// The festival boards' tab labels read at a size a player can read, in each language: the shared tab bar draws every
// label at the size of the one that needs the most shrinking, so one long label makes the whole row tiny. The boards
// are opened while their festivals run, with the game's own stand-in.

#include <string>
#include <vector>

#include "platform/text/text.hpp"
#include "sessionReading.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::drive::test {
namespace {

/// The smallest label a tab may have: two thirds of the bar's own starting size.
constexpr double kLeastTabLabel = 21;
/// The room a label leaves at each side of its tab, so that it does not touch the tab's rim (about 6 wide).
constexpr double kLabelMargin = 8;

const toolkit::myWidget::TabBar* findTabBar(const platform::Object& root) {
    if (!root.isVisible) return nullptr;
    if (const auto* bar = dynamic_cast<const toolkit::myWidget::TabBar*>(&root)) return bar;
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children())
            if (const auto* found = findTabBar(*c)) return found;
    return nullptr;
}

struct FestivalTabs : SessionTest, testing::WithParamInterface<const char*> {
    void SetUp() override {
        lang = GetParam();
        SessionTest::SetUp();
    }
};

TEST_P(FestivalTabs, EveryFestivalBoardsTabsReadAtALegibleSize) {
    try {
        driver.login();
        driver.seed({.feature = "court", .path = "Counsellors.1", .value = R"({"CounsellorId":1,"Lv":60})"});
        for (const char* window : {"MysteryActivity", "RamadanActivity", "ValentineActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
        logOut();
        enter();
        for (const char* screen : {"scene.exploreMysteryScene.exploreMysteryScene", "scene.ramadanScene.ramadanScene",
                                   "ramadanScene.tentDialog", "scene.valentineScene.valentineScene"}) {
            SCOPED_TRACE(screen);
            driver.open(screen);
            driver.wait(1500);
            settle();
            const auto* bar = findTabBar(platform.stage().root());
            ASSERT_NE(bar, nullptr);
            for (const auto& tab : bar->itemArr) {
                const auto label = tab.txt_label.as<platform::Text>();
                ASSERT_TRUE(label);
                EXPECT_GE(label->fontSize(), kLeastTabLabel) << "the tab \"" << label->text() << "\"";
                ASSERT_TRUE(tab.item);
                const Rect in = label->contentBounds(), around = tab.item->contentBounds();
                EXPECT_LE(in.xMax - in.xMin, around.xMax - around.xMin - 2 * kLabelMargin)
                    << "the tab \"" << label->text() << "\" touches its edges";
            }
            driver.back();
            driver.wait(800);
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what() << "\n" << formatTexts(driver.texts());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FestivalTabs, testing::Values("en", "zh-cn", "ar"));

}  // namespace
}  // namespace ost::drive::test
