// Rules over every shipped text of a language: Chinese punctuation and spacing, English articles, and texts that
// name what their screens show (the barbarian king's moves, the lantern store's stages).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "paint/files.hpp"
#include "paint/merge.hpp"

namespace ost::paint {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(OST_SOURCE_DIR) / "data";

// Every text of one language, with where it stands: the interface texts, the table texts, the story and the table
// rows written in that language.
void eachText(const std::string& lang, const std::function<void(const std::string&, const std::string&)>& f) {
    const auto each = [&](const std::string& where, const json::value& v) {
        if (v.is_string()) f(where, std::string(v.get_string()));
        if (v.is_array())
            for (const auto& x : v.as_array())
                if (x.is_string()) f(where, std::string(x.get_string()));
    };
    const auto interface = mergeTexts(kData / "texts");
    for (const auto& [key, text] : interface.at(lang)) f(key, text);
    const auto tables = mergeTableTexts(kData / "texts" / kTableTextsFolder);
    for (const auto& [key, v] : tables.at(lang)) each(key, v);
    const auto story = json::parse(readFile(kData / "files/lang/story" / (lang + ".json")).value_or("{}"));
    for (const auto& [key, v] : story.as_object()) each("story " + std::string(key), v);
    for (const auto& entry : fs::directory_iterator(kData / "tables")) {
        const auto rows = json::parse(readFile(entry.path()).value_or("[]"));
        if (!rows.is_array()) continue;
        for (const auto& row : rows.as_array()) {
            const auto* o = row.if_object();
            const auto* l = o ? o->if_contains("Lang") : nullptr;
            if (!l || !l->is_string() || l->get_string() != lang) continue;
            for (const auto& [field, v] : *o) each(entry.path().filename().string() + " " + std::string(field), v);
        }
    }
}

// The code points of a UTF-8 text (the shipped texts are well formed).
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x3f >> (n - 1));
        for (int k = 1; k < n && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.push_back(c);
        i += n;
    }
    return out;
}

// Chinese is written with full-width signs and no spaces around them: a half-width comma after a Han character, a
// space after "，" or "、", and "第 1 天" beside "第1天" read as careless. Spaces between fields ("等级3  蜡烛5") and
// between a label and its value stay. Gives what is wrong with `s`, or null.
const char* chineseSignFault(const std::u32string& s) {
    const auto han = [](char32_t c) { return c >= 0x4e00 && c <= 0x9fff; };
    const auto in = [](std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; };
    const auto at = [&](std::size_t i) { return i < s.size() ? s[i] : U'\0'; };
    const auto afterSpaces = [&](std::size_t i) {
        while (at(i) == U' ') ++i;
        return i;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i], next = at(i + 1);
        if (han(c) && in(U",;:!?()", next)) return "a half-width sign after a Han character";
        if (in(U",;:!?()", c) && han(at(afterSpaces(i + 1)))) return "a half-width sign before a Han character";
        if (in(U"，。、：；！？）", c) && next == U' ' && at(i + 2) != U' ') return "a space after a full-width sign";
        if (c == U' ' && i > 0 && s[i - 1] != U' ' && in(U"，。、：；！？（", next))
            return "a space before a full-width sign";
        if (c == U'第' && next == U' ') return "a space after 第";
        if ((c == U'#' || (c >= U'0' && c <= U'9')) && next == U' ') {
            const auto j = afterSpaces(i + 1);
            if (in(U"天阶章关名轮层次", at(j)) && !han(at(j + 1))) return "a space before a counter";
        }
    }
    return nullptr;
}

TEST(ShippedWords, ChineseTextsUseFullWidthSignsWithoutSpacesAroundThem) {
    // Given word for word by the residence view's design.
    const std::set<std::string> given = {"HomeScene_NewHomeScene_Steward_Speech"};
    int texts = 0;
    eachText("zh-cn", [&](const std::string& where, const std::string& text) {
        ++texts;
        if (given.contains(where)) return;
        if (const char* what = chineseSignFault(codePoints(text)))
            ADD_FAILURE() << where << ": " << what << ": " << text;
    });
    EXPECT_GT(texts, 3000);
}

// The quoted texts of one line of C++, outside its comments.
std::vector<std::string> quotedTexts(std::string line) {
    const auto trimmed = line.find_first_not_of(" \t");
    if (trimmed != std::string::npos && (line.compare(trimmed, 2, "//") == 0 || line[trimmed] == '*')) return {};
    if (const auto comment = line.find(" //"); comment != std::string::npos) line.resize(comment);
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> out;
    for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

// The Chinese that ships outside the text files keeps the same signs: the texts written in the code (the SDK's
// tables and alerts), the agreement and the name tables. Only the texts that the SDK's design gives word for word,
// half-width signs included, stand as given.
TEST(ShippedWords, ChineseInTheCodeAndTheShippedFilesUsesFullWidthSigns) {
    const std::set<std::string> given = {
        "陛下,请过目",               // the residence's steward
        "欢迎回来!",                 // the SDK's welcome back
        "亲爱的 #name# 欢迎回来!",   // and with the account's name
        "登录验证失败, 请重新登录",  // a failed store login
        "网络连接失败, 请稍候再试",  // a channel's network failure
        "要退出游戏吗?",             // a channel's own exit question
    };
    const auto hasHan = [](const std::u32string& s) {
        return std::any_of(s.begin(), s.end(), [](char32_t c) { return c >= 0x4e00 && c <= 0x9fff; });
    };
    int texts = 0;
    const auto check = [&](const std::string& where, const std::string& text) {
        const auto s = codePoints(text);
        if (!hasHan(s)) return;
        ++texts;
        if (given.contains(text)) return;
        if (const char* what = chineseSignFault(s)) ADD_FAILURE() << where << ": " << what << ": " << text;
    };
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(OST_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::istringstream lines(readFile(entry.path()).value_or(""));
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            ++n;
            for (const auto& text : quotedTexts(line))
                check(entry.path().lexically_relative(OST_SOURCE_DIR).string() + ":" + std::to_string(n), text);
        }
    }
    const auto names = json::parse(readFile(kData / "names/zh-cn.json").value_or("{}"));
    if (names.is_object())
        for (const auto& [list, v] : names.as_object())
            if (v.is_array())
                for (const auto& x : v.as_array())
                    if (x.is_string()) check("names " + std::string(list), std::string(x.get_string()));
    std::istringstream agreement(readFile(kData / "files/sdks/protocol.txt").value_or(""));
    for (std::string line; std::getline(agreement, line);) check("sdks/protocol.txt", line);
    EXPECT_GT(texts, 100);
}

// A sentence ends the same way in every language: where the English text closes with a full stop, the Arabic and
// the Chinese close with theirs (a closing "&" of a marked part does not count). The Chinese texts given word for
// word by the design keep their own ending.
TEST(ShippedWords, ATextThatEndsWithAStopInEnglishEndsWithOneInEveryLanguage) {
    const std::set<std::string> given = {"AllianceMod_Hint_EnterAgain"};
    const auto ending = [](const std::string& text) {
        auto s = codePoints(text);
        while (!s.empty() && (s.back() == U' ' || s.back() == U'&' || s.back() == U'\n')) s.pop_back();
        return s;
    };
    const auto endsWith = [](const std::u32string& s, std::u32string_view signs) {
        return !s.empty() && signs.find(s.back()) != std::u32string_view::npos;
    };
    const auto check = [&](const std::string& key, const std::string& en, const std::string* ar,
                           const std::string* zh) {
        const auto e = ending(en);
        if (!endsWith(e, U".") || (e.size() > 1 && e[e.size() - 2] == U'.')) return 0;
        if (ar && !ar->empty()) {
            EXPECT_TRUE(endsWith(ending(*ar), U".!؟?…")) << key << ": " << *ar;
        }
        if (zh && !zh->empty() && !given.contains(key)) {
            EXPECT_TRUE(endsWith(ending(*zh), U"。！？…")) << key << ": " << *zh;
        }
        return 1;
    };
    int sentences = 0;
    const auto interface = mergeTexts(kData / "texts");
    const auto& ar = interface.at("ar");
    const auto& zh = interface.at("zh-cn");
    for (const auto& [key, en] : interface.at("en")) {
        const auto a = ar.find(key);
        const auto z = zh.find(key);
        sentences += check(key, en, a == ar.end() ? nullptr : &a->second, z == zh.end() ? nullptr : &z->second);
    }
    const auto tables = mergeTableTexts(kData / "texts" / kTableTextsFolder);
    const auto text = [&](const char* lang, std::string_view key) -> std::optional<std::string> {
        const auto l = tables.find(lang);
        if (l == tables.end()) return std::nullopt;
        const auto* v = l->second.if_contains(key);
        if (!v || !v->is_string()) return std::nullopt;
        return std::string(v->get_string());
    };
    for (const auto& [key, v] : tables.at("en")) {
        if (!v.is_string()) continue;
        const auto a = text("ar", key), z = text("zh-cn", key);
        sentences += check(std::string(key), std::string(v.get_string()), a ? &*a : nullptr, z ? &*z : nullptr);
    }
    EXPECT_GT(sentences, 300);
}

// "A intermediate study": an English article agrees with the sound of the word after it.
TEST(ShippedWords, EnglishSaysAnBeforeAVowel) {
    const std::regex wrong(R"((^|[^A-Za-z'’])[Aa] (?!u[ns]?[aeiou]|use|one|uni|Uni|eu|Eu|once)[aeiouAEIOU])");
    int texts = 0;
    eachText("en", [&](const std::string& where, const std::string& text) {
        ++texts;
        EXPECT_FALSE(std::regex_search(text, wrong)) << where << ": " << text;
    });
    EXPECT_GT(texts, 3000);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The barbarian king's introduction names the moves that its buttons offer, and the lantern's store speaks of the
// lamp's level, which opens its stages, in every complete language.
TEST(ShippedWords, ActivityTextsNameWhatTheirScreensShow) {
    const auto interface = mergeTexts(kData / "texts");
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        const auto& texts = interface.at(lang);
        ASSERT_TRUE(texts.contains("BarbarianKingScene_Txt_Intro"));
        const auto intro = lower(texts.at("BarbarianKingScene_Txt_Intro"));
        for (const char* move :
             {"BarbarianKingScene_Attack1", "BarbarianKingScene_Attack2", "BarbarianKingScene_Attack3"}) {
            ASSERT_TRUE(texts.contains(move));
            EXPECT_NE(intro.find(lower(texts.at(move))), std::string::npos) << texts.at(move) << " in " << intro;
        }
        const auto& level = texts.at("LanternScene_Txt_Lamp");
        for (const char* stage : {"LanternScene_Txt_StageOpen", "LanternScene_Txt_StageLocked"}) {
            ASSERT_TRUE(texts.contains(stage));
            const auto& text = texts.at(stage);
            for (const char* other : {"亲密", "intimacy", "مودة"})
                EXPECT_EQ(text.find(other), std::string::npos) << stage << ": " << text;
            const std::string lv = lang == std::string("en") ? "level" : lang == std::string("ar") ? "مستوى" : "级";
            EXPECT_NE(text.find(lv), std::string::npos) << stage << ": " << text << " (the lamp reads " << level << ")";
        }
    }
    // A store's two headings are worded alike: the open stage's is the locked stage's with its state.
    const auto& zh = interface.at("zh-cn");
    for (const auto& [open, locked] : {std::pair{"Ui_ActivityUi_Text_CreditUnlock", "Ui_ActivityUi_Text_CreditLock"},
                                       std::pair{"LanternScene_Txt_StageOpen", "LanternScene_Txt_StageLocked"},
                                       std::pair{"ValentineScene_Txt_StageOpen", "ValentineScene_Txt_StageLocked"}}) {
        std::string expected = zh.at(locked);
        expected.replace(expected.rfind("解锁"), std::string("解锁").size(), "已解锁");
        EXPECT_EQ(zh.at(open), expected) << open;
    }
}

// A button and the board that it opens call the feature by one name ("Feats" opened "Achievements", "七日福利" opened
// "七日登录").
TEST(ShippedWords, AButtonAndTheBoardItOpensShareTheirName) {
    const auto interface = mergeTexts(kData / "texts");
    const std::pair<const char*, const char*> pairs[] = {
        {"MainUi_BottomActiveDialog_Text_Achievement", "AchieveScene_Title"},
        {"ItemComposeDialog_Jump_16", "AchieveScene_Title"},
        {"PlaceMap_TopActivityDialog_Btn_7Days", "SevenDaysScene_Title"}};
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        const auto& texts = interface.at(lang);
        for (const auto& [button, title] : pairs) {
            SCOPED_TRACE(std::string(lang) + " " + button);
            ASSERT_TRUE(texts.contains(button) && texts.contains(title));
            EXPECT_EQ(texts.at(button), texts.at(title));
        }
    }
}

// The player card joins each label straight to its value: in a language written with spaces the label ends with one
// ("Force:18385" beside "Alliance: Cloud Pavilion").
TEST(ShippedWords, ThePlayerCardsLabelsStandApartFromTheirValues) {
    const auto interface = mergeTexts(kData / "texts");
    for (const char* lang : {"en", "ar"}) {
        const auto& texts = interface.at(lang);
        // The player card's, and the team panels' labels before a team's name and a player's power.
        for (const char* label :
             {"Ui_GameUi_ShowRoleInformation_Text_AllianceName", "Ui_GameUi_ShowRoleInformation_Text_AllianceId",
              "Ui_GameUi_ShowRoleInformation_Text_CheckPoint", "Public_Force_With_Comma",
              "Public_Intelligence_With_Comma", "Public_Politic_WithComma", "Public_Charm_With_Comma",
              "Public_Team_Tip22", "Public_Power", "FightPirateScene_ApplyListDialog_Txt2",
              "FightPirateScene_InviteListDialog_Txt1"}) {
            SCOPED_TRACE(std::string(lang) + " " + label);
            ASSERT_TRUE(texts.contains(label));
            EXPECT_TRUE(texts.at(label).ends_with(": ")) << texts.at(label);
        }
    }
}

// Each feature that the preview shows before it opens says what it is: one template line for every feature ("X: a new
// part of court life.") says nothing.
TEST(ShippedWords, EveryFeaturePreviewSaysWhatItsFeatureIs) {
    const auto tables = mergeTableTexts(kData / "texts" / kTableTextsFolder);
    const std::regex key("PreviewSys_[0-9]+_DetailedSysDescribe");
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        std::set<std::string> bodies;
        int previews = 0;
        for (const auto& [k, v] : tables.at(lang)) {
            if (!std::regex_match(std::string(k), key) || !v.is_string()) continue;
            ++previews;
            std::string text(v.get_string());
            // What follows the feature's name.
            for (const std::string colon : {"：", ": "})
                if (const auto at = text.find(colon); at != std::string::npos) text = text.substr(at + colon.size());
            EXPECT_TRUE(bodies.insert(text).second) << k << " says what another preview says: " << text;
        }
        EXPECT_GE(previews, 16);
    }
}

// A feature locked behind a rank names that rank as the rank table calls it, and no rank's name reads as another's:
// a lock for the Judge must not read, in Arabic, as if the Magistrate's rank already opened it.
TEST(ShippedWords, ARankLockNamesTheRankItsRowRequiresAndNoRankNameHidesInAnother) {
    const auto tables = mergeTableTexts(kData / "texts" / kTableTextsFolder);
    const auto rows = json::parse(readFile(kData / "tables/TcPreviewSys.json").value_or("[]"));
    ASSERT_TRUE(rows.is_array());
    const auto textOf = [](const json::object& lang, const std::string& key) {
        const auto* v = lang.if_contains(key);
        return v && v->is_string() ? std::string(v->get_string()) : std::string();
    };
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        const auto& texts = tables.at(lang);
        std::vector<std::string> ranks;
        for (int level = 1;; ++level) {
            char key[32];
            std::snprintf(key, sizeof key, "LvUpgrade_%03d_Name", level);
            auto name = textOf(texts, key);
            if (name.empty()) break;
            ranks.push_back(std::move(name));
        }
        ASSERT_GE(ranks.size(), 12u);
        // A one-word rank, without the Arabic article, is not the head word of another rank ("القاضي" beside
        // "قاضي المقاطعة"); "Minister" beside "Vice Minister" names its rank apart, and the higher grades that repeat a
        // title are that title.
        const auto bare = [](std::string word) {
            if (word.rfind("ال", 0) == 0) word.erase(0, std::string("ال").size());
            return word;
        };
        for (std::size_t a = 0; a < ranks.size(); ++a) {
            if (ranks[a].find(' ') != std::string::npos) continue;
            for (std::size_t b = 0; b < ranks.size(); ++b)
                EXPECT_TRUE(ranks[a] == ranks[b] || bare(ranks[b].substr(0, ranks[b].find(' '))) != bare(ranks[a]))
                    << "rank " << a + 1 << " \"" << ranks[a] << "\" reads as rank " << b + 1 << " \"" << ranks[b]
                    << "\"";
        }
        int locks = 0;
        for (const auto& row : rows.as_array()) {
            const auto& o = row.as_object();
            const auto& cfg = o.at("UnlockCfg").as_array();
            if (cfg.size() < 2 || cfg[0].to_number<int>() != 1) continue;
            const auto level = cfg[1].to_number<std::size_t>();
            ASSERT_TRUE(level >= 1 && level <= ranks.size());
            const auto rule = textOf(texts, std::string(o.at("UnlockRule").as_string()));
            ++locks;
            EXPECT_NE(rule.find(ranks[level - 1]), std::string::npos)
                << "the lock \"" << rule << "\" should name rank " << level << " \"" << ranks[level - 1] << "\"";
        }
        EXPECT_GE(locks, 5);
    }
}

// English calls hit points "health" everywhere ("Blood 50/100" read as gore, not as a bar); the peer "Prince of the
// Blood" is a title.
TEST(ShippedWords, EnglishCallsHitPointsHealth) {
    const std::regex blood(R"(\b[Bb]lood\b)");
    eachText("en", [&](const std::string& where, const std::string& text) {
        if (text.find("of the Blood") != std::string::npos) return;
        static const std::regex placeholder("#[A-Za-z0-9_]+#");
        EXPECT_FALSE(std::regex_search(std::regex_replace(text, placeholder, ""), blood)) << where << ": " << text;
    });
}

// An English item that raises one attribute is named by that attribute's label ("Scroll of Strength" raised Force).
TEST(ShippedWords, AnItemThatRaisesOneAttributeIsNamedByIt) {
    const auto interface = mergeTexts(kData / "texts");
    const auto tables = mergeTableTexts(kData / "texts" / kTableTextsFolder);
    const auto& labels = interface.at("en");
    const auto& items = tables.at("en");
    const std::regex describe("Item_([0-9]+)_Describe");
    int raising = 0;
    for (const auto& [k, v] : items) {
        std::smatch m;
        const std::string key(k);
        if (!std::regex_match(key, m, describe) || !v.is_string()) continue;
        const std::string text(v.get_string());
        for (const char* label : {"Public_Force", "Public_Intelligence", "Public_Politic", "Public_Charm"}) {
            const auto& word = labels.at(label);
            if (text.find("raises a minister's " + word + " ") == std::string::npos) continue;
            ++raising;
            const auto* name = items.if_contains("Item_" + m[1].str() + "_Name");
            ASSERT_TRUE(name && name->is_string()) << key;
            EXPECT_NE(std::string(name->get_string()).find(word), std::string::npos)
                << name->get_string() << ": " << text;
        }
    }
    EXPECT_GE(raising, 8);
}

}  // namespace
}  // namespace ost::paint
