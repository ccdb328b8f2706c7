/*
 * Checks how the server list is split into tabs of ten ids and how the login screen's dialog lets
 * a player pick from it. The range tests call the plain functions on hand-built entries, while the
 * fixture tests feed the login a route of six servers and drive a real dialog with taps at the
 * centres of its widgets. Range numbers start at 1 for the lowest ids, but the dialog puts the
 * highest range first, so `tabs[0]` is the last range. A choice is read back from `selected` and
 * the login data, and a closed dialog from its empty `group`.
 */
#include <gtest/gtest.h>

#include "loginFixture.hpp"
#include "platform/text/text.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::test {
namespace {

namespace serverDialog = selectServerDialog;

std::vector<session::ServerEntry> entries(std::vector<int> ids) {
    std::vector<session::ServerEntry> out;
    for (int id : ids) out.push_back({.id = std::to_string(id), .name = "Court " + std::to_string(id), .state = 3});
    return out;
}

std::vector<int> idsOf(const std::vector<session::ServerEntry>& rows) {
    std::vector<int> out;
    for (const auto& e : rows) out.push_back(std::stoi(e.id));
    return out;
}

// Tabs cover ten ids each up to the highest id, so that every server stands in some tab (also past gaps in the ids).
TEST(SelectServerRanges, TabsReachTheHighestIdAndRowsRunHighestFirst) {
    std::vector<int> upTo25;
    for (int i = 1; i <= 25; ++i) upTo25.push_back(i);
    const auto full = entries(upTo25);
    EXPECT_EQ(serverDialog::tabCount(full), 3);
    EXPECT_EQ(serverDialog::tabLabel(3), "21-30 Name");
    // Tab 3 covers 21 to 30, but only 21 to 25 exist: a range gives the rows it has and no
    // placeholders.
    EXPECT_EQ(idsOf(serverDialog::rangeRows(full, 3)), (std::vector<int>{25, 24, 23, 22, 21}));
    EXPECT_EQ(idsOf(serverDialog::rangeRows(full, 1)), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));

    // The highest id decides the count, not the number of servers: 102 needs 11 tabs, the last for
    // 101 to 110, and the ranges from 11 to 100 keep their tabs although they are empty.
    const auto gap = entries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102});
    EXPECT_EQ(serverDialog::tabCount(gap), 11);
    EXPECT_EQ(idsOf(serverDialog::rangeRows(gap, 11)), (std::vector<int>{102, 101}));
    EXPECT_TRUE(serverDialog::rangeRows(gap, 2).empty());
    EXPECT_EQ(serverDialog::tabCount({}), 0);
}

struct SelectServerDialogTest : LoginScreensFixture {
    SelectServerDialogTest() {
        sdks::RouteInfo route;
        // The six ids fill three ranges unevenly: 25 alone, then 12 and 11, then 3, 2 and 1, so
        // the rows shown tell which tab is open.
        for (int id : {1, 2, 3, 11, 12, 25}) {
            route.Root.servers.push_back({.id = std::to_string(id), .name = "Court " + std::to_string(id), .state = 3});
            servers[std::to_string(id)] = route.Root.servers.back();
        }
        // The route is captured by value because the local ends with the constructor. The hook is
        // set before `restart`, so the restarted login can already get this route.
        hooks.getRoute = [route] { return std::optional<sdks::RouteInfo>(route); };
        restart("en");
    }
    serverDialog::Dialog open() {
        auto screen = platform::create<platform::Group>(platform.stage());
        auto d = serverDialog::new_(screen);
        frames(1);
        return d;
    }
    static Vec2 centre(const platform::Ref<platform::Object>& o) {
        const auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Picks out the id labels by length: a text of at most two characters counts, so "25" is kept
    // and "Court 25" is skipped. Test ids must therefore stay below 100.
    static std::vector<std::string> rowTexts(const serverDialog::Dialog& d) {
        std::vector<std::string> out;
        for (const auto& row : d.rows())
            if (const auto* g = dynamic_cast<const platform::Group*>(row.get()))
                for (const auto& c : g->children())
                    if (const auto* t = dynamic_cast<const platform::Text*>(c.get()); t && t->text().size() <= 2)
                        out.push_back(t->text());
        return out;
    }
};

TEST_F(SelectServerDialogTest, TheHighestTabIsOpenAndATappedTabShowsItsRows) {
    auto d = open();
    ASSERT_EQ(d.tabs.size(), 3u);
    EXPECT_EQ(rowTexts(d), std::vector<std::string>{"25"});
    EXPECT_TRUE(dynamic_cast<toolkit::myWidget::Button*>(d.tabs[0].get())->isSelected());
    tap(centre(d.tabs[2]));
    EXPECT_EQ(rowTexts(d), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(dynamic_cast<toolkit::myWidget::Button*>(d.tabs[2].get())->isSelected());
    EXPECT_FALSE(dynamic_cast<toolkit::myWidget::Button*>(d.tabs[0].get())->isSelected());
}

TEST_F(SelectServerDialogTest, ATappedRowSelectsItsServerAndClosesTheDialog) {
    auto d = open();
    tap(centre(d.tabs[1]));
    // Stops the test before `rows()[1]` is read if the middle tab did not open with its two rows.
    ASSERT_EQ(d.rows().size(), 2u);
    tap(centre(d.rows()[1]));  // 11, below 12
    EXPECT_EQ(selected, std::vector<std::string>{"11"});
    EXPECT_EQ(login().getData().sid, "11");
    EXPECT_FALSE(d.group);
}

TEST_F(SelectServerDialogTest, TheCloseButtonLeavesWithoutAChoice) {
    auto d = open();
    tap(centre(d.close));
    EXPECT_FALSE(d.group);
    EXPECT_TRUE(selected.empty());
}

}  // namespace
}  // namespace ost::scene::test
