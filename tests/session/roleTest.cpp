// The role record: reads and writes against the login record, announcements, guides, power with its milestone,
// promotion and guide progress over the wire.
#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "session/login/dataMod.hpp"
#include "session/registries/unlockCounts.hpp"
#include "session/role/roleMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// Tests RoleMod against the login record that start() parses and hands to DataMod. start() also
// lends the hooks and collects what the module does: fields named by "upDateInfo", tracked
// milestones and power rolls. The attributeTotals hook reads the fixture's `totals` at the moment
// of the call, so a test changes totals.total before it sets the power. Tests that go over the
// wire call remakeDev() before start(), because it replaces the client and with it the record and
// the listener.
struct RoleTest : SessionFixture {
    std::vector<std::string> events, tracked;
    AttributeTotals totals;
    std::vector<std::pair<std::int64_t, std::int64_t>> rolls;

    // A repeated call registers the listener again on the same client, so the tests that compare
    // `events` call it once.
    void start(std::string_view record) {
        lent.setErrorLogInfo = [](std::int64_t) {};
        lent.eventTrack = [this](const std::string& name) { tracked.push_back(name); };
        lent.attributeTotals = [this] { return totals; };
        lent.showPower = [this](std::int64_t from, std::int64_t to) { rolls.emplace_back(from, to); };
        client->mod<DataMod>().init(parseJson(record)->get_object());
        client->events().addEventListener<RoleFieldEvent>("upDateInfo",
                                                          [this](RoleFieldEvent& e) { events.push_back(e.field); });
    }
    RoleMod& role() { return client->mod<RoleMod>(); }
};

TEST_F(RoleTest, ReadsGiveValuesOtherThanNullOrFalseAndWritesNeedAField) {
    start(R"({"RoleData": {"Lv": 0, "Gold": 5, "Flag": false}, "RoleBase": {"Nickname": "Ada", "SysGuid": 1}})");
    // Zero counts as a value here, unlike the stored false on the next line.
    EXPECT_EQ(role().getRoleData<std::int64_t>("Lv"), 0);
    EXPECT_FALSE(role().getRoleData<bool>("Flag"));
    EXPECT_TRUE(role().setRoleData("Gold", 9));
    EXPECT_FALSE(role().setRoleData("Silver", 9));  // the login record lacked it
    // The field is in the record, but its stored false makes the write fail just as a missing
    // field does. That is why the events name Gold alone.
    EXPECT_FALSE(role().setRoleData("Flag", true));
    EXPECT_EQ(events, (std::vector<std::string>{"Gold"}));
    // An accepted write reaches the record held by DataMod, and a refused one does not add its
    // field there.
    EXPECT_EQ(client->mod<DataMod>().getTbData().at("RoleData").at("Gold"), json::value(9));
    EXPECT_FALSE(client->mod<DataMod>().getTbData().at("RoleData").as_object().contains("Silver"));
}

TEST_F(RoleTest, FeatureGuidesAreBitsFromTheLowest) {
    // 5 is binary 101 and guides are numbered from 1, so guides 1 and 3 are done and 2 is not.
    // Guide 9 asks for a bit above the highest one set and reads as not done.
    start(R"({"RoleData": {"SysGuid": 5}})");
    EXPECT_TRUE(role().judgeIsGuided(1));
    EXPECT_FALSE(role().judgeIsGuided(2));
    EXPECT_TRUE(role().judgeIsGuided(3));
    EXPECT_FALSE(role().judgeIsGuided(9));
}

TEST_F(RoleTest, PowerSetsItsBaseFirstThenRollsUpAndReportsCrossingSixHundred) {
    start(R"({"RoleData": {"power": 0}})");
    // The first total becomes the base without a roll, so 590 is the point from which later
    // changes are measured.
    totals.total = 590;
    role().setRolePower();
    EXPECT_TRUE(rolls.empty());
    EXPECT_EQ(role().getBasePower(), 590);
    totals.total = 601;
    role().setRolePower(true);  // quiet: no roll, base unchanged
    EXPECT_TRUE(rolls.empty());
    EXPECT_EQ(tracked, (std::vector<std::string>{"Power_600"}));
    // The quiet call left the base at 590, so this one rolls from 590 to 601 and passes 600 a
    // second time.
    role().setRolePower();
    EXPECT_EQ(rolls, (std::vector<std::pair<std::int64_t, std::int64_t>>{{590, 601}}));
    EXPECT_EQ(tracked.size(), 2u);  // from the unchanged base, crossed again
    // The roll has moved the base up to 601, so the same total crosses nothing and no third report
    // follows.
    role().setRolePower();
    EXPECT_EQ(tracked.size(), 2u);
    EXPECT_EQ(role().number("power"), 601);
}

TEST_F(RoleTest, UnlockRulesReadTheLevelTheServerDayOrTheFeatures) {
    // The first number of UnlockCfg picks what is measured and the second is the least value
    // needed. unlockRule gives whether that is reached, and the measured value: level 3 meets 3,
    // server day 4 misses 5, and a registered count of 2 meets 2. Reaching the limit exactly is
    // enough.
    writeTable("TcPreviewSys", R"([{"ID": 1, "UnlockCfg": [1, 3]}, {"ID": 2, "UnlockCfg": [8, 5]},
                                   {"ID": 3, "UnlockCfg": [4, 2]}, {"ID": 4, "UnlockCfg": [12, 1]}])");
    start(R"({"RoleData": {"Lv": 3}, "OpenServerDay": 4})");
    // This 4 is the kind, the first number in the UnlockCfg of row 3. It has nothing to do with
    // the row whose ID is 4.
    frame::registered<UnlockCounts>(*client).add(4, [] { return std::int64_t(2); });
    EXPECT_EQ(role().unlockRule(1), std::make_pair(true, std::int64_t(3)));
    EXPECT_EQ(role().unlockRule(2), std::make_pair(false, std::int64_t(4)));
    EXPECT_EQ(role().unlockRule(3), std::make_pair(true, std::int64_t(2)));
    EXPECT_EQ(role().unlockRule(4), std::make_pair(false, std::int64_t(0)));  // another kind counts 0
}

TEST_F(RoleTest, TheChatPortraitNamesAMinisterAWifeOrAnIndex) {
    // Knows a single portrait, so the other lettered avatars below exercise the fallback to
    // position 1.
    lent.portraitPosition = [](char kind, std::int64_t id) -> std::optional<std::int64_t> {
        if (kind == 'C' && id == 12) return 3;
        return std::nullopt;
    };
    using Pair = std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>;
    struct Case {
        const char* avatar;
        std::pair<int, std::int64_t> index;
        Pair portraits;
    };
    // For a C avatar the first portrait is one above the index: 12 is found at 3 and gives 4,
    // while 99 is not found, takes index 1 and gives 2. B7 also falls back to 1 but fills the
    // second slot, without the added one. A bare "4" keeps its number as the index and gives
    // portrait 1.
    for (const Case& c : {Case{"C12", {1, 3}, {4, std::nullopt}}, Case{"C99", {1, 1}, {2, std::nullopt}},
                          Case{"B7", {2, 1}, {std::nullopt, 1}}, Case{"4", {0, 4}, {1, std::nullopt}}}) {
        start(std::string(R"({"RoleBase": {"ChatAvatar": ")") + c.avatar + "\"}}");
        EXPECT_EQ(role().getAvatarIndex(), c.index) << c.avatar;
        EXPECT_EQ(role().getAvatarIndex2(), c.portraits) << c.avatar;
    }
}

TEST_F(RoleTest, ResourcesStopAtZero) {
    start("{}");
    role().addResource("wood", 2);
    // Taking 5 from 2 leaves 0, not -3.
    role().minusResource("wood", 5);
    EXPECT_EQ(role().getResource("wood"), 0);
}

TEST_F(RoleTest, GuideProgressIsSentOnlyWhenItMovesOn) {
    remakeDev();
    start(R"({"RoleData": {"LastStatus": "story-5"}})");
    int done = 0;
    // Step 2 lies behind the stored story-5, so the callback runs at once and nothing is sent.
    role().action10018("story", 2, Callback<>([&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(http.sent.empty());
    // Step 1 is below 5 as well, but it belongs to another name, so it is sent. Its callback waits
    // for the answer, and only then does the status change.
    role().action10018("minister", 1, Callback<>([&] { ++done; }));
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_NE(http.sent[0].request.body.find("minister-1"), std::string::npos);
    answerOk(0, "{}");
    EXPECT_EQ(done, 2);
    EXPECT_EQ(role().getStatus(), std::make_pair(std::string("minister"), std::int64_t(1)));
}

TEST_F(RoleTest, APromotionToLevelTwoUnlocksVisitsAndReportsItsMilestone) {
    remakeDev();
    std::vector<std::int64_t> wives;
    lent.unlockWife = [&](std::int64_t id) { wives.push_back(id); };
    lent.setGovernmentOverTime = [](std::int64_t) {};
    start(R"({"RoleData": {"Lv": 1}})");
    int done = 0;
    role().upOfficeRequist(Callback<>([&] { ++done; }));
    // The list holds one entry with IsUnlock 1 and one with 0, so the unlockWife hook must hear of
    // 3 and not of 4.
    answerOk(0, R"({"NewLevel": 2, "GovOverTime": 100, "NewBeautyList": [{"BeautyId": 3, "IsUnlock": 1},
                   {"BeautyId": 4, "IsUnlock": 0}]})");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(role().getIsUnlockVisit(), 1);
    EXPECT_EQ(role().number("Lv"), 2);
    EXPECT_EQ(wives, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(tracked, (std::vector<std::string>{"level02"}));
    EXPECT_TRUE(events.empty());  // the level is set without an event
}

}  // namespace
}  // namespace ost::session::test
