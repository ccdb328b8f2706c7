// The login record with missing fields, the server clock, typed design tables with their texts, row matching and
// the table versions.
#include <gtest/gtest.h>

#include "session/login/dataMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Holds only some of the table's columns. A column without a field here, such as Count, is
// ignored, and a row without Level keeps 0.
struct LevelRow {
    std::int64_t Level = 0;
    std::string Name;
    std::vector<std::string> Lines;
};
JSON_FIELDS(LevelRow, Level, Name, Lines)

struct DataModTest : SessionFixture {
    DataMod& data() { return client->mod<DataMod>(); }
    // Hands the record straight to the module with no request. The text must be a JSON object.
    void login(std::string_view text) { data().init(parseJson(text)->get_object()); }
};

TEST_F(DataModTest, BeforeTheFirstLoginTheRecordIsEmptyAndTheClockCountsFromStart) {
    // 4500 ms are 4 whole seconds; the rest is dropped.
    clock.ms = 4500;
    EXPECT_TRUE(data().getTbData().empty());
    EXPECT_EQ(data().getNowTime(), 4);
    EXPECT_FALSE(client->mod<CompatibleMod>().getIsShow());
    EXPECT_FALSE(client->runtime().alreadyLogin);
}

TEST_F(DataModTest, ARecordWithoutRoleKeepsTheRuntimeRoleAndSettersIgnoreMissingFields) {
    std::optional<std::int64_t> reported;
    // Stays empty unless the hook runs, which is how the test sees that no role was reported.
    hooks().setErrorLogInfo = [&](std::int64_t rid) { reported = rid; };
    clock.ms = 2000;
    // The server time 1000 is tied to the local clock at 2000 ms. At 5000 ms, 3 seconds have
    // passed, so the time reads 1003.
    login(R"({"RoleBase": {"Rid": 77}, "SysTime": 1000, "Gold": 0, "Flag": false})");
    EXPECT_FALSE(client->runtime().rid);  // no RoleData: the role is not taken
    EXPECT_FALSE(reported);
    EXPECT_TRUE(client->runtime().alreadyLogin);
    EXPECT_EQ(data().getNowTime(), 1000);
    clock.ms = 5000;
    EXPECT_EQ(data().getNowTime(), 1003);

    EXPECT_TRUE(data().setTbData("Gold", json::value(5)));  // 0 is a value
    // A stored false counts as a missing field, so the setter refuses and the value stays false,
    // unlike the 0 of Gold above.
    EXPECT_FALSE(data().setTbData("Flag", json::value(true)));
    EXPECT_FALSE(data().setTbData("Absent", json::value(1)));
    EXPECT_EQ(data().getTbData<std::int64_t>("Gold"), 5);
    EXPECT_FALSE(data().getTbData().contains("Absent"));
    EXPECT_EQ(data().getTbData().at("Flag"), json::value(false));
    EXPECT_FALSE(data().record().TcVersion);
    EXPECT_FALSE(data().record().TimeZone);
}

TEST_F(DataModTest, TheRecordOutlivesALogoutAndTheRoleIsTaken) {
    hooks().setErrorLogInfo = [](std::int64_t) {};
    // RoleData is what lets the role be taken here. The id arrives as the text "77" and is read as
    // the number 77.
    login(R"({"RoleData": {"Lv": 3}, "RoleBase": {"Rid": "77"}, "TcVersion": "1.9"})");
    EXPECT_EQ(client->runtime().rid, 77);
    EXPECT_TRUE(client->mod<CompatibleMod>().getIsShow());
    // Plays the logout: alreadyLogin falls back to false while the record can still be read.
    client->release();
    EXPECT_EQ(data().getTbData<json::value>("RoleData")->at("Lv"), json::value(3));
    EXPECT_FALSE(client->runtime().alreadyLogin);
}

TEST_F(DataModTest, TablesAreTranslatedOnceAndTypedRowsKeepTheirTexts) {
    // Lines is one key in the table but a list in the texts, so translating it turns a string into
    // an array before the row is typed. A name that is no key stays as written.
    writeTable("TcLevel", R"([
{"Level": 3, "Name": "Lv_003_Name", "Lines": "Lv_003_Lines", "Count": 4},
{"Level": 4, "Name": "not a key"},
{"Name": "Lv_005_Name"}
])");
    writeTcTexts("en", R"({"Lv_003_Name": "Third", "Lv_003_Lines": ["a", "b"], "Lv_005_Name": "Fifth"})");
    // Refers to the cached rows, so it is read only before the language change below.
    const auto& rows = data().getTcData<LevelRow>("TcLevel");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, "Third");
    EXPECT_EQ(rows[0].Lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows[1].Name, "not a key");
    EXPECT_EQ(rows[2].Name, "Fifth");
    EXPECT_EQ(&data().getTcData<LevelRow>("TcLevel"), &rows);  // cached

    int reloads = 0;
    hooks().loadDictionaries = [&] { ++reloads; };
    // New texts alone do not touch rows that are already cached; changeLanguage() makes the next
    // read translate again.
    writeTcTexts("tr", R"({"Lv_003_Name": "Üçüncü"})");
    EXPECT_EQ(data().getTcData<LevelRow>("TcLevel")[0].Name, "Third");  // until the language changes
    data().changeLanguage();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(data().getTcData<LevelRow>("TcLevel")[0].Name, "Üçüncü");

    EXPECT_THROW(data().getTcData("TcNowhere"), std::runtime_error);
}

TEST_F(DataModTest, RowsMatchWhenTheirFieldIsAbsentOrEqualOfTheSameType) {
    writeTable("TcLevel",
               R"([{"Level": 3, "Name": "a"}, {"Level": 4}, {"Name": "c"}, {"Level": "3"}, {"Level": false}])");
    // Row 0 is equal, row 2 has no Level and row 4 holds false, so these three match. The number 4
    // and the text "3" do not. The false of the last hit becomes 0 in the typed row.
    const auto hits = data().filterTcData<LevelRow>("TcLevel", parseJson(R"({"Level": 3})")->get_object());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->Name, "a");
    EXPECT_EQ(hits[1]->Name, "c");
    EXPECT_EQ(hits[2]->Level, 0);
    // 3.0 finds the same three rows as 3: numbers compare by value, though text never equals a
    // number.
    EXPECT_EQ(data().filterTcData("TcLevel", parseJson(R"({"Level": 3.0})")->get_object()).size(), 3u);
    // A row whose field is false matches whatever is asked.
    EXPECT_EQ(data().filterTcData("TcLevel", parseJson(R"({"Level": 9, "Name": "x"})")->get_object()),
              (std::vector<std::size_t>{4}));
    // Both rows carry a real Level, so neither the absent nor the false rule can match, and the
    // search for 9 returns null.
    writeTable("TcPlain", R"([{"Level": 3}, {"Level": 4}])");
    EXPECT_EQ(data().findTcRow<LevelRow>("TcPlain", parseJson(R"({"Level": 9})")->get_object()), nullptr);
}

TEST_F(DataModTest, ConstantsAndFeatureVersions) {
    writeTable("ConfigEnvSet", R"({"MaxNicknameLength": 12, "Limits": [1, 2]})");
    // Names TcLevel as changed in 1.9. A record at 1.8 therefore reads TcLevelOld, and one at 2
    // reads TcLevel itself.
    writeTable("TcCompatible", R"({"1.9": ["TcLevel"]})");
    writeTable("TcLevelOld", R"([{"Level": 1}])");
    writeTable("TcLevel", R"([{"Level": 2}])");
    writeTable("TcCompatibleContent", R"({"peerageUI": 1.8, "levy_10003": 1.9, "tribeOneKey": 2})");
    EXPECT_EQ(data().getEnvCfg<std::int64_t>("MaxNicknameLength"), 12);
    EXPECT_EQ(data().getEnvCfg<std::vector<int>>("Limits"), (std::vector<int>{1, 2}));
    EXPECT_FALSE(data().getEnvCfg<int>("Nothing"));

    hooks().setErrorLogInfo = [](std::int64_t) {};
    // At 1.8 only a feature above that version takes the older path: 1.9 does and runs its
    // callback, while 1.8 itself and an unknown key do not. `older` therefore ends at 1.
    login(R"({"TcVersion": 1.8})");
    auto& compat = client->mod<CompatibleMod>();
    int older = 0;
    EXPECT_TRUE(compat.getIsCompatible("levy_10003", [&] { ++older; }));
    EXPECT_FALSE(compat.getIsCompatible("peerageUI", [&] { ++older; }));
    EXPECT_FALSE(compat.getIsCompatible("unknownKey"));
    EXPECT_EQ(older, 1);
    EXPECT_EQ(data().getTcData<LevelRow>("TcLevel").front().Level, 1);  // the older variant

    // Equal versions need no older path, so a feature at 2 answers false. The table is chosen
    // again although the older variant was read before.
    login(R"({"TcVersion": 2})");
    EXPECT_FALSE(compat.getIsCompatible("tribeOneKey"));
    EXPECT_EQ(data().getTcData<LevelRow>("TcLevel").front().Level, 2);
}

}  // namespace
}  // namespace ost::session::test
