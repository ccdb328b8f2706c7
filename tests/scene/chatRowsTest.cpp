// The chat rows' text layout on a headless client with the shipped content: emoji codes, and the reading order of a
// paragraph in a mirrored dialog.

#include <gtest/gtest.h>

#include "frame/tools/reverseUI.hpp"
#include "gameUI/iconFixture.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/social/chatNotices.hpp"
#include "platform/display/image.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "session/login/dataMod.hpp"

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

// Which records are notice rows, and the text of each alliance notice, filled from the record and the alliance's
// tables (positions, trade routes, trade events, item names); 8, 9, 16 and kinds the chat does not know are empty.
TEST_F(ChatRowsTest, AnAlliancesNoticeTextComesFromItsOprType) {
    using modules::social::ChatMsg;
    start("en");
    auto& data = client->mod<session::DataMod>();
    const auto* route = data.findTcRow<modules::alliance::AllianceTradeRow>("TcAllianceTrade", {{"Lv", 1}});
    const auto* found = data.findTcRow<modules::alliance::AllianceTradeEventRow>("TcAllianceTradeEvent",
                                                                                 {{"EventType", 2}, {"EventId", 1}});
    const auto* gold = client->mod<modules::ItemMod>().getItemCfg(1);
    ASSERT_TRUE(route && found && gold);  // the first event of a voyage finds an item
    const std::string deputy = client->mod<modules::alliance::AllianceMod>().positionName(3);
    ASSERT_FALSE(deputy.empty());
    struct Case {
        const char* record;
        std::string text;
    };
    const Case cases[] = {
        {R"({"OprType": 1, "Name": "Wen"})", "Wen founded the alliance"},
        {R"({"OprType": 5, "Name": "Li", "OprName": "Wen", "Position": 3})",
         "Li expelled " + deputy + " Wen from the alliance"},
        {R"({"OprType": 6, "Name": "Wen", "NewPosition": 3})", "Wen is now " + deputy},
        {R"({"OprType": 13, "AllianceLv": 3})", "The alliance has reached level 3"},
        {R"({"OprType": 15, "Name": "Li", "NewLeader": "Wen"})", "Li handed the leadership to Wen"},
        {R"({"OprType": 17, "TradeLv": 1})", "The trade ship for " + route->Destination + " has set sail"},
        {R"({"OprType": 19, "TradeLv": 1, "AddExp": 100})",
         "The trade voyage to " + route->Destination + " reached its goal: alliance experience +100"},
        {R"({"OprType": 22, "EventId": 1, "Name": "Wen", "Award": "[[1, 250]]"})",
         "Wen found " + gold->Name + " x250 on the way."},
        {R"({"OprType": 8})", ""},
        {R"({"OprType": 9})", ""},
        {R"({"OprType": 16})", ""},
        {R"({"OprType": 23})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ChatMsg msg;
        msg.AllianceRecord = *parseJson(c.record);
        EXPECT_TRUE(modules::social::isNoticeRow(msg, "a"));
        EXPECT_EQ(modules::social::noticeText(msg, "a"), c.text);
    }
    // What makes a row a notice, by its records and its channel.
    struct Row {
        const char* msg;
        const char* channel;
        bool notice;
    };
    for (const Row r : {Row{R"({"Id": 1, "Text": "hi", "ext": {"Type": 1}})", "c", false},
                        Row{R"({"Id": 1, "TeamRecord": {"OprType": 2, "Name": "Wen"}})", "t", true},
                        Row{R"({"Id": 1, "TeamRecord": {"OprType": 4}})", "t", false},
                        Row{R"({"Id": 1, "TeamRecord": {"Name": "Wen"}})", "t", false},
                        Row{R"({"Id": 1, "OprType": 4})", "t", false}, Row{R"({"Id": 1, "OprType": 4})", "a", true},
                        Row{R"({"Id": 1, "AllianceRecord": "{\"OprType\": 2}"})", "a", true}}) {
        SCOPED_TRACE(std::string(r.msg) + " on " + r.channel);
        EXPECT_EQ(modules::social::isNoticeRow(modules::social::readChatMsg(*parseJson(r.msg)), r.channel), r.notice);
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
