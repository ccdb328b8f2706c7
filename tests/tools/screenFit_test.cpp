// Every screen of the catalogue keeps its texts within the screen's width, in English, Chinese and Arabic: a text
// that stands still and starts or ends beyond an edge of the screen is cut there. Texts that move (a marquee, a
// flight) and texts inside a clipping container or a scrolled list (a map dragged sideways, pages that slide in) may
// stand beyond the edges on purpose; the main map is dragged sideways as a whole.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "gameUI/boards/board.hpp"
#include "offscreenGame.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/container.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::drive::screenFit {
namespace {

/// A text's outline may stand a little beyond the edge it is laid against.
constexpr double kEdgeSlack = 2;

bool shown(const platform::Object& obj) {
    for (const platform::Object* o = &obj; o; o = o->parent())
        if (!o->isVisible || o->alpha < 0.05) return false;
    return true;
}

/// The shown texts outside clipping containers and scrolled lists, with where each stands.
void standingTexts(const platform::Object& root, std::map<const platform::Text*, Rect>& out) {
    if (!root.isVisible) return;
    if (dynamic_cast<const platform::Container*>(&root) || dynamic_cast<const platform::ScrollView*>(&root)) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root); t && !t->text().empty() && shown(*t))
        out[t] = t->contentBounds();
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) standingTexts(*c, out);
}

/// Screens whose texts stand beyond the edges by design: the maps dragged sideways (the main map, the locked
/// building shown on it, the campaign's world map), the carousel's cards beyond the shown ones, and the chat bars,
/// whose preview is the newest message in one line, running on under the screen's edge.
const std::set<std::string> kBeyondTheEdges = {"scene.placeMap.mainScene",
                                               "scene.placeMap.lockedDialog",
                                               "scene.chapterScene.mapDialog",
                                               "scene.chapterScene.mapDialog.countryPopup",
                                               "scene.chapterScene.mapDialog.envoy",
                                               "toolkit.carousels",
                                               "chatScene.chatBar",
                                               "chatScene.teamChatBar"};

struct ScreenFit : LoggedInLanguage<> {};

TEST_P(ScreenFit, EveryScreenKeepsItsTextsWithinTheScreensWidth) {
    const auto names = catalogue.names();
    ASSERT_GT(names.size(), 40u);
    const double width = toolkit::ui().SCREEN_W();
    for (const auto& name : names) {
        if (!openEntry(name)) continue;
        if (kBeyondTheEdges.contains(name)) continue;
        std::map<const platform::Text*, Rect> before, after;
        standingTexts(platform->stage().root(), before);
        driver.wait(300);
        standingTexts(platform->stage().root(), after);
        std::set<std::string> cut;
        for (const auto& [t, b] : after) {
            const auto was = before.find(t);
            if (was == before.end() || was->second.xMin != b.xMin || was->second.xMax != b.xMax) continue;
            if (b.xMin < -kEdgeSlack || b.xMax > width + kEdgeSlack)
                cut.insert("\"" + t->text() + "\" from " + std::to_string(int(b.xMin)) + " to " +
                           std::to_string(int(b.xMax)));
        }
        std::string list;
        for (const auto& c : cut) list += "\n  " + c;
        EXPECT_TRUE(cut.empty()) << GetParam() << ": " << name << " cuts texts at the screen's edges:" << list;
    }
}

/// The smallest size a board's title may shrink to: four fifths of its own size, 30.
constexpr double kLeastTitle = 24;

void boardTitles(const platform::Object& root, std::vector<const toolkit::myUi::OutlineText*>& out) {
    if (!root.isVisible) return;
    if (const auto* board = dynamic_cast<const gameUI::gameUi::BoardBg*>(&root))
        if (const auto* title = board->titleText.get(); title && title->isVisible) out.push_back(title);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) boardTitles(*c, out);
}

// A board fits its title to the room between its back button and its ornaments: a long title shrinks until it is
// hard to read.
TEST_P(ScreenFit, EveryBoardsTitleReadsAtALegibleSize) {
    for (const auto& name : catalogue.names()) {
        if (!openEntry(name, 300)) continue;
        std::vector<const toolkit::myUi::OutlineText*> titles;
        boardTitles(platform->stage().root(), titles);
        for (const auto* title : titles)
            EXPECT_GE(title->fontSize(), kLeastTitle)
                << GetParam() << ": " << name << "'s title \"" << title->text() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenFit, testing::Values("en", "zh-cn", "ar"));

}  // namespace
}  // namespace ost::drive::screenFit
