#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/dictionaries.hpp"
#include "frame/tools/randomName.hpp"
#include "frame/tools/translate.hpp"
#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"
#include "support/paths.hpp"
#include "textFixture.hpp"

namespace ost::frame {
namespace {

using Strings = std::vector<std::string>;

TEST(Dictionaries, FallbackChainAndSeries) {
    const ost::test::TempDir tmp;
    const auto& dir = tmp.path();
    test::writeFile(dir / "lang/de.json", R"({"Both": "beide", "Dialogue_1": "eins", "Dialogue_2": "zwei"})");
    test::writeFile(dir / "lang/en.json", R"({"Both": "both", "OnlyEn": "english", "Dialogue_3": "three"})");
    test::writeFile(dir / "lang/story/tr.json", R"({"Story_2_Role": "Ayşe"})");
    test::writeFile(dir / "lang/tc/de.json", R"({"Rule_045_Content": ["Kopf", "Körper"], "Item_1001_Describe": "x"})");
    test::writeFile(dir / "lang/tc/en.json", R"({"Talent_084_Name": "Valour", "Item_1001_Describe": "y"})");
    test::writeFile(dir / "lang/story/de.json", "not json");
    Dictionaries texts;
    std::vector<std::string> missing;
    texts.setMissingHook([&](std::string_view key) { missing.emplace_back(key); });
    texts.load(dir, "de");
    EXPECT_EQ(texts.langFile("Both"), "beide");
    EXPECT_EQ(texts.langFile("OnlyEn"), "english");
    EXPECT_EQ(texts.langFile("Nowhere"), "noLanguage");
    EXPECT_EQ(texts.storyFile("Story_2_Role"), "Ayşe");
    EXPECT_EQ(texts.langSeries("Dialogue_"), (Strings{"eins", "zwei", "three"}));
    ASSERT_NE(texts.tcText("Rule_045_Content"), nullptr);
    EXPECT_EQ(std::get<Strings>(*texts.tcText("Rule_045_Content")), (Strings{"Kopf", "Körper"}));
    EXPECT_EQ(texts.tcText("assets/unpack/bg/goverment/5.jpg"), nullptr);
    EXPECT_EQ(missing, (Strings{"Nowhere"}));
    EXPECT_EQ(texts.problems().size(), 1u);               // the story file that is not JSON
    EXPECT_EQ(texts.tcText("Talent_084_Name"), nullptr);  // German ships its table texts: no per-key fallback
    texts.load(dir, "fr");                                // nothing of its own: English, then the end mark
    EXPECT_EQ(texts.langFile("Both"), "both");
    ASSERT_NE(texts.tcText("Talent_084_Name"), nullptr);
    EXPECT_EQ(std::get<std::string>(*texts.tcText("Talent_084_Name")), "Valour");
    std::filesystem::remove(dir / "lang/en.json");
    texts.load(dir, "de");
    EXPECT_EQ(texts.langFile("OnlyEn"), "noLanguage");
}

TEST(Dictionaries, SuffixesAndShippedTexts) {
    const std::pair<const char*, const char*> suffixes[] = {
        {"zh-cn", "zh"}, {"zh-tw", "tw"}, {"de", "de"}, {"en", "en"}};
    for (const auto& [code, suffix] : suffixes) EXPECT_EQ(languageUtils::languageQorn(code), suffix);
    const ost::test::TempDir tmp;
    const auto dir = test::mergedTexts(tmp.path());
    Dictionaries texts;
    texts.load(dir, "zh-cn");
    EXPECT_EQ(texts.langFile("Public_Yesterday"), "昨天");
    texts.load(dir, "en");
    EXPECT_EQ(texts.langFile("Public_Yesterday"), "Yesterday");
}

struct Sharp {
    std::string text;
    TextArgs args;
    std::string lang;
    std::string expected;
    bool pluralOnly = false;
};

TEST(SharpReplace, Cases) {
    const std::string ruYears = R"(#num# #replace_num["год","года","лет"]#)";
    const std::string arDays = R"(#replace_num["#num# يوم","يومان","#num# أيام","#num# يومًا","#num# يوم"]#)";
    const Sharp cases[] = {
        {"#num# and #num#", TextArgMap{{"num", 5}}, "en", "5 and 5"},
        {"#a#/#b#", TextArgMap{{"a", 1}, {"b", 2}, {"c", 3}}, "en", "#a#/#b#"},
        {"#a# #b# #c#", TextArgList{1, 2}, "en", "#a# #b# #c#"},
        {"#a# #b", TextArgList{1}, "en", "#a# #b"},
        {"#a# #b# #a#", TextArgList{"x", "y"}, "en", "#a# #b# #a#"},  // three placeholders' worth of signs
        {"#a# #b#", TextArgList{"x", "y"}, "en", "x y"},
        {"#a# #b# #a#", TextArg("v"), "en", "v #b# v"},
        {"#num#%", TextArg("50%"), "zh-cn", "50%%"},
        {"rate #num#", TextArg("50%"), "en", "rate  50% "},
        {"no signs", TextArg(1), "en", "no signs"},
        {"#a#", std::monostate{}, "en", "#a#"},
        {"#a#", TextArgList{"#b#"}, "en", "#a#"},  // the value brings signs of its own: the call fails
        {ruYears, TextArgMap{{"num", 21}}, "ru", "21 год"},
        {ruYears, TextArg(3), "ru", "3 года"},
        {ruYears, TextArg(11), "ru", "11 лет"},
        {ruYears, TextArgMap{{"num", 112}}, "ru", "#num# лет", true},
        {ruYears, TextArgMap{{"num", 1}}, "en", ruYears, true},
        {R"(#replace_n[bad]# #n#)", TextArg(1), "ru", R"(#replace_n[bad]# #n#)"},
        // A form that carries the number, and the Arabic dual that says it in the word alone.
        {arDays, TextArgMap{{"num", 2}}, "ar", "يومان"},
        {arDays, TextArgMap{{"num", 3}}, "ar", "3 أيام"},
        {arDays, TextArgMap{{"num", 11}}, "ar", "11 يومًا"},
        {"#a# #replace_num[\"x\"]#", TextArgMap{{"num", 1}}, "ar", "#a# #replace_num[\"x\"]#"},
        {R"(#replace_n["one"]#)", TextArg(5), "ru", R"(#replace_n["one"]#)"},
    };
    Logger log(true, [](std::string_view) {});
    for (const auto& c : cases)
        EXPECT_EQ(sharpReplace(c.text, c.args, c.lang, &log, c.pluralOnly), c.expected) << c.text << " in " << c.lang;
}

TEST(SharpReplace, PluralRuleAndDiagnostics) {
    const std::pair<const char*, int> forms[] = {{"1", 1}, {"3", 2},  {"11", 3}, {"21", 1},  {"112", 3},
                                                 {"0", 3}, {"24", 2}, {"x", 3},  {"101", 1}, {"14", 3}};
    for (const auto& [value, form] : forms) EXPECT_EQ(pluralForm(value), form) << value;
    std::vector<std::string> lines;
    Logger log(true, [&](std::string_view l) { lines.emplace_back(l); });
    sharpReplace("#a# #b# #c#", TextArgList{1}, "en", &log);
    sharpReplace("#x#", TextArgMap{{"y", 1}}, "en", &log);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_NE(all.find("要替换的字符串数量和实际不符"), std::string::npos);
    EXPECT_NE(all.find("Error: sharpReplace error!\n#x#"), std::string::npos);
    EXPECT_EQ(processingRu(R"(#replace_n["a","b","c"]#)", TextArgMap{{"n", 2}}), "b");
}

TEST(StringUtils, CountsAndCuts) {
    const std::string han2a = "汉字a";
    EXPECT_EQ(stringUtils::ulen(han2a), 3u);
    EXPECT_EQ(stringUtils::wlen(han2a), 5u);
    EXPECT_EQ(stringUtils::wlen("Жж"), 2u);
    EXPECT_EQ(stringUtils::cut("汉a字b", 1), (Strings{"汉", "a", "字", "b"}));
    EXPECT_EQ(stringUtils::cut("Жёé", 1), (Strings{"Ж", "ё", "é"}));
    EXPECT_EQ(stringUtils::cut("ab汉", 2), (Strings{"ab", "汉"}));
    EXPECT_EQ(stringUtils::cutString("ab  cd", 1), (Strings{"a", "b", "c", "d"}));  // the two spaces make one chunk
    EXPECT_DOUBLE_EQ(stringUtils::countLen("Wi"), 2.3);
    EXPECT_EQ(stringUtils::ustring(std::string("\x80"
                                               "a\xc0"
                                               "b",
                                               4)),
              (Strings{"a", "b"}));
    EXPECT_TRUE(stringUtils::split("", "_").empty());
    EXPECT_EQ(stringUtils::split("a__b", "_"), (Strings{"a", "", "b"}));
    EXPECT_EQ(stringUtils::split("a_", "_"), (Strings{"a", ""}));
    EXPECT_EQ(stringUtils::split("1gift_2", "gift_"), (Strings{"1", "2"}));
    EXPECT_EQ(stringUtils::removeHeadAndTailSpace("   "), "");
    EXPECT_EQ(stringUtils::removeHeadAndTailSpace("\t a b \n"), "a b");
    EXPECT_EQ(stringUtils::getNumInString("x[1]y[[2]]"), (Strings{"1", "2", "[2]"}));
    EXPECT_EQ(stringUtils::subNumToString("[a] [b] [a]", {{"a", "1"}}), "[1] [b] [1]");
    EXPECT_EQ(stringUtils::replaceCharFunc("a+b&c;"), "a＋b c；");
    EXPECT_TRUE(stringUtils::isSpecialCharacters("a#b"));
    EXPECT_TRUE(stringUtils::isSpecialCharacters("a&b"));
    EXPECT_FALSE(stringUtils::isSpecialCharacters("ab"));
}

TEST(StringUtils, RecognizeLanguage) {
    struct Case {
        const char* text;
        const char* lang;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Привет", "en", "ru"},       {"汉字かな", "en", "ja"},
        {"汉字abc", "en", "zh"},      {"Straße", "en", "de"},
        {"niño", "en", "es"},         {"hello", "zh-cn", std::nullopt},
        {"café", "en", std::nullopt}, {"123", "zh-cn", "zh"},
        {"123", "en", "en"},          {"", "en", "en"},
        {"مرحبا", "en", "ar"},        {"한국", "en", "ko"},
        {"ไทย", "en", "th"},          {"ağ", "en", "tr"},
    };
    for (const auto& c : cases) EXPECT_EQ(stringUtils::recognizeLanguage(c.text, c.lang), c.expected) << c.text;
    EXPECT_TRUE(languageUtils::isAsZhText("", "zh-cn"));
    EXPECT_FALSE(languageUtils::isAsZhText("", "en"));
    EXPECT_TRUE(languageUtils::isAsZhText("かな", "en"));
    EXPECT_TRUE(languageUtils::isCutDealWithZh("th"));
    EXPECT_FALSE(languageUtils::isCutDealWithZh("en"));
}

TEST(RandomNames, ShippedTablesAndLimits) {
    std::mt19937_64 random(3);
    const auto folder = test::sourceDir() / "data/names";
    RandomNames zh(folder, "zh-cn", {}, random);
    const std::set<std::string> excluded{"账号 069", "账号 078", "账号 175"};
    for (int i = 0; i < 300; ++i) {
        const std::string name = zh.getName();
        ASSERT_TRUE(name.starts_with("账号 ") && name.size() == std::string("账号 001").size()) << name;
        EXPECT_FALSE(excluded.contains(name));
    }
    RandomNames fr(folder, "fr", {.MaxNicknameLength = 10}, random);
    EXPECT_EQ(RandomNames::tableCode("fr"), "en");
    for (int i = 0; i < 50; ++i) EXPECT_LE(stringUtils::wlen(fr.getName()), 10u);
    const auto& prefixes = fr.table().PrefixName;
    const std::string child = fr.getName(true, 0);
    EXPECT_NE(std::find(prefixes.begin(), prefixes.end(), child), prefixes.end());

    // An Arabic player draws an Arabic name that fits the shipped limit of 12 characters.
    RandomNames ar(folder, "ar", {.MaxNicknameLength = 12}, random);
    EXPECT_EQ(RandomNames::tableCode("ar"), "ar");
    for (int i = 0; i < 100; ++i) {
        const std::string name = ar.getName();
        ASSERT_LE(stringUtils::wlen(name), 12u) << name;
        ASSERT_EQ(stringUtils::recognizeLanguage(name, "en"), "ar") << name;
    }
}

// Every role is founded as a man (sex 1) with one of five men's faces, so the offered name is a man's in every
// language; Chinese offers a neutral account number.
TEST(RandomNames, APlayersOfferedNameIsAMansName) {
    const std::set<std::string> women{"Sophie", "Maggie", "Alice", "Emma", "Grace", "Lucy", "Mary",
                                      "Rose",   "Zoe",    "Ada",   "Jane", "Kate",  "Nora", "Ruth",
                                      "Stella", "Violet", "أسماء", "أمل",  "ريم",   "سلمى", "ليلى",
                                      "مريم",   "منى",    "نادية", "هالة", "هند",   "فرح",  "رنا"};
    const auto folder = test::sourceDir() / "data/names";
    for (const char* code : {"en", "ar"}) {
        const auto table = readNameTable(folder / (std::string(code) + ".json"));
        ASSERT_GE(table.PrefixName.size(), 40u) << code;
        for (const auto& given : table.PrefixName) EXPECT_FALSE(women.contains(given)) << code << ": " << given;
    }
}

TEST(RandomNames, GenderedTablesAndBoundedDraws) {
    std::mt19937_64 random(5);
    NameTable ru{.male = {"Иван"}, .female = {"Анна"}};
    RandomNames names(ru, "ru", {.MaxNicknameLength = 14, .MaxChildrenNicknameLength = 4}, random);
    EXPECT_EQ(names.getName(true, 2), "");
    EXPECT_EQ(names.getName(true, 1), "Иван");
    const std::string player = names.getName();
    EXPECT_EQ(player.size(), std::string("Иван _123456").size());
    EXPECT_NE(player.find(" _"), std::string::npos);
    RandomNames tr(NameTable{.male = {"Ali"}}, "tr", {}, random);
    EXPECT_EQ(tr.getName(), "Ali ");
    // A limit that nothing meets still gives a name after a bounded number of draws.
    RandomNames tight(NameTable{.PrefixName = {"Longname"}, .SuffixName = {"Other"}}, "en", {.MaxNicknameLength = 3},
                      random);
    EXPECT_EQ(tight.getName(), "Longname Other");
    RandomNames exact(NameTable{.PrefixName = {"Ab"}, .SuffixName = {"Cd"}}, "en", {.MaxNicknameLength = 5}, random);
    EXPECT_EQ(exact.getName(), "Ab Cd");
}

/// Every string below `value`, with the key it stands under.
void eachText(const boost::json::value& value, const std::string& key,
              std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_string()) out.emplace_back(key, std::string(value.get_string()));
    if (value.is_array())
        for (const auto& v : value.get_array()) eachText(v, key, out);
    if (value.is_object())
        for (const auto& kv : value.get_object()) eachText(kv.value(), std::string(kv.key()), out);
}

// A count is shown as it stands, without a plural rule in English or Arabic: a text that puts a word for "times" after
// it reads "1 times" for the first step. Tasks show their count after a colon instead.
TEST(ShippedTexts, NoCountIsFollowedByAPluralWord) {
    const std::regex countThenTimes(R"(#[A-Za-z_]+#\s*(times|مرات|مرة))");
    const auto lang = std::filesystem::path(OST_BUILD_DIR) / "resources/lang";
    for (const char* file : {"en.json", "ar.json", "tc/en.json", "tc/ar.json", "story/en.json", "story/ar.json"}) {
        ASSERT_TRUE(std::filesystem::exists(lang / file)) << file;
        std::vector<std::pair<std::string, std::string>> all;
        eachText(test::readJsonFile(lang / file), "", all);
        EXPECT_GT(all.size(), 100u) << file;
        for (const auto& [key, text] : all)
            EXPECT_FALSE(std::regex_search(text, countThenTimes)) << file << ": " << key << " \"" << text << "\"";
    }
}

// Each main task's description in `code`, by its key, with `count` for its count.
std::vector<std::pair<std::string, std::string>> taskDescriptions(Dictionaries& texts, const char* code,
                                                                  std::int64_t count) {
    texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
    std::vector<std::pair<std::string, std::string>> out;
    for (int type = 1; type <= 60; ++type) {
        const std::string key = fmt::format("MainTaskTypeName_{:03}_Describe", type);
        const auto* text = texts.tcText(key);
        if (text && std::holds_alternative<std::string>(*text))
            out.emplace_back(key, sharpReplace(std::get<std::string>(*text), TextArg(count), code));
    }
    return out;
}

// A main task's count comes from its row and may be 1: in English, with no plural rule, a description sets the count
// after its words and a colon, never in brackets that read like a code, and never before a plural noun ("Handle 1
// government affairs").
TEST(ShippedTexts, AnEnglishTaskCountNeverStandsBeforeAPluralNoun) {
    const std::regex oneThenPlural(
        R"(\b1 ([a-z-]+ ){0,2}(affairs|ministers|days|marriages|seats|missions|children|feasts|strongholds|chests|pirates|wreaths|bouquets|flowers)\b)");
    Dictionaries texts;
    const auto described = taskDescriptions(texts, "en", 1);
    for (const auto& [key, one] : described) {
        EXPECT_FALSE(std::regex_search(one, oneThenPlural)) << key << ": \"" << one << "\"";
        EXPECT_EQ(one.find("(1)"), std::string::npos) << key << ": \"" << one << "\" reads like a code";
    }
    EXPECT_GT(described.size(), 50u);
}

// The same in every language: a main task's count never stands in brackets after the task, where it reads like a
// code ("جنّد الجنود (1)"); Arabic sets it after a colon, Chinese after its measure word.
TEST(ShippedTexts, NoTaskCountStandsInBracketsInAnyLanguage) {
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        const auto described = taskDescriptions(texts, code, 5);
        for (const auto& [key, five] : described)
            for (const char* bracketed : {"(5)", "\uff085\uff09"})
                EXPECT_EQ(five.find(bracketed), std::string::npos) << code << " " << key << ": \"" << five << "\"";
        EXPECT_GT(described.size(), 50u) << code;
    }
}

// A visit that meets one of the city's people names him and his trade ("You met Old Wang, the old tea drinker."),
// then his description: the description tells something of him and does not name the trade again.
TEST(ShippedTexts, AVisitorsDescriptionDoesNotRepeatHisTrade) {
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        const auto tc = [&](const std::string& key) {
            const auto* t = texts.tcText(key);
            return t && std::holds_alternative<std::string>(*t) ? std::get<std::string>(*t) : std::string();
        };
        int people = 0;
        std::set<std::string> descriptions;
        for (int id = 1; !tc(fmt::format("VisitPeople_{:03}_Post", id)).empty(); ++id, ++people) {
            const std::string post = tc(fmt::format("VisitPeople_{:03}_Post", id));
            const std::string describe = tc(fmt::format("VisitPeople_{:03}_Describe", id));
            EXPECT_FALSE(describe.empty()) << code << " " << id;
            EXPECT_EQ(describe.find(post), std::string::npos) << code << " " << id << ": \"" << describe << "\"";
            descriptions.insert(describe);
        }
        EXPECT_GE(people, 15) << code;
        EXPECT_EQ(int(descriptions.size()), people) << code << ": each person has his own description";
    }
}

// A chapter's boss has one name: the enemy who speaks in the chapter's story is called as the chapter's boss card
// calls him, in every language.
TEST(ShippedTexts, AChaptersStoryNamesItsBossAsItsCardDoes) {
    const auto tables = std::filesystem::path(OST_BUILD_DIR) / "resources/tables";
    const auto chapters = test::readJsonFile(tables / "TcChapterCfg.json");
    const auto stories = test::readJsonFile(tables / "TcSectionInterlude.json");
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        int spoken = 0;
        for (const auto& chapter : chapters.as_array()) {
            const auto story = chapter.at("Story").to_number<std::int64_t>();
            if (story < 1 || std::size_t(story) > stories.as_array().size()) continue;
            const auto* boss = texts.tcText(std::string(chapter.at("BossName").as_string()));
            ASSERT_TRUE(boss && std::holds_alternative<std::string>(*boss)) << code;
            for (const auto& line : stories.as_array()[std::size_t(story - 1)].at("dialog").as_array()) {
                const auto* name = line.as_object().if_contains("name");
                const auto* role = line.as_object().if_contains("roleType");
                if (!name || !role || role->to_number<int>() != 4) continue;  // an enemy's line
                ++spoken;
                EXPECT_EQ(texts.storyFile(name->as_string()), std::get<std::string>(*boss))
                    << code << ": chapter " << chapter.at("ChapterId").to_number<int>();
            }
        }
        EXPECT_GT(spoken, 0) << code;
    }
}

// Each place and foe of the campaign has a name of its own: two keys of the campaign's names (chapters, their bosses
// and camps, the section castles, the phases' enemies, the cities and the world map's regions) never read alike in a
// language, so a later chapter does not bring back an earlier one's boss under his old name.
TEST(ShippedTexts, NoTwoPlacesOrFoesOfTheCampaignShareAName) {
    const auto tables = std::filesystem::path(OST_BUILD_DIR) / "resources/tables";
    const std::vector<std::pair<const char*, std::vector<const char*>>> fields{
        {"TcChapterCfg.json", {"Name", "BossName", "BossBuilding"}},
        {"TcSectionCfg.json", {"Name"}},
        {"TcPhaseCfg.json", {"Name"}},
        {"TcCity.json", {"Name"}},
        {"TcMaps.json", {"MapName"}}};
    std::set<std::string> keys;
    for (const auto& [table, names] : fields) {
        const auto rows = test::readJsonFile(tables / table);
        for (const auto& row : rows.as_array())
            for (const char* field : names) keys.insert(std::string(row.at(field).as_string()));
    }
    ASSERT_GT(keys.size(), 100u);
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        std::map<std::string, std::string> owner;
        for (const auto& key : keys) {
            const auto* text = texts.tcText(key);
            ASSERT_TRUE(text && std::holds_alternative<std::string>(*text)) << code << ": " << key;
            const auto [at, fresh] = owner.emplace(std::get<std::string>(*text), key);
            EXPECT_TRUE(fresh) << code << ": " << key << " and " << at->second << " both read \"" << at->first << "\"";
        }
    }
}

// Three numbers that players compare have three labels in every language: the role's power (the sum of every
// attribute, on the player card, the rankings and the alliance's rows), a minister's combat power (on his card, the
// boss instance and the voyages) and the Force attribute. Each screen's label of one number is the same word.
TEST(ShippedTexts, PowerCombatPowerAndForceHaveALabelEach) {
    const std::vector<std::vector<const char*>> numbers{
        {"Ui_GameUi_ShowRoleInformation_Text_Power", "Public_Power", "AllianceScene_Row_MemberText",
         "DiplomacyScene_Friends_Text_Line"},
        {"MinisterScene_MinisterScene_Content_Power", "MinisterScene_MinisterScene_Txt_SortId",
         "InstanceScene_Txt_Power", "AllianceTrade_Row_MinisterText", "CrossWarScene_Board_Power"},
        {"Public_Force", "Public_Force_With_Comma"}};
    // A text's label: its words before the first number, without the colon.
    const auto label = [](std::string text) {
        if (text.starts_with("#state#")) text.erase(0, 7);
        text = text.substr(0, text.find('#'));
        for (const std::string end : {" ", "\u00a0", ":", "：", "\u200f"})
            while (text.ends_with(end) || text.starts_with(end))
                text = text.ends_with(end) ? text.substr(0, text.size() - end.size()) : text.substr(end.size());
        return text;
    };
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        std::map<std::string, std::size_t> owner;
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            std::set<std::string> labels;
            for (const char* key : numbers[n]) {
                labels.insert(label(std::string(texts.langFile(key))));
            }
            EXPECT_EQ(labels.size(), 1u) << code << ": number " << n << " has the labels "
                                         << fmt::format("\"{}\"", fmt::join(labels, "\", \""));
            for (const auto& l : labels) {
                const auto [at, fresh] = owner.emplace(l, n);
                EXPECT_TRUE(fresh) << code << ": \"" << l << "\" labels numbers " << at->second << " and " << n;
            }
        }
    }
}

// The role's merit (item 5) rises with won battles and settled affairs and raises the rank. The battle's result card,
// the affairs screen and the item's own name call it by one word.
TEST(ShippedTexts, TheRolesMeritHasOneNameOnEveryScreen) {
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        const auto* item = texts.tcText("Item_5_Name");
        ASSERT_TRUE(item && std::holds_alternative<std::string>(*item)) << code;
        const std::string name = std::get<std::string>(*item);
        EXPECT_EQ(std::string(texts.langFile("ChapterScene_BattleEndDialog_Txt_EXP")), name) << code;
        EXPECT_TRUE(std::string(texts.langFile("GovernmentScene_GovernmentScene_Content_Experience")).starts_with(name))
            << code << ": the affairs screen does not call merit \"" << name << "\"";
    }
}

// The campaign's reward rule says what its fights pay: the stage table's prizes hold no silver, and every won
// battle pays merit.
TEST(ShippedTexts, TheCampaignsRewardRuleNamesMeritAndNoSilver) {
    Dictionaries texts;
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    const auto text = [&](const char* key) {
        const auto* t = texts.tcText(key);
        std::string all;
        if (const auto* one = t ? std::get_if<std::string>(t) : nullptr) all = *one;
        if (const auto* lines = t ? std::get_if<std::vector<std::string>>(t) : nullptr)
            for (const auto& l : *lines) all += l + "\n";
        return lower(all);
    };
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        const std::string rule = text("Rule_019_Content");
        ASSERT_FALSE(rule.empty()) << code;
        EXPECT_EQ(rule.find(text("Item_2_Name")), std::string::npos) << code << ": " << rule;
        EXPECT_NE(rule.find(text("Item_5_Name")), std::string::npos) << code << ": " << rule;
    }
}

// An achievement's row shows its name as the title and its description under it: the description says what to do
// and does not begin by naming the achievement again.
TEST(ShippedTexts, AnAchievementsDescriptionDoesNotRepeatItsName) {
    const auto rows =
        test::readJsonFile(std::filesystem::path(OST_BUILD_DIR) / "resources/tables/TcAchievementName.json");
    Dictionaries texts;
    for (const char* code : {"en", "zh-cn", "ar"}) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        const auto tc = [&](const boost::json::value& key) {
            const auto* t = texts.tcText(std::string(key.as_string()));
            return t && std::holds_alternative<std::string>(*t) ? std::get<std::string>(*t) : std::string();
        };
        for (const auto& row : rows.as_array()) {
            const std::string name = tc(row.at("AchievementName")), describe = tc(row.at("AchievementDescribe"));
            ASSERT_FALSE(name.empty() || describe.empty()) << code << ": " << row.at("AchievementId");
            EXPECT_EQ(describe.find(name), std::string::npos)
                << code << ": \"" << name << "\" then \"" << describe << "\"";
        }
    }
}

// A player's own achievement of an activity counts from a first stage of 1: in English its description sets the
// count after its words ("Kicks (1)"), never before a plural noun ("Kick 1 times", "Place 1 flowers").
TEST(ShippedTexts, APersonalAchievementReadsRightForACountOfOne) {
    const std::regex oneThenPlural(
        R"(\b1 ([A-Za-z-]+ ){0,2}(times|combos|hits|flowers|wreaths|bouquets|boxes|pirates|chests|points|bosses|troops)\b)");
    const auto tables = std::filesystem::path(OST_BUILD_DIR) / "resources/tables";
    Dictionaries texts;
    texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), "en");
    std::vector<std::pair<std::string, std::string>> descriptions;  // where, text
    // Tables that hold each language's finished text.
    for (const char* table :
         {"TcLampActivityAchievement", "TcBarbarianKingActivityAchievement", "TcBoardActivityAchievementCfg"}) {
        const auto rows = test::readJsonFile(tables / (std::string(table) + ".json"));
        for (const auto& row : rows.as_array()) {
            const auto& r = row.as_object();
            const auto* server = r.if_contains("IsSrvAchievement");
            const bool personal =
                server ? server->to_number<int>() == 0 : r.at("AchievementType").to_number<int>() == 0;
            if (personal && r.at("Lang").as_string() == "en")
                descriptions.emplace_back(table, std::string(r.at("Desc").as_string()));
        }
    }
    // Tables that name a text of the dictionary.
    for (const char* table : {"TcSeaKingAchievementCfg", "TcValentineAchievementCfg", "TcKingBossAchievement",
                              "TcRelicAchievementCfg", "TcHorseRaceAchievement", "TcRamadanAchievementCfg"}) {
        const auto rows = test::readJsonFile(tables / (std::string(table) + ".json"));
        for (const auto& row : rows.as_array()) {
            const auto& r = row.as_object();
            if (r.at("IsServerAchievement").to_number<int>() == 0)
                descriptions.emplace_back(table, std::string(texts.langFile(r.at("Desc").as_string())));
        }
    }
    // The cross-server war's own achievements (not the alliance's), whose texts are design-table texts.
    const auto crossWar = test::readJsonFile(tables / "TcCrossWarAchievement.json");
    for (const auto& row : crossWar.as_array()) {
        const auto& r = row.as_object();
        const auto* text = texts.tcText(std::string(r.at("Desc").as_string()));
        if (r.at("IsAlliance").to_number<int>() == 0 && text && std::holds_alternative<std::string>(*text))
            descriptions.emplace_back("TcCrossWarAchievement", std::get<std::string>(*text));
    }
    EXPECT_GT(descriptions.size(), 30u);
    for (const auto& [table, text] : descriptions) {
        const std::string one = sharpReplace(text, TextArg(1), "en");
        EXPECT_FALSE(std::regex_search(one, oneThenPlural)) << table << ": \"" << one << "\"";
    }
}

// Arabic gives a counted noun its form by the number: one, two, three to ten, eleven to ninety-nine, and the rest. A
// text that sets a count before a noun gives the noun's forms in a plural marker, as the countdowns do; a count after
// a "-" or "/" (a range, a fraction) counts nothing by itself.
TEST(ShippedTexts, ArabicCountsGiveTheirNounEveryForm) {
    const std::regex markers(R"(#replace_[A-Za-z0-9_]+\[[^\]]*\]#)");
    const std::regex countThenNoun(
        R"((^|[^-/])#[A-Za-z0-9_]+# (ساعات|ساعة|أيام|يومًا|يوم|قراصنة|سفن|فرسان|بحّارة|أعضاء|تحالفات|وزراء|تخمينات|نقاط|نقطة|زيجات|ولائم|مقاعد|مبادلات|دقائق|دقيقة|ثانية|ثوانٍ)(?=\s|$|[.,:;!?)]|،|؛|؟))");
    const auto lang = std::filesystem::path(OST_BUILD_DIR) / "resources/lang";
    for (const char* file : {"ar.json", "tc/ar.json", "story/ar.json"}) {
        std::vector<std::pair<std::string, std::string>> all;
        eachText(test::readJsonFile(lang / file), "", all);
        EXPECT_GT(all.size(), 100u) << file;
        for (const auto& [key, text] : all)
            EXPECT_FALSE(std::regex_search(std::regex_replace(text, markers, ""), countThenNoun))
                << file << ": " << key << " \"" << text << "\"";
    }

    Dictionaries texts;
    texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), "ar");
    const auto tc = [&](const char* key) {
        const auto* t = texts.tcText(key);
        return t && std::holds_alternative<std::string>(*t) ? std::get<std::string>(*t) : std::string("noLanguage");
    };
    struct Case {
        std::string text;
        std::function<TextArgs(int)> args;
        std::array<const char*, 5> forms;  // for 1, 2, 7, 25 and 300
    };
    const Case cases[] = {
        {std::string(texts.langFile("AllianceScene_Event_Text")),
         [](int n) {
             return TextArgMap{{"lv", 3}, {"num", n}};
         },
         {"مستوى التحالف 3، 1 عضو", "مستوى التحالف 3، 2 عضوان", "مستوى التحالف 3، 7 أعضاء", "مستوى التحالف 3، 25 عضوًا",
          "مستوى التحالف 3، 300 عضو"}},
        {std::string(texts.langFile("FightPirateScene_PersonalAchievement1")),
         [](int n) { return TextArg(n); },
         {"اهزم 1 قرصان", "اهزم 2 قرصانين", "اهزم 7 قراصنة", "اهزم 25 قرصانًا", "اهزم 300 قرصان"}},
        {std::string(texts.langFile("Public_Team_Tip12")),
         [](int n) {
             return TextArgMap{{"num", n}};
         },
         {"مغادرة الفريق؟ لن تنضم لفريق آخر لمدة 1 ساعة", "مغادرة الفريق؟ لن تنضم لفريق آخر لمدة 2 ساعتين",
          "مغادرة الفريق؟ لن تنضم لفريق آخر لمدة 7 ساعات", "مغادرة الفريق؟ لن تنضم لفريق آخر لمدة 25 ساعة",
          "مغادرة الفريق؟ لن تنضم لفريق آخر لمدة 300 ساعة"}},
        {tc("MainTaskTypeName_050_Describe"),
         [](int n) { return TextArg(n); },
         {"احضر 1 وليمة", "احضر 2 وليمتين", "احضر 7 ولائم", "احضر 25 وليمة", "احضر 300 وليمة"}},
    };
    const int counts[] = {1, 2, 7, 25, 300};
    for (const auto& c : cases)
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(sharpReplace(c.text, c.args(counts[i]), "ar"), c.forms[i]);
}

// The Arabic letters of `text` without their vowel marks, one word an entry.
std::vector<std::string> bareArabicWords(const std::string& text) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool arabic = lead >= 0xD8 && lead <= 0xDB && i + 1 < text.size();
        if (!arabic) {
            if (!words.back().empty()) words.emplace_back();
            ++i;
            continue;
        }
        const auto next = static_cast<unsigned char>(text[i + 1]);
        const bool mark = lead == 0xD9 && ((next >= 0x8B && next <= 0x92) || next == 0xB0);
        if (!mark) words.back() += text.substr(i, 2);
        i += 2;
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// A Chinese or Arabic text writes its names in its own script: "Jack الندبة" leaves a name half in English. Only the
// placeholders, the brands and the grades that every language writes alike stand in Latin letters there.
TEST(ShippedTexts, ChineseAndArabicTextsLeaveNoWordInEnglish) {
    const std::regex latin("[A-Za-z]{3,}");
    const std::regex placeholder(R"(#[A-Za-z_0-9]+#|#replace_[A-Za-z_0-9]+\[|spec_num)");
    const std::set<std::string> alike{"VIP", "Ostravel", "Tobrin", "Apple", "Google", "Facebook", "SSS", "UTC"};
    const auto ownScript = [](const std::string& text) {
        // Arabic letters lead with the bytes D8 to DB, the common Chinese characters with E4 to E9.
        return std::ranges::any_of(text, [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b >= 0xD8 && b <= 0xDB) || (b >= 0xE4 && b <= 0xE9);
        });
    };
    const auto lang = std::filesystem::path(OST_BUILD_DIR) / "resources/lang";
    for (const char* file :
         {"ar.json", "zh-cn.json", "tc/ar.json", "tc/zh-cn.json", "story/ar.json", "story/zh-cn.json"}) {
        std::vector<std::pair<std::string, std::string>> all;
        eachText(test::readJsonFile(lang / file), "", all);
        EXPECT_GT(all.size(), 100u) << file;
        for (const auto& [key, text] : all) {
            if (!ownScript(text)) continue;
            const std::string words = std::regex_replace(text, placeholder, " ");
            for (auto it = std::sregex_iterator(words.begin(), words.end(), latin); it != std::sregex_iterator(); ++it)
                EXPECT_TRUE(alike.contains(it->str())) << file << ": " << key << " \"" << text << "\"";
        }
    }
}

// Each minister is spelled one way in Arabic: his given name, the first word of his name, stands as written there in
// his lines and his introduction, and no text writes it with other vowel marks or none. The titles of books and items
// are left aside: a word in them ("فن", an art) is a word of its own.
TEST(ShippedTexts, ArabicSpellsEachMinistersNameOneWay) {
    const auto lang = std::filesystem::path(OST_BUILD_DIR) / "resources/lang";
    const auto tc = test::readJsonFile(lang / "tc/ar.json");
    std::vector<std::pair<std::string, std::string>> all;
    for (const char* file : {"ar.json", "tc/ar.json", "story/ar.json"})
        eachText(test::readJsonFile(lang / file), "", all);
    const std::regex books(R"((Talent|Item)_\d+_Name)");
    int ministers = 0;
    for (const auto& kv : tc.as_object()) {
        const std::string key(kv.key());
        if (!key.starts_with("Counsellor_") || !key.ends_with("_Name") || !kv.value().is_string()) continue;
        ++ministers;
        const std::string id = key.substr(0, key.size() - std::string_view("_Name").size());
        const std::string fullName(kv.value().get_string());
        const std::string name = fullName.substr(0, fullName.find(' '));
        const auto bare = bareArabicWords(name);
        ASSERT_EQ(bare.size(), 1u) << key;
        for (const auto& [textKey, text] : all) {
            if (std::regex_match(textKey, books)) continue;
            const auto words = bareArabicWords(text);
            const bool names = std::find(words.begin(), words.end(), bare.front()) != words.end();
            if (names) {
                EXPECT_NE(text.find(name), std::string::npos) << textKey << " spells " << name << ": " << text;
            }
            if (textKey == id + "_Name" || textKey == id + "_Introduction") {
                EXPECT_TRUE(names) << textKey << " does not name " << name << ": " << text;
            }
        }
    }
    EXPECT_GT(ministers, 20);
}

// The player may be a king or a queen: the first boss's taunt names neither. The guide's lesson names the building
// the player must tap as the map names it.
TEST(ShippedTexts, TheRoadsWordsFitThePlayerAndTheMap) {
    Dictionaries texts;
    const std::regex male(R"(\b(he|him|his|boy|man)\b)", std::regex::icase);
    const std::pair<const char*, std::vector<std::string>> taunts[] = {
        {"en", {"he", "him", "his"}}, {"zh-cn", {"小子", "他", "皇帝"}}, {"ar", {"طفل", "يظن", "أنه"}}};
    for (const auto& [code, words] : taunts) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        const std::string taunt(texts.storyFile("GuideStory_11_Dialog"));
        EXPECT_NE(taunt, "noLanguage") << code;
        EXPECT_FALSE(std::regex_search(taunt, male)) << code << ": " << taunt;
        for (const auto& w : words) EXPECT_EQ(taunt.find(w), std::string::npos) << code << ": " << taunt;
        const std::string building(texts.langFile("PlaceMap_MainScene_Text_HaremName"));
        const std::string lesson(texts.langFile("HomeScene_HomeScene_Text_Guide2"));
        EXPECT_NE(lesson.find("&" + building + "&"), std::string::npos)
            << code << ": the lesson \"" << lesson << "\" does not name \"" << building << "\"";
    }
}

// The player picks a young or an old face for the ruler: the opening story says nothing of the ruler's age, whichever
// face stands beside its words.
TEST(ShippedTexts, TheOpeningStoryFitsEveryFace) {
    Dictionaries texts;
    const std::pair<const char*, std::vector<std::string>> ages[] = {
        {"en", {"young", "Young", "old age", "aged"}},
        {"zh-cn", {"年轻", "年少", "年幼", "年迈", "老朽"}},
        {"ar", {"صغير", "شاب", "فتي"}}};
    for (const auto& [code, words] : ages) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        for (int line = 1; line <= 15; ++line) {
            const std::string key = "BeginningStory_" + std::to_string(line) + "_Dialog";
            const std::string text(texts.storyFile(key));
            for (const auto& w : words)
                EXPECT_EQ(text.find(w), std::string::npos) << code << " " << key << ": " << text;
        }
    }
}

// A letter addresses the player once: the line under its salutation ("Your Majesty,") does not open by addressing
// the player again.
TEST(ShippedTexts, ALettersFirstLineDoesNotAddressThePlayerAgain) {
    Dictionaries texts;
    const std::pair<const char*, const char*> letters[] = {
        {"PlaceMap_inAppNoticeDialog_CashGiftDialog_Text_Tarvek",
         "PlaceMap_inAppNoticeDialog_CashGiftDialog_Text_Description"}};
    const std::pair<const char*, std::string> addresses[] = {{"en", "Majesty"}, {"zh-cn", "陛下"}, {"ar", "مولاي"}};
    for (const auto& [code, address] : addresses) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        for (const auto& [salutation, body] : letters) {
            const std::string hello(texts.langFile(salutation)), first(texts.langFile(body));
            ASSERT_NE(hello.find(address), std::string::npos) << code << ": " << hello;
            EXPECT_NE(first.rfind(address, 0), 0u) << code << ": \"" << hello << "\" then \"" << first << "\"";
        }
    }
}

// The gold shortage's dialog calls the currency what the shops and prices call it, and its second button is named
// after the gift packs that it opens.
TEST(ShippedTexts, TheGoldShortageNamesGoldAndTheScreenItsButtonOpens) {
    Dictionaries texts;
    const std::pair<const char*, std::string> gold[] = {{"en", "gold"}, {"zh-cn", "元宝"}, {"ar", "الذهب"}};
    for (const auto& [code, word] : gold) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        const std::string tip(texts.langFile("CourtScene_CourtInterimAttr_Prompt_Ingots"));
        EXPECT_NE(tip.find(word), std::string::npos) << code << ": " << tip;
        EXPECT_EQ(tip.find("ingot"), std::string::npos) << code << ": " << tip;
        EXPECT_EQ(texts.langFile("Ui_GameUi_DiamondConsumptionDialog_Btn_Cash"),
                  texts.langFile("StoreScene_CashGift_Title"))
            << code;
    }
}

// Words that a player misread: the minister picker's order button names what a tap does (the order it switches to,
// not the one shown, or it reads as the opposite of the cards); the settings' "on" holds no shadda, which at the
// row's size reads as the dots of "locked"; a player card's power and its Force are two words.
TEST(ShippedTexts, ButtonsAndStatesSayWhatTheyMean) {
    Dictionaries texts;
    const std::pair<const char*, std::vector<std::string>> commands[] = {
        {"en", {"Show "}}, {"zh-cn", {"改为"}}, {"ar", {"اعرض "}}};
    for (const auto& [code, starts] : commands) {
        texts.load(OST_BUILD_DIR / std::filesystem::path("resources"), code);
        for (const char* key : {"Public_PowerLow", "Public_PowerHigh"}) {
            const std::string label(texts.langFile(key));
            EXPECT_EQ(label.rfind(starts.front(), 0), 0u) << code << " " << key << ": " << label;
        }
        const std::string on(texts.langFile("SettingScene_Txt_On"));
        EXPECT_EQ(on.find("\u0651"), std::string::npos) << code << ": " << on;
        EXPECT_NE(on, std::string(texts.langFile("Public_Locked"))) << code;
        std::string power(texts.langFile("Ui_GameUi_ShowRoleInformation_Text_Power")),
            force(texts.langFile("Public_Force_With_Comma"));
        power = power.substr(0, power.find_first_of(":："));
        force = force.substr(0, force.find_first_of(":："));
        EXPECT_NE(power, force) << code << ": power and Force read alike";
    }
}

}  // namespace
}  // namespace ost::frame
