// The Valentine festival: its open windows, the entry and its configuration flag, wreaths with their extra scores,
// grades and completions, the current flower, server values out of range, ranks, the credit store, the flower shop
// and the guide flags.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/valentineMod.hpp"
#include "serverClockText.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::modules::test {
namespace {

// Four instants cut the festival into three windows: display from kShow to kStart, running from
// kStart to kOff, awards from kOff to kEnd. kNow itself lies in the display window, so tests that
// need the running festival must move the clock.
constexpr std::int64_t kShow = kNow - 100, kStart = kNow + 100, kOff = kNow + 1000, kEnd = kNow + 2000;

// An entry answer with the configuration: tiers and stages given out of order.
constexpr const char* kEntry = R"({
  "ActivityCfg": {"BeautyId": 1, "Threshold": 500, "FavorBoxAwards": [[2, 100]],
    "ExchangeCfg": {"1000": [{"ItemId": 7, "Limit": 1, "Score": 300}],
                    "100": [{"ItemId": 9, "Limit": 5, "Score": 20}, {"ItemId": 3, "Limit": 2, "Score": 10}],
                    "500": [{"ItemId": 4, "Limit": 2, "Score": 100}]},
    "RankCfg": [{"RankType": 0, "Ranks": [4, 10], "Chief": [[1, 100]]},
                {"RankType": 1, "Ranks": [1, 3], "Chief": [[1, 500]], "Member": [[1, 200]]},
                {"RankType": 0, "Ranks": [1, 3], "Chief": [[1, 300]]}]},
  "Likability": 40, "AwardNum": 2, "Rank": 5,
  "Wreath": {"WreathNum": 1, "Grade": 3}, "Bouquet": {"BouquetNum": 0, "FlowerId": 90002},
  "WreathInfo": {"FlowerMap": {"1": 90001, "2": "90003"}, "HighScoreArea": [], "IsMaster": 0, "Score": 40, "Grade": 1},
  "FlowerNum": {"90001": 0, "90002": 0, "90003": 3, "90004": 1}})";

// Sets up a started client for the festival and gives short ways to reach its records. windows()
// installs the activity, at() moves the server clock, and enter() does both before sending the
// entry and answering it. Tests then call further actions and compare the records through rec()
// and dump().
struct ValentineTest : RecordFixture {
    std::vector<std::string> prompts;
    ValentineTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        lent.promptKey = [this](const std::string& key) { prompts.push_back(key); };
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    }
    ValentineMod& val() { return mod<ValentineMod>(); }
    void windows() {
        val().setActivity(json::object{{"9001", json::object{{"ActivityId", 9001},
                                                             {"DisPlayTime", kShow},
                                                             {"StartTime", kStart},
                                                             {"EndTime", kOff},
                                                             {"DisappearTime", kEnd}}}});
    }
    void at(std::int64_t t) { client->serverClock().sync(t); }
    /// Enters at `t` (inside the running window by default) with the shared entry answer.
    void enter(std::string_view answerText = kEntry, std::int64_t t = kStart + 10) {
        // Windows and clock must be in place before the entry is called. Without an activity
        // action12901 only prompts and sends nothing, which would leave answer() without an entry
        // request to serve.
        windows();
        at(t);
        val().action12901({[](const json::value&) {}, life.owner()});
        answer(answerText);
    }
    // getData gives null for a key that holds no record, and this dereferences it, so use it only
    // once the record exists. The result refers to the module's own data, not to a copy.
    const json::object& rec(std::string_view key) { return val().getData(key)->as_object(); }
    std::string dump(std::string_view record, std::string_view key) { return dumpJson(rec(record).at(key)); }
};

TEST_F(ValentineTest, WindowsAreOpenAtBothEnds) {
    val().action12901({[](const json::value&) { FAIL() << "no entry without windows"; }, life.owner()});
    EXPECT_EQ(prompts, std::vector<std::string>{"Public_EventNotStart"});
    EXPECT_TRUE(http.sent.empty());
    windows();
    // The instants themselves belong to no window. At kStart the festival is open, yet it is
    // neither on display nor running; at kOff it is neither running nor awarding. At kShow and
    // kEnd it is closed altogether.
    const struct {
        std::int64_t t;
        bool open, display, running, award;
    } cases[] = {{kShow, false, false, false, false},  {kShow + 1, true, true, false, false},
                 {kStart, true, false, false, false},  {kStart + 1, true, false, true, false},
                 {kOff, true, false, false, false},    {kOff + 1, true, false, false, true},
                 {kEnd - 1, true, false, false, true}, {kEnd, false, false, false, false}};
    for (const auto& c : cases) {
        at(c.t);
        EXPECT_EQ(val().getActivity().has_value(), c.open) << c.t - kNow;
        // getActivity follows the clock. Its result is stored again at each instant, as null when
        // nothing is open, so that the three questions below do not rest on the activity of the
        // case before.
        val().setData("tActivity", val().getActivity() ? json::value(*val().getActivity()) : json::value(nullptr));
        EXPECT_EQ(val().isDisplayTime(), c.display) << c.t - kNow;
        EXPECT_EQ(val().isActivityTime(), c.running) << c.t - kNow;
        EXPECT_EQ(val().isAwardTime(), c.award) << c.t - kNow;
    }
    // The date shown is month and day of the display time, cut from the date text and joined with
    // a slash.
    EXPECT_EQ(rec("tActivityAll").at("9001").at("showDate").as_string(),
              dateText(kShow).substr(5, 2) + "/" + dateText(kShow).substr(8, 2));
}

TEST_F(ValentineTest, TheConfigurationIsAskedForOncePerLogin) {
    enter();
    EXPECT_EQ(lastRequest().at("IsNeedCfg").to_number<int>(), 1);
    EXPECT_EQ(lastRequest().at("ActivityId").to_number<int>(), 9001);
    val().action12901({[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("IsNeedCfg").to_number<int>(), 0);
    answer(R"({"Likability": 41, "WreathInfo": {"FlowerMap": {}}, "FlowerNum": {}})");
    // The second answer brings no ActivityCfg, so these stages can only come from the
    // configuration kept since the first entry.
    EXPECT_EQ(dumpJson(rec("tCreditCfg").at("tStage")), "[100,500,1000]") << "the configuration held serves again";
    // A new login empties the festival's records, the configuration among them. That is why the
    // next entry asks with IsNeedCfg 1 again, and why enter() has to install the windows once
    // more.
    client->events().dispatchEvent("__login");
    for (const char* key : {"tMain", "tWreath", "tActivityCfg", "tActivityAll", "params"})
        EXPECT_EQ(val().getData(key), nullptr) << key;
    enter(R"({"WreathInfo": {"FlowerMap": {}}, "FlowerNum": {}})");
    EXPECT_EQ(lastRequest().at("IsNeedCfg").to_number<int>(), 1);
}

TEST_F(ValentineTest, TheEntryBuildsTheMainAndWreathRecords) {
    enter();
    EXPECT_EQ(rec("tMain").at("likability1").to_number<int>(), 40);
    EXPECT_EQ(rec("tMain").at("likability2").to_number<int>(), 500);
    EXPECT_EQ(rec("tMain").at("oldNum").to_number<int>(), 2);
    // The item follows from the grade: grade 3 gives 90203. Bouquets work alike from the flower's
    // kind: FlowerId 90002 gives 90102.
    EXPECT_EQ(rec("tMain").at("wreathId").to_number<int>(), 90203) << "the wreath item of grade 3";
    EXPECT_EQ(rec("tMain").at("bouquetId").to_number<int>(), 90102);
    // The list has six positions and holds flower kinds, with 0 for an empty place. Position 1 has
    // 90001, so 1; position 2 has the text "90003", so 3.
    EXPECT_EQ(dump("tWreath", "tIndex"), "[1,3,0,0,0,0]") << "a flower id may come as a text";
    // Kinds 1 and 2 have a count of 0, so the first kind with flowers left is 3, although kind 4
    // has one as well.
    EXPECT_EQ(rec("tWreath").at("fIndex").to_number<int>(), 3) << "the lowest kind held";
    EXPECT_EQ(rec("tWreath").at("flowerNum").to_number<int>(), 2);
    EXPECT_EQ(rec("tWreath").at("scoreExtra").to_number<int>(), 0);
    EXPECT_EQ(rec("tWreath").at("gradeNameExtra"), val().getData("tGradeName")->as_array()[0])
        << "40 lies in the first band";
    // The configuration mixes both rank types and gives 4 to 10 before 1 to 3. rankTiers picks the
    // entries of one type and sorts them, so callers may rely on the order.
    const auto personal = val().rankTiers(0);
    ASSERT_EQ(personal.size(), 2u);
    EXPECT_EQ(personal[0].first, 1) << "tiers sorted by first rank";
    EXPECT_EQ(personal[1].last, 10);
    ASSERT_EQ(val().rankTiers(1).size(), 1u);
    EXPECT_EQ(val().rankTiers(1)[0].memberAwards.at(0).num, 200);
}

TEST_F(ValentineTest, ExtraScoresAndEntryGradeNames) {
    enter();
    // Known letters replace the grade names, so that the expectations do not depend on the texts
    // in use.
    val().setData("tGradeName", json::array{"B", "A", "S", "SS", "SSS"});
    // Three flowers placed earn 5 points and six earn 10. The step comes at the full three: 2
    // still give 0, and 5 still give 5.
    const struct { std::int64_t placed, extra; } extras[] = {{0, 0}, {2, 0}, {3, 5}, {5, 5}, {6, 10}, {9, 10}};
    for (const auto& c : extras) EXPECT_EQ(val().extraScore(c.placed), c.extra) << c.placed;
    // A band includes its lower bound: 59 is still B and 60 is A, 239 is SS and 240 is SSS. Sums
    // outside the bands, such as -1 or 100000, give an empty name instead of the nearest grade.
    const struct {
        std::int64_t sum;
        const char* name;
    } grades[] = {{-1, ""}, {0, "B"}, {59, "B"}, {60, "A"}, {239, "SS"}, {240, "SSS"}, {100000, ""}};
    for (const auto& c : grades) EXPECT_EQ(val().entryGradeName(c.sum), c.name) << c.sum;
}

TEST_F(ValentineTest, PlacementsCompleteWreathsAndMoveTheCurrentFlower) {
    enter();
    // The text stands for "callback not called". Null is a real result here, meaning that the
    // flower was placed without completing a wreath, so it cannot serve as the marker.
    json::value result = "unset";
    // Places one flower and answers the request. The request names the flower by item id, 90000
    // plus its kind, and the position counted from 1. The marker is reset first, so a result left
    // from an earlier placement cannot pass for a new one.
    const auto placeAt = [&](std::int64_t position, std::int64_t flower, std::string_view reply) {
        result = "unset";
        val().action12902({.index = position, .fIndex = flower},
                          {[&](const json::value& r) { result = r; }, life.owner()});
        EXPECT_EQ(lastRequest().at("ItemId").to_number<int>(), 90000 + flower);
        EXPECT_EQ(lastRequest().at("Position").to_number<int>(), position);
        answer(reply);
    };
    // The last flower of kind 4 on an empty position: the kind moves to 3, no wreath completes.
    placeAt(3, 4,
            R"({"WreathInfo": {"FlowerMap": {"1": 90001, "2": 90003, "3": 90004}, "Score": 95, "Grade": 2},
                "FlowerNum": {"90004": 0}, "Wreath": {"WreathNum": 1, "Grade": 3}})");
    EXPECT_TRUE(result.is_null());
    // The answer names kind 4 alone, now at 0. Kind 3 keeps its count of 3 from the entry, so the
    // counts are merged, not replaced, and the choice falls on kind 3.
    EXPECT_EQ(rec("tWreath").at("fIndex").to_number<int>(), 3);
    EXPECT_EQ(rec("tWreath").at("scoreExtra").to_number<int>(), 5);
    // The score rose from 40 to 95, by 55. The third flower brought 5 extra points, which are
    // reported apart, and 50 remain for the flower itself.
    EXPECT_EQ(rec("tWreath").at("scoreAdd").to_number<int>(), 50);
    EXPECT_TRUE(rec("tWreath").at("isComment").as_bool()) << "grade 1 to 2";
    EXPECT_FALSE(rec("tWreath").contains("tMaster")) << "only the placed position changed";
    // A placement whose answer fills another empty position too names it as the master's.
    placeAt(1, 3,
            R"({"WreathInfo": {"FlowerMap": {"1": 90003, "2": 90003, "3": 90004, "5": 90001}, "Score": 99,
                               "Grade": 2}, "FlowerNum": {"90003": 2}})");
    EXPECT_TRUE(result.is_null());
    // The pair is position and kind. Position 5 was empty and now holds 90001 without the player
    // having put it there. Position 1 changed too, but that is the placement itself and is not
    // reported.
    EXPECT_EQ(dump("tWreath", "tMaster"), "[5,1]");
    // The grade stayed at 2, so there is no new comment; the flag is worked out for each placement
    // and does not linger from the one before.
    EXPECT_FALSE(rec("tWreath").at("isComment").as_bool());
    EXPECT_EQ(rec("tWreath").at("fIndex").to_number<int>(), 3) << "kind 3 still has flowers";
    // Completing on an occupied position gives 1, on an empty one 2; the next wreath is kept for the screen.
    placeAt(2, 3,
            R"({"WreathInfo": {"FlowerMap": {"1": 90003}, "Score": 200, "Grade": 4}, "FlowerNum": {"90003": 1},
                "NextWreathInfo": {"FlowerMap": {}, "Score": 0, "Grade": 0}, "Wreath": {"WreathNum": 2, "Grade": 4}})");
    // Position 2 already held a flower, so completing the wreath there gives 1; position 6 below
    // was empty and gives 2.
    EXPECT_EQ(result, json::value(1));
    // The item of the finished wreath's predecessor is kept beside the new one: the grade went
    // from 3 to 4, so 90203 becomes the old id and 90204 the current one.
    EXPECT_EQ(rec("tMain").at("wreathIdOld").to_number<int>(), 90203);
    EXPECT_EQ(rec("tMain").at("wreathId").to_number<int>(), 90204);
    placeAt(6, 3,
            R"({"WreathInfo": {"FlowerMap": {}, "Score": 0, "Grade": 1}, "FlowerNum": {"90003": 0},
                "NextWreathInfo": {"FlowerMap": {}, "Score": 0, "Grade": 0}, "Wreath": {"WreathNum": 3, "Grade": 1}})");
    EXPECT_EQ(result, json::value(2));
    EXPECT_EQ(rec("tWreath").at("fIndex").to_number<int>(), 3) << "every count 0: the current kind stays";
    // The wreath kept from NextWreathInfo takes over at this call. Its FlowerMap is empty, hence
    // six zeros.
    val().setNewWreath();
    EXPECT_EQ(dump("tWreath", "tIndex"), "[0,0,0,0,0,0]");
}

TEST_F(ValentineTest, ServerValuesOutsideTheListsAreSkipped) {
    enter(R"({"WreathInfo": {"FlowerMap": {"0": 90001, "7": 90002, "2": 89999, "3": 90005, "4": 90002, "x": 90001},
                             "Score": 20, "Grade": 9},
              "FlowerNum": {"90000": 4, "90009": 2, "90002": 5, "abc": 1},
              "Wreath": {"WreathNum": 1, "Grade": 0}, "Bouquet": {"BouquetNum": 1, "FlowerId": 90077}})");
    // Positions 0 and 7 lie outside 1 to 6, "x" is no number, and 89999 and 90005 are not among
    // the four flower kinds. What remains is 90002 on position 4, which also makes the number of
    // placed flowers 1.
    EXPECT_EQ(dump("tWreath", "tIndex"), "[0,0,0,2,0,0]");
    EXPECT_EQ(rec("tWreath").at("flowerNum").to_number<int>(), 1);
    EXPECT_EQ(dump("tWreath", "tFlowerNum"), "[0,5,0,0]");
    EXPECT_EQ(rec("tWreath").at("gradeName").as_string(), "") << "a grade without a name";
    // Grade 0 has no wreath item and 90077 no bouquet, so both fall back to the first of their
    // lists, 90201 and 90101.
    EXPECT_EQ(rec("tMain").at("wreathId").to_number<int>(), 90201) << "a grade without an item falls back";
    EXPECT_EQ(rec("tMain").at("bouquetId").to_number<int>(), 90101);
    val().setShopData(parseJson(R"({"HasBuyItem": [{"ItemId": 90002, "Count": 2}, {"ItemId": 95000, "Count": 1},
                                                   {"ItemId": "90001", "Count": 1}]})")
                          ->as_object());
    // These are the numbers still to buy, the limit less what was bought: 20 - 1 = 19 and 10 - 2 =
    // 8. The id given as text counts like a number, and 95000, which the shop does not sell, is
    // passed over.
    EXPECT_EQ(dump("tShop", "tNum"), "[19,8,5,3]");
    EXPECT_EQ(dump("tShop", "tLimitNum"), "[20,10,5,3]");
}

TEST_F(ValentineTest, RanksFindTheOwnTier) {
    enter();
    // The tiers are 1 to 3 and 4 to 10, with both ends included. Ranking 0 and ranking 11 fall in
    // neither, and then the keys are absent rather than zero, so readers must check for them.
    const struct {
        std::int64_t ranking;
        std::optional<std::int64_t> tier;
    } cases[] = {{0, std::nullopt}, {1, 1}, {3, 1}, {4, 2}, {10, 2}, {11, std::nullopt}};
    for (const auto& c : cases) {
        bool done = false;
        val().action12905({[&] { done = true; }, life.owner()});
        answer(R"({"SingleRankList": {"RankList": [], "SelfRankData": {"Ranking": )" + std::to_string(c.ranking) +
               R"(}}, "AllianceRankList": {"RankList": [], "SelfRankData": {"Ranking": 0, "Name": "Oak"}},
                  "ReceivedSAward": 0, "ReceivedAAward": 1})");
        // Without this stop, a missed callback would let the checks below read the rank record of
        // the case before.
        ASSERT_TRUE(done);
        const auto& rank = rec("tRank");
        const auto& claim = rank.at("tVariable").as_array()[0].as_object();
        if (c.tier) {
            EXPECT_EQ(rank.at("isAchieveSingleRank").to_number<int>(), *c.tier) << c.ranking;
            EXPECT_EQ(claim.at("AwardId").to_number<int>(), *c.tier);
        } else {
            EXPECT_FALSE(rank.contains("isAchieveSingleRank")) << c.ranking;
            EXPECT_FALSE(claim.contains("AwardId"));
        }
        EXPECT_FALSE(rank.contains("isAchieveAllianceRank"));
        EXPECT_EQ(rank.at("myAllianceName").as_string(), "Oak");
        EXPECT_EQ(rank.at("tVariable").as_array()[1].at("AwardType").to_number<int>(), 1);
    }
    // The second claim entry, which belongs to the alliance, is handed over as it stands, and the
    // request then carries RankType 1.
    val().action12909(rec("tRank").at("tVariable").as_array()[1].as_object(), {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("RankType").to_number<int>(), 1);
}

TEST_F(ValentineTest, TheCreditStoreListsStagesInNumericOrder) {
    enter();
    val().action12906({[] {}, life.owner()});
    answer(R"({"RoleScore": 250, "ItemList": [{"Stage": 100, "ItemId": 9, "ExchangeTimes": 4},
                                              {"Stage": 300, "ItemId": 9, "ExchangeTimes": 0},
                                              {"Stage": 500, "ItemId": 8, "ExchangeTimes": 0}]})");
    const auto store = val().creditStore();
    EXPECT_EQ(store.credit, 250);
    // The stages arrive as text keys, and as texts 1000 would sort before 500. The list is ordered
    // by number, and stage 300, which the configuration does not have, is not added by the answer.
    EXPECT_EQ(store.tStage, (std::vector<std::int64_t>{100, 500, 1000}));
    ASSERT_EQ(store.tItems.size(), 3u);
    ASSERT_EQ(store.tItems[0].size(), 2u);
    EXPECT_EQ(store.tItems[0][0].itemId, 3) << "goods in ascending item id";
    EXPECT_EQ(store.tItems[0][0].num1, 2) << "a good not named keeps its whole limit";
    // ExchangeTimes is what is left, not what was used: good 9 shows 4 of 5. Good 3 is missing
    // from the answer and shows its limit of 2.
    EXPECT_EQ(store.tItems[0][1].num1, 4);
    EXPECT_EQ(store.tItems[0][1].num2, 5);
    // Good 8 is not on sale at stage 500, so its 0 is ignored and good 4 keeps its limit of 2.
    EXPECT_EQ(store.tItems[1][0].num1, 2);
    std::pair<std::int64_t, std::int64_t> got;
    val().action12907(100, 9, std::nullopt,
                      {[&](std::int64_t credit, std::int64_t left) {
                           got = {credit, left};
                       },
                       life.owner()});
    // With no count given, the request leaves the field out instead of sending a zero.
    EXPECT_FALSE(lastRequest().contains("ItemCount"));
    EXPECT_EQ(lastRequest().at("ActivityType").to_number<int>(), 90000);
    answer(R"({"ExchangeScore": 230, "ExchangeTimes": 3})");
    EXPECT_EQ(got, std::make_pair(std::int64_t(230), std::int64_t(3)));
    EXPECT_EQ(val().creditStore().tItems[0][1].num1, 4) << "the exchange leaves the record to its caller";
}

TEST_F(ValentineTest, GiftsAndBouquetsUpdateTheMainRecord) {
    enter();
    val().action12903(1, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("SendType").to_number<int>(), 1);
    answer(R"({"AwardNum": 3, "Likability": 100, "Rank": 2, "Wreath": {"WreathNum": 0, "Grade": 3}})");
    // The gain is the difference between the new and the stored likability, 100 - 40 = 60, so it
    // has to be taken before the record is overwritten. oldNum likewise holds the award number
    // from before this gift.
    EXPECT_EQ(rec("tMain").at("addScore").to_number<int>(), 60);
    EXPECT_EQ(rec("tMain").at("oldNum").to_number<int>(), 2);
    EXPECT_EQ(rec("tMain").at("awardNum").to_number<int>(), 3);
    val().action12904(90003, 1, {[] {}, life.owner()});
    answer(R"({"FlowerNum": {"90003": 0}, "Bouquet": {"BouquetNum": 1, "FlowerId": 90003}})");
    EXPECT_EQ(rec("tWreath").at("bouquetId").to_number<int>(), 90103);
    // The bouquet took the last flower of kind 3. Kinds 1 and 2 are at 0 too, which leaves kind 4
    // with its one flower.
    EXPECT_EQ(rec("tWreath").at("fIndex").to_number<int>(), 4) << "kind 3 is used up";
    EXPECT_EQ(rec("tMain").at("bouquetIdOld").to_number<int>(), 90102);
    EXPECT_EQ(rec("tMain").at("bouquetId").to_number<int>(), 90103);
}

TEST_F(ValentineTest, AnErrorAnswerLeavesTheRecordAsItWas) {
    enter();
    // Kept as text, because rec() refers to the live record and would change along with it.
    const auto before = dumpJson(rec("tMain"));
    bool called = false;
    val().action12903(2, {[&] { called = true; }, life.owner()});
    // The reply goes to the latest request and carries Code 1. Two frames then run before the
    // checks, so that a callback coming late would still be noticed.
    http.answer(http.sent.size() - 1,
                session::test::NetFixture::answerText(json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "no"}}));
    frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(dumpJson(rec("tMain")), before);
}

TEST_F(ValentineTest, GuideFlagsAreKeptInTheArchive) {
    auto& archive = mod<session::ArchiveMod>();
    EXPECT_TRUE(val().isShowGuide(2));
    val().saveGuidStage(2);
    EXPECT_FALSE(val().isShowGuide(2));
    EXPECT_TRUE(val().isShowGuide(1));
    // The archive keeps one number per guide stage, with stage 1 at index 0, so saving stage 2
    // sets the second entry. A 0 means that the guide is still to be shown.
    EXPECT_EQ(dumpJson(*archive.getLocalDataBykey("valentineGuide")), "[0,1,0,0]");
    // An archive without the key shows every stage and gets the key at the first save.
    archive.getLocalData().erase("valentineGuide");
    EXPECT_TRUE(val().isShowGuide(2));
    val().saveGuidStage(4);
    // The list starts again from zeros when the key is absent. Stage 2, saved before the key was
    // erased, does not come back.
    EXPECT_EQ(dumpJson(*archive.getLocalDataBykey("valentineGuide")), "[0,0,0,1]");
}

}  // namespace
}  // namespace ost::modules::test
