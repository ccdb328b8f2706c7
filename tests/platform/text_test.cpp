// Text: measurement, wrapping and the measure cache, every script we show, right-to-left order, glyph fills, and the
// text field's input phases fed by real SDL events.

#include "platform/text/text.hpp"

#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/utf8.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/text_engine.hpp"
#include "support/pixel_textures.hpp"
#include "support/recording_draw_context.hpp"

namespace ost::platform {
namespace {

using ost::test::PixelTextures;
using ost::test::RecordingDrawContext;

struct Sample {
    const char* script;
    const char* text;
};

// One line in each script the game shows; the sample sheet uses the same lines.
const std::vector<Sample> kScripts = {
    {"Latin", "The court awaits, Your Majesty"},
    {"Chinese", "朝堂之上，百官待命"},
    {"Japanese", "宮廷へようこそ、陛下"},
    {"Korean", "궁정에 오신 것을 환영합니다"},
    {"Thai", "ยินดีต้อนรับสู่ราชสำนัก"},
    {"Cyrillic", "Добро пожаловать ко двору"},
    {"Arabic", "مرحبا بكم في البلاط"},
    {"Emoji", "👑 🏯 🐎 ⚔️ 💰"},
};

class TextTest : public ::testing::Test {
protected:
    TextTest() { stage.setTextures(&textures); }

    Ref<Text> text(std::string s, double size = 24, double width = 0, double height = 0,
                   TextAlign align = TextAlign::Left) {
        return create<Text>(stage, TextOptions{std::move(s), {}, size, width, height, align});
    }
    // Draws the object and gives the pixels of the texture it drew with.
    const std::string& drawnPixels(Object& o, const Texture*& texture) {
        ctx.draws.clear();
        o.render(ctx);
        EXPECT_EQ(ctx.draws.size(), 1u);
        texture = ctx.draws.empty() ? nullptr : ctx.draws[0].texture;
        static const std::string kNone;
        return texture ? textures.pixels(*texture) : kNone;
    }

    PixelTextures textures;
    Stage stage;
    RecordingDrawContext ctx;
};

int inkPixels(const std::string& rgba) {
    int n = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4) n += static_cast<unsigned char>(rgba[i]) > 128;
    return n;
}

TEST_F(TextTest, IsMeasuredAtOnceAndFollowsEveryChange) {
    auto t = text("Court", 24);
    const Size small = t->size();
    EXPECT_GT(small.width, 20);
    EXPECT_GT(small.height, 20);

    t->setText("Court of the empire");
    EXPECT_GT(t->width(), small.width * 2);

    t->setText("Court");
    t->setFontSize(48);
    EXPECT_NEAR(t->width(), small.width * 2, small.width * 0.1);
    EXPECT_NEAR(t->height(), small.height * 2, small.height * 0.1);

    t->setFontSize(24);
    t->setFont({"", true});
    EXPECT_GT(t->width(), small.width);  // bold is wider
    EXPECT_NEAR(t->height(), small.height, 1);
}

TEST_F(TextTest, BoxIsTheWrapWidthAndTheBoxHeightWhenGiven) {
    auto t = text("Gold", 24, 300, 80);
    EXPECT_EQ(t->size(), (Size{300, 80}));
    EXPECT_LT(t->measuredSize().width, 300);
    t->setSize({0, 0});
    EXPECT_EQ(t->size(), t->measuredSize());
    EXPECT_EQ(t->localBounds().xMin, -t->width() / 2);  // a leaf anchors at its centre
}

TEST_F(TextTest, WrapsLongLinesToTheWidthByWordsAndCjkByCharacters) {
    const std::vector<std::string> paragraphs = {
        "The ministers gather before dawn to hear the decrees of the throne",
        "朝堂之上百官待命皇帝今日将颁布新的诏令以安天下百姓之心",
    };
    for (const auto& p : paragraphs) {
        SCOPED_TRACE(p);
        auto one = text(p, 24);
        auto wrapped = text(p, 24, 200);
        const TextMetrics& m = wrapped->metrics();
        EXPECT_GE(m.lines.size(), 3u);
        for (const Rect& line : m.lines) EXPECT_LE(line.xMax, 200.5);
        EXPECT_GT(wrapped->height(), one->height() * 2.5);
        EXPECT_EQ(one->metrics().lines.size(), 1u);
    }
    auto breaks = text("one\ntwo\nthree", 24);
    EXPECT_EQ(breaks->metrics().lines.size(), 3u);
}

TEST_F(TextTest, AlignmentPlacesLinesOnThePhysicalSideInBothDirections) {
    struct Case {
        const char* text;
        TextAlign align;
        bool atLeft;
    };
    const Case cases[] = {
        {"Silver", TextAlign::Left, true},
        {"Silver", TextAlign::Right, false},
        {"مرحبا", TextAlign::Left, true},
        {"مرحبا", TextAlign::Right, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.atLeft ? " left" : " right"));
        auto t = text(c.text, 24, 300, 0, c.align);
        const Rect line = t->metrics().lines.at(0);
        if (c.atLeft)
            EXPECT_NEAR(line.xMin, 0, 0.5);
        else
            EXPECT_NEAR(line.xMax, 300, 0.5);
    }
    auto centred = text("Silver", 24, 300, 0, TextAlign::Center);
    const Rect line = centred->metrics().lines.at(0);
    EXPECT_NEAR(line.xMin, 300 - line.xMax, 0.5);
}

// Paragraphs of one text stand on its side whatever their own direction: a link between two Arabic lines too.
TEST_F(TextTest, EveryParagraphOfATextStandsOnItsSide) {
    struct Case {
        const char* text;
        TextAlign align;
    };
    const Case cases[] = {
        {"شارك على صفحتك\n\nhttps://court.example/?heroid=5\n\nانشره.", TextAlign::Right},
        {"شارك على صفحتك\nSilver 12\nانشره.", TextAlign::Left},
        {"Silver\nGold 5", TextAlign::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = text(c.text, 24, 400, 0, c.align);
        for (const Rect& l : t->metrics().lines) {
            if (l.width() <= 0) continue;
            if (c.align == TextAlign::Right)
                EXPECT_NEAR(l.xMax, 400, 0.5);
            else
                EXPECT_NEAR(l.xMin, 0, 0.5);
        }
    }
    // The link still reads from the left inside its paragraph.
    TextEngine& engine = textEngine(stage);
    const TextStyle shared{"شارك\nhttps://court.example", {}, 24, 400, TextAlign::Right};
    const std::size_t link = shared.text.find("https");
    EXPECT_LT(engine.caretAt(shared, link + 1).xMin, engine.caretAt(shared, link + 6).xMin);
}

TEST_F(TextTest, RightToLeftTextRunsFromTheRight) {
    TextEngine& engine = textEngine(stage);
    const TextStyle arabic{"مرحبا بكم", {}, 24, 0, TextAlign::Left};
    const double width = engine.measure(arabic).size.width;
    EXPECT_GT(engine.caretAt(arabic, 0).xMin, width * 0.9);  // before the first letter: the right end
    EXPECT_LT(engine.caretAt(arabic, arabic.text.size()).xMin, width * 0.1);
    const TextStyle latin{"Welcome", {}, 24, 0, TextAlign::Left};
    EXPECT_LT(engine.caretAt(latin, 0).xMin, 0.5);
}

// Where the caret stands between the first two characters of `part`, the first place it occurs in `style`'s text:
// inside a run of one direction, so it marks where that part is drawn.
double insideOf(TextEngine& engine, const TextStyle& style, std::string_view part) {
    const std::size_t at = style.text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return engine.caretAt(style, at + utf8CharLength(part)).xMin;
}

TEST_F(TextTest, NumbersInRightToLeftTextReadAsWritten) {
    TextEngine& engine = textEngine(stage);
    struct Case {
        const char* text;
        const char* left;  // drawn to the left of
        const char* right;
    };
    const Case cases[] = {
        {"المراتب 12-30", "12", "30"},         // a range
        {"المرج: 0-500 م", "0-", "50"},        // a range from naught, after a colon
        {"المراتب 11\u201320", "11", "20"},    // a range with a dash
        {"الفترة 12/31 - 01/03", "01", "12"},  // a range of dates reads from its right, where it starts
        {"الفترة 12/31 \u2013 01/03", "03", "31"},
        {"الفترة 12/31 - 01/03", "12", "31"},  // and each of its dates stays whole
        {"الفترة 12/31 - 01/03", "01", "03"},
        {"من 2026-12-31 - 2027-01-03", "2027", "2026"},
        {"من 2026-12-31 - 2027-01-03", "20", "31"},
        {"التاريخ 2026-12-31", "20", "31"},  // a date
        {"من 2026/12/30 إلى 2027/01/05", "20", "30"},
        {"الساعة 12:30", "12", "30"},  // a time
        {"المدة 01:45:30 متبقية", "01", "30"},
        {"نسبة 50% من القوة", "50", "0%"},  // a percentage
        {"المرتبة 999+", "99", "9+"},       // more than a rank
        {"النقاط +100", "+1", "00"},        // a gain
        {"الخسارة -250 جندي", "-2", "50"},  // a loss
        {"التقدم 10/20", "10", "20"},       // a count
        {"القوة 1,250,000", "1,", "00"},    // grouped digits
        {"لديك 15 نقطة", "15", "لد"},       // a number between words keeps the line's order
        {"لديك 15 نقطة", "نق", "15"},
        {"النقاط 10 20", "20", "10"},  // numbers apart are words of the line
        {"Ranks 12-30", "12", "30"},   // left-to-right text as before
    };
    for (const Case& c : cases) {
        const TextStyle style{c.text, {}, 24, 0, TextAlign::Left};
        EXPECT_LT(insideOf(engine, style, c.left), insideOf(engine, style, c.right)) << c.text;
    }
    // In the right-to-left interface a range reads from its first number too.
    engine.setLanguage("ar");
    // A range of dates alone on its line reads so too, as the horse race's and the barbarian king's headers write it:
    // its first date on the right, each date whole.
    for (const Case& c :
         {cases[0], cases[1], cases[2], cases[3], cases[5], Case{"12/31 - 01/03", "01", "12"},
          Case{"12/31 - 01/03", "03", "31"}, Case{"12/31 - 01/03", "12", "31"}, Case{"12/31 - 01/03", "01", "03"},
          Case{"12:30 - 18:00", "18", "12"}, Case{"12:30 - 18:00", "18", "00"}}) {
        const TextStyle style{c.text, {}, 24, 0, TextAlign::Left};
        EXPECT_LT(insideOf(engine, style, c.left), insideOf(engine, style, c.right)) << c.text << " (ar)";
    }
    engine.setLanguage("en");
    // The caret still counts in the text's own bytes: offsets inside an isolated number come back from a tap on them.
    const TextStyle range{"المراتب 12-30 نقطة", {}, 24, 0, TextAlign::Left};
    const std::size_t number = range.text.find("12-30");
    for (std::size_t at = number + 1; at < number + 5; ++at) {
        const Rect caret = engine.caretAt(range, at);
        EXPECT_EQ(engine.indexAt(range, {caret.xMin + 0.1, (caret.yMin + caret.yMax) / 2}), at);
    }
    EXPECT_EQ(engine.indexAt(range, {-50, 10}), range.text.size());  // left of the line: the text's end
    EXPECT_EQ(engine.indexAt(range, {5000, 10}), 0u);                // right of it: its start
}

/// A text with a mark written against its number (a sign, a unit), the same text without it, and digits of both.
struct WithAndWithout {
    const char* with;
    const char* bare;
    const char* digits;
};

/// How much further right the digits stand with the mark than without it.
double digitsShift(TextEngine& engine, const WithAndWithout& c) {
    const TextStyle with{c.with, {}, 24, 0, TextAlign::Left};
    const TextStyle bare{c.bare, {}, 24, 0, TextAlign::Left};
    return insideOf(engine, with, c.digits) - insideOf(engine, bare, c.digits);
}

// In a right-to-left interface a number's sign stands on its right, where it reads first, as the digit pictures draw
// it: alone ("5067+") as beside Arabic words. The digits then stand where they stand without the sign, at the left
// end of the line; in a left-to-right interface the sign keeps its left side and pushes them right.
TEST_F(TextTest, InARightToLeftInterfaceASignStandsOnItsNumbersRight) {
    TextEngine& engine = textEngine(stage);
    const WithAndWithout cases[] = {
        {"+5067", "5067", "50"},
        {"-15", "15", "15"},
        {"+10%", "10%", "10"},
        {"النقاط +100", "النقاط 100", "10"},
        {"الخسارة -250", "الخسارة 250", "25"},
    };
    engine.setLanguage("ar");
    for (const auto& c : cases)
        EXPECT_NEAR(digitsShift(engine, c), 0, 0.5) << c.with << ": the sign stands right of the digits";
    const TextStyle over{"999+", {}, 24, 0, TextAlign::Left};
    EXPECT_LT(insideOf(engine, over, "99"), engine.measure(over).size.width / 2)
        << "a count beyond 999 keeps its order";
    engine.setLanguage("en");
    for (const auto& c : cases)
        EXPECT_GT(digitsShift(engine, c), 3) << c.with << ": the sign stands left of the digits";
}

// The units of shortened numbers ("40.080K", "2.5M", "1,250B") stay on their numbers' right in right-to-left text,
// beside Arabic words and alone with a sign: the digits stand where they stand without the unit, at the line's left.
TEST_F(TextTest, InRightToLeftTextAUnitStaysAfterItsNumber) {
    TextEngine& engine = textEngine(stage);
    const WithAndWithout cases[] = {
        {"القوة القتالية: 40.080K", "القوة القتالية: 40.080", "40"},
        {"الفضة 2.5M", "الفضة 2.5", "2."},
        {"الجنود 1,250B متاحة", "الجنود 1,250 متاحة", "1,"},
        {"النفوذ 12K", "النفوذ 12", "12"},
        {"+40K", "+40", "40"},
        {"النقاط +3.2M", "النقاط +3.2", "3."},
    };
    engine.setLanguage("ar");
    for (const auto& c : cases)
        EXPECT_NEAR(digitsShift(engine, c), 0, 0.5) << c.with << ": the unit stands right of the digits";
    // Letters that run on into digits join two numbers and are no unit: "5v5" keeps its order.
    const TextStyle match{"المباراة 5v5", {}, 24, 0, TextAlign::Left};
    EXPECT_LT(engine.caretAt(match, match.text.find('v')).xMin, engine.caretAt(match, match.text.rfind('5')).xMin);
}

// A price keeps its currency sign before its digits in right-to-left text ("السعر: $4.99"), as the payment page and
// the store write it, in either interface: the sign pushes the digits right, where it once stood on their other side.
TEST_F(TextTest, InRightToLeftTextAPricesCurrencySignStaysBeforeItsDigits) {
    TextEngine& engine = textEngine(stage);
    const WithAndWithout cases[] = {
        {"السعر: $4.99", "السعر: 4.99", "4."},
        {"اشحن $19.99 إجمالًا", "اشحن 19.99 إجمالًا", "19"},
        {"تم شحن $0؛ يلزم $4.99 للوصول", "تم شحن $0؛ يلزم 4.99 للوصول", "4."},
    };
    for (const char* lang : {"ar", "en"}) {
        engine.setLanguage(lang);
        for (const auto& c : cases)
            EXPECT_GT(digitsShift(engine, c), 3) << lang << ": " << c.with << ": the sign stands left of the digits";
    }
}

TEST_F(TextTest, DigitsComeFromTheTextFaceNotTheEmojiFace) {
    // Emoji faces also hold the digits, twice as wide; figures must stay narrow beside letters.
    EXPECT_LT(text("1234", 26)->width(), text("WWWW", 26)->width());
}

TEST_F(TextTest, ArabicLettersAreJoined) {
    // The same letters kept apart by zero-width non-joiners take their isolated, wider forms.
    auto joined = text("ببببب", 32);
    auto isolated = text("ب\u200cب\u200cب\u200cب\u200cب", 32);
    EXPECT_LT(joined->width(), isolated->width() * 0.8);
}

TEST_F(TextTest, EveryScriptHasAFontAndDrawsInk) {
    TextEngine& engine = textEngine(stage);
    for (const Sample& s : kScripts) {
        SCOPED_TRACE(s.script);
        EXPECT_EQ(engine.unknownGlyphs({s.text, {}, 24, 0, TextAlign::Left}), 0);
        auto t = text(s.text, 24);
        const Texture* texture = nullptr;
        const std::string& pixels = drawnPixels(*t, texture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(pixels.size(), std::size_t(texture->pixelWidth()) * std::size_t(texture->pixelHeight()) * 4);
        EXPECT_GT(inkPixels(pixels), 100);
        // The texture covers the box at the engine's density, with room for marks above and below the line.
        EXPECT_GE(texture->pixelWidth(), int(t->width() * engine.pixelScale()));
        EXPECT_GE(texture->pixelHeight(), int(t->height() * engine.pixelScale()));
    }
}

// Lines of every script stand one text-face line apart, so a box measured for a number of lines holds them in any
// language, and the measured box holds every drawn pixel, marks below the last line too.
TEST_F(TextTest, LinesOfEveryScriptTakeOneHeightAndTheBoxHoldsTheirInk) {
    TextEngine& engine = textEngine(stage);
    const double size = 26;
    const double lineHeight = engine.measure({"The court", {}, size, 0, TextAlign::Left}).size.height;
    const struct {
        const char* name;
        const char* text;
        double width;
        std::size_t lines;
        bool mixed = false;
    } cases[] = {
        {"Latin, one line", "The court awaits", 0, 1},
        {"Chinese, one line", "朝堂之上，百官待命", 0, 1},
        {"Arabic, one line", "مرحبا بكم في البلاط", 0, 1},
        {"mixed, one line", "VIP 3 مرحبا 朝堂", 0, 1, true},
        {"Latin, three lines", "Your ministers await your word at the court of the empire today", 300, 3},
        {"Chinese, three lines", "朝堂之上百官待命陛下请下旨意以定天下大事今日", 220, 3},
        {"Arabic, three lines", "ستحصل على مكافآت إضافية عند الانضمام إلى التحالف اليوم", 250, 3},
        {"Arabic marks, three lines", "بِسْمِ جِئْتُ إِلَيْكُمْ فِي يَوْمِ الْعِيدِ السَّعِيدِ", 150, 3},
        {"mixed, three lines", "الوزير VIP 3 朝堂之上 مكافآت the court إضافية 百官 اليوم", 290, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle style{c.text, {}, size, c.width, TextAlign::Left};
        const TextMetrics m = engine.measure(style);
        ASSERT_EQ(m.lines.size(), c.lines);
        for (std::size_t i = 0; i < m.lines.size(); ++i) {
            // A line of one script is exactly one; faces centre their lines differently, so a mixed line
            // may be a little higher.
            EXPECT_GE(m.lines[i].height(), lineHeight - 0.01) << "line " << i;
            EXPECT_LE(m.lines[i].height(), lineHeight + (c.mixed ? size * 0.35 : 0.01)) << "line " << i;
            if (i > 0) {
                EXPECT_GE(m.lines[i].yMin, m.lines[i - 1].yMax - 0.01) << "line " << i;
            }
        }
        EXPECT_GE(m.size.height, double(c.lines) * lineHeight - 0.01);
        EXPECT_LE(m.size.height, double(c.lines) * (lineHeight + (c.mixed ? size * 0.35 : 0)) + size / 8);

        const double pad = 30, scale = 2;
        const double width = c.width > 0 ? c.width : m.size.width;
        const TextRaster r = engine.render(style, {width, m.size.height}, pad, scale, false);
        std::vector<int> rowInk(std::size_t(r.height), 0);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) rowInk[std::size_t(y)] += ost::test::alphaAt(r.rgba, r.width, x, y) > 40;
        int top = -1, bottom = -1;
        for (int y = 0; y < r.height; ++y)
            if (rowInk[std::size_t(y)] > 0) bottom = y, top = top < 0 ? y : top;
        ASSERT_GE(top, 0);
        EXPECT_GE(top / scale, pad - 0.5) << "ink above the box";
        EXPECT_LE(bottom / scale, pad + m.size.height + 0.5) << "ink below the box";
        // Between the middles of two lines some row is clear: the lines do not lie on each other.
        for (std::size_t i = 1; i < m.lines.size(); ++i) {
            const int from = int((pad + m.lines[i - 1].yMin + lineHeight / 2) * scale);
            const int to = int((pad + m.lines[i].yMin + lineHeight / 2) * scale);
            EXPECT_TRUE(std::any_of(rowInk.begin() + from, rowInk.begin() + to, [](int n) { return n == 0; }))
                << "lines " << i << " and " << i + 1 << " touch";
        }
    }
}

TEST_F(TextTest, FittingLoopsMeasureEachSizeOnce) {
    TextEngine& engine = textEngine(stage);
    auto t = text("", 30);
    const std::string label = "Alliance war";
    const auto fit = [&] {
        for (std::size_t n = 1; n <= label.size(); ++n)
            for (double size = 30; size >= 16; size -= 2) {
                t->setText(label.substr(0, n));
                t->setFontSize(size);
                (void)t->width();
            }
    };
    fit();
    const std::size_t measured = engine.cacheSize();
    const std::size_t hits = engine.cacheHits();
    fit();
    EXPECT_EQ(engine.cacheSize(), measured);                 // nothing new was laid out
    EXPECT_GE(engine.cacheHits() - hits, label.size() * 8);  // every step came from the cache
    t->setText("Alliance war!");
    EXPECT_EQ(engine.cacheSize(), measured + 1);
}

TEST_F(TextTest, TextureIsRenderedOnlyAfterAChange) {
    auto t = text("Levy", 24);
    EXPECT_EQ(textures.made(), 0);  // measuring renders nothing
    t->render(ctx);
    t->render(ctx);
    EXPECT_EQ(textures.made(), 1);
    t->x = 40;  // moving keeps the picture
    t->render(ctx);
    EXPECT_EQ(textures.made(), 1);
    t->setText("Levy silver");
    t->render(ctx);
    EXPECT_EQ(textures.made(), 2);
}

TEST_F(TextTest, TextsThatRenderTheSameShareOneTextureAndEveryOtherTextHasItsOwn) {
    // An outlined label: four copies in the outline colour and the face, one picture for all five.
    std::vector<Ref<Text>> copies;
    for (int i = 0; i < 5; ++i) {
        copies.push_back(text("Relic Hunt", 22));
        copies.back()->setFillColor(i < 4 ? Color{0, 0, 0, 1} : Color{1, 1, 0, 1});
        copies.back()->x = i;
        copies.back()->render(ctx);
    }
    EXPECT_EQ(textures.made(), 1);
    for (const auto& t : copies) EXPECT_EQ(t->texture(), copies.front()->texture());
    EXPECT_EQ(textEngine(stage).sharedTextures(), 1u);

    // Whatever else differs renders a texture of its own: the text, its size, wrap width, alignment, font, box.
    struct Case {
        const char* what;
        std::function<void(Text&)> change;
    } cases[] = {
        {"text", [](Text& t) { t.setText("Relic Hunt!"); }},
        {"size", [](Text& t) { t.setFontSize(23); }},
        {"wrap width", [](Text& t) { t.setWrapWidth(300); }},
        {"alignment", [](Text& t) { t.setAlign(TextAlign::Right); }},
        {"font", [](Text& t) { t.setFont({.bold = true}); }},
        {"box height", [](Text& t) { t.setBoxHeight(10); }},
    };
    int made = textures.made();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto other = text("Relic Hunt", 22);
        c.change(*other);
        other->render(ctx);
        EXPECT_EQ(textures.made(), ++made);
        EXPECT_NE(other->texture(), copies.front()->texture());
    }

    // A copy that changes leaves the others their picture; once no text shows it, the same look renders anew.
    copies[0]->setText("Horse Race");
    copies[0]->render(ctx);
    EXPECT_EQ(textures.made(), ++made);
    EXPECT_EQ(copies[1]->texture(), copies[4]->texture());
    const Texture* shared = copies[1]->texture().get();
    for (std::size_t i = 1; i < copies.size(); ++i) {
        copies[i]->render(ctx);
        EXPECT_EQ(copies[i]->texture().get(), shared);
    }
    for (auto& t : copies) t.remove();
    stage.endFrame();
    auto again = text("Relic Hunt", 22);
    again->render(ctx);
    EXPECT_EQ(textures.made(), ++made);
}

TEST_F(TextTest, BoxHeightClipsTheLinesBelowIt) {
    auto full = text("one\ntwo\nthree\nfour", 24);
    auto clipped = text("one\ntwo\nthree\nfour", 24, 0, full->height() / 4);
    const Texture* texture = nullptr;
    const std::string pixels = drawnPixels(*clipped, texture);
    ASSERT_NE(texture, nullptr);
    const int w = texture->pixelWidth(), h = texture->pixelHeight();
    // The texture is the box with an equal margin above and below; nothing is drawn in the margin below the box.
    const double scale = textEngine(stage).pixelScale();
    const int boxBottom = h - int((h - clipped->height() * scale) / 2);
    int below = 0;
    for (int y = boxBottom; y < h; ++y)
        for (int x = 0; x < w; ++x) below += ost::test::alphaAt(pixels, w, x, y) > 0;
    EXPECT_EQ(below, 0);
    EXPECT_GT(inkPixels(pixels), 50);

    // The same box rendered without the clip shows the second line in a wide margin, with it not.
    TextEngine& engine = textEngine(stage);
    const TextStyle style{clipped->text(), {}, 24, 0, TextAlign::Left};
    const auto inkBelowBox = [&](bool clip) {
        const TextRaster r = engine.render(style, clipped->size(), 20, 1, clip);
        int n = 0;
        for (int y = int(20 + clipped->height()) + 1; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) n += ost::test::alphaAt(r.rgba, r.width, x, y) > 0;
        return n;
    };
    EXPECT_GT(inkBelowBox(false), 20);
    EXPECT_EQ(inkBelowBox(true), 0);
}

// A text is drawn as it was measured at every drawing scale: it wraps at the same words, and its ink ends where its
// measured width says, so that a run of text placed after it keeps the space between them.
TEST_F(TextTest, ADrawnTextWrapsAndEndsWhereItWasMeasured) {
    TextEngine& engine = textEngine(stage);
    const auto inkColumns = [](const TextRaster& r, int rowFrom, int rowTo) {
        int first = r.width, last = -1;
        for (int y = std::max(0, rowFrom); y < std::min(r.height, rowTo); ++y)
            for (int x = 0; x < r.width; ++x)
                if (ost::test::alphaAt(r.rgba, r.width, x, y) > 60)
                    first = std::min(first, x), last = std::max(last, x);
        return std::pair{first, last};
    };
    const TextStyle wrapped{"A mighty foe approaches. Ministers, to arms!", {}, 24, 290, TextAlign::Center};
    const TextStyle run{"Last, tap the barracks to ", {}, 24, 0, TextAlign::Left};
    const double runWidth = engine.measure(run).size.width;
    const double wordsWidth = engine.measure({"Last, tap the barracks to", {}, 24, 0, TextAlign::Left}).size.width;
    for (const double scale : {0.6, 0.75, 1.0, 1.5}) {
        const TextMetrics m = engine.measure(wrapped);
        ASSERT_EQ(m.lines.size(), 2u);
        const TextRaster w = engine.render(wrapped, {290, m.size.height}, 0, scale, false);
        const auto [from, to] = inkColumns(w, 0, int(m.lines[0].height() * scale));
        EXPECT_GT((to - from) / scale, 250) << "the first line holds four words at scale " << scale;

        const TextRaster r = engine.render(run, {runWidth, engine.measure(run).size.height}, 0, scale, false);
        const double inkEnd = (inkColumns(r, 0, r.height).second + 1) / scale;
        EXPECT_LE(inkEnd, wordsWidth + 1.5 / scale) << "the trailing space stays clear at scale " << scale;
    }
}

// Empty lines between paragraphs take the measured height at every drawing scale, so the last line stays in the box.
TEST_F(TextTest, TheLastParagraphAfterEmptyLinesIsDrawnAtEveryScale) {
    TextEngine& engine = textEngine(stage);
    const TextStyle style{"first\n\nsecond\n\nthird\n\nlast", {}, 26, 400, TextAlign::Left};
    const TextMetrics m = engine.measure(style);
    const Size box{400, m.size.height};
    const double lineHeight = engine.measure({"last", {}, 26, 400, TextAlign::Left}).size.height;
    for (const double scale : {0.6, 1.0, 1.5, 2.0}) {
        const TextRaster r = engine.render(style, box, 0, scale, false);
        int lastLine = 0;  // ink in the box's last line, where "last" belongs
        for (int y = int((box.height - lineHeight) * r.height / box.height); y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) lastLine += ost::test::alphaAt(r.rgba, r.width, x, y) > 0;
        EXPECT_GT(lastLine, 20) << "at scale " << scale;
    }
}

TEST_F(TextTest, ALineMeasuredWholeRendersWholeAtEveryRasterScale) {
    // Bold and 597 of its 600 units: at some scales the raster's height rounds up to a whole pixel more than its
    // width does, which must not widen the glyphs and break the line.
    TextEngine& engine = textEngine(stage);
    const TextStyle style{
        "On the field your soldiers are fighting bravely.", {.bold = true}, 26, 600, TextAlign::Center};
    const TextMetrics measured = engine.measure(style);
    ASSERT_EQ(measured.lines.size(), 1u);
    for (const double scale : {0.5, 0.6, 0.75, 0.9, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const TextRaster r = engine.render(style, {600, 2 * measured.size.height}, 0, scale, false);
        int lowest = -1;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (ost::test::alphaAt(r.rgba, r.width, x, y) > 0) lowest = y;
        EXPECT_LT(lowest / scale, measured.size.height) << "a second line was drawn";
    }
}

TEST_F(TextTest, GradientRunsBetweenItsPointsAndClampsBeyondThem) {
    auto t = text("Gradient", 40);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    t->setFillGradient({red, blue, {0, 0.25}, {0, 0.75}});
    t->render(ctx);
    ASSERT_EQ(ctx.draws.size(), 1u);
    const auto& vertices = ctx.draws[0].vertices;
    const Rect box = t->contentBounds();
    for (const Vertex& v : vertices) {
        const double s = (v.y - box.yMin) / box.height();  // where the vertex lies in the box, 0 top to 1 bottom
        if (s <= 0.25 + 1e-6) {
            EXPECT_EQ(v.color, red) << s;
        } else if (s >= 0.75 - 1e-6) {
            EXPECT_EQ(v.color, blue) << s;
        } else {
            EXPECT_NEAR(v.color.b, (s - 0.25) / 0.5, 1e-3);
        }
    }
    // Both clamped bands and the ramp are drawn.
    EXPECT_GE(ctx.draws[0].triangles(), 6u);

    t->setFillColor({0, 1, 0, 1});
    ctx.draws.clear();
    t->render(ctx);
    for (const Vertex& v : ctx.draws.at(0).vertices) EXPECT_EQ(v.color, (Color{0, 1, 0, 1}));
}

TEST_F(TextTest, RemovedTextMeasuresNothing) {
    auto t = text("Gone", 24);
    t.remove();
    EXPECT_EQ(t->size(), Size{});
    t->setText("still gone");
    EXPECT_EQ(t->width(), 0);
}

// The full-width question and exclamation marks stand in the middle of their square, as the other full-width signs
// do, so that a Chinese line ending in "？" does not read as ending in the narrow "?". The simplified Chinese face sets
// its "？" in the square's left half.
TEST_F(TextTest, FullWidthMarksStandInTheMiddleOfTheirSquare) {
    TextEngine& engine = textEngine(stage);
    const double scale = 2;
    // The first and last inked columns from `from` on, in layout units.
    const auto inkColumns = [&](const TextStyle& style, double width, double from) {
        const TextRaster r = engine.render(style, {width, engine.measure(style).size.height}, 0, scale, false);
        int left = -1, right = -1;
        for (int x = int(from * scale); x < r.width; ++x)
            for (int y = 0; y < r.height; ++y)
                if (ost::test::alphaAt(r.rgba, r.width, x, y) > 100) {
                    right = x, left = left < 0 ? x : left;
                    break;
                }
        return std::pair{left / scale, (right + 1) / scale};
    };
    for (const char* language : {"zh-cn", "en", "ar"}) {
        engine.setLanguage(language);
        for (const char* mark : {"？", "！"})
            for (const double size : {24.0, 30.0}) {
                SCOPED_TRACE(std::string(language) + " " + mark + " " + std::to_string(int(size)));
                const TextStyle alone{mark, {}, size, 0, TextAlign::Left};
                const double square = engine.measure(alone).size.width;
                EXPECT_NEAR(square, size, size * 0.05) << "a full-width advance";
                const auto [left, right] = inkColumns(alone, square, 0);
                ASSERT_GE(left, 0);
                EXPECT_NEAR((left + right) / 2, square / 2, size * 0.12) << "ink from " << left << " to " << right;
                // At a line's end, after Han characters, too: the ink in the line's last square.
                const TextStyle line{std::string("陛下今日得闲") + mark, {}, size, 0, TextAlign::Left};
                const double lineWidth = engine.measure(line).size.width;
                const auto [lineLeft, lineRight] = inkColumns(line, lineWidth, lineWidth - square);
                EXPECT_NEAR((lineLeft + lineRight) / 2, lineWidth - square / 2, size * 0.12)
                    << "ink from " << lineLeft << " to " << lineRight;
            }
    }
}

// The sample sheet: every script in regular, bold and a gradient, and wrapped paragraphs in both directions, drawn
// by the engine and coloured as the renderer colours glyphs (texture times the vertex colour), into
// build/text-sheet.png for a person to look at.
class TextSheet {
public:
    TextSheet(TextEngine& engine, int width, int height)
        : engine_(engine), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 0.96, 0.91, 0.80);  // parchment
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    ~TextSheet() { cairo_surface_destroy(surface_); }

    /// Draws a text with its box's top-left corner at (x, y), coloured from `top` at its top to `bottom` at its
    /// bottom; returns the box's height.
    double draw(const TextStyle& style, double x, double y, Color top, Color bottom) {
        const TextMetrics m = engine_.measure(style);
        const Size box{style.wrapWidth > 0 ? style.wrapWidth : m.size.width, m.size.height};
        const TextRaster r = engine_.render(style, box, kPad, 1, false);
        cairo_surface_flush(surface_);
        unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const int w = cairo_image_surface_get_width(surface_), h = cairo_image_surface_get_height(surface_);
        for (int ty = 0; ty < r.height; ++ty) {
            const float t = float(std::clamp((ty - kPad) / std::max(1.0, box.height), 0.0, 1.0));
            const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                          top.b + (bottom.b - top.b) * t, 1};
            for (int tx = 0; tx < r.width; ++tx) {
                const int px = int(x - kPad) + tx, py = int(y - kPad) + ty;
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                const auto* src = reinterpret_cast<const unsigned char*>(r.rgba.data()) + (ty * r.width + tx) * 4;
                blend(data + py * stride + px * 4, src, c);
            }
        }
        cairo_surface_mark_dirty(surface_);
        return box.height;
    }
    /// Paints recorded draws that are upright quads: textured ones from the pixels the source kept, coloured by
    /// the vertex colour nearest in height; flat ones in their colour.
    void drawRecorded(const std::vector<ost::test::RecordedDraw>& draws, const PixelTextures& source) {
        cairo_surface_flush(surface_);
        unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const int w = cairo_image_surface_get_width(surface_), h = cairo_image_surface_get_height(surface_);
        for (const auto& d : draws) {
            const Rect b = d.bounds();
            const std::string* pixels = d.texture ? &source.pixels(*d.texture) : nullptr;
            for (int py = std::max(0, int(b.yMin)); py < std::min(h, int(std::ceil(b.yMax))); ++py)
                for (int px = std::max(0, int(b.xMin)); px < std::min(w, int(std::ceil(b.xMax))); ++px) {
                    if (!d.covers({px + 0.5, py + 0.5})) continue;
                    const unsigned char white[4] = {255, 255, 255, 255};
                    const unsigned char* src = white;
                    if (pixels) {
                        const int tw = d.texture->pixelWidth(), th = d.texture->pixelHeight();
                        const int tx = std::clamp(int((px + 0.5 - b.xMin) / b.width() * tw), 0, tw - 1);
                        const int ty = std::clamp(int((py + 0.5 - b.yMin) / b.height() * th), 0, th - 1);
                        src = reinterpret_cast<const unsigned char*>(pixels->data()) + (ty * tw + tx) * 4;
                    }
                    blend(data + py * stride + px * 4, src, nearestColour(d, py + 0.5));
                }
        }
        cairo_surface_mark_dirty(surface_);
    }
    void fillRect(const Rect& r, Color c) {
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_rectangle(cr, r.xMin, r.yMin, r.width(), r.height());
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    bool write(const std::string& path) { return cairo_surface_write_to_png(surface_, path.c_str()) == 0; }

private:
    static constexpr double kPad = 12;

    static Color nearestColour(const ost::test::RecordedDraw& d, double y) {
        const auto& v = *std::min_element(d.vertices.begin(), d.vertices.end(), [y](const Vertex& a, const Vertex& b) {
            return std::abs(a.y - y) < std::abs(b.y - y);
        });
        return v.color;
    }

    // Straight RGBA times the colour, over the native-endian premultiplied ARGB pixel beneath.
    static void blend(unsigned char* dst, const unsigned char* src, const Color& c) {
        const double a = src[3] / 255.0;
        const double rgb[3] = {src[0] / 255.0 * c.r, src[1] / 255.0 * c.g, src[2] / 255.0 * c.b};
        std::uint32_t p;
        std::memcpy(&p, dst, 4);
        const int shifts[3] = {16, 8, 0};
        std::uint32_t out = 0xFF000000u;
        for (int i = 0; i < 3; ++i) {
            const double under = ((p >> shifts[i]) & 0xFF) / 255.0;
            out |= std::uint32_t(std::lround((rgb[i] * a + under * (1 - a)) * 255)) << shifts[i];
        }
        std::memcpy(dst, &out, 4);
    }

    TextEngine& engine_;
    cairo_surface_t* surface_;
};

TEST_F(TextTest, SampleSheetShowsEveryScript) {
    TextEngine& engine = textEngine(stage);
    const Color wood = Color::rgb255(74, 46, 28), red = Color::rgb255(140, 24, 24), gold = Color::rgb255(212, 160, 40);
    TextSheet sheet(engine, 1100, 760);
    double y = 24;
    for (const Sample& s : kScripts) {
        sheet.draw({s.script, {}, 16, 0, TextAlign::Left}, 24, y + 8, wood, wood);
        double rowH = sheet.draw({s.text, {}, 28, 0, TextAlign::Left}, 130, y, wood, wood);
        rowH = std::max(rowH, sheet.draw({s.text, {"", true}, 28, 0, TextAlign::Left}, 560, y, red, red));
        y += rowH + 14;
    }
    y += 10;
    y += sheet.draw({"金榜题名 · Imperial decree · Указ", {"", true}, 44, 0, TextAlign::Left}, 24, y, gold, red) + 20;
    const std::string arabic =
        "أعلن الوزراء في البلاط أن الحصاد كان وفيرا هذا العام، وأن الخزانة ممتلئة بالفضة والحبوب.";
    const std::string thai = "ขุนนางทั้งหลายมาชุมนุมกันที่ราชสำนักก่อนรุ่งสาง เพื่อฟังพระราชโองการจากบัลลังก์";
    const std::string chinese = "朝堂之上，百官待命。皇帝今日将颁布新的诏令，以安天下百姓之心，并奖赏有功之臣。";
    const double h1 = sheet.draw({arabic, {}, 24, 330, TextAlign::Right}, 24, y, wood, wood);
    const double h2 = sheet.draw({thai, {}, 24, 330, TextAlign::Left}, 384, y, wood, wood);
    const double h3 = sheet.draw({chinese, {}, 24, 330, TextAlign::Center}, 744, y, red, red);
    EXPECT_LT(y + std::max({h1, h2, h3}), 760);  // the sheet holds everything
    for (const auto& text : {arabic, thai, chinese}) EXPECT_EQ(engine.unknownGlyphs({text, {}, 24, 330}), 0);
    EXPECT_TRUE(sheet.write(std::string(OST_BUILD_DIR) + "/text-sheet.png"));
}

// --- Text field and box -------------------------------------------------------------------------------------------

// Stands in for the system's text input: records starts and stops and serves a clipboard.
class FakeHost : public TextInputHost {
public:
    void start(const Rect& r) override {
        ++starts;
        rect = r;
    }
    void stop() override { ++stops; }
    std::string clipboardText() override { return clipboard; }

    int starts = 0, stops = 0;
    Rect rect;
    std::string clipboard;
};

class TextFieldTest : public TextTest {
protected:
    TextFieldTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_Init(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        textInput(stage).setHost(host);
    }
    ~TextFieldTest() override { SDL_Quit(); }

    template <class F = TextField>
    Ref<F> field(TextFieldOptions options = {}) {
        auto f = create<F>(stage, std::move(options));
        f->addInputListener([this](const TextInputEvent& e) { events.push_back(e); }, Owner::forever());
        return f;
    }
    std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.emplace_back(phaseName(e.phase));
        return out;
    }

    // Real SDL events through SDL's queue to the stage's router, as the loop delivers them; false when the router
    // left one unused.
    static void pushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    static void pushComposition(const char* utf8, int cursor) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
        e.edit.start = cursor;
        SDL_PushEvent(&e);
    }
    static void pushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    bool pump() {
        bool allUsed = true;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_TEXTINPUT || e.type == SDL_TEXTEDITING || e.type == SDL_KEYDOWN)
                allUsed = textInput(stage).onSdlEvent(e) && allUsed;
        return allUsed;
    }
    static void tap(Object& o) {
        TapEvent e;
        const Rect b = o.contentBounds();
        e.x = (b.xMin + b.xMax) / 2, e.y = (b.yMin + b.yMax) / 2;
        o.dispatchTap(e);
    }

    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::vector<TextInputEvent> events;
};

TEST_F(TextFieldTest, PhasesRunFromATapThroughTypingToSubmitAndEnd) {
    auto f = field();
    tap(*f);
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ(host->starts, 1);
    EXPECT_EQ(host->rect, f->contentBounds());  // the input method opens beside the field

    pushText("Ab");
    pushText("c");
    pushKey(SDLK_LEFT);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_RETURN);
    EXPECT_TRUE(pump());
    EXPECT_EQ(f->text(), "Ac");
    EXPECT_TRUE(f->hasFocus());  // submitting keeps the keyboard

    f->dropFocus();
    EXPECT_EQ(host->stops, 1);
    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "editing", "editing", "editing", "submitted", "ended"}));

    const TextInputEvent& typed = events[2];
    EXPECT_EQ(typed.oldText, "Ab");
    EXPECT_EQ(typed.text, "Abc");
    EXPECT_EQ(typed.newCharacters, "c");
    EXPECT_EQ(typed.startPosition, 3);
    EXPECT_EQ(typed.numDeleted, 0);
    const TextInputEvent& deleted = events[3];
    EXPECT_EQ(deleted.text, "Ac");
    EXPECT_EQ(deleted.startPosition, 2);
    EXPECT_EQ(deleted.numDeleted, 1);
    EXPECT_EQ(deleted.target, f.get());
    EXPECT_EQ(events.back().text, "Ac");

    pushText("x");
    EXPECT_FALSE(pump());  // without the focus nobody takes text
    EXPECT_EQ(f->text(), "Ac");
}

TEST_F(TextFieldTest, InputMethodCompositionShowsUntilCommitted) {
    auto f = field({.text = "王"});
    f->takeFocus();
    pushComposition("ni", 2);
    pushKey(SDLK_BACKSPACE);  // the input method's own key while it composes
    EXPECT_TRUE(pump());
    EXPECT_EQ(f->text(), "王");
    EXPECT_EQ(f->displayText(), "王ni");
    EXPECT_EQ(phases(), (std::vector<std::string>{"began"}));
    // The caret and an underline under the uncommitted "ni", which lies right of the committed text.
    const auto flatDraws = [&] {
        ctx.draws.clear();
        f->render(ctx);
        std::vector<Rect> out;
        for (const auto& d : ctx.draws)
            if (!d.texture) out.push_back(d.bounds());
        return out;
    };
    const std::vector<Rect> composing = flatDraws();
    ASSERT_EQ(composing.size(), 2u);
    const Rect underline = composing[0];
    EXPECT_LT(underline.height(), 3);
    EXPECT_GT(underline.width(), 10);
    EXPECT_NEAR(underline.xMax, composing[1].xMin, 1);  // the caret stands at the end of the composition

    pushComposition("", 0);
    pushText("你");
    EXPECT_TRUE(pump());
    EXPECT_EQ(f->text(), "王你");
    EXPECT_EQ(f->displayText(), "王你");
    EXPECT_EQ(flatDraws().size(), 1u);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].newCharacters, "你");
    EXPECT_EQ(events[1].startPosition, 2);  // positions count characters, not bytes
}

TEST_F(TextFieldTest, ModesFilterWhatIsTypedAndPasted) {
    struct Case {
        TextFieldOptions options;
        const char* typed;
        const char* pasted;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {{.inputType = InputType::Number}, "a1b2", "3x4", "1234", "1234"},
        {{.secure = true}, "pa", "ss", "pass", "••••"},
        {{.maxLength = 5}, "abc", "defgh", "abcde", "abcde"},
        {{}, "one", " two\nthree", "one twothree", "one twothree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto f = field(c.options);
        f->takeFocus();
        host->clipboard = c.pasted;
        pushText(c.typed);
        pushKey(SDLK_v, KMOD_LCTRL);
        EXPECT_TRUE(pump());
        EXPECT_EQ(f->text(), c.text);
        EXPECT_EQ(f->displayText(), c.shown);
        f.remove();
    }
}

TEST_F(TextFieldTest, CaretAndDeletionStepOverWholeClusters) {
    struct Case {
        const char* text;
        std::vector<SDL_Keycode> keys;
        const char* after;
    };
    const Case cases[] = {
        {"a👨‍👩‍👧", {SDLK_BACKSPACE}, "a"},  // a family joined by zero-width joiners
        {"🇫🇷x", {SDLK_HOME, SDLK_DELETE}, "x"},          // a flag is two code points
        {"aé", {SDLK_BACKSPACE}, "a"},                   // a letter with its combining accent
        {"aéb", {SDLK_HOME, SDLK_RIGHT, SDLK_RIGHT, SDLK_DELETE}, "aé"},
        {"กี", {SDLK_BACKSPACE}, "ก"},  // Thai marks are typed, and taken back, one by one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto f = field({.text = c.text});
        f->takeFocus();
        for (SDL_Keycode k : c.keys) pushKey(k);
        EXPECT_TRUE(pump());
        EXPECT_EQ(f->text(), c.after);
        f.remove();
    }
}

TEST_F(TextFieldTest, TapsAndArrowsPlaceTheCaret) {
    auto f = field({.width = 400, .height = 50, .text = "Treasury of the realm", .size = 24});
    f->render(ctx);  // a tap places the caret in the text as drawn
    const Rect b = f->contentBounds();
    const auto tapAt = [&](double x) {
        TapEvent e;
        e.x = x, e.y = (b.yMin + b.yMax) / 2;
        f->dispatchTap(e);
        return f->caret();
    };
    EXPECT_EQ(tapAt(b.xMin + 1), 21) << "the tap that starts typing leaves the caret at the end";
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ(tapAt(b.xMin + 1), 0);
    EXPECT_EQ(tapAt(b.xMax - 1), 21);
    const int middle = tapAt((b.xMin + b.xMax) / 2 - 40);
    EXPECT_GT(middle, 3);
    EXPECT_LT(middle, 18);
    pushText("X");
    pump();
    EXPECT_EQ(f->text().substr(std::size_t(middle), 1), "X");

    auto box = field<TextBox>({.width = 400, .height = 200, .text = "one\ntwo\nthree", .size = 24});
    box->takeFocus();  // the caret stands at the end, after "three"
    std::vector<int> carets;
    for (SDL_Keycode k : {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}) {
        pushKey(k);
        pump();
        carets.push_back(box->caret());
    }
    // Up to the end of "two" and of "one" (both shorter), then to the start; down again by lines, then to the end.
    EXPECT_EQ(carets, (std::vector<int>{7, 3, 0, 4, 8, 13}));
}

TEST_F(TextFieldTest, TextBoxTakesEnterAsALineBreak) {
    auto box = field<TextBox>({.width = 300, .height = 120});
    box->takeFocus();
    pushText("first");
    pushKey(SDLK_RETURN);
    pushText("second");
    EXPECT_TRUE(pump());
    EXPECT_EQ(box->text(), "first\nsecond");
    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "editing", "editing", "editing"}));
    EXPECT_EQ(events[2].newCharacters, "\n");
}

TEST_F(TextFieldTest, TextBoxScrollsUnderTheFingerWithinItsText) {
    std::string lines;
    for (int i = 1; i <= 30; ++i) lines += "Article " + std::to_string(i) + " of the agreement\n";
    auto box = field<TextBox>({.width = 400, .height = 200, .text = lines, .size = 18, .editable = false});
    const auto textTop = [&] {
        ctx.draws.clear();
        box->render(ctx);
        return ctx.draws.at(0).bounds().yMin;
    };
    const auto touch = [&](TouchPhase phase, double dy) {
        TouchEvent e{phase, 7, 0, dy, 0, 0, 0, nullptr};
        box->dispatchTouch(e);
    };
    tap(*box);
    EXPECT_FALSE(box->hasFocus());  // read-only: no keyboard
    const double top = textTop();

    touch(TouchPhase::Began, 0);
    EXPECT_EQ(stage.focus(7), box.get());
    touch(TouchPhase::Moved, -100);
    EXPECT_NEAR(textTop(), top - 100, 0.5);
    touch(TouchPhase::Moved, 100);  // not above its first line
    EXPECT_NEAR(textTop(), top, 0.5);
    touch(TouchPhase::Moved, -100000);  // nor past its last
    const double bottom = textTop() + ctx.draws.at(0).bounds().height();
    EXPECT_LT(bottom, box->contentBounds().yMax + 30);  // the last line shows, with the ink margin below it
    EXPECT_GT(bottom, box->contentBounds().yMax);
    touch(TouchPhase::Ended, -100000);
    EXPECT_EQ(stage.focus(7), nullptr);

    // Typing brings the caret back into view: an editable box scrolled to its top follows the caret at the end.
    box->setEditable(true);
    touch(TouchPhase::Began, 0);
    touch(TouchPhase::Moved, 100000);
    touch(TouchPhase::Ended, 100000);
    EXPECT_NEAR(textTop(), top, 0.5);
    box->takeFocus();
    pushText("!");
    pump();
    EXPECT_LT(textTop(), top - 300);
}

TEST_F(TextFieldTest, FocusMovesBetweenFieldsAndEndsWithARemovedField) {
    auto a = field();
    auto b = field();
    a->takeFocus();
    b->takeFocus();
    EXPECT_FALSE(a->hasFocus());
    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "ended", "began"}));
    EXPECT_EQ(events[1].target, a.get());

    b.remove();
    EXPECT_EQ(textInput(stage).focus(), nullptr);
    EXPECT_GE(host->stops, 1);
    pushText("lost");
    EXPECT_FALSE(pump());
    EXPECT_EQ(events.size(), 3u);  // a removed field hears nothing, not even "ended"
}

TEST_F(TextFieldTest, ListenerMayRemoveTheFieldWhileItEdits) {
    auto f = field();
    f->addInputListener(
        [f](const TextInputEvent& e) {
            if (e.phase == InputPhase::Editing) f.remove();
        },
        Owner::forever());
    f->takeFocus();
    pushText("a");
    pushText("b");
    pump();
    stage.endFrame();
    EXPECT_FALSE(f.exists());
    EXPECT_EQ(phases(), (std::vector<std::string>{"began", "editing"}));
}

TEST_F(TextFieldTest, CaretShowsWhileFocusedAtTheEditingPoint) {
    auto f = field({.width = 300, .height = 50, .size = 24});
    const auto caret = [&]() -> const ost::test::RecordedDraw* {
        ctx.draws.clear();
        f->render(ctx);
        for (const auto& d : ctx.draws)
            if (!d.texture) return &d;
        return nullptr;
    };
    EXPECT_EQ(caret(), nullptr);
    f->takeFocus();
    pushText("Treasury");
    pump();
    const auto* atEnd = caret();
    ASSERT_NE(atEnd, nullptr);
    const double endX = atEnd->bounds().xMin;
    pushKey(SDLK_HOME);
    pump();
    const auto* atStart = caret();
    ASSERT_NE(atStart, nullptr);
    EXPECT_LT(atStart->bounds().xMin, endX - 50);
    EXPECT_NEAR(atStart->bounds().xMin, f->contentBounds().xMin, 10);
}

// A field being typed in always shows its caret, also while empty and between keys, so that it never looks like an
// idle one; an idle field shows none.
TEST_F(TextFieldTest, AFocusedFieldShowsItsCaretAtEveryMomentAndAnIdleOneNone) {
    auto f = field({.width = 300, .height = 50, .size = 24});
    const auto caretShown = [&] {
        ctx.draws.clear();
        f->render(ctx);
        return std::ranges::any_of(ctx.draws, [](const auto& d) { return !d.texture; });
    };
    EXPECT_FALSE(caretShown());
    f->takeFocus();
    for (double t = 0; t <= 2000; t += 125) {
        stage.setTimeMs(t);
        EXPECT_TRUE(caretShown()) << "the empty field being typed in shows no caret at " << t << " ms";
    }
    pushText("Li");
    pump();
    for (double t = 2000; t <= 4000; t += 125) {
        stage.setTimeMs(t);
        EXPECT_TRUE(caretShown()) << "no caret at " << t << " ms";
    }
    f->dropFocus();
    EXPECT_FALSE(caretShown());
}

TEST_F(TextFieldTest, SampleSheetShowsFieldsInEveryState) {
    const Color wood = Color::rgb255(74, 46, 28), frame = Color::rgb255(226, 208, 170);
    TextSheet sheet(textEngine(stage), 760, 520);
    const auto place = [&](Ref<TextField> f, double x, double y) {
        f->x = x + f->width() / 2, f->y = y + f->height() / 2;
        sheet.fillRect(f->contentBounds(), frame);
        return f;
    };
    auto empty = place(field({.width = 340, .height = 56, .placeholder = "Your name, minister", .size = 26}), 20, 20);
    auto typed = place(field({.width = 340, .height = 56, .size = 26, .textColor = wood}), 400, 20);
    auto composing = place(field({.width = 340, .height = 56, .text = "王", .size = 26, .textColor = wood}), 20, 100);
    auto secure = place(field({.width = 340, .height = 56, .text = "secret", .size = 26, .secure = true}), 400, 100);
    auto arabic = place(field({.width = 340,
                               .height = 56,
                               .text = "اسم الوزير",
                               .size = 26,
                               .textColor = wood,
                               .align = TextAlign::Right}),
                        20, 180);
    auto number = place(
        field({.width = 340, .height = 56, .size = 26, .textColor = wood, .inputType = InputType::Number}), 400, 180);
    auto box = place(field<TextBox>({.width = 720,
                                     .height = 240,
                                     .text = "The ministers gather before dawn to hear the decrees of the throne. "
                                             "朝堂之上，百官待命。Добро пожаловать ко двору. ยินดีต้อนรับสู่ราชสำนัก",
                                     .size = 24,
                                     .textColor = wood}),
                     20, 260);
    typed->takeFocus();
    pushText("Treasury");
    pump();
    composing->takeFocus();
    pushComposition("ni", 2);
    pump();
    number->takeFocus();
    pushText("12a34");
    pump();
    EXPECT_EQ(number->text(), "1234");
    box->takeFocus();
    pushKey(SDLK_RETURN);
    pushText("第二行");
    pump();
    composing->takeFocus();  // shows the caret and the underline of the composition
    pushComposition("ni", 2);
    pump();
    for (auto f : {empty, typed, composing, secure, arabic, number, box}) {
        ctx.draws.clear();
        f->render(ctx);
        sheet.drawRecorded(ctx.draws, textures);
    }
    EXPECT_TRUE(sheet.write(std::string(OST_BUILD_DIR) + "/text-field-sheet.png"));
}

}  // namespace
}  // namespace ost::platform
