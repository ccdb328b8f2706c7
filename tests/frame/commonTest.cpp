#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "clientFixture.hpp"
#include "frame/configs.hpp"
#include "frame/tools/activityWindow.hpp"
#include "frame/tools/chance.hpp"
#include "frame/tools/device.hpp"
#include "frame/tools/errorLog.hpp"
#include "frame/tools/jsonTables.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/stableSort.hpp"
#include "textFixture.hpp"

namespace ost::frame::test {
namespace {

/// A client over the shipped constants and the English texts of the name check.
struct CommonTest : ClientFixture {
    std::vector<std::string> toasts;
    std::string nick = "Old Li";

    void SetUp() override {
        std::filesystem::create_directories(dir / "res/tables");
        std::filesystem::copy_file(sourceDir() / "data/tables/ConfigEnvSet.json", dir / "res/tables/ConfigEnvSet.json");
        boost::json::object english;
        const auto texts = readJsonFile(sourceDir() / "data/texts/common.json");
        for (const auto& kv : texts.as_object()) english[kv.key()] = kv.value().at("en");
        writeFile(dir / "res/lang/en.json", boost::json::serialize(english));
        client->dictionaries().load(dir / "res", "en");
        client->hooks().common.prompt = [this](std::string_view t) { toasts.emplace_back(t); };
        client->hooks().common.nickName = [this] { return nick; };
    }
    NicknameCheck check(std::optional<std::string_view> name, int kind = kRoleName, bool silent = true,
                        bool checkSame = false) {
        return client->mod<Nicknames>().checkNickname(name, kind, silent, checkSame);
    }
    std::string text(std::string_view key) { return std::string(client->dictionaries().langFile(key)); }
};

TEST_F(CommonTest, NicknameCheckRefusesInItsOrder) {
    struct Case {
        std::optional<std::string_view> name;
        int kind;
        std::string_view key;
    };
    const Case cases[] = {
        {std::nullopt, 0, "Tools_Common_Prompt_NoEmpty"},
        {"", 0, "Tools_Common_Prompt_NoEmpty"},
        {"   ", 0, "Tools_Common_Prompt_NoSpace"},
        {" a b c d e f g ", 0, "Tools_Common_Prompt_SpaceToMore"},
        {"ab  cd", 0, "Tools_Common_Prompt_SpaceContinuous"},
        {"ab\t cd", 0, "Tools_Common_Prompt_SpaceContinuous"},
        {"ab#cd", 0, "Tools_Common_Prompt_Illegal"},
        {"a&b", 2, "Tools_Common_Prompt_Illegal"},
    };
    for (const auto& c : cases) {
        const auto got = check(c.name, c.kind);
        EXPECT_FALSE(got.ok) << c.name.value_or("(none)");
        EXPECT_EQ(got.message, text(c.key)) << c.name.value_or("(none)");
    }
    EXPECT_TRUE(toasts.empty()) << "a silent check shows no toast";
}

TEST_F(CommonTest, NicknameLengthsComeFromTheConstantsAndCountWideCharactersTwice) {
    // MinNicknameLength 3 and MaxNicknameLength 12 in the shipped constants.
    const auto tooShort = check("ab");
    EXPECT_FALSE(tooShort.ok);
    EXPECT_EQ(tooShort.message, "The name must be at least 3 characters long (a Chinese character counts as two)");
    EXPECT_TRUE(check("李白").ok) << "two three-byte characters have width 4";
    const auto tooLong = check("abcdefghijklm");
    EXPECT_EQ(tooLong.message, "The name can be at most 12 characters long (a Chinese character counts as two)");
    EXPECT_TRUE(check("abcdefghijklm", 7).ok) << "another kind allows 21";
    EXPECT_TRUE(check("  Li Bai  ").ok) << "blanks around the name are trimmed first";
}

TEST_F(CommonTest, NicknameSameAsTheCurrentOneIsRefusedOnlyWhenAskedAndShownUnlessSilent) {
    EXPECT_TRUE(check("Old Li").ok);
    const auto same = check("Old Li", kRoleName, false, true);
    EXPECT_FALSE(same.ok);
    EXPECT_EQ(same.message, text("KnapsackScence_changeNameCardDialog_NoChangePrompt"));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], same.message);
}

TEST_F(CommonTest, SeededGeneratorFollowsItsRecurrence) {
    auto& common = client->mod<LcRandom>();
    common.setLCRandomSeed();
    EXPECT_EQ(common.lcRandom(), 1664525 + 1013904223);
    common.setLCRandomSeed(1);
    EXPECT_EQ(common.lcRandom(6), (1664525 + 1013904223) % 6 + 1);
    common.setLCRandomSeed(4294967295);  // the largest state: the product still fits
    std::int64_t state = 4294967295;
    for (int i = 0; i < 1000; ++i) {
        state = (state * 1664525 + 1013904223) % 4294967296;
        ASSERT_EQ(common.lcRandom(), state);
    }
}

TEST(Common, ProbabilityAtTheEdges) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(probability(100, random));
        EXPECT_TRUE(probability(250, random));
        EXPECT_FALSE(probability(0, random));
        EXPECT_FALSE(probability(std::nullopt, random));
    }
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += probability(12.5, random);
    EXPECT_NEAR(hits, 1250, 150);
}

TEST(Common, StableSortKeepsEqualKeysInOrder) {
    std::vector<std::pair<int, char>> list{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    sort(list, [](auto& x, auto& y) { return x.first < y.first; });
    EXPECT_EQ(list, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST(Common, ActivityWindow) {
    EXPECT_EQ(isInActivity(100, 200, 100), std::make_pair(2, std::int64_t(0)));
    EXPECT_EQ(isInActivity(100, 200, 40), std::make_pair(1, std::int64_t(60)));
    EXPECT_EQ(isInActivity(100, 200, 200), std::make_pair(3, std::int64_t(86400 - 100)));
    EXPECT_EQ(isInActivity(300, 200, 250), std::make_pair(1, std::int64_t(0)));
}

TEST(Common, JsonDecodeDecodesBracketedTextsAndKeepsOtherBracketedText) {
    auto table = json::parse(R"({"a": "[1,2]", "b": "x", "c": {"d": "{}", "e": "[]", "f": "[\"[3]\"]"},
                                 "name": "[New] feast [x2]", "g": "{oops}"})");
    jsonDecode(table);
    EXPECT_EQ(table.at("a"), json::parse("[1,2]"));
    EXPECT_EQ(table.at("b"), "x");
    EXPECT_EQ(table.at("c").at("d"), json::object());
    EXPECT_EQ(table.at("c").at("e"), json::array());
    EXPECT_EQ(table.at("c").at("f"), json::parse(R"(["[3]"])")) << "decoded values are not walked again";
    EXPECT_EQ(table.at("name"), "[New] feast [x2]");
    EXPECT_EQ(table.at("g"), "{oops}");
}

TEST(Common, TableLookUps) {
    const auto table = json::parse(R"([{"Id": 1, "Name": "a"}, {"Id": 2, "Name": "b"}, {"Id": 2, "Name": "c"}])");
    const json::value two = 2;
    EXPECT_EQ(GetTableDataFunc(&table, "Id", &two, "Name"), json::value("b"));
    EXPECT_EQ(GetTableDataFunc(&table, "Id", &two), json::value(2)) << "the key: the position in the list";
    const json::value nine = 9;
    EXPECT_FALSE(GetTableDataFunc(&table, "Id", &nine, "Name"));
    EXPECT_FALSE(GetTableDataFunc(nullptr, "Id", &two));
}

TEST(Common, EncodingsTracesAndDumps) {
    const std::string longTrace(300, 'x');
    EXPECT_EQ(getStackTrace(longTrace), longTrace);
    EXPECT_EQ(getStackTrace("isHotUpdate" + longTrace).size(), 100u);
    EXPECT_EQ(deviceType("iPad"), "iPad");
    EXPECT_FALSE(deviceType("Pixel"));
    EXPECT_FALSE(isIphoneOS());

    std::vector<std::string> printed;
    const auto log = createLog("T", json::parse(R"({"x": 1, "l": [true, "s"]})"),
                               [&](std::string_view l) { printed.emplace_back(l); });
    EXPECT_EQ(log,
              "T\n{\n    [\"x\"] = 1,\n    [\"l\"] = \n    {\n        [1] = true,\n        [2] = \"s\",\n    },\n}\n"
              "打印结束]]\n");
    EXPECT_EQ(printed.size(), 10u);
}

}  // namespace
}  // namespace ost::frame::test
