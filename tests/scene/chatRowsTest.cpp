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

// A long text with emoji wraps inside the box that its bubble frames, every text and emoji within it, whether the
// dialog is mirrored or not and whichever script the text begins with.
TEST_F(ChatRowsTest, EmojiInMixedTextWrapWithinTheirBubble) {
    constexpr double kBubbleMarginY = 10;
    struct Case {
        const char* lang;
        const char* text;
    };
    for (const Case c :
         {Case{"en", "Whose minister [3] was knighted again at court today [5] while the granary [7] fills"},
          Case{"ar", "Whose minister [3] was knighted again at court today [5] while the granary [7] fills"},
          Case{"ar", "مرحبا [3] بالجميع في البلاط اليوم [5] والمخازن ممتلئة [7] Hello again friends"}}) {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.text);
        start(c.lang);
        auto host = platform::create<platform::Group>(platform::Parent(screen()));
        if (std::string(c.lang) == "ar") frame::reverseUI::reverseUI(*host);
        auto inner = platform::create<platform::Group>(platform::Parent(host));
        inner->x = 150;
        const double width = 450;
        const Size used = layoutChatText(*inner, splitEmoji(c.text), width, 28, 40, false);
        EXPECT_LE(used.width, width);
        EXPECT_GE(used.height, 80) << "the text wraps";
        const Vec2 a = inner->localToContent({0, 0}), b = inner->localToContent({used.width, used.height});
        const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        int emoji = 0;
        for (const auto& child : inner->children()) {
            const bool picture = dynamic_cast<const platform::Image*>(child.get()) != nullptr;
            if (!picture && !dynamic_cast<const platform::Text*>(child.get())) continue;
            emoji += picture;
            const auto r = child->contentBounds();
            EXPECT_GE(r.xMin, box.xMin - 1) << "piece " << r.xMin << " to " << r.xMax;
            EXPECT_LE(r.xMax, box.xMax + 1) << "piece " << r.xMin << " to " << r.xMax;
            // The bubble stands 10 above and below its lines: a tall Arabic letter may reach into that margin.
            EXPECT_GE(r.yMin, box.yMin - kBubbleMarginY);
            EXPECT_LE(r.yMax, box.yMax + kBubbleMarginY);
        }
        EXPECT_EQ(emoji, 3);
        host->removeSelf();
    }
}

// What a row shows around each kind of message. The notices' cards and the wide cards stand alone; a card has no
// bubble, unless no feature drew it and its text stands in for it.
TEST(ChatRowLook, EachKindShowsTheSendersPartsAndTheBubbleThatItsRowDraws) {
    struct Case {
        std::int64_t kind;
        const char* channel;
        bool famous, card;
        RowLook want;
    };
    constexpr RowLook plain{}, card{.bubble = false};
    constexpr RowLook notice{.head = false, .title = false, .ownServer = false, .bubble = false};
    constexpr RowLook wide{.head = false, .title = false, .bubble = false, .wide = true};
    for (const Case c : {
             Case{1, "c", false, false, plain},
             Case{3, "c", false, true, plain},  // a share row stands in its bubble
             Case{7, "a", false, false, plain},
             Case{11, "c", false, false, plain},
             Case{16, "c", false, false, plain},
             Case{99, "c", false, false, plain},
             Case{5, "c", false, true, card},
             Case{6, "c", false, true, card},
             Case{12, "c", false, true, card},
             Case{14, "c", false, true, card},
             Case{15, "c", false, true, card},
             Case{19, "c", false, true, card},
             Case{17, "a", false, true, card},
             Case{8, "c", false, true, notice},
             Case{9, "a", false, true, notice},
             Case{10, "g", false, true, notice},
             Case{18, "w", false, true, notice},
             Case{13, "c", false, true, {.head = false, .title = false, .bubble = false}},
             Case{20, "c", false, true, {.head = false, .bubble = false}},
             Case{21, "w", false, true, {.head = false, .bubble = false}},
             Case{17, "c", false, true, wide},
             Case{17, "w", false, true, wide},
             Case{15, "c", true, true, wide},
             Case{8, "c", false, false, {.head = false, .title = false, .ownServer = false}},  // no card drawn
         }) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " on " + c.channel);
        modules::social::ChatMsg msg{.Id = 1};
        json::object ext{{"Type", c.kind}};
        if (c.kind == 15) ext["Msg"] = json::object{{"IsWiseKing", c.famous ? 1 : 0}};
        msg.ext = std::move(ext);
        const RowLook got = rowLook(msg, c.channel, c.card);
        EXPECT_EQ(got.head, c.want.head);
        EXPECT_EQ(got.title, c.want.title);
        EXPECT_EQ(got.ownServer, c.want.ownServer);
        EXPECT_EQ(got.bubble, c.want.bubble);
        EXPECT_EQ(got.wide, c.want.wide);
    }
}

}  // namespace
}  // namespace ost::scene::chatScene
