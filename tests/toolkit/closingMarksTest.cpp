#include <gtest/gtest.h>

#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"
#include "platform/text/text.hpp"
#include "platform/text/text_engine.hpp"
#include "toolkit/ui/lineBalance.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/widgets/markup.hpp"
#include "toolkit/widgets/replaceMulText.hpp"
#include "toolkit/widgets/richLayout.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct ClosingMarksTest : ToolkitFixture {};

constexpr double kSize = 24;

// Guide lines and a dialogue line, with marked stretches (whose runs end right before a comma) and marks of every
// kind: commas, stops, a pause mark, quotes, brackets and an ellipsis.
const std::string kTexts[] = {
    "下方是&战况&，兵力耗尽的一方落败，多招兵、多提拔&门客&，便能百战百胜。",
    "寻访已开启！点这里微服出访，结识城中百姓与佳人。",
    "大人，请看：今日朝中事务繁多。户部、兵部各有奏章！“边关告急”（三日前）……请速定夺？",
};

std::string plain(std::string text) {
    std::erase(text, '&');
    return text;
}

// The lines of each way that the toolkit breaks a text into lines.
std::vector<std::vector<std::string>> linesOfEveryBreaker(const std::string& text, double width,
                                                          platform::Stage& stage) {
    std::vector<std::vector<std::string>> all;
    std::vector<std::string> lines;
    for (const auto& line :
         translate::layoutReplaceMulText({.text = text, .txtWidth = width, .fontSize = kSize}).lines) {
        std::string s;
        for (const auto& r : line) s += r.text;
        lines.push_back(s);
    }
    all.push_back(std::exchange(lines, {}));
    std::vector<txtWgtUtils::RichTextEntry> entries;
    for (const auto& piece : txtWgtUtils::splitString(text, '&')) {
        txtWgtUtils::RichTextEntry e;
        e.text = plain(piece);
        entries.push_back(std::move(e));
    }
    for (const auto& line : txtWgtUtils::splitStringByLine(entries, width, kSize)) {
        std::string s;
        for (const auto& e : line) s += e.text;
        lines.push_back(s);
    }
    all.push_back(std::exchange(lines, {}));
    auto rows = myUi::rowDistanceText(
        {.parent = platform::Parent(stage), .text = plain(text), .width = width, .fontSize = kSize});
    for (const auto& t : rows->lines) lines.push_back(t->text());
    all.push_back(std::exchange(lines, {}));
    all.push_back(frame::stringUtils::split(myUi::wrapForTypewriter(plain(text), width, kSize), "\n"));
    return all;
}

// A Chinese line never begins with a closing mark and never ends with an opening one, in any of the toolkit's text
// boxes and at any width: the mark that would begin a line hangs at the end of the line before, which is then no
// wider than the box without its hanging marks. The text reads as written.
TEST_F(ClosingMarksTest, InChineseNoLineBeginsWithAClosingMarkInAnyTextBox) {
    start("zh-cn");
    namespace lang = frame::languageUtils;
    for (const auto& text : kTexts) {
        for (double width = 60; width <= 620; width += 6) {
            const auto breakers = linesOfEveryBreaker(text, width, platform.stage());
            for (std::size_t b = 0; b < breakers.size(); ++b) {
                const auto& lines = breakers[b];
                std::string all;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    all += lines[i];
                    const auto chars = frame::stringUtils::ustring(lines[i]);
                    if (chars.empty()) continue;
                    const auto where = testing::Message() << "breaker " << b << ", width " << width << ", line " << i
                                                          << " \"" << lines[i] << "\"";
                    if (i > 0) {
                        EXPECT_FALSE(lang::mayNotBeginLine(chars.front())) << where;
                    }
                    if (i + 1 < lines.size()) {
                        EXPECT_FALSE(lang::mayNotEndLine(chars.back())) << where;
                    }
                    std::string kept;
                    std::size_t end = chars.size();
                    while (end > 1 && lang::mayNotBeginLine(chars[end - 1])) --end;
                    for (std::size_t k = 0; k < end; ++k) kept += chars[k];
                    if (b != 3 && end > 1) {
                        EXPECT_LE(measureText(kept, kSize).width, width + 0.5) << where;
                    }
                }
                EXPECT_EQ(all, plain(text)) << "breaker " << b << ", width " << width;
            }
        }
    }
}

// The lines of a guide line as it shows: plain, wrapped by the text engine and then balanced, and rich, wrapped by
// the toolkit's own breaker. A line feed that the balance adds ends a line.
std::vector<std::vector<std::string>> guideLineLayouts(const std::string& text, double width, platform::Stage& stage) {
    std::vector<std::vector<std::string>> both;
    platform::Text plainText(stage, {.text = plain(text), .font = {.bold = true}, .size = kSize, .width = width});
    lineBalance::balanceLastLine(plainText);
    const platform::TextStyle style{
        .text = plainText.text(), .font = plainText.font(), .size = kSize, .wrapWidth = width};
    auto& engine = platform::textEngine(stage);
    std::vector<std::string> lines;
    double top = -1;
    std::size_t at = 0;
    for (const auto& ch : frame::stringUtils::ustring(plainText.text())) {
        const double y = engine.caretAt(style, at).yMin;
        at += ch.size();
        if (ch == "\n") continue;
        if (lines.empty() || y > top + 0.5) lines.emplace_back(), top = y;
        lines.back() += ch;
    }
    both.push_back(std::move(lines));
    lines.clear();
    for (const auto& line :
         translate::layoutReplaceMulText({.text = text, .txtWidth = width, .fontSize = kSize}).lines) {
        std::string s;
        for (const auto& r : line) s += r.text;
        lines.push_back(s);
    }
    both.push_back(std::move(lines));
    return both;
}

// A Chinese guide line never ends on a last line of one character and its closing mark ("…与佳 / 人。", "收成 / 吧。")
// where the line before can spare its last character: that one goes down too. The text reads as written, and no
// line grows past the box.
TEST_F(ClosingMarksTest, AChineseGuideLinesLastLineNeverHoldsOneCharacterAlone) {
    start("zh-cn");
    namespace lang = frame::languageUtils;
    std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
    texts.push_back("农田可以收获粮食了，快去收成吧。");
    int lonely = 0;
    for (const auto& text : texts) {
        for (double width = 3 * kSize + 6; width <= 620; width += 6) {
            const auto layouts = guideLineLayouts(text, width, platform.stage());
            for (std::size_t b = 0; b < layouts.size(); ++b) {
                const auto& lines = layouts[b];
                std::string all;
                for (const auto& l : lines) all += l;
                EXPECT_EQ(all, plain(text)) << "layout " << b << ", width " << width;
                if (lines.size() < 2) continue;
                const auto before = frame::stringUtils::ustring(lines[lines.size() - 2]);
                const auto where = testing::Message() << "layout " << b << ", width " << width << ": \""
                                                      << lines[lines.size() - 2] << " / " << lines.back() << "\"";
                if (lineBalance::isLoneCharacter(lines.back())) {
                    ++lonely;
                    EXPECT_TRUE(before.size() < 2 || lang::mayNotBeginLine(before.back())) << where;
                }
                std::string kept;
                std::size_t end = before.size();
                while (end > 1 && lang::mayNotBeginLine(before[end - 1])) --end;
                for (std::size_t k = 0; k < end; ++k) kept += before[k];
                EXPECT_LE(measureText(kept, kSize).width, width + 0.5) << where;
            }
        }
    }
    RecordProperty("lonely", lonely);
}

// English and Arabic lines break at their spaces as before: a word's own marks stay with it.
TEST_F(ClosingMarksTest, EnglishAndArabicLinesStillBreakAtSpaces) {
    for (const char* lang : {"en", "ar"}) {
        start(lang);
        const std::string text =
            std::string(lang) == "en"
                ? "so raise soldiers, promote ministers (the wise ones) and win every fight."
                : "\u0641\u064f\u062a\u062d\u062a \u0627\u0644\u0632\u064a\u0627\u0631\u0627\u062a! "
                  "\u0627\u0646\u0642\u0631 \u0647\u0646\u0627\u060c \u0644\u062a\u062e\u0631\u062c.";
        for (double width = 120; width <= 400; width += 20) {
            const auto lines =
                translate::layoutReplaceMulText({.text = text, .txtWidth = width, .fontSize = kSize}).lines;
            std::string all;
            for (const auto& line : lines) {
                std::string s;
                for (const auto& r : line) s += r.text;
                while (!s.empty() && s.back() == ' ') s.pop_back();
                EXPECT_LE(measureText(s, kSize).width, width + 0.5) << lang << " " << width << " \"" << s << "\"";
                all += (all.empty() ? "" : " ") + s;
            }
            EXPECT_EQ(all, text) << lang << " " << width << ": the lines part at spaces only";
        }
    }
}

}  // namespace
}  // namespace ost::toolkit::test
