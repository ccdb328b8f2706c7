// The chat list's rows around their cards, in the real client against the driver's own stand-in, from the
// catalogue's samples, in English and in Arabic (mirrored). A text stands in a bubble beside its sender's head and
// name; a card has no bubble; the champions' card and the wide cross-feast card stand alone across the row, without
// the sender's head and name. The samples' rows come before the channel's empty history, which must not then say
// that the channel has no messages. And the chat bar's one-line preview, which reads from its icon.

#include <gmock/gmock.h>

#include <cmath>

#include "drivenGameFixture.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"

namespace ost::drive::test {
namespace {

using platform::Group;

/// What a row drew beside its content, and where.
struct RowParts {
    int heads = 0, names = 0, bubbles = 0;
    Rect head, name, content;
};

class ChatCardRows : public DrivenGameTest, public testing::WithParamInterface<const char*> {
protected:
    ChatCardRows() { lang = GetParam(); }

    /// Opens a sample of the catalogue whose messages the chat dialog lists, once the channel's history has come.
    void openSample(const std::string& name) {
        driver.open(name);
        settle();
        driver.wait(500);
    }

    scene::chatScene::ChatDialog& dialog() {
        auto* d = client().mod<scene::chatScene::ChatHost>().dialog.get();
        if (!d) throw std::runtime_error("no chat dialog is open");
        return *d;
    }

    /// The parts of the row of message `id`, sent by `nickname`.
    RowParts partsOf(std::int64_t id, const std::string& nickname) {
        RowParts parts;
        auto row = dialog().rowOf(id);
        EXPECT_TRUE(row) << "no row of message " << id;
        if (!row) return parts;
        const std::string badge = toolkit::langText("ChatScene_ChatDialog_Text_PlayerInfo");
        for (const auto& child : row->children()) {
            if (dynamic_cast<const toolkit::myUi::NinePatch*>(child.get())) {
                ++parts.bubbles;
            } else if (const auto* t = dynamic_cast<const platform::Text*>(child.get())) {
                if (t->text() == nickname) ++parts.names, parts.name = t->contentBounds();
            } else if (const auto* g = dynamic_cast<const Group*>(child.get())) {
                const bool head = std::any_of(g->children().begin(), g->children().end(), [&](const auto& c) {
                    const auto* label = dynamic_cast<const platform::Text*>(c.get());
                    return label && label->text() == badge;
                });
                if (head)
                    ++parts.heads, parts.head = g->contentBounds();
                else
                    parts.content = g->contentBounds();
            }
        }
        return parts;
    }

    bool mirrored() const { return std::string(GetParam()) == "ar"; }

    void expectNoEmptyChannelPrompt() {
        const std::string prompt = toolkit::langText("ChatScene_ChatDialog_TipsText_NoHistory");
        for (const auto& t : driver.texts()) EXPECT_NE(t.text, prompt) << "the list has rows";
    }
};

TEST_P(ChatCardRows, TheChampionsAndTheWideFeastCardStandAloneAcrossTheRow) {
    try {
        driver.login();
        openSample("crossWarScene.chatCards");
        expectNoEmptyChannelPrompt();
        const double middle = client().layout().HALF_W;
        for (const std::int64_t id : {2001, 2002}) {  // the champions; the cross feast on the world tab
            SCOPED_TRACE("message " + std::to_string(id));
            const auto parts = partsOf(id, "General Li");
            EXPECT_EQ(parts.heads, 0) << "no head";
            EXPECT_EQ(parts.names, 0) << "no name";
            EXPECT_EQ(parts.bubbles, 0) << "a card has no bubble";
            EXPECT_NEAR(parts.content.center().x, middle, 1) << "the card spans the row's middle";
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_P(ChatCardRows, ATextStandsInABubbleAndACardBesideItsSendersHeadOnTheSendersSide) {
    struct Case {
        const char* sample;
        std::int64_t id;
        const char* nickname;
        bool own, bubble;
    };
    try {
        driver.login();
        const std::string own = client().mod<session::RoleMod>().getNickName();
        // The samples' speaker goes by her name in the player's language.
        const char* ladyWen = mirrored() ? "السيدة ون" : "Lady Wen";
        for (const Case c : {Case{"chatScene.chatDialog", 1001, ladyWen, false, true},
                             Case{"chatScene.chatDialog", 1003, nullptr, true, true},
                             Case{"chatScene.chatCards", 1001, ladyWen, false, false},
                             Case{"chatScene.chatCards", 1004, ladyWen, false, false}}) {
            SCOPED_TRACE(std::string(c.sample) + " message " + std::to_string(c.id));
            if (platform.scenes().overlayName() != c.sample) openSample(c.sample);
            expectNoEmptyChannelPrompt();
            const auto parts = partsOf(c.id, c.nickname ? c.nickname : own);
            EXPECT_EQ(parts.heads, 1);
            EXPECT_EQ(parts.names, 1);
            EXPECT_EQ(parts.bubbles, c.bubble ? 1 : 0);
            // The sender's side: others on the left, the player on the right; the other way about in Arabic. The
            // content stands beyond the head on that side.
            const double middle = client().layout().HALF_W;
            const bool right = c.own != mirrored();
            EXPECT_EQ(parts.head.center().x > middle, right);
            EXPECT_EQ(parts.content.center().x > parts.head.center().x, !right);
            // The name stands beside the head, clear of it, on the content's side.
            EXPECT_TRUE(right ? parts.name.xMax <= parts.head.xMin : parts.name.xMin >= parts.head.xMax)
                << "name " << parts.name.xMin << " to " << parts.name.xMax << ", head " << parts.head.xMin << " to "
                << parts.head.xMax;
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The chat bar's preview reads from the icon at the screen's edge: the sender's name, then the text, rightwards in
// English and leftwards in Arabic, whether its host is the main map (mirrored in Arabic) or a plain sample screen.
TEST_P(ChatCardRows, TheBarsPreviewReadsFromItsIconOnBothHosts) {
    try {
        driver.login();
        const double width = client().layout().SCREEN_W;
        // The text on top: the sample's bar stands over the map's.
        const auto boundsOf = [&](const std::string& text) {
            std::optional<Rect> found;
            for (const auto& t : driver.texts())
                if (t.text == text) found = t.bounds;
            if (!found) ADD_FAILURE() << "no text " << text;
            return found.value_or(Rect{});
        };
        const auto expectReading = [&](const std::string& nickname, const std::string& line) {
            // A right-to-left line opens the name with a right-to-left mark, so that a Latin name reads from the right.
            const Rect name = boundsOf(mirrored() ? "\u200F" + nickname + " :" : nickname + ": ");
            EXPECT_GE(name.xMin, 0);
            EXPECT_LE(name.xMax, width);
            EXPECT_EQ(name.center().x > width / 2, mirrored()) << "the name stands by the icon";
            const Rect text = boundsOf(line);
            if (mirrored())
                EXPECT_LE(text.xMax, name.xMin + 1);
            else
                EXPECT_GE(text.xMin, name.xMax - 1);
        };
        driver.run(Control{R"({"op": "chatSay", "pushed": true, "text": "Hail the victors"})"});
        driver.until("Hail the victors");
        // The stand-in names its scripted player in the client's language.
        const std::string wen = mirrored() ? "السيدة ون" : "Lady Wen";
        {
            SCOPED_TRACE("on the main map");
            expectReading(wen, "Hail the victors");
        }
        // The sample's bar previews the newest line once the stand-in has given it.
        openSample("chatScene.chatBar");
        SCOPED_TRACE("on the sample's screen");
        expectReading(wen, "Hail the victors");
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatCardRows, testing::Values("en", "ar"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace ost::drive::test
