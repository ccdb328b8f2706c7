// The art around the titles of the shared boards stands clear of its neighbours as drawn: on every screen of the
// catalogue that shows a board, the back button and the two ornaments beside the title do not cover each other's
// pixels, the title keeps a readable size between the ornaments and the rule button stands whole on the screen; the
// rank board's laurel rises no higher than its title plate, so that it keeps off the top bar of the screen beneath.
// Measured on the drawn frame (drawnInk.hpp), in English, Chinese and Arabic.

#include <gtest/gtest.h>

#include "drawnInk.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "offscreenGame.hpp"
#include "platform/display/image.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive {
namespace {

bool onShow(const platform::Object& obj) {
    for (const platform::Object* o = &obj; o; o = o->parent())
        if (!o->isVisible || o->alpha < 0.05) return false;
    return true;
}

template <class T>
void findAll(platform::Object& root, std::vector<T*>& out) {
    if (!root.isVisible) return;
    if (auto* found = dynamic_cast<T*>(&root)) out.push_back(found);
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children()) findAll(*c, out);
}

// A board's title (30 px) may shrink a little to fit between its ornaments, not to a small print.
constexpr double kLeastTitleSize = 24;
// Nor may it come nearer to an ornament than this.
constexpr double kLeastOrnamentGap = 16;

struct TitleArt : LoggedInLanguage<> {};

TEST_P(TitleArt, TheBackButtonStandsClearOfTheOrnamentsBesideTheTitle) {
    const auto names = catalogue.names();
    int boards = 0;
    for (const auto& name : names) {
        if (!openEntry(name)) continue;
        std::vector<gameUI::gameUi::BoardBg*> found;
        findAll(platform->stage().root(), found);
        // The frontmost board: the boards beneath it are hidden behind it.
        while (!found.empty() && !(found.back()->btnClose && onShow(*found.back()->btnClose) && found.back()->gTop &&
                                   found.back()->titleText))
            found.pop_back();
        if (!found.empty()) {
            auto* board = found.back();
            // The ornaments stand at the title's height on either side of it.
            std::vector<platform::Object*> parts{board->btnClose.get()};
            for (const auto& child : board->gTop->children())
                if (dynamic_cast<platform::Image*>(child.get()) && child->y == board->titleText->y && onShow(*child))
                    parts.push_back(child.get());
            ASSERT_EQ(parts.size(), 3u) << name << ": the title's two ornaments are not on show";
            // The rule button's face stands whole on the screen, in the corner that its touch area is given.
            if (board->btnAsk && onShow(*board->btnAsk)) {
                std::vector<gameUI::gameUi::ButtonFace*> faces;
                findAll(*board->btnAsk, faces);
                ASSERT_EQ(faces.size(), 1u) << name;
                const Rect face = faces[0]->frame->contentBounds(), area = visibleArea(*platform);
                EXPECT_TRUE(face.xMin >= area.xMin - 0.5 && face.xMax <= area.xMax + 0.5)
                    << GetParam() << ", " << name << ": the rule button's face runs off the screen, " << face.xMin
                    << " to " << face.xMax;
            }
            // The title keeps a clear gap to each ornament, however far it had to shrink.
            const Rect title = board->titleText->contentBounds();
            for (std::size_t k = 1; k < parts.size(); ++k) {
                const Rect ornament = parts[k]->contentBounds();
                const double gap = std::max(ornament.xMin - title.xMax, title.xMin - ornament.xMax);
                EXPECT_GE(gap, kLeastOrnamentGap)
                    << GetParam() << ", " << name << ": the title \"" << board->titleText->text() << "\" stands " << gap
                    << " from an ornament beside it";
            }
            EXPECT_GE(board->titleText->fontSize(), kLeastTitleSize)
                << GetParam() << ", " << name << ": the title \"" << board->titleText->text() << "\" shrinks to "
                << board->titleText->fontSize() << " px to fit between the ornaments";
            const auto ink = drawnInk(*platform, parts);
            ++boards;
            EXPECT_GT(ink[0].count(), 0u) << name << ": the back button draws nothing";
            for (std::size_t k = 1; k < ink.size(); ++k)
                EXPECT_EQ(ink[0].shared(ink[k]), 0u) << GetParam() << ", " << name << ": the back button covers the "
                                                     << (k == 1 ? "first" : "second") << " ornament beside the title";
        }
    }
    EXPECT_GT(boards, 20);
}

// A board's back button stands 6 beyond the content's edge (its place in the title strip); its picture keeps that
// much clear on its outer side, so that the button reads whole, also where a letterbox's filler meets the content.
TEST_P(TitleArt, TheBackButtonDrawsWhollyInsideTheContent) {
    driver.open("signScene.signScene");
    driver.wait(600);
    std::vector<gameUI::gameUi::BoardBg*> found;
    findAll(platform->stage().root(), found);
    ASSERT_FALSE(found.empty());
    auto* button = found.back()->btnClose.get();
    ASSERT_TRUE(button && onShow(*button));
    const auto ink = drawnInk(*platform, {button});
    const auto& box = platform->screen()->letterbox();
    const int width = int(box.drawableWidth);
    const int left = int(box.contentToPixels({0, 0}).x), right = int(box.contentToPixels({750, 0}).x);
    int first = width, last = -1;
    for (std::size_t p = 0; p < ink[0].covered.size(); ++p)
        if (ink[0].covered[p]) first = std::min(first, int(p) % width), last = std::max(last, int(p) % width);
    ASSERT_GE(last, 0) << "the back button draws nothing";
    EXPECT_GT(first, left) << GetParam() << ": the back button is cut by the content's left edge";
    EXPECT_LT(last, right - 1) << GetParam() << ": the back button is cut by the content's right edge";
}

TEST_P(TitleArt, TheRankBoardsLaurelRisesNoHigherThanItsTitlePlate) {
    for (const char* name : {"gameUI.drawRank", "gameUI.drawRankWithSubTab"}) {
        driver.open(name);
        driver.wait(600);
        std::vector<platform::Group*> groups;
        findAll(platform->stage().root(), groups);
        platform::Group* board = nullptr;
        for (auto* g : groups)
            if (g->name == "rankBoard" && onShow(*g)) board = g;
        ASSERT_TRUE(board) << name << ": no rank board on show";
        std::vector<toolkit::FrameSprite*> laurels;
        findAll(*board, laurels);
        ASSERT_EQ(laurels.size(), 1u) << name;
        auto* title = laurels[0]->parent();
        ASSERT_TRUE(title);
        platform::Image* plate = nullptr;
        for (const auto& child : title->children())
            if (auto* image = dynamic_cast<platform::Image*>(child.get())) plate = image;
        ASSERT_TRUE(plate) << name << ": the title has no plate";

        const auto ink = drawnInk(*platform, {laurels[0]});
        const auto& box = platform->screen()->letterbox();
        const double plateTop = box.contentToPixels({0, plate->contentBounds().yMin}).y;
        int topmost = -1;
        for (std::size_t p = 0; p < ink[0].covered.size(); ++p)
            if (ink[0].covered[p]) {
                topmost = int(p / std::size_t(box.drawableWidth));
                break;
            }
        ASSERT_GE(topmost, 0) << name << ": the laurel draws nothing";
        EXPECT_GE(topmost, int(plateTop) - 1)
            << GetParam() << ", " << name << ": the laurel rises " << plateTop - topmost
            << " px above its plate, into the top bar of the screen beneath";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleArt, testing::Values("en", "zh-cn", "ar"), [](const auto& p) {
    return std::string(p.param) == "zh-cn" ? std::string("zh") : std::string(p.param);
});

}  // namespace
}  // namespace ost::drive
