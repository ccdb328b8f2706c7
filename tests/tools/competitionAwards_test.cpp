// The limited-time events' stages and the rank-up competitions' tiers by touches against the game's own stand-in:
// each row's award shows at a size that can be read (what it is and how many), not as a speck under the texts.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "sessionReading.hpp"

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
        if (!key.ends_with("image9/image159.png") && key.find("/btn") == std::string::npos)
            widest = i->contentBounds().width();
    }
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) widest = std::max(widest, widestPicture(*c));
    return widest;
}

struct CompetitionBoard {
    std::string button, row;
};

struct CompetitionAwards : SessionTest {};

TEST_F(CompetitionAwards, EachStagesAndTiersAwardShowsAtAReadableSize) {
    // An item icon stands 100 points wide or more in the shared list's icon place; under the texts it was a third.
    constexpr double kReadable = 80;
    const std::vector<CompetitionBoard> boards = {{"Limited", "Stage 1"}, {"Rank Up", "Ranks 1-1"}};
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

}  // namespace
}  // namespace ost::drive::test
