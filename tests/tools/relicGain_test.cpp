// The relic hunt by touches against the game's own stand-in: the counsellor picker shows each counsellor's head, and
// a guardian beaten on the map gives relic points, whose gain shows as a row with the relic points' own picture
// ("icon6"), not the day's points' one, after the fight replayed on the grid. The chest that the next exploration
// finds can be opened, and the reports read whole.

#include <algorithm>
#include <functional>
#include <string>

#include "gameUI/figures/figures.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

/// The first group below `root` for which `match` holds, depth first.
const platform::Group* findGroup(const platform::Object& root,
                                 const std::function<bool(const platform::Group&)>& match) {
    const auto* g = dynamic_cast<const platform::Group*>(&root);
    if (!g) return nullptr;
    if (match(*g)) return g;
    for (const auto& c : g->children())
        if (const auto* found = findGroup(*c, match)) return found;
    return nullptr;
}

bool hasText(const platform::Group& g, const std::string& text) {
    for (const auto& c : g.children())
        if (const auto* t = dynamic_cast<const platform::Text*>(c.get()); t && t->text() == text) return true;
    return false;
}

/// The picture files drawn directly in `g`.
std::vector<std::string> picturesIn(const platform::Group& g) {
    std::vector<std::string> out;
    for (const auto& c : g.children())
        if (const auto* i = dynamic_cast<const platform::Image*>(c.get()); i && i->texture())
            out.push_back(i->texture()->key());
    return out;
}

struct RelicGain : SessionTest {};

TEST_F(RelicGain, ThePickerShowsTheCounsellorAndABeatenGuardiansRelicPointsTheirOwnPicture) {
    try {
        enter();
        driver.seed({.feature = "activityWindows", .path = "MysteryActivity", .value = "running"});
        driver.seed({.feature = "court", .path = "Counsellors.1", .value = R"({"CounsellorId":1,"Lv":60})"});
        logOut();
        enter();
        driver.tap("Relic");
        driver.until("Enrol in the relic hunt");
        driver.until("Treasure hides in the ruins. Tap here to enrol and set out.");
        driver.tap("Treasure hides in the ruins. Tap here to enrol and set out.");
        driver.wait(800);
        driver.tap("Enrol");
        driver.until("Grid 1");
        driver.tap("Send");
        driver.until("Level\u00a060  Combat power\u00a050  Sent\u00a00  To grid\u00a04");
        const auto* picked = findGroup(platform.stage().root(), [](const platform::Group& g) {
            return hasText(g, "Level\u00a060  Combat power\u00a050  Sent\u00a00  To grid\u00a04");
        });
        ASSERT_NE(picked, nullptr);
        EXPECT_TRUE(std::ranges::any_of(picked->children(), [](const auto& c) {
            return dynamic_cast<const gameUI::gameUi::MinisterPortrait*>(c.get()) != nullptr;
        })) << "the counsellor's head in the picker's row";
        driver.tap("Send");
        driver.until("Grid 4 (my minister)");
        driver.tap("Search the grid");
        driver.until("You meet: Relic guard");
        driver.tap("Challenge");
        driver.until("You won the fight!");
        // The fight replayed on the grid: its damage, then each side's hp before and after it.
        driver.until("Damage dealt: 200000");
        const auto* ours = findGroup(platform.stage().root(), [](const platform::Group& g) {
            return hasText(g, "Driver") && hasText(g, "Hp\u00a0100% \u2192 90%");
        });
        ASSERT_NE(ours, nullptr) << formatTexts(driver.texts());
        EXPECT_TRUE(std::ranges::any_of(ours->children(), [](const auto& c) {
            return dynamic_cast<const gameUI::gameUi::MinisterPortrait*>(c.get()) != nullptr;
        })) << "the counsellor's head on the player's side of the fight";
        EXPECT_NE(findGroup(platform.stage().root(),
                            [](const platform::Group& g) {
                                return hasText(g, "Relic guard") && hasText(g, "Hp\u00a0100% \u2192 0%");
                            }),
                  nullptr)
            << "the guardian by its name, not its text key:\n"
            << formatTexts(driver.texts());
        // The gains follow the fight, below the list's fold.
        driver.drag({375, 900}, {375, 400}, 400);
        driver.until("Gained 100");
        const auto* row = findGroup(platform.stage().root(), [](const platform::Group& g) {
            return hasText(g, "Relic points") && hasText(g, "Gained 100");
        });
        ASSERT_NE(row, nullptr) << formatTexts(driver.texts());
        const auto pictures = picturesIn(*row);
        EXPECT_TRUE(
            std::ranges::any_of(pictures, [](const std::string& p) { return p.ends_with("exploreMystery/icon6.png"); }))
            << "the relic points' picture, among: " << testing::PrintToString(pictures);
        EXPECT_FALSE(std::ranges::any_of(pictures,
                                         [](const std::string& p) { return p.ends_with("exploreMystery/icon5.png"); }));

        // The next exploration finds a chest, which waits on the grid until it is opened: the grid offers to open
        // it (not to fight), and opening it gives its points of both kinds.
        driver.tap("Search the grid");
        driver.until("You found a chest");
        driver.absent("Challenge");
        driver.wait(800);  // the list settles at its top again after the drag above
        driver.tap("Open");
        driver.wait(1500);
        driver.absent("You found a chest");
        driver.drag({375, 900}, {375, 400}, 400);
        driver.until("Gained 3000");
        driver.until("Gained 60");
        driver.tap("Search the grid");
        driver.until("Challenge");

        // The reports: a kill that gave no items ends at its points, a chest's items follow its points.
        driver.tap("Reports");
        driver.until("Driver beat the Relic guard on grid 4: Points*100");
        driver.wait(800);
        driver.drag({375, 900}, {375, 400}, 400);
        driver.until("Driver opened a Silver chest: Points*3000, Relic points*60, Silver*1000");

        // The player's own reports name the counsellor as the court's table names it.
        driver.tap("Mine");
        driver.until("Your Aldo Stonewell beat the Relic guard on grid 4: Points*100");
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
