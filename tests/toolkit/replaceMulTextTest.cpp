#include <gtest/gtest.h>

#include "toolkit/ui/textLink.hpp"
#include "toolkit/widgets/replaceMulText.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using translate::createReplaceMulText;
using translate::layoutReplaceMulText;
using translate::MulStyle;

struct ReplaceMulTextTest : ToolkitFixture {};

std::string joined(const translate::MulLine& line) {
    std::string s;
    for (const auto& r : line) s += r.text;
    return s;
}

TEST_F(ReplaceMulTextTest, APlaceholderInTheMiddleGivesThreeObjectsInItsOwnColour) {
    auto g = createReplaceMulText({.text = "You gained #num# silver",
                                   .tValue = {{"num", {.str = "500", .fontFamily = MulStyle{.color = 1007}}}},
                                   .color = 1003},
                                  platform.stage());
    ASSERT_EQ(g->tText.size(), 3u);
    const auto* middle = dynamic_cast<const platform::Text*>(g->tText[1].get());
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->fill().color, toColor(Colour(1007)));
    EXPECT_EQ(g->tText[0]->y, g->tText[2]->y);
    EXPECT_LT(g->tText[0]->x, g->tText[1]->x);
}

// Mirrored in Arabic, the line runs from right to left, but numbers and the signs between them keep their order.
TEST_F(ReplaceMulTextTest, InArabicNumbersBetweenRunsReadAsWritten) {
    start("ar");
    auto mirrored = platform::create<platform::Group>(platform.stage());
    mirrored->xScale = -1, mirrored->x = 750;
    auto g = createReplaceMulText({.text = "\u0627\u0644\u062a\u0642\u062f\u0645: #now#/#need#",
                                   .tValue = {{"now", {.str = "0", .fontFamily = MulStyle{.color = 1007}}},
                                              {"need", {.str = "12", .fontFamily = MulStyle{.color = 1003}}}}},
                                  platform::Parent(*mirrored));
    ASSERT_EQ(g->tText.size(), 4u);  // the label, the count, the slash and the need
    const auto left = [&](std::size_t i) { return g->tText[i]->contentBounds().xMin; };
    EXPECT_GT(left(0), left(1)) << "the label stands rightmost";
    EXPECT_LT(left(1), left(2));
    EXPECT_LT(left(2), left(3)) << "the count, the slash and the need read left to right";
}

// On a mirrored line a left-to-right name stands right of the Arabic words that follow it: the space that parts
// them lies between the two, on the name's left, and not at the line's outer edge.
TEST_F(ReplaceMulTextTest, InArabicANamesSpaceFacesTheWordsAfterIt) {
    start("ar");
    auto mirrored = platform::create<platform::Group>(platform.stage());
    mirrored->xScale = -1, mirrored->x = 750;
    auto g = createReplaceMulText({.text = "#name# \u0643\u0644 \u0634\u064a\u0621",
                                   .tValue = {{"name", {.str = "Lady Mei", .fontFamily = MulStyle{.color = 1007}}}}},
                                  platform::Parent(*mirrored));
    ASSERT_EQ(g->tText.size(), 2u);
    const auto* name = dynamic_cast<const platform::Text*>(g->tText[0].get());
    ASSERT_NE(name, nullptr);
    EXPECT_GT(g->tText[0]->contentBounds().xMin, g->tText[1]->contentBounds().xMin) << "the name stands right";
    EXPECT_EQ(name->text(), " Lady Mei") << "its space faces the words on its left";
}

// In English each run starts one space after the word before it, on one line as on several: a space at a run's
// boundary shows as it does inside a run.
TEST_F(ReplaceMulTextTest, TheSpaceAtEachRunBoundaryShows) {
    constexpr double kSize = 24;
    const double space = measureText("a b", kSize).width - measureText("ab", kSize).width;
    ASSERT_GT(space, 3);
    const std::map<std::string, translate::MulValue, std::less<>> values{
        {"num", {.str = "500", .fontFamily = MulStyle{.color = 1007}}}};
    struct Case {
        const char* text;
        std::optional<double> txtWidth;
    };
    const Case cases[] = {
        {"Tap the &cabinet& to meet your ministers.", std::nullopt},
        {"You gained #num# silver and &more&", std::nullopt},
        {"&Force& shapes the might of your armies, and #num# soldiers follow.", 300},
    };
    for (const auto& c : cases) {
        auto g = createReplaceMulText({.text = c.text, .tValue = values, .txtWidth = c.txtWidth, .fontSize = kSize},
                                      platform.stage());
        ASSERT_GE(g->tText.size(), 3u) << c.text;
        for (std::size_t i = 1; i < g->tText.size(); ++i) {
            const auto& before = g->tText[i - 1];
            const auto& run = g->tText[i];
            if (run->y != before->y) continue;
            const auto* text = dynamic_cast<const platform::Text*>(before.get());
            ASSERT_NE(text, nullptr);
            std::string word = text->text();
            while (!word.empty() && word.back() == ' ') word.pop_back();
            EXPECT_NEAR(run->x - before->x, measureText(word, kSize).width + space, 1)
                << c.text << ": after \"" << text->text() << "\"";
        }
    }
}

// A sign that follows its word at once (a slash between two counts, a closing mark, a percent sign) stands right
// after a run, with no space between: "10/10", not "10 /10". Before a word the space stays.
TEST_F(ReplaceMulTextTest, ASignThatFollowsItsWordStandsRightAfterTheRun) {
    const std::map<std::string, translate::MulValue, std::less<>> values{
        {"now", {.str = "10", .fontFamily = MulStyle{.color = 1007}}},
        {"need", {.str = "County Aide", .fontFamily = MulStyle{.color = 1001}}},
        {"name", {.str = "Lin", .fontFamily = MulStyle{.color = 1007}}}};
    struct Case {
        const char* text;
        std::size_t run;  // the run before the sign
        bool spaced;
    };
    const Case cases[] = {
        {"Progress: #now#/#need#", 1, false},   {"Progress: #need#/#now#", 1, false},
        {"Attack up #now#% today", 1, false},   {"Well done, #name#!", 1, false},
        {"Well done, #name#, again", 1, false}, {"Gain #now# silver", 1, true},
    };
    for (const auto& c : cases) {
        auto g = createReplaceMulText({.text = c.text, .tValue = values}, platform.stage());
        ASSERT_GT(g->tText.size(), c.run + 1) << c.text;
        const auto* before = dynamic_cast<const platform::Text*>(g->tText[c.run].get());
        ASSERT_NE(before, nullptr) << c.text;
        EXPECT_EQ(before->text().ends_with(' '), c.spaced) << c.text << ": \"" << before->text() << "\"";
        EXPECT_NEAR(g->tText[c.run + 1]->x, before->x + before->width(), 0.5) << c.text;
    }
}

// A line ends where its last word ends: the space that parts runs is not added after the last one, so a centred
// line stands in the middle. Runs before the last keep it.
TEST_F(ReplaceMulTextTest, ALineEndsWithItsLastWord) {
    const std::map<std::string, translate::MulValue, std::less<>> values{
        {"num", {.str = "500", .fontFamily = MulStyle{.color = 1007}}}};
    for (const char* text : {"Meet the rule to open Alliance", "You gained #num# silver", "Gain #num#"}) {
        auto g = createReplaceMulText({.text = text, .tValue = values}, platform.stage());
        ASSERT_FALSE(g->tText.empty()) << text;
        const auto* last = dynamic_cast<const platform::Text*>(g->tText.back().get());
        ASSERT_NE(last, nullptr) << text;
        EXPECT_FALSE(last->text().ends_with(' ')) << text << ": \"" << last->text() << "\"";
        if (g->tText.size() > 1) {
            EXPECT_TRUE(dynamic_cast<const platform::Text*>(g->tText.front().get())->text().ends_with(' ')) << text;
        }
    }
}

TEST_F(ReplaceMulTextTest, AMissingValueShowsNothingAndSpecialStretchesKeepTheirOrder) {
    const auto layout = layoutReplaceMulText(
        {.text = "&first& then #gone# and #v# &last&", .tValue = {{"v", {.str = "V", .fontFamily = MulStyle{}}}}});
    ASSERT_EQ(layout.lines.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& r : layout.lines[0]) texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"first", " then  and ", "V", " ", "last"}));  // plain runs join
}

TEST_F(ReplaceMulTextTest, ARowLimitLowersTheSizeByTwoAndAWideWordStandsAlone) {
    const std::string text = "several words that need four lines at twenty five points in this narrow box";
    const auto free = layoutReplaceMulText({.text = text, .txtWidth = 220});
    ASSERT_GE(free.lines.size(), 3u);
    const auto limited = layoutReplaceMulText({.text = text, .txtWidth = 220, .row = 2});
    EXPECT_LE(limited.lines.size(), 2u);
    EXPECT_EQ(int(25 - limited.size) % 2, 0);
    const auto wide = layoutReplaceMulText({.text = "Incomprehensibilities ok", .txtWidth = 60});
    EXPECT_EQ(joined(wide.lines.front()), "Incomprehensibilities ");
}

// A Chinese line breaks between any two characters, and its full-width marks carry their own space: wrapped over
// several lines, the text reads exactly as written, with no space after a comma, a stop or a quote, in a plain run
// as in a value's.
TEST_F(ReplaceMulTextTest, InChineseAWrappedLineAddsNoSpaceAfterItsFullWidthMarks) {
    start("zh-cn");
    const std::string text = "大人，请看：今日朝中事务繁多。户部、兵部各有奏章！“边关告急”（三日前）……请速定夺？";
    const std::map<std::string, translate::MulValue, std::less<>> values{
        {"v", {.str = "“良臣”，", .fontFamily = MulStyle{.color = 1007}}}};
    for (const std::string& marked : {text, "#v#" + text}) {
        const auto layout = layoutReplaceMulText({.text = marked, .tValue = values, .txtWidth = 200});
        ASSERT_GE(layout.lines.size(), 3u) << "the text wraps";
        std::string all;
        for (const auto& line : layout.lines) all += joined(line);
        EXPECT_EQ(all, marked == text ? text : "“良臣”，" + text);
        EXPECT_EQ(all.find(' '), std::string::npos) << all;
    }
}

TEST_F(ReplaceMulTextTest, AThaiMarkGoesBackToTheLineOfItsCharacter) {
    start("th");
    // Eight base characters, each with a tone mark after it: lines break between characters only.
    std::string text;
    for (int i = 0; i < 8; ++i) text += "\u0E01\u0E48";
    const auto layout = layoutReplaceMulText({.text = text, .txtWidth = 40});
    ASSERT_GT(layout.lines.size(), 1u);
    for (std::size_t i = 1; i < layout.lines.size(); ++i) {
        ASSERT_FALSE(layout.lines[i].empty());
        EXPECT_NE(layout.lines[i].front().text.substr(0, 3), "\u0E48") << "line " << i << " starts with a mark";
    }
}

TEST_F(ReplaceMulTextTest, OnlyTheLinkTakesATap) {
    int taps = 0;
    auto g = createReplaceMulText(
        {.text = "Open the #rule# now",
         .tValue = {{"rule", {.str = "rules", .fontFamily = MulStyle{.textLine = true}, .funcIndex = 1}}},
         .listener = {[&] { ++taps; }}},
        platform.stage());
    g->x = 100, g->y = 500;
    frames(1);
    const Rect link = g->tText[1]->contentBounds(), plain = g->tText[0]->contentBounds();
    tap({(plain.xMin + plain.xMax) / 2, (plain.yMin + plain.yMax) / 2});
    EXPECT_EQ(taps, 0);
    tap({(link.xMin + link.xMax) / 2, (link.yMin + link.yMax) / 2});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace ost::toolkit::test
