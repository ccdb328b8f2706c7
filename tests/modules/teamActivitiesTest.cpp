// The team activities: the registry of team kinds and its texts, the join cool-down, team actions and their hints,
// and the rules of the pirate fleet and the horse race modules.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/fightPirateMod.hpp"
#include "modules/activities/horseRaceMod.hpp"
#include "modules/activities/teamActivity.hpp"
#include "modules/economy/itemMod.hpp"
#include "serverClockText.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::test {
namespace {

// Runs the two team activities and the shared team rules on a started client, recording prompts
// and hint events in lists so that a test can check them beside the stored values. fleetWith and
// raceWith place an activity around kNow straight into the modules. A test then calls an action,
// feeds the server's reply through answer(), and reads the module's data or the value that keep()
// caught.
struct TeamTest : RecordFixture {
    std::vector<std::string> prompts;
    std::vector<std::string> events;
    Lifetime listeners;

    TeamTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        lent.promptKey = [this](const std::string& key) { prompts.push_back(key); };
        // Hours are not wrapped into days and the second argument is ignored. 3600 seconds give
        // 3600 / 3600 = 1, 60 % 60 = 0 and 0, so "01:00:00", the text that the cool-down test
        // looks for.
        lent.formatTime = [](std::int64_t s, std::int64_t) {
            const auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
            return two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
        };
        client->dictionaries().load(std::filesystem::path(OST_BUILD_DIR) / "resources", "en");
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1, "Nickname": "Li"}})");
        // The lambda copies the pointer, not the characters. That is enough because both names are
        // string literals, which outlive the loop and the listeners.
        for (const char* name : {"hintTip", "horseraceHintTip"})
            client->events().addEventListener(
                name, [this, name] { events.push_back(name); }, listeners.owner());
    }
    // The listeners write into a member of this struct, while the client belongs to the base
    // fixture and is torn down later. Their lifetime is therefore ended here, first.
    ~TeamTest() override { listeners.end(); }

    TeamActivityMod& teams() { return mod<TeamActivityMod>(); }
    FightPirateMod& fleet() { return mod<FightPirateMod>(); }
    HorseRaceMod& race() { return mod<HorseRaceMod>(); }
    std::string text(const char* key) { return std::string(client->dictionaries().langFile(key)); }
    std::size_t sent() const { return http.sent.size(); }

    /// A running fleet with this record's fields.
    void fleetWith(std::string_view fields) {
        json::object cfg{{"ActivityId", 5001},
                         {"DisPlayTime", kNow - 100},
                         {"StartTime", kNow - 50},
                         {"EndTime", kNow + 500},
                         {"DisappearTime", kNow + 900}};
        fleet().initData({{"5001", cfg}});
        // Text that does not parse becomes an empty object, so no field is set and a typing
        // mistake in a test shows up only in its later expectations. The fields go in after
        // initData, one by one, under the names the server uses.
        const json::value parsed = parseJson(fields).value_or(json::object{});
        for (const auto& kv : parsed.as_object()) fleet().setActServerData(kv.key(), kv.value());
    }
    /// A race of three stages 100, 200 and 300 metres long.
    void raceWith(std::int64_t start, std::int64_t end, std::int64_t disappear) {
        json::object cfg{{"ActivityType", 70000}, {"StartDate", start}, {"EndDate", end}, {"DisappearDate", disappear}};
        json::array stages;
        // The award amount equals the stage's distance, so an award tells which stage it came
        // from: stage 2 pays 200 of item 2. StageAwardsReportOneStageAtATime relies on this.
        for (int d : {100, 200, 300})
            stages.push_back(json::object{
                {"Distance", d}, {"TrackAwards", json::array{json::array{2, d}}}, {"NpcHorseAward", json::array{}}});
        cfg["StageConf"] = std::move(stages);
        race().setActivityData({{"7001", cfg}});
    }
    // The callback holds a reference, so the variable passed in must outlive the answer. It is
    // written only when the module calls back; a dropped answer leaves the old value in place,
    // which is how the hint test notices the drop.
    Callback<const json::value&> keep(json::value& into) {
        return {[&into](const json::value& v) { into = v; }, life.owner()};
    }
};

TEST_F(TeamTest, TheRegistryHoldsTwoKindsWithTheirOwnTextSets) {
    // The two text sets are told apart by content alone. If these two texts were equal, the
    // comparisons below could not show which set was read, so the test stops here.
    ASSERT_NE(text("Public_Team_Tip14"), text("FightPirateScene_TeamListDialog_Tip5")) << "the texts are loaded";
    EXPECT_EQ(teams().getTypeToIndex().at("50000"), 1);
    EXPECT_EQ(teams().getTypeToIndex().at("70000"), 2);
    EXPECT_EQ(teams().getTeamTxtByType(70000, "tip10"), text("Public_Team_Tip14")) << "the horse race reads set 1";
    EXPECT_EQ(teams().getTeamTxtByType(50000, "tip10"), text("FightPirateScene_TeamListDialog_Tip5"));
    // With no tip named, the third argument picks another entry of the kind's set, such as its
    // icon or its power label.
    EXPECT_EQ(teams().getTeamTxtByType(50000, std::nullopt, "iconPath"), "start_voyage");
    EXPECT_EQ(teams().getTeamTxtByType(70000, std::nullopt, "powerText"), text("Public_Power"));
    EXPECT_FALSE(teams().getTeamTxtByType(60000, "tip10")) << "only the two team kinds";
    EXPECT_FALSE(teams().getTeamTxtByType(50000, "tip21")) << "there is no tip21";
    // entryAt takes the index that getTypeToIndex gives, not the activity type. Indexes start at
    // 1, so with two kinds 3 lies past the end and gives null.
    const auto* fleetCfg = teams().entryAt(1);
    ASSERT_TRUE(fleetCfg);
    EXPECT_FALSE(fleetCfg->ignoreVoyageStatus);
    EXPECT_TRUE(fleetCfg->isNeedPower);
    EXPECT_FALSE(teams().entryAt(3));
}

TEST_F(TeamTest, TheJoinCoolDownRunsTwoHoursFromTheQuitTime) {
    // The second argument is the moment of quitting and the result is the seconds still to wait:
    // 7200 - 3600 = 3600. Zero or less means that the wait is over, so callers must not test for
    // zero alone.
    EXPECT_EQ(teams().judgeJoinCd(50000, kNow - 3600), 3600);
    EXPECT_LE(teams().judgeJoinCd(70000, kNow - 7200), 0) << "after 7200 seconds the player may join";
    const auto* cfg = teams().entryOf(50000);
    ASSERT_TRUE(cfg);
    // The tip names both the whole wait in hours and the time left, hence the two searches in the
    // same text.
    const std::string tip = teams().joinCdText(*cfg, 3600);
    EXPECT_NE(tip.find("2"), std::string::npos) << tip;
    EXPECT_NE(tip.find("01:00:00"), std::string::npos) << tip;
    const auto* rule = teams().teamRule(50000);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->CreateDiamond, 300);
    EXPECT_EQ(teams().teamRule(70000)->JoinNumLimit, -1);
}

TEST_F(TeamTest, ATeamActionsHintCanDropItsAnswer) {
    int answers = 0;
    const auto count = Callback<const json::value&>([&](const json::value&) { ++answers; }, life.owner());
    // The last argument judges the hint before the answer reaches the callback. Returning true
    // drops the answer; returning no value lets it through. The same HintType 1 therefore leaves
    // the count at 0 here and raises it to 1 with the second function.
    teams().actionTeam(12811, {{"TeamId", 1}}, count, [](const json::value* hint) -> std::optional<bool> {
        return teamNumber(teamField(hint, "HintType")) == 1;
    });
    answer(R"({"HintData": {"HintType": 1}})");
    EXPECT_EQ(answers, 0) << "dropped";
    teams().actionTeam(12811, {{"TeamId", 1}}, count, [](const json::value*) { return std::optional<bool>(); });
    answer(R"({"HintData": {"HintType": 1}})");
    EXPECT_EQ(answers, 1);
    // The actions above have already sent requests, so the check compares with the count at this
    // point instead of with zero.
    const std::size_t before = sent();
    teams().teamCallActionFunc(12811, {{"ActivityType", 60000}}, count);
    EXPECT_EQ(sent(), before) << "a request of another kind is not sent";
}

TEST_F(TeamTest, EveryThirdSearchAsksForTheObservationCount) {
    fleetWith(R"({"MyTeam": {"TeamId": 9}, "ObservationNum": 4})");
    json::value got;
    std::vector<std::int64_t> asked;
    // Nine rounds show the rhythm three times over: the request carries IsNeedObNum 1 in rounds 3,
    // 6 and 9, and 0 in the others.
    for (int i = 1; i <= 9; ++i) {
        fleet().action13055(keep(got));
        asked.push_back(teamNumber(lastRequest().if_contains("IsNeedObNum")));
        answer(R"({"CurrentEvent": {"EventId": 1, "AreaId": 1}, "ObservationNum": 7})");
        // This answer carries ObservationNum 7 although the request did not ask for it, and the
        // stored 4 must survive. After the rounds that do ask, the 7 is taken over.
        if (i == 1) {
            EXPECT_EQ(teamNumber(fleet().getActServerData("ObservationNum")), 4) << "not asked: kept";
        }
    }
    EXPECT_EQ(asked, (std::vector<std::int64_t>{0, 0, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(teamNumber(fleet().getActServerData("ObservationNum")), 7);
    fleet().action13054(std::nullopt, keep(got));
    EXPECT_EQ(teamNumber(lastRequest().if_contains("AreaId")), 1) << "the larger of 1 and the current area";
    answer(R"({"CurrentAreaId": 2})");
    // The answer names area 2 while the current event lay in area 1, and the difference is kept as
    // a flag outside the server data.
    EXPECT_EQ(fleet().getOtherData("isChangeArea")->as_bool(), true);
    fleet().action13055(keep(got));
    EXPECT_EQ(teamNumber(lastRequest().if_contains("IsNeedObNum")), 0) << "setting sail starts the count again";
}

TEST_F(TeamTest, BuffsBoxesAndAreasFollowTheAnswers) {
    fleetWith(R"({"MyTeam": {"TeamId": 9}, "BuffList": [{"ItemId": 50005, "Num": 3}],
                  "CurrentEvent": {"EventId": 4, "CurrentBlood": 10}})");
    json::value got;
    fleet().action13058(4, false, keep(got));
    answer(R"({"Status": 0, "CurrentBlood": 0, "MyScore": 12, "AwardBox": [{"ItemId": 50003}, {"ItemId": 50003}],
               "BuffList": [{"ItemId": 50005, "Num": 2}, {"ItemId": 50006, "Num": 1}, {"ItemId": 50007, "Num": 4}]})");
    // The gains come from comparing the stored buffs with the answer's. 50005 went from 3 to 2, so
    // it is the one used; 50006 and 50007 were not held before, so their whole numbers, 1 and 4,
    // count as added.
    EXPECT_EQ(teamNumber(teamField(&got, "useBuffId")), 50005);
    EXPECT_EQ(json::serialize(*teamField(&got, "addBuff")), R"([{"itemId":50006,"num":1},{"itemId":50007,"num":4}])");
    // Boxes are counted by kind: the two separate entries of 50003 in AwardBox become one with num
    // 2.
    EXPECT_EQ(json::serialize(*teamField(&got, "addBox")), R"([{"itemId":50003,"num":2}])")
        << "a kind with 0 is left out";
    EXPECT_EQ(json::serialize(*fleet().getActServerData("BuffList")),
              R"([{"ItemId":50005,"Num":2},{"ItemId":50006,"Num":1}])")
        << "50007 never stays";
    EXPECT_TRUE(fleet().getActServerData("CurrentEvent")->as_object().empty()) << "a sunk pirate leaves";
    EXPECT_EQ(teamNumber(fleet().getActServerData("MyScore")), 12);

    // Unopened boxes are grouped by ItemId, with a count and the id of one box to open. A kind
    // whose boxes have expired still gets an entry, with num 0 and an empty boxId. The total of 2
    // is also stored as UnOpenBoxNum.
    const auto boxes = fleet().getUnOpenBox(*parseJson(
        R"([{"ItemId": 50004, "GetTime": 1799999000, "BoxId": "b"}, {"ItemId": 50004, "GetTime": 1799999000,
             "BoxId": "c"}, {"ItemId": 50003, "GetTime": 1799000000, "BoxId": "old"}])"));
    EXPECT_EQ(boxes.at(50004).num, 2);
    EXPECT_EQ(boxes.at(50004).boxId, "b") << "on equal times the first met";
    EXPECT_EQ(boxes.at(50003).num, 0) << "older than BoxKeepSeconds";
    EXPECT_EQ(boxes.at(50003).boxId, "");
    EXPECT_EQ(teamNumber(fleet().getActServerData("UnOpenBoxNum")), 2);

    fleet().setActServerData("ActivityCfg", *parseJson(R"({"UnlockRequireNum": [40, 40, 40, 40]})"));
    fleet().setActServerData("KillBossNum", *parseJson("[40, 10, 0, 0, 0]"));
    // Kills in one area open the next. Area 1 has 40 of the 40 needed, and reaching the number
    // exactly is enough, so area 2 is open. Area 2 has 10 of 40, which stops the count there.
    EXPECT_EQ(fleet().judgeUnlockAreaIndex(), 2);
    fleet().setActServerData("MyTeam", nullptr);
    EXPECT_EQ(fleet().judgeUnlockAreaIndex(), 1) << "no fleet, area 1";
}

TEST_F(TeamTest, TheBuffsOfAnAnswerStayWholeWhileItsGainsAreWrittenIntoIt) {
    // The gains are written into the answer that the buffs are read from: at some of these sizes a written gain moves
    // the answer's members (which the sanitized build reports as a read after free).
    for (int extra = 0; extra < 8; ++extra) {
        // The record is rebuilt in each pass. processGains stores the new BuffList, so without
        // this the second pass would compare equal lists and find neither a used nor an added
        // buff.
        fleetWith(R"({"MyTeam": {"TeamId": 9}, "BuffList": [{"ItemId": 50005, "Num": 3}]})");
        json::object got = parseJson(R"({"RemainList": [], "AwardBox": [{"ItemId": 50003}],
            "BuffList": [{"ItemId": 50005, "Num": 2}, {"ItemId": 50006, "Num": 1}]})")
                               ->as_object();
        // The fillers bring the answer from 3 to 10 members across the passes, before processGains
        // adds its own.
        for (int i = 0; i < extra; ++i) got["Filler" + std::to_string(i)] = i;
        fleet().processGains(got);
        EXPECT_EQ(json::serialize(got.at("addBuff")), R"([{"itemId":50006,"num":1}])") << extra;
        EXPECT_EQ(teamNumber(&got.at("useBuffId")), 50005) << extra;
        EXPECT_EQ(json::serialize(*fleet().getActServerData("BuffList")),
                  R"([{"ItemId":50005,"Num":2},{"ItemId":50006,"Num":1}])")
            << extra;
    }
}

TEST_F(TeamTest, AreaUnlocksMetWhileSearchingComeBackOnTheNextEntry) {
    fleetWith(R"({"MyTeam": {"TeamId": 9}})");
    json::value got;
    fleet().action13055(keep(got));
    answer(
        R"({"CurrentEvent": {}, "UnlockAreaAward": [{"AreaId": 3, "Award": [[2, 5]]}, {"AreaId": 2, "Award": []}]})");
    // The answer lists area 3 before area 2; the caller gets them sorted by AreaId.
    EXPECT_EQ(teamNumber(teamField(&teamField(&got, "UnlockAreaAward")->as_array()[0], "AreaId")), 2);
    fleet().action13053(false, std::nullopt, keep(got));
    EXPECT_EQ(teamNumber(lastRequest().if_contains("IsNeedCfg")), 1) << "no configuration held yet";
    answer(
        R"({"Status": 0, "ActivityCfg": {"NormalItems": [1]}, "UnlockAreaAward": [{"AreaId": 4, "Award": [[2, 1]]}]})");
    // Unlocks met while searching are remembered and merged with those of the next entry, in area
    // order. Areas 2 and 3 return with empty awards, although area 3 had one in the search answer,
    // while the newly reported area 4 keeps its own.
    EXPECT_EQ(json::serialize(*teamField(&got, "UnlockAreaAward")),
              R"([{"AreaId":2,"Award":[]},{"AreaId":3,"Award":[]},{"AreaId":4,"Award":[[2,1]]}])");
    fleet().action13053(false, std::nullopt, keep(got));
    // The previous answer brought ActivityCfg, so the module now holds a configuration and stops
    // asking for it.
    EXPECT_EQ(teamNumber(lastRequest().if_contains("IsNeedCfg")), 0);
    answer(R"({"Status": 0})");
    EXPECT_TRUE(teamField(&got, "UnlockAreaAward")->as_array().empty()) << "listed once more, then gone";
}

TEST_F(TeamTest, FleetHintsDropOrPromptByType) {
    fleetWith(R"({"MyTeam": {"TeamId": 9}})");
    // Null marks "no answer received". Type 2 must leave it so and raise hintTip instead, whereas
    // type 3 shows a prompt and still hands the answer on.
    json::value got = nullptr;
    fleet().action13059(keep(got));
    answer(R"({"HintData": {"HintType": 2}})");
    EXPECT_TRUE(got.is_null()) << "type 2 drops the answer";
    EXPECT_EQ(events, (std::vector<std::string>{"hintTip"}));
    fleet().action13059(keep(got));
    answer(R"({"HintData": {"HintType": 3}})");
    EXPECT_FALSE(got.is_null());
    EXPECT_EQ(prompts.back(), "FightPirateScene_TeamListDialog_Tip7");
    // The assignment yields a reference to got itself, so the variable is cleared and bound to the
    // new callback in one step.
    fleet().action13053(false, std::nullopt, keep(got = nullptr));
    answer(R"({"HintData": {"HintType": 1}, "MyScore": 3})");
    EXPECT_FALSE(got.is_null()) << "the entry answer is always processed";
    EXPECT_EQ(teamNumber(fleet().getActServerData("MyScore")), 3);
}

TEST_F(TeamTest, LogTextsNameTheirTablesRows) {
    fleetWith(R"({"ActivityCfg": {"UnlockRequireNum": [40, 41, 42, 43]}})");
    const auto v = fleet().getLogTextCfg(parseJson(R"({"Type": 14, "AreaId": 3, "TeamName": "Gulls"})")->as_object());
    // Requirements are stored from area 2 onwards: area 2 at index 0, area 3 at index 1. The log
    // line for area 3 therefore shows 41, not 42.
    EXPECT_EQ(v.at("num").text, "41") << "the requirement of the area before";
    EXPECT_EQ(v.at("areaName").text, text("FightPirateScene_SeaAreaName3"));
    EXPECT_EQ(v.at("quality").text, text("FightPirateScene_PirateQuality5"));
    EXPECT_TRUE(fleet().getLogTextCfg(parseJson(R"({"Type": 16})")->as_object()).empty());
    const auto names = fleet().getItemNames(*parseJson("[2, 3, 999999]"));
    const auto name = [&](std::int64_t id) { return mod<ItemMod>().getItemCfg(id)->Name; };
    // The name lambda dereferences the item's configuration, so both rows must be known to exist
    // before it is called. An unknown id is not skipped by getItemNames but appears as a marked
    // placeholder.
    ASSERT_TRUE(mod<ItemMod>().getItemCfg(2) && mod<ItemMod>().getItemCfg(3));
    EXPECT_EQ(names, name(2) + ", " + name(3) + ", #item999999#");
    // The log shows no year and no seconds. From a text such as 2030-04-05 06:07:08, substr(5, 11)
    // leaves 04-05 06:07 and the replacement gives 04.05 06:07.
    EXPECT_EQ(fleet().getLogTimeStr(kNow), dateText(kNow).substr(5, 11).replace(2, 1, "."));
    EXPECT_EQ(FightPirateMod::getCorsaiImgId(2, 4).imgId, 2);
    EXPECT_EQ(FightPirateMod::getCorsaiImgId(2, 5).imgId, 3);
}

TEST_F(TeamTest, TheRacesPeriodsAreOpenAtBothEnds) {
    EXPECT_FALSE(race().isActivity()) << "no configuration";
    // The bounds are strict. With now equal to StartDate the race has not begun; with now equal to
    // EndDate it is neither playing nor awarding, and one second later awards open.
    raceWith(kNow, kNow + 100, kNow + 200);
    EXPECT_FALSE(race().isActivity()) << "at StartDate exactly";
    raceWith(kNow - 100, kNow, kNow + 200);
    EXPECT_FALSE(race().isPlayTime());
    EXPECT_FALSE(race().isAwardTime()) << "at EndDate exactly neither";
    raceWith(kNow - 100, kNow - 1, kNow + 200);
    EXPECT_TRUE(race().isAwardTime());
    EXPECT_TRUE(race().isActivity());
    auto& points = mod<session::RedPointMod>();
    // This key alone must not light the point once the race is over; setting the team rank key
    // afterwards does.
    points.setRedPoint("Hor", 1);
    EXPECT_FALSE(race().isRedPoint()) << "in the award period only the award keys count";
    points.setRedPoint("HorseRaceTeamRank", 1);
    EXPECT_TRUE(race().isRedPoint());
}

TEST_F(TeamTest, StageAwardsReportOneStageAtATime) {
    raceWith(kNow - 100, kNow + 100, kNow + 200);
    auto& archive = mod<session::ArchiveMod>();
    // Without catch-up, 200 metres match stage 2 exactly. With it, 150 reports stage 1 from 0 and
    // 250 reports stage 2 from 1, but 250 from 0 reports nothing. Beyond the last distance, 350
    // reports stage 3 straight from 0. A stage already archived is not reported again.
    const struct {
        double meter;
        bool catchUp;
        std::int64_t archived;
        std::int64_t reached;  // 0: nothing
    } cases[] = {{200, false, 0, 2}, {150, true, 0, 1},  {250, true, 0, 0}, {350, true, 0, 3},
                 {350, true, 3, 0},  {200, false, 2, 0}, {250, true, 1, 2}};
    for (const auto& c : cases) {
        // getAward writes the reached stage back to the archive, so the value is set afresh here;
        // otherwise one case would decide the next.
        archive.set(HorseRaceMod::kStageKey, c.archived);
        const auto award = race().getAward(c.meter, c.catchUp);
        EXPECT_EQ(award.has_value(), c.reached != 0) << c.meter << " from " << c.archived;
        if (!award) continue;
        EXPECT_EQ(archive.get<std::int64_t>(HorseRaceMod::kStageKey), c.reached);
        EXPECT_EQ(teamNumber(&(*award)[0].as_array()[0].as_array()[1]), c.reached * 100);
        // The second entry is the distance of the next stage to run for: 300 after stage 2. With
        // no further stage it turns into a bool, so a reader has to check its type before taking a
        // number.
        const auto& present = race().getData("tPresent")->as_array();
        if (c.reached == 3)
            EXPECT_TRUE(present[1].is_bool()) << "false after the last stage";
        else
            EXPECT_EQ(teamNumber(&present[1]), (c.reached + 1) * 100);
    }
}

TEST_F(TeamTest, TheRaceEntryIsSentOnlyWithAConfiguration) {
    bool called = false;
    const std::size_t before = sent();
    race().action19201({[&] { called = true; }, life.owner()});
    EXPECT_EQ(sent(), before) << "nothing is sent without a configuration";
    EXPECT_EQ(prompts, (std::vector<std::string>{"Public_EventEnd"}));
    raceWith(kNow - 100, kNow + 100, kNow + 200);
    race().action19201({[&] { called = true; }, life.owner()});
    ASSERT_EQ(sent(), before + 1);
    answer(R"({"CurrentPlace": 450, "StageTotalDistance": 900, "MyTeam": {"TeamId": 3}, "IsCreateTeam": 1,
               "ItemStream": [{"NickName": "A", "TeamName": "T", "Level": 2}]})");
    EXPECT_TRUE(called);
    const auto& present = race().getData("tPresent")->as_array();
    // At 450 metres the last stage, at 300, is already passed, so there is no next distance to
    // show and StageTotalDistance is used instead.
    EXPECT_EQ(teamNumber(&present[1]), 900) << "beyond the last distance the total stays";
    EXPECT_EQ(teamNumber(&present[2]), 3);
    EXPECT_EQ(race().getData("isInTeam")->as_bool(), true);
    EXPECT_EQ(race().getData("tReport")->as_array()[0].as_object().at("index").as_int64(), 2);
}

TEST_F(TeamTest, TrackItemsAndTheNpcHorseComeFromTheTrackAnswer) {
    raceWith(kNow - 100, kNow + 100, kNow + 200);
    race().action19201({[] {}, life.owner()});
    answer(R"({"CurrentPlace": 0})");
    race().action19202({}, {[] {}, life.owner()});
    answer(R"({"CurrentPlace": 40, "NpcConf": {"NpcLane": 0},
               "ItemConf": [[{"ItemId": 2, "ItemNum": 9, "Place": 12345, "Lane": 1},
                             {"ScoreType": 4, "ItemNum": 1, "Place": 12310, "Lane": 2}]],
               "LatestData": {"SelfScore": 5, "RemainVitality": 7, "TeamScoreInfoList": [
                   {"NickName": "A", "Point": 3}, {"NickName": "B", "Point": 8}]}})");
    // The answer gives the items at 12345 and 12310. Both are shifted by the same amount, to 145
    // and 110, which keeps them 35 metres apart, and sorting then turns their order round.
    const auto& group = race().getData("tItem")->as_array().at(0).as_array();
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(teamNumber(teamField(&group[0], "meter")), 110) << "sorted by metre";
    EXPECT_EQ(teamNumber(teamField(&group[0], "num")), 20) << "a score item takes the fourth HorseRaceScore";
    EXPECT_EQ(teamNumber(teamField(&group[1], "meter")), 145) << "Place 12345 is drawn at 145";
    EXPECT_TRUE(race().getData("tAI")->is_bool()) << "NpcLane 0: no NPC horse";
    // The first number is the player's own SelfScore, the second the sum of the team's points, 3 +
    // 8 = 11. Members are listed by falling points, so B with 8 comes before A with 3.
    EXPECT_EQ(json::serialize(*race().getData("tPoint")), "[5,11]");
    EXPECT_EQ(json::serialize(race().getData("tMember")->as_array()[0].as_object().at("name")), R"("B")");
    // A hint of type 1 drops the whole track answer. CurrentPlace 999 must not replace the 40
    // stored before, the callback must stay silent, and the hint event is the one sign left.
    race().action19202({}, {[] { FAIL() << "a dropped answer calls nobody"; }, life.owner()});
    answer(R"({"HintData": {"HintType": 1}, "CurrentPlace": 999})");
    EXPECT_EQ(teamNumber(race().getData("meter")), 40) << "nothing stored";
    EXPECT_EQ(events, (std::vector<std::string>{"horseraceHintTip"}));
}

}  // namespace
}  // namespace ost::modules::test
