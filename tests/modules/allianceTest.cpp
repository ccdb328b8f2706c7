// The alliance module against answers that the tests write: the record of a refresh, the member order, the join
// cooldown, the membership and management actions, the voyages, the store and claim packs, the contribution and the
// exchange, the boss list and the task detail, and the hints of the notice action.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules::test {
namespace {

using alliance::AllianceMember;
using alliance::AllianceMod;
using alliance::AllianceTipEvent;

// 2027-01-15 16:00:00 in the server's zone (UTC+8).
constexpr const char* kAllianceRecord =
    R"({"TimeZone": 8, "AllianceGuid": "g1", "RoleData": {"Lv": 5, "Gold": 500}, "RoleBase": {"Rid": 7}})";

// Fixture for the alliance tests. Prompts are recorded by key instead of being shown, and the hook
// is set before start() so that none is missed. The login puts the role in alliance g1 on a UTC+8
// server, which several tests rely on without refreshing first.
struct AllianceTest : RecordFixture {
    std::vector<std::string> prompts;
    AllianceTest() {
        lent.promptKey = [this](const std::string& key) { prompts.push_back(key); };
        start(kAllianceRecord);
    }
    AllianceMod& al() { return mod<AllianceMod>(); }
    // Answers the newest request with an error code and runs two frames so that the module handles
    // it. A request must have been sent already: with an empty list the unsigned size() - 1 would
    // wrap around.
    void refuse() {
        http.answer(http.sent.size() - 1, session::test::NetFixture::answerText(
                                              json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "no"}}));
        frames(2);
    }
    // Sends one refresh request and answers it at once. It adds one entry to http.sent, which
    // tests that count requests must include.
    void refreshWith(std::string_view answerText) {
        al().action11601({[] {}, Owner::forever()});
        answer(answerText);
    }
    std::string loginGuid() {
        return mod<session::DataMod>().getTbData<std::string>("AllianceGuid").value_or("<absent>");
    }
};

TEST_F(AllianceTest, ARefreshDefaultsTheFlagKeepsTheApplyCountAndEmptiesTheListsItLacks) {
    struct Case {
        const char* flag;
        std::int64_t stored;
        bool free;
    };
    // A sent 0 is replaced by 1001 and grants a free change, while a missing flag gives 1001
    // without one. The missing case runs after 1005 was stored, so it also shows that the earlier
    // flag is not carried over.
    for (const Case c :
         {Case{R"(, "FlagId": 0)", 1001, true}, Case{R"(, "FlagId": 1005)", 1005, false}, Case{"", 1001, false}}) {
        // The first part leaves two objects open, so that the flag member can be added before the
        // closing braces. ApplyNum 3 is sent here for the check after the loop.
        refreshWith(std::string(R"({"AllianceData": {"AllianceGuid": "g1", "ApplyNum": 3)") + c.flag + "}}");
        EXPECT_EQ(al().getAllianceData().FlagId, c.stored) << c.flag;
        EXPECT_EQ(al().getAllianceData().freeChanceToChangeFlag, c.free) << c.flag;
    }
    // An answer that lacks the lists must leave empty arrays and not null, because as_array()
    // throws on any other kind of value.
    refreshWith(R"({"AllianceData": {"AllianceGuid": "g1"}})");
    EXPECT_EQ(al().getAllianceData().ApplyNum, 3) << "an answer without ApplyNum keeps it";
    EXPECT_TRUE(al().getAllianceData().RefusedList.as_array().empty());
    EXPECT_TRUE(al().getAllianceData().TradeInfo.as_array().empty());
    EXPECT_EQ(lastRequest().at("ReqCrossWar").to_number<int>(), 0);
}

TEST_F(AllianceTest, TheExchangeCountsOfAnEarlierServerDayAreDropped) {
    // Today is 2027-01-15 in the server's zone; the phone's own zone (UTC) has the same date at 08:00.
    refreshWith(R"({"AllianceData": {"ExchangeItems": {"102": 1}, "LastExchangeTime": "2027-01-14 23:59:00"}})");
    EXPECT_TRUE(al().getAllianceData().ExchangeItems.empty());
    // One second past midnight on the server is still 14 January, 16:00:01, in UTC. A comparison
    // by the phone's date would drop this purchase although it was made today.
    refreshWith(R"({"AllianceData": {"ExchangeItems": {"102": 1}, "LastExchangeTime": "2027-01-15 00:00:01"}})");
    EXPECT_EQ(al().getAllianceData().ExchangeItems.at("102"), 1);
}

// Position 4 is the leader and comes first. The two members at position 3 are ordered by power,
// 1200 before 900, and the strong total of a lower position does not lift it.
TEST_F(AllianceTest, MembersSortByPositionThenPowerAndTheLeaderIsLeftOutOfTheOthers) {
    std::vector<AllianceMember> list{{.RoleId = 1, .Position = 1, .TotalPower = 500},
                                     {.RoleId = 2, .Position = 4, .TotalPower = 100},
                                     {.RoleId = 3, .Position = 3, .TotalPower = 900},
                                     {.RoleId = 4, .Position = 3, .TotalPower = 1200}};
    AllianceMod::sortAllianceMember(list);
    std::vector<std::int64_t> order, index;
    for (const auto& m : list) order.push_back(m.RoleId), index.push_back(m.Index);
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 4, 3, 1}));
    // The index is written after the sort and counts from 1, so it matches the place shown in the
    // list.
    EXPECT_EQ(index, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(AllianceMod::getMemberData(list).size(), 3u);
    // Without the leader the front entry is an ordinary member. Dropping the first entry blindly
    // would lose one here and give 2.
    list.erase(list.begin());
    EXPECT_EQ(AllianceMod::getMemberData(list).size(), 3u) << "a list without a leader is returned whole";
}

TEST_F(AllianceTest, TheWarBurnsUntil129300SecondsHavePassed) {
    // One second short of the limit the war still burns, and at exactly 129300 seconds it is over,
    // so the comparison is strict.
    refreshWith(R"({"AllianceData": {}, "AllianceWarUTC": )" + std::to_string(kNow - 129299) + "}");
    EXPECT_TRUE(al().isAllianceWarFire());
    refreshWith(R"({"AllianceData": {}, "AllianceWarUTC": )" + std::to_string(kNow - 129300) + "}");
    EXPECT_FALSE(al().isAllianceWarFire());
}

TEST_F(AllianceTest, JoiningWithinADayOfTheLastLeaveShowsTheCooldownAndSendsNothing) {
    // Now is 16:00:00 of the 15th in the server's zone.
    refreshWith(R"({"AllianceData": {"QuitTime": "2027-01-14 16:00:01"}})");
    // Counted after the refresh, so that the comparison below sees only what the join itself
    // sends.
    const auto sent = http.sent.size();
    bool called = false;
    al().action11603("g2", {[&](bool) { called = true; }, Owner::forever()});
    frames(2);
    EXPECT_EQ(http.sent.size(), sent);
    EXPECT_EQ(prompts, std::vector<std::string>{"AllianceScene_AllianceJoin_Text_AllianceNoJoin"});
    EXPECT_FALSE(called);

    refreshWith(R"({"AllianceData": {"QuitTime": "2027-01-14 16:00:00"}})");
    al().action11603("g2", {[&](bool) { called = true; }, Owner::forever()});
    // Two requests were added since the count: the refresh in this block and the join.
    EXPECT_EQ(http.sent.size(), sent + 2) << "at the second the cooldown ends the request goes out";
    EXPECT_EQ(lastRequest().at("AllianceGuid").as_string(), "g2");
    answer(R"({"AllianceData": {"AllianceGuid": "g2", "AllianceId": 12, "AlliancePower": 900, "FlagId": 0}})");
    EXPECT_TRUE(called);
    EXPECT_EQ(loginGuid(), "g2") << "the login record follows the join, so that the chat's alliance tab opens";
    // This differs from a refresh, which would turn the same 0 into 1001.
    EXPECT_EQ(al().getAllianceData().FlagId, 0) << "a join keeps the flag as sent";

    // The guid "0" names no particular alliance, so the member is left out of the request entirely
    // and not sent as "0".
    al().action11603("0", {[](bool) {}, Owner::forever()});
    EXPECT_FALSE(lastRequest().contains("AllianceGuid"));
}

TEST_F(AllianceTest, FoundingKeepsNoPasswordAndAnAlreadyJoinedAnswerStoresNothing) {
    std::optional<bool> alreadyIn;
    al().action11602({.name = "Jade", .needCheck = 1, .password = "secret7"},
                     {[&](bool in) { alreadyIn = in; }, Owner::forever()});
    EXPECT_EQ(lastRequest().at("Password").as_string(), "secret7");
    // With AlreadyJoin set, the alliance data in the same answer is ignored. The callback still
    // runs and gets true, and the guid stays the g1 of the login.
    answer(R"({"AlreadyJoin": 1, "AllianceData": {"AllianceGuid": "other"}})");
    EXPECT_EQ(alreadyIn, true);
    EXPECT_EQ(al().getAllianceData().AllianceGuid, "g1");

    al().action11602({.name = "Jade", .password = "secret7"}, {[&](bool in) { alreadyIn = in; }, Owner::forever()});
    answer(R"({"AlreadyJoin": 0, "AllianceData": {"AllianceGuid": "g9", "AllianceId": 9, "Position": 4}})");
    EXPECT_EQ(alreadyIn, false);
    EXPECT_EQ(al().getAllianceData().AllianceGuid, "g9");
    EXPECT_EQ(loginGuid(), "g9");
    // The search runs over the whole record as text, so the password would be found under any
    // field name, not just an expected one.
    EXPECT_EQ(dumpJson(toJson(al().getAllianceData())).find("secret7"), std::string::npos)
        << "the shared record, which the wars copy, never holds the password";
}

TEST_F(AllianceTest, LeavingAndDissolvingClearTheIdsAndTheLoginRecord) {
    al().action11612("g1", {[] {}, Owner::forever()});
    answer("{}");
    EXPECT_FALSE(al().getAllianceData().inAlliance());
    // The login record keeps the member with an empty text, which loginGuid() tells apart from a
    // missing one.
    EXPECT_EQ(loginGuid(), "");
    EXPECT_FALSE(al().getAllianceData().QuitTime) << "leaving leaves the quit time to the next refresh";

    // Logs in again so that the second half starts inside g1. The first half has already cleared
    // the alliance.
    start(kAllianceRecord);
    al().action11613("pw", {[] {}, Owner::forever()});
    answer("{}");
    // The answer is empty, so the module takes this time from its own clock. Dissolving therefore
    // starts the join cooldown without waiting for a refresh, while leaving does not.
    EXPECT_EQ(al().getAllianceData().QuitTime, "2027-01-15 16:00:00") << "the server's zone, not the phone's";
    EXPECT_EQ(loginGuid(), "");
}

TEST_F(AllianceTest, AFailedAnswerToAnApplicationStillDropsItAndCallsTheErrorCallback) {
    al().action11606({[] {}, Owner::forever()});
    // Role 5 is listed twice on purpose. The count is taken from the list's length, which gives 3.
    answer(R"({"ApplyMember": [{"Rid": 5}, {"Rid": 6}, {"Rid": 5}]})");
    EXPECT_EQ(al().getAllianceData().ApplyNum, 3);
    bool failed = false, done = false;
    al().action11609(5, 1, {[&] { done = true; }, Owner::forever()}, {[&] { failed = true; }, Owner::forever()});
    refuse();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(done);
    // Both entries of role 5 leave the list, while ApplyNum falls by one, from 3 to 2, for the
    // single application that was handled.
    ASSERT_EQ(al().getAllianceApplyMember().size(), 1u);
    EXPECT_EQ(al().getAllianceApplyMember().front().Rid, 6);
    EXPECT_EQ(al().getAllianceData().ApplyNum, 2);
}

TEST_F(AllianceTest, ExpellingRenumbersAndATransferMovesTheOldLeaderDown) {
    refreshWith(R"({"AllianceData": {"AllianceMemberNum": 3}})");
    al().action11614({[] {}, Owner::forever()});
    answer(R"({"MemberList": [{"RoleId": 1, "Position": 4}, {"RoleId": 2, "Position": 3}, {"RoleId": 3, "Position": 1}],
               "NoticeChangePrice": 100})");
    al().action11626(3, "pw", {[] {}, Owner::forever()});
    // The Position in the answer is the old leader's new one, and the chosen member takes position
    // 4. The list keeps its order, so the new leader stays third until the members are sorted
    // again.
    answer(R"({"Position": 3})");
    std::vector<std::int64_t> positions;
    for (const auto& m : al().getAllianceMember()) positions.push_back(m.Position);
    EXPECT_EQ(positions, (std::vector<std::int64_t>{3, 3, 4}));
    // After role 2 is removed, role 3 moves from index 3 to 2. The member count, sent as
    // AllianceMemberNum and stored as AllianceMenNum, goes from 3 to 2 without a refresh.
    al().action11611(2, 0, {[] {}, Owner::forever()});
    answer("{}");
    ASSERT_EQ(al().getAllianceMember().size(), 2u);
    EXPECT_EQ(al().getAllianceMember()[1].RoleId, 3);
    EXPECT_EQ(al().getAllianceMember()[1].Index, 2);
    EXPECT_EQ(al().getAllianceData().AllianceMenNum, 2);
}

TEST_F(AllianceTest, TheApprovalSwitchSendsZeroOnlyWhenOpened) {
    // The value is inverted: true sends 0, and both false and an absent choice send 1. Since the
    // answer is empty, the stored value is the one that was sent.
    for (const auto& [open, sent] : {std::pair{std::optional<bool>(true), 0}, std::pair{std::optional<bool>(false), 1},
                                     std::pair{std::optional<bool>(), 1}}) {
        al().action11608(open, {[] {}, Owner::forever()});
        EXPECT_EQ(lastRequest().at("NeedCheck").to_number<int>(), sent);
        answer("{}");
        EXPECT_EQ(al().getAllianceData().NeedCheck, sent);
    }
}

TEST_F(AllianceTest, VoyagesFillNineRoutesAndSortByTheirState) {
    refreshWith(R"({"AllianceData": {"AllianceLv": 2}})");
    al().action11619({[] {}, Owner::forever()});
    // Level 3: PointNum 3, TargetTradeValue 2,400,000,000; level 2 is under way, level 1 has no voyage.
    answer(R"({"TradeData": [{"TradeLv": 3, "TradeId": 30, "Point": 0, "TradeValue": 2400000000},
                             {"TradeLv": 2, "TradeId": 20, "Point": 0, "TradeValue": 5}]})");
    // The list has a slot for every route level, stored at level - 1, even where the answer has no
    // voyage. A slot without a voyage has no TradeId.
    ASSERT_EQ(al().getRouteData().size(), 9u);
    EXPECT_FALSE(al().getRouteData()[0].TradeId);
    auto shown = al().sortOpenTable();
    ASSERT_EQ(shown.size(), 3u) << "alliance level 2 shows routes up to 3";
    // A voyage under way comes first, then a route where one can be opened, and completed ones
    // last. By level alone the order would be 1, 2, 3.
    EXPECT_EQ(shown[0].TradeLv, 2);
    EXPECT_EQ(shown[1].TradeLv, 1);
    EXPECT_EQ(shown[2].TradeLv, 3);
    EXPECT_EQ(shown[2].isComplete, 1) << "exactly the target is complete";
    EXPECT_EQ(al().getTradeOpenNum(), 3);
    // The number shown is the alliance level plus one, but capped at the nine routes: level 9
    // gives 9 and not 10.
    refreshWith(R"({"AllianceData": {"AllianceLv": 9}})");
    EXPECT_EQ(al().getTradeOpenNum(), 9);
    EXPECT_EQ(al().sortOpenTable().size(), 9u);
}

TEST_F(AllianceTest, ARefreshMarksOnlyTheRoutesWhosePointsFilledSinceTheLastAnswer) {
    refreshWith(R"({"AllianceData": {"AllianceLv": 3}})");
    al().action11619({[] {}, Owner::forever()});
    // The first answer sets the base for the comparison: route 4 has 3 points and is not yet full.
    answer(R"({"TradeData": [{"TradeLv": 4, "TradeId": 1, "Point": 3}]})");
    // The second argument marks this as a refresh, which compares the new points with the stored
    // ones. Going from 3 to 4 fills the route, so it is marked.
    al().action11619({[] {}, Owner::forever()}, true);
    answer(R"({"TradeData": [{"TradeLv": 4, "TradeId": 1, "Point": 4}], "Awards": []})");
    EXPECT_TRUE(al().getFastTrade().contains(4));
    // The marks are worked out anew with each refresh. Going from 4 to 4 is no change, so the
    // earlier mark disappears.
    al().action11619({[] {}, Owner::forever()}, true);
    answer(R"({"TradeData": [{"TradeLv": 4, "TradeId": 1, "Point": 4}]})");
    EXPECT_TRUE(al().getFastTrade().empty()) << "the route was full already";
}

TEST_F(AllianceTest, OpeningAVoyageWritesItsTimeInTheServersZoneAndEmptiesTheBoats) {
    refreshWith(R"({"AllianceData": {"AllianceLv": 1}})");
    al().action11619({[] {}, Owner::forever()});
    answer(R"({"TradeData": []})");
    // The first argument is the route's level, so the voyage lands in slot 0. The answer brings
    // only the id and the fortune, and the open time is written by the module.
    al().action11620(1, 0, {[] {}, Owner::forever()});
    answer(R"({"TradeId": 77, "AllianceFortune": 300})");
    const auto& route = al().getRouteData()[0];
    EXPECT_EQ(route.TradeId, 77);
    EXPECT_EQ(route.OpenTime, "2027-01-15 16:00:00") << "the phone is on UTC, the server on UTC+8";
    EXPECT_EQ(al().getAllianceData().AllianceFortune, 300);
}

TEST_F(AllianceTest, ExchangeOffersCountTodaysBuysAndPreviewTheNextLevel) {
    refreshWith(R"({"AllianceData": {"AllianceLv": 1, "ExchangeItems": {"102": 1}}})");
    const auto offers = al().getAllianceExchangeData();
    std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> got;
    for (const auto& o : offers) got.emplace_back(o.ItemId, o.RemainingNum);
    // Item 102 has a limit of 1 and was bought once, so 0 remain, while 104 is untouched. Items of
    // the next level have no remaining number at all, which keeps them apart from items that are
    // sold out.
    EXPECT_EQ(got, (std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>>{
                       {102, 0}, {104, 1}, {535, std::nullopt}, {536, std::nullopt}, {537, std::nullopt}}));
    refreshWith(R"({"AllianceData": {"AllianceLv": 10}})");
    EXPECT_EQ(al().getAllianceExchangeData().size(), 13u);
    refreshWith(R"({"AllianceData": {"AllianceLv": 9}})");
    EXPECT_EQ(al().getAllianceExchangeData().size(), 13u) << "level 10 adds no new item";
}

TEST_F(AllianceTest, TheLevelUpFlagIsRaisedByAHigherLevelAndClearedByALogin) {
    refreshWith(R"({"AllianceData": {"AllianceLv": 2, "ContributionNum": 40}})");
    al().action11615(3, {[] {}, Owner::forever()});
    // The alliance goes from level 2 to 3, which raises the flag. ContributionNum is missing here
    // and must not be reset to 0.
    answer(R"({"AllianceLv": 3, "AllianceFortune": 900})");
    EXPECT_EQ(al().getIsUpgradeLv(), 1);
    EXPECT_EQ(al().getAllianceData().AllianceLv, 3);
    EXPECT_EQ(al().getAllianceData().ContributionNum, 40) << "an answer without it keeps it";
    // A login must reset the flag even though the same module object may live on.
    start(kAllianceRecord);
    EXPECT_EQ(al().getIsUpgradeLv(), 0) << "another account must not see this account's level-up";
}

TEST_F(AllianceTest, TheBossListGrowsWithTheAllianceLevelAndTheTaskDetailSkipsEmptyEntries) {
    // The list holds the bosses up to one level above the alliance's own: level 1 shows 2 and
    // level 8 shows 9.
    for (const auto& [lv, count] : {std::pair{1, 2u}, std::pair{2, 3u}, std::pair{3, 4u}, std::pair{8, 9u}}) {
        refreshWith(R"({"AllianceData": {"AllianceLv": )" + std::to_string(lv) + "}}");
        EXPECT_EQ(al().getAllianceInstanceData().size(), count) << lv;
    }
    // The loop ended at level 8, so this is the ninth boss. Its blood does not fit in 32 bits,
    // which hold about 4.29 billion at most, so the field must stay a 64-bit number.
    EXPECT_EQ(al().getAllianceInstanceData().back().Blood, 38'400'000'000);
    // The entry with Num 0 is left out of the list, and the total is 3 + 5 = 8.
    const auto detail =
        AllianceMod::taskDetailOf(*parseJson(R"({"TaskDetail": [{"Num": 3}, {"Num": 0}, {"Num": 5}]})"));
    EXPECT_EQ(detail.TaskDetail.size(), 2u);
    EXPECT_EQ(detail.totalNum, 8);
    EXPECT_EQ(AllianceMod::taskDetailOf(*parseJson(R"({"TaskDetail": []})")).totalNum, 0);
}

TEST_F(AllianceTest, StorePacksSortByPriceAndOnlyLeadersMayBuy) {
    al().action11648({[] {}, Owner::forever()});
    answer(R"({"CashPackCfg": {"1": {"Price": 30}, "2": {"Price": 6}, "3": {"Price": 98, "PurchaseLimit": 5}},
               "CurrentPurchasedNum": {"CashPack": {"3": 5}}})");
    std::vector<std::int64_t> prices;
    for (const auto& p : al().getStorePackCfg(1)) prices.push_back(p.Price);
    EXPECT_EQ(prices, (std::vector<std::int64_t>{6, 30, 98}));
    // After sorting by price, index 2 is pack 3. It was bought 5 times against a limit of 5, so
    // nothing is left to buy. The purchases are found by the pack's key, not by its place in the
    // sorted list.
    EXPECT_FALSE(al().getCanBuy(al().getStorePackCfg(1)[2], 1, 3));
    for (const auto& [position, can] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}}) {
        refreshWith(R"({"AllianceData": {"Position": )" + std::to_string(position) + "}}");
        // Position 3 is the lowest that may buy for the alliance. This rule is separate from the
        // purchase limit checked above.
        EXPECT_EQ(al().getCanBuyByPosition(), can) << position;
    }
}

TEST_F(AllianceTest, TheRankingUnderAFlagOrdersByPowerThenLevelThenIdAsNumbers) {
    std::vector<alliance::RankedAlliance> ranked;
    al().action11629({[&](const std::vector<alliance::RankedAlliance>& list) { ranked = list; }, Owner::forever()});
    // Ids, powers and flags come partly as text and partly as numbers, and the bare 7 is no
    // record. The strongest alliance carries flag 1, so it must not appear under flag 2.
    answer(R"({"AllianceList": [{"AllianceId": "9", "AllianceName": "Low", "AlliancePower": 50, "FlagId": 2},
                                 {"AllianceId": "10", "AllianceName": "Tie, later id", "AlliancePower": "80", "FlagId": 2},
                                 7,
                                 {"AllianceId": 3, "AllianceName": "Other flag", "AlliancePower": 999, "FlagId": 1},
                                 {"AllianceId": 4, "AllianceName": "Tie, higher level", "AlliancePower": 80,
                                  "AllianceLv": 2, "FlagId": "2"},
                                 {"AllianceId": "2", "AllianceName": "Tie, first id", "AlliancePower": 80, "FlagId": 2}]})");
    ASSERT_EQ(ranked.size(), 5u) << "an entry that is no record is passed over";
    std::vector<std::string> names;
    for (const auto& a : AllianceMod::getAllianceRankByFlag(ranked, 2)) names.push_back(a.AllianceName);
    // Among the three with power 80, level 2 leads, and then the higher id comes first. As text
    // "2" would sort above "10" and swap the second and third.
    EXPECT_EQ(names, (std::vector<std::string>{"Tie, higher level", "Tie, later id", "Tie, first id", "Low"}));
}

TEST_F(AllianceTest, TheAlliancesToJoinAndTheirDetailsAreReadAsRecordsWhereTheyArrive) {
    std::vector<alliance::AllianceListing> listed;
    al().action11617({[&](const std::vector<alliance::AllianceListing>& list) { listed = list; }, Owner::forever()});
    answer(R"({"AllianceList": [{"AllianceId": "12", "AllianceGuid": 5012, "AllianceName": "Jade", "NeedCheck": "1",
                                  "AllianceMemberNum": 3, "MemberLimit": "20", "AllianceLeader": "Wen"}, "x"]})");
    ASSERT_EQ(listed.size(), 1u) << "an entry that is no record is passed over";
    EXPECT_EQ(listed[0].AllianceId, 12);
    EXPECT_EQ(listed[0].AllianceGuid, "5012") << "a guid sent as a number goes back as its text";
    EXPECT_EQ(listed[0].NeedCheck, 1);
    EXPECT_EQ(listed[0].MemberLimit, 20);

    al().action11618("nobody",
                     {[&](const std::vector<alliance::AllianceListing>& list) { listed = list; }, Owner::forever()});
    // The server may send an empty list as an object. It must be read as no alliances, and the
    // callback must still run, because listed holds one entry from the answer before.
    answer(R"({"AllianceList": {}})");
    EXPECT_TRUE(listed.empty());

    std::optional<alliance::AllianceDetail> detail;
    al().action11607(12, {[&](const alliance::AllianceDetail& d) { detail = d; }, Owner::forever()});
    EXPECT_EQ(lastRequest().at("AllianceId").as_int64(), 12);
    answer(R"({"AllianceData": {"AllianceName": "Jade", "OutsideNotice": "Welcome"},
               "MemberList": [{"NickName": "Wen", "Position": "4", "TotalPower": 900}, null]})");
    ASSERT_TRUE(detail && detail->AllianceData);
    EXPECT_EQ(detail->AllianceData->OutsideNotice, "Welcome");
    // The null entry is skipped like any other that is no record, and the position sent as "4" is
    // read as a number.
    ASSERT_EQ(detail->MemberList.size(), 1u);
    EXPECT_EQ(detail->MemberList[0].Position, 4);

    al().action11607(13, {[&](const alliance::AllianceDetail& d) { detail = d; }, Owner::forever()});
    answer(R"({"AllianceData": "gone", "MemberList": [{"NickName": "Wen"}]})");
    // The callback runs here too and replaces the earlier detail, whose record was present. A text
    // in place of the record counts as none.
    EXPECT_FALSE(detail->AllianceData) << "without its record the detail shows nothing";
}

TEST_F(AllianceTest, TheNextClaimablePackSkipsClaimedOnesAndThoseWithASlider) {
    al().setPackCfg(std::vector<alliance::ClaimPack>{{.GiftId = 1, .Status = "NORMAL"},
                                                     {.GiftId = 2, .Status = "CLAIMED"},
                                                     {.GiftId = 3, .Status = "CANNOT_CLAIM"},
                                                     {.GiftId = 4, .Status = "CLAIMED"}});
    al().setSliderCfg(3, 0.5);
    // Packs are counted from 1, and the pack given is not offered again. From pack 1, packs 2 and
    // 4 are claimed and pack 3 has the slider, so nothing is left.
    EXPECT_FALSE(al().getNextAvailableIndex(1));
    // From pack 2 the result is pack 1, so the search also looks at packs before the current one.
    EXPECT_EQ(al().getNextAvailableIndex(2), 1u);
    al().setSliderCfg(std::nullopt);
    // With the slider cleared, pack 3 qualifies although its status is CANNOT_CLAIM. Only CLAIMED
    // rules a pack out.
    EXPECT_EQ(al().getNextAvailableIndex(1), 3u);
    // With four packs the second sits in the middle of the 750 wide view, at x = 375, and its
    // neighbours lie one width to each side: 375 - 750 = -375. The middle pack has y 380 and the
    // others 230.
    EXPECT_EQ(al().getPackXY(1, 750), (std::pair<double, double>{-375, 230})) << "three or more: the second starts";
    EXPECT_EQ(al().getPackXY(2, 750), (std::pair<double, double>{375, 380}));
    EXPECT_EQ(al().getPackXY(3, 750), (std::pair<double, double>{375 + 750, 230}));
    al().setPackCfg(std::vector<alliance::ClaimPack>{{.GiftId = 1, .Status = "NORMAL"}});
    // A single pack has no neighbours, so the first one takes the middle place.
    EXPECT_EQ(al().getPackXY(1, 750), (std::pair<double, double>{375, 380}));
}

TEST_F(AllianceTest, AHintOfANoticeAnswerIsShownWithItsOwnPositionAndStopsTheCallback) {
    std::vector<AllianceTipEvent> hints;
    client->events().addEventListener<AllianceTipEvent>(
        AllianceMod::kHintEvent, [&](AllianceTipEvent& e) { hints.push_back(e); }, life.owner());
    bool called = false;
    al().action11605({.insideNotice = "hello"}, {[&](bool) { called = true; }, Owner::forever()});
    // This hint ends the handling before the callback, yet the sent notice is stored all the same.
    answer(R"({"HintData": {"Type": 1, "Position": 3}})");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Type, 1);
    EXPECT_FALSE(called);
    EXPECT_EQ(al().getAllianceData().InsideNotice, "hello");
    const auto& rows = mod<session::DataMod>().getTcData<alliance::AlliancePositionRow>(alliance::kPositionTable);
    // Positions count from 1 and table rows from 0, so position 3 is row 2. The check against row
    // 0 makes sure that the name does not come from a fixed row.
    EXPECT_EQ(al().positionName(3), rows[2].PositionName);
    EXPECT_NE(al().positionName(3), rows[0].PositionName);

    // A notice change with no text set still sends its request. The answer's type 5 hint also
    // carries the new alliance level, which is stored at once.
    al().action11605({}, {[&](bool) { called = true; }, Owner::forever()});
    answer(R"({"HintData": {"Type": 5, "AllianceLv": 4}, "NoticeChangeFreeTimes": 2})");
    EXPECT_TRUE(called) << "a level-up hint lets the answer go on";
    EXPECT_EQ(al().getAllianceData().AllianceLv, 4);
    EXPECT_EQ(al().getNoticeChangeFreeTimes(), 2);

    std::vector<bool> popups;
    // The number 0 counts as a request for the popup, unlike the boolean false. A plain conversion
    // to bool would treat the two alike and give false for the third case.
    for (const char* popup : {"", R"(, "IsNeedPopup": 1)", R"(, "IsNeedPopup": 0)", R"(, "IsNeedPopup": false)"}) {
        al().action11605({}, {[&](bool needPopup) { popups.push_back(needPopup); }, Owner::forever()});
        answer(std::string(R"({"NoticeChangeFreeTimes": 1)") + popup + "}");
    }
    EXPECT_EQ(popups, (std::vector<bool>{false, true, true, false})) << "only an absent or false IsNeedPopup asks none";
}

}  // namespace
}  // namespace ost::modules::test
