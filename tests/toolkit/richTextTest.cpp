/*
 * Checks rich text from the splitting of marked text, through the layout of pieces and keyed
 * values into lines, to the widget that draws the elements and passes taps to their listeners. The
 * layout tests call layoutRichText directly with a pointer to their values; the widget tests read
 * lines(), objects() and getSize() after construction. Most expectations are put on whole joined
 * lines, so that they don't depend on how a line is divided into elements.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/markup.hpp"
#include "toolkit/widgets/txtWgt.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using txtWgtUtils::RichLine;
using txtWgtUtils::splitString;

// Elements carry their own spaces, so joining them without a separator gives the line as it was
// laid out. A line without elements gives an empty string, on which back() must not be called.
std::string joined(const RichLine& line) {
    std::string s;
    for (const auto& e : line) s += e.text;
    return s;
}

// Delimiters pair from left to right and the pair stays in its piece. In "#a##b#" the empty pieces
// stand before the first pair and between the two, but none follows the last, and the empty text
// still gives one empty piece. In "x#open" the unpaired delimiter has text after it, so it starts
// a piece of its own.
TEST(SplitString, PairsDelimitersInOrder) {
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"plain", {"plain"}},
        {"", {""}},
        {"a #n# b", {"a ", "#n#", " b"}},
        {"#a##b#", {"", "#a#", "", "#b#"}},
        {"ab#", {"ab#"}},  // an unpaired last delimiter stays with the plain text before it
        {"a#b#c#", {"a", "#b#", "c#"}},
        {"x#open", {"x", "#open"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitString(c.text, '#'), c.pieces) << c.text;
}

struct RichTextTest : ToolkitFixture {
    platform::Ref<txtWgt::RichText> rich(txtWgt::RichTextOptions o) { return txtWgt::newMulColorText(std::move(o)); }
};

TEST_F(RichTextTest, EnglishBreaksBetweenWordsAndEveryWordKeepsOneSpace) {
    auto r = rich({.text = "the quick brown fox jumps over the lazy dog and runs far away", .width = 200, .row = 6});
    ASSERT_GT(r->lines().size(), 1u);
    for (const auto& line : r->lines()) {
        // The measured line includes its closing space, so the bound is a little wider than the
        // 200 asked for. The Chinese test below has no such space and allows only half a unit.
        EXPECT_LE(measureText(joined(line), r->getSize()).width, 200 + 8);
        EXPECT_EQ(joined(line).back(), ' ');
        EXPECT_EQ(joined(line).find("  "), std::string::npos);
    }
    std::string all;
    for (const auto& line : r->lines()) all += joined(line);
    // The last word gets a closing space as well, although the source text ends without one.
    EXPECT_EQ(all, "the quick brown fox jumps over the lazy dog and runs far away ");
}

TEST_F(RichTextTest, ChineseBreaksBetweenAnyTwoCharactersWithoutSpaces) {
    // The language is set before the text is built, because the lines are read straight after
    // construction.
    start("zh-cn");
    const std::string text = "这是一段很长的中文文字需要在任意两个字之间换行才能放进窄框";
    auto r = rich({.text = text, .width = 150, .row = 8});
    ASSERT_GT(r->lines().size(), 2u);
    std::string all;
    for (const auto& line : r->lines()) {
        EXPECT_EQ(joined(line).find(' '), std::string::npos);
        EXPECT_LE(measureText(joined(line), r->getSize()).width, 150 + 0.5);
        all += joined(line);
    }
    // Equality with the source shows that no break drops a character, adds a space or cuts through
    // the bytes of a multi-byte character.
    EXPECT_EQ(all, text);
}

TEST_F(RichTextTest, ARowLimitLowersTheSizeByOneUntilTheLinesFit) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    // The run with nine rows proves that the text needs more than two lines at size 24. Without it
    // the limited run could fit unshrunk, and the size check would say nothing about the row
    // limit.
    auto free = rich({.text = text, .width = 200, .fontSize = 24, .row = 9});
    const auto wide = free->lines().size();
    ASSERT_GT(wide, 2u);
    auto limited = rich({.text = text, .width = 200, .fontSize = 24, .row = 2});
    EXPECT_LE(limited->lines().size(), 2u);
    EXPECT_LT(limited->getSize(), 24);
}

TEST_F(RichTextTest, OnlyTheLinkTakesATap) {
    int taps = 0;
    auto r = rich(
        {.text = "Read the #rule# before you start",
         .x = 375,
         .y = 600,
         .tValue = {{"rule", {.text = "rules", .fontFamily = txtWgtUtils::RichStyle{.txtLine = true}, .listener = [&] {
                                  ++taps;
                              }}}}});
    platform::Ref<platform::Object> link, plain;
    // The condition picks which of the two references is assigned. If several objects lack the key
    // "rule", the last one is kept as the plain text.
    for (const auto& p : r->objects()) (p.key == "rule" ? link : plain) = p.object;
    ASSERT_TRUE(link && plain);
    const Rect linkAt = link->contentBounds(), plainAt = plain->contentBounds();
    // The plain text is tapped first, so that a count of 0 can still show that it has no listener;
    // the tap on the middle of the link then brings it to exactly 1.
    tap({plainAt.xMin + 5, (plainAt.yMin + plainAt.yMax) / 2});
    EXPECT_EQ(taps, 0);
    tap({(linkAt.xMin + linkAt.xMax) / 2, (linkAt.yMin + linkAt.yMax) / 2});
    EXPECT_EQ(taps, 1);
}

TEST_F(RichTextTest, AdjacentLinksJoinAndCallTheFirstListener) {
    std::string heard;
    // Both values share one style, which lets them merge into a single element. The empty piece
    // that the splitter yields between "#a#" and "#b#" doesn't keep them apart.
    const txtWgtUtils::RichStyle link{.txtLine = true};
    txtWgtUtils::RichValues values{{"a", {.text = "one", .fontFamily = link, .listener = [&] { heard = "a"; }}},
                                   {"b", {.text = "two", .fontFamily = link, .listener = [&] { heard = "b"; }}}};
    const auto layout = txtWgtUtils::layoutRichText({.text = "#a##b#", .tValue = &values, .width = 700});
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].size(), 1u);
    EXPECT_EQ(layout.lines[0][0].text, "one two ");
    // The listener is called directly, without a tap, since the merged element can hold only one
    // of the two.
    layout.lines[0][0].listener();
    EXPECT_EQ(heard, "a");
}

TEST_F(RichTextTest, LineFeedsAndWholeValuesStartNewLines) {
    txtWgtUtils::RichValues values{{"v", {.text = "end\n"}},
                                   {"w", {.text = "averyveryverylongword", .isLineFeed = true}}};
    // The line feed inside the value ends the first line, so "next" starts the second although 700
    // has ample room for both.
    auto layout = txtWgtUtils::layoutRichText({.text = "#v#next", .tValue = &values, .width = 700});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(joined(layout.lines[0]), "end");
    // Only the last five characters are compared, so whatever the layout may put before "next"
    // doesn't matter. A line shorter than five would make substr throw.
    EXPECT_EQ(joined(layout.lines[1]).substr(joined(layout.lines[1]).size() - 5), "next ");
    // The value marked isLineFeed goes to the second line in one piece instead of being broken to
    // fill up the first.
    layout = txtWgtUtils::layoutRichText({.text = "short words #w#", .tValue = &values, .width = 200});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(joined(layout.lines[1]), "averyveryverylongword ");
}

TEST_F(RichTextTest, UpdatingAKeyKeepsItsStyle) {
    auto r = rich({.text = "Ends in #time#",
                   .tValue = {{"time", {.text = "10", .fontFamily = txtWgtUtils::RichStyle{.color = Colour(1008)}}}}});
    r->updateTextByKey("time", "9");
    platform::Text* t = nullptr;
    // The object is looked up after the update, so the check holds whether the widget changes its
    // text object or replaces it.
    for (const auto& p : r->objects())
        if (p.key == "time") t = dynamic_cast<platform::Text*>(p.object.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "9 ");
    EXPECT_EQ(t->fill().color, toColor(Colour(1008)));
}

TEST_F(RichTextTest, FittingStopsAtSizeOne) {
    // 400 wide letters can't fit a width of 1 at any size, so the search runs down to its floor
    // and must end there.
    std::string huge(400, 'W');
    const double size = txtWgtUtils::getAdaptSize({.text = huge, .fontSize = 20, .width = 1.0});
    EXPECT_EQ(size, 1);
    platform::Text obj(platform.stage(), {.text = std::string(20, 'W'), .size = 22});
    // With textObj given, the fitted size is applied to the object itself, which is why the result
    // is ignored and the object is measured instead.
    txtWgtUtils::getAdaptSize({.textObj = &obj, .fontSize = 22, .width = 200});
    EXPECT_LE(obj.width(), 200);
    EXPECT_GT(obj.fontSize(), 1);
}

}  // namespace
}  // namespace ost::toolkit::test
