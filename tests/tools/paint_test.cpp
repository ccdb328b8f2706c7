// The resource assembly: the merge rules of texts, tables and name tables, assets winning, incremental runs, and the
// pictures' natural sizes, nine-patch insets and mask shapes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "base/utf8.hpp"
#include "paint/art.hpp"
#include "paint/assemble.hpp"
#include "paint/draw.hpp"
#include "paint/looks.hpp"
#include "paint/merge.hpp"
#include "paint/skeletonLook.hpp"
#include "support/temp_dir.hpp"

namespace ost::paint {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class PaintFolder : public ::testing::Test {
protected:
    void put(const std::string& path, const std::string& text) { writeFile(dir_ / ("data/" + path), text); }
    void putAsset(const std::string& path, const std::string& text) { writeFile(dir_ / ("assets/" + path), text); }
    std::string made(const std::string& path) { return readFile(out() / path).value_or("<absent>"); }
    fs::path out() const { return dir_ / "out"; }
    AssembleReport run(const std::string& painter = "painter 1") {
        return assemble({dir_ / "data", dir_ / "assets", out(), painter});
    }
    std::string errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const ContentError& e) {
            return e.what();
        }
        return "<no error>";
    }

    ost::test::TempDir dir_;
    FontCaches fonts_;
};

TEST_F(PaintFolder, TextsMergeIntoOneDictionaryPerLanguage) {
    put("texts/login.json", R"({"Login_Btn": {"zh-cn": "登录", "en": "Log in"}})");
    put("texts/mail.json", R"({"Mail_Title": {"zh-cn": "邮件", "en": "Mail", "ru": "Почта"}})");
    put("texts/tr/mail.json", R"({"Mail_Title": "Posta"})");
    const auto dictionaries = mergeTexts(dir_ / "data/texts");
    EXPECT_EQ(dictionaries.at("zh-cn"), (Dictionary{{"Login_Btn", "登录"}, {"Mail_Title", "邮件"}}));
    EXPECT_EQ(dictionaries.at("en"), (Dictionary{{"Login_Btn", "Log in"}, {"Mail_Title", "Mail"}}));
    EXPECT_EQ(dictionaries.at("ru"), (Dictionary{{"Mail_Title", "Почта"}}));
    EXPECT_EQ(dictionaries.at("tr"), (Dictionary{{"Mail_Title", "Posta"}}));

    run();
    const auto en = fromJsonText<std::map<std::string, std::string>>(made("lang/en.json"));
    EXPECT_EQ(en, (std::map<std::string, std::string>{{"Login_Btn", "Log in"}, {"Mail_Title", "Mail"}}));
    EXPECT_THAT(made("lang/zh-cn.json"), HasSubstr("\"登录\""));
}

TEST_F(PaintFolder, TableTextsMergeIntoTheirOwnDictionaryPerLanguage) {
    put("texts/tc/rules.json", R"({"Rule_001_Content": {"zh-cn": ["规则"], "en": ["Rules", "Body"]},
                                   "Item_001_Name": {"zh-cn": "金子", "en": "Gold"}})");
    run();
    EXPECT_EQ(made("lang/tc/en.json"), "{\"Rule_001_Content\":[\"Rules\",\"Body\"],\"Item_001_Name\":\"Gold\"}\n");
    EXPECT_THAT(made("lang/tc/zh-cn.json"), HasSubstr("\"金子\""));
    EXPECT_EQ(made("lang/tc.json"), "<absent>") << "the folder is not a language";

    put("texts/tc/more.json", R"({"Item_001_Name": {"zh-cn": "金", "en": "Gold"}})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("is in texts/tc/more.json and in texts/tc/rules.json"));
    put("texts/tc/more.json", R"({"Item_002_Name": {"zh-cn": 5, "en": "Silver"}})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("must be a text or a list of texts"));
}

TEST_F(PaintFolder, ALanguageWithSomeTableTextsGetsTheEnglishOfTheRest) {
    put("texts/tc/rules.json", R"({"Rule_001_Content": {"zh-cn": ["规则"], "en": ["Rules", "Body"]},
                                   "Item_001_Name": {"zh-cn": "金子", "en": "Gold", "ru": "Золото"}})");
    put("texts/tc/ar/items.json", R"({"Item_001_Name": "ذهب"})");
    run();
    const auto ar = json::parse(made("lang/tc/ar.json")).as_object();
    EXPECT_EQ(ar.at("Item_001_Name"), json::value("ذهب"));
    EXPECT_EQ(ar.at("Rule_001_Content"), json::parse(R"(["Rules", "Body"])"));
    EXPECT_THAT(made("lang/tc/ru.json"), HasSubstr("\"Rules\""));
    EXPECT_THAT(made("lang/tc/zh-cn.json"), Not(HasSubstr("Rules"))) << "the full languages are never completed";

    put("texts/tc/ar/more.json", R"({"Item_001_Name": "ذهب"})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("is in texts/tc/ar/items.json and in texts/tc/ar/more.json"));
    put("texts/tc/ar/more.json", R"({"Item_002_Name": 5})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("must be a text or a list of texts"));
}

/// The texts and tables that the game ships, merged once for every test that reads them.
class ShippedTexts : public ::testing::Test {
protected:
    static fs::path data() { return fs::path(OST_SOURCE_DIR) / "data"; }
    static const std::map<std::string, Dictionary>& interface() {
        static const auto merged = mergeTexts(data() / "texts");
        return merged;
    }
    static const std::map<std::string, json::object>& tables() {
        static const auto merged = mergeTableTexts(data() / "texts" / kTableTextsFolder);
        return merged;
    }
    /// The rows of the design table `name` (tables/NAME.json); none when it cannot be read.
    static json::array tableRows(const std::string& name) {
        const auto rows = parseJson(readFile(data() / "tables" / (name + ".json")).value_or(""));
        return rows && rows->is_array() ? rows->as_array() : json::array{};
    }
    /// Calls `line` with each line of the story scripts, in turn.
    template <class F>
    static void forEachScriptLine(F&& line) {
        for (const auto* table :
             {"TcStoryInterlude", "TcOtherInterlude", "TcSectionInterlude", "TcHaremPlot", "TcVisitPlot"})
            for (const auto& entry : tableRows(table))
                for (const auto& l : entry.as_object().at("dialog").as_array()) line(l.as_object());
    }
    /// The text in `language` of the key that `row` holds in `column`, or the key itself when no table text has it.
    static std::string tableText(const std::string& language, const json::value& row, const char* column) {
        const auto& key = row.as_object().at(column).as_string();
        const auto& texts = tables().at(language);
        return texts.contains(key) ? std::string(texts.at(key).as_string()) : std::string(key);
    }
};

// A translation must fill the same #name# placeholders as the English text, or the code's values go missing. A plural
// marker (#replace_name["form", ...]#) counts as its last form, the one for most numbers.
TEST_F(ShippedTexts, EveryLanguageHoldsTheEnglishPlaceholders) {
    const auto placeholders = [](std::string text) {
        static const std::regex marker(R"re(#replace_[A-Za-z0-9]+\[(?:"[^"]*",)*"([^"]*)"\]#)re");
        text = std::regex_replace(text, marker, "$1");
        std::multiset<std::string> names;
        static const std::regex sharp("#([A-Za-z0-9_]+)#");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), sharp); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1]);
        return names;
    };
    const auto joined = [](const json::value& v) {
        if (const auto* s = v.if_string()) return std::string(*s);
        std::string all;
        for (const auto& line : v.as_array()) all += std::string(line.as_string()) + "\n";
        return all;
    };
    const auto& interface = ShippedTexts::interface();
    const auto& english = interface.at("en");
    for (const auto& [lang, dictionary] : interface) {
        for (const auto& [key, text] : dictionary) {
            const auto en = english.find(key);
            if (en == english.end()) continue;
            EXPECT_EQ(placeholders(text), placeholders(en->second)) << lang << " " << key;
        }
    }
    const auto& tables = ShippedTexts::tables();
    for (const auto& [lang, entries] : tables) {
        for (const auto& [key, text] : entries) {
            const auto* en = tables.at("en").if_contains(key);
            if (!en) continue;
            EXPECT_EQ(placeholders(joined(text)), placeholders(joined(*en))) << lang << " " << std::string(key);
        }
    }
}

// A picture shows the same in every language, so the start screen's pictures carry no words but the game's name, the
// brand "Ostravel" alone, as every language's texts name the game (the Chinese agreement too): a line in one
// language's script under it read as out of place in the others.
TEST(ShippedArt, TheStartScreensPicturesCarryNoWordsButTheGamesName) {
    const auto art = readFile(fs::path(OST_SOURCE_DIR) / "data/art/launcher.json");
    ASSERT_TRUE(art);
    const auto entries = parseJson(*art);
    ASSERT_TRUE(entries && entries->is_array());
    int login = 0;
    for (const auto& entry : entries->as_array()) {
        const auto& o = entry.as_object();
        const std::string path(o.at("path").as_string());
        if (!path.starts_with("assets/login/")) continue;
        ++login;
        if (const auto* label = o.if_contains("label")) {
            EXPECT_EQ(label->as_string(), "Ostravel") << path;
        }
        EXPECT_EQ(o.if_contains("subtitle"), nullptr) << path;
    }
    EXPECT_GE(login, 3);
}

// The ground beneath a screen that sets its own pictures on it (the campaign's castles on a chapter, the levy buttons
// and their bars on the residence's ground) is bare: a tree or a house painted into it stands under a castle or a bar.
TEST(ShippedArt, TheGroundsUnderPlacedPicturesAreBare) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    const std::string grounds[] = {"assets/unpack/bg/stage/chapter/1.jpg", "assets/unpack/bg/stage/chapter/5.jpg",
                                   "assets/unpack/bg/manageAssets.png"};
    for (const auto& ground : grounds) {
        const auto item = std::ranges::find(art, ground, &ArtItem::path);
        ASSERT_NE(item, art.end()) << ground;
        EXPECT_EQ(item->emoji(), "") << ground;
        EXPECT_EQ(item->label(), "") << ground;
    }
}

// A backdrop stands each of its pictures on a plot that reaches a quarter of the square beyond either side of it
// (the painter's own rule): every plot, with that reach, lies inside the picture, so that no pedestal is cut by the
// screen's edge (the new minister's castle touched the right edge of his congratulation).
TEST(ShippedArt, ABackdropsPlotsStandWholeInsideItsPicture) {
    int plotted = 0;
    for (const auto& item : readArt(fs::path(OST_SOURCE_DIR) / "data/art")) {
        if (item.entry.look != "backdrop") continue;
        for (const auto& plot : item.entry.plots) {
            ASSERT_EQ(plot.size(), 4u) << item.path;
            const double side = std::min(plot[2], plot[3]), cx = plot[0] + plot[2] / 2;
            EXPECT_GE(cx - side * 0.75, 0) << item.path << ": a plot reaches beyond the left edge";
            EXPECT_LE(cx + side * 0.75, item.width()) << item.path << ": a plot reaches beyond the right edge";
            ++plotted;
        }
    }
    EXPECT_GE(plotted, 4);
}

// The payment page's method pictures show the same in every language and stand beside the method's name in the
// page's language: they carry a picture and no lettering. They carried the Chinese glyphs 支, 微 and 银.
TEST(ShippedArt, ThePaymentMethodsPicturesCarryNoWords) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    for (const auto* path : {"sdks/image/purchase/1.png", "sdks/image/purchase/2.png", "sdks/image/image/3.png",
                             "sdks/image/purchase/6.png"}) {
        const auto item = std::ranges::find(art, std::string(path), &ArtItem::path);
        ASSERT_NE(item, art.end()) << path;
        EXPECT_EQ(item->label(), "") << path;
        EXPECT_NE(item->emoji(), "") << path;
    }
}

// The toolkit views' sample pictures (the pager's banners, the cards, the input box) show the same in every
// language and are not mirrored back in Arabic: they carry no lettering; the sample writes the banners' names as texts.
TEST(ShippedArt, TheToolkitViewsPicturesCarryNoWords) {
    const auto art = readFile(fs::path(OST_SOURCE_DIR) / "data/art/toolkitViews.json");
    ASSERT_TRUE(art);
    const auto entries = parseJson(*art);
    ASSERT_TRUE(entries && entries->is_array());
    int banners = 0;
    for (const auto& entry : entries->as_array()) {
        const auto& o = entry.as_object();
        const auto* path = o.if_contains("path");
        const std::string name = path ? std::string(path->as_string()) : std::string(o.at("pattern").as_string());
        if (name.find("/banner") != std::string::npos) ++banners;
        EXPECT_FALSE(o.if_contains("label")) << name << " is lettered";
    }
    EXPECT_EQ(banners, 3);
}

// A close button shows a drawn cross on its plate, the same in every language, never the letter "X" lettered on a
// button face; the campaign's attack pop-up and the hub's task panel had the letter.
TEST(ShippedArt, EveryCloseButtonShowsADrawnMarkAndNoLetter) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    int closes = 0;
    for (const auto& item : art) {
        const auto name = fs::path(item.path).filename().string();
        if (!name.starts_with("close")) continue;
        ++closes;
        EXPECT_EQ(item.label(), "") << item.path;
        EXPECT_NE(item.emoji(), "") << item.path;
    }
    EXPECT_GE(closes, 5);
}

// The emoji font draws a few of its pictures with English words in them: the calendars read "July", the squared
// signs "NEW", "FREE", "OK" and so on. A picture shows the same in every language, so our art uses none of them.
TEST(ShippedArt, NoPictureIsAnEmojiThatTheFontDrawsWithEnglishWords) {
    const std::string_view worded[] = {"📅", "📆", "🆕", "🆓", "🆗", "🆙", "🆒", "🆘", "🆖", "🆑", "🆚",
                                       "🔝", "🔜", "🔙", "🔚", "🔛", "🏧", "🚾", "🔤", "🔠", "🔡"};
    int files = 0;
    for (const auto& file : fs::directory_iterator(fs::path(OST_SOURCE_DIR) / "data/art")) {
        if (file.path().extension() != ".json") continue;
        ++files;
        const auto text = readFile(file.path());
        ASSERT_TRUE(text) << file.path();
        for (const auto emoji : worded)
            EXPECT_EQ(text->find(emoji), std::string::npos) << file.path().filename() << " draws " << emoji;
    }
    EXPECT_GE(files, 10);
}

// The player is the emperor: every text that speaks to him calls him "Majesty" (陛下, مولاي, Ваше Величество), never
// "my lord" (大人, سيدي, господин), which is how one speaks to an official. A father-in-law (岳父大人) is still called
// so.
TEST_F(ShippedTexts, EveryTextAddressesThePlayerAsMajesty) {
    const std::regex lord(R"((^|[^a-z])(my |esteemed )?lord[,:;.?!])", std::regex::icase);
    int files = 0;
    // The story's flower girl, who meets him in plain clothes, does not know him: the story is not among these texts.
    for (const char* folder : {"data/texts"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(OST_SOURCE_DIR) / folder)) {
            if (file.path().extension() != ".json") continue;
            ++files;
            auto text = readFile(file.path());
            ASSERT_TRUE(text) << file.path();
            for (std::size_t at = 0; (at = text->find("岳父大人", at)) != std::string::npos;)
                text->replace(at, std::string_view("岳父大人").size(), "岳父");
            for (const std::string_view word : {"大人", "سيدي", "господин"})
                EXPECT_EQ(text->find(word), std::string::npos) << file.path().filename() << " says " << word;
            EXPECT_FALSE(std::regex_search(*text, lord)) << file.path().filename();
        }
    }
    EXPECT_GE(files, 40);
}

// Nor does any text speak of the player as of a third person, the emperor who gives and welcomes ("His Majesty's
// gifts", 陛下赐下薄礼): the stand-in's mail and notices speak to him, as the game's own texts do.
TEST_F(ShippedTexts, NoTextSpeaksOfThePlayerAsOfAnotherRuler) {
    const std::regex third(R"((His|Her) Majesty|陛下(赐|赏))");
    int files = 0;
    for (const char* folder : {"data/texts", "data/files/lang", "tools/standin"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(OST_SOURCE_DIR) / folder)) {
            const auto ext = file.path().extension();
            if (ext != ".json" && ext != ".cpp" && ext != ".hpp") continue;
            ++files;
            const auto text = readFile(file.path());
            ASSERT_TRUE(text) << file.path();
            std::smatch found;
            EXPECT_FALSE(std::regex_search(*text, found, third)) << file.path().filename() << " says " << found.str();
        }
    }
    EXPECT_GE(files, 60);
}

// In Chinese and Arabic each thing has one name on every screen, in the guide and the tables, and on the stand-in's
// scripted lines: the player's ministers are his 门客, never 大臣 beside them, and the endless war is the 无尽战场 that
// its building names, never 无尽征战, and "الحرب التي لا تنتهي" on its map plate as on its board and its items, never
// "الحرب اللانهائية", so that a building, the guide's words and the screens they open name one thing.
TEST_F(ShippedTexts, ChineseAndArabicCallEachThingByOneName) {
    const std::pair<const char*, const char*> names[] = {
        {"门客", "大臣"}, {"无尽战场", "无尽征战"}, {"الحرب التي لا تنتهي", "الحرب اللانهائية"}};
    int files = 0;
    for (const char* folder : {"data/texts", "data/tables", "data/files/lang", "tools/standin"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(OST_SOURCE_DIR) / folder)) {
            const auto extension = file.path().extension();
            if (extension != ".json" && extension != ".cpp") continue;
            ++files;
            const auto text = readFile(file.path());
            ASSERT_TRUE(text) << file.path();
            for (const auto& [name, other] : names)
                EXPECT_EQ(text->find(other), std::string::npos)
                    << file.path().filename() << " says " << other << " where the game says " << name;
        }
    }
    EXPECT_GE(files, 100);
}

/// Whether a name of `language` is a stem with a bare number after it (宝箱3, 经验书1, "Treasure Chest 3",
/// "صندوق الكنز 3"). A number that a word such as "stage" or "Vol." introduces is a label, not a placeholder.
bool isNumberedName(std::string_view language, std::string_view value) {
    const auto digits = value.find_last_not_of("0123456789");
    if (digits == std::string_view::npos || digits + 1 == value.size()) return false;
    if (language == "zh-cn") return static_cast<unsigned char>(value[digits]) >= 0x80;
    if (value[digits] != ' ') return false;
    const auto stem = value.substr(0, digits);
    for (const std::string_view word : {"stage", "Vol.", "المرحلة", "الجزء"})
        if (stem.ends_with(word)) return false;
    return true;
}

// A name reads as a name in every language: none is a stem with a bare number after it (宝箱3, "Treasure Chest 3",
// "صندوق الكنز 3"), and no Chinese description is the placeholder that only says the thing belongs to the court.
TEST_F(ShippedTexts, NamesAndDescriptionsReadFinished) {
    EXPECT_TRUE(isNumberedName("zh-cn", "宝箱3"));
    EXPECT_FALSE(isNumberedName("zh-cn", "野鸭·第1关"));
    EXPECT_TRUE(isNumberedName("en", "Treasure Chest 3"));
    EXPECT_FALSE(isNumberedName("en", "Wild Duck, stage 3"));
    EXPECT_TRUE(isNumberedName("ar", "صندوق الكنز 3"));
    EXPECT_FALSE(isNumberedName("ar", "فن الحرب، الجزء 3"));
    const auto& interface = ShippedTexts::interface();
    const auto& tables = ShippedTexts::tables();
    for (const char* language : {"zh-cn", "en", "ar"}) {
        SCOPED_TRACE(language);
        std::vector<std::pair<std::string, std::string>> texts(interface.at(language).begin(),
                                                               interface.at(language).end());
        for (const auto& [key, value] : tables.at(language))
            if (value.is_string()) texts.emplace_back(std::string(key), std::string(value.get_string()));
        int names = 0;
        for (const auto& [key, value] : texts) {
            EXPECT_EQ(value.find("宫廷之物"), std::string::npos) << key;
            if (!key.ends_with("_Name")) continue;
            ++names;
            EXPECT_FALSE(isNumberedName(language, value)) << key << " = " << value;
        }
        EXPECT_GE(names, 300);
    }
}

// Every kind of item in the item table says what it is in its own words, in every language: no two kinds share one
// description, and none is the placeholder that only says the thing is of use at court.
TEST_F(ShippedTexts, EveryKindOfItemHasItsOwnDescription) {
    const auto rows = tableRows("TcItem");
    ASSERT_GE(rows.size(), 200u);
    const std::map<std::string, std::string> placeholders = {{"zh-cn", "宫中常用之物，各有妙用。"},
                                                             {"en", "A useful item of the court."},
                                                             {"ar", "غرض نافع من أغراض البلاط."}};
    for (const auto& [language, placeholder] : placeholders) {
        SCOPED_TRACE(language);
        std::map<std::string, std::string> kindOf;  // description -> the first item that says it
        for (const auto& row : rows) {
            const auto& key = row.as_object().at("Describe").as_string();
            const auto id = std::string(row.as_object().at("Name").as_string());
            ASSERT_TRUE(tables().at(language).contains(key)) << key;
            const std::string text = tableText(language, row, "Describe");
            EXPECT_NE(text, placeholder) << key;
            const auto [first, fresh] = kindOf.emplace(text, id);
            EXPECT_TRUE(fresh) << key << " says what " << first->second << " says: " << text;
        }
    }
}

/// `text` in lower case, as far as ASCII goes.
std::string asciiLower(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A visit that meets one of the city's people says whom and in what office: "陛下遇见了#post##name#。". For every
// person of the visits table, in every language, the name is the person's own and the post the office, so that
// neither holds the other and the line never says the office twice (茶客老茶客).
TEST_F(ShippedTexts, AVisitNamesThePersonMetAndTheirPostOnce) {
    const auto rows = tableRows("TcVisitPeople");
    ASSERT_EQ(rows.size(), 15u);
    const std::map<std::string, std::string> first = {{"zh-cn", "陛下遇见了老茶客王老伯。"},
                                                      {"en", "You met Old Wang, the old tea drinker."},
                                                      {"ar", "التقيت العم وانغ، شيخ الشاي."}};
    for (const auto& [language, expected] : first) {
        SCOPED_TRACE(language);
        for (const auto& row : rows) {
            const auto name = tableText(language, row, "Name"), post = tableText(language, row, "Post");
            auto line = interface().at(language).at("FindScene_Txt_MetPerson");
            line.replace(line.find("#name#"), 6, name);
            line.replace(line.find("#post#"), 6, post);
            const auto id = row.as_object().at("Id").as_int64();
            if (id == 1) {
                EXPECT_EQ(line, expected);
            }
            EXPECT_FALSE(name.empty() || post.empty()) << id;
            EXPECT_EQ(asciiLower(name).find(asciiLower(post)), std::string::npos) << id << ": " << line;
            EXPECT_EQ(asciiLower(post).find(asciiLower(name)), std::string::npos) << id << ": " << line;
        }
    }
}

// A minister is called by one name on every screen: the short name that the cards, portraits and the rank-up line
// show is the name that his detail page and his unlock show give, in every language.
TEST_F(ShippedTexts, EachMinisterHasOneNameOnEveryScreen) {
    const auto rows = tableRows("TcCounsellor");
    ASSERT_GE(rows.size(), 50u);
    for (const char* language : {"zh-cn", "en", "ar"}) {
        SCOPED_TRACE(language);
        std::set<std::string> names;
        for (const auto& row : rows) {
            const auto name = tableText(language, row, "Name");
            EXPECT_EQ(tableText(language, row, "ShortName"), name) << row.as_object().at("CounsellorId").as_int64();
            EXPECT_TRUE(names.insert(name).second) << name << " names two ministers";
        }
    }
}

// The item that restores affairs is called by its item-table name wherever the affairs panel and the guide speak of
// it, in every language, so that the panel's line and the item pop-up that its Use button opens name one thing.
TEST_F(ShippedTexts, TheAffairsItemHasOneNameOnEveryScreen) {
    const auto rows = tableRows("TcItem");
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const json::value& r) { return r.as_object().at("Id").as_int64() == 509; });
    ASSERT_NE(row, rows.end());
    for (const char* language : {"zh-cn", "en", "ar"}) {
        SCOPED_TRACE(language);
        const auto name = tableText(language, *row, "Name");
        ASSERT_NE(name, "Item_509_Name");
        for (const char* key :
             {"GovernmentScene_GovernmentScene_ItemDescription", "GovernmentScene_GovernmentScene_Txt_TipUse"})
            EXPECT_NE(interface().at(language).at(key).find(name), std::string::npos)
                << key << ": " << interface().at(language).at(key);
    }
}

// The relic hunt sends ministers, and calls them so on every tab and line, as the poster and the envoys tab do.
TEST_F(ShippedTexts, TheRelicHuntCallsItsMinistersByOneName) {
    const std::pair<const char*, const char*> other[] = {{"en", "ounsellor"}, {"zh-cn", "谋士"}, {"ar", "مستشار"}};
    for (const auto& [language, word] : other) {
        SCOPED_TRACE(language);
        int seen = 0;
        for (const auto& [key, text] : interface().at(language)) {
            if (!key.starts_with("ExploreMysteryScene_")) continue;
            ++seen;
            EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << text;
        }
        EXPECT_GT(seen, 20);
    }
}

// The yields pop-up of the levies names the shops, fields and barracks as the residence's guide line does, in every
// language, so that a player meets one name for each.
TEST_F(ShippedTexts, TheLevyYieldsNameTheBuildingsAsTheGuideDoes) {
    const auto lower = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return t;
    };
    for (const char* language : {"zh-cn", "en", "ar"}) {
        SCOPED_TRACE(language);
        const auto& texts = interface().at(language);
        const auto guide = lower(texts.at("HomeScene_ManageAssetsDialog_Text_Guide1"));
        for (const char* key : {"HomeScene_ManageAssetsDialog_Title_Business",
                                "HomeScene_ManageAssetsDialog_Title_Farm", "HomeScene_ManageAssetsDialog_Title_Army"})
            EXPECT_NE(guide.find(lower(texts.at(key))), std::string::npos) << key << ": " << texts.at(key);
    }
}

// Each book has a title of its own, as a writer would give it, not a series name with a volume number: no title of
// the book table holds a digit or a Chinese numeral after 卷, and no two books share a title, in any language.
TEST_F(ShippedTexts, EachBookHasATitleOfItsOwn) {
    const auto rows = tableRows("TcTalent");
    ASSERT_EQ(rows.size(), 80u);
    for (const char* language : {"zh-cn", "en", "ar"}) {
        SCOPED_TRACE(language);
        std::set<std::string> titles;
        for (const auto& row : rows) {
            const auto title = tableText(language, row, "Name");
            const auto id = row.as_object().at("Id").as_int64();
            EXPECT_EQ(title.find_first_of("0123456789"), std::string::npos) << id << ": " << title;
            EXPECT_EQ(title.find("卷"), std::string::npos) << id << ": " << title;
            EXPECT_NE(title, std::string(row.as_object().at("Name").as_string())) << id << " has no text";
            EXPECT_TRUE(titles.insert(title).second) << title << " names two books";
        }
    }
}

// The player may be a queen: no Arabic line calls the player "the King" (يا جلالة الملك), in the texts or the story;
// the court says "مولاي", as the other texts do.
TEST_F(ShippedTexts, NoArabicLineCallsThePlayerTheKing) {
    int files = 0;
    for (const char* path : {"data/texts/ar", "data/files/lang/story/ar.json"}) {
        const fs::path at = fs::path(OST_SOURCE_DIR) / path;
        std::vector<fs::path> found;
        if (fs::is_directory(at))
            for (const auto& file : fs::recursive_directory_iterator(at)) found.push_back(file.path());
        else
            found.push_back(at);
        for (const auto& file : found) {
            if (file.extension() != ".json") continue;
            ++files;
            const auto text = readFile(file);
            ASSERT_TRUE(text) << file;
            EXPECT_EQ(text->find("يا جلالة الملك"), std::string::npos) << file.filename();
        }
    }
    EXPECT_GE(files, 20);
}

// The bare word "قاتل" reads as "fought" or "fight!" but also as "killer": the battle screens' marks and buttons
// ("Has fought", "Fight") and every other Arabic text say it in words that read one way (خاض القتال, النزال).
TEST_F(ShippedTexts, NoArabicTextSaysFoughtInAWordThatAlsoReadsKiller) {
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::string word;
        for (const std::string_view ch : utf8Chars(text)) {
            const bool apart =
                ch.size() == 1 ? !std::isalnum(static_cast<unsigned char>(ch[0]))
                               : ch == "\u060C" || ch == "\u061B" || ch == "\u061F" || ch == "\u00AB" || ch == "\u00BB";
            if (!apart) word += ch;
            if (apart && !word.empty()) out.push_back(std::exchange(word, {}));
        }
        if (!word.empty()) out.push_back(word);
        return out;
    };
    ASSERT_EQ(words("قاتل، الزعيم"), (std::vector<std::string>{"قاتل", "الزعيم"}));
    int texts = 0;
    const auto check = [&](const std::string& key, const std::string& text) {
        ++texts;
        for (const auto& w : words(text)) EXPECT_NE(w, "قاتل") << key << ": " << text;
    };
    for (const auto& [key, text] : interface().at("ar")) check(key, text);
    for (const auto& [key, text] : tables().at("ar"))
        if (text.is_string()) check(key, std::string(text.as_string()));
    EXPECT_GT(texts, 1000);
}

// Role creation shows the five faces of the players' heads and, for face n, the figure with head skin "tou" 6 - n: the
// face picked is the face the figure wears.
TEST(ShippedArt, EachPlayersFaceIsTheFaceOfItsFigure) {
    const auto art = readFile(fs::path(OST_SOURCE_DIR) / "data/art/gameUiIcons.json");
    ASSERT_TRUE(art);
    const auto entries = parseJson(*art);
    ASSERT_TRUE(entries && entries->is_array());
    const json::array* faces = nullptr;
    for (const auto& entry : entries->as_array())
        if (const auto* p = entry.as_object().if_contains("pattern");
            p && p->as_string() == "assets/unpack/character/user/head/{1..5}.png")
            faces = &entry.as_object().at("emoji").as_array();
    ASSERT_NE(faces, nullptr);
    ASSERT_EQ(faces->size(), 5u);
    for (std::size_t n = 1; n <= 5; ++n)
        EXPECT_EQ(std::string((*faces)[n - 1].as_string()), skinFaces()[5 - n]) << "face " << n;
}

// A minister wears one face on every screen: his card and portraits show the pictures of his row's picture id, his
// own screen the figure named by his id, and both are drawn from the same face in the same colour. Kas's figure was
// the grey-haired face of another minister while his card showed a bald old man, a face the player may choose.
TEST_F(ShippedTexts, EachMinisterWearsOneFaceOnHisCardHisPortraitAndHisFigure) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    auto look = [&](const std::string& path) {
        const auto item = std::ranges::find(art, path, &ArtItem::path);
        EXPECT_NE(item, art.end()) << path;
        return item == art.end() ? std::string() : item->emoji() + " " + item->entry.color;
    };
    const auto rows = tableRows("TcCounsellor");
    ASSERT_GE(rows.size(), 30u);
    for (const auto& row : rows) {
        const auto id = row.as_object().at("CounsellorId").to_number<std::int64_t>();
        const auto picture = std::to_string(row.as_object().at("ImgId").to_number<std::int64_t>());
        const std::string card = look("assets/unpack/character/servant/head/" + picture + ".png");
        SCOPED_TRACE("minister " + std::to_string(id));
        ASSERT_FALSE(card.empty());
        EXPECT_EQ(look("assets/unpack/character/servant/half/" + picture + ".png"), card);
        EXPECT_EQ(look("configs/skeleton/minister_" + std::to_string(id) + ".json"), card);
    }
}

// The role is always a man (its sex is always 1): each of the five heads is a man's face, and no two are alike. The
// start screen's figure wears one of them ("tou2"), so it is a man's face too.
TEST(ShippedArt, ThePlayersFacesAreFiveDistinctMen) {
    const auto& faces = skinFaces();
    ASSERT_EQ(faces.size(), 5u);
    for (const auto& face : faces) {
        SCOPED_TRACE(face);
        for (const char* woman : {"👩", "♀", "👸", "👵", "👧", "💃", "👰", "🧕"})
            EXPECT_EQ(face.find(woman), std::string::npos);
        EXPECT_EQ(std::count(faces.begin(), faces.end(), face), 1);
    }
}

// Backdrops that screens stand figures on, at places of their own: a backdrop that paints its own pictures on plots
// would stand a figure in them. The boss intro slides the boss's picture and the player's figure onto its backdrop;
// role creation, the residence, the levy view and the court card stand their figures and plates on theirs.
TEST(ShippedArt, BackdropsUnderPlacedFiguresPaintNoPicturesOfTheirOwn) {
    const std::pair<const char*, const char*> backdrops[] = {
        {"data/art/chapter.json", "assets/unpack/bg/stage/11.jpg"},
        {"data/art/gameUiBoards.json", "assets/unpack/bg/bg256.jpg"},
    };
    for (const auto& [file, path] : backdrops) {
        SCOPED_TRACE(path);
        const auto art = readFile(fs::path(OST_SOURCE_DIR) / file);
        ASSERT_TRUE(art);
        const auto entries = parseJson(*art);
        ASSERT_TRUE(entries && entries->is_array());
        const json::object* backdrop = nullptr;
        for (const auto& entry : entries->as_array())
            if (const auto* p = entry.as_object().if_contains("path"); p && p->as_string() == path)
                backdrop = &entry.as_object();
        ASSERT_NE(backdrop, nullptr);
        const auto* emoji = backdrop->if_contains("emoji");
        EXPECT_TRUE(!emoji || (emoji->is_array() && emoji->as_array().empty()) ||
                    (emoji->is_string() && emoji->as_string().empty()));
    }
}

// In a right-to-left line a label stands before its number only when the label is written in that language: an
// English label there reads "202 Politics:".
TEST_F(ShippedTexts, ArabicHasTheLabelsThatStandBeforeNumbers) {
    const auto& interface = ShippedTexts::interface();
    const auto& arabic = interface.at("ar");
    const auto& english = interface.at("en");
    for (const char* key :
         {"Public_Force_With_Comma", "Public_Intelligence_With_Comma", "Public_Politic_WithComma",
          "Public_Charm_With_Comma", "Public_Force", "Public_Intelligence", "Public_Politic", "Public_Charm"}) {
        ASSERT_TRUE(arabic.contains(key)) << key;
        EXPECT_NE(arabic.at(key), english.at(key)) << key;
    }
}

// A highlighted part of a guide's line ("&...&") is laid out as a piece of its own, and in a language written with
// spaces every piece ends in one: punctuation right after the highlight then stands apart from it ("armies ,"), and a
// piece of signs alone (": ") has no direction of its own, so that in Arabic the colon crossed to the next word.
TEST_F(ShippedTexts, NoPunctuationFollowsAHighlightInALanguageWrittenWithSpaces) {
    const auto& interface = ShippedTexts::interface();
    const std::regex stuck("&[^&]+&(,|\\.|:|;|!|\\?|\u060C|\u061B|\u061F)");
    int highlighted = 0;
    for (const auto& [lang, texts] : interface) {
        if (lang == "zh-cn" || lang == "zh-tw" || lang == "th" || lang == "ja") continue;  // a character at a time
        for (const auto& [key, value] : texts) {
            const std::string text = value;
            if (text.find('&') == std::string::npos) continue;
            ++highlighted;
            EXPECT_FALSE(std::regex_search(text, stuck)) << lang << " " << key << ": " << text;
        }
    }
    EXPECT_GT(highlighted, 20);
}

/// Whether `text` holds a letter of the Arabic block, a strong right-to-left character.
bool hasArabicLetter(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0xD8 || lead == 0xD9 || lead == 0xDA || lead == 0xDB) return true;  // U+0600 to U+06FF
    }
    return false;
}

TEST_F(ShippedTexts, InArabicTwoDatesStandApartByAWordSoThatTheyReadFromRightToLeft) {
    // Two dates joined by a bare hyphen make one left-to-right run, whose start date then stands on the left.
    EXPECT_FALSE(hasArabicLetter("-"));
    const auto& interface = ShippedTexts::interface();
    int ranges = 0;
    for (const auto& [key, value] : interface.at("ar")) {
        const std::string text = value;
        const auto from = text.find("#startDate#"), to = text.find("#endDate#");
        if (from == std::string::npos || to == std::string::npos) continue;
        ++ranges;
        ASSERT_LT(from, to) << key;
        const auto between = text.substr(from + 11, to - from - 11);
        EXPECT_TRUE(hasArabicLetter(between)) << key << ": " << text;
    }
    EXPECT_GT(ranges, 0);
}

TEST_F(ShippedTexts, ArabicNamesAndDescribesEveryItem) {
    const auto& tc = tables();
    const auto& arabic = tc.at("ar");
    const auto& english = tc.at("en");
    const std::regex itemText("Item_[0-9]+_(Name|Describe|Output)");
    int items = 0;
    for (const auto& [key, value] : english) {
        if (!std::regex_match(std::string(key), itemText)) continue;
        ++items;
        ASSERT_TRUE(arabic.contains(key)) << key;
        const auto& ar = arabic.at(key);
        ASSERT_TRUE(ar.is_string()) << key;
        EXPECT_TRUE(hasArabicLetter(ar.get_string())) << key << ": " << ar.get_string();
    }
    EXPECT_GT(items, 500);
}

/// The keys of `folder`'s side-by-side files (feature -> keys in the file's order) that have no Arabic text, neither
/// beside them nor in any file of `folder`/ar.
std::map<std::string, std::vector<std::string>> keysWithoutArabic(const fs::path& folder) {
    std::set<std::string> arabic;
    for (const auto& file : fs::directory_iterator(folder / "ar")) {
        const auto texts = json::parse(readFile(file.path()).value_or("{}"));
        for (const auto& [key, text] : texts.as_object()) arabic.insert(std::string(key));
    }
    std::map<std::string, std::vector<std::string>> missing;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") continue;
        const auto entries = json::parse(readFile(file.path()).value_or("{}"));
        for (const auto& [key, texts] : entries.as_object())
            if (!texts.as_object().contains("ar") && !arabic.contains(std::string(key)))
                missing[file.path().stem().string()].push_back(std::string(key));
    }
    return missing;
}

// Every interface and table text is written in Arabic: an Arabic player never reads English on the road.
TEST_F(ShippedTexts, ArabicHasEveryDictionaryAndTableText) {
    const fs::path texts = fs::path(OST_SOURCE_DIR) / "data/texts";
    for (const auto& folder : {texts, texts / kTableTextsFolder}) {
        for (const auto& [feature, keys] : keysWithoutArabic(folder)) {
            std::string list;
            for (const auto& key : keys) list += "\n  " + key;
            ADD_FAILURE() << fs::relative(folder, texts.parent_path()).string() << "/" << feature
                          << ".json: " << keys.size() << " keys without Arabic:" << list;
        }
    }
}

TEST_F(ShippedTexts, TheArabicStoryTellsEveryLineOfTheFullSetWithItsPlaceholders) {
    // Without its own story texts Arabic reads the story of the fallback language.
    const fs::path story = fs::path(OST_SOURCE_DIR) / "data/files/lang/story";
    const auto full = json::parse(readFile(story / "zh-cn.json").value_or("{}")).as_object();
    const auto arabic = json::parse(readFile(story / "ar.json").value_or("{}")).as_object();
    const std::regex placeholder("#[A-Za-z0-9_]+#");
    auto placeholders = [&](std::string_view text) {
        std::multiset<std::string> out;
        const std::string t(text);
        for (auto it = std::sregex_iterator(t.begin(), t.end(), placeholder); it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    };
    EXPECT_EQ(arabic.size(), full.size());
    for (const auto& [key, value] : full) {
        ASSERT_TRUE(arabic.contains(key)) << key;
        const auto line = arabic.at(key).as_string();
        EXPECT_TRUE(hasArabicLetter(line)) << key << ": " << line;
        EXPECT_EQ(placeholders(line), placeholders(value.as_string())) << key;
    }
}

// The first boss is one man: the guide's scripted boss, the story's speaker who taunts the player before the duel and
// the boss of the campaign's first chapter carry one name in each language.
TEST_F(ShippedTexts, TheFirstBossHasOneNameInTheGuideTheStoryAndTheCampaign) {
    const auto& interface = ShippedTexts::interface();
    const auto& tables = ShippedTexts::tables();
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        const auto story =
            json::parse(readFile(fs::path(OST_SOURCE_DIR) / "data/files/lang/story" / (std::string(lang) + ".json"))
                            .value_or("{}"));
        const auto* speaker = story.as_object().if_contains("Story_8_Role");
        ASSERT_TRUE(speaker && speaker->is_string());
        const auto& guide = interface.at(lang);
        ASSERT_TRUE(guide.contains("Modules_StageMod_GuideData_BossName"));
        const auto* chapter = tables.at(lang).if_contains("Chapter_001_BossName");
        ASSERT_TRUE(chapter && chapter->is_string());
        const std::string name(speaker->get_string());
        EXPECT_EQ(guide.at("Modules_StageMod_GuideData_BossName"), name) << "the guide's boss";
        EXPECT_EQ(std::string(chapter->get_string()), name) << "chapter 1's boss";
        const auto* second = story.as_object().if_contains("Story_13_Role");
        ASSERT_TRUE(second && second->is_string());
        EXPECT_EQ(std::string(second->get_string()), name) << "his second interlude";
        // His name is no word of the sentence: "زعيم اللصوص هو" read "the bandit leader is he".
        std::istringstream words(name);
        for (std::string word; words >> word;)
            for (const char* pronoun : {"هو", "هي", "هم", "هن", "أنا", "أنت", "نحن"}) EXPECT_NE(word, pronoun) << name;
    }
}

// The first boss is one man to the eye as well: the guide's scripted boss is picture 3, his lines in the guide's
// interludes and chapter 1's section interludes name the pictures that speak, and chapter 1's row names the picture
// of the campaign's intro and duel. Each of these pictures, and the duel's head of each, shows one face, and the
// bosses of chapters 2 to 5 show faces of their own. The guide's boss was a ninja and chapter 1's a red demon; now he
// is a bandit chief everywhere: a bearded man with a blade, and no ninja.
TEST_F(ShippedTexts, TheFirstBossHasOneFaceInTheGuideTheStoryAndTheCampaign) {
    constexpr std::int64_t kGuideBossPicture = 3;
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    auto look = [&](std::int64_t picture) {
        const std::string path = "assets/unpack/character/stage/boss/" + std::to_string(picture) + ".png";
        const auto item = std::ranges::find(art, path, &ArtItem::path);
        EXPECT_NE(item, art.end()) << path;
        return item == art.end() ? std::string() : item->emoji() + " " + item->entry.badge + " " + item->entry.color;
    };
    const auto sheet = std::ranges::find(art, "assets/pack/effect/stage.png", &ArtItem::path);
    ASSERT_NE(sheet, art.end());
    auto head = [&](std::int64_t picture) {
        const auto& names = sheet->entry.frameNames;
        const auto at = std::ranges::find(names, "boss_head_" + std::to_string(picture));
        EXPECT_NE(at, names.end()) << "boss_head_" << picture;
        const auto& faces = sheet->entry.emoji.as_array();
        const auto slot = std::size_t(at - names.begin());
        return at == names.end() || slot >= faces.size() ? std::string() : std::string(faces[slot].as_string());
    };
    auto chapterPicture = [&](std::int64_t chapter) {
        for (const auto& row : tableRows("TcChapterCfg"))
            if (row.as_object().at("ChapterId").to_number<std::int64_t>() == chapter)
                return row.as_object().at("BossImgId").to_number<std::int64_t>();
        ADD_FAILURE() << "no chapter " << chapter;
        return std::int64_t{0};
    };
    // The pictures that speak in the given entries of an interlude table (role type 4, a stage boss).
    auto speakers = [&](const std::string& table, std::initializer_list<std::size_t> entries) {
        std::set<std::int64_t> ids;
        const auto rows = tableRows(table);
        for (const auto entry : entries) {
            if (entry > rows.size()) {
                ADD_FAILURE() << table << " has no entry " << entry;
                continue;
            }
            for (const auto& line : rows[entry - 1].as_object().at("dialog").as_array())
                if (const auto* type = line.as_object().if_contains("roleType"); type && type->to_number<int>() == 4)
                    ids.insert(line.as_object().at("id").to_number<std::int64_t>());
        }
        return ids;
    };
    const auto guideSpeakers = speakers("TcStoryInterlude", {4, 5});
    const auto chapterSpeakers = speakers("TcSectionInterlude", {1, 2, 3, 4, 5, 6});
    ASSERT_FALSE(guideSpeakers.empty());
    ASSERT_FALSE(chapterSpeakers.empty());
    const std::string face = look(kGuideBossPicture);
    const std::string headFace = head(kGuideBossPicture);
    ASSERT_FALSE(face.empty());
    const std::string ninja = "\U0001F977", blade = "\U0001F5E1";
    EXPECT_EQ(face.find(ninja), std::string::npos) << face;
    EXPECT_EQ(headFace.find(ninja), std::string::npos) << headFace;
    EXPECT_NE(face.find(blade), std::string::npos) << "the bandit chief carries a blade: " << face;
    for (const auto id : guideSpeakers) EXPECT_EQ(look(id), face) << "the guide's interlude, picture " << id;
    for (const auto id : chapterSpeakers) EXPECT_EQ(look(id), face) << "chapter 1's interlude, picture " << id;
    EXPECT_EQ(look(chapterPicture(1)), face) << "chapter 1's intro";
    EXPECT_EQ(head(chapterPicture(1)), headFace) << "chapter 1's duel";
    for (std::int64_t chapter = 2; chapter <= 5; ++chapter) {
        EXPECT_NE(look(chapterPicture(chapter)), face) << "chapter " << chapter << "'s boss";
        EXPECT_NE(head(chapterPicture(chapter)), headFace) << "chapter " << chapter << "'s boss";
    }
}

// The settings' two volumes read apart in every language: the first sets the music and the sound effects, the second
// the figures' voices, and neither label holds the other or a word of it. In Arabic they were "الموسيقى والأصوات"
// and "الأصوات", "sounds" in both.
TEST_F(ShippedTexts, TheTwoVolumesSayMusicAndEffectsAndVoicesApart) {
    const auto words = [](const std::string& text) {
        std::set<std::string> out;
        std::istringstream in(text);
        for (std::string w; in >> w;) out.insert(w);
        return out;
    };
    for (const auto* lang : {"en", "zh-cn", "ar", "ru"}) {
        SCOPED_TRACE(lang);
        const auto& texts = interface().at(lang);
        ASSERT_TRUE(texts.contains("SettingScene_Txt_Music") && texts.contains("SettingScene_Txt_Voice"));
        const std::string music = texts.at("SettingScene_Txt_Music"), voice = texts.at("SettingScene_Txt_Voice");
        EXPECT_EQ(music.find(voice), std::string::npos) << music << " / " << voice;
        EXPECT_EQ(voice.find(music), std::string::npos) << music << " / " << voice;
        const auto a = words(music), b = words(voice);
        for (const auto& w : a) EXPECT_FALSE(b.contains(w)) << "both say " << w;
    }
}

// The court's speakers in the story scripts wear faces of their own: none wears a face that the player can choose
// for his figure, and no two of them look alike. The first minister was drawn with the player's bearded face and red
// robe, and the chancellor with the player's old face.
TEST_F(ShippedTexts, TheStorysSpeakersWearNoFaceThePlayerCanChoose) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    const std::set<std::string> playerFaces(skinFaces().begin(), skinFaces().end());
    std::map<std::string, std::string> speakers;  // the figure's skeleton, by the speaker it stands for
    forEachScriptLine([&](const json::object& o) {
        const auto type = o.at("roleType").to_number<int>();
        if (type != 1 && type != 3) return;  // a minister or a story figure
        const auto id = std::to_string(o.at("id").to_number<std::int64_t>());
        speakers[(type == 1 ? "minister " : "story figure ") + id] =
            "configs/skeleton/" + std::string(type == 1 ? "minister_" : "npc_story_") + id + ".json";
    });
    ASSERT_GE(speakers.size(), 8u);
    std::map<std::string, std::string> looks;  // the speaker, by his face and robe
    for (const auto& [who, path] : speakers) {
        const auto item = std::ranges::find(art, path, &ArtItem::path);
        ASSERT_NE(item, art.end()) << who;
        EXPECT_FALSE(playerFaces.contains(item->emoji())) << who << " wears the player's face " << item->emoji();
        const auto [other, fresh] = looks.emplace(item->emoji() + " " + item->entry.color, who);
        EXPECT_TRUE(fresh) << who << " looks like " << other->second;
    }
}

// A speaker who calls himself "老臣" (an old servant of the throne) wears an old face, and a minister shows that one
// face on every picture of him: the court's head and half portraits and the story's full figure.
TEST_F(ShippedTexts, AnOldServantOfTheThroneWearsAnOldFaceOnEveryPicture) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    const std::set<std::string> oldFaces{"🧓", "👴", "👵", "👨‍🦳", "👩‍🦳", "🧑‍🦳"};
    const auto zh =
        json::parse(readFile(fs::path(OST_SOURCE_DIR) / "data/files/lang/story/zh-cn.json").value_or("")).as_object();
    std::set<std::pair<int, std::int64_t>> oldServants;  // {roleType, id}
    forEachScriptLine([&](const json::object& o) {
        const auto type = o.at("roleType").to_number<int>();
        const auto* txt = zh.if_contains(std::string(o.at("txt").as_string()));
        if ((type == 1 || type == 3) && txt && std::string(txt->as_string()).find("老臣") != std::string::npos)
            oldServants.insert({type, o.at("id").to_number<std::int64_t>()});
    });
    ASSERT_TRUE(oldServants.contains({1, 1})) << "the first minister leads the player round the capital";
    auto faceOf = [&](const std::string& path) {
        const auto item = std::ranges::find(art, path, &ArtItem::path);
        return item == art.end() ? std::string("none") : item->emoji();
    };
    for (const auto& [type, id] : oldServants) {
        const auto n = std::to_string(id);
        const auto figure =
            faceOf("configs/skeleton/" + std::string(type == 1 ? "minister_" : "npc_story_") + n + ".json");
        EXPECT_TRUE(oldFaces.contains(figure))
            << (type == 1 ? "minister " : "story figure ") << n << " says 老臣 in " << figure;
        if (type != 1) continue;
        for (const auto* kind : {"head", "half"})
            EXPECT_EQ(faceOf("assets/unpack/character/servant/" + std::string(kind) + "/" + n + ".png"), figure)
                << "minister " << n << "'s " << kind << " portrait";
    }
}

// One person, one name, one face: a story speaker who always wears one minister's portrait is that minister, and the
// story names him as the court does, in each language. A name key that several ministers speak under is a title and
// left aside.
TEST_F(ShippedTexts, AStorySpeakerInAMinistersPortraitBearsThatMinistersName) {
    std::map<std::string, std::set<std::int64_t>> portraits;  // the ministers' portraits, by the speaker's name key
    for (const auto* table :
         {"TcStoryInterlude", "TcOtherInterlude", "TcSectionInterlude", "TcHaremPlot", "TcVisitPlot"})
        for (const auto& entry : tableRows(table))
            for (const auto& line : entry.as_object().at("dialog").as_array()) {
                const auto& o = line.as_object();
                if (o.at("roleType").to_number<int>() == 1)
                    portraits[std::string(o.at("name").as_string())].insert(o.at("id").to_number<std::int64_t>());
            }
    int ministers = 0;
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        const auto story = json::parse(
            readFile(fs::path(OST_SOURCE_DIR) / "data/files/lang/story" / (std::string(lang) + ".json")).value_or(""));
        for (const auto& [key, ids] : portraits) {
            if (ids.size() != 1) continue;
            ++ministers;
            char minister[32];
            std::snprintf(minister, sizeof minister, "Counsellor_%03lld_Name", static_cast<long long>(*ids.begin()));
            const auto& named = tables().at(lang).at(minister).as_string();
            EXPECT_EQ(story.as_object().at(key).as_string(), named) << lang << ": " << key << " speaks as " << minister;
        }
    }
    EXPECT_GE(ministers, 3 * 4);
}

// Role creation stands every likeness in the clothes of the sixth set, whatever the level, and the new role then
// meets the story and the map in the clothes of levels 1 to 5: both robes are one colour, so that the likeness the
// player chose is the figure he sees next. The founding figure was drawn in a grey robe and the new role in a red one.
TEST_F(ShippedTexts, TheFoundingFigureWearsTheNewRolesRobe) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    const auto founding = std::ranges::find(art, std::string("configs/skeleton/role_6.json"), &ArtItem::path);
    const auto first = std::ranges::find(art, std::string("configs/skeleton/role_1.json"), &ArtItem::path);
    ASSERT_NE(founding, art.end());
    ASSERT_NE(first, art.end());
    EXPECT_EQ(founding->entry.color, first->entry.color);
}

// The attribute items that a minister's Items page lists raise the attribute of their icon, and their names say which,
// as the attribute's label does; the court's commendations (101 to 108), which no page uses, name no attribute. The
// attribute items were named as experience books and gems, and the commendations as attribute scrolls.
TEST_F(ShippedTexts, AttributeItemsNameTheirAttributeAndNoOtherItemClaimsOne) {
    const std::pair<std::vector<int>, const char*> byIcon[] = {{{201, 206, 211, 216}, "Public_Force"},
                                                               {{202, 207, 212, 217}, "Public_Intelligence"},
                                                               {{203, 208, 213, 218}, "Public_Politic"},
                                                               {{204, 209, 214, 219}, "Public_Charm"}};
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        const auto& labels = interface().at(lang);
        const auto& texts = tables().at(lang);
        auto name = [&](int item) {
            const auto key = "Item_" + std::to_string(item) + "_Name";
            EXPECT_TRUE(texts.contains(key)) << key;
            return texts.contains(key) ? std::string(texts.at(key).as_string()) : std::string();
        };
        for (const auto& [items, label] : byIcon) {
            ASSERT_TRUE(labels.contains(label));
            for (const int item : items)
                EXPECT_NE(name(item).find(labels.at(label)), std::string::npos) << item << ": " << name(item);
        }
        for (int item = 101; item <= 108; ++item)
            for (const auto& [items, label] : byIcon)
                EXPECT_EQ(name(item).find(labels.at(label)), std::string::npos) << item << ": " << name(item);
    }
}

// The minister lesson's words name each attribute as the attribute's label does, in every complete language: the
// guide said "Wit" and "Rule" where the screen read Intelligence and Politics.
TEST_F(ShippedTexts, TheMinisterLessonNamesEachAttributeAsItsLabel) {
    const auto& interface = ShippedTexts::interface();
    const std::pair<const char*, const char*> steps[] = {
        {"MinisterScene_MinisterInfo_Text_Guide1", "Public_Force"},
        {"MinisterScene_MinisterInfo_Text_Guide2", "Public_Intelligence"},
        {"MinisterScene_MinisterInfo_Text_Guide3", "Public_Politic"},
        {"MinisterScene_MinisterInfo_Text_Guide4", "Public_Charm"}};
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        const auto& texts = interface.at(lang);
        for (const auto& [step, label] : steps) {
            SCOPED_TRACE(std::string(lang) + " " + step);
            ASSERT_TRUE(texts.contains(step) && texts.contains(label));
            EXPECT_NE(texts.at(step).find("&" + texts.at(label) + "&"), std::string::npos) << texts.at(step);
        }
    }
}

// The store's packs are named as tiers of their kind ("Fine Starter Pack"), each name its own: a pack numbered like a
// copy ("Starter Pack 3") reads unfinished.
TEST_F(ShippedTexts, EveryStorePackHasANameOfItsOwn) {
    const auto& tables = ShippedTexts::tables();
    const std::regex pack("Gift_[0-9]+_Name");
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        std::set<std::string> names;
        int packs = 0;
        for (const auto& [key, value] : tables.at(lang)) {
            if (!std::regex_match(std::string(key), pack) || !value.is_string()) continue;
            ++packs;
            const std::string name(value.get_string());
            EXPECT_FALSE(!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) << key << ": " << name;
            EXPECT_TRUE(names.insert(name).second) << key << " repeats " << name;
        }
        EXPECT_GE(packs, 20);
    }
}

TEST_F(PaintFolder, TablesAndNameTablesAreCopiedAsWritten) {
    const std::string table = "[\n{\"Id\": 1, \"Name\": \"Tc_A\"},\n{\"Id\": 2, \"Name\": \"Tc_B\"}\n]\n";
    const std::string names = R"({"male": ["Ivan"], "female": ["Olga"]})";
    put("tables/TcItem.json", table);
    const std::string constants = R"({"MaxNicknameLength": 12})";
    put("names/ru.json", names);
    put("tables/ConfigEnvSet.json", constants);
    run();
    EXPECT_EQ(made("tables/TcItem.json"), table);
    EXPECT_EQ(made("tables/ConfigEnvSet.json"), constants);
    EXPECT_EQ(made("randomName/ru.json"), names);

    const std::string agreement = "用户协议\n\nTerms of Service\n";
    put("files/sdks/protocol.txt", agreement);
    run();
    EXPECT_EQ(made("sdks/protocol.txt"), agreement) << "a plain file keeps its path below files/ and its bytes";
}

TEST_F(PaintFolder, BadContentIsAnErrorNamingTheFile) {
    struct Case {
        std::string file, text, expected;
    };
    const std::vector<Case> cases = {
        {"texts/a.json", R"({"K": {"zh-cn": "甲", "en": "A"}, "K": {"zh-cn": "乙", "en": "B"}})",
         "texts/a.json: the key \"K\" is written twice"},
        {"texts/a.json", R"({"K": {"zh-cn": "甲"}})", "texts/a.json: \"K\" has no en text"},
        {"texts/a.json", R"({"K": {"zh-cn": "甲", "en": 5}})", "texts/a.json: \"K\": the en text must be a string"},
        {"texts/a.json", R"({"K": "A"})", "texts/a.json: \"K\" must be an object"},
        {"texts/a.json", R"({"K": {"zh-cn": "甲", "en": "A"})", "texts/a.json: not valid JSON"},
        {"texts/en/a.json", R"(["A"])", "texts/en/a.json: must be an object"},
        {"tables/TcItem.json", "7", "tables/TcItem.json: a table must be a list of rows"},
        {"tables/TcItem.json", "[{\"Id\": 1},\n7]", "tables/TcItem.json: a table must be a list of rows"},
        {"names/en.json", R"({"PrefixName": ["Ada", 3]})", "names/en.json: a name table must be an object of lists"},
        {"art/a.json", R"([{"path": "../x.png", "size": [8, 8], "look": "icon"}])", "must be relative"},
        {"art/a.json", R"([{"path": "x.png", "size": [8, 8], "look": "crayon"}])", "a.json: x.png: unknown look"},
        {"art/a.json", R"([{"path": "x.png", "look": "panel"}])", "a.json: x.png: \"size\" must be [w, h]"},
        {"art/a.json", R"([{"path": "x.png", "size": [8, 8], "look": "icon", "colour": "red"}])",
         "a.json: x.png: unknown option \"colour\""},
        {"art/a.json", R"([{"path": "x.png", "size": [8, 8], "look": "icon", "color": ["red"]}])",
         "a.json: x.png: an option has the wrong type"},
        {"art/a.json", R"([{"path": "x.png", "size": [40, 40], "look": "frame", "corners": [21]}])",
         "a.json: x.png: a nine-patch must be at least twice its corners"},
        {"art/a.json", R"([{"path": "x.png", "size": [40, 40], "look": "bar", "fill": "mauve"}])",
         "unknown fill \"mauve\""},
        {"art/a.json",
         R"([{"path": "x.png", "size": [40, 40], "look": "mask", "shape": "custom", "shapePath": "M 0 0 L 4"}])",
         "a.json: x.png: bad \"shapePath\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + c.text);
        fs::remove_all(dir_ / "data");
        put(c.file, c.text);
        EXPECT_THAT(errorOf([&] { run(); }), HasSubstr(c.expected));
        EXPECT_FALSE(fs::exists(out())) << "nothing is written when the content is bad";
    }
}

TEST_F(PaintFolder, AKeyOrAPathMadeTwiceNamesBothFiles) {
    put("texts/a.json", R"({"K": {"zh-cn": "甲", "en": "A"}})");
    put("texts/b.json", R"({"K": {"zh-cn": "乙", "en": "B"}})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("\"K\" (zh-cn) is in texts/a.json and in texts/b.json"));

    fs::remove_all(dir_ / "data");
    put("texts/en/a.json", R"({"K": "A"})");
    put("texts/b.json", R"({"K": {"zh-cn": "乙", "en": "B"}})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("\"K\" (en) is in texts/b.json and in texts/en/a.json"));

    fs::remove_all(dir_ / "data");
    put("art/a.json", R"([{"pattern": "i/{1..3}.png", "size": [8, 8], "look": "icon"}])");
    put("art/b.json", R"([{"path": "i/2.png", "size": [8, 8], "look": "icon"}])");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("i/2.png is declared twice: in a.json and b.json"));

    fs::remove_all(dir_ / "data");
    put("art/a.json", R"([{"path": "lang/en.json", "look": "tone", "frequencies": [440]}])");
    put("texts/a.json", R"({"K": {"zh-cn": "甲", "en": "A"}})");
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("lang/en.json is made twice: by art/a.json and by texts"));
}

TEST_F(PaintFolder, ARealFileInAssetsWins) {
    put("art/a.json", R"([{"path": "ui/ok.png", "size": [40, 20], "look": "button"}])");
    put("texts/a.json", R"({"K": {"zh-cn": "甲", "en": "A"}})");
    putAsset("ui/ok.png", "real picture");
    putAsset("lang/en.json", R"({"K": "Real"})");
    putAsset("sound/extra.mp3", "not made from data");
    const auto report = run();
    EXPECT_EQ(made("ui/ok.png"), "real picture");
    EXPECT_EQ(made("lang/en.json"), R"({"K": "Real"})");
    EXPECT_EQ(made("sound/extra.mp3"), "not made from data");
    EXPECT_THAT(made("lang/zh-cn.json"), HasSubstr("甲"));
    EXPECT_EQ(report.painted, 0);
    EXPECT_EQ(report.assets, 3);

    fs::remove(dir_ / "assets/ui/ok.png");  // without the real file the drawn one comes back
    run();
    EXPECT_EQ(made("ui/ok.png").substr(1, 3), "PNG");
}

TEST_F(PaintFolder, ASecondRunPaintsAndWritesOnlyWhatChanged) {
    put("art/a.json", R"([{"path": "a.png", "size": [40, 20], "look": "button"},
                          {"path": "icons/b.png", "size": [30, 30], "look": "icon", "emoji": "🌾"}])");
    put("texts/a.json", R"({"K": {"zh-cn": "甲", "en": "A"}})");
    EXPECT_EQ(run().painted, 2);
    const auto unchanged = run();
    EXPECT_EQ(unchanged.painted, 0);
    EXPECT_EQ(unchanged.written, 0);

    put("art/a.json", R"([{"path": "a.png", "size": [40, 20], "look": "button", "color": "gold"}])");
    const auto changed = run();
    EXPECT_EQ(changed.painted, 1);
    EXPECT_EQ(changed.removed, 1);
    EXPECT_FALSE(fs::exists(out() / "icons")) << "the emptied folder goes with its file";

    fs::remove(out() / "a.png");  // a file lost from the folder is made again
    EXPECT_EQ(run().painted, 1);
    EXPECT_EQ(run("painter 2").painted, 1) << "new drawing code paints everything again";
}

// Decodes a PNG's size from its header.
std::pair<int, int> pngSize(const std::string& png) {
    const auto word = [&](std::size_t at) {
        return (std::uint8_t(png[at]) << 24) | (std::uint8_t(png[at + 1]) << 16) | (std::uint8_t(png[at + 2]) << 8) |
               std::uint8_t(png[at + 3]);
    };
    return png.size() > 24 ? std::pair{int(word(16)), int(word(20))} : std::pair{0, 0};
}

class PaintLooks : public ::testing::Test {
    FontCaches fonts_;
};

ArtItem itemOf(const std::string& entryJson) {
    return expandEntry(fromJsonText<ArtEntry>(entryJson), "test.json").at(0);
}

TEST_F(PaintLooks, PicturesHaveTheirNaturalSize) {
    const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
        {R"({"path": "p.png", "size": [96, 80], "look": "panel", "corners": [30, 24]})", {96, 80}},
        {R"({"path": "p.png", "size": [200, 72], "look": "button", "label": "Confirm"})", {200, 72}},
        {R"({"path": "p.png", "size": [300, 28], "look": "bar", "fill": "red", "corners": [14, 10]})", {300, 28}},
        {R"({"path": "p.png", "size": [64, 64], "look": "frame", "corners": [24]})", {64, 64}},
        {R"({"path": "p.png", "size": [100, 100], "look": "icon", "emoji": "💰", "plate": true})", {100, 100}},
        {R"({"path": "p.png", "size": [180, 220], "look": "portrait", "emoji": "👸", "label": "Consort"})", {180, 220}},
        {R"({"path": "p.png", "size": [75, 133], "look": "backdrop", "emoji": ["🏯", "🌳"]})", {75, 133}},
        {R"({"path": "p.png", "size": [60, 140], "look": "ground", "emoji": ["🌲"], "tile": [90, -50]})", {60, 140}},
        {R"({"path": "p.png", "look": "sheet", "grid": [4, 2], "frameSize": [16, 24]})", {64, 48}},
    };
    for (const auto& [entry, size] : cases) {
        SCOPED_TRACE(entry);
        const auto outputs = renderItem(itemOf(entry));
        ASSERT_FALSE(outputs.empty());
        EXPECT_EQ(pngSize(outputs[0].bytes), size);
    }
}

TEST_F(PaintLooks, ASheetWritesItsFrameTableBeside) {
    const auto outputs = renderItem(itemOf(R"({"path": "fx/spark.png", "look": "sheet", "grid": [3, 2],
                                               "frameSize": [10, 20], "frames": 5})"));
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[1].path, "fx/spark.json");
    const auto table = parseJson(outputs[1].bytes).value();
    const auto& frames = table.at("frames").as_array();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(dumpJson(frames[4]), R"({"x":10,"y":20,"width":10,"height":20})");
    EXPECT_EQ(table.at("sheetContentWidth").to_number<int>(), 30);
    EXPECT_EQ(table.at("sheetContentHeight").to_number<int>(), 40);
}

TEST_F(PaintLooks, ASheetModuleIndexesItsFramesByNameInByteOrder) {
    const auto outputs = renderItem(itemOf(R"({"path": "assets/pack/effect/bolt.png", "look": "sheet", "grid": [4, 3],
                                               "frameSize": [8, 8], "sheetModule": true})"));
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[2].path, "sheetModules/bolt.json");
    const auto module = parseJson(outputs[2].bytes).value();
    EXPECT_EQ(dumpJson(module.at("frameIndex")),
              R"({"1":1,"10":2,"11":3,"12":4,"2":5,"3":6,"4":7,"5":8,"6":9,"7":10,"8":11,"9":12})");
    EXPECT_EQ(module.at("sheet").at("frames").as_array().size(), 12u);
    EXPECT_EQ(module.at("textureFullName").as_string(), "bolt.png");
    EXPECT_THROW(renderItem(itemOf(R"({"path": "b.png", "look": "sheet", "grid": [2, 1], "frameSize": [8, 8],
                                       "frameNames": ["a", "b", "c"]})")),
                 ContentError);
}

TEST_F(PaintLooks, ASkeletonWritesItsFigureAtlasAndPage) {
    const auto outputs = renderItem(itemOf(R"({"path": "configs/skeleton/lazhu.json", "look": "skeleton",
                                               "emoji": "🕯️", "skins": true})"));
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[1].path, "sprite/atlas/lazhu.atlas");
    EXPECT_EQ(outputs[2].path, "assets/login/skeleton/lazhu.png");
    EXPECT_NE(outputs[1].bytes.find("page 448 128 lazhu.png"), std::string::npos);
    EXPECT_NE(outputs[1].bytes.find("head_tou5"), std::string::npos);
    const auto figure = parseJson(outputs[0].bytes).value();
    EXPECT_EQ(figure.at("skins").as_array().size(), 6u);
    EXPECT_TRUE(figure.at("animations").as_object().contains("Idle"));
    EXPECT_EQ(pngSize(outputs[2].bytes), std::make_pair(448, 128));
    EXPECT_THROW(itemOf(R"({"path": "figures/lazhu.json", "look": "skeleton"})"), ContentError);
}

/// A PNG picture read back into a surface.
Surface decodePng(const std::string& png) {
    struct Reader {
        const std::string& bytes;
        std::size_t at = 0;
    } reader{png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, r->bytes.data() + r->at, length);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    cairo_surface_flush(s);
    return Surface(s);
}

/// The columns of a PNG page, within [x0, x1), that hold a visible pixel: the first and one past the last, or
/// {0, 0} when none does.
std::pair<int, int> inkedColumns(const std::string& png, int x0, int x1, int y0 = 0, int y1 = 1 << 30) {
    const Surface page = decodePng(png);
    cairo_surface_t* s = page.get();
    const int stride = cairo_image_surface_get_stride(s), h = page.height();
    const unsigned char* data = cairo_image_surface_get_data(s);
    int first = 0, last = 0;
    for (int x = x0; x < std::min(x1, page.width()); ++x)
        for (int y = std::max(y0, 0); y < std::min(h, y1); ++y)
            if (data[y * stride + x * 4 + 3] > 32) {  // alpha of ARGB32, little-endian
                if (last == 0) first = x;
                last = x + 1;
                break;
            }
    return {first, last};
}

/// A shipped sheet's pixels, read back from the build's resources: its alpha at (x, y) of the whole page.
struct ShippedPixels {
    Surface page;
    int stride = 0, width = 0, height = 0;
    const unsigned char* data = nullptr;
    int alpha(int x, int y) const { return data[y * stride + x * 4 + 3]; }  // ARGB32, little-endian
};

std::optional<ShippedPixels> shippedPixels(const char* path) {
    const auto png = readFile(fs::path(OST_BUILD_DIR) / "resources" / path);
    if (!png) return std::nullopt;
    ShippedPixels p{.page = decodePng(*png)};
    cairo_surface_t* s = p.page.get();
    p.stride = cairo_image_surface_get_stride(s), p.width = p.page.width(), p.height = p.page.height();
    p.data = cairo_image_surface_get_data(s);
    return p;
}

// The guide's pointing finger stands at the finger point moved by (10, 15), the frame's centre. In every frame of its
// sheet the hand stands whole and upright below its tip, the tip reaches near that centre, and nothing of it covers
// the box about the finger point where a button's word stands, so that "Attack" and "Fight" read under the hand.
TEST(ShippedArt, TheGuidesFingerPointsBelowTheWordAndStandsWholeInEveryFrame) {
    const auto sheet = shippedPixels("assets/pack/effect/guide.png");
    ASSERT_TRUE(sheet);
    constexpr int kFrames = 10, kFrame = 128, kCentre = kFrame / 2;
    constexpr int kPointX = kCentre - 10, kPointY = kCentre - 15;  // the finger point within the frame
    constexpr int kWordHalfW = 40, kWordHalfH = 12;                // a button's word about the finger point
    ASSERT_EQ(sheet->width, kFrames * kFrame);
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        int left = kFrame, right = -1, top = kFrame, bottom = -1, tipX = -1, overWord = 0;
        for (int y = 0; y < sheet->height; ++y)
            for (int x = 0; x < kFrame; ++x) {
                const int a = sheet->alpha(f * kFrame + x, y);
                if (std::abs(x - kPointX) <= kWordHalfW && std::abs(y - kPointY) <= kWordHalfH && a > 24) ++overWord;
                if (a <= 240) continue;  // the hand itself, not the glow behind it
                if (y < top) top = y, tipX = x;
                left = std::min(left, x), right = std::max(right, x), bottom = std::max(bottom, y);
            }
        EXPECT_EQ(overWord, 0) << "pixels of the hand over the word";
        EXPECT_GT(right - left + 1, kFrame / 4) << "the hand's width";
        EXPECT_GT(bottom - top + 1, kFrame / 3) << "the hand's height";
        EXPECT_GE(top, kCentre - 2) << "the tip";
        EXPECT_LE(top, kCentre + kFrame / 12) << "the tip";
        EXPECT_NEAR(tipX, kCentre, kFrame / 8) << "the tip";
    }
}

// The court card and the player card stand the player's figure at the screen's right edge, under the title strip:
// the hall painted over their backdrop hangs nothing there, so that the figure stands on the open field and not over
// a banner.
TEST_F(PaintLooks, TheHallLeavesTheRightSideOpenForThePlayersFigure) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    auto item = std::ranges::find(art, std::string("assets/unpack/bg/bg256.jpg"), &ArtItem::path);
    ASSERT_NE(item, art.end());
    ArtItem asPng = *item;
    asPng.path = "bg256.png";  // the same picture, read back without the JPEG's loss
    const auto outputs = renderItem(asPng);
    ASSERT_FALSE(outputs.empty());
    const Surface page = decodePng(outputs[0].bytes);
    cairo_surface_t* s = page.get();
    const int stride = cairo_image_surface_get_stride(s), w = page.width(), h = page.height();
    ASSERT_EQ(w, 750);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Where the figure stands: the right quarter, from under the beam to half the picture's height.
    int red = 0, all = 0;
    for (int y = h / 12; y < h / 2; y += 2)
        for (int x = w * 3 / 4; x < w - 10; x += 2) {
            const unsigned char* px = data + y * stride + x * 4;  // B, G, R, A
            ++all;
            if (px[2] > px[1] + 30) ++red;
        }
    EXPECT_LT(red, all / 100) << red << " of " << all << " pixels are a banner's red or gold";
}

// The start screen's backdrop is taller than the screen, which shows its top 1334 rows on a phone of the usual shape
// and more of it on a longer one: nothing is drawn across that line, where the usual screen would cut it off (the
// tops of a castle stood there, two dark shapes at the screen's foot).
TEST_F(PaintLooks, TheStartBackdropDrawsNothingAcrossTheUsualScreensFoot) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    auto item = std::ranges::find(art, std::string("assets/login/other/bg.jpg"), &ArtItem::path);
    ASSERT_NE(item, art.end());
    ArtItem shipped = *item;
    shipped.path = "bg.png";  // the same picture, read back without the JPEG's loss
    ArtItem bare = shipped;
    bare.entry.emoji = json::array{};
    bare.entry.plots.clear();
    const auto a = renderItem(shipped), b = renderItem(bare);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const Surface painted = decodePng(a[0].bytes), plain = decodePng(b[0].bytes);
    ASSERT_EQ(painted.height(), 1624);
    const int stride = cairo_image_surface_get_stride(painted.get()), w = painted.width();
    const unsigned char* p = cairo_image_surface_get_data(painted.get());
    const unsigned char* q = cairo_image_surface_get_data(plain.get());
    constexpr int kFoot = 1334, kBand = 40;
    int differ = 0;
    for (int y = kFoot - kBand; y < kFoot + kBand; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(p[y * stride + x * 4 + c]) - int(q[y * stride + x * 4 + c])) > 8) {
                    ++differ;
                    break;
                }
    EXPECT_EQ(differ, 0) << "pixels of the backdrop's pictures lie within " << kBand << " rows of row " << kFoot;
}

// The promotion-ready light plays over the player's head on the map (and over the world map's button): it glows in
// a ring about its frame's edge and leaves the middle clear in every frame, where a burst of rays once covered the
// face.
TEST(ShippedArt, ThePromotionLightLeavesTheHeadClear) {
    const auto sheet = shippedPixels("assets/pack/effect/up_lv.png");
    ASSERT_TRUE(sheet);
    constexpr int kFrames = 12;
    const int frame = sheet->width / kFrames, h = sheet->height;
    ASSERT_EQ(frame, h) << "square frames in one row";
    // The ring is 10 wide; within it lies what the light stands over.
    const double clear = frame / 2.0 - 12;
    for (int f = 0; f < kFrames; ++f) {
        int inside = 0, glow = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < frame; ++x) {
                const double r = std::hypot(x + 0.5 - frame / 2.0, y + 0.5 - h / 2.0);
                const int alpha = sheet->alpha(f * frame + x, y);
                if (r < clear) inside += alpha > 8;
                if (r > clear + 2) glow += alpha > 8;
            }
        EXPECT_EQ(inside, 0) << "frame " << f + 1 << " covers what it stands over";
        EXPECT_GT(glow, 100) << "frame " << f + 1 << " shows no light";
    }
}

// The map's side column writes each activity's name over the lower edge of its 90 high plate (from 19 below the
// plate's middle down): an activity's 80 high picture keeps its picture above that, so that the name is not written
// across the demon's face ("Barbarian") or the crown ("King Boss").
TEST(ShippedArt, TheSideColumnsPicturesLeaveRoomForTheirNames) {
    const fs::path folder = fs::path(OST_BUILD_DIR) / "resources/assets/unpack/activity/icon";
    int pictures = 0;
    for (const char* name : {"barbarian", "kingBoss", "lamp", "horseRace", "valentine", "limitTime", "rankUp"}) {
        const auto png = readFile(folder / (std::string(name) + ".png"));
        ASSERT_TRUE(png) << name;
        ++pictures;
        const Surface page = decodePng(*png);
        cairo_surface_t* s = page.get();
        const int stride = cairo_image_surface_get_stride(s), h = page.height(), w = page.width();
        ASSERT_EQ(h, 80) << name;
        const unsigned char* data = cairo_image_surface_get_data(s);
        int inked = 0;
        for (int y = 59; y < h; ++y)
            for (int x = 0; x < w; ++x) inked += data[y * stride + x * 4 + 3] > 32;
        EXPECT_EQ(inked, 0) << name << ": the picture reaches down where its name is written";
    }
    EXPECT_EQ(pictures, 7);
}

// The rank card's bottom panel, under its grey bands and dark words, is warm paper: it was a bare white sheet that
// stood out of the dark card above it as an unpainted band.
TEST(ShippedArt, TheRankCardsBottomPanelIsWarmPaperAndNoBareWhite) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    const auto item = std::ranges::find(art, std::string("assets/unpack/image9/image8.png"), &ArtItem::path);
    ASSERT_NE(item, art.end());
    const auto items = renderItem(*item);
    ASSERT_EQ(items.size(), 1u);
    const Surface s = decodePng(items[0].bytes);
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* px = cairo_image_surface_get_data(s.get()) + (s.height() / 2) * stride + (s.width() / 2) * 4;
    const int b = px[0], g = px[1], r = px[2];  // cairo's ARGB32, little-endian
    EXPECT_LT(b, 235) << "the panel's middle is white";
    EXPECT_GT(r - b, 20) << "the panel's middle is a cold grey";
    EXPECT_GT(r + g + b, 3 * 200) << "the panel is too dark for the card's dark words";
}

// A backdrop's emoji stand, each on its plot, in the squares that `plots` gives them, so that a screen which covers
// most of its backdrop shows them whole: beyond a square (and its plot's shadow under it) the picture is the plain
// backdrop.
TEST_F(PaintLooks, ABackdropStandsItsEmojiInTheSquaresItsPlotsGive) {
    const auto plain = renderItem(itemOf(R"({"path": "p.png", "size": [300, 400], "look": "backdrop"})"));
    const auto placed = renderItem(itemOf(R"({"path": "p.png", "size": [300, 400], "look": "backdrop",
                                              "emoji": ["🏯", "🌸"], "plots": [[20, 30, 100, 100], [180, 30, 100, 100]]})"));
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(placed.size(), 1u);
    const Surface a = decodePng(plain[0].bytes), b = decodePng(placed[0].bytes);
    const int stride = cairo_image_surface_get_stride(a.get());
    const unsigned char *pa = cairo_image_surface_get_data(a.get()), *pb = cairo_image_surface_get_data(b.get());
    std::size_t inside = 0, outside = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 300; ++x) {
            bool differs = false;
            for (int c = 0; c < 3; ++c)
                differs = differs || std::abs(pa[y * stride + x * 4 + c] - pb[y * stride + x * 4 + c]) > 8;
            if (!differs) continue;
            const bool inSquare =
                y >= 30 && y < 30 + 100 + 100 * 0.42 + 100 * 0.24 &&
                ((x >= 20 - 100 * 0.25 && x < 120 + 100 * 0.25) || (x >= 180 - 100 * 0.25 && x < 280 + 100 * 0.25));
            (inSquare ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 2000u) << "the emoji are drawn in their squares";
    EXPECT_EQ(outside, 0u) << "an emoji or its plot is drawn beyond its square";
}

// An icon drawn as its own shape (the guide's direction arrow) is that shape alone: clear beyond it, with no tile or
// plate behind, and filled within it.
TEST_F(PaintLooks, AnIconDrawnAsItsShapeLeavesEverythingBeyondItClear) {
    const auto items = renderItem(itemOf(R"({"path": "a.png", "size": [48, 48], "look": "icon", "shape": "custom",
                                             "shapePath": "M 6 19 L 26 19 L 26 9 L 44 24 L 26 39 L 26 29 L 6 29 Z"})"));
    ASSERT_EQ(items.size(), 1u);
    const Surface s = decodePng(items[0].bytes);
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };
    EXPECT_GT(alpha(15, 24), 200) << "the shaft is filled";
    EXPECT_GT(alpha(34, 24), 200) << "the head is filled";
    for (const auto& [x, y] :
         {std::pair{2, 2}, std::pair{45, 2}, std::pair{2, 45}, std::pair{45, 45}, std::pair{15, 8}})
        EXPECT_EQ(alpha(x, y), 0) << "beyond the shape at " << x << ", " << y;
}

// The arrows at the main map's edges only say that the map goes on that way (a drag scrolls it; a tap on them does
// nothing): they are bare arrows, not a coloured tile that reads as a button to press.
TEST_F(PaintLooks, TheMapsEdgeArrowIsABareArrowAndNoButtonTile) {
    const auto art = readArt(fs::path(OST_SOURCE_DIR) / "data/art");
    const auto item = std::ranges::find(art, std::string("assets/unpack/other/arrow/16.png"), &ArtItem::path);
    ASSERT_NE(item, art.end());
    EXPECT_EQ(item->emoji(), "");
    const auto items = renderItem(*item);
    ASSERT_EQ(items.size(), 1u);
    const Surface s = decodePng(items[0].bytes);
    const int stride = cairo_image_surface_get_stride(s.get()), w = s.width(), h = s.height();
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    int filled = 0, all = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, ++all)
            if (data[y * stride + x * 4 + 3] > 128) ++filled;
    EXPECT_GT(filled, all / 8) << "the arrow is seen";
    EXPECT_LT(filled, all / 2) << "the arrow stands on a tile";
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}})
        EXPECT_EQ(data[y * stride + x * 4 + 3], 0) << "a tile's corner at " << x << ", " << y;
}

// A building of the map fills its plot: its touch area covers the plot, so the building must be seen down to the
// plot's lower edge, or a tap on bare ground below it (under the map's edge arrow) opens it.
TEST_F(PaintLooks, AMapsBuildingIsDrawnDownToItsPlotsLowerEdge) {
    const auto render = [](const char* emoji) {
        const auto items =
            renderItem(itemOf(std::string(R"({"path": "m.png", "size": [400, 400], "look": "map", "emoji": [")") +
                              emoji + R"("], "plots": [[100, 100, 200, 200]]})"));
        return decodePng(items.at(0).bytes);
    };
    const Surface bare = render(""), built = render("🏛️");
    const int stride = cairo_image_surface_get_stride(bare.get());
    const unsigned char *pa = cairo_image_surface_get_data(bare.get()), *pb = cairo_image_surface_get_data(built.get());
    int top = 400, bottom = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(pa[y * stride + x * 4 + c] - pb[y * stride + x * 4 + c]) > 24) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
    ASSERT_GE(bottom, 0) << "the building is drawn";
    EXPECT_GE(bottom, 300 - 20) << "the building ends well above its plot's lower edge";
    EXPECT_LE(top, 100 + 20) << "the building starts well below its plot's upper edge";
}

// A plot with nothing on it leaves the land bare: the map's screen draws its own buildings over the backdrop, and a
// paved square under the backdrop's plot would show beside them wherever the two differ.
TEST_F(PaintLooks, AMapsEmptyPlotLeavesTheLandBare) {
    const auto render = [](const char* plots) {
        const auto items = renderItem(itemOf(std::string(R"({"path": "m.png", "size": [400, 400], "look": "map", )") +
                                             R"("emoji": [""], "plots": )" + plots + "}"));
        return decodePng(items.at(0).bytes);
    };
    const Surface bare = render("[]"), plotted = render("[[100, 100, 200, 200]]");
    const int stride = cairo_image_surface_get_stride(bare.get());
    const unsigned char *pa = cairo_image_surface_get_data(bare.get()),
                        *pb = cairo_image_surface_get_data(plotted.get());
    int differing = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            for (int c = 0; c < 3; ++c) differing += pa[y * stride + x * 4 + c] != pb[y * stride + x * 4 + c];
    EXPECT_EQ(differing, 0) << "the plot is drawn on the land";
}

// A thing (the login's candles, which stand 10 from the screen's edges) is drawn alone, narrow in the body's cell,
// with no robe and nothing where a head would be: the candle no wider than 20, so that it stays whole there; a person
// fills the cell with the robe.
TEST_F(PaintLooks, APropSkeletonIsItsEmojiAloneAndNarrow) {
    const auto prop = renderItem(itemOf(R"({"path": "configs/skeleton/lazhu.json", "look": "skeleton",
                                            "emoji": "🕯️", "prop": true})"));
    ASSERT_EQ(prop.size(), 3u);
    const auto [from, to] = inkedColumns(prop[2].bytes, 0, 64);
    EXPECT_GT(to, from) << "the candle is drawn";
    EXPECT_LE(to - from, 20) << "a candle 10 from a screen's edge is cut by it";
    EXPECT_EQ(inkedColumns(prop[2].bytes, 64, 448), std::make_pair(0, 0)) << "no head";
    const auto person = renderItem(itemOf(R"({"path": "configs/skeleton/lazhu.json", "look": "skeleton",
                                              "emoji": "🕯️"})"));
    const auto [pFrom, pTo] = inkedColumns(person[2].bytes, 0, 64);
    EXPECT_GT(pTo - pFrom, 48) << "a person's robe spans the cell";
}

// A larger figure grows everywhere together: page, regions, attachments and bones, so that it stands the same.
TEST_F(PaintLooks, ASkeletonsScaleGrowsItsPageRegionsAndBonesTogether) {
    const auto outputs = renderItem(itemOf(R"({"path": "configs/skeleton/npc_9.json", "look": "skeleton",
                                               "emoji": "🧑", "scale": 3})"));
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(pngSize(outputs[2].bytes), std::make_pair(1344, 384));
    EXPECT_NE(outputs[1].bytes.find("page 1344 384 npc_9.png"), std::string::npos);
    EXPECT_NE(outputs[1].bytes.find("region 0 0 192 384 body"), std::string::npos);
    EXPECT_NE(outputs[1].bytes.find("region 192 0 192 192 head"), std::string::npos);
    const auto figure = parseJson(outputs[0].bytes).value();
    const auto& body = figure.at("skins").at(0).at("attachments").at("body").at("body");
    EXPECT_EQ(body.at("width").to_number<double>(), 192);
    EXPECT_EQ(body.at("height").to_number<double>(), 384);
    const auto& head = figure.at("skins").at(0).at("attachments").at("head").at("head");
    EXPECT_EQ(head.at("y").to_number<double>(), 42);
    EXPECT_EQ(figure.at("bones").at(1).at("y").to_number<double>(), 192);
    EXPECT_EQ(figure.at("bones").at(2).at("y").to_number<double>(), 192);
    EXPECT_THROW(itemOf(R"({"path": "configs/skeleton/npc_9.json", "look": "skeleton", "scale": 0})"), ContentError);
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return gap;
}

// The map lays its shore over the sea: the water along the coast, translucent everywhere so that the sea shows
// through, drawn along the edges and clear in the middle. A picture frame there (an opaque rail with knobs at its
// corners) reads as a rectangle drawn across the sea.
TEST_F(PaintLooks, TheMapsShoreIsWaterAlongTheCoastNotARail) {
    const auto art = parseJson(readFile(fs::path(OST_SOURCE_DIR) / "data/art/placeMap.json").value_or(""));
    ASSERT_TRUE(art && art->is_array());
    int shores = 0;
    for (const auto& entry : art->as_array()) {
        const auto* path = entry.as_object().if_contains("path");
        if (!path || !path->as_string().ends_with("sea_shore.png")) continue;
        ++shores;
        SCOPED_TRACE(std::string(path->as_string()));
        const auto shore = paintPicture(itemOf(json::serialize(entry)));
        int opaque = 0, edge = 0;
        for (int y = 0; y < shore.height(); ++y)
            for (int x = 0; x < shore.width(); ++x) {
                const auto alpha = shore.pixel(x, y) >> 24;
                opaque += alpha == 0xff;
                edge += alpha > 0 && (y < 30 || x < 30);
            }
        EXPECT_EQ(opaque, 0) << "the sea shows through the shore";
        EXPECT_GT(edge, 0) << "the shore is drawn along its edges";
        EXPECT_EQ(shore.pixel(shore.width() / 2, shore.height() / 2) >> 24, 0u) << "the middle is open water";
    }
    EXPECT_EQ(shores, 2);
}

// The battle's wall is masonry, not a board: its top is crenellated (clear gaps between merlons along the top row) and
// no gold line runs round it.
TEST(ShippedArt, TheBattlesWallIsACrenellatedWallWithoutAGoldRim) {
    const auto art = parseJson(readFile(fs::path(OST_SOURCE_DIR) / "data/art/phaseBattle.json").value_or(""));
    ASSERT_TRUE(art && art->is_array());
    const json::value* entry = nullptr;
    for (const auto& e : art->as_array())
        if (const auto* path = e.as_object().if_contains("path"); path && path->as_string().ends_with("stage/wall.png"))
            entry = &e;
    ASSERT_NE(entry, nullptr);
    const auto wall = paintPicture(itemOf(json::serialize(*entry)));
    int stretches = 0;
    bool clear = true;
    for (int x = 0; x < wall.width(); ++x) {
        const bool now = (wall.pixel(x, 1) >> 24) < 0x20;
        stretches += now != clear;
        clear = now;
    }
    EXPECT_GE(stretches, 10) << "the top row should alternate merlons and gaps";
    int gold = 0;
    for (int y = 0; y < wall.height(); ++y)
        for (int x = 0; x < wall.width(); ++x) {
            const auto p = wall.pixel(x, y);
            const int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
            gold += a > 0xc0 && r > 150 && r - b > 90 && g - b > 40;
        }
    EXPECT_LT(gold, wall.width()) << "a gold line runs round the wall";
}

/// The shipped art entry whose path ends in `suffix`, from the art file `file` of data/art.
json::value shippedEntry(const std::string& file, std::string_view suffix) {
    const auto art = parseJson(readFile(fs::path(OST_SOURCE_DIR) / "data/art" / file).value_or(""));
    if (art && art->is_array())
        for (const auto& entry : art->as_array())
            if (const auto* path = entry.as_object().if_contains("path"); path && path->as_string().ends_with(suffix))
                return entry;
    return nullptr;
}

// The battle's skip button is mirrored with its bar in a right-to-left language: its mark must not point one way,
// or it reads as rewind there ("⏩" became "⏪").
TEST(ShippedArt, TheBattlesSkipMarkPointsNeitherWay) {
    const auto entry = shippedEntry("toolkit.json", "button/combination/jump.png");
    ASSERT_FALSE(entry.is_null());
    const auto* emoji = entry.as_object().if_contains("emoji");
    ASSERT_TRUE(emoji && emoji->is_string());
    for (const char* pointing : {"⏩", "⏪", "⏭", "⏮", "▶", "◀", "➡", "⬅", "»", "«"})
        EXPECT_EQ(std::string(emoji->as_string()).find(pointing), std::string::npos) << pointing;
}

// The world map's land between its cities is plain with dark groves on it: no pale patch lies over it. Wide pale discs
// covered a third of it and read as blots over the map. Its left column is bare land, the shade of each row.
TEST_F(PaintLooks, TheWorldMapsLandCarriesNoPalePatches) {
    for (const char* suffix : {"map/map_1.jpg", "map/map_3.jpg"}) {
        SCOPED_TRACE(suffix);
        const auto entry = shippedEntry("chapter.json", suffix);
        ASSERT_FALSE(entry.is_null());
        const auto map = paintPicture(itemOf(json::serialize(entry)));
        const auto sum = [](std::uint32_t p) { return int((p >> 16) & 0xff) + int((p >> 8) & 0xff) + int(p & 0xff); };
        int pale = 0;
        for (int y = 0; y < map.height(); y += 2) {
            const int land = sum(map.pixel(0, y));
            for (int x = 0; x < map.width(); x += 2) pale += sum(map.pixel(x, y)) > land + 12;
        }
        // Roads and the buildings' light parts stay well under a tenth of the picture.
        EXPECT_LT(pale, map.width() * map.height() / 4 / 10);
    }
}

// The main map's roads run over land. The pirates' plot lies out in the sea, where the map builds its building only
// while the raid is on: a road across the water to it made it read as a building to tap at every other time.
TEST_F(PaintLooks, TheMainMapsRoadsRunOverLandAndNoneCrossesTheSea) {
    const auto entry = shippedEntry("placeMap.json", "place_map/map/bg1.jpg");
    ASSERT_FALSE(entry.is_null());
    const auto map = paintPicture(itemOf(json::serialize(entry)));
    const auto number = [&](const json::value& v, std::size_t i) { return v.at(i).to_number<double>(); };
    const auto& sea = entry.at("sea");
    const auto& plots = entry.at("plots").as_array();
    const auto inPlot = [&](int x, int y) {
        return std::ranges::any_of(plots, [&](const json::value& p) {
            return x >= number(p, 0) && x <= number(p, 0) + number(p, 2) && y >= number(p, 1) &&
                   y <= number(p, 1) + number(p, 3);
        });
    };
    const auto channel = [](std::uint32_t argb, int shift) { return int((argb >> shift) & 0xff); };
    const auto isRoad = [&](std::uint32_t p) {  // the road's sand, (204, 178, 128)
        return std::abs(channel(p, 16) - 204) < 14 && std::abs(channel(p, 8) - 178) < 14 &&
               std::abs(channel(p, 0) - 128) < 14;
    };
    const int inset = 20;
    int road = 0;
    for (int y = int(number(sea, 1)) + inset; y < int(number(sea, 1) + number(sea, 3)) - inset; y += 2)
        for (int x = int(number(sea, 0)) + inset; x < std::min(map.width(), int(number(sea, 0) + number(sea, 2)));
             x += 2)
            road += !inPlot(x, y) && isRoad(map.pixel(x, y));
    EXPECT_EQ(road, 0);
}

// The main task strip stands its two glows behind its plate, centred on it: the gold one says that the task can be
// claimed, the blue one that it is under way. Each must show about the plate's edge, leave the plate's words alone,
// and the two must differ, so that the strip tells a done task from one under way.
TEST_F(PaintLooks, TheMainTaskStripsGlowsShowAboutItsPlateInTwoColours) {
    const auto plate = shippedEntry("hubTasks.json", "main_task/bg1.png");
    ASSERT_FALSE(plate.is_null());
    const int plateW = plate.at("size").at(0).to_number<int>(), plateH = plate.at("size").at(1).to_number<int>();
    std::vector<std::uint32_t> rims;
    for (const char* name : {"task_yellow.png", "task_blue.png"}) {
        SCOPED_TRACE(name);
        const auto entry = shippedEntry("sprites.json", name);
        ASSERT_FALSE(entry.is_null());
        const int fw = entry.at("frameSize").at(0).to_number<int>(), fh = entry.at("frameSize").at(1).to_number<int>();
        ASSERT_GT(fw, plateW) << "the glow reaches past the plate's ends";
        ASSERT_GT(fh, plateH) << "and past its top and foot";
        const auto sheet = paintPicture(itemOf(json::serialize(entry)));
        // The first frame: clear where the plate lies, lit in the band between the plate's edge and the frame's.
        EXPECT_EQ(sheet.pixel(fw / 2, fh / 2) >> 24, 0u) << "the plate's words are not covered";
        const int bandY = (fh - plateH) / 4;
        const auto rim = sheet.pixel(fw / 2, bandY);
        EXPECT_GT(rim >> 24, 0u) << "the glow shows above the plate";
        rims.push_back(rim);
    }
    const auto channel = [](std::uint32_t argb, int shift) { return int((argb >> shift) & 0xff); };
    EXPECT_GT(channel(rims[0], 16) - channel(rims[0], 0), 0) << "gold: more red than blue";
    EXPECT_GT(channel(rims[1], 0) - channel(rims[1], 16), 0) << "blue: more blue than red";
}

// A nine-patch keeps its corners whatever its size, and everything between them repeats evenly.
TEST_F(PaintLooks, NinePatchCornersAreTheSameAtEverySize) {
    const auto small =
        paintPicture(itemOf(R"({"path": "f.png", "size": [60, 50], "look": "frame", "corners": [24, 20]})"));
    const auto large =
        paintPicture(itemOf(R"({"path": "f.png", "size": [200, 90], "look": "frame", "corners": [24, 20]})"));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            ASSERT_EQ(small.pixel(x, y), large.pixel(x, y)) << "top left " << x << "," << y;
            ASSERT_EQ(small.pixel(59 - x, 49 - y), large.pixel(199 - x, 89 - y)) << "bottom right " << x << "," << y;
        }
    }
    for (int y = 0; y < 90; ++y)
        for (int x = 24; x < 176; ++x) ASSERT_EQ(large.pixel(x, y), large.pixel(24, y)) << x << "," << y;
    EXPECT_NE(large.pixel(1, 45), 0u) << "the left edge is drawn";
    for (int y = 0; y < 90; ++y)  // the frame is drawn mirror-symmetric, so its right edge must mirror its left one
        for (int x = 0; x < 24; ++x)
            ASSERT_LE(channelGap(large.pixel(x, y), large.pixel(199 - x, y)), 16) << x << "," << y;
}

// The chat's share and emoji buttons are buttons without words: the picture of their entry must stand on the face.
TEST_F(PaintLooks, AButtonShowsTheEmojiOfItsEntry) {
    const auto plain =
        paintPicture(itemOf(R"({"path": "b.png", "size": [64, 64], "look": "button", "color": "gold", "radius": 32})"));
    const auto pictured = paintPicture(itemOf(
        R"({"path": "b.png", "size": [64, 64], "look": "button", "color": "gold", "radius": 32, "emoji": "😀"})"));
    int changed = 0;
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) changed += channelGap(plain.pixel(x, y), pictured.pixel(x, y)) > 40;
    EXPECT_GT(changed, 32 * 32 / 4) << "the face's middle shows the emoji";
    for (int y = 0; y < 64; y += 63)  // the picture stays within the face
        for (int x = 0; x < 64; ++x) ASSERT_EQ(plain.pixel(x, y), pictured.pixel(x, y)) << x << "," << y;
}

// The back button stands in a corner of nearly every screen. Its medallion is drawn in the game's palette: the emoji
// font draws its arrows as blue key-cap tiles, which read as a foreign square over the button. The picture is read as
// the build assembled it.
TEST(ShippedArt, TheBackButtonIsNoBlueTile) {
    const auto png = fs::path(OST_BUILD_DIR) / "resources/assets/unpack/button/combination/back.png";
    const Surface pic(cairo_image_surface_create_from_png(png.c_str()));
    ASSERT_EQ(cairo_surface_status(pic.get()), CAIRO_STATUS_SUCCESS) << png;
    int inked = 0, blue = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const auto p = pic.pixel(x, y);
            const int a = int(p >> 24), r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
            if (a < 128) continue;
            ++inked;
            blue += b > r + 40 && b > g + 10;
        }
    EXPECT_GT(inked, 0) << "the button is drawn";
    EXPECT_LT(blue, inked / 20) << "blue pixels of " << inked;
}

// Pips stand for a number on a picture that right-to-left screens mirror, so they must read the same mirrored.
TEST_F(PaintLooks, PipsAreMirrorSymmetricInCentredRowsOfFive) {
    const auto icon = [](int pips) {
        return paintPicture(
            itemOf(R"({"path": "i.png", "size": [124, 124], "look": "icon", "pips": )" + std::to_string(pips) + "}"));
    };
    const auto bare = icon(0);
    // n, and the dots of the lowest row: an odd row has a dot on the middle line
    for (const auto& [n, lowest] : {std::pair{1, 1}, {2, 2}, {5, 5}, {7, 2}, {12, 2}}) {
        SCOPED_TRACE(n);
        const auto pic = icon(n);
        for (int y = 0; y < 124; ++y)
            for (int x = 0; x < 62; ++x)
                ASSERT_LE(channelGap(pic.pixel(x, y), pic.pixel(123 - x, y)), 24) << x << "," << y;
        // The rows stand at the top, away from the count at the foot; the lowest row's middle:
        const int rows = (n + 4) / 5, y = int(std::lround(124 * (0.145 + 0.14 * (rows - 1))));
        EXPECT_EQ(pic.pixel(62, y) != bare.pixel(62, y), lowest % 2 == 1);
    }
}

// An icon with a box keeps its coin and emoji to that part of its picture (the whole picture still takes touches),
// and a box that does not lie within the picture is refused.
TEST_F(PaintLooks, AnIconsBoxKeepsItsDrawingInsideAndTheRestClear) {
    const auto pic = paintPicture(itemOf(
        R"({"path": "i.png", "size": [220, 200], "look": "icon", "emoji": "🌾", "plate": true, "box": [40, 22, 140, 140]})"));
    int inked = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 220; ++x) {
            const bool inside = x >= 40 && x < 180 && y >= 22 && y < 162;
            if (!inside) {
                ASSERT_EQ(pic.pixel(x, y) >> 24, 0u) << x << "," << y;
            }
            inked += inside && (pic.pixel(x, y) >> 24) > 0;
        }
    EXPECT_GT(inked, 140 * 140 / 2) << "the coin fills its box";
    for (const char* box : {"[0, 0, 221, 10]", "[10, 10, 10]", "[-1, 0, 10, 10]", "[0, 195, 10, 10]"})
        EXPECT_THROW(
            itemOf(std::string(R"({"path": "i.png", "size": [220, 200], "look": "icon", "box": )") + box + "}"),
            ContentError)
            << box;
}

TEST_F(PaintLooks, MasksAreWhiteInsideTheirShapeAndBlackOutside) {
    constexpr std::uint32_t kWhite = 0xffffffff, kBlack = 0xff000000;
    const auto circle =
        paintPicture(itemOf(R"({"path": "m.png", "size": [64, 64], "look": "mask", "shape": "circle"})"));
    EXPECT_EQ(circle.pixel(32, 32), kWhite);
    EXPECT_EQ(circle.pixel(2, 2), kBlack);
    EXPECT_EQ(circle.pixel(32, 1), kWhite);
    const auto shield = paintPicture(itemOf(R"({"path": "m.png", "size": [40, 40], "look": "mask", "shape": "custom",
                                               "shapePath": "M 0 0 L 40 0 L 20 40 Z"})"));
    EXPECT_EQ(shield.pixel(20, 5), kWhite);
    EXPECT_EQ(shield.pixel(2, 36), kBlack);
    EXPECT_EQ(shield.pixel(37, 36), kBlack);
}

// The pictures of a ground are windows onto one field that repeats along its tile: halves laid side by side, and
// a copy laid a tile further on, show what one wide picture shows.
TEST_F(PaintLooks, AGroundMeetsItsNeighboursWithoutASeam) {
    const auto ground = [](int w, const char* offset) {
        return paintPicture(itemOf(R"({"path": "g.jpg", "size": [)" + std::to_string(w) +
                                   R"(, 300], "look": "ground", "emoji": ["🌲", "🪨"], "tile": [200, -120],
                                   "offset": )" +
                                   offset + "}"));
    };
    const auto whole = ground(120, "[0, 0]");
    const auto rightHalf = ground(60, "[60, 0]");
    const auto nextTile = ground(120, "[200, -120]");
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 120; ++x) {
            colours.insert(whole.pixel(x, y));
            if (x < 60) {
                ASSERT_LE(channelGap(whole.pixel(x + 60, y), rightHalf.pixel(x, y)), 16) << x << "," << y;
            }
            ASSERT_LE(channelGap(whole.pixel(x, y), nextTile.pixel(x, y)), 16) << x << "," << y;
        }
    EXPECT_GT(colours.size(), 50u) << "furrows and plants, not a flat fill";
    try {
        itemOf(R"({"path": "g.jpg", "size": [60, 60], "look": "ground"})");
        ADD_FAILURE() << "a ground without a tile was taken";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("a ground needs a \"tile\""));
    }
}

TEST_F(PaintLooks, ToneIsAWavOfItsDuration) {
    const auto wav = synthesizeTone(fromJsonText<ArtEntry>(R"({"frequencies": [440, 660], "duration": 0.5})"));
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.size() - 44, 2u * 22050);
    EXPECT_TRUE(std::any_of(wav.begin() + 44, wav.end(), [](char c) { return c != 0; })) << "it is not silent";
}

// Each digit set is set at its own advance (rank digits 25 apart, damage digits 37), so each digit's picture fills a
// frame of that width: a narrow digit in a wide frame, or a frame narrower than the advance, reads "9 9 9 +".
TEST_F(PaintLooks, EachDigitSetFillsFramesAsWideAsItsAdvanceSoThatNumbersReadClose) {
    const auto art = readFile(fs::path(OST_SOURCE_DIR) / "data/art/login.json");
    ASSERT_TRUE(art);
    const auto entries = parseJson(*art);
    ASSERT_TRUE(entries && entries->is_array());
    std::optional<ArtItem> digits;
    for (const auto& entry : entries->as_array())
        if (entry.as_object().at("path").as_string() == "assets/pack/effect/num.png") digits = itemOf(dumpJson(entry));
    ASSERT_TRUE(digits);
    const auto outputs = renderItem(*digits);
    ASSERT_FALSE(outputs.empty());
    constexpr int kPerSet = 14;
    // The sets by row, each with its advance; a set's frames stand in the sheet ordered by name: "0" to "9", then
    // "add", "dot", "gang", "sub".
    for (const auto& [set, advance] : {std::pair{1, 25}, {2, 37}, {3, 25}}) {
        SCOPED_TRACE("set " + std::to_string(set));
        for (int i = 0; i < 11; ++i) {
            if (i == 1) continue;  // a "1" is narrow in every type
            const auto r = frameRect(digits->entry, (set - 1) * kPerSet + i);
            ASSERT_EQ(r.w, advance);
            const auto [first, last] = inkedColumns(outputs[0].bytes, r.x, r.x + r.w, r.y, r.y + r.h);
            SCOPED_TRACE("glyph " + std::to_string(i));
            EXPECT_GE(last - first, advance * 19 / 25) << "from " << first - r.x << " to " << last - r.x;
            EXPECT_GT(first, r.x) << "whole, not cut by its frame";
            EXPECT_LT(last, r.x + r.w) << "whole, not cut by its frame";
        }
    }
}

// The font library starts fontconfig on a worker that holds the default font map until it is done, and under load that
// outlasts a short drawing: the font caches are released only once the map has gone, never under its live fonts.
TEST(FontCaches, TheReleaseWaitsForTheFontMapThatAnotherThreadStillHolds) {
    std::atomic<bool> released = false;
    std::thread holder;
    {
        const FontCaches fonts;
        const Surface surface(64, 64);
        const Pen pen(surface);
        drawLabel(pen, "Ab", 0, 0, 64, 64, {1, 1, 1}, 30);
        PangoFontMap* map = pango_cairo_font_map_get_default();
        g_object_ref(map);
        holder = std::thread([map, &released] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            released = true;
            g_object_unref(map);
        });
    }
    EXPECT_TRUE(released) << "the caches were released while the font map was alive";
    holder.join();
    // Drawing after the release loads the fonts again.
    const FontCaches again;
    const Surface surface(64, 64);
    const Pen pen(surface);
    drawLabel(pen, "Ab", 0, 0, 64, 64, {1, 1, 1}, 30);
    bool inked = false;
    for (int y = 0; y < 64 && !inked; ++y)
        for (int x = 0; x < 64 && !inked; ++x) inked = surface.pixel(x, y) != 0;
    EXPECT_TRUE(inked);
}

// The sea on the main map and the shallows along its shore lie over the map's own painted sea: neither picture may
// end in an edge of its own. Read as the build assembled them, along the middle row and the middle column, the
// cover fades in from the picture's border in small steps and no neighbouring pixels differ by a hard step.
TEST(ShippedArt, TheSeaAndItsShoreFadeInFromTheirEdges) {
    for (const char* path : {"assets/unpack/bg/place_map/map/sea.png", "assets/unpack/bg/place_map/map/sea_shore.png",
                             "assets/unpack/bg/place_map/skin_2/sea.png"}) {
        SCOPED_TRACE(path);
        const auto png = fs::path(OST_BUILD_DIR) / "resources" / path;
        const Surface pic(cairo_image_surface_create_from_png(png.c_str()));
        ASSERT_EQ(cairo_surface_status(pic.get()), CAIRO_STATUS_SUCCESS) << png;
        const int w = pic.width(), h = pic.height();
        const auto alpha = [&](int x, int y) { return int(pic.pixel(x, y) >> 24); };
        EXPECT_LT(alpha(0, h / 2), 40);
        EXPECT_LT(alpha(w - 1, h / 2), 40);
        EXPECT_LT(alpha(w / 2, 0), 40);
        EXPECT_LT(alpha(w / 2, h - 1), 40);
        int step = 0;
        for (int x = 1; x < w; ++x) step = std::max(step, std::abs(alpha(x, h / 2) - alpha(x - 1, h / 2)));
        for (int y = 1; y < h; ++y) step = std::max(step, std::abs(alpha(w / 2, y) - alpha(w / 2, y - 1)));
        EXPECT_LE(step, 40) << "a hard edge: the cover jumps by " << step << " of 255 between two pixels";
    }
}

// The clouds drift over the main map's upper part, where its name plates and banners stand, and fade in to their
// whole alpha while they drift: at their thickest they veil what lies under them and never hide it, and their rims
// fade out softly.
TEST(ShippedArt, TheMapsCloudsVeilWhatLiesUnderThem) {
    const auto png = fs::path(OST_BUILD_DIR) / "resources/assets/unpack/other/cloud.png";
    const Surface pic(cairo_image_surface_create_from_png(png.c_str()));
    ASSERT_EQ(cairo_surface_status(pic.get()), CAIRO_STATUS_SUCCESS) << png;
    int thickest = 0, step = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const int a = int(pic.pixel(x, y) >> 24);
            thickest = std::max(thickest, a);
            if (x > 0) step = std::max(step, std::abs(a - int(pic.pixel(x - 1, y) >> 24)));
        }
    EXPECT_GT(thickest, 60) << "the cloud is hardly seen";
    EXPECT_LE(thickest, 150) << "the cloud hides what lies under it";
    EXPECT_LE(step, 24) << "the cloud has a hard rim";
}

// The name plate of a new minister stands on the figure's robe, between two ornaments 48 above and below it at 0.6
// of their size: they are the slim title flourish of 144 x 33 that the title lines use, a line along the middle on a
// clear ground, not a square picture, so they frame the plate instead of lying on the robe as pictures of their own.
TEST(ShippedArt, TheTitleOrnamentIsASlimFlourish) {
    const auto png = fs::path(OST_BUILD_DIR) / "resources/assets/unpack/other/other95.png";
    const Surface pic(cairo_image_surface_create_from_png(png.c_str()));
    ASSERT_EQ(cairo_surface_status(pic.get()), CAIRO_STATUS_SUCCESS) << png;
    EXPECT_EQ(pic.width(), 144);
    EXPECT_EQ(pic.height(), 33);
    int inked = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const int a = int(pic.pixel(x, y) >> 24);
            inked += a > 0;
            if (y < 4 || y >= pic.height() - 4) {
                EXPECT_EQ(a, 0) << "ink at the flourish's edge " << x << "," << y;
            }
        }
    EXPECT_GT(inked, 144 * 3) << "the flourish is hardly drawn";
    EXPECT_LT(inked, 144 * 33 / 3) << "the flourish is a block, not a line";
}

}  // namespace
}  // namespace ost::paint
