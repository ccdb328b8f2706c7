// The chat rows' text layout on a headless client with the shipped content: emoji codes, and the reading order of a
// paragraph in a mirrored dialog.

#include <gtest/gtest.h>

#include "frame/tools/reverseUI.hpp"
#include "gameUI/iconFixture.hpp"
#include "platform/display/image.hpp"
#include "scene/chatScene/chatRows.hpp"

namespace ost::scene::chatScene {
namespace {

struct ChatRowsTest : gameUI::test::IconFixture {
    /// The pieces drawn by `layoutChatText` inside a host mirrored as the chat dialog is in a right-to-left
    /// language, with their centres on screen, in the order of the text.
    std::vector<double> centresOnScreen(const std::string& text) {
        auto host = platform::create<platform::Group>(platform::Parent(screen()));
        frame::reverseUI::reverseUI(*host);
        auto inner = platform::create<platform::Group>(platform::Parent(host));
        inner->x = 100;
        layoutChatText(*inner, splitEmoji(text), 450, 28, 40, false);
        std::vector<double> out;
        for (const auto& child : inner->children()) {
            const bool drawn =
                dynamic_cast<const platform::Text*>(child.get()) || dynamic_cast<const platform::Image*>(child.get());
            if (!drawn) continue;
            const auto b = child->contentBounds();
            out.push_back((b.xMin + b.xMax) / 2);
        }
        host->removeSelf();
        return out;
    }
};

TEST_F(ChatRowsTest, AParagraphKeepsTheReadingOrderOfItsFirstLetterInBothDirections) {
    struct Case {
        const char* lang;
        const char* text;
        bool leftToRight;  // the pieces stand left to right on screen
    };
    for (const Case c : {Case{"en", "Whose minister [3] was knighted", true},
                         Case{"ar", "Whose minister [3] was knighted", true}, Case{"ar", "[3] Good harvest [5]", true},
                         Case{"ar", "مرحبا [3] بالجميع", false}, Case{"ar", "12 [3] مرحبا", false}}) {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.text);
        start(c.lang);
        const auto centres = centresOnScreen(c.text);
        ASSERT_EQ(centres.size(), 3u);
        for (std::size_t i = 1; i < centres.size(); ++i) {
            if (c.leftToRight)
                EXPECT_LT(centres[i - 1], centres[i]) << "piece " << i;
            else
                EXPECT_GT(centres[i - 1], centres[i]) << "piece " << i;
        }
    }
}

TEST_F(ChatRowsTest, OnlyAStrongLetterSetsTheDirection) {
    EXPECT_FALSE(readsRightToLeft(splitEmoji("Hello")));
    EXPECT_FALSE(readsRightToLeft(splitEmoji("[3] 12, 你好")));
    EXPECT_TRUE(readsRightToLeft(splitEmoji("12 [3] مرحبا Hello")));
    EXPECT_TRUE(readsRightToLeft(splitEmoji("[3] 42 !")));
}

}  // namespace
}  // namespace ost::scene::chatScene
