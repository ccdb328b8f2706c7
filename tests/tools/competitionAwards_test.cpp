// The limited-time events' stages, the rank-up competitions' tiers, the lantern's rank tiers and the barbarian king's
// boxes by touches against the game's own stand-in: each row's award shows at a size that can be read (what it is and
// how many), not as a speck under the texts.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "session/login/dataMod.hpp"
#include "sessionReading.hpp"
#include "support/named_object.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::drive::test {
namespace {

/// The rows of the shared list on show: the groups that hold a text reading `title`.
const platform::Group* rowWithTitle(const platform::Object& root, const std::string& title) {
    const auto* g = dynamic_cast<const platform::Group*>(&root);
    if (!g) return nullptr;
    for (const auto& c : g->children())
        if (const auto* t = dynamic_cast<const platform::Text*>(c.get()); t && t->text() == title) return g;
    for (const auto& c : g->children())
        if (const auto* found = rowWithTitle(*c, title)) return found;
    return nullptr;
}

/// The widest picture below `root` on screen, leaving out the row's panel and its button faces.
double widestPicture(const platform::Object& root) {
    double widest = 0;
    if (const auto* i = dynamic_cast<const platform::Image*>(&root); i && i->texture()) {
        const std::string& key = i->texture()->key();
        if (!key.ends_with("image9/listRow.png") && key.find("/btn") == std::string::npos)
            widest = i->contentBounds().width();
    }
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) widest = std::max(widest, widestPicture(*c));
    return widest;
}

struct CompetitionBoard {
    std::string button, tab, row;  // the column's button, the board's tab (empty: the first) and a row's title
};

struct CompetitionAwards : SessionTest {};

TEST_F(CompetitionAwards, EachStagesAndTiersAwardShowsAtAReadableSize) {
    // An item icon stands 100 points wide or more in the shared list's icon place; under the texts it was a third.
    constexpr double kReadable = 80;
    // With the lantern's rank tiers and the barbarian king's boxes, the shared list's rows of awards alone.
    const std::vector<CompetitionBoard> boards = {{"Limited", "", "Stage 1"},
                                                  {"Rank Up", "", "Ranks 1-1"},
                                                  {"Lanterns", "Rank Awards", "Ranks 1-1"},
                                                  {"Barbarian", "Boxes", "Health down to 25%"}};
    try {
        enter();
        for (const char* window : {"LimitTimeActivity", "RankUpActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
        logOut();
        enter();
        for (const auto& b : boards) {
            SCOPED_TRACE(b.button);
            driver.until(b.button);
            driver.tap(b.button);
            if (!b.tab.empty()) {
                driver.until(b.tab);
                driver.tap(b.tab);
            }
            driver.until(b.row);
            driver.wait(1000);
            settle();
            const auto* row = rowWithTitle(platform.stage().root(), b.row);
            ASSERT_NE(row, nullptr) << formatTexts(driver.texts());
            EXPECT_GE(widestPicture(*row), kReadable);
            driver.back();
            driver.wait(1000);
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The limited-time board's tabs name each event. A tab's label is fitted to the tab less 8 (shrinking from 32), so
// a long name filled its tab from edge to edge: the Arabic ones ("... لوقت محدود") did. The names leave room at both
// ends, at the bar's starting size, as the other boards' tabs do.
struct CompetitionTabs : SessionTest, testing::WithParamInterface<const char*> {
    static constexpr double kRoom = 16;  // at either end of a tab
    void SetUp() override {
        lang = GetParam();
        SessionTest::SetUp();
    }
};

TEST_P(CompetitionTabs, EveryLimitedTimeEventsNameLeavesRoomInItsTab) {
    using toolkit::myWidget::TabBar;
    try {
        driver.login();
        driver.seed({.feature = "activityWindows", .path = "LimitTimeActivity", .value = "running"});
        logOut();
        driver.login();
        driver.wait(3000);
        driver.open("scene.limitTimeScene.limitTimeScene");
        driver.wait(1500);
        settle();
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
    auto& root = platform.stage().root();
    auto* bar = dynamic_cast<TabBar*>(ost::test::named(root, "tabBar"));
    ASSERT_NE(bar, nullptr) << formatTexts(driver.texts());
    ASSERT_GE(bar->itemArr.size(), 2u);
    for (const auto& tab : bar->itemArr) {
        auto label = tab.txt_label.as<platform::Text>();
        ASSERT_TRUE(label && tab.item->_default);
        const Rect face = tab.item->_default->contentBounds(), words = label->contentBounds();
        EXPECT_GE(words.xMin, face.xMin + kRoom) << label->text();
        EXPECT_LE(words.xMax, face.xMax - kRoom) << label->text();
    }
    // Every event of the table, as one of two tabs (the size of the board that holds two events). The English names
    // are longer than the tab at 32 and shrink; the Chinese and Arabic ones fit at the starting size.
    if (lang == "en") return;
    for (const auto& row : client().mod<session::DataMod>().getTcData("TcLimitedActivity").rows) {
        const auto* o = row.if_object();
        const auto* name = o ? o->if_contains("Name") : nullptr;
        if (!name || !name->is_string()) continue;
        const std::string text(name->get_string());
        auto two = toolkit::myWidget::newTab({.labels = {text, text}, .selectFunc = [](int) {}});
        for (const auto& tab : two->itemArr) {
            auto label = tab.txt_label.as<platform::Text>();
            const Rect face = tab.item->_default->contentBounds(), words = label->contentBounds();
            EXPECT_EQ(label->fontSize(), 32) << text;
            EXPECT_GE(words.xMin, face.xMin + kRoom) << text;
            EXPECT_LE(words.xMax, face.xMax - kRoom) << text;
        }
        two->removeSelf();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CompetitionTabs, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param) == "zh-cn" ? std::string("zh")
                                                                           : std::string(language.param);
                         });

}  // namespace
}  // namespace ost::drive::test
