/*
 * Places chat bubbles in the middle of the screen and checks their text, their tail and their
 * timed effects. A bubble given a list of lines picks one when it is made and again at each tap,
 * while a single text is fitted to the box. The helpers build the shared options and read back the
 * text that the bubble shows at the moment.
 */
#include <gtest/gtest.h>

#include "gameUI/parts/chat.hpp"
#include "shopFixture.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

struct ChatTest : ShopFixture {
    // The chatY of 99 is a marker: the bubble is expected to replace it with its own overlap for
    // the tail type, 10.6 for type 3 and 6 for type 1.
    ChatOptions options(ChatText txt) {
        return {.box = {.imgPath = "assets/unpack/image9/image156.png",
                        .boxWidth = 300,
                        .boxHeight = 120,
                        .cornerWidth = 15},
                .chat = {.chatType = 3, .chatY = 99},
                .dialogConfig = {.txt = std::move(txt)}};
    }
    platform::Ref<ChatBubble> place(ChatOptions o) {
        auto bubble = createChat(std::move(o));
        screen->insert(bubble.lock());
        bubble->x = ui().HALF_W(), bubble->y = ui().HALF_H();
        return bubble;
    }
    // Gives an empty string when the dialog object is not a plain Text, so a comparison fails
    // instead of reading through a null pointer.
    static std::string shown(const ChatBubble& b) {
        const auto* t = dynamic_cast<const platform::Text*>(b.tDialog.get());
        return t ? t->text() : std::string();
    }
};

TEST_F(ChatTest, EachTapPicksALineAtRandomAndTellsWhichOne) {
    const std::vector<std::string> lines{"Good morning, Majesty.", "The harvest is in.", "Shall we ride today?"};
    std::vector<std::optional<int>> picks;
    int heard = 0;
    auto o = options(lines);
    o.canTouch = true;
    o.btnMusic = true;
    o.musicFunc = [&](std::optional<int> index) { picks.push_back(index); };
    o.listener = [&](const platform::TouchEvent&) { ++heard; };
    auto bubble = place(o);
    // The first line is picked during creation, so picks stays one ahead of the taps: after tap 6
    // it holds 7 entries.
    ASSERT_EQ(picks.size(), 1u);
    for (int tapNo = 1; tapNo <= 6; ++tapNo) {
        ASSERT_TRUE(picks.back());
        // The index passed to musicFunc counts from 0 and must name the line that is on show,
        // whichever one chance picked.
        EXPECT_EQ(shown(*bubble), lines.at(std::size_t(*picks.back())));
        tapOn(*bubble->chatGroup);
        // The tap starts a scale animation on chatGroup; the wait lets it end before the scale is
        // compared with 1.
        ms(300);
        EXPECT_EQ(heard, tapNo);
        EXPECT_EQ(int(picks.size()), tapNo + 1);
        EXPECT_DOUBLE_EQ(bubble->chatGroup->xScale, 1) << "the pop settles at full size";
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "button"), 6);
    bubble->removeSelf();
    expectNothingLeft("bubble");
}

TEST_F(ChatTest, ATextTooTallIsDrawnSmallerAndTheBoxNeverExceedsItsLimit) {
    // The run of 60 letters has no space to break at, and the sentence is long for a box of 300 by
    // 120 at size 40, so the text must shrink to fit.
    auto o = options(std::string("w ") + std::string(60, 'x') + " a long speech that will not fit at its size " +
                     "and goes on and on about the harvest, the rain and the price of rice in the capital");
    o.dialogConfig.txtFont = 40;
    auto bubble = place(o);
    const auto* t = dynamic_cast<const platform::Text*>(bubble->tDialog.get());
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->fontSize(), 40);
    const double boxH = bubble->contentBounds().yMax - bubble->contentBounds().yMin;
    // The text keeps 20 units of the box height free: at most 100.5 of the 120, with half a unit
    // for rounding.
    EXPECT_LE(t->size().height + 20, 120 + 0.5);
    EXPECT_GT(boxH, 0);
}

TEST_F(ChatTest, TheTailOverlapIsFixedByItsTypeAndAngleFlipMirrorsOnlyTheTail) {
    for (const int type : {3, 1}) {
        auto o = options(std::string("Welcome home."));
        o.chat.chatType = type;
        o.angleFlip = true;
        auto bubble = place(o);
        EXPECT_DOUBLE_EQ(bubble->options().chat.chatY, type == 3 ? 10.6 : 6);
        EXPECT_DOUBLE_EQ(bubble->chatGroup->xScale, 1);
        // Counts the objects in the bubble's tree that have a negative horizontal scale. The loop
        // goes by index because walk grows while it runs, which would invalidate iterators.
        int mirrored = 0;
        std::vector<const platform::Object*> walk{bubble.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (walk[i]->xScale < 0) ++mirrored;
        }
        EXPECT_EQ(mirrored, 1) << "the tail alone";
        expectPictures(*bubble, "bubble");
        bubble->removeSelf();
    }
}

TEST_F(ChatTest, TheTailRevealGrowsOneCharacterATickWhileItsOwnerLives) {
    auto bubble = place(options(std::string("abcd")));
    auto owner = platform::create<platform::Group>(platform::Parent(screen));
    bubble->singleTextEffect(owner);
    std::vector<std::string> seen;
    // Shifts the samples to 300, 500, 700 ms and so on, away from the moments when the text
    // changes.
    ms(100);  // sample between the ticks
    for (int i = 0; i < 8; ++i) {
        ms(200);
        seen.push_back(shown(*bubble));
    }
    // The text grows from its end: "cd", "bcd", "abcd". The full text stands for two samples, then
    // the reveal starts over from "d".
    EXPECT_EQ(seen, (std::vector<std::string>{"cd", "bcd", "abcd", "abcd", "d", "d", "cd", "bcd"}));
    // The owner goes first, then the bubble; no running reveal may be left once both are removed.
    owner->removeSelf();
    bubble->removeSelf();
    expectNothingLeft("tail reveal");
}

}  // namespace
}  // namespace ost::gameUI::test
