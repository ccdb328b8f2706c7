/*
 * Checks how JSON text becomes structs and goes back, using two structs registered through the
 * field macro. Text is parsed first, then read field by field into an object that already holds
 * its defaults, so a missing or unfit value leaves the earlier content in place. Many tests
 * therefore compare against those defaults as well as against converted values. The rest cover
 * containers, writing, and picking objects out of a mixed list.
 */
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "base/jsonFields.hpp"

namespace ost::test {

struct Item {
    std::int64_t Id = 0;
    int Count = 0;
    friend bool operator==(const Item&, const Item&) = default;
};
JSON_FIELDS(Item, Id, Count)

struct Record {
    // The defaults 7 and "keep" differ from zero and empty, so a test can tell an untouched field
    // from one that was reset.
    std::int64_t Amount = 7;
    double Rate = 0;
    bool Flag = false;
    std::string Name = "keep";
    std::optional<int> Level;
    std::vector<Item> Items;
    std::map<int, std::string> ByPos;
    std::map<std::string, int> ByName;
    Item Main;
    friend bool operator==(const Record&, const Record&) = default;
};
JSON_FIELDS(Record, Amount, Rate, Flag, Name, Level, Items, ByPos, ByName, Main)

TEST(Json, ParseNeverThrows) {
    EXPECT_TRUE(parseJson(R"({"a":[1,2,{"b":null}]})"));
    // The last two cases are a second value after a complete one and an unknown escape.
    for (const char* bad : {"", "{", "[1,]", "{\"a\":}", "nul", "1 2", "\"\\x\""}) EXPECT_FALSE(parseJson(bad)) << bad;
    EXPECT_FALSE(parseJson(std::string(100000, '[')));  // nesting beyond the depth cap
    // Unparsable text yields a default-built record rather than an error.
    EXPECT_EQ(fromJsonText<Record>("not json"), Record{});
}

TEST(Json, ScalarLeniency) {
    struct Case {
        const char* text;
        std::int64_t amount;
        double rate;
        bool flag;
        const char* name;
    };
    // Integers accept whole numbers in any spelling: 4.0 and "5.0" give 4 and 5, while 2.5 does
    // not fit and leaves 7. A number beyond the 64-bit range is clamped to the maximum. For flags,
    // 0 and the empty string count as true, and "false" as false.
    const Case cases[] = {
        {R"({})", 7, 0, false, "keep"},  // absent keeps defaults
        {R"({"Amount":"5","Rate":"2.5","Flag":true,"Name":"x"})", 5, 2.5, true, "x"},
        {R"({"Amount":" 7 ","Rate":3,"Flag":0,"Name":5})", 7, 3, true, "5"},  // 0 is true; 5 reads as "5"
        {R"({"Amount":"-3","Flag":"false","Name":19.5})", -3, 0, false, "19.5"},
        {R"({"Amount":4.0,"Flag":"","Name":1e20})", 4, 0, true, "1e+20"},
        {R"({"Amount":"5.0","Flag":null})", 5, 0, false, "keep"},
        // wrong types leave the fields as they were
        {R"({"Amount":"abc","Rate":"x","Name":[1],"Main":5})", 7, 0, false, "keep"},
        {R"({"Amount":2.5,"Rate":true,"Name":null})", 7, 0, false, "keep"},
        {R"({"Amount":{},"Name":true})", 7, 0, false, "keep"},
        {R"({"Amount":18446744073709551615})", INT64_MAX, 0, false, "keep"},
    };
    for (const auto& c : cases) {
        const auto r = fromJsonText<Record>(c.text);
        EXPECT_EQ(r.Amount, c.amount) << c.text;
        EXPECT_EQ(r.Rate, c.rate) << c.text;
        EXPECT_EQ(r.Flag, c.flag) << c.text;
        EXPECT_EQ(r.Name, c.name) << c.text;
    }
}

TEST(Json, ReadReportsMisfitButKeepsTheRest) {
    Record r;
    // A false result does not mean nothing was read: Amount fails and keeps 7, yet Name after it
    // is still set. Callers that need all or nothing must read into a copy.
    EXPECT_FALSE(readJson(*parseJson(R"({"Amount":"x","Name":"ok"})"), r));
    EXPECT_EQ(r.Amount, 7);
    EXPECT_EQ(r.Name, "ok");
    EXPECT_TRUE(readJson(*parseJson("[]"), r));  // [] reads as {}
    EXPECT_FALSE(readJson(*parseJson("3"), r));
}

TEST(Json, Optional) {
    EXPECT_FALSE(fromJsonText<Record>("{}").Level);
    EXPECT_FALSE(fromJsonText<Record>(R"({"Level":null})").Level);
    EXPECT_EQ(fromJsonText<Record>(R"({"Level":0})").Level, 0);
    EXPECT_EQ(fromJsonText<Record>(R"({"Level":"12"})").Level, 12);
    // Compare with "12" above, which converts; "high" does not, so the optional stays empty
    // instead of holding 0.
    EXPECT_FALSE(fromJsonText<Record>(R"({"Level":"high"})").Level);  // a wrong type does not make it present
}

TEST(Json, ContainersAndNesting) {
    // The key "x" is no integer, so its entry is dropped without spoiling the others; the unknown
    // field Extra is ignored.
    const auto r = fromJsonText<Record>(R"({
        "Items": [{"Id": "1", "Count": 2}, {"Id": 3}],
        "ByPos": {"10": "ten", "2": "two", "x": "dropped", "-1": "minus"},
        "ByName": {"b": "2", "a": 1},
        "Main": {"Id": 9, "Count": "4", "Extra": true}})");
    EXPECT_EQ(r.Items, (std::vector<Item>{{1, 2}, {3, 0}}));
    std::vector<int> keys;
    for (const auto& [k, v] : r.ByPos) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{-1, 2, 10}));  // decimal keys sort as numbers
    EXPECT_EQ(r.ByPos.at(10), "ten");
    EXPECT_EQ(r.ByName, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(r.Main, (Item{9, 4}));

    // A table keyed by position reads in the keys' numeric order.
    const auto list = fromJsonText<std::vector<std::string>>(R"({"10":"c","2":"b","1":"a","k":"z"})");
    // The entry under "k" is left out, and the positions themselves are not kept: the values are
    // simply packed in order 1, 2, 10.
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(fromJsonText<std::vector<int>>("{}").empty());
    EXPECT_EQ(fromJsonText<std::vector<bool>>("[true,0,false]"), (std::vector<bool>{true, true, false}));

    // [] is an empty object for maps and structs.
    EXPECT_TRUE(fromJsonText<Record>(R"({"ByPos":[],"Main":[]})").ByPos.empty());
}

TEST(Json, WrongTypeKeepsContainers) {
    Record r;
    r.Items = {{1, 1}};
    r.ByPos = {{1, "a"}};
    // The containers are filled beforehand to show that a misfit does not clear them first.
    readJson(*parseJson(R"({"Items":5,"ByPos":"x"})"), r);
    EXPECT_EQ(r.Items.size(), 1u);
    EXPECT_EQ(r.ByPos.size(), 1u);
}

TEST(Json, RoundTrip) {
    Record r;
    r.Amount = -1234567890123;
    r.Rate = 0.1;
    r.Flag = true;
    // A quote, a newline and a three-byte UTF-8 character must survive escaping and parsing.
    r.Name = "a\"b\n\xe4\xb8\xad";
    r.Items = {{1, 2}, {3, 4}};
    r.ByPos = {{10, "ten"}, {2, "two"}};
    r.ByName = {{"z", 1}};
    r.Main = {5, 6};
    const auto text = dumpJson(toJson(r));
    EXPECT_EQ(fromJsonText<Record>(text), r);
    EXPECT_EQ(text.find("Level"), std::string::npos);  // an absent optional stays absent
    // The map's numeric order carries over to the text; sorted as strings, "10" would come before
    // "2".
    EXPECT_NE(text.find(R"("ByPos":{"2":"two","10":"ten"})"), std::string::npos) << text;

    r.Level = 3;
    EXPECT_EQ(fromJson<Record>(toJson(r)).Level, 3);
}

TEST(Json, DumpPrintsNumbersPlainly) {
    EXPECT_EQ(dumpJson(*parseJson(R"([5.0,0.5,1e20,-0.25,12,"s"])")), R"([5,0.5,1e+20,-0.25,12,"s"])");
    EXPECT_EQ(dumpJson(json::value(0.1)), "0.1");
    // JSON has no notation for infinity, so it is written as null.
    EXPECT_EQ(dumpJson(json::array{std::numeric_limits<double>::infinity()}), "[null]");
}

TEST(Json, ObjectsOfReadsOnlyTheObjectsOfAList) {
    const auto list = *parseJson(R"([{"Id": "5", "Count": 2}, 7, null, "x", [], {"Id": 9}])");
    // The empty array is skipped here, although a struct field reads [] as an empty object.
    EXPECT_EQ(fields::objectsOf<Item>(&list), (std::vector<Item>{{5, 2}, {9, 0}}));
    const auto notAList = json::value(json::object{{"Id", 1}});
    // An object is not taken as a list here, unlike the vector reading above that accepts keyed
    // positions; a null pointer gives an empty result too.
    EXPECT_TRUE(fields::objectsOf<Item>(&notAList).empty());
    EXPECT_TRUE(fields::objectsOf<Item>(nullptr).empty());
}

}  // namespace ost::test
